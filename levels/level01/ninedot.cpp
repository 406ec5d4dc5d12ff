// The nine-dot panel "zoom7": one line drawn from dot to dot with the pointer.
// The right opening, drawn once the lock is open and the clue was read,
// solves the panel and leads back to the room, where the exit door opens.
#include <array>
#include <string>
#include <utility>

#include "levels/level01/level01.hpp"
#include "platform/runtime.hpp"

namespace level01 {

namespace {

using platform::Clip;
using platform::DisplayObject;
using platform::Event;
namespace ev = platform::ev;

constexpr int kDots = 9;
constexpr int kLines = 20;
// The dots each line joins; line k at index k.
constexpr std::array<std::pair<int32_t, int32_t>, kLines + 1> kLineDots = {{
    {0, 0}, {1, 7}, {1, 8}, {8, 9}, {4, 9}, {3, 4}, {3, 5}, {5, 6}, {6, 7}, {1, 2}, {7, 8},
    {2, 7}, {2, 6}, {5, 7}, {2, 5}, {2, 8}, {4, 8}, {2, 9}, {2, 4}, {2, 3}, {4, 5},
}};

Clip* panelOf(const Clip& play) { return dynamic_cast<Clip*>(play.getChildByName("mc7")); }
Clip& dotOf(const Clip& panel, int k) { return panel.mc("a" + std::to_string(k)); }
DisplayObject& lineOf(const Clip& panel, int k) { return panel.child("b" + std::to_string(k)); }

// The line that joins two dots, in either order; 0 when none does.
int lineBetween(int32_t p, int32_t q) {
  for (int k = 1; k <= kLines; ++k) {
    auto [a, b] = kLineDots[k];
    if ((a == p && b == q) || (a == q && b == p)) return k;
  }
  return 0;
}

// Moves and the release are heard over the whole stage, so that a drag that
// strays off the panel still ends where the player lets go.
void listen(Mgamecontainer1& level, bool on) {
  platform::Stage& stage = platform::rt().stage();
  if (on) {
    stage.addEventListener(ev::mouseMove, &level, &Mgamecontainer1::onMove22);
    stage.addEventListener(ev::mouseUp, &level, &Mgamecontainer1::onMove33);
    stage.addEventListener(ev::mouseLeave, &level, &Mgamecontainer1::onMove33);
  } else {
    stage.removeEventListener(ev::mouseMove, &level, &Mgamecontainer1::onMove22);
    stage.removeEventListener(ev::mouseUp, &level, &Mgamecontainer1::onMove33);
    stage.removeEventListener(ev::mouseLeave, &level, &Mgamecontainer1::onMove33);
  }
}

}  // namespace

void Mgamecontainer1::zoom7Handler() {
  Clip& play = game();
  enterZoom("main1");
  if (var("puzzle7") == 0 && var("puzzle4") >= 2) playsound("Mpasscurrent");
  Clip* panel = panelOf(play);
  if (!panel) return;
  panel->addFrameScript("a1", [this] { mc7fun1(); });
  panel->addFrameScript("a2", [this] { mc7fun2(); });

  // A visit here turns the room's light source on for good.
  setVar("puzzle49", 1);
  Clip& light = play.mc("light_mc");
  light.visible = false;
  light.gotoAndStop(1);

  if (var("puzzle6") < 3) MFun70();

  if (var("puzzle6") == 0 || var("puzzle5") == 1) {
    // Dark: the panel has no power yet.
    for (int k = 1; k <= kDots; ++k) {
      Clip& dot = dotOf(*panel, k);
      dot.alpha = 0.2;
      dot.gotoAndStop(1);
    }
    for (int k = 1; k <= 8; ++k) lineOf(*panel, k).visible = false;
  } else if (var("puzzle7") >= 1) {
    panel->gotoAndStop("a2");
  } else {
    pusArr1.clear();
    PuzzFFun1();
  }
}

void Mgamecontainer1::mc7fun1() {
  enabletrue();
  Clip* panel = panelOf(game());
  if (!panel) return;
  panel->stop();
  panel->child("hint").visible = false;
  FinishAll = false;
}

void Mgamecontainer1::mc7fun2() {
  Clip& play = game();
  if (Clip* panel = panelOf(play)) panel->stop();
  enabletrue();
  if (play.currentLabel() != "zoom7") return;
  enablefalse();
  after(1000, [this] {
    enabletrue();
    game().gotoAndStop("main1");
  });
}

void Mgamecontainer1::PuzzFFun1() {
  Clip& play = game();
  Clip* panel = panelOf(play);
  if (!panel) return;
  Clip& marker = play.mc("dragclip1");
  marker.mouseEnabled = false;
  marker.mouseChildren = false;
  for (int k = 1; k <= kDots; ++k) {
    Clip& dot = dotOf(*panel, k);
    dot.visible = true;
    dot.alpha = 1;
    dot.gotoAndStop(1);
    onPress(dot, &Mgamecontainer1::onclickMRRT1);
  }
  for (int k = 1; k <= kLines; ++k) lineOf(*panel, k).visible = false;
}

void Mgamecontainer1::onclickMRRT1(Event&) {
  Clip& play = game();
  Clip& marker = play.mc("dragclip1");
  marker.x = play.mouseX();
  marker.y = play.mouseY();
  listen(*this, true);
}

void Mgamecontainer1::onMove22(Event&) {
  Clip& play = game();
  Clip* panel = panelOf(play);
  DisplayObject* found = play.getChildByName("dragclip1");
  if (!panel || !found) {
    // The panel has gone (the scene changed under the drag): nothing to draw on.
    listen(*this, false);
    return;
  }
  DisplayObject& marker = *found;
  marker.x = play.mouseX();
  marker.y = play.mouseY();
  for (int k = 1; k <= kDots; ++k) {
    Clip& dot = dotOf(*panel, k);
    if (!dot.hitTestObject(marker)) continue;
    bool reached = pusArr1.empty() ? dot.currentFrame() == 1 : pusArr1.back() != k;
    if (!reached) continue;
    dot.gotoAndStop(2);
    pusArr1.push_back(k);
  }
  checffff();
}

void Mgamecontainer1::onMove33(Event&) {
  listen(*this, false);
  finalCheck();
}

void Mgamecontainer1::checffff() {
  if (pusArr1.size() < 2) return;
  NumP1 = pusArr1[pusArr1.size() - 2];
  NumP2 = pusArr1.back();
  checkLINE();
}

void Mgamecontainer1::checkLINE() {
  Clip* panel = panelOf(game());
  int k = lineBetween(NumP1, NumP2);
  if (!panel || k == 0) return;
  DisplayObject& line = lineOf(*panel, k);
  line.visible = true;
  line.alpha = 1;
}

void Mgamecontainer1::finalCheck() {
  Clip* panel = panelOf(game());
  if (!panel) return;
  int matched = 0;
  for (std::size_t i = 0; i < der.size() && i < pusArr1.size(); ++i)
    if (pusArr1[i] == der[i]) ++matched;
  if (matched == static_cast<int>(der.size()) && var("puzzle6") >= 4 && var("puzzle5") == 4 &&
      var("puzzle27") == 1) {
    FinishAll = true;
    enablefalse();
    setVar("puzzle7", 1);
    NProgresscheck();
    listen(*this, false);
    panel->gotoAndStop(2);
    return;
  }
  pusArr1.clear();
  for (int k = 1; k <= kDots; ++k) {
    Clip& dot = dotOf(*panel, k);
    dot.alpha = 1;
    dot.gotoAndStop(1);
  }
  for (int k = 1; k <= kLines; ++k) lineOf(*panel, k).visible = false;
}

}  // namespace level01
