// What a press of the hint button shows in each room and view of level 10,
// by the level's state: the rules are tried in order and the first that
// holds decides.
#include "levels/level10/level10.hpp"

namespace level10 {

using platform::Clip;

bool Mgamecontainer10::secondRoomHint(bool wheels) {
  if (wheels && (var("puzzle8") < 2 || var("puzzle9") < 1)) return hintGoTo(8, "main2"), true;
  if (var("puzzle19") == 0) return hintGoTo(17, "main2"), true;
  if (var("puzzle15") <= 1) return hintGoTo(18, "main2"), true;
  if (var("puzzle17") == 0) return hintGoTo(13, "main2"), true;
  return false;
}

bool Mgamecontainer10::firstRoomHint(bool panel) {
  if (var("puzzle1") == 0) return hintGoTo(1), true;
  if (var("puzzle2") <= 1) return hintGoTo(2), true;
  if (panel && var("puzzle3") <= 1) return hintGoTo(3), true;
  return false;
}

bool Mgamecontainer10::goToHints() {
  if (inScene("main1")) {
    if (var("puzzle4") == 0) return hintGoTo(4), true;
    if (var("puzzle6") == 0) return hintGoTo(6), true;
    return false;
  }
  if (var("puzzle8") < 2 || var("puzzle9") < 1) return hintGoTo(8, "main2"), true;
  if (var("puzzle17") == 0) return hintGoTo(13, "main2"), true;
  return false;
}

void Mgamecontainer10::conditionCheck() {
  Clip& play = game();
  const std::string at = play.currentLabel();
  if (at == "zoom1") {
    if (var("puzzle1") == 0) return hintFreePointer(5);
  } else if (at == "zoom2") {
    if (var("puzzle1") == 0) return hintGoTo(1);
    if (var("puzzle2") == 0) return hintItem(2);
    if (var("puzzle2") == 1) return hintFreePointer(6);
  } else if (at == "zoom3") {
    if (firstRoomHint(false)) return;
    if (var("puzzle3") == 0) return hintItem(3);
    if (var("puzzle3") == 1) return hintInstruction(1);
    return;
  } else if (at == "zoom4") {
    if (var("puzzle4") == 0) return hintFreePointer(7);
    if (var("puzzle6") == 0) return hintFreePointer(8);
  } else if (at == "zoom5") {
    if (firstRoomHint(true) || secondRoomHint(false)) return;
    if (var("puzzle5") == 0) return hintItem(7);
    if (var("puzzle29") == 0) return hintInstruction(1);
    if (var("puzzle5") == 1) return hintFreePointer(21);
  } else if (at == "zoom7") {
    if (var("puzzle4") == 0) return hintGoTo(4);
    if (firstRoomHint(true) || secondRoomHint(true)) return;
    if (var("puzzle5") <= 1 || var("puzzle29") == 0) return hintGoTo(5);
    if (var("puzzle6") == 0) return hintGoTo(6);
    if (var("puzzle7") <= 2) return hintItem(5);
    if (var("puzzle7") == 3) return hintItem(8);
    if (var("puzzle7") == 4) return hintItem(9);
    return;
  } else if (at == "zoom8") {
    if (var("puzzle8") == 0) return hintFreePointer(9);
    if (var("puzzle8") == 1 || var("puzzle9") == 0) return hintFreePointer(10);
  } else if (at == "zoom13") {
    if (var("puzzle19") == 0) return hintGoTo(17, "main2");
    if (var("puzzle15") <= 1) return hintGoTo(18, "main2");
    return hintGoTo(5);
  } else if (at == "zoom15") {
    Clip* panel = sceneClip("mc15");
    if (!panel) return;
    if (panel->currentLabel() == "a1") {
      for (int k = 1; k <= 4; ++k) {
        Clip* lever = platform::childClip(panel, "a" + std::to_string(k));
        if (lever && lever->currentLabel() == "a1") return hintFreePointer(14 + k);
      }
      return;
    }
    if (var("puzzle15") < 2) return hintFreePointer(19);
  } else {
    return;
  }
  DownVisible();
}

}  // namespace level10
