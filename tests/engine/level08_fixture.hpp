// Level 8 launched from a storage folder where levels 1 to 7 are finished,
// played from its first room with the task panel closed, for the tests of
// its parts.
#pragma once

#include <string>

#include "shipped_level.hpp"

namespace engine_test {

class Level08Test : public ShippedLevelTest {
 protected:
  void SetUp() override {
    ShippedLevelTest::SetUp();
    newGameIn(8);
  }
  // The state set, then `scene` entered from its room, which rebuilds itself
  // from the state on the way in.
  void enter(const State& state, const char* room, const char* scene) {
    enterVia({std::string(room) == "main1" ? "main2" : "main1", room, scene}, state, {}, 300);
  }
  // The box full: all nine pieces in, then "zoom5" entered from its room.
  void fullBox() {
    call([&] {
      for (int j = 1; j <= 9; ++j) room().setVar("Fpuzzle" + std::to_string(j), 1);
    });
    enterVia({"main1", "zoom5"}, {{"puzzle5", 2}}, {}, 300);
  }
  // The open puzzle's skip bought, for 5 of the 100 coins.
  void buySkip() {
    play(R"(
      tap @level.puzzlebtn.*.skipbtn
      tap @shell.Smc1.*.mcSkipPuzzle.btnConfirm
      wait 500
      expect shell TotalHintCount 95
    )");
  }
  // In the box, its skip already bought once for 5 of the 100 coins: the
  // skip is free, its price tag hidden, and it solves the box.
  void expectFreeBoxSkip() {
    play(R"(
      expect hidden @level.puzzlebtn.*.skipbtn.txt
      tap @level.puzzlebtn.*.skipbtn
      wait 500
      expect var puzzle31 1
      expect shell TotalHintCount 95
    )");
  }
};

}  // namespace engine_test
