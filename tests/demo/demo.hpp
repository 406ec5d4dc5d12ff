// The demonstration scene that runs until the game exists: a title with a Play
// button, then a room whose door opens when the player drags the key onto it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/app.hpp"
#include "platform/display.hpp"
#include "platform/sound.hpp"
#include "platform/storage.hpp"

namespace demo {

// The door: stands on "closed" until unlocked, then plays to "open" and stops
// there, telling its listeners with an "opened" event.
class DemoDoor : public platform::Clip {
 public:
  static inline const std::string opened = "opened";

  DemoDoor();
  void unlock() { gotoAndPlay("opening"); }
  bool isOpen() const { return currentLabel() == "open"; }
};

// The root of the scene, on the stage as "root".
class DemoRoot : public platform::Clip {
 public:
  DemoRoot();

  bool doorOpen() const { return doorOpen_; }
  bool unlocked() const { return unlocked_; }
  int taps() const { return taps_; }

  // Called with the progress to keep when it changes.
  std::function<void(const platform::Value&)> save;

 private:
  void enterTitle();
  void enterRoom();
  void onPlay(platform::Event& e);
  void onDoorClick(platform::Event& e);
  void onKeyDown(platform::Event& e);
  void onRelease(platform::Event& e);
  void onDoorOpened(platform::Event& e);
  void unlock();
  void say(const std::string& text);
  static void click();

  platform::Handle<DemoDoor> door_;
  platform::Handle<platform::Clip> key_;
  platform::Point keyHome_;
  std::shared_ptr<platform::SoundChannel> music_;
  bool dragging_ = false;
  bool unlocked_ = false;
  bool doorOpen_ = false;
  int taps_ = 0;  // taps on the door while it is locked
};

class DemoApp : public platform::App {
 public:
  static constexpr const char* kProgressFile = "demo_progress";

  ~DemoApp() override;

  void launch(platform::Runtime& rt, const platform::LaunchOptions& options) override;
  platform::Clip* shellRoot() override { return root_.get(); }
  std::optional<platform::Value> shellField(const std::string& name) override;
  std::optional<platform::Value> storeKey(const std::string& key) override;

 private:
  platform::Handle<DemoRoot> root_;
  std::optional<platform::Storage> storage_;
};

}  // namespace demo
