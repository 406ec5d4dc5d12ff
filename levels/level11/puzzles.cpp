// The puzzle scenes: the sliding puzzle "zoom4", the tile puzzle "zoom12",
// the dial lock "zoom10", the dialogue "zoom6" and the card reader "zoom7",
// with the puzzle panel of the first two and their resets "zoom13", "zoom14".
#include <cstdlib>
#include <string>

#include "levels/level11/level11.hpp"
#include "platform/runtime.hpp"
#include "platform/tween.hpp"

namespace level11 {

using platform::Clip;
using platform::Event;

namespace {

// A null parent gives null, so lookups can be nested, as in part(part(talk, "txt1"), "txt"), and
// the caller tests only the final result.
Clip* part(const Clip* parent, const std::string& name) { return parent ? platform::childClip(parent, name) : nullptr; }

// The number at the end of an instance name ("a12" -> 12, "btn3" -> 3).
int numberOf(const platform::DisplayObject* obj, std::size_t prefix) {
  // Zero means no number: a null object, a name no longer than the prefix, or a tail that does not
  // start with digits. Cells, arrows and options are numbered from 1, so callers can treat 0 as
  // nothing hit.
  if (!obj || obj->name.size() <= prefix) return 0;
  return std::atoi(obj->name.c_str() + prefix);
}

// The side a neighbour shows towards a cell: left faces right, up faces down.
constexpr int kFacing[5] = {0, 2, 1, 4, 3};

}  // namespace

void Mgamecontainer11::registerPuzzles() {
  // One skip step for each puzzle the panel sells a skip of.
  skipSteps[1] = true;
  instructionFrames = {{"zoom4", 7}, {"zoom12", 8}};
  // The Access Card goes into the reader's slot once the slot waits for it.
  useRules.push_back(UseRule{.scene = "zoom7", .item = 10, .vstr = "puzzle43", .target = "puzz9.a1.card", .label = "a2"});
  scene("zoom4", [this] { zoom4Handler(); });
  // The resets pass through a scene of their own and lay the puzzle out again.
  scene("zoom6", [this] { zoom6Handler(); });
  scene("zoom7", [this] { zoom7Handler(); });
  scene("zoom10", [this] { zoom10Handler(); });
  scene("zoom12", [this] { zoom12Handler(); });
  scene("zoom13", [this] { game().gotoAndStop("zoom4"); });
  scene("zoom14", [this] { game().gotoAndStop("zoom12"); });
}

// Each puzzle has to undo this on its way out: leaveSlider and mc12fun2 call showPlayBar, and
// mc12fun2 also brings back the counter while the alien is unfinished.
void Mgamecontainer11::hidePlayBar() {
  if (mcGamePlayUI) mcGamePlayUI->visible = false;
  if (mcContent) mcContent->visible = false;
  if (_mcScrollbar) _mcScrollbar->visible = false;
  showNamed("alienic", false);
}

// Both puzzles share one reset handler, which tells them apart by the current scene. The reset
// scene leads straight back to the puzzle, whose entry code lays the board out again.
void Mgamecontainer11::startpuzz1(const std::string& back) {
  openPuzzlePanel(1, back, false, [this](Event& e) { resetbtnfun31(e); });
}

void Mgamecontainer11::resetbtnfun31(Event&) {
  playsound("Marrowsnd");
  if (inScene("zoom4")) game().gotoAndStop("zoom13");
  if (inScene("zoom12")) game().gotoAndStop("zoom14");
}

// A granted skip sets the same variable as a solve (puzzle3 or puzzle12) and takes the same
// delayed exit, leaving the tiles as they lie. Input goes off first so that nothing is pressed
// during the delay. A refusal goes straight to the coin update.
void Mgamecontainer11::funskip1Puzzle_1(bool granted) {
  if (granted) {
    puzzleSkipped("");
    enablefalse();
    if (inScene("zoom4")) {
      setVar("puzzle3", 1);
      after(150, [this] { leaveSlider(); });
    } else if (inScene("zoom12")) {
      Finallp = true;
      setVar("puzzle12", 1);
      showTilesSolved();
    }
  }
  updateCoins();
}

// ---- the sliding puzzle ------------------------------------------------------------------

void Mgamecontainer11::zoom4Handler() {
  enterZoom("zoom3");
  enabletrue();
  hidePlayBar();
  mkN = 0;
  // The glow is shared with the tile puzzle, whose presses turn it yellow, so white is put back on
  // every entry.
  myGlow.color = 0xFFFFFF;
  Clip* board = sceneClip("puzzMc");
  if (!board) return;
  board->gotoAndStop(1);
  if (Clip* title = part(board, "title")) showLanguage(*title);
  videoID1 = 1;
  startpuzz1("zoom3");
  // Every entry starts from the start layout.
  for (int i = 1; i <= 20; ++i) {
    Clip* cell = part(board, "a" + std::to_string(i));
    if (!cell) continue;
    // A cell's frame is its content: frame 5 is an empty cell, and another frame is a tile. The
    // cells themselves stay where they are; a move only exchanges frames between two of them.
    cell->gotoAndStop(strAA[i]);
    cell->filters.clear();
    onPress(*cell, &Mgamecontainer11::onclcikDD);
  }
  for (int k = 1; k <= 4; ++k)
    if (Clip* arrow = part(board, "btn" + std::to_string(k))) onPress(*arrow, &Mgamecontainer11::onclcikrrr);
}

void Mgamecontainer11::onclcikDD(Event& e) {
  auto* cell = dynamic_cast<Clip*>(e.currentTarget);
  Clip* board = sceneClip("puzzMc");
  // An empty cell cannot be selected, and pressing one leaves the earlier selection and its glow
  // alone.
  if (!cell || !board || cell->currentFrame() == 5) return;
  for (int i = 1; i <= 20; ++i)
    if (Clip* other = part(board, "a" + std::to_string(i))) other->filters.clear();
  cell->filters = {myGlow};
  mkN = numberOf(cell, 1);
  playsound("Marrowsnd");
}

void Mgamecontainer11::onclcikrrr(Event& e) {
  int k = numberOf(e.currentTarget, 3);
  Clip* board = sceneClip("puzzMc");
  if (mkN == 0 || k < 1 || k > 4 || !board) return;
  playsound("Marrowsnd");
  Clip* selected = part(board, "a" + std::to_string(mkN));
  // Neighbours are found by touch, not by row and column arithmetic. With arrow 1 the selected
  // cell's h1 is tested against the h2 of each empty cell; with arrow 4 its h4 is tested against
  // their h3. At the board's edge, or beside a filled cell, nothing matches and the press only
  // makes its sound.
  Clip* side = part(selected, "h" + std::to_string(k));
  if (!side) return;
  // One tile, one cell: into the first empty cell whose facing side touches.
  for (int j = 1; j <= 20; ++j) {
    Clip* cell = part(board, "a" + std::to_string(j));
    Clip* facing = part(cell, "h" + std::to_string(kFacing[k]));
    if (j == mkN || !facing || cell->currentFrame() != 5 || !facing->hitTestObject(*side)) continue;
    // The tile's frame must be copied before the old cell is emptied. With the tile on frame 3,
    // the target goes from 5 to 3 and then the old cell from 3 to 5; the other way round both
    // would end on 5 and the tile would be lost.
    cell->gotoAndStop(selected->currentFrame());
    selected->gotoAndStop(5);
    // The selection and its glow go with the tile.
    selected->filters.clear();
    cell->filters = {myGlow};
    mkN = j;
    puzzcheckkk();
    return;
  }
}

void Mgamecontainer11::puzzcheckkk() {
  // All twenty cells must match the target table, empty ones included, and the first mismatch or
  // missing cell ends the check.
  Clip* board = sceneClip("puzzMc");
  for (int i = 1; i <= 20; ++i) {
    Clip* cell = part(board, "a" + std::to_string(i));
    if (!cell || cell->currentFrame() != strAAe[i]) return;
  }
  setVar("puzzle3", 1);
  NProgresscheck();
  // Input stays off through the delay so that no tile can be moved away from the solved layout;
  // leaveSlider turns it on again.
  enablefalse();
  after(150, [this] { leaveSlider(); });
}

void Mgamecontainer11::leaveSlider() {
  // This runs from a timer, so the scene may have changed since. Without the test a late call
  // would pull the player out of another scene.
  if (!inScene("zoom4")) return;
  showPlayBar();
  enabletrue();
  game().gotoAndStop("zoom3");
}

// ---- the tile puzzle -----------------------------------------------------------------------

void Mgamecontainer11::zoom12Handler() {
  enterZoom("main3");
  enabletrue();
  videoID1 = 2;
  Clip& board = game().mc("mc12");
  onLabel(board, "a1", &Mgamecontainer11::mc12fun1);
  onLabel(board, "a2", &Mgamecontainer11::mc12fun2);
}

void Mgamecontainer11::mc12fun1() {
  Clip* board = sceneClip("mc12");
  rest(board);
  if (!board) return;
  if (var("puzzle12") >= 1) {
    board->gotoAndStop("a2");
    return;
  }
  board->gotoAndStop(1);
  puzzleFFFun67();
  // Outside the puzzle scene the board is only laid out. Hiding the play bar and opening the
  // puzzle panel belong to "zoom12" alone.
  if (!inScene("zoom12")) return;
  hidePlayBar();
  if (Clip* title = part(board, "title")) showLanguage(*title);
  startpuzz1("main3");
}

void Mgamecontainer11::puzzleFFFun67() {
  Clip* board = sceneClip("mc12");
  if (!board) return;
  if (platform::DisplayObject* frame = board->getChildByName("board")) frame->mouseEnabled = false;
  Finallp = false;
  clicFinn = false;
  iCount30 = 0;
  for (int i = 1; i <= 16; ++i) {
    Clip* tile = part(board, "a" + std::to_string(i));
    if (!tile) continue;
    tile->gotoAndStop(jkArr12[i]);
    tile->filters.clear();
    // Home is read off the clip itself, so the tiles must be standing in their places when this
    // runs. The swap flights and the return after them both rely on these points.
    tileHome[static_cast<std::size_t>(i)] = {tile->x, tile->y};
    onPress(*tile, &Mgamecontainer11::onclcikRRR);
  }
}

void Mgamecontainer11::onclcikRRR(Event& e) {
  playsoundk("parts");
  myGlow = {.color = 0xFFFF00, .alpha = 1, .blurX = 20, .blurY = 20};
  auto* tile = dynamic_cast<Clip*>(e.currentTarget);
  Clip* board = sceneClip("mc12");
  // Presses are ignored while two tiles are in flight and after the puzzle is won, since a third
  // tile would overwrite the numbers and frames that the running swap still needs.
  if (!tile || !board || clicFinn || Finallp) return;
  int k = numberOf(tile, 1);
  if (iCount30 == 0) {
    iCount30 = 1;
    iCount11 = k;
    iCount22 = tile->currentFrame();
    tile->filters = {myGlow};
    return;
  }
  if (k == iCount11) {
    // The selected tile pressed again lets it go.
    iCount30 = 0;
    // Besides testing the board, this clears the glow of every tile, which is what removes the
    // highlight here.
    CheckFFunFin();
    return;
  }
  tile->filters = {myGlow};
  clicFinn = true;
  iCount33 = k;
  iCount44 = tile->currentFrame();
  fc1 = 0;
  Clip* first = part(board, "a" + std::to_string(iCount11));
  if (!first) return;
  // The targets are crossed: the first tile flies to the second one's home and the second to the
  // first one's.
  platform::Point a = tileHome[static_cast<std::size_t>(iCount11)], b = tileHome[static_cast<std::size_t>(k)];
  // The flights can outlast the level object, so the callback holds a handle and does nothing once
  // the level is gone. Both flights share it, and m12tweenEndFun counts the two calls.
  platform::Handle<Mgamecontainer11> self(this);
  auto done = [self] {
    if (Mgamecontainer11* level = self.get()) level->m12tweenEndFun();
  };
  platform::tween(*first, 500, platform::TweenTo{.x = b.x, .y = b.y}, platform::Ease::QuadOut, done);
  platform::tween(*tile, 500, platform::TweenTo{.x = a.x, .y = a.y}, platform::Ease::QuadOut, done);
}

void Mgamecontainer11::m12tweenEndFun() {
  // The swap completes on the second flight's end.
  if (++fc1 < 2) return;
  Clip* board = sceneClip("mc12");
  if (!board) return;
  // The tiles swap pictures and stand at home again.
  if (Clip* first = part(board, "a" + std::to_string(iCount11))) first->gotoAndStop(iCount44);
  if (Clip* second = part(board, "a" + std::to_string(iCount33))) second->gotoAndStop(iCount22);
  // Names stay tied to places, which is how the answer table is indexed. If a3 showed frame 7 and
  // a9 frame 2, a3 now shows 2 and a9 shows 7, and each goes back to its own home, so the picture
  // looks unchanged as the clips jump back.
  for (int i = 1; i <= 16; ++i) {
    if (Clip* tile = part(board, "a" + std::to_string(i))) {
      tile->x = tileHome[static_cast<std::size_t>(i)].x;
      tile->y = tileHome[static_cast<std::size_t>(i)].y;
    }
  }
  // The selection and the flight lock are released before the check, so an unsolved board is ready
  // for the next press.
  iCount30 = 0;
  clicFinn = false;
  CheckFFunFin();
}

void Mgamecontainer11::CheckFFunFin() {
  Clip* board = sceneClip("mc12");
  if (!board) return;
  bool solved = true;
  for (int i = 1; i <= 16; ++i) {
    Clip* tile = part(board, "a" + std::to_string(i));
    if (!tile) return;
    tile->filters.clear();
    // A mismatch does not end the loop, because the remaining tiles still need their glow cleared.
    if (tile->currentFrame() != p12ansarr[i]) solved = false;
  }
  if (!solved) return;
  Finallp = true;
  setVar("puzzle12", 1);
  enablefalse();
  showTilesSolved();
}

void Mgamecontainer11::showTilesSolved() {
  // The scene is tested when the timer fires. If the player has left by then nothing is lost:
  // puzzle12 is already set, and mc12fun1 sends a solved board to "a2" by itself.
  after(300, [this] {
    if (Clip* board = inScene("zoom12") ? sceneClip("mc12") : nullptr) board->gotoAndStop("a2");
  });
}

void Mgamecontainer11::mc12fun2() {
  Clip* board = sceneClip("mc12");
  rest(board);
  if (!board) return;
  if (inScene("zoom12")) {
    showPlayBar();
    showNamed("alienic", var("puzzle42") < 1);
  }
  if (Clip* frame = part(board, "board")) {
    frame->visible = false;
    frame->mouseEnabled = false;
  }
  bool allTaken = true;
  for (int k = 6; k <= 9; ++k) {
    // Parts 6 to 9 lie behind the tiles, and their state is kept in puzzle26 to puzzle29. Once all
    // four equal 1, the third room stops showing "zoom12".
    offerPart(board, k);
    allTaken = allTaken && var("puzzle2" + std::to_string(k)) == 1;
  }
  if (inScene("main3") && allTaken) showNamed("zoom12", false);
}

// ---- the dial lock -------------------------------------------------------------------------

void Mgamecontainer11::zoom10Handler() {
  enterZoom("main3");
  enabletrue();
  Clip& lock = game().mc("nmc10");
  onLabel(lock, "a1", &Mgamecontainer11::nmc10fun1);
  onLabel(lock, "a2", &Mgamecontainer11::nmc10fun2);
  if (Clip* title = part(&lock, "title")) showLanguage(*title);
  if (var("ipuzzle3") == 0) MFun4();
}

void Mgamecontainer11::nmc10fun1() {
  Clip* lock = sceneClip("nmc10");
  rest(lock);
  if (!lock) return;
  // An opened lock is only passed through: "a2" runs nmc10fun2, which goes on to "zoom11", so
  // entering this scene again leads straight there.
  if (var("puzzle10") >= 1) {
    lock->gotoAndStop("a2");
    return;
  }
  // Opens on the Chip Clue's code, once the clue was taken.
  openLock(lock, 3, "puzzle10", platform::Value::array({0, ansarr1[1], ansarr1[2], ansarr1[3]}), "puzzle39", "a1", "a",
           "Mslide", part(lock, "lock1"), var("puzzle10"), "a1", "a");
}

void Mgamecontainer11::nmc10fun2() {
  rest(sceneClip("nmc10"));
  visiblefalse(17);
  game().gotoAndStop("zoom11");
}

// ---- the dialogue --------------------------------------------------------------------------

void Mgamecontainer11::zoom6Handler() {
  enterZoom("main1");
  // The talk waits for an answer at "a1" and "a2", a right answer plays it onward, and "a3" ends
  // it. The labels "s1" and "s2" only set texts while the clip keeps running.
  Clip& talk = game().mc("puzz6");
  onLabel(talk, "s1", &Mgamecontainer11::spuz6fun1);
  onLabel(talk, "s2", &Mgamecontainer11::spuz6fun1);
  onLabel(talk, "a1", &Mgamecontainer11::puz6fun1);
  onLabel(talk, "a2", &Mgamecontainer11::puz6fun2);
  onLabel(talk, "a3", &Mgamecontainer11::puz6fun3);
}

void Mgamecontainer11::dialogueStage() {
  Clip* talk = sceneClip("puzz6");
  rest(talk);
  if (!talk) return;
  for (const char* name : {"a1", "a2"}) {
    Clip* answer = part(talk, name);
    if (!answer) continue;
    onPress(*answer, &Mgamecontainer11::puzz6listener);
    if (Clip* text = part(answer, "txt")) showLanguage(*text);
  }
  if (Clip* question = part(talk, "txt")) showLanguage(*question);
  for (const char* holder : {"txt1", "txt2"})
    if (Clip* text = part(part(talk, holder), "txt")) showLanguage(*text);
  // The note is hidden at the start of each stage; puzz6listener shows it for 900 ms after a wrong
  // answer.
  if (Clip* note = part(talk, "txt1")) note->visible = false;
}

void Mgamecontainer11::puz6fun1() { dialogueStage(); }

void Mgamecontainer11::puz6fun2() { dialogueStage(); }

void Mgamecontainer11::spuz6fun1() {
  Clip* talk = sceneClip("puzz6");
  if (Clip* text = part(part(talk, "txt1"), "txt")) showLanguage(*text);
  if (Clip* wait = part(talk, "wait")) showLanguage(*wait);
}

void Mgamecontainer11::puzz6listener(Event& e) {
  GlowVisFalseFun();
  Clip* talk = sceneClip("puzz6");
  if (!talk || !e.currentTarget) return;
  // The first answer is the right one: the dialogue goes on to its next stage.
  if (e.currentTarget->name == "a1") {
    enablefalse();
    talk->play();
    return;
  }
  Clip* note = part(talk, "txt1");
  if (!note) return;
  note->visible = true;
  enablefalse();
  // The note may be gone when the timer fires, hence the handle. Input is turned back on either
  // way, so a wrong answer cannot leave it off.
  platform::Handle<Clip> held(note);
  after(900, [this, held] {
    if (Clip* n = held.get()) n->visible = false;
    enabletrue();
  });
}

void Mgamecontainer11::puz6fun3() {
  rest(sceneClip("puzz6"));
  // puzzle31 goes from 0 to 1 here and from 1 to 2 in mc6fun2 once the door stands open. The test
  // for 0 counts the progress once and keeps an open door from falling back to 1. It must be set
  // before the return to "main1", where mc6fun1 reads 1 as the signal to play the opening.
  if (var("puzzle31") == 0) {
    NProgresscheck();
    setVar("puzzle31", 1);
  }
  game().gotoAndStop("main1");
}

// ---- the card reader -----------------------------------------------------------------------

void Mgamecontainer11::zoom7Handler() {
  enterZoom("main1");
  Clip& menu = game().mc("puzz9");
  onLabel(menu, "a1", &Mgamecontainer11::puzz9fun1);
  onLabel(menu, "a3", &Mgamecontainer11::puzz9fun3);
}

void Mgamecontainer11::puzz9fun1() {
  Clip* menu = sceneClip("puzz9");
  rest(menu);
  if (!menu) return;
  for (int k = 1; k <= 4; ++k) {
    Clip* option = part(menu, "a" + std::to_string(k));
    if (!option) continue;
    option->gotoAndStop(1);
    onPress(*option, &Mgamecontainer11::puzz9listener);
    if (Clip* text = part(option, "txt")) showLanguage(*text);
  }
  if (Clip* text = part(menu, "txt")) showLanguage(*text);
}

void Mgamecontainer11::puzz9listener(Event& e) {
  GlowVisFalseFun();
  // Only the fourth option leads anywhere: to the card reader.
  if (numberOf(e.currentTarget, 1) == 4)
    if (Clip* menu = sceneClip("puzz9")) menu->gotoAndStop("a3");
}

void Mgamecontainer11::puzz9fun3() {
  Clip* menu = sceneClip("puzz9");
  rest(menu);
  // The child "a1" is the reader at this label, whereas at the menu's first label the same name is
  // its first option.
  Clip* reader = part(menu, "a1");
  if (!reader) return;
  onLabel(*reader, "a1", &Mgamecontainer11::puzz9Afun1);
  onLabel(*reader, "a2", &Mgamecontainer11::puzz9Afun2);
}

// The path matches the target "puzz9.a1.card" of the use rule in registerPuzzles, so the two must
// change together.
Clip* Mgamecontainer11::cardSlot() const { return part(part(sceneClip("puzz9"), "a1"), "card"); }

void Mgamecontainer11::puzz9Afun1() {
  if (Clip* text = part(part(sceneClip("puzz9"), "a1"), "txt")) showLanguage(*text);
}

void Mgamecontainer11::puzz9Afun2() {
  Clip* reader = part(sceneClip("puzz9"), "a1");
  rest(reader);
  if (Clip* text = part(reader, "txt")) showLanguage(*text);
  Clip* card = cardSlot();
  if (!card) return;
  // The slot moves from "a1" to "a2" when puzzle42 is 1, and "a2" is the label at which the use
  // rule accepts the card. After that "s1" only refreshes the texts, and "a3" leaves the scene.
  onLabel(*card, "a1", &Mgamecontainer11::cardfun1);
  onLabel(*card, "a2", &Mgamecontainer11::cardfun2);
  onLabel(*card, "s1", &Mgamecontainer11::scardfun3);
  onLabel(*card, "a3", &Mgamecontainer11::cardfun3);
}

// The slot's texts in the language: its line, and the note of an accepted card.
void Mgamecontainer11::slotTexts() {
  Clip* card = cardSlot();
  if (Clip* text = part(card, "txt")) showLanguage(*text);
  if (Clip* text = part(part(card, "txt1"), "txt1")) showLanguage(*text);
}

void Mgamecontainer11::cardfun1() {
  Clip* card = cardSlot();
  rest(card);
  slotTexts();
  // The slot takes a card only once the alien stands complete.
  if (card && var("puzzle42") == 1) card->gotoAndStop("a2");
}

void Mgamecontainer11::cardfun2() {
  rest(cardSlot());
  if (inScene("zoom7")) MFun3();
  slotTexts();
}

void Mgamecontainer11::scardfun3() { slotTexts(); }

void Mgamecontainer11::cardfun3() {
  rest(cardSlot());
  slotTexts();
  // The machine is not started here: back in the room, mc7fun1 finds puzzle43 set and begins the
  // run.
  game().gotoAndStop("main1");
}

}  // namespace level11
