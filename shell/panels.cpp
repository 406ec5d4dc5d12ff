// The settings panel over the title, the language screen (frame 17) and the
// back key.
#include <string>
#include <vector>

#include "platform/runtime.hpp"
#include "platform/services.hpp"
#include "shell/game_shell.hpp"
#include "shell/ui_host_base.hpp"

namespace vortalis {

using platform::Clip;
using platform::Event;
namespace ev = platform::ev;

// ---- the settings panel -------------------------------------------------------------

namespace {

bool signedIn(const ShellContext& ctx) { return ctx.services && ctx.services->games && ctx.services->games->signedIn(); }

}  // namespace

bool GameShell::gamesAvailable() const {
  return ctx_.services && ctx_.services->games && ctx_.services->games->supported() &&
         ctx_.services->games->availability().available;
}

void GameShell::settingFFun() {
  Clip& panel = mc("settingPanels");
  panel.visible = true;
  // With game services: sign in, or switch accounts once signed in; without them, no switch.
  if (gamesAvailable()) {
    bool in = signedIn(ctx_);
    panel.child("gplayLogin").visible = !in;
    panel.child("switchAcc").visible = in;
  } else {
    panel.child("switchAcc").visible = false;
  }
  // The texts in the player's language; presses go through them to the buttons below.
  for (int k = 1; k <= 8; ++k) {
    Clip& text = panel.mc("txt" + std::to_string(k));
    showLanguage(text);
    text.mouseEnabled = false;
    text.mouseChildren = false;
  }
  for (const char* name : {"switchAcc", "gplayLogin", "privacy", "LoadcloudSave"}) showLanguage(panel.mc(name));
  panel.mc("quit_it").addEventListener(ev::mouseDown, this, &GameShell::quit_it_fun);
  // The sound switches show the music and effects settings.
  soundFFun();
}

void GameShell::soundFFun() {
  Clip& panel = mc("settingPanels");
  panel.mc("btnMute").gotoAndStop(bgsoundon ? 1 : 2);
  panel.mc("btnMute1").gotoAndStop(effctsound ? 1 : 2);
}

void GameShell::closeFun22(Event&) {
  btnSoundFun();
  mc("settingPanels").visible = false;
}

namespace {

// The in-level switches of that name: the menu panel's first, then the
// settings panel's.
std::vector<Clip*> levelSwitches(LevelBase* level, const char* name) {
  std::vector<Clip*> out;
  if (!level) return out;
  Clip* menu = level->mcGamePlayUI ? childClip(level->mcGamePlayUI.get(), "menuPanel") : nullptr;
  if (Clip* sw = childClip(menu, name)) out.push_back(sw);
  if (Clip* sw = level->settingMc ? childClip(level->settingMc.get(), name) : nullptr) out.push_back(sw);
  return out;
}

}  // namespace

void GameShell::effectfun(Event&) {
  btnSoundFun();
  if (!levelOnStage()) {
    Clip& sw = mc("settingPanels").mc("btnMute");
    if (sw.currentFrame() == 1) {
      bgsoundon = false;
      sw.gotoAndStop(2);
      platform::stopAllSounds();
    } else {
      bgsoundon = true;
      sw.gotoAndStop(1);
      gamesound1();
    }
    putKey("bgsoundon");
    MainStorage();
    return;
  }
  for (Clip* sw : levelSwitches(level(), "gbtnMute")) {
    if (sw->currentFrame() == 1) {
      bgsoundon = false;
      sw->gotoAndStop(2);
      platform::stopAllSounds();
    } else {
      bgsoundon = true;
      sw->gotoAndStop(1);
      if (LevelBase* l = level()) l->gamesound();
    }
    putKey("bgsoundon");
    MainStorage();
  }
}

void GameShell::effectfun1(Event&) {
  btnSoundFun();
  if (!levelOnStage()) {
    Clip& sw = mc("settingPanels").mc("btnMute1");
    if (sw.currentFrame() == 1) {
      effctsound = false;
      sw.gotoAndStop(2);
    } else {
      effctsound = true;
      sw.gotoAndStop(1);
      btnSoundFun();
    }
    putKey("effctsound");
    MainStorage();
    return;
  }
  for (Clip* sw : levelSwitches(level(), "gbtnMute1")) {
    if (sw->currentFrame() == 1) {
      effctsound = false;
      sw->gotoAndStop(2);
    } else {
      effctsound = true;
      sw->gotoAndStop(1);
    }
    putKey("effctsound");
    MainStorage();
  }
}

void GameShell::bgsoundvarcheck() {
  bgsoundon = !bgsoundon;
  putKey("bgsoundon");
  MainStorage();
}

void GameShell::effectsoundvarcheck() {
  effctsound = !effctsound;
  putKey("effctsound");
  MainStorage();
}

void GameShell::gotoLanguage(Event&) {
  gotoAndStop("LangBg");
  setlangvar = true;
  btnSoundFun();
}

void GameShell::onShare(Event&) {
  btnSoundFun();
  Clip& popup = mc("mailpop");
  popup.visible = true;
  popup.child("txt1").visible = true;
  popup.child("txt").visible = false;
  showLanguage(popup.mc("txt"));
  showLanguage(popup.mc("txt1"));
}

void GameShell::onClikt(Event&) {
  btnSoundFun();
  logRatingEvent("Setting");
  Ratingfun1();
}

void GameShell::privacyfun(Event&) { ShowPrivacyPop(); }

void GameShell::quit_it_fun(Event&) {
  btnSoundFun();
  Clip& panel = mc("exit_panel");
  Clip& message = panel.mc("mc");
  message.gotoAndStop(1);
  showLanguage(message.mc("mc"));
  showLanguage(panel.mc("txt1"));
  showLanguage(panel.mc("txt2"));
  panel.visible = true;
}

void GameShell::serverchanger(Event&) {
  Clip& sw = mc("settingPanels").mc("server");
  serverno = sw.currentFrame() % 3 + 1;
  checkpath();
  sw.gotoAndStop(serverno);
  putKey("srcUrl");
  putKey("serverno");
}

void GameShell::checkpath() {
  switch (serverno) {
    case 2:
      srcUrl = ctx_.settings.get("levelFolderTest");
      openall();
      break;
    case 3:
      srcUrl = ctx_.settings.get("levelFolderProduction");
      break;
    default:
      srcUrl = ctx_.settings.get("levelFolderLocal");
      openall();
      break;
  }
}

// ---- the language screen ---------------------------------------------------------------

void GameShell::frameScript17() {
  hideScreenExtras();
  LangPanel = getClassAs<Clip>("languagepanel_mc1");
  LangPanel->name = "LangPanel";
  mc("Lmc").addChild(LangPanel);
  LangPanelSaw = true;
  putKey("LangPanelSaw");
  LangPanel->mc("Titlecontinue").addEventListener(ev::mouseDown, this, &GameShell::Titlecontinuefun1);
}

void GameShell::Titlecontinuefun1(Event&) {
  btnSoundFun();
  Cutscenevar = true;
  if (LevelHostBase* host = levelHost()) {
    LanSet();
    ContactDetails();
    if (LevelBase* l = level()) l->visible = true;
    if (commonObj) {
      commonObj->Language = Language;
      commonObj->Langstr = Langstr;
    }
    logLanguageEvent(Language);
    host->getAccess(this, obj, Language, walkNO);
    if (LevelBase* l = level(); l && l->playLabel() == "start") {
      if (Clip* title = childClip(l->playClip(), "Ttxt1")) showLanguage(*title);
    }
    // The level runs on over this screen and lets presses through where its
    // input is off: the language panel below takes none of them.
    mc("Lmc").visible = false;
  } else {
    LanSet();
    ContactDetails();
    gotoAndStop("Title");
  }
  CheckNetBeforeSave();
}

void GameShell::langfun() {
  main_langfun();
  btnSoundFun();
}

void GameShell::main_langfun() {
  platform::stopAllSounds();
  if (LevelBase* l = level()) l->visible = false;
  // Already on the language screen (a level handed over again from it), the
  // screen is not built again: its panel shows once more.
  if (auto* holder = getChildByName("Lmc")) holder->visible = true;
  gotoAndStop("LangBg");
}

void GameShell::LanSet() {
  if (!mcEarnCoins) return;
  auto* panel = dynamic_cast<Clip*>(mcEarnCoins->getChildByName("mcEarnCoins"));
  if (!panel) return;
  for (int k = 1; k <= 8; ++k) showLanguage(panel->mc("LEtxt" + std::to_string(k)));
  for (const char* face : {"face_mc", "face_mc1"}) {
    Clip& f = panel->mc(face);
    showLanguage(f.mc("Mc1"));
    showLanguage(f.mc("Mc2"));
  }
}

// ---- the back key and the exit panel ------------------------------------------------------

namespace {

// The whole number at the start of a progress text ("" and other text give 0).
int progressOf(const std::string& text) {
  int n = 0;
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && n <= 1000; ++i) n = n * 10 + (text[i] - '0');
  return n;
}

}  // namespace

void GameShell::buttonPressed(Event& e) {
  if (e.keyCode != platform::kKeyBack) return;
  // Any back key closes the link confirmation.
  mc("askpanel").visible = false;
  btnSoundFun();
  Clip& panel = mc("exit_panel");
  Clip& rate = mc("mc_special25");
  if (!panel.visible && rate.visible) {
    // The rate-us popup is closed as its No closes it; the exit panel stays shut.
    rate.visible = false;
    e.preventDefault();
    return;
  }
  if (!panel.visible) {
    // The exit panel's message: frame 1 outside a level; frame 3, in play with 30 to 99 per cent
    // done, names the share left; frame 2 otherwise.
    Clip& message = panel.mc("mc");
    if (!levelOnStage()) {
      message.gotoAndStop(1);
    } else if (!levelInPlay()) {
      message.gotoAndStop(2);
    } else {
      std::string shown;
      LevelBase* l = level();
      Clip* bar = l && l->mcGamePlayUI ? childClip(l->mcGamePlayUI.get(), "progressbar") : nullptr;
      if (bar) {
        if (auto* t = dynamic_cast<platform::TextField*>(bar->getChildByName("Txt"))) shown = t->text;
      }
      int r = 100 - progressOf(shown);
      if (r <= 0 || r > 70) {
        message.gotoAndStop(2);
      } else {
        message.gotoAndStop(3);
        message.mc("mc").txt("progress_text").text = std::to_string(r);
      }
    }
    showLanguage(message.mc("mc"));
    panel.visible = true;
    mc("askpanel").visible = false;
    showLanguage(panel.mc("exit_btn").mc("txt1"));
    showLanguage(panel.mc("enter_inside").mc("txt1"));
  } else {
    // A second back key closes it.
    panel.visible = false;
  }
  showLanguage(panel.mc("txt1"));
  showLanguage(panel.mc("txt2"));
  e.preventDefault();
}

void GameShell::quitFun(Event&) {
  if (!levelOnStage()) {
    quitApp();
    return;
  }
  for (auto* panel : {mcSkiplevelContainer.get(), mcVideoPuzzleContainer.get(), mcSkipPuzzleContainer.get(),
                      mcHintPuzzleContainer.get()})
    if (panel) panel->visible = false;
  if (mcEarnCoins) {
    mcEarnCoins->visible = false;
    if (auto* inner = mcEarnCoins->getChildByName("mcEarnCoins")) inner->visible = false;
  }
  mc("exit_panel").visible = false;
  mc("rewardpan").visible = false;
  if (auto* full = getChildByName("FullMc")) full->visible = false;
  if (LevelBase* l = level()) l->pausevar = true;
  putKey("effctsound");
  putKey("bgsoundon");
  MainMenu();
}

void GameShell::Enter_in(Event&) {
  btnSoundFun();
  mc("exit_panel").visible = false;
}

}  // namespace vortalis
