// Game services: the account's start, sign-in and sign-out, the notice banner,
// the sign-in popup and the one leaderboard.
#include "platform/runtime.hpp"
#include "platform/services.hpp"
#include "shell/game_shell.hpp"

namespace vortalis {

using platform::Clip;
using platform::Event;
using platform::GamesResult;

namespace {

// Both the services and the account inside them may be absent, so the result can be null. The
// pointer does not own the account.
platform::GameServices* account(const GameShell& shell) {
  const platform::Services* s = shell.context().services;
  return s ? s->games.get() : nullptr;
}

bool supported(const GameShell& shell) {
  platform::GameServices* games = account(shell);
  return games && games->supported();
}

// A true answer also proves that account() is not null, which showLeaderBoard relies on when it
// uses the pointer untested.
bool signedIn(const GameShell& shell) {
  platform::GameServices* games = account(shell);
  return games && games->supported() && games->signedIn();
}

// An answer of the account that reaches the shell only while it lives.
platform::GamesDone toShell(GameShell* shell, void (*fn)(GameShell&, const GamesResult&)) {
  // The handle is taken now and asked again when the answer arrives, so an answer after the
  // shell's end is dropped. Since fn is a plain function pointer, the lambdas passed here cannot
  // capture anything and must work through the shell they are given.
  platform::Handle<GameShell> self(shell);
  return [self, fn](const GamesResult& r) {
    if (GameShell* s = self.get()) fn(*s, r);
  };
}

// The availability check; a failure the player can repair shows the provider's dialog.
bool checkAvailable(platform::GameServices& games) {
  platform::GamesAvailability a = games.availability();
  if (a.available) return true;
  // The result is still false after the dialog, so the caller gives up; a repaired provider is
  // noticed only by a later check.
  if (a.userRepairable) games.showAvailabilityDialog(a);
  return false;
}

void settingsShowSignedIn(GameShell& shell, bool in) {
  Clip* panel = childClip(shell, "settingPanels");
  if (!panel) return;
  if (auto* sw = panel->getChildByName("switchAcc")) sw->visible = in;
  if (auto* login = panel->getChildByName("gplayLogin")) login->visible = !in;
}

// The steps of a completed sign-in; the popup is hidden only for an answer of
// the account, not for a sign-in found at start-up.
void signedInSteps(GameShell& shell, bool hidePopup) {
  shell.ShowNotiPop();
  shell.isSignInFailed = false;
  shell.isConnectedToGames = true;
  // The score goes out on the first completed sign-in while logcheck is false. submitScore also
  // opens the leaderboard if a tap on it was waiting in leaderclick.
  if (!shell.logcheck) {
    shell.logcheck = true;
    if (signedIn(shell)) shell.submitScore();
  }
  settingsShowSignedIn(shell, true);
  if (hidePopup && shell.currentFrame() >= 9) {
    if (auto* popup = shell.getChildByName("loginpopup")) popup->visible = false;
  }
  if (!shell.CloudCheck1) {
    shell.CloudCheck1 = true;
    shell.putKey("CloudCheck1");
    // The flag is set before CheckNetBeforeAutoSave runs; later sign-ins take the other branch,
    // which clears it and starts no check.
    shell.isAutoCheck = true;
    shell.CheckNetBeforeAutoSave();
  } else {
    shell.isAutoCheck = false;
  }
}

// A sign-in answer counts only once the account has been initialised in this run.
void signInAnswered(GameShell& shell, const GamesResult& r) {
  if (!shell.gamesInitialised) return;
  if (r.ok)
    shell.signInSuccessHandler();
  else
    shell.signInFailedHandler();
}

}  // namespace

// ---- start --------------------------------------------------------------------------

void GameShell::CheckPlayGamesServices() {
  // Cleared before the tests, so an early return or a failed initialise leaves it false and
  // signInAnswered ignores any answer.
  gamesInitialised = false;
  platform::GameServices* games = account(*this);
  if (!games || !games->supported() || !checkAvailable(*games)) return;
  games->initialise(toShell(this, [](GameShell& s, const GamesResult& r) {
    if (r.ok) s.initialisedHandler();
  }));
}

void GameShell::initialisedHandler() {
  gamesInitialised = true;
  // With SessionNumber 0 the account counts as initialised but no sign-in starts by itself;
  // login() can still ask for one.
  if (SessionNumber < 1) return;
  platform::GameServices* games = account(*this);
  if (!games) return;
  if (!games->signedIn())
    games->signIn(toShell(this, signInAnswered));
  else
    signedInSteps(*this, false);
}

void GameShell::signInSuccessHandler() { signedInSteps(*this, true); }

void GameShell::signInFailedHandler() { isSignInFailed = true; }

// ---- sign-in on request and the account switch ------------------------------------------

void GameShell::login(Event&) {
  btnSoundFun();
  signIn();
}

void GameShell::signIn() {
  if (supported(*this)) CheckPlayGamesIntalled();
}

// Availability is tested again for each request, since it may differ from start-up and the player
// may now need the repair dialog.
void GameShell::CheckPlayGamesIntalled() {
  platform::GameServices* games = account(*this);
  if (!games || !checkAvailable(*games)) return;
  games->signIn(toShell(this, signInAnswered));
}

void GameShell::SwitchBetweenAccounts(Event&) {
  if (signedIn(*this))
    signout();
  else
    showLoginPopup();
}

void GameShell::signout() {
  platform::GameServices* games = account(*this);
  if (!games) return;
  games->signOut(toShell(this, [](GameShell& s, const GamesResult& r) {
    if (r.ok) s.signOutSuccessHandler();
  }));
}

// Signing out is the first half of an account switch: after a delay of 250 signIn() asks for an
// account again, and a success there turns the settings buttons back through signedInSteps.
void GameShell::signOutSuccessHandler() {
  ShowNotiPop();
  isSignInFailed = true;
  after(250, [this] { signIn(); });
  settingsShowSignedIn(*this, false);
}

// ---- the notice banner and the sign-in popup ------------------------------------------------

void GameShell::ShowNotiPop() {
  auto* banner = getChildByName("RS_POP");
  if (!banner) return;
  platform::Handle<platform::DisplayObject> pop(banner);
  // The banner slides to y 80, waits, then leaves to y -120: 500 + 1800 + 500 = 2800 in all. The
  // handle is asked again before the second tween because the banner may be gone by then.
  platform::tween(*banner, 500, {.y = 80}, platform::Ease::QuadOut, [this, pop] {
    after(1800, [pop] {
      if (auto* b = pop.get()) platform::tween(*b, 500, {.y = -120});
    });
  });
}

void GameShell::showLoginPopup() {
  Clip* popup = childClip(*this, "loginpopup");
  if (!popup) return;
  popup->visible = true;
  for (const char* name : {"txt1", "txt2", "txt4"})
    if (Clip* text = childClip(*popup, name)) showLanguage(*text);
  if (Clip* face = childClip(*popup, "loginBtn1"))
    if (Clip* caption = childClip(*face, "txt"))
      if (Clip* text = childClip(*caption, "txt3")) showLanguage(*text);
}

// ---- the leaderboard ------------------------------------------------------------------------

void GameShell::submitScore() {
  // The value is put into the shared object before the account is looked up, so it is recorded
  // without game services too.
  if (sharedobj3.isObject()) sharedobj3.set("LearderValue", std::to_string(LearderValue));
  platform::GameServices* games = account(*this);
  std::string board = ctx_.settings.get("leaderboardId");
  if (games && games->leaderboardsSupported()) games->submitScore(board, LearderValue, {});
  if (leaderclick) {
    leaderclick = false;
    if (games) games->showLeaderboard(board);
  }
}

void GameShell::showLeaderBoard(Event&) {
  if (!signedIn(*this)) {
    showLoginPopup();
    // Remembers the tap, so that submitScore can show the board once sign-in completes.
    leaderclick = true;
    return;
  }
  account(*this)->showLeaderboard(ctx_.settings.get("leaderboardId"));
}

}  // namespace vortalis
