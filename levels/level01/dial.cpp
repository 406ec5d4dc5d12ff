// The dial puzzle "zoom52" and the item views.
#include "levels/level01/level01.hpp"

namespace level01 {

void Mgamecontainer1::zoom52Handler() { enterZoom("main1"); }
void Mgamecontainer1::iner1Handler() {}
void Mgamecontainer1::iner2Handler() {}
void Mgamecontainer1::iner3Handler() {}
void Mgamecontainer1::iner4Handler() {}

}  // namespace level01
