// The localized feedback mail.
#include "shell/game_shell.hpp"

namespace vortalis {

void GameShell::ContactDetails() {}

}  // namespace vortalis
