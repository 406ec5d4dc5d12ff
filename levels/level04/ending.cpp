// The level's captions, the Power Switch's task, and the ending: closing the
// task panel once the vent is open plays the cut-scene in the room, whose end
// (or its skip) starts the level-complete animation.
#include "levels/level04/level04.hpp"

namespace level04 {

using platform::Clip;
using platform::Event;

// ---- captions: each replaces the one before with its own full time -------------------------

void Mgamecontainer4::MFun10() { showCaption(9, 4000); }
void Mgamecontainer4::MFun12() { showCaption(10, 4000); }
void Mgamecontainer4::MFun14() { showCaption(13, 4000); }
void Mgamecontainer4::MFun166() { showCaption(17, 2000); }
void Mgamecontainer4::MFun54() { showCaption(19, 4000); }
void Mgamecontainer4::MFun52a() { showCaption(23, 4000); }

// ---- tasks ----------------------------------------------------------------------------------

void Mgamecontainer4::landingSteps(int place, int32_t item) {
  LevelEngine::landingSteps(place, item);
  if (item == 12 && var("tasvar1") < 1) {
    setVar("tasvar1", 1);
    taskappearfun();
  }
}

// ---- the ending cut-scene --------------------------------------------------------------------

void Mgamecontainer4::armCutscene() {
  Clip& cut = game().mc("cutscene4");
  cut.visible = false;
  onLabel(cut, "a1", &Mgamecontainer4::cutscene4fun1);
  onLabel(cut, "a2", &Mgamecontainer4::cutscene4fun2);
  onLabel(cut, "s1", &Mgamecontainer4::cutscene4s1fun2);
  onLabel(cut, "s2", &Mgamecontainer4::cutscene4s2fun2);
  if (Clip* skip = childClip(&cut, "skip")) onPress(*skip, &Mgamecontainer4::cutskipfun);
}

void Mgamecontainer4::lastTaskClosed() {
  Clip* cut = sceneClip("cutscene4");
  if (!cut) {
    LevelEngine::lastTaskClosed();
    return;
  }
  cut->visible = true;
  cut->gotoAndPlay(2);
  removel();
  // The finished level can't be skipped from the HUD while its ending plays.
  holdHudForEnding();
  playsound("Marrowsnd");
}

void Mgamecontainer4::cutscene4fun1() {
  Clip* cut = sceneClip("cutscene4");
  if (!cut) return;
  cut->stop();
  languageOf(childClip(cut, "skip"), {"txt"});
}

void Mgamecontainer4::cutscene4fun2() {
  Clip* cut = sceneClip("cutscene4");
  if (!cut) return;
  cut->stop();
  languageOf(childClip(cut, "skip"), {"txt"});
  armLevelComplete();
}

void Mgamecontainer4::cutscene4s1fun2() { playsoundk("movetola"); }
void Mgamecontainer4::cutscene4s2fun2() { playsoundk("alwalk"); }

void Mgamecontainer4::cutskipfun(Event&) {
  Clip* cut = sceneClip("cutscene4");
  if (!cut) return;
  cut->visible = false;
  cut->gotoAndStop("a2");
}

}  // namespace level04
