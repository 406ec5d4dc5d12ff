// Construction, fields by name, the app life cycle and the pause overlay, and
// the developer controls.
#include "shell/game_shell.hpp"

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/art.hpp"
#include "platform/services.hpp"
#include "platform/runtime.hpp"

namespace vortalis {

using platform::Clip;
using platform::Event;
using platform::Value;
namespace ev = platform::ev;

// The position in this table is the language number, so entries keep their places: 1 is "english",
// 12 "chineseT", 25 "indonesia". A code also serves as a frame label, since showLanguage hands the
// shell's Language straight to gotoAndStop.
const char* const kLanguageCodes[26] = {
    "",        "english", "arabic",   "french",   "german",     "greek",   "italian", "polish",    "portuguese",
    "russian", "turkish", "chineses", "chineseT", "danish",     "japanese", "korean", "malay",     "spanish",
    "swedish", "vietnamese", "dutch", "czech",    "hindi",      "thailand", "hungarian", "indonesia"};

ShellContext* GameShell::launching = nullptr;

namespace {
platform::Handle<GameShell> current;
}

GameShell* GameShell::instance() { return current.get(); }

// The context is copied, so the launching pointer is read just here. Without one, ctx_ keeps its
// default members, null service pointers included, which is why the helpers below test them before
// use.
GameShell::GameShell() {
  if (launching) ctx_ = *launching;
  current = this;
  // Captions of instance names and other debug drawing are for developers.
  platform::rt().stage().debugDrawing = ctx_.settings.flag("developer");
  // Texts given per language in the art follow the player's language.
  platform::setTextLanguage([] {
    // The shell is looked up on each call instead of being captured, so a text asked for while
    // there is no shell falls back to English.
    GameShell* shell = instance();
    return shell ? shell->Language : std::string("english");
  });
  addFrameScript(1, [this] { frameScript1(); });
  addFrameScript(2, [this] { frameScript2(); });
  addFrameScript(3, [this] { frameScript3(); });
  addFrameScript(4, [this] { frameScript4(); });
  addFrameScript(5, [this] { frameScript5(); });
  addFrameScript(6, [this] { frameScript6(); });
  addFrameScript(7, [this] { frameScript7(); });
  addFrameScript(8, [this] { frameScript8(); });
  addFrameScript(9, [this] { frameScript9(); });
  addFrameScript(10, [this] { frameScript10(); });
  addFrameScript(11, [this] { frameScript11(); });
  addFrameScript(12, [this] { frameScript12(); });
  addFrameScript(13, [this] { frameScript13(); });
  addFrameScript(14, [this] { frameScript14(); });
  addFrameScript(15, [this] { frameScript15(); });
  addFrameScript(16, [this] { frameScript16(); });
  addFrameScript(17, [this] { frameScript17(); });
  addFrameScript(18, [this] { frameScript18(); });
  addFrameScript(19, [this] { frameScript19(); });
}

GameShell::~GameShell() = default;

void showLanguage(Clip& textClip) {
  GameShell* shell = GameShell::instance();
  textClip.gotoAndStop(shell ? shell->Language : std::string("english"));
}

// ---- fields by name --------------------------------------------------------------

namespace {

// A field as a Value: numbers, booleans and texts as themselves, Values as
// they are (lists and objects by reference), lists of texts as lists, an
// optional text as its text or null, and an object the shell holds (a clip, a
// monitor, a pending help request) as whether it holds one.
template <typename T>
Value fieldValue(const T& v) {
  // Only the branch chosen for T is compiled. A new field type that matches none of the cases
  // lands in the last one and must convert to bool, or the table below fails to build.
  if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int32_t> || std::is_same_v<T, double> ||
                std::is_same_v<T, std::string> || std::is_same_v<T, Value>) {
    return Value(v);
  } else if constexpr (std::is_same_v<T, uint32_t>) {
    return Value::uint(v);
  } else if constexpr (std::is_same_v<T, platform::TimerId>) {
    return Value(static_cast<double>(v));
  } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
    Value list = Value::array({});
    for (const std::string& s : v) list.push(s);
    return list;
  } else if constexpr (std::is_same_v<T, GameRecords>) {
    Value records = Value::object();
    // Level numbers become text keys: the record of level 7 is found under "7".
    for (const auto& [n, record] : v) records.set(std::to_string(n), record);
    return records;
  } else if constexpr (std::is_same_v<T, SoundTransform>) {
    return Value::object({{"volume", v.volume}});
  } else if constexpr (std::is_same_v<T, HelpRequest>) {
    return Value(v.pending());
  } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
    return v ? Value(*v) : Value::null();
  } else {
    return Value(static_cast<bool>(v));
  }
}

// The reader is a plain function pointer, so the lambdas in the table capture nothing and get the
// shell as their argument.
struct NamedField {
  const char* name;
  Value (*read)(const GameShell&);
};

// Built once, on the first call, from the same list that declares the fields in the class. An
// entry added there becomes readable by name without a change here; the initial values given in
// the list are ignored by this expansion.
const std::vector<NamedField>& fieldTable() {
  static const std::vector<NamedField> table = {
#define SHELL_FIELD(type, name, ...) {#name, [](const GameShell& s) { return fieldValue(s.name); }},
#define SHELL_CONSTANT(type, name, value) {#name, [](const GameShell&) { return fieldValue(GameShell::name); }},
#include "shell/game_shell_fields.inc"
#undef SHELL_FIELD
#undef SHELL_CONSTANT
  };
  return table;
}

}  // namespace

std::optional<Value> GameShell::field(const std::string& name) const {
  // At least one digit must follow "Game": "Game12" looks up record 12, while "Game" alone or
  // "GameX" goes on to the ordinary names. A number without a record ends the search with nullopt.
  if (name.size() > 4 && name.starts_with("Game") && name.find_first_not_of("0123456789", 4) == std::string::npos) {
    auto it = games.find(std::stoi(name.substr(4)));
    if (it == games.end()) return std::nullopt;
    return it->second;
  }
  if (name == "currentLabel") return Value(currentLabel());
  if (name == "currentFrame") return Value(currentFrame());
  for (const NamedField& f : fieldTable())
    if (name == f.name) return f.read(*this);
  return std::nullopt;
}

// ---- helpers ------------------------------------------------------------------------

platform::TimerId GameShell::after(double ms, std::function<void()> fn) {
  return platform::setTimeout(ms, std::move(fn), this);
}

void GameShell::takeInput(bool on) {
  mouseEnabled = on;
  mouseChildren = on;
}

void GameShell::hideScreenExtras() {
  NoAdArea();
  mc("rewardPanel").visible = false;
  outerfalse();
}

// The cast yields nullptr both when MC1 is absent and when it is no Clip, and either counts as no
// level.
bool GameShell::levelOnStage() const {
  auto* holder = dynamic_cast<Clip*>(getChildByName("MC1"));
  return holder && holder->numChildren() > 0;
}

// Without a link service the request is dropped silently.
void GameShell::openLink(const std::string& address) {
  if (ctx_.services && ctx_.services->links) ctx_.services->links->open(address);
}

std::string GameShell::appVersion() const {
  if (ctx_.services && ctx_.services->app) return ctx_.services->app->version();
  return std::string(platform::buildVersion());
}

std::string GameShell::appIdentifier() const {
  if (ctx_.services && ctx_.services->app) return ctx_.services->app->identifier();
  return std::string(platform::buildAppId());
}

void GameShell::quitApp() {
  if (ctx_.services && ctx_.services->app)
    ctx_.services->app->exit();
  else
    platform::rt().exitApp();
}

// ---- life cycle ------------------------------------------------------------------------

void GameShell::deActivate(Event*) {
  // The frame is read once, and all the tests below use that value. Frames 1 and 2 skip the
  // overlay and the saving, because frame script 2 is what sets the defaults and reads the files.
  int f = currentFrame();
  if (f >= 3) {
    platform::stopAllSounds();
    mc("popupMc").visible = true;
  }
  _isAppInBackground = true;
  if (f >= 3 && levelOnStage()) {
    // The level on stage is paused, stopped while running, and saved.
    bool running = levelRunning();
    // Whether the level was running is noted before anything in it is touched, since the steps
    // below change its state.
    if (LevelBase* game = level()) {
      game->pausevar = true;
      if (running) {
        // The level's clock stops here, and the zeroed id marks it as gone; UrateusFun starts a
        // new one when play continues.
        platform::clearTimer(game->id);
        game->id = 0;
        if (game->pauseMc) game->pauseMc->gotoAndStop(1);
        game->removel();
      }
      // putKey only fills the store object, so it has to come before the MainStorage call further
      // down.
      if (levelInPlay()) {
        PROGRESS_COUNT.setAt(static_cast<std::size_t>(ssst), game->pcount);
        putKey("PROGRESS_COUNT");
      }
      // This also happens for a level that is not running, for example on its "cong" label.
      if (game->sharedobj.isObject()) storeData1(game->sharedobj.get("data"));
    }
  }
  if (f >= 3) {
    putKey("bgsoundon");
    putKey("effctsound");
    MainStorage();
  }
  // Leaving during start-up ends the app. Frame 3 falls under both tests: it is paused and stored
  // first, then quits.
  if (f <= 3) quitApp();
}

void GameShell::Activate(Event&) {
  // The stage is always landscape here.
  _isAppInBackground = false;
  // A banner is asked for again only after an earlier failure, from frame 13 on, with the network
  // up and no banner loaded.
  if (BannerAdFailed && currentFrame() >= 13 && !isNetworkFailed && !isBannerAdLoaded) LoadBannerAD();
}

// Counterpart of deActivate. Sounds are stopped before any are started again, so none plays twice.
// With a level on stage, soundreset lifts the pause before UrateusFun restarts the clock;
// otherwise the shell's own music returns if it is switched on.
void GameShell::continueFun(Event*) {
  if (currentFrame() < 3) return;
  mc("popupMc").visible = false;
  platform::stopAllSounds();
  btnSoundFun();
  if (levelOnStage()) {
    soundreset();
    UrateusFun();
    AdArea();
  } else {
    if (bgsoundon) gamesound1();
    if (currentFrame() == 12) loaderSound();
  }
  btnSoundFunDF();
}

void GameShell::soundreset() {
  if (currentFrame() < 3) return;
  if (LevelBase* game = level(); game && levelRunning()) {
    game->gamesound();
    // A level whose menu panel is open stays paused after the overlay closes; a missing panel
    // counts as closed.
    platform::DisplayObject* menu = game->mcGamePlayUI ? game->mcGamePlayUI->getChildByName("menuPanel") : nullptr;
    if (!menu || !menu->visible) game->pausevar = false;
  }
  MainStorage();
}

// Gives a running level back its input and its clock after deActivate took it out of play.
void GameShell::UrateusFun() {
  LevelBase* game = level();
  if (!game || !levelRunning()) return;
  auto* self = static_cast<LevelBase*>(game);
  Clip* play = game->playClip();
  auto* slots = play ? dynamic_cast<Clip*>(play->find("mcContent.mcContainer")) : nullptr;
  // Slots are named from "i1" up: a count of 3 visits i1, i2 and i3. Names not found are skipped,
  // and without the container the loop ends at once.
  for (int k = 1; slots && k <= game->inventaryitemcount; ++k)
    if (auto* slot = slots->getChildByName("i" + std::to_string(k)))
      slot->addEventListener(ev::mouseDown, self, &LevelBase::downFun);
  // The old timer is cleared first, so a repeated call leaves one tick a second rather than two.
  platform::clearTimer(game->id);
  game->id = platform::setInterval(1000, [game] { game->timerfun(); }, platform::Guard(game));
  if (play) {
    play->addEventListener(ev::mouseDown, self, &LevelBase::zoomFun);
    play->addEventListener(ev::mouseLeave, self, &LevelBase::upFun1);
    play->addEventListener(ev::mouseUp, self, &LevelBase::upFun);
  }
}

// An empty label, as given without a play clip, still counts as running while MC1 has a child, so
// callers check the play clip themselves.
bool GameShell::levelRunning() const {
  std::string label = levelLabel();
  return levelOnStage() && label != "cong" && label != "add" && label != "start" && label != "empty";
}

// Both buttons show frame 1 for on and frame 2 for off. Screens other than "Title" are left alone.
void GameShell::btnSoundFunDF() {
  if (currentFrame() < 3 || currentLabel() != "Title") return;
  auto* panel = dynamic_cast<Clip*>(getChildByName("settingPanels"));
  if (!panel) return;
  Clip& music = panel->mc("btnMute");
  Clip& effects = panel->mc("btnMute1");
  music.gotoAndStop(1);
  effects.gotoAndStop(1);
  if (!bgsoundon) music.gotoAndStop(2);
  if (!effctsound) effects.gotoAndStop(2);
}

// ---- developer controls ----------------------------------------------------------------

void GameShell::coinReset(Event&) {
  // Both fields are zeroed before putKey copies them into the store object; the coin display is
  // refreshed last.
  TotalHintCount = 0;
  totalCoins = 0;
  putKey("TotalHintCount");
  putKey("totalCoins");
  updateCoins();
}

// Appends 1 to 25 after whatever the list already holds, without looking for duplicates. A value
// that is not a list is replaced by an empty one first.
void GameShell::openall() {
  offlinecount = 0;
  if (!arrWaitingRemove.isArray()) arrWaitingRemove = Value::array();
  for (int n = 1; n <= 25; ++n) arrWaitingRemove.push(n);
}

}  // namespace vortalis
