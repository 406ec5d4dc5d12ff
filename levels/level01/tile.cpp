// The tile puzzle "zoom51".
#include "levels/level01/level01.hpp"

namespace level01 {

void Mgamecontainer1::zoom51Handler() { enterZoom("main1"); }

}  // namespace level01
