// The room "main1", rebuilt from the state fields on every entry, with the
// character who gives the tasks, the exit door and the lights; the settings
// panel in place of the in-level menu; the pick-up of an item.
#include <string>

#include "levels/level01/level01.hpp"
#include "platform/runtime.hpp"

namespace level01 {

using platform::Clip;
using platform::Event;

void Mgamecontainer1::main1Handler() {
  Clip& play = game();
  enterScene();
  showPlayBar();
  tutorialRoomEntry();
  // The close-ups' hot spots open once the character has been met; the
  // sliding panel's goes once it is slid open.
  for (int k = 1; k <= 7; ++k) play.child("zoom" + std::to_string(k)).visible = false;
  if (var("puzzle9") == 1) metHotspots();
  if (var("puzzle8") == 2) play.child("zoom8").visible = false;
  // Label scripts and presses.
  closeupRoomScripts();
  Clip& man = play.mc("Man");
  man.addFrameScript("a1", [this] { ManFun1(); });
  man.addFrameScript("a2", [this] { ManFun2(); });
  man.addFrameScript("a3", [this] { ManFun3(); });
  man.addFrameScript("s1", [this] { sManFun3(); });
  Clip& door = play.mc("door2");
  door.addFrameScript("a1", [this] { doorfun1(); });
  door.addFrameScript("a2", [this] { doorfun2(); });
  door.addFrameScript("a3", [this] { doorfun3(); });
  introRoomScripts();
  if (var("puzzle3") <= 1)
    for (const char* light : {"Light4", "Light5", "Light6"}) onPress(play.child(light), &Mgamecontainer1::funnntext2);
  onPress(play.child("zoom41"), &Mgamecontainer1::zoom41Fun);
  onPress(play.child("zoom71"), &Mgamecontainer1::zoom41Fun2);
  onPress(play.child("zoom81"), &Mgamecontainer1::zoom41Fun3);
  // Once the panel is slid open and until he is met, the character walks in
  // on every entry; input waits until he stops at "a2".
  if (var("puzzle9") != 1 && var("puzzle8") == 2) {
    enablefalse();
    man.gotoAndPlay(2);
  }
  // Part two of the intro waits hidden until part one hands over to it.
  play.mc("cutscene1").visible = false;
  play.mc("cutscene1").stop();
  // The room's objects by state; where two lines set the same clip, the later
  // one wins.
  for (const char* name : {"mc4", "mc71", "door2", "mc3", "mc5", "Light4", "Light5", "Light6", "Light9"})
    play.mc(name).gotoAndStop(1);
  play.mc("mc2").gotoAndStop("a1");
  if (var("puzzle6") >= 4) play.mc("mc6").gotoAndStop("a7");
  if (var("puzzle4") <= 1) play.mc("light_mc").gotoAndStop(1);
  if (var("puzzle4") <= 1 || var("puzzle6") == 0 || var("puzzle5") <= 1) play.mc("mc71").gotoAndStop("a3");
  // What is done looks done: the solved dial box and nine dots, the slid panel.
  if (var("puzzle4") >= 2) play.mc("mc4").gotoAndStop(2);
  if (var("puzzle7") >= 1) play.mc("mc71").gotoAndStop(4);
  play.mc("mc8").gotoAndStop(var("puzzle8") == 2 ? 2 : 1);
  if (var("puzzle2") >= 1) play.mc("mc2").gotoAndStop("a2");
  if (var("puzzle5") >= 4) seeHintArr.setAt(2, 1);
  if (var("puzzle6") >= 4) seeHintArr.setAt(3, 1);
  if (var("puzzle2") >= 2) {
    play.mc("mc2").gotoAndStop("a2");
    play.mc("mc2").child("oc").visible = false;
  }
  if (var("puzzle1") >= 1) play.child("mc1").visible = false;
  if (var("puzzle3") == 1) play.mc("mc3").gotoAndStop("a2");
  if (var("puzzle3") >= 2) play.mc("mc3").gotoAndStop("a3");
  if (int32_t monitor = var("puzzle5"); monitor >= 1) {
    play.mc("mc5").gotoAndStop(monitor == 1 ? "a2" : monitor == 2 ? "a3" : "a4");
    play.mc("mc5").stop();
  }
  if (var("puzzle3") == 2) {
    play.child("Light5").visible = false;
    play.child("Light6").visible = false;
    if (var("puzzle50") == 0) {
      enablefalse();
      setVar("puzzle50", 1);
      callFFun();
    } else {
      lightsOut();
    }
    playsound("Mdiffuse");
  }
  if (var("puzzle6") >= 4 && var("tasvar2") < 1) {
    setVar("tasvar2", 1);
    taskappearfun();
  }
  // The room opens with no caption showing.
  if (Clip* caption = Mtxt()) caption->visible = false;
  introRoomEntry();
}

void Mgamecontainer1::metHotspots() {
  Clip& play = game();
  for (const char* name : {"zoom41", "zoom71", "zoom81"}) play.child(name).visible = false;
  for (int k = 1; k <= 7; ++k) play.child("zoom" + std::to_string(k)).visible = true;
}

// ---- the character ------------------------------------------------------------------

void Mgamecontainer1::ManFun1() {
  Clip& man = game().mc("Man");
  man.stop();
  if (var("puzzle9") == 1) man.gotoAndStop("a3");
}

void Mgamecontainer1::ManFun2() {
  Clip& man = game().mc("Man");
  man.stop();
  enabletrue();
  onPress(man.child("cbtn"), &Mgamecontainer1::onclciRR);
  showLanguage(man.mc("txt"));
  // During the tutorial a pointer shows the character until it is met.
  if (!tutorialOver() && var("puzzle9") < 1) {
    DummyNo = 33;
    HEnterCom = true;
    DummyHandVis();
  }
}

void Mgamecontainer1::onclciRR(Event&) {
  hintnewvar = true;
  if (var("puzzle9") != 1) {
    setVar("puzzle9", 1);
    playsound("MTaskpanelSnd");
  }
  game().mc("Man").gotoAndStop("a3");
}

void Mgamecontainer1::ManFun3() {
  game().mc("Man").stop();
  if (!roomSequenceHoldsInput()) enabletrue();
  if (var("puzzle9") == 1) metHotspots();
  if (var("task2") < 1) {
    setVar("task2", 1);
    taskappearfun();
  }
  // During the tutorial the room's hotspots open as the player gets on.
  if (var("puzzle9") == 1 && !tutorialOver()) {
    Clip& play = game();
    for (int k = 2; k <= 7; ++k) play.child("zoom" + std::to_string(k)).visible = false;
    play.child("zoom1").visible = true;
    play.child("zoom2").visible = var("puzzle1") >= 1;
    play.child("zoom3").visible = var("puzzle2") >= 1;
    play.child("zoom4").visible = var("puzzle3") >= 1;
    play.child("zoom5").visible = var("puzzle4") >= 1;
    play.child("zoom6").visible = var("puzzle5") >= 4;
    play.child("zoom7").visible = var("puzzle6") >= 4;
  }
}

void Mgamecontainer1::sManFun3() { playsound("Mglassd"); }

// ---- the exit door ------------------------------------------------------------------

void Mgamecontainer1::doorfun1() {
  Clip& door = game().mc("door2");
  door.gotoAndStop(1);
  if (var("tasvar3") >= 1) {
    door.gotoAndStop("a2");
  } else if (var("puzzle7") >= 1) {
    enablefalse();
    door.gotoAndPlay(2);
    game().child("zoom5").visible = false;
    playsound("door");
    // The opening door ends the tutorial, wherever it stood.
    game().child("tutorial").visible = false;
    setVar("tutovar", true);
  }
}

void Mgamecontainer1::doorfun3() {
  enabletrue();
  Clip& door = game().mc("door2");
  door.stop();
  if (var("tasvar3") >= 1) {
    door.gotoAndStop("a3");
    return;
  }
  setVar("tasvar3", 1);
  taskappearfun();
}

void Mgamecontainer1::doorfun2() {
  enabletrue();
  Clip& door = game().mc("door2");
  door.stop();
  if (var("tasvar3") < 1) {
    setVar("tasvar3", 1);
    taskappearfun();
  }
  onPress(door.child("cbtn"), &Mgamecontainer1::onclickMMan);
  showLanguage(door.mc("cbtn").mc("txt"));
  game().child("tutorial").visible = false;
}

void Mgamecontainer1::onclickMMan(Event&) {
  removel();
  playsound("Mdoor_open");
  enabletrue();
  armLevelComplete();
}

// ---- the lights -----------------------------------------------------------------------

void Mgamecontainer1::funnntext2(Event&) { MFun7(); }

// The lights go out 800 ms after the first return from the tile puzzle.
void Mgamecontainer1::callFFun() {
  lightsGoingOut_ = true;
  after(800, [this] {
    lightsGoingOut_ = false;
    enabletrue();
    lightsOut();
  });
}

bool Mgamecontainer1::roomSequenceHoldsInput() const {
  if (lightsGoingOut_) return true;
  // The light source plays from its second frame until its label "a2" stops it.
  Clip* play = gameMc.get();
  auto* source = play ? dynamic_cast<Clip*>(play->getChildByName("lsource")) : nullptr;
  return source && source->isPlaying() && source->currentFrame() >= 2;
}

// The lights are children of the room's frame only: a delay that ends in
// another scene finds none.
void Mgamecontainer1::lightsOut() {
  for (const char* name : {"Light4", "Light5", "Light6", "Light9"})
    if (platform::DisplayObject* light = game().getChildByName(name)) light->visible = false;
}

// ---- the settings panel in place of the menu, the task text ---------------------------

void Mgamecontainer1::onclickMenu(Event& e) { LevelEngine::onclickMenuSET(e); }

void Mgamecontainer1::taskfun(Event&) {
  Clip& container = game().mc("mcHintContainer");
  container.visible = true;
  container.gotoAndStop(5);
  if (auto* text = dynamic_cast<Clip*>(container.getChildByName("txt"))) showLanguage(*text);
  playsound("Marrowsnd");
}

}  // namespace level01
