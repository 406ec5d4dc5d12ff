// Level 2's hints: what the hint buttons show in each scene and state, which
// payments the hints share, and the rows whose pointers lead away from the
// third room, which stays shut.
#include <set>
#include <string>

#include "level02_fixture.hpp"

namespace engine_test {
namespace {

class Level02Hints : public Level02Test {};

TEST_F(Level02Hints, TheHintButtonByScene) {
  toRoom();
  // Every step before the last rows of the second room and the terminal done.
  const Level02Test::State done = {
      {"puzzle2", 1},  {"puzzle3", 1},  {"puzzle4", 1},  {"puzzle5", 1},  {"puzzle6", 1},  {"puzzle9", 1},
      {"puzzle10", 1}, {"puzzle11", 1}, {"puzzle12", 1}, {"puzzle13", 1}, {"puzzle14", 2}, {"puzzle17", 2},
      {"puzzle21", 1}, {"puzzle23", 1}, {"puzzle24", 1}, {"puzzle25", 1}, {"puzzle26", 1}, {"puzzle29", 1},
      {"puzzle31", 1}, {"puzzle32", 1}};
  const HintRow rows[] = {
      {"main1", {}, Shows::Glow, 1, "21"},
      {"main1", {{"puzzle31", 1}, {"puzzle32", 1}}, Shows::Glow, 2, "22"},
      {"main1", {{"puzzle3", 1}, {"puzzle4", 1}}, Shows::Glow, 3, "23"},
      // the terminal's work done: the machine, paid as a go-there
      {"main1", {{"puzzle9", 1}}, Shows::GoTo, 4, "24"},
      {"main1", {{"puzzle51", 1}, {"puzzle52", 1}}, Shows::Free, 42},
      {"zoom3", {{"puzzle31", 0}, {"puzzle32", 0}}, Shows::Free, 6},
      {"zoom3", {{"puzzle31", 1}}, Shows::Free, 7},
      {"zoom3", {{"puzzle32", 1}}, Shows::Back},
      // the Knife not yet taken: back to the room and its glow, a charge of its own
      {"zoom2", {{"puzzle31", 0}}, Shows::GoTo, 1, "21"},
      {"zoom2", {{"puzzle31", 1}}, Shows::Item, 0, "2102", 2},
      {"zoom5", {{"puzzle5", 0}}, Shows::Item, 0, "2104", 4},
      {"zoom7", {{"puzzle9", 0}}, Shows::Free, 10},
      {"zoom11", {{"puzzle10", 0}}, Shows::Free, 11},
      {"zoom13", {{"puzzle13", 0}}, Shows::Text, 4, "29"},
      // the panel's text and the keypad door's go-there share the keypad's payment
      {"zoom16", {{"puzzle15", 1}, {"puzzle11", 1}, {"puzzle29", 1}}, Shows::Text, 5, "29"},
      {"zoom17", {{"puzzle16", 0}}, Shows::Free, 45},
      {"zoom15", {{"puzzle16", 1}}, Shows::Nothing},
      {"zoom23", {{"puzzle23", 0}}, Shows::Free, 43},
      {"zoom24", {{"puzzle25", 0}}, Shows::Free, 44},
      {"iner1", {{"ipuzzle1", 0}}, Shows::Free, 30},
      {"iner4", {{"puzzle24", 1}, {"ipuzzle4", 1}, {"ipuzzle6", 0}}, Shows::Free, 33},
      {"zoom51", {{"puzzle51", 0}}, Shows::Text, 2, "2150"},
  };
  std::set<std::string> keys;
  for (const HintRow& r : rows) {
    std::string where = std::string(r.scene) + " " + std::to_string(r.frame);
    enter(r.scene, r.state, r.item ? std::vector<int>{r.item} : std::vector<int>{});
    clearHints();
    double before = coins();
    bool panel = std::string(r.scene) == "zoom51";
    play(panel ? "tap @level.puzzlebtn.*.hint_btn\n" : "tap @level.gamebtn.*.hint_btn\n");
    expectHint(r, where);
    const char* list = r.shows == Shows::Glow ? "SarrShownHint" : "ZSarrShownHint";
    bool charged = *r.key && keys.insert(std::string(list) + r.key).second;
    EXPECT_EQ(coins(), before - (charged ? 5 : 0)) << where;
    if (*r.key) {
      EXPECT_TRUE(paid(list, r.key)) << where;
    }
    play("wait 1200\n");
  }
  // Go-there hint 1 and hotspot glow 1 were paid apart.
  EXPECT_TRUE(paid("SarrShownHint", "21"));
  EXPECT_TRUE(paid("ZSarrShownHint", "21"));
  // In the machine's view with the rooms' work done: the goggle's item hint.
  enter("zoom1", done, {9});
  clearHints();
  play("tap @level.gamebtn.*.hint_btn\n");
  EXPECT_TRUE(clip("InvenHintpath_mc").visible);
  EXPECT_TRUE(paid("ZSarrShownHint", "2109"));
  // The last rows point back at the first room, never at the shut third one.
  enter("main2", done);
  clearHints();
  play("tap @level.gamebtn.*.hint_btn\n");
  EXPECT_TRUE(marker("FreeZoomHintpath_mc", 35));
  enter("zoom5", done);
  clearHints();
  play("tap @level.gamebtn.*.hint_btn\n");
  EXPECT_TRUE(marker("FreeZoomHintpath_mc", 34));
}

// Each free pointer and hotspot glow lies on the thing it names, once the
// steps before it are done.
TEST_F(Level02Hints, EachGlowLiesOnWhatItNames) {
  toRoom();
  struct On {
    const char* scene;
    Level02Test::State state;
    const char* marker;
    int frame;
    const char* thing;
  };
  const char* glow = "BGHintpath_mc";
  const char* free = "FreeZoomHintpath_mc";
  const On rows[] = {
      {"main1", {}, glow, 1, "zoom3"},
      {"zoom3", {}, free, 6, "obj1"},
      {"zoom3", {{"puzzle31", 1}}, free, 7, "obj2"},
      {"main1", {{"puzzle32", 1}}, glow, 2, "zoom2"},
      {"zoom2", {{"ipuzzle7", 1}, {"puzzle2", 1}}, free, 4, "mc2.obj4"},
      {"zoom2", {{"puzzle3", 1}}, free, 5, "mc2.obj5"},
      {"main1", {{"puzzle4", 1}}, glow, 3, "zoom5"},
      {"zoom5", {{"puzzle5", 1}, {"puzzle6", 1}}, free, 9, "mc5.zoom7"},
      {"zoom7", {}, free, 10, "mc7"},
      {"zoom11", {{"puzzle9", 1}}, free, 11, "mc11"},
      {"zoom11", {{"puzzle10", 1}}, free, 12, "mc11.obj6"},
      {"zoom11", {{"puzzle11", 1}}, free, 13, "mc11.obj7"},
      {"iner1", {}, free, 30, "imc1"},
      {"zoom14", {{"puzzle12", 1}, {"ipuzzle1", 1}}, free, 14, "mc14.zoom13"},
      {"zoom14", {{"puzzle13", 1}, {"puzzle14", 1}}, free, 15, "mc14.obj8"},
      {"zoom14", {{"puzzle14", 2}}, free, 16, "mc14.obj15"},
      {"zoom17", {}, free, 45, "mc17"},
      {"zoom17", {{"puzzle16", 1}}, free, 18, "mc17.obj9"},
      {"zoom23", {}, free, 43, "mc23"},
      {"zoom23", {{"puzzle23", 1}}, free, 22, "mc23.obj12"},
      {"zoom24", {}, free, 44, "mc24"},
      {"zoom24", {{"puzzle25", 1}}, free, 23, "mc24.obj13"},
      {"iner2", {{"ipuzzle2", 1}, {"ipuzzle7", 0}}, free, 31, "imc2.oc"},
      {"iner4", {{"puzzle24", 1}, {"ipuzzle4", 1}, {"ipuzzle5", 1}}, free, 33, "imc4"},
      {"zoom1", {{"puzzle29", 1}, {"puzzle17", 2}, {"puzzle1", 1}, {"ipuzzle6", 1}, {"puzzle39", 1}}, free, 2,
       "mc1.mcl.zoom51"},
      {"main1", {{"puzzle51", 1}, {"puzzle52", 1}}, free, 42, "main2"},
  };
  for (const On& r : rows) {
    std::string where = std::string(r.scene) + " " + std::to_string(r.frame);
    enter(r.scene, r.state);
    clearHints();
    play("tap @level.gamebtn.*.hint_btn\n");
    ASSERT_TRUE(marker(r.marker, r.frame)) << where;
    const platform::DisplayObject& thing = clip(r.thing);
    EXPECT_TRUE(thing.visibleOnStage()) << where;
    EXPECT_TRUE(room().hintGlow->visibleOnStage() && room().hintGlow->hitTestObject(thing)) << where;
    play("wait 1200\n");
  }
}

// A go-there hint asked in an item close-up shows the examined item's slot
// again before it leaves.
TEST_F(Level02Hints, AGoThereFromACloseUpShowsTheExaminedSlot) {
  toRoom();
  enter("main1", {}, {2});
  std::string slot = slotOf(2);
  ASSERT_FALSE(slot.empty());
  play("tap " + slot + "\nexpect label @level iner2\nexpect hidden " + slot + "\n");
  play("tap @level.gamebtn.*.hint_btn\nexpect label @level main1\nexpect visible " + slot + "\n");
  EXPECT_TRUE(marker("BGHintpath_mc", 1));
}

// While the menu panel shows, the hint button answers nothing and the clock stands.
TEST_F(Level02Hints, TheMenuPanelStopsHintsAndTheClock) {
  toRoom();
  play("tap @level.gamebtn.*.Menu\nwait 1000\n");
  double t = room().timeCount;
  play("tap @level.gamebtn.*.hint_btn\nwait 3000\n");
  EXPECT_FALSE(clip("BGHintpath_mc").visible);
  EXPECT_EQ(room().timeCount, t);
}

}  // namespace
}  // namespace engine_test
