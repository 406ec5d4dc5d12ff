// The cabinet room "main2": its three cabinets opened as their puzzles are
// done, its currents, the flooded floor that drains once the pump has run;
// the order box "zoom13", the dial lock "zoom14", the piece-moving board
// "zoom15", the pump "zoom16", the items under the water "zoom17" to
// "zoom19" and the order's clue "zoom20".
#include "levels/level07/level07.hpp"

namespace level07 {

using platform::Clip;
using platform::DisplayObject;
using platform::Event;

namespace {

// Passes a null parent through as null, so a lookup can start from an unchecked sceneClip()
// result. Callers still have to test what comes back.
Clip* part(Clip* clip, const std::string& name) { return clip ? childClip(clip, name) : nullptr; }

}  // namespace

// Rebuilds the whole room from the saved puzzle variables at each entry and keeps no state of its
// own. Label scripts are attached before the jumps further down, so that "a2" of mcm24, for
// example, already has mcm24fun2 when the jump to it is made.
void Mgamecontainer7::main2Handler() {
  Clip& play = game();
  enterScene();
  task2Test();
  showPlayBar();
  if (mcGamePlayUI) hud().child("walkbtn1").visible = false;
  task1Test();
  onLabel(play.mc("mcm21"), "a1", &Mgamecontainer7::mcm21fun1);
  onLabel(play.mc("mcm22"), "a1", &Mgamecontainer7::mcm22fun1);
  onLabel(play.mc("mcm23"), "a1", &Mgamecontainer7::mcm23fun1);
  onLabel(play.mc("mcm24"), "a1", &Mgamecontainer7::mcm24fun1);
  onLabel(play.mc("mcm24"), "a2", &Mgamecontainer7::mcm24fun2);
  onLabel(play.mc("current21"), "a1", &Mgamecontainer7::current21fun1);
  onLabel(play.mc("water"), "a1", &Mgamecontainer7::waterfun1);
  onLabel(play.mc("water"), "a2", &Mgamecontainer7::waterfun2);
  Clip& power21 = play.mc("power21");
  power21.stop();
  // puzzle13 has three stages: below 1 the order is not entered, 1 means it is entered, and 2 is
  // the value handed to the fuse's pickup in mc13fun2. The room's power waits for 2, so solving
  // the box alone does not start it.
  if (var("puzzle13") == 2) {
    power21.play();
    playsoundk("volt");
  }
  Clip& power4 = play.mc("power4");
  power4.stop();
  if (var("puzzle15") == 1) power4.play();
  // puzzle32, puzzle33 and puzzle34 record that a cabinet was opened, apart from the puzzle that
  // unlocked it. With puzzle13 at 2 and puzzle32 at 0, mcm22 is unlocked but still shut, and
  // mcm22fun1 arms it.
  if (var("puzzle32") == 1) play.mc("mcm22").gotoAndStop("a2");
  if (var("puzzle33") == 1) play.mc("mcm23").gotoAndStop("a2");
  if (var("puzzle34") == 1) play.mc("mcm24").gotoAndStop("a2");
  if (var("puzzle13") == 2) {
    showNamed("zoom20", false);
    showNamed("zoom13", false);
  }
  if (var("puzzle14") == 1) {
    // The opened lock stands in the cabinet with its dials on the code.
    showNamed("mcm22.zoom14", false);
    showNamed("mcm22.lockpic", false);
    showNamed("mcm22.lockopen", true);
  }
  if (var("puzzle15") == 1) {
    showNamed("mcm23.zoom15", false);
    showNamed("mcm23.board.done", true);
  }
  if (var("puzzle16") == 1) showNamed("mcm24.zoom16", false);
  // The items lie under the water until the pump has run.
  showNamed("zoom17", var("puzzle16") == 1 && var("puzzle17") < 1);
  showNamed("zoom18", var("puzzle16") == 1 && var("puzzle18") < 1);
  showNamed("zoom19", var("puzzle16") == 1 && var("puzzle19") < 1);
  // Each cabinet depends on the puzzle before it: mcm22 on puzzle13, mcm23 on puzzle14, mcm24 on
  // puzzle15. These listeners are not taken off here when the puzzle is done, which is why
  // lockedHit tests the variables again.
  if (var("puzzle13") <= 1) play.child("mcm22").addEventListener(platform::ev::click, this, &Mgamecontainer7::lockedHit);
  if (var("puzzle14") == 0) play.child("mcm23").addEventListener(platform::ev::click, this, &Mgamecontainer7::lockedHit);
  if (var("puzzle15") == 0) play.child("mcm24").addEventListener(platform::ev::click, this, &Mgamecontainer7::lockedHit);
  // A shut cabinet's plate says what it waits for, or that a tap opens it now.
  const std::pair<const char*, bool> ready[] = {
      {"mcm22", var("puzzle13") == 2}, {"mcm23", var("puzzle14") == 1}, {"mcm24", var("puzzle15") == 1}};
  for (const auto& [cabinet, opens] : ready) {
    showNamed((std::string(cabinet) + ".waits").c_str(), !opens);
    showNamed((std::string(cabinet) + ".ready").c_str(), opens);
  }
}

// One handler serves the three cabinets and tells them apart by the name of the clip that was
// tapped. A tap on mcm22 with puzzle13 at 1 still gives the message, because the fuse has not been
// taken; at 2 the handler stays silent.
void Mgamecontainer7::lockedHit(Event& e) {
  if (!e.currentTarget) return;
  const std::string& name = e.currentTarget->name;
  bool shut = (name == "mcm22" && var("puzzle13") <= 1) || (name == "mcm23" && var("puzzle14") == 0) ||
              (name == "mcm24" && var("puzzle15") == 0);
  if (shut) MFun(7);
}

void Mgamecontainer7::mcm21fun1() {
  enabletrue();
  Clip* box = sceneClip("mcm21");
  if (!box) return;
  box->stop();
  // Only the middle stage shows "a2": the order is entered and the fuse still waits. At 2 the box
  // stays on "a1".
  if (var("puzzle13") == 1) box->gotoAndStop("a2");
}

// ---- the cabinets: each opening counts once ----------------------------------------------------

void Mgamecontainer7::mcm22fun1() {
  enabletrue();
  Clip* cabinet = sceneClip("mcm22");
  if (!cabinet) return;
  cabinet->stop();
  // The opening tap is armed only between unlocking and opening, so a cabinet already counted in
  // puzzle32 gets no listener.
  if (var("puzzle13") == 2 && var("puzzle32") < 1)
    cabinet->addEventListener(platform::ev::click, this, &Mgamecontainer7::mcm22hit);
}

// Opens the cabinet and counts it. The test of puzzle32 comes first, so that a second tap can't
// run the progress check for the same cabinet again.
void Mgamecontainer7::mcm22hit(Event&) {
  Clip* cabinet = sceneClip("mcm22");
  if (!cabinet || var("puzzle32") >= 1) return;
  cabinet->removeEventListener(platform::ev::click, this, &Mgamecontainer7::mcm22hit);
  playsoundk("daopen");
  cabinet->gotoAndStop("a2");
  setVar("puzzle32", 1);
  GlowVisFalseFun();
  NProgresscheck();
}

void Mgamecontainer7::mcm23fun1() {
  enabletrue();
  Clip* cabinet = sceneClip("mcm23");
  if (!cabinet) return;
  cabinet->stop();
  if (var("puzzle14") == 1 && var("puzzle33") < 1)
    cabinet->addEventListener(platform::ev::click, this, &Mgamecontainer7::mcm23hit);
}

// The opened cabinet shows its board: the puzzle inside is what settles it.
void Mgamecontainer7::mcm23hit(Event&) {
  Clip* cabinet = sceneClip("mcm23");
  if (!cabinet || var("puzzle33") >= 1) return;
  cabinet->removeEventListener(platform::ev::click, this, &Mgamecontainer7::mcm23hit);
  playsoundk("daopen");
  cabinet->gotoAndStop("a3");
  setVar("puzzle33", 1);
  GlowVisFalseFun();
  NProgresscheck();
}

void Mgamecontainer7::mcm24fun1() {
  enabletrue();
  Clip* cabinet = sceneClip("mcm24");
  if (!cabinet) return;
  cabinet->stop();
  if (var("puzzle15") == 1 && var("puzzle34") < 1)
    cabinet->addEventListener(platform::ev::click, this, &Mgamecontainer7::mcm24hit);
}

void Mgamecontainer7::mcm24hit(Event&) {
  Clip* cabinet = sceneClip("mcm24");
  // puzzle34 has to be set before task2Done() is asked below, so that the question is put with
  // this last opening already recorded.
  if (!cabinet || var("puzzle34") >= 1) return;
  cabinet->removeEventListener(platform::ev::click, this, &Mgamecontainer7::mcm24hit);
  cabinet->gotoAndStop("a2");
  setVar("puzzle34", 1);
  GlowVisFalseFun();
  NProgresscheck();
  // The task of the cabinets is ticked at the next entry of a room: say now
  // that it is done.
  if (task2Done() && var("tasvar2") < 1) MFun(15);
}

void Mgamecontainer7::mcm24fun2() {
  enabletrue();
  Clip* cabinet = sceneClip("mcm24");
  if (!cabinet) return;
  cabinet->stop();
  if (Clip* pump = part(cabinet, "mc91")) {
    pump->stop();
    for (const char* name : {"w1", "w2"})
      if (Clip* wheel = part(pump, name)) wheel->stop();
    // The copy stands still, showing the Pistons that are in.
    if (DisplayObject* p = pump->getChildByName("p1")) p->visible = var("puzzle55") >= 1;
    if (DisplayObject* p = pump->getChildByName("p2")) p->visible = var("puzzle51") >= 1;
  }
}

void Mgamecontainer7::current21fun1() {
  Clip* current = sceneClip("current21");
  if (!current) return;
  current->stop();
  // The current runs only once the dial lock is open; otherwise the clip stays stopped where it
  // is.
  if (var("puzzle14") == 1) current->play();
}

void Mgamecontainer7::waterfun1() {
  enabletrue();
  Clip* water = sceneClip("water");
  if (!water) return;
  water->stop();
  // With the pump run, the clip moves on to "a2", where waterfun2 decides which items still show.
  if (var("puzzle16") == 1) water->gotoAndStop("a2");
}

void Mgamecontainer7::waterfun2() {
  enabletrue();
  Clip* water = sceneClip("water");
  if (!water) return;
  water->stop();
  // Each item's picture goes with the variable of its close-up, so an item already taken is not
  // drawn again: obj7, for example, is hidden once puzzle18 reaches 1.
  for (auto [obj, key] : {std::pair{"obj6", "puzzle17"}, {"obj7", "puzzle18"}, {"obj8", "puzzle19"}})
    if (DisplayObject* o = water->getChildByName(obj)) o->visible = var(key) < 1;
}

// ---- the order box ----------------------------------------------------------------------------

void Mgamecontainer7::zoom13Handler() {
  enterCloseup("main2");
  Clip& box = game().mc("mc13");
  onLabel(box, "a1", &Mgamecontainer7::mc13fun1);
  onLabel(box, "a2", &Mgamecontainer7::mc13fun2);
  if (var("puzzle13") >= 1)
    for (int k = 1; k <= 6; ++k)
      if (Clip* lamp = part(&box, "b" + std::to_string(k))) lamp->gotoAndStop("a1");
}

void Mgamecontainer7::mc13fun1() {
  enabletrue();
  Clip* box = sceneClip("mc13");
  if (!box || !inScene("zoom13")) return;
  if (var("puzzle20") < 1) MFun(12);
  box->stop();
  if (DisplayObject* numbers = box->getChildByName("number1")) numbers->visible = var("puzzle20") == 1;
  // The lamps go to "a2" even if the box is already solved. In that case the jump below leads to
  // mc13fun2, which puts them back on "a1".
  for (int k = 1; k <= 6; ++k)
    if (Clip* lamp = part(box, "b" + std::to_string(k))) lamp->gotoAndStop("a2");
  if (var("puzzle13") >= 1) {
    box->gotoAndStop("a2");
    return;
  }
  // Holds the number of the button expected next, from 1 to 6; 7 means that all six were pressed
  // in order.
  countpuz32 = 1;
  for (int k = 1; k <= 6; ++k) {
    Clip* button = part(box, "a" + std::to_string(k));
    if (!button) continue;
    button->gotoAndStop(1);
    // Without the clue the buttons take no presses.
    if (var("puzzle20") == 1) button->addEventListener(platform::ev::mouseDown, this, &Mgamecontainer7::btn_funpuz323);
  }
}

// Checks one press against the expected button. After a1, a2 and a3 the counter is 4; pressing a6
// then puts it back to 1 and mc13fun1 returns the buttons to their first frame. The wrong press
// itself never counts as a new start, even if it was a1.
void Mgamecontainer7::btn_funpuz323(Event& e) {
  auto* button = dynamic_cast<Clip*>(e.currentTarget);
  Clip* box = sceneClip("mc13");
  if (!button || !box) return;
  playsoundk("colbulp");
  button->gotoAndStop(2);
  // Buttons are matched by clip name, so the clips must stay named a1 to a6 in the order of the
  // solution.
  if (button->name == "a" + std::to_string(countpuz32)) {
    ++countpuz32;
  } else {
    // A wrong press starts the order again from the first button.
    stopSound();
    countpuz32 = 1;
    mc13fun1();
  }
  // This must follow the reset above, because mc13fun1 calls enabletrue() and would lift the block
  // again. Input then stays off until one of the delayed calls below restores it.
  enablefalse();
  // The delayed calls hold a handle instead of this, and do nothing if the level is gone by the
  // time they run.
  platform::Handle<Mgamecontainer7> self(this);
  if (countpuz32 != 7) {
    after(100, [self] {
      if (Mgamecontainer7* level = self.get()) level->enabletrue();
    });
    return;
  }
  after(200, [self] {
    Mgamecontainer7* level = self.get();
    // The solution is recorded only if the close-up is still open after the 200 ms.
    if (!level || !level->inScene("zoom13")) return;
    // Set before the jump to "a2", since mc13fun2 reads puzzle13 to choose the state of the lamps.
    level->setVar("puzzle13", 1);
    level->enabletrue();
    Clip* b = level->sceneClip("mc13");
    for (int k = 1; k <= 6; ++k)
      if (Clip* button = part(b, "a" + std::to_string(k)))
        button->removeEventListener(platform::ev::mouseDown, level, &Mgamecontainer7::btn_funpuz323);
    if (b) b->gotoAndStop("a2");
    level->playsoundk("plug");
  });
}

void Mgamecontainer7::mc13fun2() {
  enabletrue();
  Clip* box = sceneClip("mc13");
  if (!box) return;
  box->stop();
  if (var("puzzle13") >= 1)
    for (int k = 1; k <= 6; ++k)
      if (Clip* lamp = part(box, "b" + std::to_string(k))) lamp->gotoAndStop("a1");
  Clip* fuse = part(box, "fuse");
  if (!fuse) return;
  offerPickup(fuse, 1, 4, "puzzle13", 2);
}

// ---- the dial lock ----------------------------------------------------------------------------

void Mgamecontainer7::zoom14Handler() {
  enterCloseup("main2");
  MFun(5);
  Clip& lock = game().mc("mc14");
  onLabel(lock, "a1", &Mgamecontainer7::mc14fun1);
  onLabel(lock, "a2", &Mgamecontainer7::mc14fun2);
}

void Mgamecontainer7::mc14fun1() {
  enabletrue();
  Clip* lock = sceneClip("mc14");
  if (!lock || !inScene("zoom14")) return;
  lock->stop();
  // An opened lock has nothing left to set, so the close-up hands straight back to the room.
  // mc14fun2 does the same from "a2".
  if (var("puzzle14") >= 1) {
    game().gotoAndStop("main2");
    return;
  }
  // Both dials start at their first symbol at every arming.
  for (const char* name : {"b1", "b2"})
    if (Clip* dial = part(lock, name)) dial->gotoAndStop(1);
  openLock(lock, 2, "puzzle14", ansarr2, "", "a1", "b", "volt2", nullptr, var("puzzle14"), "a1", "b");
}

void Mgamecontainer7::mc14fun2() {
  enabletrue();
  Clip* lock = sceneClip("mc14");
  if (!lock) return;
  lock->stop();
  if (var("puzzle14") == 1 && inScene("zoom14")) game().gotoAndStop("main2");
}

// ---- the piece-moving board ----------------------------------------------------------------------

void Mgamecontainer7::zoom15Handler() {
  enterCloseup("main2");
  MFun(6);
  if (mcContent) mcContent->visible = false;
  if (_mcScrollbar) _mcScrollbar->visible = false;
  if (mcGamePlayUI) mcGamePlayUI->visible = false;
  videoID3 = 3;
  Clip& board = game().mc("mc15");
  // The three phases share one script, because mc15Fun reads the phase from FinCount and not from
  // the label that was reached.
  for (const char* label : {"a1", "a2", "a3"})
    board.addFrameScript(label, [this] {
      enabletrue();
      Clip* b = sceneClip("mc15");
      if (!b || !inScene("zoom15")) return;
      b->stop();
      mc15Fun();
      openPanel(3, "zoom53");
    });
}

// Lays out the phase in FinCount. If the board stands on another frame it only jumps there, and
// the script of that frame calls this method again with frame and phase equal, so the second pass
// does the set-up.
void Mgamecontainer7::mc15Fun() {
  Clip* board = sceneClip("mc15");
  if (!board) return;
  if (board->currentFrame() != FinCount) {
    // The phase's own frame sets it up on arrival.
    board->gotoAndStop(FinCount);
    return;
  }
  if (Clip* goal = part(board, "MK_BOX")) goal->gotoAndStop(FinCount);
  for (int k = 1; k <= 25; ++k) {
    Clip* cell = part(board, "a" + std::to_string(k));
    if (!cell) continue;
    cell->filters.clear();
    // A cell's frame is its state: 1 holds a piece, 2 is empty. The phase tables are read by cell
    // number from 1 to 25, so index 0 is not used here.
    cell->gotoAndStop(kPhaseStart[FinCount][k]);
    cell->addEventListener(platform::ev::mouseDown, this, &Mgamecontainer7::onClickFDFun);
  }
}

// A move takes two taps: the first selects a piece, the second names the empty cell it goes to.
// iCount tells which tap this is, and iCount1 keeps the number of the selected cell.
void Mgamecontainer7::onClickFDFun(Event& e) {
  auto* cell = dynamic_cast<Clip*>(e.currentTarget);
  Clip* board = sceneClip("mc15");
  if (!cell || !board) return;
  // Skips the leading letter of the name, so "a17" gives 17.
  const int k = std::atoi(cell->name.c_str() + 1);
  const bool piece = cell->currentFrame() == 1;
  auto dropSelection = [&] {
    iCount = 0;
    for (int n = 1; n <= 25; ++n)
      if (Clip* c = part(board, "a" + std::to_string(n))) c->filters.clear();
  };
  ++iCount;
  if (iCount == 1) {
    if (piece) {
      iCount1 = k;
      cell->filters = {platform::GlowFilter{.color = 0xFF0000, .alpha = 1, .blurX = 6, .blurY = 6}};
    } else {
      // A first tap on an empty cell selects nothing, so the count is taken back and the next tap
      // is again a first one.
      iCount = 0;
    }
    return;
  }
  // A second tap on a piece, be it another one or the selected one itself, only drops the
  // selection. To choose a different piece the player has to tap it once more.
  if (piece) {
    dropSelection();
    return;
  }
  playsoundk("puzz3cli");
  Clip* selected = part(board, "a" + std::to_string(iCount1));
  // The permitted moves are not in a table: h1 and h2 are children of the selected cell, and a
  // target is valid if either of them overlaps it. Moving or resizing them in the artwork changes
  // the rules of the board.
  DisplayObject* h1 = selected ? selected->getChildByName("h1") : nullptr;
  DisplayObject* h2 = selected ? selected->getChildByName("h2") : nullptr;
  if ((h1 && h1->hitTestObject(*cell)) || (h2 && h2->hitTestObject(*cell))) {
    selected->gotoAndStop(2);
    cell->gotoAndStop(1);
    // Only the count is reset here; the glow is cleared by CheckFFunFin, which runs after each
    // valid move.
    iCount = 0;
    CheckFFunFin();
  } else {
    dropSelection();
  }
}

// Compares all 25 cells with the goal of the current phase and stops at the first difference. A
// cell that can't be found counts as a difference, so the phase is then not finished.
void Mgamecontainer7::CheckFFunFin() {
  Clip* board = sceneClip("mc15");
  if (!board) return;
  for (int k = 1; k <= 25; ++k)
    if (Clip* c = part(board, "a" + std::to_string(k))) c->filters.clear();
  for (int k = 1; k <= 25; ++k) {
    Clip* c = part(board, "a" + std::to_string(k));
    if (!c || c->currentFrame() != kPhaseGoal[FinCount][k]) return;
  }
  // Phases 1 and 2 lead on to the next one; only the third settles the puzzle. After the step from
  // 1 to 2 the board still stands on frame 1, so mc15Fun makes the jump.
  if (FinCount < 3) {
    ++FinCount;
    mc15Fun();
    return;
  }
  // Saved before the one-second pause, so leaving during it does not lose the solution. The
  // delayed jump is skipped if the player has already left the close-up.
  setVar("puzzle15", 1);
  platform::Handle<Mgamecontainer7> self(this);
  after(1000, [self] {
    if (Mgamecontainer7* level = self.get(); level && level->inScene("zoom15")) level->game().gotoAndStop("main2");
  });
  playsoundk("volt");
}

// Takes the answer to a request to skip the board. A refusal changes nothing but still refreshes
// the coins, and the return to the room happens only if the close-up is still open.
void Mgamecontainer7::funskip3Puzzle_1(bool granted) {
  if (granted) {
    puzzleSkipped("puzzle15");
    enabletrue();
    if (inScene("zoom15")) {
      game().gotoAndStop("main2");
      playsoundk("volt");
    }
  }
  updateCoins();
}

// ---- the pump, the items under the water, the order's clue ------------------------------------------

void Mgamecontainer7::zoom16Handler() {
  enterCloseup("main2");
  Clip& pump = game().mc("mc16");
  onLabel(pump, "a1", &Mgamecontainer7::mc16fun1);
  onLabel(pump, "s1", &Mgamecontainer7::mc16funs1);
  onLabel(pump, "a2", &Mgamecontainer7::mc16fun2);
  if (var("puzzle16") < 1) MFun(10);
}

void Mgamecontainer7::mc16fun1() {
  enabletrue();
  Clip* pump = sceneClip("mc16");
  if (!pump || !inScene("zoom16")) return;
  pump->stop();
  for (const char* name : {"w1", "w2"})
    if (Clip* wheel = part(pump, name)) wheel->stop();
  // The frames form a chain: "a1" passes on with puzzle55, "s1" with puzzle51, and "a2" returns to
  // the room. With puzzle51 set but puzzle55 not, the pump stays on "a1".
  if (var("puzzle55") >= 1) pump->gotoAndStop("s1");
}

void Mgamecontainer7::mc16funs1() {
  enabletrue();
  Clip* pump = sceneClip("mc16");
  if (!pump || !inScene("zoom16")) return;
  pump->stop();
  if (var("puzzle51") >= 1) pump->gotoAndStop("a2");
}

void Mgamecontainer7::mc16fun2() {
  enabletrue();
  Clip* pump = sceneClip("mc16");
  if (!pump || !inScene("zoom16")) return;
  pump->stop();
  game().gotoAndStop("main2");
  playsoundk("lighton");
  task1Test();
}

void Mgamecontainer7::zoomItemHandler(const char* clip, int32_t item, const char* key) {
  enterCloseup("main2");
  offerPickup(&game().mc(clip), 1, item, key);
}

void Mgamecontainer7::zoom20Handler() {
  enterCloseup("main2");
  // Looking at the clue is enough to record it. Until then mc13fun1 attaches no presses to the
  // buttons of the order box.
  setVar("puzzle20", 1);
}

}  // namespace level07
