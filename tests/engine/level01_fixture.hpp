// Level 1 (the shipped package Tessor_1) reached through the game's level
// road, for the tests of its parts.
#pragma once

#include <initializer_list>
#include <utility>

#include "shipped_level.hpp"

namespace engine_test {

class Level01Test : public ShippedLevelTest {
 protected:
  // Launch, the selection's card 1, the title page, Play.
  void toRoom() {
    play(R"(
      waitfor label @shell LangBg 30000
      tap @shell.Lmc.LangPanel.Titlecontinue
      waitfor visible @shell.start_mc 5000
      tap @shell.start_mc
      waitfor label @shell selectionLevel 5000
      tap @shell.mMc2.levePanel.levels.a1
      waitfor exists @shell.MC1.* 10000
      waitfor label @level start 2000
      waitfor visible @level.playbt.* 10000
      tap @level.playbt.*
      expect label @level main1
    )");
  }
  // The app put away and quit, launched again and back to level 1's title
  // page, which offers Continue.
  void comeBack() {
    play(R"(
      background
      restart
      waitfor label @shell Title 30000
      waitfor visible @shell.start_mc 5000
      tap @shell.start_mc
      waitfor label @shell selectionLevel 5000
      tap @shell.mMc2.levePanel.levels.a1
      waitfor exists @shell.MC1.* 10000
      waitfor label @level start 2000
      waitfor visible @level.btnCon.* 10000
    )");
  }
  // Sets state fields, then enters the room again from a plain close-up.
  void reenter(std::initializer_list<std::pair<const char*, int>> values) {
    call([&] {
      for (const auto& [name, value] : values) room().setVar(name, value);
      room().gameMc->gotoAndStop("zoom10");
      room().gameMc->gotoAndStop("main1");
    });
  }
  // The same with the intro seen and the tutorial skipped, for the tests of
  // the level's play after them.
  void reenterPlaying(std::initializer_list<std::pair<const char*, int>> values) {
    call([&] {
      for (const char* name : {"puzzle29", "puzzle40", "task1", "_cutscenealien", "tutovar"}) room().setVar(name, 1);
    });
    reenter(values);
  }
};

}  // namespace engine_test
