// The swap of two tiles, shared by the box of "zoom5" and the panel of
// "zoom12": the first tap picks a tile, the second swaps it with another in a
// half-second glide, or lets it go when it is the same tile.
#include <memory>
#include <string>

#include "levels/level08/level08.hpp"
#include "platform/runtime.hpp"

namespace level08 {

using platform::Clip;
using platform::Event;

namespace {
Clip* tileOf(Clip* holder, int k) { return holder ? platform::childClip(holder, "a" + std::to_string(k)) : nullptr; }
}  // namespace

// Every start begins from the start order on the puzzle panel; a swap still
// moving from an earlier start no longer acts.
void Mgamecontainer8::startTiles(Tiles& t, Clip& holder) {
  ++t.run;
  t.picked = 0;
  t.swapping = false;
  t.solved = false;
  for (int k = 1; k <= t.count; ++k) {
    Clip* tile = tileOf(&holder, k);
    if (!tile) continue;
    tile->gotoAndStop(t.start[k]);
    t.home[k] = {tile->x, tile->y};
    tile->filters.clear();
    onPress(*tile, t.press);
  }
  openPuzzlePanel(t.slot, t.back, false, resetThrough(t.reset));
  if (mcContent) mcContent->visible = false;
  if (_mcScrollbar) _mcScrollbar->visible = false;
}

void Mgamecontainer8::tapTile(Tiles& t, Event& e) {
  Clip* holder = sceneClip(t.clip);
  auto* tile = dynamic_cast<Clip*>(e.currentTarget);
  if (!holder || !tile || !inScene(t.scene) || t.swapping || t.solved) return;
  int k = std::atoi(tile->name.c_str() + 1);
  if (k < 1 || k > t.count) return;
  if (t.picked == 0) {
    t.picked = k;
    tile->filters = {glow};
    return;
  }
  int first = t.picked;
  t.picked = 0;
  if (first == k) {
    checkTiles(t);
    return;
  }
  Clip* a = tileOf(holder, first);
  if (!a) return;
  t.swapping = true;
  platform::Handle<Mgamecontainer8> self(this);
  Tiles* tiles = &t;
  int run = t.run;
  auto arrived = std::make_shared<int>(0);
  auto end = [self, tiles, run, arrived, first, k] {
    Mgamecontainer8* level = self.get();
    if (!level || run != tiles->run || !level->inScene(tiles->scene)) return;
    if (tiles->tweenSound) level->playsoundk(tiles->tweenSound);
    if (++*arrived < 2) return;
    Clip* h = level->sceneClip(tiles->clip);
    Clip* t1 = tileOf(h, first);
    Clip* t2 = tileOf(h, k);
    if (!t1 || !t2) return;
    int f1 = t1->currentFrame();
    t1->gotoAndStop(t2->currentFrame());
    t2->gotoAndStop(f1);
    for (int n = 1; n <= tiles->count; ++n)
      if (Clip* back = tileOf(h, n)) {
        back->x = tiles->home[n].x;
        back->y = tiles->home[n].y;
      }
    tiles->swapping = false;
    level->checkTiles(*tiles);
  };
  platform::tween(*a, 500, platform::TweenTo{.x = t.home[k].x, .y = t.home[k].y}, platform::Ease::QuadOut, end);
  platform::tween(*tile, 500, platform::TweenTo{.x = t.home[first].x, .y = t.home[first].y}, platform::Ease::QuadOut,
                  end);
}

// The answer test: the glow off every tile; all at the goal, solved.
void Mgamecontainer8::checkTiles(Tiles& t) {
  Clip* holder = sceneClip(t.clip);
  if (!holder) return;
  int right = 0;
  for (int k = 1; k <= t.count; ++k)
    if (Clip* tile = tileOf(holder, k)) {
      tile->filters.clear();
      if (tile->currentFrame() == t.goal[k]) ++right;
    }
  if (right < t.count) return;
  t.solved = true;
  (this->*t.done)();
}

}  // namespace level08
