/*
 * Runs a small scene on the platform layer, from launch to saved progress. DemoApp opens the
 * storage, registers the classes and art, and puts the root on the stage. The root's frame scripts
 * wire up the title and the room; dropping the key on the door unlocks it, and the door's own
 * event then reports that it is open. Only at that point is progress saved, through a callback
 * that DemoApp sets and clears.
 */
#include "tests/demo/demo.hpp"

#include "platform/embedded.hpp"
#include "platform/runtime.hpp"

extern const platform::EmbeddedFile demo_art;

namespace demo {

using namespace platform;

namespace {

constexpr int kMusicLoops = 9999;  // as good as forever
constexpr double kMusicVolume = 0.5;
constexpr double kKeyReturnMs = 300;
constexpr double kKeyFadeMs = 500;

}  // namespace

// ---- DemoDoor ----------------------------------------------------------------

DemoDoor::DemoDoor() {
  // The event fires when the playhead reaches `open`, not when unlock is called, so listeners hear
  // of it after the opening animation.
  addFrameScript("open", [this] {
    Event e;
    e.type = opened;
    dispatchEvent(e, false);
  });
}

// ---- DemoRoot ----------------------------------------------------------------

DemoRoot::DemoRoot() {
  addFrameScript("title", [this] { enterTitle(); });
  addFrameScript("room", [this] { enterRoom(); });
}

void DemoRoot::click() { rt().classes().create<Sound>("clickSnd")->play(); }

void DemoRoot::say(const std::string& text) { txt("message").text = text; }

void DemoRoot::enterTitle() {
  // The held channel keeps a second visit to the title from starting the music twice.
  if (!music_) music_ = rt().classes().create<Sound>("bgMusic")->play(0, kMusicLoops, kMusicVolume);
  mc("btnPlay").addEventListener(ev::click, this, &DemoRoot::onPlay);
}

void DemoRoot::onPlay(Event&) {
  click();
  gotoAndStop("room");
}

void DemoRoot::enterRoom() {
  // The room needs the door's own class for its event and unlock, so a plain clip under that name
  // stops the scene at once.
  auto* door = dynamic_cast<DemoDoor*>(&mc("door"));
  if (!door) throw RuntimeError("the door of the room is not a DemoDoor");
  door_ = door;
  key_ = &mc("key");
  // Remembered before any drag, as the place a missed key glides back to.
  keyHome_ = {key_->x, key_->y};
  door->addEventListener(ev::click, this, &DemoRoot::onDoorClick);
  door->addEventListener(DemoDoor::opened, this, &DemoRoot::onDoorOpened);
  key_->addEventListener(ev::mouseDown, this, &DemoRoot::onKeyDown);
  // Releases anywhere in the room bubble up to here.
  addEventListener(ev::mouseUp, this, &DemoRoot::onRelease);
}

void DemoRoot::onDoorClick(Event&) {
  if (unlocked_) return;
  ++taps_;
  click();
  say("The door is locked.");
}

void DemoRoot::onKeyDown(Event&) {
  if (unlocked_ || !key_) return;
  dragging_ = true;
  key_->startDrag();
}

void DemoRoot::onRelease(Event&) {
  if (!dragging_) return;
  // Cleared before the handles are checked, so a vanished key or door cannot leave the drag flag
  // set.
  dragging_ = false;
  Clip* key = key_.get();
  DemoDoor* door = door_.get();
  if (!key || !door) return;
  key->stopDrag();
  if (key->hitTestObject(*door)) {
    unlock();
    return;
  }
  say("The key must touch the door.");
  tween(*key, kKeyReturnMs, TweenTo{.x = keyHome_.x, .y = keyHome_.y});
}

// Called from onRelease after both handles were checked, which is why they are used here without a
// test. Setting unlocked_ first ends tap counting and further drags.
void DemoRoot::unlock() {
  unlocked_ = true;
  click();
  say("The key turns in the lock.");
  Clip* key = key_.get();
  key->mouseEnabled = false;
  // The fade ends later, when the key may be gone; a handle can be tested then, a raw pointer
  // could not.
  Handle<Clip> fading(key);
  tween(*key, kKeyFadeMs, TweenTo{.alpha = 0}, Ease::Linear, [fading] {
    if (Clip* k = fading.get()) k->visible = false;
  });
  door_->unlock();
}

void DemoRoot::onDoorOpened(Event&) {
  doorOpen_ = true;
  say("The door is open.");
  if (save) save(Value::object({{"doorOpen", true}, {"taps", taps_}}));
}

// ---- DemoApp -------------------------------------------------------------------

void DemoApp::launch(Runtime& rt, const LaunchOptions& options) {
  // Opened before the root exists, because the save callback writes through it.
  storage_.emplace(options.dataDir);
  rt.classes().registerClip<DemoRoot>("DemoRoot", "demo");
  rt.classes().registerClip<DemoDoor>("DemoDoor", "demo");
  rt.classes().registerArt(demo_art, "demo");

  auto root = rt.classes().create<DemoRoot>("DemoRoot");
  root->name = "root";
  // The callback captures this app, so the destructor must clear it while the root may still be
  // alive.
  root->save = [this](const Value& progress) {
    if (!storage_->writeObject(kProgressFile, progress)) warn("could not save the demo progress");
  };
  rt.stage().addChild(root);
  root_ = root.get();
}

DemoApp::~DemoApp() {
  // The root lives on with the stage until the runtime goes.
  if (DemoRoot* root = root_.get()) root->save = nullptr;
}

std::optional<Value> DemoApp::shellField(const std::string& name) {
  DemoRoot* root = root_.get();
  if (!root) return std::nullopt;
  if (name == "doorOpen") return Value(root->doorOpen());
  if (name == "unlocked") return Value(root->unlocked());
  if (name == "taps") return Value(root->taps());
  if (name == "label") return Value(root->currentLabel());
  return std::nullopt;
}

// Reads the file at each call and so reports what was saved, while shellField reports the live
// scene. Before launch, or for an unknown key, it gives nullopt.
std::optional<Value> DemoApp::storeKey(const std::string& key) {
  if (!storage_) return std::nullopt;
  auto progress = storage_->readObject(kProgressFile);
  if (!progress || !progress->has(key)) return std::nullopt;
  return progress->get(key);
}

}  // namespace demo
