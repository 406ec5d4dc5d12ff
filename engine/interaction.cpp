// The routines scene scripts arm on their clips: five take routines, the
// click-to-animate routine and the code lock. Each records the player's action
// in a level state variable (the value handed in plus 1, field and record) and
// counts one progress step.
#include <optional>
#include <string>
#include <vector>

#include "engine/level_engine.hpp"
#include "platform/runtime.hpp"

namespace vortalis {

using platform::Clip;
using platform::DisplayObject;
using platform::Event;
using platform::Value;

// ---- take routines --------------------------------------------------------------------

namespace {

using Press = void (LevelEngine::*)(Event&);

}  // namespace

void LevelEngine::object_takenfun(Clip* mc, int32_t item, const std::string& name, int32_t value) {
  Object_Mc = mc;
  Object_curfrm = item;
  Object_vstr = name;
  Object_curfrm1 = value;
  arm(takeArms_[1], {.clip = mc, .item = item, .value = value, .vstr = name, .label = {}, .sound = {}});
  if (mc) onPress(*mc, &LevelEngine::object_takenfunfalse);
}

void LevelEngine::object_takenfun2(Clip* mc, int32_t item, const std::string& name, int32_t value) {
  Object_Mc22 = mc;
  Object_curfrm22 = item;
  Object_vstr22 = name;
  Object_curfrm122 = value;
  arm(takeArms_[2], {.clip = mc, .item = item, .value = value, .vstr = name, .label = {}, .sound = {}});
  if (mc) onPress(*mc, &LevelEngine::object_takenfunfalse22);
}

void LevelEngine::object_takenfun3(Clip* mc, int32_t item, const std::string& name, int32_t value) {
  Object_Mc33 = mc;
  Object_curfrm33 = item;
  Object_vstr33 = name;
  Object_curfrm133 = value;
  arm(takeArms_[3], {.clip = mc, .item = item, .value = value, .vstr = name, .label = {}, .sound = {}});
  if (mc) onPress(*mc, &LevelEngine::object_takenfunfalse33);
}

void LevelEngine::object_takenfun4(Clip* mc, int32_t item, const std::string& name, int32_t value) {
  Object_Mc44 = mc;
  Object_curfrm44 = item;
  Object_vstr44 = name;
  Object_curfrm144 = value;
  arm(takeArms_[4], {.clip = mc, .item = item, .value = value, .vstr = name, .label = {}, .sound = {}});
  if (mc) onPress(*mc, &LevelEngine::object_takenfunfalse44);
}

void LevelEngine::object_takenfun5(Clip* mc, int32_t item, const std::string& name, int32_t value) {
  Object_Mc55 = mc;
  Object_curfrm55 = item;
  Object_vstr55 = name;
  Object_curfrm155 = value;
  arm(takeArms_[5], {.clip = mc, .item = item, .value = value, .vstr = name, .label = {}, .sound = {}});
  if (mc) onPress(*mc, &LevelEngine::object_takenfunfalse55);
  setVar("collected1", true);
}

void LevelEngine::offerPickup(Clip* mc, int routine, int32_t item, const std::string& vstr, int32_t takenAt) {
  using Take = void (LevelEngine::*)(Clip*, int32_t, const std::string&, int32_t);
  static const Take takes[6] = {nullptr, &LevelEngine::object_takenfun, &LevelEngine::object_takenfun2,
                                &LevelEngine::object_takenfun3, &LevelEngine::object_takenfun4,
                                &LevelEngine::object_takenfun5};
  if (!mc || routine < 1 || routine > 5) return;
  if (var(vstr) >= takenAt)
    mc->visible = false;
  else
    (this->*takes[routine])(mc, item, vstr, var(vstr));
}

namespace {

// Routine k (1 to 5) takes its object.
void take(LevelEngine& level, int k, Event& e, Clip* mc, int32_t item, const std::string& name, int32_t value,
          Press self) {
  if (!mc) return;
  // The bar has room for the item (a held stack kind always has).
  int kind = level.stackKind(item);
  bool stackHeld = kind && level.var(kind == 1 ? "Gobj1" : "Gobj2") >= 1 && level.checkGroupplace(item) != 0;
  bool freed = k == 1 && level.var("ipuzzle1") == 3 && level.checkGroupplace(1) != 0;
  if (!stackHeld && !freed && level.checkEmpyplace() == 0) return;
  Clip& play = *level.gameMc.get();
  // The sparkle at the tap point (routines 1 and 2).
  if ((k == 1 || k == 2) && level.GlowObjMc) {
    Clip& glow = *level.GlowObjMc;
    play.addChild(level.GlowObjMc);
    platform::Point at = play.globalToLocal({e.stageX, e.stageY});
    glow.x = at.x;
    glow.y = at.y;
    glow.visible = true;
    platform::Handle<Clip> held(&glow);
    platform::setTimeout(
        150,
        [held] {
          if (Clip* g = held.get()) g->visible = false;
        },
        platform::Guard(&level));
  }
  // The routine's pick-up sound, with the hint markers cleared.
  level.playsound(level.pickupSounds[static_cast<std::size_t>(k)]);
  level.GlowVisFalseFun();
  mc->visible = false;
  // Routine 1 with ipuzzle1 at 3 takes item 1 out of the bar before the add below: the room
  // `freed` counted on above.
  if (k == 1 && level.var("ipuzzle1") == 3) level.visiblefalse(1);
  // One progress step at the press; routine 3 counts its own after its mark below, and some
  // levels count at the landing instead.
  if (k != 3 && !level.progressAtLanding) level.NProgresscheck();
  // The item flies to the bar; its state is recorded when it lands.
  level.clickFunction(item, name, value);
  // The clip takes no second press.
  mc->removeEventListener(platform::ev::mouseDown, &level, self);
  if (k == 3) {
    level.setVar("collected", true);
    if (!level.progressAtLanding) level.NProgresscheck();
  }
}

}  // namespace

void LevelEngine::arm(std::vector<Armed>& arms, Armed a) {
  std::erase_if(arms, [&a](const Armed& b) { return !b.clip || b.clip.get() == a.clip.get(); });
  arms.push_back(std::move(a));
}

std::optional<LevelEngine::Armed> LevelEngine::armedFor(std::vector<Armed>& arms, DisplayObject* target) {
  for (const Armed& a : arms)
    if (a.clip && a.clip.get() == target) return a;
  return std::nullopt;
}

// A press takes the item of the clip pressed, with the arguments that clip
// was armed with, also when the routine was armed on several clips at once.
#define VORTALIS_TAKE(K, SUFFIX)                                                                            \
  void LevelEngine::object_takenfunfalse##SUFFIX(Event& e) {                                                \
    std::optional<Armed> a = armedFor(takeArms_[K], e.currentTarget);                                       \
    if (a)                                                                                                  \
      take(*this, K, e, a->clip.get(), a->item, a->vstr, a->value, &LevelEngine::object_takenfunfalse##SUFFIX); \
    else                                                                                                    \
      take(*this, K, e, Object_Mc##SUFFIX.get(), Object_curfrm##SUFFIX, Object_vstr##SUFFIX,                \
           Object_curfrm1##SUFFIX, &LevelEngine::object_takenfunfalse##SUFFIX);                            \
  }
VORTALIS_TAKE(1, )
VORTALIS_TAKE(2, 22)
VORTALIS_TAKE(3, 33)
VORTALIS_TAKE(4, 44)
VORTALIS_TAKE(5, 55)
#undef VORTALIS_TAKE

// ---- click to animate --------------------------------------------------------------------

void LevelEngine::Click_Movefun(Clip* target, const std::string& name, const std::string& label,
                                const std::string& sound, int32_t value) {
  // One target at a time, unless the level arms several: arming another
  // disarms the last one.
  if (!clickTargetsAtOnce) {
    if (Clip* old = Clk_Mcl.get(); old && old != target) offPress(*old, &LevelEngine::Movieclip_clk_fun);
    clickArms_.clear();
  }
  arm(clickArms_, {.clip = target, .value = value, .vstr = name, .label = label, .sound = sound});
  Clk_Mcl = target;
  Clk_value = value + 1;
  Clk_vstr = name;
  Clk_curLabel = label;
  Soundstr = sound;
  if (target) onPress(*target, &LevelEngine::Movieclip_clk_fun);
}

void LevelEngine::Movieclip_clk_fun(Event& e) {
  if (std::optional<Armed> a = armedFor(clickArms_, e.currentTarget)) {
    Clk_Mcl = a->clip;
    Clk_value = a->value + 1;
    Clk_vstr = a->vstr;
    Clk_curLabel = a->label;
    Soundstr = a->sound;
  }
  Clip* target = Clk_Mcl.get();
  if (!target) return;
  enablefalse();
  // The displays are cleared before the sound starts, so that a level whose
  // clearing cuts the stoppable channel still lets it be heard.
  GlowVisFalseFun();
  if (!Soundstr.empty()) clickSound(Soundstr);
  setVar(Clk_vstr, Clk_value);
  offPress(*target, &LevelEngine::Movieclip_clk_fun);
  std::erase_if(clickArms_, [target](const Armed& b) { return b.clip.get() == target; });
  target->gotoAndPlay(Clk_curLabel);
  NProgresscheck();
}

// ---- the code lock -----------------------------------------------------------------------

namespace {

Clip* partOf(const platform::Handle<Clip>& lock, const std::string& name) {
  return lock ? dynamic_cast<Clip*>(lock->getChildByName(name)) : nullptr;
}

}  // namespace

void LevelEngine::openLock(Clip* lock, double dials, const std::string& name, const Value& answers,
                           const std::string& clue, const std::string& label, const std::string& buttonPrefix,
                           const std::string& sound, Clip* part, int32_t value, const std::string& storedLabel,
                           const std::string& dialPrefix) {
  if (!lock) return;
  // The lock stands still and keeps its arguments for the presses.
  lock->stop();
  Mc = lock;
  Nnum = static_cast<int>(dials);
  vstr = name;
  ansarr = answers;
  cluestr = clue;
  curLabel = label;
  Curname = buttonPrefix;
  Soundname = sound;
  Llockname = part;
  vstr1 = value + 1;
  McurLabel = storedLabel;
  MCurname = dialPrefix;
  // Button k turns dial k; the dials and buttons stand still.
  for (int k = 1; k <= Nnum; ++k) {
    Clip* button = partOf(Mc, Curname + std::to_string(k));
    if (Clip* dial = partOf(Mc, MCurname + std::to_string(k))) dial->stop();
    if (!button) continue;
    button->stop();
    onPress(*button, &LevelEngine::clk_fun);
  }
  if (part) part->stop();
}

void LevelEngine::clk_fun(Event& e) {
  GlowVisFalseFun();
  playsound("Marrowsnd");
  // Button k (a letter, then k) turns dial k.
  DisplayObject* button = e.currentTarget;
  if (!button || button->name.size() < 2) return;
  int k = std::atoi(button->name.c_str() + 1);
  Clip* dial = partOf(Mc, MCurname + std::to_string(k));
  if (!dial) return;
  // The dial glows for 200 ms, and the level takes no press meanwhile.
  enablefalse();
  dial->filters = {glow};
  platform::Handle<Clip> held(dial);
  platform::Handle<LevelEngine> self(this);
  after(200, [held, self] {
    if (Clip* d = held.get()) d->filters.clear();
    if (LevelEngine* level = self.get()) level->enabletrue();
  });
  // The dial's next frame, round to 1 after the last; a level whose dials skip their last
  // frame goes on to 1 from there.
  if (dial->currentFrame() >= dial->totalFrames())
    dial->gotoAndStop(1);
  else
    dial->gotoAndStop(dial->currentFrame() + 1);
  if (dialsSkipLastFrame && dial->currentFrame() >= dial->totalFrames()) dial->gotoAndStop(1);
  checkfun_open();
}

void LevelEngine::checkfun_open() {
  Clip* lock = Mc.get();
  if (!lock) return;
  // Every dial stands on its answer's frame...
  for (int k = 1; k <= Nnum; ++k) {
    Clip* dial = partOf(Mc, MCurname + std::to_string(k));
    if (!dial || dial->currentFrame() != ansarr.at(static_cast<std::size_t>(k)).toInt()) return;
  }
  // ...and a lock with a clue opens only once its clue has been found.
  if (!cluestr.empty() && var(cluestr) == 0) return;
  for (int k = 1; k <= Nnum; ++k)
    if (Clip* button = partOf(Mc, Curname + std::to_string(k))) offPress(*button, &LevelEngine::clk_fun);
  if (!Soundname.empty()) playsound(Soundname);
  enablefalse();
  setVar(vstr, vstr1);
  if (Clip* part = Llockname.get()) {
    if (cluestr.empty())
      part->gotoAndStop(2);
    else
      part->visible = false;
  }
  platform::Handle<Clip> held(lock);
  std::string label = curLabel;
  after(lockOpenDelay, [held, label] {
    if (Clip* l = held.get()) l->gotoAndPlay(label);
  });
  NProgresscheck();
}

}  // namespace vortalis
