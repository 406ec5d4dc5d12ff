// Pressing a slot selects its item and shows its name for a second; a close-up
// item opens its inner view; any other item follows the pointer until it is
// cancelled over the HUD or released, when the level's item-use rules for the
// scene run. The slot always goes home.
#include <string>

#include "engine/level_engine.hpp"
#include "platform/runtime.hpp"

namespace vortalis {

using platform::Clip;
using platform::DisplayObject;
using platform::Event;
using platform::Value;

namespace ev = platform::ev;

namespace {

void allCells(const std::shared_ptr<Clip>& cells, int frame) {
  if (!cells) return;
  for (int k = 1; k <= 34; ++k)
    if (auto* cell = dynamic_cast<Clip*>(cells->getChildByName("cell" + std::to_string(k)))) cell->gotoAndStop(frame);
}

Clip* cellNamed(const std::shared_ptr<Clip>& cells, const std::string& number) {
  return cells ? dynamic_cast<Clip*>(cells->getChildByName("cell" + number)) : nullptr;
}

void goHome(DisplayObject* s, const Value& xs, const Value& ys, const std::string& number) {
  if (!s || number.empty()) return;
  std::size_t k = static_cast<std::size_t>(std::stoi(number));
  if (k >= xs.length() || k >= ys.length()) return;
  s->x = xs.at(k).toNumber();
  s->y = ys.at(k).toNumber();
}

}  // namespace

void LevelEngine::downFun(Event& e) {
  // No press on the bar while the menu is open.
  if (!mcGamePlayUI || hud().child("menuPanel").visible) return;
  // Any press on the bar clears the hint markers.
  GlowVisFalseFun();
  reomvFin = false;
  // One item at a time.
  if (clicked) return;
  auto* s = dynamic_cast<Clip*>(e.currentTarget);
  if (!s || s->name.size() < 2) return;
  int32_t item = s->currentFrame();
  Clip& play = game();
  Clip& ui = hud();
  // The item's name shows for 1 s (an empty slot has none).
  if (item != LastFNo) {
    platform::TextField& line = ui.txt("txtObject1");
    line.visible = true;
    line.text = itemName(item);
    platform::Handle<platform::TextField> held(&line);
    after(1000, [held] {
      if (platform::TextField* l = held.get()) {
        l->text = "";
        l->visible = false;
      }
    });
  }
  // The pressed item is held: on top of the strip, shown big in Invbox, its cell the only one
  // marked.
  allCells(invUI_mc, 1);
  globalMc = s;
  clicked = true;
  num = lastobj1 = s->name.substr(1);
  if (Clip* strip = s->parent()) strip->addChild(s);
  CFrameL = item;
  if (Invbox) Invbox->gotoAndStop(CFrameL);
  if (Clip* cell = cellNamed(invUI_mc, num)) cell->gotoAndStop(2);
  auto closeup = closeupItems.find(item);
  if (closeup != closeupItems.end()) {
    // A close-up item opens its inner view (not from inside one).
    allCells(invUI_mc, 1);
    if (Invbox) Invbox->gotoAndStop(LastFNo);
    if (!play.currentLabel().starts_with("iner")) {
      clicked = false;
      clickBoxFNo = item;
      lastFrame = play.currentLabel();
      s->visible = false;
      lastobj = s->name;
      play.gotoAndStop(closeup->second);
    }
  } else {
    // Any other item follows the pointer (caught on its way home, too).
    if (GetFinNo != 0 && reomvFin1) TYROncompleteFunction();
    endFlightHome();
    s->startDrag();
    GlowVisFalseFun();
    s->child("txtbox").visible = false;
    if (stackCountHidesInDrag && stackKind(item)) {
      if (DisplayObject* count = s->getChildByName("txt")) count->visible = false;
    }
    addEventListener(ev::enterFrame, this, &LevelEngine::hitchecksfun);
  }
  // The slots' names and stack counts again.
  GroupObjFun();
}

void LevelEngine::hitchecksfun(Event&) {
  if (!mcGamePlayUI) return;
  Clip& ui = hud();
  armHudHint(false);
  Clip* s = globalMc.get();
  if (!s) return;
  DisplayObject* mj = s->getChildByName("mj");
  bool overHud = ui.child("hit1").hitTestObject(*s) || ui.child("hit2").hitTestObject(*s) ||
                 ui.child("hit3").hitTestObject(*s) || (mj && ui.child("hit4").hitTestObject(*mj));
  if (!overHud) return;
  removeEventListener(ev::enterFrame, this, &LevelEngine::hitchecksfun);
  armHudHint(true);
  s->stopDrag();
  clicked = false;
  showStackCount(s);
  goHome(s, posXarray, posYarray, num);
}

void LevelEngine::upFun(Event&) {
  if (!clicked) return;
  // The drag ends.
  hmc = globalMc;
  numk = num;
  if (Clip* s = hmc.get()) s->stopDrag();
  clicked = false;
  // As at a snap-back: no more checks against the HUD, the hint button armed again, the stack
  // count shown.
  removeEventListener(ev::enterFrame, this, &LevelEngine::hitchecksfun);
  armHudHint(true);
  showStackCount(hmc.get());
  // The level's item-use rules decide what the drop does, watched so that a refused drop can be answered.
  const DropWatch before = watchDrop();
  itemUseRules();
  // The item goes home; a refused drop flies home from where it was let go.
  Clip* released = hmc.get();
  const bool refused = released && !dropDidSomething(before);
  const platform::Point letGo = released ? released->localToGlobal({0, 0}) : platform::Point{};
  goHome(released, posXarray, posYarray, numk);
  if (refused) answerRefusedDrop(*released, letGo);
}

void LevelEngine::upFun1(Event&) {
  if (!clicked) return;
  Clip* s = globalMc.get();
  if (s) s->stopDrag();
  clicked = false;
  if (!leaveStageSnapsBack) return;
  // The drag ends as a snap-back does: the item home, its count shown, the
  // hint button armed again.
  removeEventListener(ev::enterFrame, this, &LevelEngine::hitchecksfun);
  armHudHint(true);
  showStackCount(s);
  goHome(s, posXarray, posYarray, num);
}

void LevelEngine::itemUseRules() {
  if (!gameMc) return;
  Clip& play = game();
  const std::string scene = play.currentLabel();
  for (const UseRule& rule : useRules) {
    if (rule.scene != scene) continue;
    auto* target = dynamic_cast<Clip*>(play.find(rule.target));
    if (!target) continue;
    if (rule.stack)
      GobjectHitFunction(rule.item, rule.vstr, target, rule.label, rule.sound, var(rule.vstr));
    else
      objectHitFunction(rule.item, rule.vstr, target, rule.label, rule.sound, var(rule.vstr));
  }
}

// ---- the use routines -------------------------------------------------------------------

void LevelEngine::objectHitFunction(int32_t item, const std::string& vstr_, Clip* target, const std::string& label,
                                    const std::string& sound, int32_t value) {
  GlowVisFalseFun();
  HPlace = item;
  HClk_Mcl = target;
  HClk_value = value + 1;
  HClk_vstr = vstr_;
  HClk_curLabel = label;
  HSoundstr = sound;
  Movieclip_Hit_fun();
}

void LevelEngine::Movieclip_Hit_fun() {
  Clip* target = HClk_Mcl.get();
  Clip* dragged = hmc.get();
  if (!target || !dragged) return;
  DisplayObject* mj = useTestsWholeSlot ? dragged : dragged->getChildByName("mj");
  if (CFrameL != HPlace || target->currentLabel() != HClk_curLabel || !mj || !target->hitTestObject(*mj)) return;
  invDisNo = HPlace;
  invdis();
  GlowVisFalseFun();
  enablefalse();
  emptyDraggedSlot();
  if (!HSoundstr.empty()) dropSound(HPlace, HSoundstr);
  setVar(HClk_vstr, HClk_value);
  targetUsed(*target, HClk_curLabel);
  if (itemUseSteps) NProgresscheck();
  if (Invbox && !bigViewKeeps) Invbox->gotoAndStop(LastFNo);
  reomvFin1 = false;
  visiblefalse(HPlace);
  rearrange();
  GroupObjFun();
}

void LevelEngine::GobjectHitFunction(int32_t item, const std::string& vstr_, Clip* target, const std::string& label,
                                     const std::string& sound, int32_t value) {
  GHPlace = item;
  GHClk_Mcl = target;
  GHClk_value = value + 1;
  GHClk_vstr = vstr_;
  GHClk_curLabel = label;
  GHSoundstr = sound;
  GMovieclip_Hit_fun();
}

void LevelEngine::GMovieclip_Hit_fun() {
  Clip* target = GHClk_Mcl.get();
  Clip* dragged = hmc.get();
  if (!target || !dragged) return;
  if (CFrameL != GHPlace || target->currentLabel() != GHClk_curLabel || !target->hitTestObject(*dragged)) return;
  invDisNo = GHPlace;
  invdis();
  GlowVisFalseFun();
  enablefalse();
  if (!GHSoundstr.empty()) stackDropSound(GHPlace, GHSoundstr);
  setVar(GHClk_vstr, GHClk_value);
  stackPieceUsed(*target, GHClk_curLabel);
  if (stackUseSteps) NProgresscheck();
  int kind = stackKind(GHPlace);
  if (!kind) return;
  const char* counter = kind == 1 ? "Gobj1" : "Gobj2";
  setVar(counter, var(counter) - 1);
  GroupObjFun();
  if (var(counter) <= 0) {
    emptyDraggedSlot();
    if (Invbox && !bigViewKeeps) Invbox->gotoAndStop(LastFNo);
    rearrange();
  }
  GroupObjFun();
}

void LevelEngine::stackPieceUsed(Clip& target, const std::string& label) { target.gotoAndPlay(label); }

void LevelEngine::emptyDraggedSlot() {
  int k = std::stoi(num);
  if (Clip* s = slot(k)) {
    s->visible = false;
    s->gotoAndStop(LastFNo);
  }
  placed[k] = false;
  if (Clip* cell = cellNamed(invUI_mc, num)) cell->gotoAndStop(1);
}

void LevelEngine::showStackCount(Clip* s) {
  if (!stackCountHidesInDrag || !s || !stackKind(s->currentFrame())) return;
  if (DisplayObject* count = s->getChildByName("txt")) count->visible = true;
}

void LevelEngine::invdis() {
  for (int k = 34; k >= 1; --k) {
    Clip* s = slot(k);
    if (s && s->currentFrame() == invDisNo) {
      num = std::to_string(k);
      return;
    }
  }
}

}  // namespace vortalis
