// Level 9's welding machine from the fuelled gun on: the three welds, the
// waits for the pipe and laser puzzles (set here as their solving sets them),
// the gate wall, the pipe and its water run, task 3 and the two ways to the
// level's end; a resumed machine jumping over the runs it has shown.
#include <initializer_list>
#include <string>
#include <utility>

#include "shipped_level.hpp"

namespace engine_test {
namespace {

class Level09Machine : public ShippedLevelTest {
 protected:
  void SetUp() override {
    ShippedLevelTest::SetUp();
    newGameIn(9);
  }
  // The panel's work done and the fuelled gun in the bar; then the state
  // given, and the machine's close-up entered from the first room.
  void atMachine(const State& state) {
    State done = {{"puzzle16", 1}, {"tasvar1", 1}, {"tasvar2", 1}, {"ipuzzle3", 1}, {"ipuzzle15", 1}};
    done.insert(done.end(), state.begin(), state.end());
    enterVia({"main1", "zoom4"}, done, {8}, 100);
  }
  void enterMachine() { enterVia({"main1", "zoom4"}, {}, {}, 100); }
  // A name stands on the part of the machine that takes the press, clear of
  // its centre.
  void expectNameOn(const char* name, const char* part) {
    const platform::DisplayObject* tag = playClip().find(std::string("mc4.") + name);
    const platform::DisplayObject* thing = playClip().find(std::string("mc4.") + part);
    ASSERT_TRUE(tag && thing) << name;
    const platform::Rect t = tag->visibleBounds(), p = thing->visibleBounds();
    EXPECT_TRUE(p.contains(t.centre())) << name << " lies off " << part;
    EXPECT_FALSE(t.contains(p.centre())) << name << " covers the centre of " << part;
  }
  void weld(const char* until) {
    play("drag " + slotOf(8) + " @level.mc4\nwaitfor label @level.mc4 " + until + " 5000\n");
  }
};

TEST_F(Level09Machine, WeldsPuzzlesGateAndPipeLeadToTheLevelsEnd) {
  atMachine({});
  play("expect label @level.mc4 a2\nexpect visible @level.Mtxt\n");
  weld("a3");
  play("expect var puzzle4 1\nexpect var puzzle29 1\nexpect visible @level.mc4.zoom6\n");
  EXPECT_NE(slotOf(8), "");
  // The machine waits for the pipe puzzle; once it is solved the next entry plays on.
  play("wait 1000\nexpect label @level.mc4 a3\n");
  call([&] { room().setVar("puzzle5", 1); });
  enterMachine();
  play("waitfor label @level.mc4 a4 3000\n");
  expectNameOn("gatelbl", "gatewall");
  play(R"(
    expect var puzzle38 1
    mark
    tap @level.mc4.gatewall
    expect played water
    expect var puzzle4 2
    waitfor label @level.mc4 a5 5000
    expect played air
    expect layout @stage
  )");
  weld("a6");
  play("expect var puzzle40 1\nexpect var puzzle33 1\nexpect visible @level.mc4.zoom5\n");
  EXPECT_NE(slotOf(8), "");
  call([&] { room().setVar("puzzle6", 1); });
  enterMachine();
  // The pipe: the water's run in its own view, then back at the last weld.
  play(R"(
    waitfor label @level.mc4 a7 3000
    expect var puzzle51 1
    expect layout @stage
  )");
  expectNameOn("pipelbl", "pipe");
  play(R"(
    mark
    tap @level.mc4.pipe
    expect played pipe
    expect label @level zoom7
    expect var puzzle44 1
    expect layout @stage
    waitfor label @level zoom4 5000
    expect played water
    waitfor label @level.mc4 a9 2000
    expect visible @level.Mtxt
  )");
  weld("a10");
  EXPECT_EQ(slotOf(8), "");
  play(R"(
    expect var puzzle41 1
    expect frame @level.gamebtn.*.progressbar 100
    waitfor visible @level.taskcompl 1000
    expect var tasvar3 1
    expect visible @level.mc4.last
    expect layout @stage
    tap @level.taskcompl.btclose
    waitfor label @level cong 15000
    expect shell starCount 5
    expect visible @shell.rewardpan
    expect hidden @shell.loginpopup
    wait 3500
    tap @shell.rewardpan.claim
    wait 1500
    waitfor hidden @shell.rewardpan 2000
    waitfor label @level.congUI.*.star s6 8000
    # The sign-in asked for once the stars stand: not now.
    expect visible @shell.loginpopup
    tap @shell.loginpopup.clbtn
    expect layout @stage
    tap @level.congUI.*.Home_btn
    waitfor label @shell selectionLevel 10000
    expect frame @shell.mMc2.levePanel.levels.a9.amc.nm1 3
    expect frame @shell.mMc2.levePanel.levels.a10.amc.nm1 2
  )");
}

TEST_F(Level09Machine, AResumedMachineJumpsOverTheRunsItShowedAndGivesNothingTwice) {
  atMachine({{"puzzle4", 2}, {"puzzle29", 1}, {"puzzle5", 1}, {"puzzle38", 1}});
  play("expect label @level.mc4 a5\nexpect silent arcw\nexpect silent air\n");
  // Item 8 is in the bar once: no replayed state handed it back again.
  int shown = 0;
  for (int k = 1; k <= 6; ++k)
    call([&] {
      auto* s = dynamic_cast<platform::Clip*>(playClip().find("mcContent.mcContainer.i" + std::to_string(k)));
      if (s && s->visible && s->currentFrame() == 8) ++shown;
    });
  EXPECT_EQ(shown, 1);
  // Neither wait moves on by itself.
  play("wait 2000\nexpect label @level.mc4 a5\n");
}

TEST_F(Level09Machine, TheGunIsTakenOnlyWhereTheMachineWaitsForAWeld) {
  atMachine({{"puzzle4", 1}, {"puzzle29", 1}});
  play("expect label @level.mc4 a3\n");
  play("drag " + slotOf(8) + " @level.mc4\nwait 500\nexpect label @level.mc4 a3\nexpect var puzzle4 1\n");
  EXPECT_NE(slotOf(8), "");
}

TEST_F(Level09Machine, TheEndButtonStopsTheClockAndEndsTheLevelASecondLater) {
  atMachine({{"puzzle4", 2}, {"puzzle29", 1}, {"puzzle5", 1}, {"puzzle38", 1}, {"puzzle40", 1}, {"puzzle33", 1},
             {"puzzle6", 1}, {"puzzle51", 1}, {"puzzle44", 1}, {"puzzle41", 1}, {"tasvar3", 1}});
  // Later arrivals at the end arm the button without the task panel.
  play(R"(
    expect label @level.mc4 a10
    wait 500
    expect hidden @level.taskcompl
    tap @level.mc4.last
    wait 900
    expect label @level zoom4
    waitfor label @level cong 1000
  )");
}

// While a picked-up item flies to the bar the close-up takes no press: its Back
// shows dimmed for exactly that time, every press on it meanwhile leaves the
// busy mark, and the first press after the flight is taken.
TEST_F(Level09Machine, BackIsDimmedExactlyWhilePressesAreLost) {
  enterVia({"main1", "zoom2"}, {}, {}, 100);
  play("tap @level.mc2.cutter\n");
  const platform::DisplayObject& back = playClip().child("downbtn");
  int lockedSteps = 0;
  for (int step = 0; step < 100 && !playClip().mouseChildren; ++step) {
    ++lockedSteps;
    EXPECT_LT(back.alpha, 1) << "Back looks ready while presses are lost, at step " << step;
    if (step % 10 == 5) {
      play("tap 165 825\nexpect exists @level.busyMark\nexpect label @level zoom2\n");
    } else {
      play("wait 40\n");
    }
  }
  EXPECT_GT(lockedSteps, 10);
  EXPECT_TRUE(playClip().mouseChildren);
  EXPECT_EQ(back.alpha, 1);
  play("tap @level.downbtn\nexpect label @level main1\n");
}

}  // namespace
}  // namespace engine_test
