// Level 2's tasks, progress, drops and captions: the task panel's state
// button and close, the progress step and milestones, the item-use rules of
// the figure, the terminal and the machine, and a new game's hint marks.
#include <string>

#include "level02_fixture.hpp"

namespace engine_test {
namespace {

class Level02 : public Level02Test {
 protected:
  void drag(int item, const std::string& target, int settle = 500) {
    std::string slot = slotOf(item);
    ASSERT_FALSE(slot.empty()) << item;
    play("drag " + slot + " @level." + target + "\nwait " + std::to_string(settle) + "\n");
  }
};

TEST_F(Level02, TheTaskButtonCountsTaskTwoAsTheFinalOne) {
  toRoom();
  struct Case {
    int t1, t2, t3, frame;
  };
  for (const Case& c : {Case{0, 0, 0, 1}, Case{1, 0, 1, 2}, Case{0, 0, 1, 2}, Case{0, 1, 0, 3}, Case{1, 1, 1, 3}}) {
    call([&] {
      room().setVar("tasvar1", c.t1);
      room().setVar("tasvar2", c.t2);
      room().setVar("tasvar3", c.t3);
      room().taskappearfun();
    });
    EXPECT_EQ(clip("taskcompl.mpan.Tbtn").currentFrame(), c.frame) << c.t1 << c.t2 << c.t3;
    call([&] { playClip().child("taskcompl").visible = false; });
  }
}

// Closing the panel before task 2's tick has run leaves a finished machine finished.
TEST_F(Level02, TheMachineStaysFinishedWhenThePanelClosesEarly) {
  toRoom();
  enter("zoom1", {{"puzzle1", 1}, {"puzzle39", 1}, {"puzzle51", 1}, {"puzzle52", 1}});
  play("waitfor visible @level.taskcompl 2000\ntap @level.taskcompl.btclose\nwait 500\n");
  EXPECT_EQ(room().var("tasvar2") >= 1, true);
  EXPECT_EQ(clip("mc1").currentLabel(), "s4");
  EXPECT_EQ(slotOf(9), "");
}

TEST_F(Level02, AllThreeTasksEndTheLevelAtThePanelsClose) {
  toRoom();
  enter("main1", {{"tasvar1", 2}, {"tasvar3", 2}});
  call([&] { room().taskappearfun(); });
  play("tap @level.taskcompl.btclose\nwait 400\nexpect hidden @level.level_comp.*\n");
  call([&] {
    room().setVar("tasvar2", 1);
    room().taskappearfun();
  });
  play("tap @level.taskcompl.btclose\nwait 400\nexpect visible @level.level_comp.*\nwaitfor label @level cong 5000\n");
}

TEST_F(Level02, TheProgressStepGrowsFromFortyFive) {
  toRoom();
  struct Case {
    int before, after;
  };
  for (const Case& c : {Case{0, 3}, Case{42, 45}, Case{44, 47}, Case{45, 49}, Case{49, 53}}) {
    call([&] {
      room().setVar("procount", c.before);
      room().NProgresscheck();
    });
    EXPECT_EQ(room().var("procount"), c.after) << c.before;
  }
  // Dressed figure and both panel puzzles: the bar is full whatever the points.
  call([&] {
    for (const char* k : {"puzzle40", "puzzle41", "puzzle44", "puzzle51", "puzzle52"}) room().setVar(k, 1);
    room().setVar("procount", 3);
    room().NProgresscheck1();
  });
  EXPECT_EQ(room().mcGamePlayUI->mc("progressbar").txt("Txt").text, "100");
}

TEST_F(Level02, TheProgressNumberCountsMilestonesAtRoomArrivals) {
  toRoom();
  EXPECT_EQ(room().pcount, 0);
  EXPECT_EQ(room().var("incval"), 1);
  // The knife and the divider count only at the next room arrival.
  enter("zoom3", {{"puzzle31", 1}, {"puzzle32", 1}});
  EXPECT_EQ(room().pcount, 0);
  // The second room forces three milestones on its first arrival.
  enter("main2");
  EXPECT_EQ(room().pcount, 4);
  // A new game starts with no glow withdrawn.
  EXPECT_EQ(room().seeHintArr.at(8).toInt(), 1);
  call([&] { room().resets(); });
  for (int k = 1; k <= 30; ++k) EXPECT_EQ(room().seeHintArr.at(static_cast<std::size_t>(k)).toInt(), 0) << k;
}

TEST_F(Level02, EachPartOfTheFigureTakesOnlyItsOwnItem) {
  toRoom();
  enter("main1", {{"puzzle12", 1}, {"puzzle14", 2}, {"puzzle26", 1}, {"puzzle54", 1}}, {7, 8, 13});
  play("expect visible @level.alien\n");
  drag(7, "alien.h1");
  drag(7, "alien.h3");
  EXPECT_EQ(room().var("puzzle40") + room().var("puzzle44"), 0);
  EXPECT_NE(slotOf(7), "");
  drag(7, "alien.h2");
  EXPECT_EQ(room().var("puzzle41"), 1);
  EXPECT_EQ(slotOf(7), "");
  // Out of the room and back: the other parts still take their items.
  enter("main2");
  enter("main1");
  // Shoes, then the helmet last: task 1 only 300 ms after the head, input off meanwhile.
  drag(13, "alien.h3");
  drag(8, "alien.h1", 300);
  EXPECT_EQ(room().var("tasvar1"), 0);
  play("waitfor visible @level.taskcompl 1000\n");
  EXPECT_GE(room().var("tasvar1"), 1);
}

TEST_F(Level02, TheTerminalTakesTheLaptopThenTheCable) {
  toRoom();
  enter("zoom5", {}, {4, 5});
  play("expect visible @level.Mtxt\nexpect frame @level.Mtxt 23\n");
  drag(5, "mc5");
  EXPECT_EQ(room().var("puzzle6"), 0);
  drag(4, "mc5");
  EXPECT_EQ(room().var("puzzle5"), 1);
  play("waitfor label @level.mc5 s2 1000\n");
  drag(5, "mc5");
  EXPECT_EQ(room().var("puzzle6"), 1);
  play("waitfor label @level.mc5 s3 1000\nexpect visible @level.mc5.zoom7\n");
}

// A caption's delay runs out whatever follows it: entering the locked door
// again within its 3 s shows the caption anew, and the first delay hides it.
TEST_F(Level02, ASecondCaptionIsHiddenByTheFirstOnesDelay) {
  toRoom();
  enter("zoom14");
  play("expect visible @level.Mtxt\nexpect frame @level.Mtxt 9\n");
  enter("zoom14");
  play("expect visible @level.Mtxt\nwait 1200\nexpect hidden @level.Mtxt\n");
}

TEST_F(Level02, TheMachineScansWithTheGoggleAndTakesTheWorkingPen) {
  toRoom();
  enter("zoom1", {}, {9, 19});
  // The pen before the scan is refused; the goggle runs the scan and stays.
  drag(19, "mc1");
  EXPECT_EQ(room().var("puzzle39"), 0);
  drag(9, "mc1");
  EXPECT_EQ(room().var("puzzle1"), 1);
  play("waitfor label @level.mc1 s2 2000\n");
  EXPECT_NE(slotOf(9), "");
  int32_t steps = room().var("procount");
  drag(19, "mc1.mcl");
  EXPECT_EQ(room().var("puzzle39"), 1);
  play("waitfor label @level.mc1 s3 2000\nexpect visible @level.mc1.mcl.zoom51\nexpect hidden @level.mc1.mcl.zoom52\n");
  // The pen and the second panel puzzle: two steps.
  EXPECT_EQ(room().var("procount"), steps + 6);
  EXPECT_EQ(room().var("puzzle52"), 1);
}

// A slot is narrow: a long name goes over two lines at its middle space, a
// short one or one without a space stays on one.
TEST_F(Level02, LongItemNamesTakeTwoLinesInTheirSlot) {
  toRoom();
  enter("main1", {}, {3, 6, 4, 9});
  const std::pair<int, const char*> names[] = {
      {3, "Divider\nwith knife"}, {6, "Digital\nscroll"}, {9, "Xray\ngoggle"}, {4, "Laptop"}};
  for (auto [item, shown] : names) {
    std::string slot = slotOf(item);
    ASSERT_FALSE(slot.empty()) << item;
    EXPECT_EQ(clip(slot.substr(std::string("@level.").size())).txt("nm").text, shown) << item;
  }
}

}  // namespace
}  // namespace engine_test
