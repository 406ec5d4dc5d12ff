// Level 2 (the shipped package Tessor_2) reached through the game's level
// road on a storage folder where level 1 is finished, for the tests of its
// parts.
#pragma once

#include <string>
#include <vector>

#include "shipped_level.hpp"

namespace engine_test {

class Level02Test : public ShippedLevelTest {
 protected:
  // Launch in the language with level 1 finished, the selection's card 2,
  // the title page, Play; the task panel and the story panel closed.
  void toRoom(const std::string& language = "english") {
    const char* const languages[] = {"english", "arabic", "french", "german", "greek", "italian", "polish",
                                     "portuguese", "russian", "turkish", "chineses"};
    int n = 1;
    for (int k = 0; k < 11; ++k)
      if (language == languages[k]) n = k + 1;
    play("waitfor label @shell LangBg 30000\ntap @shell.Lmc.LangPanel.l" + std::to_string(n) + "\n");
    play("tap @shell.Lmc.LangPanel.Titlecontinue\nseed store completed {\"Game1\":true}\n"
         "seed store arrWaitingRemove [1,16,2]\nrestart\n" + openCardLines(2) +
         "waitfor visible @level.playbt.* 10000\ntap @level.playbt.*\nexpect label @level main1\n"
         "tap @level.taskcompl.btclose\nwait 400\ntap @level.alienpan.cbtn\n");
  }
  // Sets state fields, puts items into the bar, then sends the play clip
  // through a plain view to the scene, whose clips settle.
  void enter(const char* label, const State& values = {}, const std::vector<int>& items = {}) {
    enterVia({"zoom10", label}, values, items, 1000);
  }
  double coins() { return shell().TotalHintCount; }
};

}  // namespace engine_test
