// The hint rules: in the room the clues not yet read, the ladder and the
// scanner first, then a glow on the first hot spot still showing, then the
// socket and the vent; in each close-up the first of its rules that holds.
// Paid hints are charged once per id, for all time.
#include "levels/level04/level04.hpp"

namespace level04 {

using platform::Clip;

namespace {

// A visible slot of the inventory shows the item.
bool holds(const Clip* content, int32_t item) {
  const Clip* strip = content ? childClip(content, "mcContainer") : nullptr;
  for (int k = 1; k <= 34 && strip; ++k) {
    const Clip* s = childClip(strip, "i" + std::to_string(k));
    if (s && s->visible && s->currentFrame() == item) return true;
  }
  return false;
}

}  // namespace

// ---- the room -----------------------------------------------------------------------------------

bool Mgamecontainer4::goToHints() {
  const auto v = [this](const char* name) { return var(name); };
  if (v("puzzle1") >= 2 && v("ipuzzle1") < 1)
    hintItem(4);
  else if (v("puzzle28") >= 1 && v("ipuzzle2") < 1)
    hintItem(5);
  else if (v("puzzle20") < 1)
    // The ladder's own glow.
    hintGoTo(9);
  else if (v("puzzle6") >= 2 && v("puzzle61") >= 1 && (v("puzzle24") < 1 || v("puzzle17") < 1))
    hintGoTo(5);
  else
    return false;
  return true;
}

bool Mgamecontainer4::afterScanHints() {
  Clip* vent = sceneClip("mc10");
  const std::string state = vent ? vent->currentLabel() : std::string();
  if (var("puzzle7") < 2 && var("puzzle17") < 2 && var("puzzle20") < 2 && var("puzzle11") < 1)
    hintGoTo(7);
  else if (state == "a2" && var("puzzle10") < 1)
    hintItem(13);
  else if (state == "a3" && var("puzzle10") < 2 && var("puzzle12") < 1)
    hintItem(3);
  else
    return false;
  return true;
}

// ---- the close-ups -----------------------------------------------------------------------------

// The steps every later device waits on, in the order the player meets
// them: the Watch, its code, the door's three items, the fuse box's code.
bool Mgamecontainer4::powerStepsHint() {
  if (var("puzzle1") < 2)
    hintGoTo(1);
  else if (var("ipuzzle1") < 1)
    hintItem(4);
  else if (var("puzzle28") < 1 || var("puzzle50") < 1 || var("puzzle51") < 1)
    hintGoTo(2);
  else if (var("puzzle3") < 1)
    hintGoTo(3);
  else
    return false;
  return true;
}

void Mgamecontainer4::conditionCheck() {
  const std::string scene = game().currentLabel();
  const auto v = [this](const char* name) { return var(name); };
  const bool doorItemsLeft = v("puzzle28") < 1 || v("puzzle50") < 1 || v("puzzle51") < 1;
  if (scene == "zoom1") {
    if (v("puzzle1") < 1)
      hintItem(1);
    else if (v("puzzle1") < 2)
      hintFreePointer(2);
    else
      DownVisible();
  } else if (scene == "zoom2") {
    if (v("puzzle1") < 2)
      hintGoTo(1);
    else if (v("ipuzzle1") < 1)
      hintItem(4);
    else if (v("puzzle2") < 1)
      hintInstruction(1);
    else if (v("puzzle28") < 1)
      hintFreePointer(3);
    else if (v("puzzle50") < 1)
      hintFreePointer(4);
    else if (v("puzzle51") < 1)
      hintFreePointer(5);
    else
      DownVisible();
  } else if (scene == "zoom3") {
    if (holds(mcContent.get(), 6))
      hintItem(6);
    else if (v("puzzle1") < 2)
      hintGoTo(1);
    else if (v("ipuzzle1") < 1)
      hintItem(4);
    else if (doorItemsLeft)
      hintGoTo(2);
    else if (v("ipuzzle2") < 1)
      hintItem(5);
    else if (v("puzzle3") < 1)
      hintInstruction(2);
    else
      DownVisible();
  } else if (scene == "zoom4") {
    if (powerStepsHint())
      return;
    if (v("puzzle6") < 2)
      hintGoTo(4);
    else if (v("puzzle4") < 1)
      hintItem(14);
    else if (v("puzzle24") < 1)
      hintFreePointer(9);
    else if (v("puzzle17") < 1)
      hintFreePointer(8);
    else
      DownVisible();
  } else if (scene == "zoom6") {
    if (v("puzzle6") < 1)
      hintItem(2);
    else if (v("puzzle6") < 2)
      hintFreePointer(11);
    else if (powerStepsHint())
      return;
    else if (v("puzzle24") < 1)
      hintGoTo(5);
    else if (v("puzzle16") < 1)
      hintItem(11);
    else if (v("puzzle16") < 2)
      hintFreePointer(12);
    else
      DownVisible();
  } else if (scene == "zoom7") {
    if (v("puzzle20") < 1)
      hintGoTo(9);
    else if (v("puzzle6") < 2)
      hintGoTo(4);
    else if (powerStepsHint())
      return;
    else if (v("puzzle17") < 1 || v("puzzle24") < 1)
      hintGoTo(5);
    else if (v("puzzle16") < 2)
      hintGoTo(4);
    else if (v("puzzle11") < 1)
      hintItem(12);
    else
      DownVisible();
  } else if (scene == "iner1") {
    hintGoTo(2);
  } else if (scene == "iner2") {
    if (v("puzzle50") < 1 || v("puzzle51") < 1)
      hintGoTo(2);
    else if (v("puzzle40") < 1 || v("puzzle41") < 1)
      hintGoTo(3);
    else if (v("ipuzzle2") < 1)
      hintFreePointer(13);
    else
      hintGoTo(3);
  }
}

}  // namespace level04
