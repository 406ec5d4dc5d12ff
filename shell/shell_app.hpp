// The game as the front ends run it: registers the shell, makes the package
// loader, puts the GameShell on the stage and answers the driver's checks.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/app.hpp"
#include "platform/display.hpp"
#include "platform/net.hpp"
#include "platform/packages.hpp"
#include "shell/game_shell.hpp"

namespace vortalis {

class ShellApp : public platform::App {
 public:
  // packagesFolder: where the shipped packages lie; empty for packages/
  // beside the executable.
  explicit ShellApp(std::filesystem::path packagesFolder = {});
  ~ShellApp() override;

  void launch(platform::Runtime& rt, const platform::LaunchOptions& options) override;
  platform::Clip* shellRoot() override { return shell_.get(); }
  std::optional<platform::Value> shellField(const std::string& name) override;
  std::optional<platform::Value> storeKey(const std::string& key) override;
  platform::Clip* levelRoot() override;
  std::optional<platform::Value> levelField(const std::string& name) override;
  std::optional<platform::Value> recordKey(const std::string& key) override;
  std::vector<std::string> unsavedLevelFields() override;
  bool seedStore(const std::string& key, const platform::Value& v) override;
  bool seedRecord(int level, const platform::Value& record) override;

  GameShell* shell() const { return shell_.get(); }
  platform::PackageLoader* packages() const { return packages_.get(); }

 private:
  std::filesystem::path packagesFolder_;
  ShellContext context_;
  std::unique_ptr<platform::Http> http_;
  std::unique_ptr<platform::PackageLoader> packages_;
  std::shared_ptr<GameShell> shell_;
};

}  // namespace vortalis
