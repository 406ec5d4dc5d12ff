// Level 5's hints: the room's scan and its rows, each close-up's rule in the
// states where the rows differ, the paid ids charged once (one id shared by
// three hints), the instruction frames and the hand's glide.
#include <string>
#include <vector>

#include "level05_fixture.hpp"

namespace engine_test {
namespace {

class Level05Hints : public Level05Test {
 protected:
  // The hint button pressed, the task panel that took the screen closed first.
  void hint() {
    call([&] { playClip().child("taskcompl").visible = false; });
    play("tap @level.gamebtn.*.hint_btn\nwait 100\n");
  }
  int frameOf(const char* marker) { return clip(marker).currentFrame(); }
  bool shows(const char* marker) { return clip(marker).visibleOnStage(); }
};

TEST_F(Level05Hints, TheRoomOffersTheFirstUsefulHotSpotThenTheNextStep) {
  toRoom(500);
  struct Case {
    const char* what;
    Level05Test::State state;
    int glow;  // frame of BGHintpath_mc, 0 for the back pointer
  };
  const std::vector<Case> cases = {
      {"a new game: the box", {}, 1},
      {"box emptied: the drone", {{"puzzle1", 2}, {"puzzle15", 1}}, 2},
      // The panel holds nothing until the second capsule: the hologram instead.
      {"bot charged", {{"puzzle2", 3}, {"puzzle3", 2}, {"puzzle25", 1}, {"puzzle4", 2}}, 6},
      {"puzzle solved: the charger again", {{"puzzle5", 3}, {"puzzle18", 1}, {"puzzle22", 1}}, 4},
      {"capsule taken: the panel", {{"puzzle10", 1}}, 3},
      {"capsule placed: the keypad", {{"puzzle24", 1}}, 5},
      {"keypad solved, door shut: the back pointer", {{"puzzle6", 1}}, 0},
  };
  for (const Case& c : cases) {
    enter("main1", c.state);
    hint();
    if (c.glow == 0) {
      EXPECT_TRUE(shows("DownHintpath_mc")) << c.what;
    } else {
      EXPECT_TRUE(shows("BGHintpath_mc")) << c.what;
      EXPECT_EQ(frameOf("BGHintpath_mc"), c.glow) << c.what;
    }
    play("wait 1500\n");
  }
  // Once the door has started to open the room gives nothing.
  enter("main1", {{"puzzle51", 1}});
  const double before = coins();
  hint();
  EXPECT_FALSE(shows("BGHintpath_mc"));
  EXPECT_FALSE(shows("DownHintpath_mc"));
  EXPECT_EQ(coins(), before);
}

TEST_F(Level05Hints, PaidHintsAreChargedOncePerId) {
  toRoom(500);
  enter("zoom3");
  hint();
  // The switches' instructions have a frame of their own.
  play("expect visible @level.mcHintContainer\nexpect frame @level.mcHintContainer 5\n"
       "expect label @level.mcHintContainer.txt english\nexpect layout @stage\n");
  const double price = 500 - coins();
  EXPECT_GT(price, 0);
  play("tap @level.mcHintContainer.but\n");
  // The keypad's instructions and go-there hint 1 are the same purchase.
  enter("zoom6", {{"puzzle24", 1}, {"puzzle25", 1}});
  hint();
  play("expect frame @level.mcHintContainer 2\n");
  play("tap @level.mcHintContainer.but\n");
  enter("zoom2", {{"puzzle24", 0}, {"puzzle25", 0}});
  hint();
  play("expect label @level main1\nexpect frame @level.BGHintpath_mc 1\n");
  EXPECT_EQ(500 - coins(), price);
  play("expect store ZSarrShownHint [\"51\"]\n");
  // The transfer puzzle's hint shows both its texts, under its own id.
  enter("zoom5", {{"puzzle4", 2}});
  play("tap @level.puzzlebtn.*.hint_btn\nwait 100\nexpect frame @level.mcHintContainer 3\n"
       "expect visible @level.mcHintContainer.txt\nexpect visible @level.mcHintContainer.txt1\nexpect layout @stage\n");
  EXPECT_EQ(500 - coins(), 2 * price);
  // The instructions button is free.
  play("tap @level.mcHintContainer.but\ntap @level.puzzlebtn.*.identy\nexpect frame @level.mcHintContainer 4\n");
  EXPECT_EQ(500 - coins(), 2 * price);
}

TEST_F(Level05Hints, CloseUpsPointAtTheirNextStep) {
  toRoom(500);
  struct Case {
    const char* scene;
    Level05Test::State state;
    const char* marker;
    int frame;
  };
  const std::vector<Case> cases = {
      {"zoom1", {}, "FreeZoomHintpath_mc", 5},
      {"zoom1", {{"puzzle1", 1}}, "FreeZoomHintpath_mc", 6},
      {"zoom1", {{"puzzle1", 2}}, "FreeZoomHintpath_mc", 7},
      {"zoom1", {{"puzzle15", 1}}, "DownHintpath_mc", 2},
      {"zoom2", {{"puzzle2", 2}}, "FreeZoomHintpath_mc", 8},
      {"zoom3", {{"puzzle3", 2}}, "FreeZoomHintpath_mc", 9},
      {"zoom4", {{"puzzle2", 3}, {"puzzle25", 1}, {"puzzle4", 2}, {"puzzle5", 3}, {"puzzle18", 1}, {"puzzle22", 1}}, "FreeZoomHintpath_mc", 10},
  };
  for (const Case& c : cases) {
    enter(c.scene, c.state);
    hint();
    EXPECT_TRUE(shows(c.marker)) << c.scene;
    EXPECT_EQ(frameOf(c.marker), c.frame) << c.scene;
    play("wait 1500\n");
  }
}

TEST_F(Level05Hints, TheHandGlidesToTheDroneAndHoldsInputMeanwhile) {
  toRoom(500);
  enter("zoom2", {{"puzzle1", 2}, {"puzzle15", 1}}, {1, 2});
  hint();
  play("expect frame @level.InvenHintpath_mc 12\n");
  EXPECT_FALSE(playClip().mouseChildren);
  play("wait 800\n");
  EXPECT_TRUE(playClip().mouseChildren);
}

}  // namespace
}  // namespace engine_test
