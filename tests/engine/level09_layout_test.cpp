// Level 9 as a player sees it in Arabic (right to left) and in Chinese: every
// room, close-up and inner view in its states, the welding machine from its
// first state to its last, the captions, the text container's texts, the task
// panel and the menu pass the layout check and show no English word.
#include <string>
#include <utility>
#include <vector>

#include "shipped_level.hpp"
// after the fixture, which brings the test macros
#include "screen_check.hpp"

namespace engine_test {
namespace {

using State = std::vector<std::pair<const char*, int>>;

struct Screen {
  const char* scene;
  State state;
};

class Level09Fixture : public ShippedLevelTest {
 protected:
  virtual int languageIndex() const = 0;
  void toRoom() {
    play("waitfor label @shell LangBg 30000\ntap @shell.Lmc.LangPanel.l" + std::to_string(languageIndex()) + "\n");
    newGameIn(9);
  }
  // Sets state fields, then sends the play clip through another scene to this
  // one, whose clips settle.
  void enter(const char* label, const State& values = {}) {
    call([&] {
      for (const auto& [name, value] : values) room().setVar(name, value);
      playClip().gotoAndStop(std::string(label) == "main2" ? "main1" : "main2");
      playClip().gotoAndStop(label);
    });
    play("wait 3000\n");
  }
};

class Level09Layout : public ScreenCheck<Level09Fixture>,
                      public ::testing::WithParamInterface<std::pair<const char*, int>> {
 protected:
  std::string language() const override { return GetParam().first; }
  int languageIndex() const override { return GetParam().second; }
};

TEST_P(Level09Layout, EveryScreenOfTheLevel) {
  toRoom();
  // Each item in the bar, so that every name shows.
  call([&] {
    for (int item : {1, 2, 3, 5, 6, 7, 8}) room().visibletrue(item);
  });
  const State wired = {{"puzzle8", 1}, {"puzzle12", 1}, {"puzzle31", 1}};
  const Screen screens[] = {
      {"main1", {}},
      {"zoom1", {}},
      {"zoom2", {}},
      {"zoom3", {{"puzzle3", 1}}},
      {"main2", {}},
      {"zoom8", {}},
      {"main2", {{"puzzle8", 1}}},
      {"zoom10", {}},
      {"zoom12", {}},
      {"zoom12", {{"puzzle12", 1}}},
      {"main2", wired},
      {"zoom13", {{"puzzle31", 0}}},
      {"zoom13", {{"puzzle31", 1}}},
      {"zoom13", {{"puzzle13", 1}}},
      {"zoom13", {{"puzzle14", 1}, {"puzzle17", 1}}},
      {"zoom14", {{"puzzle15", 1}}},
      {"main2", {{"puzzle15", 1}}},
      {"iner1", {}},
      {"iner1", {{"ipuzzle1", 1}}},
      {"iner2", {}},
      {"main1", {{"puzzle1", 2}, {"puzzle2", 2}, {"puzzle30", 1}, {"puzzle16", 1}}},
      {"zoom4", {}},
      {"zoom4", {{"ipuzzle15", 1}, {"puzzle4", 1}, {"puzzle29", 1}}},
      {"zoom4", {{"puzzle5", 1}, {"puzzle38", 1}}},
      {"zoom4", {{"puzzle4", 2}}},
      {"zoom4", {{"puzzle40", 1}, {"puzzle33", 1}}},
      {"zoom4", {{"puzzle6", 1}, {"puzzle51", 1}}},
      {"zoom7", {}},
      {"zoom4", {{"puzzle44", 1}}},
      {"zoom4", {{"puzzle41", 1}, {"tasvar3", 1}}},
  };
  for (const Screen& s : screens) {
    enter(s.scene, s.state);
    // Captions and the task panel that a state brings are checked on their own below.
    hide("Mtxt");
    hide("taskcompl");
    check(s.scene);
  }
  enter("main1");
  call([&] { room().taskappearfun(); });
  play("wait 1000\n");
  check("task panel");
  hide("taskcompl");
  checkOverlays({2, 3}, {1, 6, 7, 8});
}

INSTANTIATE_TEST_SUITE_P(Languages, Level09Layout,
                         ::testing::Values(std::pair<const char*, int>{"arabic", 2},
                                           std::pair<const char*, int>{"chineses", 11}),
                         [](const auto& info) { return std::string(info.param.first); });

}  // namespace
}  // namespace engine_test
