// Level 10 past its two cell panels: the door that the six-cell panel opens,
// the second room with its box, cabinet, rods and vent, the hatch that takes
// three wheels, the bar and the key, and the level's end. The panels
// themselves are played elsewhere; here their keys are set as solving them
// sets them.
#include <initializer_list>
#include <string>
#include <utility>

#include "shipped_level.hpp"

namespace engine_test {
namespace {

class Level10 : public ShippedLevelTest {
 protected:
  void SetUp() override {
    ShippedLevelTest::SetUp();
    newGameIn(10);
  }
  // Keys set as the level's own play sets them, then `scene` entered afresh.
  void given(const State& keys, const char* scene) { enterVia({"zoom6", scene}, keys, {}, 100); }
  // The six-cell panel solved: the door opens on the way back to the room.
  void doorOpened() {
    given({{"puzzle2", 2}, {"puzzle3", 2}, {"puzzle14", 1}}, "main1");
    play(R"(
      waitfor label @level.mc16 a2 5000
      waitfor visible @level.taskcompl 2000
      wait 1000
      tap @level.taskcompl.btclose
      waitfor hidden @level.taskcompl 2000
    )");
  }
  // An item flown into the bar as a take gives it.
  void given(int item, const char* key, int value) {
    call([&] { room().clickFunction(item, key, value); });
    play("wait 3000\n");
  }
};

// Arriving in the room after the solve starts no jump back to it: a view
// entered at once stays.
TEST_F(Level10, TheSolvedPanelOpensTheDoorOnceAndTheRoomButtonStays) {
  play("mark\n");
  doorOpened();
  play(R"(
    expect played door1
    expect var puzzle26 1
    expect var tasvar1 2
    expect visible @level.main2
    tap @level.main2
    expect label @level main2
    expect layout @stage
    mark
    tap @level.main1
    expect label @level main1
    expect label @level.mc16 a2
    expect visible @level.main2
    expect silent door1
    tap @level.zoom7
    wait 700
    expect label @level zoom7
  )");
}

TEST_F(Level10, TheBoxOpensWithATapAndItsTwoWheelsJoinTheOneFromTheFirstRoom) {
  play(R"(
    tap @level.zoom4
    tap @level.mc4
    wait 3000
    expect var Gobj1 1
    tap @level.downbtn
  )");
  doorOpened();
  play(R"(
    tap @level.main2
    tap @level.zoom8
    expect label @level zoom8
    expect label @level.mc8 a1
    expect layout @stage
    tap @level.mc8
    expect var puzzle8 1
    waitfor label @level.mc8 a2 3000
    expect var procount 12
    tap @level.mc8.oc
    wait 3000
    tap @level.mc8.oc1
    wait 3000
    expect var puzzle8 2
    expect var puzzle9 1
    expect var Gobj1 3
    expect var procount 24
    expect text @level.mcContent.mcContainer.i1.txt 3
    expect frame @level.mcContent.mcContainer.i2 31
    tap @level.downbtn
    expect label @level main2
    expect hidden @level.zoom8
  )");
  EXPECT_EQ(slotOf(5), "@level.mcContent.mcContainer.i1");
}

TEST_F(Level10, TheCabinetLeadsToTheSwitchPanelAndTheRodsAndTheVentAreSeenOnce) {
  doorOpened();
  play(R"(
    tap @level.main2
    expect hidden @level.zoom15
    expect label @level.mc19 a1
    tap @level.mc19
    expect var puzzle19 1
    waitfor label @level.mc19 a2 3000
    expect visible @level.zoom15
    expect layout @stage
    tap @level.zoom15
    expect label @level zoom15
    tap @level.downbtn
    expect label @level main2
    expect label @level.mc19 a2
    expect visible @level.zoom15
    tap @level.zoom13
    expect label @level zoom13
    expect label @level.mc13 a3
    expect var puzzle13 1
    expect var puzzle21 1
    expect var puzzle17 1
    expect layout @stage
    tap @level.downbtn
    tap @level.zoom14
    expect label @level main2
    expect var puzzle28 1
  )");
  // The power source taken: the cabinet's way to it closes.
  given({{"puzzle15", 2}}, "main2");
  play("waitfor label @level.mc19 a2 1000\nexpect hidden @level.zoom15\n");
}

// The strip's slots and its scroll bar lie side by side, so no item name is
// cut by the bar; the level's music is its own "MsoundBg".
TEST_F(Level10, TheStripsSlotsClearTheScrollBarAndTheMusicPlays) {
  platform::Rect slot = present(present(room().mcContent.get(), "the strip").find("mcContainer.i1"), "the first slot").getBounds();
  platform::Rect bar = present(room()._mcScrollbar.get(), "the strip's scroll bar").getBounds();
  EXPECT_LE(slot.right(), bar.x);
  play("expect played MsoundBg\n");
}

// The level's moves are silent: the task button, the task panel's close, a
// hot spot, the back arrow and the scroll arrows; only zoom1 sounds on entry.
TEST_F(Level10, TasksAndMovesMakeNoSound) {
  play(R"(
    mark
    tap @level.gamebtn.*.taskl
    wait 300
    tap @level.taskcompl.btclose
    wait 400
    tap @level.zoom1
    expect label @level zoom1
    expect played Mpasscurrent
    tap @level.downbtn
    expect label @level main1
    tap @level._mcScrollbar.mcDownRight
    wait 600
    expect silent Marrowsnd
    expect silent Mclosebtn
  )");
}

// Every place of the rooms that takes a press carries its name, and a name
// leaves with its hot spot: the open door's way, the opened crate, the rods.
TEST_F(Level10, NamesShowAndHideWithTheirHotSpots) {
  given({{"puzzle1", 1}, {"puzzle2", 1}}, "main1");
  play("expect visible @level.zoom2\nexpect visible @level.mc2.lbl\n");
  given({{"puzzle2", 2}}, "main1");
  play("expect hidden @level.zoom2\nexpect hidden @level.mc2.lbl\n");
  doorOpened();
  play(R"(
    expect visible @level.main2
    expect visible @level.mc16.st.way
    tap @level.main2
    expect label @level main2
    expect visible @level.zoom13
    expect visible @level.mc13.lbl
    expect layout @stage
  )");
  given({{"puzzle29", 1}}, "main2");
  play("expect hidden @level.zoom13\nexpect hidden @level.mc13.lbl\n");
}

TEST_F(Level10, AnItemCountsItsStepWhenItLandsAndTheWindowLeftMidDragSendsItHome) {
  play(R"(
    tap @level.zoom4
    tap @level.mc4
    expect var procount 0
    wait 3000
    expect var procount 6
    expect var puzzle4 1
  )");
  platform::Clip& wheel = clip("mcContent.mcContainer.i1");
  const double homeX = wheel.x, homeY = wheel.y;
  play(R"(
    press @level.mcContent.mcContainer.i1
    move 600 500
    expect hidden @level.mcContent.mcContainer.i1.txt
    leave
    wait 100
  )");
  EXPECT_EQ(wheel.x, homeX);
  EXPECT_EQ(wheel.y, homeY);
  EXPECT_FALSE(room().clicked);
  play("expect visible @level.mcContent.mcContainer.i1.txt\n");
}

TEST_F(Level10, TheHatchTakesThreeWheelsThenTheBarThenTheKeyAndEndsTheLevel) {
  play(R"(
    tap @level.zoom4
    tap @level.mc4
    wait 3000
    tap @level.mc6
    wait 3000
    tap @level.downbtn
  )");
  given(5, "puzzle8", 1);
  given(5, "puzzle9", 0);
  given(9, "puzzle5", 1);
  play(R"(
    expect var Gobj1 3
    expect frame @level.mcContent.mcContainer.i1 9
    expect frame @level.mcContent.mcContainer.i2 8
    expect frame @level.mcContent.mcContainer.i3 5
    mark
    tap @level.zoom7
    expect label @level zoom7
    expect label @level.mc7 a1
    expect visible @level.Mtxt
    expect layout @stage
    drag @level.mcContent.mcContainer.i2 @level.mc7
    drag @level.mcContent.mcContainer.i1 @level.mc7
    expect var puzzle7 0
    drag @level.mcContent.mcContainer.i3 @level.mc7
    expect var puzzle7 1
    expect played whefix
    waitfor label @level.mc7 a2 3000
    expect text @level.mcContent.mcContainer.i3.txt 2
    drag @level.mcContent.mcContainer.i3 @level.mc7
    waitfor label @level.mc7 a3 3000
    drag @level.mcContent.mcContainer.i3 @level.mc7
    expect var puzzle7 3
    expect var Gobj1 0
    expect frame @level.mcContent.mcContainer.i3 31
    waitfor label @level.mc7 a5 3000
    expect var puzzle22 1
    drag @level.mcContent.mcContainer.i1 @level.mc7
    expect var puzzle7 3
    drag @level.mcContent.mcContainer.i2 @level.mc7
    expect var puzzle7 4
    waitfor label @level.mc7 a6 3000
    drag @level.mcContent.mcContainer.i1 @level.mc7
    expect var puzzle7 5
    waitfor label @level.mc7 a7 5000
    expect layout @stage
    wait 300
    expect var tasvar3 1
    expect text @level.gamebtn.*.progressbar.Txt 100
    waitfor visible @level.taskcompl 2000
    tap @level.taskcompl.btclose
    waitfor label @level cong 15000
  )");
}

TEST_F(Level10, AHintClickWithTheMenuOpenLeavesTheClockPaused) {
  play("tap @level.gamebtn.*.Menu\nwait 500\n");
  EXPECT_TRUE(room().pausevar);
  call([&] {
    platform::Event e;
    room().BghintFun(e);
  });
  EXPECT_TRUE(room().pausevar);
  play("expect hidden @level.BGHintpath_mc\n");
}

TEST_F(Level10, AGrantedLevelSkipClosesTheMenuBeforeTheEndPanel) {
  play("tap @level.gamebtn.*.Menu\nwait 500\nexpect visible @level.HideMc\n");
  call([&] { room().level_skipfun(true); });
  play(R"(
    wait 300
    expect label @level cong
    expect hidden @level.HideMc
    expect hidden @level.gamebtn.*.menuPanel
  )");
  EXPECT_FALSE(room().pausevar);
}

}  // namespace
}  // namespace engine_test
