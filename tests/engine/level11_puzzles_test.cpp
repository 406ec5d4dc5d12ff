// Level 11's puzzles played through their screens: the sliding puzzle solved
// move by move from its start layout, the tile puzzle solved by swaps, the
// dial lock set to its code before and after the Chip Clue.
#include <string>
#include <utility>
#include <vector>

#include "shipped_level.hpp"

namespace engine_test {
namespace {

class Level11Puzzles : public ShippedLevelTest {
 protected:
  void SetUp() override {
    ShippedLevelTest::SetUp();
    newGameIn(11);
  }
  // The frames of a board's cells a1..aN, as a list.
  std::vector<int> frames(const char* board, int n) {
    std::vector<int> out;
    for (int k = 1; k <= n; ++k) {
      platform::Clip* cell = platform::childClip(clip(board), "a" + std::to_string(k));
      out.push_back(cell ? cell->currentFrame() : 0);
    }
    return out;
  }
};

// Arrows: 1 left, 2 right, 3 up, 4 down. Cell numbers run along the rows of five.
const std::vector<std::pair<int, int>> kSlides = {
    {12, 1}, {13, 1}, {18, 3}, {19, 1}, {20, 1}, {19, 3}, {15, 4}, {4, 2},  {5, 4},  {10, 4}, {9, 3},
    {8, 2},  {3, 4},  {2, 2},  {7, 3},  {6, 2},  {11, 3}, {9, 2},  {10, 3}, {4, 4},  {5, 1},  {18, 2},
    {17, 2}, {12, 4}, {13, 1}, {8, 4},  {9, 1},  {14, 3}, {12, 1}, {13, 1}, {8, 4},  {7, 2},  {19, 3},
    {18, 2}, {13, 4}, {14, 1}, {6, 2},  {1, 4},  {2, 1},  {7, 3},  {6, 2},  {11, 3}};

TEST_F(Level11Puzzles, TheSlidingPuzzleIsSolvedMoveByMoveFromItsStart) {
  go("zoom4", 100);
  const std::vector<int> start = {2, 1, 3, 4, 5, 2, 1, 1, 3, 5, 5, 1, 3, 5, 4, 4, 4, 2, 3, 2};
  EXPECT_EQ(frames("puzzMc", 20), start);
  std::string moves;
  for (std::size_t m = 0; m < kSlides.size(); ++m) {
    auto [cell, arrow] = kSlides[m];
    moves += "tap @level.puzzMc.a" + std::to_string(cell) + "\ntap @level.puzzMc.btn" + std::to_string(arrow) + "\n";
    if (m + 2 == kSlides.size()) {
      play(moves);
      moves.clear();
      // One move short: nothing solved, nothing given.
      play("expect var puzzle3 0\nexpect var procount 0\nexpect label @level zoom4\n");
    }
  }
  play(moves);
  EXPECT_EQ(frames("puzzMc", 20), (std::vector<int>{1, 1, 1, 1, 5, 2, 2, 2, 2, 5, 5, 3, 3, 5, 4, 4, 3, 3, 4, 4}));
  // Solved: the key and one step at once, the panel 150 ms later.
  play(R"(
    expect var puzzle3 1
    expect var procount 2
    expect record puzzle3 1
    wait 100
    expect label @level zoom4
    wait 100
    expect label @level zoom3
    expect visible @level.gamebtn.*
    expect hidden @level.puzzlebtn.*
  )");
}

TEST_F(Level11Puzzles, TheSlidingPuzzleLeftHalfDoneStartsAgainOnTheNextEntry) {
  go("zoom4", 100);
  play("tap @level.puzzMc.a4\ntap @level.puzzMc.btn2\nexpect frame @level.puzzMc.a5 4\n");
  play("tap @level.downbtn\nexpect label @level zoom3\nexpect visible @level.gamebtn.*\nexpect hidden @level.puzzlebtn.*\n");
  go("zoom4", 100);
  EXPECT_EQ(frames("puzzMc", 20), (std::vector<int>{2, 1, 3, 4, 5, 2, 1, 1, 3, 5, 5, 1, 3, 5, 4, 4, 4, 2, 3, 2}));
  // Nothing is selected any more: an arrow moves nothing.
  play("tap @level.puzzMc.btn2\nexpect frame @level.puzzMc.a4 4\n");
}

TEST_F(Level11Puzzles, TheTilePuzzleIsSolvedBySwapsWithoutAProgressStep) {
  go("zoom12", 100);
  const std::vector<int> answer = {12, 16, 4, 3, 8, 2, 10, 7, 1, 6, 13, 11, 14, 9, 5, 15};
  std::vector<int> now = frames("mc12", 16);
  // Only tile 11 starts right.
  for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(now[i] == answer[i], i == 10) << "tile " << i + 1;
  for (std::size_t i = 0; i < 16; ++i) {
    if (now[i] == answer[i]) continue;
    std::size_t j = i + 1;
    while (now[j] != answer[i]) ++j;
    play("expect var puzzle12 0\ntap @level.mc12.a" + std::to_string(i + 1) + "\ntap @level.mc12.a" +
         std::to_string(j + 1) + "\nwait 600\n");
    std::swap(now[i], now[j]);
    // A swap changes the two tiles' pictures and nothing else.
    EXPECT_EQ(frames("mc12", 16), now);
  }
  play(R"(
    expect var puzzle12 1
    expect record puzzle12 1
    expect var procount 0
    expect label @level.mc12 a1
    wait 300
    expect label @level.mc12 a2
    expect visible @level.gamebtn.*
    expect hidden @level.puzzlebtn.*
  )");
  // Once solved, the scene opens on its solved view, the parts taken gone.
  call([&] { room().setVar("puzzle27", 1); });
  play("tap @level.downbtn\n");
  go("zoom12", 100);
  play("expect label @level.mc12 a2\nexpect hidden @level.puzzlebtn.*\nexpect hidden @level.mc12.aobj7\nexpect visible @level.mc12.aobj6\n");
  // A part left there is taken with a press.
  play("tap @level.mc12.aobj6\nwait 1500\nexpect var puzzle26 1\nexpect var aliencount 1\nexpect hidden @level.mc12.aobj6\n");
}

TEST_F(Level11Puzzles, TheDialLockOpensOnTheFirstPressAtItsCodeOnceTheChipClueIsTaken) {
  go("zoom10", 100);
  auto turn = [&](int dial, int times) {
    std::string lines;
    for (int n = 0; n < times; ++n) lines += "tap @level.nmc10.a" + std::to_string(dial) + "\nwait 250\n";
    play(lines);
  };
  turn(1, 9);
  turn(2, 1);
  turn(3, 8);
  EXPECT_EQ(frames("nmc10", 3), (std::vector<int>{10, 2, 9}));
  play("expect var puzzle10 0\nexpect visible @level.nmc10.lock1\n");
  // The clue taken while the dials stand at the code: the lock waits for a
  // press, and dial 3 goes round once (past its last number back to 1).
  call([&] { room().setVar("puzzle39", 1); });
  turn(3, 9);
  play("expect var puzzle10 0\nexpect frame @level.nmc10.a3 8\n");
  turn(3, 1);
  play(R"(
    expect var puzzle10 1
    expect record puzzle10 1
    expect var procount 2
    expect hidden @level.nmc10.lock1
    waitfor label @level zoom11 2000
  )");
  // Open, the lock passes straight on to the compartment.
  go("zoom10", 100);
  play("expect label @level zoom11\n");
}

}  // namespace
}  // namespace engine_test
