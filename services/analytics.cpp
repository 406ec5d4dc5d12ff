// Analytics events: one event per call, handed to the analytics service at
// once. Events are dropped until the service has been started in this run,
// and whenever the device has no analytics service.
#include "platform/services.hpp"
#include "shell/game_shell.hpp"

namespace vortalis {

namespace {

// The service's standard parameter keys and its app-open event.
constexpr const char* ITEM_ID = "ITEM_ID";
constexpr const char* CONTENT_TYPE = "CONTENT_TYPE";
constexpr const char* LEVEL_NAME = "LEVEL_NAME";
constexpr const char* VALUE = "VALUE";
constexpr const char* APP_OPEN = "APP_OPEN";

// The single gate for the log methods below. A dropped event gives the caller no sign, so callers
// need no checks of their own. The pointers are tested again on each call, because the started
// flag only records what initAnalytics() saw.
void send(const GameShell& shell, const std::string& name, platform::AnalyticsParams params) {
  const platform::Services* services = shell.context().services;
  if (!shell.analyticsStarted || !services || !services->analytics) return;
  services->analytics->logEvent(name, params);
}

}  // namespace

// Must run before the first event that should count. The flag is computed afresh, so a later call
// can also turn sending off. The order of the tests matters: supported() is reached only through
// two non-null pointers.
void GameShell::initAnalytics() {
  analyticsStarted = ctx_.services && ctx_.services->analytics && ctx_.services->analytics->supported();
}

void GameShell::logPlayerEntryEvent() { send(*this, APP_OPEN, {{VALUE, "Player Entry"}}); }

// Start and end events carry the same two keys, so they can be paired by level name.
void GameShell::logLevelStartEvent(const std::string& level) {
  send(*this, "LEVEL_START", {{LEVEL_NAME, level}, {CONTENT_TYPE, "LEVEL_STARTED"}});
}

void GameShell::logLevelEndEvent(const std::string& level) {
  send(*this, "LEVEL_END", {{LEVEL_NAME, level}, {CONTENT_TYPE, "LEVEL_ENDED"}});
}

// Both values arrive as text and are joined into one id: coins "50" and level "12" give
// "50_in_L12".
void GameShell::logSpendCoinsEvent(const std::string& coins, const std::string& level) {
  send(*this, "COINS_SPENT", {{ITEM_ID, coins + "_in_L" + level}});
}

void GameShell::logLanguageEvent(const std::string& code) {
  send(*this, "LANGUAGE", {{ITEM_ID, code}, {CONTENT_TYPE, "LANGUAGE SELECTED"}});
}

void GameShell::logNewReleaseEvent(const std::string& name) {
  send(*this, "NEW_RELEASE", {{ITEM_ID, name}, {CONTENT_TYPE, "NEW_RELEASE"}});
}

void GameShell::logRatingEvent(const std::string& item) {
  send(*this, "RATE", {{ITEM_ID, item}, {CONTENT_TYPE, "RATING_EVENT"}});
}

void GameShell::logRewardVideoOpenedEvent(const std::string& place) {
  send(*this, "REWARDED_AD_OPEN", {{ITEM_ID, place}, {CONTENT_TYPE, "REWARD_AD_OPEN"}});
}

// Request, success and failure share one item id; the event name and the content type tell them
// apart.
void GameShell::logFullVideoRequestEvent() {
  send(*this, "INTERSTITIAL_AD_REQUEST", {{ITEM_ID, "INTERSTITIAL_AD"}, {CONTENT_TYPE, "INTERSTITIAL_AD_REQUEST"}});
}

void GameShell::logFullVideoSuccessEvent() {
  send(*this, "INTERSTITIAL_AD_SUCCESS", {{ITEM_ID, "INTERSTITIAL_AD"}, {CONTENT_TYPE, "INTERSTITIAL_AD_SUCCESS"}});
}

void GameShell::logFullVideoRequestFailed() {
  send(*this, "INTERSTITIAL_AD_FAIL", {{ITEM_ID, "INTERSTITIAL_AD"}, {CONTENT_TYPE, "INTERSTITIAL_AD_FAILED"}});
}

}  // namespace vortalis
