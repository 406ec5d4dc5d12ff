// Level 8's hints in the states where their rules differ: each request shows
// one thing, a room's hot-spot glow, a jump to a room and its glow, a puzzle
// text, a free pointer or the back pointer; paid ones charged once per key.
#include <string>

#include "level08_fixture.hpp"

namespace engine_test {
namespace {

class Level08Hints : public Level08Test {
 protected:
  // The state set, the scene entered, one hint asked for.
  void ask(const State& state, const char* room, const char* scene, const char* button = "gamebtn") {
    enter(state, room, scene);
    play(std::string("tap @level.") + button + ".*.hint_btn\nwaitfor hidden @level.HideMc 3000\nwait 300\n");
  }
};

// Everything the first room needs done, so that later states start from it.
const Level08Test::State kDoorOpen = {{"puzzle1", 1}, {"puzzle2", 1}, {"puzzle3", 2}, {"puzzle4", 1}};

TEST_F(Level08Hints, EachStateShowsItsOneHint) {
  State rodTaken = kDoorOpen;
  rodTaken.push_back({"puzzle16", 1});
  const HintCase cases[] = {
      {"a fresh first room glows the shelf", {}, "main1",
       "expect frame @level.BGHintpath_mc 2\nexpect shell SarrShownHint [\"82\"]\n", 5, {}, "main1"},
      {"the shelf's three items taken, the door still shut: the door, bought as a go-there hint",
       {{"puzzle1", 1}, {"puzzle2", 1}, {"puzzle4", 1}}, "main1",
       "expect label @level main1\nexpect frame @level.BGHintpath_mc 7\nexpect shell ZSarrShownHint [\"87\"]\n", 5, {},
       "main1"},
      {"the Rod still lying in the second room", kDoorOpen, "main2",
       "expect frame @level.BGHintpath_mc 15\nexpect shell ZSarrShownHint [\"87\",\"815\"]\n", 5, {}, "main2"},
      {"the exit door before the robot has its head: the robot", kDoorOpen, "zoom14",
       "expect label @level main1\nexpect frame @level.BGHintpath_mc 5\n", 5, {}, "main1"},
      {"the panel of the five tiles still shut: a free pointer", rodTaken, "zoom12",
       "expect frame @level.FreeZoomHintpath_mc 20\n", 0, {}, "main2"},
      {"the shelf: the Wheel first", {}, "zoom2", "expect frame @level.FreeZoomHintpath_mc 25\n", 0, {}, "main1"},
      {"a view with nothing left: the back pointer", {{"puzzle4", 1}}, "zoom4",
       "expect visible @level.DownHintpath_mc\nexpect frame @level.DownHintpath_mc 2\n", 0, {}, "main1"},
      {"the switch panel: its solution", {{"puzzle8", 1}}, "zoom18",
       "expect visible @level.mcHintContainer\nexpect frame @level.mcHintContainer 5\n", 5, {}, "main2", "puzzlebtn"},
  };
  for (const HintCase& c : cases) {
    SCOPED_TRACE(c.what);
    call([&] {
      room().resets();
      room().setVar("task1", 1);
      room().GlowVisFalseFun();
      room().showNamed("mcHintContainer", false);
    });
    double before = room().coins();
    ask(c.state, c.room, c.scene, c.button);
    play(c.shows);
    play("expect layout @stage\n");
    EXPECT_EQ(room().coins(), before - c.charged);
  }
}

TEST_F(Level08Hints, AHintBoughtOnceIsFreeAfterwardsAndTheTwoListsAreApart) {
  ask({{"puzzle1", 1}, {"puzzle2", 1}, {"puzzle4", 1}}, "main1", "main1");
  play("expect shell TotalHintCount 95\n");
  // The same go-there hint again: no charge.
  ask({}, "main1", "main1");
  play("expect shell TotalHintCount 95\nexpect frame @level.BGHintpath_mc 7\n");
  // With the door open and the box and the robot done, the exit door glows;
  // once it is out of the way the door's own glow is a key of its own.
  ask({{"puzzle3", 2}, {"puzzle30", 1}, {"puzzle29", 1}}, "main1", "main1");
  play("expect frame @level.BGHintpath_mc 6\nexpect shell TotalHintCount 90\n");
  call([&] { room().showNamed("zoom14", false); });
  play("tap @level.gamebtn.*.hint_btn\nwaitfor hidden @level.HideMc 3000\n");
  play("expect frame @level.BGHintpath_mc 7\nexpect shell TotalHintCount 85\n"
       "expect shell SarrShownHint [\"86\",\"87\"]\n");
}

TEST_F(Level08Hints, AnItemHintGlidesTheHandWithInputOffAndIsChargedOnce) {
  play(R"(
    tap @level.zoom2
    tap @level.mc2
    wait 3000
    tap @level.mc1
    wait 3000
    tap @level.downbtn
    tap @level.zoom3
    tap @level.gamebtn.*.hint_btn
    wait 300
    expect frame @level.InvenHintpath_mc 10
    expect shell ZSarrShownHint ["8101"]
    expect shell TotalHintCount 95
  )");
  // While the hand glides no press reaches the play screen.
  EXPECT_FALSE(room().gameMc->mouseChildren);
  play("wait 1200\n");
  EXPECT_TRUE(room().gameMc->mouseChildren);
  play(R"(
    tap @level.gamebtn.*.hint_btn
    wait 1500
    expect frame @level.InvenHintpath_mc 10
    expect shell TotalHintCount 95
  )");
}

// The pointers of the first room's views glow on what they are about: the
// shelf's items, the notes of the gauges and the window that send the player
// to the shelf, and Back itself.
TEST_F(Level08Hints, EachPointerOfTheFirstRoomsViewsLiesOnWhatItNames) {
  struct Case {
    const char* scene;
    State state;
    const char* pointer;
    int frame;
    const char* target;
  };
  const Case cases[] = {
      {"zoom1", {}, "FreeZoomHintpath_mc", 5, "note"},
      {"zoom4", {}, "FreeZoomHintpath_mc", 7, "note"},
      {"zoom2", {}, "FreeZoomHintpath_mc", 25, "mc1"},
      {"zoom2", {{"puzzle1", 1}}, "FreeZoomHintpath_mc", 26, "mc4"},
      {"zoom2", {{"puzzle1", 1}, {"puzzle4", 1}}, "FreeZoomHintpath_mc", 6, "mc2"},
      {"zoom4", {{"puzzle4", 1}}, "DownHintpath_mc", 2, "downbtn"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " " + c.target);
    ask(c.state, "main1", c.scene);
    auto* pointer = dynamic_cast<platform::Clip*>(room().gameMc->getChildByName(c.pointer));
    const platform::DisplayObject* thing = room().gameMc->getChildByName(c.target);
    ASSERT_TRUE(pointer && thing);
    ASSERT_TRUE(pointer->visible);
    ASSERT_EQ(pointer->currentFrame(), c.frame);
    const platform::Rect mark = pointer->visibleBounds(), spot = thing->visibleBounds();
    EXPECT_TRUE(mark.contains(spot.centre()));
    EXPECT_GE(mark.w, spot.w / 2);
    EXPECT_GE(mark.h, spot.h / 2);
    // The next case starts with no pointer on show.
    call([&] { room().GlowVisFalseFun(); });
  }
}

}  // namespace
}  // namespace engine_test
