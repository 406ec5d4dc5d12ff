// The sliding blocks that lock the cabinet ("zoom8", back to "zoom7"): the
// player selects one of ten blocks and holds an arrow; the block slides 5 px
// a frame until it meets a wall, the facing edge of another block, or the
// press ends. Block a5 brought to the exit solves it. The puzzle panel gives
// the skip, the reset, the instructions and the hint; only the result key
// outlasts the visit.
#include "levels/level06/level06.hpp"

namespace level06 {

using platform::Clip;
using platform::DisplayObject;
using platform::Event;

namespace ev = platform::ev;

Clip* Mgamecontainer6::board() const { return inScene("zoom8") ? sceneClip("puzz61") : nullptr; }

void Mgamecontainer6::zoom8Handler() {
  enterZoom("zoom7");
  Clip& b = game().mc("puzz61");
  onLabel(b, "a1", &Mgamecontainer6::mc8fun1);
  onLabel(b, "a2", &Mgamecontainer6::mc8fun2);
}

void Mgamecontainer6::mc8fun1() {
  Clip* b = board();
  if (!b) return;
  // The puzzle panel takes the place of the HUD and the item bar.
  store("saved", "saved");
  if (mcGamePlayUI) mcGamePlayUI->visible = false;
  if (mcContent) mcContent->visible = false;
  if (_mcScrollbar) _mcScrollbar->visible = false;
  if (puzzle_design) puzzle_design->visible = true;
  enabletrue();
  b->stop();
  // A solved board goes on to "a2", which returns to the cabinet.
  if (var("puzzle20") >= 1) {
    b->gotoAndStop("a2");
    return;
  }
  // A fresh board has no block selected.
  sr1 = 0;
  startpuzz();
  for (int k = 1; k <= 10; ++k)
    if (Clip* block = childClip(b, "a" + std::to_string(k))) onPress(*block, &Mgamecontainer6::onclickMFun);
  for (int k = 1; k <= 4; ++k)
    if (Clip* arrow = childClip(b, "n" + std::to_string(k))) onPress(*arrow, &Mgamecontainer6::onclickMFunr);
}

void Mgamecontainer6::startpuzz() {
  platform::Handle<Mgamecontainer6> self(this);
  openPuzzlePanel(1, "zoom7", false, [self](Event& e) {
    if (Mgamecontainer6* level = self.get()) level->resetbtnfun3(e);
  });
}

void Mgamecontainer6::onclickMFun(Event& e) {
  Clip* b = board();
  auto* pressed = dynamic_cast<Clip*>(e.currentTarget);
  if (!b || !pressed || pressed->name.size() < 2) return;
  sr1 = std::stoi(pressed->name.substr(1));
  for (int k = 1; k <= 10; ++k)
    if (Clip* block = childClip(b, "a" + std::to_string(k))) block->filters.clear();
  pressed->filters = {myGlow};
}

void Mgamecontainer6::onclickMFunr(Event& e) {
  auto* arrow = dynamic_cast<Clip*>(e.currentTarget);
  if (sr1 == 0 || !arrow || arrow->name.size() < 2) return;
  sr2 = std::stoi(arrow->name.substr(1));
  addEventListener(ev::enterFrame, this, &Mgamecontainer6::oncGGth);
  game().addEventListener(ev::mouseUp, this, &Mgamecontainer6::oncGGth2);
}

void Mgamecontainer6::endHold() {
  removeEventListener(ev::enterFrame, this, &Mgamecontainer6::oncGGth);
  if (gameMc) gameMc->removeEventListener(ev::mouseUp, this, &Mgamecontainer6::oncGGth2);
}

bool Mgamecontainer6::checkanss() {
  Clip* b = board();
  Clip* target = b ? childClip(b, "a5") : nullptr;
  Clip* exit = b ? childClip(b, "i11") : nullptr;
  DisplayObject* top = target ? target->getChildByName("h1") : nullptr;
  DisplayObject* edge = exit ? exit->getChildByName("h3") : nullptr;
  if (!top || !edge || !top->hitTestObject(*edge)) return false;
  endHold();
  setVar("puzzle20", 1);
  b->gotoAndStop("a2");
  return true;
}

void Mgamecontainer6::oncGGth(Event&) {
  Clip* b = board();
  Clip* block = b ? childClip(b, "a" + std::to_string(sr1)) : nullptr;
  if (!block) {
    endHold();
    return;
  }
  // A block already at the exit solves the puzzle before it moves.
  if (checkanss()) return;
  // One step in the arrow's direction: n1 up, n2 right, n3 down, n4 left.
  const double dx = sr2 == 2 ? sr3 : sr2 == 4 ? -sr3 : 0;
  const double dy = sr2 == 1 ? -sr3 : sr2 == 3 ? sr3 : 0;
  block->x += dx;
  block->y += dy;
  playsoundk("puzzle2");
  auto moveBack = [&] {
    block->x -= dx;
    block->y -= dy;
    endHold();
  };
  // A step into a wall is taken back and ends the hold.
  for (int k = 1; k <= 4; ++k) {
    DisplayObject* wall = b->getChildByName("hit" + std::to_string(k));
    if (wall && block->hitTestObject(*wall)) {
      moveBack();
      playsoundk("puzzle2");
      return;
    }
  }
  // So is a step onto the facing edge of any other block.
  const char* facing = sr2 == 1 ? "h3" : sr2 == 3 ? "h1" : sr2 == 2 ? "h4" : "h2";
  for (int k = 1; k <= 10; ++k) {
    if (k == sr1) continue;
    Clip* other = childClip(b, "a" + std::to_string(k));
    DisplayObject* strip = other ? other->getChildByName(facing) : nullptr;
    if (strip && block->hitTestObject(*strip)) {
      moveBack();
      break;
    }
  }
  // A block that has reached the exit solves the puzzle at once.
  checkanss();
}

void Mgamecontainer6::oncGGth2(Event&) {
  endHold();
  checkanss();
}

void Mgamecontainer6::mc8fun2() {
  showPlayBar();
  enabletrue();
  if (Clip* b = sceneClip("puzz61")) b->stop();
  setVar("puzzle20", var("puzzle20"));
  if (!inScene("zoom8")) return;
  game().gotoAndStop("zoom7");
  playsoundk("dooropen");
}

void Mgamecontainer6::resetbtnfun3(Event&) {
  endHold();
  playsound("Marrowsnd");
  game().gotoAndStop("zoom14");
}

}  // namespace level06
