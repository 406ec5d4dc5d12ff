// The rooms: "main1" with its hot spots and its clips.
#include "levels/level11/level11.hpp"

#include <string>

namespace level11 {

using platform::Clip;

void Mgamecontainer11::main1Handler() {
  Clip& play = game();
  enterScene();
  showPlayBar();
  placeCutscenes();
  showNamed("zoom2", false);
  // The card reader is named only while it takes the card.
  bool readerOffered = var("aliencount") >= 11 && var("puzzle11") >= 1;
  showNamed("zoom7", readerOffered);
  if (Clip* name = platform::childClip(play.mc("mc7"), "lbl")) name->visible = readerOffered;
  // Until then it is part of the wall.
  play.mc("mc7").alpha = readerOffered ? 1.0 : 0.35;
  showCounter();
  if (var("aliencount") >= 11) showMain2(false);
  if (var("task1") < 1) {
    taskappearfun();
    showNamed("cutscene1", true);
    cuts1->visible = true;
    cuts1->gotoAndPlay(2);
  }
  showDoorComputer(var("puzzle1") >= 2 && var("puzzle2") >= 2 && var("puzzle30") >= 2);
  if (var("puzzle31") >= 1) seeHintArr.setAt(4, 1);
  // The way to the third room opens with the power unit powered, and stays
  // open from then on.
  bool powered = var("puzzle32") >= 2;
  showNamed("main3", powered);
  showNamed("passage3", powered);
  if (var("task1") >= 1) parkIntro();
  onLabel(*cuts1, "a1", &Mgamecontainer11::cutscene1fun1);
  onLabel(*cuts1, "a3", &Mgamecontainer11::cutscene1fun3);
  onLabel(*cuts1, "a4", &Mgamecontainer11::cutscene1fun4);
  onLabel(*cuts1, "a2", &Mgamecontainer11::cutscene1fun2);
  onLabel(*cuts1, "s1", &Mgamecontainer11::cutscenes1fun3);
  onLabel(*cuts1, "b1", &Mgamecontainer11::cutsceneb1fun3);
  onLabel(*cuts2, "a1", &Mgamecontainer11::cutscene2fun1);
  onLabel(*cuts2, "a2", &Mgamecontainer11::cutscene2fun2);
  Clip& door = play.mc("mc6");
  onLabel(door, "a1", &Mgamecontainer11::mc6fun1);
  onLabel(door, "s1", &Mgamecontainer11::mc6funs11);
  onLabel(door, "a2", &Mgamecontainer11::mc6fun2);
  attachPowerUnit(play.mc("mc50"));
  onLabel(play.mc("mc7"), "a1", &Mgamecontainer11::mc7fun1);
  onLabel(play.mc("mc7"), "a2", &Mgamecontainer11::mc7fun2);
  onLabel(play.mc("mc51"), "a1", &Mgamecontainer11::mc51fun1);
  onLabel(play.mc("mc51"), "a2", &Mgamecontainer11::mc51fun2);
  attachBox(play.mc("mc1"));
  onLabel(play.mc("mc2"), "a1", &Mgamecontainer11::mc2fun1);
  onLabel(play.mc("mc2"), "a2", &Mgamecontainer11::mc2fun2);
  attachPanel();
  if (var("tasvar1") >= 1 && var("tasvar2") >= 1 && var("tasvar3") >= 1) {
    cuts1->stop();
    cuts1->visible = false;
    showNamed("cutscene1", false);
  }
  // The emptied box keeps no name once it offers nothing.
  if (var("puzzle1") >= 2 && var("puzzle2") >= 2) {
    showNamed("zoom1", false);
    if (Clip* name = platform::childClip(play.mc("mc1"), "lbl")) name->visible = false;
  }
}

// The part counter: shown until the alien stands complete, with the count.
void Mgamecontainer11::showCounter() {
  showNamed("alienic", var("puzzle42") < 1 && var("puzzle45") < 1);
  Clip* counter = sceneClip("alienic");
  if (!counter) return;
  onPress(*counter, &Mgamecontainer11::alienfixfun);
  if (Clip* box = platform::childClip(counter, "atxt")) box->txt("alientxt").text = std::to_string(var("aliencount"));
}

// The way through the open door to the second room, with its name.
void Mgamecontainer11::showMain2(bool shown) {
  showNamed("main2", shown);
  showNamed("main2lbl", shown);
}

// The door's computer, drawn on the door while its dialogue is offered.
void Mgamecontainer11::showDoorComputer(bool shown) {
  showNamed("zoom6", shown);
  showNamed("zoom6lbl", shown);
}

// ---- the door -----------------------------------------------------------------------------

void Mgamecontainer11::mc6fun1() {
  Clip* door = sceneClip("mc6");
  if (!door) return;
  door->stop();
  showMain2(false);
  if (var("puzzle31") == 1) {
    enablefalse();
    door->gotoAndPlay(2);
  } else if (var("puzzle31") >= 2) {
    door->gotoAndStop("a2");
  }
}

void Mgamecontainer11::mc6funs11() { enablefalse(); }

void Mgamecontainer11::mc6fun2() {
  rest(sceneClip("mc6"));
  if (var("puzzle31") < 2) {
    NProgresscheck();
    setVar("puzzle31", 2);
  }
  showDoorComputer(false);
  showMain2(var("puzzle32") < 2);
}

// ---- the power unit, in both rooms ----------------------------------------------------------

void Mgamecontainer11::attachPowerUnit(Clip& unit) {
  onLabel(unit, "a1", &Mgamecontainer11::mc50fun1);
  onLabel(unit, "a2", &Mgamecontainer11::mc50fun2);
  onLabel(unit, "a3", &Mgamecontainer11::mc50fun3);
}

void Mgamecontainer11::mc50fun1() {
  Clip* unit = sceneClip("mc50");
  rest(unit);
  if (!unit) return;
  if (var("puzzle32") >= 1)
    unit->gotoAndStop("a2");
  else if (inScene("main2"))
    MFun3();
}

void Mgamecontainer11::mc50fun2() {
  Clip* unit = sceneClip("mc50");
  rest(unit);
  if (!unit) return;
  if (var("puzzle32") >= 2)
    unit->gotoAndStop("a3");
  else
    MFun3();
}

void Mgamecontainer11::mc50fun3() {
  rest(sceneClip("mc50"));
  if (inScene("main1")) showMain2(false);
}

void Mgamecontainer11::main2Handler() {
  enterZoom("main1");
  enabletrue();
  showPlayBar();
  showCounter();
  attachPowerUnit(game().mc("mc50"));
}

// The power unit takes an item only where it touches the unit's socket.
void Mgamecontainer11::itemUseRules() {
  if (inScene("main2")) {
    Clip* unit = sceneClip("mc50");
    platform::DisplayObject* socket = unit ? unit->getChildByName("hit") : nullptr;
    Clip* dragged = hmc.get();
    if (!socket || !dragged || !socket->hitTestObject(*dragged)) return;
  }
  LevelEngine::itemUseRules();
}

// ---- the card machine ------------------------------------------------------------------------

// The machine at rest takes input again. Once the card is read it runs on the
// next entry to the room, and only until the third task is granted: later
// entries show it at the end of its run.
void Mgamecontainer11::mc7fun1() {
  enabletrue();
  Clip* machine = sceneClip("mc7");
  if (!machine) return;
  machine->stop();
  if (var("puzzle43") < 1 || !inScene("main1")) return;
  if (var("tasvar3") >= 1) {
    machine->gotoAndStop("a2");
    return;
  }
  GlowVisFalseFun();
  enablefalse();
  machine->gotoAndPlay(2);
}

void Mgamecontainer11::mc7fun2() {
  Clip* machine = sceneClip("mc7");
  if (machine) machine->stop();
  Clip* engine = sceneClip("mc51");
  if (!engine) return;
  if (var("tasvar3") >= 1) {
    engine->gotoAndStop("a2");
    return;
  }
  engine->gotoAndPlay(2);
  enablefalse();
  GlowVisFalseFun();
}

void Mgamecontainer11::mc51fun1() {
  if (Clip* engine = sceneClip("mc51")) engine->stop();
}

// The run's end gives the third task once; input comes back whatever the task.
void Mgamecontainer11::mc51fun2() {
  if (Clip* engine = sceneClip("mc51")) engine->stop();
  after(500, [this] {
    if (var("tasvar3") < 1 && var("puzzle43") >= 1) {
      setVar("tasvar3", 1);
      taskappearfun();
    }
    enabletrue();
  });
}

// ---- the intro and the outro ---------------------------------------------------------------

void Mgamecontainer11::placeCutscenes() {
  if (!cuts1) {
    cuts1 = getClip("cuts1a");
    cuts1->name = "cuts1";
  }
  if (!cuts2) {
    cuts2 = getClip("cuts2a");
    cuts2->name = "cuts2";
  }
  if (Clip* holder = sceneClip("cutscene1")) holder->addChild(cuts1);
  if (Clip* holder = sceneClip("cutscene2")) holder->addChild(cuts2);
  showNamed("cutscene2", false);
  cuts2->visible = false;
}

void Mgamecontainer11::parkIntro() {
  showNamed("cutscene1", false);
  cuts1->visible = false;
  cuts1->gotoAndStop("a2");
}

void Mgamecontainer11::cutscene1fun1() {
  cuts1->stop();
  if (var("task1") >= 1) {
    parkIntro();
    return;
  }
  enablefalse();
  cuts1->gotoAndPlay(2);
}

void Mgamecontainer11::cutscenes1fun3() { playsoundk("moving"); }

void Mgamecontainer11::cutsceneb1fun3() { playsoundk("dooropen"); }

void Mgamecontainer11::introPage(void (Mgamecontainer11::*close)(platform::Event&)) {
  if (var("task1") >= 1) {
    parkIntro();
    return;
  }
  cuts1->stop();
  enabletrue();
  if (Clip* text = platform::childClip(*cuts1, "txt")) showLanguage(*text);
  if (Clip* button = platform::childClip(*cuts1, "closebtn")) onPress(*button, close);
}

void Mgamecontainer11::cutscene1fun3() { introPage(&Mgamecontainer11::closecutscene1); }

void Mgamecontainer11::cutscene1fun4() { introPage(&Mgamecontainer11::closecutscene2); }

// A page's button goes on only from the page on show.
void Mgamecontainer11::closecutscene1(platform::Event&) {
  if (cuts1->currentLabel() != "a3") return;
  playsound("Marrowsnd");
  enablefalse();
  cuts1->play();
}

void Mgamecontainer11::closecutscene2(platform::Event&) {
  if (cuts1->currentLabel() != "a4") return;
  playsound("Marrowsnd");
  enablefalse();
  cuts1->play();
}

// The intro's end: the room is the player's. The clip runs on unseen until
// its first frame parks it.
void Mgamecontainer11::cutscene1fun2() {
  enabletrue();
  showNamed("cutscene1", false);
  setVar("task1", 1);
}

// Closing the task panel with all three tasks done plays the outro, once,
// with input off until the level's end.
void Mgamecontainer11::lastTaskClosed() {}

void Mgamecontainer11::taskPanelHidden() {
  if (outroStarted || !endingDue() || !cuts2) return;
  outroStarted = true;
  enablefalse();
  holdHudForEnding();
  showNamed("cutscene2", true);
  cuts2->visible = true;
  cuts2->gotoAndPlay(2);
}

void Mgamecontainer11::cutscene2fun2() {
  cutscene2fun1();
  if (endingDue() && var("puzzle43") >= 1) armLevelComplete();
}

void Mgamecontainer11::resets() {
  LevelEngine::resets();
  outroStarted = false;
}

void Mgamecontainer11::cutscene2fun1() {
  cuts2->stop();
  cuts2->visible = false;
  if (Clip* holder = sceneClip("cutscene2")) {
    holder->stop();
    holder->visible = false;
  }
}


}  // namespace level11
