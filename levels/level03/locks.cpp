// The two dial locks of the room: the power lock "zoom52" (four dials, with
// the puzzle panel's skip, video, reset and instructions) and the locker
// "zoom5" (three dials that open only after the phone's last page, holding the
// Access card and the Defuse chip); and the level's two item uses.
#include "levels/level03/level03.hpp"

namespace level03 {

using platform::Clip;
using platform::DisplayObject;
using platform::Event;

// ---- the power lock ------------------------------------------------------------------------

void Mgamecontainer3::zoom52Handler() {
  enterZoom("main1");
  playsound("Mpasscurrent");
  if (mcGamePlayUI) mcGamePlayUI->visible = false;
  Clip& lock = game().mc("mc1");
  onLabel(lock, "a1", &Mgamecontainer3::mc1fun1);
  onLabel(lock, "a2", &Mgamecontainer3::mc1fun2);
}

void Mgamecontainer3::zoom13Handler() {
  enterScene();
  game().gotoAndStop("zoom52");
}

void Mgamecontainer3::mc1fun1() {
  Clip* lock = inScene("zoom52") ? sceneClip("mc1") : nullptr;
  if (!lock) return;
  lock->stop();
  if (Clip* text = sceneClip("exa")) {
    text->stop();
    showLanguage(*text);
  }
  // A lock already open shows open and counts no second step.
  if (var("puzzle1") >= 1)
    lock->gotoAndStop(lock->totalFrames());
  else
    openLock(lock, 4, "puzzle1", ansarr2, "", "a1", "b", "", sceneClip("lock1"), var("puzzle1"), "a1", "b");
  // The puzzle panel comes up in the HUD's place.
  startpuzz52();
}

void Mgamecontainer3::startpuzz52() {
  if (!puzzle_design || !inScene("zoom52")) return;
  platform::Handle<Mgamecontainer3> self(this);
  openPuzzlePanel(2, "main1", true, [self](Event& e) {
    if (Mgamecontainer3* level = self.get()) level->resetbtnfun4(e);
  });
  // The panel stands where the HUD stood.
  if (mcGamePlayUI) mcGamePlayUI->visible = false;
}

void Mgamecontainer3::mc1fun2() {
  if (inScene("zoom52")) {
    if (DisplayObject* sign = game().getChildByName("lock1")) sign->visible = false;
  }
  if (var("puzzle1") != 1) return;
  platform::Handle<Mgamecontainer3> self(this);
  after(300, [self] {
    Mgamecontainer3* level = self.get();
    if (!level || !level->inScene("zoom52")) return;
    level->game().gotoAndStop("main1");
    level->playsound("wireon");
  });
}

void Mgamecontainer3::resetbtnfun4(Event&) {
  playsound("Marrowsnd");
  game().gotoAndStop("zoom13");
}

// ---- the locker -------------------------------------------------------------------------------

void Mgamecontainer3::zoom5Handler() {
  enterZoom("main1");
  playsound("Mpasscurrent");
  Clip& locker = game().mc("mc5");
  onLabel(locker, "a1", &Mgamecontainer3::mc5fun1);
  onLabel(locker, "a2", &Mgamecontainer3::mc5fun2);
  onLabel(locker, "s1", &Mgamecontainer3::mc5s1fun2);
  if (var("puzzle5") < 1) MFun53();
}

void Mgamecontainer3::MFun53() {
  showCaption(13);
  playsound("Mtouchh");
}

void Mgamecontainer3::mc5fun1() {
  enabletrue();
  Clip* locker = sceneClip("mc5");
  if (!locker) return;
  locker->stop();
  if (var("puzzle5") >= 1)
    locker->gotoAndStop(locker->totalFrames());
  else if (inScene("zoom5"))
    openLock(locker, 3, "puzzle5", ansarr5, "ipuzzle3", "a1", "b", "Marrowsnd", sceneClip("lock5"), var("puzzle5"),
             "a1", "b");
}

void Mgamecontainer3::mc5s1fun2() { playsoundk("door"); }

void Mgamecontainer3::mc5fun2() {
  Clip* locker = sceneClip("mc5");
  if (!locker) return;
  locker->stop();
  enabletrue();
  // The phone has told what it knows; the first time it leaves the bag the
  // player is told where it went.
  bool mobileInBag = false;
  for (int k = 1; k <= 34; ++k) {
    Clip* s = slot(k);
    if (s && s->visible && s->currentFrame() == 1) mobileInBag = true;
  }
  visiblefalse(1);
  if (mobileInBag && inScene("zoom5")) showCaption(14);
  if (!inScene("zoom5")) return;
  // The lock's sign goes; the Access card and the Defuse chip can be taken.
  game().child("lock5").visible = false;
  Clip& card = locker->mc("obj2");
  offerPickup(&card, 1, 3, "puzzle5", 2);
  Clip& chip = locker->mc("obj3");
  offerPickup(&chip, 2, 2, "puzzle15");
}

// ---- item use ------------------------------------------------------------------------------

void Mgamecontainer3::itemUseRules() {
  Clip* dragged = hmc.get();
  if (!dragged || !gameMc) return;
  auto use = [&](const char* target, int32_t item, const char* field) {
    Clip* clip = sceneClip(target);
    DisplayObject* zone = clip ? clip->getChildByName("hit") : nullptr;
    if (!zone || !dragged->hitTestObject(*zone)) return;
    objectHitFunction(item, field, clip, "a1", "hack", var(field));
  };
  if (inScene("zoom6")) use("mc6", 2, "puzzle6");
  // The card works once the message that follows the hack was opened.
  if (inScene("zoom7") && var("puzzle20") >= 1) use("mc7", 3, "puzzle7");
}

}  // namespace level03
