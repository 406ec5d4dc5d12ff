// Handles that know when their object is gone.
//
// Anything a callback may name after it has been destroyed (clips, game
// controllers) derives from Tracked. A Handle<T> refers to it without owning it;
// get() gives nullptr once the object has been destroyed or freed.
#pragma once

#include <memory>

namespace platform {

class Tracked {
 public:
  Tracked() : alive_(std::make_shared<bool>(true)) {}
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { *alive_ = false; }

  bool destroyed() const { return !*alive_; }
  std::weak_ptr<bool> lifeToken() const { return alive_; }

 protected:
  // Marks the object as gone for every handle, while memory may live on.
  void markDestroyed() { *alive_ = false; }
  // A destroyed object made to stand in for a new one: handles taken before
  // stay dead, handles taken from now on see it alive.
  void revive() { alive_ = std::make_shared<bool>(true); }

 private:
  std::shared_ptr<bool> alive_;
};

template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(T* p) : p_(p), token_(p ? p->lifeToken() : std::weak_ptr<bool>()) {}
  Handle(const std::shared_ptr<T>& p) : Handle(p.get()) {}

  // While the token has not expired, the object that owns its flag is still
  // in memory (nothing else keeps the flag, and reviving an object lets its
  // old flag go), so the flag is read through the object rather than by
  // locking the token, which costs two atomic steps.
  T* get() const { return token_.expired() || static_cast<const Tracked*>(p_)->destroyed() ? nullptr : p_; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  // Never set, or reset: known without asking whether the object lives.
  bool empty() const { return p_ == nullptr; }
  bool refersTo(const T* other) const { return get() == other && other != nullptr; }

 private:
  T* p_ = nullptr;
  std::weak_ptr<bool> token_;
};

// Checks a raw owner pointer without knowing its type.
class Guard {
 public:
  Guard() = default;
  Guard(const Tracked* t) : token_(t ? t->lifeToken() : std::weak_ptr<bool>()), object_(t) {}
  // An empty guard always passes; a set one passes while its object lives
  // (read as Handle::get reads it).
  bool alive() const { return !object_ || (!token_.expired() && !object_->destroyed()); }

 private:
  std::weak_ptr<bool> token_;
  const Tracked* object_ = nullptr;
};

}  // namespace platform
