// Level 5 (the shipped package Tessor_5) reached through the game's level
// road on a storage folder where levels 1 to 4 are finished, for the tests of
// its parts.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "shipped_level.hpp"

namespace engine_test {

class Level05Test : public ShippedLevelTest {
 public:
  using State = std::vector<std::pair<const char*, int>>;

 protected:
  // Launch with levels 1 to 4 finished and `coins` in the bank, the
  // selection's card 5, the title page, Play; the intro skipped.
  void toRoom(int coins = 500) {
    play("waitfor label @shell LangBg 30000\n");
    play(R"(
      tap @shell.Lmc.LangPanel.Titlecontinue
      seed store arrWaitingRemove [1,16,2,3,4,5]
      seed store completed {"Game1":true,"Game2":true,"Game3":true,"Game4":true}
      seed store LearderValue 4
      seed store TotalHintCount )" + std::to_string(coins) + R"(
      restart
      waitfor label @shell Title 30000
      waitfor visible @shell.start_mc 5000
      tap @shell.start_mc
      waitfor label @shell selectionLevel 5000
      tap @shell.mMc2.levePanel.levels.a5
      waitfor exists @shell.MC1.* 10000
      waitfor label @level start 2000
      waitfor visible @level.playbt.* 10000
      tap @level.playbt.*
      expect label @level main1
      tap @level.cutscene.skip
    )");
  }
  int var(const char* name) { return room().var(name); }
  // Sets state fields, puts items into the bar, then sends the play clip
  // through the room to the scene, whose clips settle.
  void enter(const char* label, State values = {}, std::initializer_list<int> items = {}) {
    call([&] {
      for (const auto& [name, value] : values) room().setVar(name, value);
      for (int item : items) room().visibletrue(item);
      room().gameMc->gotoAndStop("zoom12");
      room().gameMc->gotoAndStop("main1");
      if (std::string(label) != "main1") room().gameMc->gotoAndStop(label);
    });
    play("wait 1000\n");
  }
  void press(const std::string& path) { play("tap @level." + path + "\n"); }
  double coins() { return shell().TotalHintCount; }
};

}  // namespace engine_test
