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

// The members Game<N> made in this run, by N.
using GameRecords = std::map<int, platform::Value>;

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
  // A field of the list in shell/game_shell_fields.inc (objects read as true
  // while held, false when not), currentLabel, currentFrame, or Game<N>;
  // nullopt for any other name.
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
  // A test's set-up: level n's save record written into its group file; false
  // for a level outside the groups.
  bool seedGame(int n, const platform::Value& record);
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
  // The sign-in prompt in the player's language.
  void showSignInPrompt();
  // A finish asked for the sign-in, or for a rating: the prompt waits for the
  // stars to stand.
  bool signInAfterStars_ = false;
  bool rateAfterStars_ = false;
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
  // Frame 2's defaults of the economy.
  void economyDefaults();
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
  // Every field is declared in shell/game_shell_fields.inc, which also builds
  // the table that reads them by name.
#define SHELL_FIELD(type, name, ...) type name{__VA_ARGS__};
#define SHELL_CONSTANT(type, name, value) static constexpr type name = value;
#include "shell/game_shell_fields.inc"
#undef SHELL_FIELD
#undef SHELL_CONSTANT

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
