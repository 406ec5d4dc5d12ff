// The three panels of level 10 and their views: the bolted six-cell panel of
// "zoom3", whose solution opens the door to the second room; the twelve-cell
// panel of "zoom5", powered by the power source, whose solution frees the
// hatch key; the switch panel of "zoom15", whose four switches free the power
// source. Each cell turns one step a press; the sign above it shows the step
// it must stand at.
#include <string>

#include "levels/level10/level10.hpp"
#include "platform/runtime.hpp"

namespace level10 {

using platform::Clip;
using platform::Event;
using platform::Value;

namespace {

Clip* partOf(Clip* panel, int k) { return panel ? platform::childClip(panel, "a" + std::to_string(k)) : nullptr; }

// A cell one step on; its last frame is never a step, so past the last step
// the cell is back at the first.
void turn(Clip& cell) {
  int next = cell.currentFrame() + 1;
  cell.gotoAndStop(next >= cell.totalFrames() ? 1 : next);
}

// Every cell 1..count of the panel shows the frame its answer asks for.
bool matches(Clip* panel, const Value& answer, int count) {
  for (int k = 1; k <= count; ++k) {
    Clip* cell = partOf(panel, k);
    if (!cell || cell->currentFrame() != answer.at(static_cast<std::size_t>(k)).toInt()) return false;
  }
  return true;
}

}  // namespace

void Mgamecontainer10::panels() {
  fArrt = Value::array({"", 4, 3, 3, 4, 3, 3});
  fArrt1 = Value::array({"", 3, 4, 2, 4, 2, 3, 2, 4, 3, 3, 2, 4});
  scene("zoom3", [this] { zoom3Handler(); });
  scene("zoom5", [this] { zoom5Handler(); });
  scene("zoom15", [this] { zoom15Handler(); });
  useRules.push_back({.scene = "zoom3", .item = 3, .vstr = "puzzle3", .target = "mc3", .label = "a1", .sound = "screw"});
  useRules.push_back({.scene = "zoom5", .item = 7, .vstr = "puzzle5", .target = "mc5", .label = "a1", .sound = "fix1"});
}

void Mgamecontainer10::MFun3() { showCaption(2, 2500); }
void Mgamecontainer10::MFun4() { showCaption(3, 2500); }

// A panel waiting for its item goes on to its cells once the item is in; shown
// in its own view meanwhile, it says something is missing.
void Mgamecontainer10::awaitItem(const char* name, const char* key, const char* view) {
  Clip* panel = sceneClip(name);
  rest(panel);
  if (!panel) return;
  if (var(key) >= 1)
    panel->gotoAndStop("a2");
  else if (inScene(view))
    MFun4();
}

// A panel's cells: a solved panel goes on to its open state; otherwise every
// cell starts again at its first step, unlit, and turns on a press.
void Mgamecontainer10::setUpCells(const char* name, bool solved, int count, void (Mgamecontainer10::*press)(Event&)) {
  Clip* panel = sceneClip(name);
  rest(panel);
  if (!panel) return;
  if (solved) {
    panel->gotoAndStop("a3");
    return;
  }
  for (int k = 1; k <= count; ++k)
    if (Clip* cell = partOf(panel, k)) {
      cell->gotoAndStop(1);
      cell->filters.clear();
      onPress(*cell, press);
    }
}

// An open panel offers the item it holds (its child oc) until the item is
// taken, which sets the key to 2.
void Mgamecontainer10::offerInside(const char* name, int32_t item, const char* key) {
  Clip* panel = sceneClip(name);
  rest(panel);
  Clip* inside = panel ? platform::childClip(panel, "oc") : nullptr;
  if (!inside) return;
  if (var(key) == 2)
    inside->visible = false;
  else
    object_takenfun(inside, item, key, var(key));
}

// A solved panel opens `ms` later, input off until then; a view left in the
// meantime (its panel gone with it) opens it from the saved key next time.
void Mgamecontainer10::openLater(Clip* panel, double ms, const char* label, const char* sound) {
  enablefalse();
  platform::Handle<Clip> shown(panel);
  std::string to = label, name = sound;
  after(ms, [this, shown, to, name] {
    if (!shown) {
      enabletrue();
      return;
    }
    shown->gotoAndStop(to);
    if (!name.empty()) playsoundk(name);
  });
}

// ---- the six-cell panel ---------------------------------------------------------------

void Mgamecontainer10::zoom3Handler() {
  enterCloseup("main1");
  Clip& panel = game().mc("mc3");
  panel.visible = true;
  onLabel(panel, "a1", &Mgamecontainer10::mc3fun1);
  onLabel(panel, "a2", &Mgamecontainer10::mc3fun2);
  onLabel(panel, "a3", &Mgamecontainer10::mc3fun3);
}

void Mgamecontainer10::mc3fun1() { awaitItem("mc3", "puzzle3", "zoom3"); }

void Mgamecontainer10::mc3fun2() { setUpCells("mc3", var("puzzle3") == 2, 6, &Mgamecontainer10::onClickFFun); }

void Mgamecontainer10::onClickFFun(Event& e) {
  auto* cell = dynamic_cast<Clip*>(e.currentTarget);
  Clip* panel = sceneClip("mc3");
  if (!cell || !panel || var("puzzle3") >= 2) return;
  playsound("Marrowsnd");
  for (int k = 1; k <= 6; ++k)
    if (Clip* c = partOf(panel, k)) c->filters.clear();
  turn(*cell);
  cell->filters = {myGlow};
  checkkkk();
}

void Mgamecontainer10::checkkkk() {
  Clip* panel = sceneClip("mc3");
  if (!matches(panel, fArrt, 6)) return;
  setVar("puzzle3", 2);
  panel->gotoAndStop("a3");
}

void Mgamecontainer10::mc3fun3() {
  Clip* panel = sceneClip("mc3");
  rest(panel);
  setVar("puzzle14", 1);
  if (!inScene("zoom3")) return;
  // Back to the room once, for the door to open there; the panel's view left
  // in the meantime (its clip gone with it) keeps the player where they went.
  platform::Handle<Clip> shown(panel);
  after(500, [this, shown] {
    if (shown && inScene("zoom3")) game().gotoAndStop("main1");
  });
}

// ---- the twelve-cell panel --------------------------------------------------------------

void Mgamecontainer10::zoom5Handler() {
  enterZoom("main1");
  Clip& panel = game().mc("mc5");
  onLabel(panel, "a1", &Mgamecontainer10::mc5fun1);
  onLabel(panel, "a2", &Mgamecontainer10::mc5fun2);
  onLabel(panel, "a3", &Mgamecontainer10::mc5fun3);
  if (var("puzzle5") >= 1 && var("puzzle17") == 0) MFun3();
}

void Mgamecontainer10::mc5fun1() { awaitItem("mc5", "puzzle5", "zoom5"); }

void Mgamecontainer10::mc5fun2() { setUpCells("mc5", var("puzzle29") == 1, 12, &Mgamecontainer10::onClickFFun5); }

void Mgamecontainer10::onClickFFun5(Event& e) {
  auto* cell = dynamic_cast<Clip*>(e.currentTarget);
  if (!cell || var("puzzle29") >= 1) return;
  turn(*cell);
  checkkkk1();
}

void Mgamecontainer10::checkkkk1() {
  Clip* panel = sceneClip("mc5");
  if (!matches(panel, fArrt1, 12)) return;
  setVar("puzzle29", 1);
  openLater(panel, 500, "a3", "fall");
}

void Mgamecontainer10::mc5fun3() { offerInside("mc5", 9, "puzzle5"); }

// ---- the switch panel --------------------------------------------------------------------

void Mgamecontainer10::zoom15Handler() {
  enterZoom("main2");
  Clip& panel = game().mc("mc15");
  onLabel(panel, "a1", &Mgamecontainer10::mc15fun1);
  onLabel(panel, "a2", &Mgamecontainer10::mc15fun2);
}

void Mgamecontainer10::mc15fun1() {
  Clip* panel = sceneClip("mc15");
  rest(panel);
  if (!panel) return;
  if (var("puzzle15") >= 1) {
    panel->gotoAndStop("a2");
    return;
  }
  for (int k = 1; k <= 4; ++k)
    if (Clip* sw = partOf(panel, k)) {
      sw->gotoAndStop(1);
      GlowVisFalseFun();
      onPress(*sw, &Mgamecontainer10::onClickFun2);
    }
}

void Mgamecontainer10::onClickFun2(Event& e) {
  auto* sw = dynamic_cast<Clip*>(e.currentTarget);
  Clip* panel = sceneClip("mc15");
  if (!sw || !panel || var("puzzle15") >= 1) return;
  playsoundk("fix");
  sw->gotoAndStop(2);
  GlowVisFalseFun();
  for (int k = 1; k <= 4; ++k) {
    Clip* s = partOf(panel, k);
    if (!s || s->currentFrame() != 2) return;
  }
  GlowVisFalseFun();
  setVar("puzzle15", 1);
  openLater(panel, 300, "a2", "");
}

void Mgamecontainer10::mc15fun2() { offerInside("mc15", 7, "puzzle15"); }

// The power source's first arrival in the bar is task 2 done.
void Mgamecontainer10::landingSteps(int place, int32_t item) {
  LevelEngine::landingSteps(place, item);
  if (item == 7 && var("tasvar2") == 0) {
    setVar("tasvar2", 1);
    taskappearfun();
  }
}

}  // namespace level10
