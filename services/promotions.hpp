// The slot rules of the promotions of other games, apart from the shell so
// that they can be checked on their own.
#pragma once

#include <functional>
#include <string>

namespace vortalis {

// The full-screen promotion's slot, 1 to 4: a draw, a second draw when it
// repeats the last slot, and then the slot below it (2 below slot 1).
int fullPromotionSlot(int last, const std::function<int()>& draw);

// An address the promotions may open: https: with a host, nothing else.
bool isPromotionLink(const std::string& address);

// Names of the promotion packages and of their cache files.
inline constexpr const char* kBannerPackage = "NewlyReleased-Land1";
inline constexpr const char* kBannerCache = "NewlyReleased-Land.so";
inline constexpr const char* kFullPackage = "NewlyReleased-FULL";
inline constexpr const char* kFullCache = "NewlyReleased-FULL.so";

}  // namespace vortalis
