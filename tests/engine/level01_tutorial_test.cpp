// Level 1's tutorial: the offer, the pages, the automatic hints that follow
// the player's progress, the resume pages, the skip, and the buttons that
// stay inert while it runs.
#include <string>

#include "level01_fixture.hpp"

namespace engine_test {
namespace {

class Level01TutorialTest : public Level01Test {
 protected:
  // A new game past its intro: the tutorial's offer on screen.
  void toOffer() {
    toRoom();
    reenter({{"puzzle29", 1}, {"puzzle40", 1}, {"task1", 1}, {"_cutscenealien", 1}});
  }
  // The tutorial taken, the overlay down to its skip page, the character met.
  void toGuided(State values = {}) {
    toOffer();
    reenter({{"StTutorial", 1}, {"tutcheck1", 1}, {"Tut_Var_3", 1}, {"Tut_Var_4", 1}, {"Tutorial_Var", 1},
             {"puzzle8", 2}, {"puzzle9", 1}, {"task2", 1}});
    if (values.size() != 0) reenter(values);
  }
  // Pause and resume: an action after which the automatic hint is due again.
  void pauseAndResume() { play("tap @level.gamebtn.*.pause_btn\ntap @level.pausebtn.*.MC\n"); }
  std::string glowHolder() {
    platform::Clip* holder = room().hintGlow ? room().hintGlow->parent() : nullptr;
    return holder ? holder->path() : "";
  }
  double coins() { return shell().TotalHintCount; }
};

TEST_F(Level01TutorialTest, TakingTheTutorialLeavesTheSkipPageAndMarksTheSlidingPanel) {
  toOffer();
  play(R"(
    expect visible @level.tutorial
    expect label @level.tutorial s1
    mark
    tap @level.tutorial.nobtn
    expect played Marrowsnd
    expect var StTutorial true
    expect record StTutorial true
    expect var tutovar false
    expect hidden @level.tutorial
    expect label @level.tutorial a10
    expect var tutcheck1 1
    expect record tutcheck1 1
  )");
  EXPECT_NE(glowHolder().find("gameMc.Fmc1"), std::string::npos) << glowHolder();
  // Every later entry of the room shows the skip page.
  reenter({});
  play("expect visible @level.tutorial\nexpect label @level.tutorial a10\nexpect visible @level.tutorial.skip\n");
  EXPECT_NE(glowHolder().find("gameMc.Fmc1"), std::string::npos) << glowHolder();
  // The skip does nothing before the character is met.
  play("mark\ntap @level.tutorial.skip\nexpect label @level.tutorial a10\nexpect silent Marrowsnd\n");
}

TEST_F(Level01TutorialTest, YesAtTheOfferEndsTheTutorialAndEveryHintIsPaidFromThen) {
  toOffer();
  play(R"(
    tap @level.tutorial.yesbtn
    expect var tutovar true
    expect record tutovar true
    expect var StTutorial false
    expect hidden @level.tutorial
    expect label @level.tutorial a10
    expect var closecheck true
    expect var hintnewvar false
  )");
  // The room's scan is paid, once.
  reenter({{"puzzle8", 2}, {"puzzle9", 1}, {"task2", 1}});
  double before = coins();
  play("mark\ntap @level.gamebtn.*.hint_btn\nexpect played Marrowsnd\nexpect frame @level.BGHintpath_mc 1\n");
  EXPECT_EQ(coins(), before - 5);
  EXPECT_GE(shell().SarrShownHint.indexOf(Value("11")), 0);
  // After a hint display the back button waits for the next clock tick.
  play(R"(
    waitfor hidden @level.HideMc 3000
    tap @level.zoom1
    expect label @level zoom1
    tap @level.gamebtn.*.hint_btn
    expect frame @level.FreeZoomHintpath_mc 2
    expect var closecheck false
    tap @level.downbtn
    expect label @level zoom1
    wait 1100
    expect var closecheck true
    tap @level.downbtn
    expect label @level main1
  )");
}

TEST_F(Level01TutorialTest, TheFirstExplanationFollowsTheTaskPanelAndStartsTheAutomaticHints) {
  toOffer();
  play("tap @level.tutorial.nobtn\n");
  // The character met: its met state opens the task panel, with a pointer at its close button.
  reenter({{"puzzle8", 2}, {"puzzle9", 1}});
  play("expect visible @level.taskcompl\nexpect var Tut_Var_3 1\nexpect record Tut_Var_3 1\n");
  EXPECT_NE(glowHolder().find("taskcompl.Fmc1"), std::string::npos) << glowHolder();
  play(R"(
    tap @level.taskcompl.btclose
    expect visible @level.tutorial
    expect label @level.tutorial a4
    wait 400
    expect hidden @level.taskcompl
    tap @level.tutorial.btnclose
    expect label @level.tutorial a5
    expect label @level.tutorial.txt2 english
    tap @level.tutorial.btnclose
    tap @level.tutorial.btnclose
    expect label @level.tutorial a7
    expect var Tutorial_Var 0
    mark
    tap @level.tutorial.btnclose
    expect played Marrowsnd
    expect label @level.tutorial a8
    expect var Tutorial_Var 1
    expect record Tutorial_Var 1
    expect var Tut_Var_4 1
    tap @level.tutorial.btnclose
    expect label @level.tutorial a9
    expect label @level.tutorial.txt9 english
    tap @level.tutorial.btnclose
    expect label @level.tutorial a10
    expect visible @level.tutorial
  )");
  // One clock tick later the first automatic hint marks the Opener's close-up, free.
  double before = coins();
  play("wait 1100\nexpect visible @level.BGHintpath_mc\nexpect frame @level.BGHintpath_mc 1\nexpect var hintnewvar false\n");
  EXPECT_EQ(coins(), before);
  EXPECT_LT(shell().SarrShownHint.indexOf(Value("11")), 0);
}

TEST_F(Level01TutorialTest, AGameLeftMidwayResumesAtItsPage) {
  toOffer();
  struct Row {
    State state;
    const char* page;  // "" for a hidden overlay
  };
  const Row rows[] = {
      // left during the first explanation
      {{{"StTutorial", 1}, {"Tut_Var_3", 1}, {"puzzle8", 2}, {"puzzle9", 1}, {"task2", 1}}, "a4"},
      // past it: the skip page
      {{{"Tut_Var_4", 1}, {"Tutorial_Var", 1}, {"tutcheck1", 1}}, "a10"},
      // left during the final pages
      {{{"Tutorial_Var", 3}, {"Tut_Var_1", 1}, {"puzzle1", 1}, {"puzzle2", 2}, {"puzzle3", 2}, {"puzzle50", 1}},
       "a1"},
      // the final pages seen
      {{{"Tut_Var_2", 1}}, "a10"},
      {{{"tutovar", 1}}, ""},
  };
  for (const Row& r : rows) {
    reenter(r.state);
    platform::Clip& overlay = playClip().mc("tutorial");
    if (*r.page == 0) {
      EXPECT_FALSE(overlay.visible);
      continue;
    }
    EXPECT_TRUE(overlay.visible) << r.page;
    EXPECT_EQ(overlay.currentLabel(), r.page);
  }
}

TEST_F(Level01TutorialTest, AResumedGameShowsThePageItWasLeftOn) {
  toOffer();
  play("tap @level.tutorial.nobtn\n");
  reenter({{"puzzle8", 2}, {"puzzle9", 1}});
  play(R"(
    tap @level.taskcompl.btclose
    wait 400
    tap @level.tutorial.btnclose
    expect label @level.tutorial a5
  )");
  comeBack();
  play(R"(
    tap @level.btnCon.*
    expect label @level main1
    expect visible @level.tutorial
    expect label @level.tutorial a4
    expect var StTutorial true
  )");
}

TEST_F(Level01TutorialTest, TheFinalPagesAfterThePuzzleNoteEndTheTutorial) {
  toGuided({{"Tutorial_Var", 3}, {"puzzle1", 1}, {"puzzle2", 2}, {"puzzle3", 2}, {"puzzle50", 1}});
  // No automatic hint after the tile puzzle, though the final pages are still to come.
  pauseAndResume();
  play("wait 1100\nexpect hidden @level.BGHintpath_mc\nexpect hidden @level.FreeZoomHintpath_mc\n");
  call([&] { playClip().child("puzdemo").visible = true; });
  play(R"(
    mark
    tap @level.puzdemo.cbtn
    expect played Marrowsnd
    expect hidden @level.puzdemo
    expect var puzzle45 1
    expect var tasvar1 1
    expect record tasvar1 1
    expect var hintnewvar true
    expect visible @level.taskcompl
    expect var Tut_Var_1 1
    tap @level.taskcompl.btclose
    expect visible @level.tutorial
    expect label @level.tutorial a1
    wait 400
    tap @level.tutorial.btnclose
    expect label @level.tutorial a2
    expect label @level.tutorial.txt english
    tap @level.tutorial.btnclose
    expect var Tut_Var_2 1
    expect var tutovar true
    expect record tutovar true
    expect hidden @level.tutorial
    expect visible @level.FinalTut
    expect label @level.FinalTut.txt1 english
    tap @level.FinalTut.btclose
    expect hidden @level.FinalTut
    expect visible @level.zoom5
    expect visible @level.zoom6
  )");
}

TEST_F(Level01TutorialTest, SkipAtTheSkipPageAsksAndNoGoesOn) {
  toGuided();
  play(R"(
    expect hidden @level.zoom5
    mark
    tap @level.tutorial.skip
    expect played Marrowsnd
    expect label @level.tutorial a11
    expect var hintnewvar false
    expect visible @level.zoom5
    expect visible @level.zoom6
    tap @level.tutorial.nobtn
    expect label @level.tutorial a10
    expect var hintnewvar true
    expect var tutovar false
    tap @level.tutorial.skip
    tap @level.tutorial.yesbtn
    expect var tutovar true
    expect hidden @level.tutorial
    expect var closecheck true
  )");
  // No from the tile puzzle returns to the room.
  reenter({{"tutovar", 0}, {"puzzle1", 1}, {"puzzle2", 2}, {"puzzle3", 1}});
  play("tap @level.tutorial.skip\nexpect label @level.tutorial a11\n");
  go("zoom51");
  call([&] { playClip().child("tutorial").visible = true; });
  play("tap @level.tutorial.nobtn\nexpect label @level main1\nexpect label @level.tutorial a10\n");
}

TEST_F(Level01TutorialTest, TheAutomaticHintFollowsTheState) {
  struct Row {
    State state;
    int frame;  // of the room's glow marker; 0 for no hint
  };
  const Row rows[] = {
      {{}, 1},                                    // the Opener's close-up
      {{{"Tutorial_Var", 3}, {"puzzle1", 1}}, 4},  // the locker
      {{{"puzzle2", 2}}, 5},                      // the toolbox
      {{{"puzzle3", 2}, {"puzzle50", 1}}, 0},     // after the tile puzzle: none
      {{{"puzzle3", 1}, {"Tutorial_Var", 0}}, 0},  // before the first explanation ends: none
  };
  toGuided();
  for (const Row& r : rows) {
    reenter(r.state);
    call([&] { room().GlowVisFalseFun(); });
    pauseAndResume();
    double before = coins();
    std::size_t paid = shell().ZSarrShownHint.length();
    play("wait 1100\n");
    platform::Clip& glow = playClip().mc("BGHintpath_mc");
    EXPECT_EQ(glow.visible, r.frame != 0) << r.frame;
    if (r.frame) {
      EXPECT_EQ(glow.currentFrame(), r.frame);
    }
    EXPECT_EQ(coins(), before);
    EXPECT_EQ(shell().ZSarrShownHint.length(), paid);
    // One hint per action: the next tick shows nothing new.
    if (r.frame) {
      call([&] { room().GlowVisFalseFun(); });
      play("wait 1000\n");
      EXPECT_FALSE(glow.visible) << r.frame;
    }
  }
}

TEST_F(Level01TutorialTest, TheAutomaticHintWaitsWhileTheLightSourcePlays) {
  toGuided({{"Tutorial_Var", 3}, {"puzzle1", 1}, {"puzzle45", 1}});
  call([&] { playClip().mc("lsource").gotoAndStop(3); });
  pauseAndResume();
  play("wait 1100\nexpect hidden @level.BGHintpath_mc\nexpect var hintnewvar true\n");
  call([&] { playClip().mc("lsource").gotoAndStop(1); });
  play("wait 1000\nexpect visible @level.BGHintpath_mc\nexpect frame @level.BGHintpath_mc 4\n");
}

TEST_F(Level01TutorialTest, ThePickupOfTheOpenerStepsTheTutorialAndPointsBack) {
  toGuided();
  play(R"(
    tap @level.zoom1
    expect label @level zoom1
    expect var Tutorial_Var 2
    expect frame @level.FreeZoomHintpath_mc 2
    expect var closecheck false
    tap @level.downbtn
    expect label @level zoom1
    tap @level.mc1
    wait 3000
    expect var puzzle1 1
    expect var Tutorial_Var 3
    expect record Tutorial_Var 3
    expect visible @level.DownHintpath_mc
    expect var closecheck true
    tap @level.downbtn
    expect label @level main1
    expect var hintnewvar true
    wait 1000
    expect frame @level.BGHintpath_mc 4
  )");
}

TEST_F(Level01TutorialTest, ButtonsThatWaitForTheEndOfTheTutorial) {
  toGuided();
  double before = coins();
  play(R"(
    mark
    tap @level.gamebtn.*.hint_btn
    expect hidden @level.BGHintpath_mc
    tap @level.gamebtn.*.Earn_btn
    expect silent Marrowsnd
    tap @level.gamebtn.*.taskl
    expect played Marrowsnd
    expect hidden @level.taskcompl
  )");
  EXPECT_EQ(coins(), before);
  // The puzzle panel's Menu does nothing; the play screen's Menu still opens the settings.
  reenter({{"puzzle1", 1}, {"puzzle2", 2}, {"puzzle3", 1}});
  go("zoom51");
  play("tap @level.puzzlebtn.*.Menu\nexpect hidden @level.S_mc.*\nexpect var pausevar false\n");
  reenter({});
  play("tap @level.gamebtn.*.Menu\nexpect visible @level.S_mc.*\ntap @level.gamebtn.*.Menu\n");
  // After the tutorial they act.
  reenter({{"tutovar", 1}});
  play(R"(
    tap @level.gamebtn.*.taskl
    expect visible @level.taskcompl
    tap @level.taskcompl.btclose
    wait 500
    mark
    tap @level.gamebtn.*.Earn_btn
    expect played Marrowsnd
  )");
}

TEST_F(Level01TutorialTest, TheTaskPanelClosedAfterTheLastTaskOpensTheDoor) {
  toRoom();
  reenterPlaying({{"puzzle8", 2}, {"puzzle9", 1}, {"task2", 1}, {"tasvar1", 2}, {"tasvar2", 2}});
  call([&] {
    room().setVar("tasvar3", 1);
    room().taskappearfun();
  });
  play(R"(
    tap @level.taskcompl.btclose
    wait 200
    expect label @level.door2 a1
    wait 100
    expect label @level.door2 a2
    wait 200
    expect hidden @level.taskcompl
    expect hidden @level.level_comp.*
  )");
}

}  // namespace
}  // namespace engine_test
