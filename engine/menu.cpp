// The in-level menu panel (HUD) and settings panel (puzzle panel), both
// pausing the clock while open, and the level's sound: the music loop and two
// effect players, each gated by the shell's switches at the moment of the call.
#include <climits>

#include "engine/level_engine.hpp"
#include "platform/runtime.hpp"
#include "platform/tween.hpp"

namespace vortalis {

using platform::Clip;
using platform::DisplayObject;
using platform::Event;

namespace {

// Moves the panel at once (a tween of no duration) and then runs `done`.
void jump(DisplayObject& panel, const DisplayObject& mark, double scale, std::function<void()> done) {
  platform::tween(panel, 0, platform::TweenTo{.x = mark.x, .y = mark.y, .scaleX = scale, .scaleY = scale},
                  platform::Ease::QuadOut, std::move(done));
}

}  // namespace

// ---- the menu panel ----------------------------------------------------------------

// A panel opened last lies above: the menu, drawn below the play screen's task
// panel and note, closes them first. The task panel closes as its own close
// button would, so that what follows a close (the level's end included) still
// follows.
bool LevelEngine::clearForMenu(Event& e) {
  if (!gameMc) return false;
  if (DisplayObject* note = gameMc->getChildByName("mcHintContainer")) note->visible = false;
  DisplayObject* tasks = gameMc->getChildByName("taskcompl");
  if (!tasks || !tasks->visible) return false;
  bool ending = finalTaskDone() || endingDue();
  taskclosefun(e);
  if (ending) return true;
  tasks->visible = false;  // at once, not after its closing animation
  return false;
}

void LevelEngine::onclickMenu(Event& e) {
  if (!mcGamePlayUI) return;
  GlowVisFalseFun();
  reomvFin = false;
  playsound("Marrowsnd");
  Clip& ui = hud();
  Clip& panel = ui.mc("menuPanel");
  platform::Handle<LevelEngine> self(this);
  if (!panel.visible) {
    if (clearForMenu(e)) return;
    game().child("HideMc").visible = true;
    pausevar = true;
    onPress(panel.child("cbtn"), &LevelEngine::outMenu);
    // A level without a level skip shows no skip button.
    panel.child("skip_btn").visible = menuSkipsLevel;
    if (menuSkipsLevel) onPress(panel.child("skip_btn"), &LevelEngine::levelskipfun);
    onPress(panel.child("taskbtn"), &LevelEngine::taskfun);
    DisplayObject& menu = ui.child("Menu");
    panel.x = menu.x;
    panel.y = menu.y;
    panel.scaleX = panel.scaleY = 0.2;
    bgsoundon = shellMusic();
    effctsound = shellEffects();
    panel.visible = true;
    enablefalse();
    jump(panel, ui.child("cen"), 3, [self] {
      if (LevelEngine* level = self.get()) level->MOncompleteFunction2();
    });
  } else {
    game().child("HideMc").visible = false;
    enablefalse();
    jump(panel, ui.child("Menu"), 0.2, [self] {
      if (LevelEngine* level = self.get()) level->MOncompleteFunction3();
    });
  }
}

void LevelEngine::MOncompleteFunction2() {
  enabletrue();
  SupFun();
  if (!mcGamePlayUI) return;
  Clip& panel = hud().mc("menuPanel");
  onPress(panel.child("cbtn"), &LevelEngine::outMenu);
  if (gameMc) game().child("HideMc").visible = true;
  onPress(panel.child("btnMute"), &LevelEngine::soundActions);
  onPress(panel.child("btnMute1"), &LevelEngine::soundActions1);
  showSoundToggles();
}

void LevelEngine::outMenu(Event&) {
  if (!mcGamePlayUI) return;
  playsound("Mclosebtn");
  game().child("HideMc").visible = false;
  enablefalse();
  platform::Handle<LevelEngine> self(this);
  jump(hud().child("menuPanel"), hud().child("Menu"), 0.2, [self] {
    if (LevelEngine* level = self.get()) level->MOncompleteFunction3();
  });
}

void LevelEngine::MOncompleteFunction3() {
  enabletrue();
  pausevar = false;
  if (mcGamePlayUI) hud().child("menuPanel").visible = false;
}

// ---- the settings panel -------------------------------------------------------------

void LevelEngine::onclickMenuSET(Event& e) {
  GlowVisFalseFun();
  reomvFin = false;
  playsound("Marrowsnd");
  SupFun();
  if (!settingMc) return;
  Clip& panel = *settingMc.get();
  if (!panel.visible) {
    if (clearForMenu(e)) return;
    pausevar = true;
    onPress(panel.child("cbtn"), &LevelEngine::outMenuClose);
    onPress(panel.child("taskbtn"), &LevelEngine::taskfun);
    bgsoundon = shellMusic();
    effctsound = shellEffects();
    panel.visible = true;
    SupFun();
    onPress(panel.child("btnMute"), &LevelEngine::soundActions);
    onPress(panel.child("btnMute1"), &LevelEngine::soundActions1);
    showSoundToggles();
  } else {
    enabletrue();
    pausevar = false;
    panel.visible = false;
  }
}

void LevelEngine::outMenuClose(Event&) {
  playsound("Mclosebtn");
  enabletrue();
  pausevar = false;
  if (settingMc) settingMc->visible = false;
}

// ---- the level's own toggles ----------------------------------------------------------

void LevelEngine::soundActions(Event&) {
  if (bgsoundon) {
    bgsoundon = false;
  } else {
    bgsoundon = true;
    gamesound();
    if (pauseMc) pauseMc->gotoAndStop(1);
  }
  showSoundToggles();
  SupFun();
}

void LevelEngine::soundActions1(Event&) {
  effctsound = !effctsound;
  showSoundToggles();
  SupFun();
  playsound("Mclosebtn");
}

// Frame 1 on, frame 2 off, as the interface's own switches.
void LevelEngine::showSoundToggles() {
  Clip* panels[] = {mcGamePlayUI ? childClip(hud(), "menuPanel") : nullptr, settingMc.get()};
  for (Clip* panel : panels) {
    if (!panel) continue;
    if (Clip* music = childClip(panel, "btnMute"); music && music->totalFrames() > 1) music->gotoAndStop(bgsoundon ? 1 : 2);
    if (Clip* effects = childClip(panel, "btnMute1"); effects && effects->totalFrames() > 1)
      effects->gotoAndStop(effctsound ? 1 : 2);
  }
}

// ---- sound ------------------------------------------------------------------------------

void LevelEngine::gamesound() {
  if (shellMusic()) {
    std::string name = musicName.empty() ? "MsoundBg" + std::to_string(levelNumber()) : musicName;
    // One music channel at a time: a second start replaces the first.
    if (auto music = platform::librarySound(name)) {
      if (mySoundChanel) mySoundChanel->stop();
      mySoundChanel = music->play(0, INT_MAX, mySoundTransform);
    }
  } else if (mySoundChanel) {
    mySoundChanel->stop();
  }
}

// A name that no package holds is reported whether or not effects are on.
void LevelEngine::playsound(const std::string& name) {
  ++answers_;
  auto s = platform::librarySound(name);
  if (!shellEffects()) return;
  // A name with no library sound stops the channel.
  if (s) {
    mySoundChanel1 = s->play(0, 0, mySoundTransform1);
    if (oneEffectsChannel) mySoundChanelk = mySoundChanel1;
  } else if (mySoundChanel1)
    mySoundChanel1->stop();
}

void LevelEngine::playsoundk(const std::string& name) {
  ++answers_;
  auto s = platform::librarySound(name);
  if (shellEffects() && s) mySoundChanelk = s->play(0, 0, mySoundTransformk);
}

void LevelEngine::stopSound() {
  if (mySoundChanelk) mySoundChanelk->stop();
}

void LevelEngine::glowsound() { playsound("Mglowsnd1"); }
void LevelEngine::glowsound1() { playsound("Mglowsnd2"); }

}  // namespace vortalis
