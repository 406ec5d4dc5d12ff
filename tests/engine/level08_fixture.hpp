// Level 8 launched from a storage folder where levels 1 to 7 are finished,
// played from its first room with the task panel closed, for the tests of
// its parts.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/level_host.hpp"
#include "fixture.hpp"

namespace engine_test {

class Level08Test : public EngineTest {
 public:
  using State = std::vector<std::pair<const char*, int>>;

 protected:
  void SetUp() override {
    EngineTest::SetUp();
    newGameIn(8);
  }
  vortalis::LevelEngine& level() {
    auto* host = dynamic_cast<vortalis::LevelHost*>(shell().levelHost());
    return present(present(host, "the level host").engine(), "the level engine");
  }
  // The state set, then `scene` entered from its room, which rebuilds itself
  // from the state on the way in.
  void enter(const State& state, const char* room, const char* scene) {
    call([&] {
      for (auto [name, value] : state) level().setVar(name, value);
      level().gameMc->gotoAndStop(std::string(room) == "main1" ? "main2" : "main1");
      level().gameMc->gotoAndStop(room);
      if (std::string(scene) != room) level().gameMc->gotoAndStop(scene);
    });
    play("wait 300\n");
  }
  // The box full: all nine pieces in, then "zoom5" entered from its room.
  void fullBox() {
    call([&] {
      for (int j = 1; j <= 9; ++j) level().setVar("Fpuzzle" + std::to_string(j), 1);
      level().setVar("puzzle5", 2);
      level().gameMc->gotoAndStop("main1");
      level().gameMc->gotoAndStop("zoom5");
    });
    play("wait 300\n");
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
