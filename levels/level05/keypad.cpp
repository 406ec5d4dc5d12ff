// The keypad "zoom6": four presses on ten number keys, a clear key and an
// enter key. The right code powers the main door and sends the player back to
// the room, where the door opens.
#include <string>

#include "levels/level05/level05.hpp"

namespace level05 {

using platform::Clip;
using platform::Event;
using platform::TextField;

namespace {

// Does nothing when the pad is null or has no text field of that name, so callers can pass the
// result of keypad() unchecked.
void showEntry(Clip* pad, const std::string& text) {
  if (auto* display = pad ? dynamic_cast<TextField*>(pad->getChildByName("displayTxt")) : nullptr)
    display->text = text;
}

}  // namespace

// The pad is looked up afresh on each call and is null outside "zoom6", so no script or key
// handler holds on to a clip from an earlier visit.
Clip* Mgamecontainer5::keypad() const {
  Clip* housing = inScene("zoom6") ? sceneClip("mc6") : nullptr;
  return childClip(housing, "st1");
}

void Mgamecontainer5::zoom6Handler() {
  enterZoom("main1");
  Clip& housing = game().mc("mc6");
  housing.stop();
  onLabel(housing, "a1", &Mgamecontainer5::mc6fun1);
  onLabel(housing, "a2", &Mgamecontainer5::mc6fun2);
}

void Mgamecontainer5::mc6fun1() {
  Clip* housing = inScene("zoom6") ? sceneClip("mc6") : nullptr;
  rest(housing);
  if (!housing) return;
  if (Clip* cover = childClip(housing, "st")) cover->gotoAndStop("a1");
  if (var("puzzle25") >= 1) housing->gotoAndStop("a2");
}

void Mgamecontainer5::mc6fun2() {
  Clip* housing = inScene("zoom6") ? sceneClip("mc6") : nullptr;
  rest(housing);
  Clip* pad = keypad();
  if (!pad) return;
  onLabel(*pad, "a1", &Mgamecontainer5::mc6st1fun1);
  onLabel(*pad, "a2", &Mgamecontainer5::mc6st1fun2);
  onLabel(*pad, "a3", &Mgamecontainer5::mc6st1fun3);
}

void Mgamecontainer5::mc6st1fun1() {
  Clip* pad = keypad();
  rest(pad);
  if (pad && var("puzzle24") >= 1) pad->gotoAndStop("a2");
}

void Mgamecontainer5::mc6st1fun2() {
  Clip* pad = keypad();
  rest(pad);
  // Cleared before any return, so a half-typed code never carries over to the next visit.
  // restrictvar13 is the number of the next press: 1 with nothing typed, 5 once four keys are in.
  ansstr13.clear();
  restrictvar13 = 1;
  if (!pad) return;
  // A code accepted earlier leads straight to "a3", whose script sets puzzle32 even if the first
  // solve was interrupted before it.
  if (var("puzzle6") >= 1) {
    pad->gotoAndStop("a3");
    return;
  }
  if (var("puzzle22") >= 1) {
    showEntry(pad, "");
    for (int k = 1; k <= 10; ++k)
      if (Clip* key = childClip(pad, "a" + std::to_string(k))) onPress(*key, &Mgamecontainer5::numberPushed);
  }
  onPress(pad->child("a12"), &Mgamecontainer5::checkfunpuz13);
  onPress(pad->child("a11"), &Mgamecontainer5::resetbut);
}

void Mgamecontainer5::mc6st1fun3() {
  rest(keypad());
  // Set before the move to the room, since the door panel's script there reads puzzle32 to decide
  // whether the door may open.
  setVar("puzzle32", 1);
  game().gotoAndStop("main1");
}

void Mgamecontainer5::numberPushed(Event& e) {
  playsound("Marrowsnd");
  if (restrictvar13 > 4 || !e.currentTarget) return;
  ++restrictvar13;
  // The digit comes from the key's clip name without its first letter: pressing a3 and then a1
  // gives "31" and leaves restrictvar13 at 3.
  ansstr13 += std::to_string(std::stoi(e.currentTarget->name.substr(1)));
  showEntry(keypad(), ansstr13);
}

void Mgamecontainer5::resetbut(Event&) {
  ansstr13.clear();
  restrictvar13 = 1;
  showEntry(keypad(), "");
}

void Mgamecontainer5::checkfunpuz13(Event&) {
  // A wrong or short entry stays on the display. A short one can still be added to, but after four
  // presses only the clear key allows another try.
  if (ansstr13 != str13) return;
  setVar("puzzle6", 1);
  NProgresscheck();
  if (Clip* pad = keypad()) pad->gotoAndStop("a3");
}

}  // namespace level05
