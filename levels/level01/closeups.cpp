// The close-ups "zoom1" to "zoom8" and the plain labels.
#include "levels/level01/level01.hpp"

namespace level01 {

void Mgamecontainer1::closeupRoomScripts() {}

void Mgamecontainer1::zoom1Handler() { enterZoom("main1"); }
void Mgamecontainer1::zoom2Handler() { enterZoom("main1"); }
void Mgamecontainer1::zoom3Handler() { enterZoom("main1"); }
void Mgamecontainer1::zoom4Handler() { enterZoom("main1"); }
void Mgamecontainer1::zoom5Handler() { enterZoom("main1"); }
void Mgamecontainer1::zoom6Handler() { enterZoom("main1"); }
void Mgamecontainer1::zoom8Handler() { enterZoom("main1"); }
void Mgamecontainer1::zoom10Handler() { enterZoom("main1"); }
void Mgamecontainer1::zoom11Handler() { enterZoom("main1"); }
void Mgamecontainer1::zoom12Handler() { enterScene(); }
void Mgamecontainer1::zoom13Handler() { enterScene(); }
void Mgamecontainer1::main2Handler() { enterScene(); }
void Mgamecontainer1::main3Handler() { enterScene(); }

}  // namespace level01
