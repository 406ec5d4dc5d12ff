// The hint rules: in the room the clues not yet read, the ladder and the
// scanner first, then a glow on the first hot spot still showing, then the
// socket and the vent; in each close-up the first of its rows that holds.
// Paid hints are charged once per id, for all time.
#include "levels/level04/level04.hpp"

namespace level04 {

using platform::Clip;
using vortalis::Hint;
using vortalis::HintRow;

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
  const HintRow rows[] = {
      {nullptr, [&] { return v("puzzle1") >= 2 && v("ipuzzle1") < 1; }, Hint::item(4)},
      {nullptr, [&] { return v("puzzle28") >= 1 && v("ipuzzle2") < 1; }, Hint::item(5)},
      // The ladder's own glow.
      {nullptr, [&] { return v("puzzle20") < 1; }, Hint::goTo(9)},
      {nullptr, [&] { return v("puzzle6") >= 2 && v("puzzle61") >= 1 && (v("puzzle24") < 1 || v("puzzle17") < 1); },
       Hint::goTo(5)},
  };
  return pickHint(rows);
}

bool Mgamecontainer4::afterScanHints() {
  const auto v = [this](const char* name) { return var(name); };
  Clip* vent = sceneClip("mc10");
  const std::string state = vent ? vent->currentLabel() : std::string();
  const HintRow rows[] = {
      {nullptr, [&] { return v("puzzle7") < 2 && v("puzzle17") < 2 && v("puzzle20") < 2 && v("puzzle11") < 1; },
       Hint::goTo(7)},
      {nullptr, [&] { return state == "a2" && v("puzzle10") < 1; }, Hint::item(13)},
      {nullptr, [&] { return state == "a3" && v("puzzle10") < 2 && v("puzzle12") < 1; }, Hint::item(3)},
  };
  return pickHint(rows);
}

// ---- the close-ups -----------------------------------------------------------------------------

void Mgamecontainer4::conditionCheck() {
  const auto v = [this](const char* name) { return var(name); };
  const auto doorItemsLeft = [&] { return v("puzzle28") < 1 || v("puzzle50") < 1 || v("puzzle51") < 1; };
  // The steps every later device waits on, in the order the player meets
  // them: the Watch, its code, the door's three items, the fuse box's code.
  const HintRow powerSteps[] = {
      {nullptr, [&] { return v("puzzle1") < 2; }, Hint::goTo(1)},
      {nullptr, [&] { return v("ipuzzle1") < 1; }, Hint::item(4)},
      {nullptr, doorItemsLeft, Hint::goTo(2)},
      {nullptr, [&] { return v("puzzle3") < 1; }, Hint::goTo(3)},
  };
  const HintRow rows[] = {
      {"zoom1", [&] { return v("puzzle1") < 1; }, Hint::item(1)},
      {"zoom1", [&] { return v("puzzle1") < 2; }, Hint::pointer(2)},
      {"zoom1", {}, Hint::back()},
      {"zoom2", [&] { return v("puzzle1") < 2; }, Hint::goTo(1)},
      {"zoom2", [&] { return v("ipuzzle1") < 1; }, Hint::item(4)},
      {"zoom2", [&] { return v("puzzle2") < 1; }, Hint::instruction(1)},
      {"zoom2", [&] { return v("puzzle28") < 1; }, Hint::pointer(3)},
      {"zoom2", [&] { return v("puzzle50") < 1; }, Hint::pointer(4)},
      {"zoom2", [&] { return v("puzzle51") < 1; }, Hint::pointer(5)},
      {"zoom2", {}, Hint::back()},
      {"zoom3", [&] { return holds(mcContent.get(), 6); }, Hint::item(6)},
      {"zoom3", [&] { return v("puzzle1") < 2; }, Hint::goTo(1)},
      {"zoom3", [&] { return v("ipuzzle1") < 1; }, Hint::item(4)},
      {"zoom3", doorItemsLeft, Hint::goTo(2)},
      {"zoom3", [&] { return v("ipuzzle2") < 1; }, Hint::item(5)},
      {"zoom3", [&] { return v("puzzle3") < 1; }, Hint::instruction(2)},
      {"zoom3", {}, Hint::back()},
      {"zoom4", {}, Hint::first(powerSteps)},
      {"zoom4", [&] { return v("puzzle6") < 2; }, Hint::goTo(4)},
      {"zoom4", [&] { return v("puzzle4") < 1; }, Hint::item(14)},
      {"zoom4", [&] { return v("puzzle24") < 1; }, Hint::pointer(9)},
      {"zoom4", [&] { return v("puzzle17") < 1; }, Hint::pointer(8)},
      {"zoom4", {}, Hint::back()},
      {"zoom6", [&] { return v("puzzle6") < 1; }, Hint::item(2)},
      {"zoom6", [&] { return v("puzzle6") < 2; }, Hint::pointer(11)},
      {"zoom6", {}, Hint::first(powerSteps)},
      {"zoom6", [&] { return v("puzzle24") < 1; }, Hint::goTo(5)},
      {"zoom6", [&] { return v("puzzle16") < 1; }, Hint::item(11)},
      {"zoom6", [&] { return v("puzzle16") < 2; }, Hint::pointer(12)},
      {"zoom6", {}, Hint::back()},
      {"zoom7", [&] { return v("puzzle20") < 1; }, Hint::goTo(9)},
      {"zoom7", [&] { return v("puzzle6") < 2; }, Hint::goTo(4)},
      {"zoom7", {}, Hint::first(powerSteps)},
      {"zoom7", [&] { return v("puzzle17") < 1 || v("puzzle24") < 1; }, Hint::goTo(5)},
      {"zoom7", [&] { return v("puzzle16") < 2; }, Hint::goTo(4)},
      {"zoom7", [&] { return v("puzzle11") < 1; }, Hint::item(12)},
      {"zoom7", {}, Hint::back()},
      {"iner1", {}, Hint::goTo(2)},
      {"iner2", [&] { return v("puzzle50") < 1 || v("puzzle51") < 1; }, Hint::goTo(2)},
      {"iner2", [&] { return v("puzzle40") < 1 || v("puzzle41") < 1; }, Hint::goTo(3)},
      {"iner2", [&] { return v("ipuzzle2") < 1; }, Hint::pointer(13)},
      {"iner2", {}, Hint::goTo(3)},
  };
  pickHint(rows);
}

}  // namespace level04
