// The hint rules: in the room the charger once its second capsule is ready,
// then the first hot spot still showing, then the next step of the level; in
// each close-up the first of its rows that holds. Paid hints are charged once
// per id, for all time.
#include "levels/level05/level05.hpp"

namespace level05 {

using platform::Clip;
using vortalis::Hint;
using vortalis::HintRow;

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
  const HintRow rows[] = {
      {nullptr, [&] { return v("puzzle1") <= 1 || v("puzzle15") == 0; }, Hint::goTo(1)},
      {nullptr, [&] { return v("puzzle2") <= 2; }, Hint::goTo(2)},
      {nullptr, [&] { return v("puzzle3") <= 1 || v("puzzle25") == 0; }, Hint::goTo(3)},
      {nullptr, [&] { return v("puzzle4") <= 1; }, Hint::goTo(4)},
      {nullptr, [&] { return v("puzzle5") == 0 || v("puzzle18") == 0 || v("puzzle22") == 0; }, Hint::goTo(6)},
      {nullptr, [&] { return v("puzzle24") == 0; }, Hint::goTo(3)},
      {nullptr, [&] { return v("puzzle6") == 0; }, Hint::goTo(5)},
  };
  return pickHint(rows);
}

bool Mgamecontainer5::goToHints() {
  const auto v = [this](const char* name) { return var(name); };
  const HintRow rows[] = {
      // Once the main door has started opening the room gives no hint.
      {nullptr, [&] { return v("puzzle51") >= 1; }, Hint::none()},
      {nullptr, [&] { return v("puzzle22") >= 1 && v("puzzle10") < 1; }, Hint::goTo(4)},
  };
  return pickHint(rows);
}

// ---- the close-ups -----------------------------------------------------------------------------

void Mgamecontainer5::conditionCheck() {
  const auto v = [this](const char* name) { return var(name); };
  const auto panelAt = [this](const char* label) {
    Clip* panel = sceneClip("mc3");
    return panel && panel->currentLabel() == label;
  };
  const HintRow rows[] = {
      {"zoom1", [&] { return v("puzzle1") == 0; }, Hint::pointer(5)},
      {"zoom1", [&] { return v("puzzle1") == 1; }, Hint::pointer(6)},
      {"zoom1", [&] { return v("puzzle15") == 0; }, Hint::pointer(7)},
      {"zoom1", {}, Hint::back()},
      {"zoom2", [&] { return v("puzzle1") <= 1 || v("puzzle15") == 0; }, Hint::goTo(1)},
      {"zoom2", [&] { return v("puzzle2") == 0; }, Hint::item(2)},
      {"zoom2", [&] { return v("puzzle2") == 1; }, Hint::item(1)},
      {"zoom2", [&] { return v("puzzle2") == 2; }, Hint::pointer(8)},
      {"zoom2", {}, Hint::back()},
      {"zoom3", [&] { return v("puzzle3") == 0; }, Hint::instruction(1)},
      {"zoom3", [&] { return v("puzzle1") <= 1; }, Hint::goTo(1)},
      {"zoom3", [&] { return v("puzzle3") == 1; }, Hint::item(1)},
      {"zoom3", [&] { return v("puzzle25") == 0; }, Hint::pointer(9)},
      {"zoom3", [&] { return panelAt("a4") && v("puzzle10") >= 1; }, Hint::item(5)},
      {"zoom3", [&] { return v("puzzle15") < 1; }, Hint::goTo(1)},
      {"zoom3", [&] { return v("puzzle2") < 3; }, Hint::goTo(2)},
      {"zoom3", [&] { return v("puzzle4") < 2; }, Hint::goTo(4)},
      {"zoom3", [&] { return v("puzzle22") < 1; }, Hint::goTo(6)},
      {"zoom3", [&] { return v("puzzle10") < 1; }, Hint::goTo(4)},
      {"zoom3", {}, Hint::back()},
      {"zoom4", [&] { return v("puzzle25") >= 1 && v("puzzle4") < 1; }, Hint::item(4)},
      {"zoom4", [&] { return v("puzzle1") < 2 || v("puzzle15") == 0; }, Hint::goTo(1)},
      {"zoom4", [&] { return v("puzzle3") <= 1 || v("puzzle25") == 0; }, Hint::goTo(3)},
      {"zoom4", [&] { return v("puzzle2") <= 2; }, Hint::goTo(2)},
      {"zoom4", [&] { return v("puzzle4") == 1; }, Hint::item(3)},
      {"zoom4", [&] { return v("puzzle10") == 0; }, Hint::pointer(10)},
      {"zoom4", {}, Hint::back()},
      {"zoom5", [&] { return v("puzzle5") == 0; }, Hint::instruction(56)},
      {"zoom5", [&] { return v("puzzle18") == 0; }, Hint::pointer(11)},
      {"zoom5", [&] { return v("puzzle22") == 0; }, Hint::pointer(12)},
      {"zoom5", [&] { return v("puzzle10") == 0; }, Hint::goTo(4)},
      {"zoom5", [&] { return v("puzzle24") == 0; }, Hint::goTo(3)},
      {"zoom5", [&] { return v("puzzle6") < 1; }, Hint::goTo(5)},
      {"zoom6", [&] { return v("puzzle6") == 0; }, Hint::instruction(1)},
  };
  pickHint(rows);
}

}  // namespace level05
