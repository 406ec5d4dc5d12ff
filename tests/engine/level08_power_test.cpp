// Level 8's way to the power and out: the lift that will not run without
// power, the five-tile puzzle's skip sharing the box's key, the exit door
// marking its task once.
#include <string>

#include "level08_fixture.hpp"

namespace engine_test {
namespace {

using Level08Power = Level08Test;

const Level08Test::State kRodTaken = {{"puzzle1", 1}, {"puzzle2", 1}, {"puzzle3", 2}, {"puzzle4", 1}, {"puzzle16", 1}};

TEST_F(Level08Power, TheLiftWaitsForThePowerAndRunsOnce) {
  enter(kRodTaken, "main2", "zoom13");
  play(R"(
    expect visible @level.txt2
    expect hidden @level.txt1
    mark
    tap @level.mc13.dwn1
    wait 1000
    expect label @level.mc13 a1
    expect var puzzle13 0
    expect silent glit
    tap @level.downbtn
  )");
  enter({{"puzzle18", 3}}, "main2", "zoom13");
  play(R"(
    expect visible @level.txt1
    expect hidden @level.txt2
    tap @level.mc13.dwn1
    expect var puzzle13 1
    waitfor label @level.mc13 a2 3000
    expect hidden @level.txt1
    expect visible @level.mc13.oc
    tap @level.downbtn
  )");
  // Sent once, the lift stands at its end on every later entry.
  enter({}, "main2", "zoom13");
  play("expect label @level.mc13 a2\nexpect visible @level.mc13.oc\n");
}

TEST_F(Level08Power, TheTilesSkipIsFreeOnceTheBoxSkipWasBoughtAndCountsNoStep) {
  State panel = kRodTaken;
  for (auto kv : State{{"puzzle11", 1}, {"puzzle12", 2}}) panel.push_back(kv);
  enter(panel, "main2", "zoom12");
  play("expect label @level.mc12 a3\nexpect frame @level.mc12.a1 5\n");
  buySkip();
  play(R"(
    expect var puzzle18 3
    waitfor label @level main2 2000
    expect visible @level.currentanim
    expect hidden @level.zoom12
  )");
  int steps = room().var("procount");
  // The box's skip has the same key: free, its price tag hidden.
  fullBox();
  expectFreeBoxSkip();
  EXPECT_EQ(room().var("procount"), steps);
}

TEST_F(Level08Power, TheOpenExitDoorMarksItsTaskOnceAndFillsTheBar) {
  enter({{"puzzle14", 1}, {"procount", 2}}, "main1", "zoom14");
  play(R"(
    expect label @level.mc14 a2
    waitfor visible @level.taskcompl 2000
    expect var tasvar3 2
  )");
  call([&] { room().NProgresscheck1(); });
  play("expect var pcount 100\n");
  // Back in again before the panel is closed: nothing more is shown.
  call([&] { room().gameMc->child("taskcompl").visible = false; });
  enter({}, "main1", "zoom14");
  play("wait 500\nexpect hidden @level.taskcompl\nexpect label @level.mc14 a2\n");
}

// The exit door alone ends the level: a game left with it open and tasks 1
// and 2 still open goes on to its end when it is continued.
TEST_F(Level08Power, AGameContinuedWithTheExitOpenGoesToItsEnd) {
  enter({{"puzzle14", 1}, {"tasvar3", 2}, {"tasvar1", 0}, {"tasvar2", 0}}, "main1", "main1");
  play(homeAndContinueLines(8) + "waitfor label @level cong 15000\n");
}

}  // namespace
}  // namespace engine_test
