// Events and listeners.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

#include "platform/lifetime.hpp"

namespace platform {

class DisplayObject;

namespace ev {
inline const std::string mouseDown = "mouseDown";
inline const std::string mouseUp = "mouseUp";
inline const std::string click = "click";
inline const std::string mouseMove = "mouseMove";
inline const std::string rollOut = "rollOut";
inline const std::string mouseLeave = "mouseLeave";
// The mouse wheel turned over the target (desktop only).
inline const std::string mouseWheel = "mouseWheel";
inline const std::string enterFrame = "enterFrame";
inline const std::string keyDown = "keyDown";
inline const std::string activate = "activate";
inline const std::string deactivate = "deactivate";
}  // namespace ev

// The hardware back key.
constexpr int kKeyBack = 16777238;

struct Event {
  std::string type;
  DisplayObject* target = nullptr;
  DisplayObject* currentTarget = nullptr;
  double stageX = 0, stageY = 0;
  int keyCode = 0;
  // mouseWheel: notches turned, positive towards the end (down), negative towards the start.
  int wheelSteps = 0;

  void preventDefault() { defaultPrevented_ = true; }
  bool isDefaultPrevented() const { return defaultPrevented_; }
  void stopPropagation() { stopped_ = true; }
  bool propagationStopped() const { return stopped_; }

 private:
  bool defaultPrevented_ = false;
  bool stopped_ = false;
};

using Listener = std::function<void(Event&)>;

// The identity of a listener: an owner and a member function, or an explicit key.
struct ListenerKey {
  const void* owner = nullptr;
  std::string id;

  static ListenerKey named(std::string key) { return {nullptr, std::move(key)}; }
  template <typename T, typename M>
  static ListenerKey of(const T* obj, M method) {
    std::string bytes(sizeof method, '\0');
    std::memcpy(bytes.data(), &method, sizeof method);
    return {obj, std::move(bytes)};
  }
  bool operator==(const ListenerKey&) const = default;
};

struct ListenerEntry {
  std::string type;
  ListenerKey key;
  Listener fn;
  Guard guard;
  uint64_t order = 0;  // global order of adding
  int context = 0;     // the package context that added it
  bool removed = false;
};

}  // namespace platform
