// Level 1's close-ups: each view rebuilt from the state fields, the pick-ups,
// the item uses by drag and drop, the monitor's clue, the code lock, the
// sliding panel, the plain labels and the room's caption hotspots.
#include <string>

#include "level01_fixture.hpp"

namespace engine_test {
namespace {

class Level01CloseupsTest : public Level01Test {
 protected:
  // The character met, the room's object hotspots open.
  void toPlaying(State values = {}) {
    toRoom();
    reenterPlaying({{"puzzle8", 2}, {"puzzle9", 1}, {"task2", 1}});
    if (values.size() != 0) reenterPlaying(values);
    // A clock tick after the tutorial turns the back button on.
    play("wait 1100\n");
  }
  // Presses a lock dial `times` times, letting each press's input lock pass.
  void turn(int dial, int times) {
    std::string script;
    for (int k = 0; k < times; ++k) script += "tap @level.mc6.a" + std::to_string(dial) + "\nwait 250\n";
    play(script);
  }
  int dialFrame(int dial) { return playClip().mc("mc6").mc("a" + std::to_string(dial)).currentFrame(); }
  // Takes the item of the close-up `label` (clip path `what`) into the bar.
  void take(const char* label, const char* what) {
    go(label);
    play(std::string("tap ") + what + "\nwait 3000\n");
  }
};

TEST_F(Level01CloseupsTest, TheOpenerIsTakenOnceAndTheViewRemembersIt) {
  toPlaying();
  play(R"(
    mark
    tap @level.zoom1
    expect label @level zoom1
    expect played Mpasscurrent
    expect record labelname "zoom1"
    expect var backFrame "main1"
    expect visible @level.Mtxt
    expect frame @level.Mtxt 2
    expect var Tutorial_Var 2
    expect record Tutorial_Var 2
    tap @level.mc1
    expect hidden @level.mc1
    wait 3000
    expect var puzzle1 1
    expect record puzzle1 1
    expect var procount 6
    expect frame @level.mcContent.mcContainer.i1 1
  )");
  // Back in the room the Opener is gone; the close-up shows it gone, with no
  // caption, and turns the back button on.
  play(R"(
    tap @level.downbtn
    expect label @level main1
    expect hidden @level.mc1
    tap @level.zoom1
    expect hidden @level.mc1
    expect hidden @level.Mtxt
    expect var closecheck true
  )");
}

TEST_F(Level01CloseupsTest, DuringTheTutorialTheOpenersCloseUpPointsAtTheOpener) {
  toRoom();
  reenter({{"puzzle29", 1}, {"puzzle40", 1}, {"task1", 1}, {"_cutscenealien", 1}, {"StTutorial", 1}, {"tutcheck1", 1},
           {"Tutorial_Var", 1}, {"puzzle8", 2}, {"puzzle9", 1}, {"task2", 1}});
  go("zoom1");
  play("expect visible @level.FreeZoomHintpath_mc\nexpect frame @level.FreeZoomHintpath_mc 2\nexpect var Tutorial_Var 2\n");
  // After the tutorial the close-up shows no pointer by itself.
  reenterPlaying({});
  call([&] { room().GlowVisFalseFun(); });
  go("zoom1");
  play("expect hidden @level.FreeZoomHintpath_mc\nexpect visible @level.Mtxt\n");
}

TEST_F(Level01CloseupsTest, TheLockerByItsState) {
  toPlaying();
  // Closed: the caption on every visit.
  for (int visit = 0; visit < 2; ++visit) {
    play(R"(
      tap @level.zoom2
      expect label @level.mc2 a1
      expect frame @level.Mtxt 3
      expect visible @level.Mtxt
      expect label @level.mc2.txt english
      tap @level.downbtn
    )");
  }
  // Open with the Screw Driver inside: it can be taken, once.
  reenterPlaying({{"puzzle2", 1}});
  play(R"(
    tap @level.zoom2
    expect label @level.mc2 a2
    expect hidden @level.Mtxt
    expect visible @level.mc2.oc
    tap @level.mc2.oc
    wait 3000
    expect var puzzle2 2
    expect record puzzle2 2
    expect frame @level.mcContent.mcContainer.i1 2
    tap @level.downbtn
    tap @level.zoom2
    expect label @level.mc2 a2
    expect hidden @level.mc2.oc
  )");
}

TEST_F(Level01CloseupsTest, TheOpenerOpensTheLockerAndNothingElseDoes) {
  toPlaying();
  take("zoom1", "@level.mc1");
  ASSERT_EQ(room().var("puzzle1"), 1);
  // Dropped beside the locker, or on the toolbox, the Opener goes home.
  play(R"(
    tap @level.downbtn
    tap @level.zoom2
    press @level.mcContent.mcContainer.i1
    move 1600 850
    release
    expect var puzzle2 0
    expect frame @level.mcContent.mcContainer.i1 1
    tap @level.downbtn
    tap @level.zoom3
    drag @level.mcContent.mcContainer.i1 @level.mc3
    expect var puzzle3 0
    expect label @level.mc3 a1
    expect frame @level.mcContent.mcContainer.i1 1
    tap @level.downbtn
    tap @level.zoom2
    mark
    drag @level.mcContent.mcContainer.i1 @level.mc2
    expect played Mlocker_open
    expect var puzzle2 1
    expect record puzzle2 1
    expect var procount 12
    expect frame @level.mcContent.mcContainer.i1 31
  )");
  // The locker opens with input off, passing "a3", and stops open.
  EXPECT_FALSE(playClip().mouseChildren);
  play(R"(
    waitfor label @level.mc2 a2 2000
    expect played Mtool_box
    expect visible @level.mc2.oc
  )");
  EXPECT_TRUE(playClip().mouseChildren);
}

TEST_F(Level01CloseupsTest, TheScrewDriverOpensTheToolboxIntoTheTilePuzzle) {
  toPlaying({{"puzzle1", 1}, {"puzzle2", 1}});
  take("zoom2", "@level.mc2.oc");
  ASSERT_EQ(room().var("puzzle2"), 2);
  play(R"(
    tap @level.downbtn
    mark
    tap @level.zoom3
    expect label @level.mc3 a1
    expect frame @level.Mtxt 5
    tap @level.mc3
    expect var puzzle3 0
    drag @level.mcContent.mcContainer.i1 @level.mc3
    expect played Mtool_boxopen
    expect var puzzle3 1
    expect record puzzle3 1
    expect frame @level.mcContent.mcContainer.i1 31
    expect label @level zoom3
    waitfor label @level zoom51 3000
  )");
  // Opened and not yet solved, the toolbox leads straight into the puzzle.
  reenterPlaying({});
  play(R"(
    tap @level.zoom3
    expect label @level zoom51
  )");
}

TEST_F(Level01CloseupsTest, TheSolvedToolboxOpensAndTakesNoItem) {
  toPlaying({{"puzzle1", 1}, {"puzzle2", 1}});
  take("zoom2", "@level.mc2.oc");
  reenterPlaying({{"puzzle3", 2}, {"puzzle50", 1}});
  play(R"(
    mark
    tap @level.zoom3
    expect label @level zoom3
    expect hidden @level.Mtxt
    waitfor label @level.mc3 a3 3000
    expect played Mtool_boxopen
    expect label @level zoom3
    drag @level.mcContent.mcContainer.i1 @level.mc3
    expect var puzzle3 2
    expect frame @level.mcContent.mcContainer.i1 2
  )");
}

TEST_F(Level01CloseupsTest, TheDialBoxLeadsIntoTheDialPuzzleUntilItIsSolved) {
  toPlaying({{"puzzle3", 2}, {"puzzle50", 1}});
  play(R"(
    tap @level.zoom4
    expect label @level zoom52
    expect var puzzle4 1
    expect record puzzle4 1
  )");
  reenterPlaying({});
  play("tap @level.zoom4\nexpect label @level zoom52\n");
  reenterPlaying({{"puzzle4", 2}, {"puzzle49", 1}});
  play(R"(
    tap @level.zoom4
    expect label @level zoom4
    expect label @level.mc4 a3
    expect var puzzle4 2
    expect frame @level.mc4.N1 1
  )");
}

TEST_F(Level01CloseupsTest, TheMonitorShowsItsClueOnce) {
  toPlaying();
  play(R"(
    tap @level.zoom5
    expect label @level.mc5 a1
    mark
    tap @level.mc5
    expect played monitor
    expect var puzzle5 1
    expect record puzzle5 1
    waitfor label @level.mc5 a5 2000
    expect var puzzle5 4
    expect record puzzle5 4
    expect var puzzle27 1
    expect record puzzle27 1
    expect var procount 6
    expect visible @level.mc5.txt
    expect label @level.mc5.txt english
  )");
  EXPECT_TRUE(playClip().mouseChildren);
  // Switched on or with the clue shown, the monitor goes to the clue at once.
  for (int monitor : {1, 4}) {
    reenterPlaying({{"puzzle5", monitor}, {"puzzle27", monitor == 4 ? 1 : 0}});
    play("tap @level.zoom5\nexpect label @level.mc5 a5\nexpect var puzzle5 4\nexpect var procount 6\n");
    EXPECT_EQ(room().var("puzzle27"), 1);
  }
}

TEST_F(Level01CloseupsTest, TheLockOpensOnlyOnceTheClueWasRead) {
  toPlaying();
  play(R"(
    tap @level.zoom6
    expect label @level.mc6 a1
    mark
    tap @level.mc6
    expect played monitor
    expect var puzzle6 1
    waitfor label @level.mc6 a2 2000
    expect visible @level.Mtxt
    expect frame @level.Mtxt 25
    expect hidden @level.mc6.handmc
    expect hidden @level.mc6.hint
    expect label @level.mc6.txt english
    expect label @level.mc6.txt1 english
  )");
  // The answer before the clue: nothing.
  turn(1, 1);
  turn(2, 2);
  turn(3, 3);
  EXPECT_EQ(dialFrame(1), 2);
  EXPECT_EQ(dialFrame(2), 3);
  EXPECT_EQ(dialFrame(3), 4);
  EXPECT_EQ(room().var("puzzle6"), 1);
  play("expect label @level.mc6 a2\nexpect visible @level.mc6.lock1\n");
  // The clue read: the press that leaves the dials at the answer again opens
  // the lock, and not one before it.
  call([&] { room().setVar("puzzle27", 1); });
  turn(1, 14);
  EXPECT_EQ(dialFrame(1), 1);
  EXPECT_EQ(room().var("puzzle6"), 1);
  play(R"(
    mark
    tap @level.mc6.a1
    expect played Marrowsnd
    expect var puzzle6 2
    expect record puzzle6 2
    expect hidden @level.mc6.lock1
    expect var procount 12
  )");
  EXPECT_FALSE(playClip().mouseChildren);
  play(R"(
    wait 400
    expect label @level.mc6 a2
    waitfor label @level.mc6 a3 2000
    tap @level.mc6
    expect var puzzle6 4
    expect record puzzle6 4
    expect label @level.mc6 a5
    expect var procount 18
    expect label @level.mc6.txt english
  )");
  EXPECT_TRUE(playClip().mouseChildren);
}

TEST_F(Level01CloseupsTest, TheLockPanelByItsState) {
  toPlaying();
  struct Row {
    int puzzle6;
    const char* label;
  };
  for (const Row& r : {Row{1, "a2"}, Row{2, "a3"}, Row{3, "a5"}, Row{4, "a5"}}) {
    reenterPlaying({{"puzzle5", 4}, {"puzzle27", 1}, {"puzzle6", r.puzzle6}, {"tasvar2", 1}});
    play("tap @level.zoom6\n");
    EXPECT_EQ(playClip().mc("mc6").currentLabel(), r.label) << r.puzzle6;
    EXPECT_EQ(room().var("puzzle6"), r.puzzle6 >= 3 ? 4 : r.puzzle6) << r.puzzle6;
    EXPECT_FALSE(playClip().mc("Mtxt").visible) << r.puzzle6;
  }
  // The open panel in the room.
  reenterPlaying({});
  play("expect label @level.mc6 a7\n");
}

TEST_F(Level01CloseupsTest, DuringTheTutorialTheHandMarksTheDials) {
  toRoom();
  // The tutorial taken and past its guided part (no automatic hints), its
  // overlay down to the skip button.
  reenter({{"puzzle29", 1}, {"puzzle40", 1}, {"task1", 1}, {"_cutscenealien", 1}, {"StTutorial", 1}, {"tutcheck1", 1},
           {"Tutorial_Var", 3}, {"puzzle8", 2}, {"puzzle9", 1}, {"task2", 1}, {"puzzle1", 1}, {"puzzle2", 2},
           {"puzzle3", 2}, {"puzzle50", 1}, {"puzzle4", 2}, {"puzzle49", 1}, {"puzzle5", 4}, {"puzzle27", 1},
           {"puzzle6", 1}});
  go("zoom6");
  play("expect label @level.mc6 a2\nexpect hidden @level.mc6.handmc\n");
  turn(1, 9);
  turn(2, 14);
  turn(3, 4);
  play("expect hidden @level.mc6.handmc\n");
  turn(3, 1);
  EXPECT_EQ(dialFrame(1), 10);
  EXPECT_EQ(dialFrame(2), 15);
  EXPECT_EQ(dialFrame(3), 6);
  play("expect visible @level.mc6.handmc\n");
  turn(3, 1);
  play("expect hidden @level.mc6.handmc\n");
  // After the tutorial the hand never shows.
  reenterPlaying({});
  go("zoom6");
  turn(1, 9);
  turn(2, 14);
  turn(3, 5);
  play("expect hidden @level.mc6.handmc\n");
}

TEST_F(Level01CloseupsTest, TheSlidingPanelSlidesOnceAndTheCharacterEnters) {
  toRoom();
  reenterPlaying({});
  play(R"(
    tap @level.zoom8
    expect label @level zoom8
    expect record labelname "zoom8"
    expect exists @level.Fmc1.*
  )");
  // The glow's holder takes no press: a press on it goes through to the panel.
  platform::Rect glow = playClip().child("Fmc1").getBounds();
  play("tap " + std::to_string(int(glow.x + glow.w / 2)) + " " + std::to_string(int(glow.y + glow.h / 2)) + "\n");
  play(R"(
    expect var puzzle8 1
    expect record puzzle8 1
    expect var procount 6
  )");
  EXPECT_FALSE(playClip().mouseChildren);
  play(R"(
    waitfor label @level.mc8 a2 2000
    expect hidden @level.Fmc1
    expect label @level zoom8
    wait 250
    expect label @level main1
    expect var puzzle8 2
    expect record puzzle8 2
    expect hidden @level.zoom8
  )");
  EXPECT_FALSE(playClip().mouseChildren);  // the character's entrance
  play("waitfor label @level.Man a2 3000\n");
  EXPECT_TRUE(playClip().mouseChildren);
  // Pushed but not yet done (a game left in those 200 ms): the panel slides
  // on and returns to the room; done: it stays open, with no glow.
  reenterPlaying({{"puzzle8", 1}});
  go("zoom8");
  play("expect label @level.mc8 a2\nwait 250\nexpect label @level main1\nexpect var puzzle8 2\n");
  go("zoom8");
  play(R"(
    expect label @level.mc8 a2
    expect missing @level.Fmc1.*
    wait 500
    expect label @level zoom8
    expect var procount 6
  )");
}

TEST_F(Level01CloseupsTest, TheRoomsSmallViewsTakeNoStepOfTheCloseUps) {
  toRoom();
  reenterPlaying({});
  // The dial box does not open from the room and the lock takes no press
  // there; the sliding panel's press opens its close-up (its hot spot is the
  // panel itself) without sliding it.
  EXPECT_EQ(room().var("puzzle4"), 0);
  play(R"(
    tap @level.mc6
    expect var puzzle6 0
    expect label @level main1
    tap 70 390
    expect var puzzle8 0
    expect label @level zoom8
  )");
  // The character's entrance keeps the room's input off until the character
  // stands at "a2".
  reenterPlaying({{"puzzle8", 2}});
  EXPECT_FALSE(playClip().mouseChildren);
}

TEST_F(Level01CloseupsTest, ThePlainLabelsRecordTheScene) {
  toPlaying();
  struct Row {
    const char* label;
    const char* resumes;  // the label the record names afterwards
  };
  for (const Row& r : {Row{"zoom10", "zoom10"}, Row{"zoom11", "zoom11"}, Row{"main2", "main2"}, Row{"main3", "main3"},
                       Row{"zoom12", "zoom51"}, Row{"zoom13", "zoom52"}}) {
    call([&] { room().backFrame = ""; });
    go(r.label);
    EXPECT_EQ(playClip().currentLabel(), r.resumes) << r.label;
    EXPECT_EQ(room().data().get("labelname").asText(), r.resumes) << r.label;
    EXPECT_EQ(room().data().get("saved").asText(), "saved") << r.label;
    if (std::string(r.label).starts_with("zoom1")) {
      EXPECT_EQ(room().backFrame, "main1") << r.label;
    }
    reenterPlaying({});
  }
  // "zoom12" records itself before it goes on to the tile puzzle.
  std::string seen;
  call([&] { room().scene("zoom51", [&] { seen = room().data().get("labelname").asText(); }); });
  go("zoom12");
  EXPECT_EQ(seen, "zoom12");
  EXPECT_EQ(playClip().currentLabel(), "zoom51");
}

TEST_F(Level01CloseupsTest, TheCaptionHotspotsKeepThePlayerInTheRoom) {
  toRoom();
  reenterPlaying({});
  struct Row {
    const char* spot;
    int frame;
  };
  for (const Row& r : {Row{"zoom41", 17}, Row{"zoom71", 18}, Row{"zoom81", 19}}) {
    play(std::string("mark\ntap @level.") + r.spot +
         "\nexpect label @level main1\nexpect visible @level.Mtxt\nexpect frame @level.Mtxt " +
         std::to_string(r.frame) + "\nwait 3900\nexpect visible @level.Mtxt\nwait 200\nexpect hidden @level.Mtxt\n" +
         (r.frame == 19 ? "expect played Mtouchh\n" : "expect silent Mtouchh\n"));
  }
}

}  // namespace
}  // namespace engine_test
