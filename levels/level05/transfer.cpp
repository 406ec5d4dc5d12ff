// The transfer puzzle "zoom5": three pieces in a row of six slots, to be
// brought upright into slots 1 to 3 in the order 1, 2, 3. A piece steps into
// a free neighbouring slot; the rotator lifts the piece of slot 1, turns, and
// sets it down into slot 5 (upright) or back into slot 1 (turned over). The
// puzzle panel offers the paid skip, the reset through "zoom12" and the
// instructions.
#include <string>

#include "levels/level05/level05.hpp"
#include "platform/runtime.hpp"

namespace level05 {

using platform::Clip;
using platform::DisplayObject;
using platform::Event;

namespace {

constexpr int kUpright = 1, kTurned = 4;

Clip* slotOf(Clip* puzzle, int k) { return childClip(puzzle, "a" + std::to_string(k)); }

// The orientation of the piece a slot or the rotator's holder shows.
int orientation(Clip* holder) {
  Clip* mark = childClip(holder, "mc");
  return mark ? mark->currentFrame() : kUpright;
}

void setPiece(Clip* holder, int kind, int turn) {
  if (!holder) return;
  holder->gotoAndStop(kind);
  if (Clip* mark = childClip(holder, "mc")) mark->gotoAndStop(turn);
}

// The held piece shows the way it will lie once set down: upright while the
// rotator faces slot 5, as it is held while it faces slot 1. Its own
// orientation mark, which the buttons read, stays hidden under this face.
void showLanding(Clip& rotator) {
  Clip* held = childClip(&rotator, "mc");
  if (Clip* face = childClip(held, "face")) face->gotoAndStop(rotator.currentFrame() == 2 ? kUpright : orientation(held));
}

// The set-down buttons show lit only while a press would set the held piece
// down; during a turn every button dims and the puzzle says it is turning.
void showControls(Clip* p, bool turning) {
  if (!p) return;
  Clip* rotator = childClip(p, "rot_Mc");
  Clip* held = childClip(rotator, "mc");
  const bool holding = held && held->currentFrame() > 1;
  auto freeSlot = [p](int n) {
    Clip* s = slotOf(p, n);
    return s && s->currentFrame() == 1;
  };
  const bool toFirst = rotator && rotator->currentFrame() == 1 && holding && orientation(held) != kUpright && freeSlot(1);
  const bool toFifth = rotator && rotator->currentFrame() == 2 && holding && freeSlot(5);
  auto light = [p](const char* name, bool on) {
    if (DisplayObject* b = p->getChildByName(name)) b->alpha = on ? 1.0 : 0.7;
  };
  light("mc_Btn", !turning);
  light("mc_Btn1", !turning && toFirst);
  light("mc_Btn2", !turning && toFifth);
  if (DisplayObject* busy = p->getChildByName("busy")) busy->visible = turning;
}

}  // namespace

Clip* Mgamecontainer5::puzzle() const { return inScene("zoom5") ? sceneClip("mc51") : nullptr; }

void Mgamecontainer5::zoom5Handler() {
  enterZoom("main1");
  Clip& p = game().mc("mc51");
  onLabel(p, "a1", &Mgamecontainer5::mc5fun1);
  onLabel(p, "a2", &Mgamecontainer5::mc5fun2);
  onLabel(p, "a3", &Mgamecontainer5::mc5fun3);
  onLabel(p, "a4", &Mgamecontainer5::mc5fun4);
}

void Mgamecontainer5::zoom12Handler() { game().gotoAndStop("zoom5"); }

void Mgamecontainer5::mc5fun1() {
  Clip* p = puzzle();
  // The puzzle panel takes the place of the HUD and the item bar.
  if (mcGamePlayUI) mcGamePlayUI->visible = false;
  if (mcContent) mcContent->visible = false;
  if (_mcScrollbar) _mcScrollbar->visible = false;
  if (puzzle_design) puzzle_design->visible = true;
  videoID1 = 1;
  rest(p);
  if (!p) return;
  // A solved puzzle goes straight to its end.
  if (var("puzzle5") >= 3) {
    p->gotoAndStop("a4");
    return;
  }
  // The start: lamps "i1" and "i2" lit, every slot holding its starting piece
  // upright and taking presses.
  for (int k = 1; k <= 4; ++k)
    if (Clip* lamp = childClip(p, "i" + std::to_string(k))) lamp->gotoAndStop(k <= 2 ? 2 : 1);
  for (int k = 1; k <= 6; ++k) {
    Clip* s = slotOf(p, k);
    if (!s) continue;
    setPiece(s, deArr.at(static_cast<std::size_t>(k)).toInt(), kUpright);
    onPress(*s, &Mgamecontainer5::onclcikmc5Fun);
  }
  // The rotator empty and facing slot 1, its buttons armed.
  callFFun1();
  // The panel's skip and reset are armed for this puzzle.
  startpuzz1();
}

void Mgamecontainer5::callFFun1() {
  Clip* p = puzzle();
  if (!p) return;
  p->gotoAndStop(1);
  Clip& rotator = p->mc("rot_Mc");
  rotator.gotoAndStop(1);
  setPiece(childClip(rotator, "mc"), 1, kUpright);
  showLanding(rotator);
  showControls(p, false);
  onPress(p->child("mc_Btn"), &Mgamecontainer5::onclcikmc_Btn);
  onPress(p->child("mc_Btn1"), &Mgamecontainer5::onclcikmc_Btn1);
  onPress(p->child("mc_Btn2"), &Mgamecontainer5::onclcikmc_Btn2);
}

void Mgamecontainer5::startpuzz1() {
  if (!puzzle_design || !inScene("zoom5")) return;
  platform::Handle<Mgamecontainer5> self(this);
  openPuzzlePanel(1, "main1", false, [self](Event& e) {
    if (Mgamecontainer5* level = self.get()) level->resetbtnfun31(e);
  });
  if (mcContent) mcContent->visible = false;
  if (_mcScrollbar) _mcScrollbar->visible = false;
}

// ---- moves -------------------------------------------------------------------------------

void Mgamecontainer5::onclcikmc5Fun(Event& e) {
  Clip* p = puzzle();
  auto* pressed = dynamic_cast<Clip*>(e.currentTarget);
  if (!p || !pressed || pressed->name.size() < 2) return;
  const int k = std::stoi(pressed->name.substr(1));
  const int kind = pressed->currentFrame();
  if (kind > 1) {
    const int turn = orientation(pressed);
    Clip& rotator = p->mc("rot_Mc");
    Clip* held = childClip(rotator, "mc");
    auto freeSlot = [p](int n) {
      Clip* s = n >= 1 && n <= 6 ? slotOf(p, n) : nullptr;
      return s && s->currentFrame() == 1 ? s : nullptr;
    };
    Clip* target = nullptr;
    if (k == 1 && rotator.currentFrame() == 1 && held && held->currentFrame() == 1)
      target = held;
    else if (k == 1)
      target = freeSlot(2);
    else
      target = freeSlot(k - 1) ? freeSlot(k - 1) : freeSlot(k + 1);
    if (target) {
      setPiece(target, kind, turn);
      setPiece(pressed, 1, kUpright);
      if (target == held) showLanding(rotator);
    }
  }
  showControls(p, false);
  checkFFUn52();
}

void Mgamecontainer5::onclcikmc_Btn(Event&) {
  Clip* p = puzzle();
  if (!p) return;
  playsoundk("rotat");
  p->mc("rot_Mc").rotation = 0;
  showControls(p, true);
  addEventListener(platform::ev::enterFrame, this, &Mgamecontainer5::onGGhP);
  platform::rt().stage().addEventListener(platform::ev::mouseDown, this, &Mgamecontainer5::pressWhileTurning);
}

// The puzzle takes no press while the rotator turns; a press on one of its
// slots or buttons then shows it is refused.
void Mgamecontainer5::pressWhileTurning(Event& e) {
  Clip* p = puzzle();
  // Until the turn's first step the puzzle still takes the press itself.
  if (!p || !gameMc || gameMc->mouseChildren) return;
  for (const char* name : {"a1", "a2", "a3", "a4", "a5", "a6", "mc_Btn", "mc_Btn1", "mc_Btn2", "rot_Mc"}) {
    DisplayObject* part = p->getChildByName(name);
    if (part && part->visible && part->getBounds().contains({e.stageX, e.stageY})) {
      markRefused(part);
      return;
    }
  }
}

void Mgamecontainer5::endTurnWatch() {
  platform::rt().stage().removeEventListener(platform::ev::mouseDown, this, &Mgamecontainer5::pressWhileTurning);
}

void Mgamecontainer5::onGGhP(Event&) {
  Clip* p = puzzle();
  if (!p) {
    // The close-up has gone: the turn ends with it.
    hk = 0;
    removeEventListener(platform::ev::enterFrame, this, &Mgamecontainer5::onGGhP);
    endTurnWatch();
    enabletrue();
    return;
  }
  enablefalse();
  Clip& rotator = p->mc("rot_Mc");
  rotator.rotation += 5;
  ++hk;
  if (hk == (rotator.currentFrame() == 1 ? 18 : 53)) frty();
}

void Mgamecontainer5::frty() {
  hk = 0;
  enabletrue();
  removeEventListener(platform::ev::enterFrame, this, &Mgamecontainer5::onGGhP);
  endTurnWatch();
  Clip* p = puzzle();
  if (!p) return;
  Clip& rotator = p->mc("rot_Mc");
  rotator.rotation = 0;
  if (rotator.currentFrame() + 1 >= rotator.totalFrames())
    rotator.gotoAndStop(1);
  else
    rotator.gotoAndStop(rotator.currentFrame() + 1);
  Clip* held = childClip(rotator, "mc");
  if (held && held->currentFrame() > 1) setPiece(held, held->currentFrame(), kTurned);
  showLanding(rotator);
  showControls(p, false);
}

void Mgamecontainer5::onclcikmc_Btn1(Event&) {
  Clip* p = puzzle();
  if (!p) return;
  Clip& rotator = p->mc("rot_Mc");
  Clip* held = childClip(rotator, "mc");
  Clip* first = slotOf(p, 1);
  if (rotator.currentFrame() != 1 || !held || held->currentFrame() == 1 || orientation(held) == kUpright || !first ||
      first->currentFrame() != 1)
    return;
  setPiece(first, held->currentFrame(), orientation(held));
  setPiece(held, 1, kUpright);
  showControls(p, false);
}

void Mgamecontainer5::onclcikmc_Btn2(Event&) {
  Clip* p = puzzle();
  if (!p) return;
  Clip& rotator = p->mc("rot_Mc");
  Clip* held = childClip(rotator, "mc");
  Clip* fifth = slotOf(p, 5);
  if (rotator.currentFrame() != 2 || !held || held->currentFrame() == 1 || !fifth || fifth->currentFrame() != 1)
    return;
  setPiece(fifth, held->currentFrame(), kUpright);
  setPiece(held, 1, kUpright);
  showControls(p, false);
}

void Mgamecontainer5::checkFFUn52() {
  Clip* p = puzzle();
  if (!p) return;
  int right = 0;
  for (int k = 1; k <= 3; ++k) {
    Clip* lamp = childClip(p, "i" + std::to_string(k + 1));
    if (lamp) lamp->gotoAndStop(1);
    Clip* s = slotOf(p, k);
    if (s && s->currentFrame() == k + 1 && orientation(s) == kUpright) {
      if (lamp) lamp->gotoAndStop(2);
      ++right;
    }
  }
  if (right != 3) return;
  // The keys that the charger and the keypad wait for are set with the
  // solution, so that leaving during the solved animation loses nothing.
  setVar("puzzle5", 3);
  setVar("puzzle18", 1);
  setVar("puzzle22", 1);
  p->gotoAndPlay(3);
}

// ---- the solved animation ----------------------------------------------------------------

void Mgamecontainer5::mc5fun2() {
  showPlayBar();
  setVar("puzzle18", 1);
}

void Mgamecontainer5::mc5fun3() { setVar("puzzle22", 1); }

void Mgamecontainer5::mc5fun4() {
  showPlayBar();
  if (mcGamePlayUI) hud().child("walkbtn1").visible = false;
  if (Clip* p = puzzle()) p->stop();
  GlowVisFalseFun();
  if (var("tasvar1") < 1) {
    setVar("tasvar1", 1);
    taskappearfun();
  }
}

// ---- the panel's reset and skip ----------------------------------------------------------

void Mgamecontainer5::resetbtnfun31(Event&) {
  playsound("Marrowsnd");
  game().gotoAndStop("zoom12");
}

void Mgamecontainer5::funskip1Puzzle_1(bool granted) {
  if (granted) {
    puzzleSkipped("puzzle5", 3);
    setVar("puzzle18", 1);
    setVar("puzzle22", 1);
    if (Clip* p = puzzle()) p->gotoAndStop("a4");
  }
  updateCoins();
}

}  // namespace level05
