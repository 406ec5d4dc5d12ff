// The two rooms: "main1" with the three crates and the welding machine,
// "main2" with the switch, the boxes and the control panel; and the crate
// close-ups "zoom1" to "zoom3".
#include "levels/level09/level09.hpp"

namespace level09 {

using platform::Clip;

namespace {

// The room's copy of a crate shows what is still in it (or on it).
void showInside(Clip& crate, bool still) {
  if (platform::DisplayObject* inside = crate.getChildByName("in")) inside->visible = still;
}

}  // namespace

void Mgamecontainer9::main1Handler() {
  Clip& play = game();
  enterScene();
  showPlayBar();
  if (var("task1") < 1) {
    taskappearfun();
    setVar("task1", 1);
  }
  // Crate 2's hot spot is worth no hint while the opener is out and neither
  // crate it opens has been emptied.
  if (var("puzzle2") == 1 && var("puzzle1") < 2 && var("puzzle30") < 1) seeHintArr.setAt(1, 1);
  if (var("puzzle1") >= 2 && var("puzzle30") >= 1) seeHintArr.setAt(1, 0);
  // Opened, crate 2 holds nothing more to hint at.
  if (var("puzzle2") == 2) seeHintArr.setAt(1, 1);
  onLabel(play.mc("mc1"), "a1", &Mgamecontainer9::mc1fun1);
  onLabel(play.mc("mc1"), "a2", &Mgamecontainer9::mc1fun2);
  onLabel(play.mc("mc2"), "a1", &Mgamecontainer9::mc2fun1);
  onLabel(play.mc("mc2"), "a2", &Mgamecontainer9::mc2fun2);
  onLabel(play.mc("mc3"), "a1", &Mgamecontainer9::mc3fun1);
  onLabel(play.mc("mc3"), "a2", &Mgamecontainer9::mc3fun2);
  armMachine(play.mc("mc4"));
  if (var("puzzle17") == 1) play.mc("mc4").gotoAndStop("a2");
  showNamed("zoom1", var("puzzle1") != 2);
  showNamed("zoom2", !(var("puzzle16") == 1 && var("puzzle10") == 1));
  showNamed("zoom3", var("puzzle30") != 1);
  labelsFollowSpots({{"lbl1", "zoom1"}, {"lbl2", "zoom2"}, {"lbl3", "zoom3"}});
}

void Mgamecontainer9::main2Handler() {
  Clip& play = game();
  enterScene();
  showPlayBar();
  onLabel(play.mc("power"), "a1", &Mgamecontainer9::powerfun1);
  onLabel(play.mc("power"), "a2", &Mgamecontainer9::powerfun2);
  onLabel(play.mc("swipe"), "a1", &Mgamecontainer9::swipefun1);
  onLabel(play.mc("swipe"), "a2", &Mgamecontainer9::swipefun2);
  onLabel(play.mc("mc121"), "a1", &Mgamecontainer9::mc121fun1);
  onLabel(play.mc("mc121"), "a2", &Mgamecontainer9::mc121fun2);
  onLabel(play.mc("mc131"), "a1", &Mgamecontainer9::mc131fun1);
  onLabel(play.mc("mc131"), "a2", &Mgamecontainer9::mc131fun2);
  onLabel(play.mc("mc131"), "a3", &Mgamecontainer9::mc131fun3);
  onLabel(play.mc("mc131"), "a5", &Mgamecontainer9::mc131fun5);
  // Until the switch is thrown the room is dark past the switch: drawn dark,
  // and a press there says so.
  for (const char* spot : {"zoom10", "zoom11", "zoom12", "zoom13"})
    if (var("puzzle8") == 0) showNamed(spot, false);
  showNamed("dark", var("puzzle8") == 0);
  showNamed("lbl13", var("puzzle8") != 0);
  if (var("puzzle8") == 0)
    if (platform::DisplayObject* dark = play.getChildByName("dark")) onPress(*dark, &Mgamecontainer9::darkfun);
  showNamed("zoom14", var("puzzle15") != 0);
  showNamed("gas", var("puzzle10") < 1);
  showNamed("zoom8", var("puzzle8") != 1);
  if (var("puzzle10") == 1) showNamed("zoom10", false);
  if (var("puzzle19") == 1 && var("puzzle18") == 1) showNamed("zoom12", false);
  // The panel's close-up opens once the wire is in, until its screen was pressed.
  if (var("puzzle15") == 1 || var("puzzle31") < 1) showNamed("zoom13", false);
  // The crate opener has done its work once both crates are emptied.
  if (var("puzzle1") == 2 && var("puzzle30") == 1) visiblefalse(1);
  // The switch keeps its name once thrown: its lever, up, shows the state.
  labelsFollowSpots({{"lbl10", "zoom10"}, {"lbl12", "zoom12"}});
}

void Mgamecontainer9::darkfun(platform::Event&) { MFun4(); }

// A room's label names a place to press: it shows while its hot spot does.
void Mgamecontainer9::labelsFollowSpots(std::initializer_list<std::pair<const char*, const char*>> pairs) {
  for (auto [label, spot] : pairs)
    if (platform::DisplayObject* hot = game().getChildByName(spot)) showNamed(label, hot->visible);
}

void Mgamecontainer9::zoom1Handler() {
  enterZoom("main1");
  Clip& crate = game().mc("mc1");
  onLabel(crate, "a1", &Mgamecontainer9::mc1fun1);
  onLabel(crate, "a2", &Mgamecontainer9::mc1fun2);
  crate.addFrameScript("s1", [this] { playsoundk("drop"); });
}

void Mgamecontainer9::zoom2Handler() {
  enterZoom("main1");
  playsound("Mpasscurrent");
  Clip& crate = game().mc("mc2");
  onLabel(crate, "a1", &Mgamecontainer9::mc2fun1);
  onLabel(crate, "a2", &Mgamecontainer9::mc2fun2);
  crate.addFrameScript("s1", [this] { playsoundk("doop"); });
}

void Mgamecontainer9::zoom3Handler() {
  enterZoom("main1");
  playsound("Mpasscurrent");
  Clip& crate = game().mc("mc3");
  onLabel(crate, "a1", &Mgamecontainer9::mc3fun1);
  onLabel(crate, "a2", &Mgamecontainer9::mc3fun2);
  crate.addFrameScript("s1", [this] { playsoundk("drop"); });
}

void Mgamecontainer9::zoom8Handler() {
  enterZoom("main2");
  Clip& lever = game().mc("swipe");
  onLabel(lever, "a1", &Mgamecontainer9::swipefun1);
  onLabel(lever, "a2", &Mgamecontainer9::swipefun2);
}

void Mgamecontainer9::zoom10Handler() {
  enterZoom("main2");
  Clip* can = sceneClip("gas");
  if (!can) return;
  if (var("puzzle10") >= 1) can->visible = false;
  else object_takenfun(can, 5, "puzzle10", 0);
}

void Mgamecontainer9::zoom12Handler() {
  enterZoom("main2");
  Clip& box = game().mc("mc12");
  onLabel(box, "a1", &Mgamecontainer9::mc12fun1);
  onLabel(box, "a2", &Mgamecontainer9::mc12fun2);
}

// ---- the box with the wire and the clue paper -----------------------------------------------

void Mgamecontainer9::mc12fun1() {
  enabletrue();
  Clip* box = sceneClip("mc12");
  if (!box) return;
  box->stop();
  if (var("puzzle12") >= 1) box->gotoAndPlay("a2");
  else Click_Movefun(box, "puzzle12", "a1", "drop", 0);
}

// Both things in the open box are offered at once.
void Mgamecontainer9::mc12fun2() {
  enabletrue();
  Clip* box = sceneClip("mc12");
  if (!box) return;
  box->stop();
  if (Clip* wire = childClip(box, "wire")) {
    if (var("puzzle19") >= 1) wire->visible = false;
    else object_takenfun(wire, 7, "puzzle19", 0);
  }
  if (Clip* paper = childClip(box, "paper")) {
    if (var("puzzle18") >= 1) paper->visible = false;
    else object_takenfun2(paper, 6, "puzzle18", 0);
  }
}

// The room's view of the same box.
void Mgamecontainer9::mc121fun1() {
  Clip* box = sceneClip("mc121");
  if (!box) return;
  box->stop();
  if (var("puzzle12") >= 1) box->gotoAndPlay("a2");
}

void Mgamecontainer9::mc121fun2() {
  Clip* box = sceneClip("mc121");
  if (!box) return;
  box->stop();
  if (Clip* wire = childClip(box, "wire")) wire->visible = var("puzzle19") < 1;
  if (Clip* paper = childClip(box, "paper")) paper->visible = var("puzzle18") < 1;
}

// ---- the switch and the power box -----------------------------------------------------------

void Mgamecontainer9::powerfun1() {
  Clip* box = sceneClip("power");
  if (!box) return;
  box->stop();
  if (var("puzzle8") >= 1) box->gotoAndStop("a2");
}

void Mgamecontainer9::powerfun2() {
  if (Clip* box = sceneClip("power")) box->stop();
}

void Mgamecontainer9::swipefun1() {
  enabletrue();
  Clip* lever = sceneClip("swipe");
  if (!lever) return;
  lever->stop();
  if (var("puzzle8") >= 1) lever->gotoAndPlay("a2");
  else Click_Movefun(lever, "puzzle8", "a1", "lion", 0);
}

// The switch thrown: the power box lights up in the room. From the close-up
// the player is taken back to the room, whose own switch replays the run.
void Mgamecontainer9::swipefun2() {
  enabletrue();
  Clip* lever = sceneClip("swipe");
  if (!lever) return;
  lever->stop();
  if (inScene("zoom8")) {
    game().gotoAndStop("main2");
    return;
  }
  if (Clip* box = sceneClip("power")) box->gotoAndPlay(2);
}

// ---- crates ---------------------------------------------------------------------------------

void Mgamecontainer9::openerBack() {
  if (var("puzzle1") < 1 || var("puzzle3") < 1) visibletrue(1);
}

void Mgamecontainer9::mc1fun1() {
  enabletrue();
  Clip* crate = sceneClip("mc1");
  if (!crate) return;
  crate->stop();
  if (var("puzzle1") >= 1) crate->gotoAndStop("a2");
  else if (inScene("zoom1")) MFun3();
}

void Mgamecontainer9::mc1fun2() {
  enabletrue();
  Clip* crate = sceneClip("mc1");
  if (!crate) return;
  crate->stop();
  openerBack();
  showInside(*crate, var("puzzle1") < 2);
  Clip* bar = childClip(crate, "opener");
  if (!bar) return;
  if (var("puzzle1") >= 2) bar->visible = false;
  else object_takenfun(bar, 2, "puzzle1", var("puzzle1"));
}

void Mgamecontainer9::mc2fun1() {
  enabletrue();
  Clip* crate = sceneClip("mc2");
  if (!crate) return;
  crate->stop();
  showInside(*crate, var("puzzle2") < 1);
  if (Clip* cutter = childClip(crate, "cutter")) {
    if (var("puzzle2") >= 1) cutter->visible = false;
    else object_takenfun(cutter, 1, "puzzle2", 0);
  }
  if (var("puzzle2") >= 2) crate->gotoAndStop("a2");
  else if (inScene("zoom2") && var("puzzle2") == 1) MFun3();
}

void Mgamecontainer9::mc2fun2() {
  enabletrue();
  if (Clip* crate = sceneClip("mc2")) crate->stop();
}

void Mgamecontainer9::mc3fun1() {
  enabletrue();
  Clip* crate = sceneClip("mc3");
  if (!crate) return;
  crate->stop();
  if (var("puzzle3") >= 1) crate->gotoAndStop("a2");
  else if (inScene("zoom3")) MFun3();
}

void Mgamecontainer9::mc3fun2() {
  enabletrue();
  Clip* crate = sceneClip("mc3");
  if (!crate) return;
  crate->stop();
  openerBack();
  showInside(*crate, var("puzzle30") < 1);
  Clip* gun = childClip(crate, "oc");
  if (!gun) return;
  if (var("puzzle30") >= 1) gun->visible = false;
  else object_takenfun(gun, 3, "puzzle30", 0);
}

}  // namespace level09
