// Level 4 (the shipped package Tessor_4) reached through the game's level
// road on a storage folder where levels 1 to 3 are finished: the ending that
// holds the HUD, the scanner that starts after the fuse box lights, the
// buttons and timers that act only in their own close-ups.
#include <string>

#include "shipped_level.hpp"

namespace engine_test {
namespace {

using platform::Clip;

class Level04Test : public ShippedLevelTest {
 protected:
  void toRoom() {
    finishedBefore(4);
    openCard(4);
    toPlay();
    play("expect label @level main1\ntap @level.taskcompl.btclose\nwait 500\n");
  }
  // Sets state fields, then sends the play clip through the empty close-up to
  // the scene, whose clips settle.
  void enter(const char* label, const State& values = {}) { enterVia({"zoom5", label}, values, {}, 1000); }
};

using State = Level04Test::State;

// The fuse box lit and the vent open, as the main line leaves them.
const State kVentOpen = {{"puzzle40", 1}, {"puzzle41", 1}, {"puzzle3", 1}, {"puzzle61", 2},
                                      {"puzzle4", 1},  {"puzzle17", 1}, {"puzzle24", 1}, {"puzzle11", 2},
                                      {"puzzle30", 1}, {"puzzle10", 1}, {"puzzle12", 1}, {"tasvar1", 2},
                                      {"tasvar2", 2}};

TEST_F(Level04Test, TheCutsceneHoldsTheHudAndItsSkipEndsTheLevelAtOnce) {
  toRoom();
  enter("main1", kVentOpen);
  play("waitfor visible @level.taskcompl 3000\nwait 1500\n");
  ASSERT_EQ(room().var("tasvar3"), 2);
  const double played = room().timeCount;
  play("tap @level.taskcompl.btclose\nexpect visible @level.cutscene4\n");
  // The HUD takes no presses while the ending plays: no skip of the finished
  // level from its menu; the clock stands.
  EXPECT_FALSE(room().mcGamePlayUI->mouseChildren);
  play("wait 2000\n");
  EXPECT_EQ(room().timeCount, played);
  play(R"(
    tap @level.cutscene4.skip
    expect hidden @level.cutscene4
    expect visible @level.level_comp.*
    waitfor label @level cong 15000
    expect shell starCount 5
  )");
}

TEST_F(Level04Test, AGameLeftAfterTheVentOpenedResumesIntoTheLevelComplete) {
  toRoom();
  enter("main1", kVentOpen);
  play(R"(
    waitfor visible @level.taskcompl 3000
    wait 1500
    background
    restart
  )");
  openCard(4);
  toPlay(true);
  play(R"(
    expect label @level main1
    expect hidden @level.cutscene4
    waitfor label @level cong 15000
  )");
}

TEST_F(Level04Test, TheRoomLightsTheFuseBoxOnceAndStartsTheScanner) {
  toRoom();
  // The code just accepted: the room's box lights up, then the scanner runs.
  enter("main1", {{"puzzle40", 1}, {"puzzle41", 1}, {"puzzle3", 1}});
  play("waitfor label @level.mc4 a2 3000\n");
  EXPECT_EQ(room().var("puzzle61"), 2);
  EXPECT_EQ(clip("mc3").currentLabel(), "a3");
  // Left while it lit up: the next entry completes it without the light-up.
  enter("main1", {{"puzzle61", 1}});
  EXPECT_EQ(room().var("puzzle61"), 2);
  EXPECT_EQ(clip("mc4").currentLabel(), "a2");
}

TEST_F(Level04Test, TheScanButtonIsArmedOnlyInItsCloseUp) {
  toRoom();
  enter("main1", {{"puzzle40", 1}, {"puzzle41", 1}, {"puzzle3", 1}, {"puzzle61", 2}, {"puzzle4", 1}});
  ASSERT_EQ(clip("mc4").currentLabel(), "a3");
  EXPECT_FALSE(clip("mc4.but").hasEventListener(platform::ev::mouseDown));
  enter("zoom4");
  ASSERT_EQ(clip("mc4").currentLabel(), "a3");
  EXPECT_TRUE(clip("mc4.but").hasEventListener(platform::ev::mouseDown));
}

TEST_F(Level04Test, TheLitFuseBoxDoesNotPullThePlayerOutOfAnotherCloseUp) {
  toRoom();
  enter("main1", {{"puzzle40", 1}, {"puzzle41", 1}, {"puzzle3", 1}, {"puzzle61", 2}});
  // Into the scanner at once after the room was entered.
  enterVia({"main1", "zoom4"});
  play("wait 500\nexpect label @level zoom4\n");
}

TEST_F(Level04Test, TheSocketIsReachedFromTheRoomWhileItIsEmpty) {
  toRoom();
  play("expect visible @level.zoom7\nexpect hidden @level.zoom5\n");
  enter("main1", {{"puzzle11", 2}, {"puzzle30", 1}});
  play("expect hidden @level.zoom7\n");
}

}  // namespace
TEST_F(Level04Test, EachFreePointerLiesOnTheThingItNames) {
  toRoom();
  struct Case {
    const char* scene;
    State state;
    int frame;
    const char* target;
  };
  const std::initializer_list<Case> cases = {
      {"zoom1", {{"puzzle1", 1}}, 2, "mc1.obj4"},
      {"zoom2", {{"puzzle2", 1}}, 3, "mc2.obj5"},
      {"zoom2", {{"puzzle2", 1}}, 4, "mc2.obj6"},
      {"zoom2", {{"puzzle2", 1}}, 5, "mc2.obj7"},
      {"zoom4", {{"puzzle3", 1}, {"puzzle61", 2}, {"puzzle4", 1}}, 8, "mc4.but"},
      {"zoom4", {{"puzzle3", 1}, {"puzzle61", 2}, {"puzzle4", 1}}, 9, "mc4.oc"},
      {"zoom6", {{"puzzle6", 1}}, 11, "mc6.mobmc5"},
      {"zoom6", {{"puzzle6", 2}, {"puzzle16", 1}}, 12, "mc6.obj10"},
      {"iner2", {}, 13, "imc2.code"},
  };
  for (const Case& c : cases) {
    enter(c.scene, c.state);
    Clip& pointers = clip("FreeZoomHintpath_mc");
    call([&] {
      room().DummyNo = c.frame;
      room().DummyHandVis();
    });
    const platform::Rect mark = pointers.visibleBounds(), thing = clip(c.target).visibleBounds();
    call([&] { room().GlowVisFalseFun(); });
    EXPECT_TRUE(mark.contains(thing.centre())) << c.target;
    EXPECT_GE(mark.h, thing.h / 2) << c.target;
  }
}

}  // namespace engine_test
