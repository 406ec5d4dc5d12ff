// The switch panel of "zoom18": 22 switches, each turned one position on by
// a tap; all at the positions of `corAAE51` let the press of "zoom8" show.
#include <string>

#include "levels/level08/level08.hpp"
#include "platform/runtime.hpp"

namespace level08 {

using platform::Clip;
using platform::Event;

namespace {
Clip* switchOf(Clip& panel, int k) { return platform::childClip(&panel, "b" + std::to_string(k)); }
}  // namespace

void Mgamecontainer8::zoom18Handler() {
  enterCloseup("zoom8");
  videoID3 = 1;
  Clip& panel = game().mc("mc52");
  onLabel(panel, "a1", &Mgamecontainer8::mc52fun1);
  onLabel(panel, "a2", &Mgamecontainer8::mc52fun2);
}

void Mgamecontainer8::mc52fun1() {
  enabletrue();
  Clip* panel = sceneClip("mc52");
  if (!panel) return;
  panel->stop();
  if (mcContent) mcContent->visible = false;
  if (_mcScrollbar) _mcScrollbar->visible = false;
  if (var("puzzle53") >= 1) {
    panel->gotoAndStop("a2");
    return;
  }
  // Every start puts all switches back at their first position.
  ++switchRun;
  for (int k = 1; k <= 22; ++k)
    if (Clip* sw = switchOf(*panel, k)) {
      sw->gotoAndStop(1);
      onPress(*sw, &Mgamecontainer8::onclickFF52);
    }
  openPuzzlePanel(3, "zoom8", false, resetThrough("zoom53"));
}

void Mgamecontainer8::onclickFF52(Event& e) {
  auto* sw = dynamic_cast<Clip*>(e.currentTarget);
  if (!sw || var("puzzle53") >= 1) return;
  playsoundk("glit");
  // The last frame is never a position: past the last one the switch is back at the first.
  int next = sw->currentFrame() + 1;
  sw->gotoAndStop(next >= sw->totalFrames() ? 1 : next);
  corrFun51();
}

void Mgamecontainer8::corrFun51() {
  Clip* panel = sceneClip("mc52");
  if (!panel) return;
  int right = 0;
  for (int k = 1; k <= 22; ++k)
    if (Clip* sw = switchOf(*panel, k); sw && sw->currentFrame() == corAAE51[k]) ++right;
  if (right < 22) return;
  enablefalse();
  setVar("puzzle53", 1);
  NProgresscheck();
  int run = switchRun;
  after(200, [this, run] {
    if (run != switchRun || !inScene("zoom18")) {
      enabletrue();
      return;
    }
    if (Clip* p = sceneClip("mc52")) p->gotoAndStop("a2");
  });
}

void Mgamecontainer8::mc52fun2() {
  enabletrue();
  if (Clip* panel = sceneClip("mc52")) panel->stop();
  showPlayBar();
  if (puzzle_design) puzzle_design->visible = false;
  game().gotoAndStop("zoom8");
}

void Mgamecontainer8::funskip3Puzzle_1(bool granted) {
  if (granted) {
    puzzleSkipped("puzzle53");
    if (inScene("zoom18"))
      if (Clip* panel = sceneClip("mc52")) panel->gotoAndStop("a2");
  }
  updateCoins();
}

}  // namespace level08
