// The advertising control: banner, interstitial and rewarded video.
#include "shell/game_shell.hpp"

namespace vortalis {

void GameShell::InitAdverts() {}

void GameShell::AdArea() {}

void GameShell::NoAdArea() {}

void GameShell::LoadBannerAD() {
  if (_isAppInBackground) {
    BannerAdFailed = true;
    return;
  }
  AdArea();
  BannerAdFailed = false;
}

void GameShell::funCalGoogleVideo() {}

void GameShell::onConnection(bool available) { isNetworkFailed = !available; }

}  // namespace vortalis
