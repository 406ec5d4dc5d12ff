// The hint rules: in a room the first hot spot still showing glows (the wire
// in the bar speaks first in the second room); in a close-up the first of its
// rules that holds. Free pointers and the back pointer cost nothing; every
// other hint is charged once per id.
#include "levels/level09/level09.hpp"

namespace level09 {

// The wire taken and not yet connected: its hand to the panel, from the room.
bool Mgamecontainer9::wireHint(bool toRoom) {
  if (var("puzzle19") != 1 || var("puzzle31") == 1) return false;
  if (toRoom) {
    showExaminedSlot();
    game().gotoAndStop("main2");
  }
  hintItem(7, 1);
  return true;
}

// Leaving an item's close-up for a hint shows the examined item's slot again.
void Mgamecontainer9::showExaminedSlot() {
  if (!inScene("iner1") && !inScene("iner2")) return;
  if (mcContent && !lastobj.empty())
    if (platform::DisplayObject* held = mcContent->find("mcContainer." + lastobj)) held->visible = true;
}

// Rooms: the wire first in the second room, then the scan of its hot spots.
bool Mgamecontainer9::goToHints() {
  if (inScene("main2")) {
    if (wireHint(false)) return true;
    if (!hotspotHint(5, 9)) DownVisible();
    return true;
  }
  if (!hotspotHint(1, 4)) DownVisible();
  return true;
}

// The steps of the rooms the machine needs before its own, in order.
bool Mgamecontainer9::roomsBeforeMachine() {
  const auto v = [this](const char* name) { return var(name); };
  if (v("puzzle2") < 1) hintGoTo(1, "main1");
  else if (v("puzzle1") < 2) hintGoTo(2, "main1");
  else if (v("puzzle2") < 2) hintGoTo(1, "main1");
  else if (v("puzzle30") < 1) hintGoTo(3, "main1");
  else if (v("puzzle8") < 1) hintGoTo(5, "main2");
  else if (v("puzzle10") < 1) hintGoTo(6, "main2");
  // The clue paper lies in the box of zoom12.
  else if (v("puzzle18") < 1) hintGoTo(8, "main2");
  else if (v("puzzle19") < 1) hintGoTo(8, "main2");
  else if (wireHint(true)) return true;
  else if (v("puzzle16") != 1) hintGoTo(9, "main2");
  else return false;
  return true;
}

void Mgamecontainer9::machineHint() {
  const auto v = [this](const char* name) { return var(name); };
  if (roomsBeforeMachine()) return;
  if (v("ipuzzle3") < 1) hintItem(3, 103);
  else if (v("puzzle4") < 1) hintItem(8, 108);
  else if (v("puzzle5") < 1) hintFreePointer(14);
  else if (v("puzzle4") != 2) hintFreePointer(15);
  else if (v("puzzle40") < 1) hintItem(8, 109);
  // Waiting for the laser: its hot spot.
  else if (v("puzzle6") < 1) hintFreePointer(16);
  else if (v("puzzle44") < 1) hintFreePointer(17);
  else if (v("puzzle41") < 1) hintItem(8, 1);
  else hintFreePointer(19);
}

void Mgamecontainer9::panelHint() {
  const auto v = [this](const char* name) { return var(name); };
  if (v("puzzle19") < 1) hintGoTo(8, "main2");
  else if (wireHint(true)) return;
  else if (v("puzzle18") < 1) hintGoTo(8, "main2");
  else if (v("ipuzzle2") < 1) hintItem(6, 106);
  else if (v("puzzle13") < 1) hintInstruction(203);
  else if (v("puzzle17") < 1) hintFreePointer(10);
  else if (v("puzzle14") < 1) hintFreePointer(11);
  else if (v("puzzle15") < 1) hintFreePointer(12);
}

void Mgamecontainer9::conditionCheck() {
  const auto v = [this](const char* name) { return var(name); };
  if (inScene("zoom1")) {
    if (v("puzzle2") < 1) hintGoTo(1, "main1");
    else if (v("puzzle1") < 1) hintItem(1, 1);
    else if (v("puzzle1") < 2) hintFreePointer(2);
    else DownVisible();
  } else if (inScene("zoom2")) {
    if (v("puzzle2") < 1) hintFreePointer(3);
    else if (v("puzzle1") < 2) hintGoTo(2, "main1");
    else if (v("puzzle2") < 2) hintItem(2, 1);
    else hintFreePointer(4);
  } else if (inScene("zoom3")) {
    if (v("puzzle2") < 1) hintGoTo(1, "main1");
    else if (v("puzzle3") < 1) hintItem(1, 1);
    else if (v("puzzle30") < 1) hintFreePointer(5);
    else DownVisible();
  } else if (inScene("zoom4")) {
    machineHint();
  } else if (inScene("zoom5")) {
    if (v("puzzle6") < 1) hintInstruction(201);
  } else if (inScene("zoom6")) {
    if (v("puzzle5") < 1) hintInstruction(204);
  } else if (inScene("zoom8")) {
    hintFreePointer(6);
  } else if (inScene("zoom10")) {
    if (v("puzzle10") < 1) hintFreePointer(7);
    else DownVisible();
  } else if (inScene("zoom12")) {
    if (v("puzzle12") < 1 || v("puzzle19") < 1 || v("puzzle18") < 1) hintFreePointer(9);
    else DownVisible();
  } else if (inScene("zoom13")) {
    panelHint();
  } else if (inScene("zoom14")) {
    DownVisible();
  } else if (inScene("iner1")) {
    if (v("puzzle1") < 2) hintGoTo(2, "main1");
    else if (v("puzzle2") < 2) hintGoTo(1, "main1");
    else if (v("puzzle8") < 1) hintGoTo(5, "main2");
    else if (v("puzzle10") < 1) hintGoTo(6, "main2");
    else if (v("ipuzzle1") < 1) hintItem(5, 1);
    else if (v("ipuzzle3") < 1) hintFreePointer(13);
    else DownVisible();
  } else if (inScene("iner2")) {
    if (v("puzzle19") < 1) hintGoTo(8, "main2");
    else if (wireHint(true)) return;
    else if (v("puzzle13") != 1) hintGoTo(9, "main2");
  }
}

}  // namespace level09
