// The level's title page, the play screen's coin refresh and the Earn button.
#include "engine/level_engine.hpp"
#include "shell/game_shell.hpp"

namespace vortalis {

using platform::Clip;
using platform::Event;

namespace {

// Returns null when the page has not been built or its child is missing or not a Clip, so each
// caller tests the result before using it.
Clip* titleAnimation(const std::shared_ptr<Clip>& page) {
  return page ? dynamic_cast<Clip*>(page->getChildByName("Titlemc")) : nullptr;
}

}  // namespace

void LevelEngine::emptyHandler() { game().gotoAndStop("start"); }

void LevelEngine::startHandler() {
  Clip& play = game();
  titilepage = getClip("MtitileMc");
  MSharepopup = getClip("MSharepop");
  btnPlay = getClip("Mplaybtn");
  btnContinue = getClip("MbtnContinue");
  play.mc("titilebtn").addChild(titilepage);
  play.mc("sharebtn").addChild(MSharepopup);
  play.mc("playbt").addChild(btnPlay);
  play.mc("btnCon").addChild(btnContinue);
  // The press is wired here although the button stays hidden until Titlemcendfun shows it at the
  // end of the animation.
  onPress(*btnPlay, &LevelEngine::btnPlayclickfun);
  MSharepopup->visible = false;

  showLanguage(play.mc("Ttxt1"));

  btnPlay->visible = false;
  btnContinue->visible = false;

  if (Clip* anim = titleAnimation(titilepage)) {
    anim->addFrameScript("a1", [this] { Titlemcfun1(); });
    anim->addFrameScript("a2", [this] { Titlemcfun2(); });
    anim->addFrameScript("a3", [this] { Titlemcfun3(); });
    // Four labels share one script, so the level number is set again at each of them.
    for (const char* label : {"a4", "a41", "a42", "a43"}) anim->addFrameScript(label, [this] { Titlemcfun4(); });
    anim->addFrameScript("a5", [this] { Titlemcendfun(); });
  }
}

void LevelEngine::Titlemcfun1() {
  Clip* anim = titleAnimation(titilepage);
  if (!anim) return;
  anim->stop();
  enabletrue();
  // Playing resumes from frame 1 after the stop above.
  anim->gotoAndPlay(1);
}

namespace {

// The level number is used directly as a frame number: level 3 stops "title" at frame 3. A null
// anim is accepted, which lets the callers pass the lookup result unchecked.
void showLevelNumber(Clip* anim, int level) {
  if (!anim) return;
  if (auto* number = dynamic_cast<Clip*>(anim->getChildByName("title"))) number->gotoAndStop(level);
}

}  // namespace

void LevelEngine::Titlemcfun2() { showLevelNumber(titleAnimation(titilepage), levelNumber()); }
void LevelEngine::Titlemcfun3() { showLevelNumber(titleAnimation(titilepage), levelNumber()); }
void LevelEngine::Titlemcfun4() { showLevelNumber(titleAnimation(titilepage), levelNumber()); }

void LevelEngine::Titlemcendfun() {
  Clip* anim = titleAnimation(titilepage);
  if (anim) anim->stop();
  enabletrue();
  if (btnPlay) btnPlay->visible = true;
  if (btnContinue) btnContinue->visible = true;
  showLevelNumber(anim, levelNumber());
  fcall();
}

void LevelEngine::stopbtnContinue() {
  if (!titleSilent) playsound("Marrowsnd");
  if (btnContinue) onPress(*btnContinue, &LevelEngine::btnContinueclickfun);
}

void LevelEngine::btnContinueclickfun(Event&) {
  if (!titleSilent) playsound("Marrowsnd");
  if (btnContinue) offPress(*btnContinue, &LevelEngine::btnContinueclickfun);
  game().gotoAndStop("game");
}

// Without a saved game, play starts at once from a reset state. With one, the popup opens and its
// two buttons decide: btnPlayclickfun1 resets and starts over, btnContinueclickfun enters "game"
// without a reset.
void LevelEngine::btnPlayclickfun(Event&) {
  if (!titleSilent) playsound("Marrowsnd");
  if (MSharepopup) MSharepopup->visible = false;
  if (!gameSaved()) {
    // The reset comes before the jump, so the "game" label is entered with the state already
    // cleared.
    resets();
    clean();
    game().gotoAndStop("game");
    return;
  }
  MSharepopup->visible = true;
  onPress(MSharepopup->child("btnPlay"), &LevelEngine::btnPlayclickfun1);
  onPress(MSharepopup->child("btnContinue"), &LevelEngine::btnContinueclickfun);
}

void LevelEngine::btnPlayclickfun1(Event&) {
  if (MSharepopup) {
    offPress(MSharepopup->child("btnPlay"), &LevelEngine::btnPlayclickfun1);
    MSharepopup->visible = false;
  }
  if (!titleSilent) playsound("Marrowsnd");
  resets();
  clean();
  game().gotoAndStop("game");
}

void LevelEngine::SupFun() {
  if (!gameMc || gameMc->currentLabel() == "cong") return;
  // sounBg is a one-shot request for music: it is cleared as it is served, and while the game is
  // paused it stays set for a later call.
  if (!pausevar && sounBg) {
    sounBg = false;
    gamesound();
  }
  walkCountFun();
  if (gameMc->currentLabel() == "zoom12") hintfuncom();
}

void LevelEngine::walkCountFun() {
  if (!mcGamePlayUI) return;
  std::string text = platform::numberToText(coins());
  // Pads a single digit to two places: 7 coins show as "07", 12 stay "12".
  if (text.size() == 1) text = "0" + text;
  mcGamePlayUI->mc("walk").txt("_txt").text = text;
}

void LevelEngine::Earn_btnfun(Event&) {
  reomvFin = false;
  GlowVisFalseFun();
  playsound("Marrowsnd");
  // Without a shell the press only resets the flag, clears the glows and plays the click.
  if (GameShell* s = shell()) s->EarnPanelFun();
}

void LevelEngine::puzzle_congssFun1() {
  if (puzzle_congss) puzzle_congss->stop();
}

}  // namespace vortalis
