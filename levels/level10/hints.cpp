// What a press of the hint button shows in each room and view of level 10,
// by the level's state: the rows of the scene are tried in order and the
// first that holds decides.
#include "levels/level10/level10.hpp"

namespace level10 {

using platform::Clip;
using vortalis::Hint;
using vortalis::HintRow;

bool Mgamecontainer10::goToHints() {
  const auto v = [this](const char* name) { return var(name); };
  const HintRow rows[] = {
      {"main1", [&] { return v("puzzle4") == 0; }, Hint::goTo(4)},
      {"main1", [&] { return v("puzzle6") == 0; }, Hint::goTo(6)},
      {"main2", [&] { return v("puzzle8") < 2 || v("puzzle9") < 1; }, Hint::goTo(8, "main2")},
      {"main2", [&] { return v("puzzle17") == 0; }, Hint::goTo(13, "main2")},
  };
  return pickHint(rows);
}

void Mgamecontainer10::conditionCheck() {
  const auto v = [this](const char* name) { return var(name); };
  // The go-there hints of the first room's first steps (the crowbar, the bolt
  // remover) and of the second room's (the cabinet, the power source, the
  // rods); the six-cell panel and the box's wheels come as rows of their own.
  const HintRow firstRoom[] = {
      {nullptr, [&] { return v("puzzle1") == 0; }, Hint::goTo(1)},
      {nullptr, [&] { return v("puzzle2") <= 1; }, Hint::goTo(2)},
  };
  const HintRow secondRoom[] = {
      {nullptr, [&] { return v("puzzle19") == 0; }, Hint::goTo(17, "main2")},
      {nullptr, [&] { return v("puzzle15") <= 1; }, Hint::goTo(18, "main2")},
      {nullptr, [&] { return v("puzzle17") == 0; }, Hint::goTo(13, "main2")},
  };
  const auto cellsLeft = [&] { return v("puzzle3") <= 1; };
  const auto wheels = [&] { return v("puzzle8") < 2 || v("puzzle9") < 1; };
  // The lever panel, open, and the first of its levers still up.
  const auto levers = [this] {
    Clip* panel = sceneClip("mc15");
    return panel && panel->currentLabel() == "a1";
  };
  const auto leverUp = [this](int k) {
    Clip* panel = sceneClip("mc15");
    Clip* lever = panel ? platform::childClip(panel, "a" + std::to_string(k)) : nullptr;
    return lever && lever->currentLabel() == "a1";
  };
  const HintRow rows[] = {
      {"zoom1", [&] { return v("puzzle1") == 0; }, Hint::pointer(5)},
      {"zoom1", {}, Hint::back()},
      {"zoom2", [&] { return v("puzzle1") == 0; }, Hint::goTo(1)},
      {"zoom2", [&] { return v("puzzle2") == 0; }, Hint::item(2)},
      {"zoom2", [&] { return v("puzzle2") == 1; }, Hint::pointer(6)},
      {"zoom2", {}, Hint::back()},
      {"zoom3", {}, Hint::first(firstRoom)},
      {"zoom3", [&] { return v("puzzle3") == 0; }, Hint::item(3)},
      {"zoom3", [&] { return v("puzzle3") == 1; }, Hint::instruction(1)},
      {"zoom4", [&] { return v("puzzle4") == 0; }, Hint::pointer(7)},
      {"zoom4", [&] { return v("puzzle6") == 0; }, Hint::pointer(8)},
      {"zoom4", {}, Hint::back()},
      {"zoom5", {}, Hint::first(firstRoom)},
      {"zoom5", cellsLeft, Hint::goTo(3)},
      {"zoom5", {}, Hint::first(secondRoom)},
      {"zoom5", [&] { return v("puzzle5") == 0; }, Hint::item(7)},
      {"zoom5", [&] { return v("puzzle29") == 0; }, Hint::instruction(1)},
      {"zoom5", [&] { return v("puzzle5") == 1; }, Hint::pointer(21)},
      {"zoom5", {}, Hint::back()},
      {"zoom7", [&] { return v("puzzle4") == 0; }, Hint::goTo(4)},
      {"zoom7", {}, Hint::first(firstRoom)},
      {"zoom7", cellsLeft, Hint::goTo(3)},
      {"zoom7", wheels, Hint::goTo(8, "main2")},
      {"zoom7", {}, Hint::first(secondRoom)},
      {"zoom7", [&] { return v("puzzle5") <= 1 || v("puzzle29") == 0; }, Hint::goTo(5)},
      {"zoom7", [&] { return v("puzzle6") == 0; }, Hint::goTo(6)},
      {"zoom7", [&] { return v("puzzle7") <= 2; }, Hint::item(5)},
      {"zoom7", [&] { return v("puzzle7") == 3; }, Hint::item(8)},
      {"zoom7", [&] { return v("puzzle7") == 4; }, Hint::item(9)},
      {"zoom8", [&] { return v("puzzle8") == 0; }, Hint::pointer(9)},
      {"zoom8", [&] { return v("puzzle8") == 1 || v("puzzle9") == 0; }, Hint::pointer(10)},
      {"zoom8", {}, Hint::back()},
      {"zoom13", [&] { return v("puzzle19") == 0; }, Hint::goTo(17, "main2")},
      {"zoom13", [&] { return v("puzzle15") <= 1; }, Hint::goTo(18, "main2")},
      {"zoom13", {}, Hint::goTo(5)},
      {"zoom15", [this] { return !sceneClip("mc15"); }, Hint::none()},
      {"zoom15", [&] { return levers() && leverUp(1); }, Hint::pointer(15)},
      {"zoom15", [&] { return levers() && leverUp(2); }, Hint::pointer(16)},
      {"zoom15", [&] { return levers() && leverUp(3); }, Hint::pointer(17)},
      {"zoom15", [&] { return levers() && leverUp(4); }, Hint::pointer(18)},
      {"zoom15", levers, Hint::none()},
      {"zoom15", [&] { return v("puzzle15") < 2; }, Hint::pointer(19)},
      {"zoom15", {}, Hint::back()},
  };
  pickHint(rows);
}

}  // namespace level10
