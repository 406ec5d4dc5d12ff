// The settings panel over the title, the language screen (frame 17) and the
// back key.
#include <string>

#include "platform/runtime.hpp"
#include "shell/game_shell.hpp"

namespace vortalis {

using platform::Clip;
using platform::Event;
namespace ev = platform::ev;

// ---- the settings panel -------------------------------------------------------------

void GameShell::settingFFun() {
  mc("settingPanels").visible = true;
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

void GameShell::effectfun(Event&) {}
void GameShell::effectfun1(Event&) {}
void GameShell::gotoLanguage(Event&) {}
void GameShell::onShare(Event&) {}
void GameShell::onClikt(Event&) {}
void GameShell::privacyfun(Event&) {}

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
  if (!levelOnStage()) {
    LanSet();
    ContactDetails();
    gotoAndStop("Title");
  }
  CheckNetBeforeSave();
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

// ---- the back key ----------------------------------------------------------------------

void GameShell::buttonPressed(Event&) {}

}  // namespace vortalis
