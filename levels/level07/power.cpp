// The power room "main1": its hot spots and the room's copies of the power
// panel, the fuse box, the pipe cabinet and the gear cabinet shown by the
// level's state, the power line, the exit door; the tasks; the objects of
// "zoom1" and "zoom9", the power panel "zoom2", the gear cabinet "zoom8", the
// gear box "zoom10"; and the level's item uses.
#include "levels/level07/level07.hpp"

namespace level07 {

using platform::Clip;
using platform::DisplayObject;
using platform::Event;

// The room keeps no picture of its own. Every entry rebuilds it from the state fields, so a field
// that changes in a close-up must be set before the jump back here.
void Mgamecontainer7::main1Handler() {
  Clip& play = game();
  enterScene();
  showPlayBar();
  if (mcGamePlayUI) hud().child("walkbtn1").visible = false;
  // The task panel comes up by itself on the first entry only; task1 then stays at 1 and later
  // entries pass this by.
  if (var("task1") < 1) {
    taskappearfun();
    setVar("task1", 1);
  }
  // Several of the values behind task 2 are set in other scenes, which then jump here. The solved
  // pipes, for example, set puzzle7 and return to this room, and this call ticks the task.
  task2Test();
  if (var("puzzle50") >= 1) showNamed("main2", false);
  // The objects taken are gone from the room as well.
  showNamed("obj1", var("puzzle22") < 1);
  showNamed("obj2", var("puzzle23") < 1);
  showNamed("obj3", var("puzzle24") < 1);
  showNamed("obj4", var("puzzle25") < 1);
  onLabel(play.mc("mcm1"), "a1", &Mgamecontainer7::mcm1fun1);
  onLabel(play.mc("mcm3"), "a3", &Mgamecontainer7::mcm3fun3);
  onLabel(play.mc("door"), "a1", &Mgamecontainer7::doorfun1);
  onLabel(play.mc("door"), "a2", &Mgamecontainer7::doorfun2);
  onLabel(play.mc("power1"), "a1", &Mgamecontainer7::power1fun1);
  Clip& current1 = play.mc("current1");
  Clip& current2 = play.mc("current2");
  current1.stop();
  current2.stop();
  // The currents are stopped first and run only once the hexagon is solved. From then on neither
  // the fuse box nor the clue has anything left to give, so both hot spots go.
  if (var("puzzle5") == 1) {
    current1.play();
    current2.play();
    showNamed("zoom3", false);
    showNamed("zoom4", false);
  }
  // At 0 the copy keeps its first picture, at 1 the box is open ("a2"), and from 2 its fuse is in
  // ("a3").
  if (var("puzzle3") >= 1) play.mc("mcm2").gotoAndStop(var("puzzle3") >= 2 ? "a3" : "a2");
  if (var("puzzle8") >= 1) {
    play.mc("mcm4").gotoAndStop("a2");
    showGearBox(childClip(&play.mc("mcm4"), "gears"));
  }
  if (var("puzzle6") >= 1) play.mc("mcm3").gotoAndStop(var("puzzle7") == 1 ? "a3" : "a2");
  // The clue can be reached only after the fuse box has been opened, that is, once puzzle3 has
  // left 0.
  if (var("puzzle3") == 0) showNamed("zoom4", false);
  if (var("puzzle2") == 2) showNamed("zoom2", false);
  if (var("puzzle10") == 2) showNamed("zoom8", false);
  // The last two objects can also be taken in zoom9, under the same keys, so emptying that
  // close-up counts towards hiding this one.
  if (var("puzzle22") == 1 && var("puzzle23") == 1 && var("puzzle24") >= 1 && var("puzzle25") >= 1) showNamed("zoom1", false);
  if (var("puzzle24") >= 1 && var("puzzle25") >= 1) showNamed("zoom9", false);
  // The emptied crate says so, until the door opens and the level ends.
  if (var("puzzle24") >= 1 && var("puzzle25") >= 1 && var("puzzle50") != 1) {
    Clip& crate = play.mc("crate");
    crate.mouseEnabled = true;
    crate.addEventListener(platform::ev::click, this, &Mgamecontainer7::sceneryHit);
  }
  // The shut exit door says what opens it.
  if (var("puzzle50") != 1) {
    Clip& door = play.mc("door");
    door.mouseEnabled = true;
    door.addEventListener(platform::ev::click, this, &Mgamecontainer7::sceneryHit);
  }
}

void Mgamecontainer7::sceneryHit(Event& e) {
  if (!e.currentTarget || !inScene("main1")) return;
  const std::string& name = e.currentTarget->name;
  if (name == "door" && var("puzzle50") != 1) MFun(13);
  if (name == "crate") MFun(14);
}

// ---- tasks ---------------------------------------------------------------------------------

void Mgamecontainer7::task1Test() {
  // The pump is done once both Pistons are in.
  if (var("puzzle16") >= 1 && var("tasvar1") < 1) {
    // tasvar1 is set before the progress step and the panel, and it is what the test above reads,
    // so a second call adds nothing.
    setVar("tasvar1", 1);
    NProgresscheck1();
    taskappearfun();
  }
}

// puzzle2 must reach 2, the switch pressed; at 1 the panel only has its item in. The other five
// count from 1.
bool Mgamecontainer7::task2Done() const {
  return var("puzzle2") >= 2 && var("puzzle5") >= 1 && var("puzzle7") >= 1 && var("puzzle14") >= 1 &&
         var("puzzle15") >= 1 && var("puzzle34") >= 1;
}

void Mgamecontainer7::task2Test() {
  if (task2Done() && var("tasvar2") < 1) {
    setVar("tasvar2", 1);
    taskappearfun();
  }
}

// ---- the power panel --------------------------------------------------------------------------

void Mgamecontainer7::mcm1fun1() {
  enabletrue();
  Clip* panel = sceneClip("mcm1");
  if (!panel) return;
  panel->stop();
  // In zoom2 the jump to "a2" brings in mcm1fun2, which arms the switch; the room registers no
  // script for that label. The "powered" part is looked up after the jump, so it is the one of the
  // frame now showing.
  if (var("puzzle2") >= 1) panel->gotoAndStop("a2");
  if (DisplayObject* on = panel->getChildByName("powered")) on->visible = var("puzzle2") == 2;
}

void Mgamecontainer7::mcm1fun2() {
  enabletrue();
  Clip* panel = sceneClip("mcm1");
  if (!panel) return;
  panel->stop();
  // Only the close-up's switch can be pressed.
  if (!inScene("zoom2")) return;
  if (DisplayObject* lever = panel->getChildByName("touchmc1"))
    lever->addEventListener(platform::ev::click, this, &Mgamecontainer7::tomcfun);
}

// puzzle2 runs 0 (no item yet), 1 (item in, switch ready), 2 (power on). Only 1 may pass, so a
// press after the power is on plays and counts nothing more.
void Mgamecontainer7::tomcfun(Event&) {
  // The power comes on once.
  if (var("puzzle2") != 1) return;
  // The value goes in before the jump, since main1Handler reads it to drop the zoom2 hot spot and
  // power1fun1 reads it to run the line.
  setVar("puzzle2", 2);
  game().gotoAndStop("main1");
  playsoundk("volt");
  GlowVisFalseFun();
  NProgresscheck();
}

void Mgamecontainer7::zoom2Handler() {
  enterCloseup("main1");
  Clip& panel = game().mc("mcm1");
  onLabel(panel, "a1", &Mgamecontainer7::mcm1fun1);
  onLabel(panel, "a2", &Mgamecontainer7::mcm1fun2);
  panel.addFrameScript("s1", [this] { playsoundk("sock"); });
  if (var("puzzle2") == 0) MFun(8);
}

// ---- the room's copies ----------------------------------------------------------------------

void Mgamecontainer7::mcm3fun3() {
  Clip* cabinet = sceneClip("mcm3");
  if (!cabinet) return;
  cabinet->stop();
  if (Clip* power = childClip(cabinet, "power2")) power->play();
  // The cabinet's view of the pipes shows them joined.
  if (Clip* pipes = childClip(cabinet, "puzz2")) pipes->gotoAndStop("a2");
  // The cabinet comes to "a3" in the room only with puzzle7 at 1, so its close-up is no longer
  // needed. The scene test keeps this from touching hot spots elsewhere.
  if (inScene("main1")) showNamed("zoom6", false);
}

void Mgamecontainer7::power1fun1() {
  Clip* line = sceneClip("power1");
  if (!line) return;
  line->stop();
  if (var("puzzle2") == 2) line->play();
}

// Without puzzle50 the door just rests shut. With it, input is locked and the door starts 300 ms
// later; the handle and the scene test cover a level that has gone or a room that was left in that
// time.
void Mgamecontainer7::doorfun1() {
  Clip* door = sceneClip("door");
  if (!door) return;
  door->stop();
  if (var("puzzle50") != 1) return;
  enablefalse();
  platform::Handle<Mgamecontainer7> self(this);
  after(300, [self] {
    Mgamecontainer7* level = self.get();
    if (!level || !level->inScene("main1")) return;
    // Other label scripts of the room, such as mcm1fun1, give input back when they run, so the
    // lock is set again just before the door moves.
    level->enablefalse();
    if (Clip* d = level->sceneClip("door")) d->gotoAndPlay("a1");
  });
}

void Mgamecontainer7::doorfun2() {
  enabletrue();
  if (Clip* door = sceneClip("door")) door->stop();
  // tasvar3 is the last of the three values progressFinal asks for. The test lets the open door
  // count once, even if its label is reached again.
  if (var("tasvar3") < 1) {
    setVar("tasvar3", 1);
    NProgresscheck1();
    taskappearfun();
  }
}

// ---- the objects ------------------------------------------------------------------------------

void Mgamecontainer7::zoom1Handler() {
  enterCloseup("main1");
  Clip& play = game();
  // An object already taken is hidden; one still there goes to the engine's pickup method given
  // for it. obj2 and obj3 both yield item 2 but keep separate keys, so taking one leaves the other
  // in place.
  auto arm = [&](const char* name, int32_t item, const char* key, void (LevelEngine::*take)(Clip*, int32_t, const std::string&, int32_t)) {
    Clip& obj = play.mc(name);
    if (var(key) >= 1)
      obj.visible = false;
    else
      (this->*take)(&obj, item, key, var(key));
  };
  arm("obj1", 1, "puzzle22", &LevelEngine::object_takenfun);
  arm("obj2", 2, "puzzle23", &LevelEngine::object_takenfun2);
  arm("obj3", 2, "puzzle24", &LevelEngine::object_takenfun3);
  arm("obj4", 3, "puzzle25", &LevelEngine::object_takenfun4);
}

void Mgamecontainer7::zoom9Handler() {
  enterCloseup("main1");
  enabletrue();
  Clip& play = game();
  Clip& piston = play.mc("obj3");
  Clip& gear = play.mc("obj4");
  // These are the same keys zoom1 uses for its obj3 and obj4, so both close-ups share one record
  // of what has been taken.
  offerPickup(&piston, 1, 2, "puzzle24");
  offerPickup(&gear, 2, 3, "puzzle25");
}

// ---- the gear cabinet and the gear box ----------------------------------------------------------

void Mgamecontainer7::zoom8Handler() {
  enterCloseup("main1");
  Clip& cabinet = game().mc("mc8");
  if (var("puzzle7") == 0) cabinet.addEventListener(platform::ev::click, this, &Mgamecontainer7::mc8hit);
  // At most one of the two marks shows: "waits" until the pipes are solved, "ready" from then
  // until the cabinet is opened, and neither afterwards.
  showNamed("mc8.waits", var("puzzle7") == 0);
  showNamed("mc8.ready", var("puzzle7") == 1 && var("puzzle8") < 1);
  onLabel(cabinet, "a1", &Mgamecontainer7::mc8fun1);
  onLabel(cabinet, "a2", &Mgamecontainer7::mc8fun2);
}

void Mgamecontainer7::mc8hit(Event&) {
  if (var("puzzle7") == 0) MFun(7);
}

void Mgamecontainer7::mc8fun1() {
  enabletrue();
  Clip* cabinet = sceneClip("mc8");
  if (!cabinet) return;
  cabinet->stop();
  // Clicks open the cabinet only after the pipes are solved. An opened one skips straight to "a2",
  // so the opening is not asked for again on the next visit.
  if (var("puzzle7") != 1) return;
  if (var("puzzle8") >= 1)
    cabinet->gotoAndStop("a2");
  else
    Click_Movefun(cabinet, "puzzle8", "a1", "daopen", var("puzzle8"));
}

void Mgamecontainer7::mc8fun2() {
  enabletrue();
  Clip* cabinet = sceneClip("mc8");
  if (!cabinet) return;
  cabinet->stop();
  if (Clip* box = childClip(cabinet, "mc10")) box->stop();
  // The box's copy rests at its first label: the cabinet draws what is in it.
  showGearBox(cabinet);
}

// Serves both the room's copy and the close-up. Parts g1, g2 and g3 follow puzzle40, puzzle41 and
// puzzle44; a part the holder lacks is passed over. The rope needs puzzle10 at 2, because 1 means
// only that the three gears are in.
void Mgamecontainer7::showGearBox(Clip* holder) {
  if (!holder) return;
  const char* keys[] = {"puzzle40", "puzzle41", "puzzle44"};
  for (int k = 0; k < 3; ++k)
    if (DisplayObject* gear = holder->getChildByName("g" + std::to_string(k + 1))) gear->visible = var(keys[k]) >= 1;
  if (DisplayObject* rope = holder->getChildByName("rope")) rope->visible = var("puzzle10") >= 2;
}

namespace {

// Gears not present at the box's current label are skipped, so this can be called at any stage of
// the filling.
void turnGears(Clip& box, bool on) {
  for (const char* name : {"w11", "w22", "w33"})
    if (Clip* gear = childClip(box, name)) on ? gear->play() : gear->stop();
}

}  // namespace

void Mgamecontainer7::zoom10Handler() {
  enterCloseup("main1");
  Clip& box = game().mc("mc10");
  onLabel(box, "a1", &Mgamecontainer7::mc10fun1);
  onLabel(box, "s1", &Mgamecontainer7::mc10funs1);
  onLabel(box, "s2", &Mgamecontainer7::mc10funs2);
  onLabel(box, "a2", &Mgamecontainer7::mc10fun2);
  onLabel(box, "a3", &Mgamecontainer7::mc10fun3);
}

void Mgamecontainer7::mc10fun1() {
  enabletrue();
  Clip* box = inScene("zoom10") ? sceneClip("mc10") : nullptr;
  if (!box) return;
  box->stop();
  // Re-entry walks the labels, each script passing the box on if its gear is in. With puzzle40 and
  // puzzle41 at 1 and puzzle44 at 0, it goes "a1", "s1", "s2" and rests there for the third gear.
  if (var("puzzle40") >= 1) box->gotoAndStop("s1");
  // The walk started above may already have brought the box to "a2" or "a3"; the label test keeps
  // this from sending it back.
  if (var("puzzle10") >= 1 && box->currentLabel() != "a2" && box->currentLabel() != "a3") box->gotoAndStop("a2");
}

void Mgamecontainer7::mc10funs1() {
  enabletrue();
  Clip* box = sceneClip("mc10");
  if (!box) return;
  box->stop();
  turnGears(*box, false);
  if (var("puzzle41") >= 1) box->gotoAndStop("s2");
}

void Mgamecontainer7::mc10funs2() {
  enabletrue();
  Clip* box = sceneClip("mc10");
  if (!box) return;
  box->stop();
  turnGears(*box, false);
  if (var("puzzle44") >= 1) box->gotoAndStop("a2");
}

void Mgamecontainer7::mc10fun2() {
  enabletrue();
  Clip* box = sceneClip("mc10");
  if (!box) return;
  box->stop();
  turnGears(*box, false);
  // With the rope on, the box does not rest here but plays on towards "a3", where mc10fun3 ends
  // the puzzle.
  if (var("puzzle10") >= 2) {
    box->gotoAndPlay("a2");
    turnGears(*box, true);
  }
}

void Mgamecontainer7::mc10fun3() {
  // puzzle50 has to be set before the jump: the room reads it to hide the way to main2, and
  // doorfun1 reads it to open the door.
  setVar("puzzle50", 1);
  game().gotoAndStop("main1");
}

// ---- item uses ------------------------------------------------------------------------------------

void Mgamecontainer7::itemUseRules() {
  if (!gameMc) return;
  const std::string scene = game().currentLabel();
  // At most one test a release: the first target standing at its label.
  bool tried = false;
  // A use can move the clip on to its next label. A Piston dropped on mc16 at "a1" may bring it to
  // "s1", and without the mark the next rule would test the same drop a second time.
  auto at = [&](const char* clip, const char* label) -> Clip* {
    Clip* t = tried ? nullptr : sceneClip(clip);
    if (!t || t->currentLabel() != label) return nullptr;
    tried = true;
    return t;
  };
  auto single = [&](const char* clip, const char* label, int32_t item, const char* key, const char* sound) {
    if (Clip* t = at(clip, label)) objectHitFunction(item, key, t, label, sound, var(key));
  };
  // The two checks come after the use because they read the keys it may have just set; they run
  // even when the item did not fit, and then change nothing.
  auto stack = [&](const char* clip, const char* label, int32_t item, const char* key) {
    Clip* t = at(clip, label);
    if (!t) return;
    GlowVisFalseFun();
    GobjectHitFunction(item, key, t, label, "sock", var(key));
    checkfun2();
    checkfun3();
  };
  if (scene == "zoom2") single("mcm1", "a1", 1, "puzzle2", "box1op");
  if (scene == "zoom3") single("mc3", "a2", 4, "puzzle3", "plug");
  if (scene == "zoom16") {
    stack("mc16", "a1", 2, "puzzle55");
    stack("mc16", "s1", 2, "puzzle51");
  }
  if (scene == "zoom10") {
    stack("mc10", "a1", 3, "puzzle40");
    stack("mc10", "s1", 3, "puzzle41");
    stack("mc10", "s2", 3, "puzzle44");
    single("mc10", "a2", 5, "puzzle10", "ropef");
    // The rope on: the box runs on from where it stood, its gears turning.
    if (Clip* box = sceneClip("mc10"); box && var("puzzle10") >= 2) turnGears(*box, true);
  }
}

void Mgamecontainer7::checkfun2() {
  // The third gear raises puzzle10 from 0 to 1, whatever order the keys were filled in. The last
  // test keeps a finished box at 2 from falling back to 1.
  if (var("puzzle40") >= 1 && var("puzzle41") >= 1 && var("puzzle44") >= 1 && var("puzzle10") < 1) setVar("puzzle10", 1);
}

void Mgamecontainer7::checkfun3() {
  // The same pattern for the pump: both Pistons in turn puzzle16 to 1, the value task1Test waits
  // for.
  if (var("puzzle55") >= 1 && var("puzzle51") >= 1 && var("puzzle16") < 1) setVar("puzzle16", 1);
}

}  // namespace level07
