// The hint rules: in a room the first hot spot still showing glows (the wire
// in the bar speaks first in the second room); in a close-up the first of its
// rows that holds. Free pointers and the back pointer cost nothing; every
// other hint is charged once per id.
#include "levels/level09/level09.hpp"

namespace level09 {

using vortalis::Hint;
using vortalis::HintRow;

// The wire taken and not yet connected: its hand to the panel (from a
// close-up, the hand starts in the second room).
bool Mgamecontainer9::wireTaken() const { return var("puzzle19") == 1 && var("puzzle31") != 1; }

// Rooms: the wire first in the second room, then the scan of its hot spots.
bool Mgamecontainer9::goToHints() {
  const HintRow rows[] = {
      {"main2", [this] { return wireTaken(); }, Hint::item(7, 1)},
      {"main2", {}, Hint::glow(5, 9)},
      {"main2", {}, Hint::back()},
      {nullptr, {}, Hint::glow(1, 4)},
      {nullptr, {}, Hint::back()},
  };
  return pickHint(rows);
}

void Mgamecontainer9::conditionCheck() {
  const auto v = [this](const char* name) { return var(name); };
  const auto wire = [this] { return wireTaken(); };
  const Hint wireHint = Hint::item(7, 1, "main2");
  const HintRow rows[] = {
      {"zoom1", [&] { return v("puzzle2") < 1; }, Hint::goTo(1)},
      {"zoom1", [&] { return v("puzzle1") < 1; }, Hint::item(1, 1)},
      {"zoom1", [&] { return v("puzzle1") < 2; }, Hint::pointer(2)},
      {"zoom1", {}, Hint::back()},
      {"zoom2", [&] { return v("puzzle2") < 1; }, Hint::pointer(3)},
      {"zoom2", [&] { return v("puzzle1") < 2; }, Hint::goTo(2)},
      {"zoom2", [&] { return v("puzzle2") < 2; }, Hint::item(2, 1)},
      {"zoom2", {}, Hint::pointer(4)},
      {"zoom3", [&] { return v("puzzle2") < 1; }, Hint::goTo(1)},
      {"zoom3", [&] { return v("puzzle3") < 1; }, Hint::item(1, 1)},
      {"zoom3", [&] { return v("puzzle30") < 1; }, Hint::pointer(5)},
      {"zoom3", {}, Hint::back()},
      // The machine: first the steps of the rooms it needs, in order, then its own.
      {"zoom4", [&] { return v("puzzle2") < 1; }, Hint::goTo(1)},
      {"zoom4", [&] { return v("puzzle1") < 2; }, Hint::goTo(2)},
      {"zoom4", [&] { return v("puzzle2") < 2; }, Hint::goTo(1)},
      {"zoom4", [&] { return v("puzzle30") < 1; }, Hint::goTo(3)},
      {"zoom4", [&] { return v("puzzle8") < 1; }, Hint::goTo(5, "main2")},
      {"zoom4", [&] { return v("puzzle10") < 1; }, Hint::goTo(6, "main2")},
      // The clue paper lies in the box of zoom12.
      {"zoom4", [&] { return v("puzzle18") < 1; }, Hint::goTo(8, "main2")},
      {"zoom4", [&] { return v("puzzle19") < 1; }, Hint::goTo(8, "main2")},
      {"zoom4", wire, wireHint},
      {"zoom4", [&] { return v("puzzle16") != 1; }, Hint::goTo(9, "main2")},
      {"zoom4", [&] { return v("ipuzzle3") < 1; }, Hint::item(3, 103)},
      {"zoom4", [&] { return v("puzzle4") < 1; }, Hint::item(8, 108)},
      {"zoom4", [&] { return v("puzzle5") < 1; }, Hint::pointer(14)},
      {"zoom4", [&] { return v("puzzle4") != 2; }, Hint::pointer(15)},
      {"zoom4", [&] { return v("puzzle40") < 1; }, Hint::item(8, 109)},
      // Waiting for the laser: its hot spot.
      {"zoom4", [&] { return v("puzzle6") < 1; }, Hint::pointer(16)},
      {"zoom4", [&] { return v("puzzle44") < 1; }, Hint::pointer(17)},
      {"zoom4", [&] { return v("puzzle41") < 1; }, Hint::item(8, 1)},
      {"zoom4", {}, Hint::pointer(19)},
      {"zoom5", [&] { return v("puzzle6") < 1; }, Hint::instruction(201)},
      {"zoom6", [&] { return v("puzzle5") < 1; }, Hint::instruction(204)},
      {"zoom8", {}, Hint::pointer(6)},
      {"zoom10", [&] { return v("puzzle10") < 1; }, Hint::pointer(7)},
      {"zoom10", {}, Hint::back()},
      {"zoom12", [&] { return v("puzzle12") < 1 || v("puzzle19") < 1 || v("puzzle18") < 1; }, Hint::pointer(9)},
      {"zoom12", {}, Hint::back()},
      // The control panel.
      {"zoom13", [&] { return v("puzzle19") < 1; }, Hint::goTo(8, "main2")},
      {"zoom13", wire, wireHint},
      {"zoom13", [&] { return v("puzzle18") < 1; }, Hint::goTo(8, "main2")},
      {"zoom13", [&] { return v("ipuzzle2") < 1; }, Hint::item(6, 106)},
      {"zoom13", [&] { return v("puzzle13") < 1; }, Hint::instruction(203)},
      {"zoom13", [&] { return v("puzzle17") < 1; }, Hint::pointer(10)},
      {"zoom13", [&] { return v("puzzle14") < 1; }, Hint::pointer(11)},
      {"zoom13", [&] { return v("puzzle15") < 1; }, Hint::pointer(12)},
      {"zoom14", {}, Hint::back()},
      {"iner1", [&] { return v("puzzle1") < 2; }, Hint::goTo(2)},
      {"iner1", [&] { return v("puzzle2") < 2; }, Hint::goTo(1)},
      {"iner1", [&] { return v("puzzle8") < 1; }, Hint::goTo(5, "main2")},
      {"iner1", [&] { return v("puzzle10") < 1; }, Hint::goTo(6, "main2")},
      {"iner1", [&] { return v("ipuzzle1") < 1; }, Hint::item(5, 1)},
      {"iner1", [&] { return v("ipuzzle3") < 1; }, Hint::pointer(13)},
      {"iner1", {}, Hint::back()},
      {"iner2", [&] { return v("puzzle19") < 1; }, Hint::goTo(8, "main2")},
      {"iner2", wire, wireHint},
      {"iner2", [&] { return v("puzzle13") != 1; }, Hint::goTo(9, "main2")},
  };
  pickHint(rows);
}

}  // namespace level09
