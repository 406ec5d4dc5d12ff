// Level 9's two machine puzzles: the laser lanes (six launchers, thirteen
// deflectors used up as the beam crosses them, six lamps) and the pipes
// (fourteen pieces turned a quarter a press, two water ways to two tanks).
// Solved press by press, wrong presses, the reset, leaving, and the shared
// skip bought once through the puzzle panel.
#include <set>
#include <string>
#include <vector>

#include "shipped_level.hpp"

namespace engine_test {
namespace {

class Level09Puzzles : public ShippedLevelTest {
 protected:
  void SetUp() override {
    ShippedLevelTest::SetUp();
    newGameIn(9);
  }
  // The machine waiting for the pipes (after its first weld) or, with the
  // pipes done, for the laser; the player in its close-up.
  void atMachine(bool laser) {
    State state = {{"puzzle16", 1}, {"puzzle4", laser ? 2 : 1}, {"puzzle29", 1}};
    if (laser) state.insert(state.end(), {{"puzzle5", 1}, {"puzzle38", 1}, {"puzzle40", 1}, {"puzzle33", 1}});
    enterVia({"main1", "zoom4"}, state, {}, 100);
  }
  void toLaser() {
    atMachine(true);
    play("expect label @level.mc4 a6\ntap @level.mc4.zoom5\nexpect label @level zoom5\n");
  }
  void toPipes() {
    atMachine(false);
    play("expect label @level.mc4 a3\ntap @level.mc4.zoom6\nexpect label @level zoom6\n");
  }
  bool inputOn() { return room().gameMc->mouseChildren; }

  // ---- laser ----
  void fire(int k) {
    play("tap @level.puzz1.k" + std::to_string(k) + "\nwaitfor hidden @level.puzz1.GlowMc1 6000\n");
  }
  std::string lamps() {
    std::string s;
    for (int k = 1; k <= 6; ++k) s += std::to_string(clip("puzz1.L" + std::to_string(k)).currentFrame());
    return s;
  }
  std::set<int> usedUp() {
    std::set<int> out;
    for (int m = 1; m <= 13; ++m)
      if (!clip("puzz1.m" + std::to_string(m)).visible) out.insert(m);
    return out;
  }

  // ---- pipes ----
  void turn(int piece, int times) {
    std::string taps;
    for (int i = 0; i < times; ++i) taps += "tap @level.puzz2.a" + std::to_string(piece) + "\n";
    play(taps);
  }
  std::set<int> litPieces() {
    std::set<int> out;
    for (int k = 1; k <= 14; ++k)
      if (clip("puzz2.a" + std::to_string(k) + ".nk.n1").currentFrame() == 2) out.insert(k);
    return out;
  }
  int frameOf(int piece) { return clip("puzz2.a" + std::to_string(piece)).currentFrame(); }
  bool tankFull(int end) { return clip("puzz2.a" + std::to_string(end) + ".mc").currentFrame() == 2; }
};

// ---- the laser lanes ---------------------------------------------------------------------------

TEST_F(Level09Puzzles, EachLaunchersFirstShotEndsInItsLampUsingUpTheDeflectorsItCrosses) {
  struct Shot {
    int launcher, lamp;
    std::set<int> used;
  };
  const std::vector<Shot> shots = {
      {1, 1, {1, 4, 5, 3}}, {2, 5, {1, 2, 5, 7, 9}},  {3, 4, {6, 8, 12, 13, 9}},
      {4, 2, {6, 4, 2, 3}}, {5, 3, {10, 11, 8, 7}}, {6, 6, {10, 11, 12, 13}},
  };
  toLaser();
  EXPECT_EQ(lamps(), "121213");
  for (const Shot& s : shots) {
    SCOPED_TRACE("k" + std::to_string(s.launcher));
    play("tap @level.puzzlebtn.*.resetbtn\nwait 100\nexpect label @level zoom5\n");
    EXPECT_TRUE(usedUp().empty());
    fire(s.launcher);
    EXPECT_EQ(clip("puzz1.L" + std::to_string(s.lamp)).currentFrame(), 2);
    EXPECT_EQ(usedUp(), s.used);
    EXPECT_FALSE(clip("puzz1.k" + std::to_string(s.launcher)).visible);
    EXPECT_TRUE(inputOn());
  }
}

TEST_F(Level09Puzzles, FourShotsEndingWithTheSixthLightAllLampsAndHandThePlayerBackToTheMachine) {
  toLaser();
  int before = room().var("procount");
  // During a shot input is off: no second launcher fires meanwhile.
  play("tap @level.puzz1.k1\nwait 100\n");
  EXPECT_FALSE(inputOn());
  play("waitfor hidden @level.puzz1.GlowMc1 6000\n");
  EXPECT_EQ(lamps(), "221213");
  fire(4);
  EXPECT_EQ(lamps(), "221223");
  fire(3);
  EXPECT_EQ(lamps(), "222223");
  play("expect var puzzle6 0\n");
  fire(6);
  EXPECT_EQ(lamps(), "222222");
  play("expect var puzzle6 1\n");
  EXPECT_EQ(room().var("procount"), before + 4);
  EXPECT_FALSE(inputOn());
  play("wait 900\nexpect label @level zoom5\nwait 200\nexpect label @level zoom4\nexpect visible @level.mcContent\n"
       "waitfor label @level.mc4 a7 5000\n");
  EXPECT_TRUE(inputOn());
  // Solved, the lanes are not offered again.
  go("zoom5");
  play("expect label @level zoom4\n");
  EXPECT_EQ(room().var("procount"), before + 4);
}

TEST_F(Level09Puzzles, TheOtherFourShotOrdersSolveItToo) {
  const std::vector<std::vector<int>> orders = {{1, 5, 3, 6}, {2, 4, 3, 6}, {5, 1, 3, 6}, {5, 3, 1, 6}};
  toLaser();
  for (const auto& order : orders) {
    SCOPED_TRACE(std::to_string(order[0]) + std::to_string(order[1]) + std::to_string(order[2]));
    enterVia({"zoom5"}, {{"puzzle6", 0}}, {}, 100);
    play("expect label @level zoom5\n");
    for (int k : order) fire(k);
    play("expect var puzzle6 1\nwaitfor label @level zoom4 1500\nwaitfor label @level.mc4 a7 5000\n");
  }
}

TEST_F(Level09Puzzles, TheSixthLampTooEarlyGoesOutAtTheNextShotAndOnlyTheResetStartsOver) {
  toLaser();
  fire(6);
  EXPECT_EQ(lamps(), "121212");
  fire(1);
  EXPECT_EQ(lamps(), "221213");
  // The sixth launcher is spent: every lamp but the sixth can still be lit, never all six.
  fire(4);
  fire(3);
  EXPECT_EQ(lamps(), "222223");
  play("expect var puzzle6 0\n");
  EXPECT_TRUE(inputOn());
  play("tap @level.puzzlebtn.*.resetbtn\nwait 100\nexpect label @level zoom5\n");
  EXPECT_EQ(lamps(), "121213");
  EXPECT_TRUE(usedUp().empty());
  for (int k = 1; k <= 6; ++k) EXPECT_TRUE(clip("puzz1.k" + std::to_string(k)).visible) << k;
  // Leaving forgets the shots as well; the back arrow leads to the first room.
  fire(1);
  play("tap @level.downbtn\nexpect label @level main1\nexpect visible @level.mcContent\n");
  go("zoom4");
  play("tap @level.mc4.zoom5\nexpect label @level zoom5\n");
  EXPECT_EQ(lamps(), "121213");
  EXPECT_TRUE(usedUp().empty());
}

// ---- the pipes -----------------------------------------------------------------------------------

TEST_F(Level09Puzzles, ThePipesStartWithTheThreePiecesAgainstTheSourcesLit) {
  play("mark\n");
  toPipes();
  play("expect played Mpasscurrent\nexpect hidden @level.mcContent\nexpect visible @level.puzzlebtn.*\n"
       "expect hidden @level.puzzlebtn.*.videobtn\n");
  EXPECT_EQ(litPieces(), (std::set<int>{1, 3, 6}));
  EXPECT_FALSE(tankFull(15));
  EXPECT_FALSE(tankFull(16));
  // A piece past its fourth turn is back at its first.
  turn(12, 3);
  EXPECT_EQ(frameOf(12), 4);
  turn(12, 1);
  EXPECT_EQ(frameOf(12), 1);
}

TEST_F(Level09Puzzles, WhatIsLitFollowsTheTurnsOfThePieces) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> frames;  // piece, frame
    std::set<int> lit;
  };
  const std::vector<Case> cases = {
      {"first way down to the bend", {{1, 4}, {4, 4}, {3, 3}, {7, 3}, {8, 2}}, {1, 3, 4, 6, 7, 8, 11, 12}},
      {"a3 turned towards a7 but dry", {{3, 3}, {7, 2}}, {1, 6}},
      {"a1 fed back from a4", {{3, 2}, {4, 3}, {1, 3}}, {1, 3, 4, 6}},
      {"second way to its last bend", {{2, 3}, {5, 2}, {6, 3}, {10, 3}, {9, 4}, {14, 1}}, {1, 2, 3, 5, 6, 9, 10, 14}},
  };
  toPipes();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    play("tap @level.puzzlebtn.*.resetbtn\nwait 100\nexpect label @level zoom6\n");
    // Each piece turned by presses from its first frame.
    for (auto [piece, frame] : c.frames) turn(piece, frame - 1);
    EXPECT_EQ(litPieces(), c.lit);
    EXPECT_FALSE(tankFull(15));
    EXPECT_FALSE(tankFull(16));
  }
}

TEST_F(Level09Puzzles, TwentyFivePressesJoinBothWaysAndTheMachineTakesOver) {
  toPipes();
  int before = room().var("procount");
  // The first way: a1 a4 a3 a7 a8 a11 a12.
  turn(1, 3);
  turn(4, 3);
  turn(3, 2);
  turn(7, 2);
  turn(8, 1);
  turn(12, 3);
  EXPECT_TRUE(tankFull(15));
  // The second: a2 a5 a6 a10 a9 a14 a13.
  turn(2, 2);
  turn(5, 1);
  turn(6, 2);
  turn(10, 2);
  turn(9, 3);
  play("expect var puzzle5 0\n");
  EXPECT_FALSE(tankFull(16));
  turn(13, 1);
  EXPECT_TRUE(tankFull(16));
  EXPECT_EQ(litPieces().size(), 14u);
  play("expect var puzzle5 1\nexpect hidden @level.puzzlebtn.*\n");
  EXPECT_EQ(room().var("procount"), before + 4);
  // Solved: a press only clicks.
  play("mark\ntap @level.puzz2.a13\nexpect played Marrowsnd\n");
  EXPECT_EQ(frameOf(13), 2);
  play("waitfor label @level zoom4 1500\nexpect visible @level.mcContent\n");
  // The machine plays on to its gate wall, input off until it stands there.
  EXPECT_FALSE(inputOn());
  play("waitfor label @level.mc4 a4 5000\n");
  EXPECT_TRUE(inputOn());
  EXPECT_EQ(room().var("procount"), before + 4);
  go("zoom6");
  play("expect label @level zoom4\n");
}

TEST_F(Level09Puzzles, LeavingRightAfterTheSolveKeepsThePlayerWhereTheyWent) {
  toPipes();
  for (auto [piece, times] : std::vector<std::pair<int, int>>{
           {1, 3}, {4, 3}, {3, 2}, {7, 2}, {8, 1}, {12, 3}, {2, 2}, {5, 1}, {6, 2}, {10, 2}, {9, 3}, {13, 1}})
    turn(piece, times);
  play("expect var puzzle5 1\ntap @level.downbtn\nexpect label @level main1\nwait 1500\nexpect label @level main1\n");
}

// ---- the shared skip ---------------------------------------------------------------------------

TEST_F(Level09Puzzles, TheSkipIsBoughtOnceForBothPuzzles) {
  toPipes();
  int before = room().var("procount");
  // Too few coins: the panel says so and nothing is bought.
  call([&] { shell().TotalHintCount = 3; });
  play("tap @level.puzzlebtn.*.skipbtn\nwait 300\nexpect frame @shell.Smc1.*.mcSkipPuzzle 2\n"
       "tap @shell.Smc1.*.mcSkipPuzzle.btnClose\nwait 300\nexpect var puzzle5 0\nexpect shell TotalHintCount 3\n"
       "expect label @level zoom6\n");
  call([&] { shell().TotalHintCount = 100; });
  play("tap @level.puzzlebtn.*.skipbtn\ntap @shell.Smc1.*.mcSkipPuzzle.btnConfirm\nwait 300\n"
       "expect shell TotalHintCount 95\nexpect var puzzle5 1\nexpect hidden @level.puzzlebtn.*\n");
  EXPECT_EQ(room().var("procount"), before + 4);
  // Finishing by hand in the second before the machine takes over counts nothing more.
  call([&] {
    for (auto [piece, frame] : std::vector<std::pair<int, int>>{
             {1, 4}, {2, 3}, {3, 3}, {4, 4}, {5, 2}, {6, 3}, {7, 3}, {8, 2}, {9, 4}, {10, 3}, {12, 4}})
      clip("puzz2.a" + std::to_string(piece)).gotoAndStop(frame);
  });
  turn(13, 1);
  EXPECT_TRUE(tankFull(15));
  EXPECT_TRUE(tankFull(16));
  EXPECT_EQ(room().var("procount"), before + 4);
  play("waitfor label @level zoom4 1500\n");
  // Back at the machine the HUD keeps its puzzle mark, as after a solve.
  EXPECT_TRUE(room().mcGamePlayUI->child("walkbtn1").visible);
  // The laser's skip carries the same key: granted at once, free.
  enterVia({"main1", "zoom4"}, {{"puzzle38", 1}, {"puzzle40", 1}, {"puzzle33", 1}, {"puzzle4", 2}});
  play("tap @level.mc4.zoom5\nexpect label @level zoom5\nexpect hidden @level.puzzlebtn.*.skipbtn.txt\n"
       "tap @level.puzzlebtn.*.skipbtn\nwait 100\nexpect var puzzle6 1\nexpect shell TotalHintCount 95\n");
  EXPECT_FALSE(inputOn());
  EXPECT_EQ(room().var("procount"), before + 8);
  play("waitfor label @level zoom4 1500\n");
}

}  // namespace
}  // namespace engine_test
