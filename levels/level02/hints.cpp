// The hint tables: one hint a press, chosen by the scene on screen and the
// state fields; the first row that holds decides.
#include <string>

#include "levels/level02/level02.hpp"
#include "shell/game_shell.hpp"

namespace level02 {

using platform::Clip;
using platform::DisplayObject;

// ---- the hint shapes ----------------------------------------------------------------------

// A go-there hint: the room of hotspot `hid`, then the glow on it.
void Mgamecontainer2::goTo(int32_t hid) {
  HID = hid;
  zoomID = hid;
  ComeId = 2;
  backGoLabel = hid <= 4 ? "main1" : hid <= 13 ? "main2" : "main3";
  ShowHintCheckzoom();
}

void Mgamecontainer2::itemHint(int32_t item) {
  invDisNo = item;
  zoomID = 100 + item;
  ComeId = 1;
  ShowHintCheckzoom();
}

void Mgamecontainer2::textHint(int32_t id) {
  zoomID = id;
  ComeId = 4;
  ShowHintCheckzoom();
}

void Mgamecontainer2::freePointer(int32_t n) {
  DummyNo = n;
  DummyHandVis();
}

// ---- the rooms ----------------------------------------------------------------------------

void Mgamecontainer2::HintCountFun1() {
  playsound("Marrowsnd");
  GlowVisFalseFun();
  Clip& play = game();
  const std::string label = play.currentLabel();
  if (label != "main1" && label != "main2") {
    conditionCheck();
    return;
  }
  auto visible = [&play](const char* name) {
    DisplayObject* o = play.getChildByName(name);
    return o && o->visible;
  };
  auto partAt = [this](int k, const char* at) {
    Clip* part = clipAt("alien.h" + std::to_string(k));
    return part && part->currentLabel() == at;
  };
  auto hotspotGlow = [this, &play](int from, int to) {
    for (int k = from; k <= to; ++k) {
      DisplayObject* spot = play.getChildByName("zoom" + main1Arr.at(static_cast<std::size_t>(k)).toText());
      if (!spot || !spot->visible || seeHintArr.at(static_cast<std::size_t>(k)).toInt() != 0) continue;
      HID = k;
      ComeId = 0;
      if (owned("SarrShownHint", std::to_string(levelNumber()) + std::to_string(k)))
        showHint();
      else if (vortalis::GameShell* s = shell())
        s->deductHintPuzzleCoins(answer(&LevelEngine::funHintCallBackFunction), levelNumber(), k, 0);
      return true;
    }
    return false;
  };
  if (label == "main1") {
    if (var("puzzle51") >= 1 && var("puzzle52") >= 1 &&
        (var("puzzle12") < 1 || var("puzzle14") < 2 || var("puzzle26") < 1))
      freePointer(42);
    else if (visible("alienpan"))
      freePointer(39);
    else if (visible("alien") && partAt(2, "a1"))
      itemHint(7);
    else if (visible("alien") && partAt(1, "a1"))
      itemHint(8);
    else if (visible("alien") && partAt(3, "a1"))
      itemHint(13);
    else if (!hotspotGlow(1, 3))
      goTo(4);
    return;
  }
  if (var("puzzle23") != 1)
    goTo(12);
  else if (var("puzzle26") != 1)
    goTo(13);
  else if (hotspotGlow(5, 13))
    return;
  else if (var("puzzle11") != 1 || var("puzzle12") != 1)
    goTo(6);
  else if (var("puzzle14") != 2 || var("puzzle29") < 1)
    goTo(9);
  else if (var("puzzle24") != 1)
    goTo(12);
  else
    // The third room stays shut: the last row points at the way back to the first room.
    freePointer(35);
}

// ---- the views --------------------------------------------------------------------------------

void Mgamecontainer2::conditionCheck() {
  if (ZoomHintpath_mc) ZoomHintpath_mc->gotoAndStop(1);
  const std::string label = game().currentLabel();
  auto is = [this](const char* key, int32_t v) { return var(key) == v; };
  auto pair = [this](const char* a, const char* b) { return var(a) != 1 || var(b) != 1; };
  if (label == "zoom1") {
    if (pair("puzzle31", "puzzle32")) goTo(1);
    else if (var("puzzle3") == 0 || var("puzzle4") == 0) goTo(2);
    else if (!is("puzzle9", 1)) goTo(3);
    else if (pair("puzzle11", "puzzle12")) goTo(6);
    else if (!is("puzzle29", 1) || !is("puzzle14", 2)) goTo(9);
    else if (!is("puzzle17", 2)) goTo(10);
    else if (!is("puzzle24", 1)) goTo(12);
    else if (var("puzzle1") < 1) itemHint(9);
    else if (!is("ipuzzle6", 1)) itemHint(15);
    else if (!is("puzzle39", 1)) itemHint(19);
    else if (!is("puzzle51", 1)) freePointer(2);
    else if (!is("puzzle26", 1)) goTo(13);
    else if (!is("puzzle40", 1) || !is("puzzle41", 1) || !is("puzzle44", 1)) {
      int32_t item = !is("puzzle40", 1) ? 8 : !is("puzzle41", 1) ? 7 : 13;
      game().gotoAndStop("main1");
      itemHint(item);
    }
  } else if (label == "zoom2") {
    if (pair("puzzle31", "puzzle32")) goTo(1);
    else if (!is("ipuzzle7", 1)) itemHint(2);
    else if (!is("puzzle2", 1)) itemHint(3);
    else if (!is("puzzle3", 1)) freePointer(4);
    else if (!is("puzzle4", 1)) freePointer(5);
    else DownVisible();
  } else if (label == "zoom3") {
    if (!is("puzzle31", 1)) freePointer(6);
    else if (!is("puzzle32", 1)) freePointer(7);
    else DownVisible();
  } else if (label == "zoom5") {
    if (pair("puzzle31", "puzzle32")) goTo(1);
    else if (pair("puzzle3", "puzzle4")) goTo(2);
    else if (!is("puzzle5", 1)) itemHint(4);
    else if (!is("puzzle6", 1)) itemHint(5);
    else if (!is("puzzle9", 1)) freePointer(9);
    // The third room stays shut: the last row points at the way back to the first room.
    else freePointer(34);
  } else if (label == "zoom7") {
    if (!is("puzzle9", 1)) freePointer(10);
    else DownVisible();
  } else if (label == "zoom51") {
    if (!is("puzzle51", 1)) textHint(150);
    else DownVisible();
  } else if (label == "zoom11") {
    if (!is("puzzle10", 1)) freePointer(11);
    else if (!is("puzzle11", 1)) freePointer(12);
    else if (!is("puzzle12", 1)) freePointer(13);
    else DownVisible();
  } else if (label == "zoom13") {
    if (!is("puzzle13", 1)) textHint(9);
  } else if (label == "zoom14") {
    if (!is("puzzle11", 1)) goTo(6);
    else if (!is("ipuzzle1", 1)) itemHint(6);
    else if (!is("puzzle13", 1)) freePointer(14);
    else if (!is("puzzle14", 2)) freePointer(15);
    else if (!is("puzzle29", 1)) freePointer(16);
    else DownVisible();
  } else if (label == "zoom15") {
    if (var("puzzle16") < 1) goTo(10);
  } else if (label == "zoom16") {
    if (!is("puzzle11", 1)) goTo(6);
    else if (!is("puzzle29", 1)) goTo(9);
    else if (!is("puzzle16", 1)) textHint(9);
  } else if (label == "zoom17") {
    if (!is("puzzle16", 1)) freePointer(45);
    else if (!is("puzzle17", 2)) freePointer(18);
    else DownVisible();
  } else if (label == "zoom22") {
    if (!is("puzzle23", 1)) goTo(12);
    else if (!is("puzzle26", 1)) goTo(13);
  } else if (label == "zoom23") {
    if (!is("puzzle23", 1)) freePointer(43);
    else if (!is("puzzle24", 1)) freePointer(22);
    else DownVisible();
  } else if (label == "zoom24") {
    if (!is("puzzle25", 1)) freePointer(44);
    else if (!is("puzzle26", 1)) freePointer(23);
    else DownVisible();
  } else if (label == "iner1") {
    if (!is("ipuzzle1", 1)) freePointer(30);
    else goTo(9);
  } else if (label == "iner2") {
    if (!is("puzzle31", 1)) goTo(1);
    else if (!is("ipuzzle2", 1)) itemHint(1);
    else if (!is("ipuzzle7", 1)) freePointer(31);
    else DownVisible();
  } else if (label == "iner4") {
    if (!is("puzzle24", 1)) goTo(12);
    else if (!is("ipuzzle4", 1)) itemHint(16);
    else if (!is("ipuzzle6", 1)) freePointer(33);
    else DownVisible();
  }
}

}  // namespace level02
