// The views of the first room: the box of "zoom1" with the Blade and the
// Power Cell, the panel of "zoom3" with the Wire's holder; the captions. The
// same label scripts drive the room's copies of the box and the panel.
#include "levels/level11/level11.hpp"

namespace level11 {

using platform::Clip;

// ---- captions ---------------------------------------------------------------------------

void Mgamecontainer11::MTxtFun(int frame) {
  playsound("Mtouchh");
  showCaption(frame);
}

void Mgamecontainer11::MFun3() { showCaption(3); }

void Mgamecontainer11::MFun4() { showCaption(2); }

// A landing: the progress step, and the caption of the three items found
// through the first room.
void Mgamecontainer11::landingSteps(int place, int32_t item) {
  LevelEngine::landingSteps(place, item);
  switch (item) {
    case 1: MTxtFun(7); break;
    case 3: MTxtFun(11); break;
    case 2: MTxtFun(16); break;
    default: break;
  }
}

// The Blade comes back after a cut while a cut is left to make.
void Mgamecontainer11::bladeBack() {
  for (const char* key : {"puzzle2", "puzzle30", "puzzle8", "puzzle9", "ipuzzle1"})
    if (var(key) < 1) {
      visibletrue(1);
      return;
    }
}

// A pick-up inside `holder`: hidden once `key` has reached `taken`, else offered.
void Mgamecontainer11::offerIn(Clip* holder, const char* clip, int32_t item, const char* key, int taken,
                               void (LevelEngine::*take)(Clip*, int32_t, const std::string&, int32_t)) {
  Clip* obj = holder ? platform::childClip(holder, clip) : nullptr;
  if (!obj) return;
  if (var(key) >= taken)
    obj->visible = false;
  else
    (this->*take)(obj, item, key, var(key));
}

// ---- the box ------------------------------------------------------------------------------

void Mgamecontainer11::zoom1Handler() {
  enterCloseup("main1");
  attachBox(game().mc("mc1"));
}

void Mgamecontainer11::attachBox(Clip& box) {
  onLabel(box, "a1", &Mgamecontainer11::mc1fun1);
  onLabel(box, "a2", &Mgamecontainer11::mc1fun2);
}

void Mgamecontainer11::mc1fun1() {
  Clip* box = sceneClip("mc1");
  if (!box) return;
  box->stop();
  if (var("puzzle1") >= 1) {
    box->gotoAndStop("a2");
    return;
  }
  Click_Movefun(box, "puzzle1", "a1", "slide", var("puzzle1"));
}

void Mgamecontainer11::mc1fun2() {
  Clip* box = sceneClip("mc1");
  rest(box);
  offerIn(box, "oc", 1, "puzzle1", 2, &LevelEngine::object_takenfun);
  offerIn(box, "oc1", 2, "puzzle2", 2, &LevelEngine::object_takenfun2);
}

// The room's copy of the hidden "zoom2" view: the first showing of the room.
void Mgamecontainer11::mc2fun1() {
  if (Clip* shelf = sceneClip("mc2")) shelf->stop();
  if (var("puzzle2") < 1) setVar("puzzle2", 1);
}

void Mgamecontainer11::mc2fun2() {
  if (Clip* shelf = sceneClip("mc2")) shelf->stop();
}

// ---- the panel ----------------------------------------------------------------------------

void Mgamecontainer11::zoom3Handler() {
  enterCloseup("main1");
  showPlayBar();
  showCounter();
  showNamed("zoom4", var("puzzle3") < 1);
  attachPanel();
}

void Mgamecontainer11::attachPanel() {
  Clip& play = game();
  onLabel(play.mc("mc3"), "a1", &Mgamecontainer11::mc3fun1);
  onLabel(play.mc("mc3"), "a2", &Mgamecontainer11::mc3fun2);
  onLabel(play.mc("mc3a"), "a1", &Mgamecontainer11::mc3afun1);
  onLabel(play.mc("mc3a"), "a2", &Mgamecontainer11::mc3afun2);
}

void Mgamecontainer11::mc3fun1() {
  Clip* panel = sceneClip("mc3");
  rest(panel);
  if (!panel) return;
  if (var("puzzle3") == 1) {
    enablefalse();
    panel->gotoAndPlay(2);
  } else if (var("puzzle3") >= 2) {
    panel->gotoAndStop("a2");
  }
}

void Mgamecontainer11::mc3fun2() {
  enabletrue();
  stopSound();
  Clip* panel = sceneClip("mc3");
  if (var("puzzle3") < 2) {
    if (Clip* inner = sceneClip("mc3a")) {
      enablefalse();
      inner->gotoAndPlay(2);
    }
    NProgresscheck();
    setVar("puzzle3", 2);
  }
  if (panel) panel->stop();
}

void Mgamecontainer11::mc3afun1() {
  Clip* inner = sceneClip("mc3a");
  rest(inner);
  if (inner && var("puzzle3") == 2) inner->gotoAndStop("a2");
}

void Mgamecontainer11::mc3afun2() {
  Clip* inner = sceneClip("mc3a");
  rest(inner);
  if (!inner) return;
  if (Clip* holder = platform::childClip(inner, "mc3b")) {
    onLabel(*holder, "a1", &Mgamecontainer11::mc3abfun1);
    onLabel(*holder, "a2", &Mgamecontainer11::mc3abfun2);
  }
}

Clip* Mgamecontainer11::wireHolder() const {
  Clip* inner = sceneClip("mc3a");
  return inner ? platform::childClip(inner, "mc3b") : nullptr;
}

void Mgamecontainer11::mc3abfun1() {
  Clip* holder = wireHolder();
  rest(holder);
  if (!holder) return;
  if (var("puzzle30") >= 1)
    holder->gotoAndStop("a2");
  else if (inScene("zoom3"))
    MFun3();
}

void Mgamecontainer11::mc3abfun2() {
  Clip* holder = wireHolder();
  rest(holder);
  bladeBack();
  if (!holder) return;
  if (var("puzzle30") >= 2) {
    if (Clip* wire = platform::childClip(holder, "oc")) wire->visible = false;
    if (inScene("main1")) showNamed("zoom3", false);
    return;
  }
  offerIn(holder, "oc", 3, "puzzle30", 2, &LevelEngine::object_takenfun);
}

}  // namespace level11
