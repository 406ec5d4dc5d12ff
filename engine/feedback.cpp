// How a press that does nothing is still seen: a drop that the scene refuses
// sends the item flying back to its slot, flashes the place it was dropped on
// red with a short "no" sound, and where that place is a thing of the room
// whose close-up takes the item, a caption says to look closer.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/level_engine.hpp"
#include "platform/art.hpp"
#include "platform/runtime.hpp"
#include "platform/tween.hpp"

namespace vortalis {

using platform::Clip;
using platform::DisplayObject;
using platform::Handle;

namespace {

// The red flash over a refused place, and how long it takes to fade.
constexpr double kFlashAlpha = 0.55;
constexpr double kFlashTime = 450;
// The item's flight back to its slot.
constexpr double kHomeFlightTime = 250;
// The busy mark's fade.
constexpr double kBusyTime = 500;
// How long the look-closer caption stays.
constexpr double kLookCloserTime = 2500;
// A release this close to the slot's home is a press on the slot, not a drop.
constexpr double kDropDistance = 24;

void removeNamed(Clip& parent, const char* name) {
  while (DisplayObject* old = parent.getChildByName(name)) parent.removeChild(old);
}

// A fresh overlay of the play clip, named `name` (replacing one shown), that
// takes no press; added on top by the caller once placed.
template <typename Level>
std::shared_ptr<Clip> overlay(Level& level, Clip& play, const char* symbol, const char* name) {
  removeNamed(play, name);
  auto clip = level.getClip(symbol);
  if (!clip) return nullptr;
  clip->name = name;
  platform::noPointer(*clip);
  return clip;
}

// Fades the overlay out and takes it away.
void fadeAway(Clip& clip, double ms) {
  Handle<Clip> held(&clip);
  platform::tween(clip, ms, platform::TweenTo{.alpha = 0}, platform::Ease::Linear, [held] {
    if (Clip* m = held.get(); m && m->parent()) m->parent()->removeChild(m);
  });
}

}  // namespace

LevelEngine::DropWatch LevelEngine::watchDrop() const {
  DropWatch w;
  w.answers = answers_;
  if (!gameMc) return w;
  w.label = gameMc->currentLabel();
  w.inputOn = gameMc->mouseChildren;
  for (const auto& child : gameMc->children()) {
    auto* c = dynamic_cast<Clip*>(child.get());
    w.children.push_back({child.get(), child->visible, c ? c->currentFrame() : 0});
  }
  return w;
}

bool LevelEngine::dropDidSomething(const DropWatch& before) const {
  if (answers_ != before.answers || !gameMc) return true;
  if (gameMc->currentLabel() != before.label || gameMc->mouseChildren != before.inputOn) return true;
  const auto& kids = gameMc->children();
  if (kids.size() != before.children.size()) return true;
  for (std::size_t k = 0; k < kids.size(); ++k) {
    const DropWatch::Child& was = before.children[k];
    auto* c = dynamic_cast<Clip*>(kids[k].get());
    if (kids[k].get() != was.object || kids[k]->visible != was.visible || (c ? c->currentFrame() : 0) != was.frame)
      return true;
  }
  return false;
}

void LevelEngine::answerRefusedDrop(Clip& slot, platform::Point letGo) {
  if (!gameMc) return;
  const platform::Point home = slot.localToGlobal({0, 0});
  // An item pressed and let go in the bar was not dropped anywhere.
  if (std::hypot(letGo.x - home.x, letGo.y - home.y) < kDropDistance) return;
  platform::Stage& stage = platform::rt().stage();
  const double px = stage.pointerX(), py = stage.pointerY();
  if (mcContent && mcContent->visible && mcContent->visibleBounds().contains({px, py})) return;

  // What lies under the drop point (the item is home by now).
  DisplayObject* hit = stage.hitTarget(px, py);
  DisplayObject* place = hit && hit != gameMc.get() && gameMc->contains(hit) ? hit : nullptr;
  // A name or a label marks the thing it names.
  if (place && !dynamic_cast<Clip*>(place) && place->parent() && place->parent() != gameMc.get()) place = place->parent();

  const bool closer = place && looksCloser(*place, slot.currentFrame());
  markRefused(place);
  if (closer) sayLookCloser(place);
  flyHome(slot, letGo);
}

void LevelEngine::flyHome(Clip& slot, platform::Point letGo) {
  endFlightHome();
  const platform::Symbol* symbol = slot.symbol();
  Clip* holder = slot.parent();
  if (!symbol || !holder || !gameMc) return;
  auto copy = getClip(symbol->name);
  if (!copy) return;
  Clip& play = *gameMc.get();
  copy->name = "flyingHome";
  copy->gotoAndStop(slot.currentFrame());
  for (const char* text : {"nm", "txt"}) {
    auto* from = dynamic_cast<platform::TextField*>(slot.getChildByName(text));
    auto* to = dynamic_cast<platform::TextField*>(copy->getChildByName(text));
    if (from && to) {
      to->text = from->text;
      to->visible = from->visible;
    }
  }
  if (DisplayObject* box = copy->getChildByName("txtbox")) box->visible = false;
  // The item's picture flies home with its name.
  DisplayObject* fromPicture = slot.getChildByName("pic");
  DisplayObject* toPicture = copy->getChildByName("pic");
  if (fromPicture && toPicture) toPicture->ownPicture = fromPicture->ownPicture;
  platform::noPointer(*copy);
  const double scale = holder->concatenatedMatrix().a / play.concatenatedMatrix().a;
  copy->scaleX = copy->scaleY = scale;
  const platform::Point from = play.globalToLocal(letGo);
  const platform::Point to = play.globalToLocal(slot.localToGlobal({0, 0}));
  copy->x = from.x;
  copy->y = from.y;
  play.addChild(copy);
  slot.alpha = 0;
  flyingSlot_ = &slot;
  platform::Handle<LevelEngine> self(this);
  platform::tween(*copy, kHomeFlightTime, platform::TweenTo{.x = to.x, .y = to.y}, platform::Ease::QuadOut, [self] {
    if (LevelEngine* level = self.get()) level->endFlightHome();
  });
}

void LevelEngine::endFlightHome() {
  if (gameMc) removeNamed(*gameMc.get(), "flyingHome");
  if (Clip* s = flyingSlot_.get()) s->alpha = 1;
  flyingSlot_ = {};
}

bool LevelEngine::looksCloser(const DisplayObject& place, int32_t item) const {
  if (!gameMc) return false;
  const std::string scene = gameMc->currentLabel();
  for (const DisplayObject* o = &place; o && o != gameMc.get(); o = o->parent()) {
    for (const LookCloser& entry : lookCloser) {
      if (entry.scene != scene || entry.hotspot != o->name) continue;
      if (entry.items.empty() || std::find(entry.items.begin(), entry.items.end(), item) != entry.items.end())
        return true;
    }
  }
  return false;
}

void LevelEngine::markRefused(DisplayObject* place) {
  ++answers_;
  if (!gameMc) return;
  Clip& play = *gameMc.get();
  // A look-closer caption of an earlier drop speaks of another place.
  removeNamed(play, "lookCloser");
  auto mark = overlay(*this, play, "EngNoMark", "noMark");
  if (!mark) return;
  // Over the place, in the play clip's space; the whole stage for the scene.
  platform::Rect r = place ? place->getBounds() : platform::Rect{0, 0, 1920, 960};
  platform::Point from = play.globalToLocal({r.x, r.y});
  platform::Point to = play.globalToLocal({r.x + r.w, r.y + r.h});
  platform::Rect own = mark->rect;
  mark->x = from.x - own.x * (to.x - from.x) / own.w;
  mark->y = from.y - own.y * (to.y - from.y) / own.h;
  mark->scaleX = (to.x - from.x) / own.w;
  mark->scaleY = (to.y - from.y) / own.h;
  mark->alpha = place ? kFlashAlpha : kFlashAlpha / 2;
  play.addChild(mark);
  fadeAway(*mark, kFlashTime);
  if (shellEffects())
    if (auto no = platform::librarySound("feedbackNo")) no->play(0, 0, mySoundTransform1);
}

namespace {

// Where the look-closer caption may stand: the room, left of the bag and
// below the bar at the top.
constexpr double kPlayTop = 90, kPlayBottom = 870, kPlayRight = 1780;
constexpr double kMargin = 10;
// What a spot costs, per square stage pixel of the caption lying over each
// kind of thing, and per stage pixel of its distance from the drop point.
constexpr double kOverText = 1000, kOverPressable = 1000, kOverPlace = 50, kOverCaptionBand = 20;
constexpr double kOverPicture = 2, kOverThing = 2, kPerDistance = 40;
// Room kept around a text, for the estimate of its box.
constexpr double kTextPad = 6;
// A fill this large is the room or a panel, not a thing in it.
constexpr double kThingArea = 1920.0 * 960 / 8;

double overlap(const platform::Rect& a, const platform::Rect& b) {
  platform::Rect m = a.intersected(b);
  return m.empty() ? 0 : m.w * m.h;
}

bool inside(const platform::Rect& inner, const platform::Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() && inner.bottom() <= outer.bottom();
}

bool takesPresses(const DisplayObject& o) {
  return o.mouseEnabled && (o.hasEventListener(platform::ev::click) || o.hasEventListener(platform::ev::mouseDown) ||
                            o.hasEventListener(platform::ev::mouseUp));
}

// What the caption must keep clear of, in stage space.
struct Shown {
  std::vector<platform::Rect> texts, pressables, pictures, things;
};

std::size_t glyphCount(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

// About where an object's text is drawn, in stage space: centred on its own
// rectangle and shrunk to fit it, or from its origin when it has none.
platform::Rect textBox(const DisplayObject& o, const std::string& text) {
  double size = 24;
  if (auto* tf = dynamic_cast<const platform::TextField*>(&o)) size = tf->size;
  else if (auto* c = dynamic_cast<const Clip*>(&o); c && c->symbol()) size = c->symbol()->textSize;
  double w = static_cast<double>(glyphCount(text)) * size * 0.6, h = size * 1.3;
  platform::Rect local{0, 0, w, h};
  if (!o.rect.empty()) {
    const double f = std::min({1.0, o.rect.w / std::max(w, 1.0), o.rect.h / std::max(h, 1.0)});
    const platform::Point c = o.rect.centre();
    local = {c.x - w * f / 2, c.y - h * f / 2, w * f, h * f};
  }
  const platform::Rect r = o.concatenatedMatrix().map(local);
  return {r.x - kTextPad, r.y - kTextPad, r.w + 2 * kTextPad, r.h + 2 * kTextPad};
}

// The texts, pressables, pictures and things shown under `o`, leaving out the
// engine's own marks.
void shownThings(const DisplayObject& o, double alpha, Shown& out) {
  if (!o.visible) return;
  alpha *= o.alpha;
  if (alpha <= 0) return;
  for (const char* mark : {"lookCloser", "noMark", "flyingHome", "busyMark"})
    if (o.name == mark) return;
  if (std::string text = o.shownText(); !text.empty()) out.texts.push_back(textBox(o, text));
  if (takesPresses(o))
    out.pressables.push_back(o.rect.empty() ? o.visibleBounds() : o.concatenatedMatrix().map(o.rect));
  if (!o.rect.empty() && o.fill != platform::kNoFill && alpha >= 0.3)
    if (platform::Rect r = o.concatenatedMatrix().map(o.rect); r.w * r.h < kThingArea) out.things.push_back(r);
  if (o.shownPicture() && !o.pictureArea().empty())
    out.pictures.push_back(o.concatenatedMatrix().map(o.pictureArea()));
  if (auto* c = dynamic_cast<const Clip*>(&o))
    for (const auto& child : c->children()) shownThings(*child, alpha, out);
}

}  // namespace

void LevelEngine::sayLookCloser(const DisplayObject* place) {
  ++answers_;
  if (!gameMc) return;
  Clip& play = *gameMc.get();
  auto caption = overlay(*this, play, "EngLookCloser", "lookCloser");
  if (!caption) return;
  platform::Stage& stage = platform::rt().stage();
  const platform::Point drop{stage.pointerX(), stage.pointerY()};
  const double scale = play.concatenatedMatrix().a;
  const platform::Rect own = caption->rect;
  const double w = own.w * scale, h = own.h * scale;

  // Near the drop point, over no text of the room and across the edge of
  // nothing that takes a press, clear of the place it names and of the
  // level's caption band, inside the room.
  Shown shown;
  shownThings(*this, 1, shown);
  const platform::Rect placeBox = place ? place->getBounds() : platform::Rect{};
  platform::Rect band;
  if (DisplayObject* m = play.getChildByName("Mtxt")) band = m->getBounds();
  const double right = kPlayRight - kMargin - w, bottom = kPlayBottom - kMargin - h;
  double bestCost = -1;
  platform::Point best{kMargin, kPlayTop + kMargin};
  for (double y = kPlayTop + kMargin; y <= bottom; y += 12) {
    for (double x = kMargin; x <= right; x += 20) {
      const platform::Rect r{x, y, w, h};
      double cost = overlap(r, placeBox) * kOverPlace + overlap(r, band) * kOverCaptionBand;
      for (const platform::Rect& t : shown.texts) cost += overlap(r, t) * kOverText;
      for (const platform::Rect& p : shown.pressables)
        if (!inside(r, p)) cost += overlap(r, p) * kOverPressable;
      for (const platform::Rect& p : shown.pictures) cost += overlap(r, p) * kOverPicture;
      for (const platform::Rect& t : shown.things)
        if (!inside(r, t)) cost += overlap(r, t) * kOverThing;
      const platform::Point c = r.centre();
      cost += std::hypot(c.x - drop.x, c.y - drop.y) * kPerDistance;
      if (bestCost < 0 || cost < bestCost) {
        bestCost = cost;
        best = {x, y};
      }
    }
  }
  const platform::Point at = play.globalToLocal(best);
  caption->x = at.x - own.x;
  caption->y = at.y - own.y;
  play.addChild(caption);
  Handle<Clip> held(caption.get());
  after(kLookCloserTime, [held] {
    if (Clip* c = held.get(); c && c->parent()) c->parent()->removeChild(c);
  });
}

void LevelEngine::endSceneMarks() {
  if (!gameMc) return;
  for (const char* mark : {"lookCloser", "noMark"}) removeNamed(*gameMc.get(), mark);
}

void LevelEngine::lostPressFun(platform::Event& e) {
  if (!gameMc || gameMc->mouseChildren || !gameMc->stage()) return;
  // Only a press that reached none of what is shown over the level (a
  // panel of the shell takes its own presses).
  auto* reached = dynamic_cast<Clip*>(e.target);
  if (!reached || !reached->contains(gameMc.get())) return;
  Clip& play = *gameMc.get();
  auto mark = overlay(*this, play, "EngBusyMark", "busyMark");
  if (!mark) return;
  platform::Point at = play.globalToLocal({e.stageX, e.stageY});
  mark->x = at.x;
  mark->y = at.y;
  mark->alpha = 0.9;
  play.addChild(mark);
  fadeAway(*mark, kBusyTime);
}

}  // namespace vortalis
