// The title screen, shell sound and the level selection.
#include "tests/shell/fixture.hpp"

namespace shell_test {
namespace {

using platform::Value;

// Starts the shell on Title from a prepared store, then lets tests jump between labels with go().
// Many screens read their state on entry, so tests set shell fields first and then enter, or leave
// and enter again.
class ScreensTest : public ShellTest {
 protected:
  // A later start: the language screen seen, the given keys stored.
  void startOnTitle(std::initializer_list<std::pair<std::string, Value>> keys = {}) {
    // The defaults go in first, so a key passed by the test replaces the default of the same name.
    Value store = Value::object({{"tcoin", 0}, {"LangPanelSaw", true}});
    for (const auto& [k, v] : keys) store.set(k, v);
    writeStore(store);
    toFirstScreen("Title");
  }
  // Jumps the shell to a label from outside any callback.
  void go(const std::string& label) {
    // The jump runs through the runtime's invoke, and settling afterwards lets the new screen
    // finish its entry before the test looks at it.
    rt().invoke("test", [&] { shell().gotoAndStop(label); });
    rt().settle();
  }
};

// ---- the title ----------------------------------------------------------------

TEST_F(ScreensTest, AfterTheFirstOpeningTheStartButtonLeadsStraightToTheSelection) {
  // With pressFin stored, the tap reaches the selection at once and accessg stays silent.
  startOnTitle({{"pressFin", true}});
  play(R"(
    expect frame @shell.pinC 24
    waitfor visible @shell.start_mc 5000
    mark
    tap @shell.start_mc
    expect label @shell selectionLevel
    expect played arrowsnd
    expect silent accessg
  )");
}

// The intro is short: Start shows, and takes a press, half a second after
// the title appears; before that the title shows no Start to press.
TEST_F(ScreensTest, StartShowsAndAnswersHalfASecondAfterTheTitle) {
  startOnTitle();
  // The wait of 550 leaves a 50 ms margin over the half second. pressFin is not stored here, so
  // the selection is awaited for up to 2000 ms instead of being expected right after the tap.
  play(R"(
    expect hidden @shell.start_mc
    wait 550
    expect visible @shell.start_mc
    move @shell.start_mc
    expect cursor hand
    tap @shell.start_mc
    waitfor label @shell selectionLevel 2000
  )");
}

TEST_F(ScreensTest, TheIntroIsSkippedOnceTheSelectionHasBeenShown) {
  // Even with pressFin stored, the first title of a run plays the intro. Only coming back from the
  // selection skips it, so the second half expects Start without any wait.
  startOnTitle({{"pressFin", true}});
  play(R"(
    expect hidden @shell.start_mc
    expect shell enterFileST false
    waitfor visible @shell.start_mc 5000
    tap @shell.start_mc
    tap @shell.Homebtn
    expect label @shell Title
    expect missing @shell.mMc2
    expect visible @shell.start_mc
    expect visible @shell.pinC
    expect frame @shell.MMan 12
  )");
}

TEST_F(ScreensTest, TheSettingsButtonOpensThePanelOnlyWhileItIsClosed) {
  startOnTitle({{"effctsound", false}});
  // btnMute shows the music switch and btnMute1 the effects switch, frame 1 for on and 2 for off.
  // Here only effects are stored as off, which gives 1 and 2.
  play(R"(
    expect hidden @shell.settingPanels
    tap @shell.setting_mc1
    expect visible @shell.settingPanels
    expect frame @shell.settingPanels.btnMute 1
    expect frame @shell.settingPanels.btnMute1 2
    tap @shell.settingPanels.close_btn
    expect hidden @shell.settingPanels
  )");
  // With effects on, the second press while the panel is open plays nothing.
  shell().effctsound = true;
  // The mark follows the opening tap, so the sound of that first press does not count.
  play(R"(
    tap @shell.setting_mc1
    mark
    tap 1700 870
    expect silent arrowsnd
  )");
}

TEST_F(ScreensTest, TheProfileScreenReturnsThroughMaintitle) {
  startOnTitle();
  play(R"(
    tap @shell.profile_mc
    expect label @shell profilepanel
    expect frame @shell 18
    tap @shell.backMain
    expect label @shell Title
  )");
  // Maintitle ran again: a second set of help panels, the first still held.
  EXPECT_EQ(shell().mc("Hmc1").numChildren(), 2);
}

TEST_F(ScreensTest, TitleEntryRunsItsFlags) {
  startOnTitle();
  shell().nameStr = "";
  shell().setlangvar = true;
  // The shell already stands on Title, so it has to leave and return for the entry code to see the
  // two fields set above.
  go("selectionLevel");
  go("Title");
  play(R"(
    expect text @shell.name_txt Player0001
    expect visible @shell.settingPanels
    expect shell setlangvar false
  )");
}

TEST_F(ScreensTest, ContinueRestartsTheTitleMusicOncePerRun) {
  // No store is written, so this is a first start, which stops at the language screen.
  play(R"(
    waitfor label @shell LangBg 30000
    mark
    tap @shell.Lmc.LangPanel.Titlecontinue
    expect played bgSnd
  )");
  // Going back within the same run makes the second press differ from the first only in having
  // come later: the click still sounds, the music is not started again.
  go("LangBg");
  play(R"(
    mark
    tap @shell.Lmc.LangPanel.Titlecontinue
    expect label @shell Title
    expect played arrowsnd
    expect silent bgSnd
  )");
}

// ---- sound -----------------------------------------------------------------------

TEST_F(ScreensTest, EffectsAndMusicFollowTheirSwitches) {
  startOnTitle({{"effctsound", false}, {"bgsoundon", false}});
  play(R"(
    mark
    tap @shell.profile_mc
    expect label @shell profilepanel
    tap @shell.backMain
    expect silent arrowsnd
    expect silent bgSnd
  )");
  vortalis::GameShell& s = shell();
  // gamesound1 with music off stops the music channel instead of starting one.
  s.bgsoundon = true;
  s.gamesound1();
  // The channel is kept in a local, so the later check looks at the very one that was playing,
  // whatever the shell's field holds by then.
  auto music = s.mySoundChanel;
  ASSERT_TRUE(music && music->playing());
  s.bgsoundon = false;
  s.gamesound1();
  EXPECT_FALSE(music->playing());
  // soundStop stops only the effect started last; before any it does nothing.
  s.soundStop();
  s.effctsound = true;
  s.Playsound("arrowsnd");
  // The next Playsound puts its own channel into mySoundChanel1, so the first must be saved here
  // to be checked later.
  auto first = s.mySoundChanel1;
  s.Playsound("coinsnd");
  auto second = s.mySoundChanel1;
  s.effctsound = false;
  // Acts on the channel held last, that of coinsnd; arrowsnd, started earlier, plays on.
  s.soundStop();
  EXPECT_TRUE(first->playing());
  EXPECT_FALSE(second->playing());
}

TEST_F(ScreensTest, TheDecorationsAreSilentWhileTheGiftBoxShows) {
  startOnTitle();
  shell().mc("BonusBox").visible = true;
  // The 4000 ms of silence is well beyond the 1100 ms within which shaket is heard once the box is
  // gone, so the silence is not just a gap between two sounds.
  play("mark\nwait 4000\nexpect silent shaket\nexpect silent lightg\n");
  shell().mc("BonusBox").visible = false;
  play("mark\nwait 1100\nexpect played shaket\n");
}

// ---- the level selection -------------------------------------------------------------

TEST_F(ScreensTest, TheSelectionOpensOnThePageOfTheLevelLastEntered) {
  // Ten levels to a page, with the pairs set at the borders: 10 is still on page 1, 11 opens page
  // 2 and 21 page 3. 0 means that no level was entered yet and falls on page 1.
  const std::pair<int, int> cases[] = {{0, 1}, {10, 1}, {11, 2}, {20, 2}, {21, 3}, {25, 3}};
  startOnTitle();
  for (auto [last, page] : cases) {
    SCOPED_TRACE(last);
    shell().lastEntryNo = last;
    go("selectionLevel");
    auto& levels = shell().levePanel->mc("levels");
    EXPECT_EQ(levels.currentFrame(), page);
    EXPECT_EQ(stored().get("caseLevel").toInt(), page);
    // With 0 there is no card to carry the cLevel marker.
    if (last > 0) {
      EXPECT_TRUE(levels.mc("a" + std::to_string(last)).mc("cLevel").visible);
    }
    // Leaving is needed so that the next round enters the selection afresh and works out the page
    // again.
    go("Title");
  }
}

TEST_F(ScreensTest, CardsShowLockedOpenAndFinishedWithTheirStars) {
  // The empty first element shifts the list so that the index equals the level number, 1 to 101.
  // Level 1 gets five stars, level 3 four and the others none.
  Value stars = Value::array({""});
  for (int i = 1; i <= 101; ++i) stars.push(i == 3 ? 4 : i == 1 ? 5 : 0);
  startOnTitle({{"StarArray", stars},
                {"arrWaitingRemove", Value::array({1, 16, 2, 2})},
                {"completed", Value::object({{"Game1", true}, {"Game3", true}})}});
  go("selectionLevel");
  // nm1 is on frame 1 for locked, 2 for open and 3 for finished. Level 1 is in both lists and
  // counts as finished, 2 is only in arrWaitingRemove (twice, without effect) and 4 is in neither.
  // The star frame is the count plus one: 5 gives 6, 4 gives 5.
  play(R"(
    expect frame @shell.mMc2.levePanel.levels.a1.amc.nm1 3
    expect frame @shell.mMc2.levePanel.levels.a1.amc.star 6
    expect hidden @shell.mMc2.levePanel.levels.a1.amc.nnm1
    expect frame @shell.mMc2.levePanel.levels.a2.amc.nm1 2
    expect frame @shell.mMc2.levePanel.levels.a3.amc.nm1 3
    expect frame @shell.mMc2.levePanel.levels.a3.amc.star 5
    expect visible @shell.mMc2.levePanel.levels.a3.amc.nnm1
    expect frame @shell.mMc2.levePanel.levels.a4.amc.nm1 1
    expect frame @shell.mMc2.levePanel.levels.a4.Tpicture 4
  )");
}

TEST_F(ScreensTest, CardsIgnoreTapsWhileTheEarnPanelIsOpen) {
  startOnTitle();
  go("selectionLevel");
  // The same tap is tried with the panel shown and then hidden, so the panel alone makes the
  // difference; ssst staying 0 shows that no level was chosen.
  shell().mcEarnCoins->visible = true;
  play("tap @shell.mMc2.levePanel.levels.a1\nexpect label @shell selectionLevel\nexpect shell ssst 0\n");
  shell().mcEarnCoins->visible = false;
  play("tap @shell.mMc2.levePanel.levels.a1\nexpect label @shell game page\n");
}

TEST_F(ScreensTest, TheArrowsWalkThePagesToTheClosingPageAndBack) {
  startOnTitle({{"lastEntryNo", 22}});
  go("selectionLevel");
  // Level 22 opens page 3. The closing page is frame 4 of the same clip but not a level page, so
  // caseLevel stays 3 there.
  play(R"(
    expect frame @shell.mMc2.levePanel.levels 3
    expect visible @shell.mMc2.levePanel.levels.btn1
    mark
    tap @shell.mMc2.levePanel.levels.btn2
    expect played levelarrow
    expect frame @shell.mMc2.levePanel.levels 4
    expect hidden @shell.mMc2.levePanel.levels.btn2
    expect visible @shell.mMc2.levePanel.levels.btn1
    expect shell caseLevel 3
    tap @shell.mMc2.levePanel.levels.btn1
    expect frame @shell.mMc2.levePanel.levels 3
    expect visible @shell.mMc2.levePanel.levels.btn2
    expect exists @shell.mMc2.levePanel.levels.a25
    expect missing @shell.mMc2.levePanel.levels.a1
  )");
}

TEST_F(ScreensTest, AfterTheLastLevelTheClosingPageShowsOnce) {
  startOnTitle({{"lastEntryNo", 25}});
  // Without this flag a last level of 25 opens page 3. The first visit uses it up, which is why
  // the second one below lands on page 3 with its arrow back.
  shell().levelmore = true;
  go("selectionLevel");
  play(R"(
    expect frame @shell.mMc2.levePanel.levels 4
    expect hidden @shell.mMc2.levePanel.levels.btn1
    expect hidden @shell.mMc2.levePanel.levels.btn2
    tap @shell.Homebtn
    expect label @shell Title
  )");
  go("selectionLevel");
  play(R"(
    expect frame @shell.mMc2.levePanel.levels 3
    expect visible @shell.mMc2.levePanel.levels.btn1
  )");
}

TEST_F(ScreensTest, OpeningALevelChoosesItsPackage) {
  // Level 12 has to be in this list for its card to be open.
  startOnTitle({{"arrWaitingRemove", Value::array({1, 16, 12})}});
  go("selectionLevel");
  // The selection opens on page 1, so the arrow is needed to reach page 2, where card 12 is.
  play("tap @shell.mMc2.levePanel.levels.btn2\ntap @shell.mMc2.levePanel.levels.a12\nexpect label @shell game page\n");
  EXPECT_EQ(shell().urlstr, shell().srcUrl + "Tessor_12.so");
  EXPECT_EQ(stored().get("ssst").toInt(), 12);
  EXPECT_FALSE(stored().get("levelComplete").toBoolean());
}

// ---- packages ------------------------------------------------------------------------

TEST_F(ScreensTest, ThePackagesLoadBeforeMaintitleAndServeTheClassLookup) {
  startOnTitle();
  vortalis::GameShell& s = shell();
  EXPECT_TRUE(s.commonObj);
  EXPECT_EQ(s.EFFNO, 0);
  auto a = s.getClass("languagepanel_mc1");
  auto b = s.getClass("languagepanel_mc1");
  // Each lookup makes a new instance, so callers never share one clip.
  EXPECT_NE(a.get(), b.get());
  EXPECT_TRUE(s.mcSkiplevelContainer && !s.mcSkiplevelContainer->visible);
  // An unknown name throws instead of giving back an empty pointer.
  EXPECT_THROW(s.getClass("noSuchClass"), platform::RuntimeError);
}

}  // namespace
}  // namespace shell_test
