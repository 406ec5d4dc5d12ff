// The nine-dot panel "zoom7".
#include "levels/level01/level01.hpp"

namespace level01 {

void Mgamecontainer1::zoom7Handler() { enterZoom("main1"); }

}  // namespace level01
