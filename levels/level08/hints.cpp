// The hint rules: in a room the first hot spot still showing and not marked
// done glows (charged once), or a step the room's state points to; in a
// close-up the first of its rules that holds. Free pointers and the back
// pointer cost nothing; every other hint is charged once per id.
#include <string>

#include "levels/level08/level08.hpp"

namespace level08 {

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
  const std::string scene = game().currentLabel();
  const auto v = [this](const char* name) { return var(name); };
  if (scene == "main1") {
    if (v("puzzle1") >= 1 && v("puzzle2") >= 1 && v("puzzle3") < 2 && v("puzzle4") >= 1)
      hintGoTo(7, "main1");
    else if (!hotspotHint(2, 7))
      DownVisible();
  } else if (scene == "main2") {
    if (v("puzzle16") == 0)
      hintGoTo(15, "main2");
    else if (!hotspotHint(8, 14))
      DownVisible();
  } else {
    conditionCheck();
  }
}

// ---- the steps several close-ups share, in the order the level needs them ----------

// The first room's shelf and door, the Rod and the two machines of the second.
bool Mgamecontainer8::machineSteps() {
  const auto v = [this](const char* name) { return var(name); };
  if (v("puzzle1") == 0 || v("puzzle2") == 0)
    hintGoTo(2, "main1");
  else if (v("puzzle3") < 2)
    hintGoTo(7, "main1");
  else if (v("puzzle16") == 0)
    hintGoTo(15, "main2");
  else if (v("puzzle7") == 0 || v("puzzle44") == 0 || v("puzzle40") == 0 || v("puzzle28") < 1 || v("puzzle60") < 1)
    hintGoTo(11, "main2");
  else if (v("puzzle8") <= 1 || v("puzzle41") == 0 || v("puzzle55") == 0 || v("puzzle61") == 0 ||
           v("puzzle32") == 0)
    hintGoTo(12, "main2");
  else
    return false;
  return true;
}

// The box: opened, filled, solved, its Power switch taken.
bool Mgamecontainer8::boxStep() {
  bool open = var("puzzle5") == 0 || var("puzzle30") == 0;
  for (int k = 1; k <= 9 && !open; ++k) open = var("Fpuzzle" + std::to_string(k)) == 0;
  if (!open) return false;
  hintGoTo(4, "main1");
  return true;
}

// The power: the panel, the Circuit piece, the five tiles and, but in the
// lift itself, the lift.
bool Mgamecontainer8::powerSteps(bool lift) {
  const auto v = [this](const char* name) { return var(name); };
  if (v("puzzle12") == 0)
    hintGoTo(9, "main2");
  else if (v("puzzle11") == 0)
    hintGoTo(8, "main2");
  else if (v("puzzle12") == 1 || v("puzzle18") == 0)
    hintGoTo(9, "main2");
  else if (lift && (v("puzzle13") == 0 || v("puzzle22") == 0))
    hintGoTo(10, "main2");
  else
    return false;
  return true;
}

// ---- the close-ups -------------------------------------------------------------------------------

void Mgamecontainer8::conditionCheck() {
  const std::string scene = game().currentLabel();
  const auto v = [this](const char* name) { return var(name); };
  if (scene == "zoom1") {
    if (v("puzzle1") == 0)
      hintFreePointer(5);
    else
      DownVisible();
  } else if (scene == "zoom2") {
    if (v("puzzle1") < 1)
      hintFreePointer(25);
    else if (v("puzzle4") < 1)
      hintFreePointer(26);
    else if (v("puzzle2") == 0)
      hintFreePointer(6);
    else
      DownVisible();
  } else if (scene == "zoom3") {
    if (v("puzzle1") == 0 || v("puzzle2") == 0)
      hintGoTo(2, "main1");
    else if (v("puzzle3") == 0)
      hintItem(1);
    else if (v("puzzle3") == 1)
      hintItem(2);
    else
      DownVisible();
  } else if (scene == "zoom4") {
    if (v("puzzle4") == 0)
      hintFreePointer(7);
    else
      DownVisible();
  } else if (scene == "zoom5") {
    if (machineSteps()) return;
    if (v("puzzle5") == 0) {
      hintFreePointer(8);
      return;
    }
    for (int k = 1; k <= 9; ++k)
      if (var("Fpuzzle" + std::to_string(k)) == 0) {
        hintItem(k + 3);
        return;
      }
    if (v("puzzle31") == 0)
      hintInstruction(330);
    else if (v("puzzle30") == 0)
      hintFreePointer(18);
    else
      DownVisible();
  } else if (scene == "zoom6") {
    if (v("puzzle4") == 0)
      hintGoTo(2, "main1");
    else if (v("puzzle6") == 0)
      hintItem(14);
    else if (machineSteps() || boxStep())
      return;
    else if (v("puzzle6") == 1)
      hintItem(17);
    else if (powerSteps(true))
      return;
    else if (v("puzzle6") == 2)
      hintItem(15);
    else if (v("puzzle29") == 0)
      hintFreePointer(23);
    else
      DownVisible();
  } else if (scene == "zoom7") {
    if (v("puzzle16") == 0)
      hintGoTo(15, "main2");
    else if (v("puzzle7") == 0)
      hintItem(3);
    else if (v("puzzle44") == 0)
      hintFreePointer(29);
    else if (v("puzzle40") == 0)
      hintFreePointer(30);
    else if (v("puzzle28") == 0)
      hintFreePointer(31);
    else if (v("puzzle60") == 0)
      hintFreePointer(32);
    else
      DownVisible();
  } else if (scene == "zoom8") {
    if (v("puzzle16") == 0)
      hintGoTo(15, "main2");
    else if (v("puzzle8") == 0)
      hintItem(3);
    else if (v("puzzle52") < 1)
      hintFreePointer(34);
    else if (v("puzzle8") == 1 || v("puzzle41") == 0 || v("puzzle55") == 0 || v("puzzle61") == 0 ||
             v("puzzle32") < 1)
      hintFreePointer(28);
    else
      DownVisible();
  } else if (scene == "zoom11") {
    if (v("puzzle11") == 0)
      hintFreePointer(19);
    else
      DownVisible();
  } else if (scene == "zoom12") {
    if (v("puzzle12") == 0)
      hintFreePointer(20);
    else if (v("puzzle11") == 0)
      hintGoTo(8, "main2");
    else if (v("puzzle12") == 1)
      hintItem(13);
    else if (v("puzzle18") == 0)
      hintInstruction(332);
  } else if (scene == "zoom13") {
    if (powerSteps(false)) return;
    if (v("puzzle13") == 0)
      hintFreePointer(21);
    else if (v("puzzle22") == 0)
      hintFreePointer(22);
    else
      DownVisible();
  } else if (scene == "zoom14") {
    if (v("puzzle4") == 0)
      hintGoTo(2, "main1");
    else if (v("puzzle6") == 0)
      hintGoTo(5, "main1");
    else if (machineSteps() || boxStep())
      return;
    else if (v("puzzle6") == 1)
      hintGoTo(5, "main1");
    else if (powerSteps(true))
      return;
    else if (v("puzzle6") == 2 || v("puzzle29") == 0)
      hintGoTo(5, "main1");
    else if (v("puzzle14") == 0)
      hintItem(16);
  } else if (scene == "zoom18") {
    if (v("puzzle53") < 1) hintInstruction(331);
  }
}

}  // namespace level08
