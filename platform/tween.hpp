// Tweens of x, y, scale and alpha over a duration with an easing.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/lifetime.hpp"
#include "platform/time.hpp"

namespace platform {

class DisplayObject;
class Runtime;

enum class Ease { Linear, QuadOut, ExpoOut };

struct TweenTo {
  std::optional<double> x{}, y{}, scaleX{}, scaleY{}, alpha{};
};

double ease(Ease e, double t);

class Tweens {
 public:
  explicit Tweens(Runtime& rt) : rt_(rt) {}

  // A new tween takes over the properties it names from the object's running
  // tweens; a tween left with no property is dropped without its completion.
  // A duration of zero completes at once.
  uint64_t start(DisplayObject& obj, double ms, TweenTo to, Ease e = Ease::QuadOut,
                 std::function<void()> done = {});
  void cancel(uint64_t id);
  void cancelOf(const DisplayObject& obj);
  void cancelContext(int context);
  // Applies every running tween at the current time (each frame tick).
  void step();
  std::size_t running() const { return list_.size(); }

 private:
  struct Prop {
    double DisplayObject::*field;
    double from, to;
  };
  struct Tween {
    uint64_t id;
    Handle<DisplayObject> obj;
    int64_t startUs, durationUs;
    std::vector<Prop> props;
    Ease ease;
    std::function<void()> done;
    int context;
    TimerId finish = 0;
  };
  void apply(Tween& t, double progress);
  void complete(uint64_t id);

  Runtime& rt_;
  uint64_t nextId_ = 1;
  std::vector<std::shared_ptr<Tween>> list_;
};

}  // namespace platform
