// Level 2 as a player sees it, in English, in Arabic (right to left) and in
// Chinese: every scene, close-up and puzzle of the level, and its panels, pass
// the layout check, and in Arabic and Chinese show no English word.
#include <string>
#include <vector>

#include "level02_fixture.hpp"
#include "screen_check.hpp"

namespace engine_test {
namespace {

struct Screen {
  const char* scene;
  Level02Test::State state;
  std::vector<int> items = {};
};

class Level02Layout : public ScreenCheck<Level02Test>, public ::testing::WithParamInterface<const char*> {
 protected:
  std::string language() const override { return GetParam(); }
};

TEST_P(Level02Layout, EveryScreenOfTheLevel) {
  toRoom(GetParam());
  const Screen screens[] = {
      {"main1", {}},
      {"zoom3", {}},
      {"zoom2", {}},
      {"zoom2", {{"puzzle2", 1}}},
      {"zoom5", {}},
      {"zoom5", {{"puzzle5", 1}, {"puzzle6", 1}}},
      {"zoom6", {}},
      {"zoom7", {}},
      {"main2", {}},
      {"zoom11", {{"puzzle10", 1}}},
      {"zoom14", {{"ipuzzle1", 1}}},
      {"zoom13", {}},
      {"zoom14", {{"puzzle13", 1}, {"puzzle14", 1}}},
      {"zoom15", {}},
      {"zoom17", {}},
      {"zoom16", {}},
      {"zoom17", {{"puzzle16", 1}}},
      {"zoom22", {}},
      {"zoom23", {{"puzzle23", 1}}},
      {"zoom24", {{"puzzle25", 1}}},
      {"iner1", {{"ipuzzle1", 1}}},
      {"iner2", {{"ipuzzle2", 1}}},
      {"iner4", {{"ipuzzle4", 1}, {"ipuzzle5", 1}}},
      {"zoom1", {}},
      {"zoom1", {{"puzzle1", 1}, {"puzzle39", 1}}},
      {"zoom51", {}},
      {"main1", {{"puzzle12", 1}, {"puzzle14", 2}, {"puzzle26", 1}, {"puzzle54", 1}}, {7, 8, 13, 19}},
  };
  for (const Screen& s : screens) {
    call([&] {
      for (int item : s.items) room().visibletrue(item);
    });
    enter(s.scene, s.state);
    hide("Mtxt");
    check(s.scene);
  }
  // The panels over the first room: the tasks, the story's two pages, the
  // captions and the texts of the hint container.
  enter("main1");
  call([&] { room().taskappearfun(); });
  check("task panel");
  hide("taskcompl");
  for (int f : {1, 2}) {
    show("alienpan", f);
    check("story panel " + std::to_string(f));
  }
  hide("alienpan");
  for (int f : {2, 7, 9, 23}) {
    show("Mtxt", f);
    check("caption " + std::to_string(f));
  }
  hide("Mtxt");
  for (int f : {2, 4, 5, 11, 13}) {
    show("mcHintContainer", f);
    check("hint text " + std::to_string(f));
  }
  hide("mcHintContainer");
  play("tap @level.gamebtn.*.Menu\nwait 600\n");
  check("menu panel");
}

INSTANTIATE_TEST_SUITE_P(Languages, Level02Layout, ::testing::Values("english", "arabic", "chineses"));

}  // namespace
}  // namespace engine_test
