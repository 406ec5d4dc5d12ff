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
    EXPECT_NE(host, nullptr);
    return *host->engine();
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
};

}  // namespace engine_test
