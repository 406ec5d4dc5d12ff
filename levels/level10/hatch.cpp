// The hatch of "zoom7": three wheels, then the bar, then the key open it,
// and the open hatch is the last task.
#include "levels/level10/level10.hpp"

namespace level10 {

using platform::Clip;

void Mgamecontainer10::zoom7Handler() {
  enterZoom("main1");
  Clip& hatch = game().mc("mc7");
  onLabel(hatch, "a1", &Mgamecontainer10::mc7fun1);
  onLabel(hatch, "a2", &Mgamecontainer10::mc7fun2);
  onLabel(hatch, "a3", &Mgamecontainer10::mc7fun3);
  onLabel(hatch, "a4", &Mgamecontainer10::mc7fun4);
  onLabel(hatch, "a5", &Mgamecontainer10::mc7fun5);
  onLabel(hatch, "a6", &Mgamecontainer10::mc7fun6);
  onLabel(hatch, "a7", &Mgamecontainer10::mc7fun7);
}

namespace {

// A waiting state of the hatch: on to `next` once `fitted` items are in,
// else the caption that it waits for one (only while the view shows).
void waitOrPass(Mgamecontainer10& level, int fitted, const char* next) {
  Clip* hatch = level.sceneClip("mc7");
  level.rest(hatch);
  if (!hatch) return;
  if (level.var("puzzle7") >= fitted)
    hatch->gotoAndStop(next);
  else if (level.inScene("zoom7"))
    level.MFun4();
}

}  // namespace

void Mgamecontainer10::mc7fun1() { waitOrPass(*this, 1, "a2"); }
void Mgamecontainer10::mc7fun2() { waitOrPass(*this, 2, "a3"); }
void Mgamecontainer10::mc7fun3() { waitOrPass(*this, 3, "a4"); }

// The three wheels in: the hatch's wheels turn once, then it waits for the bar.
void Mgamecontainer10::mc7fun4() {
  Clip* hatch = sceneClip("mc7");
  rest(hatch);
  if (!hatch) return;
  if (var("puzzle22") == 0) {
    setVar("puzzle22", 1);
    hatch->play();
  } else {
    hatch->gotoAndStop("a5");
  }
}

void Mgamecontainer10::mc7fun5() { waitOrPass(*this, 4, "a6"); }

void Mgamecontainer10::mc7fun6() {
  Clip* hatch = sceneClip("mc7");
  rest(hatch);
  if (!hatch) return;
  if (var("puzzle7") >= 5 && var("puzzle30") == 0) {
    setVar("puzzle30", 1);
    hatch->play();
  } else if (var("puzzle30") == 1) {
    hatch->gotoAndStop("a7");
  } else if (inScene("zoom7")) {
    MFun4();
  }
}

// The hatch open: the last task, once.
void Mgamecontainer10::mc7fun7() {
  rest(sceneClip("mc7"));
  after(200, [this] {
    if (var("tasvar3") != 0) return;
    setVar("tasvar3", 1);
    NProgresscheck1();
    taskappearfun();
  });
}

}  // namespace level10
