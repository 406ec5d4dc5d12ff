// The second room's control panel: its view in the room "main2" (the wire's
// target), its close-up "zoom13" with the code lock, the wheel and the screen,
// the view the screen opens "zoom14", the pipe view "zoom7", and the close-ups
// of the welding gun "iner1" and of the clue paper "iner2".
#include "levels/level09/level09.hpp"

namespace level09 {

using platform::Clip;
using platform::Event;
using platform::Value;

namespace {

// The code: dial k must show digit k.
const Value& panelCode() {
  static const Value code = Value::array({"", 1, 2, 3, 4});
  return code;
}

}  // namespace

// ---- the panel in the room ------------------------------------------------------------------

// The room's panel stands where the state leaves it: wired, unlocked, done.
void Mgamecontainer9::mc131fun1() {
  Clip* panel = sceneClip("mc131");
  if (!panel) return;
  panel->stop();
  if (var("puzzle15") >= 1) panel->gotoAndStop("a5");
  else if (var("puzzle13") >= 1) panel->gotoAndStop("a3");
  else if (var("puzzle31") >= 1) panel->gotoAndStop("a2");
}

// Wired: its close-up is within reach (the wire's run ends here with input off).
void Mgamecontainer9::mc131fun2() {
  rest(sceneClip("mc131"));
  if (var("puzzle15") < 1) showNamed("zoom13", true);
}

void Mgamecontainer9::mc131fun3() {
  Clip* panel = sceneClip("mc131");
  if (!panel) return;
  panel->stop();
  if (platform::DisplayObject* lamp = panel->getChildByName("blink")) lamp->visible = false;
}

void Mgamecontainer9::mc131fun5() {
  Clip* panel = sceneClip("mc131");
  if (!panel) return;
  panel->stop();
  if (Clip* lamp = childClip(panel, "blink")) lamp->stop();
}

// ---- the panel's close-up -------------------------------------------------------------------

void Mgamecontainer9::zoom13Handler() {
  enterZoom("main2");
  if (var("ipuzzle2") < 1) MFun2();
  Clip& panel = game().mc("mc13");
  onLabel(panel, "a1", &Mgamecontainer9::mc13fun1);
  onLabel(panel, "a2", &Mgamecontainer9::mc13fun2);
  onLabel(panel, "a3", &Mgamecontainer9::mc13fun3);
  onLabel(panel, "a4", &Mgamecontainer9::mc13fun4);
  onLabel(panel, "a5", &Mgamecontainer9::mc13fun5);
}

void Mgamecontainer9::mc13fun1() {
  Clip* panel = sceneClip("mc13");
  rest(panel);
  if (panel && var("puzzle31") >= 1) panel->gotoAndStop("a2");
}

// The code lock; it takes the code only once the clue paper was read.
void Mgamecontainer9::mc13fun2() {
  Clip* panel = sceneClip("mc13");
  rest(panel);
  if (!panel) return;
  if (var("puzzle13") >= 1) panel->gotoAndStop("a3");
  else openLock(panel, 4, "puzzle13", panelCode(), "ipuzzle2", "a2", "b", "Mslide", nullptr, var("puzzle13"), "", "b");
}

void Mgamecontainer9::mc13fun3() {
  Clip* panel = sceneClip("mc13");
  rest(panel);
  if (!panel) return;
  visiblefalse(6);
  if (Clip* wheel = childClip(panel, "wheel4")) {
    onLabel(*wheel, "a1", &Mgamecontainer9::wheel4fun1);
    onLabel(*wheel, "a2", &Mgamecontainer9::wheel4fun2);
  }
  if (var("puzzle14") == 1 && var("puzzle17") == 1) {
    panel->gotoAndStop("a4");
    return;
  }
  // A wheel turned on an earlier visit still shows it.
  if (auto* turned = panel->getChildByName("turned")) turned->visible = var("puzzle17") >= 1;
  if (auto* hand = panel->getChildByName("hand1")) hand->visible = var("puzzle17") < 1;
  if (auto* hand = panel->getChildByName("hand2")) hand->visible = var("puzzle17") >= 1 && var("puzzle14") < 1;
  // The start button answers only once the wheel has turned: dim until then.
  if (Clip* autoBtn = childClip(panel, "auto")) autoBtn->gotoAndStop(var("puzzle17") >= 1 ? 2 : 1);
  if (auto* rota = panel->getChildByName("rota")) onPress(*rota, &Mgamecontainer9::rotafun);
  if (auto* autoBtn = panel->getChildByName("auto")) onPress(*autoBtn, &Mgamecontainer9::autofun);
}

// The wheel turns with input off, so that the auto button cannot cut its run short.
void Mgamecontainer9::rotafun(Event&) {
  GlowVisFalseFun();
  playsound("Marrowsnd");
  Clip* panel = sceneClip("mc13");
  if (!panel) return;
  setVar("puzzle17", 1);
  enablefalse();
  if (Clip* wheel = childClip(panel, "wheel4")) wheel->gotoAndPlay("a1");
  if (auto* rota = panel->getChildByName("rota")) rota->visible = false;
  if (auto* hand = panel->getChildByName("hand2")) hand->visible = true;
  if (auto* hand = panel->getChildByName("hand1")) hand->visible = false;
  if (Clip* autoBtn = childClip(panel, "auto")) autoBtn->gotoAndStop(2);
}

void Mgamecontainer9::wheel4fun1() {
  enabletrue();
  if (Clip* panel = sceneClip("mc13"))
    if (Clip* wheel = childClip(panel, "wheel4")) wheel->stop();
}

// The wheel's run done: task 1.
void Mgamecontainer9::wheel4fun2() {
  if (Clip* panel = sceneClip("mc13"))
    if (Clip* wheel = childClip(panel, "wheel4")) wheel->stop();
  markTask("tasvar1");
}

void Mgamecontainer9::autofun(Event&) {
  playsound("Marrowsnd");
  GlowVisFalseFun();
  Clip* panel = sceneClip("mc13");
  if (!panel || var("puzzle17") != 1) return;
  setVar("puzzle14", 1);
  panel->gotoAndPlay("a3");
  if (auto* autoBtn = panel->getChildByName("auto")) autoBtn->visible = false;
  if (auto* hand = panel->getChildByName("hand2")) hand->visible = false;
}

// The screen lit; the free pointer shows it.
void Mgamecontainer9::mc13fun4() {
  Clip* panel = sceneClip("mc13");
  rest(panel);
  if (!panel) return;
  if (inScene("zoom13")) playsound("libi");
  DummyNo = 12;
  DummyHandVis();
  if (auto* screen = panel->getChildByName("screen")) onPress(*screen, &Mgamecontainer9::screenfun);
}

void Mgamecontainer9::screenfun(Event&) {
  enablefalse();
  GlowVisFalseFun();
  setVar("puzzle15", 1);
  if (Clip* panel = sceneClip("mc13")) panel->gotoAndPlay("a4");
  after(1000, [this] {
    enablefalse();
    if (inScene("zoom13")) game().gotoAndStop("zoom14");
  });
}

void Mgamecontainer9::mc13fun5() {
  enablefalse();
  if (Clip* panel = sceneClip("mc13")) panel->stop();
}

// What the screen opens: task 2, and the welding machine may start.
void Mgamecontainer9::zoom14Handler() {
  enterZoom("main2");
  markTask("tasvar2");
  setVar("puzzle16", 1);
}

// ---- the pipe view --------------------------------------------------------------------------

void Mgamecontainer9::zoom7Handler() {
  enterZoom("main1");
  Clip& run = game().mc("mc41");
  onLabel(run, "a1", &Mgamecontainer9::mc41fun1);
  onLabel(run, "a3", &Mgamecontainer9::mc41fun3);
  onLabel(run, "a2", &Mgamecontainer9::mc41fun2);
}

void Mgamecontainer9::mc41fun1() {
  Clip* run = sceneClip("mc41");
  rest(run);
  if (run && var("puzzle44") >= 1) run->gotoAndPlay("a1");
}

void Mgamecontainer9::mc41fun3() {
  enablefalse();
  if (Clip* run = sceneClip("mc41")) run->play();
  playsoundk("water");
}

// The water has run: back to the machine.
void Mgamecontainer9::mc41fun2() {
  stopSound();
  rest(sceneClip("mc41"));
  game().gotoAndStop("zoom4");
}

// ---- the item close-ups ---------------------------------------------------------------------

void Mgamecontainer9::iner1Handler() {
  Clip& gun = game().mc("imc1");
  onLabel(gun, "a1", &Mgamecontainer9::imc1fun1);
  onLabel(gun, "a2", &Mgamecontainer9::imc1fun2);
}

void Mgamecontainer9::imc1fun1() {
  Clip* gun = sceneClip("imc1");
  rest(gun);
  if (!gun) return;
  if (var("ipuzzle1") >= 1) gun->gotoAndStop("a2");
  else MFun3();
}

// Fuelled: the gun is taken as the fuelled one, which replaces the empty one.
void Mgamecontainer9::imc1fun2() {
  Clip* gun = sceneClip("imc1");
  rest(gun);
  if (!gun) return;
  if (var("ipuzzle3") >= 1) {
    gun->visible = false;
    visiblefalse(3);
  } else {
    object_takenfun(gun, 8, "ipuzzle3", 0);
  }
}

// Reading the clue paper is what the code lock waits for.
void Mgamecontainer9::iner2Handler() { setVar("ipuzzle2", 1); }

void Mgamecontainer9::closeViewRemovals() {
  if (var("ipuzzle3") == 1) visiblefalse(3);
  // The empty gun left while its view was open: its old slot stays empty.
  for (int k = 1; k <= 34; ++k)
    if (Clip* s = slot(k); s && !placed[k]) s->visible = false;
}

// The fuelled gun in the bar replaces the empty one at once.
void Mgamecontainer9::addFollowUps() {
  if (var("ipuzzle3") >= 1) visiblefalse(3);
}

void Mgamecontainer9::inerwindowfun() {
  if (var("ipuzzle3") >= 1) visiblefalse(3);
}

}  // namespace level09
