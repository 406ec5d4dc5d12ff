// The play clock, the pause overlay, progress, and the one press handler that
// moves the player between scenes by the names of what was pressed.
#include <cmath>

#include "engine/level_engine.hpp"
#include "platform/runtime.hpp"

namespace vortalis {

using platform::Clip;
using platform::DisplayObject;
using platform::Event;

// Starts or resumes play: clears the way back, restarts sound and clock, hooks up the press
// handler and shows the scene in currentlabel. The vars themselves are not reset here.
void LevelEngine::startgame() {
  ScrollbarContentExampleView();
  backFrame.clear();
  lastFrame.clear();
  lastobj.clear();
  hintfuncom();
  pausevar = false;
  effctsound = shellEffects();
  bgsoundon = shellMusic();
  gamesound();
  // interaction() overwrites id with a new interval, so the old one has to be cleared first.
  // Otherwise a second start would leave two timers running, and the clock would gain two seconds
  // per second.
  platform::clearTimer(id);
  id = 0;
  interaction();
  inventaryitemcount = 34;
  hideinventary();
  inerwindowfun();
  Clip& play = game();
  play.addEventListener(platform::ev::mouseDown, static_cast<LevelBase*>(this), &LevelBase::zoomFun);
  // The predicate is stored in the play clip and may be asked after the engine is gone; the handle
  // then yields null and the answer is false.
  play.answersPressOn = [self = platform::Handle<LevelEngine>(this)](const platform::DisplayObject& target) {
    const LevelEngine* level = self.get();
    return level && level->zoomAnswers(target);
  };
  // A record that names no scene of this level resumes in the first room.
  if (!play.hasLabel(currentlabel)) currentlabel = "main1";
  play.gotoAndStop(currentlabel);
  for (int k = 1; k <= 34; ++k) {
    Clip* s = slot(k);
    if (!s) continue;
    if (DisplayObject* box = s->getChildByName("txtbox")) {
      box->visible = false;
      box->mouseEnabled = false;
    }
  }
  if (endingDue()) armLevelComplete();
}

// Starts the one-second tick and keeps its timer in id for startgame to clear. The time text goes
// back to 00:00 only when there is no saved game.
void LevelEngine::interaction() {
  id = platform::setInterval(1000, [this] { timerfun(); }, platform::Guard(this));
  if (!gameSaved() && mcGamePlayUI) {
    if (auto* time = dynamic_cast<platform::TextField*>(mcGamePlayUI->getChildByName("timeText"))) time->text = "00:00";
  }
  updateCoins();
}

// Ticks that come during a pause or on the "cong" scene are dropped, not made up later. Minutes do
// not roll over into hours: 125 seconds split into 2 and 5, and 3600 seconds into 60 and 0.
void LevelEngine::timerfun() {
  if (pausevar || !gameMc || gameMc->currentLabel() == "cong") return;
  if (clockStopsWithMenu && mcGamePlayUI && hud().child("menuPanel").visible) return;
  int32_t seconds = static_cast<int32_t>(timeCount) + 1;
  timeCount = seconds;
  store("timeCount", seconds);
  sec = twoDigits(seconds % 60);
  min = twoDigits(seconds / 60);
  if (mcGamePlayUI) {
    if (auto* time = dynamic_cast<platform::TextField*>(mcGamePlayUI->getChildByName("timeText")))
      time->text = min.toText() + ":" + sec.toText();
  }
}

void LevelEngine::pauseGame(Event&) {
  // The overlay must not open over the menu panel: closing that panel clears pausevar, which would
  // set the clock running under the overlay.
  if (!mcGamePlayUI || hud().mc("menuPanel").visible) return;
  GlowVisFalseFun();
  pausevar = true;
  pauseMc->visible = true;
  pauseMc->gotoAndStop(2);
  platform::stopAllSounds();
  onPress(pauseMc->child("MC"), &LevelEngine::repausefun);
}

void LevelEngine::repausefun(Event&) {
  pausevar = false;
  pauseMc->visible = false;
  pauseMc->gotoAndStop(1);
  // pauseGame stopped all sounds, so the music has to be started anew; gamesound does so only if
  // the shell's music switch is on.
  gamesound();
}

// Chooses the move from the name of the pressed object alone. A scroll arrow only clears caption
// and hints, as its name matches no branch of the chain below. A name handled here must also be
// accepted by zoomAnswers, and the other way round.
void LevelEngine::zoomFun(Event& e) {
  if (!e.target) return;
  const std::string name = e.target->name;
  Clip& play = game();

  if (name == "mcDownRight" || name == "mcUpLeft") {
    if (scrollArrowClicks) playsound("Marrowsnd");
    // A scroll arrow cuts the caption short, also where clearing the hint
    // displays leaves it on screen.
    if (DisplayObject* caption = play.getChildByName("Mtxt")) caption->visible = false;
    if (InvenHintpath_mc && InvenHintpath_mc->currentFrame() >= 10 && GetFinNo != 0) TYROncompleteFunction();
    GlowVisFalseFun();
  }

  if (name == "downbtn") {
    if (backCutsSound) stopSound();
    showPlayBar();
    reomvFin = false;
    if (mcGamePlayUI) hud().child("walkbtn1").visible = false;
    GlowVisFalseFun();
    if (DisplayObject* caption = play.getChildByName("Mtxt")) caption->visible = false;
    if (!closeSound.empty()) playsound(closeSound);
    // Inside the sub-view clip, a press on back from "a3" or "a4" returns to "a1" and stays in the
    // scene. In other cases play goes to backFrame, or stays put if that label does not exist.
    Clip* inner = play.currentLabel() == subViewScene ? dynamic_cast<Clip*>(play.getChildByName(subViewClip)) : nullptr;
    if (inner && (inner->currentLabel() == "a3" || inner->currentLabel() == "a4"))
      inner->gotoAndStop("a1");
    else if (play.hasLabel(backFrame))
      play.gotoAndStop(backFrame);
    hintfuncom();
  } else if (name == "closeBtn") {
    GlowVisFalseFun();
    GetLastBox();
    if (!closeSound.empty()) playsound(closeSound);
    // Shows the object named by lastobj in the inventory content again once its view is closed.
    if (DisplayObject* held = mcContent ? mcContent->find("mcContainer." + lastobj) : nullptr) held->visible = true;
    if (invUI_mc) {
      for (int k = 1; k <= 34; ++k)
        if (auto* cell = dynamic_cast<Clip*>(invUI_mc->getChildByName("cell" + std::to_string(k)))) cell->gotoAndStop(1);
    }
    closeViewRemovals();
    GroupObjFun();
    if (play.hasLabel(lastFrame)) play.gotoAndStop(lastFrame);
  } else if (name == "main1" || name == "main2" || name == "main3" || name == "main4") {
    GlowVisFalseFun();
    if (sceneMoveClicks && roomMoveClicks) playsound("Marrowsnd");
    play.gotoAndStop(name);
  } else if (name.find("zoom") != std::string::npos && !name.starts_with("f") && play.hasLabel(name)) {
    GlowVisFalseFun();
    // HID becomes the index of the scene in main2Arr: if entry 3 holds the pressed name, HID is 3.
    // When no entry matches, HID keeps its former value.
    for (int k = 1; k <= 9; ++k) {
      if (main2Arr.at(k).isText() && main2Arr.at(k).asText() == name) {
        HID = k;
        break;
      }
    }
    reomvFin = false;
    if (sceneMoveClicks) playsound("Marrowsnd");
    play.gotoAndStop(name);
  }
}

// Tells whether zoomFun would act on a press on this target, without doing anything. A zoom name
// counts only if the play clip has a label of that name.
bool LevelEngine::zoomAnswers(const platform::DisplayObject& target) const {
  const std::string& name = target.name;
  if (name == "mcDownRight" || name == "mcUpLeft" || name == "downbtn" || name == "closeBtn") return true;
  if (name == "main1" || name == "main2" || name == "main3" || name == "main4") return true;
  return name.find("zoom") != std::string::npos && !name.starts_with("f") && gameMc && gameMc->hasLabel(name);
}

void LevelEngine::inerwindowfun() {}

// Brings back the play interface that openPuzzlePanel hid, and hides the puzzle panel in its
// place.
void LevelEngine::showPlayBar() {
  if (mcGamePlayUI) mcGamePlayUI->visible = true;
  if (mcContent) mcContent->visible = true;
  if (_mcScrollbar) _mcScrollbar->visible = true;
  if (puzzle_design) puzzle_design->visible = false;
}

void LevelEngine::NProgresscheck() {
  // The threshold is compared with the count before the step is added. With a threshold of 50, a
  // step of 4 and a late step of 5, a count of 49 goes to 53, but 50 goes to 55.
  bool late = progressStepLate > 0 && var("procount") >= progressLateFrom;
  setVar("procount", var("procount") + (late ? progressStepLate : progressStep));
  NProgresscheck1();
}

bool LevelEngine::progressFinal() const { return !progressFinalField.empty() && var(progressFinalField) >= 1; }

void LevelEngine::NProgresscheck1() {
  if (!mcGamePlayUI) return;
  Clip& bar = hud().mc("progressbar");
  bar.stop();
  // The bar's fill grows with its frame: none before the first step.
  DisplayObject* fill = bar.getChildByName("fill");
  int points = var("procount");
  if (fill) fill->scaleX = 0;
  // With no points the fill stays at zero width, and the bar's frame, its text and pcount are left
  // as they were.
  if (points < 1) return;
  double total = bar.totalFrames();
  // Rounds to the nearest whole percent, halves upward: 1 of 8 is 12.5 and gives 13.
  auto percent = [total](double n) { return static_cast<int>(std::floor(n / total * 100 + 0.5)); };
  if (progressFinal())
    bar.gotoAndStop(bar.totalFrames());
  else
    bar.gotoAndStop(std::max(1, percent(points)));
  // Fill and text are taken from the frame reached, not from the points, so that a final bar on
  // its last frame shows a full fill and 100. On a bar of 100 frames, 37 points give frame 37, a
  // scale of 0.37 and the text 37.
  if (fill) fill->scaleX = bar.currentFrame() / total;
  if (auto* text = dynamic_cast<platform::TextField*>(bar.getChildByName("Txt")))
    text->text = std::to_string(percent(bar.currentFrame()));
  if (pcountFromProgress) {
    pcount = percent(bar.currentFrame());
    store("pcount", pcount);
  }
}

}  // namespace vortalis
