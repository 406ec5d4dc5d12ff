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
//   shell/selection.cpp    the level selection
//   shell/level_road.cpp   loading a level, handing it over, leaving it
//   shell/level_end.cpp    the level-end bookkeeping and the completion screen
//   shell/panels.cpp       the settings panel, the language screen, the back key
//   shell/popups.cpp       rate-us, contact and privacy popups, link confirmation,
//                          update check, and the shell's small clip classes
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
#include "platform/net.hpp"
#include "platform/netmonitor.hpp"
#include "platform/events.hpp"
#include "platform/sound.hpp"
#include "platform/storage.hpp"
#include "platform/time.hpp"
#include "platform/value.hpp"
#include "shell/level_contract.hpp"
#include "shell/settings.hpp"
#include "economy/help_request.hpp"

namespace platform {
class Adverts;
enum class AdKind;
class Http;
class XmlDocument;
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
  platform::Http* http = nullptr;          // requests to the asset server
};

class InterfaceBridge;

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
  // Level N is on the unlock list.
  bool isUnlocked(int n) const;

  // ======== level loading, hand-over and leaving ========
  void GameLoadfun();
  void Llod();
  void jusDisplay();
  void fetchLevel();
  void loadComple();
  void ErrorOnLoading1(const std::string& why);
  void jusDisplayprogress(const platform::HttpProgress& p);
  void jusDisplayloadComple();
  void jusDisplayError(const std::string& why);
  void myDelayedFunction();
  void refFun1(platform::Event& e);
  void refFun(platform::Event& e);
  void responseFun() {}
  void cloudFun(int) {}
  void MainMenu();
  void homebtn_fun(platform::Event& e);
  // The loaded level's host and level class, or nullptr.
  LevelHostBase* levelHost() const;
  LevelBase* level() const;
  // The label of the loaded level's play clip, "" without one.
  std::string levelLabel() const;
  // A level is loaded and its play clip is on a running label.
  bool levelInPlay() const;
  // A level on stage whose play clip is on a label of play (the instruction page included).
  bool levelRunning() const;

  // ======== level end and the completion screen ========
  void ClearShar();
  void shared_object(int level, int score);
  void promouter();
  void starnewfun();
  void Home_btnCong(platform::Event& e);
  void onclikFFFunNextlevel(platform::Event& e);
  void onclikFFFunNextmore(platform::Event& e);
  void Nstorefun(platform::Event& e);
  void Nplayagnfn(platform::Event& e);
  void onclikFFFun1(platform::Event& e);
  void calimclosefun(platform::Event& e);
  void EmailQuenlo(platform::Event& e);
  void FbQuenlo(platform::Event& e);
  void InstaQuenlo(platform::Event& e);
  void TweetQuenlo(platform::Event& e);
  void WappFQuenlo(platform::Event& e);
  void coinanimStart1();
  void coinanimStop();
  void NcoinanimStart1();
  void NcoinanimStop();
  // The one-time reward mark of level n in ZSarrShownHint.
  std::string rewardMark(int n) const;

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
  void quit_it_fun(platform::Event& e);
  void serverchanger(platform::Event& e);
  void checkpath();
  void bgsoundvarcheck();
  void effectsoundvarcheck();
  void Titlecontinuefun1(platform::Event& e);
  void langfun();
  void main_langfun();
  void LanSet();
  void buttonPressed(platform::Event& e);
  void quitFun(platform::Event& e);
  void Enter_in(platform::Event& e);

  // ======== popups and the link confirmation ========
  void rateuspanell();
  void ratefunnn(platform::Event& e);
  void maillatrclk(platform::Event& e);
  void ratfunnn(platform::Event& e);
  void closefun(platform::Event& e);
  void contactfunnew();
  void rateusFun();
  void Ratingfun1();
  void ShowPrivacyPop();
  void AddPrivacyPopListeners();
  void LangChange();
  void NextPage(platform::Event& e);
  void NxtComplete();
  void PrevPage(platform::Event& e);
  void PrevComplete();
  void PrivacyCtFun(platform::Event& e);
  void ClsPopup(platform::Event& e);
  void removeListeners();
  // The feedback mail for the current texts, built as a mailto: link.
  std::string feedbackMailLink() const;
  void askFun();
  void onclickyes(platform::Event& e);
  void askFun1();
  void onclickyes1(platform::Event& e);
  // Yes of the link confirmation: the action the last opener armed.
  void askYes(platform::Event& e);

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
  void deductHintPuzzleCoins(HelpAnswer answer, int level, int helpId, int list);
  void deductSkipPuzzleCoins(HelpAnswer answer, int level, int helpId);
  void reduceSkip(HelpAnswer answer, int level, int helpId);
  void deductvideoPuzzleCoins(HelpAnswer answer, int level, int helpId);
  void reduceWalk(HelpAnswer answer, int level, int helpId);
  void deductSkiplevelkeys(int count, HelpAnswer answer);
  void NativerUrl(const std::string& address);
  void askFun2();
  void Ponclickyes1(platform::Event& e);
  // Frame 2's defaults of the economy, and its fields by name for checks.
  void economyDefaults();
  std::optional<platform::Value> economyField(const std::string& name) const;
  // Coins and the earn-coins panel (economy/coins.cpp).
  void CalculateCoinsSpent(int coins);
  void showCoinsPanel(bool show);
  void mcEarnCoinsAction(platform::Event& e);
  void mcEarnCoinsUp(platform::Event& e);
  void checkYouHaveEnoughCoins();
  void doWatchVideoAction();
  void WatchVideoSuccess();
  void TweencoinDecrese(int coins);
  void TweencoinDecreseV(int coins);
  // Ends the help requests of a level that has been left.
  void endRequestsOfLeftLevel();
  // Hints, skips, videos and the level skip (economy/help.cpp).
  void HintdeductCoins();
  void HintupdatePanel();
  void mcHintPuzzleAction(platform::Event& e);
  void deductCoins();
  void updatePanel();
  void mcSkipPuzzleAction(platform::Event& e);
  void deductCoins1();
  void puzzleVideSeeFun();
  void updatePanel1();
  void mcVideoPuzzleAction(platform::Event& e);
  void updatelevelPanel();
  void LeveldeductCoins();
  void mcSkiplevelAction(platform::Event& e);
  // The daily gift box (economy/gift.cpp).
  void GwaitingTimeFun(double now);
  void GstimerT();
  void GiftNotFoundClose(platform::Event& e);
  void openGift();
  void FinboxFun();
  void ClaimYourGift(platform::Event& e);
  void newcoinAniforGift();
  void AddBonusCoins();
  void getCoinFromGiftBox(int coins);
  void LookInToRewardArr();
  void DoubleUp(platform::Event& e);
  void AddBonusCoins_ADS();
  // Adverts (economy/adverts.cpp).
  void startNetworkMonitor();
  void InitBanner();
  void InitInterstitials();
  void InitRewarded();
  void LoadInterstitials();
  void ShowInterstitials();
  void displayIncentivizedAd();
  void ShowRewarded();
  void LoadRewarded();
  void B_loadedHandler();
  void B_errorHandler();
  void I_loadedHandler();
  void I_errorHandler();
  void I_openedHandler();
  void I_leftApplicationHandler();
  void I_closedHandler();
  void R_loadedHandler();
  void R_errorHandler();
  void R_openedHandler();
  void R_closedHandler();
  void rewardHandler();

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
  void submitScore();
  void ChangeOrder();
  void CheckPromoArea();
  void ShowFullPromotion();
  void logLevelStartEvent(const std::string& level);
  void logLevelEndEvent(const std::string& level);
  void logSpendCoinsEvent(const std::string& coins, const std::string& level);
  void logRatingEvent(const std::string& item);
  void logLanguageEvent(const std::string& code);
  // Game services are on the device and available.
  bool gamesAvailable() const;
  // Game services: sign-in and the leaderboard (services/games.cpp).
  void initialisedHandler();
  void signInSuccessHandler();
  void signInFailedHandler();
  void signIn();
  void CheckPlayGamesIntalled();
  void signout();
  void signOutSuccessHandler();
  void ShowNotiPop();
  // Shows the sign-in popup with its texts in the current language.
  void showLoginPopup();
  // The cloud saved game (services/cloud.cpp).
  void CheckNetBeforeAutoSave();
  void AutoSave();
  void AutoCheckSnapShot();
  void LoadSavedGames();
  void OpenSaveGame();
  void CreateSaveGame();
  void UpdateSavedGames();
  void ShowSyncPop(int frame);
  void loadMyProgressFromCloud(platform::Event& e);
  void loadMyProgressFromLocal(platform::Event& e);
  void proceed(platform::Event& e);
  void abort(platform::Event& e);
  void ShowRetrievePop();
  void RestoreSuccess();
  void CheckTimeToSave();
  void CheckTimeToSaveEnd();
  // Analytics (services/analytics.cpp).
  void logNewReleaseEvent(const std::string& name);
  void logRewardVideoOpenedEvent(const std::string& place);
  void logFullVideoRequestEvent();
  void logFullVideoSuccessEvent();
  void logFullVideoRequestFailed();
  // Push notifications (services/push.cpp).
  void authorisationChangedHandler();
  void registeringHandler();
  void registerSuccessHandler();
  void registrationChangedHandler();
  void registerFailedHandler();
  void errorHandler();
  void notificationHandler();
  void actionHandler();
  void groupSelectedHandler();
  // Promotions (services/promotions.cpp).
  void navToPromotion(platform::Event& e);
  void CheckPromoNumFull();
  void navToPromotionFull(platform::Event& e);
  void clsPromotion(platform::Event& e);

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
  std::shared_ptr<InterfaceBridge> commonObj;
  double starCount = 0;
  int32_t offlinecount = 11;
  std::string srcUrl;
  bool nextBtnClick = false, nextstop = false, levelmore = false;
  std::string nzoomID;
  static constexpr int32_t LEVEL_REWARD_COINS = 20;
  std::string urlstr, strUrl;
  platform::TimerId drive = 0;
  std::string UrlGet;  // the pending link of the link confirmation; "" for none
  bool videoB = false;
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
  platform::TimerId GidT2T = 0;
  int32_t GGNo = 1, LevelID1 = 0, stateNo1 = 0;
  bool clickFinG = false;
  int32_t RewardStance = 1;
  bool GofferTimeFinish = true, isGiftBoxAvaiable = false;
  double GsaveTime = 0, GtaotalRtime = 86401;
  platform::Value BonusRewards;
  double RandomBonus = 0;
  bool isNetworkFailed = false, isBannerAdLoaded = false, BannerAdFailed = false, IWantToSeeVideoNow = false;
  std::string banerads, videoads, Rewaredvideoads, appID;
  // Resume states of the earn-coins panel (99, a waiting hint, has no name).
  static constexpr int32_t JUST_EARN_COINS = 0, SKIP_PUZZLE_EARN_COINS = 1, HINT_PUZZLE_EARN_COINS = 7,
                           VIDEO_PUZZLE_EARN_COINS = 11, SKIP_LEVEL_EARN_COINS = 18;
  static constexpr int32_t REQUIRED_HINT_PUZZLE_COINS = 5, REQUIRED_SKIP_LEVEL_COINS = 5, VIDEO_ADDON_COINS = 10;
  int32_t selectedState = 0;
  int32_t REQUIRED_SKIP_PUZZLE_COINS = 5, REQUIRED_VIDEO_PUZZLE_COINS = 0;
  platform::Value SkipArray, VideoArray;  // puzzle-skip thresholds and video prices by level
  HelpRequest HintfunSuccess, funSuccess, funSuccess1, funSuccesslevel;
  platform::Handle<platform::Clip> mcHintPuzzle, mcSkipPuzzle, mcVideoPuzzle, mcSkiplevel;
  double GtotalReduce = 86401, GTotalWaitingT = 86401;
  bool GiftInterval = false, Addon_ADS = false;
  std::unique_ptr<platform::NetworkMonitor> monitor;
  bool adsMade = false;     // InitAdverts made the advert objects of this run
  bool rewardOwed = false;  // the rewarded video on show has not paid yet

  // ---- online services and promotions ----
  std::string GameID;
  bool isSignInFailed = true, isConnectedToGames = false, leaderclick = false, isAutoCheck = false;
  int32_t oncecheck = 1;
  bool LoadAndSave = false, MailSignIn = false, isSaving = false, isLoading = false;
  double CloudCoinCount = 0, CloudLevelCount = 0;
  uint32_t CloudOrLocal = 0;
  bool logcheck = false;
  std::optional<std::string> savedGame;  // the name of the cloud snapshot in use
  platform::Value sharedobj4;             // the last cloud copy parsed
  std::unique_ptr<platform::NetworkMonitor> CloudMonitor, CloudMonitor2;
  platform::TimerId DelayDrive = 0, DelayDrive2 = 0, SaveDrive = 0, RetDrive = 0;
  std::string ChangeID, PromoURL, PromoFilePath;
  double PromNumFull = 0;
  std::string ChangeIDFull, PromoURLFull, PromoFilePathFull;
  bool isFullXmlComplete = false;
  bool analyticsStarted = false;  // the analytics service was started in this run
  bool gamesInitialised = false;  // the game-services account has answered its initialisation
  platform::Value sharedobj2;
  int32_t LastShownPromo = 0;
  std::string CurChange = "1", CurChangeFull = "1";
  double LastClickPromFull = 0;
  int32_t PromNum = 0, PromoRange = 6;
  std::string PromoGameName, PromoAirID, UrlSGet1;
  bool isXmlComplete = false, noPromotion = false, onetime = false;
  std::string MyOS, MyManufacturer, MyModel, MyMess, GameName, subj, MySpecs;
  // The promotion packages' roots once opened, and the parsed promotion files.
  std::shared_ptr<platform::Clip> PromoteLoader, PromoteLoaderFull;
  std::shared_ptr<platform::XmlDocument> PromoteXML, PromoteXMLFull;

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

  // The economy's inner steps.
  void hintRequest();
  void skipRequest();
  void videoRequest();
  void levelSkipRequest();
  void floatCoins(int coins, bool forVideo);
  platform::Clip* titleGift(const char* name) const;
  platform::Clip* levelPanelGift(const char* name) const;
  void showNextReward();
  void showGiftTimers(bool on, bool earnPanelAlways);
  void startGiftTicks();
  void giftReady();
  void rewardSpinners(bool on);
  // The advert service when it offers that kind in this run, else nullptr.
  platform::Adverts* adverts(platform::AdKind kind) const;
  // Frame script 2's defaults and its reading of the four files.
  void setDefaults();
  void readFilesAtStart();
  // The group object of level n (by reference), or nullptr above 30.
  platform::Value* groupOf(int n);
  // Hides the banner, the update reward panel and the new-release promotion.
  void hideScreenExtras();
  // A one-shot delay owned by the shell.
  platform::TimerId after(double ms, std::function<void()> fn);
  // The level load under way: its number, whether it is fetched and its
  // generation (answers of an older generation are ignored).
  struct LevelLoad {
    uint64_t generation = 0;
    std::string package;
    bool fetched = false;
    bool active = false;
  };
  void startLevelLoad();
  void showLoadFailure();
  void handOver(bool fetched);
  void coverLoadingScreen();
  void leaveLoadedLevel();
  void setSwitch(platform::Clip* sw, bool on);
  void openMail();
  // The Yes action the link confirmation will run.
  enum class AskAction { None, Link, TextLink, Video };
  AskAction askArmed_ = AskAction::None;
  // Shows the link confirmation in the current language, armed for that action.
  void showAsk(AskAction action);
  LevelLoad load_;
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
