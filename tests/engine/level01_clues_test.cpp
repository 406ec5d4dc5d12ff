// Level 1's clues, read from the screens the way a player reads them and then
// followed: the marks on the floor where the Opener lay set the dial puzzle,
// and the line drawn on the monitor, step by step, solves the nine-dot panel.
// The tests never state an answer themselves, so a clue that drifts from what
// its puzzle checks fails here.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "level01_fixture.hpp"

namespace engine_test {
namespace {

class Level01Clues : public Level01Test {
 protected:
  void toPlaying(State values) {
    toRoom();
    reenterPlaying({{"puzzle8", 2}, {"puzzle9", 1}, {"task2", 1}});
    reenterPlaying(values);
    play("wait 1100\n");
  }
  // The six symbols of the floor marks, left to right, as "zoom1" shows them.
  std::vector<std::string> floorMarks() {
    go("zoom1");
    std::vector<std::string> marks;
    platform::Clip& plate = playClip().mc("floorMarks");
    EXPECT_TRUE(plate.visible);
    for (int k = 1; k <= 6; ++k) marks.push_back(plate.child("m" + std::to_string(k)).shownText());
    return marks;
  }
  // The cell (0 to 8, row by row) of a point among nine dots laid out three by three.
  static int cellOf(const std::vector<platform::Point>& dots, platform::Point p) {
    double x0 = dots[0].x, x1 = dots[0].x, y0 = dots[0].y, y1 = dots[0].y;
    for (const auto& d : dots) x0 = std::min(x0, d.x), x1 = std::max(x1, d.x), y0 = std::min(y0, d.y), y1 = std::max(y1, d.y);
    const int col = static_cast<int>(std::lround(2 * (p.x - x0) / (x1 - x0)));
    const int row = static_cast<int>(std::lround(2 * (p.y - y0) / (y1 - y0)));
    return 3 * row + col;
  }
  std::string shown(platform::Clip& box, int k) { return box.child("N" + std::to_string(k)).shownText(); }
};

TEST_F(Level01Clues, TheFloorMarksWhereTheOpenerLaySetTheDials) {
  toPlaying({{"puzzle1", 1}, {"puzzle2", 2}, {"puzzle3", 2}, {"puzzle50", 1}});
  const std::vector<std::string> marks = floorMarks();
  play("tap @level.downbtn\ntap @level.zoom4\nexpect label @level zoom52\n");
  for (int k = 1; k <= 6; ++k) {
    platform::Clip& board = playClip().mc("mc52");
    // A dial has four symbols: at most three presses bring any of them round.
    for (int press = 0; press < 4 && room().var("puzzle4") != 2 && shown(board, k) != marks[k - 1]; ++press)
      play("tap @level.mc52.N" + std::to_string(k) + "\n");
    if (room().var("puzzle4") == 2) break;
    ASSERT_EQ(shown(board, k), marks[k - 1]) << "no symbol of dial " << k << " matches its mark";
  }
  EXPECT_EQ(room().var("puzzle4"), 2);
  // Solved, the dial box shows the same symbols, its lamps lit.
  play("waitfor label @level main1 5000\nwaitfor label @level.lsource a2 5000\ntap @level.zoom4\n"
       "expect label @level.mc4 a3\n");
  platform::Clip& box = playClip().mc("mc4");
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(shown(box, k), marks[k - 1]) << "small dial " << k;
}

TEST_F(Level01Clues, TheFloorMarksStayOnceTheOpenerIsTaken) {
  toPlaying({});
  EXPECT_EQ(floorMarks().size(), 6u);
  EXPECT_TRUE(playClip().mc("mc1").visible);
  reenterPlaying({{"puzzle1", 1}});
  EXPECT_EQ(floorMarks().size(), 6u);
  EXPECT_FALSE(playClip().mc("mc1").visible);
  // In the room the marks lie where the Opener lay, inside the hotspot that leads there.
  go("main1");
  const platform::Rect marks = playClip().child("floorMarks").getBounds();
  const platform::Rect spot = playClip().child("zoom1").getBounds();
  EXPECT_TRUE(spot.contains(marks.centre()) && spot.contains({marks.x, marks.y}) &&
              spot.contains({marks.right() - 1, marks.bottom() - 1}));
  play("expect visible @level.floorMarks\ntap " + std::to_string(static_cast<int>(marks.centre().x)) + " " +
       std::to_string(static_cast<int>(marks.centre().y)) + "\nexpect label @level zoom1\n");
}

TEST_F(Level01Clues, TheMonitorsLineSolvesTheNineDots) {
  toPlaying({{"puzzle1", 1}, {"puzzle2", 2}, {"puzzle3", 2}, {"puzzle50", 1}, {"puzzle4", 2}, {"puzzle49", 1},
             {"puzzle5", 4}, {"puzzle27", 1}, {"puzzle6", 4}, {"tasvar2", 1}});
  go("zoom5");
  play("waitfor label @level.mc5 a5 3000\nexpect visible @level.mc5.nine\n");
  // The clue numbers the dots of its line. Each is matched to the panel's dot
  // at the same place of the three-by-three grid, by where both are drawn.
  platform::Clip& clue = playClip().mc("mc5").mc("nine");
  std::map<int, int> stepToCell;
  std::vector<platform::Point> clueDots;
  for (int k = 1; k <= 9; ++k) clueDots.push_back(clue.child("dot" + std::to_string(k)).getBounds().centre());
  for (int k = 1; k <= 9; ++k) {
    const std::string text = clue.child("dot" + std::to_string(k)).shownText();
    if (!text.empty()) stepToCell[std::stoi(text)] = cellOf(clueDots, clueDots[k - 1]);
  }
  ASSERT_EQ(stepToCell.size(), 6u);
  go("zoom7");
  std::vector<platform::Point> panelDots;
  for (int k = 1; k <= 9; ++k) panelDots.push_back(playClip().mc("mc7").child("a" + std::to_string(k)).getBounds().centre());
  std::map<int, int> cellToDot;
  for (int k = 1; k <= 9; ++k) cellToDot[cellOf(panelDots, panelDots[k - 1])] = k;
  ASSERT_EQ(cellToDot.size(), 9u);
  std::string script;
  for (const auto& [step, cell] : stepToCell)
    script += (step == 1 ? "press @level.mc7.a" : "move @level.mc7.a") + std::to_string(cellToDot[cell]) + "\n";
  play(script + "release\n");
  EXPECT_EQ(room().var("puzzle7"), 1);
}

}  // namespace
}  // namespace engine_test
