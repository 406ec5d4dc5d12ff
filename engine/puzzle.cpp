// The puzzle panel: three puzzle slots, each with a coin-priced skip and a
// solution video bought through the shell, and the skip of the whole level.
#include "engine/level_engine.hpp"
#include "shell/game_shell.hpp"

namespace vortalis {

using platform::Clip;
using platform::Event;

// A slot other than 1 or 2 gets the third ID, so callers must pass 1 to 3.
int32_t LevelEngine::videoID(int slot) const { return slot == 1 ? videoID1 : slot == 2 ? videoID2 : videoID3; }

// Joins the digits of the level and the video ID: level 4 with ID 2 gives "42", not 6. The same
// key serves both lists of owned help, one for skips and one for videos.
std::string LevelEngine::helpKey(int slot) const {
  return std::to_string(levelNumber()) + std::to_string(videoID(slot));
}

// Shows the panel for one puzzle and binds its buttons to that slot. A slot outside 1 to 3 changes
// nothing. The scene in back is where the "downbtn" branch of zoomFun returns to.
void LevelEngine::openPuzzlePanel(int slot, const std::string& back, bool video, platform::Listener reset) {
  using Press = void (LevelEngine::*)(Event&);
  // Entry 0 is a filler, so the slot number can index the table directly.
  static const Press skips[4] = {nullptr, &LevelEngine::add_skip1fun, &LevelEngine::add_skip2fun,
                                 &LevelEngine::add_skip3fun};
  static const Press videos[4] = {nullptr, &LevelEngine::add_video1fun, &LevelEngine::add_video2fun,
                                  &LevelEngine::add_video3fun};
  if (slot < 1 || slot > 3 || !puzzle_design) return;
  if (mcGamePlayUI) mcGamePlayUI->visible = false;
  backFrame = back;
  puzzle_design->visible = true;
  updateCoinsPuzzle();
  if (mcGamePlayUI) hud().child("walkbtn1").visible = true;
  Clip& skip = puzzle_design->mc("skipbtn");
  Clip& videoBtn = puzzle_design->mc("videobtn");
  Clip& resetBtn = puzzle_design->mc("resetbtn");
  // Only the puzzle on screen answers the panel's buttons.
  for (int k = 1; k <= 3; ++k) {
    offPress(skip, skips[k]);
    offPress(videoBtn, videos[k]);
  }
  // The reset listener differs from puzzle to puzzle, so it is bound under a fixed name and
  // removed by that name. Without this the reset of the puzzle opened before would still answer.
  resetBtn.removeEventListener(platform::ev::mouseDown, platform::ListenerKey::named("puzzle reset"));
  onPress(skip, skips[slot]);
  // A panel that sells no video shows no video button.
  videoBtn.visible = video;
  if (video) {
    onPress(videoBtn, videos[slot]);
    (slot == 2 ? videobtn2 : videobtn1) = &videoBtn;
  }
  resetBtn.visible = true;
  if (reset) resetBtn.addEventListener(platform::ev::mouseDown, platform::ListenerKey::named("puzzle reset"), reset,
                                       platform::Guard(this));
  puzzle_design->child("identy").visible = true;
  onPress(puzzle_design->child("identy"), &LevelEngine::identyFun);
  onPress(puzzle_design->child("hint_btn"), &LevelEngine::BghintFun);
  // The label shows only while the help is not yet owned. skipPay and videoPay make the same test,
  // so label and way of payment agree.
  skip.child("txt").visible = !owned("SSKarrShownHint", helpKey(slot));
  videoBtn.child("txt").visible = !owned("SPVarrShownHint", helpKey(slot));
}

// ---- skips ------------------------------------------------------------------------

void LevelEngine::add_skip1fun(Event&) {
  playsound("Marrowsnd");
  yes_skip11();
}
void LevelEngine::add_skip2fun(Event&) {
  playsound("Marrowsnd");
  yes_skip21();
}
void LevelEngine::add_skip3fun(Event&) {
  playsound("Marrowsnd");
  yes_skip31();
}

// Asks the shell for a skip and leaves the rest to the slot's result method, which the shell calls
// with granted or not. An owned skip goes through reduceSkip, others through the coin deduction.
// Without a shell nothing is asked and no result runs.
void LevelEngine::skipPay(int slot) {
  static void (LevelEngine::*const results[4])(bool) = {nullptr, &LevelEngine::funskip1Puzzle_1,
                                                        &LevelEngine::funskip2Puzzle_1, &LevelEngine::funskip3Puzzle_1};
  playsound("Marrowsnd");
  GameShell* s = shell();
  if (!s) return;
  // A granted skip of a slot that counts a step counts it before the level's result.
  platform::Handle<LevelEngine> self(this);
  // The answer can arrive after the level has been removed. The handle is therefore checked first,
  // and a late answer is dropped.
  auto result = [self, slot, method = results[slot]](bool granted) {
    LevelEngine* level = self.get();
    if (!level) return;
    if (granted && level->skipSteps[static_cast<std::size_t>(slot)]) level->NProgresscheck();
    (level->*method)(granted);
  };
  if (owned("SSKarrShownHint", helpKey(slot)))
    s->reduceSkip(result, levelNumber(), videoID(slot));
  else
    s->deductSkipPuzzleCoins(result, levelNumber(), videoID(slot));
}

void LevelEngine::yes_skip11() { skipPay(1); }
void LevelEngine::yes_skip21() { skipPay(2); }
void LevelEngine::yes_skip31() { skipPay(3); }

// Common part of a granted skip: records the puzzle's value, updates hint count and coins, and
// closes the panel. An empty key records nothing; a null key is not allowed, as it is
// dereferenced.
void LevelEngine::puzzleSkipped(const char* key, int32_t value) {
  if (puzzle_design) puzzle_design->mc("skipbtn").child("txt").visible = false;
  if (*key) setVar(key, value);
  countValue1();
  updateCoins();
  if (puzzle_design) puzzle_design->visible = false;
  if (mcGamePlayUI && !skipKeepsPuzzleMark) hud().child("walkbtn1").visible = false;
}

// The engine's default results; every level replaces them with its own
// puzzle fields and scenes.
void LevelEngine::funskip1Puzzle_1(bool granted) {
  if (granted) {
    puzzleSkipped("puzzle1");
    // The scene changes only if the player is still in the puzzle's own scene when the answer
    // comes; from elsewhere the player is not moved.
    if (gameMc && gameMc->currentLabel() == "zoom52") gameMc->gotoAndStop("main1");
  }
  updateCoins();
}

// Does its own recording instead of calling puzzleSkipped, so the skip button's label and the
// walkthrough button are left untouched. A refusal only refreshes the coins.
void LevelEngine::funskip2Puzzle_1(bool granted) {
  if (granted) {
    setVar("puzzle1", 1);
    countValue3();
    updateCoins();
    if (puzzle_design) puzzle_design->visible = false;
    enablefalse();
    enabletrue();
    if (gameMc && gameMc->currentLabel() == "zoom52") gameMc->gotoAndStop("main1");
  }
  updateCoins();
}

void LevelEngine::funskip3Puzzle_1(bool granted) {
  if (granted) {
    setVar("puzzle14", 1);
    countValue5();
    updateCoins();
    enablefalse();
    enabletrue();
    if (gameMc && gameMc->currentLabel() == "zoom14") gameMc->gotoAndStop("main1");
  }
  updateCoins();
}

// This and the five methods after it all do the same count; the number in the name makes no
// difference here.
void LevelEngine::countValue() { hintCountFun(); }
void LevelEngine::countValue1() { hintCountFun(); }
void LevelEngine::countValue2() { hintCountFun(); }
void LevelEngine::countValue3() { hintCountFun(); }
void LevelEngine::countValue5() { hintCountFun(); }
void LevelEngine::countValue6() { hintCountFun(); }

// ---- solution videos ----------------------------------------------------------------

void LevelEngine::add_video1fun(Event&) {
  playsound("Marrowsnd");
  yes_video11();
}
void LevelEngine::add_video2fun(Event&) {
  playsound("Marrowsnd");
  yes_video21();
}
void LevelEngine::add_video3fun(Event&) {
  playsound("Marrowsnd");
  yes_video31();
}

// Follows the same pattern as skipPay, but a video counts no progress step, so the result method
// is passed on without a wrapper of its own.
void LevelEngine::videoPay(int slot) {
  static void (LevelEngine::*const results[4])(bool) = {nullptr, &LevelEngine::funvideo1Puzzle_2,
                                                        &LevelEngine::funvideo2Puzzle_2,
                                                        &LevelEngine::funvideo3Puzzle_2};
  playsound("Marrowsnd");
  GameShell* s = shell();
  if (!s) return;
  if (owned("SPVarrShownHint", helpKey(slot)))
    s->reduceWalk(answer(results[slot]), levelNumber(), videoID(slot));
  else
    s->deductvideoPuzzleCoins(answer(results[slot]), levelNumber(), videoID(slot));
}

void LevelEngine::yes_video11() { videoPay(1); }
void LevelEngine::yes_video21() { videoPay(2); }
void LevelEngine::yes_video31() { videoPay(3); }

// The video page opens only on a grant, after the hint count and coins have been brought up to
// date.
void LevelEngine::funvideo1Puzzle_2(bool granted) {
  if (granted) {
    countValue();
    updateCoins();
    UR_Link1();
  }
  updateCoins();
  if (puzzle_design) puzzle_design->mc("videobtn").child("txt").visible = false;
}

void LevelEngine::funvideo2Puzzle_2(bool granted) {
  if (granted) {
    countValue2();
    updateCoins();
    UR_Link2();
  }
  updateCoins();
}

void LevelEngine::funvideo3Puzzle_2(bool granted) {
  if (granted) {
    countValue6();
    updateCoins();
    UR_Link3();
  }
  updateCoins();
}

void LevelEngine::openVideoPage(int slot) {
  GameShell* s = shell();
  if (!s) return;
  // The page of each level and slot is a setting: solutionVideo.<level>.<slot>,
  // else the base address followed by "<level>/<slot>".
  std::string n = std::to_string(levelNumber());
  // For level 7 and slot 2 the key is "solutionVideo.7.2".
  std::string page = s->context().settings.get("solutionVideo." + n + "." + std::to_string(slot));
  // Without that setting the address is the base followed by "7/2". No slash is put in between, so
  // the base has to end with its own.
  if (page.empty()) page = s->context().settings.get("solutionVideoBase") + n + "/" + std::to_string(slot);
  s->NativerUrl(page);
}

void LevelEngine::UR_Link1() { openVideoPage(1); }
void LevelEngine::UR_Link2() { openVideoPage(2); }
void LevelEngine::UR_Link3() { openVideoPage(3); }

// ---- the level skip, the task text and the instructions -----------------------------

void LevelEngine::levelskipfun(Event&) {
  // The shell decides; level_skipfun gets its answer and does nothing on a refusal.
  if (GameShell* s = shell()) s->deductSkiplevelkeys(1, answer(&LevelEngine::level_skipfun));
}

void LevelEngine::level_skipfun(bool granted) {
  if (!granted) return;
  // The menu panel and its blocker close first, so that nothing lies over
  // the end panel's buttons.
  if (mcGamePlayUI) hud().child("menuPanel").visible = false;
  if (gameMc) game().child("HideMc").visible = false;
  // Opening the menu set the pause, and its closing animation, which would lift it, is not played
  // here. The clock still stands still afterwards, because timerfun ignores ticks on "cong".
  pausevar = false;
  removel();
  game().gotoAndStop("cong");
}

// Opens the task note from the menu panel and from the settings panel alike. The frame is chosen
// before the language is applied, so that the texts treated are those of the frame shown.
void LevelEngine::taskfun(Event&) {
  Clip& container = game().mc("mcHintContainer");
  container.visible = true;
  container.gotoAndStop(taskTextFrame);
  // The note in the player's language.
  languageOf(&container, {"txt", "txt1"});
}

void LevelEngine::identyFun(Event&) {
  Clip& play = game();
  // The current scene picks the instruction frame. A scene with no entry shows no note and plays
  // no sound.
  auto it = instructionFrames.find(play.currentLabel());
  if (it == instructionFrames.end()) return;
  Clip& container = play.mc("mcHintContainer");
  container.visible = true;
  container.gotoAndStop(it->second);
  // Only one text is put into the player's language: "txt" if the frame has such a clip, else
  // "txt1".
  if (auto* text = dynamic_cast<Clip*>(container.getChildByName("txt")))
    showLanguage(*text);
  else if (auto* text1 = dynamic_cast<Clip*>(container.getChildByName("txt1")))
    showLanguage(*text1);
  if (!identySound.empty()) playsound(identySound);
}

}  // namespace vortalis
