// Level 9's hints in the states where their rules differ: the rooms' hot-spot
// glows, the wire first in the second room, the go-to hints that take the
// player to a room, item hints with and without their hand, the code lock's
// instructions, the free pointers and the back pointer; each id paid once.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "shipped_level.hpp"

namespace engine_test {
namespace {

using State = ShippedLevelTest::State;

// The steps of both rooms done up to the panel's screen.
const State kRoomsDone = {{"puzzle1", 2}, {"puzzle2", 2}, {"puzzle3", 1}, {"puzzle30", 1}, {"puzzle8", 1},
                          {"puzzle10", 1}, {"puzzle12", 1}, {"puzzle18", 1}, {"puzzle19", 1}, {"puzzle31", 1}};

State with(State base, State more) {
  base.insert(base.end(), more.begin(), more.end());
  return base;
}

const HintCase kCases[] = {
    {"NewGameGlowsCrateTwo", {}, "main1", "expect frame @level.BGHintpath_mc 1\nexpect shell SarrShownHint [\"91\"]\n",
     5},
    {"CrateTwoOpenedIsNoLongerHinted", {{"puzzle1", 2}, {"puzzle2", 2}, {"puzzle3", 1}}, "main1",
     "expect frame @level.BGHintpath_mc 3\n", 5},
    {"TheWireInTheBarComesFirstInTheSecondRoom", {{"puzzle8", 1}, {"puzzle19", 1}}, "main2",
     "expect frame @level.InvenHintpath_mc 14\nexpect shell ZSarrShownHint [\"91\"]\n", 5, {7}},
    {"TheSwitchBeforeAnythingInTheSecondRoom", {}, "main2", "expect frame @level.BGHintpath_mc 5\n", 5},
    {"TheWireAskedForAtTheMachineIsShownFromTheSecondRoom",
     {{"puzzle1", 2}, {"puzzle2", 2}, {"puzzle30", 1}, {"puzzle8", 1}, {"puzzle10", 1}, {"puzzle18", 1}, {"puzzle19", 1}},
     "zoom4", "expect label @level main2\nexpect frame @level.InvenHintpath_mc 14\nexpect shell ZSarrShownHint [\"91\"]\n",
     5, {7}},
    {"TheMachineSendsToTheBoxWithTheCluePaper",
     {{"puzzle1", 2}, {"puzzle2", 2}, {"puzzle30", 1}, {"puzzle8", 1}, {"puzzle10", 1}}, "zoom4",
     "expect label @level main2\nexpect frame @level.BGHintpath_mc 8\nexpect shell ZSarrShownHint [\"98\"]\n", 5},
    {"TheCluePaperUnreadGlowsInTheBar", kRoomsDone, "zoom13",
     "expect visible @level.InvenHintpath_mc\nexpect shell ZSarrShownHint [\"9106\"]\n", 5, {6}},
    {"TheLocksInstructionsOnceTheClueWasRead", with(kRoomsDone, {{"ipuzzle2", 1}}), "zoom13",
     "expect visible @level.mcHintContainer\nexpect frame @level.mcHintContainer 1\n", 5},
    {"TheWheelIsAFreePointer", with(kRoomsDone, {{"ipuzzle2", 1}, {"puzzle13", 1}}), "zoom13",
     "expect frame @level.FreeZoomHintpath_mc 10\n", 0},
    {"TheMachineWaitingForTheLaserPointsAtIt",
     with(kRoomsDone, {{"puzzle16", 1}, {"ipuzzle3", 1}, {"puzzle4", 2}, {"puzzle29", 1}, {"puzzle5", 1},
                       {"puzzle38", 1}, {"puzzle40", 1}, {"puzzle33", 1}}),
     "zoom4", "expect label @level.mc4 a6\nexpect frame @level.FreeZoomHintpath_mc 16\n", 0, {8}},
    {"TheFuelCanOnTheGunShowsItsHand", with(kRoomsDone, {{"puzzle16", 1}}), "iner1",
     "expect frame @level.InvenHintpath_mc 15\n", 5, {5, 3}},
    {"TheScreensViewHasTheBackPointer", with(kRoomsDone, {{"puzzle16", 1}}), "zoom14",
     "expect visible @level.DownHintpath_mc\n", 0},
    {"ThePipeViewShowsNothing", {}, "zoom7",
     "expect hidden @level.BGHintpath_mc\nexpect hidden @level.DownHintpath_mc\nexpect hidden " "@level.FreeZoomHintpath_mc\n",
     0},
};

class Level09Hints : public ShippedLevelTest, public ::testing::WithParamInterface<HintCase> {
 protected:
  void SetUp() override {
    ShippedLevelTest::SetUp();
    newGameIn(9);
  }
  // The hint button pressed, the task panel and the note that took the
  // screen closed first.
  void pressHint() {
    call([&] {
      playClip().child("taskcompl").visible = false;
      playClip().child("mcHintContainer").visible = false;
    });
    play("tap @level.gamebtn.*.hint_btn\nwaitfor hidden @level.HideMc 3000\n");
  }
};

TEST_P(Level09Hints, ShowsWhatTheStateCallsFor) {
  const HintCase& c = GetParam();
  enterVia({"main2", "main1", c.scene}, c.state, c.items, 3000);
  play("expect shell TotalHintCount 100\n");
  pressHint();
  play(std::string(c.shows) + "expect layout @stage\nexpect shell TotalHintCount " + std::to_string(100 - c.charged) + "\n");
  // Asked again, the same hint costs nothing more.
  if (c.charged) {
    go(c.scene, 3000);
    pressHint();
    play("expect shell TotalHintCount " + std::to_string(100 - c.charged) + "\n");
  }
}

// The HUD's hint button answers the press itself, before any release; its
// task button opens the task list without a click.
TEST_F(Level09Hints, TheHintButtonAnswersAPressAndTheTaskButtonIsSilent) {
  enterVia({"main2", "main1"}, {}, {}, 3000);
  play("mark\npress @level.gamebtn.*.hint_btn\nwait 200\nexpect frame @level.BGHintpath_mc 1\n"
       "expect visible @level.BGHintpath_mc\nexpect played Marrowsnd\nrelease\nwait 3000\n"
       "mark\ntap @level.gamebtn.*.taskl\nexpect visible @level.taskcompl\nexpect silent Marrowsnd\n");
}

// A puzzle's paid hint, asked from its panel, draws the answer in the container:
// the joined pipes, or the order of the laser shots with its words.
TEST_F(Level09Hints, EachPuzzlesHintDrawsItsAnswer) {
  const State pipes = with(kRoomsDone, {{"puzzle16", 1}, {"ipuzzle3", 1}, {"puzzle4", 1}, {"puzzle29", 1}});
  const State laser = with(pipes, {{"puzzle4", 2}, {"puzzle5", 1}, {"puzzle38", 1}, {"puzzle40", 1}, {"puzzle33", 1}});
  const struct {
    const State* state;
    const char* machineAt;
    const char* spot;
    const char* shows;
  } kPuzzles[] = {
      {&pipes, "a3", "zoom6", "expect frame @level.mcHintContainer 2\nexpect visible @level.mcHintContainer.pipes\n"},
      {&laser, "a6", "zoom5",
       "expect frame @level.mcHintContainer 3\nexpect visible @level.mcHintContainer.lanes\n"
       "expect visible @level.mcHintContainer.txt\n"},
  };
  for (const auto& p : kPuzzles) {
    enterVia({"main1", "zoom4"}, *p.state);
    play(std::string("waitfor label @level.mc4 ") + p.machineAt + " 3000\nwaitfor hidden @level.HideMc 3000\ntap @level.mc4." + p.spot +
         "\nexpect label @level " + p.spot + "\nwait 500\ntap @level.puzzlebtn.*.hint_btn\nwait 500\n" + p.shows +
         "expect layout @stage\ntap @level.mcHintContainer.but\n");
  }
}

INSTANTIATE_TEST_SUITE_P(States, Level09Hints, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace engine_test
