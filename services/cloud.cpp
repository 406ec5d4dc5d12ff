// The cloud saved game: the whole progress store mirrored in one snapshot of
// the player's game-services account, uploaded after progress, compared with
// the device's copy, restored silently at the first sign-in when it is ahead,
// and offered to the player otherwise.
//
// The busy flags are the only guard against overlapping work: a request that
// comes while a load or an upload runs is dropped, never queued.
#include <cmath>

#include "platform/json.hpp"
#include "platform/netmonitor.hpp"
#include "platform/runtime.hpp"
#include "platform/services.hpp"
#include "services/clips.hpp"
#include "shell/game_shell.hpp"

namespace vortalis {

using platform::Clip;
using platform::Event;
using platform::GamesResult;
using platform::Value;
namespace ev = platform::ev;

namespace {

// Names a newly created game; a game already on the account is opened under its listed name.
constexpr const char* kSnapshotName = "olmiraSaveFile";
constexpr const char* kSnapshotDescription = "Saved game of Brastel";
constexpr double kNetworkWaitMs = 3000;
constexpr double kIndicatorLimitMs = 9000;
constexpr double kRetrieveLimitMs = 20000;
constexpr double kFirstUploadDelayMs = 200;

platform::GameServices* account(const GameShell& shell) {
  const platform::Services* s = shell.context().services;
  return s ? s->games.get() : nullptr;
}

bool signedIn(const GameShell& shell) {
  platform::GameServices* games = account(shell);
  return games && games->supported() && games->signedIn();
}


void toLanguage(const Clip& root, std::string_view path) {
  if (Clip* c = clipAt(root, path)) showLanguage(*c);
}

// A path that leads to no clip is skipped, so callers need not know which clips the art has.
void setVisible(const Clip& root, std::string_view path, bool on) {
  if (Clip* c = clipAt(root, path)) c->visible = on;
}

void setText(const Clip& root, std::string_view name, const std::string& text) {
  if (auto* t = dynamic_cast<platform::TextField*>(root.getChildByName(name))) t->text = text;
}

// A callback that reaches the shell only while it lives.
template <typename... A>
std::function<void(A...)> toShell(GameShell* shell, void (*fn)(GameShell&, A...)) {
  platform::Handle<GameShell> self(shell);
  return [self, fn](A... a) {
    if (GameShell* s = self.get()) fn(*s, a...);
  };
}

// A load that did not get as far as a decision: nothing local changes, and
// the flags are cleared so that the next trigger can start afresh.
void loadFailed(GameShell& s) {
  // Read before the flags are cleared: an automatic save has put the saving indicator up, so it
  // must also be taken down here.
  bool automatic = s.LoadAndSave;
  s.isLoading = false;
  s.isAutoCheck = false;
  s.LoadAndSave = false;
  if (automatic) s.CheckTimeToSaveEnd();
}

// Declared ahead because the two functions need each other: networkAnswered stops the monitor, and
// the monitor's callback calls networkAnswered.
platform::NetworkMonitor* cloudMonitor(GameShell& s, bool firstSignIn);

void networkAnswered(GameShell& s, bool firstSignIn, bool available) {
  if (!available) return;  // only a report of the network counts; the wait goes on
  platform::TimerId& delay = firstSignIn ? s.DelayDrive2 : s.DelayDrive;
  // The timeout is cancelled before anything else, or it could later stop a wait that a newer
  // trigger has begun.
  platform::clearTimer(delay);
  delay = 0;
  if (platform::NetworkMonitor* m = cloudMonitor(s, firstSignIn)) m->stop();
  if (firstSignIn)
    s.AutoCheckSnapShot();
  else
    s.AutoSave();
}

// The monitor of automatic saves, or of the first-sign-in check; made on first use.
platform::NetworkMonitor* cloudMonitor(GameShell& s, bool firstSignIn) {
  std::unique_ptr<platform::NetworkMonitor>& slot = firstSignIn ? s.CloudMonitor2 : s.CloudMonitor;
  if (slot) return slot.get();
  const platform::Services* services = s.context().services;
  // Nothing is stored on these early returns, so the next trigger tries to build the monitor
  // again.
  if (!services || !services->networkProbe || !s.context().http) return nullptr;
  auto probe = services->networkProbe(*s.context().http, s.context().settings.get("probeAddress"));
  if (!probe) return nullptr;
  platform::Handle<GameShell> self(&s);
  slot = std::make_unique<platform::NetworkMonitor>(platform::rt(), probe, [self, firstSignIn](bool up) {
    if (GameShell* shell = self.get()) networkAnswered(*shell, firstSignIn, up);
  });
  return slot.get();
}

// Starts a wait of at most 3000 ms for the network; a wait under way is shared.
void waitForNetwork(GameShell& s, bool firstSignIn) {
  platform::NetworkMonitor* m = cloudMonitor(s, firstSignIn);
  // Without a monitor the trigger ends here, since AutoSave and AutoCheckSnapShot are started from
  // the monitor's answer.
  if (!m || m->running()) return;
  m->start();
  platform::Handle<GameShell> self(&s);
  platform::TimerId& delay = firstSignIn ? s.DelayDrive2 : s.DelayDrive;
  // When the time runs out the request is dropped, not retried; a later trigger begins a new wait.
  delay = platform::setTimeout(
      kNetworkWaitMs,
      [self, firstSignIn] {
        GameShell* shell = self.get();
        if (!shell) return;
        (firstSignIn ? shell->DelayDrive2 : shell->DelayDrive) = 0;
        if (platform::NetworkMonitor* mon = cloudMonitor(*shell, firstSignIn)) mon->stop();
      },
      &s);
}

void fillCounts(GameShell& s) {
  Clip* pop = clipAt(s, "SYNC_POP");
  if (!pop) return;
  // numberToText writes 12.0 as "12", so the counts show no fraction.
  setText(*pop, "lvl_count", platform::numberToText(s.CloudLevelCount));
  setText(*pop, "lvl_count_local", platform::numberToText(s.LearderValue));
  setText(*pop, "coin_count", platform::numberToText(s.CloudCoinCount));
  setText(*pop, "coin_count_local", platform::numberToText(s.TotalHintCount));
}

// The store object becomes the cloud copy; a copy that counts (it has tcoin)
// is applied to the fields.
void takeCloudCopy(GameShell& s) {
  // Copies a reference: both names now mean one object, and a change made through one shows in the
  // other until either is assigned anew.
  s.sharedobj3 = s.sharedobj4;
  s.isLoading = false;
  if (s.sharedobj3.has("tcoin")) {
    s.retriveDatas1();
    s.MainStorage();
  }
}

// Chooses the outcome by who asked and which side is ahead. With cloud 12 and device 10, the
// first-sign-in check takes the cloud copy silently, and an automatic save opens the popup at
// frame 2. With cloud 10 and device 12, or equal counts, both upload. A check the player asked for
// opens the popup at frame 1 whatever the counts.
void decide(GameShell& s) {
  double cloud = s.CloudLevelCount;
  double local = s.LearderValue;
  if (s.isAutoCheck) {
    // Should a count be NaN, both comparisons are false and neither side is overwritten.
    if (cloud <= local)
      s.UpdateSavedGames();
    else if (cloud > local)
      takeCloudCopy(s);
    return;
  }
  if (s.LoadAndSave) {
    fillCounts(s);
    s.LoadAndSave = false;
    if (cloud <= local) {
      s.UpdateSavedGames();
    } else {
      // No upload follows in this case, so the indicator has to be ended here and not by
      // uploaded().
      s.CheckTimeToSaveEnd();
      if (cloud > local) s.ShowSyncPop(2);
    }
    return;
  }
  fillCounts(s);
  s.CheckTimeToSaveEnd();
  s.ShowSyncPop(1);
}

void opened(GameShell& s, const GamesResult& r, const platform::SavedGame& game) {
  std::optional<Value> copy;
  if (r.ok) copy = platform::parseJsonText(game.data);
  // A failed open, text that is not JSON and JSON that is not an object all leave before
  // sharedobj4 is touched, so an earlier copy survives.
  if (!copy || !copy->isObject()) return loadFailed(s);
  s.sharedobj4 = *copy;
  // A missing or null key leaves the count as it was.
  if (Value v = copy->get("LearderValue"); v.present()) s.CloudLevelCount = v.toNumber();
  if (Value v = copy->get("TotalHintCount"); v.present()) s.CloudCoinCount = v.toNumber();
  decide(s);
  // Cleared after decide(), which reads isAutoCheck; until then isLoading keeps a second load from
  // starting.
  s.isLoading = false;
  s.isAutoCheck = false;
}

void listed(GameShell& s, const GamesResult& r, const std::vector<platform::SavedGameInfo>& list) {
  if (!r.ok) return loadFailed(s);
  // An empty list is no failure: the account has no saved game yet, so one is created. isLoading
  // stays set until created() or loadFailed() runs.
  if (list.empty()) {
    s.savedGame.reset();
    s.CreateSaveGame();
    return;
  }
  // The first entry is taken whatever its name, so the order the service lists them in decides.
  s.savedGame = list.front().name;
  s.OpenSaveGame();
}

void created(GameShell& s, const GamesResult& r, const platform::SavedGame& game) {
  platform::GameServices* games = account(s);
  if (!r.ok || !games) return loadFailed(s);
  s.savedGame = game.name;
  // This first write gets an empty callback, so its result is not seen. The upload 200 ms later
  // goes through UpdateSavedGames, whose answer clears LoadAndSave and ends the indicator.
  games->writeSavedGame(game.name, game.description, platform::toJsonText(s.sharedobj3), {});
  s.isLoading = false;
  platform::Handle<GameShell> self(&s);
  platform::setTimeout(
      kFirstUploadDelayMs,
      [self] {
        if (GameShell* shell = self.get()) shell->UpdateSavedGames();
      },
      &s);
}

// Ends an upload begun by UpdateSavedGames, including one that could not be handed to the service.
void uploaded(GameShell& s, const GamesResult& r) {
  if (!r.ok && !r.conflict) {
    s.isLoading = false;
    s.isAutoCheck = false;
  }
  // A conflict is left as it is: the next upload writes again.
  s.LoadAndSave = false;
  s.isSaving = false;
  s.CheckTimeToSaveEnd();
}

// One list serves for adding and removing, because a listener is removed by the same event, object
// and method it was added with.
void wireChoices(GameShell& s, Clip& pop, bool on) {
  auto wire = [&](std::string_view path, void (GameShell::*fn)(Event&)) {
    Clip* c = clipAt(pop, path);
    if (!c) return;
    if (on)
      c->addEventListener(ev::click, &s, fn);
    else
      c->removeEventListener(ev::click, &s, fn);
  };
  wire("LoadcloudSave", &GameShell::loadMyProgressFromCloud);
  wire("LoadlocalSave", &GameShell::loadMyProgressFromLocal);
  wire("alert.yes", &GameShell::proceed);
  wire("alert.no", &GameShell::abort);
}

void slideBanner(GameShell& s) { s.ShowNotiPop(); }

}  // namespace

// ---- triggers ---------------------------------------------------------------------

void GameShell::CheckNetBeforeSave() {
  // Returns at once; AutoSave follows if the monitor reports the network within 3000 ms.
  if (isConnectedToGames) waitForNetwork(*this, false);
}

// Does not set isAutoCheck: it must be true by the time decide() runs, or the result is not
// handled as a silent check.
void GameShell::CheckNetBeforeAutoSave() { waitForNetwork(*this, true); }

void GameShell::AutoSave() {
  platform::GameServices* games = account(*this);
  if (!games || !games->supported() || isSignInFailed || isSaving || LoadAndSave) return;
  // The flags are set before the call, because AutoCheckSnapShot reads them to show the indicator
  // and decide() reads them to pick its branch.
  isAutoCheck = false;
  LoadAndSave = true;
  AutoCheckSnapShot();
}

void GameShell::CheckSnapShots(Event&) {
  platform::GameServices* games = account(*this);
  if (!games || !games->supported()) return;
  if (!signedIn(*this)) {
    showLoginPopup();
    return;
  }
  // With both flags off, decide() reaches its last branch, so the player gets the choice even when
  // the counts are equal.
  isAutoCheck = false;
  LoadAndSave = false;
  LoadSavedGames();
  ShowRetrievePop();
}

// ---- the load --------------------------------------------------------------------------

void GameShell::AutoCheckSnapShot() {
  // The first-sign-in check loads without the indicator; it appears there only if an upload
  // follows.
  if (LoadAndSave && !isAutoCheck) CheckTimeToSave();
  LoadSavedGames();
}

void GameShell::LoadSavedGames() {
  if (isLoading || isSaving) return;
  // Held across the whole chain of list, open or create, and released by the step that ends it,
  // such as opened(), created() or loadFailed().
  isLoading = true;
  platform::GameServices* games = account(*this);
  if (!games || !games->savedGamesSupported()) {
    isLoading = false;
    return;
  }
  games->listSavedGames(toShell<const GamesResult&, const std::vector<platform::SavedGameInfo>&>(this, listed));
}

void GameShell::OpenSaveGame() {
  platform::GameServices* games = account(*this);
  if (!games || !savedGame) return loadFailed(*this);
  games->openSavedGame(*savedGame, toShell<const GamesResult&, const platform::SavedGame&>(this, opened));
}

void GameShell::CreateSaveGame() {
  platform::GameServices* games = account(*this);
  if (!games) return loadFailed(*this);
  games->createSavedGame(kSnapshotName, toShell<const GamesResult&, const platform::SavedGame&>(this, created));
}

// ---- the upload ----------------------------------------------------------------------------

void GameShell::UpdateSavedGames() {
  if (isSaving) return;
  platform::GameServices* games = account(*this);
  // Set before the early exit below, since uploaded() is what clears it. A missing account or game
  // takes that route too, so the indicator just started is ended again.
  isSaving = true;
  CheckTimeToSave();
  if (!games || !savedGame) return uploaded(*this, GamesResult::failure("no saved game to write"));
  // The store becomes text at this moment; changes made while the upload runs wait for the next
  // one.
  games->writeSavedGame(*savedGame, kSnapshotDescription, platform::toJsonText(sharedobj3),
                        toShell<const GamesResult&>(this, uploaded));
}

// ---- the choice popup -------------------------------------------------------------------------

void GameShell::ShowSyncPop(int frame) {
  // Stops the 20 second limit of the retrieving notice, which is hidden further down.
  platform::clearTimer(RetDrive);
  RetDrive = 0;
  Clip* pop = clipAt(*this, "SYNC_POP");
  if (!pop) return;
  pop->visible = true;
  if (Clip* headline = clipAt(*pop, "cloud_alert")) headline->gotoAndStop(frame);
  for (const char* path : {"txt1", "cloud_alert.txt2", "txt3", "txt4", "txt5", "txt6", "txt7", "txt8", "LoadcloudSave",
                           "LoadlocalSave", "alert.sure_txt.txt2"})
    toLanguage(*pop, path);
  setVisible(*this, "RT_POP", false);
  wireChoices(*this, *pop, true);
}

namespace {

// Changes no saved data: it notes the choice and shows the confirmation, and proceed() acts on it.
void choose(GameShell& s, uint32_t choice) {
  s.btnSoundFun();
  Clip* pop = clipAt(s, "SYNC_POP");
  if (!pop) return;
  Clip* alert = clipAt(*pop, "alert");
  if (!alert) return;
  alert->visible = true;
  // 1 means the device's copy and 2 the cloud's. The same number picks the frame of the question,
  // so the numbers and the art must change together.
  s.CloudOrLocal = choice;
  if (Clip* sure = clipAt(*alert, "sure_txt")) sure->gotoAndStop(static_cast<int>(choice));
  for (const char* path : {"sure_txt.txt2", "txt1", "yes.txt1", "no.txt1"}) toLanguage(*alert, path);
}

}  // namespace

void GameShell::loadMyProgressFromLocal(Event&) { choose(*this, 1); }

void GameShell::loadMyProgressFromCloud(Event&) { choose(*this, 2); }

void GameShell::proceed(Event&) {
  Clip* pop = clipAt(*this, "SYNC_POP");
  if (pop) {
    setVisible(*pop, "alert", false);
    pop->visible = false;
  }
  if (CloudOrLocal == 2) {
    // Here MainStorage runs even for a copy without tcoin; only the refresh of the fields depends
    // on that key.
    sharedobj3 = sharedobj4;
    if (sharedobj3.has("tcoin")) retriveDatas1();
    isLoading = false;
    MainStorage();
    RestoreSuccess();
  } else if (CloudOrLocal == 1) {
    // Writes the device's copy over the cloud's even when the cloud is ahead, as the player has
    // confirmed it.
    UpdateSavedGames();
  }
  // Back to 0, which matches neither branch, so a repeated confirmation does nothing.
  CloudOrLocal = 0;
  if (pop) wireChoices(*this, *pop, false);
}

// Hides only the confirmation. The popup stays open with its listeners, so the player can choose
// again.
void GameShell::abort(Event&) {
  CloudOrLocal = 0;
  if (Clip* pop = clipAt(*this, "SYNC_POP")) setVisible(*pop, "alert", false);
}

// A restore ends without an upload answer, so the flag and the indicator are reset here as
// uploaded() would do.
void GameShell::RestoreSuccess() {
  isSaving = false;
  CheckTimeToSaveEnd();
  slideBanner(*this);
}

// ---- the saving indicator and the retrieving notice ------------------------------------------------

void GameShell::CheckTimeToSave() {
  Clip* sign = clipAt(*this, "saveMc");
  if (!sign) return;
  platform::Handle<Clip> handle(sign);
  if (signedIn(*this)) {
    // The animation starts from the end of the slide, and the handle covers a sign that is gone by
    // then.
    platform::tween(*sign, 500, {.x = 40}, platform::Ease::QuadOut, [handle] {
      if (Clip* s = handle.get())
        if (Clip* anim = clipAt(*s, "mc")) anim->gotoAndPlay(2);
    });
  }
  // A limit for an answer that stays away: after 9000 ms the sign is stopped and moved out with a
  // tween of no length. It touches no busy flag.
  SaveDrive = after(kIndicatorLimitMs, [handle] {
    Clip* s = handle.get();
    if (!s) return;
    if (Clip* anim = clipAt(*s, "mc")) anim->gotoAndStop(1);
    platform::tween(*s, 0, {.x = -100});
  });
}

void GameShell::CheckTimeToSaveEnd() {
  if (Clip* sign = clipAt(*this, "saveMc"); sign && signedIn(*this)) {
    if (Clip* anim = clipAt(*sign, "mc")) anim->gotoAndStop(1);
    platform::tween(*sign, 500, {.x = -100});
  }
  // Cleared even when signed out or without a sign, so the limit of a finished save cannot cut
  // short the next one.
  platform::clearTimer(SaveDrive);
  SaveDrive = 0;
}

void GameShell::ShowRetrievePop() {
  platform::clearTimer(RetDrive);
  Clip* pop = clipAt(*this, "RT_POP");
  if (!pop) return;
  setVisible(*pop, "btnClose", false);
  toLanguage(*pop, "txt1");
  toLanguage(*pop, "txt2");
  pop->visible = true;
  setVisible(*pop, "txt1", true);
  setVisible(*pop, "txt2", false);
  if (Clip* spinner = clipAt(*pop, "pros")) spinner->gotoAndPlay(2);
  platform::Handle<Clip> handle(pop);
  // Only the notice is hidden after 20 seconds; the load goes on and can still open the choice
  // popup.
  RetDrive = after(kRetrieveLimitMs, [this, handle] {
    RetDrive = 0;
    if (Clip* p = handle.get()) p->visible = false;
  });
}

}  // namespace vortalis
