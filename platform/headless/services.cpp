/*
 * Plays adverts, game services, analytics, push, links and the network probe for an app, with a
 * script deciding what they answer. The app calls the fakes that attach() puts in one bundle, and
 * the script's text goes to command(), which looks up a verb and runs its method. Both sides meet
 * in the fields of HeadlessServices: a fake notes a request there or in its own queue, and a verb
 * answers it, changes the state or checks it. Detaching drops the fakes and the advert state,
 * while saved games, scores, sign-in and push state stay for the next launch.
 */
#include "platform/headless/services.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "platform/json.hpp"
#include "platform/runtime.hpp"

namespace platform {

namespace {

// Returns a view into the caller's text, so that text must outlive it. The casts are needed
// because std::isspace is undefined for negative char values, which bytes above 127 can be.
std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// The first word of s; s keeps what follows it.
std::string_view takeWord(std::string_view& s) {
  s = trim(s);
  std::size_t end = 0;
  while (end < s.size() && !std::isspace(static_cast<unsigned char>(s[end]))) ++end;
  std::string_view word = s.substr(0, end);
  // Trimming the remainder as well lets callers test rest.empty() to mean "no more words". From "
  // ads  loaded banner " the word is "ads" and s becomes "loaded banner". Blank text gives an
  // empty word.
  s = trim(s.substr(end));
  return word;
}

// Follows the convention of the verbs: an empty string means success, other text is the reason for
// the failure.
std::string noArguments(std::string_view rest, const char* usage) {
  return trim(rest).empty() ? "" : std::string("expected ") + usage;
}

std::string kindName(AdKind kind) { return std::string(adKindName(kind)); }

}  // namespace

// ---- the fakes ---------------------------------------------------------------

class HeadlessServices::FakeAdverts : public Adverts {
 public:
  FakeAdverts(Runtime& rt, HeadlessServices& s) : Adverts(rt), s_(s) {}

  bool supported() const override { return s_.adsSupported_; }
  // Only marks the load as pending. The listener hears nothing until the script answers with "ads
  // loaded" or "ads fail", which both refuse when nothing is pending.
  void load(AdKind kind) override {
    if (supported()) state(kind).pending = true;
  }
  bool loaded(AdKind kind) const override { return supported() && s_.ads_[index(kind)].loaded; }
  void show(AdKind kind) override {
    if (!supported()) return;
    AdState& a = state(kind);
    // Showing a banner is a standing wish: it is accepted before any load has finished, tells no
    // listener, and does not use the advert up. showing() turns true once a load has succeeded
    // too.
    if (kind == AdKind::Banner) {
      a.showing = true;
      return;
    }
    // A second show of an open advert changes nothing and sends no second opened notice.
    if (a.showing) return;
    if (!a.loaded) {
      notify(kind, &AdListener::failedToShow, std::string("no " + kindName(kind) + " advert is loaded"));
      return;
    }
    // A full-screen advert is used up by being shown, so the app has to load another before the
    // next show. A banner returned earlier and keeps its loaded flag.
    a.loaded = false;
    a.showing = true;
    // The debt starts when the video opens and stays until payReward() or dismiss() clears it, or
    // the state is reset by detach().
    a.rewardOwed = kind == AdKind::Rewarded;
    notify(kind, &AdListener::opened);
  }
  void hide(AdKind kind) override {
    if (kind == AdKind::Banner) state(kind).showing = false;
  }
  // The app's own way to take an advert down, as opposed to the player's, which is the "ads close"
  // verb. A banner is just hidden, with no closed notice.
  void dismiss(AdKind kind) override {
    if (kind == AdKind::Banner) return hide(kind);
    if (!state(kind).showing) return;
    // Taken away by the app: it pays nothing.
    state(kind).rewardOwed = false;
    close(kind);
  }
  // For a banner the flag alone is not enough, as it may be set before the load ends. The other
  // kinds lose their loaded flag on opening, so for them showing is the whole answer.
  bool showing(AdKind kind) const override {
    const AdState& a = s_.ads_[index(kind)];
    return supported() && a.showing && (kind != AdKind::Banner || a.loaded);
  }

  // ---- the script's answers ----
  void answerLoad(AdKind kind, bool ok) {
    AdState& a = state(kind);
    a.pending = false;
    // A failed answer also clears an earlier success: if an advert was loaded and the app asked
    // again, "ads fail" leaves none to show.
    a.loaded = ok;
    if (ok) notify(kind, &AdListener::loaded);
    else notify(kind, &AdListener::failedToLoad, std::string("the " + kindName(kind) + " advert did not load"));
  }
  // Leaves rewardOwed alone, so a script may pay the reward before or after the player closes the
  // video.
  void close(AdKind kind) {
    state(kind).showing = false;
    notify(kind, &AdListener::closed);
  }
  void payReward() {
    // Cleared before the notice goes out, so one showing pays at most once and a second "ads
    // reward" fails.
    state(AdKind::Rewarded).rewardOwed = false;
    notify(AdKind::Rewarded, &AdListener::reward);
  }

 private:
  static std::size_t index(AdKind kind) { return static_cast<std::size_t>(kind); }
  AdState& state(AdKind kind) { return s_.ads_[index(kind)]; }

  HeadlessServices& s_;
};

// Game services on top of the saved games, scores and sign-in state held by HeadlessServices.
// Requests wrap their callback in an Answer first, then return early with a refusal or go on to
// success. Sign-ins are the exception: they wait in signIns_ until the script answers them.
class HeadlessServices::FakeGames : public GameServices {
 public:
  using Done = Answer<const GamesResult&>;
  using Opened = Answer<const GamesResult&, const SavedGame&>;

  FakeGames(Runtime& rt, HeadlessServices& s) : rt_(rt), s_(s) {}

  bool supported() const override { return s_.gamesSupported_; }
  GamesAvailability availability() const override {
    if (s_.gamesAvailable_) return {};
    return {false, 1, false, "game services are not available on this device"};
  }
  // Reports the reason the services cannot be used, or success when there is none. It does not
  // sign anyone in.
  void initialise(GamesDone done) override { Done(rt_, std::move(done))(unusable().value_or(GamesResult::success())); }

  bool signedIn() const override { return supported() && s_.signedIn_; }
  std::optional<Player> player() const override {
    if (!signedIn()) return std::nullopt;
    return s_.player_;
  }
  void signIn(GamesDone done) override { askSignIn(std::move(done)); }
  void signInSilently(GamesDone done) override { askSignIn(std::move(done)); }
  // Succeeds whatever the state, even when nobody was signed in. Sign-ins still waiting in the
  // queue are not touched.
  void signOut(GamesDone done) override {
    s_.signedIn_ = false;
    Done(rt_, std::move(done))(GamesResult::success());
  }

  void submitScore(const std::string& leaderboard, int64_t score, GamesDone done) override {
    Done answer(rt_, std::move(done));
    if (auto refused = refusal()) return answer(*refused);
    s_.scores_.push_back({leaderboard, score});
    answer(GamesResult::success());
  }
  void showLeaderboard(const std::string& leaderboard) override {
    if (signedIn()) s_.openLink("leaderboard:" + leaderboard);
  }

  void listSavedGames(SavedGamesListed done) override {
    Answer<const GamesResult&, const std::vector<SavedGameInfo>&> answer(rt_, std::move(done));
    std::vector<SavedGameInfo> list;
    // On a refusal the list is passed on still empty.
    if (auto refused = refusalOf("list")) return answer(*refused, list);
    for (const SavedGame& g : s_.saves_) list.push_back(g);
    answer(GamesResult::success(), list);
  }
  void openSavedGame(const std::string& name, SavedGameOpened done) override {
    Opened answer(rt_, std::move(done));
    if (auto refused = refusalOf("open")) return answer(*refused, SavedGame{});
    const SavedGame* g = find(name);
    if (!g) return answer(GamesResult::failure("no saved game named '" + name + "'"), SavedGame{});
    answer(GamesResult::success(), *g);
  }
  void createSavedGame(const std::string& name, SavedGameOpened done) override {
    Opened answer(rt_, std::move(done));
    // Checked ahead of the name, so a scripted failure is reported, and used up, even when the
    // name is empty or taken.
    if (auto refused = refusalOf("create")) return answer(*refused, SavedGame{});
    if (name.empty()) return answer(GamesResult::failure("a saved game needs a name"), SavedGame{});
    // Names must stay unique because find() stops at the first match; a second game of the same
    // name could never be opened.
    if (find(name)) return answer(GamesResult::failure("a saved game named '" + name + "' exists"), SavedGame{});
    SavedGame g;
    g.name = name;
    s_.saves_.push_back(g);
    answer(GamesResult::success(), g);
  }
  void writeSavedGame(const std::string& name, const std::string& description, const std::string& data,
                      GamesDone done) override {
    Done answer(rt_, std::move(done));
    // erase() returns how many entries it removed, so this both tests for the scripted conflict
    // and uses it up. With "conflict" and "write" both set up, a signed-in app's first write
    // reports a conflict, the second fails as scripted and the third goes through. The saved game
    // is unchanged by the first two.
    if (s_.failNext_.erase("conflict"))
      return answer(GamesResult{false, true, "the saved game '" + name + "' was changed elsewhere"});
    if (auto refused = refusalOf("write")) return answer(*refused);
    SavedGame* g = find(name);
    if (!g) return answer(GamesResult::failure("no saved game named '" + name + "'"));
    g->description = description;
    g->data = data;
    g->modifiedMs = rt_.loop().wallClockMs();
    // The upload is recorded as parsed JSON where the data is JSON, and as a plain string
    // otherwise, so data in the app's own format still leaves a record.
    s_.uploadCloud(parseJsonText(data).value_or(Value(data)));
    answer(GamesResult::success());
  }

  // ---- the script's answers ----
  bool signInPending() const { return !signIns_.empty(); }
  void answerSignIn(bool ok) {
    // Set before the answers are given, so a callback that asks signedIn() sees the new state.
    s_.signedIn_ = ok;
    // The queue is moved out before it is walked, so a callback that signs in again joins a fresh
    // queue and cannot disturb this loop. Every waiting request gets the same result.
    auto waiting = std::move(signIns_);
    signIns_.clear();
    for (const Done& d : waiting) d(ok ? GamesResult::success() : GamesResult::failure("sign-in failed"));
  }
  // Forgets the waiting requests without passing them a result.
  void dropSignIns() { signIns_.clear(); }

 private:
  std::optional<GamesResult> unusable() const {
    if (!supported()) return GamesResult::failure("game services are not supported");
    if (!s_.gamesAvailable_) return GamesResult::failure("game services are not available");
    return std::nullopt;
  }
  // The checks go from the widest cause to the narrowest: unsupported, then unavailable, then not
  // signed in. The app is told the first that applies.
  std::optional<GamesResult> refusal() const {
    if (auto u = unusable()) return u;
    if (!s_.signedIn_) return GamesResult::failure("the player is not signed in");
    return std::nullopt;
  }
  // A refusal, or the failure the script set up for the next request of this kind.
  std::optional<GamesResult> refusalOf(const std::string& op) {
    // A general refusal comes first and leaves the scripted failure in place. If the script says
    // "games fail open" while the player is signed out, the failure is kept for the first open
    // after sign-in.
    if (auto r = refusal()) return r;
    if (s_.failNext_.erase(op)) return GamesResult::failure("the saved games could not " + op + " (as scripted)");
    return std::nullopt;
  }
  // The pointer goes into saves_ and is good only until that list grows or is cleared. It is null
  // when no game has the name.
  SavedGame* find(const std::string& name) {
    auto it = std::find_if(s_.saves_.begin(), s_.saves_.end(), [&](const SavedGame& g) { return g.name == name; });
    return it == s_.saves_.end() ? nullptr : &*it;
  }
  // Unusable services are answered at once; otherwise the request waits for "games signin ok" or
  // "games signin fail". Silent and ordinary sign-ins both come here, so a script cannot tell them
  // apart.
  void askSignIn(GamesDone done) {
    Done answer(rt_, std::move(done));
    if (auto u = unusable()) return answer(*u);
    signIns_.push_back(std::move(answer));
  }

  Runtime& rt_;
  HeadlessServices& s_;
  std::vector<Done> signIns_;
};

// Turns the parameters into a JSON object and hands the event to HeadlessServices, where it is
// kept for later checks.
class HeadlessServices::FakeAnalytics : public Analytics {
 public:
  explicit FakeAnalytics(HeadlessServices& s) : s_(s) {}
  bool supported() const override { return s_.analyticsSupported_; }
  // Logged even while unsupported: the app must not send them then, and a
  // check sees it when it does.
  void logEvent(const std::string& name, const AnalyticsParams& params) override {
    Value p = Value::object();
    for (const auto& [k, v] : params) p.set(k, Value(v));
    s_.logEvent(name, p);
  }

 private:
  HeadlessServices& s_;
};

class HeadlessServices::FakePush : public PushNotifications {
 public:
  FakePush(Runtime& rt, HeadlessServices& s) : PushNotifications(rt), s_(s) {}

  bool supported() const override { return s_.pushSupported_; }
  void setup(const PushSetup& setup) override {
    if (supported()) s_.pushSetup_ = setup;
  }
  PushAuthorisation authorisation() const override { return s_.pushStatus_; }
  // Waits for the script only while the player has yet to decide. A decided status, or unsupported
  // push, is answered straight away with the status as it stands.
  void requestAuthorisation(std::function<void(PushAuthorisation)> done) override {
    Answer<PushAuthorisation> answer(rt_, std::move(done));
    if (supported() && s_.pushStatus_ == PushAuthorisation::Undetermined) requests_.push_back(std::move(answer));
    else answer(s_.pushStatus_);
  }
  void registerDevice() override {
    if (!supported()) return notify(&PushListener::registrationFailed, std::string("push is not supported"));
    if (s_.pushStatus_ != PushAuthorisation::Authorised)
      return notify(&PushListener::registrationFailed, std::string("push notifications are not authorised"));
    // The app hears registering first and registered second, with the token. The flag is set in
    // between, so token() already returns the token by the time registered is sent.
    notify(&PushListener::registering);
    s_.pushRegistered_ = true;
    notify(&PushListener::registered, s_.pushToken_);
  }
  std::string token() const override { return s_.pushRegistered_ ? s_.pushToken_ : std::string(); }
  bool canOpenSettings() const override { return true; }
  void openSettings() override { s_.openLink("app-settings:"); }

  // ---- the script's answers ----
  void statusChanged(bool changed) {
    // Listeners are told of a change before the waiting requests are answered. Setting the status
    // it already has tells them nothing.
    if (changed) notify(&PushListener::authorisationChanged, s_.pushStatus_);
    // Undetermined is no decision, so the requests go on waiting.
    if (s_.pushStatus_ == PushAuthorisation::Undetermined) return;
    // Emptied before the answers, as with sign-ins, so a request made from a callback starts a new
    // queue.
    auto waiting = std::move(requests_);
    requests_.clear();
    for (const auto& r : waiting) r(s_.pushStatus_);
  }
  void tokenChanged() { notify(&PushListener::registrationChanged, s_.pushToken_); }
  void deliver(const PushNotification& n) {
    // A notification with an action goes to the action listener and one without to the plain
    // listener, never to both.
    notify(n.action.empty() ? &PushListener::notification : &PushListener::action, n);
  }

 private:
  HeadlessServices& s_;
  std::vector<Answer<PushAuthorisation>> requests_;
};

// Records each address instead of opening it and reports success, so the app takes every launch as
// having worked.
class HeadlessServices::LoggedLinks : public Links {
 public:
  explicit LoggedLinks(HeadlessServices& s) : s_(s) {}

 protected:
  bool launch(const std::string& address) override {
    s_.openLink(address);
    return true;
  }

 private:
  HeadlessServices& s_;
};

// ---- HeadlessServices ----------------------------------------------------------

HeadlessServices::HeadlessServices() : probe_(std::make_shared<FakeProbe>(true)) {}

// The fakes hold references to this object, so they are destroyed before its fields are.
HeadlessServices::~HeadlessServices() { detach(); }

// Builds a fresh set of fakes for one launch, first dropping any earlier set. The returned
// reference is good until the next attach() or detach(), and rt must live as long as the fakes do.
Services& HeadlessServices::attach(Runtime& rt) {
  detach();
  rt_ = &rt;
  bundle_ = std::make_unique<Services>();
  auto ads = std::make_unique<FakeAdverts>(rt, *this);
  auto games = std::make_unique<FakeGames>(rt, *this);
  auto push = std::make_unique<FakePush>(rt, *this);
  // These plain pointers let the verbs reach the methods that are not part of the service
  // interfaces. They are taken before ownership moves into the bundle, because the unique_ptrs are
  // null afterwards.
  adverts_ = ads.get();
  games_ = games.get();
  push_ = push.get();
  bundle_->adverts = std::move(ads);
  bundle_->games = std::move(games);
  bundle_->push = std::move(push);
  bundle_->analytics = std::make_unique<FakeAnalytics>(*this);
  bundle_->links = std::make_unique<LoggedLinks>(*this);
  bundle_->app = std::make_unique<AppLife>(rt);
  // The lambda holds its own share of the one probe, whatever address it is asked for. "network
  // down" therefore reaches probes already handed out and stays in force over a relaunch.
  bundle_->networkProbe = [probe = probe_](Http&, const std::string&) -> std::shared_ptr<NetworkProbe> {
    return probe;
  };
  return *bundle_;
}

// Can be called repeatedly. The pointers are cleared along with the bundle that owned their
// targets; verbs test them for null, so after this they report a failure or change only the stored
// state.
void HeadlessServices::detach() {
  bundle_.reset();
  adverts_ = nullptr;
  games_ = nullptr;
  push_ = nullptr;
  rt_ = nullptr;
  // Loaded and open adverts belonged to the app's process.
  ads_ = {};
}

// Clears only the logs of links, events and uploads. Scores and saved games remain.
void HeadlessServices::dropRecords() {
  opened_.clear();
  events_.clear();
  cloudUploads_.clear();
}

void HeadlessServices::logEvent(const std::string& name, Value params) {
  // Events always carry an object, so checks can look up parameters without testing the kind
  // first.
  if (!params.isObject()) params = Value::object();
  events_.push_back({name, std::move(params)});
}

// Built once, on the first call. Each method is given the text after its verb, and command() takes
// the first entry that matches.
const std::vector<HeadlessServices::Verb>& HeadlessServices::verbs() {
  // Two-word verbs come before a one-word verb that starts them.
  static const std::vector<Verb> table = {
      {"network", &HeadlessServices::network},
      {"clock", &HeadlessServices::clock},
      {"ads loaded", &HeadlessServices::adsLoaded},
      {"ads fail", &HeadlessServices::adsFail},
      {"ads close", &HeadlessServices::adsClose},
      {"ads reward", &HeadlessServices::adsReward},
      {"ads unsupported", &HeadlessServices::adsUnsupported},
      {"ads shown", &HeadlessServices::adsShown},
      {"ads hidden", &HeadlessServices::adsHidden},
      {"games signin", &HeadlessServices::gamesSignin},
      {"games cloud", &HeadlessServices::gamesCloud},
      {"games unavailable", &HeadlessServices::gamesUnavailable},
      {"games available", &HeadlessServices::gamesAvailable},
      {"games unsupported", &HeadlessServices::gamesUnsupported},
      {"games fail", &HeadlessServices::gamesFail},
      {"games leaderboard", &HeadlessServices::gamesLeaderboard},
      {"analytics unsupported", &HeadlessServices::analyticsUnsupported},
      {"push unsupported", &HeadlessServices::pushUnsupported},
      {"push token", &HeadlessServices::pushToken},
      {"push notify", &HeadlessServices::pushNotify},
      {"push", &HeadlessServices::pushStatus},
  };
  return table;
}

std::string HeadlessServices::command(std::string_view text, Runtime& rt) {
  std::string_view rest = trim(text);
  std::string first(takeWord(rest));
  if (first.empty()) return "missing the service verb";
  // A second view is advanced past the next word, so rest still holds the arguments for a verb of
  // one word.
  std::string_view afterSecond = rest;
  // For "push token abc", two is "push token" and that entry is met before "push", so the method
  // gets "abc". For "push denied" no two-word entry fits, "push" matches through first, and its
  // method gets "denied".
  std::string two = first + " " + std::string(takeWord(afterSecond));
  for (const Verb& v : verbs()) {
    bool isTwo = v.name == two, isOne = v.name == first;
    if (!isTwo && !isOne) continue;
    std::string why = (this->*v.run)(isTwo ? afterSecond : rest, rt);
    // The answers the verb gave arrive now, each from the loop, in order.
    if (why.empty() && rt.loop().virtualClock()) rt.loop().advance(0);
    return why;
  }
  // Picks the more useful message: "ads jump" is reported whole because other verbs start with
  // "ads ", while for "jump high" only "jump" is named.
  for (const Verb& v : verbs())
    if (v.name.starts_with(first + " ")) return "unknown service verb '" + two + "'";
  return "unknown service verb '" + first + "'";
}

// Sets kind only on success. Callers leave it uninitialised, so they must return on a non-empty
// reason before reading it. Extra words after the kind are an error too.
std::string HeadlessServices::adKindArg(std::string_view rest, AdKind& kind) {
  std::string_view word = takeWord(rest);
  auto k = adKindNamed(word);
  if (!k || !rest.empty()) return "expected banner, interstitial or rewarded";
  kind = *k;
  return "";
}

// ---- network and clock ----

std::string HeadlessServices::network(std::string_view rest, Runtime&) {
  std::string_view state = takeWord(rest);
  if (!rest.empty() || (state != "up" && state != "down")) return "expected service network up|down";
  probe_->setUp(state == "up");
  return "";
}

std::string HeadlessServices::clock(std::string_view rest, Runtime& rt) {
  std::string word(takeWord(rest));
  const char* usage = "expected service clock +MS|-MS";
  // The sign is required, since the verb moves the clock by an amount and does not set a time.
  if (word.size() < 2 || (word[0] != '+' && word[0] != '-') || !rest.empty()) return usage;
  char* end = nullptr;
  double ms = std::strtod(word.c_str(), &end);
  // Refuses trailing text such as "+5s", values too large for a double, and words strtod would
  // accept such as "+inf" or "+nan", which have no digit after the sign.
  if (end != word.c_str() + word.size() || !std::isfinite(ms) || !std::isdigit(static_cast<unsigned char>(word[1])))
    return usage;
  // The total is kept here, while the running loop is given just this step. After "+500" and
  // "-200" the total is 300.
  clockShiftMs_ += ms;
  rt.loop().shiftWallClock(ms);
  return "";
}

// ---- adverts ----

std::string HeadlessServices::adsLoaded(std::string_view rest, Runtime&) {
  AdKind kind;
  if (std::string why = adKindArg(rest, kind); !why.empty()) return why;
  // The flag is set only by the app's own load(), so a script cannot deliver an advert that was
  // never asked for.
  if (!ads_[static_cast<std::size_t>(kind)].pending || !adverts_)
    return "no " + kindName(kind) + " advert load is pending";
  adverts_->answerLoad(kind, true);
  return "";
}

std::string HeadlessServices::adsFail(std::string_view rest, Runtime&) {
  AdKind kind;
  if (std::string why = adKindArg(rest, kind); !why.empty()) return why;
  if (!ads_[static_cast<std::size_t>(kind)].pending || !adverts_)
    return "no " + kindName(kind) + " advert load is pending";
  adverts_->answerLoad(kind, false);
  return "";
}

std::string HeadlessServices::adsClose(std::string_view rest, Runtime&) {
  AdKind kind;
  if (std::string why = adKindArg(rest, kind); !why.empty()) return why;
  if (kind == AdKind::Banner) return "the banner is not closed by the player: the app hides it";
  if (!ads_[static_cast<std::size_t>(kind)].showing || !adverts_) return "no " + kindName(kind) + " advert is on show";
  adverts_->close(kind);
  return "";
}

std::string HeadlessServices::adsReward(std::string_view rest, Runtime&) {
  if (std::string why = noArguments(rest, "service ads reward"); !why.empty()) return why;
  // Tests the debt and not whether the video is open, so the reward can still be paid after "ads
  // close".
  if (!ads_[static_cast<std::size_t>(AdKind::Rewarded)].rewardOwed || !adverts_)
    return "no rewarded video has been shown that is still to pay its reward";
  adverts_->payReward();
  return "";
}

std::string HeadlessServices::adsUnsupported(std::string_view rest, Runtime&) {
  if (std::string why = noArguments(rest, "service ads unsupported"); !why.empty()) return why;
  adsSupported_ = false;
  // Pending loads will not be answered any more: a later "ads loaded" fails, as nothing is
  // pending.
  for (AdState& a : ads_) a.pending = false;
  return "";
}

std::string HeadlessServices::adsShown(std::string_view rest, Runtime&) {
  AdKind kind;
  if (std::string why = adKindArg(rest, kind); !why.empty()) return why;
  if (adverts_ && adverts_->showing(kind)) return "";
  const AdState& a = ads_[static_cast<std::size_t>(kind)];
  // The message names the first cause that fits. A banner shown before its load was answered reads
  // "its load is pending"; had that load failed, it would read "it is shown but none is loaded".
  std::string found = "nothing loaded or shown";
  if (!adsSupported_) found = "adverts are unsupported";
  else if (a.pending) found = "its load is pending";
  else if (kind == AdKind::Banner && a.showing) found = "it is shown but none is loaded";
  else if (a.loaded) found = "it is loaded but not shown";
  return "expected the " + kindName(kind) + " advert on show, found " + found;
}

std::string HeadlessServices::adsHidden(std::string_view rest, Runtime&) {
  AdKind kind;
  if (std::string why = adKindArg(rest, kind); !why.empty()) return why;
  if (adverts_ && adverts_->showing(kind)) return "expected no " + kindName(kind) + " advert on show, found one";
  return "";
}

// ---- game services ----

std::string HeadlessServices::gamesSignin(std::string_view rest, Runtime&) {
  std::string_view word = takeWord(rest);
  if ((word != "ok" && word != "fail") || !rest.empty()) return "expected service games signin ok|fail";
  if (!games_ || !games_->signInPending()) return "no sign-in is pending";
  games_->answerSignIn(word == "ok");
  return "";
}

// Sets what the cloud holds, as if saved from elsewhere; this is not recorded as an upload. JSON
// null removes every saved game. Other JSON replaces the data of the first game, whatever its
// name, and a game is made for it if there is none.
std::string HeadlessServices::gamesCloud(std::string_view rest, Runtime& rt) {
  std::string text(trim(rest));
  if (text.empty()) return "expected service games cloud JSON";
  auto value = parseJsonText(text);
  if (!value) return "bad JSON '" + text + "'";
  if (value->kind() == Value::Kind::Null) {
    saves_.clear();
    return "";
  }
  if (saves_.empty()) {
    SavedGame g;
    g.name = "saved game";
    saves_.push_back(g);
  }
  // The script's text is stored as written, not printed again from the parsed value, so the app
  // reads back the same spacing and key order.
  saves_.front().data = text;
  saves_.front().modifiedMs = rt.loop().wallClockMs();
  return "";
}

std::string HeadlessServices::gamesUnavailable(std::string_view rest, Runtime&) {
  if (std::string why = noArguments(rest, "service games unavailable"); !why.empty()) return why;
  // Later requests are refused, but the player stays signed in and waiting sign-ins can still be
  // answered.
  gamesAvailable_ = false;
  return "";
}

std::string HeadlessServices::gamesAvailable(std::string_view rest, Runtime&) {
  if (std::string why = noArguments(rest, "service games available"); !why.empty()) return why;
  gamesAvailable_ = true;
  return "";
}

std::string HeadlessServices::gamesUnsupported(std::string_view rest, Runtime&) {
  if (std::string why = noArguments(rest, "service games unsupported"); !why.empty()) return why;
  gamesSupported_ = false;
  // Unlike "games unavailable", this empties the queue, so a later "games signin ok" finds nothing
  // pending.
  if (games_) games_->dropSignIns();
  return "";
}

std::string HeadlessServices::gamesFail(std::string_view rest, Runtime&) {
  std::string word(takeWord(rest));
  if (!rest.empty() || (word != "list" && word != "open" && word != "create" && word != "write" && word != "conflict"))
    return "expected service games fail list|open|create|write|conflict";
  // Takes effect at the next request of that kind which gets as far as the check, and is used up
  // there.
  failNext_.insert(word);
  return "";
}

std::string HeadlessServices::gamesLeaderboard(std::string_view rest, Runtime&) {
  std::string word(takeWord(rest));
  char* end = nullptr;
  long long n = std::strtoll(word.c_str(), &end, 10);
  // Comparing end with the end of the word makes sure the whole of it was a number: "120x" stops
  // at the x and is refused.
  if (word.empty() || end != word.c_str() + word.size() || !rest.empty())
    return "expected service games leaderboard SCORE";
  if (scores_.empty()) return "expected the score " + word + " submitted, found no score submitted";
  // Only the latest score counts. After 50 and then 80 are submitted, "games leaderboard 50" fails
  // and names 80 with its leaderboard.
  if (scores_.back().score != n)
    return "expected the score " + word + " submitted, found " + std::to_string(scores_.back().score) + " (to " +
           scores_.back().leaderboard + ")";
  return "";
}

// ---- analytics ----

std::string HeadlessServices::analyticsUnsupported(std::string_view rest, Runtime&) {
  if (std::string why = noArguments(rest, "service analytics unsupported"); !why.empty()) return why;
  // Events go on being recorded after this; only the answer of supported() changes.
  analyticsSupported_ = false;
  return "";
}

// ---- push ----

std::string HeadlessServices::pushStatus(std::string_view rest, Runtime&) {
  std::string_view word = takeWord(rest);
  auto status = pushAuthorisationNamed(word);
  if (!status || !rest.empty())
    return "expected service push authorised|undetermined|denied (or unsupported, token, notify)";
  // Compared before the new status is stored, since the fake tells its listeners of real changes
  // only.
  bool changed = *status != pushStatus_;
  pushStatus_ = *status;
  if (push_) push_->statusChanged(changed);
  return "";
}

std::string HeadlessServices::pushUnsupported(std::string_view rest, Runtime&) {
  if (std::string why = noArguments(rest, "service push unsupported"); !why.empty()) return why;
  pushSupported_ = false;
  return "";
}

std::string HeadlessServices::pushToken(std::string_view rest, Runtime&) {
  std::string word(takeWord(rest));
  if (word.empty() || !rest.empty()) return "expected service push token TOKEN";
  if (word == pushToken_) return "";
  pushToken_ = word;
  // A device that has not registered hears nothing now; it gets the new token when it registers.
  if (push_ && pushRegistered_) push_->tokenChanged();
  return "";
}

std::string HeadlessServices::pushNotify(std::string_view rest, Runtime&) {
  std::string action(takeWord(rest));
  if (!rest.empty()) return "expected service push notify [ACTION]";
  if (!pushSupported_ || !pushRegistered_ || !push_) return "the device is not registered for push notifications";
  PushNotification n;
  n.title = "Notification";
  // An action means the player chose something on the notification, so "push notify" alone arrives
  // as not selected.
  n.selected = !action.empty();
  n.action = action;
  if (pushSetup_) {
    for (const PushCategory& c : pushSetup_->categories) {
      bool has = std::any_of(c.actions.begin(), c.actions.end(), [&](const PushAction& a) { return a.id == action; });
      // Without an action the first category is used. With one, it is the first category offering
      // that action: given A with "open" and B with "reply", "push notify reply" picks B.
      if (action.empty() || has) {
        n.category = c.id;
        break;
      }
    }
  }
  // An action must belong to a category the app has set up, while a plain notification is
  // delivered even with no categories at all.
  if (!action.empty() && n.category.empty()) return "no category set up has the action '" + action + "'";
  push_->deliver(n);
  return "";
}

}  // namespace platform
