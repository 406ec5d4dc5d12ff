// The dial puzzle "zoom52": six dials turned one symbol a press until all of
// them show their answer; the puzzle panel takes the HUD's place with its
// skip, video and reset. Also the item views, which level 1 never opens.
#include <string>

#include "levels/level01/level01.hpp"
#include "platform/runtime.hpp"

namespace level01 {

using platform::Clip;
using platform::DisplayObject;
using platform::Event;

namespace {

constexpr int kDials = 6;

}  // namespace

Clip* Mgamecontainer1::dialBoard() const {
  if (!gameMc || gameMc->currentLabel() != "zoom52") return nullptr;
  return dynamic_cast<Clip*>(gameMc->getChildByName("mc52"));
}

void Mgamecontainer1::zoom52Handler() {
  Clip& play = game();
  // Back leads to the room; the hint markers, the HUD and the tutorial's
  // overlay make way for the board.
  enterZoom("main1");
  playsound("Mpasscurrent");
  GlowVisFalseFun();
  if (mcGamePlayUI) mcGamePlayUI->visible = false;
  videoID2 = 2;
  hintcount = 0;
  hintnewvar = true;
  if (DisplayObject* overlay = play.getChildByName("tutorial")) overlay->visible = false;
  if (var("puzzle4") == 1) setVar("puzzle41", 1);
  // The board stands at "a1", whose script runs once this one returns.
  Clip& board = play.mc("mc52");
  board.addFrameScript("a1", [this] { mc52fun1(); });
  board.addFrameScript("a2", [this] { mc52fun2(); });
  board.addFrameScript("a3", [this] { mc52fun3(); });
  enabletrue();
}

void Mgamecontainer1::mc52fun1() {
  enabletrue();
  if (var("puzzle4") >= 1)
    if (Clip* board = dialBoard()) board->gotoAndStop("a2");
}

void Mgamecontainer1::mc52fun2() {
  enabletrue();
  Clip* board = dialBoard();
  if (!board) return;
  if (var("puzzle4") >= 2)
    board->gotoAndStop("a3");
  else
    startpuzz52();
}

void Mgamecontainer1::mc52fun3() {
  enabletrue();
  if (dialBoard()) game().gotoAndStop("main1");
}

void Mgamecontainer1::startpuzz52() {
  if (!puzzle_design) return;
  armPuzzlePanel(2);
  puzzle_design->mc("videobtn").child("txt").visible = !owned("SPVarrShownHint", helpKey(2));
  puzzleFun52();
}

void Mgamecontainer1::puzzleFun52() {
  Clip* board = dialBoard();
  if (!board) return;
  glow = platform::GlowFilter{.color = 0xFFFF00, .alpha = 1, .blurX = 20, .blurY = 20, .inner = true};
  for (int k = 1; k <= kDials; ++k) {
    Clip& dial = board->mc("N" + std::to_string(k));
    dial.gotoAndStop(FraArr52[k]);
    onPress(dial, &Mgamecontainer1::tonclickFFun1);
  }
  for (int k = 1; k <= 3; ++k) board->mc("b" + std::to_string(k)).gotoAndStop(1);
}

void Mgamecontainer1::tonclickFFun1(Event& e) {
  auto* dial = dynamic_cast<Clip*>(e.currentTarget);
  Clip* board = dialBoard();
  if (!dial || !board) return;
  // The pressed dial turns one symbol on (from the last back to the first)
  // and is the only one that glows; then the answer is checked.
  GlowVisFalseFun();
  playsound("fix");
  for (int k = 1; k <= kDials; ++k) board->mc("N" + std::to_string(k)).filters.clear();
  dial->gotoAndStop(dial->currentFrame() < dial->totalFrames() ? dial->currentFrame() + 1 : 1);
  dial->filters = {glow};
  checkFFun152();
}

void Mgamecontainer1::checkFFun152() {
  Clip* board = dialBoard();
  if (!board) return;
  enabletrue();
  for (int k = 1; k <= kDials; ++k)
    if (board->mc("N" + std::to_string(k)).currentFrame() != DcheckArr[k]) return;
  for (int k = 1; k <= kDials; ++k) board->mc("N" + std::to_string(k)).filters.clear();
  setVar("puzzle4", 2);
  if (DisplayObject* rule = game().getChildByName("rule52")) rule->visible = false;
  board->play();
  NProgresscheck();
  playsound("Mpasscurrent");
  for (int k = 1; k <= 3; ++k) board->mc("b" + std::to_string(k)).gotoAndStop(2);
  enablefalse();
}

void Mgamecontainer1::resetbtnfun4(Event&) {
  Clip* board = dialBoard();
  if (!board) return;
  for (int k = 1; k <= kDials; ++k) {
    Clip& dial = board->mc("N" + std::to_string(k));
    dial.gotoAndStop(FraArr52[k]);
    dial.filters.clear();
  }
  for (int k = 1; k <= 3; ++k) board->mc("b" + std::to_string(k)).gotoAndStop(1);
  playsound("Marrowsnd");
}

// ---- skip of slot 2 -------------------------------------------------------------------

void Mgamecontainer1::add_skip2fun(Event&) {
  game().gotoAndStop("zoom52");
  playsound("Marrowsnd");
  if (!tutorialOver())
    funskip2Puzzle_1(true);
  else
    yes_skip21();
}

void Mgamecontainer1::funskip2Puzzle_1(bool granted) {
  // The skip stays pressable while the solve plays; a second grant then counts
  // no second step.
  if (granted && var("puzzle4") < 2) {
    setVar("puzzle4", 2);
    NProgresscheck();
    countValue3();
    updateCoins();
    enabletrue();
    after(10, [this] {
      if (Clip* board = dialBoard()) board->gotoAndPlay("a2");
    });
  }
  updateCoins();
}

// ---- item views -------------------------------------------------------------------------

void Mgamecontainer1::iner1Handler() {
  if (auto* view = dynamic_cast<Clip*>(game().getChildByName("imc1"))) view->stop();
}
void Mgamecontainer1::iner2Handler() {}
void Mgamecontainer1::iner3Handler() {}
void Mgamecontainer1::iner4Handler() {}

}  // namespace level01
