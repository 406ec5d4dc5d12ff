// The room "main1": its hot spots shown by the level's state, the room's
// views of the box and the drone, the charger with its hologram (the way into
// the transfer puzzle), the main door with its panel, which opens by itself
// once the keypad has powered it, and the two cut-scenes with the ending.
#include "levels/level05/level05.hpp"

namespace level05 {

using platform::Clip;
using platform::DisplayObject;
using platform::Event;

void Mgamecontainer5::main1Handler() {
  Clip& play = game();
  enterScene();
  showPlayBar();
  if (mcGamePlayUI) hud().child("walkbtn1").visible = false;
  // The transfer puzzle's hot spot waits for the hologram, whose script shows
  // it.
  showNamed("zoom5", false);
  // The keypad is offered once the second capsule powers it, until its code
  // is in.
  showNamed("zoom6", var("puzzle24") >= 1 && var("puzzle6") < 1);
  // The keypad says it has no power until the second capsule powers it.
  if (auto* keypadPicture = dynamic_cast<Clip*>(game().getChildByName("keypadpic")))
    keypadPicture->gotoAndStop(var("puzzle24") >= 1 ? 2 : 1);
  // The ending's clip shows once task 3 is complete; the intro's goes once it
  // has been seen.
  Clip& outro = play.mc("cutscene1");
  outro.visible = var("tasvar3") >= 1;
  Clip& intro = play.mc("cutscene");
  if (var("puzzle29") >= 1) intro.visible = false;
  // The room's view of the box shows once the box is open and the Blade taken.
  if (var("puzzle15") >= 1 && var("puzzle1") >= 1) showNamed("mc1", true);
  // A close-up's hot spot goes once nothing is left to do there: the box
  // emptied, the drone's capsule taken, the charger's capsule taken, the
  // switch panel holding the second capsule.
  showNamed("zoom1", !(var("puzzle1") >= 2 && var("puzzle15") >= 1));
  showNamed("zoom2", var("puzzle2") < 3);
  showNamed("zoom4", var("puzzle10") < 1);
  showNamed("zoom3", var("puzzle24") < 1);
  // The hint passes over the charger once the robot is charged or the
  // transfer puzzle is solved.
  if (var("puzzle4") >= 2 || var("puzzle22") >= 1) seeHintArr.setAt(4, 1);
  Clip& box = play.mc("mc1");
  onLabel(box, "a1", &Mgamecontainer5::mc1fun1);
  onLabel(box, "a2", &Mgamecontainer5::mc1fun2);
  onLabel(intro, "a1", &Mgamecontainer5::cutscenefun1);
  onLabel(intro, "s1", &Mgamecontainer5::Scutscenefun2);
  onLabel(intro, "s2", &Mgamecontainer5::Scutscenefun3);
  onLabel(intro, "s3", &Mgamecontainer5::Scutscenefun4);
  onLabel(intro, "s4", &Mgamecontainer5::Scutscenefun5);
  onLabel(intro, "a2", &Mgamecontainer5::cutscenefun2);
  onPress(intro.child("skip"), &Mgamecontainer5::cutskipfun);
  onLabel(outro, "a1", &Mgamecontainer5::cutscene1fun1);
  onLabel(outro, "a3", &Mgamecontainer5::cutscene1fun3);
  onLabel(outro, "a4", &Mgamecontainer5::cutscene1fun4);
  outro.addFrameScript("s1", [this] { playsoundk("flyshoe"); });
  onLabel(outro, "a2", &Mgamecontainer5::cutscene1fun2);
  onPress(outro.child("skip"), &Mgamecontainer5::cutskipfun1);
  Clip& drone = play.mc("mc2");
  onLabel(drone, "a1", &Mgamecontainer5::mc2fun1);
  onLabel(drone, "a2", &Mgamecontainer5::mc2fun2);
  onLabel(drone, "a3", &Mgamecontainer5::mc2fun3);
  Clip& door = play.mc("mc31");
  onLabel(door, "a1", &Mgamecontainer5::mc31fun1);
  onLabel(door, "a2", &Mgamecontainer5::mc31fun2);
  Clip& charger = play.mc("mc4");
  onLabel(charger, "a1", &Mgamecontainer5::mc4fun1);
  onLabel(charger, "a2", &Mgamecontainer5::mc4fun2);
  onLabel(charger, "a3", &Mgamecontainer5::mc4fun3);
  // The keypad solved, the room hides the transfer puzzle's hot spot.
  if (var("puzzle6") >= 1) showNamed("zoom5", false);
}

// ---- the door panel before the micro bot is taken ---------------------------------------

void Mgamecontainer5::mc31fun1() {
  Clip* door = sceneClip("mc31");
  rest(door);
  if (!door) return;
  if (var("puzzle25") >= 1) {
    door->gotoAndStop("a2");
    return;
  }
  Clip& st = door->mc("st");
  onLabel(st, "a1", &Mgamecontainer5::mc31stfun1);
  onLabel(st, "a2", &Mgamecontainer5::mc31stfun2);
  onLabel(st, "a3", &Mgamecontainer5::mc31stfun3);
}

namespace {

Clip* doorPanel(const Clip* play) {
  Clip* door = play ? childClip(play, "mc31") : nullptr;
  return door ? childClip(door, "st") : nullptr;
}

}  // namespace

void Mgamecontainer5::mc31stfun1() {
  Clip* st = doorPanel(gameMc.get());
  rest(st);
  if (!st) return;
  if (var("puzzle3") >= 1)
    st->gotoAndStop("a2");
  else
    switchesAt(st, 1);
}

void Mgamecontainer5::mc31stfun2() {
  Clip* st = doorPanel(gameMc.get());
  rest(st);
  if (!st) return;
  if (var("puzzle3") >= 2)
    st->gotoAndStop("a3");
  else
    switchesAt(st, 2);
}

void Mgamecontainer5::mc31stfun3() {
  Clip* st = doorPanel(gameMc.get());
  rest(st);
  if (!st) return;
  if (var("puzzle24") >= 1) {
    if (DisplayObject* oc = st->getChildByName("oc")) oc->visible = false;
  } else {
    switchesAt(st, 2);
  }
}

// ---- the door panel afterwards and the main door --------------------------------------

void Mgamecontainer5::mc31fun2() {
  Clip* door = sceneClip("mc31");
  enabletrue();
  if (!door) return;
  door->stop();
  Clip& st = door->mc("st");
  st.stop();
  onLabel(st, "a1", &Mgamecontainer5::mc31st2fun1);
  onLabel(st, "a2", &Mgamecontainer5::mc31st2fun2);
  onLabel(st, "a4", &Mgamecontainer5::mc31st2fun4);
  st.addFrameScript("s1", [this] { playsoundk("wirea"); });
  st.addFrameScript("s2", [this] { playsoundk("dooro"); });
  onLabel(st, "a5", &Mgamecontainer5::mc31st2fun5);
}

void Mgamecontainer5::mc31st2fun1() {
  enabletrue();
  Clip* st = doorPanel(gameMc.get());
  if (!st) return;
  st->gotoAndStop("a2");
  switchesAt(st, 2);
  if (var("puzzle24") >= 1) st->gotoAndStop("a4");
}

void Mgamecontainer5::mc31st2fun2() {
  Clip* st = doorPanel(gameMc.get());
  rest(st);
  if (!st) return;
  if (DisplayObject* occ = st->getChildByName("occ")) occ->visible = false;
  switchesAt(st, 2);
}

void Mgamecontainer5::mc31st2fun4() {
  Clip* st = doorPanel(gameMc.get());
  rest(st);
  if (!st) return;
  switchesAt(st, 1);
  if (var("puzzle32") < 1 || !inScene("main1")) return;
  if (var("puzzle51") < 1) {
    NProgresscheck();
    setVar("puzzle51", 1);
    enablefalse();
    st->gotoAndPlay("a4");
  } else if (var("tasvar3") < 1) {
    // An opening cut short (the app put away, the back key) finishes now,
    // without a second step.
    enablefalse();
    st->gotoAndPlay("a4");
  } else {
    // The door stays open.
    st->gotoAndStop("a5");
  }
}

void Mgamecontainer5::mc31st2fun5() {
  Clip* st = doorPanel(gameMc.get());
  rest(st);
  if (!st) return;
  switchesAt(st, 1);
  if (var("tasvar3") < 1) {
    setVar("tasvar3", 1);
    taskappearfun();
  }
}

// ---- the charger and its hologram -----------------------------------------------------

namespace {

Clip* hologram(const Clip* play) {
  Clip* charger = play ? childClip(play, "mc4") : nullptr;
  return charger ? childClip(charger, "st1") : nullptr;
}

Clip* hologramPicture(const Clip* play) { return childClip(hologram(play), "mc51"); }

}  // namespace

void Mgamecontainer5::mc4fun1() {
  Clip* charger = sceneClip("mc4");
  rest(charger);
  if (charger && var("puzzle4") >= 1) charger->gotoAndStop("a2");
}

void Mgamecontainer5::mc4fun2() {
  Clip* charger = sceneClip("mc4");
  rest(charger);
  if (!charger) return;
  if (var("puzzle4") >= 2)
    charger->gotoAndStop("a3");
  else
    switchesAt(charger, 1);
}

void Mgamecontainer5::mc4fun3() {
  Clip* charger = sceneClip("mc4");
  rest(charger);
  if (!charger) return;
  if (var("puzzle10") >= 1) {
    if (DisplayObject* oc = charger->getChildByName("oc")) oc->visible = false;
  }
  Clip& st1 = charger->mc("st1");
  onLabel(st1, "a1", &Mgamecontainer5::mc4st1fun1);
  onLabel(st1, "a2", &Mgamecontainer5::mc4st2fun2);
  st1.addFrameScript("s1", [this] { playsoundk("holog"); });
}

void Mgamecontainer5::mc4st1fun1() {
  Clip* st1 = hologram(gameMc.get());
  rest(st1);
  if (!st1) return;
  if (var("puzzle20") == 1) {
    st1->gotoAndStop("a2");
  } else {
    setVar("puzzle20", 1);
    st1->gotoAndPlay("a1");
  }
}

void Mgamecontainer5::mc4st2fun2() {
  Clip* st1 = hologram(gameMc.get());
  rest(st1);
  Clip* picture = hologramPicture(gameMc.get());
  if (!picture) return;
  onLabel(*picture, "a1", &Mgamecontainer5::mc4st1mc51fun1);
  onLabel(*picture, "a2", &Mgamecontainer5::mc4st2mc51fun2);
  onLabel(*picture, "a3", &Mgamecontainer5::mc4st2mc51fun3);
  picture->addFrameScript("a4", [this] { rest(hologramPicture(gameMc.get())); });
}

void Mgamecontainer5::mc4st1mc51fun1() {
  Clip* picture = hologramPicture(gameMc.get());
  rest(picture);
  showNamed("zoom5", true);
  if (!picture) return;
  if (var("puzzle5") >= 3)
    picture->gotoAndStop("a2");
  else
    switchesAt(picture, 1);
}

void Mgamecontainer5::mc4st2mc51fun2() {
  Clip* picture = hologramPicture(gameMc.get());
  rest(picture);
  if (picture && var("puzzle18") >= 1) picture->gotoAndStop("a3");
}

void Mgamecontainer5::mc4st2mc51fun3() {
  Clip* picture = hologramPicture(gameMc.get());
  rest(picture);
  if (picture && var("puzzle22") >= 1) picture->gotoAndStop("a4");
}

// ---- the intro ---------------------------------------------------------------------------

namespace {

Clip* pageText(Clip* scene) {
  Clip* page = childClip(scene, "txt");
  return childClip(page, "txt");
}

}  // namespace

void Mgamecontainer5::cutscenefun1() {
  Clip* intro = sceneClip("cutscene");
  rest(intro);
  if (!intro) return;
  if (var("puzzle29") < 1) {
    intro->visible = true;
    intro->gotoAndPlay(2);
  } else {
    intro->gotoAndStop("s2");
    intro->visible = false;
  }
  languageOf(childClip(intro, "skip"), {"txt"});
}

void Mgamecontainer5::Scutscenefun2() {
  if (Clip* text = pageText(sceneClip("cutscene"))) showLanguage(*text);
}

void Mgamecontainer5::Scutscenefun3() {
  Clip* intro = sceneClip("cutscene");
  rest(intro);
  if (Clip* text = pageText(intro)) showLanguage(*text);
  if (Clip* page = childClip(intro, "txt")) onPress(page->child("clsbtn"), &Mgamecontainer5::cutscenebtn);
}

void Mgamecontainer5::Scutscenefun4() {
  Clip* intro = sceneClip("cutscene");
  rest(intro);
  if (Clip* text = pageText(intro)) showLanguage(*text);
  if (Clip* page = childClip(intro, "txt")) onPress(page->child("clsbtn"), &Mgamecontainer5::cutscenebtn1);
}

void Mgamecontainer5::Scutscenefun5() {
  if (Clip* text = pageText(sceneClip("cutscene"))) showLanguage(*text);
}

void Mgamecontainer5::cutscenebtn(Event&) {
  if (Clip* intro = sceneClip("cutscene"); intro && intro->currentLabel() == "s2") intro->gotoAndPlay("s2");
}

void Mgamecontainer5::cutscenebtn1(Event&) {
  if (Clip* intro = sceneClip("cutscene"); intro && intro->currentLabel() == "s3") intro->gotoAndPlay("s3");
}

void Mgamecontainer5::cutscenefun2() {
  Clip* intro = sceneClip("cutscene");
  rest(intro);
  if (!intro) return;
  intro->visible = false;
  languageOf(childClip(intro, "skip"), {"txt"});
  if (var("task1") < 1) {
    taskappearfun();
    setVar("task1", 1);
    setVar("puzzle29", 1);
  }
}

void Mgamecontainer5::cutskipfun(Event&) {
  if (Clip* intro = sceneClip("cutscene")) intro->visible = false;
  setVar("puzzle29", 1);
}

// ---- the ending --------------------------------------------------------------------------

void Mgamecontainer5::cutscene1fun1() {
  Clip* outro = sceneClip("cutscene1");
  rest(outro);
  if (!outro) return;
  if (var("tasvar3") >= 1) outro->gotoAndPlay("a1");
  languageOf(childClip(outro, "skip"), {"txt"});
}

void Mgamecontainer5::cutscene1fun3() {
  Clip* outro = sceneClip("cutscene1");
  rest(outro);
  if (Clip* text = pageText(outro)) showLanguage(*text);
  if (Clip* page = childClip(outro, "txt")) onPress(page->child("clsbtn"), &Mgamecontainer5::cutscenebtn2);
}

void Mgamecontainer5::cutscene1fun4() {
  if (Clip* text = pageText(sceneClip("cutscene1"))) showLanguage(*text);
}

void Mgamecontainer5::cutscenebtn2(Event&) {
  if (Clip* outro = sceneClip("cutscene1"); outro && outro->currentLabel() == "a3") outro->gotoAndPlay("a3");
}

void Mgamecontainer5::cutscene1fun2() {
  Clip* outro = sceneClip("cutscene1");
  rest(outro);
  if (outro) outro->visible = false;
  if (endingStarted) return;
  endingStarted = true;
  if (DisplayObject* tasks = gameMc ? gameMc->getChildByName("taskcompl") : nullptr) tasks->visible = false;
  armLevelComplete();
}

void Mgamecontainer5::cutskipfun1(Event&) {
  // The skip ends the level as the whole ending would.
  cutscene1fun2();
}

// Closing the task panel once the door is open plays the ending, in the room.
void Mgamecontainer5::lastTaskClosed() {
  if (endingStarted) return;
  Clip& play = game();
  if (!inScene("main1")) play.gotoAndStop("main1");
  Clip* outro = sceneClip("cutscene1");
  if (!outro) return;
  outro->visible = true;
  outro->gotoAndPlay(2);
}

// The ending restarts with the room's entry, through its cut-scene; the
// level-complete animation is not started a second time beside it.
bool Mgamecontainer5::endingDue() const { return false; }

void Mgamecontainer5::sharedfun() {
  LevelEngine::sharedfun();
  // A game continued after the door opened resumes in the room, where the
  // ending plays.
  if (var("tasvar3") >= 1) currentlabel = "main1";
}

void Mgamecontainer5::resets() {
  LevelEngine::resets();
  endingStarted = false;
}

void Mgamecontainer5::taskfun(Event&) {}

}  // namespace level05
