#include "shell/shell_app.hpp"

#include "platform/runtime.hpp"
#include "platform/storage.hpp"
#include "shell/clips.hpp"

namespace vortalis {

ShellApp::ShellApp(std::filesystem::path packagesFolder) : packagesFolder_(std::move(packagesFolder)) {}

ShellApp::~ShellApp() {
  // The shell goes first, and with it everything it holds of the packages, so
  // that the loader can close them.
  if (shell_ && platform::Runtime::exists()) {
    if (platform::Clip* parent = shell_->parent()) parent->removeChild(shell_.get());
    shell_->destroy();
  }
  shell_.reset();
  packages_.reset();
}

void ShellApp::launch(platform::Runtime& rt, const platform::LaunchOptions& options) {
  platform::Storage storage(options.dataDir);
  context_.settings = Settings::load(storage, options.settings);
  context_.dataDir = options.dataDir;
  context_.services = options.services;
  packages_ = std::make_unique<platform::PackageLoader>(rt);
  if (!packagesFolder_.empty()) packages_->setShippedFolder(packagesFolder_);
  context_.packages = packages_.get();

  registerShell(rt.classes());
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

std::optional<platform::Value> ShellApp::storeKey(const std::string& key) {
  if (!shell_ || !shell_->sharedobj3.has(key)) return std::nullopt;
  return shell_->sharedobj3.get(key);
}

}  // namespace vortalis
