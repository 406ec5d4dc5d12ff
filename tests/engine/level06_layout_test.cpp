// Level 6 as a player sees it in Arabic (right to left) and in Chinese: every
// scene, close-up, puzzle and inner view in its states, the captions, the text
// container's texts, the task panel and the menu pass the layout check and show
// no English word.
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/level_host.hpp"
#include "fixture.hpp"
#include "screen_check.hpp"

namespace engine_test {
namespace {

using State = std::initializer_list<std::pair<const char*, int>>;

struct Screen {
  const char* scene;
  State state;
};

class Level06Fixture : public EngineTest {
 protected:
  // The position of the language in the language panel (str3).
  virtual int languageIndex() const = 0;
  // Launch in the language with levels 1 to 5 finished, card 6, Play; the task panel closed.
  void toRoom() {
    play("waitfor label @shell LangBg 30000\ntap @shell.Lmc.LangPanel.l" + std::to_string(languageIndex()) + "\n");
    play(R"(
      tap @shell.Lmc.LangPanel.Titlecontinue
      seed store arrWaitingRemove [1,16,2,3,4,5,6]
      seed store completed {"Game1":true,"Game2":true,"Game3":true,"Game4":true,"Game5":true}
      restart
      waitfor label @shell Title 30000
      waitfor visible @shell.start_mc 5000
      tap @shell.start_mc
      waitfor label @shell selectionLevel 5000
      tap @shell.mMc2.levePanel.levels.a6
      waitfor exists @shell.MC1.* 10000
      waitfor label @level start 2000
      waitfor visible @level.playbt.* 10000
      tap @level.playbt.*
      expect label @level main1
      tap @level.taskcompl.btclose
      wait 400
    )");
  }
  vortalis::LevelEngine& level() {
    auto* host = dynamic_cast<vortalis::LevelHost*>(shell().levelHost());
    EXPECT_NE(host, nullptr);
    return *host->engine();
  }
  platform::Clip& clip(const std::string& path) {
    auto* c = dynamic_cast<platform::Clip*>(level().gameMc->find(path));
    EXPECT_NE(c, nullptr) << path;
    return *c;
  }
  // Sets state fields, then sends the play clip through another scene to this
  // one, whose clips settle.
  void enter(const char* label, State values = {}) {
    call([&] {
      for (const auto& [name, value] : values) level().setVar(name, value);
      level().gameMc->gotoAndStop(std::string(label) == "zoom9" ? "zoom6" : "zoom9");
      level().gameMc->gotoAndStop(label);
    });
    play("wait 1500\n");
  }
};

class Level06Layout : public ScreenCheck<Level06Fixture>,
                      public ::testing::WithParamInterface<std::pair<const char*, int>> {
 protected:
  std::string language() const override { return GetParam().first; }
  int languageIndex() const override { return GetParam().second; }
};

TEST_P(Level06Layout, EveryScreenOfTheLevel) {
  toRoom();
  // Each item in the bar, so that every name shows.
  call([&] {
    for (int item : {1, 2, 3, 4, 5, 7, 9, 10, 11, 13, 15}) level().visibletrue(item);
  });
  const Screen screens[] = {
      {"main1", {}},
      {"zoom1", {}},
      {"zoom2", {}},
      {"zoom2", {{"puzzle2", 1}}},
      {"zoom3", {}},
      {"zoom3", {{"puzzle3", 1}}},
      {"zoom4", {}},
      {"zoom4", {{"puzzle4", 1}}},
      {"zoom11", {}},
      {"main2", {}},
      {"zoom6", {}},
      {"zoom7", {}},
      {"zoom8", {}},
      {"zoom7", {{"puzzle20", 1}}},
      {"zoom9", {}},
      {"zoom9", {{"puzzle9", 1}}},
      {"zoom10", {}},
      {"zoom10", {{"puzzle10", 1}}},
      {"zoom10", {{"puzzle10", 2}}},
      {"iner2", {}},
      {"iner2", {{"ipuzzle2", 1}}},
      {"iner3", {{"ipuzzle3", 1}}},
      {"iner4", {}},
      {"iner4", {{"ipuzzle5", 2}}},
      {"iner5", {{"ipuzzle6", 1}}},
      {"zoom12", {}},
      {"zoom12", {{"puzzle12", 2}, {"tasvar3", 2}}},
      {"main1", {{"puzzle22", 1}, {"puzzle16", 1}}},
      {"main2", {{"puzzle7", 1}, {"puzzle8", 1}, {"puzzle10", 3}}},
  };
  for (const Screen& s : screens) {
    enter(s.scene, s.state);
    // Captions and the task panel that a state brings are checked on their own below.
    hide("Mtxt");
    hide("taskcompl");
    check(s.scene);
  }
  enter("main1");
  call([&] { level().taskappearfun(); });
  play("wait 1000\n");
  check("task panel");
  hide("taskcompl");
  checkOverlays({5, 7, 9, 10}, {2, 3, 4, 5, 6});
}

INSTANTIATE_TEST_SUITE_P(Languages, Level06Layout,
                         ::testing::Values(std::pair<const char*, int>{"arabic", 2},
                                           std::pair<const char*, int>{"chineses", 11}),
                         [](const auto& info) { return std::string(info.param.first); });

}  // namespace
}  // namespace engine_test
