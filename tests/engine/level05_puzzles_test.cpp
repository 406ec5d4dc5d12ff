// Level 5's puzzles and locks: the transfer puzzle with its rotator, reset and
// paid skip, the keypad, the switch panel, the drops of the close-ups, the
// main door and the ending.
#include <string>
#include <vector>

#include "level05_fixture.hpp"

namespace engine_test {
namespace {

using platform::Clip;

class Level05Puzzles : public Level05Test {
 protected:
  Clip& slot(int k) { return clip("mc51.a" + std::to_string(k)); }
  Clip& rotator() { return clip("mc51.rot_Mc"); }
  Clip& held() { return clip("mc51.rot_Mc.mc"); }
  // The orientation the held piece shows: the one it will land in.
  int heldFace() { return clip("mc51.rot_Mc.mc.face").currentFrame(); }
  int lamp(int k) { return clip("mc51.i" + std::to_string(k)).currentFrame(); }
  std::vector<int> row() {
    std::vector<int> kinds;
    for (int k = 1; k <= 6; ++k) kinds.push_back(slot(k).currentFrame());
    return kinds;
  }
  void turn() { play("tap @level.mc51.mc_Btn\nwait 2500\n"); }
  // The 25 actions of a shortest solution ("T" turns, "S" sets into slot 5).
  void solve() {
    for (const char* a : {"1", "2", "3", "T", "S", "5", "T", "1", "2", "T", "S", "5", "4", "3", "T", "1", "2", "T", "S",
                          "5", "4", "3", "6", "5", "4"}) {
      if (a[0] == 'T')
        turn();
      else if (a[0] == 'S')
        press("mc51.mc_Btn2");
      else
        press(std::string("mc51.a") + a);
    }
  }
  std::string display() { return clip("mc6.st1").txt("displayTxt").text; }
};

TEST_F(Level05Puzzles, TheTransferPuzzleMovesByItsRulesAndResets) {
  toRoom();
  enter("zoom5", {{"puzzle4", 2}});
  EXPECT_EQ(row(), (std::vector<int>{2, 4, 3, 1, 1, 1}));
  EXPECT_EQ(lamp(1), 2);
  EXPECT_EQ(lamp(2), 2);
  EXPECT_EQ(lamp(3), 1);
  // Slot 1 lifts its piece into the empty rotator, never into slot 2.
  press("mc51.a1");
  EXPECT_EQ(held().currentFrame(), 2);
  EXPECT_EQ(slot(1).currentFrame(), 1);
  EXPECT_EQ(heldFace(), 1);
  // Upright, it cannot be set back, nor set into slot 5 before a turn; an empty slot moves nothing.
  press("mc51.mc_Btn1");
  press("mc51.mc_Btn2");
  press("mc51.a6");
  EXPECT_EQ(held().currentFrame(), 2);
  EXPECT_EQ(row(), (std::vector<int>{1, 4, 3, 1, 1, 1}));
  // A turn locks input while it runs and faces slot 5.
  press("mc51.mc_Btn");
  play("wait 200\n");
  EXPECT_FALSE(playClip().mouseChildren);
  play("wait 1500\n");
  EXPECT_TRUE(playClip().mouseChildren);
  EXPECT_EQ(rotator().currentFrame(), 2);
  EXPECT_EQ(rotator().rotation, 0);
  // Turned, it shows upright: the way slot 5 will take it.
  EXPECT_EQ(clip("mc51.rot_Mc.mc.mc").currentFrame(), 4);
  EXPECT_EQ(heldFace(), 1);
  press("mc51.mc_Btn1");
  EXPECT_EQ(held().currentFrame(), 2);
  // Back at slot 1 it shows, and lies, turned: set down, its lamp stays off.
  turn();
  EXPECT_EQ(rotator().currentFrame(), 1);
  EXPECT_EQ(heldFace(), 4);
  press("mc51.mc_Btn1");
  EXPECT_EQ(slot(1).currentFrame(), 2);
  EXPECT_EQ(clip("mc51.a1.mc").currentFrame(), 4);
  press("mc51.a2");
  EXPECT_EQ(lamp(2), 1);
  // The reset brings the start back.
  play("tap @level.puzzlebtn.*.resetbtn\nwait 500\nexpect label @level zoom5\n");
  EXPECT_EQ(row(), (std::vector<int>{2, 4, 3, 1, 1, 1}));
  EXPECT_EQ(clip("mc51.a1.mc").currentFrame(), 1);
  EXPECT_EQ(held().currentFrame(), 1);
  EXPECT_EQ(rotator().currentFrame(), 1);
  EXPECT_EQ(lamp(2), 2);
  EXPECT_EQ(var("puzzle5"), 0);
}

TEST_F(Level05Puzzles, TheSolutionReleasesTheChargerAndKeypadEvenWhenLeftAtOnce) {
  toRoom();
  enter("zoom5", {{"puzzle4", 2}});
  solve();
  EXPECT_EQ(var("puzzle5"), 3);
  // Left before the solved animation reaches its steps.
  EXPECT_EQ(var("puzzle18"), 1);
  EXPECT_EQ(var("puzzle22"), 1);
  press("downbtn");
  play("expect label @level main1\n");
  EXPECT_EQ(var("tasvar1"), 0);
  EXPECT_EQ(var("procount"), 0);
  // The charger gives its capsule; the next entry of the puzzle finishes task 1.
  enter("zoom4");
  play("expect label @level.mc41 a4\nexpect visible @level.mc41.oc\n");
  enter("zoom5");
  play("expect label @level.mc51 a4\nexpect visible @level.taskcompl\nexpect visible @level.mc51.code\n");
  EXPECT_GE(var("tasvar1"), 1);
}

TEST_F(Level05Puzzles, TheTransferSkipIsPaidOnceAndSellsNoVideo) {
  toRoom(500);
  enter("zoom5", {{"puzzle4", 2}});
  play("expect hidden @level.puzzlebtn.*.videobtn\nexpect visible @level.puzzlebtn.*.skipbtn.txt\n");
  EXPECT_EQ(room().videoID1, 1);
  // Declined: nothing changes.
  play("tap @level.puzzlebtn.*.skipbtn\ntap @shell.Smc1.*.mcSkipPuzzle.btnClose\n");
  EXPECT_EQ(var("puzzle5"), 0);
  EXPECT_EQ(coins(), 500);
  // Confirmed: all three keys, the solved view with task 1.
  play("tap @level.puzzlebtn.*.skipbtn\ntap @shell.Smc1.*.mcSkipPuzzle.btnConfirm\nwait 1000\n");
  const double paid = 500 - coins();
  EXPECT_GT(paid, 0);
  EXPECT_EQ(var("puzzle5"), 3);
  EXPECT_EQ(var("puzzle18"), 1);
  EXPECT_EQ(var("puzzle22"), 1);
  EXPECT_GE(var("tasvar1"), 1);
  play("expect label @level.mc51 a4\nexpect store SSKarrShownHint [\"51\"]\n");
  // A new game: the skip is free, without confirmation, its price hidden.
  call([&] {
    room().resets();
    room().clean();
  });
  enter("zoom5", {{"puzzle4", 2}});
  clearHints();
  play("expect hidden @level.puzzlebtn.*.skipbtn.txt\ntap @level.puzzlebtn.*.skipbtn\nwait 1000\n");
  EXPECT_EQ(var("puzzle5"), 3);
  EXPECT_EQ(500 - coins(), paid);
}

TEST_F(Level05Puzzles, TheKeypadTakesFourPressesAndOnlyItsCode) {
  toRoom();
  struct Case {
    std::vector<const char*> keys;
    std::string shown;
    bool opens;
  };
  const std::vector<Case> cases = {
      {{"a2", "a2", "a1", "a2", "a9"}, "2212", true},   // a fifth press only clicks
      {{"a10", "a2", "a1"}, "1021", false},             // a10 types "10"
      {{"a2", "a2", "a1", "a3"}, "2213", false},        // wrong: the entry stays
      {{}, "", false},                                  // enter on nothing
      {{"a2", "a11", "a2", "a2", "a1", "a2"}, "2212", true},  // cleared, then the code
  };
  for (const Case& c : cases) {
    enter("zoom6", {{"puzzle25", 1}, {"puzzle24", 1}, {"puzzle22", 1}, {"puzzle6", 0}, {"puzzle32", 0}});
    for (const char* key : c.keys) press(std::string("mc6.st1.") + key);
    EXPECT_EQ(display(), c.shown) << c.shown;
    press("mc6.st1.a12");
    EXPECT_EQ(var("puzzle6"), c.opens ? 1 : 0) << c.shown;
    if (c.opens) {
      EXPECT_EQ(var("puzzle32"), 1);
      play("expect label @level main1\n");
    } else {
      EXPECT_EQ(display(), c.shown);
    }
  }
  // Each number key shows on its face what it types.
  enter("zoom6", {{"puzzle25", 1}, {"puzzle24", 1}, {"puzzle22", 1}, {"puzzle6", 0}, {"puzzle32", 0}});
  for (int k = 1; k <= 10; ++k) {
    const std::string key = "@level.mc6.st1.a" + std::to_string(k), typed = std::to_string(k);
    play("tap @level.mc6.st1.a11\ntap " + key + "\nexpect text @level.mc6.st1.displayTxt " + typed + "\nexpect text " +
         key + " " + typed + "\n");
  }
  // Before the transfer puzzle is solved the number keys are dead; clear and enter answer.
  enter("zoom6", {{"puzzle22", 0}, {"puzzle6", 0}, {"puzzle32", 0}});
  for (const char* key : {"a2", "a2", "a1", "a2", "a12"}) press(std::string("mc6.st1.") + key);
  EXPECT_EQ(display(), "");
  EXPECT_EQ(var("puzzle6"), 0);
  // Leaving and coming back empties the entry.
  enter("zoom6", {{"puzzle22", 1}});
  press("mc6.st1.a2");
  press("downbtn");
  enter("zoom6");
  EXPECT_EQ(display(), "");
  // and a press counts from the start again.
  for (const char* key : {"a2", "a2", "a1", "a2"}) press(std::string("mc6.st1.") + key);
  EXPECT_EQ(display(), "2212");
}

TEST_F(Level05Puzzles, TheSwitchPanelKeepsItsSwitchesOnlyOnceAllFourAreOn) {
  toRoom();
  enter("zoom3");
  for (const char* s : {"a1", "a3", "a3"}) press(std::string("mc3.") + s);
  press("downbtn");
  enter("zoom3");
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(clip("mc3.a" + std::to_string(k)).currentFrame(), 1) << k;
  for (const char* s : {"a1", "a2", "a3", "a4"}) press(std::string("mc3.") + s);
  EXPECT_EQ(var("puzzle3"), 1);
  EXPECT_EQ(var("procount"), 6);
  play("waitfor label @level.mc3 a2 3000\n");
  // The spanner opens it; a press on a switch afterwards changes nothing.
  call([&] { room().visibletrue(1); });
  play("wait 500\ndrag " + slotOf(1) + " @level.mc3\n");
  EXPECT_EQ(var("puzzle3"), 2);
  play("waitfor label @level.mc3 a3 3000\n");
  press("mc3.a2");
  press("mc3.a2");
  EXPECT_EQ(var("puzzle3"), 2);
  EXPECT_EQ(var("procount"), 12);
  play("expect label @level.mc3 a3\nexpect visible @level.mc3.oc\n");
}

TEST_F(Level05Puzzles, EachDropWantsItsItemAtItsLabel) {
  toRoom();
  struct Case {
    const char* scene;
    int item;
    const char* target;
    std::pair<const char*, int> state;
    const char* field;
    int after;
  };
  // Items 3 and 5 bear one name; each works only where it belongs.
  const std::vector<Case> cases = {
      {"zoom2", 1, "mc2", {"puzzle2", 0}, "puzzle2", 0},  // the spanner before the Blade
      {"zoom2", 2, "mc2", {"puzzle2", 0}, "puzzle2", 1},
      {"zoom4", 3, "mc41", {"puzzle4", 0}, "puzzle4", 0},  // the capsule before the bot
      {"zoom4", 5, "mc41", {"puzzle4", 1}, "puzzle4", 1},  // the other capsule
      {"zoom4", 3, "mc41", {"puzzle4", 1}, "puzzle4", 2},
      {"zoom3", 3, "mc3", {"puzzle25", 1}, "puzzle24", 0},
      {"zoom3", 5, "mc3", {"puzzle25", 1}, "puzzle24", 1},
  };
  for (const Case& c : cases) {
    enter("main1", {{"puzzle2", 0}, {"puzzle4", 0}, {"puzzle24", 0}, {"puzzle25", 0}, {"puzzle22", 0}, c.state}, {c.item});
    enter(c.scene);
    const int before = var("procount");
    play("drag " + slotOf(c.item) + " @level." + c.target + "\nwait 200\n");
    EXPECT_EQ(var(c.field), c.after) << c.scene << " item " << c.item;
    const bool used = c.after != (std::string(c.field) == c.state.first ? c.state.second : 0);
    EXPECT_EQ(var("procount") - before, used ? 6 : 0) << c.scene << " item " << c.item;
    EXPECT_EQ(slotOf(c.item).empty(), used) << c.scene << " item " << c.item;
    call([&] { room().visiblefalse(c.item); });
    play("wait 3000\n");
  }
}

TEST_F(Level05Puzzles, EachCloseUpSaysItsStateInWords) {
  toRoom();
  struct Case {
    const char* scene;
    State state;
    const char* clip;
    const char* label;
    const char* shown;
  };
  const std::vector<Case> cases = {
      {"zoom1", {{"puzzle1", 0}}, "mc1", "a1", "Box: closed"},
      {"zoom1", {{"puzzle1", 1}}, "mc1", "a2", "Box: open"},
      {"zoom2", {{"puzzle2", 1}}, "mc2", "a2", "Drone: cover screwed shut"},
      {"zoom2", {{"puzzle2", 2}}, "mc2", "a3", "Drone: unscrewed"},
      {"zoom3", {{"puzzle3", 1}, {"puzzle11", 1}}, "mc3", "a2", "Switch panel: screwed shut"},
      {"zoom3", {{"puzzle3", 2}, {"puzzle11", 1}}, "mc3", "a3", "Switch panel: open"},
      {"zoom3", {{"puzzle25", 1}}, "mc3", "a4", "Switch panel: capsule slot empty"},
      {"zoom3", {{"puzzle25", 1}, {"puzzle24", 1}}, "mc3", "a5", "Switch panel: capsule in"},
      {"zoom4", {{"puzzle4", 2}, {"puzzle22", 1}}, "mc41", "a4", "Charger: charged"},
  };
  for (const Case& c : cases) {
    enter(c.scene, c.state);
    play(std::string("expect label @level.") + c.clip + " " + c.label + "\nexpect text @level." + c.clip + " " + c.shown +
         "\n");
    call([&] {
      for (const auto& [name, value] : c.state) room().setVar(name, 0);
    });
  }
  // The drone's rotor, turning, says so.
  enter("zoom2");
  play("expect text @level.mc2.drone1 Rotor running\n");
}

TEST_F(Level05Puzzles, TheMainDoorFinishesAnOpeningCutShortWithoutASecondStep) {
  toRoom();
  // The door started opening, and the app went away before it was open.
  enter("main1", {{"puzzle25", 1}, {"puzzle24", 1}, {"puzzle32", 1}, {"puzzle51", 1}, {"procount", 84}});
  play("waitfor label @level.mc31.st a5 5000\nexpect visible @level.taskcompl\n");
  EXPECT_EQ(var("tasvar3"), 1);
  EXPECT_EQ(var("procount"), 84);
  // Once open it stays open.
  call([&] { room().setVar("tasvar3", 2); });
  enter("main1");
  play("expect label @level.mc31.st a5\n");
  EXPECT_EQ(var("procount"), 84);
}

TEST_F(Level05Puzzles, TheEndingRunsOnceAndItsSkipEndsTheLevel) {
  toRoom();
  // Task 3 done, the task panel closed in a close-up: the room, then the ending.
  enter("zoom1", {{"puzzle25", 1}, {"puzzle24", 1}, {"puzzle32", 1}, {"puzzle51", 1}, {"tasvar3", 1},
                  {"tasvar1", 1}, {"tasvar2", 1}});
  call([&] { room().taskappearfun(); });
  play("tap @level.taskcompl.btclose\nexpect label @level main1\nexpect visible @level.cutscene1\n");
  play("waitfor label @level.cutscene1 a3 3000\nexpect hidden @level.level_comp.*\n");
  // The skip hands over to the level-complete animation at once.
  play("tap @level.cutscene1.skip\nexpect hidden @level.cutscene1\nwaitfor label @level cong 10000\n");
}

TEST_F(Level05Puzzles, AGameContinuedAfterTheDoorOpenedPlaysOneEnding) {
  toRoom();
  enter("zoom4", {{"puzzle25", 1}, {"puzzle24", 1}, {"puzzle32", 1}, {"puzzle51", 1}, {"tasvar1", 2},
                  {"tasvar2", 2}, {"tasvar3", 2}});
  play(homeAndContinueLines(5) + "expect label @level main1\nexpect visible @level.cutscene1\n");
  // The outro alone: the level-complete animation waits for its end.
  EXPECT_FALSE(room().level_comps && room().level_comps->visibleOnStage());
  play("waitfor label @level.cutscene1 a3 3000\n");
  EXPECT_FALSE(room().level_comps && room().level_comps->visibleOnStage());
  play("tap @level.cutscene1.txt.clsbtn\nwaitfor label @level cong 15000\n");
}

}  // namespace
}  // namespace engine_test
