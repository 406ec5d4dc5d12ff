// The outside services the game talks to: adverts, the game-services account
// (sign-in, leaderboard, saved games), analytics, push notifications, outgoing
// links and mail, and the app's own life cycle. A front end makes one Services
// bundle and hands it to the app through LaunchOptions: the headless one holds
// scriptable fakes, the desktop one local stand-ins.
//
// Everything runs on the loop thread. An answer never arrives during the call
// that asked for it: it comes from the event loop, in the package context that
// was current when the request was made (or the listener was set), and is
// dropped once that context has ended or the listener's guard object is gone.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/lifetime.hpp"

namespace platform {

class Runtime;
class Http;
class NetworkProbe;

namespace detail {
int currentContext(Runtime& rt);
// Hands fn to the event loop, to run there in the given package context.
void deliverAnswer(Runtime& rt, std::function<void()> fn, int context, const Guard& guard);
}  // namespace detail

// A callback taken with the package context that is current when it is made.
// Calling it does not run the callback: it is delivered from the event loop,
// in that context. An empty Answer delivers nothing.
template <typename... A>
class Answer {
 public:
  Answer() = default;
  Answer(Runtime& rt, std::function<void(A...)> fn, Guard guard = {})
      : rt_(&rt), fn_(std::move(fn)), context_(detail::currentContext(rt)), guard_(std::move(guard)) {}

  explicit operator bool() const { return static_cast<bool>(fn_); }
  int context() const { return context_; }

  template <typename... Args>
  void operator()(Args&&... args) const {
    if (!fn_) return;
    detail::deliverAnswer(*rt_, [fn = fn_, ... a = std::forward<Args>(args)] { fn(a...); }, context_, guard_);
  }

 private:
  Runtime* rt_ = nullptr;
  std::function<void(A...)> fn_;
  int context_ = 0;
  Guard guard_;
};

// A set of listener callbacks (a struct of std::function members) with the
// package context current when it was set; notify() delivers one member.
template <typename L>
class ListenerSlot {
 public:
  void set(Runtime& rt, L listener, Guard guard) {
    listener_ = std::move(listener);
    context_ = detail::currentContext(rt);
    guard_ = std::move(guard);
    set_ = true;
  }
  void clear() { *this = ListenerSlot(); }
  bool isSet() const { return set_; }

  template <typename M, typename... Args>
  void notify(Runtime& rt, M L::*member, Args&&... args) const {
    if (!set_ || !(listener_.*member)) return;
    detail::deliverAnswer(rt, [fn = listener_.*member, ... a = std::forward<Args>(args)] { fn(a...); }, context_,
                          guard_);
  }

 private:
  L listener_{};
  int context_ = 0;
  Guard guard_;
  bool set_ = false;
};

// ---- adverts -------------------------------------------------------------------

enum class AdKind { Banner, Interstitial, Rewarded };
inline constexpr std::array<AdKind, 3> kAdKinds{AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded};
// "banner", "interstitial", "rewarded", and back.
std::string_view adKindName(AdKind kind);
std::optional<AdKind> adKindNamed(std::string_view name);

// What an advert tells the game; members left empty are not called.
struct AdListener {
  std::function<void()> loaded;
  std::function<void(const std::string& why)> failedToLoad;
  std::function<void()> opened;  // a full-screen advert is on show
  std::function<void(const std::string& why)> failedToShow;
  std::function<void()> closed;  // a full-screen advert has gone
  std::function<void()> reward;  // the rewarded video has paid its reward
};

// One banner, one interstitial and one rewarded video. Loading never shows
// anything; only show() does. Unsupported adverts do nothing at all.
class Adverts {
 public:
  explicit Adverts(Runtime& rt) : rt_(rt) {}
  virtual ~Adverts() = default;
  Adverts(const Adverts&) = delete;
  Adverts& operator=(const Adverts&) = delete;

  virtual bool supported() const = 0;
  // Whether this kind is offered at all (false whenever adverts are unsupported).
  virtual bool offers(AdKind) const { return supported(); }

  // Replaces the kind's listener.
  void setListener(AdKind kind, AdListener listener, Guard guard = {});

  // Starts a load; loaded or failedToLoad follows. A load asked for while one
  // is under way joins it.
  virtual void load(AdKind kind) = 0;
  virtual bool loaded(AdKind kind) const = 0;
  // Banner: on screen from now on, whenever one is loaded, until hide().
  // Interstitial and rewarded video: shows the loaded advert (opened; it is
  // then no longer loaded), or failedToShow when none is loaded.
  virtual void show(AdKind kind) = 0;
  // Banner: off the screen. Nothing for the other kinds.
  virtual void hide(AdKind kind) = 0;
  // Takes the full-screen advert of that kind off the screen (closed, no reward).
  virtual void dismiss(AdKind kind) = 0;
  // On the screen now: the banner shown and loaded, a full-screen advert open.
  virtual bool showing(AdKind kind) const = 0;

 protected:
  template <typename M, typename... Args>
  void notify(AdKind kind, M AdListener::*member, Args&&... args) const {
    listeners_[static_cast<std::size_t>(kind)].notify(rt_, member, std::forward<Args>(args)...);
  }

  Runtime& rt_;

 private:
  std::array<ListenerSlot<AdListener>, 3> listeners_;
};

// ---- game services -------------------------------------------------------------

struct GamesResult {
  bool ok = false;
  bool conflict = false;  // a saved-game write met a newer copy
  std::string error;      // why not, "" when ok

  static GamesResult success() { return {true, false, {}}; }
  static GamesResult failure(std::string why) { return {false, false, std::move(why)}; }
};

// The provider's availability check.
struct GamesAvailability {
  bool available = true;
  int code = 0;                 // the provider's result code, 0 when available
  bool userRepairable = false;  // the player can put it right (the provider's dialog explains how)
  std::string message;
};

struct Player {
  std::string id;
  std::string displayName;
};

struct SavedGameInfo {
  std::string name;
  std::string description;
  double modifiedMs = 0;  // wall clock of the last write, 0 before any
};

struct SavedGame : SavedGameInfo {
  std::string data;  // UTF-8 text
};

using GamesDone = std::function<void(const GamesResult&)>;
using SavedGamesListed = std::function<void(const GamesResult&, const std::vector<SavedGameInfo>&)>;
using SavedGameOpened = std::function<void(const GamesResult&, const SavedGame&)>;

// The player's game-services account: sign-in, one leaderboard and saved games.
// Every request answers once (an empty callback is allowed); requests made
// while unsupported or signed out answer with a failure.
class GameServices {
 public:
  virtual ~GameServices() = default;

  virtual bool supported() const = 0;
  virtual GamesAvailability availability() const = 0;
  // The provider's own dialog for an availability failure the player can repair.
  virtual void showAvailabilityDialog(const GamesAvailability&) {}
  virtual void initialise(GamesDone done) = 0;

  virtual bool signedIn() const = 0;
  // The signed-in player; nullopt while signed out.
  virtual std::optional<Player> player() const = 0;
  // With whatever the provider shows the player / without showing anything.
  virtual void signIn(GamesDone done) = 0;
  virtual void signInSilently(GamesDone done) = 0;
  virtual void signOut(GamesDone done) = 0;

  virtual bool leaderboardsSupported() const { return supported(); }
  virtual void submitScore(const std::string& leaderboard, int64_t score, GamesDone done) = 0;
  // The provider's view of the leaderboard; its closing is not reported.
  virtual void showLeaderboard(const std::string& leaderboard) = 0;

  virtual bool savedGamesSupported() const { return supported(); }
  virtual void listSavedGames(SavedGamesListed done) = 0;
  // The saved game of that name with its data.
  virtual void openSavedGame(const std::string& name, SavedGameOpened done) = 0;
  // A new, empty saved game; fails when the name is taken.
  virtual void createSavedGame(const std::string& name, SavedGameOpened done) = 0;
  // Replaces the description and data of an existing saved game.
  virtual void writeSavedGame(const std::string& name, const std::string& description, const std::string& data,
                              GamesDone done) = 0;
};

// ---- analytics -----------------------------------------------------------------

using AnalyticsParams = std::vector<std::pair<std::string, std::string>>;

// An event log: events are handed over at once and nothing answers.
class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual bool supported() const = 0;
  // Dropped when unsupported.
  virtual void logEvent(const std::string& name, const AnalyticsParams& params) = 0;
};

// ---- push notifications --------------------------------------------------------

enum class PushAuthorisation { Undetermined, Authorised, Denied };
// "undetermined", "authorised", "denied", and back.
std::string_view pushAuthorisationName(PushAuthorisation status);
std::optional<PushAuthorisation> pushAuthorisationNamed(std::string_view name);

struct PushAction {
  std::string id;
  std::string title;
  bool destructive = false;
};

struct PushCategory {
  std::string id;
  std::vector<PushAction> actions;
};

struct PushChannel {
  std::string id;
  std::string name;
};

// How the app wants its notifications: recorded by the service.
struct PushSetup {
  bool production = true;        // not the sandbox
  bool showInForeground = true;  // shown while the app is active too
  std::vector<PushCategory> categories;
  std::vector<PushChannel> channels;
};

struct PushNotification {
  std::string title;
  std::string body;
  std::string category;
  bool selected = false;  // the player chose the notification
  std::string action;     // the id of the category's action chosen, "" for none
};

struct PushListener {
  std::function<void(PushAuthorisation)> authorisationChanged;
  std::function<void()> registering;
  std::function<void(const std::string& token)> registered;
  std::function<void(const std::string& token)> registrationChanged;
  std::function<void(const std::string& why)> registrationFailed;
  std::function<void(const std::string& why)> error;
  std::function<void(const PushNotification&)> notification;  // received, or selected
  std::function<void(const PushNotification&)> action;        // an action of its category chosen
};

class PushNotifications {
 public:
  explicit PushNotifications(Runtime& rt) : rt_(rt) {}
  virtual ~PushNotifications() = default;
  PushNotifications(const PushNotifications&) = delete;
  PushNotifications& operator=(const PushNotifications&) = delete;

  // The device offers push notifications over the standard transport.
  virtual bool supported() const = 0;
  virtual void setup(const PushSetup& setup) = 0;
  virtual PushAuthorisation authorisation() const = 0;
  // Asks the player when undetermined; answers with the status then.
  virtual void requestAuthorisation(std::function<void(PushAuthorisation)> done) = 0;
  void setListener(PushListener listener, Guard guard = {});
  // Registers the device (registering, then registered or registrationFailed).
  virtual void registerDevice() = 0;
  // The device token; "" while not registered.
  virtual std::string token() const = 0;
  // The device's settings page for the app.
  virtual bool canOpenSettings() const = 0;
  virtual void openSettings() = 0;

 protected:
  template <typename M, typename... Args>
  void notify(M PushListener::*member, Args&&... args) const {
    listener_.notify(rt_, member, std::forward<Args>(args)...);
  }

  Runtime& rt_;

 private:
  ListenerSlot<PushListener> listener_;
};

// Push notifications where the device has none.
class NoPushNotifications : public PushNotifications {
 public:
  using PushNotifications::PushNotifications;
  bool supported() const override { return false; }
  void setup(const PushSetup&) override {}
  PushAuthorisation authorisation() const override { return PushAuthorisation::Denied; }
  void requestAuthorisation(std::function<void(PushAuthorisation)> done) override;
  void registerDevice() override;
  std::string token() const override { return {}; }
  bool canOpenSettings() const override { return false; }
  void openSettings() override {}
};

// ---- links and mail ------------------------------------------------------------

// Only https: addresses with a host and mailto: addresses are opened (the
// scheme in any case); nothing with blanks or control characters.
bool isOpenableAddress(std::string_view address);

// UTF-8 bytes outside the unreserved set (A-Z a-z 0-9 - . _ ~) as %XX.
std::string percentEncode(std::string_view text);

struct MailMessage {
  std::vector<std::string> to;
  std::vector<std::string> cc;
  std::string subject;
  std::string body;  // line breaks (LF, CRLF or CR) become %0D%0A
};

// A mailto: link (RFC 6068): the addresses percent-encoded (their "@" kept)
// and joined by commas, then ?cc=, &subject= and &body= for what is not empty.
std::string mailtoLink(const MailMessage& mail);

class Links {
 public:
  virtual ~Links() = default;
  // Hands an openable address to the browser or the mail program; refuses
  // (false) any other without opening anything.
  bool open(const std::string& address) { return isOpenableAddress(address) && launch(address); }

 protected:
  // Only ever called with an openable address.
  virtual bool launch(const std::string& address) = 0;
};

// ---- the app ---------------------------------------------------------------------

// The version and identifier the build gave the app.
std::string_view buildVersion();
std::string_view buildAppId();

class AppLife {
 public:
  explicit AppLife(Runtime& rt) : rt_(rt) {}
  virtual ~AppLife() = default;
  // Quits as the platform's exit would: the front end ends the run.
  virtual void exit();
  virtual std::string version() const { return std::string(buildVersion()); }
  virtual std::string identifier() const { return std::string(buildAppId()); }

 protected:
  Runtime& rt_;
};

// ---- the bundle ------------------------------------------------------------------

// What a front end gives the app. Every member is set; the bundle lives as
// long as the app and is destroyed before the runtime.
struct Services {
  std::unique_ptr<Adverts> adverts;
  std::unique_ptr<GameServices> games;
  std::unique_ptr<Analytics> analytics;
  std::unique_ptr<PushNotifications> push;
  std::unique_ptr<Links> links;
  std::unique_ptr<AppLife> app;
  // The probe that network monitors ask whether an address answers; a real
  // probe requests it through the given Http, which must outlive the probe.
  std::function<std::shared_ptr<NetworkProbe>(Http& http, const std::string& address)> networkProbe;
};

}  // namespace platform
