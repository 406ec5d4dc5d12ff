// Game services: sign-in, the leaderboard and the cloud saved game.
#include "shell/game_shell.hpp"

namespace vortalis {

using platform::Event;

void GameShell::CheckPlayGamesServices() {}

void GameShell::showLeaderBoard(Event&) {}

void GameShell::login(Event&) {}

void GameShell::SwitchBetweenAccounts(Event&) {}

void GameShell::CheckSnapShots(Event&) {}

void GameShell::CheckNetBeforeSave() {}

}  // namespace vortalis
