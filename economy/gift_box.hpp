// The clip classes of the daily gift box.
#pragma once

#include "platform/classes.hpp"
#include "platform/display.hpp"

namespace vortalis {

// The gift box BonusBox: frame 1 stops and hides it, frames 2 to 56 open it,
// frame 3 plays the gift sound, frame 56 offers the reward.
class giftreward : public platform::Clip {
 public:
  static constexpr int kLastFrame = 56;
  giftreward();
};

// The box's coin animation: its last frame stops it and pays the claim.
class giftcoin : public platform::Clip {
 public:
  static constexpr int kLastFrame = 32;
  giftcoin();
};

// The classes of the economy's art, registered with the shell's.
void registerEconomy(platform::ClassSpace& classes, const std::string& package);

}  // namespace vortalis
