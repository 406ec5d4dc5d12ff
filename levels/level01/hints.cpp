// Level 1's hints: the room's decision, the close-ups' decision, how level 1
// shows them (no click of their own, a short hand glide with the input
// locked), the puzzle instructions and the panel puzzles' hint button. During
// the tutorial every charged hint is shown free and nothing is recorded; each
// hint display marks the automatic hint as done until the player acts again.
#include <string>

#include "levels/level01/level01.hpp"
#include "platform/runtime.hpp"
#include "platform/tween.hpp"
#include "shell/game_shell.hpp"

namespace level01 {

using platform::Clip;
using platform::DisplayObject;
using platform::Event;

namespace {

// The text container's frame of a puzzle's instructions, by scene.
int instructionsFrame(const std::string& scene) {
  if (scene == "zoom51") return 8;
  if (scene == "zoom52") return 7;
  if (scene == "zoom5") return 9;
  if (scene == "zoom7") return 10;
  return 0;
}

}  // namespace

// ---- the hint button ---------------------------------------------------------------------

void Mgamecontainer1::BghintFun(Event& e) {
  if (!tutorialOver()) return;
  LevelEngine::BghintFun(e);
  playsound("Marrowsnd");
}

// ---- the room's decision --------------------------------------------------------------------

// Once the character is met, the first row that holds; before that, and in
// every other scene, the close-up decision.
void Mgamecontainer1::HintCountFun1() {
  GlowVisFalseFun();
  HEnterCom = false;
  if (game().currentLabel() != "main1" || var("puzzle9") < 1) {
    conditionCheck();
    return;
  }
  Clip& door = game().mc("door2");
  if (door.currentFrame() == door.totalFrames()) return freePointer(32);
  if (game().child("puzdemo").visible) return freePointer(31);
  if (var("puzzle1") >= 1 && var("puzzle2") <= 1) return goTo(4);
  if (var("puzzle2") >= 2 && var("puzzle3") < 2) return goTo(5);
  if (var("puzzle4") >= 2 && var("puzzle5") < 4) return goTo(2);
  if (var("puzzle5") >= 4 && var("puzzle6") < 4) return goTo(3);
  for (int k = 1; k <= hotspotCount; ++k) {
    DisplayObject* spot = game().getChildByName("zoom" + main1Arr.at(static_cast<std::size_t>(k)).toText());
    if (!spot || !spot->visible || seeHintArr.at(static_cast<std::size_t>(k)).toInt() != 0) continue;
    HID = k;
    ComeId = 0;
    HEnterCom = true;
    if (!tutorialOver() || owned("SarrShownHint", std::to_string(levelNumber()) + std::to_string(k)))
      showHint();
    else if (vortalis::GameShell* s = shell())
      s->deductHintPuzzleCoins(answer(&LevelEngine::funHintCallBackFunction), levelNumber(), k, 0);
    return;
  }
}

// ---- the close-ups' decision ------------------------------------------------------------------

void Mgamecontainer1::conditionCheck() {
  hintnewvar = true;
  Clip& play = game();
  const std::string scene = play.currentLabel();
  const bool tutorial = !tutorialOver();
  auto stateOf = [&play](const char* clip) {
    Clip* c = childClip(&play, clip);
    return c ? c->currentLabel() : std::string();
  };
  if (scene == "zoom1") {
    if (var("puzzle1") == 0) return freePointer(2);
    return backPointer();
  }
  if (scene == "zoom2") {
    const std::string locker = stateOf("mc2");
    if (locker == "a1") {
      if (var("puzzle1") == 0) return goTo(1);
      if (var("puzzle2") == 0) return itemHint(1, 1);
    } else if (locker == "a2") {
      if (var("puzzle2") <= 1) return freePointer(3);
      return backPointer();
    }
    return;
  }
  if (scene == "zoom3") {
    const std::string box = stateOf("mc3");
    if (box == "a1") {
      if (var("puzzle1") == 0) return goTo(1);
      if (var("puzzle2") <= 1) return goTo(4);
      if (var("puzzle3") == 0) return itemHint(2, 1);
    } else if (box == "a3") {
      return backPointer();
    }
    return;
  }
  if (scene == "zoom4") {
    if (stateOf("mc4") == "a3") backPointer();
    return;
  }
  if (scene == "zoom51" || scene == "zoom52") {
    if (tutorial) {
      if (hintcount < 1) {
        freePointer(21);
        hintcount = 1;
        return;
      }
      return freePointer(20);
    }
    if (scene == "zoom51" && var("puzzle3") == 1) return instructionHint(101);
    if (scene == "zoom52" && var("puzzle4") == 1) return instructionHint(100);
    return;
  }
  if (scene == "zoom5") {
    const std::string monitor = stateOf("mc5");
    static const char* const states[] = {"a1", "a2", "a3", "a4"};
    for (int k = 0; k < 4; ++k) {
      if (monitor != states[k]) continue;
      if (var("puzzle5") == k) freePointer(4);
      return;
    }
    if (tutorial) return backPointer();
    return goTo(3);
  }
  if (scene == "zoom6") {
    if (var("puzzle5") != 4 && var("puzzle27") != 1) return goTo(2);
    if (var("puzzle6") == 0) return freePointer(15);
    if (tutorial && stateOf("mc6") == "a2") return revealHint("mc6");
    if (var("puzzle6") == 1) return instructionHint(9);
    if (var("puzzle6") == 2 || var("puzzle6") == 3) return freePointer(15);
    if (var("puzzle1") == 0) return goTo(1);
    if (var("puzzle2") <= 1) return goTo(4);
    if (var("puzzle3") != 2) return goTo(5);
    if (tutorial) return backPointer();
    if (var("puzzle5") >= 4 && var("puzzle27") >= 1 && var("puzzle6") >= 4 && var("puzzle7") == 0) return goTo(7);
    return;
  }
  if (scene == "zoom7") {
    if (var("puzzle5") != 4 || var("puzzle27") != 1) return goTo(2);
    if (var("puzzle6") != 4) return goTo(3);
    if (tutorial) return revealHint("mc7");
    if (var("puzzle7") == 0) return instructionHint(9);
  }
}

// ---- the hint shapes ----------------------------------------------------------------------------

void Mgamecontainer1::goTo(int32_t index) {
  backGoLabel = "main1";
  HID = index;
  zoomID = index;
  ComeId = 2;
  HEnterCom = true;
  ShowHintCheckzoom();
}

void Mgamecontainer1::itemHint(int32_t item, int32_t id) {
  invDisNo = item;
  zoomID = id;
  ComeId = 1;
  HEnterCom = true;
  ShowHintCheckzoom();
}

void Mgamecontainer1::instructionHint(int32_t id) {
  zoomID = id;
  ComeId = 4;
  HEnterCom = true;
  ShowHintCheckzoom();
}

void Mgamecontainer1::freePointer(int32_t n) {
  DummyNo = n;
  HEnterCom = true;
  DummyHandVis();
}

void Mgamecontainer1::backPointer() {
  HEnterCom = true;
  DownVisible();
}

// The tutorial's own hint clip inside the close-up's clip, free.
void Mgamecontainer1::revealHint(const char* clip) {
  HEnterCom = true;
  if (Clip* c = childClip(&game(), clip)) {
    if (DisplayObject* hint = c->getChildByName("hint")) hint->visible = true;
  }
}

// ---- paying and showing ---------------------------------------------------------------------------

void Mgamecontainer1::ShowHintCheckzoom() {
  if (!tutorialOver()) {
    showHint();
    return;
  }
  LevelEngine::ShowHintCheckzoom();
}

void Mgamecontainer1::showHint() {
  if (ComeId == 4) hintnewvar = false;
  LevelEngine::showHint();
}

void Mgamecontainer1::BGHintGlow() {
  hintnewvar = false;
  closecheck = false;
  LevelEngine::BGHintGlow();
}

void Mgamecontainer1::DummyHandVis() {
  hintnewvar = false;
  closecheck = false;
  LevelEngine::DummyHandVis();
}

void Mgamecontainer1::InvenHintVis() {
  hintnewvar = false;
  closecheck = false;
  LevelEngine::InvenHintVis();
}

void Mgamecontainer1::DownVisible() {
  hintnewvar = false;
  closecheck = true;
  LevelEngine::DownVisible();
}

// The hand glides with the input of the level locked.
void Mgamecontainer1::glideStarts() { enablefalse(); }
void Mgamecontainer1::glideEnds() { enabletrue(); }

// ---- the puzzle panel's instructions and hint buttons -----------------------------------------------

void Mgamecontainer1::identyFun(Event&) {
  GlowVisFalseFun();
  if (!tutorialOver() && hintcount < 1) return;
  Clip& play = game();
  Clip& container = play.mc("mcHintContainer");
  container.visible = true;
  playsound("Marrowsnd");
  if (int frame = instructionsFrame(play.currentLabel())) container.gotoAndStop(frame);
  if (Clip* text = childClip(&container, "txt1")) showLanguage(*text);
}

void Mgamecontainer1::NBghintFun(Event&) {
  GlowVisFalseFun();
  if (!tutorialOver() && hintcount >= 1) {
    Clip& play = game();
    Clip& container = play.mc("mcHintContainer");
    container.visible = true;
    const std::string scene = play.currentLabel();
    if (container.hasLabel(scene)) container.gotoAndStop(scene);
    if (Clip* text = childClip(&container, "txt")) showLanguage(*text);
    return;
  }
  conditionCheck();
}

}  // namespace level01
