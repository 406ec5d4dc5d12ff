// The rooms "main1" and "main2" and their views: what each shows by the
// level's state on entry, and the state scripts of their clips.
#include "levels/level10/level10.hpp"

namespace level10 {

using platform::Clip;
using platform::DisplayObject;
using platform::Event;

namespace {

// A room's small copy of a view's clip is a picture of the view's state:
// the frame of the label that the keys name, with nothing armed on it.
void picture(Clip* copy, const char* label) {
  if (copy) copy->gotoAndStop(label);
}

// A pick-up of a view: hidden once its key reached `taken`, else offered by
// the first (or with `second` the second) take routine.
void offer(Mgamecontainer10& level, Clip* clip, int32_t item, const char* key, int32_t taken, bool second = false) {
  if (!clip) return;
  if (level.var(key) >= taken)
    clip->visible = false;
  else if (second)
    level.object_takenfun2(clip, item, key, level.var(key));
  else
    level.object_takenfun(clip, item, key, level.var(key));
}

void showChild(Clip* clip, const char* name, bool visible) {
  if (!clip) return;
  if (DisplayObject* o = clip->getChildByName(name)) o->visible = visible;
}

}  // namespace

// Both rooms raise the same four fields on every entry.
static void raiseRoomFields(Mgamecontainer10& level) {
  level.raise("puzzle10", 1);
  level.raise("puzzle11", 1);
  level.raise("puzzle18", 3);
  level.raise("puzzle23", 3);
}

void Mgamecontainer10::main1Handler() {
  Clip& play = game();
  enterScene();
  showPlayBar();
  showNamed("main2", false);
  raiseRoomFields(*this);
  if (var("task1") == 0) {
    taskappearfun();
    setVar("task1", 1);
  }
  Clip& door = play.mc("mc16");
  onLabel(door, "a1", &Mgamecontainer10::mc16fun1);
  onLabel(door, "a2", &Mgamecontainer10::mc16fun2);
  if (var("puzzle14") == 1 && var("puzzle26") == 0) {
    setVar("puzzle26", 1);
    playsoundk("door1");
    door.gotoAndPlay(2);
    enablefalse();
  } else if (var("puzzle26") == 1) {
    door.gotoAndStop(door.totalFrames());
  }
  // The hint scan skips the hatch until everything it takes is out, and the
  // twelve-cell panel until the six-cell one is solved.
  if (var("puzzle4") == 0 && var("puzzle6") == 0 && var("puzzle8") < 2 && var("puzzle9") < 2 && var("puzzle5") < 2)
    seeHintArr.setAt(7, 1);
  if (var("puzzle4") >= 1 && var("puzzle6") >= 1 && var("puzzle8") >= 2 && var("puzzle9") >= 1 && var("puzzle5") >= 2)
    seeHintArr.setAt(7, 0);
  seeHintArr.setAt(5, var("puzzle3") < 2 ? 1 : 0);
  showNamed("zoom6", false);
  showNamed("mc6", var("puzzle6") < 1);
  showNamed("mc4", var("puzzle4") < 1);
  showNamed("zoom4", !(var("puzzle4") >= 1 && var("puzzle6") >= 1));
  showNamed("mc1", var("puzzle1") < 1);
  showNamed("zoom1", var("puzzle1") < 1);
  showNamed("zoom2", var("puzzle2") < 2);
  showNamed("zoom3", var("puzzle3") < 2);
  showNamed("zoom5", var("puzzle5") < 2);
  picture(sceneClip("mc2"), var("puzzle2") >= 1 ? "a2" : "a1");
  showChild(sceneClip("mc2"), "oc", var("puzzle2") < 2);
  // The opened crate keeps its name while it still offers something.
  showChild(sceneClip("mc2"), "lbl", var("puzzle2") < 2);
  picture(sceneClip("mc3"), var("puzzle3") >= 2 ? "a3" : var("puzzle3") >= 1 ? "a2" : "a1");
  picture(sceneClip("mc5"), var("puzzle29") >= 1 ? "a3" : var("puzzle5") >= 1 ? "a2" : "a1");
  showChild(sceneClip("mc5"), "oc", var("puzzle5") < 2);
  picture(sceneClip("mc7"), var("puzzle7") >= 5 ? "a7" : "a1");
}

void Mgamecontainer10::mc16fun1() {
  Clip* door = sceneClip("mc16");
  rest(door);
  if (door && var("puzzle14") == 1 && inScene("main1")) {
    playsoundk("door1");
    door->play();
  }
}

void Mgamecontainer10::mc16fun2() {
  rest(sceneClip("mc16"));
  if (gameMc) showNamed("main2", true);
  if (var("tasvar1") == 0) {
    setVar("tasvar1", 1);
    taskappearfun();
  }
}

void Mgamecontainer10::main2Handler() {
  Clip& play = game();
  enterScene();
  showPlayBar();
  showNamed("zoom15", false);
  raiseRoomFields(*this);
  for (const char* name : {"mc10", "zoom10", "mc11", "zoom11", "zoom9", "zoom12"}) showNamed(name, false);
  showNamed("zoom13", var("puzzle29") < 1);
  showChild(sceneClip("mc13"), "lbl", var("puzzle29") < 1);
  // Their work done, the rods are part of the wall.
  if (Clip* rods = sceneClip("mc13")) rods->alpha = var("puzzle29") < 1 ? 1.0 : 0.35;
  showNamed("zoom8", !(var("puzzle8") >= 2 && var("puzzle9") >= 1));
  Clip* box = sceneClip("mc8");
  picture(box, var("puzzle8") >= 1 ? "a2" : "a1");
  showChild(box, "oc", var("puzzle8") < 2);
  showChild(box, "oc1", var("puzzle9") < 1);
  onLabel(play.mc("mc9"), "a1", &Mgamecontainer10::mc9fun1);
  onLabel(play.mc("mc17"), "a1", &Mgamecontainer10::mc17fun1);
  onLabel(play.mc("mc17"), "a3", &Mgamecontainer10::mc17fun3);
  onLabel(play.mc("mc18"), "a1", &Mgamecontainer10::mc18fun1);
  onLabel(play.mc("mc18"), "a2", &Mgamecontainer10::mc18fun2);
  onLabel(play.mc("mc19"), "a1", &Mgamecontainer10::mc19fun1);
  onLabel(play.mc("mc19"), "a2", &Mgamecontainer10::mc19fun2);
}

void Mgamecontainer10::mc9fun1() { rest(sceneClip("mc9")); }

void Mgamecontainer10::mc17fun1() {
  Clip* pipe = sceneClip("mc17");
  rest(pipe);
  if (pipe) pipe->gotoAndStop("a3");
}

void Mgamecontainer10::mc17fun3() { rest(sceneClip("mc17")); }

void Mgamecontainer10::mc18fun1() {
  Clip* lamp = sceneClip("mc18");
  rest(lamp);
  if (lamp && var("puzzle18") == 3) lamp->gotoAndStop("a2");
}

void Mgamecontainer10::mc18fun2() { rest(sceneClip("mc18")); }

// The cabinet: shut and pressable until it was opened once.
void Mgamecontainer10::mc19fun1() {
  Clip* cabinet = sceneClip("mc19");
  rest(cabinet);
  if (!cabinet) return;
  if (var("puzzle19") == 1) {
    cabinet->gotoAndStop("a2");
    return;
  }
  GlowVisFalseFun();
  onPress(*cabinet, &Mgamecontainer10::hffjhghjghj1);
}

void Mgamecontainer10::hffjhghjghj1(Event&) {
  Clip* cabinet = sceneClip("mc19");
  if (!cabinet) return;
  setVar("puzzle19", 1);
  GlowVisFalseFun();
  cabinet->gotoAndPlay(2);
}

void Mgamecontainer10::mc19fun2() {
  Clip* cabinet = sceneClip("mc19");
  rest(cabinet);
  showNamed("zoom15", var("puzzle15") < 2);
  if (!cabinet) return;
  if (Clip* panel = platform::childClip(cabinet, "mc15")) {
    onLabel(*panel, "a1", &Mgamecontainer10::mc19mc15fun1);
    onLabel(*panel, "a2", &Mgamecontainer10::mc19mc15fun2);
    // The room's copy shows the switches as the panel left them.
    if (var("puzzle15") >= 1) {
      panel->gotoAndStop("a2");
      for (const char* name : {"a1", "a2", "a3", "a4"})
        if (Clip* lever = platform::childClip(panel, name)) lever->gotoAndStop(2);
    }
  }
}

void Mgamecontainer10::mc19mc15fun1() {
  Clip* cabinet = sceneClip("mc19");
  Clip* panel = cabinet ? platform::childClip(cabinet, "mc15") : nullptr;
  rest(panel);
  if (!panel) return;
  for (const char* name : {"a1", "a2", "a3", "a4"})
    if (Clip* lever = platform::childClip(panel, name)) lever->gotoAndStop(1);
}

void Mgamecontainer10::mc19mc15fun2() {
  Clip* cabinet = sceneClip("mc19");
  rest(cabinet ? platform::childClip(cabinet, "mc15") : nullptr);
}

void Mgamecontainer10::zoom1Handler() {
  enterCloseup("main1");
  Clip* crowbar = sceneClip("mc1");
  rest(crowbar);
  offer(*this, crowbar, 2, "puzzle1", 1);
}

// The crate: shut until the crowbar prises it open, then the bolt remover
// inside it.
void Mgamecontainer10::zoom2Handler() {
  enterZoom("main1");
  Clip& crate = game().mc("mc2");
  onLabel(crate, "a1", &Mgamecontainer10::mc2fun1);
  onLabel(crate, "a2", &Mgamecontainer10::mc2fun2);
}

void Mgamecontainer10::mc2fun1() {
  Clip* crate = sceneClip("mc2");
  rest(crate);
  if (!crate) return;
  if (var("puzzle2") >= 1)
    crate->gotoAndStop("a2");
  else if (inScene("zoom2"))
    MFun4();
}

void Mgamecontainer10::mc2fun2() {
  Clip* crate = sceneClip("mc2");
  rest(crate);
  offer(*this, crate ? platform::childClip(crate, "oc") : nullptr, 3, "puzzle2", 2);
}

void Mgamecontainer10::zoom4Handler() {
  enterZoom("main1");
  offer(*this, sceneClip("mc4"), 5, "puzzle4", 1);
  offer(*this, sceneClip("mc6"), 8, "puzzle6", 1, true);
}

// The box: a tap opens it, and its two wheels lie inside.
void Mgamecontainer10::zoom8Handler() {
  enterZoom("main2");
  Clip& box = game().mc("mc8");
  onLabel(box, "a1", &Mgamecontainer10::mc8fun1);
  onLabel(box, "a2", &Mgamecontainer10::mc8fun2);
}

void Mgamecontainer10::mc8fun1() {
  Clip* box = sceneClip("mc8");
  rest(box);
  if (!box) return;
  if (var("puzzle8") >= 1)
    box->gotoAndStop("a2");
  else
    Click_Movefun(box, "puzzle8", "a1", "boopen", var("puzzle8"));
}

void Mgamecontainer10::mc8fun2() {
  Clip* box = sceneClip("mc8");
  rest(box);
  if (!box) return;
  offer(*this, platform::childClip(box, "oc"), 5, "puzzle8", 2, true);
  offer(*this, platform::childClip(box, "oc1"), 5, "puzzle9", 1);
}

// The rods: seen once, they stand in their finished state.
void Mgamecontainer10::zoom13Handler() {
  enterZoom("main2");
  Clip& rods = game().mc("mc13");
  onLabel(rods, "a1", &Mgamecontainer10::mc13fun1);
  onLabel(rods, "a3", &Mgamecontainer10::mc13fun3);
}

void Mgamecontainer10::mc13fun1() {
  Clip* rods = sceneClip("mc13");
  rest(rods);
  setVar("puzzle13", 1);
  setVar("puzzle21", 1);
  if (rods) rods->gotoAndStop("a3");
}

void Mgamecontainer10::mc13fun3() {
  rest(sceneClip("mc13"));
  if (var("puzzle17") == 0) setVar("puzzle17", 1);
}

// The vent passes straight back to the second room.
void Mgamecontainer10::zoom14Handler() {
  enterZoom("main2");
  Clip& vent = game().mc("mc14");
  onLabel(vent, "a1", &Mgamecontainer10::mc14fun1);
  onLabel(vent, "a2", &Mgamecontainer10::mc14fun2);
  onLabel(vent, "a3", &Mgamecontainer10::mc14fun3);
}

void Mgamecontainer10::mc14fun1() {
  Clip* vent = sceneClip("mc14");
  rest(vent);
  if (vent && var("puzzle23") == 3) vent->gotoAndStop("a2");
}

void Mgamecontainer10::mc14fun2() {
  Clip* vent = sceneClip("mc14");
  rest(vent);
  if (vent) vent->gotoAndStop("a3");
}

void Mgamecontainer10::mc14fun3() {
  rest(sceneClip("mc14"));
  setVar("puzzle28", 1);
  game().gotoAndStop("main2");
  // The vent gives nothing: the room says why.
  showCaption(4, 2500);
}

}  // namespace level10
