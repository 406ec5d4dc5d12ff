#include "platform/runtime.hpp"

#include <algorithm>
#include <exception>

namespace platform {

namespace {
Runtime* g_current = nullptr;
}

Runtime::Runtime(bool virtualClock) : loop_(*this, virtualClock), tweens_(*this), sound_(*this) {
  if (g_current) throw RuntimeError("a runtime already exists");
  g_current = this;
  sound_.setBackend(std::make_shared<SoundLog>(*this));
  stage_ = std::make_shared<Stage>();
}

Runtime::~Runtime() {
  // Destroy the display list while the runtime is still current: destructors of
  // game objects may reach it.
  stage_->destroy();
  stage_.reset();
  g_current = nullptr;
}

Runtime& Runtime::current() {
  if (!g_current) throw RuntimeError("no runtime");
  return *g_current;
}

bool Runtime::exists() { return g_current != nullptr; }

// ---- warnings -------------------------------------------------------------

void Runtime::warn(const std::string& message) {
  warnings_.push_back(message);
  if (onWarning) onWarning(message);
}

std::vector<std::string> Runtime::takeWarnings() {
  std::vector<std::string> out;
  out.swap(warnings_);
  return out;
}

// ---- callbacks ------------------------------------------------------------

void Runtime::invoke(const char* what, const std::function<void()>& fn, int context) {
  if (!contextAlive(context)) return;
  // Code sees every clip where it would stand had no frame been held back;
  // the frame itself (the outermost callback of a tick) plays on without.
  if (!held_.empty() && !(scopes_.empty() && what == kFrameCallback)) playHeld(true);
  ContextScope scope(*this, context);
  scopes_.emplace_back();
  try {
    fn();
  } catch (const std::exception& e) {
    warn(std::string(what) + ": " + e.what());
  } catch (...) {
    warn(std::string(what) + ": unknown exception");
  }
  std::vector<Attached> attached = std::move(scopes_.back());
  scopes_.pop_back();
  runAttached(std::move(attached));
}

void Runtime::queueAttached(Clip& clip, std::shared_ptr<const std::function<void()>> script, int context) {
  Attached a{Handle<Clip>(&clip), clip.currentFrame(), clip.arrivals(), std::move(script), context};
  if (scopes_.empty())
    loose_.push_back(std::move(a));
  else
    scopes_.back().push_back(std::move(a));
}

void Runtime::runAttached(std::vector<Attached> list) {
  for (auto& a : list) {
    Clip* c = a.clip.get();
    if (!c || c->currentFrame() != a.frame || c->arrivals() != a.arrivals) continue;
    // A script replaced before it could run does not run.
    auto it = c->scripts_.find(a.frame);
    if (it == c->scripts_.end() || it->second.fn != a.script) continue;
    invoke("frame script", *a.script, a.context);
  }
}

void Runtime::settle() {
  while (!loose_.empty()) {
    std::vector<Attached> list;
    list.swap(loose_);
    runAttached(std::move(list));
  }
}

bool Runtime::enterArrival() {
  if (arrivalDepth_ >= 64) {
    warn("goto chain deeper than 64 arrivals: stopped");
    return false;
  }
  ++arrivalDepth_;
  return true;
}

// ---- contexts ----------------------------------------------------------------

int Runtime::createContext(const std::string&) {
  int id = nextContext_++;
  liveContexts_.push_back(id);
  return id;
}

bool Runtime::contextAlive(int context) const {
  return context == 0 || std::find(liveContexts_.begin(), liveContexts_.end(), context) != liveContexts_.end();
}

void Runtime::onContextEnd(int context, std::function<void()> hook) { endHooks_.emplace_back(context, std::move(hook)); }

void Runtime::endContext(int context) {
  if (context == 0) return;
  std::erase(liveContexts_, context);
  loop_.cancelContext(context);
  tweens_.cancelContext(context);
  sound_.cancelContext(context);
  if (auto it = contextListeners_.find(context); it != contextListeners_.end()) {
    std::vector<Handle<DisplayObject>> objects = std::move(it->second.list);
    contextListeners_.erase(it);
    for (auto& h : objects)
      if (auto* o = h.get()) o->removeListenersOfContext(context);
  }
  // Frame scripts it attached to clips of its own or of others, and those
  // waiting to run once the current callback returns.
  for (auto& h : scriptClips_)
    if (Clip* c = h.get()) std::erase_if(c->scripts_, [&](const auto& kv) { return kv.second.context == context; });
  auto ofContext = [&](const Attached& a) { return a.context == context; };
  std::erase_if(loose_, ofContext);
  for (auto& scope : scopes_) std::erase_if(scope, ofContext);
  std::vector<std::function<void()>> hooks;
  for (auto it = endHooks_.begin(); it != endHooks_.end();) {
    if (it->first == context) {
      hooks.push_back(std::move(it->second));
      it = endHooks_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& h : hooks) invoke("context end", h, 0);
}

void Runtime::noteContextObject(Tracked& obj, int context) {
  if (context == 0) return;
  ContextObjects& c = contextObjects_[context];
  if (c.list.size() >= c.pruneAt) {
    std::erase_if(c.list, [](const ContextObject& o) { return o.freed(); });
    c.pruneAt = std::max<std::size_t>(64, 2 * c.list.size());
  }
  c.list.push_back(ContextObject{&obj, obj.lifeToken()});
}

std::vector<Runtime::ContextObject> Runtime::contextObjects(int context) const {
  std::vector<ContextObject> out;
  auto it = contextObjects_.find(context);
  if (it == contextObjects_.end()) return out;
  for (const auto& o : it->second.list)
    if (!o.freed()) out.push_back(o);
  return out;
}

void Runtime::forgetContextObjects(int context) { contextObjects_.erase(context); }

void Runtime::noteScriptClip(Clip& clip) {
  if (scriptClips_.size() >= scriptClipsPruneAt_) {
    std::erase_if(scriptClips_, [](const Handle<Clip>& h) { return !h; });
    scriptClipsPruneAt_ = std::max<std::size_t>(64, 2 * scriptClips_.size());
  }
  scriptClips_.emplace_back(&clip);
}

// ---- frames -------------------------------------------------------------------

bool Runtime::isBroadcast(const std::string& type) { return broadcastIndex(type) >= 0; }

int Runtime::broadcastIndex(const std::string& type) {
  static const std::string* const kTypes[kBroadcastEvents] = {&ev::enterFrame, &ev::mouseLeave, &ev::keyDown,
                                                              &ev::activate, &ev::deactivate};
  for (std::size_t i = 0; i < kBroadcastEvents; ++i)
    if (type == *kTypes[i]) return static_cast<int>(i);
  return -1;
}

void Runtime::noteListener(DisplayObject& obj, const std::shared_ptr<ListenerEntry>& entry) {
  if (entry->context != 0) contextListeners_[entry->context].add(obj);
  int k = broadcastIndex(entry->type);
  if (k < 0) return;
  BroadcastList& b = broadcasts_[static_cast<std::size_t>(k)];
  if (b.listeners.size() >= b.pruneAt) {
    std::erase_if(b.listeners, [](const BroadcastListener& l) { return l.gone(); });
    b.pruneAt = std::max<std::size_t>(64, 2 * b.listeners.size());
  }
  // Orders only grow, so the list stays in the order the listeners were added.
  b.listeners.push_back({Handle<DisplayObject>(&obj), entry});
}

void Runtime::broadcast(const std::string& type, Event& e) {
  int k = broadcastIndex(type);
  if (k < 0) return;
  BroadcastList& b = broadcasts_[static_cast<std::size_t>(k)];
  struct Target {
    Handle<DisplayObject> object;
    std::shared_ptr<ListenerEntry> entry;
  };
  // The listeners are fixed before the first one runs.
  std::vector<Target> targets;
  targets.reserve(b.listeners.size());
  std::size_t kept = 0;
  for (auto& l : b.listeners) {
    auto entry = l.entry.lock();
    if (!entry || entry->removed || !l.object) continue;
    targets.push_back({l.object, std::move(entry)});
    b.listeners[kept++] = l;
  }
  b.listeners.resize(kept);
  for (auto& t : targets) {
    DisplayObject* o = t.object.get();
    if (!o || t.entry->removed || !t.entry->guard.alive()) continue;
    e.type = type;
    e.target = o;
    e.currentTarget = o;
    invoke(type.c_str(), [&] { t.entry->fn(e); }, t.entry->context);
  }
}

void Runtime::notePlaying(Clip& clip) { playingClips_.emplace_back(&clip); }


// A clip whose frames nothing can tell apart while it is hidden: not
// visible on the stage, without frame scripts, no tween running anywhere,
// its art plain all the way down (no class that could run code, no child
// of more than one frame that would play on its own). Its frames are held
// back and played, all of them, in order, before anything can look.
bool Runtime::canHold(const Clip& c, bool hidden) {
  if (!hidden || !c.symbol_ || !c.scripts_.empty() || tweens_.running() > 0) return false;
  return plainArt(*c.symbol_, 0);
}

bool Runtime::plainArt(const Symbol& s, int depth) {
  // Remembered per symbol while the class space stays as it was.
  if (depth > 32) return false;
  if (plainArtGeneration_ != classes_.generation()) {
    plainArt_.clear();
    plainArtGeneration_ = classes_.generation();
  }
  if (auto it = plainArt_.find(&s); it != plainArt_.end()) return it->second;
  if (classes_.findSymbol(s.name) != &s) return false;
  bool plain = s.className.empty();
  for (const ArtChild& child : s.children) {
    if (!plain) break;
    const Symbol* cs = classes_.findSymbol(child.symbol);
    plain = cs && cs->frames <= 1 && plainArt(*cs, depth + 1);
  }
  plainArt_[&s] = plain;
  return plain;
}

void Runtime::playHeld(bool reachedOnly) {
  if (reachedOnly && std::none_of(held_.begin(), held_.end(), [](const Handle<Clip>& h) {
        const Clip* c = h.get();
        return c && c->childrenReached_;
      }))
    return;
  std::vector<Handle<Clip>> list;
  list.swap(held_);
  for (auto& h : list) {
    Clip* c = h.get();
    if (!c) continue;
    // A clip whose children code has never been handed holds on: nothing
    // but its own methods (and those of its ancestors) could see its frames,
    // and those catch it up first.
    if (reachedOnly && !c->childrenReached_) {
      held_.push_back(std::move(h));
      continue;
    }
    int frames = c->heldFrames_;
    c->heldFrames_ = 0;
    if (!c->destroyed()) c->jumpFrames(frames);
  }
}

// Whether each ordered clip still stands at its path of child indices from
// the stage, read without playing held frames (a parent holding frames is not
// trusted). The paths are sorted, so a clip shares the start of its path with
// the one before: its ancestors along that start were checked already, and
// the walk up from it stops at the first of them.
bool Runtime::orderHolds() {
  std::vector<const DisplayObject*>& chain = orderChain_;  // the last walk's ancestors by depth
  for (std::size_t k = 0; k < ordered_.size(); ++k) {
    const auto& [path, c] = ordered_[k];
    std::size_t common = orderCommon_[k];
    if (chain.size() < path.size() + 1) chain.resize(path.size() + 1);
    const DisplayObject* o = c;
    for (std::size_t d = path.size(); d > common; --d) {
      chain[d] = o;
      const Clip* p = o->parent();
      if (!p || p->heldFrames_ > 0) return false;
      auto i = static_cast<std::size_t>(path[d - 1]);
      if (i >= p->children_.size() || p->children_[i].get() != o) return false;
      o = p;
    }
    if (k > 0 ? o != chain[common] : o->parent() != nullptr) return false;
    chain[common] = o;
  }
  return true;
}

namespace {
constexpr int kMostHeldFrames = 1 << 30;
// Whether o stands on this runtime's display list (DisplayObject::stage,
// without looking up the runtime on each of the tick's clips).
bool under(const DisplayObject* o, const Stage* stage) {
  while (o->parent()) o = o->parent();
  return o == stage;
}
// The same, and whether o or an ancestor is hidden, in one walk.
bool under(const DisplayObject* o, const Stage* stage, bool& hidden) {
  hidden = !o->visible;
  for (; o->parent(); o = o->parent()) hidden = hidden || !o->parent()->visible;
  return o == stage;
}
}  // namespace

void Runtime::tick() {
  tweens_.step();
  Event e;
  broadcast(ev::enterFrame, e);

  // The playing clips on the display list, in display order. Those that have
  // stopped leave the list (playing again lists them again).
  std::vector<Clip*>& playing = playing_;
  playing.clear();
  std::size_t kept = 0;
  for (auto& h : playingClips_) {
    Clip* c = h.get();
    if (!c) continue;
    if (!c->playing_) {
      c->listedPlaying_ = false;
      continue;
    }
    if (&playingClips_[kept] != &h) playingClips_[kept] = std::move(h);
    ++kept;
    if (under(c, stage_.get())) playing.push_back(c);
  }
  playingClips_.resize(kept);
  if (playing.size() > 1) {
    // The same clips where they stood last time are in the same order.
    bool same = playing == lastPlaying_ && orderHolds();
    if (!same) {
      lastPlaying_ = playing;
      ordered_.resize(playing.size());
      for (std::size_t i = 0; i < playing.size(); ++i) {
        ordered_[i].first.clear();
        for (const DisplayObject* o = playing[i]; o->parent(); o = o->parent())
          ordered_[i].first.push_back(o->parent()->getChildIndex(o));
        std::reverse(ordered_[i].first.begin(), ordered_[i].first.end());
        ordered_[i].second = playing[i];
      }
      std::sort(ordered_.begin(), ordered_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
      orderCommon_.assign(ordered_.size(), 0);
      for (std::size_t k = 1; k < ordered_.size(); ++k) {
        const std::vector<int>& a = ordered_[k - 1].first;
        const std::vector<int>& b = ordered_[k].first;
        auto end = a.begin() + static_cast<std::ptrdiff_t>(std::min(a.size(), b.size()));
        orderCommon_[k] = static_cast<std::size_t>(std::mismatch(a.begin(), end, b.begin()).first - a.begin());
      }
    }
    for (std::size_t i = 0; i < ordered_.size(); ++i) playing[i] = ordered_[i].second;
  }
  std::vector<Handle<Clip>> handles;
  handles.swap(advancing_);
  handles.assign(playing.begin(), playing.end());
  for (auto& h : handles) {
    Clip* c = h.get();
    bool hidden = false;
    if (!c || !c->playing_ || !under(c, stage_.get(), hidden)) continue;
    if (canHold(*c, hidden)) {
      // Nothing may look for a long time: the count stays far from its limit.
      if (c->heldFrames_ >= kMostHeldFrames) playHeld();
      if (c->heldFrames_++ == 0) held_.push_back(h);
      continue;
    }
    // Catching up may take c off the list; nothing else runs since it was found on it.
    if (c->heldFrames_ > 0) {
      playHeld();
      if (!c->playing_ || !under(c, stage_.get())) continue;
    }
    c->advance();
  }
  handles.clear();
  advancing_.swap(handles);
}

// ---- short forms ----------------------------------------------------------------

TimerId setTimeout(double ms, std::function<void()> fn, Guard guard) {
  return rt().loop().setTimeout(ms, std::move(fn), guard);
}
TimerId setInterval(double ms, std::function<void()> fn, Guard guard) {
  return rt().loop().setInterval(ms, std::move(fn), guard);
}
void clearTimer(TimerId id) { rt().loop().clear(id); }
int getTimer() { return rt().loop().getTimer(); }
uint64_t tween(DisplayObject& obj, double ms, TweenTo to, Ease e, std::function<void()> done) {
  return rt().tweens().start(obj, ms, to, e, std::move(done));
}
void stopAllSounds() { rt().sound().stopAll(); }
std::shared_ptr<Tracked> getClass(const std::string& name) { return rt().classes().getClass(name); }
void warn(const std::string& message) { rt().warn(message); }

}  // namespace platform
