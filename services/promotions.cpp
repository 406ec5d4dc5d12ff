// The new-release and full-screen promotions of other games.
#include "platform/runtime.hpp"
#include "shell/game_shell.hpp"

namespace vortalis {

using platform::Event;

namespace {

void showElement(GameShell& shell, const char* name, bool visible) {
  if (auto* element = shell.getChildByName(name)) element->visible = visible;
}

}  // namespace

void GameShell::outerfalse() {
  for (const char* name : {"PromoFrame", "newReleaseButton", "OutMc", "NewDummy"}) showElement(*this, name, false);
}

void GameShell::outertrue() {
  if (SessionNumber == 0) return;
  for (const char* name : {"PromoFrame", "newReleaseButton", "OutMc", "NewDummy"}) showElement(*this, name, true);
}

void GameShell::CheckPromoNum() {
  LastShownPromo = LastShownPromo < PromoRange ? LastShownPromo + 1 : 1;
  putKey("LastShownPromo");
  MainStorage();
}

void GameShell::PromoteGame() {}

void GameShell::ReleasedGame(Event&) {}

void GameShell::PromoteGameFull() {}

}  // namespace vortalis
