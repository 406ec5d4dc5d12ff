// Level 8's box of metal pieces: the nine-tile puzzle it becomes, solved by
// swaps, abandoned mid-swap, skipped once paid; the opening and the Power
// switch. The switch panel of "zoom18", which shares the box's skip.
#include <string>

#include "level08_fixture.hpp"

namespace engine_test {
namespace {

class Level08Box : public Level08Test {
 protected:
  void swap(int a, int b) {
    play("tap @level.mc5.a" + std::to_string(a) + "\ntap @level.mc5.a" + std::to_string(b) + "\nwait 700\n");
  }
  std::string order() {
    std::string s;
    auto* box = dynamic_cast<platform::Clip*>(room().gameMc->find("mc5"));
    if (!box) return s;
    for (int k = 1; k <= 9; ++k)
      if (platform::Clip* tile = platform::childClip(*box, "a" + std::to_string(k))) s += std::to_string(tile->currentFrame());
    return s;
  }
};

TEST_F(Level08Box, FourSwapsSolveItAndTheBoxGivesThePowerSwitch) {
  fullBox();
  play("expect label @level.mc5 a3\nexpect visible @level.puzzlebtn.*\nexpect hidden @level.mcContent\n");
  EXPECT_EQ(order(), "987654321");
  // A tile tapped twice is let go: the next tap is a first tap again.
  play("tap @level.mc5.a5\ntap @level.mc5.a5\nwait 700\n");
  EXPECT_EQ(order(), "987654321");
  swap(1, 9);
  EXPECT_EQ(order(), "187654329");
  swap(2, 8);
  swap(3, 7);
  play("expect var puzzle31 0\n");
  // The fourth swap solves it: the box opens at once.
  swap(4, 6);
  play(R"(
    expect var puzzle31 1
    waitfor label @level.mc5 a5 3000
    expect var puzzle50 1
    expect visible @level.mcContent
    expect hidden @level.puzzlebtn.*
    tap @level.mc5.oc
    wait 3000
    expect var puzzle30 1
    expect frame @level.mcContent.mcContainer.i1 17
    tap @level.downbtn
    expect label @level main1
    expect hidden @level.zoom5
    expect label @level.mc51 a5
    expect hidden @level.mc51.oc
  )");
}

TEST_F(Level08Box, ASwapUnderWayWhenTheBoxIsLeftDoesNotTouchTheNextStart) {
  fullBox();
  play("tap @level.mc5.a1\ntap @level.mc5.a9\nwait 100\ntap @level.downbtn\nexpect label @level main1\n");
  go("zoom5");
  play("wait 900\n");
  EXPECT_EQ(order(), "987654321");
  // The reset starts the tiles afresh too.
  swap(1, 9);
  play("tap @level.puzzlebtn.*.resetbtn\nwait 300\nexpect label @level zoom5\n");
  EXPECT_EQ(order(), "987654321");
  swap(1, 9);
  EXPECT_EQ(order(), "187654329");
}

TEST_F(Level08Box, TheSkipIsPaidOnceAndOpensTheBox) {
  fullBox();
  play("expect shell TotalHintCount 100\n");
  buySkip();
  play(R"(
    expect var puzzle31 1
    waitfor label @level.mc5 a5 5000
  )");
  // A new start of the box puzzle costs nothing more.
  enterVia({"main1", "zoom5"}, {{"puzzle31", 0}, {"puzzle50", 0}}, {}, 300);
  expectFreeBoxSkip();
}

// The switch panel entered from the second machine with the Rod in.
class Level08Switches : public Level08Box {
 protected:
  void toPanel() {
    enterVia({"main2", "zoom8"}, {{"puzzle8", 1}}, {}, 300);
    play("expect label @level.mc8 a2\ntap @level.zoom18\nexpect label @level.mc52 a1\n");
  }
};

TEST_F(Level08Switches, SolvingCountsAStepAndTakesNoFurtherTap) {
  toPanel();
  int before = room().var("procount");
  std::string taps;
  for (int k : {3, 3, 3, 8, 8, 8, 9, 9, 9, 11, 11, 11, 12, 12, 12, 14, 14, 14, 19, 19, 19, 16, 16, 21})
    taps += "tap @level.mc52.b" + std::to_string(k) + "\n";
  play(taps + "expect var puzzle53 1\n");
  // Input stays off until the panel has given way to the machine.
  EXPECT_FALSE(room().gameMc->mouseChildren);
  play("waitfor label @level zoom8 2000\nexpect label @level.mc8 a3\n");
  EXPECT_TRUE(room().gameMc->mouseChildren);
  EXPECT_EQ(room().var("procount"), before + 2);
}

TEST_F(Level08Switches, TheSkipCountsNoStepAndIsFreeOnceTheBoxSkipWasPaid) {
  toPanel();
  int before = room().var("procount");
  buySkip();
  play(R"(
    expect var puzzle53 1
    waitfor label @level zoom8 2000
    expect label @level.mc8 a3
  )");
  EXPECT_EQ(room().var("procount"), before);
  // The box's skip carries the same key: it is granted without a charge.
  fullBox();
  expectFreeBoxSkip();
}

}  // namespace
}  // namespace engine_test
