// The phone close-up "iner1", opened from the Mobile's slot: a three-dial
// lock, then the message pages; the last page shows the locker's code and
// grants the clue without which the locker does not open.
//
// The unlock animation plays from "a1" into the first page "a3"; "a2" lies
// after the pages and is never reached by it, so the pages are always read.
#include "levels/level03/level03.hpp"

namespace level03 {

using platform::Clip;
using platform::DisplayObject;
using platform::Event;

Clip* Mgamecontainer3::phone() const { return inScene("iner1") ? sceneClip("imc1") : nullptr; }

void Mgamecontainer3::iner1Handler() {
  // The scene is not recorded: a game resumed later starts under the phone.
  Clip& mc = game().mc("imc1");
  mc.stop();
  onLabel(mc, "a1", &Mgamecontainer3::imc1fun1);
  onLabel(mc, "a2", &Mgamecontainer3::imc1fun2);
  onLabel(mc, "a3", &Mgamecontainer3::imc1fun3);
  onLabel(mc, "a4", &Mgamecontainer3::imc1fun4);
  onLabel(mc, "a5", &Mgamecontainer3::imc1fun5);
  onLabel(mc, "s1", &Mgamecontainer3::imc1s1fun2);
}

void Mgamecontainer3::imc1fun1() {
  Clip* mc = phone();
  if (!mc) return;
  mc->stop();
  for (const char* dial : {"a1", "a2", "a3"})
    if (Clip* d = childClip(mc, dial)) d->stop();
  enabletrue();
  // An unlocked phone goes straight to its first page; a locked one waits for
  // its three dials.
  if (var("ipuzzle1") >= 1)
    mc->gotoAndStop("a3");
  else
    openLock(mc, 3, "ipuzzle1", ansarr3, "", "a1", "a", "tele1", childClip(mc, "lock2"), var("ipuzzle1"), "a1", "a");
}

void Mgamecontainer3::imc1s1fun2() { playsoundk("tele1"); }

void Mgamecontainer3::imc1fun2() {
  Clip* mc = phone();
  if (!mc) return;
  mc->stop();
  setVar("ipuzzle3", 1);
  mc->gotoAndStop("a5");
  languageOf(mc, {"txt"});
}

void Mgamecontainer3::imc1fun3() {
  Clip* mc = phone();
  if (!mc) return;
  // A phone that reached its last page opens there.
  if (var("ipuzzle3") >= 1) {
    mc->gotoAndStop("a5");
    setVar("ipuzzle2", 1);
    return;
  }
  setVar("ipuzzle2", 1);
  languageOf(mc, {"txt", "txt1", "txt2", "txt3", "txt4", "txt5"});
  if (Clip* message = childClip(mc, "text9")) languageOf(message, {"txt"});
  // The page waits with its figures still; the message and its Next button
  // show once the picture "im1" is pressed.
  mc->stop();
  for (const char* name : {"gaurd", "gaurd2", "anim"})
    if (Clip* a = childClip(mc, name)) a->stop();
  mc->child("text9").visible = false;
  mc->child("next2").visible = false;
  enabletrue();
  onPress(mc->child("im1"), &Mgamecontainer3::text9fun);
  onPress(mc->child("next2"), &Mgamecontainer3::next2fun);
}

void Mgamecontainer3::text9fun(Event&) {
  Clip* mc = phone();
  if (!mc) return;
  GlowVisFalseFun();
  mc->child("text9").visible = true;
  mc->child("next2").visible = true;
  if (DisplayObject* close = game().getChildByName("closeBtn")) close->visible = false;
  setVar("ipuzzle2", 2);
}

void Mgamecontainer3::next2fun(Event&) {
  Clip* mc = phone();
  if (!mc) return;
  GlowVisFalseFun();
  setVar("ipuzzle2", 3);
  playsound("loadi");
  mc->gotoAndStop("a4");
}

void Mgamecontainer3::imc1fun4() {
  Clip* mc = phone();
  if (!mc) return;
  if (Clip* message = childClip(mc, "text10")) languageOf(message, {"txt"});
  mc->stop();
  enabletrue();
  for (const char* name : {"am", "anim"})
    if (Clip* a = childClip(mc, name)) a->stop();
  for (const char* name : {"gaurd", "gaurd2"})
    if (Clip* a = childClip(mc, name)) a->play();
  mc->child("text10").visible = true;
  mc->child("next3").visible = true;
  languageOf(mc, {"txt", "txt1", "txt2", "txt3", "txt4", "txt5"});
  if (DisplayObject* close = game().getChildByName("closeBtn")) close->visible = false;
  onPress(mc->child("next3"), &Mgamecontainer3::next3fun);
}

void Mgamecontainer3::next3fun(Event&) {
  Clip* mc = phone();
  if (!mc) return;
  GlowVisFalseFun();
  setVar("ipuzzle2", 4);
  playsound("loadi");
  mc->gotoAndStop("a5");
}

void Mgamecontainer3::imc1fun5() {
  Clip* mc = phone();
  if (!mc) return;
  mc->stop();
  enabletrue();
  if (DisplayObject* close = game().getChildByName("closeBtn")) close->visible = true;
  languageOf(mc, {"txt", "code"});
  setVar("ipuzzle3", 1);
}

}  // namespace level03
