// The advertising control: the banner, the interstitial on the level loading
// screen, the rewarded video and its payout, and the network monitor that
// reloads what failed once the network is back.
#include <string>

#include "economy/economy_util.hpp"
#include "platform/netmonitor.hpp"
#include "platform/runtime.hpp"
#include "platform/services.hpp"
#include "shell/game_shell.hpp"

namespace vortalis {

using platform::AdKind;
using platform::Clip;
using platform::childClip;
using economy::earnPanel;

namespace {

// Frame 1 is the resting picture, so the animation starts from frame 2. A null spinner is ignored,
// which lets callers pass the result of a failed clip lookup straight in.
void spin(Clip* spinner, bool on) {
  if (!spinner) return;
  spinner->visible = on;
  if (on)
    spinner->gotoAndPlay(2);
  else
    spinner->gotoAndStop(1);
}

}  // namespace

// The gate to the advert service: null until InitAdverts has set adsMade, and null for a kind the
// service doesn't offer. Callers ask again each time and do nothing on null.
platform::Adverts* GameShell::adverts(AdKind kind) const {
  if (!adsMade || !ctx_.services || !ctx_.services->adverts) return nullptr;
  platform::Adverts* ads = ctx_.services->adverts.get();
  return ads->supported() && ads->offers(kind) ? ads : nullptr;
}

// ---- start-up -----------------------------------------------------------------------------

void GameShell::startNetworkMonitor() {
  platform::Services* services = ctx_.services;
  // Does nothing when a monitor exists already, so a second call can't start another one.
  if (monitor || !services || !services->networkProbe || !ctx_.http) return;
  auto probe = services->networkProbe(*ctx_.http, ctx_.settings.get("probeAddress"));
  // The callback reaches the shell through a handle and checks it, so a report that comes when the
  // shell is gone is dropped.
  platform::Handle<GameShell> self(this);
  monitor = std::make_unique<platform::NetworkMonitor>(platform::rt(), probe, [self](bool up) {
    if (GameShell* s = self.get()) s->onConnection(up);
  });
  monitor->start();
}

void GameShell::InitAdverts() {
  platform::Services* services = ctx_.services;
  if (!services || !services->adverts || !services->adverts->supported()) return;
  // Must be set before the three Init calls: adverts() returns null without it, and each of them
  // would return at once.
  adsMade = true;
  InitBanner();
  InitInterstitials();
  InitRewarded();
}

void GameShell::InitBanner() {
  if (!adverts(AdKind::Banner)) return;
  platform::AdListener l;
  l.loaded = [this] { B_loadedHandler(); };
  l.failedToLoad = [this](const std::string&) { B_errorHandler(); };
  // The listener is set before the first load, so that the outcome of that load has somewhere to
  // go.
  adverts(AdKind::Banner)->setListener(AdKind::Banner, std::move(l), this);
  LoadBannerAD();
}

void GameShell::InitInterstitials() {
  if (!adverts(AdKind::Interstitial)) return;
  platform::AdListener l;
  l.loaded = [this] { I_loadedHandler(); };
  l.failedToLoad = [this](const std::string&) { I_errorHandler(); };
  l.opened = [this] { I_openedHandler(); };
  // A failed show needs no resume: only I_openedHandler calls deActivate, and the handler named
  // here does nothing.
  l.failedToShow = [this](const std::string&) { I_leftApplicationHandler(); };
  l.closed = [this] { I_closedHandler(); };
  adverts(AdKind::Interstitial)->setListener(AdKind::Interstitial, std::move(l), this);
  LoadInterstitials();
}

void GameShell::InitRewarded() {
  if (!adverts(AdKind::Rewarded)) return;
  platform::AdListener l;
  l.loaded = [this] { R_loadedHandler(); };
  l.failedToLoad = [this](const std::string&) { R_errorHandler(); };
  l.opened = [this] { R_openedHandler(); };
  l.closed = [this] { R_closedHandler(); };
  l.reward = [this] { rewardHandler(); };
  adverts(AdKind::Rewarded)->setListener(AdKind::Rewarded, std::move(l), this);
  LoadRewarded();
}

// ---- the banner ------------------------------------------------------------------------------

void GameShell::LoadBannerAD() {
  platform::Adverts* ads = adverts(AdKind::Banner);
  if (!ads) return;
  // In the background no request is made; the flag records that the banner is still wanting. It
  // tells of this skipped load only, while a load that the service fails is recorded in
  // isBannerAdLoaded.
  if (_isAppInBackground) {
    BannerAdFailed = true;
    return;
  }
  ads->load(AdKind::Banner);
  // Asks for the banner at once, without waiting for B_loadedHandler, which only notes that it has
  // loaded.
  AdArea();
  BannerAdFailed = false;
}

void GameShell::B_loadedHandler() { isBannerAdLoaded = true; }

void GameShell::B_errorHandler() { isBannerAdLoaded = false; }

void GameShell::AdArea() {
  // The banner is shown only from the shell's frame 12 on: at frame 11 this does nothing.
  if (platform::Adverts* ads = adverts(AdKind::Banner); ads && currentFrame() >= 12) ads->show(AdKind::Banner);
}

void GameShell::NoAdArea() {
  if (platform::Adverts* ads = adverts(AdKind::Banner)) ads->hide(AdKind::Banner);
}

// ---- the interstitial ------------------------------------------------------------------------------

void GameShell::LoadInterstitials() {
  platform::Adverts* ads = adverts(AdKind::Interstitial);
  if (!ads) return;
  ads->load(AdKind::Interstitial);
  logFullVideoRequestEvent();
}

void GameShell::funCalGoogleVideo() {
  if (!adverts(AdKind::Interstitial)) return;
  logFullVideoRequestEvent();
  ShowInterstitials();
}

void GameShell::ShowInterstitials() {
  platform::Adverts* ads = adverts(AdKind::Interstitial);
  if (!ads) return;
  // An interstitial that isn't ready is skipped this time. The load only prepares a later call, as
  // I_loadedHandler shows nothing on arrival, unlike R_loadedHandler.
  if (ads->loaded(AdKind::Interstitial))
    ads->show(AdKind::Interstitial);
  else
    LoadInterstitials();
}

void GameShell::I_loadedHandler() {}

void GameShell::I_errorHandler() { logFullVideoRequestFailed(); }

void GameShell::I_openedHandler() {
  logFullVideoSuccessEvent();
  deActivate();
}

void GameShell::I_leftApplicationHandler() {}

// Pairs with the deActivate of I_openedHandler, then fetches the next interstitial so that it can
// be ready for the next show.
void GameShell::I_closedHandler() {
  continueFun();
  LoadInterstitials();
}

// ---- the rewarded video ------------------------------------------------------------------------------

void GameShell::rewardSpinners(bool on) {
  spin(childClip(earnPanel(*this), "pros1"), on);
  // The hint and skip panels count only on frame 2, the same test R_openedHandler uses to tell
  // which panel the video came from. The earn panel's spinner is switched whatever the state of
  // the others.
  if (Clip* hint = childClip(mcHintPuzzleContainer.get(), "mcHintPuzzle"); hint && hint->currentFrame() == 2)
    spin(childClip(hint, "pros1"), on);
  if (Clip* skip = childClip(mcSkipPuzzleContainer.get(), "mcSkipPuzzle"); skip && skip->currentFrame() == 2)
    spin(childClip(skip, "pros1"), on);
  if (Clip* box = childClip(this, "BonusBox"); box && box->visible) spin(childClip(box, "pros1"), on);
}

void GameShell::displayIncentivizedAd() {
  if (!adverts(AdKind::Rewarded)) return;
  rewardSpinners(true);
  ShowRewarded();
}

void GameShell::ShowRewarded() {
  platform::Adverts* ads = adverts(AdKind::Rewarded);
  if (!ads) return;
  if (ads->loaded(AdKind::Rewarded)) {
    ads->show(AdKind::Rewarded);
  } else {
    // Remembers that the player is waiting, so R_loadedHandler shows the video as soon as it
    // arrives.
    IWantToSeeVideoNow = true;
    LoadRewarded();
  }
}

void GameShell::LoadRewarded() {
  if (platform::Adverts* ads = adverts(AdKind::Rewarded)) ads->load(AdKind::Rewarded);
}

void GameShell::R_loadedHandler() {
  platform::Adverts* ads = adverts(AdKind::Rewarded);
  // Loads made ahead of time, from InitRewarded or R_closedHandler, come here with the flag unset,
  // and the video just stays ready until it is asked for.
  if (!ads || !IWantToSeeVideoNow) return;
  if (ads->loaded(AdKind::Rewarded)) ads->show(AdKind::Rewarded);
  IWantToSeeVideoNow = false;
}

void GameShell::R_errorHandler() { rewardSpinners(false); }

void GameShell::R_openedHandler() {
  // Each opening earns one payout, which rewardHandler uses up: opened, reward, reward pays once.
  // Closing leaves the flag alone, so a reward reported after the close is still paid.
  rewardOwed = true;
  Clip* hint = childClip(mcHintPuzzleContainer.get(), "mcHintPuzzle");
  Clip* skip = childClip(mcSkipPuzzleContainer.get(), "mcSkipPuzzle");
  Clip* box = childClip(this, "BonusBox");
  // The first match wins, in the order hint, skip, bonus box, so one opening logs at most one
  // source. The bonus box logs none, and with no panel up the source is the shop.
  if (hint && hint->currentFrame() == 2) {
    spin(childClip(hint, "pros1"), false);
    logRewardVideoOpenedEvent("NoCoinPop_Hint");
  } else if (skip && skip->currentFrame() == 2) {
    spin(childClip(skip, "pros1"), false);
    logRewardVideoOpenedEvent("NoCoinPop_Skip");
  } else if (box && box->visible) {
    spin(childClip(box, "pros1"), false);
  } else {
    logRewardVideoOpenedEvent("Shop_MC");
  }
  spin(childClip(earnPanel(*this), "pros1"), false);
  deActivate();
}

void GameShell::R_closedHandler() {
  rewardSpinners(false);
  continueFun();
  LoadRewarded();
}

void GameShell::rewardHandler() {
  // One payout for each video shown, whatever the service reports.
  if (!rewardOwed) return;
  // Cleared before the payout, so a second report arriving during it pays nothing.
  rewardOwed = false;
  doWatchVideoAction();
}

// ---- the network ------------------------------------------------------------------------------------

void GameShell::onConnection(bool available) {
  if (!available) {
    isNetworkFailed = true;
    return;
  }
  // Only a return after a reported loss reloads adverts: up, up does nothing, while down, up does.
  // Further ups are then ignored until the next loss.
  if (!isNetworkFailed) return;
  // An interstitial that is still loaded is kept. The rewarded video isn't reloaded here;
  // ShowRewarded loads it on demand.
  if (platform::Adverts* ads = adverts(AdKind::Interstitial); ads && !ads->loaded(AdKind::Interstitial))
    LoadInterstitials();
  if (!isBannerAdLoaded) LoadBannerAD();
  isNetworkFailed = false;
}

}  // namespace vortalis
