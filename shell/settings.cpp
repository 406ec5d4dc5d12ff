#include "shell/settings.hpp"

#include <string_view>

#include "platform/json.hpp"
#include "platform/runtime.hpp"

#ifndef VORTALIS_PACKAGE_PUBLIC_KEY
#define VORTALIS_PACKAGE_PUBLIC_KEY ""
#endif
#ifndef VORTALIS_CA_FILE
#define VORTALIS_CA_FILE ""
#endif

namespace vortalis {

namespace {

constexpr const char* kSettingsFile = "settings.json";

// Every setting and its default, in one place.
const std::map<std::string, std::string>& defaults() {
  static const std::map<std::string, std::string> table = {
      // The promotion files write this before every promoted app's identifier.
      {"promoIdPrefix", "air."},
      // The asset server and its folders.
      {"assetServer", "https://assets.vortalis.example/"},
      {"levelFolder", "https://assets.vortalis.example/levels/"},
      {"levelFolderTest", "https://assets.vortalis.example/levels-test/"},
      {"levelFolderProduction", "https://assets.vortalis.example/levels-live/"},
      {"levelFolderLocal", "https://192.168.1.10/vortalis/levels/"},
      {"promoFolder", "https://assets.vortalis.example/promo/"},
      {"promoFolderFull", "https://offers.vortalis.example/"},
      // The promotions' package cache, inside the storage folder (only from the command line).
      {"promoCachePath", "promo"},
      {"probeAddress", "https://assets.vortalis.example/ping"},
      // Stores, pages and mail.
      {"storePage", "https://play.example/store/apps/details?id=org.vortalis.game"},
      {"developerPage", "https://play.example/store/apps/developer?id=Vortalis+Games"},
      {"promoFallbackLink", "https://play.example/store/apps/developer?id=Vortalis+Games"},
      {"promoFallbackName", "Vortalis Games"},
      {"feedbackMail", "support@vortalis.example"},
      {"feedbackMailCc1", "team@vortalis.example"},
      {"feedbackMailCc2", "qa@vortalis.example"},
      {"privacyPage", "https://vortalis.example/privacy"},
      {"facebookPage", "https://facebook.example/vortalis"},
      {"instagramPage", "https://instagram.example/vortalis"},
      {"twitterPage", "https://twitter.example/vortalis"},
      {"whatsappChat", "https://wa.example/vortalis"},
      // The store pages of the three games the design panel's tiles promote.
      {"promoTile1", "https://play.example/store/apps/details?id=org.vortalis.tile1"},
      {"promoTile2", "https://play.example/store/apps/details?id=org.vortalis.tile2"},
      {"promoTile3", "https://play.example/store/apps/details?id=org.vortalis.tile3"},
      // The solution-video pages of the levels' puzzles: the page of level N,
      // puzzle slot k is solutionVideo.N.k when set, else this followed by "N/k".
      {"solutionVideoBase", "https://vortalis.example/solutions/"},
      // Outside services.
      {"bannerAdId", "banner-test"},
      {"interstitialAdId", "interstitial-test"},
      {"rewardedAdId", "rewarded-test"},
      {"advertAppId", "advert-app-test"},
      {"leaderboardId", "levels-completed"},
      // Shows the developer controls (the coin reset, the asset-server switch).
      {"developer", "false"},
      // Only from the build or the command line.
      {"packagePublicKey", VORTALIS_PACKAGE_PUBLIC_KEY},
      {"caFile", VORTALIS_CA_FILE},
      // The language of a first launch, until the player picks one.
      {"language", "english"},
      // The desktop window: full screen, and its size in a window ("0": the
      // default that fits the display). The window writes them back here.
      {"fullscreen", "false"},
      {"windowWidth", "0"},
      {"windowHeight", "0"},
      // Where the shipped packages lie; "" for packages/ beside the executable.
      {"packagesFolder", ""},
  };
  return table;
}

}  // namespace

Settings::Settings() : values_(defaults()) {}

bool Settings::commandLineOnly(const std::string& key) {
  return key == "packagePublicKey" || key == "caFile" || key == "packagesFolder" || key == "promoCachePath";
}

Settings Settings::load(const platform::Storage& storage, const std::map<std::string, std::string>& commandLine) {
  Settings s;
  if (auto bytes = storage.readBytes(kSettingsFile)) {
    std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    if (!s.readFile(text))
      platform::warn(std::string(kSettingsFile) + " in the storage folder is not a JSON object; it is ignored");
  }
  for (const auto& [key, value] : commandLine) s.values_[key] = value;
  return s;
}

bool Settings::readFile(std::string_view text) {
  auto parsed = platform::parseJsonText(text);
  if (!parsed || !parsed->isObject()) return false;
  for (const auto& [key, value] : parsed->fields().entries()) {
    if (commandLineOnly(key) || !value.present() || value.isArray() || value.isObject()) continue;
    values_[key] = value.toText();
  }
  return true;
}

std::string Settings::get(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? std::string() : it->second;
}

bool Settings::flag(const std::string& key) const {
  std::string v = get(key);
  return v == "true" || v == "1" || v == "yes" || v == "on";
}

}  // namespace vortalis
