// Level 2 (the shipped package Tessor_2) reached through the game's level
// road on a storage folder where level 1 is finished, for the tests of its
// parts.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "shipped_level.hpp"

namespace engine_test {

class Level02Test : public ShippedLevelTest {
 public:
  using State = std::initializer_list<std::pair<const char*, int>>;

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
    play(R"(
      tap @shell.Lmc.LangPanel.Titlecontinue
      seed store completed {"Game1":true}
      seed store arrWaitingRemove [1,16,2]
      restart
      waitfor label @shell Title 30000
      waitfor visible @shell.start_mc 5000
      tap @shell.start_mc
      waitfor label @shell selectionLevel 5000
      tap @shell.mMc2.levePanel.levels.a2
      waitfor exists @shell.MC1.* 10000
      waitfor label @level start 2000
      waitfor visible @level.playbt.* 10000
      tap @level.playbt.*
      expect label @level main1
      tap @level.taskcompl.btclose
      wait 400
      tap @level.alienpan.cbtn
    )");
  }
  // Sets state fields, puts items into the bar, then sends the play clip
  // through a plain view to the scene, whose clips settle.
  void enter(const char* label, State values = {}, std::initializer_list<int> items = {}) {
    call([&] {
      for (const auto& [name, value] : values) room().setVar(name, value);
      for (int item : items) room().visibletrue(item);
      room().gameMc->gotoAndStop("zoom10");
      room().gameMc->gotoAndStop(label);
    });
    play("wait 1000\n");
  }
  double coins() { return shell().TotalHintCount; }
};

}  // namespace engine_test
