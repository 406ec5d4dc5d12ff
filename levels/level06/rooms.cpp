// The two rooms and their plain close-ups. Each room holds small copies of its
// close-ups' clips under the same names and with the same label scripts, so
// that it shows each close-up's state; scripts that act only in the close-up
// test the scene on screen.
#include "levels/level06/level06.hpp"

namespace level06 {

using platform::Clip;
using platform::DisplayObject;
using platform::Event;

void Mgamecontainer6::roomScreen() {
  enterScene();
  showPlayBar();
  GlowVisFalseFun();
}

// ---- the first room ----------------------------------------------------------------------------

void Mgamecontainer6::main1Handler() {
  Clip& play = game();
  roomScreen();
  hideAt("zoom5");
  // The task panel opens on the first arrival.
  if (var("task1") < 1) {
    taskappearfun();
    setVar("task1", 1);
  }
  // The way to the second room opens with the card reader, whose hot spot
  // then goes.
  hideAt("main2");
  if (var("puzzle4") >= 1) {
    hideAt("zoom4");
    showAt("main2");
  }
  // The hint passes over the card reader once the Tape recorder is taken.
  if (var("puzzle7") >= 1) seeHintArr.setAt(5, 1);
  // The hot spots of emptied or finished close-ups go.
  if (var("puzzle1") >= 1) {
    hideAt("mc1");
    hideAt("zoom1");
  }
  if (var("puzzle2") >= 2) hideAt("zoom2");
  if (var("puzzle19") >= 1) hideAt("zoom3");
  if (var("puzzle22") >= 1) hideAt("zoom11");
  // The exit door comes into view once the valves are set, then stands as
  // its Openers left it.
  hideAt("zoom12");
  Clip& door = play.mc("mc12");
  if (var("puzzle22") >= 1 && var("puzzle16") < 1) {
    setVar("puzzle16", 1);
    door.gotoAndPlay(2);
    showAt("zoom12");
  } else if (var("puzzle16") >= 1) {
    const int32_t used = var("puzzle12");
    door.gotoAndStop(used >= 2 ? "a3" : used == 1 ? "a2" : "a1");
    showAt("zoom12");
  }
  Clip& lock = play.mc("mc2");
  onLabel(lock, "a1", &Mgamecontainer6::mc2fun1);
  onLabel(lock, "a2", &Mgamecontainer6::mc2fun2);
  Clip& reader = play.mc("mc4");
  onLabel(reader, "a1", &Mgamecontainer6::mc4fun1);
  onLabel(reader, "a2", &Mgamecontainer6::mc4fun2);
  Clip& valves = play.mc("mc11");
  onLabel(valves, "a1", &Mgamecontainer6::mc111fun1);
  onLabel(valves, "a2", &Mgamecontainer6::mc111fun2);
  onLabel(door, "a1", &Mgamecontainer6::mc12fun1);
  onLabel(door, "a2", &Mgamecontainer6::mc12fun2);
  onLabel(door, "a3", &Mgamecontainer6::mc12fun3);
}

// ---- the second room ---------------------------------------------------------------------------

void Mgamecontainer6::main2Handler() {
  Clip& play = game();
  roomScreen();
  // The Saw's rules also test `ipuzzle1`, which nothing else in the level
  // sets: from the first arrival here they wait for the Tv and the Tape
  // recorder only.
  setVar("ipuzzle1", 1);
  setVar("ipuzzle1", 2);
  // The Saw taken, the button box and the clue have nothing left to give.
  if (var("puzzle10") >= 3) {
    hideAt("zoom10");
    hideAt("zoom9");
  }
  // The hint passes over the clue once it has been opened.
  if (var("puzzle9") >= 1) seeHintArr.setAt(9, 1);
  Clip& cabinet = play.mc("mc7");
  onLabel(cabinet, "a1", &Mgamecontainer6::mc7fun1);
  onLabel(cabinet, "a2", &Mgamecontainer6::mc7fun2);
  Clip& clue = play.mc("mc9");
  onLabel(clue, "a1", &Mgamecontainer6::mc9fun1);
  onLabel(clue, "a2", &Mgamecontainer6::mc9fun2);
  Clip& box = play.mc("mc111");
  onLabel(box, "a1", &Mgamecontainer6::mc10funn1);
  onLabel(box, "a2", &Mgamecontainer6::mc10funn2);
  onLabel(box, "a3", &Mgamecontainer6::mc10funn3);
  if (Clip* picture = childClip(cabinet, "puzz61")) {
    onLabel(*picture, "a1", &Mgamecontainer6::mc7puzz61fun1);
    onLabel(*picture, "a2", &Mgamecontainer6::mc7puzz61fun2);
  }
  // The Steel batons taken, their picture and hot spot go; the cabinet's hot
  // spot goes once the Tape recorder and the Tv are taken.
  if (var("puzzle6") >= 1) {
    hideAt("obj8");
    hideAt("zoom6");
  }
  if (var("puzzle7") >= 1 && var("puzzle8") >= 1) hideAt("zoom7");
}

// ---- the Dust pin opener -------------------------------------------------------------------------

void Mgamecontainer6::zoom1Handler() {
  enterZoom("main1");
  playsound("Mpasscurrent");
  Clip& pin = game().mc("mc1");
  offerPickup(&pin, 1, 1, "puzzle1");
}

// ---- the lock and its Steel batons ---------------------------------------------------------------

void Mgamecontainer6::zoom2Handler() {
  enterZoom("main1");
  playsound("Mpasscurrent");
  Clip& lock = game().mc("mc2");
  onLabel(lock, "a1", &Mgamecontainer6::mc2fun1);
  onLabel(lock, "a2", &Mgamecontainer6::mc2fun2);
  onLabel(lock, "s1", &Mgamecontainer6::mc2s1fun2);
}

void Mgamecontainer6::mc2fun1() {
  enabletrue();
  Clip* lock = sceneClip("mc2");
  if (!lock) return;
  lock->stop();
  if (inScene("zoom2") && var("puzzle2") < 1) MFun11();
  if (var("puzzle2") >= 1) lock->gotoAndStop("a2");
}

void Mgamecontainer6::mc2fun2() {
  enabletrue();
  Clip* lock = sceneClip("mc2");
  if (!lock) return;
  lock->stop();
  Clip* batons = childClip(lock, "oc");
  if (!batons) return;
  offerPickup(batons, 1, 2, "puzzle2", 2);
}

// ---- the box with the Twister key ------------------------------------------------------------------

void Mgamecontainer6::zoom3Handler() {
  enterZoom("main1");
  playsound("Mpasscurrent");
  Clip& box = game().mc("puzz62");
  onLabel(box, "a1", &Mgamecontainer6::mc3fun1);
  onLabel(box, "a2", &Mgamecontainer6::mc3fun2);
}

void Mgamecontainer6::mc3fun1() {
  enabletrue();
  Clip* box = sceneClip("puzz62");
  if (!box) return;
  box->stop();
  if (var("puzzle3") == 1)
    box->gotoAndStop("a2");
  else
    onClick(*box, &Mgamecontainer6::btn_funpuz32);
}

void Mgamecontainer6::btn_funpuz32(Event& e) {
  auto* box = dynamic_cast<Clip*>(e.currentTarget);
  if (!box) return;
  box->removeEventListener(platform::ev::click, this, &Mgamecontainer6::btn_funpuz32);
  GlowVisFalseFun();
  if (var("puzzle3") < 1) setVar("puzzle3", 1);
  enablefalse();
  box->play();
}

void Mgamecontainer6::mc3fun2() {
  enabletrue();
  Clip* box = sceneClip("puzz62");
  if (!box) return;
  box->stop();
  showPlayBar();
  Clip* key = childClip(box, "oc");
  if (!key) return;
  offerPickup(key, 1, 3, "puzzle19");
}

// ---- the card reader ------------------------------------------------------------------------------

void Mgamecontainer6::zoom4Handler() {
  enterZoom("main1");
  playsound("Mpasscurrent");
  Clip& reader = game().mc("mc4");
  onLabel(reader, "a1", &Mgamecontainer6::mc4fun1);
  onLabel(reader, "a2", &Mgamecontainer6::mc4fun2);
  onLabel(reader, "s1", &Mgamecontainer6::mc4s1fun2);
}

void Mgamecontainer6::mc4fun1() {
  enabletrue();
  Clip* reader = sceneClip("mc4");
  if (!reader) return;
  reader->stop();
  if (inScene("zoom4") && var("puzzle4") < 1) MFun11();
  if (var("puzzle4") >= 1) reader->gotoAndStop("a2");
}

void Mgamecontainer6::mc4fun2() {
  enabletrue();
  Clip* reader = sceneClip("mc4");
  if (!reader) return;
  reader->stop();
  if (inScene("zoom4")) {
    if (Clip* text = childClip(reader, "accessgarnted_txt")) showLanguage(*text);
  }
  platform::Handle<Mgamecontainer6> self(this);
  after(300, [self] {
    Mgamecontainer6* level = self.get();
    if (level && level->var("tasvar1") < 1) {
      level->setVar("tasvar1", 1);
      level->taskappearfun();
    }
  });
}

// ---- the valve panel's copy in the first room -------------------------------------------------------

void Mgamecontainer6::mc111fun1() {
  enabletrue();
  Clip* valves = sceneClip("mc11");
  if (!valves) return;
  valves->stop();
  if (var("puzzle22") >= 1) valves->gotoAndStop("a2");
}

void Mgamecontainer6::mc111fun2() {
  enabletrue();
  if (Clip* valves = sceneClip("mc11")) valves->stop();
}

// ---- the exit door ------------------------------------------------------------------------------

void Mgamecontainer6::zoom12Handler() {
  enterZoom("main1");
  Clip& door = game().mc("mc12");
  onLabel(door, "a1", &Mgamecontainer6::mc12fun1);
  onLabel(door, "a2", &Mgamecontainer6::mc12fun2);
  onLabel(door, "a3", &Mgamecontainer6::mc12fun3);
  onLabel(door, "s1", &Mgamecontainer6::mc12s1fun3);
}

void Mgamecontainer6::mc12fun1() {
  enabletrue();
  Clip* door = sceneClip("mc12");
  if (!door) return;
  door->stop();
  if (var("puzzle12") >= 1) door->gotoAndStop("a2");
}

void Mgamecontainer6::mc12fun2() {
  enabletrue();
  Clip* door = sceneClip("mc12");
  if (!door) return;
  door->stop();
  if (var("puzzle12") >= 2) door->gotoAndStop("a3");
}

void Mgamecontainer6::mc12fun3() {
  enabletrue();
  if (Clip* door = sceneClip("mc12")) door->stop();
  if (var("tasvar3") < 1) {
    setVar("tasvar3", 1);
    taskappearfun();
  }
}

// ---- the Steel batons of the second room -------------------------------------------------------------

void Mgamecontainer6::zoom6Handler() {
  enterZoom("main2");
  Clip& batons = game().mc("oc");
  offerPickup(&batons, 1, 5, "puzzle6");
}

// ---- the cabinet and the Tv -------------------------------------------------------------------------

void Mgamecontainer6::zoom7Handler() {
  enterZoom("main2");
  if (var("puzzle20") >= 1) hideAt("zoom8");
  Clip& cabinet = game().mc("mc7");
  onLabel(cabinet, "a1", &Mgamecontainer6::mc7fun1);
  onLabel(cabinet, "a2", &Mgamecontainer6::mc7fun2);
  Clip& tv = game().mc("oc");
  offerPickup(&tv, 1, 4, "puzzle8");
}

void Mgamecontainer6::mc7fun1() {
  enabletrue();
  Clip* cabinet = sceneClip("mc7");
  if (!cabinet) return;
  cabinet->stop();
  if (Clip* picture = childClip(cabinet, "puzz61")) {
    onLabel(*picture, "a1", &Mgamecontainer6::mc7puzz61fun1);
    onLabel(*picture, "a2", &Mgamecontainer6::mc7puzz61fun2);
  }
  // Only the sliding blocks unlock it.
  if (var("puzzle20") >= 1) cabinet->gotoAndStop("a2");
}

void Mgamecontainer6::mc7fun2() {
  enabletrue();
  Clip* cabinet = sceneClip("mc7");
  if (!cabinet) return;
  cabinet->stop();
  setVar("puzzle21", 1);
  Clip* recorder = childClip(cabinet, "oc1");
  if (!recorder) return;
  if (var("puzzle7") >= 1)
    recorder->visible = false;
  else if (inScene("zoom7"))
    object_takenfun2(recorder, 10, "puzzle7", var("puzzle7"));
}

void Mgamecontainer6::mc7puzz61fun1() {
  Clip* picture = sceneClip("mc7.puzz61");
  if (!picture) return;
  picture->stop();
  for (int k = 1; k <= 10; ++k)
    if (Clip* piece = childClip(picture, "i" + std::to_string(k))) piece->gotoAndStop(1);
}

void Mgamecontainer6::mc7puzz61fun2() {
  enabletrue();
  if (Clip* picture = sceneClip("mc7.puzz61")) picture->stop();
}

// ---- the clue ---------------------------------------------------------------------------------------

void Mgamecontainer6::zoom9Handler() {
  enterZoom("main2");
  Clip& clue = game().mc("mc9");
  onLabel(clue, "a1", &Mgamecontainer6::mc9fun1);
  onLabel(clue, "a2", &Mgamecontainer6::mc9fun2);
}

void Mgamecontainer6::mc9fun1() {
  enabletrue();
  Clip* clue = sceneClip("mc9");
  if (!clue) return;
  clue->stop();
  if (var("puzzle9") >= 1)
    clue->gotoAndStop("a2");
  else if (inScene("zoom9"))
    Click_Movefun(clue, "puzzle9", "a1", "Mslide", var("puzzle9"));
}

void Mgamecontainer6::mc9fun2() {
  enabletrue();
  if (Clip* clue = sceneClip("mc9")) clue->stop();
}

// ---- the button box's copy in the second room ----------------------------------------------------------

void Mgamecontainer6::mc10funn1() {
  enabletrue();
  Clip* box = sceneClip("mc111");
  if (!box) return;
  box->stop();
  if (var("puzzle10") >= 2) box->gotoAndStop("a3");
  for (int k = 1; k <= 9; ++k)
    if (Clip* button = childClip(box, "a" + std::to_string(k))) button->gotoAndStop(1);
}

void Mgamecontainer6::mc10funn2() {
  enabletrue();
  Clip* box = sceneClip("mc111");
  if (!box) return;
  box->stop();
  if (var("puzzle10") >= 2) box->gotoAndStop("a3");
}

void Mgamecontainer6::mc10funn3() {
  enabletrue();
  Clip* box = sceneClip("mc111");
  if (!box) return;
  box->stop();
  if (var("puzzle10") >= 3) {
    if (DisplayObject* saw = box->getChildByName("oc")) saw->visible = false;
  }
}

// ---- the pass-through of the sliding blocks' reset --------------------------------------------------------

void Mgamecontainer6::zoom14Handler() {
  enterScene();
  game().gotoAndStop("zoom8");
}

}  // namespace level06
