/*
 * Turns mouse input on the skin's parts into a handle position from 0 to 1. The position is not
 * stored: position() works it out from the current bounds of track and handle. Arrows, track and
 * wheel go through setPosition, while a drag writes the handle's coordinate directly; both report
 * through moved(), and onComplete follows when the gesture ends. bind() has to come first, since
 * the rest works on the parts it looks up.
 */
#include "platform/scrollbar.hpp"

#include <algorithm>

#include "platform/runtime.hpp"

namespace platform {

void ScrollBar::bind(Clip& skin) {
  skin_ = Handle<Clip>(&skin);
  track_ = Handle<DisplayObject>(&skin.child("mcTrack"));
  handle_ = Handle<DisplayObject>(&skin.child("mcDrag"));
  upLeft_ = Handle<DisplayObject>(&skin.child("mcUpLeft"));
  downRight_ = Handle<DisplayObject>(&skin.child("mcDownRight"));
  Rect t = track_->boundsIn(track_->localMatrix());
  // A square track counts as vertical. The axis must be settled before setPosition below, which
  // reads it.
  vertical_ = t.h >= t.w;
  handle_->addEventListener(ev::mouseDown, this, &ScrollBar::onHandleDown);
  track_->addEventListener(ev::mouseDown, this, &ScrollBar::onTrackDown);
  upLeft_->addEventListener(ev::mouseDown, this, &ScrollBar::onUpLeftDown);
  downRight_->addEventListener(ev::mouseDown, this, &ScrollBar::onDownRightDown);
  takeWheel(skin);
  setPosition(0);
}

void ScrollBar::takeWheel(DisplayObject& area) { area.addEventListener(ev::mouseWheel, this, &ScrollBar::onWheel); }

void ScrollBar::onWheel(Event& e) {
  if (!skin_ || !handle_ || e.wheelSteps == 0) return;
  // One bar a turn: an area inside another that takes the wheel moves it once.
  e.stopPropagation();
  setPosition(position() + e.wheelSteps * step, true);
  if (onComplete) onComplete();
}

double ScrollBar::start() const {
  Rect t = track_->boundsIn(track_->localMatrix());
  return vertical_ ? t.y : t.x;
}

// The handle's free travel: a track of 100 with a handle of 20 leaves 80. An oversized handle
// gives 0, which callers test before dividing.
double ScrollBar::range() const {
  Rect t = track_->boundsIn(track_->localMatrix());
  Rect h = handle_->boundsIn(handle_->localMatrix());
  return std::max(0.0, vertical_ ? t.h - h.h : t.w - h.w);
}

double& ScrollBar::handleCoord() const { return vertical_ ? handle_->y : handle_->x; }

double ScrollBar::pointer() const { return vertical_ ? skin_->mouseY() : skin_->mouseX(); }

double ScrollBar::position() const {
  if (!skin_ || !handle_ || range() <= 0) return 0;
  // The handle's own origin may not be its top-left corner.
  Rect h = handle_->boundsIn(handle_->localMatrix());
  double at = (vertical_ ? h.y : h.x) - start();
  return std::clamp(at / range(), 0.0, 1.0);
}

void ScrollBar::setPosition(double p, bool notify) {
  if (!skin_ || !handle_) return;
  p = std::clamp(p, 0.0, 1.0);
  Rect h = handle_->boundsIn(handle_->localMatrix());
  double edge = vertical_ ? h.y : h.x;
  // Shifts by the distance between wanted and current edge, so the origin's offset cancels out.
  // With start 10, range 80, p 0.5 and edge 30, the coordinate grows by 20.
  handleCoord() += start() + p * range() - edge;
  if (notify) moved();
}

void ScrollBar::moved() {
  if (onChange) onChange(position());
}

void ScrollBar::onHandleDown(Event&) {
  if (!skin_) return;
  dragging_ = true;
  // Keeps the pointer's offset from the origin, so the handle does not jump on the first move.
  grab_ = pointer() - handleCoord();
  Stage& s = rt().stage();
  // On the stage, moves still arrive once the pointer has left the handle.
  s.addEventListener(ev::mouseMove, this, &ScrollBar::onStageMove);
  s.addEventListener(ev::mouseUp, this, &ScrollBar::onStageUp);
}

void ScrollBar::onStageMove(Event&) {
  if (!dragging_ || !skin_ || !handle_) return;
  Rect h = handle_->boundsIn(handle_->localMatrix());
  double originToEdge = (vertical_ ? h.y : h.x) - handleCoord();
  // The limits apply to the handle's edge, not its origin, hence the conversion there and back.
  double edge = std::clamp(pointer() - grab_ + originToEdge, start(), start() + range());
  handleCoord() = edge - originToEdge;
  moved();
}

void ScrollBar::onStageUp(Event&) {
  dragging_ = false;
  Stage& s = rt().stage();
  s.removeEventListener(ev::mouseMove, this, &ScrollBar::onStageMove);
  s.removeEventListener(ev::mouseUp, this, &ScrollBar::onStageUp);
  if (onComplete) onComplete();
}

void ScrollBar::onTrackDown(Event&) {
  if (!skin_ || !handle_ || range() <= 0) return;
  Rect h = handle_->boundsIn(handle_->localMatrix());
  double half = (vertical_ ? h.h : h.w) / 2;
  // Centres the handle on the pointer; setPosition clamps presses near the ends.
  setPosition((pointer() - half - start()) / range(), true);
  if (onComplete) onComplete();
}

void ScrollBar::onUpLeftDown(Event&) {
  setPosition(position() - step, true);
  if (onComplete) onComplete();
}

void ScrollBar::onDownRightDown(Event&) {
  setPosition(position() + step, true);
  if (onComplete) onComplete();
}

}  // namespace platform
