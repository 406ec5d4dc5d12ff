// The title screen (frame 10) and the shell's smaller screen frames.
#include "platform/runtime.hpp"
#include "shell/game_shell.hpp"

namespace vortalis {

using platform::Clip;
using platform::Event;
using platform::Value;
namespace ev = platform::ev;

// Runs on entering the title and sets clips, listeners and texts anew from the shell's fields. The
// fields pressFin, enterFileST, gameSoundFin and setlangvar carry over what has already happened.
void GameShell::frameScript10() {
  // No banner, privacy note or promotion over the title.
  NoAdArea();
  mc("privacy").visible = false;
  outerfalse();
  // The daily gift.
  Clip& box = mc("BonusBox");
  // Hidden before InitDailyBonus runs, so the visibility test further down sees only what has been
  // decided since.
  box.visible = false;
  box.gotoAndStop(1);
  RandomBonus = 0;
  // The amounts occupy indices 1 to 7; index 3, for instance, holds 70.
  BonusRewards = Value::array({"", 50, 60, 70, 50, 60, 70, 50});
  InitDailyBonus();
  mc("bonus").addEventListener(ev::mouseDown, this, &GameShell::DailyGift);
  if (box.visible) box.gotoAndPlay(2);
  // The music, once a run after the language panel's Continue.
  if (!gameSoundFin && Cutscenevar) {
    // While this flag stays set, coming back to the title does not restart the music.
    gameSoundFin = true;
    // Must come before gamesound1, or it would silence the music just started.
    platform::stopAllSounds();
    gamesound1();
  }
  // The player line.
  FFun();
  txt("name_txt").text = nameStr;
  mc("profilemc").mc("picture").gotoAndStop(pictureNo);
  // The buttons.
  mc("setting_mc1").addEventListener(ev::mouseDown, this, &GameShell::onclicksetting);
  mc("profile_mc").addEventListener(ev::mouseDown, this, &GameShell::onclickprofile);
  mc("Achievemc").addEventListener(ev::mouseDown, this, &GameShell::onclickachieveFun);
  mc("mcearn").addEventListener(ev::mouseDown, this, &GameShell::onEarnFun2);
  mc("earnbtn2").addEventListener(ev::mouseDown, this, &GameShell::onEarnFun2);
  mc("showlead").addEventListener(ev::mouseDown, this, &GameShell::showLeaderBoard);
  mc("promotion").addEventListener(ev::mouseDown, this, &GameShell::promotionFun);
  // The opening start animation.
  Clip& pinC = mc("pinC");
  pinC.gotoAndStop(1);
  // If the opening was already played, the clip rests on its last frame from the beginning.
  if (pressFin) pinC.gotoAndStop(pinC.totalFrames());
  Clip& start = mc("start_mc");
  // onclickstartFun switches the button off during the opening, so it is switched on again here.
  start.mouseEnabled = true;
  start.addEventListener(ev::mouseDown, this, &GameShell::onclickstartFun);
  // Both scripts test pressFin in opposite ways: FunStart1 acts only when it is set, FunStop only
  // when it is not. A clip resting on its last frame therefore does not trigger the move to the
  // level selection.
  pinC.addFrameScript(1, [this] { FunStart1(); });
  pinC.addFrameScript(pinC.totalFrames(), [this] { FunStop(); });
  // The settings panel's controls.
  Clip& panel = mc("settingPanels");
  panel.mc("LoadcloudSave").addEventListener(ev::click, this, &GameShell::CheckSnapShots);
  panel.mc("switchAcc").addEventListener(ev::click, this, &GameShell::SwitchBetweenAccounts);
  panel.mc("gplayLogin").addEventListener(ev::click, this, &GameShell::login);
  // The next sign-in on this title screen checks the cloud copy again (the
  // field only: the stored mark keeps the start-up sign-in from checking).
  CloudCheck1 = false;
  panel.mc("privacy").addEventListener(ev::click, this, &GameShell::privacyfun);
  panel.mc("btnMute").addEventListener(ev::mouseDown, this, &GameShell::effectfun);
  panel.mc("btnMute1").addEventListener(ev::mouseDown, this, &GameShell::effectfun1);
  panel.mc("close_btn").addEventListener(ev::mouseDown, this, &GameShell::closeFun22);
  panel.mc("rate_mc").addEventListener(ev::mouseDown, this, &GameShell::onClikt);
  panel.mc("Contact_Us").addEventListener(ev::mouseDown, this, &GameShell::onShare);
  panel.mc("LangBtn").addEventListener(ev::mouseDown, this, &GameShell::gotoLanguage);
  // The developer asset-server switch, for developers only.
  panel.mc("server").addEventListener(ev::mouseDown, this, &GameShell::serverchanger);
  // The listener is attached in either case; the setting decides only whether the switch can be
  // seen.
  panel.child("server").visible = ctx_.settings.flag("developer");
  mc("privacy").visible = false;
  panel.visible = false;
  panel.mc("btnMute").stop();
  panel.mc("btnMute1").stop();
  mc("Achievemc").mc("blink").visible = false;
  // Coins.
  mc("coins_mc").txt("txtCoins").text = platform::numberToText(TotalHintCount);
  stop();
  updateCoins();
  // The intro animation, until the level selection has been shown in this run.
  Clip& man = mc("MMan");
  man.addFrameScript(1, [this] { MManFun1(); });
  man.addFrameScript(man.totalFrames(), [this] { MManFun2(); });
  man.stop();
  // With the intro skipped, MMan rests on its last frame, and the two clips that MManFun2 would
  // reveal are shown directly.
  if (enterFileST) {
    man.gotoAndStop(man.totalFrames());
    mc("pinC").visible = true;
    mc("start_mc").visible = true;
  }
  // Back from the language screen into the settings panel.
  if (setlangvar) {
    // Cleared before the panel opens, so the next visit to the title does not open it again.
    setlangvar = false;
    settingFFun();
  }
}

// Replaces only an empty name; frameScript10 calls it before filling name_txt, so the player line
// is not blank.
void GameShell::FFun() {
  if (nameStr.empty()) nameStr = "Player0001";
}

void GameShell::onclicksetting(Event&) {
  // While the panel is open a further press does nothing, not even the button sound.
  if (mc("settingPanels").visible) return;
  btnSoundFun();
  settingFFun();
}

void GameShell::onclickprofile(Event&) {
  btnSoundFun();
  gotoAndStop("profilepanel");
}

void GameShell::onclickachieveFun(Event&) { btnSoundFun(); }

void GameShell::onclickstartFun(Event&) {
  mc("Txt_Mc").visible = false;
  // The first start takes the long way: pinC plays from frame 2 to its end, where FunStop sets
  // pressFin and moves on. Later starts go straight to the level selection.
  if (!pressFin) {
    accessSound();
    mc("start_mc").mouseEnabled = false;
    mc("pinC").gotoAndPlay(2);
    // Input stays off while the opening plays; the delayed step in FunStop turns it on again.
    takeInput(false);
  } else {
    takeInput(true);
    gotoAndStop("selectionLevel");
    soundStop();
  }
  btnSoundFun();
}

void GameShell::FunStart1() {
  if (!pressFin) return;
  // The lookup with a cast lets the script pass quietly when the child is missing or is not a
  // Clip.
  auto* pinC = dynamic_cast<Clip*>(getChildByName("pinC"));
  if (pinC) pinC->gotoAndStop(pinC->totalFrames());
}

void GameShell::FunStop() {
  // Without this test, each stop on the last frame would start the delayed jump again, even when
  // the opening is skipped.
  if (pressFin) return;
  pressFin = true;
  // Puts the flag into the store in memory; the file gets it when MainStorage next writes.
  putKey("pressFin");
  soundStop();
  // The delay leaves the last frame on screen briefly. Input returns in the same step as the jump,
  // so no press gets in between.
  after(50, [this] {
    takeInput(true);
    gotoAndStop("selectionLevel");
  });
}

void GameShell::MManFun1() {
  // Frame 1 only starts the clip: jumping to frame 2 overrides the stop that frameScript10 left it
  // in.
  if (auto* man = dynamic_cast<Clip*>(getChildByName("MMan"))) man->gotoAndPlay(2);
}

// The start button and pinC are revealed when the intro ends, so the game cannot be started from
// them before that if they begin hidden.
void GameShell::MManFun2() {
  if (auto* man = dynamic_cast<Clip*>(getChildByName("MMan"))) man->stop();
  mc("start_mc").visible = true;
  mc("pinC").visible = true;
}

void GameShell::promotionFun(Event&) {
  btnSoundFun();
  openLink(ctx_.settings.get("developerPage"));
}

// ---- the other screen frames ----------------------------------------------------------

void GameShell::frameScript11() {
  hideScreenExtras();
  // Entering this frame resets the fields below, so nothing left from an earlier visit carries
  // over.
  urlstr = "";
  nzoomID = "a";
  levelmore = false;
  nextBtnClick = false;
  nextstop = false;
}

void GameShell::frameScript13() { hideScreenExtras(); }

void GameShell::frameScript14() { hideScreenExtras(); }

void GameShell::frameScript15() {
  hideScreenExtras();
  mc("Homebtn").addEventListener(ev::mouseDown, this, &GameShell::onclcikHomebtn);
  mc("mcearn").addEventListener(ev::mouseDown, this, &GameShell::onclcikmcearn1);
  gotoAndStop("selectionLevel");
}

void GameShell::frameScript18() { NoAdArea(); }

void GameShell::frameScript19() {
  NoAdArea();
  stop();
}

}  // namespace vortalis
