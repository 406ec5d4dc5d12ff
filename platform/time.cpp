/*
 * Runs timers, frame ticks and answers from other threads one after another on the loop's thread.
 * queue_ orders items by due time and then by sequence number, and index_ maps an id to its
 * current key, so the two must change together. advance() drives the virtual clock and runDue()
 * the real one; both first run the deliveries and then pass due items to runOne(), which calls
 * back through Runtime::invoke(). Worker threads touch only the inbox and the table of outstanding
 * work, which inboxMutex_ guards and two atomic flags mirror.
 */
#include "platform/time.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "platform/quit.hpp"
#include "platform/runtime.hpp"

namespace platform {

EventLoop::EventLoop(Runtime& rt, bool virtualClock)
    : rt_(rt), virtual_(virtualClock), start_(std::chrono::steady_clock::now()) {
  // Frame ticks are one repeating item; each schedules the next at its exact time.
  schedule(frameTimeUs(1), Item{0, [] {}, {}, 0, 0, true});
}

// The virtual clock stands still between the steps of advance(), so callbacks of one item all see
// the same time.
int64_t EventLoop::nowUs() const {
  if (virtual_) return virtualNow_;
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start_).count();
}

// An id of 0 asks for a new one. The growing sequence number keeps keys unique and runs items due
// at the same microsecond in the order they were queued.
TimerId EventLoop::schedule(int64_t dueUs, Item item) {
  if (item.id == 0) item.id = nextId_++;
  TimerId id = item.id;
  Key key{dueUs, seq_++};
  index_[id] = key;
  queue_.emplace(key, std::move(item));
  return id;
}

static int64_t toUs(double ms) {
  // Written as a negation so that NaN, like zero and negative times, gives 0.
  if (!(ms > 0)) return 0;
  return static_cast<int64_t>(std::llround(ms * 1000.0));
}

TimerId EventLoop::setTimeout(double ms, std::function<void()> fn, Guard guard) {
  return schedule(nowUs() + toUs(ms), Item{0, std::move(fn), guard, rt_.currentContext(), 0, false});
}

TimerId EventLoop::setInterval(double ms, std::function<void()> fn, Guard guard) {
  // An interval shorter than a millisecond would spin; the game never asks for one.
  int64_t period = std::max<int64_t>(toUs(ms), 1000);
  return schedule(nowUs() + period, Item{0, std::move(fn), guard, rt_.currentContext(), period, false});
}

TimerId EventLoop::post(std::function<void()> fn, Guard guard) {
  return schedule(nowUs(), Item{0, std::move(fn), guard, rt_.currentContext(), 0, false});
}

void EventLoop::clear(TimerId id) {
  auto it = index_.find(id);
  if (it == index_.end()) return;
  auto q = queue_.find(it->second);
  // A frame item stays in the queue whatever id is passed, so the ticks cannot be stopped from
  // here.
  if (q != queue_.end() && !q->second.frame) queue_.erase(q);
  index_.erase(it);
}

void EventLoop::cancelContext(int context) {
  for (auto it = queue_.begin(); it != queue_.end();) {
    if (!it->second.frame && it->second.context == context) {
      index_.erase(it->second.id);
      it = queue_.erase(it);
    } else {
      ++it;
    }
  }
}

// Re-queues a taken node at a new time, as schedule() would queue a new item.
void EventLoop::requeue(Node node, int64_t dueUs) {
  node.key() = Key{dueUs, seq_++};
  index_[node.mapped().id] = node.key();
  queue_.insert(std::move(node));
}

void EventLoop::runOne(Key key) {
  auto node = queue_.extract(key);
  Item& queued = node.mapped();
  if (queued.frame) {
    ++frames_;
    // Computed from the frame number, so rounding never adds up: ticks 1, 2 and 3 fall at 41666,
    // 83333 and 125000 microseconds.
    requeue(std::move(node), frameTimeUs(frames_ + 1));
    rt_.invoke(Runtime::kFrameCallback, [this] { rt_.tick(); }, 0);
    return;
  }
  if (queued.periodUs > 0) {
    // Re-armed before it runs, so that the callback can clear its own
    // interval; it runs from a copy, which clearing leaves alone.
    std::function<void()> fn = queued.fn;
    Guard guard = queued.guard;
    TimerId id = queued.id;
    int context = queued.context;
    // Counted from the time it was due, not from now, so a late loop catches up without drift: due
    // at 10000 with a period of 1000, a turn at 12500 runs it for 10000, 11000 and 12000 and
    // leaves it queued for 13000.
    int64_t due = key.first + queued.periodUs;
    requeue(std::move(node), due);
    if (!guard.alive()) {
      clear(id);
      return;
    }
    rt_.invoke("timer", fn, context);
    return;
  }
  Item item = std::move(queued);
  // Forgotten before it runs, so inside its own callback pending() is false and clear() finds
  // nothing.
  index_.erase(item.id);
  if (!item.guard.alive()) return;
  rt_.invoke("timer", item.fn, item.context);
}

void EventLoop::advance(double ms) {
  int64_t target = virtualNow_ + toUs(ms);
  for (;;) {
    // A signal to quit ends the wait where it is; the front end quits.
    if (quitSignal()) return;
    runDeliveries();
    // Looked up afresh on each round, since deliveries and callbacks may add or clear items.
    bool due = !queue_.empty() && queue_.begin()->first.first <= target;
    int64_t next = due ? queue_.begin()->first.first : target;
    // Outside work answers before the clock moves: a download takes no virtual time.
    if (next > virtualNow_ && awaitWork()) continue;
    if (!due) break;
    Key key = queue_.begin()->first;
    // An item may be due before the present time; the clock must not go back for it.
    virtualNow_ = std::max(virtualNow_, key.first);
    runOne(key);
  }
  virtualNow_ = target;
}

void EventLoop::advanceFrame() {
  int64_t next = frameTimeUs(frames_ + 1);
  // The way through milliseconds loses nothing, as toUs() rounds: 41666 microseconds become 41.666
  // ms and then 41666 again.
  advance(static_cast<double>(next - virtualNow_) / 1000.0);
}

int64_t EventLoop::runDue() {
  runDeliveries();
  // Read once, so that work queued by callbacks for a later time waits for the next turn and
  // cannot hold the loop here.
  int64_t now = nowUs();
  while (!queue_.empty() && queue_.begin()->first.first <= now) runOne(queue_.begin()->first);
  if (inboxFull_.load(std::memory_order_acquire)) return 0;
  if (queue_.empty()) return 1000000 / kFramesPerSecond;
  return std::max<int64_t>(0, queue_.begin()->first.first - nowUs());
}

// ---- outside work ------------------------------------------------------------

void EventLoop::deliver(std::function<void()> fn, int context, Guard guard) {
  {
    std::lock_guard lock(inboxMutex_);
    inbox_.push_back(Delivery{std::move(fn), context, std::move(guard)});
    inboxFull_.store(true, std::memory_order_release);
  }
  inboxCv_.notify_all();
}

EventLoop::WorkId EventLoop::beginWork(double maxWaitMs) {
  auto wait = std::chrono::microseconds(toUs(maxWaitMs));
  std::lock_guard lock(inboxMutex_);
  WorkId id = nextWork_++;
  // The deadline is in real time even on the virtual clock, which stands still during the wait.
  work_.emplace(id, std::chrono::steady_clock::now() + wait);
  working_.store(true, std::memory_order_release);
  return id;
}

void EventLoop::endWork(WorkId id) {
  {
    std::lock_guard lock(inboxMutex_);
    if (work_.erase(id) == 0) return;
    working_.store(!work_.empty(), std::memory_order_release);
  }
  // Wakes awaitWork() even though no answer came, so that it can see that nothing is outstanding
  // any more.
  inboxCv_.notify_all();
}

std::size_t EventLoop::outstandingWork() const {
  std::lock_guard lock(inboxMutex_);
  return work_.size();
}

bool EventLoop::waitForWork(int64_t maxUs) {
  std::unique_lock lock(inboxMutex_);
  inboxCv_.wait_for(lock, std::chrono::microseconds(std::max<int64_t>(0, maxUs)),
                    [this] { return !inbox_.empty() || woken_; });
  // The wake-up is used up here. One that came before the wait still ends it at once, so it cannot
  // be lost between two turns.
  woken_ = false;
  return !inbox_.empty();
}

void EventLoop::wake() {
  {
    std::lock_guard lock(inboxMutex_);
    woken_ = true;
  }
  inboxCv_.notify_all();
}

void EventLoop::runDeliveries() {
  if (!inboxFull_.load(std::memory_order_acquire)) return;
  std::vector<Delivery> batch;
  {
    std::lock_guard lock(inboxMutex_);
    // The batch is taken out under the lock and run without it, so a callback may call deliver()
    // itself; what it adds goes into the emptied inbox for a later round.
    batch.swap(inbox_);
    inboxFull_.store(false, std::memory_order_release);
  }
  for (Delivery& d : batch)
    if (d.guard.alive()) rt_.invoke("answer", d.fn, d.context);
}

bool EventLoop::awaitWork() {
  if (!virtual_) return false;
  if (!working_.load(std::memory_order_acquire) && !inboxFull_.load(std::memory_order_acquire)) return false;
  std::size_t expired = 0;
  {
    std::unique_lock lock(inboxMutex_);
    while (inbox_.empty() && !work_.empty()) {
      // Sleeps until the nearest deadline: with pieces due in 5 and 8 seconds, a timeout after 5
      // gives up on the first alone. Any other wake-up checks the conditions again.
      RealTime first = work_.begin()->second;
      for (const auto& [id, deadline] : work_) first = std::min(first, deadline);
      if (inboxCv_.wait_until(lock, first) != std::cv_status::timeout) continue;
      auto now = std::chrono::steady_clock::now();
      expired = std::erase_if(work_, [&](const auto& w) { return w.second <= now; });
      working_.store(!work_.empty(), std::memory_order_release);
      if (expired > 0) break;
    }
    // False here means that all work ended without leaving an answer, so time may move.
    if (expired == 0) return !inbox_.empty();
  }
  // Warned about after the lock is released. True sends advance() round again, to run what may
  // have arrived and wait for pieces still within their deadline.
  rt_.warn("outside work gave no answer in time (" + std::to_string(expired) + " piece(s)); the clock moves on");
  return true;
}

double EventLoop::wallClockMs() const {
  double base;
  if (wall_) {
    base = wall_();
  } else if (virtual_) {
    // Headless runs start on a fixed date so that scripts are repeatable.
    base = 1767225600000.0 + static_cast<double>(virtualNow_) / 1000.0;  // 2026-01-01T00:00:00Z
  } else {
    base = static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::system_clock::now().time_since_epoch())
                                   .count());
  }
  // The shift applies to all three sources, a replaced one included.
  return base + wallShift_;
}

}  // namespace platform
