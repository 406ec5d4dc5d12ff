// The hint rules: in the room the phone's place first, then a free glow on
// the first hot spot still showing; in each close-up the first of its rules
// that holds. Paid hints are charged once per id, for all time.
#include "levels/level03/level03.hpp"

namespace level03 {

using platform::Clip;
using platform::DisplayObject;

// ---- the hint shapes ---------------------------------------------------------------------------

void Mgamecontainer3::goTo(int32_t index) { hintGoTo(index); }
void Mgamecontainer3::itemHint(int32_t item) { hintItem(item); }
void Mgamecontainer3::instructionHint(int32_t id) { hintInstruction(id); }
void Mgamecontainer3::freePointer(int32_t n) { hintFreePointer(n); }

// ---- the room ----------------------------------------------------------------------------------

bool Mgamecontainer3::goToHints() {
  // The hack message on screen: no hint.
  if (DisplayObject* message = game().getChildByName("pop2"); message && message->visible) return true;
  if (var("puzzle10") == 0) {
    goTo(7);
    return true;
  }
  return false;
}

// ---- the close-ups -----------------------------------------------------------------------------

void Mgamecontainer3::conditionCheck() {
  const std::string scene = game().currentLabel();
  const auto v = [this](const char* name) { return var(name); };
  if (scene == "zoom52") {
    if (v("puzzle1") == 0) instructionHint(1);
  } else if (scene == "zoom2") {
    if (v("puzzle1") == 0)
      goTo(1);
    else if (v("puzzle2") == 0)
      instructionHint(1);
    else
      freePointer(2);
  } else if (scene == "zoom5") {
    if (v("puzzle10") != 1)
      goTo(7);
    else if (v("ipuzzle3") != 1)
      itemHint(1);
    else if (v("puzzle5") == 0)
      instructionHint(2);
    else if (v("puzzle5") != 2)
      freePointer(7);
    else if (v("puzzle15") != 1)
      freePointer(8);
    else
      DownVisible();
  } else if (scene == "zoom6") {
    if (v("puzzle10") != 1)
      goTo(7);
    else if (v("ipuzzle3") != 1)
      itemHint(1);
    else if (v("puzzle15") != 1)
      goTo(4);
    else if (v("puzzle6") == 0)
      itemHint(2);
    else
      DownVisible();
  } else if (scene == "zoom8") {
    if (v("puzzle10") == 0)
      freePointer(13);
    else
      DownVisible();
  } else if (scene == "zoom7") {
    if (v("puzzle10") != 1)
      goTo(7);
    else if (v("puzzle1") != 1)
      goTo(1);
    else if (v("puzzle2") != 2)
      goTo(2);
    else if (v("puzzle5") != 2 || v("puzzle15") != 1)
      goTo(4);
    else if (v("puzzle6") == 0)
      goTo(5);
    else if (v("puzzle20") == 0)
      goTo(8);
    else if (v("puzzle7") == 0)
      itemHint(3);
  } else if (scene == "iner1") {
    if (v("ipuzzle1") == 0) {
      instructionHint(3);
    } else if (v("ipuzzle3") != 1) {
      // The locker cannot open before the last page: the next step on the phone.
      const int32_t page = v("ipuzzle2");
      freePointer(page <= 0 ? 4 : page == 1 ? 5 : page == 2 ? 6 : 14);
    } else {
      if (DisplayObject* held = mcContent ? mcContent->find("mcContainer." + lastobj) : nullptr) held->visible = true;
      goTo(4);
    }
  }
}

}  // namespace level03
