// The one event loop: frame ticks, timers and posted answers, delivered one at
// a time in time order. The clock is virtual (headless: advanced by the
// script) or real (desktop).
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <unordered_map>

#include "platform/lifetime.hpp"

namespace platform {

class Runtime;

using TimerId = uint64_t;

class EventLoop {
 public:
  static constexpr int kFramesPerSecond = 24;

  EventLoop(Runtime& rt, bool virtualClock);

  bool virtualClock() const { return virtual_; }
  // Microseconds since start.
  int64_t nowUs() const;
  // Milliseconds since start, the game's millisecond counter.
  int getTimer() const { return static_cast<int>(nowUs() / 1000); }

  // The callback does not run once the guard's object is gone or the package
  // context that set it has ended.
  TimerId setTimeout(double ms, std::function<void()> fn, Guard guard = {});
  TimerId setInterval(double ms, std::function<void()> fn, Guard guard = {});
  void clear(TimerId id);
  bool pending(TimerId id) const { return index_.count(id) != 0; }
  // Delivers fn from the loop as soon as possible (answers of asynchronous work).
  TimerId post(std::function<void()> fn, Guard guard = {});
  void cancelContext(int context);

  // Virtual clock: runs everything that falls due within the next ms, in time
  // order, then sets the clock to the end.
  void advance(double ms);
  // Virtual clock: advances to the next frame tick and runs it (and what falls due before).
  void advanceFrame();
  // Real clock: runs everything due by now. Returns the microseconds until the
  // next item is due.
  int64_t runDue();

  int64_t frameCount() const { return frames_; }

  // Wall clock in milliseconds since the epoch; replaceable, and shiftable.
  double wallClockMs() const;
  void setWallClock(std::function<double()> source) { wall_ = std::move(source); }
  void shiftWallClock(double ms) { wallShift_ += ms; }

 private:
  struct Item {
    TimerId id;
    std::function<void()> fn;
    Guard guard;
    int context;
    int64_t periodUs;  // 0 for one-shot
    bool frame;
  };
  using Key = std::pair<int64_t, uint64_t>;  // due time, sequence

  TimerId schedule(int64_t dueUs, Item item);
  void runOne(Key key);
  int64_t frameTimeUs(int64_t n) const { return n * 1000000 / kFramesPerSecond; }

  Runtime& rt_;
  bool virtual_;
  int64_t virtualNow_ = 0;
  std::chrono::steady_clock::time_point start_;
  uint64_t seq_ = 0;
  TimerId nextId_ = 1;
  std::map<Key, Item> queue_;
  std::unordered_map<TimerId, Key> index_;
  int64_t frames_ = 0;
  std::function<double()> wall_;
  double wallShift_ = 0;
};

}  // namespace platform
