// The outside services of a headless run: fakes that the script drives with
// `service ...` lines and whose logs its checks read. One object lives for the
// whole run, across restarts of the app, as the outside world would; each
// launch of the app attaches a fresh set of fakes (the Services bundle) to its
// runtime.
//
// The fakes start as: network up; adverts supported, nothing loaded; game
// services supported and available, signed out, no saved game; analytics
// supported; push supported, authorisation undetermined. Links are only
// logged, and analytics events too (even those sent while unsupported). Advert loads and sign-ins wait for the script's answer; the other
// requests are answered from the fakes' state on the loop's next turn.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/netmonitor.hpp"
#include "platform/services.hpp"
#include "platform/value.hpp"

namespace platform {

class Runtime;

class HeadlessServices {
 public:
  struct AnalyticsEvent {
    std::string name;
    Value params;  // an Object
  };
  struct Score {
    std::string leaderboard;
    int64_t score = 0;
  };

  HeadlessServices();
  ~HeadlessServices();
  HeadlessServices(const HeadlessServices&) = delete;
  HeadlessServices& operator=(const HeadlessServices&) = delete;

  // ---- a run of the app ----
  // Fresh fakes for a run on rt (the previous run's are detached first). The
  // bundle stays valid until detach(), which must come before rt goes.
  Services& attach(Runtime& rt);
  // The run has ended: the fakes go, and with them pending requests,
  // listeners and what lived in the app's process (loaded adverts).
  void detach();
  Services* attached() { return bundle_.get(); }

  // ---- the state the script sets ----
  bool networkUp() const { return probe_->up(); }
  // The probe every network monitor of a headless run asks.
  const std::shared_ptr<FakeProbe>& probe() const { return probe_; }
  // How far `service clock` has moved the wall clock in all, in milliseconds.
  double clockShiftMs() const { return clockShiftMs_; }

  // ---- what the app asked of the outside world ----
  // Links, mails, settings pages ("app-settings:") and leaderboard views
  // ("leaderboard:" + its id), in the order opened.
  void openLink(const std::string& address) { opened_.push_back(address); }
  void logEvent(const std::string& name, Value params);
  // The copy the app last wrote to a saved game, as parsed JSON (or text).
  void uploadCloud(const Value& copy) { cloudUploads_.push_back(copy); }

  // Forgets the links opened, the events logged and the cloud uploads so far.
  void dropRecords();

  const std::vector<std::string>& opened() const { return opened_; }
  const std::vector<AnalyticsEvent>& events() const { return events_; }
  const std::vector<Value>& cloudUploads() const { return cloudUploads_; }
  // The account's saved games in the order they are listed.
  const std::vector<SavedGame>& savedGames() const { return saves_; }
  const std::vector<Score>& scores() const { return scores_; }
  const std::optional<PushSetup>& pushSetup() const { return pushSetup_; }

  // Runs the words after `service` against the app's runtime, then lets the
  // loop deliver the answers the verb gave. Returns "" when done, else why not
  // (an unknown verb, a bad argument, nothing pending to answer).
  std::string command(std::string_view text, Runtime& rt);

 private:
  class FakeAdverts;
  class FakeGames;
  class FakeAnalytics;
  class FakePush;
  class LoggedLinks;

  // A verb gets the rest of its line as written.
  using VerbFn = std::string (HeadlessServices::*)(std::string_view rest, Runtime& rt);
  struct Verb {
    std::string_view name;  // one or two words
    VerbFn run;
  };
  static const std::vector<Verb>& verbs();

  std::string network(std::string_view rest, Runtime& rt);
  std::string clock(std::string_view rest, Runtime& rt);
  std::string adsLoaded(std::string_view rest, Runtime& rt);
  std::string adsFail(std::string_view rest, Runtime& rt);
  std::string adsClose(std::string_view rest, Runtime& rt);
  std::string adsReward(std::string_view rest, Runtime& rt);
  std::string adsUnsupported(std::string_view rest, Runtime& rt);
  std::string adsShown(std::string_view rest, Runtime& rt);
  std::string adsHidden(std::string_view rest, Runtime& rt);
  std::string gamesSignin(std::string_view rest, Runtime& rt);
  std::string gamesCloud(std::string_view rest, Runtime& rt);
  std::string gamesUnavailable(std::string_view rest, Runtime& rt);
  std::string gamesAvailable(std::string_view rest, Runtime& rt);
  std::string gamesUnsupported(std::string_view rest, Runtime& rt);
  std::string gamesFail(std::string_view rest, Runtime& rt);
  std::string gamesLeaderboard(std::string_view rest, Runtime& rt);
  std::string analyticsUnsupported(std::string_view rest, Runtime& rt);
  std::string pushStatus(std::string_view rest, Runtime& rt);
  std::string pushUnsupported(std::string_view rest, Runtime& rt);
  std::string pushToken(std::string_view rest, Runtime& rt);
  std::string pushNotify(std::string_view rest, Runtime& rt);

  // A kind named by the whole of rest, or why not.
  static std::string adKindArg(std::string_view rest, AdKind& kind);

  // The network and the wall clock.
  std::shared_ptr<FakeProbe> probe_;
  double clockShiftMs_ = 0;

  // Adverts: support is the service's; the rest lives in the app's process.
  struct AdState {
    bool pending = false;     // a load waits for the script
    bool loaded = false;
    bool showing = false;     // full-screen kinds: open; banner: shown by the app
    bool rewardOwed = false;  // rewarded: shown and not yet paid
  };
  bool adsSupported_ = true;
  std::array<AdState, 3> ads_;

  // The game-services account.
  bool gamesSupported_ = true;
  bool gamesAvailable_ = true;
  bool signedIn_ = false;
  Player player_{"headless-player", "Headless Player"};
  std::vector<SavedGame> saves_;
  std::vector<Score> scores_;
  std::set<std::string> failNext_;  // saved-game requests whose next answer is a failure

  bool analyticsSupported_ = true;

  // Push notifications: the service keeps the status, the setup and the registration.
  bool pushSupported_ = true;
  PushAuthorisation pushStatus_ = PushAuthorisation::Undetermined;
  std::optional<PushSetup> pushSetup_;
  bool pushRegistered_ = false;
  std::string pushToken_ = "headless-device-token";

  // Logs.
  std::vector<std::string> opened_;
  std::vector<AnalyticsEvent> events_;
  std::vector<Value> cloudUploads_;

  // The run attached now.
  Runtime* rt_ = nullptr;
  std::unique_ptr<Services> bundle_;
  FakeAdverts* adverts_ = nullptr;
  FakeGames* games_ = nullptr;
  FakePush* push_ = nullptr;
};

}  // namespace platform
