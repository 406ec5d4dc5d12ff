// Level 10's three panels, from a game in progress that holds the bolt
// remover and the power source: each cell panel opened by its item, solved
// press by press, its wrong presses and its fresh start on each entry; the
// six-cell panel's one return to the room; the twelve-cell panel's delayed
// opening and its hatch key; the switch panel and the power source it frees.
#include <string>
#include <utility>
#include <vector>

#include "shipped_level.hpp"

namespace engine_test {
namespace {

// The presses that take a panel from its start to its answer, one line each
// (a cell's step k needs k - 1 presses).
std::vector<std::string> solveLines(const std::string& panel, const std::vector<int>& answer) {
  std::vector<std::string> lines;
  for (std::size_t k = 0; k < answer.size(); ++k)
    for (int n = 1; n < answer[k]; ++n) lines.push_back("tap @level." + panel + ".a" + std::to_string(k + 1) + "\n");
  return lines;
}
std::string allButLast(const std::vector<std::string>& lines) {
  std::string s;
  for (std::size_t k = 0; k + 1 < lines.size(); ++k) s += lines[k];
  return s;
}

const std::vector<int> kSix = {4, 3, 3, 4, 3, 3};
const std::vector<int> kTwelve = {3, 4, 2, 4, 2, 3, 2, 4, 3, 3, 2, 4};

class Level10Panels : public ShippedLevelTest {
 protected:
  // A game continued in main1 with the bolt remover and the power source in
  // the bar, the first room's task panel seen; `extra` adds keys.
  void SetUp() override {
    ShippedLevelTest::SetUp();
    play(finishedBeforeLines(10));
  }
  void continueWith(const std::string& extra, const std::string& scene = "main1", const std::string& items = "[3,7]") {
    play("seed record 10 " + record(extra, scene, items) + "\nrestart\n");
    play(openCardLines(10) + "waitfor visible @level.btnCon.* 10000\ntap @level.btnCon.*\nwait 300\n");
    play("expect label @level " + scene + "\n");
  }
  static std::string record(const std::string& extra, const std::string& scene, const std::string& items) {
    return R"({"saved":"saved","labelname":")" + scene + R"(","invFrameHint":)" + items + R"(,"task1":1,"puzzle1":1,"puzzle2":2,)"
           R"("procount":12,"puzzle10":1,"puzzle11":1,"puzzle18":3,"puzzle23":3)" +
           (extra.empty() ? std::string() : "," + extra) + "}";
  }
  int frameOf(const std::string& path) { return clip(path).currentFrame(); }
  std::string frames(const std::string& panel, int count) {
    std::string s;
    for (int k = 1; k <= count; ++k) s += std::to_string(frameOf(panel + ".a" + std::to_string(k)));
    return s;
  }
  bool glows(const std::string& path) { return !clip(path).filters.empty(); }
  // Every press of the answer but the last: the panel's key is still
  // `before`, each cell at its answer but the last one a step short. The
  // last press is kept for the test.
  void pressToAnswer(const std::string& panel, const std::vector<int>& answer, const std::string& key, int before) {
    const auto presses = solveLines(panel, answer);
    play(allButLast(presses) + "expect var " + key + " " + std::to_string(before) + "\n");
    std::string shown;
    for (std::size_t k = 0; k < answer.size(); ++k) shown += std::to_string(answer[k] - (k + 1 == answer.size() ? 1 : 0));
    EXPECT_EQ(frames(panel, static_cast<int>(answer.size())), shown);
    lastPress = presses.back();
  }
  std::string lastPress;
};

TEST_F(Level10Panels, TheBoltRemoverOpensTheSixCellPanelAndItsAnswerLeadsBackToTheRoomOnce) {
  continueWith("");
  play(R"(
    tap @level.zoom3
    expect label @level zoom3
    expect label @level.mc3 a1
    expect visible @level.Mtxt
    expect frame @level.Mtxt 3
  )");
  // The power source is not the panel's item: it goes back and nothing changes.
  play("drag " + slotOf(7) + " @level.mc3\nwait 300\nexpect var puzzle3 0\nexpect label @level.mc3 a1\n");
  play("mark\ndrag " + slotOf(3) + R"( @level.mc3
    expect played screw
    expect var puzzle3 1
    expect record puzzle3 1
    waitfor label @level.mc3 a2 3000
    expect var procount 12
  )");
  EXPECT_EQ(slotOf(3), "");
  EXPECT_EQ(frames("mc3", 6), "111111");
  // Three presses show the fourth step, a fourth brings the cell back to the
  // first; only the cell pressed last glows.
  play("mark\ntap @level.mc3.a1\ntap @level.mc3.a1\ntap @level.mc3.a1\nexpect played Marrowsnd\n");
  EXPECT_EQ(frameOf("mc3.a1"), 4);
  play("tap @level.mc3.a2\n");
  EXPECT_FALSE(glows("mc3.a1"));
  EXPECT_TRUE(glows("mc3.a2"));
  play("tap @level.mc3.a1\n");
  EXPECT_EQ(frameOf("mc3.a1"), 1);
  EXPECT_TRUE(glows("mc3.a1"));
  EXPECT_FALSE(glows("mc3.a2"));
  // From the start again: every cell but the last at its answer solves nothing.
  play("tap @level.downbtn\ntap @level.zoom3\nwaitfor label @level.mc3 a2 1000\n");
  EXPECT_EQ(frames("mc3", 6), "111111");
  pressToAnswer("mc3", kSix, "puzzle3", 1);
  play("expect var puzzle14 0\n");
  play(lastPress + "expect var puzzle3 2\nexpect label @level.mc3 a3\nexpect var puzzle14 1\nexpect record puzzle14 1\n");
  play("wait 450\nexpect label @level zoom3\nwait 100\nexpect label @level main1\nexpect hidden @level.zoom3\n");
}

TEST_F(Level10Panels, TheSolvedPanelsReturnDoesNotFollowThePlayerOutOfItsView) {
  continueWith(R"("puzzle3":1)");
  play("tap @level.zoom3\nwaitfor label @level.mc3 a2 1000\n");
  pressToAnswer("mc3", kSix, "puzzle3", 1);
  play(lastPress + "expect label @level.mc3 a3\n");
  // Left at once for another view: the return to the room is dropped.
  go("zoom5", 100);
  play("wait 800\nexpect label @level zoom5\n");
  // A game continued in the solved panel's view goes back to the room once.
  play("expect record labelname \"zoom5\"\n");
  go("zoom3");
  play("expect label @level.mc3 a3\nwait 600\nexpect label @level main1\nwait 2000\nexpect label @level main1\n");
}

TEST_F(Level10Panels, TheTwelveCellPanelOpensHalfASecondAfterItsAnswerAndGivesTheHatchKey) {
  continueWith("");
  play("tap @level.zoom5\nexpect label @level.mc5 a1\nexpect frame @level.Mtxt 3\nmark\ndrag " + slotOf(7) + R"( @level.mc5
    expect played fix1
    expect var puzzle5 1
    waitfor label @level.mc5 a2 3000
    expect var procount 12
  )");
  // Presses are silent and light nothing; cells set and left start afresh.
  play("mark\ntap @level.mc5.a1\ntap @level.mc5.a2\nexpect silent Marrowsnd\n");
  EXPECT_EQ(frames("mc5", 3), "221");
  EXPECT_FALSE(glows("mc5.a2"));
  play("tap @level.downbtn\ntap @level.zoom5\nwaitfor label @level.mc5 a2 1000\n");
  EXPECT_EQ(frames("mc5", 12), "111111111111");
  pressToAnswer("mc5", kTwelve, "puzzle29", 0);
  play("mark\n" + lastPress + "expect var puzzle29 1\nexpect record puzzle29 1\n");
  // Nothing answers for half a second, then the panel opens with its sound.
  EXPECT_FALSE(room().gameMc->mouseChildren);
  play("wait 400\nexpect label @level.mc5 a2\nwait 150\nexpect label @level.mc5 a3\nexpect played fall\n");
  EXPECT_TRUE(room().gameMc->mouseChildren);
  // The key counts its step when it lands.
  play("tap @level.mc5.oc\nwait 500\nexpect var procount 12\nexpect var puzzle5 1\nwait 2600\n"
       "expect var procount 18\nexpect var puzzle5 2\nexpect record puzzle5 2\n");
  EXPECT_NE(slotOf(9), "");
  play("tap @level.downbtn\nexpect hidden @level.zoom5\n");
}

TEST_F(Level10Panels, CaptionThreeSendsThePoweredPanelsPlayerToTheRodsUntilTheyWereSeen) {
  struct Case {
    const char* keys;
    bool caption;
    int frame;
  };
  continueWith("");
  for (const Case& c : {Case{R"("puzzle5":1)", true, 2}, Case{R"("puzzle5":1,"puzzle17":1)", false, 0},
                        Case{R"("puzzle17":1)", true, 3}}) {
    SCOPED_TRACE(c.keys);
    call([&] {
      room().setVar("puzzle5", std::string(c.keys).find("puzzle5") != std::string::npos ? 1 : 0);
      room().setVar("puzzle17", std::string(c.keys).find("puzzle17") != std::string::npos ? 1 : 0);
    });
    go("main1", 100);
    go("zoom5", 100);
    auto& caption = clip("Mtxt");
    EXPECT_EQ(caption.visible, c.caption);
    if (c.caption) {
      EXPECT_EQ(caption.currentFrame(), c.frame);
    }
    play("wait 2600\n");
    EXPECT_FALSE(clip("Mtxt").visible);
  }
}

TEST_F(Level10Panels, FourSwitchesOnFreeThePowerSourceAndItsLandingIsTaskTwo) {
  continueWith(R"("puzzle14":1,"puzzle26":1,"tasvar1":2)", "main1", "[3]");
  enterVia({"main2", "zoom15"});
  play("wait 100\nexpect label @level.mc15 a1\nexpect record labelname \"zoom15\"\n");
  // A switch pressed twice stays on and sounds twice.
  play("mark\ntap @level.mc15.a2\ntap @level.mc15.a2\nexpect played fix\n");
  EXPECT_EQ(frames("mc15", 4), "1211");
  // Entered again before the fourth, every switch is off.
  go("main2", 100);
  go("zoom15", 100);
  EXPECT_EQ(frames("mc15", 4), "1111");
  play("tap @level.mc15.a4\ntap @level.mc15.a1\ntap @level.mc15.a3\nexpect var puzzle15 0\ntap @level.mc15.a2\n"
       "expect var puzzle15 1\nexpect record puzzle15 1\n");
  EXPECT_FALSE(room().gameMc->mouseChildren);
  play("wait 250\nexpect label @level.mc15 a1\nwait 100\nexpect label @level.mc15 a2\nexpect visible @level.mc15.oc\n");
  // The power source taken: the task panel shows task 2 done as it lands.
  play("tap @level.mc15.oc\nwait 500\nexpect var tasvar2 0\nwait 2600\nexpect var puzzle15 2\nexpect var tasvar2 2\n"
       "expect record tasvar2 2\nexpect visible @level.taskcompl\nexpect var procount 18\n");
  play("tap @level.taskcompl.btclose\nwait 500\n");
  go("main2", 100);
  go("zoom15", 100);
  play("expect label @level.mc15 a2\nexpect hidden @level.mc15.oc\n");
}

TEST_F(Level10Panels, LeavingDuringThePowerSourcesFlightOffersItAgainAndCountsItOnce) {
  continueWith(R"("puzzle14":1,"puzzle26":1,"tasvar1":2,"puzzle15":1)", "zoom15", "[3]");
  // The app put away mid-flight (the record is stored) and started again.
  play("expect label @level.mc15 a2\ntap @level.mc15.oc\nwait 500\nexpect var procount 12\nbackground\nwait 100\nrestart\n");
  play(openCardLines(10) + "waitfor visible @level.btnCon.* 10000\ntap @level.btnCon.*\nwait 300\n");
  play("expect label @level zoom15\nexpect label @level.mc15 a2\nexpect visible @level.mc15.oc\nexpect var procount 12\n"
       "tap @level.mc15.oc\nwait 3100\nexpect var procount 18\nexpect var tasvar2 2\nexpect var puzzle15 2\n");
}

}  // namespace
}  // namespace engine_test
