// The runtime: one per app. Owns the stage, the event loop, the class space,
// tweens and sound; runs every callback behind an exception boundary; keeps the
// runtime warnings; and ends what a package context owns.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/classes.hpp"
#include "platform/display.hpp"
#include "platform/sound.hpp"
#include "platform/time.hpp"
#include "platform/tween.hpp"

namespace platform {

// Handles of objects, pruned of the gone ones as the list grows.
template <typename T>
struct ContextObjectsOf {
  std::vector<Handle<T>> list;
  std::size_t pruneAt = 64;
  void add(T& obj) {
    if (!list.empty() && list.back().refersTo(&obj)) return;
    if (list.size() >= pruneAt) {
      std::erase_if(list, [](const Handle<T>& h) { return !h; });
      pruneAt = std::max<std::size_t>(64, 2 * list.size());
    }
    list.emplace_back(&obj);
  }
};

class Runtime {
 public:
  // What the event loop names the frame tick's callback.
  static constexpr const char* kFrameCallback = "frame";

  explicit Runtime(bool virtualClock = true);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The runtime of this app; exactly one exists at a time.
  static Runtime& current();
  static bool exists();

  Stage& stage() { return *stage_; }
  EventLoop& loop() { return loop_; }
  ClassSpace& classes() { return classes_; }
  Tweens& tweens() { return tweens_; }
  SoundMixer& sound() { return sound_; }

  // ---- warnings ----
  void warn(const std::string& message);
  const std::vector<std::string>& warnings() const { return warnings_; }
  std::vector<std::string> takeWarnings();
  // Called with each warning as it happens (the headless driver prints them).
  std::function<void(const std::string&)> onWarning;

  // ---- callbacks ----
  // Runs a callback: an exception aborts it alone and becomes a warning; the
  // scripts attached during it to the frames clips stand on run after it.
  void invoke(const char* what, const std::function<void()>& fn, int context);
  void invoke(const char* what, const std::function<void()>& fn) { invoke(what, fn, context_); }
  void queueAttached(Clip& clip, std::shared_ptr<const std::function<void()>> script, int context);
  // Runs scripts attached outside any callback (from test or driver code).
  void settle();
  // Guards against runaway goto chains.
  bool enterArrival();
  void leaveArrival() { --arrivalDepth_; }

  // ---- package contexts ----
  int createContext(const std::string& name);
  // Ends everything the context owns: timers, tweens, listeners, sounds, the
  // frame scripts it attached to any clip, and then runs its end hooks
  // (pending requests of the package). Calling it again for an ended context
  // sweeps what was started in it since (by destructors, say).
  void endContext(int context);
  bool contextAlive(int context) const;
  int currentContext() const { return context_; }
  void onContextEnd(int context, std::function<void()> hook);

  // Objects made while a package context was current (display objects, and
  // what the class space's factories make), so that ending a package finds
  // those off the display list too.
  struct ContextObject {
    Tracked* object;
    std::weak_ptr<bool> life;  // expires once the object has been freed
    bool freed() const { return life.expired(); }
  };
  void noteContextObject(Tracked& obj, int context);
  // The objects of the context that have not been freed yet.
  std::vector<ContextObject> contextObjects(int context) const;
  void forgetContextObjects(int context);
  // Clips holding frame scripts attached in a package context, for endContext.
  void noteScriptClip(Clip& clip);
  class ContextScope {
   public:
    ContextScope(Runtime& rt, int context) : rt_(rt), saved_(rt.context_) { rt.context_ = context; }
    ~ContextScope() { rt_.context_ = saved_; }

   private:
    Runtime& rt_;
    int saved_;
  };

  // ---- frames ----
  // One frame: tweens step, enterFrame goes to every live listener in the order
  // added, then every playing clip on the display list advances one frame.
  void tick();
  // A listener just added to obj (DisplayObject::addEventListener calls it).
  // Those for events that go to every listener (enterFrame, mouseLeave,
  // keyDown, activate, deactivate) are kept in a list per event, in the order
  // added; those added in a package context are found through their object
  // when the context ends.
  void noteListener(DisplayObject& obj, const std::shared_ptr<ListenerEntry>& entry);
  void broadcast(const std::string& type, Event& e);
  static bool isBroadcast(const std::string& type);
  uint64_t nextListenerOrder() { return ++listenerOrder_; }
  // A clip of several frames that has started to play: the tick looks for
  // the clips to advance among these, not in the whole display list.
  void notePlaying(Clip& clip);
  // Plays the frames held back from hidden clips of plain art (see tick).
  // Every callback catches up first those whose children code may hold; the
  // others catch up when they or their ancestors are read (so the driver's
  // checks, which read through the clips' accessors, see them as they stand),
  // and a package's end catches up all before it ends the package's objects.
  void catchUp() {
    if (!held_.empty()) playHeld();
  }

  // Quitting, as the platform's exit would: front ends watch this.
  void exitApp() { exitRequested_ = true; }
  bool exitRequested() const { return exitRequested_; }

 private:
  struct Attached {
    Handle<Clip> clip;
    int frame;
    uint64_t arrivals;
    std::shared_ptr<const std::function<void()>> script;
    int context;
  };
  void runAttached(std::vector<Attached> list);

  std::vector<std::string> warnings_;
  std::vector<std::vector<Attached>> scopes_;
  std::vector<Attached> loose_;
  int arrivalDepth_ = 0;
  int context_ = 0;
  int nextContext_ = 1;
  std::vector<int> liveContexts_;
  std::vector<std::pair<int, std::function<void()>>> endHooks_;
  struct ContextObjects {
    std::vector<ContextObject> list;
    std::size_t pruneAt = 64;  // prune freed entries when the list reaches this size
  };
  std::map<int, ContextObjects> contextObjects_;
  std::vector<Handle<Clip>> scriptClips_;
  std::size_t scriptClipsPruneAt_ = 64;
  uint64_t listenerOrder_ = 0;
  // The entry is its object's: held weakly, so that it goes with the object
  // (its function may live in a package's module).
  struct BroadcastListener {
    Handle<DisplayObject> object;
    std::weak_ptr<ListenerEntry> entry;
    bool gone() const {
      auto e = entry.lock();
      return !e || e->removed || !object;
    }
  };
  struct BroadcastList {
    std::vector<BroadcastListener> listeners;  // in the order added
    std::size_t pruneAt = 64;
  };
  static constexpr std::size_t kBroadcastEvents = 5;
  static int broadcastIndex(const std::string& type);  // -1 for other events
  std::array<BroadcastList, kBroadcastEvents> broadcasts_;
  // Objects that listeners were added to in each package context.
  std::map<int, ContextObjectsOf<DisplayObject>> contextListeners_;
  // Clips that have started to play since the last tick, and those that were
  // playing then; each is listed once (Clip::listedPlaying_).
  std::vector<Handle<Clip>> playingClips_;
  // Hidden clips of plain art whose frames wait (Clip::heldFrames_); and
  // per symbol whether its art is plain (no class, no frames of its own,
  // down to the leaves).
  std::vector<Handle<Clip>> held_;
  std::map<const Symbol*, bool> plainArt_;
  uint64_t plainArtGeneration_ = 0;  // of the class space plainArt_ was worked out from
  bool canHold(const Clip& c, bool hidden);  // hidden: c or an ancestor is
  bool plainArt(const Symbol& s, int depth);
  // All held clips, or only those whose children code may hold.
  void playHeld(bool reachedOnly = false);
  std::vector<Clip*> playing_;
  // The playing clips of the last tick as listed, and in display order with
  // their child index paths from the stage: kept while the paths still hold.
  std::vector<Clip*> lastPlaying_;
  std::vector<std::pair<std::vector<int>, Clip*>> ordered_;
  // How much of each path it shares with the path before it.
  std::vector<std::size_t> orderCommon_;
  bool orderHolds();
  std::vector<const DisplayObject*> orderChain_;
  std::vector<Handle<Clip>> advancing_;
  bool exitRequested_ = false;

  EventLoop loop_;
  ClassSpace classes_;
  Tweens tweens_;
  SoundMixer sound_;
  std::shared_ptr<Stage> stage_;
};

// Short forms for game code, on the current runtime.
inline Runtime& rt() { return Runtime::current(); }
TimerId setTimeout(double ms, std::function<void()> fn, Guard guard = {});
TimerId setInterval(double ms, std::function<void()> fn, Guard guard = {});
void clearTimer(TimerId id);
int getTimer();
uint64_t tween(DisplayObject& obj, double ms, TweenTo to, Ease e = Ease::QuadOut, std::function<void()> done = {});
void stopAllSounds();
std::shared_ptr<Tracked> getClass(const std::string& name);
void warn(const std::string& message);

}  // namespace platform
