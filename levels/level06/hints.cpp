// The hint rules. In a room: the exit once everything is gathered and the
// valves are set, else a glow on the first hot spot still to visit, else the
// way to the other room. In a close-up or an inner view: the first of its
// rules that holds. Go-to, item and instruction hints are charged once per id
// for all time; free pointers and the back pointer cost nothing.
#include "levels/level06/level06.hpp"

namespace level06 {

using platform::Clip;
using platform::DisplayObject;

// ---- the hint shapes -----------------------------------------------------------------------------

void Mgamecontainer6::pendingItem(int32_t item) {
  invDisNo = item;
  ComeId = 1;
  zoomID = 100 + item;
  HEnterCom = true;
  DownVisible();
  pendingItem_ = item;
}

void Mgamecontainer6::glideStarts() {
  LevelEngine::glideStarts();
  enablefalse();
}

void Mgamecontainer6::glideEnds() {
  enabletrue();
  LevelEngine::glideEnds();
}

// ---- the rooms -----------------------------------------------------------------------------------------

int Mgamecontainer6::main2Entry() const {
  if (var("puzzle6") < 1) return 8;
  if (var("puzzle10") < 3 && var("puzzle9") < 1 && seeHintArr.at(9).toInt() == 0) return 9;
  if (var("puzzle7") < 1 || var("puzzle8") < 1) return 10;
  if (var("puzzle10") < 3) return 11;
  return 0;
}

void Mgamecontainer6::HintCountFun1() {
  playsound("Marrowsnd");
  const std::string scene = game().currentLabel();
  GlowVisFalseFun();
  HEnterCom = false;
  if (scene == "main1") {
    const auto v = [this](const char* key) { return var(key); };
    if (v("puzzle2") >= 2 && v("puzzle6") >= 1 && v("puzzle8") >= 1 && v("puzzle7") >= 1 && v("puzzle10") >= 3 &&
        v("puzzle22") >= 1) {
      hintGoTo(7, "main1");
      return;
    }
    if (hotspotHint(1, 6)) return;
    // This room has no back button: the hint leads to what waits in the other room.
    if (int entry = v("puzzle4") >= 1 ? main2Entry() : 0) {
      hintGoTo(entry, "main2");
      return;
    }
    DownVisible();
  } else if (scene == "main2") {
    if (!hotspotHint(8, 11)) DownVisible();
  } else {
    conditionCheck();
  }
}

// ---- the close-ups and the inner views -----------------------------------------------------------------------

void Mgamecontainer6::conditionCheck() {
  const std::string scene = game().currentLabel();
  const auto v = [this](const char* key) { return var(key); };
  // The button box's rules that several scenes share.
  const auto boxRules = [&] {
    if (v("puzzle9") == 0) {
      hintGoTo(9, "main2");
      return true;
    }
    if (v("puzzle10") <= 2) {
      hintGoTo(11, "main2");
      return true;
    }
    return false;
  };
  const auto readerRules = [&] {
    if (v("puzzle3") == 0 || v("puzzle19") == 0) {
      hintGoTo(4, "main1");
      return true;
    }
    if (v("puzzle4") == 0) {
      hintGoTo(5, "main1");
      return true;
    }
    return false;
  };
  const bool recorderOpen = v("ipuzzle3") == 0 || v("ipuzzle4") == 0 || v("ipuzzle8") == 0;
  if (scene == "zoom1") {
    if (v("puzzle1") == 0)
      hintFreePointer(6);
    else
      DownVisible();
  } else if (scene == "zoom2") {
    if (v("puzzle1") == 0)
      hintGoTo(2, "main1");
    else if (v("puzzle2") == 0)
      hintItem(1);
    else if (v("puzzle2") == 1)
      hintFreePointer(7);
    else
      DownVisible();
  } else if (scene == "zoom3") {
    if (v("puzzle19") == 0)
      hintFreePointer(8);
    else
      DownVisible();
  } else if (scene == "zoom4") {
    if (v("puzzle3") == 0 || v("puzzle19") == 0)
      hintGoTo(4, "main1");
    else if (v("puzzle4") == 0)
      hintItem(3);
    else
      DownVisible();
  } else if (scene == "zoom6") {
    if (v("puzzle6") == 0)
      hintFreePointer(9);
    else
      DownVisible();
  } else if (scene == "zoom9") {
    if (v("puzzle9") == 0)
      hintFreePointer(22);
    else
      hintGoTo(11, "main2");
  } else if (scene == "zoom10") {
    if (v("puzzle9") == 0)
      hintGoTo(9, "main2");
    else if (v("puzzle10") == 0)
      hintFreePointer(15);
    else if (v("puzzle10") == 1)
      hintInstruction(1);
    else if (v("puzzle10") == 2)
      hintFreePointer(11);
    else
      DownVisible();
  } else if (scene == "zoom7") {
    if (v("puzzle8") == 0)
      hintFreePointer(12);
    else if (v("puzzle20") == 0)
      hintFreePointer(13);
    else if (v("puzzle7") == 0)
      hintFreePointer(14);
    else
      DownVisible();
  } else if (scene == "zoom8") {
    if (v("puzzle20") == 0) hintInstruction(1);
  } else if (scene == "zoom11") {
    if (v("puzzle22") == 0) hintInstruction(1);
  } else if (scene == "iner2") {
    if (boxRules()) return;
    if (v("ipuzzle2") == 0)
      hintItem(7);
    else if (v("ipuzzle2") == 1 || v("puzzle13") == 0)
      hintFreePointer(17);
    else
      DownVisible();
  } else if (scene == "iner3") {
    if (boxRules()) return;
    if (v("ipuzzle3") == 0)
      hintItem(7);
    else if (v("ipuzzle4") == 0)
      hintFreePointer(18);
    else if (v("ipuzzle8") == 0)
      hintFreePointer(19);
    else
      DownVisible();
  } else if (scene == "iner4") {
    if (readerRules() || boxRules()) return;
    if (v("puzzle8") == 0)
      hintGoTo(10, "main2");
    else if (v("ipuzzle2") < 2 || v("puzzle13") == 0)
      pendingItem(4);
    else if (v("ipuzzle5") <= 1)
      hintItem(9);
    else if (v("ipuzzle5") == 2)
      hintFreePointer(20);
    else
      DownVisible();
  } else if (scene == "iner5") {
    if (v("puzzle20") == 0 || v("puzzle7") == 0) {
      hintGoTo(10, "main2");
      return;
    }
    if (boxRules()) return;
    if (recorderOpen)
      pendingItem(10);
    else if (v("ipuzzle6") <= 1)
      hintItem(11);
    else if (v("ipuzzle6") == 2)
      hintFreePointer(21);
    else
      DownVisible();
  } else if (scene == "zoom12") {
    if (v("puzzle1") == 0) {
      hintGoTo(2, "main1");
    } else if (v("puzzle2") <= 1) {
      hintGoTo(3, "main1");
    } else if (readerRules() || boxRules()) {
    } else if (v("puzzle8") == 0 || v("puzzle20") == 0 || v("puzzle7") == 0) {
      hintGoTo(10, "main2");
    } else if (v("ipuzzle2") < 2) {
      hintItem(4);
    } else if (v("puzzle13") == 0) {
      invDisNo = 4;
      DownVisible();
    } else if (recorderOpen) {
      hintItem(10);
    } else if (v("puzzle6") == 0) {
      hintGoTo(8, "main2");
    } else if (v("ipuzzle5") < 3) {
      hintItem(2);
    } else if (v("ipuzzle6") < 3) {
      hintItem(5);
    } else if (v("puzzle12") == 0) {
      hintItem(13);
    } else if (v("puzzle12") == 1) {
      hintItem(15);
    }
  }
}

}  // namespace level06
