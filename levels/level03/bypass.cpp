// The plug bypass "zoom2": two plugs dragged into their sockets without
// touching the red bars or each other; with both in, the device runs its hack
// and offers the search button, which finishes the hack.
#include <string>

#include "levels/level03/level03.hpp"

namespace level03 {

using platform::Clip;
using platform::DisplayObject;
using platform::Event;

namespace ev = platform::ev;

Clip* Mgamecontainer3::device() const { return inScene("zoom2") ? sceneClip("mc2") : nullptr; }

Clip* Mgamecontainer3::plug(int n) const {
  Clip* mc2 = device();
  return mc2 ? childClip(mc2, "p" + std::to_string(n)) : nullptr;
}

void Mgamecontainer3::zoom2Handler() {
  enterZoom("main1");
  playsound("Mpasscurrent");
  Clip& mc2 = game().mc("mc2");
  onLabel(mc2, "a1", &Mgamecontainer3::mc2fun1);
  onLabel(mc2, "a2", &Mgamecontainer3::mc2fun2);
}

void Mgamecontainer3::mc2fun1() {
  enabletrue();
  // The room's copy of the device has the same labels; only the close-up has plugs.
  Clip* mc2 = sceneClip("mc2");
  if (!mc2) return;
  mc2->stop();
  if (var("puzzle2") == 1)
    mc2->gotoAndStop("a2");
  else if (device())
    summa();
}

void Mgamecontainer3::summa() {
  Clip* mc2 = device();
  Clip* p1 = plug(1);
  Clip* p2 = plug(2);
  if (!mc2 || !p1 || !p2) return;
  // The sockets start empty.
  mc2->child("Q1").visible = false;
  mc2->child("Q2").visible = false;
  onPress(*p1, &Mgamecontainer3::ex);
  onPress(*p2, &Mgamecontainer3::ex);
  // Where each plug goes back to after a bad drag.
  array1.setAt(1, p1->x);
  array1.setAt(2, p2->x);
  array2.setAt(1, p1->y);
  array2.setAt(2, p2->y);
}

void Mgamecontainer3::sendHome() {
  Clip* p = plug(st);
  if (!p) return;
  p->stopDrag();
  p->x = array1.at(static_cast<std::size_t>(st)).toNumber();
  p->y = array2.at(static_cast<std::size_t>(st)).toNumber();
  enabletrue();
}

bool Mgamecontainer3::touchesObstacle(const DisplayObject& p) const {
  Clip* mc2 = device();
  if (!mc2) return false;
  for (int k = 1; k <= 4; ++k)
    if (DisplayObject* bar = mc2->getChildByName("ghit" + std::to_string(k)); bar && bar->hitTestObject(p)) return true;
  return false;
}

void Mgamecontainer3::ex(Event& e) {
  DisplayObject* pressed = e.currentTarget;
  if (!pressed || pressed->name.size() < 2) return;
  st = std::atoi(pressed->name.c_str() + 1);
  Clip* p = plug(st);
  if (!p) return;
  p->addEventListener(ev::mouseUp, this, &Mgamecontainer3::ex1);
  p->addEventListener(ev::mouseMove, this, &Mgamecontainer3::ex11);
  addEventListener(ev::enterFrame, this, &Mgamecontainer3::ex11tty);
  p->startDrag();
}

void Mgamecontainer3::ex11tty(Event&) {
  Clip* p = plug(st);
  if (!p) {
    removeEventListener(ev::enterFrame, this, &Mgamecontainer3::ex11tty);
    return;
  }
  if (touchesObstacle(*p)) {
    sendHome();
    removeEventListener(ev::enterFrame, this, &Mgamecontainer3::ex11tty);
  }
}

void Mgamecontainer3::ex11(Event&) {
  Clip* p = plug(st);
  Clip* p1 = plug(1);
  Clip* p2 = plug(2);
  if (!p || !p1 || !p2) return;
  if (!touchesObstacle(*p) && !p1->hitTestObject(*p2)) return;
  p->removeEventListener(ev::mouseMove, this, &Mgamecontainer3::ex11);
  p->removeEventListener(ev::mouseUp, this, &Mgamecontainer3::ex1);
  sendHome();
  onPress(*p1, &Mgamecontainer3::ex);
  onPress(*p2, &Mgamecontainer3::ex);
}

void Mgamecontainer3::ex1(Event&) {
  enabletrue();
  Clip* mc2 = device();
  Clip* p = plug(st);
  Clip* p1 = plug(1);
  Clip* p2 = plug(2);
  if (!mc2 || !p || !p1 || !p2) return;
  p->removeEventListener(ev::mouseUp, this, &Mgamecontainer3::ex1);
  p->removeEventListener(ev::mouseMove, this, &Mgamecontainer3::ex11);
  removeEventListener(ev::enterFrame, this, &Mgamecontainer3::ex11tty);
  p->stopDrag();
  DisplayObject& q1 = mc2->child("Q1");
  DisplayObject& q2 = mc2->child("Q2");
  auto placedPlug = [&](Clip& plugClip, DisplayObject& socket) {
    playsound("hack");
    socket.visible = true;
    plugClip.visible = false;
    if (q1.visible && q2.visible) {
      setVar("puzzle2", 1);
      mc2->gotoAndPlay(2);
    }
    sendHome();
  };
  // A plug dropped on its socket (plug 1 on Q1, plug 2 on Q2) goes into it and
  // the socket shows it. While plug 2 is not on Q2, the plug last dragged goes
  // back home and both plugs take presses again.
  if (p1->visible && p1->hitTestObject(q1)) placedPlug(*p1, q1);
  if (p2->visible && p2->hitTestObject(q2)) {
    placedPlug(*p2, q2);
  } else {
    sendHome();
    onPress(*p1, &Mgamecontainer3::ex);
    onPress(*p2, &Mgamecontainer3::ex);
  }
}

void Mgamecontainer3::mc2fun2() {
  Clip* mc2 = sceneClip("mc2");
  if (!mc2) return;
  mc2->stop();
  if (!device()) return;
  // Both plugs are in their sockets.
  mc2->child("p1").visible = false;
  mc2->child("p2").visible = false;
  mc2->child("Q1").visible = true;
  mc2->child("Q2").visible = true;
  onPress(mc2->child("search1"), &Mgamecontainer3::search1fun);
  if (Clip* text = childClip(mc2, "txt")) showLanguage(*text);
  if (Clip* button = childClip(mc2, "search1")) showLanguage(*button);
}

void Mgamecontainer3::search1fun(Event&) {
  GlowVisFalseFun();
  setVar("puzzle2", 2);
  NProgresscheck();
  playsoundk("tele1");
  game().gotoAndStop("main1");
}

}  // namespace level03
