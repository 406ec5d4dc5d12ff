// What a front end runs: the game (or, until it exists, a demonstration
// scene). The front end makes the runtime, launches the app on it and then
// feeds it input and time.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime.hpp"
#include "platform/value.hpp"

namespace platform {

class HeadlessServices;
struct Services;

struct LaunchOptions {
  std::filesystem::path dataDir;               // the storage folder
  std::map<std::string, std::string> settings;  // --set KEY=VALUE
  bool headless = true;
  // Requests reach only the addresses that `settings` names (the driver sets
  // it: a scripted run touches no server its command line did not name).
  bool namedAddressesOnly = false;
  // The outside services (adverts, game services, analytics, push, links, the
  // app's life cycle) that the front end made for this launch.
  Services* services = nullptr;
  // The scriptable state behind them, when headless (for the driver's checks).
  HeadlessServices* headlessServices = nullptr;
};

class App {
 public:
  virtual ~App() = default;
  // Builds the root of the app and puts it on the stage.
  virtual void launch(Runtime& rt, const LaunchOptions& options) = 0;

  // Roots that scripts name: "@shell" (the game's root controller) and
  // "@level" (the loaded level's play clip); nullptr while there is none.
  virtual Clip* shellRoot() { return nullptr; }
  virtual Clip* levelRoot() { return nullptr; }
  // Fields by name for checks; nullopt when there is no such field.
  virtual std::optional<Value> shellField(const std::string&) { return std::nullopt; }
  virtual std::optional<Value> levelField(const std::string&) { return std::nullopt; }
  // A key of the stored progress object and of the level's save record.
  virtual std::optional<Value> storeKey(const std::string&) { return std::nullopt; }
  virtual std::optional<Value> recordKey(const std::string&) { return std::nullopt; }
  // The level fields in play that the level's save record would lose (see
  // LevelBase::unsavedFields); empty without a level.
  virtual std::vector<std::string> unsavedLevelFields() { return {}; }
  // A test's set-up: writes a key of the stored progress object to its file;
  // false when the app keeps no such store.
  virtual bool seedStore(const std::string&, const Value&) { return false; }
  // The same for the save record of level N: a game of that level in progress.
  virtual bool seedRecord(int, const Value&) { return false; }
};

using AppFactory = std::function<std::unique_ptr<App>()>;

}  // namespace platform
