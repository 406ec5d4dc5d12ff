// The game on the headless driver, in-process: a fresh storage folder per
// test, the shipped packages from the build, and the shell to look into.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "platform/headless/driver.hpp"
#include "platform/layout.hpp"
#include "platform/render.hpp"
#include "platform/runtime.hpp"
#include "platform/storage.hpp"
#include "shell/game_shell.hpp"
#include "shell/shell_app.hpp"
#include "tests/support/temp_folder.hpp"

namespace shell_test {

namespace fs = std::filesystem;

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    tmp.emplace("shell");
    dataDir = tmp->path() / name;
    fs::create_directories(dataDir);
    storage.emplace(dataDir);
  }
  void TearDown() override {
    driver.reset();
    tmp.reset();
    if (!keepWarnings) {
      EXPECT_EQ(err.str(), "") << "runtime warnings";
    }
  }

  platform::Driver& game() {
    if (!driver) {
      platform::LaunchOptions options;
      options.dataDir = dataDir;
      options.settings = settings;
      driver = std::make_unique<platform::Driver>(
          [] { return std::make_unique<vortalis::ShellApp>(VORTALIS_PACKAGES_DIR); }, options, out, err);
      driver->launch();
    }
    return *driver;
  }
  // Runs script lines; fails the test when a line fails.
  void play(const std::string& script) {
    out.str("");
    int rc = game().run(script);
    EXPECT_EQ(rc, 0) << out.str();
  }
  vortalis::GameShell* shellPtr() {
    auto* app = dynamic_cast<vortalis::ShellApp*>(&game().app());
    return app ? app->shell() : nullptr;
  }
  vortalis::GameShell& shell() { return present(shellPtr(), "the game shell"); }
  // What p points at. A null p fails the test here and ends it (by an
  // exception, which the test's runner catches) before anything uses it.
  template <typename T>
  static T& present(T* p, const std::string& what) {
    [&] { ASSERT_NE(p, nullptr) << what << " is missing"; }();
    if (!p) throw std::runtime_error(what + " is missing");
    return *p;
  }
  platform::Runtime& rt() { return game().runtime(); }
  platform::Value stored() {
    auto v = storage->readObject(vortalis::GameShell::kStoreFile);
    return v ? *v : platform::Value();
  }
  // Writes a store file before launch.
  void writeStore(const platform::Value& store) { ASSERT_TRUE(storage->writeObject(vortalis::GameShell::kStoreFile, store)); }
  // The buttons for the feedback mail and the four social pages, as the
  // contact popup and the completion screen name them, with what each opens.
  std::vector<std::pair<std::string, std::string>> socialButtons() {
    auto setting = [&](const char* key) { return shell().context().settings.get(key); };
    return {{"mailQuenlo", "mailto:" + setting("feedbackMail")}, {"fbQuenlo", setting("facebookPage")},
            {"instaQuenlo", setting("instagramPage")},           {"tweetQuenlo", setting("twitterPage")},
            {"WappQuenlo", setting("whatsappChat")}};
  }
  // The texts under root that a player can read (drawn, not under an opaque fill).
  std::vector<platform::ReadableText> readableTexts(const platform::DisplayObject& root) {
    platform::TextRenderer text;
    platform::LayoutChecker checker(text);
    return checker.readableTexts(rt().stage(), root);
  }
  // From launch to the first screen ("LangBg" or "Title").
  void toFirstScreen(const std::string& label) { play("waitfor label @shell " + label + " 30000\n"); }

  std::optional<testing_support::TempFolder> tmp;
  fs::path dataDir;
  std::optional<platform::Storage> storage;
  std::map<std::string, std::string> settings;
  std::ostringstream out, err;
  std::unique_ptr<platform::Driver> driver;
  bool keepWarnings = false;
};

}  // namespace shell_test
