// The tutorial: its overlay and pages, and its lines in the engine's routines.
#include "levels/level01/level01.hpp"

namespace level01 {

void Mgamecontainer1::tutorialRoomEntry() {}

void Mgamecontainer1::puzdemofun(platform::Event&) {}

}  // namespace level01
