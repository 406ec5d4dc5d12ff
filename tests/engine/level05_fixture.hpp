// Level 5 (the shipped package Tessor_5) reached through the game's level
// road on a storage folder where levels 1 to 4 are finished, for the tests of
// its parts.
#pragma once

#include <string>
#include <vector>

#include "shipped_level.hpp"

namespace engine_test {

class Level05Test : public ShippedLevelTest {
 protected:
  // Launch with levels 1 to 4 finished and `coins` in the bank, the
  // selection's card 5, the title page, Play; the intro skipped.
  void toRoom(int coins = 500) {
    play("waitfor label @shell LangBg 30000\n");
    play("tap @shell.Lmc.LangPanel.Titlecontinue\nseed store arrWaitingRemove [1,16,2,3,4,5]\n"
         "seed store completed {\"Game1\":true,\"Game2\":true,\"Game3\":true,\"Game4\":true}\n"
         "seed store LearderValue 4\nseed store TotalHintCount " + std::to_string(coins) + "\nrestart\n" +
         openCardLines(5) + "waitfor visible @level.playbt.* 10000\ntap @level.playbt.*\nexpect label @level main1\n"
         "tap @level.cutscene.skip\n");
  }
  int var(const char* name) { return room().var(name); }
  // Sets state fields, puts items into the bar, then sends the play clip
  // through the room to the scene, whose clips settle.
  void enter(const char* label, const State& values = {}, const std::vector<int>& items = {}) {
    enterVia({"zoom12", "main1", label}, values, items, 1000);
  }
  void press(const std::string& path) { play("tap @level." + path + "\n"); }
  double coins() { return shell().TotalHintCount; }
};

}  // namespace engine_test
