// Level 1 (the shipped package Tessor_1) reached through the game's level
// road, for the tests of its parts.
#pragma once

#include "shipped_level.hpp"

namespace engine_test {

class Level01Test : public ShippedLevelTest {
 protected:
  // Launch, the selection's card 1, the title page, Play.
  void toRoom() {
    play("waitfor label @shell LangBg 30000\ntap @shell.Lmc.LangPanel.Titlecontinue\n" + openCardLines(1) +
         "waitfor visible @level.playbt.* 10000\ntap @level.playbt.*\nexpect label @level main1\n");
  }
  // The app put away and quit, launched again and back to level 1's title
  // page, which offers Continue.
  void comeBack() { play("background\nrestart\n" + openCardLines(1) + "waitfor visible @level.btnCon.* 10000\n"); }
  // Sets state fields, then enters the room again from a plain close-up.
  void reenter(const State& values) { enterVia({"zoom10", "main1"}, values); }
  // The same with the intro seen and the tutorial skipped, for the tests of
  // the level's play after them.
  void reenterPlaying(const State& values) {
    State playing = {{"puzzle29", 1}, {"puzzle40", 1}, {"task1", 1}, {"_cutscenealien", 1}, {"tutovar", 1}};
    playing.insert(playing.end(), values.begin(), values.end());
    reenter(playing);
  }
};

}  // namespace engine_test
