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

  T* get() const {
    auto t = token_.lock();
    return (t && *t) ? p_ : nullptr;
  }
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
  Guard(const Tracked* t) : token_(t ? t->lifeToken() : std::weak_ptr<bool>()), set_(t != nullptr) {}
  // An empty guard always passes; a set one passes while its object lives.
  bool alive() const {
    if (!set_) return true;
    auto t = token_.lock();
    return t && *t;
  }

 private:
  std::weak_ptr<bool> token_;
  bool set_ = false;
};

}  // namespace platform
