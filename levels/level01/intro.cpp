// The intro cut-scene in two parts, the light source and the level's music.
#include "levels/level01/level01.hpp"

namespace level01 {

void Mgamecontainer1::introRoomScripts() {}

void Mgamecontainer1::introRoomEntry() {
  platform::Clip& play = game();
  if (var("puzzle29") >= 1) play.child("cuts").visible = false;
  if (var("task1") >= 1) {
    play.mc("cutscene1").visible = false;
    play.mc("cutscene1").stop();
  }
  if (var("puzzle4") >= 2) play.child("puzd").visible = false;
}

void Mgamecontainer1::cutsceneskipfun(platform::Event&) {}

}  // namespace level01
