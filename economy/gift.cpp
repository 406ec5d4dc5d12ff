// The daily gift box.
#include "shell/game_shell.hpp"

namespace vortalis {

using platform::Event;

void GameShell::InitDailyBonus() {
  if (BonusRewards.isArray()) RandomBonus = BonusRewards.at(static_cast<std::size_t>(RewardStance)).toNumber();
  CheckGiftAvailability();
}

void GameShell::CheckGiftAvailability() {}

void GameShell::Gifttimer() {}

void GameShell::DailyGift(Event&) {}

}  // namespace vortalis
