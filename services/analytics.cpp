// Analytics events and push notifications.
#include "shell/game_shell.hpp"

namespace vortalis {

void GameShell::initAnalytics() {}

void GameShell::logPlayerEntryEvent() {}

void GameShell::setupPushNotifications() {}

}  // namespace vortalis
