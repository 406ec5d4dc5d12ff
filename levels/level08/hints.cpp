// The hint rules: in a room the first hot spot still showing and not marked
// done glows (charged once), or a step the room's state points to; in a
// close-up the first of its rows that holds. Free pointers and the back
// pointer cost nothing; every other hint is charged once per id.
#include <string>

#include "levels/level08/level08.hpp"

namespace level08 {

using vortalis::Hint;
using vortalis::HintRow;

// Marks of the box, the robot and the exit door, taken on each entry into the
// first room: a hot spot whose work is under way elsewhere is not glowed.
void Mgamecontainer8::hintMarks() {
  const auto v = [this](const char* name) { return var(name); };
  const bool noPiece = v("puzzle44") < 1 && v("puzzle40") < 1 && v("puzzle28") < 1 && v("puzzle60") < 1 &&
                       v("puzzle41") < 1 && v("puzzle55") < 1 && v("puzzle61") < 1 && v("puzzle32") < 1 &&
                       v("puzzle8") < 2;
  const bool allPieces = v("puzzle44") >= 1 && v("puzzle40") >= 1 && v("puzzle28") >= 1 && v("puzzle60") >= 1 &&
                         v("puzzle41") >= 1 && v("puzzle55") >= 1 && v("puzzle61") >= 1 && v("puzzle32") >= 1 &&
                         v("puzzle8") >= 2;
  if (noPiece) seeHintArr.setAt(4, 1);
  if (allPieces) seeHintArr.setAt(4, 0);
  if (v("puzzle4") < 1 && v("puzzle30") < 1 && v("puzzle22") < 1) seeHintArr.setAt(5, 1);
  if (v("puzzle4") >= 1 && v("puzzle30") >= 1 && v("puzzle22") >= 1) seeHintArr.setAt(5, 0);
  seeHintArr.setAt(6, v("puzzle29") < 1 ? 1 : 0);
}

void Mgamecontainer8::HintCountFun1() {
  playsound("Marrowsnd");
  GlowVisFalseFun();
  HEnterCom = false;
  const auto v = [this](const char* name) { return var(name); };
  const HintRow rooms[] = {
      {"main1", [&] { return v("puzzle1") >= 1 && v("puzzle2") >= 1 && v("puzzle3") < 2 && v("puzzle4") >= 1; },
       Hint::goTo(7)},
      {"main1", {}, Hint::glow(2, 7)},
      {"main1", {}, Hint::back()},
      {"main2", [&] { return v("puzzle16") == 0; }, Hint::goTo(15, "main2")},
      {"main2", {}, Hint::glow(8, 14)},
      {"main2", {}, Hint::back()},
  };
  if (!pickHint(rooms)) conditionCheck();
}

// ---- the close-ups -------------------------------------------------------------------------------

void Mgamecontainer8::conditionCheck() {
  const auto v = [this](const char* name) { return var(name); };
  // The rows several close-ups share, in the order the level needs them.
  // The first room's shelf and door, the Rod and the two machines of the second.
  const HintRow machine[] = {
      {nullptr, [&] { return v("puzzle1") == 0 || v("puzzle2") == 0; }, Hint::goTo(2)},
      {nullptr, [&] { return v("puzzle3") < 2; }, Hint::goTo(7)},
      {nullptr, [&] { return v("puzzle16") == 0; }, Hint::goTo(15, "main2")},
      {nullptr,
       [&] {
         return v("puzzle7") == 0 || v("puzzle44") == 0 || v("puzzle40") == 0 || v("puzzle28") < 1 ||
                v("puzzle60") < 1;
       },
       Hint::goTo(11, "main2")},
      {nullptr,
       [&] {
         return v("puzzle8") <= 1 || v("puzzle41") == 0 || v("puzzle55") == 0 || v("puzzle61") == 0 ||
                v("puzzle32") == 0;
       },
       Hint::goTo(12, "main2")},
  };
  // The box: opened, filled, solved, its Power switch taken.
  const auto boxOpen = [&] {
    bool open = v("puzzle5") == 0 || v("puzzle30") == 0;
    for (int k = 1; k <= 9 && !open; ++k) open = var("Fpuzzle" + std::to_string(k)) == 0;
    return open;
  };
  // The power: the panel, the Circuit piece and the five tiles; the lift
  // follows as a row of its own, but in the lift itself.
  const HintRow power[] = {
      {nullptr, [&] { return v("puzzle12") == 0; }, Hint::goTo(9, "main2")},
      {nullptr, [&] { return v("puzzle11") == 0; }, Hint::goTo(8, "main2")},
      {nullptr, [&] { return v("puzzle12") == 1 || v("puzzle18") == 0; }, Hint::goTo(9, "main2")},
  };
  const auto liftOff = [&] { return v("puzzle13") == 0 || v("puzzle22") == 0; };
  const HintRow rows[] = {
      {"zoom1", [&] { return v("puzzle1") == 0; }, Hint::pointer(5)},
      {"zoom1", {}, Hint::back()},
      {"zoom2", [&] { return v("puzzle1") < 1; }, Hint::pointer(25)},
      {"zoom2", [&] { return v("puzzle4") < 1; }, Hint::pointer(26)},
      {"zoom2", [&] { return v("puzzle2") == 0; }, Hint::pointer(6)},
      {"zoom2", {}, Hint::back()},
      {"zoom3", [&] { return v("puzzle1") == 0 || v("puzzle2") == 0; }, Hint::goTo(2)},
      {"zoom3", [&] { return v("puzzle3") == 0; }, Hint::item(1)},
      {"zoom3", [&] { return v("puzzle3") == 1; }, Hint::item(2)},
      {"zoom3", {}, Hint::back()},
      {"zoom4", [&] { return v("puzzle4") == 0; }, Hint::pointer(7)},
      {"zoom4", {}, Hint::back()},
      {"zoom5", {}, Hint::first(machine)},
      {"zoom5", [&] { return v("puzzle5") == 0; }, Hint::pointer(8)},
      {"zoom5", [&] { return v("Fpuzzle1") == 0; }, Hint::item(4)},
      {"zoom5", [&] { return v("Fpuzzle2") == 0; }, Hint::item(5)},
      {"zoom5", [&] { return v("Fpuzzle3") == 0; }, Hint::item(6)},
      {"zoom5", [&] { return v("Fpuzzle4") == 0; }, Hint::item(7)},
      {"zoom5", [&] { return v("Fpuzzle5") == 0; }, Hint::item(8)},
      {"zoom5", [&] { return v("Fpuzzle6") == 0; }, Hint::item(9)},
      {"zoom5", [&] { return v("Fpuzzle7") == 0; }, Hint::item(10)},
      {"zoom5", [&] { return v("Fpuzzle8") == 0; }, Hint::item(11)},
      {"zoom5", [&] { return v("Fpuzzle9") == 0; }, Hint::item(12)},
      {"zoom5", [&] { return v("puzzle31") == 0; }, Hint::instruction(330)},
      {"zoom5", [&] { return v("puzzle30") == 0; }, Hint::pointer(18)},
      {"zoom5", {}, Hint::back()},
      {"zoom6", [&] { return v("puzzle4") == 0; }, Hint::goTo(2)},
      {"zoom6", [&] { return v("puzzle6") == 0; }, Hint::item(14)},
      {"zoom6", {}, Hint::first(machine)},
      {"zoom6", boxOpen, Hint::goTo(4)},
      {"zoom6", [&] { return v("puzzle6") == 1; }, Hint::item(17)},
      {"zoom6", {}, Hint::first(power)},
      {"zoom6", liftOff, Hint::goTo(10, "main2")},
      {"zoom6", [&] { return v("puzzle6") == 2; }, Hint::item(15)},
      {"zoom6", [&] { return v("puzzle29") == 0; }, Hint::pointer(23)},
      {"zoom6", {}, Hint::back()},
      {"zoom7", [&] { return v("puzzle16") == 0; }, Hint::goTo(15, "main2")},
      {"zoom7", [&] { return v("puzzle7") == 0; }, Hint::item(3)},
      {"zoom7", [&] { return v("puzzle44") == 0; }, Hint::pointer(29)},
      {"zoom7", [&] { return v("puzzle40") == 0; }, Hint::pointer(30)},
      {"zoom7", [&] { return v("puzzle28") == 0; }, Hint::pointer(31)},
      {"zoom7", [&] { return v("puzzle60") == 0; }, Hint::pointer(32)},
      {"zoom7", {}, Hint::back()},
      {"zoom8", [&] { return v("puzzle16") == 0; }, Hint::goTo(15, "main2")},
      {"zoom8", [&] { return v("puzzle8") == 0; }, Hint::item(3)},
      {"zoom8", [&] { return v("puzzle52") < 1; }, Hint::pointer(34)},
      {"zoom8",
       [&] {
         return v("puzzle8") == 1 || v("puzzle41") == 0 || v("puzzle55") == 0 || v("puzzle61") == 0 ||
                v("puzzle32") < 1;
       },
       Hint::pointer(28)},
      {"zoom8", {}, Hint::back()},
      {"zoom11", [&] { return v("puzzle11") == 0; }, Hint::pointer(19)},
      {"zoom11", {}, Hint::back()},
      {"zoom12", [&] { return v("puzzle12") == 0; }, Hint::pointer(20)},
      {"zoom12", [&] { return v("puzzle11") == 0; }, Hint::goTo(8, "main2")},
      {"zoom12", [&] { return v("puzzle12") == 1; }, Hint::item(13)},
      {"zoom12", [&] { return v("puzzle18") == 0; }, Hint::instruction(332)},
      {"zoom13", {}, Hint::first(power)},
      {"zoom13", [&] { return v("puzzle13") == 0; }, Hint::pointer(21)},
      {"zoom13", [&] { return v("puzzle22") == 0; }, Hint::pointer(22)},
      {"zoom13", {}, Hint::back()},
      {"zoom14", [&] { return v("puzzle4") == 0; }, Hint::goTo(2)},
      {"zoom14", [&] { return v("puzzle6") == 0; }, Hint::goTo(5)},
      {"zoom14", {}, Hint::first(machine)},
      {"zoom14", boxOpen, Hint::goTo(4)},
      {"zoom14", [&] { return v("puzzle6") == 1; }, Hint::goTo(5)},
      {"zoom14", {}, Hint::first(power)},
      {"zoom14", liftOff, Hint::goTo(10, "main2")},
      {"zoom14", [&] { return v("puzzle6") == 2 || v("puzzle29") == 0; }, Hint::goTo(5)},
      {"zoom14", [&] { return v("puzzle14") == 0; }, Hint::item(16)},
      {"zoom18", [&] { return v("puzzle53") < 1; }, Hint::instruction(331)},
  };
  pickHint(rows);
}

}  // namespace level08
