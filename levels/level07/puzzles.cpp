// The fuse box "zoom3", the hexagon's clue "zoom4" and its board "zoom5" (19
// tiles, seven rings), the pipe cabinet "zoom6" and its pipes "zoom7".
#include <array>

#include "levels/level07/level07.hpp"
#include "platform/runtime.hpp"
#include "platform/tween.hpp"

namespace level07 {

using platform::Clip;
using platform::DisplayObject;
using platform::Event;

namespace {

// A missing board gives null just as a missing part does, so callers need to test only the result.
Clip* part(Clip* board, const std::string& name) { return board ? childClip(board, name) : nullptr; }

}  // namespace

// ---- the fuse box ----------------------------------------------------------------------------

void Mgamecontainer7::zoom3Handler() {
  enterCloseup("main1");
  Clip& box = game().mc("mc3");
  onLabel(box, "a1", &Mgamecontainer7::mc3fun1);
  onLabel(box, "a2", &Mgamecontainer7::mc3fun2);
  onLabel(box, "a3", &Mgamecontainer7::mc3fun3);
  // The caption shows until the fuse is in, at 0 and 1 alike.
  if (var("puzzle3") <= 1) MFun(9);
}

void Mgamecontainer7::mc3fun1() {
  enabletrue();
  Clip* box = sceneClip("mc3");
  if (!box) return;
  box->stop();
  // The box stays shut while the power is off.
  if (var("puzzle2") != 2) return;
  // puzzle3 is 0 shut, 1 open, 2 with the fuse in. On a later visit the labels pass the box along:
  // at 2 it goes from "a1" to "a2", whose script sends it on to "a3".
  if (var("puzzle3") >= 1)
    box->gotoAndStop("a2");
  else
    Click_Movefun(box, "puzzle3", "a1", "daopen", var("puzzle3"));
}

void Mgamecontainer7::mc3fun2() {
  enabletrue();
  Clip* box = sceneClip("mc3");
  if (!box) return;
  box->stop();
  if (var("puzzle3") >= 2) box->gotoAndStop("a3");
}

void Mgamecontainer7::mc3fun3() {
  enabletrue();
  Clip* box = sceneClip("mc3");
  if (!box) return;
  box->stop();
  // The board opens once its clue has been seen.
  if (DisplayObject* spot = box->getChildByName("zoom5")) spot->visible = var("puzzle4") >= 1;
  if (DisplayObject* waits = box->getChildByName("waits")) waits->visible = var("puzzle4") < 1;
}

void Mgamecontainer7::zoom4Handler() {
  enterCloseup("main1");
  MFun(3);
  // Opening the clue is enough to record it. Three places depend on this value: the fuse box's way
  // to the board, the recognition of the goal, and the skip.
  setVar("puzzle4", 1);
}

// ---- the hexagon -------------------------------------------------------------------------------

void Mgamecontainer7::zoom5Handler() {
  enterCloseup("main1");
  videoID1 = 1;
  onLabel(game().mc("puzz1"), "a1", &Mgamecontainer7::puzz1fun1);
}

void Mgamecontainer7::puzz1fun1() {
  enabletrue();
  Clip* board = sceneClip("puzz1");
  if (!board || !inScene("zoom5")) return;
  board->stop();
  // If the scene is left in mid-turn, the last glide finds no board and never clears this flag, so
  // a new set-up must clear it or the buttons would stay dead.
  turning = false;
  for (int k = 1; k <= 7; ++k) {
    if (Clip* button = part(board, "n" + std::to_string(k)))
      button->addEventListener(platform::ev::click, this, &Mgamecontainer7::rotateFun);
  }
  // Every set-up starts from the start layout.
  for (int k = 1; k <= 19; ++k)
    if (Clip* tile = part(board, "i" + std::to_string(k))) tile->gotoAndStop(kStart[k]);
  // The reset goes by way of the pass-through label "zoom51", which jumps back to zoom5, so the
  // scene is entered afresh and the start layout is dealt again.
  openPanel(1, "zoom51");
}

void Mgamecontainer7::rotateFun(Event& e) {
  Clip* board = sceneClip("puzz1");
  // A second turn during the 500 ms glide would read the places of tiles still on the move and
  // take them for their homes.
  if (!board || turning || !e.currentTarget) return;
  // The digits after the first letter give the ring, "n3" being ring 3. A name without digits
  // gives 0 and is dropped by the range test.
  int k = std::atoi(e.currentTarget->name.c_str() + 1);
  if (k < 1 || k > 7) return;
  playsoundk("puzz5h");
  enablefalse();
  turning = true;
  // The row belongs to a static table, so the pointer is still good when the callbacks use it
  // after this method has returned.
  const int* ring = kRings[k - 1];
  // Each tile glides to its neighbour's place; at the end the tiles stand
  // home again and each picture has moved one place along the ring.
  std::array<platform::Point, 6> home{};
  for (int j = 0; j < 6; ++j) {
    Clip* tile = part(board, "i" + std::to_string(ring[j]));
    if (!tile) return;
    // All six places are read before any glide starts, since each tile's target is another tile's
    // home.
    home[static_cast<std::size_t>(j)] = {tile->x, tile->y};
  }
  platform::Handle<Mgamecontainer7> self(this);
  // The six glides share one counter, and only the sixth to end moves the pictures; doing it
  // earlier would cut the others short.
  auto done = std::make_shared<int>(0);
  for (int j = 0; j < 6; ++j) {
    Clip& tile = *part(board, "i" + std::to_string(ring[j]));
    // The remainder closes the ring. For ring 1 (1, 2, 6, 10, 9, 4), tile 1 glides to tile 2's
    // place and tile 4 to tile 1's.
    platform::Point to = home[static_cast<std::size_t>((j + 1) % 6)];
    platform::tween(tile, 500, platform::TweenTo{.x = to.x, .y = to.y}, platform::Ease::QuadOut,
                    [self, done, home, ring] {
                      Mgamecontainer7* level = self.get();
                      if (!level || ++*done < 6) return;
                      Clip* b = level->sceneClip("puzz1");
                      if (!b) return;
                      std::array<Clip*, 6> tiles{};
                      for (int n = 0; n < 6; ++n) tiles[static_cast<std::size_t>(n)] = part(b, "i" + std::to_string(ring[n]));
                      // The last picture is kept aside and the rest are copied from the end
                      // backwards, so none is overwritten before it is read. Ring 3 (tiles 4, 5,
                      // 10, 14, 13, 8) starts with frames 1, 1, 1, 3, 2, 1 and after one turn
                      // holds 1, 1, 1, 1, 3, 2.
                      int last = tiles[5]->currentFrame();
                      for (int n = 5; n >= 1; --n) tiles[static_cast<std::size_t>(n)]->gotoAndStop(tiles[static_cast<std::size_t>(n - 1)]->currentFrame());
                      tiles[0]->gotoAndStop(last);
                      for (int n = 0; n < 6; ++n) {
                        // With the tiles back home, a tile's number always means the same place,
                        // which kRings and kGoal rely on.
                        tiles[static_cast<std::size_t>(n)]->x = home[static_cast<std::size_t>(n)].x;
                        tiles[static_cast<std::size_t>(n)]->y = home[static_cast<std::size_t>(n)].y;
                      }
                      level->tweenEndFun2();
                    });
  }
}

void Mgamecontainer7::tweenEndFun2() {
  turning = false;
  enabletrue();
  checkfun();
}

void Mgamecontainer7::checkfun() {
  // Without the clue the goal is not recognised.
  if (var("puzzle4") != 1) return;
  Clip* board = sceneClip("puzz1");
  if (!board) return;
  for (int k = 1; k <= 19; ++k) {
    Clip* tile = part(board, "i" + std::to_string(k));
    // One wrong or missing tile ends the check. The goal wants frame 2 on tiles 14 and 17, frame 3
    // on 15 and 19, and frame 1 on all the others.
    if (!tile || tile->currentFrame() != kGoal[k]) return;
  }
  // The buttons are disarmed because the board stays in view for another second; a further turn
  // would upset the solved layout.
  for (int k = 1; k <= 7; ++k)
    if (Clip* button = part(board, "n" + std::to_string(k)))
      button->removeEventListener(platform::ev::click, this, &Mgamecontainer7::rotateFun);
  setVar("puzzle5", 1);
  platform::Handle<Mgamecontainer7> self(this);
  after(1000, [self] {
    if (Mgamecontainer7* level = self.get(); level && level->inScene("zoom5")) level->game().gotoAndStop("main1");
  });
  playsoundk("volt2");
  NProgresscheck();
}

void Mgamecontainer7::add_skip1fun(Event& e) {
  // A skip that cannot act costs nothing: without the clue it is not offered.
  if (var("puzzle4") != 1) {
    playsound("Marrowsnd");
    return;
  }
  LevelEngine::add_skip1fun(e);
}

void Mgamecontainer7::funskip1Puzzle_1(bool granted) {
  // The clue is asked for again here, so a grant arriving without it solves nothing; the coins are
  // refreshed either way.
  if (granted && var("puzzle4") == 1) {
    puzzleSkipped("puzzle5");
    enabletrue();
    if (inScene("zoom5")) game().gotoAndStop("main1");
    playsoundk("volt2");
  }
  updateCoins();
}

// ---- the pipe cabinet --------------------------------------------------------------------------

void Mgamecontainer7::zoom6Handler() {
  enterCloseup("main1");
  Clip& cabinet = game().mc("mc6");
  if (var("puzzle5") == 0) cabinet.addEventListener(platform::ev::click, this, &Mgamecontainer7::mc6hit);
  // The shut cabinet says what it waits for, or that a tap opens it now.
  showNamed("mc6.waits", var("puzzle5") == 0);
  showNamed("mc6.ready", var("puzzle5") == 1 && var("puzzle6") < 1);
  onLabel(cabinet, "a1", &Mgamecontainer7::mc6fun1);
  onLabel(cabinet, "a2", &Mgamecontainer7::mc6fun2);
  if (var("puzzle6") >= 1) MFun(4);
}

void Mgamecontainer7::mc6hit(Event&) {
  if (var("puzzle5") == 0) MFun(7);
}

void Mgamecontainer7::mc6fun1() {
  enabletrue();
  Clip* cabinet = sceneClip("mc6");
  if (!cabinet) return;
  cabinet->stop();
  if (var("puzzle5") != 1) return;
  if (var("puzzle6") >= 1)
    cabinet->gotoAndStop(var("puzzle7") == 1 ? "a3" : "a2");
  else
    Click_Movefun(cabinet, "puzzle6", "a1", "daopen", var("puzzle6"));
}

// The opened cabinet shows the pipes, whose own puzzle settles them.
void Mgamecontainer7::mc6fun2() {
  enabletrue();
  Clip* cabinet = sceneClip("mc6");
  if (!cabinet) return;
  cabinet->stop();
  if (Clip* view = childClip(cabinet, "puzz2")) view->gotoAndStop("a1");
  // The view of the pipes is first set unjoined; a solved puzzle then moves the whole cabinet to
  // "a3".
  if (var("puzzle7") == 1) cabinet->gotoAndStop("a3");
}

// ---- the pipes -----------------------------------------------------------------------------------

void Mgamecontainer7::zoom7Handler() {
  enterCloseup("main1");
  // The strip is hidden here as well as in openPanel, because with the pipes already solved
  // puzz2fun1 returns before it opens the panel.
  if (mcContent) mcContent->visible = false;
  if (_mcScrollbar) _mcScrollbar->visible = false;
  if (mcGamePlayUI) mcGamePlayUI->visible = false;
  videoID2 = 2;
  onLabel(game().mc("puzz2"), "a1", &Mgamecontainer7::puzz2fun1);
}

void Mgamecontainer7::puzz2fun1() {
  enabletrue();
  Clip* board = sceneClip("puzz2");
  if (!board || !inScene("zoom7")) return;
  board->stop();
  // Leaving here keeps a solved board from being dealt the start frames again.
  if (var("puzzle7") >= 1) return;
  openPanel(2, "zoom52");
  for (int k = 1; k <= 12; ++k) {
    Clip* piece = part(board, "n" + std::to_string(k));
    if (!piece) continue;
    piece->gotoAndStop(kPipeStart[k]);
    piece->addEventListener(platform::ev::mouseDown, this, &Mgamecontainer7::onClickM);
  }
  // Two pieces are fixed in place.
  for (const char* fixed : {"n11", "n2"}) {
    if (Clip* piece = part(board, fixed)) {
      // The loop above has already given these two their table frames, 2 for n2 and 4 for n11.
      // Frame 1 is the joined position, so they count as right from the start.
      piece->gotoAndStop(1);
      piece->mouseEnabled = false;
      piece->mouseChildren = false;
    }
  }
}

void Mgamecontainer7::onClickM(Event& e) {
  auto* piece = dynamic_cast<Clip*>(e.currentTarget);
  if (!piece) return;
  int k = std::atoi(piece->name.c_str() + 1);
  if (k == 2 || k == 11) return;
  playsound("Mpasscurrent");
  // Each press is one step, and frame 1 is the goal. If a piece has five frames, one at 4 steps to
  // 5 and at once to 1, while one at 2 needs three presses.
  piece->gotoAndStop(piece->currentFrame() + 1);
  // The last frame never shows: it stands for the first.
  if (piece->currentFrame() >= piece->totalFrames()) piece->gotoAndStop(1);
  checkFFun();
}

void Mgamecontainer7::checkFFun() {
  Clip* board = sceneClip("puzz2");
  if (!board) return;
  for (int k = 1; k <= 12; ++k) {
    Clip* piece = part(board, "n" + std::to_string(k));
    if (!piece || piece->currentFrame() != 1) return;
  }
  // Listeners come off before the one-second wait, so a late press cannot turn a joined piece away
  // or record the solution twice.
  for (int k = 1; k <= 12; ++k)
    if (Clip* piece = part(board, "n" + std::to_string(k)))
      piece->removeEventListener(platform::ev::mouseDown, this, &Mgamecontainer7::onClickM);
  setVar("puzzle7", 1);
  NProgresscheck();
  platform::Handle<Mgamecontainer7> self(this);
  after(1000, [self] {
    if (Mgamecontainer7* level = self.get(); level && level->inScene("zoom7")) level->game().gotoAndStop("main1");
  });
  playsoundk("volt");
}

void Mgamecontainer7::funskip2Puzzle_1(bool granted) {
  if (granted) {
    puzzleSkipped("puzzle7");
    platform::Handle<Mgamecontainer7> self(this);
    // The scene is tested when the delay ends, so a player who has already left the pipes is not
    // pulled back to the room.
    after(100, [self] {
      if (Mgamecontainer7* level = self.get(); level && level->inScene("zoom7")) level->game().gotoAndStop("main1");
    });
    playsoundk("volt");
  }
  updateCoins();
}

}  // namespace level07
