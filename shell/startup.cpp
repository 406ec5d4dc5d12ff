// The start-up chain, frames 1 to 9 of the root timeline, and its clip classes.
#include <cmath>
#include <random>

#include "platform/packages.hpp"
#include "platform/runtime.hpp"
#include "shell/clips.hpp"
#include "shell/game_shell.hpp"

namespace vortalis {

using platform::Clip;
using platform::Event;
using platform::Value;
namespace ev = platform::ev;

// ---- frame 1: the logo ----------------------------------------------------------------

void GameShell::frameScript1() {
  // The listener is attached in every run; the developer setting decides only whether the control
  // is shown.
  Clip& coinrest = mc("coinrest");
  coinrest.addEventListener(ev::click, this, &GameShell::coinReset);
  coinrest.visible = ctx_.settings.flag("developer");
  // The stage is stretched over the screen on both axes by the front end.
  path = ctx_.settings.get("promoCachePath");
  srcUrl = ctx_.settings.get("levelFolder");
  platform::Stage& stage = platform::rt().stage();
  stage.addEventListener(ev::deactivate, this, &GameShell::onDeactivateEvent);
  stage.addEventListener(ev::activate, this, &GameShell::Activate);
  _isAppInBackground = false;
  Clip& popup = mc("popupMc");
  popup.visible = false;
  popup.addEventListener(ev::mouseDown, this, &GameShell::onPopupDown);
  // The root timeline halts here. Symbol10copy_1 moves it on to "declaration" when that clip
  // reaches its last frame.
  stop();
  old_f.emplace(ctx_.dataDir);
  mc("Quenlo").gotoAndPlay(2);
  mySoundChanel1.reset();
  mySoundTransform1 = SoundTransform{};
  // Frame 16 sets this once the level selection has been opened, so each launch starts with it
  // cleared.
  enterFileST = false;
}

// Ends the logo: sounds are silenced before the shell changes frame, so that none carries over
// into the next one.
Symbol10copy_1::Symbol10copy_1() {
  addFrameScript(kLastFrame, [this] {
    stop();
    platform::stopAllSounds();
    if (GameShell* shell = GameShell::instance()) shell->gotoAndStop("declaration");
  });
}

// ---- frame 2: defaults, the store and the promotion request -------------------------------

void GameShell::setDefaults() {
  // Start-up, version and title.
  architecture = "armv7";
  SessionNumber = 0;
  pressFin = false;
  LangPanelSaw = false;
  Cutscenevar = false;
  gameSoundFin = false;
  bgsoundon = true;
  effctsound = true;
  mySoundChanel.reset();
  mySoundTransform = SoundTransform{};
  nameStr = "PLAYER001";
  pictureNo = 1;
  // Level road.
  walkNO = 0;
  WalkThrough_url_no = 0;
  starCount = 0;
  offlinecount = 11;
  // The progress store's fields.
  totalCoins = 0;
  TotalHintCount = 100;
  SarrShownHint = Value::array();
  ZSarrShownHint = Value::array();
  SSKarrShownHint = Value::array();
  SPVarrShownHint = Value::array();
  dontshow_hintvar = dontshow_videovar = dontshow_skipvar = false;
  ULwalk_var2 = false;
  levelSkipCount = 0;
  levelComplete = false;
  RewardStance = 1;
  GofferTimeFinish = true;
  GsaveTime = 0;
  GtaotalRtime = 86401;
  isGiftBoxAvaiable = false;
  // isUnlocked() searches this list, so levels 1 and 16 can be entered before anything is earned.
  arrWaitingRemove = Value::array({1, 16});
  // Index 0 holds an empty text as a filler, so that level n's stars sit at index n. The selection
  // shows frame stars + 1: an untouched level has 0 and shows frame 1.
  StarArray = Value::array({""});
  for (int i = 1; i <= 101; ++i) StarArray.push(0);
  // The same layout as StarArray, with the filler at index 0 and counts from index 1 to 50.
  PROGRESS_COUNT = Value::array({""});
  for (int i = 1; i <= 50; ++i) PROGRESS_COUNT.push(0);
  LearderValue = 0;
  // No card has number 0, so none is marked as last entered, and the selection opens on its first
  // page because 0 <= 10.
  lastEntryNo = 0;
  LastEntryLevel = 1;
  Language = "english";
  Langstr = "";
  str3 = 1;
  // Finds the configured language among codes 1 to 25. A match at index 4 gives str3 = 4 and
  // Langstr = "4"; index 1 keeps Langstr empty. A language that is not in the table leaves the
  // English values set above.
  for (int k = 1; k <= 25; ++k)
    if (ctx_.settings.get("language") == kLanguageCodes[k]) {
      Language = kLanguageCodes[k];
      str3 = k;
      if (k != 1) Langstr = std::to_string(k);
    }
  IsUpdateClicked = false;
  ULrateusstar = false;
  CloudCheck1 = false;
  economyDefaults();
  LastShownPromo = 0;
  CurChange = "1";
  CurChangeFull = "1";
  LastClickPromFull = 0;
  serverno = 1;
}

// Order matters here: setDefaults() has to run before readFilesAtStart(), or the defaults would
// overwrite the values just restored from the store.
void GameShell::frameScript2() {
  // The app's descriptor.
  CurrentVer = appVersion();
  // The promotion files write the same prefix before each app's identifier, so the game's own
  // identifier takes the same form as theirs.
  MyAirID = ctx_.settings.get("promoIdPrefix") + appIdentifier();
  ver_bit = "v" + CurrentVer;
  txt("vTxt").text = ver_bit;
  // The defaults.
  setDefaults();
  // The store and the group files, read before frame 3 shows texts and plays the music, so that
  // the saved language and sound settings hold from there.
  isXmlComplete = false;
  readFilesAtStart();
  mc("askpanel").visible = false;
  // The new-release promotion.
  outerfalse();
  static std::mt19937 random{std::random_device{}()};
  // The draw is scaled by 4 and rounded up, giving a number from 1 to 4: 0.3 becomes 1.2 and then
  // 2. Only a draw of exactly 0 would give 0.
  PromNum = static_cast<int32_t>(std::ceil(std::uniform_real_distribution<double>(0, 1)(random) * 4));
  PromoRange = 6;
  PromoGameName = "";
  PromoAirID = "";
  CheckPromoNum();
  PromoteGame();
  // The step to the next frame hangs on a timer, not on an answer to the promotion request. Frames
  // 3 to 7 move on in the same way.
  after(2500, [this] { gotoAndStop("uiload"); });
}

// ---- frame 3: the interface package and the title music -----------------------------------

void GameShell::frameScript3() {
  sndAD = true;
  // The result arrives through the callback, and the timer below does not wait for it. Without a
  // loader, no load is asked for and the callback is not made.
  if (ctx_.packages)
    ctx_.packages->loadShipped("Tessor_UI", [this](const platform::PackageResult& r) { sndgraphicsLoaded(r.ok); });
  arrSwfUrl = {"DesignPanel"};
  _appId = appIdentifier();
  _urlStr = ctx_.settings.get("storePage");
  mc("settingPanels").visible = false;
  outertrue();
  Clip& release = mc("newReleaseButton");
  showLanguage(release.mc("txt1"));
  if (isXmlComplete) mc("NewDummy").visible = false;
  release.addEventListener(ev::mouseDown, this, &GameShell::ReleasedGame);
  // Follows the bgsoundon value that frame 2 has already restored, so a player who turned the
  // music off does not hear it start.
  gamesound1();
  after(1500, [this] { gotoAndStop("ganalytics"); });
}

// ---- frame 4: analytics and game services --------------------------------------------------

void GameShell::frameScript4() {
  initAnalytics();
  outertrue();
  GameID = "";
  // Game services begin as signed out and idle, with empty cloud counts, before
  // CheckPlayGamesServices() runs at the end.
  isSignInFailed = true;
  isConnectedToGames = false;
  leaderclick = false;
  isAutoCheck = false;
  oncecheck = 1;
  LoadAndSave = false;
  MailSignIn = false;
  isSaving = false;
  isLoading = false;
  CloudCoinCount = 0;
  CloudLevelCount = 0;
  sharedobj2 = Value::object();
  CloudOrLocal = 0;
  mc("SYNC_POP").mc("cloud_alert").gotoAndStop(1);
  mc("saveMc").mc("mc").gotoAndStop(1);
  CheckPlayGamesServices();
  after(4000, [this] { gotoAndStop("admob"); });
}

// ---- frame 5: network monitor and adverts --------------------------------------------------

void GameShell::frameScript5() {
  startNetworkMonitor();
  isNetworkFailed = false;
  isBannerAdLoaded = false;
  IWantToSeeVideoNow = false;
  BannerAdFailed = false;
  // The advert identifiers come from the settings and are in place before InitAdverts() is called.
  banerads = ctx_.settings.get("bannerAdId");
  videoads = ctx_.settings.get("interstitialAdId");
  Rewaredvideoads = ctx_.settings.get("rewardedAdId");
  appID = ctx_.settings.get("advertAppId");
  InitAdverts();
  after(2000, [this] { gotoAndStop("promote"); });
}

// ---- frame 6: push notifications --------------------------------------------------------------

void GameShell::frameScript6() {
  setupPushNotifications();
  after(2800, [this] { gotoAndStop("coremob"); });
}

// ---- frame 7: feedback-mail texts -----------------------------------------------------------

void GameShell::frameScript7() {
  NoAdArea();
  version = appVersion();
  // Every mail text is emptied before ContactDetails() runs, so nothing from an earlier pass stays
  // in them.
  MyOS = MyManufacturer = MyModel = MyMess = GameName = subj = MySpecs = "";
  ContactDetails();
  after(1800, [this] { gotoAndStop("preloader"); });
}

// ---- frame 8: back key, start count, design-panel package -------------------------------------

void GameShell::frameScript8() {
  NoAdArea();
  platform::rt().stage().addEventListener(ev::keyDown, this, &GameShell::buttonPressed);
  mc("exit_panel").mc("mc").gotoAndStop(1);
  // Counts starts up to 5 and then stays there: the fifth start stores 5, and later ones skip both
  // the count and the write. The field is raised first because putKey() is given only its name.
  if (SessionNumber != 5) {
    ++SessionNumber;
    putKey("SessionNumber");
    MainStorage();
  }
  mc("backScreen").visible = false;
  mc("rewardPanel").visible = false;
  mc("cantUse_Panel").mc("closeBtn").addEventListener(ev::mouseDown, this, &GameShell::closepanel);
  EFFNO = -1;
  // This script sets no timer of its own, unlike frames 2 to 7; loading the design panel is its
  // last step.
  loadSwf();
}

// Closes the notice that LoadCheck() opens when a locked level is pressed.
void GameShell::closepanel(Event&) {
  mc("cantUse_Panel").visible = false;
  btnSoundFun();
}

// ---- frame 9: panels and the first screen --------------------------------------------------------

void GameShell::frameScript9() {
  NoAdArea();
  logPlayerEntryEvent();
  noPromotion = false;
  onetime = false;
  PromoteGameFull();
  GidT2T = 0;
  GGNo = 1;
  LevelID1 = 0;
  stateNo1 = 0;
  clickFinG = false;
  claimPanel();
  claimPanel1();
  calEarnPage();
  Clip& reward = mc("rewardPanel");
  reward.visible = false;
  // The update reward shows only when the player had pressed update and the version noted in
  // version1 is the one now running. An empty version1 does not count as a match.
  if (IsUpdateClicked && !version1.empty() && version1 == CurrentVer) {
    showLanguage(reward.mc("rwd_txt"));
    showLanguage(reward.mc("claim"));
    reward.visible = true;
  }
  mc("rewardpan").visible = false;
  mc("mc_special25").visible = false;
  // Makes a panel from its class name, hangs it in the named holder and leaves it hidden on frame
  // 1. The returned pointer is kept in a member, so that the panel can be reached later without
  // searching the holder.
  auto build = [this](const char* linkage, const char* holder) {
    auto panel = getClassAs<Clip>(linkage);
    mc(holder).addChild(panel);
    panel->visible = false;
    panel->gotoAndStop(1);
    return panel;
  };
  mcSkiplevelContainer = build("levelskip_mc", "Lskip");
  isLevelEnoughCoinAvaiable = false;
  mcSkipPuzzleContainer = build("mcSkipPuzzleContainer_mc", "Smc1");
  isEnoughCoinAvaiable = false;
  SpuzzNo = 0;
  mcVideoPuzzleContainer = build("mcVideoPuzzleContainer_mc", "Vmc1");
  isEnoughCoinAvaiable1 = false;
  puzzNo = 0;
  comeEnter = false;
  mcHintPuzzleContainer = build("mcHintPuzzleContainer_mc", "Hmc1");
  HpuzzNo = 0;
  isHintEnoughCoinAvaiable = false;
  BZoomID = 0;
  hintCHeck = false;
  setlangvar = false;
  // LangPanelSaw is false by default, so a player with no stored value for it goes to the language
  // screen first, and others go straight to the title.
  gotoAndStop(LangPanelSaw ? "Title" : "LangBg");
}

// The clip listens for presses on itself, so placing it on a screen is enough to make it work as a
// button.
Symbol16_243::Symbol16_243() { addEventListener(ev::mouseDown, this, &Symbol16_243::GotoMain); }

// Acts on the shell, not on the clip's own timeline, and does nothing when no shell exists.
void Symbol16_243::GotoMain(Event&) {
  GameShell* shell = GameShell::instance();
  if (!shell) return;
  shell->gotoAndStop("Maintitle");
  shell->btnSoundFun();
}

}  // namespace vortalis
