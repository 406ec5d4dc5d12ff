// The level road: the loading screen (frame 12, "game page"), loading a level
// package from the app or fetching it from the level folder, handing it over,
// and leaving it again. Also the bodies of the host contract's base classes.
#include <cmath>
#include <string>

#include "platform/packages.hpp"
#include "platform/runtime.hpp"
#include "shell/game_shell.hpp"
#include "shell/ui_host_base.hpp"

namespace vortalis {

using platform::Clip;
using platform::Event;
using platform::Value;
namespace ev = platform::ev;

// ---- the host contract's base classes ------------------------------------------------

LevelBase::~LevelBase() = default;
LevelHostBase::~LevelHostBase() = default;
InterfaceBridge::~InterfaceBridge() = default;

std::string LevelBase::playLabel() const {
  Clip* play = playClip();
  return play ? play->currentLabel() : std::string();
}

std::optional<Value> LevelBase::field(const std::string& name) const {
  if (name == "pausevar") return Value(pausevar);
  if (name == "pcount") return Value(pcount);
  if (name == "inventaryitemcount") return Value(inventaryitemcount);
  if (name == "timeCount") return Value(timeCount);
  if (name == "min") return min;
  if (name == "sec") return sec;
  if (name == "scoreValue") return Value(scoreValue);
  if (name == "removegame") return Value(removegame);
  if (name == "bgsoundon") return Value(bgsoundon);
  if (name == "effctsound") return Value(effctsound);
  if (name == "objCommon") return Value(objCommon != nullptr);
  if (name == "sharedobj") return sharedobj;
  return std::nullopt;
}

// ---- what the shell sees of the loaded level ---------------------------------------------

LevelHostBase* GameShell::levelHost() const {
  if (!levelOnStage()) return nullptr;
  return dynamic_cast<LevelHostBase*>(MainRefMc.get());
}

LevelBase* GameShell::level() const {
  LevelHostBase* host = levelHost();
  return host ? host->gamecontainer() : nullptr;
}

std::string GameShell::levelLabel() const {
  LevelBase* l = level();
  return l ? l->playLabel() : std::string();
}

bool GameShell::levelInPlay() const {
  if (!levelOnStage()) return false;
  std::string label = levelLabel();
  return label != "inst" && label != "add" && label != "start" && label != "cong" && label != "empty";
}

// ---- choosing the package ------------------------------------------------------------------

void GameShell::GameLoadfun() {
  levelComplete = false;
  putKey("levelComplete");
  btnSoundFun();
  std::string file = levelPackageName(ssst) + ".so";
  urlstr = ssst <= offlinecount ? file : srcUrl + file;
  MainStorage();
  gotoAndStop("game page");
}

// ---- the loading screen ------------------------------------------------------------------

void GameShell::frameScript12() {
  // No banner, reward panel or promotion over the loading screen.
  hideScreenExtras();
  // The bar at its start, a failure's message and buttons hidden, and a new load begun: answers
  // of an older one are dropped by its generation.
  Clip& bar = mc("LoaderBar3");
  Clip& board = mc("board");
  bar.gotoAndStop(1);
  board.gotoAndStop(1);
  for (const char* name : {"weak", "refresBtn", "Homebtn", "txtInfo1"}) child(name).visible = false;
  child("loadTxt").visible = true;
  strUrl = urlstr;
  ++load_.generation;
  load_.package = levelPackageName(ssst);
  load_.fetched = ssst > offlinecount;
  load_.active = true;
  // The interstitial advert comes after 1.2 s. Neither this delay nor Home's below is cancelled
  // by the load's end or by Home.
  after(1200, [this] { funCalGoogleVideo(); });
  // The level's saved game, which the hand-over gives the level.
  CreateStoreFun();
  // Home appears after 1.6 s.
  after(1600, [this] {
    auto* home = dynamic_cast<Clip*>(getChildByName("Homebtn"));
    // A level handed over meanwhile lies over the screen: its Home stays away.
    if (!home || currentLabel() != "game page" || levelOnStage()) return;
    home->visible = true;
    home->addEventListener(ev::click, this, &GameShell::homebtn_fun);
  });
  // A shipped level waits for the bar animation (its frame 105 calls Llod); a fetched one is
  // fetched now, with the slow-network warning due in 30 s.
  if (!load_.fetched) {
    bar.addFrameScript(105, [this] {
      if (ssst <= offlinecount) Llod();
    });
    bar.gotoAndPlay(2);
    board.gotoAndPlay(2);
  } else {
    jusDisplay();
  }
  // The level is handed a fresh object and is the last one entered.
  obj = Value::object();
  lastEntryNo = ssst;
  putKey("lastEntryNo");
}

void GameShell::Llod() {
  if (!ctx_.packages || !load_.active) return;
  uint64_t generation = load_.generation;
  ctx_.packages->loadShipped(load_.package, [this, generation](const platform::PackageResult& r) {
    if (generation != load_.generation || !load_.active) return;
    if (r.ok)
      loadComple();
    else
      ErrorOnLoading1(r.error);
  });
}

// Fetches the package of the level being loaded from the folder of strUrl;
// answers of an abandoned or superseded load are dropped.
void GameShell::fetchLevel() {
  if (!ctx_.packages) return;
  uint64_t generation = load_.generation;
  std::string folder = strUrl.substr(0, strUrl.size() - (load_.package.size() + 3));
  ctx_.packages->fetch(
      folder, load_.package,
      [this, generation](const platform::HttpProgress& p) {
        if (generation == load_.generation && load_.active) jusDisplayprogress(p);
      },
      [this, generation](const platform::PackageResult& r) {
        if (generation != load_.generation || !load_.active) return;
        if (r.ok)
          jusDisplayloadComple();
        else
          jusDisplayError(r.error);
      });
}

void GameShell::jusDisplay() {
  drive = after(30000, [this] { myDelayedFunction(); });
  fetchLevel();
}

void GameShell::jusDisplayprogress(const platform::HttpProgress& p) {
  auto* bar = dynamic_cast<Clip*>(getChildByName("LoaderBar3"));
  auto* board = dynamic_cast<Clip*>(getChildByName("board"));
  if (!bar || !board || bar->currentFrame() >= 100) return;
  double total = p.total == 0 ? 1 : static_cast<double>(p.total);
  int frame = static_cast<int>(std::floor(100.0 * static_cast<double>(p.bytes) / total));
  if (frame < 1) frame = 1;
  bar->gotoAndStop(frame);
  board->gotoAndStop(frame);
}

void GameShell::myDelayedFunction() {
  drive = 0;
  if (currentLabel() != "game page") return;
  if (auto* weak = getChildByName("weak")) weak->visible = true;
}

void GameShell::loadComple() { handOver(false); }

void GameShell::jusDisplayloadComple() { handOver(true); }

void GameShell::ErrorOnLoading1(const std::string&) { showLoadFailure(); }

void GameShell::jusDisplayError(const std::string&) {
  platform::clearTimer(drive);
  drive = 0;
  showLoadFailure();
}

void GameShell::showLoadFailure() {
  if (currentLabel() != "game page") return;
  for (const char* name : {"txtInfo1", "refresBtn", "Homebtn"}) child(name).visible = true;
  child("loadTxt").visible = false;
  Clip& retry = mc("refresBtn");
  if (load_.fetched)
    retry.addEventListener(ev::mouseDown, this, &GameShell::refFun);
  else
    retry.addEventListener(ev::mouseDown, this, &GameShell::refFun1);
  mc("Homebtn").addEventListener(ev::click, this, &GameShell::homebtn_fun);
}

namespace {

void retryShown(GameShell& shell) {
  for (const char* name : {"txtInfo1", "refresBtn", "Homebtn"}) shell.child(name).visible = false;
  shell.child("loadTxt").visible = true;
}

}  // namespace

void GameShell::refFun1(Event&) {
  mc("refresBtn").removeEventListener(ev::mouseDown, this, &GameShell::refFun1);
  retryShown(*this);
  Llod();
}

void GameShell::refFun(Event&) {
  mc("refresBtn").removeEventListener(ev::mouseDown, this, &GameShell::refFun);
  retryShown(*this);
  strUrl = urlstr;
  fetchLevel();
}

// ---- the hand-over -------------------------------------------------------------------

void GameShell::handOver(bool fetched) {
  int n = ssst;
  // A fetched level's slow-network warning is no longer due.
  if (fetched) {
    platform::clearTimer(drive);
    drive = 0;
  }
  // The level is unlocked and the last one entered; a fetched level saves this at once.
  if (!arrWaitingRemove.isArray()) arrWaitingRemove = Value::array();
  arrWaitingRemove.push(n);
  lastEntryNo = n;
  putKey("arrWaitingRemove");
  putKey("lastEntryNo");
  if (fetched) MainStorage();
  // No further answer of this load is taken.
  load_.active = false;
  // A package without the host contract's root counts as a failed load.
  std::shared_ptr<LevelHostBase> host;
  try {
    host = getClassAs<LevelHostBase>(kLevelRootSymbol);
  } catch (const std::exception& e) {
    platform::warn(load_.package + " is not a level package: " + e.what());
  }
  LevelBase* game = host ? host->gamecontainer() : nullptr;
  if (!game) {
    if (ctx_.packages) ctx_.packages->unload(load_.package);
    load_.active = true;
    showLoadFailure();
    return;
  }
  MainRefMc = host.get();
  mc("MC1").addChild(host);
  coverLoadingScreen();
  if (!obj.isObject()) obj = Value::object();
  if (!obj.has("ycon")) obj.set("ycon", true);
  // The interface package's bridge, pointed at the shell and its language.
  game->objCommon = commonObj;
  if (commonObj) {
    commonObj->rootAccess = this;
    commonObj->Language = Language;
    commonObj->Langstr = Langstr;
  }
  host->WalkThrough_url_no = n;
  WalkThrough_url_no = n;
  walkNO = n;
  platform::stopAllSounds();
  // A shipped level shows the banner advert.
  if (!fetched) AdArea();
  // The level starts: getAccess hands it its saved game and takes it on to its title at once, so
  // all it reads is set above.
  host->getAccess(this, obj, Language, walkNO);
  // A shipped level plays with the shell's sound settings.
  if (!fetched) {
    if (LevelBase* l = level()) {
      l->effctsound = effctsound;
      l->bgsoundon = bgsoundon;
    }
  }
  logLevelStartEvent(std::to_string(n));
}

// The level lies over the loading screen and lets presses through where its
// input is off: nothing of the screen below takes them.
void GameShell::coverLoadingScreen() {
  for (const char* name : {"Homebtn", "refresBtn", "txtInfo1", "weak"})
    if (auto* part = getChildByName(name)) part->visible = false;
  if (auto* home = dynamic_cast<Clip*>(getChildByName("Homebtn")))
    home->removeEventListener(ev::click, this, &GameShell::homebtn_fun);
  if (auto* retry = dynamic_cast<Clip*>(getChildByName("refresBtn"))) {
    retry->removeEventListener(ev::mouseDown, this, &GameShell::refFun);
    retry->removeEventListener(ev::mouseDown, this, &GameShell::refFun1);
  }
}

// ---- leaving a level ---------------------------------------------------------------------

void GameShell::leaveLoadedLevel() {
  LevelHostBase* host = levelHost();
  LevelBase* game = level();
  if (!host) return;
  std::string label = game ? game->playLabel() : std::string();
  Value record = game && game->sharedobj.isObject() ? game->sharedobj.get("data") : Value();
  if (game) game->removegame = true;
  Clip& holder = mc("MC1");
  if (label == "cong") {
    int finished = nextBtnClick ? ssst - 1 : ssst;
    PROGRESS_COUNT.setAt(static_cast<std::size_t>(finished), 100);
    putKey("PROGRESS_COUNT");
    if (nextBtnClick) ssst = finished;
    storeData1(record);
    MainStorage();
    holder.removeChild(host);
    if (nextBtnClick) {
      nextBtnClick = false;
      if (ssst != 25) ++ssst;
    }
  } else if (levelInPlay()) {
    PROGRESS_COUNT.setAt(static_cast<std::size_t>(ssst), game->pcount);
    putKey("PROGRESS_COUNT");
    platform::clearTimer(game->id);
    game->id = 0;
    game->removel();
    storeData1(record);
    if (Clip* play = game->playClip()) {
      auto* self = static_cast<LevelBase*>(game);
      play->removeEventListener(ev::mouseDown, self, &LevelBase::zoomFun);
      play->removeEventListener(ev::mouseUp, self, &LevelBase::upFun);
      play->removeEventListener(ev::mouseLeave, self, &LevelBase::upFun1);
    }
    MainStorage();
    holder.removeChild(host);
    CheckNetBeforeSave();
  } else {
    storeData1(record);
    MainStorage();
    holder.removeChild(host);
  }
}

void GameShell::MainMenu() {
  platform::stopAllSounds();
  LanSet();
  LastEntryLevel = ssst;
  putKey("LastEntryLevel");
  // A level on stage saves its game as it leaves.
  if (levelOnStage()) leaveLoadedLevel();
  // Its package is unloaded and no load goes on.
  MainRefMc = nullptr;
  load_.active = false;
  if (ctx_.packages && !load_.package.empty() && ctx_.packages->isLoaded(load_.package))
    ctx_.packages->unload(load_.package);
  // The shell's music again, if music is on.
  if (bgsoundon) gamesound1();
  MainStorage();
  gotoAndStop("selectionLevel");
}

void GameShell::homebtn_fun(Event&) {
  // Home never leaves a level loaded behind the selection: with one on stage
  // it leaves the level as the level's own Home does.
  if (levelOnStage()) {
    ClickSound();
    MainMenu();
    return;
  }
  // The shell's music again, if music is on.
  platform::stopAllSounds();
  gamesound1();
  ClickSound();
  // The load in progress ends and none of its answers is taken.
  ++load_.generation;
  load_.active = false;
  if (ctx_.packages && !load_.package.empty() && !levelOnStage()) ctx_.packages->unload(load_.package);
  // Its slow-network warning is no longer due.
  platform::clearTimer(drive);
  drive = 0;
  // The bar back at its start, and Home without its listener.
  mc("LoaderBar3").gotoAndStop(1);
  mc("board").gotoAndStop(1);
  mc("Homebtn").removeEventListener(ev::click, this, &GameShell::homebtn_fun);
  gotoAndStop("selectionLevel");
}

}  // namespace vortalis
