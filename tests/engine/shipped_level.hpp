// A shipped level package reached through the game's level road: the level's
// engine, its play clip and its clips by path, and the inventory slot showing
// an item, for the fixtures of the levels' tests.
#pragma once

#include <string>

#include "engine/level_host.hpp"
#include "fixture.hpp"

namespace engine_test {

class ShippedLevelTest : public EngineTest {
 protected:
  vortalis::LevelEngine& room() {
    auto* host = dynamic_cast<vortalis::LevelHost*>(shell().levelHost());
    return present(present(host, "the level host").engine(), "the level engine");
  }
  platform::Clip& playClip() { return *room().gameMc.get(); }
  // A new game of level n: Play on its title page, its first task panel closed.
  void playNewGame(int n) {
    play(toLevelTitle(n));
    play("tap @level.playbt.*\nexpect label @level main1\ntap @level.taskcompl.btclose\nwait 400\n");
  }
  platform::Clip& clip(const std::string& path) {
    auto* c = dynamic_cast<platform::Clip*>(playClip().find(path));
    return present(c, path);
  }
  // The slot showing the item ("" for none).
  std::string slotOf(int item) {
    for (int k = 1; k <= 34; ++k) {
      auto* s = dynamic_cast<platform::Clip*>(playClip().find("mcContent.mcContainer.i" + std::to_string(k)));
      if (s && s->visible && s->currentFrame() == item) return "@level.mcContent.mcContainer.i" + std::to_string(k);
    }
    return "";
  }
};

}  // namespace engine_test
