// The rooms "main1" and "main2" and their views: what each shows by the
// level's state on entry, and the state scripts of their clips.
#include "levels/level10/level10.hpp"

namespace level10 {

using platform::Clip;
using platform::DisplayObject;

namespace {

void show(Clip& play, const char* name, bool visible) {
  if (DisplayObject* o = play.getChildByName(name)) o->visible = visible;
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
  show(play, "main2", false);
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
  show(play, "zoom6", false);
  show(play, "mc6", var("puzzle6") < 1);
  show(play, "mc4", var("puzzle4") < 1);
  show(play, "zoom4", !(var("puzzle4") >= 1 && var("puzzle6") >= 1));
  show(play, "mc1", var("puzzle1") < 1);
  show(play, "zoom1", var("puzzle1") < 1);
  show(play, "zoom2", var("puzzle2") < 2);
  show(play, "zoom3", var("puzzle3") < 2);
  show(play, "zoom5", var("puzzle5") < 2);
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
  if (gameMc) show(game(), "main2", true);
  if (var("tasvar1") == 0) {
    setVar("tasvar1", 1);
    taskappearfun();
  }
}

void Mgamecontainer10::main2Handler() {
  Clip& play = game();
  enterScene();
  showPlayBar();
  show(play, "zoom15", false);
  raiseRoomFields(*this);
  for (const char* name : {"mc10", "zoom10", "mc11", "zoom11", "zoom9", "zoom12"}) show(play, name, false);
  show(play, "zoom13", var("puzzle29") < 1);
  show(play, "zoom8", !(var("puzzle8") >= 2 && var("puzzle9") >= 1));
}

void Mgamecontainer10::zoom1Handler() {
  enterZoom("main1");
  playsound("Mpasscurrent");
  Clip* crowbar = sceneClip("mc1");
  rest(crowbar);
  if (!crowbar) return;
  if (var("puzzle1") >= 1)
    crowbar->visible = false;
  else
    object_takenfun(crowbar, 2, "puzzle1", var("puzzle1"));
}

void Mgamecontainer10::zoom4Handler() {
  enterZoom("main1");
  if (Clip* wheel = sceneClip("mc4")) {
    if (var("puzzle4") >= 1)
      wheel->visible = false;
    else
      object_takenfun(wheel, 5, "puzzle4", var("puzzle4"));
  }
  if (Clip* bar = sceneClip("mc6")) {
    if (var("puzzle6") >= 1)
      bar->visible = false;
    else
      object_takenfun2(bar, 8, "puzzle6", var("puzzle6"));
  }
}

}  // namespace level10
