// The level selection (frame 16): pages of ten level cards.
#include <string>

#include "platform/runtime.hpp"
#include "shell/game_shell.hpp"

namespace vortalis {

using platform::Clip;
using platform::Event;
using platform::Value;
namespace ev = platform::ev;

bool GameShell::isUnlocked(int n) const { return arrWaitingRemove.isArray() && arrWaitingRemove.indexOf(n) >= 0; }

void GameShell::frameScript16() {
  // No banner, reward panel or promotion over the selection.
  hideScreenExtras();
  // The screen takes presses again and shows the balance.
  takeInput(true);
  updateCoins1();
  // The panel of pages, built anew on each visit.
  levePanel = getClassAs<Clip>("level_mc");
  levePanel->name = "levePanel";
  mc("mMc2").addChild(levePanel);
  mc("Homebtn").addEventListener(ev::mouseDown, this, &GameShell::onclcikHomebtn2);
  mc("mcearn").addEventListener(ev::mouseDown, this, &GameShell::onclcikmcearn);
  // The page that holds the level last entered.
  caseLevel = lastEntryNo <= 10 ? 1 : lastEntryNo >= 21 ? 3 : 2;
  putKey("caseLevel");
  MainStorage();
  SimpleDemo1();
  CheckGiftAvailability();
  updateCoins();
  // From now on in this run, the title skips its intro animation.
  enterFileST = true;
}

void GameShell::SimpleDemo1() {
  MainStorage();
  Clip& panel = *levePanel;
  Clip& levels = panel.mc("levels");
  panel.gotoAndStop(caseLevel);
  levels.gotoAndStop(caseLevel);
  panel.scaleX = panel.scaleY = 1;
  // The page's first and last level: 1-10, 11-20 or 21-25.
  FE1 = caseLevel == 1 ? 1 : caseLevel == 2 ? 11 : 21;
  FE2 = caseLevel == 1 ? 10 : caseLevel == 2 ? 20 : 25;
  showLanguage(levels.mc("Lmtxt"));
  // The cards: each shows locked (frame 1), open (2) or finished (3), its stars, and a mark on
  // the level last entered.
  Value completed = sharedobj.get("data");
  for (int n = FE1; n <= FE2; ++n) {
    Clip& card = levels.mc("a" + std::to_string(n));
    card.mc("txt").txt("LevelTxt").text = std::to_string(n);
    card.mc("cLevel").visible = n == lastEntryNo;
    Clip& amc = card.mc("amc");
    Clip& state = amc.mc("nm1");
    state.gotoAndStop(1);
    card.mc("Tpicture").gotoAndStop(n);
    amc.mc("star").gotoAndStop(StarArray.at(n).toInt() + 1);
    if (isUnlocked(n)) {
      state.gotoAndStop(2);
      amc.mc("nnm1").visible = false;
    }
    if (completed.has("Game" + std::to_string(n))) state.gotoAndStop(3);
    card.addEventListener(ev::mouseDown, this, &GameShell::onclciklevePanel);
  }
  // The arrows: none back on the first page and none forward on the fourth; the fourth, opened
  // from level 25's end, has neither.
  Clip& back = levels.mc("btn1");
  Clip& forward = levels.mc("btn2");
  back.visible = true;
  forward.visible = true;
  if (levelmore) {
    levelmore = false;
    levels.gotoAndStop(4);
    back.visible = false;
  }
  if (levels.currentFrame() == 1) back.visible = false;
  if (levels.currentFrame() == 4) forward.visible = false;
  // The gift box's next reward and its countdown.
  panel.txt("Nxt_Reward_txt").text = platform::numberToText(RandomBonus);
  Gifttimer();
  panel.mc("bonus").addEventListener(ev::mouseDown, this, &GameShell::DailyGift);
  back.addEventListener(ev::mouseDown, this, &GameShell::onclciklevePanelbtn1);
  forward.addEventListener(ev::mouseDown, this, &GameShell::onclciklevePanelbtn2);
}

void GameShell::onclciklevePanelbtn1(Event&) {
  levelarrowSound();
  Clip& levels = levePanel->mc("levels");
  switch (levels.currentFrame()) {
    case 2:
      caseLevel = 1;
      SimpleDemo1();
      break;
    case 3:
      caseLevel = 2;
      SimpleDemo1();
      break;
    case 4:
      caseLevel = 3;
      levels.mc("btn2").visible = true;
      SimpleDemo1();
      break;
    default:
      break;
  }
}

void GameShell::onclciklevePanelbtn2(Event&) {
  levelarrowSound();
  Clip& levels = levePanel->mc("levels");
  switch (levels.currentFrame()) {
    case 1:
      caseLevel = 2;
      SimpleDemo1();
      break;
    case 2:
      caseLevel = 3;
      SimpleDemo1();
      break;
    case 3:
      levels.gotoAndStop(4);
      levels.mc("btn2").visible = false;
      break;
    default:
      break;
  }
}

void GameShell::onclciklevePanel(Event& e) {
  if (mcEarnCoins && mcEarnCoins->visible) return;
  const std::string& name = e.currentTarget->name;
  ssst = platform::Value(name.substr(1)).toInt();
  putKey("ssst");
  LoadCheck();
}

void GameShell::LoadCheck() {
  if (isUnlocked(ssst)) {
    removeLis2();
    GameLoadfun();
    return;
  }
  btnSoundFun();
  Clip& notice = mc("cantUse_Panel");
  notice.visible = true;
  notice.gotoAndStop(1);
  Clip& text = notice.mc("txt");
  text.gotoAndStop(1);
  showLanguage(text.mc("txt1"));
}

void GameShell::removeLis2() {
  auto* holder = dynamic_cast<Clip*>(getChildByName("mMc2"));
  if (holder && levePanel && levePanel->parent() == holder) holder->removeChild(levePanel.get());
}

void GameShell::onclcikHomebtn2(Event&) {
  btnSoundFun();
  removeLis2();
  gotoAndStop("Title");
}

void GameShell::onclcikHomebtn(Event&) {
  btnSoundFun();
  gotoAndStop("Title");
}

}  // namespace vortalis
