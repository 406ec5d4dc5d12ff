// Level 1's hints: the room's decision, the close-ups' decision, how level 1
// shows them (no click of their own, a short hand glide with the input
// locked), the puzzle instructions and the panel puzzles' hint button. During
// the tutorial every charged hint is shown free and nothing is recorded; each
// hint display marks the automatic hint as done until the player acts again.
#include <string>

#include "levels/level01/level01.hpp"
#include "platform/runtime.hpp"
#include "platform/tween.hpp"

namespace level01 {

using platform::Clip;
using platform::DisplayObject;
using platform::Event;
using vortalis::Hint;
using vortalis::HintRow;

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

// Once the character is met, the first row that holds, then the first hot
// spot still to visit; before that, and in every other scene, the close-up
// decision.
void Mgamecontainer1::HintCountFun1() {
  GlowVisFalseFun();
  HEnterCom = false;
  if (game().currentLabel() != "main1" || var("puzzle9") < 1) {
    conditionCheck();
    return;
  }
  // The tutorial's glows cost nothing.
  freeHotspotGlows = !tutorialOver();
  const auto v = [this](const char* name) { return var(name); };
  const HintRow rows[] = {
      {"main1",
       [this] {
         Clip& door = game().mc("door2");
         return door.currentFrame() == door.totalFrames();
       },
       Hint::pointer(32)},
      {"main1", [this] { return game().child("puzdemo").visible; }, Hint::pointer(31)},
      {"main1", [&] { return v("puzzle1") >= 1 && v("puzzle2") <= 1; }, Hint::goTo(4)},
      {"main1", [&] { return v("puzzle2") >= 2 && v("puzzle3") < 2; }, Hint::goTo(5)},
      {"main1", [&] { return v("puzzle4") >= 2 && v("puzzle5") < 4; }, Hint::goTo(2)},
      {"main1", [&] { return v("puzzle5") >= 4 && v("puzzle6") < 4; }, Hint::goTo(3)},
      {"main1", {}, Hint::glow(1, hotspotCount)},
  };
  pickHint(rows);
}

// ---- the close-ups' decision ------------------------------------------------------------------

void Mgamecontainer1::conditionCheck() {
  hintnewvar = true;
  const auto v = [this](const char* name) { return var(name); };
  const auto tutorial = [this] { return !tutorialOver(); };
  // The state label of a close-up's clip.
  const auto at = [this](const char* clip, const char* label) {
    Clip* c = childClip(&game(), clip);
    return (c ? c->currentLabel() : std::string()) == label;
  };
  // The monitor's state, 0 to 3, or -1 in none of them.
  const auto monitor = [&] {
    static const char* const states[] = {"a1", "a2", "a3", "a4"};
    for (int k = 0; k < 4; ++k)
      if (at("mc5", states[k])) return k;
    return -1;
  };
  // The first of the tutorial's two pointers at a panel puzzle, then the other.
  const Hint firstPanelPointer = Hint::action([this] {
    hintFreePointer(21);
    hintcount = 1;
  });
  const HintRow rows[] = {
      {"zoom1", [&] { return v("puzzle1") == 0; }, Hint::pointer(2)},
      {"zoom1", {}, Hint::back()},
      {"zoom2", [&] { return at("mc2", "a1") && v("puzzle1") == 0; }, Hint::goTo(1)},
      {"zoom2", [&] { return at("mc2", "a1") && v("puzzle2") == 0; }, Hint::item(1, 1)},
      {"zoom2", [&] { return at("mc2", "a2") && v("puzzle2") <= 1; }, Hint::pointer(3)},
      {"zoom2", [&] { return at("mc2", "a2"); }, Hint::back()},
      {"zoom3", [&] { return at("mc3", "a1") && v("puzzle1") == 0; }, Hint::goTo(1)},
      {"zoom3", [&] { return at("mc3", "a1") && v("puzzle2") <= 1; }, Hint::goTo(4)},
      {"zoom3", [&] { return at("mc3", "a1") && v("puzzle3") == 0; }, Hint::item(2, 1)},
      {"zoom3", [&] { return at("mc3", "a3"); }, Hint::back()},
      {"zoom4", [&] { return at("mc4", "a3"); }, Hint::back()},
      {"zoom51", [&] { return tutorial() && hintcount < 1; }, firstPanelPointer},
      {"zoom51", tutorial, Hint::pointer(20)},
      {"zoom51", [&] { return v("puzzle3") == 1; }, Hint::instruction(101)},
      {"zoom52", [&] { return tutorial() && hintcount < 1; }, firstPanelPointer},
      {"zoom52", tutorial, Hint::pointer(20)},
      {"zoom52", [&] { return v("puzzle4") == 1; }, Hint::instruction(100)},
      {"zoom5", [&] { return monitor() >= 0 && v("puzzle5") == monitor(); }, Hint::pointer(4)},
      {"zoom5", [&] { return monitor() >= 0; }, Hint::none()},
      {"zoom5", tutorial, Hint::back()},
      {"zoom5", {}, Hint::goTo(3)},
      {"zoom6", [&] { return v("puzzle5") != 4 && v("puzzle27") != 1; }, Hint::goTo(2)},
      {"zoom6", [&] { return v("puzzle6") == 0; }, Hint::pointer(15)},
      {"zoom6", [&] { return tutorial() && at("mc6", "a2"); }, Hint::action([this] { revealHint("mc6"); })},
      {"zoom6", [&] { return v("puzzle6") == 1; }, Hint::instruction(9)},
      {"zoom6", [&] { return v("puzzle6") == 2 || v("puzzle6") == 3; }, Hint::pointer(15)},
      {"zoom6", [&] { return v("puzzle1") == 0; }, Hint::goTo(1)},
      {"zoom6", [&] { return v("puzzle2") <= 1; }, Hint::goTo(4)},
      {"zoom6", [&] { return v("puzzle3") != 2; }, Hint::goTo(5)},
      {"zoom6", tutorial, Hint::back()},
      {"zoom6", [&] { return v("puzzle5") >= 4 && v("puzzle27") >= 1 && v("puzzle6") >= 4 && v("puzzle7") == 0; },
       Hint::goTo(7)},
      {"zoom7", [&] { return v("puzzle5") != 4 || v("puzzle27") != 1; }, Hint::goTo(2)},
      {"zoom7", [&] { return v("puzzle6") != 4; }, Hint::goTo(3)},
      {"zoom7", tutorial, Hint::action([this] { revealHint("mc7"); })},
      {"zoom7", [&] { return v("puzzle7") == 0; }, Hint::instruction(9)},
  };
  pickHint(rows);
}

// ---- the hint shapes ----------------------------------------------------------------------------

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
