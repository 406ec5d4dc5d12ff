// Level 1's nine-dot panel "zoom7": a path drawn from dot to dot with the
// pointer, the lines it shows, the judgement on release and the way back to
// the room. Drags go through the script's press, move and release at the
// dots' places on the stage.
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "level01_fixture.hpp"

namespace engine_test {
namespace {

// The lock open and the clue read: a right path solves the panel.
#define READY {"tasvar2", 1}, {"puzzle4", 2}, {"puzzle5", 4}, {"puzzle27", 1}, {"puzzle6", 4}, {"puzzle7", 0}

class NineDotTest : public Level01Test {
 protected:
  // Into the room after the tutorial with the given state, then "zoom7".
  void toPanel(State values) {
    toRoom();
    enterPanel(values);
  }
  // The sounds checked are those from the arrival at the panel on.
  void enterPanel(State values) {
    reenterPlaying(values);
    play("mark\n");
    go("zoom7");
  }
  platform::Clip& panel() { return playClip().mc("mc7"); }
  platform::Clip& dot(int k) { return panel().mc("a" + std::to_string(k)); }
  platform::DisplayObject& line(int k) { return panel().child("b" + std::to_string(k)); }

  // The script of a drag: press on the first dot, then a move to each further
  // step (a dot's number, or "X/Y" for a point of the stage between the dots,
  // to go round a dot), and the release unless `hold`.
  static std::string drag(const std::string& steps, bool hold = false) {
    std::istringstream in(steps);
    std::string step, script;
    bool first = true;
    while (in >> step) {
      std::string at = step;
      if (auto slash = step.find('/'); slash != std::string::npos)
        at = step.substr(0, slash) + " " + step.substr(slash + 1);
      else
        at = "@level.mc7.a" + step;
      script += (first ? "press " : "move ") + at + "\n";
      first = false;
    }
    if (!hold) script += "release\n";
    return script;
  }

  // Exactly these dots lit and these lines shown.
  void expectDrawn(const std::set<int>& lit, const std::set<int>& lines) {
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(dot(k).currentFrame(), lit.count(k) ? 2 : 1) << "dot a" << k;
    for (int k = 1; k <= 20; ++k) EXPECT_EQ(line(k).visible, lines.count(k) == 1) << "line b" << k;
  }
  // Cleared for the next try: every dot unlit at full alpha, no line.
  void expectCleared() {
    expectDrawn({}, {});
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(dot(k).alpha, 1) << "dot a" << k;
    EXPECT_EQ(room().var("puzzle7"), 0);
    EXPECT_EQ(panel().currentLabel(), "a1");
  }
};

TEST_F(NineDotTest, TheRightPathSolvesAndTheRoomFollowsAfterASecond) {
  toPanel({READY, {"procount", 60}});
  play(drag("4 3 5 2 7 6", true));
  // Each pair drawn so far shows its line: 4-3 b5, 3-5 b6, 5-2 b14, 2-7 b11, 7-6 b8.
  expectDrawn({4, 3, 5, 2, 7, 6}, {5, 6, 14, 11, 8});
  play("release\n");
  EXPECT_EQ(panel().currentLabel(), "a2");
  play(R"(
    expect var puzzle7 1
    expect record puzzle7 1
    expect var procount 66
    expect record labelname "zoom7"
  )");
  // The progress bar is full as soon as the panel is solved.
  platform::Clip& bar = room().mcGamePlayUI->mc("progressbar");
  EXPECT_EQ(bar.currentFrame(), bar.totalFrames());
  // Input stays off for 1000 ms, then the room, where the door opens.
  play("wait 900\nexpect label @level zoom7\n");
  EXPECT_FALSE(playClip().mouseChildren);
  play("wait 200\nexpect label @level main1\nexpect played door\n");
}

TEST_F(NineDotTest, PathsAreJudgedByTheirFirstSixDots) {
  struct Row {
    const char* steps;
    bool solves;
  };
  toRoom();
  // 6 to 1 and 1 to 3 go round the dots between them (7, and 2).
  for (const Row& r : {Row{"4 3 5 2 7 6 995/345 785/345 1", true},
                       Row{"3 5 2 7 6", false},                 // dot 4 missed
                       Row{"4 3 5 2 7", false},                 // too short
                       Row{"4 3 4 3 5 2 7 6", false},           // back and forth counts every visit
                       Row{"6 7 2 5 3 4", false},               // the right dots the wrong way round
                       Row{"1 785/345 995/345 995/555 3 4 5 2 7 6", false}}) {
    SCOPED_TRACE(r.steps);
    enterPanel({READY, {"tasvar3", 1}});
    play(drag(r.steps));
    if (r.solves) {
      EXPECT_EQ(panel().currentLabel(), "a2");
      EXPECT_EQ(room().var("puzzle7"), 1);
    } else {
      expectCleared();
      EXPECT_TRUE(playClip().mouseChildren);
      // The dots stay armed: the right path now solves.
      play(drag("4 3 5 2 7 6"));
      EXPECT_EQ(room().var("puzzle7"), 1);
    }
    play("wait 1100\nexpect label @level main1\n");
  }
}

TEST_F(NineDotTest, WhatADragDrawsBeforeTheRelease) {
  toPanel({READY});
  // Back and forth: every visit is lit again and the line stays shown.
  play(drag("4 3 4 3", true));
  expectDrawn({4, 3}, {5});
  play("release\n");
  expectCleared();
  // A pair with no line between them (1-3, round dot 2): both lit, no line.
  play(drag("1 785/345 995/345 995/555 3", true));
  expectDrawn({1, 3}, {});
  play("release\n");
  expectCleared();
  // A press and a release without a move reaches no dot.
  play(drag("4"));
  expectCleared();
  // Straying off the panel keeps the drag; letting go there judges the path.
  play(drag("4 3 5 2 7 6 1500/500"));
  EXPECT_EQ(room().var("puzzle7"), 1);
}

TEST_F(NineDotTest, LeavingTheStageEndsTheDrag) {
  toPanel({READY});
  play(drag("4 3 5", true) + "leave\n");
  expectCleared();
  // No longer listening: moving over the dots afterwards lights nothing.
  play("move @level.mc7.a2\nmove @level.mc7.a7\n");
  expectDrawn({}, {});
}

TEST_F(NineDotTest, ARightPathIsRefusedUntilTheLockIsOpenAndTheClueRead) {
  struct Row {
    int puzzle6, puzzle5, puzzle27;
    bool caption;  // the caption on arrival while the lock is not yet pressed open
  };
  toRoom();
  for (const Row& r : {Row{1, 4, 1, true}, Row{2, 4, 1, true}, Row{3, 4, 1, false}, Row{4, 0, 0, false}}) {
    SCOPED_TRACE("puzzle6 " + std::to_string(r.puzzle6) + " puzzle5 " + std::to_string(r.puzzle5));
    enterPanel({{"tasvar2", 1}, {"puzzle6", r.puzzle6}, {"puzzle5", r.puzzle5}, {"puzzle27", r.puzzle27}});
    platform::DisplayObject& caption = playClip().child("Mtxt");
    EXPECT_EQ(caption.visible, r.caption);
    if (r.caption) {
      EXPECT_EQ(playClip().mc("Mtxt").currentFrame(), 25);
    }
    play(drag("4 3 5 2 7 6"));
    expectCleared();
  }
}

TEST_F(NineDotTest, TheDarkPanelTakesNoPath) {
  toRoom();
  // The lock untouched, or the monitor only switched on.
  for (auto [puzzle6, puzzle5] : {std::pair{0, 0}, std::pair{0, 4}, std::pair{4, 1}}) {
    SCOPED_TRACE("puzzle6 " + std::to_string(puzzle6) + " puzzle5 " + std::to_string(puzzle5));
    enterPanel({{"tasvar2", 1}, {"puzzle6", puzzle6}, {"puzzle5", puzzle5}});
    for (int k = 1; k <= 9; ++k) {
      EXPECT_DOUBLE_EQ(dot(k).alpha, 0.2) << k;
      EXPECT_EQ(dot(k).currentFrame(), 1) << k;
      EXPECT_FALSE(dot(k).hasEventListener(platform::ev::mouseDown)) << k;
    }
    for (int k = 1; k <= 8; ++k) EXPECT_FALSE(line(k).visible) << k;
    play(drag("4 3 5 2 7 6"));
    expectDrawn({}, {});
    EXPECT_EQ(room().var("puzzle7"), 0);
  }
}

TEST_F(NineDotTest, ArrivalMarksTheLightAndSetsThePanel) {
  // Before the dial puzzle: no arrival sound, the light source counts as lit.
  toRoom();
  enterPanel({{"tasvar2", 1}});
  play(R"(
    expect var puzzle49 1
    expect record puzzle49 1
    expect hidden @level.light_mc
    expect frame @level.light_mc 1
    expect hidden @level.mc7.hint
    expect silent Mpasscurrent
    expect record labelname "zoom7"
  )");
  // After the dial puzzle the panel greets the player while it is unsolved.
  enterPanel({READY});
  play("expect played Mpasscurrent\n");
  EXPECT_EQ(panel().currentLabel(), "a1");
  expectCleared();
  EXPECT_TRUE(playClip().mouseChildren);
  // From the next arrival in the room the light source does not play again.
  go("main1");
  play("wait 500\n");
  EXPECT_FALSE(playClip().mc("lsource").isPlaying());
}

TEST_F(NineDotTest, TheSolvedPanelLeadsBackToTheRoom) {
  toPanel({READY, {"puzzle7", 1}});
  EXPECT_EQ(panel().currentLabel(), "a2");
  EXPECT_FALSE(playClip().mouseChildren);
  play("expect silent Mpasscurrent\nwait 1000\nexpect label @level main1\n");
  EXPECT_TRUE(playClip().mouseChildren);
  EXPECT_EQ(room().var("puzzle7"), 1);
}

}  // namespace
}  // namespace engine_test
