// Level 2's code puzzles: the keypad, the twelve-button panel behind the
// cabinet, and the tile puzzle of the machine with its reset and its paid skip.
#include <string>
#include <vector>

#include "level02_fixture.hpp"
#include "platform/json.hpp"

namespace engine_test {
namespace {

using platform::Clip;

// The frame each tile of the machine's board must show.
constexpr int kTarget[19] = {0, 1, 2, 1, 3, 4, 2, 2, 2, 2, 2, 4, 4, 2, 2, 1, 1, 1, 1};

class Level02Puzzles : public Level02Test {
 protected:
  void press(const std::string& path) { play("tap @level." + path + "\n"); }
  std::string display() { return clip("mc13").txt("displayTxt").text; }
  int lamp(int k) { return clip("mc16.mc16a1.s" + std::to_string(k)).currentFrame(); }
  Clip& tile(int k) { return clip("mc51.b" + std::to_string(k)); }
  // Turns tile k on to the frame f.
  void turn(int k, int f) {
    while (tile(k).currentFrame() != f) press("mc51.b" + std::to_string(k));
  }
};

TEST_F(Level02Puzzles, TheKeypadOpensForExactlyItsCode) {
  toRoom();
  enter("zoom13", {{"puzzle11", 1}, {"ipuzzle1", 1}}, {6});
  // Five digits and enter: nothing; the tenth key adds "10".
  for (const char* key : {"n4", "n1", "n2", "n3", "n4", "n12"}) press(std::string("mc13.") + key);
  play("wait 500\n");
  EXPECT_EQ(display(), "41234");
  EXPECT_EQ(room().var("puzzle13"), 0);
  press("mc13.n10");
  EXPECT_EQ(display(), "4123410");
  // Four digits that are not the code: the last one off, the first one off,
  // two swapped, the right digits in another order.
  for (std::vector<const char*> keys : {std::vector<const char*>{"n3", "n2", "n7", "n2"},
                                        {"n4", "n2", "n7", "n1"},
                                        {"n2", "n3", "n7", "n1"},
                                        {"n1", "n7", "n2", "n3"}}) {
    press("mc13.n11");
    std::string typed;
    for (const char* key : keys) {
      press(std::string("mc13.") + key);
      typed += key + 1;
    }
    press("mc13.n12");
    play("wait 500\nexpect label @level zoom13\n");
    EXPECT_EQ(room().var("puzzle13"), 0) << typed;
    EXPECT_NE(slotOf(6), "") << typed;
  }
  // Cleared, then the code: the door view, the scroll gone from the bar.
  press("mc13.n11");
  EXPECT_EQ(display(), "");
  for (const char* key : {"n3", "n2", "n7", "n1", "n12"}) press(std::string("mc13.") + key);
  play("wait 500\nexpect label @level zoom14\n");
  EXPECT_EQ(room().var("puzzle13"), 1);
  EXPECT_EQ(slotOf(6), "");
  // Solved, the keypad forwards at once.
  enter("zoom13");
  EXPECT_EQ(playClip().currentLabel(), "zoom14");
}

TEST_F(Level02Puzzles, TheButtonPanelStartsOverOnAWrongPress) {
  toRoom();
  enter("zoom16", {{"puzzle15", 1}});
  for (const char* b : {"a4", "a9"}) press(std::string("mc16.mc16a1.") + b);
  EXPECT_EQ(lamp(1), 2);
  EXPECT_EQ(lamp(2), 2);
  // A wrong third: every lamp off; the next "a3" is wrong too.
  press("mc16.mc16a1.a2");
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(lamp(k), 1) << k;
  press("mc16.mc16a1.a3");
  EXPECT_EQ(lamp(1), 1);
  for (const char* b : {"a4", "a9", "a3", "a2"}) press(std::string("mc16.mc16a1.") + b);
  play("wait 500\nexpect label @level zoom17\nexpect label @level.mc17 a2\n");
  EXPECT_EQ(room().var("puzzle16"), 1);
}

// The closed cabinet opens only through its panel, so the panel lies on the way.
TEST_F(Level02Puzzles, TheClosedCabinetLeadsToItsPanel) {
  toRoom();
  enter("zoom17");
  press("mc17");
  play("wait 500\nexpect label @level.mc17 a1\n");
  EXPECT_EQ(room().var("puzzle16"), 0);
  EXPECT_EQ(room().var("puzzle17"), 1);
  press("mc17.zoom16");
  play("expect label @level zoom16\n");
}

TEST_F(Level02Puzzles, TheTilesSolveOnlyWhenAllEighteenMatch) {
  toRoom();
  enter("zoom51", {{"puzzle39", 1}, {"puzzle1", 1}});
  // A tile turned as often as it has frames shows its first picture again.
  for (int i = 0; i < 4; ++i) press("mc51.b2");
  EXPECT_EQ(tile(2).currentFrame(), 1);
  // Seventeen tiles at their targets (15 to 18 start there), the 14th not.
  for (int k = 1; k <= 13; ++k) turn(k, kTarget[k]);
  EXPECT_EQ(room().var("puzzle51"), 0);
  // The reset rebuilds the start state: every tile at 1, the lamps 2, 2, 2, 1, 1, 1.
  play("tap @level.puzzlebtn.*.resetbtn\nexpect label @level zoom51\n");
  for (int k = 1; k <= 18; ++k) EXPECT_EQ(tile(k).currentFrame(), 1) << k;
  const int lamps[7] = {0, 2, 2, 2, 1, 1, 1};
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(clip("mc51.L" + std::to_string(k)).currentFrame(), lamps[k]) << k;
  // The 14th turned past its target first: solved by the press that matches it.
  for (int i = 0; i < 2; ++i) press("mc51.b14");
  for (int k = 1; k <= 13; ++k) turn(k, kTarget[k]);
  EXPECT_EQ(room().var("puzzle51"), 0);
  turn(14, kTarget[14]);
  EXPECT_EQ(room().var("puzzle51"), 1);
  EXPECT_EQ(clip("mc51").currentFrame(), 2);
  play("waitfor label @level zoom1 1500\n");
}

TEST_F(Level02Puzzles, TheTileSkipIsPaidOnceAndSellsNoVideo) {
  toRoom();
  enter("zoom51", {{"puzzle39", 1}, {"puzzle1", 1}});
  play("expect hidden @level.puzzlebtn.*.videobtn\nexpect visible @level.puzzlebtn.*.skipbtn.txt\n");
  play("tap @level.puzzlebtn.*.skipbtn\ntap @shell.Smc1.*.mcSkipPuzzle.btnConfirm\nwait 20\n");
  EXPECT_EQ(coins(), 95);
  EXPECT_EQ(platform::toJsonText(shell().SSKarrShownHint), R"(["20"])");
  EXPECT_EQ(room().var("puzzle51"), 1);
  for (int k = 1; k <= 18; ++k) EXPECT_EQ(tile(k).currentFrame(), kTarget[k]) << k;
  play("waitfor label @level zoom1 1000\n");
  // Again in a later game: no price tag, no charge.
  enter("zoom51", {{"puzzle51", 0}});
  clearHints();
  play("expect hidden @level.puzzlebtn.*.skipbtn.txt\n");
  play("tap @level.puzzlebtn.*.skipbtn\nexpect hidden @shell.Smc1.*\nwait 600\nexpect label @level zoom1\n");
  EXPECT_EQ(coins(), 95);
}

}  // namespace
}  // namespace engine_test
