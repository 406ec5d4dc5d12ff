// Level 2 as a player sees it, in English, in Arabic (right to left) and in
// Chinese: every scene, close-up and puzzle of the level, and its panels, pass
// the layout check, and in Arabic and Chinese show no English word.
#include <algorithm>
#include <string>
#include <tuple>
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

// What a clip draws, leaving its texts aside: the fill and size of every
// visible rectangle in it. Two states that only relabel the clip look alike.
std::vector<std::tuple<uint32_t, int, int>> looks(const platform::DisplayObject& o) {
  std::vector<std::tuple<uint32_t, int, int>> out;
  if (!o.visible) return out;
  if (o.rect.w > 0 && o.rect.h > 0) out.emplace_back(o.fill, int(o.rect.w), int(o.rect.h));
  if (auto* c = dynamic_cast<const platform::Clip*>(&o))
    for (const auto& k : c->children()) {
      auto more = looks(*k);
      out.insert(out.end(), more.begin(), more.end());
    }
  std::sort(out.begin(), out.end());
  return out;
}

using Level02Looks = Level02Test;

// Open or shut, lit or dark, broken or repaired: each pair draws differently,
// not only with another label.
TEST_F(Level02Looks, StatesAPlayerTellsApartDrawDifferently) {
  toRoom();
  struct Pair {
    const char* scene;
    const char* clip;
    Level02Test::State before, after;
  };
  const Pair things[] = {
      {"main1", "mc4", {}, {{"puzzle9", 1}}},
      {"zoom2", "mc2", {}, {{"puzzle2", 1}}},
      {"zoom11", "mc11", {}, {{"puzzle10", 1}}},
      {"zoom14", "mc14", {}, {{"puzzle13", 1}, {"puzzle14", 1}}},
      {"zoom17", "mc17", {}, {{"puzzle16", 1}}},
      {"zoom23", "mc23", {}, {{"puzzle23", 1}}},
      {"zoom24", "mc24", {}, {{"puzzle25", 1}}},
      {"zoom5", "mc5.mc51", {}, {{"puzzle5", 1}, {"puzzle6", 1}}},
      {"iner4", "imc4", {}, {{"ipuzzle4", 1}, {"ipuzzle5", 1}}},
  };
  for (const Pair& p : things) {
    enter(p.scene, p.before);
    auto shut = looks(clip(p.clip));
    enter(p.scene, p.after);
    EXPECT_NE(shut, looks(clip(p.clip))) << p.scene << " " << p.clip;
    call([&] {
      for (const auto& [name, value] : p.after) room().setVar(name, 0);
    });
  }
  // The twelve-button panel draws the button just pressed lit, each in its
  // own place; its lamps and the machine's lamp light up.
  enter("zoom16", {{"puzzle15", 1}});
  auto& face = clip("mc16.mc16a1");
  std::vector<decltype(looks(face))> frames;
  std::vector<std::pair<double, double>> lit;
  for (int k = 1; k <= 12; ++k) {
    call([&] { face.gotoAndStop("a" + std::to_string(k)); });
    const platform::DisplayObject* rim = face.find("lit" + std::to_string(k));
    ASSERT_TRUE(rim && rim->visible) << "a" << k;
    const platform::DisplayObject* button = face.find("a" + std::to_string(k));
    EXPECT_LT(rim->x, button->x) << "a" << k;
    EXPECT_LT(rim->y, button->y) << "a" << k;
    lit.emplace_back(rim->x, rim->y);
  }
  std::sort(lit.begin(), lit.end());
  EXPECT_EQ(std::unique(lit.begin(), lit.end()), lit.end());
  call([&] { face.gotoAndStop(1); });
  auto& lamp = clip("mc16.mc16a1.s1");
  auto dark = looks(lamp);
  call([&] { lamp.gotoAndStop(2); });
  EXPECT_NE(dark, looks(lamp));
}

INSTANTIATE_TEST_SUITE_P(Languages, Level02Layout, ::testing::Values("english", "arabic", "chineses"));

}  // namespace
}  // namespace engine_test
