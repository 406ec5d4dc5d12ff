// The tile puzzle "zoom51": six tiles in the upper row of twelve cells are
// dragged one at a time into the lower row until they spell the way out; the
// puzzle panel takes the HUD's place with its skip, video and reset.
#include <string>

#include "levels/level01/level01.hpp"
#include "platform/runtime.hpp"

namespace level01 {

using platform::Clip;
using platform::DisplayObject;
using platform::Event;

namespace ev = platform::ev;

namespace {

// Cells are the clips "a1" to "a12", and FraArr, corArr1 and corArr2 are read with the same
// numbers, so entry 0 of those tables is not used here.
constexpr int kCells = 12;
// A cell's current frame records what it holds: on frame 7 it has no tile and can take one, on
// another frame the number is the tile itself.
constexpr int32_t kEmpty = 7;

}  // namespace

// Null once the game has left "zoom51", which can happen in the middle of a drag, so callers test
// the result each time.
Clip* Mgamecontainer1::tileBoard() const {
  if (!gameMc || gameMc->currentLabel() != "zoom51") return nullptr;
  return dynamic_cast<Clip*>(gameMc->getChildByName("mc51"));
}

void Mgamecontainer1::zoom51Handler() {
  Clip& play = game();
  // Back leads to the room; the hint markers, the HUD and the tutorial's
  // overlay make way for the board.
  enterZoom("main1");
  playsound("Mpasscurrent");
  GlowVisFalseFun();
  if (mcGamePlayUI) mcGamePlayUI->visible = false;
  hintcount = 0;
  hintnewvar = true;
  if (DisplayObject* overlay = play.getChildByName("tutorial")) overlay->visible = false;
  videoID1 = 1;
  // At "a2" the board lays out its tiles; a solved one goes on to "a3", which
  // leads back to the room.
  Clip& board = play.mc("mc51");
  // The scripts are registered before the jump to "a2" below, so that mc51fun2 is in place when
  // the board arrives there.
  board.addFrameScript("a1", [this] { mc51fun1(); });
  board.addFrameScript("a2", [this] { mc51fun2(); });
  board.addFrameScript("a3", [this] { mc51fun3(); });
  board.gotoAndStop("a2");
  enabletrue();
}

void Mgamecontainer1::mc51fun1() {
  enabletrue();
  if (var("puzzle3") >= 1)
    if (Clip* board = tileBoard()) board->gotoAndStop("a2");
}

void Mgamecontainer1::mc51fun2() {
  enabletrue();
  Clip* board = tileBoard();
  if (!board) return;
  // puzzle3 is 2 whether the board was solved or skipped; a later visit then passes straight to
  // "a3" and deals no tiles.
  if (var("puzzle3") >= 2)
    board->gotoAndStop("a3");
  else
    puzzleFun1();
}

void Mgamecontainer1::mc51fun3() {
  GlowVisFalseFun();
  after(300, [this] { backFromPuzzle(); });
}

void Mgamecontainer1::backFromPuzzle() {
  Clip& play = game();
  play.gotoAndStop("main1");
  // puzdemofun sets puzzle45 when the note is closed, so the note comes up after the puzzle until
  // it has been closed once. It is shown after the jump because tutorialRoomEntry hides it.
  if (var("puzzle45") < 1) {
    if (auto* note = dynamic_cast<Clip*>(play.getChildByName("puzdemo"))) {
      note->visible = true;
      if (auto* text = dynamic_cast<Clip*>(note->getChildByName("txt"))) showLanguage(*text);
      hintnewvar = false;
    }
  }
}

void Mgamecontainer1::puzzleFun1() {
  Clip* board = tileBoard();
  if (!board) return;
  // "a13" lies outside the twelve cells: it takes no tile and no press, and only changes its look
  // together with them when the board is solved.
  Clip& key = board->mc("a13");
  key.gotoAndStop(1);
  key.mc("mc").gotoAndStop(1);
  for (int k = 1; k <= kCells; ++k) {
    Clip& cell = board->mc("a" + std::to_string(k));
    cell.gotoAndStop(FraArr[k]);
    // The inner "mc" is fetched after the frame change, so each frame used, the empty one too,
    // must hold it; the drop test measures against it.
    cell.mc("mc").gotoAndStop(1);
    onPress(cell, &Mgamecontainer1::onclickFFun1);
  }
  startpuzz();
}

void Mgamecontainer1::startpuzz() {
  // armPuzzlePanel uses puzzle_design without a test, so the check has to come first.
  if (!puzzle_design) return;
  armPuzzlePanel(1);
  // the video's price tag stays as it is
}

// The panel in the HUD's place for the puzzle of slot 1 (tiles) or 2 (dials):
// only the puzzle on screen answers its skip, video and reset buttons.
void Mgamecontainer1::armPuzzlePanel(int slot) {
  const bool tiles = slot == 1;
  puzzle_design->visible = true;
  updateCoinsPuzzle();
  Clip& skip = puzzle_design->mc("skipbtn");
  Clip& video = puzzle_design->mc("videobtn");
  Clip& reset = puzzle_design->mc("resetbtn");
  // Both puzzles share these buttons. The other puzzle's handlers come off first, or one press
  // would act on both.
  offPress(skip, tiles ? &LevelEngine::add_skip2fun : &LevelEngine::add_skip1fun);
  offPress(video, tiles ? &LevelEngine::add_video2fun : &LevelEngine::add_video1fun);
  offPress(reset, tiles ? &Mgamecontainer1::resetbtnfun4 : &Mgamecontainer1::resetbtnfun3);
  onPress(skip, tiles ? &LevelEngine::add_skip1fun : &LevelEngine::add_skip2fun);
  onPress(video, tiles ? &LevelEngine::add_video1fun : &LevelEngine::add_video2fun);
  (tiles ? videobtn1 : videobtn2) = &video;
  reset.visible = true;
  onPress(reset, tiles ? &Mgamecontainer1::resetbtnfun3 : &Mgamecontainer1::resetbtnfun4);
  puzzle_design->child("identy").visible = true;
  onPress(puzzle_design->child("identy"), &LevelEngine::identyFun);
  onPress(puzzle_design->child("hint_btn"), &Mgamecontainer1::NBghintFun);
  skip.child("txt").visible = !owned("SSKarrShownHint", helpKey(slot));
}

// ---- moving a tile ------------------------------------------------------------------

void Mgamecontainer1::onclickFFun1(Event& e) {
  GlowVisFalseFun();
  auto* cell = dynamic_cast<Clip*>(e.currentTarget);
  Clip* board = tileBoard();
  if (!cell || !board) return;
  // The cell number is read from the name: "a11" gives 11. A name without digits after its first
  // letter would make std::stoi throw.
  puz51v = std::stoi(cell->name.substr(1));
  int32_t piece = cell->currentFrame();
  if (piece == kEmpty) return;
  auto* drag = dynamic_cast<Clip*>(game().getChildByName("mobj"));
  // Tested before the cell is emptied, so that without the drag clip the tile stays where it was.
  if (!drag) return;
  cell->visible = false;
  cell->gotoAndStop(kEmpty);
  dragPiece = piece;
  drag->gotoAndStop(piece);
  drag->visible = true;
  platform::Point at = game().globalToLocal({e.stageX, e.stageY});
  drag->x = at.x;
  drag->y = at.y;
  // The stage is listened to, not the cell, because the pointer leaves the cell during the drag
  // and may be released elsewhere.
  if (platform::Stage* stage = game().stage()) {
    stage->addEventListener(ev::mouseMove, this, &Mgamecontainer1::onclickFFun222);
    stage->addEventListener(ev::mouseUp, this, &Mgamecontainer1::onclickFFun22233);
  }
}

void Mgamecontainer1::stopTileDrag() {
  if (gameMc)
    if (platform::Stage* stage = gameMc->stage()) {
      stage->removeEventListener(ev::mouseMove, this, &Mgamecontainer1::onclickFFun222);
      stage->removeEventListener(ev::mouseUp, this, &Mgamecontainer1::onclickFFun22233);
    }
}

// The tile in hand goes back to the cell it came from.
void Mgamecontainer1::returnTile() {
  // Undoes onclickFFun1: the origin gets its frame back from dragPiece and is shown again. It also
  // serves in mid-drag, hence the removal of the listeners.
  stopTileDrag();
  if (auto* drag = dynamic_cast<Clip*>(game().getChildByName("mobj"))) drag->visible = false;
  Clip* board = tileBoard();
  if (!board || puz51v < 1 || puz51v > kCells) return;
  Clip& origin = board->mc("a" + std::to_string(puz51v));
  origin.gotoAndStop(dragPiece);
  origin.visible = true;
}

// Touching one of "hit1" to "hit4" is no valid drop: both callers answer true by sending the tile
// back. A zone that is not on stage is passed over.
bool Mgamecontainer1::onDropZone(const DisplayObject& part) const {
  for (int k = 1; k <= 4; ++k)
    if (DisplayObject* zone = game().getChildByName("hit" + std::to_string(k)); zone && zone->hitTestObject(part))
      return true;
  return false;
}

void Mgamecontainer1::onclickFFun222(Event& e) {
  GlowVisFalseFun();
  auto* drag = dynamic_cast<Clip*>(game().getChildByName("mobj"));
  // The listeners sit on the stage and outlast the board, so they are removed here if the view
  // changed during the drag.
  if (!drag || !tileBoard()) {
    stopTileDrag();
    return;
  }
  platform::Point at = game().globalToLocal({e.stageX, e.stageY});
  drag->x = at.x;
  drag->y = at.y;
  // A touch ends the drag at once. With the listeners gone the later release does nothing, and the
  // board is as it was before the press.
  if (onDropZone(drag->child("mc"))) {
    returnTile();
    playsound("fix");
  }
}

void Mgamecontainer1::onclickFFun22233(Event&) {
  stopTileDrag();
  auto* drag = dynamic_cast<Clip*>(game().getChildByName("mobj"));
  Clip* board = tileBoard();
  if (!drag || !board) return;
  if (onDropZone(*drag)) {
    returnTile();
    playsound("fix");
  } else {
    DisplayObject& part = drag->child("mc");
    bool taken = false;
    for (int k = 1; k <= kCells && !taken; ++k) {
      // The origin is empty during the drag and would match too. Skipping it lets a tile that
      // overlaps both its origin and an empty neighbour move on; with no neighbour hit, returnTile
      // restores it.
      if (k == puz51v) continue;
      Clip& cell = board->mc("a" + std::to_string(k));
      // The lowest-numbered empty cell touched wins: a tile over empty "a8" and "a9" lands in
      // "a8".
      if (cell.currentFrame() != kEmpty || !cell.child("mc").hitTestObject(part)) continue;
      cell.gotoAndStop(dragPiece);
      cell.visible = true;
      drag->visible = false;
      playsound("fix");
      taken = true;
    }
    if (!taken) returnTile();
  }
  checkFFun151();
}

void Mgamecontainer1::checkFFun151() {
  Clip* board = tileBoard();
  if (!board) return;
  // Two layouts count as solved. Each flag drops at its first mismatch and stays down, and an
  // empty cell compares as 7, so the tables must list the empty cells as well.
  bool first = true, second = true;
  for (int k = 1; k <= kCells; ++k) {
    Clip& cell = board->mc("a" + std::to_string(k));
    cell.filters.clear();
    cell.mc("mc").gotoAndStop(1);
    first = first && cell.currentFrame() == corArr1[k];
    second = second && cell.currentFrame() == corArr2[k];
  }
  if (!first && !second) return;
  setVar("puzzle3", 2);
  NProgresscheck();
  // A solved board needs its instruction no more.
  if (DisplayObject* rule = game().getChildByName("rule")) rule->visible = false;
  for (int k = 1; k <= 13; ++k) board->mc("a" + std::to_string(k)).mc("mc").gotoAndStop(2);
  enablefalse();
  playsound("puzfix");
  board->play();
}

void Mgamecontainer1::resetbtnfun3(Event&) {
  Clip* board = tileBoard();
  if (!board) return;
  Clip& key = board->mc("a13");
  key.gotoAndStop(1);
  key.mc("mc").gotoAndStop(1);
  for (int k = 1; k <= kCells; ++k) {
    Clip& cell = board->mc("a" + std::to_string(k));
    cell.filters.clear();
    // Cells that tiles were dragged from may still be hidden. The press handlers from puzzleFun1
    // stay on and are not added again.
    cell.visible = true;
    cell.gotoAndStop(FraArr[k]);
    cell.mc("mc").gotoAndStop(1);
  }
  playsound("Marrowsnd");
}

// ---- skip of slot 1 -------------------------------------------------------------------

void Mgamecontainer1::add_skip1fun(Event&) {
  game().gotoAndStop("zoom51");
  playsound("Marrowsnd");
  // During the tutorial the skip is granted at once; afterwards yes_skip11 decides how it goes on.
  if (!tutorialOver())
    funskip1Puzzle_1(true);
  else
    yes_skip11();
}

void Mgamecontainer1::funskip1Puzzle_1(bool granted) {
  if (granted) {
    // The same value a solved board sets, so later checks of puzzle3 treat both alike.
    setVar("puzzle3", 2);
    puzzleSkipped("puzzle44");
    NProgresscheck();
    after(10, [this] { backFromPuzzle(); });
  }
  updateCoins();
}

}  // namespace level01
