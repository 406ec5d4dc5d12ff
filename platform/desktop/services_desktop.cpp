#include "platform/desktop/services_desktop.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <ctime>
#include <random>
#include <thread>

#include "platform/json.hpp"
#include "platform/netmonitor.hpp"
#include "platform/runtime.hpp"

// The spawned program gets this process's environment through this variable, which POSIX leaves to
// the program to declare.
extern char** environ;

namespace platform {

namespace fs = std::filesystem;

namespace {

// ---- placeholder art: plain rectangles and text ----

std::shared_ptr<Clip> box(const std::string& name, Rect rect, uint32_t fill) {
  auto c = std::make_shared<Clip>();
  c->name = name;
  c->rect = rect;
  c->fill = fill;
  return c;
}

TextField& label(Clip& parent, const std::string& name, Rect rect, const std::string& text, double size,
                 uint32_t colour) {
  auto t = std::make_shared<TextField>();
  t->name = name;
  t->x = rect.x;
  t->y = rect.y;
  // The position goes into x and y, so the field's own rectangle starts at 0,0; putting rect.x in
  // both would shift the text twice.
  t->rect = {0, 0, rect.w, rect.h};
  t->fill = parent.fill;
  t->text = text;
  t->size = size;
  t->textColor = colour;
  t->mouseEnabled = false;
  parent.addChild(t);
  return *t;
}

// A button: a box with a caption that does not take presses itself.
Clip& button(Clip& parent, const std::string& name, Rect rect, const std::string& caption, uint32_t fill) {
  auto b = box(name, {0, 0, rect.w, rect.h}, fill);
  b->x = rect.x;
  b->y = rect.y;
  label(*b, "txt", {0, 0, rect.w, rect.h}, caption, 36, 0x000000);
  parent.addChild(b);
  return *b;
}

constexpr uint32_t kPanelFill = 0x1B1F2A;
constexpr uint32_t kButtonOn = 0xE0E0E0;
// The interstitial's close button wears this colour until it may be used. The colour is only a
// sign: the click handler checks the time itself.
constexpr uint32_t kButtonOff = 0x5A5A5A;
constexpr uint32_t kWhite = 0xFFFFFF;

// ---- time and text ----

std::string isoTime(double wallMs) {
  // Rounding down rather than towards zero keeps the milliseconds from going negative before 1970:
  // for -1 ms, secs is -1 and ms is -1 + 1000 = 999, which prints as 23:59:59.999 of the day
  // before.
  double secs = std::floor(wallMs / 1000);
  auto t = static_cast<std::time_t>(secs);
  int ms = static_cast<int>(wallMs - secs * 1000);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[40];
  std::size_t n = std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
  std::snprintf(buf + n, sizeof buf - n, ".%03dZ", std::clamp(ms, 0, 999));
  return buf;
}

bool appendLine(const fs::path& file, const std::string& line) {
  std::error_code ec;
  // An error here is not looked at, because open then fails too and reports it.
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  // O_APPEND puts each write at the file's current end, and 0600 lets only the owner read a newly
  // created file.
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  std::string_view rest = line;
  bool ok = true;
  // write may take only part of the line, so the loop goes on with what is left; a call broken off
  // by a signal is tried again.
  while (!rest.empty()) {
    ssize_t n = ::write(fd, rest.data(), rest.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
      break;
    }
    rest.remove_prefix(static_cast<std::size_t>(n));
  }
  // close comes first in the condition so that the descriptor is given back even after a failed
  // write.
  return ::close(fd) == 0 && ok;
}

std::string randomId() {
  std::random_device rd;
  std::uniform_int_distribution<unsigned> hex(0, 15);
  std::string id = "local-";
  for (int i = 0; i < 16; ++i) id += "0123456789abcdef"[hex(rd)];
  return id;
}

// Rounds up, so the count reaches 0 only when the time is over: 2001 ms gives "3", 2000 gives "2",
// and anything below zero gives "0".
std::string secondsLeft(double ms) { return std::to_string(static_cast<int>(std::ceil(std::max(0.0, ms) / 1000))); }

}  // namespace

// ---- the bundle ------------------------------------------------------------------

std::unique_ptr<Services> makeDesktopServices(Runtime& rt, const fs::path& dataDir, DesktopServiceOptions options) {
  auto s = std::make_unique<Services>();
  s->adverts = std::make_unique<OverlayAdverts>(rt, options);
  s->games = std::make_unique<LocalGameServices>(rt, dataDir / "games");
  s->analytics = std::make_unique<FileAnalytics>(rt, dataDir / "analytics.jsonl");
  s->push = std::make_unique<NoPushNotifications>(rt);
  s->links = std::make_unique<XdgLinks>();
  s->app = std::make_unique<AppLife>(rt);
  // A factory, not a probe: each call makes a new HttpProbe for the address it is given.
  s->networkProbe = [](Http& http, const std::string& address) -> std::shared_ptr<NetworkProbe> {
    return std::make_shared<HttpProbe>(http, address);
  };
  return s;
}

// ---- analytics ---------------------------------------------------------------------

FileAnalytics::FileAnalytics(Runtime& rt, fs::path file) : rt_(rt), file_(std::move(file)) {}

void FileAnalytics::logEvent(const std::string& name, const AnalyticsParams& params) {
  Value p = Value::object();
  for (const auto& [k, v] : params) p.set(k, Value(v));
  Value line =
      Value::object({{"time", Value(isoTime(rt_.loop().wallClockMs()))}, {"name", Value(name)}, {"params", p}});
  appendLine(file_, toJsonText(line) + "\n");
}

// ---- the local account ---------------------------------------------------------------

bool plainSaveName(const std::string& name) {
  // ".." is refused anywhere, so "a..b" fails as well. The ban on a leading dot also keeps saved
  // games apart from the storage's temporary files, which listSavedGames skips by this same check.
  if (name.empty() || name.size() > 100 || name.front() == '.' || name.find("..") != std::string::npos) return false;
  // Bytes are compared as unsigned. Where char is signed, the bytes of a UTF-8 name from 0x80 up
  // would otherwise be negative and count as control characters.
  return std::none_of(name.begin(), name.end(), [](char ch) {
    auto c = static_cast<unsigned char>(ch);
    return c < 0x20 || c == 0x7F || c == '/' || c == '\\';
  });
}

namespace {

using Done = Answer<const GamesResult&>;
using Opened = Answer<const GamesResult&, const SavedGame&>;

constexpr const char* kAccountFile = "account";
constexpr const char* kLeaderboardFile = "leaderboard";

SavedGame savedGameOf(const Value& v) {
  SavedGame g;
  g.name = v.get("name").toText();
  g.description = v.get("description").toText();
  g.modifiedMs = v.get("modified").toNumber();
  g.data = v.get("data").toText();
  // A time that is infinite or not a number becomes 0, so callers can compare and store it.
  if (!std::isfinite(g.modifiedMs)) g.modifiedMs = 0;
  return g;
}

// The keys must stay the same as those savedGameOf reads, or games already on disk lose their
// fields.
Value valueOf(const SavedGame& g) {
  return Value::object({{"name", Value(g.name)},
                        {"description", Value(g.description)},
                        {"modified", Value(g.modifiedMs)},
                        {"data", Value(g.data)}});
}

}  // namespace

LocalGameServices::LocalGameServices(Runtime& rt, fs::path folder)
    : rt_(rt), account_(folder), saves_(folder / "saves") {
  // Without a readable account file the player stays signed out with an empty id, and signIn makes
  // one up.
  if (auto a = account_.readObject(kAccountFile)) {
    player_ = {a->get("player").toText(), a->get("name").toText()};
    // Only a real boolean true together with an id counts as signed in; a 1 or a "true" in the
    // file does not.
    signedIn_ = a->get("signedIn").isBoolean() && a->get("signedIn").asBool() && !player_.id.empty();
  }
}

// The panel's button calls back into this object, so the panel has to go with it.
LocalGameServices::~LocalGameServices() { closePanel(); }

void LocalGameServices::initialise(GamesDone done) { Done(rt_, std::move(done))(GamesResult::success()); }

std::optional<Player> LocalGameServices::player() const {
  if (!signedIn_) return std::nullopt;
  return player_;
}

bool LocalGameServices::storeAccount() const {
  return account_.writeObject(kAccountFile, Value::object({{"player", Value(player_.id)},
                                                           {"name", Value(player_.displayName)},
                                                           {"signedIn", Value(signedIn_)}}));
}

void LocalGameServices::signIn(GamesDone done) {
  Done answer(rt_, std::move(done));
  // The id is made once and then kept, through signOut too, so signing in again gives the same
  // player.
  if (player_.id.empty()) player_ = {randomId(), "Local player"};
  signedIn_ = true;
  if (!storeAccount()) {
    // The account must be on disk before the player counts as signed in. The new id stays in
    // memory, so another try uses it again.
    signedIn_ = false;
    return answer(GamesResult::failure("the account could not be stored in " + account_.folder().string()));
  }
  answer(GamesResult::success());
}

void LocalGameServices::signInSilently(GamesDone done) {
  Done answer(rt_, std::move(done));
  answer(signedIn_ ? GamesResult::success() : GamesResult::failure("the player has not signed in"));
}

void LocalGameServices::signOut(GamesDone done) {
  Done answer(rt_, std::move(done));
  signedIn_ = false;
  // A player who never signed in has no id, and then no account file is written.
  if (!player_.id.empty()) storeAccount();
  answer(GamesResult::success());
}

// An empty result means go ahead. The saved-game methods that take a name call this before
// touching the disk, since the name becomes a file name as it stands.
std::optional<GamesResult> LocalGameServices::refusal(const std::string& name) const {
  if (!signedIn_) return GamesResult::failure("the player is not signed in");
  if (!plainSaveName(name)) return GamesResult::failure("'" + name + "' is not a plain saved-game name");
  return std::nullopt;
}

void LocalGameServices::submitScore(const std::string& leaderboard, int64_t score, GamesDone done) {
  Done answer(rt_, std::move(done));
  if (!signedIn_) return answer(GamesResult::failure("the player is not signed in"));
  // One file holds the scores of all leaderboards, so it is read whole, one entry is changed and
  // the whole is written back; starting from an empty object would lose the others.
  Value all = account_.readObject(kLeaderboardFile).value_or(Value::object());
  auto best = bestScore(leaderboard);
  // An equal score keeps the older entry with its time: with a best of 500, another 500 changes
  // nothing and 501 replaces it.
  if (!best || score > *best)
    all.set(leaderboard, Value::object({{"best", Value(static_cast<double>(score))},
                                        {"player", Value(player_.id)},
                                        {"name", Value(player_.displayName)},
                                        {"time", Value(rt_.loop().wallClockMs())}}));
  if (!account_.writeObject(kLeaderboardFile, all))
    return answer(GamesResult::failure("the leaderboard could not be stored"));
  answer(GamesResult::success());
}

std::optional<int64_t> LocalGameServices::bestScore(const std::string& leaderboard) const {
  auto all = account_.readObject(kLeaderboardFile);
  if (!all) return std::nullopt;
  Value best = all->get(leaderboard).get("best");
  if (!best.isNumeric()) return std::nullopt;
  return static_cast<int64_t>(best.toNumber());
}

void LocalGameServices::showLeaderboard(const std::string& leaderboard) {
  // At most one panel is open; asking again builds a new one with the latest score.
  closePanel();
  Runtime::ContextScope platformOwned(rt_, 0);
  auto best = bestScore(leaderboard);
  auto p = box("leaderboardPanel", {0, 0, 900, 500}, kPanelFill);
  p->x = (Stage::kWidth - 900) / 2;
  p->y = (Stage::kHeight - 500) / 2;
  label(*p, "title", {40, 40, 820, 80}, "Leaderboard " + leaderboard, 48, kWhite);
  std::string line = best ? player_.displayName + "   " + std::to_string(*best) : "No score yet";
  label(*p, "score", {40, 180, 820, 80}, line, 40, kWhite);
  Clip& btn = button(*p, "btnClose", {650, 380, 210, 80}, "Close", kButtonOn);
  btn.addEventListener(ev::click, ListenerKey::named("leaderboardClose"), [this](Event&) { closePanel(); });
  rt_.stage().addChild(p);
  panel_ = p;
}

void LocalGameServices::closePanel() {
  if (!panel_) return;
  // Taking the pointer out first leaves panel_ empty, so a second call does nothing, while p keeps
  // the clip alive until it is off the stage and destroyed, even when its own button started this.
  auto p = std::move(panel_);
  if (Clip* parent = p->parent()) parent->removeChild(p.get());
  p->destroy();
}

void LocalGameServices::listSavedGames(SavedGamesListed done) {
  Answer<const GamesResult&, const std::vector<SavedGameInfo>&> answer(rt_, std::move(done));
  std::vector<SavedGameInfo> list;
  if (!signedIn_) return answer(GamesResult::failure("the player is not signed in"), list);
  std::error_code ec;
  // The error_code forms are used so that a missing or unreadable folder ends the loop instead of
  // throwing.
  for (fs::directory_iterator it(saves_.folder(), ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (!plainSaveName(name) || !it->is_regular_file(ec)) continue;  // temporary files start with '.'
    if (auto v = saves_.readObject(name)) list.push_back(savedGameOf(*v));
  }
  // A folder that does not exist yet just means no saved games: the answer is success with an
  // empty list.
  if (ec && ec != std::errc::no_such_file_or_directory)
    return answer(GamesResult::failure("the saved games could not be listed: " + ec.message()),
                  std::vector<SavedGameInfo>{});
  // A directory gives its entries in no fixed order, so they are sorted to make the list the same
  // each time.
  std::sort(list.begin(), list.end(), [](const SavedGameInfo& a, const SavedGameInfo& b) { return a.name < b.name; });
  answer(GamesResult::success(), list);
}

void LocalGameServices::openSavedGame(const std::string& name, SavedGameOpened done) {
  Opened answer(rt_, std::move(done));
  if (auto r = refusal(name)) return answer(*r, SavedGame{});
  auto v = saves_.readObject(name);
  if (!v) return answer(GamesResult::failure("no saved game named '" + name + "'"), SavedGame{});
  SavedGame g = savedGameOf(*v);
  // The name asked for wins over the one stored inside the file.
  g.name = name;
  answer(GamesResult::success(), g);
}

void LocalGameServices::createSavedGame(const std::string& name, SavedGameOpened done) {
  Opened answer(rt_, std::move(done));
  if (auto r = refusal(name)) return answer(*r, SavedGame{});
  // Creating never overwrites a game, and writeSavedGame refuses a name that does not exist, so a
  // new game has to be created before its first write.
  if (saves_.exists(name)) return answer(GamesResult::failure("a saved game named '" + name + "' exists"), SavedGame{});
  SavedGame g;
  g.name = name;
  if (!saves_.writeObject(name, valueOf(g)))
    return answer(GamesResult::failure("the saved game '" + name + "' could not be created"), SavedGame{});
  answer(GamesResult::success(), g);
}

void LocalGameServices::writeSavedGame(const std::string& name, const std::string& description,
                                       const std::string& data, GamesDone done) {
  Done answer(rt_, std::move(done));
  if (auto r = refusal(name)) return answer(*r);
  if (!saves_.exists(name)) return answer(GamesResult::failure("no saved game named '" + name + "'"));
  // The record is built afresh, not merged with the stored one: description and data are both
  // replaced and the time is set to now.
  SavedGame g;
  g.name = name;
  g.description = description;
  g.data = data;
  g.modifiedMs = rt_.loop().wallClockMs();
  if (!saves_.writeObject(name, valueOf(g)))
    return answer(GamesResult::failure("the saved game '" + name + "' could not be written"));
  answer(GamesResult::success());
}

// ---- placeholder adverts -----------------------------------------------------------------

OverlayAdverts::OverlayAdverts(Runtime& rt, DesktopServiceOptions options) : Adverts(rt), options_(options) {}

OverlayAdverts::~OverlayAdverts() {
  // The timers' callbacks hold this object, so they are cancelled before anything else is taken
  // down. Listeners are not told that open adverts closed.
  for (Kind& k : kinds_)
    if (k.loading) rt_.loop().clear(k.loading);
  if (videoEnd_) rt_.loop().clear(videoEnd_);
  for (AdKind kind : kAdKinds) removeView(kind);
  if (layer_) {
    if (Clip* parent = layer_->parent()) parent->removeChild(layer_.get());
    layer_->destroy();
  }
}

void OverlayAdverts::load(AdKind kind) {
  Kind& k = at(kind);
  // A load under way is not started twice; the second request shares the first one's timer and its
  // loaded notice.
  if (k.loading) return;
  Runtime::ContextScope platformOwned(rt_, 0);
  k.loading = rt_.loop().setTimeout(options_.advertLoadMs, [this, kind] { loadDone(kind); });
}

void OverlayAdverts::loadDone(AdKind kind) {
  Kind& k = at(kind);
  // Cleared before the notice goes out, so that a load asked for in answer to it starts a new
  // timer.
  k.loading = 0;
  k.loaded = true;
  notify(kind, &AdListener::loaded);
  // A banner asked for before it was loaded appears now: with show at once and advertLoadMs at
  // 800, it comes up 800 ms after load.
  if (kind == AdKind::Banner && k.shown) putBanner();
}

bool OverlayAdverts::showing(AdKind kind) const {
  const Kind& k = at(kind);
  // A banner can be wanted but not loaded yet, so the flag alone does not prove that something is
  // on the stage.
  return k.shown && k.view != nullptr;
}

Clip& OverlayAdverts::ensureLayer() {
  if (!layer_) {
    layer_ = std::make_shared<Clip>();
    layer_->name = "adverts";
    layer_->mouseEnabled = false;
    layer_->addEventListener(ev::enterFrame, ListenerKey::named("advertsOnTop"), [this](Event&) { onFrame(); });
  }
  Stage& stage = rt_.stage();
  // The parent is checked first because the index only has a meaning for a child of the stage. If
  // anything lies above the layer, it is added again to come out on top.
  if (layer_->parent() != &stage || stage.getChildIndex(layer_.get()) != stage.numChildren() - 1)
    stage.addChild(layer_);
  return *layer_;
}

void OverlayAdverts::putBanner() {
  Kind& k = at(AdKind::Banner);
  if (k.view) return;
  Runtime::ContextScope platformOwned(rt_, 0);
  constexpr double kW = 960, kH = 100;
  auto b = box("banner", {0, 0, kW, kH}, 0xE8C547);
  b->x = (Stage::kWidth - kW) / 2;
  label(*b, "txt", {0, 0, kW, kH}, "Advert banner (placeholder)", 32, 0x000000);
  // Index 0 puts the banner beneath a full-screen advert that is already on the layer.
  ensureLayer().addChildAt(b, 0);
  k.view = b;
}

void OverlayAdverts::show(AdKind kind) {
  Kind& k = at(kind);
  if (kind == AdKind::Banner) {
    k.shown = true;
    if (k.loaded) putBanner();
    return;
  }
  if (k.shown) return;
  bool fullScreenOpen = at(AdKind::Interstitial).shown || at(AdKind::Rewarded).shown;
  if (!k.loaded || fullScreenOpen) {
    std::string why =
        fullScreenOpen ? "another advert is on show" : "no " + std::string(adKindName(kind)) + " advert is loaded";
    notify(kind, &AdListener::failedToShow, why);
    return;
  }
  Runtime::ContextScope platformOwned(rt_, 0);
  // A full-screen advert is used up by showing it and needs a new load before the next show. The
  // banner keeps its loaded flag and can be hidden and shown again.
  k.loaded = false;
  k.shown = true;
  // The interstitial and the rewarded video share this start time, which works because only one of
  // them can be open at once.
  openedUs_ = rt_.loop().nowUs();
  auto v = box(std::string(adKindName(kind)), {0, 0, Stage::kWidth, Stage::kHeight}, kPanelFill);
  if (kind == AdKind::Interstitial) {
    label(*v, "title", {160, 330, 1600, 120}, "Advert", 72, kWhite);
    label(*v, "note", {160, 470, 1600, 60}, "A placeholder for the interstitial advert", 32, kWhite);
    Clip& btn = button(*v, "btnClose", {1660, 40, 220, 90}, "", kButtonOff);
    btn.addEventListener(ev::click, ListenerKey::named("advertClose"), [this](Event&) {
      double shownMs = static_cast<double>(rt_.loop().nowUs() - openedUs_) / 1000;
      // The button takes clicks from the start, so the time is checked here: with 3000 ms, a click
      // at 2999 does nothing and one at 3000 closes.
      if (shownMs >= options_.interstitialCloseMs) close(AdKind::Interstitial);
    });
  } else {
    label(*v, "title", {160, 300, 1600, 120}, "Rewarded video", 72, kWhite);
    auto track = box("track", {0, 0, 1200, 30}, 0x444444);
    track->x = 360;
    track->y = 520;
    auto bar = box("bar", {0, 0, 1200, 30}, 0x33CC66);
    bar->scaleX = 0;
    track->addChild(bar);
    v->addChild(track);
    label(*v, "remaining", {160, 600, 1600, 60}, "", 32, kWhite);
    videoEnd_ = rt_.loop().setTimeout(options_.rewardedMs, [this] { finishVideo(); });
  }
  ensureLayer().addChild(v);
  k.view = v;
  // Fills in the button's caption or the remaining time at once, rather than leaving them blank
  // until the next frame.
  onFrame();
  notify(kind, &AdListener::opened);
}

void OverlayAdverts::onFrame() {
  // Lifts the layer back to the top only while it is on the stage; otherwise ensureLayer would put
  // an empty layer back.
  if (layer_ && layer_->parent()) ensureLayer();
  double shownMs = static_cast<double>(rt_.loop().nowUs() - openedUs_) / 1000;
  if (Kind& i = at(AdKind::Interstitial); i.view) {
    bool ready = shownMs >= options_.interstitialCloseMs;
    Clip& btn = i.view->mc("btnClose");
    btn.fill = ready ? kButtonOn : kButtonOff;
    btn.txt("txt").text = ready ? "Close" : "Close in " + secondsLeft(options_.interstitialCloseMs - shownMs);
  }
  if (Kind& r = at(AdKind::Rewarded); r.view) {
    // A length of 0 would divide by zero, so the bar is simply full. With 5000 ms, 2000 ms in
    // gives a scale of 0.4 and "Reward in 3 s".
    double done = options_.rewardedMs > 0 ? std::clamp(shownMs / options_.rewardedMs, 0.0, 1.0) : 1;
    r.view->mc("track").mc("bar").scaleX = done;
    r.view->txt("remaining").text = "Reward in " + secondsLeft(options_.rewardedMs - shownMs) + " s";
  }
}

void OverlayAdverts::finishVideo() {
  // The timer has fired, so its id is dropped before close, which would otherwise clear it. The
  // reward is told before the closing.
  videoEnd_ = 0;
  notify(AdKind::Rewarded, &AdListener::reward);
  close(AdKind::Rewarded);
}

void OverlayAdverts::hide(AdKind kind) {
  if (kind != AdKind::Banner) return;
  at(kind).shown = false;
  removeView(kind);
}

// Takes an advert down from outside, without waiting for interstitialCloseMs. A rewarded video
// ended this way pays nothing, since close cancels the timer that leads to the reward.
void OverlayAdverts::dismiss(AdKind kind) {
  if (kind == AdKind::Banner) return hide(kind);
  if (at(kind).shown) close(kind);
}

void OverlayAdverts::close(AdKind kind) {
  if (kind == AdKind::Rewarded && videoEnd_) {
    rt_.loop().clear(videoEnd_);
    videoEnd_ = 0;
  }
  // The state is reset and the view removed before the notice, so a listener that shows the next
  // advert in answer finds none open.
  at(kind).shown = false;
  removeView(kind);
  notify(kind, &AdListener::closed);
}

void OverlayAdverts::removeView(AdKind kind) {
  Kind& k = at(kind);
  if (!k.view) return;
  auto v = std::move(k.view);
  if (Clip* parent = v->parent()) parent->removeChild(v.get());
  v->destroy();
  // The empty layer leaves the stage but is kept, and ensureLayer puts it back for the next
  // advert.
  if (layer_ && layer_->numChildren() == 0 && layer_->parent()) layer_->parent()->removeChild(layer_.get());
}

// ---- links -----------------------------------------------------------------------------

bool spawnDetached(const std::vector<std::string>& argv) {
  if (argv.empty() || argv.front().empty()) return false;
  std::vector<char*> args;
  // posix_spawnp wants pointers to non-const char. These point into argv's strings, which outlive
  // the call, and the list must end with a null pointer.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return false;
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  pid_t pid = 0;
  // The result is an error number, not -1 with errno. Success means that the program was started,
  // not that it did its work.
  int rc = posix_spawnp(&pid, args.front(), &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return false;
  // Somebody has to wait for the child or it stays behind as a zombie. The thread holds only a
  // copy of the pid, so it may outlive this call.
  std::thread([pid] {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

}  // namespace platform
