// The one event loop: frame ticks, timers and posted answers, delivered one at
// a time in time order. The clock is virtual (headless: advanced by the
// script) or real (desktop).
//
// Everything runs on the loop's thread. The one exception is the inbox:
// worker threads (downloads) hand their answers to deliver(), and the loop
// runs them on its own thread the next time it turns.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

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
  // Delivers fn from the loop as soon as possible (answers of asynchronous
  // work on the loop thread; other threads use deliver()).
  TimerId post(std::function<void()> fn, Guard guard = {});
  void cancelContext(int context);

  // ---- outside work (downloads and other workers) ----
  using WorkId = uint64_t;
  // Thread-safe. Hands fn to the loop thread, where it runs through the
  // runtime's callback boundary in the given package context (not at all once
  // that context has ended or the guard's object is gone).
  void deliver(std::function<void()> fn, int context, Guard guard = {});
  // Thread-safe. Counts a piece of outside work as outstanding until endWork
  // (calling it again, or for an unknown id, does nothing). On the virtual
  // clock the loop waits for outstanding work to deliver its answers before it
  // moves time on, so outside work takes no virtual time; it gives up on a
  // piece (with a warning) after maxWaitMs of real time.
  WorkId beginWork(double maxWaitMs);
  void endWork(WorkId id);
  std::size_t outstandingWork() const;
  // Thread-safe. Real clock: sleeps until something is delivered, wake() is
  // called or maxUs pass; true when deliveries are waiting to run.
  bool waitForWork(int64_t maxUs);
  void wake();

  // Virtual clock: runs everything that falls due within the next ms, in time
  // order, then sets the clock to the end. Deliveries run before time moves.
  void advance(double ms);
  // Virtual clock: advances to the next frame tick and runs it (and what falls due before).
  void advanceFrame();
  // Real clock: runs what was delivered and everything due by now. Returns the
  // microseconds until the next item is due (0 when deliveries are waiting).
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

  struct Delivery {
    std::function<void()> fn;
    int context;
    Guard guard;
  };
  using RealTime = std::chrono::steady_clock::time_point;

  TimerId schedule(int64_t dueUs, Item item);
  using Node = std::map<Key, Item>::node_type;
  void requeue(Node node, int64_t dueUs);
  void runDeliveries();
  // Virtual clock: blocks while outside work is outstanding and nothing has
  // been delivered. True when there is something to run before time moves.
  bool awaitWork();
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

  // Shared with worker threads, under inboxMutex_.
  mutable std::mutex inboxMutex_;
  std::condition_variable inboxCv_;
  std::vector<Delivery> inbox_;
  std::map<WorkId, RealTime> work_;  // outstanding work and when to stop waiting for it
  WorkId nextWork_ = 1;
  bool woken_ = false;
  // Whether the inbox holds deliveries and whether outside work is
  // outstanding, set under inboxMutex_ and read without it, so that a turn of
  // the loop with neither takes no lock. Work ends after its answer is
  // delivered: read in that order, the two cannot both miss an answer.
  std::atomic<bool> inboxFull_{false};
  std::atomic<bool> working_{false};
};

}  // namespace platform
