// The hint rules: in the room the charger once its second capsule is ready,
// then the first hot spot still showing, then the next step of the level; in
// each close-up the first of its rules that holds. Paid hints are charged once
// per id, for all time.
#include "levels/level05/level05.hpp"

namespace level05 {

using platform::Clip;

// ---- the hint shapes ---------------------------------------------------------------------------

void Mgamecontainer5::goTo(int32_t index) {
  HID = index;
  zoomID = index;
  ComeId = 2;
  backGoLabel = "main1";
  HEnterCom = true;
  ShowHintCheckzoom();
}

void Mgamecontainer5::itemHint(int32_t item) {
  invDisNo = item;
  zoomID = 100 + item;
  ComeId = 1;
  HEnterCom = true;
  ShowHintCheckzoom();
}

void Mgamecontainer5::instructionHint(int32_t id) {
  zoomID = id;
  ComeId = 4;
  HEnterCom = true;
  ShowHintCheckzoom();
}

void Mgamecontainer5::freePointer(int32_t n) {
  DummyNo = n;
  HEnterCom = true;
  DummyHandVis();
}

// ---- the room ----------------------------------------------------------------------------------

void Mgamecontainer5::HintCountFun1() {
  // From taking the micro bot until the second capsule is in hand the panel
  // has nothing to offer: its hot spot is passed over.
  seeHintArr.setAt(3, var("puzzle25") >= 1 && var("puzzle10") == 0 ? 1 : 0);
  LevelEngine::HintCountFun1();
  if (!inScene("main1") || HEnterCom || var("puzzle51") >= 1) return;
  const auto v = [this](const char* name) { return var(name); };
  if (v("puzzle1") <= 1 || v("puzzle15") == 0)
    goTo(1);
  else if (v("puzzle2") <= 2)
    goTo(2);
  else if (v("puzzle3") <= 1 || v("puzzle25") == 0)
    goTo(3);
  else if (v("puzzle4") <= 1)
    goTo(4);
  else if (v("puzzle5") == 0 || v("puzzle18") == 0 || v("puzzle22") == 0)
    goTo(6);
  else if (v("puzzle24") == 0)
    goTo(3);
  else if (v("puzzle6") == 0)
    goTo(5);
  else
    DownVisible();
}

bool Mgamecontainer5::goToHints() {
  // Once the main door has started opening the room gives no hint.
  if (var("puzzle51") >= 1) return true;
  if (var("puzzle22") >= 1 && var("puzzle10") < 1) {
    goTo(4);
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
      freePointer(5);
    else if (v("puzzle1") == 1)
      freePointer(6);
    else if (v("puzzle15") == 0)
      freePointer(7);
    else
      DownVisible();
  } else if (scene == "zoom2") {
    if (v("puzzle1") <= 1 || v("puzzle15") == 0)
      goTo(1);
    else if (v("puzzle2") == 0)
      itemHint(2);
    else if (v("puzzle2") == 1)
      itemHint(1);
    else if (v("puzzle2") == 2)
      freePointer(8);
    else
      DownVisible();
  } else if (scene == "zoom3") {
    Clip* panel = sceneClip("mc3");
    if (v("puzzle3") == 0)
      instructionHint(1);
    else if (v("puzzle1") <= 1)
      goTo(1);
    else if (v("puzzle3") == 1)
      itemHint(1);
    else if (v("puzzle25") == 0)
      freePointer(9);
    else if (panel && panel->currentLabel() == "a4" && v("puzzle10") >= 1)
      itemHint(5);
    else if (v("puzzle15") < 1)
      goTo(1);
    else if (v("puzzle2") < 3)
      goTo(2);
    else if (v("puzzle4") < 2)
      goTo(4);
    else if (v("puzzle22") < 1)
      goTo(6);
    else if (v("puzzle10") < 1)
      goTo(4);
    else
      DownVisible();
  } else if (scene == "zoom4") {
    if (v("puzzle25") >= 1 && v("puzzle4") < 1)
      itemHint(4);
    else if (v("puzzle1") < 2 || v("puzzle15") == 0)
      goTo(1);
    else if (v("puzzle3") <= 1 || v("puzzle25") == 0)
      goTo(3);
    else if (v("puzzle2") <= 2)
      goTo(2);
    else if (v("puzzle4") == 1)
      itemHint(3);
    else if (v("puzzle10") == 0)
      freePointer(10);
    else
      DownVisible();
  } else if (scene == "zoom5") {
    if (v("puzzle5") == 0)
      instructionHint(56);
    else if (v("puzzle18") == 0)
      freePointer(11);
    else if (v("puzzle22") == 0)
      freePointer(12);
    else if (v("puzzle10") == 0)
      goTo(4);
    else if (v("puzzle24") == 0)
      goTo(3);
    else if (v("puzzle6") < 1)
      goTo(5);
  } else if (scene == "zoom6") {
    if (v("puzzle6") == 0) instructionHint(1);
  }
}

// While the hand glides, the play clip takes no press and the hint button
// has no listener.
void Mgamecontainer5::glideStarts() {
  LevelEngine::glideStarts();
  enablefalse();
}

void Mgamecontainer5::glideEnds() {
  enabletrue();
  LevelEngine::glideEnds();
}

}  // namespace level05
