/*
 * Starts the game for a front end and answers questions about its state. launch() builds the
 * settings, the network client and the package loader, points context_ at them, then creates the
 * GameShell and puts it on the stage. The query methods read through shell_ and, for a level,
 * through whatever level the shell holds at that moment, so they give null or an empty result
 * before launch and while no level is open. The destructor takes things down in the reverse order
 * of their building.
 */
#include "shell/shell_app.hpp"

#include <string>
#include <vector>

#include "platform/net.hpp"
#include "platform/runtime.hpp"
#include "platform/signing.hpp"
#include "platform/storage.hpp"
#include "shell/clips.hpp"

namespace vortalis {

ShellApp::ShellApp(std::filesystem::path packagesFolder) : packagesFolder_(std::move(packagesFolder)) {}

ShellApp::~ShellApp() {
  // The shell goes first, and with it everything it holds of the packages, so
  // that the loader can close them.
  if (shell_ && platform::Runtime::exists()) {
    // The stage was handed its own shared pointer in launch(), so resetting shell_ alone would not
    // let go of the shell.
    if (platform::Clip* parent = shell_->parent()) parent->removeChild(shell_.get());
    shell_->destroy();
  }
  shell_.reset();
  // The loader was given a plain pointer to the Http object, so it has to go before http_.
  packages_.reset();
  http_.reset();
}

void ShellApp::launch(platform::Runtime& rt, const platform::LaunchOptions& options) {
  platform::Storage storage(options.dataDir);
  context_.settings = Settings::load(storage, options.settings);
  // What saves and downloads that a crash cut short left behind.
  for (const auto& folder : {options.dataDir, options.dataDir / "packages",
                             options.dataDir / context_.settings.get("promoCachePath")})
    platform::removeStaleTemporaries(folder);
  context_.dataDir = options.dataDir;
  context_.services = options.services;
  http_ = std::make_unique<platform::Http>(rt, context_.settings.get("caFile"));
  // The reachable origins come from the command line's own values, not from the merged settings,
  // so a default or settings.json address does not widen the list. Values with no origin, such as
  // a plain "true", are passed over.
  if (options.namedAddressesOnly) {
    std::vector<std::string> named;
    for (const auto& [key, value] : options.settings)
      if (std::string origin = platform::originOf(value); !origin.empty()) named.push_back(origin);
    http_->reachOnly(std::move(named));
  }
  context_.http = http_.get();
  packages_ = std::make_unique<platform::PackageLoader>(rt, http_.get());
  // The command line may name another folder of shipped packages (tests).
  if (std::string folder = context_.settings.get("packagesFolder"); !folder.empty())
    packages_->setShippedFolder(folder);
  else if (!packagesFolder_.empty())
    packages_->setShippedFolder(packagesFolder_);
  // Fetched levels are cached in the storage folder and opened only when
  // signed with the key of the build or the command line.
  packages_->setCacheFolder(options.dataDir / "packages");
  // A text that does not parse as a key leaves the loader without one from here.
  if (auto key = platform::parsePublicKeyHex(context_.settings.get("packagePublicKey"))) packages_->setPublicKey(*key);
  context_.packages = packages_.get();

  registerShell(rt.classes());
  // create() is given only the symbol, so the context is offered through this static pointer while
  // it runs. Both the normal and the throwing path clear it again, so it does not outlast the
  // creation.
  GameShell::launching = &context_;
  std::shared_ptr<GameShell> shell;
  try {
    shell = rt.classes().create<GameShell>(GameShell::kSymbol);
  } catch (...) {
    GameShell::launching = nullptr;
    throw;
  }
  GameShell::launching = nullptr;
  shell->name = "shell";
  rt.stage().addChild(shell);
  shell_ = shell;
}

std::optional<platform::Value> ShellApp::shellField(const std::string& name) {
  if (!shell_) return std::nullopt;
  return shell_->field(name);
}

platform::Clip* ShellApp::levelRoot() {
  LevelBase* level = shell_ ? shell_->level() : nullptr;
  return level ? level->playClip() : nullptr;
}

std::optional<platform::Value> ShellApp::levelField(const std::string& name) {
  LevelBase* level = shell_ ? shell_->level() : nullptr;
  if (!level) return std::nullopt;
  return level->field(name);
}

// Reads one key of the open level's saved record, the "data" object in the level's own sharedobj;
// storeKey() reads the shell's sharedobj3 instead.
std::optional<platform::Value> ShellApp::recordKey(const std::string& key) {
  LevelBase* level = shell_ ? shell_->level() : nullptr;
  if (!level || !level->sharedobj.isObject()) return std::nullopt;
  platform::Value record = level->sharedobj.get("data");
  if (!record.isObject() || !record.has(key)) return std::nullopt;
  return record.get(key);
}

std::vector<std::string> ShellApp::unsavedLevelFields() {
  LevelBase* level = shell_ ? shell_->level() : nullptr;
  return level ? level->unsavedFields() : std::vector<std::string>();
}

std::optional<platform::Value> ShellApp::storeKey(const std::string& key) {
  if (!shell_ || !shell_->sharedobj3.has(key)) return std::nullopt;
  return shell_->sharedobj3.get(key);
}

bool ShellApp::seedStore(const std::string& key, const platform::Value& v) {
  if (!shell_ || !shell_->sharedobj3.isObject()) return false;
  shell_->sharedobj3.set(key, v);
  shell_->MainStorage();
  return true;
}

bool ShellApp::seedRecord(int level, const platform::Value& record) {
  if (!shell_ || !record.isObject()) return false;
  return shell_->seedGame(level, record);
}

}  // namespace vortalis
