/*
 * Moves numeric fields of display objects from their present values to targets over time. start()
 * records the fields and sets a loop timer for the end, step() writes the values in between, and
 * complete(), called by that timer, writes the exact targets and runs the completion. A tween in
 * list_ has a pending finish timer, so code that drops one early clears the timer too.
 */
#include "platform/tween.hpp"

#include <algorithm>
#include <cmath>

#include "platform/display.hpp"
#include "platform/runtime.hpp"

namespace platform {

double ease(Ease e, double t) {
  // step() can come after the end time; without the clamp, QuadOut would turn back towards the
  // start.
  t = std::clamp(t, 0.0, 1.0);
  switch (e) {
    case Ease::Linear:
      return t;
    case Ease::QuadOut:
      return 1 - (1 - t) * (1 - t);
    case Ease::ExpoOut:
      // The curve itself only reaches 1 - 2^-10, about 0.999, at t = 1, so the end is set exactly.
      // Halfway it is already at 0.96875.
      return t >= 1 ? 1 : 1 - std::pow(2.0, -10 * t);
  }
  return t;
}

uint64_t Tweens::start(DisplayObject& obj, double ms, TweenTo to, Ease e, std::function<void()> done) {
  auto t = std::make_shared<Tween>();
  t->id = nextId_++;
  t->obj = Handle<DisplayObject>(&obj);
  t->startUs = rt_.loop().nowUs();
  t->durationUs = ms > 0 ? static_cast<int64_t>(std::llround(ms * 1000)) : 0;
  t->ease = e;
  t->done = std::move(done);
  t->context = rt_.currentContext();
  // Starts from the field's value at this moment, so a tween that takes over a running one goes on
  // without a jump.
  auto add = [&](const std::optional<double>& target, double DisplayObject::*field) {
    if (target) t->props.push_back({field, obj.*field, *target});
  };
  add(to.x, &DisplayObject::x);
  add(to.y, &DisplayObject::y);
  add(to.scaleX, &DisplayObject::scaleX);
  add(to.scaleY, &DisplayObject::scaleY);
  add(to.alpha, &DisplayObject::alpha);

  // Take the named properties over from the object's running tweens.
  for (auto it = list_.begin(); it != list_.end();) {
    Tween& other = **it;
    if (other.obj.get() == &obj) {
      // If x and y are being tweened and the new tween names x, the old one keeps y and its own
      // completion.
      std::erase_if(other.props, [&](const Prop& p) {
        return std::any_of(t->props.begin(), t->props.end(), [&](const Prop& q) { return q.field == p.field; });
      });
      if (other.props.empty()) {
        rt_.loop().clear(other.finish);
        it = list_.erase(it);
        continue;
      }
    }
    ++it;
  }

  uint64_t id = t->id;
  // Also reached by times that round to zero microseconds, such as 0.0004 ms. The completion then
  // runs before the caller has the id, and the tween never enters list_.
  if (t->durationUs == 0) {
    apply(*t, 1);
    if (t->done) rt_.invoke("tween completion", t->done, t->context);
    return id;
  }
  t->finish = rt_.loop().setTimeout(ms, [this, id] { complete(id); });
  list_.push_back(std::move(t));
  return id;
}

void Tweens::apply(Tween& t, double progress) {
  DisplayObject* o = t.obj.get();
  if (!o) return;
  double k = ease(t.ease, progress);
  for (const auto& p : t.props) o->*p.field = p.from + (p.to - p.from) * k;
}

void Tweens::complete(uint64_t id) {
  auto it = std::find_if(list_.begin(), list_.end(), [&](const auto& t) { return t->id == id; });
  if (it == list_.end()) return;
  std::shared_ptr<Tween> t = *it;
  // Removed before the completion runs, since that may start or cancel tweens and so change list_;
  // the local pointer keeps this one alive.
  list_.erase(it);
  if (!t->obj) return;  // its object is gone: nothing to finish
  apply(*t, 1);
  if (t->done) rt_.invoke("tween completion", t->done, t->context);
}

void Tweens::cancel(uint64_t id) {
  auto it = std::find_if(list_.begin(), list_.end(), [&](const auto& t) { return t->id == id; });
  if (it == list_.end()) return;
  rt_.loop().clear((*it)->finish);
  list_.erase(it);
}

// The fields stay at the values last written, and the completion does not run.
void Tweens::cancelOf(const DisplayObject& obj) {
  std::erase_if(list_, [&](const std::shared_ptr<Tween>& t) {
    if (t->obj.get() != &obj) return false;
    rt_.loop().clear(t->finish);
    return true;
  });
}

void Tweens::cancelContext(int context) {
  std::erase_if(list_, [&](const std::shared_ptr<Tween>& t) {
    if (t->context != context) return false;
    rt_.loop().clear(t->finish);
    return true;
  });
}

void Tweens::step() {
  int64_t now = rt_.loop().nowUs();
  std::erase_if(list_, [&](const std::shared_ptr<Tween>& t) {
    if (!t->obj) {
      rt_.loop().clear(t->finish);
      return true;
    }
    // The division is sound because tweens of zero duration never enter list_. A tween at its end
    // stays listed until its timer completes it.
    apply(*t, static_cast<double>(now - t->startUs) / static_cast<double>(t->durationUs));
    return false;
  });
}

}  // namespace platform
