// A scroll bar bound to a skin clip: a track "mcTrack" with its handle "mcDrag"
// and two arrow buttons "mcUpLeft" and "mcDownRight". It reports a position
// from 0 (start) to 1 (end). The axis is the track's longer side.
#pragma once

#include <functional>

#include "platform/display.hpp"

namespace platform {

class ScrollBar : public Tracked {
 public:
  // Raises a RuntimeError when the skin lacks one of its four parts.
  void bind(Clip& skin);
  bool bound() const { return static_cast<bool>(skin_); }

  std::function<void(double)> onChange;  // the player moved the bar
  std::function<void()> onComplete;      // a scroll gesture ended
  double step = 0.1;                     // one arrow press

  double position() const;
  // Moves the handle from code; reports nothing unless asked to.
  void setPosition(double p, bool notify = false);
  void reset() { setPosition(0); }
  // The mouse wheel over the area (the bar itself takes it from binding on)
  // moves the bar one arrow press a notch.
  void takeWheel(DisplayObject& area);

 private:
  void onHandleDown(Event& e);
  void onTrackDown(Event& e);
  void onUpLeftDown(Event& e);
  void onDownRightDown(Event& e);
  void onWheel(Event& e);
  void onStageMove(Event& e);
  void onStageUp(Event& e);
  double pointer() const;  // pointer along the axis, in skin coordinates
  double range() const;
  double start() const;
  double& handleCoord() const;
  void moved();

  Handle<Clip> skin_;
  Handle<DisplayObject> track_, handle_, upLeft_, downRight_;
  bool vertical_ = true;
  bool dragging_ = false;
  double grab_ = 0;
};

}  // namespace platform
