// The coin balance and its displays, and the earn-coins panel.
#include "platform/runtime.hpp"
#include "shell/game_shell.hpp"

namespace vortalis {

using platform::Clip;
using platform::Event;

namespace {

void showCoins(platform::DisplayObject* text, double coins) {
  if (auto* field = dynamic_cast<platform::TextField*>(text)) field->text = platform::numberToText(coins);
}

}  // namespace

void GameShell::updateCoins() {
  std::string label = currentLabel();
  if (label == "selectionLevel") showCoins(getChildByName("TtxtCoins1"), TotalHintCount);
  if (currentFrame() >= 9 && mcEarnCoins) {
    if (auto* panel = dynamic_cast<Clip*>(mcEarnCoins->getChildByName("mcEarnCoins")))
      showCoins(panel->getChildByName("txtCoins"), TotalHintCount);
  }
  if (label == "Title") {
    if (auto* coins = dynamic_cast<Clip*>(getChildByName("coins_mc")))
      showCoins(coins->getChildByName("txtCoins"), TotalHintCount);
  }
  putKey("tcoin");
  putKey("TotalHintCount");
  MainStorage();
}

void GameShell::updateCoins1() {
  if (currentLabel() == "selectionLevel") showCoins(getChildByName("TtxtCoins1"), TotalHintCount);
}

void GameShell::earnCoins(int) {}

void GameShell::EarnPanelFun() {
  LevelID = 0;
  earnCoins(0);
}

void GameShell::onclcikmcearn(Event&) {
  btnSoundFun();
  LevelID = 0;
  earnCoins(0);
}

void GameShell::onclcikmcearn1(Event&) {
  btnSoundFun();
  LevelID = 0;
  earnCoins(0);
}

void GameShell::onEarnFun2(Event&) {
  btnSoundFun();
  LevelID = 0;
  earnCoins(0);
}

void GameShell::calEarnPage() {
  auto holder = std::make_shared<Clip>();
  holder->name = "mcEarnCoins";
  auto panel = getClassAs<Clip>("earncoin_mc");
  panel->name = "mcEarnCoins";
  holder->addChild(panel);
  mc("Emc1").addChild(holder);
  holder->visible = false;
  panel->visible = false;
  mcEarnCoins = holder;
}

void GameShell::claimPanel() { ExtraGet = false; }

void GameShell::claimPanel1() {}

}  // namespace vortalis
