// The level's end: the level-complete animation, the stop of play, the end
// panel at "cong" with stars and score from the play time, the hand-over of
// the result to the shell, the emptied record and Play again.
#include <cmath>

#include "engine/level_engine.hpp"
#include "platform/runtime.hpp"
#include "shell/game_shell.hpp"

namespace vortalis {

using platform::Clip;
using platform::DisplayObject;
using platform::Event;

namespace ev = platform::ev;

// ---- the level-complete animation and the stop of play ----------------------------------

void LevelEngine::startlevel_comps() {
  enablefalse();
  if (level_comps) level_comps->gotoAndPlay(2);
  playsound("levelendsound");
}

void LevelEngine::stoplevel_comps() {
  if (level_comps) level_comps->stop();
  removel();
  after(levelEndDelay, [this] {
    if (gameMc) gameMc->gotoAndStop("cong");
  });
}

void LevelEngine::removel() {
  platform::stopAllSounds();
  platform::clearTimer(id);
  id = 0;
  for (int k = 1; k <= inventaryitemcount && k <= 34; ++k)
    if (Clip* s = slot(k)) s->removeEventListener(ev::mouseDown, static_cast<LevelBase*>(this), &LevelBase::downFun);
  if (!gameMc) return;
  LevelBase* self = this;
  gameMc->removeEventListener(ev::mouseLeave, self, &LevelBase::upFun1);
  gameMc->removeEventListener(ev::mouseUp, self, &LevelBase::upFun);
  gameMc->removeEventListener(ev::mouseDown, self, &LevelBase::zoomFun);
}

void LevelEngine::holdHudForEnding() {
  if (!mcGamePlayUI) return;
  mcGamePlayUI->mouseEnabled = false;
  mcGamePlayUI->mouseChildren = false;
}

// ---- stars and score ----------------------------------------------------------------------

std::pair<int, double> LevelEngine::finishOf(double t, double par) {
  int stars = t <= par ? 5 : t <= par + 300 ? 4 : t <= 2 * par ? 3 : 0;
  double score = t <= par ? 4000 + (t - par) : 4000 - (t - par);
  return {stars, std::floor(score + 0.5)};
}

// ---- the end panel ---------------------------------------------------------------------------

void LevelEngine::congHandler() {
  Clip& play = game();
  // The play clip takes presses again, for the end panel's buttons in it.
  enabletrue();
  auto panel = getClip("MfgameCong");
  Clip& holder = play.mc("congUI");
  holder.addChild(panel);
  mcGameCong = panel;
  // The completion screen lies over the rest of the play clip, the HUD and
  // the inventory bar among it, and the HUD takes no presses under it.
  play.addChild(&holder);
  holdHudForEnding();
  // Stars and score come from the play time, read here before resets() below sets the clock
  // back to 0.
  auto [stars, score] = finishOf(timeCount, OverAllTime);
  scoreValue = score;
  GameShell* s = shell();
  if (s) s->starCount = stars;
  // ClearShar writes the play time on the panel.
  if (s) s->ClearShar();
  onPress(panel->child("playagnbtn1"), &LevelEngine::playagnfn);
  // The score shows once its animation has run for 1.5 s.
  DisplayObject& text = panel->child("score1");
  DisplayObject& animation = panel->child("scoreani");
  text.visible = false;
  animation.visible = true;
  platform::Handle<DisplayObject> heldText(&text), heldAnimation(&animation);
  after(1500, [heldText, heldAnimation] {
    if (DisplayObject* t = heldText.get()) t->visible = true;
    if (DisplayObject* a = heldAnimation.get()) a->visible = false;
  });
  if (auto* field = dynamic_cast<platform::TextField*>(&text)) field->text = platform::numberToText(score);
  // The shell records the finish (stars, progress, the completion map) and empties the saved game.
  if (s) s->shared_object(s->walkNO, static_cast<int>(score));
  // The level's state and its saved record are emptied, for a fresh start next time.
  resets();
  clean();
}

void LevelEngine::playagnfn(Event&) {
  playsound("Marrowsnd");
  resets();
  clean();
  game().gotoAndStop("start");
}

}  // namespace vortalis
