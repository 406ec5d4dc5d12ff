// The hint rules: in the room the charger once its second capsule is ready,
// then the first hot spot still showing, then the next step of the level; in
// each close-up the first of its rules that holds. Paid hints are charged once
// per id, for all time.
#include "levels/level05/level05.hpp"

namespace level05 {

using platform::Clip;

// ---- the room ----------------------------------------------------------------------------------

void Mgamecontainer5::HintCountFun1() {
  // From taking the micro bot until the second capsule is in hand the panel
  // has nothing to offer: its hot spot is passed over.
  seeHintArr.setAt(3, var("puzzle25") >= 1 && var("puzzle10") == 0 ? 1 : 0);
  LevelEngine::HintCountFun1();
}

// When no hot spot is offered, the next step of the level, in its order.
bool Mgamecontainer5::afterScanHints() {
  const auto v = [this](const char* name) { return var(name); };
  if (v("puzzle1") <= 1 || v("puzzle15") == 0)
    hintGoTo(1);
  else if (v("puzzle2") <= 2)
    hintGoTo(2);
  else if (v("puzzle3") <= 1 || v("puzzle25") == 0)
    hintGoTo(3);
  else if (v("puzzle4") <= 1)
    hintGoTo(4);
  else if (v("puzzle5") == 0 || v("puzzle18") == 0 || v("puzzle22") == 0)
    hintGoTo(6);
  else if (v("puzzle24") == 0)
    hintGoTo(3);
  else if (v("puzzle6") == 0)
    hintGoTo(5);
  else
    return false;
  return true;
}

bool Mgamecontainer5::goToHints() {
  // Once the main door has started opening the room gives no hint.
  if (var("puzzle51") >= 1) return true;
  if (var("puzzle22") >= 1 && var("puzzle10") < 1) {
    hintGoTo(4);
    return true;
  }
  return false;
}

// ---- the close-ups -----------------------------------------------------------------------------

void Mgamecontainer5::conditionCheck() {
  const std::string scene = game().currentLabel();
  const auto v = [this](const char* name) { return var(name); };
  if (scene == "zoom1") {
    if (v("puzzle1") == 0)
      hintFreePointer(5);
    else if (v("puzzle1") == 1)
      hintFreePointer(6);
    else if (v("puzzle15") == 0)
      hintFreePointer(7);
    else
      DownVisible();
  } else if (scene == "zoom2") {
    if (v("puzzle1") <= 1 || v("puzzle15") == 0)
      hintGoTo(1);
    else if (v("puzzle2") == 0)
      hintItem(2);
    else if (v("puzzle2") == 1)
      hintItem(1);
    else if (v("puzzle2") == 2)
      hintFreePointer(8);
    else
      DownVisible();
  } else if (scene == "zoom3") {
    Clip* panel = sceneClip("mc3");
    if (v("puzzle3") == 0)
      hintInstruction(1);
    else if (v("puzzle1") <= 1)
      hintGoTo(1);
    else if (v("puzzle3") == 1)
      hintItem(1);
    else if (v("puzzle25") == 0)
      hintFreePointer(9);
    else if (panel && panel->currentLabel() == "a4" && v("puzzle10") >= 1)
      hintItem(5);
    else if (v("puzzle15") < 1)
      hintGoTo(1);
    else if (v("puzzle2") < 3)
      hintGoTo(2);
    else if (v("puzzle4") < 2)
      hintGoTo(4);
    else if (v("puzzle22") < 1)
      hintGoTo(6);
    else if (v("puzzle10") < 1)
      hintGoTo(4);
    else
      DownVisible();
  } else if (scene == "zoom4") {
    if (v("puzzle25") >= 1 && v("puzzle4") < 1)
      hintItem(4);
    else if (v("puzzle1") < 2 || v("puzzle15") == 0)
      hintGoTo(1);
    else if (v("puzzle3") <= 1 || v("puzzle25") == 0)
      hintGoTo(3);
    else if (v("puzzle2") <= 2)
      hintGoTo(2);
    else if (v("puzzle4") == 1)
      hintItem(3);
    else if (v("puzzle10") == 0)
      hintFreePointer(10);
    else
      DownVisible();
  } else if (scene == "zoom5") {
    if (v("puzzle5") == 0)
      hintInstruction(56);
    else if (v("puzzle18") == 0)
      hintFreePointer(11);
    else if (v("puzzle22") == 0)
      hintFreePointer(12);
    else if (v("puzzle10") == 0)
      hintGoTo(4);
    else if (v("puzzle24") == 0)
      hintGoTo(3);
    else if (v("puzzle6") < 1)
      hintGoTo(5);
  } else if (scene == "zoom6") {
    if (v("puzzle6") == 0) hintInstruction(1);
  }
}

}  // namespace level05
