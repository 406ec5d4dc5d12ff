// Level 1's hints: the room's decision, the close-ups' decision, the puzzle
// instructions and the panel puzzles' hint button.
#include "levels/level01/level01.hpp"

#include "shell/game_shell.hpp"

namespace level01 {

// The room's hint decision: once the character is met, the first row that
// holds; before that, and in every other scene, the close-up decision.
void Mgamecontainer1::HintCountFun1() {
  GlowVisFalseFun();
  HEnterCom = false;
  if (game().currentLabel() != "main1" || var("puzzle9") < 1) {
    conditionCheck();
    return;
  }
  platform::Clip& door = game().mc("door2");
  if (door.currentFrame() == door.totalFrames()) return freePointer(32);
  if (game().child("puzdemo").visible) return freePointer(31);
  if (var("puzzle1") >= 1 && var("puzzle2") <= 1) return goTo(4);
  if (var("puzzle2") >= 2 && var("puzzle3") < 2) return goTo(5);
  if (var("puzzle4") >= 2 && var("puzzle5") < 4) return goTo(2);
  if (var("puzzle5") >= 4 && var("puzzle6") < 4) return goTo(3);
  for (int k = 1; k <= hotspotCount; ++k) {
    platform::DisplayObject* spot = game().getChildByName("zoom" + main1Arr.at(static_cast<std::size_t>(k)).toText());
    if (!spot || !spot->visible || seeHintArr.at(static_cast<std::size_t>(k)).toInt() != 0) continue;
    HID = k;
    ComeId = 0;
    HEnterCom = true;
    if (owned("SarrShownHint", std::to_string(levelNumber()) + std::to_string(k)))
      showHint();
    else if (vortalis::GameShell* s = shell())
      s->deductHintPuzzleCoins(answer(&LevelEngine::funHintCallBackFunction), levelNumber(), k, 0);
    return;
  }
}

void Mgamecontainer1::goTo(int32_t index) {
  backGoLabel = "main1";
  HID = index;
  zoomID = index;
  ComeId = 2;
  HEnterCom = true;
  ShowHintCheckzoom();
}

void Mgamecontainer1::freePointer(int32_t n) {
  DummyNo = n;
  HEnterCom = true;
  DummyHandVis();
}

void Mgamecontainer1::conditionCheck() {}

void Mgamecontainer1::identyFun(platform::Event& e) { LevelEngine::identyFun(e); }

void Mgamecontainer1::NBghintFun(platform::Event&) {}

}  // namespace level01
