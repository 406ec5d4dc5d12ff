// The settings: defaults, settings.json, the command line, and the keys only
// the build or the command line may set.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/runtime.hpp"
#include "shell/settings.hpp"
#include "tests/support/temp_folder.hpp"

namespace {

namespace fs = std::filesystem;
using vortalis::Settings;

TEST(SettingsTest, TheFileOverridesTheDefaultsAndTheCommandLineOverridesBoth) {
  platform::Runtime rt(true);
  testing_support::TempFolder tmp("settings");
  fs::path dir = tmp.path();
  platform::Storage storage(dir);
  std::string json = R"({"levelFolder": "https://local.example/levels/", "developer": true,
                         "probeAddress": "https://file.example/", "packagePublicKey": "planted",
                         "caFile": "planted.pem", "packagesFolder": "planted",
                         "promoCachePath": "../../planted"})";
  ASSERT_TRUE(storage.writeBytes("settings.json", std::vector<uint8_t>(json.begin(), json.end())));

  Settings s = Settings::load(storage, {{"probeAddress", "https://cli.example/"}, {"caFile", "/etc/test-ca.pem"}});
  EXPECT_EQ(s.get("levelFolder"), "https://local.example/levels/");
  EXPECT_TRUE(s.flag("developer"));
  EXPECT_EQ(s.get("probeAddress"), "https://cli.example/");
  // The key, the CA file and the folders the game opens or writes packages
  // in never come from the storage folder.
  EXPECT_EQ(s.get("packagePublicKey"), Settings().get("packagePublicKey"));
  EXPECT_EQ(s.get("caFile"), "/etc/test-ca.pem");
  EXPECT_EQ(s.get("packagesFolder"), "");
  EXPECT_EQ(s.get("promoCachePath"), Settings().get("promoCachePath"));
  EXPECT_FALSE(Settings().flag("developer"));
  EXPECT_TRUE(rt.warnings().empty());

  // A file that is not an object is ignored with a warning.
  std::string bad = "[1, 2";
  ASSERT_TRUE(storage.writeBytes("settings.json", std::vector<uint8_t>(bad.begin(), bad.end())));
  Settings defaults = Settings::load(storage, {});
  EXPECT_EQ(defaults.get("levelFolder"), Settings().get("levelFolder"));
  EXPECT_EQ(rt.warnings().size(), 1u);
}

}  // namespace
