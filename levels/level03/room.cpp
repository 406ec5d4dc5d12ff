// The room "main1": its hot spots shown by the level's state, the bypass
// device, the locker, the alarm panel and the exit door in their states, the
// power current, the laser grid, the hack message that the door depends on,
// and the progress milestones the shell records. Also the plain close-ups:
// the alarm panel "zoom6", the exit door "zoom7" and the phone's place "zoom8".
#include "levels/level03/level03.hpp"

namespace level03 {

using platform::Clip;
using platform::DisplayObject;
using platform::Event;

void Mgamecontainer3::main1Handler() {
  Clip& play = game();
  enterScene();
  showPlayBar();
  // The puzzle panel's mark goes with the panel, also when the lock's end
  // or its skip leads here.
  if (mcGamePlayUI) hud().child("walkbtn1").visible = false;
  // The message panel, its close button and the button that opens it start
  // hidden; the wall phone's language clip holds still.
  Clip& pop2 = play.mc("pop2");
  pop2.visible = false;
  showLanguage(pop2);
  play.child("cbtn").visible = false;
  play.child("popm1").visible = false;
  if (Clip* langu = dynamic_cast<Clip*>(play.find("mc3.mobile.langu"))) langu->stop();
  // Once the hack is done and its message read, the wall screen no longer
  // shows the message.
  if (var("puzzle2") == 2 && var("puzzle20") == 1) {
    pop2.visible = false;
    showNamed("pop1", false);
    showNamed("cbtn", false);
  }
  // The wall screen, once its message was read, stays in its place, dark.
  showNamed("screenRead", var("puzzle20") == 1 && !play.child("pop1").visible);
  // The hot spots: the exit door's once the alarm is off, the alarm panel's
  // until then, never the wall phone's; the others go once nothing is left to
  // do there. The bypass device stands at its end once both plugs are in.
  if (var("puzzle6") == 0) showNamed("zoom7", false);
  showNamed("zoom3", false);
  if (var("puzzle6") == 1) showNamed("zoom6", false);
  if (var("puzzle2") == 1) play.mc("mc2").gotoAndStop("a2");
  if (var("puzzle1") == 1) showNamed("zoom52", false);
  if (var("puzzle2") == 2) {
    play.mc("mc2").gotoAndStop("a2");
    showNamed("zoom2", false);
  }
  if (var("puzzle5") == 2 && var("puzzle15") == 1) showNamed("zoom5", false);
  if (var("puzzle10") >= 1) {
    showNamed("mc10", false);
    showNamed("zoom8", false);
  }
  // The task panel opens on the first arrival.
  if (var("task1") < 1) {
    taskappearfun();
    setVar("task1", 1);
  }
  // The label scripts of the room's bypass device, wall phone, locker, alarm
  // panel, exit door and wall screen.
  onLabel(play.mc("mc2"), "a1", &Mgamecontainer3::mc2fun1);
  onLabel(play.mc("mc2"), "a2", &Mgamecontainer3::mc2fun2);
  onLabel(play.mc("mc3"), "a1", &Mgamecontainer3::mc3fun1);
  onLabel(play.mc("mc5"), "a1", &Mgamecontainer3::mc5fun1);
  onLabel(play.mc("mc5"), "a2", &Mgamecontainer3::mc5fun2);
  onLabel(play.mc("mc6"), "a1", &Mgamecontainer3::mc6fun1);
  onLabel(play.mc("mc6"), "a2", &Mgamecontainer3::mc6fun2);
  onLabel(play.mc("mc7"), "a1", &Mgamecontainer3::mc7fun1);
  onLabel(play.mc("mc7"), "a2", &Mgamecontainer3::mc7fun2);
  onLabel(play.mc("pop1"), "a1", &Mgamecontainer3::pop1fun1);
  onLabel(play.mc("pop1"), "a2", &Mgamecontainer3::pop1fun2);
  onLabel(play.mc("pop1"), "s1", &Mgamecontainer3::pop1s1fun2);
  // The progress milestones reached so far.
  loaderinc();
  // The power current runs once after the power lock opens, and the laser grid
  // once after the alarm is off (then it takes no presses); later arrivals
  // show both at their ends.
  onLabel(play.mc("currentpass_mc"), "a1", &Mgamecontainer3::currentfun1);
  onLabel(play.mc("currentpass_mc"), "a2", &Mgamecontainer3::currentfun2);
  onLabel(play.mc("laser"), "a1", &Mgamecontainer3::laserfun1);
  onLabel(play.mc("laser"), "a2", &Mgamecontainer3::laserfun2);
  // After the hack the wall screen offers its message until it is opened.
  if (var("puzzle2") == 2 && var("puzzle20") != 1) {
    MFun1();
    onPress(play.child("cbtn"), &Mgamecontainer3::pop2falfun);
  }
  // The bypass device and its hot spot show once the power lock is open;
  // before that the "no power" sign stands in the device's place.
  if (var("puzzle1") == 0) {
    showNamed("mc2", false);
    showNamed("zoom2", false);
  } else {
    showNamed("mc2text", false);
    showNamed("mc2", true);
  }
  if (var("puzzle3") != 0) showNamed("mc3", false);
  // The room opens with no caption showing.
  showNamed("Mtxt", false);
  // A message opened and not closed before the player left is open again
  // (after the lines above that hide it); closing it gives task 1.
  if (var("puzzle20") >= 1 && var("tasvar1") < 1) {
    play.child("cbtn").visible = true;
    pop2.visible = true;
    showLanguage(pop2);
    onPress(play.child("cbtn"), &Mgamecontainer3::pop2falfun);
  }
}

// ---- the hack message ------------------------------------------------------------------

void Mgamecontainer3::MFun1() {
  Clip& play = game();
  play.child("pop1").visible = true;
  DisplayObject& open = play.child("popm1");
  open.visible = true;
  if (Clip* text = dynamic_cast<Clip*>(&open)) showLanguage(*text);
  onPress(open, &Mgamecontainer3::popm1fun);
}

void Mgamecontainer3::pop1fun1() {
  enabletrue();
  Clip* pop1 = sceneClip("pop1");
  if (!pop1) return;
  pop1->stop();
  if (var("puzzle2") != 2) return;
  if (var("puzzle53") < 1)
    pop1->gotoAndPlay("a1");
  else
    pop1->gotoAndStop("a2");
}

void Mgamecontainer3::pop1fun2() {
  setVar("puzzle53", 1);
  enabletrue();
  if (Clip* pop1 = sceneClip("pop1")) pop1->stop();
}

void Mgamecontainer3::pop1s1fun2() { playsoundk("popso"); }

void Mgamecontainer3::popm1fun(Event&) {
  GlowVisFalseFun();
  Clip& play = game();
  play.child("cbtn").visible = true;
  Clip& pop2 = play.mc("pop2");
  pop2.visible = true;
  showLanguage(pop2);
  onPress(play.child("cbtn"), &Mgamecontainer3::pop2falfun);
  play.child("popm1").visible = false;
  setVar("puzzle20", 1);
}

void Mgamecontainer3::pop2falfun(Event&) {
  for (const char* name : {"pop2", "pop1", "cbtn"}) showNamed(name, false);
  showNamed("screenRead", true);
  setVar("puzzle20", 1);
  if (var("tasvar1") < 1) {
    setVar("tasvar1", 1);
    taskappearfun();
  }
}

// ---- the power current and the laser grid -------------------------------------------------

void Mgamecontainer3::currentfun1() {
  enabletrue();
  Clip* current = sceneClip("currentpass_mc");
  if (!current) return;
  if (var("puzzle1") == 0) {
    current->stop();
  } else if (var("puzzle70") < 1) {
    setVar("puzzle70", 1);
    current->gotoAndPlay(2);
  } else {
    current->gotoAndStop("a2");
  }
}

void Mgamecontainer3::currentfun2() { enabletrue(); }

void Mgamecontainer3::laserfun1() {
  enabletrue();
  Clip* laser = sceneClip("laser");
  if (!laser) return;
  laser->stop();
  if (var("puzzle6") >= 1 && var("puzzle25") == 0) {
    laser->gotoAndPlay("a1");
    playsoundk("laser");
  } else if (var("puzzle6") >= 1 && var("puzzle25") >= 1) {
    laser->gotoAndStop("a2");
  }
}

void Mgamecontainer3::laserfun2() {
  Clip* laser = sceneClip("laser");
  if (laser) laser->stop();
  enabletrue();
  setVar("puzzle25", 1);
  if (laser) {
    laser->mouseEnabled = false;
    laser->mouseChildren = false;
  }
}

void Mgamecontainer3::mc3fun1() {
  enabletrue();
  Clip* phone = sceneClip("mc3");
  if (!phone) return;
  phone->stop();
  if (Clip* langu = dynamic_cast<Clip*>(phone->find("mobile.langu"))) showLanguage(*langu);
}

// ---- the alarm panel ----------------------------------------------------------------------

void Mgamecontainer3::zoom6Handler() {
  enterZoom("main1");
  playsound("Mpasscurrent");
  Clip& panel = game().mc("mc6");
  for (const char* name : {"actl", "alaraml"})
    if (Clip* text = childClip(&panel, name)) text->stop();
  onLabel(panel, "a1", &Mgamecontainer3::mc6fun1);
  onLabel(panel, "a2", &Mgamecontainer3::mc6fun2);
}

void Mgamecontainer3::mc6fun1() {
  enabletrue();
  Clip* panel = sceneClip("mc6");
  if (!panel) return;
  panel->stop();
  languageOf(panel, {"actl", "alaraml"});
  if (var("puzzle6") >= 1) panel->gotoAndStop("a2");
}

void Mgamecontainer3::mc6fun2() {
  Clip* panel = sceneClip("mc6");
  if (!panel) return;
  panel->stop();
  enabletrue();
  languageOf(panel, {"deactl", "alaraml"});
}

// ---- the exit door ---------------------------------------------------------------------------

void Mgamecontainer3::zoom7Handler() {
  enterZoom("main1");
  playsound("Mpasscurrent");
  Clip& door = game().mc("mc7");
  onLabel(door, "a1", &Mgamecontainer3::mc7fun1);
  onLabel(door, "a2", &Mgamecontainer3::mc7fun2);
  onLabel(door, "s1", &Mgamecontainer3::mc7s1fun2);
}

void Mgamecontainer3::mc7fun1() {
  enabletrue();
  Clip* door = sceneClip("mc7");
  if (!door) return;
  door->stop();
  if (var("puzzle7") >= 1) door->gotoAndPlay("a1");
}

void Mgamecontainer3::mc7s1fun2() { playsoundk("door"); }

void Mgamecontainer3::mc7fun2() {
  if (Clip* door = sceneClip("mc7")) door->stop();
  enabletrue();
  if (var("tasvar3") < 1) {
    setVar("tasvar3", 1);
    taskappearfun();
  }
}

// ---- the phone's place and the plain view ------------------------------------------------------

void Mgamecontainer3::zoom8Handler() {
  enterZoom("main1");
  playsound("Mpasscurrent");
  Clip& play = game();
  Clip& mobile = play.mc("mc10");
  offerPickup(&mobile, 1, 1, "puzzle10");
  Clip& current = play.mc("currentpass_mc");
  current.gotoAndStop(var("puzzle70") >= 1 ? "a2" : "a1");
}

void Mgamecontainer3::zoom11Handler() { enterZoom("main1"); }

// ---- tasks and the ending ------------------------------------------------------------------------

int Mgamecontainer3::taskStateFrame() const {
  if (var("tasvar3") >= 1) return 3;
  if (var("tasvar1") >= 1) return 2;
  return 1;
}

// ---- progress milestones ---------------------------------------------------------------------

void Mgamecontainer3::loaderinc() {
  const bool reached[8] = {false,
                           var("puzzle1") >= 1,
                           var("puzzle2") >= 2,
                           var("puzzle3") >= 2,
                           var("puzzle5") >= 2 && var("puzzle15") >= 1,
                           var("puzzle6") >= 1,
                           var("puzzle10") >= 1,
                           var("puzzle7") >= 1};
  if (!seeHintArr3.isArray() || seeHintArr3.length() < 8) {
    seeHintArr3 = platform::Value::array({""});
    for (int k = 1; k <= 7; ++k) seeHintArr3.push(0);
  }
  for (std::size_t k = 1; k <= 7; ++k)
    if (reached[k]) seeHintArr3.setAt(k, 1);
  hintloadfun();
}

void Mgamecontainer3::hintloadfun() {
  int marks = 0;
  for (std::size_t k = 1; k <= 7; ++k)
    if (seeHintArr3.at(k).toInt() == 1) ++marks;
  pcount = marks * var("incval");
  store("pcount", pcount);
  setVar("incval", 4);
}

}  // namespace level03
