// Captions: one line over the scene, shown for 4000 ms (the engine's caption).
// Level 1's delays are never cancelled, so a caption shown within 4000 ms of
// another one goes when the first one's delay ends; clearing the hint
// displays hides it earlier.
#include "levels/level01/level01.hpp"

namespace level01 {

platform::Clip* Mgamecontainer1::Mtxt() const {
  return dynamic_cast<platform::Clip*>(game().getChildByName("Mtxt"));
}

void Mgamecontainer1::MFun1() { showCaption(2); }
void Mgamecontainer1::MFun2() { showCaption(3); }
void Mgamecontainer1::MFun43() { showCaption(5); }
void Mgamecontainer1::MFun7() { showCaption(8); }
void Mgamecontainer1::MFun52() { showCaption(17); }
void Mgamecontainer1::MFun53() { showCaption(18); }
void Mgamecontainer1::MFun54() {
  showCaption(19);
  playsound("Mtouchh");
}
void Mgamecontainer1::MFund() { showCaption(23); }
void Mgamecontainer1::MFun70() { showCaption(25); }

void Mgamecontainer1::zoom41Fun(platform::Event&) { MFun52(); }
void Mgamecontainer1::zoom41Fun2(platform::Event&) { MFun53(); }
void Mgamecontainer1::zoom41Fun3(platform::Event&) { MFun54(); }

}  // namespace level01
