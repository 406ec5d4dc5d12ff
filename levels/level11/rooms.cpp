// The rooms: "main1" with its hot spots and its clips.
#include "levels/level11/level11.hpp"

#include <string>

namespace level11 {

using platform::Clip;

void Mgamecontainer11::main1Handler() {
  Clip& play = game();
  enterScene();
  showPlayBar();
  showNamed("cutscene2", false);
  showNamed("zoom2", false);
  showNamed("zoom7", var("aliencount") >= 11 && var("puzzle11") >= 1);
  showNamed("alienic", var("puzzle42") < 1);
  if (Clip* counter = sceneClip("alienic"))
    if (Clip* box = platform::childClip(counter, "atxt")) box->txt("alientxt").text = std::to_string(var("aliencount"));
  if (var("aliencount") >= 11) showNamed("main2", false);
  placeCutscenes();
  if (var("task1") < 1) {
    taskappearfun();
    showNamed("cutscene1", true);
    cuts1->visible = true;
    cuts1->gotoAndPlay(2);
  }
  showNamed("zoom6", var("puzzle1") >= 2 && var("puzzle2") >= 2 && var("puzzle30") >= 2);
  if (var("puzzle31") >= 1) seeHintArr.setAt(4, 1);
  // The way to the third room opens with the power unit powered, and stays
  // open from then on.
  bool powered = var("puzzle32") >= 2;
  showNamed("main3", powered);
  showNamed("passage3", powered);
  if (var("puzzle1") >= 2 && var("puzzle2") >= 2) showNamed("zoom1", false);
  if (var("task1") >= 1) parkIntro();
  onLabel(*cuts1, "a1", &Mgamecontainer11::cutscene1fun1);
  onLabel(*cuts1, "a3", &Mgamecontainer11::cutscene1fun3);
  onLabel(*cuts1, "a4", &Mgamecontainer11::cutscene1fun4);
  onLabel(*cuts1, "a2", &Mgamecontainer11::cutscene1fun2);
  onLabel(*cuts1, "s1", &Mgamecontainer11::cutscenes1fun3);
  onLabel(*cuts1, "b1", &Mgamecontainer11::cutsceneb1fun3);
  onLabel(*cuts2, "a1", &Mgamecontainer11::cutscene2fun1);
  onLabel(play.mc("mc7"), "a1", &Mgamecontainer11::mc7fun1);
  if (var("tasvar1") >= 1 && var("tasvar2") >= 1 && var("tasvar3") >= 1) {
    cuts1->stop();
    cuts1->visible = false;
    showNamed("cutscene1", false);
  }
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

void Mgamecontainer11::cutscene2fun1() {
  cuts2->stop();
  cuts2->visible = false;
  if (Clip* holder = sceneClip("cutscene2")) {
    holder->stop();
    holder->visible = false;
  }
}

// The card machine at rest: the room takes input again.
void Mgamecontainer11::mc7fun1() {
  enabletrue();
  if (Clip* machine = sceneClip("mc7")) machine->stop();
}

}  // namespace level11
