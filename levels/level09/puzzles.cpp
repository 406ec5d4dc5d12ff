// The two puzzles the welding machine waits for, each reached from the
// machine's close-up and handing the player back to it once solved or skipped:
// the laser lanes "zoom5" and the pipes "zoom6". Both carry the puzzle panel
// with one shared skip, a reset and their instructions.
#include <string>
#include <vector>

#include "levels/level09/level09.hpp"
#include "platform/runtime.hpp"
#include "platform/tween.hpp"

namespace level09 {

using platform::Clip;
using platform::DisplayObject;
using platform::Event;

namespace {

// ---- the laser lanes ----------------------------------------------------------------------

// A waypoint of a lane and the deflector that lies there.
struct Stop {
  int waypoint, deflector;
};

// The lanes top to bottom: their waypoints in order, then their lamp's waypoint.
const std::vector<Stop> kLanes[7] = {
    {},
    {{2, 1}, {3, 2}, {4, 3}},
    {{7, 1}, {8, 4}, {9, 2}, {10, 5}, {11, 3}},
    {{14, 6}, {15, 4}, {16, 5}, {17, 7}},
    {{20, 6}, {21, 8}, {22, 7}, {23, 9}},
    {{26, 10}, {27, 11}, {28, 8}, {29, 12}, {30, 13}, {31, 9}},
    {{34, 10}, {35, 11}, {36, 12}, {37, 13}},
};
constexpr int kLampWaypoint[7] = {0, 5, 12, 18, 24, 32, 38};

int laneOf(int waypoint) {
  for (int lane = 1; lane <= 6; ++lane) {
    if (kLampWaypoint[lane] == waypoint) return lane;
    for (const Stop& s : kLanes[lane])
      if (s.waypoint == waypoint) return lane;
  }
  return 0;
}

int deflectorAt(int waypoint) {
  for (int lane = 1; lane <= 6; ++lane)
    for (const Stop& s : kLanes[lane])
      if (s.waypoint == waypoint) return s.deflector;
  return 0;
}

// The deflector's waypoint on the other lane.
int otherEnd(int deflector, int waypoint) {
  for (int lane = 1; lane <= 6; ++lane)
    for (const Stop& s : kLanes[lane])
      if (s.deflector == deflector && s.waypoint != waypoint) return s.waypoint;
  return 0;
}

Clip* part(Clip* board, const std::string& name) { return board ? platform::childClip(board, name) : nullptr; }
Clip* numbered(Clip* board, const char* prefix, int k) { return part(board, prefix + std::to_string(k)); }

// Running down a lane from a waypoint (0: from the launcher): the first
// waypoint further down whose deflector still stands, else the lamp.
int nextDown(Clip* board, int lane, int from) {
  bool past = from == 0;
  for (const Stop& s : kLanes[lane]) {
    if (!past) {
      past = s.waypoint == from;
      continue;
    }
    Clip* m = numbered(board, "m", s.deflector);
    if (m && m->visible) return s.waypoint;
  }
  return kLampWaypoint[lane];
}

// ---- the pipes ------------------------------------------------------------------------------

constexpr unsigned any(std::initializer_list<int> frames) {
  unsigned mask = 0;
  for (int f : frames) mask |= 1u << f;
  return mask;
}

// One rule of the lighting pass: the first piece at one of its frames, a lit
// piece (0: none), a second piece at one of its frames (0: none), or for the
// pieces against a source, that source; then the piece lit and the end reached.
struct Flow {
  int piece;
  unsigned frames;
  int lit;
  int other;
  unsigned otherFrames;
  int lights;
  int source = 0;
  int end = 0;
};

const Flow kFlows[] = {
    {1, any({1, 4}), 0, 0, 0, 1, 1},
    {3, any({1, 2}), 0, 0, 0, 3, 1},
    {2, any({2, 3}), 0, 0, 0, 2, 2},
    {6, any({1, 4}), 0, 0, 0, 6, 2},
    {4, any({1, 4}), 1, 1, any({3, 4}), 4},
    {3, any({3}), 4, 4, any({4}), 3},
    {3, any({3}), 3, 7, any({2, 3}), 7},
    {3, any({2}), 0, 4, any({3, 4}), 4},
    {1, any({3}), 4, 0, 0, 1},
    {7, any({3}), 7, 8, any({2, 3}), 8},
    {4, any({3}), 4, 8, any({3, 4}), 8},
    {8, any({3}), 8, 7, any({3, 4}), 7},
    {8, any({2}), 8, 11, any({1, 4}), 11},
    {11, any({1}), 11, 12, any({1}), 12},
    {11, any({1}), 11, 12, any({4}), 12, 0, 15},
    {6, any({4}), 6, 5, any({2, 3}), 5},
    {2, any({3}), 2, 5, any({1, 2}), 5},
    {5, any({2}), 5, 6, any({3}), 6},
    {6, any({2, 3}), 6, 10, any({3, 4}), 10},
    {10, any({2, 3}), 10, 9, any({3, 4}), 9},
    {9, any({4}), 9, 14, any({1, 2}), 14},
    {14, any({1}), 14, 13, any({3}), 13},
    {14, any({1}), 14, 13, any({2}), 13, 0, 16},
};

Clip* flowHalf(Clip* piece, const char* half) { return part(part(piece, "nk"), half); }

bool lit(Clip* piece) {
  Clip* n1 = flowHalf(piece, "n1");
  return n1 && n1->currentFrame() == 2;
}

void light(Clip* piece, int frame) {
  for (const char* half : {"n1", "n2"})
    if (Clip* h = flowHalf(piece, half)) h->gotoAndStop(frame);
}

}  // namespace

void Mgamecontainer9::registerPuzzles() {
  scene("zoom5", [this] { zoom5Handler(); });
  scene("zoom6", [this] { zoom6Handler(); });
  instructionFrames = {{"zoom5", 8}, {"zoom6", 7}};
}

bool Mgamecontainer9::enterPuzzle(const char* solved) {
  // Solved already: straight back to the machine.
  if (var(solved) >= 1) {
    game().gotoAndStop("zoom4");
    return false;
  }
  enterCloseup("main1");
  if (mcContent) mcContent->visible = false;
  if (_mcScrollbar) _mcScrollbar->visible = false;
  if (mcGamePlayUI) mcGamePlayUI->visible = false;
  return true;
}

void Mgamecontainer9::armPanel(void (Mgamecontainer9::*reset)(Event&)) {
  // Both puzzles share the panel's second slot, and so its skip; no video is sold.
  platform::Handle<Mgamecontainer9> self(this);
  openPuzzlePanel(2, "main1", false, [self, reset](Event& e) {
    if (Mgamecontainer9* level = self.get()) (level->*reset)(e);
  });
}

void Mgamecontainer9::backToMachine(const char* from) {
  std::string scene = from;
  platform::Handle<Mgamecontainer9> self(this);
  after(1000, [self, scene] {
    Mgamecontainer9* level = self.get();
    // Left meanwhile: the player is elsewhere and stays there.
    if (!level || !level->inScene(scene.c_str())) return;
    // The machine's own state decides whether input stays on.
    level->enabletrue();
    level->game().gotoAndStop("zoom4");
  });
}

// ---- the laser lanes ------------------------------------------------------------------------

void Mgamecontainer9::zoom5Handler() {
  if (!enterPuzzle("puzzle6")) return;
  stK = PsetNo = preNRo = 0;
  TweenStart = false;
  Clip* board = sceneClip("puzz1");
  if (Clip* beam = part(board, "GlowMc1")) {
    beam->x = beam->y = -100;
    beam->visible = false;
  }
  for (int k = 1; k <= 13; ++k)
    if (Clip* m = numbered(board, "m", k)) m->visible = true;
  for (int k = 1; k <= 6; ++k) {
    if (Clip* lamp = numbered(board, "L", k)) lamp->gotoAndStop(1);
    if (Clip* launcher = numbered(board, "k", k)) {
      launcher->gotoAndStop(1);
      launcher->visible = true;
      onPress(*launcher, &Mgamecontainer9::onchjuo);
    }
  }
  if (Clip* lamp = numbered(board, "L", 2)) lamp->gotoAndStop(2);
  if (Clip* lamp = numbered(board, "L", 4)) lamp->gotoAndStop(2);
  if (Clip* lamp = numbered(board, "L", 6)) lamp->gotoAndStop(3);
  startpuzz5();
}

void Mgamecontainer9::startpuzz5() { armPanel(&Mgamecontainer9::resetbtnfun4); }

void Mgamecontainer9::resetbtnfun4(Event&) {
  playsound("Marrowsnd");
  game().gotoAndStop("zoom51");
}

void Mgamecontainer9::onchjuo(Event& e) {
  auto* launcher = dynamic_cast<Clip*>(e.currentTarget);
  Clip* board = sceneClip("puzz1");
  playsound("Marrowsnd");
  if (!launcher || !board || launcher->currentFrame() != 1) return;
  // Lamps 2 and 4 always count as lit; lamp 6 only until the next shot.
  if (Clip* lamp = numbered(board, "L", 2)) lamp->gotoAndStop(2);
  if (Clip* lamp = numbered(board, "L", 4)) lamp->gotoAndStop(2);
  if (Clip* lamp = numbered(board, "L", 6)) lamp->gotoAndStop(3);
  launcher->gotoAndStop(2);
  launcher->visible = false;
  Clip* beam = part(board, "GlowMc1");
  if (!beam) return;
  beam->x = launcher->x;
  beam->y = launcher->y;
  beam->visible = true;
  enablefalse();
  playsoundk("laser");
  stK = std::atoi(launcher->name.c_str() + 1);
  TweenStart = true;
  callTwee();
}

void Mgamecontainer9::callTwee() {
  Clip* board = sceneClip("puzz1");
  if (!board || stK < 1 || stK > 6) return;
  PsetNo = 0;
  preNRo = nextDown(board, stK, 0);
  Clip* beam = part(board, "GlowMc1");
  Clip* to = numbered(board, "w", preNRo);
  if (!beam || !to) return;
  platform::Handle<Mgamecontainer9> self(this);
  platform::tween(*beam, 300, platform::TweenTo{.x = to->x, .y = to->y}, platform::Ease::QuadOut, [self] {
    if (Mgamecontainer9* level = self.get()) level->TROncompleteFunction2();
  });
}

void Mgamecontainer9::TROncompleteFunction2() {
  Clip* board = sceneClip("puzz1");
  if (!board || !inScene("zoom5") || !TweenStart) return;
  int at = preNRo, lane = laneOf(at);
  Clip* beam = part(board, "GlowMc1");
  if (!beam || lane == 0) return;
  if (at == kLampWaypoint[lane]) {
    if (Clip* lamp = numbered(board, "L", lane)) lamp->gotoAndStop(2);
    beam->visible = false;
    beam->x = beam->y = -100;
    TweenStart = false;
    stK = 0;
    checkFF();
    return;
  }
  int deflector = deflectorAt(at);
  int next = 0;
  if (PsetNo != 0 && deflectorAt(PsetNo) == deflector) {
    // Across: the deflector is used up and the beam runs on down this lane.
    if (Clip* m = numbered(board, "m", deflector)) m->visible = false;
    next = nextDown(board, lane, at);
  } else {
    next = otherEnd(deflector, at);
  }
  Clip* to = numbered(board, "w", next);
  if (!to) return;
  PsetNo = at;
  preNRo = next;
  platform::Handle<Mgamecontainer9> self(this);
  platform::tween(*beam, 300, platform::TweenTo{.x = to->x, .y = to->y}, platform::Ease::QuadOut, [self] {
    if (Mgamecontainer9* level = self.get()) level->TROncompleteFunction2();
  });
}

void Mgamecontainer9::checkFF() {
  Clip* board = sceneClip("puzz1");
  for (int k = 1; k <= 6; ++k) {
    Clip* lamp = numbered(board, "L", k);
    if (!lamp || lamp->currentFrame() != 2) {
      enabletrue();
      return;
    }
  }
  setVar("puzzle6", 1);
  NProgresscheck();
  backToMachine("zoom5");
}

// ---- the pipes ------------------------------------------------------------------------------

void Mgamecontainer9::zoom6Handler() {
  if (!enterPuzzle("puzzle5")) return;
  Clip* board = sceneClip("puzz2");
  for (int k = 1; k <= 14; ++k) {
    Clip* piece = numbered(board, "a", k);
    if (!piece) continue;
    piece->gotoAndStop(1);
    if (Clip* mark = part(piece, "mc")) mark->gotoAndStop(1);
    light(piece, 1);
    onPress(*piece, &Mgamecontainer9::onclickFun);
  }
  for (int k : {15, 16}) {
    if (Clip* end = numbered(board, "a", k)) {
      end->gotoAndStop(1);
      if (Clip* mark = part(end, "mc")) mark->gotoAndStop(1);
    }
  }
  finishTin = false;
  startpuzz4();
  checkFFR();
}

void Mgamecontainer9::startpuzz4() { armPanel(&Mgamecontainer9::resetbtnfun6); }

void Mgamecontainer9::resetbtnfun6(Event&) { game().gotoAndStop("zoom52"); }

void Mgamecontainer9::onclickFun(Event& e) {
  auto* piece = dynamic_cast<Clip*>(e.currentTarget);
  playsound("Marrowsnd");
  if (!piece || finishTin) return;
  // Four turns; the last frame stands for the first.
  int next = piece->currentFrame() + 1;
  piece->gotoAndStop(next >= piece->totalFrames() ? 1 : next);
  checkFFR();
}

void Mgamecontainer9::checkFFR() {
  Clip* board = sceneClip("puzz2");
  if (!board) return;
  Clip* pieces[15] = {};
  for (int k = 1; k <= 14; ++k) {
    pieces[k] = numbered(board, "a", k);
    if (!pieces[k]) return;
    if (Clip* mark = part(pieces[k], "mc")) mark->gotoAndStop(1);
    light(pieces[k], 1);
  }
  Clip* ends[3] = {nullptr, numbered(board, "a", 15), numbered(board, "a", 16)};
  for (Clip* end : {ends[1], ends[2]})
    if (Clip* mark = part(end, "mc")) mark->gotoAndStop(1);
  auto at = [&](int k, unsigned frames) { return (frames >> pieces[k]->currentFrame() & 1u) != 0; };
  // One pass in this order reaches every piece the water can reach.
  for (const Flow& f : kFlows) {
    if (!at(f.piece, f.frames)) continue;
    if (f.lit && !lit(pieces[f.lit])) continue;
    if (f.other && !at(f.other, f.otherFrames)) continue;
    if (f.source) {
      Clip* source = numbered(board, "p", f.source);
      Clip* flow = part(pieces[f.piece], "nk");
      if (!source || !flow || !flow->hitTestObject(*source)) continue;
    }
    light(pieces[f.lights], 2);
    if (f.source) playsound("Mpasscurrent");
    if (f.end)
      if (Clip* mark = part(ends[f.end - 14], "mc")) mark->gotoAndStop(2);
  }
  auto reached = [](Clip* end) {
    Clip* mark = part(end, "mc");
    return mark && mark->currentFrame() == 2;
  };
  if (!reached(ends[1]) || !reached(ends[2]) || var("puzzle5") >= 1) return;
  setVar("puzzle5", 1);
  NProgresscheck();
  finishTin = true;
  // Nothing is left to skip.
  if (puzzle_design) puzzle_design->visible = false;
  backToMachine("zoom6");
}

// ---- the shared skip --------------------------------------------------------------------------

void Mgamecontainer9::add_skip2fun(Event& e) {
  skipFor = game().currentLabel();
  bool solved = skipFor == "zoom6" ? var("puzzle5") >= 1 || finishTin : var("puzzle6") >= 1;
  // A solved puzzle has nothing to sell.
  if (solved) {
    playsound("Marrowsnd");
    return;
  }
  LevelEngine::add_skip2fun(e);
}

void Mgamecontainer9::funskip2Puzzle_1(bool granted) {
  if (skipFor == "zoom6") {
    funskip2Puzzle_3(granted);
    return;
  }
  if (granted && var("puzzle6") < 1) {
    puzzleSkipped("puzzle6");
    NProgresscheck();
    enablefalse();
    backToMachine("zoom5");
  }
  updateCoins();
}

void Mgamecontainer9::funskip2Puzzle_3(bool granted) {
  if (granted && var("puzzle5") < 1) {
    puzzleSkipped("puzzle5");
    NProgresscheck();
    backToMachine("zoom6");
  }
  updateCoins();
}

}  // namespace level09
