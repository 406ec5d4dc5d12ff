// GameShell: the root controller of the game, one per run and the root of the
// display tree. A timeline clip of 19 frames: each start-up step and each shell
// screen is a frame, and the script of frame N runs each time the timeline
// arrives at N. All shell state lives in its fields; the coin economy and
// adverts (economy/) and the online services and promotions (services/) keep
// theirs in the same object. Its members are defined across files by concern:
//
//   shell/game_shell.cpp   construction, life cycle and overlay, developer controls
//   shell/store.cpp        the progress store and the level group files
//   shell/startup.cpp      the start-up chain (frames 1 to 9) and its clip classes
//   shell/packages.cpp     the content packages and the class lookup
//   shell/sound.cpp        shell sound and music, and the clips that play it
//   shell/title.cpp        the title and the other screen frames
//   shell/selection.cpp    the level selection and the start of a level load
//   shell/panels.cpp       the settings panel, the language screen, the back key
//   economy/*.cpp          coins, earn panel, help panels, gift box, adverts
//   services/*.cpp         game services, analytics, push, promotions, mail
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display.hpp"
#include "platform/errors.hpp"
#include "platform/events.hpp"
#include "platform/sound.hpp"
#include "platform/storage.hpp"
#include "platform/time.hpp"
#include "platform/value.hpp"
#include "shell/settings.hpp"

namespace platform {
class PackageLoader;
struct Services;
}  // namespace platform

namespace vortalis {

// The language codes, index 1 to 25 (index 0 is the empty text).
extern const char* const kLanguageCodes[26];

// What the app hands the shell at launch.
struct ShellContext {
  Settings settings;
  std::filesystem::path dataDir;
  platform::PackageLoader* packages = nullptr;
  platform::Services* services = nullptr;  // the outside services the front end made
};

// A volume setting for a channel.
struct SoundTransform {
  double volume = 1;
};

class GameShell : public platform::Clip {
 public:
  // Linkage and class name of the root symbol in the shell's art.
  static constexpr const char* kSymbol = "GameShell";
  // The package name the shell's own art and classes are registered under.
  static constexpr const char* kPackage = "shell";
  static constexpr const char* kStoreFile = "Vortalis.conf";

  // The context is taken from here when the shell is constructed (the class
  // space constructs it, and its first frame script runs before anyone could
  // hand it over otherwise).
  static ShellContext* launching;
  // The one shell of this run, or nullptr.
  static GameShell* instance();

  GameShell();
  ~GameShell() override;

  const ShellContext& context() const { return ctx_; }

  // ---- fields by name, for checks ----
  std::optional<platform::Value> field(const std::string& name) const;

  // ======== life cycle and overlay ========
  void deActivate(platform::Event* e = nullptr);
  void Activate(platform::Event& e);
  void continueFun(platform::Event* e = nullptr);
  void soundreset();
  void UrateusFun();
  void btnSoundFunDF();
  void coinReset(platform::Event& e);
  void openall();
  void notify(const std::string&) {}
  void notify2(const std::string&) {}
  void notify3(const std::string&) {}
  void notify4(const std::string&) {}
  void notifyc(const std::string&) {}
  void notifyG(const std::string&) {}
  void notifyK(const std::string&) {}
  void notifyFCM(const std::string&) {}
  void notifyPIXEL(const std::string&) {}
  void notifyAD(const std::string&) {}
  void notifyPUR(const std::string&) {}

  // A level is on stage while the holder MC1 has a child.
  bool levelOnStage() const;

  // ======== progress store and level group files ========
  void MainStorage();
  void retriveDatas1();
  void storeData1(const platform::Value& record = platform::Value());
  void Object1to10_storeData1(const platform::Value& record);
  void Object11to20_storeData11(const platform::Value& record);
  void Object21to30_storeData21(const platform::Value& record);
  void WriteGameData();
  void CreateStoreFun();
  // Puts the field of that store key into the store object (no write).
  void putKey(const std::string& key);
  // The member Game<N>, or undefined.
  platform::Value gameRecord(int n) const;

  // ======== start-up ========
  void closepanel(platform::Event& e);

  // ======== content packages ========
  std::shared_ptr<platform::Tracked> getClass(const std::string& name);
  template <typename T>
  std::shared_ptr<T> getClassAs(const std::string& name);
  void sndgraphicsLoaded(bool ok);
  void loadSwf();
  void graphicsLoaded(bool ok);

  // ======== sound ========
  void Playsound(const std::string& name);
  void btnSoundFun();
  void ClickSound();
  void accessSound();
  void giftboxsnd();
  void titleshakeSound();
  void alienlightSound();
  void levelarrowSound();
  void loaderSound();
  void soundStop();
  void gamesound1();

  // ======== title and screens ========
  void FFun();
  void onclicksetting(platform::Event& e);
  void onclickprofile(platform::Event& e);
  void onclickachieveFun(platform::Event& e);
  void onclickstartFun(platform::Event& e);
  void FunStart1();
  void FunStop();
  void MManFun1();
  void MManFun2();
  void promotionFun(platform::Event& e);

  // ======== level selection ========
  void SimpleDemo1();
  void onclciklevePanelbtn1(platform::Event& e);
  void onclciklevePanelbtn2(platform::Event& e);
  void onclciklevePanel(platform::Event& e);
  void LoadCheck();
  void removeLis2();
  void onclcikHomebtn2(platform::Event& e);
  void onclcikHomebtn(platform::Event& e);
  void GameLoadfun();
  // Level N is on the unlock list.
  bool isUnlocked(int n) const;

  // ======== settings panel, language screen, back key ========
  void settingFFun();
  void soundFFun();
  void closeFun22(platform::Event& e);
  void effectfun(platform::Event& e);
  void effectfun1(platform::Event& e);
  void gotoLanguage(platform::Event& e);
  void onShare(platform::Event& e);
  void onClikt(platform::Event& e);
  void privacyfun(platform::Event& e);
  void Titlecontinuefun1(platform::Event& e);
  void LanSet();
  void buttonPressed(platform::Event& e);

  // ======== coin economy and adverts (economy/) ========
  void updateCoins();
  void updateCoins1();
  void earnCoins(int state);
  void EarnPanelFun();
  void onclcikmcearn(platform::Event& e);
  void onclcikmcearn1(platform::Event& e);
  void onEarnFun2(platform::Event& e);
  void calEarnPage();
  void claimPanel();
  void claimPanel1();
  void InitDailyBonus();
  void CheckGiftAvailability();
  void Gifttimer();
  void DailyGift(platform::Event& e);
  void InitAdverts();
  void AdArea();
  void NoAdArea();
  void LoadBannerAD();
  void funCalGoogleVideo();
  void onConnection(bool available);

  // ======== online services and promotions (services/) ========
  void outerfalse();
  void outertrue();
  void CheckPromoNum();
  void PromoteGame();
  void ReleasedGame(platform::Event& e);
  void PromoteGameFull();
  void initAnalytics();
  void logPlayerEntryEvent();
  void CheckPlayGamesServices();
  void showLeaderBoard(platform::Event& e);
  void login(platform::Event& e);
  void SwitchBetweenAccounts(platform::Event& e);
  void CheckSnapShots(platform::Event& e);
  void setupPushNotifications();
  void ContactDetails();
  void CheckNetBeforeSave();

  // Opens an address outside the app.
  void openLink(const std::string& address);
  // The app's descriptor: its version number and identifier.
  std::string appVersion() const;
  std::string appIdentifier() const;
  // Quits the app as the platform's exit would.
  void quitApp();

  // ============================== fields ==============================

  // ---- life cycle and overlay ----
  bool _isAppInBackground = false;

  // ---- level road ----
  platform::Handle<platform::Clip> MainRefMc;
  int32_t walkNO = 0;
  int32_t WalkThrough_url_no = 0;
  platform::Value obj;
  std::shared_ptr<platform::Tracked> commonObj;
  double starCount = 0;
  int32_t offlinecount = 11;
  std::string srcUrl;
  bool nextBtnClick = false, nextstop = false, levelmore = false;
  std::string nzoomID;
  static constexpr int32_t LEVEL_REWARD_COINS = 20;
  std::string urlstr, strUrl;
  platform::TimerId drive = 0;
  int32_t caseLevel = 1;
  std::shared_ptr<platform::Clip> levePanel;
  int32_t FE1 = 0, FE2 = 0;
  double frame = 0;

  // ---- sound ----
  std::shared_ptr<platform::SoundChannel> mySoundChanel, mySoundChanel1;
  SoundTransform mySoundTransform, mySoundTransform1;
  bool gameSoundFin = false;

  // ---- start-up, version and title ----
  std::string CurrentVer, version, ver_bit, architecture;
  std::string version1;  // "" until the update check has read its file
  std::string _appId, _urlStr, MyAirID, path;
  bool Cutscenevar = false;
  platform::Value LanguageArray;
  bool setlangvar = false;
  bool enterFileST = false;
  int32_t EFFNO = -1;
  std::vector<std::string> arrSwfUrl;
  std::shared_ptr<platform::Clip> sndRoot;  // the interface package's root, once loaded
  bool sndAD = false;                        // getClass looks in the one class space
  std::string nameStr = "PLAYER001";
  int32_t pictureNo = 1;
  std::shared_ptr<platform::Clip> LangPanel;

  // ---- progress store and group files ----
  platform::Value sharedobj3;  // the ProgressStore object
  platform::Value sharedobj;   // holder of the completion map, in its `data`
  platform::Value Object1to10, Object11to20, Object21to30;
  std::optional<platform::Storage> old_f;
  std::map<int, platform::Value> games;  // the members Game<N> made in this run

  // ---- kept in the ProgressStore ----
  int32_t ssst = 0;
  platform::Value arrWaitingRemove, StarArray, PROGRESS_COUNT, SpentCount;
  int32_t LearderValue = 0, lastEntryNo = 0;
  double LastEntryLevel = 1;
  bool levelComplete = false;
  std::string Language = "english", Langstr;
  int32_t str3 = 1;
  bool LangPanelSaw = false, bgsoundon = true, effctsound = true, pressFin = false;
  uint32_t SessionNumber = 0;
  bool IsUpdateClicked = false, CloudCheck1 = false;
  double TotalHintCount = 100;
  int32_t totalCoins = 0;
  platform::Value SarrShownHint, ZSarrShownHint, SSKarrShownHint, SPVarrShownHint;
  bool dontshow_hintvar = false, dontshow_videovar = false, dontshow_skipvar = false;
  int32_t levelSkipCount = 0;
  bool ULwalk_var2 = false, ULrateusstar = false, GameEnterOnce = true;
  int32_t serverno = 1;

  // ---- coin economy and adverts ----
  std::shared_ptr<platform::Clip> mcEarnCoins;  // the earn-coins panel's holder
  std::shared_ptr<platform::Clip> mcSkiplevelContainer, mcSkipPuzzleContainer, mcVideoPuzzleContainer,
      mcHintPuzzleContainer;
  bool isLevelEnoughCoinAvaiable = false, isEnoughCoinAvaiable = false, isEnoughCoinAvaiable1 = false,
       isHintEnoughCoinAvaiable = false, comeEnter = false, hintCHeck = false, ExtraGet = false;
  int32_t SpuzzNo = 0, puzzNo = 0, HpuzzNo = 0, BZoomID = 0, LevelID = 0;
  int32_t GidT2T = 0, GGNo = 1, LevelID1 = 0, stateNo1 = 0;
  bool clickFinG = false;
  int32_t RewardStance = 1;
  bool GofferTimeFinish = true, isGiftBoxAvaiable = false;
  double GsaveTime = 0, GtaotalRtime = 86401;
  platform::Value BonusRewards;
  double RandomBonus = 0;
  bool isNetworkFailed = false, isBannerAdLoaded = false, BannerAdFailed = false, IWantToSeeVideoNow = false;
  std::string bannerAdId, interstitialAdId, rewardedAdId;

  // ---- online services and promotions ----
  std::string GameID;
  bool isSignInFailed = true, isConnectedToGames = false, leaderclick = false, isAutoCheck = false;
  int32_t oncecheck = 1;
  bool LoadAndSave = false, MailSignIn = false, isSaving = false, isLoading = false;
  int32_t CloudCoinCount = 0, CloudLevelCount = 0, CloudOrLocal = 0;
  platform::Value sharedobj2;
  int32_t LastShownPromo = 0;
  std::string CurChange = "1", CurChangeFull = "1";
  double LastClickPromFull = 0;
  int32_t PromNum = 0, PromoRange = 6;
  std::string PromoGameName, PromoAirID, UrlSGet1;
  bool isXmlComplete = false, noPromotion = false, onetime = false;
  std::string MyOS, MyManufacturer, MyModel, MyMess, GameName, subj, MySpecs;

 private:
  // The frame scripts, one per frame of the timeline.
  void frameScript1();
  void frameScript2();
  void frameScript3();
  void frameScript4();
  void frameScript5();
  void frameScript6();
  void frameScript7();
  void frameScript8();
  void frameScript9();
  void frameScript10();
  void frameScript11();
  void frameScript12();
  void frameScript13();
  void frameScript14();
  void frameScript15();
  void frameScript16();
  void frameScript17();
  void frameScript18();
  void frameScript19();

  // Frame script 2's defaults and its reading of the four files.
  void setDefaults();
  void readFilesAtStart();
  // The group object of level n (by reference), or nullptr above 30.
  platform::Value* groupOf(int n);
  // Hides the banner, the update reward panel and the new-release promotion.
  void hideScreenExtras();
  // A one-shot delay owned by the shell.
  void after(double ms, std::function<void()> fn);
  // Both the root and its children take (or ignore) the pointer.
  void takeInput(bool on);
  void onDeactivateEvent(platform::Event& e) { deActivate(&e); }
  void onPopupDown(platform::Event& e) { continueFun(&e); }

  ShellContext ctx_;
};

template <typename T>
std::shared_ptr<T> GameShell::getClassAs(const std::string& name) {
  auto obj = std::dynamic_pointer_cast<T>(getClass(name));
  if (!obj) throw platform::RuntimeError("getClass: " + name + " is not of the requested kind");
  return obj;
}

// Sends a localized text clip to the frame of the shell's current language.
void showLanguage(platform::Clip& textClip);

}  // namespace vortalis
