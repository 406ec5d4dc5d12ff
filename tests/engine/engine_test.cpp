// The level engine on the fixture level, handed over by the real shell.
#include "tests/engine/fixture.hpp"

namespace engine_test {
namespace {

using platform::Clip;

// The two ways a host comes up are set against each other: one handed over by the shell, whose
// play clip reaches "start", and one made directly from the class registry, whose clip stays at
// "add".
TEST_F(EngineTest, HandOverShowsTheTitlePageAndAStandaloneHostHasDefaults) {
  enterLevel();
  EXPECT_EQ(gameMc().currentLabel(), "start");
  vortalis::LevelHost& handedOver = present(host.get(), "the level host");
  EXPECT_TRUE(handedOver.parentContainer.refersTo(&shell()));
  // Identity, not equality: host and shell hold the same record, so a write through either is seen
  // by both.
  EXPECT_TRUE(handedOver.bbj.sameRef(shell().games[kLevel]));
  EXPECT_EQ(handedOver.obj.get("ycon"), Value(true));

  std::shared_ptr<vortalis::LevelHost> made;
  call([&] { made = rt().classes().create<vortalis::LevelHost>("LevelHost"); });
  vortalis::LevelHost& alone = present(made.get(), "a level host made alone");
  // With no shell to hand it over, the host is its own parent container, so code that reads
  // through parentContainer still finds an object there.
  EXPECT_TRUE(alone.parentContainer.refersTo(&alone));
  // The record of a lone host is an empty object rather than null; the next check shows that it
  // has no keys at all.
  EXPECT_TRUE(alone.bbj.isObject());
  EXPECT_EQ(alone.bbj.keys().size(), 0u);
  EXPECT_EQ(alone.Language, "english");
  EXPECT_EQ(alone.WalkThrough_url_no, 1);
  vortalis::LevelEngine& engine = present(alone.engine(), "the lone host's level engine");
  EXPECT_EQ(present(engine.gameMc.get(), "the lone host's play clip").currentLabel(), "add");
}

TEST_F(EngineTest, PlayWithoutAGameStartsAFreshRecordThatTheShellAdopts) {
  enterLevel();
  // The Continue button is waited for, up to 10000 ms, before its alpha is read; with no game
  // stored it settles at 0.2.
  play("waitfor visible @level.btnCon.* 10000\n");
  EXPECT_DOUBLE_EQ(level().btnContinue->alpha, 0.2);
  play("tap @level.btnCon.*\n");  // dimmed: does nothing
  EXPECT_EQ(gameMc().currentLabel(), "start");
  toPlay();
  EXPECT_EQ(gameMc().currentLabel(), "main1");
  // Taken only after Play, because Play replaces the record. From then on level and shell share
  // the new one, while the host's bbj still refers to the one it was handed.
  Value record = level().data();
  EXPECT_TRUE(record.sameRef(shell().games[kLevel]));
  EXPECT_FALSE(record.sameRef(present(host.get(), "the level host").bbj));
  EXPECT_EQ(record.get("saved"), Value("saved"));
  // Reaching a scene stores its label in the record, which is what a later Continue goes back to.
  EXPECT_EQ(record.get("labelname"), Value("main1"));
  EXPECT_EQ(record.get("inven34").length(), 0u);
}

TEST_F(EngineTest, ClockCountsOnlyWhileNotPausedAndShowsMinutesAndSeconds) {
  enterLevel();
  toPlay();
  Clip& hud = *level().mcGamePlayUI.get();
  EXPECT_EQ(hud.txt("timeText").text, "00:00");
  play("wait 1000\n");
  EXPECT_EQ(hud.txt("timeText").text, "00:01");
  // The second is written to the record as it is counted, not only shown on the display.
  EXPECT_EQ(level().data().get("timeCount"), Value(1));
  // Three seconds pass while paused and the count stays at 1. Resuming and waiting one second then
  // gives 2, so paused time is neither counted nor made up afterwards.
  play("tap @level.gamebtn.*.pause_btn\nexpect visible @level.pausebtn.*.MC\nwait 3000\n");
  EXPECT_EQ(level().timeCount, 1);
  play("tap @level.pausebtn.*.MC\nwait 1000\n");
  EXPECT_EQ(level().timeCount, 2);
  EXPECT_FALSE(level().pauseMc->visible);
  // With the menu panel open the pause button does nothing.
  hud.child("menuPanel").visible = true;
  // The handler is called directly with an empty event, so the result depends on its own check of
  // the menu panel and not on whether a tap could reach the button.
  call([&] {
    platform::Event e;
    level().pauseGame(e);
  });
  EXPECT_FALSE(level().pausevar);
  hud.child("menuPanel").visible = false;
  // Long games: minutes grow past two digits.
  for (auto [seconds, shown] : {std::pair{3599, "60:00"}, std::pair{5999, "100:00"}}) {
    // timerfun counts first and formats afterwards: 3599 becomes 3600, which is 60 minutes and 0
    // seconds, and 5999 becomes 6000, shown as "100:00".
    level().timeCount = seconds;
    call([&] { level().timerfun(); });
    EXPECT_EQ(hud.txt("timeText").text, shown);
  }
}

TEST_F(EngineTest, NavigationFollowsTheNamesOfWhatWasPressed) {
  enterLevel();
  toPlay();
  // Presses on fzoom9 and zoom41 leave the scene at main1; the press on zoom1 that follows shows
  // that navigation itself works.
  play("tap @level.fzoom9\nexpect label @level main1\ntap @level.zoom41\nexpect label @level main1\n");
  play("tap @level.zoom1\nexpect label @level zoom1\nexpect record labelname \"zoom1\"\n");
  // The scene left behind is remembered here, and it is where Back ends up further down.
  EXPECT_EQ(level().backFrame, "main1");
  EXPECT_EQ(level().HID, 5);
  // At the close-up with sub-views, Back first leaves the sub-view.
  call([&] { gameMc().mc("mc1").gotoAndStop("a3"); });
  // The first press returns mc1 from a3 to a1 and leaves the outer label at zoom1; only the second
  // press leaves the close-up for main1.
  play("tap @level.downbtn\nexpect label @level zoom1\nexpect label @level.mc1 a1\n");
  play("tap @level.downbtn\nexpect label @level main1\n");
  play("tap @level.main2\nexpect label @level main2\ntap @level.main1\nexpect label @level main1\n");
  // An item view closes back to the scene it was opened from.
  level().lastFrame = "main2";
  // The level stands at main1 when lastFrame is set to "main2", so ending at main2 shows that the
  // close button goes by lastFrame and not by the scene last visited.
  call([&] { gameMc().gotoAndStop("iner1"); });
  play("tap @level.closeBtn\nexpect label @level main2\nexpect record labelname \"main2\"\n");
  // A label without a script of the level ("inst") is reached and does nothing.
  call([&] { gameMc().gotoAndStop("inst"); });
  EXPECT_EQ(gameMc().currentLabel(), "inst");
  // The stored label stays at the last scripted scene, so a Continue from here would not land on
  // "inst".
  EXPECT_EQ(level().data().get("labelname"), Value("main2"));
}

TEST_F(EngineTest, BackShowsDimmedWhileTheSceneTakesNoPresses) {
  enterLevel();
  toPlay();
  play("tap @level.zoom1\nexpect label @level zoom1\n");
  platform::DisplayObject& back = gameMc().child("downbtn");
  EXPECT_EQ(back.alpha, 1);
  call([&] { level().enablefalse(); });
  // Only "less than 1" is asked for, so the exact dimming may change. The tap below goes to a
  // point on the stage instead of naming the button.
  EXPECT_LT(back.alpha, 1);
  // A press on the dimmed button is lost, as its look says.
  play("tap 165 840\nexpect label @level zoom1\n");
  call([&] { level().enabletrue(); });
  EXPECT_EQ(back.alpha, 1);
  play("tap @level.downbtn\nexpect label @level main1\n");
}

TEST_F(EngineTest, ContinueRestoresTheGameInProgressIntoTheSameRecord) {
  // Each value differs from what a fresh game starts with, so a field that was not restored would
  // show up in the checks below.
  Value saved = Value::object({{"saved", "saved"},
                               {"labelname", "main2"},
                               {"timeCount", 42},
                               {"tasvar1", 2},
                               {"puzzle3", 1},
                               {"invFrameHint", Value::array({5, 2})}});
  enterLevel(saved);
  toPlay(true);
  EXPECT_EQ(gameMc().currentLabel(), "main2");
  // The game goes on in the object that was handed in, not in a copy, so whoever holds it sees the
  // later changes.
  EXPECT_TRUE(level().data().sameRef(saved));
  EXPECT_EQ(level().timeCount, 42);
  EXPECT_EQ(level().var("tasvar1"), 2);
  EXPECT_EQ(level().var("puzzle3"), 1);
  EXPECT_EQ(level().var("incval"), 0);  // never stored: comes back as 0
  // The array is shared as well: a change the level makes to it in place is already in the record.
  EXPECT_TRUE(level().invFrameHint.sameRef(saved.get("invFrameHint")));
  // The array {5, 2} has two entries, so slot i2 is shown and i3 is not. The first entry, 5, is
  // the frame that slot i1 stands on.
  play("expect visible @level.mcContent.mcContainer.i2\nexpect hidden @level.mcContent.mcContainer.i3\n");
  Clip& slot = present(dynamic_cast<Clip*>(gameMc().find("mcContent.mcContainer.i1")),
                       "the clip mcContent.mcContainer.i1");
  EXPECT_EQ(slot.name, "i1");
  EXPECT_EQ(slot.currentFrame(), 5);
  play("wait 1000\n");
  // Counting resumes from the stored 42, and the new value lands in the very object the test
  // created.
  EXPECT_EQ(saved.get("timeCount"), Value(43));
}

TEST_F(EngineTest, PlayOnAGameInProgressAsksAndStartOverStoresAnEmptyRecord) {
  Value saved = Value::object(
      {{"saved", "saved"}, {"labelname", "main2"}, {"timeCount", 9}, {"puzzle3", 1}, {"_cutscenealien", true}});
  enterLevel(saved);
  // With a game in progress, Play does not start at once: the popup opens and the label stays at
  // "start" until one of its buttons is pressed.
  toPlay();
  play("expect visible @level.sharebtn.*\nexpect label @level start\ntap @level.sharebtn.*.btnPlay\n");
  EXPECT_EQ(gameMc().currentLabel(), "main1");
  // Starting over puts a new record in the shell's slot instead of clearing the old object, so
  // references to the old one no longer follow the game.
  EXPECT_FALSE(level().data().sameRef(saved));
  EXPECT_TRUE(level().data().sameRef(shell().games[kLevel]));
  // The clock stood at 9 and puzzle3 at 1 in the stored game; both must be back at 0, in the
  // level's own variables too.
  EXPECT_EQ(level().timeCount, 0);
  EXPECT_EQ(level().var("puzzle3"), 0);
  // The cut-scene mark that the restore set survives the new game.
  EXPECT_TRUE(level().flag("_cutscenealien"));
  EXPECT_EQ(level().data().get("labelname"), Value("main1"));
}

TEST_F(EngineTest, ThePopupsContinueResumesAsThePagesContinueDoes) {
  Value saved = Value::object({{"saved", "saved"}, {"labelname", "main2"}, {"timeCount", 9}});
  enterLevel(saved);
  toPlay();
  // One second after resuming, the stored 9 has become 10, so the popup's way in restarts the
  // clock as well.
  play("tap @level.sharebtn.*.btnContinue\nexpect label @level main2\nwait 1000\n");
  EXPECT_TRUE(level().data().sameRef(saved));
  EXPECT_EQ(saved.get("timeCount"), Value(10));
}

TEST_F(EngineTest, ARepeatedHandOverReturnsToTheTitlePageWithTheSharedRecord) {
  enterLevel();
  toPlay();
  play("tap @level.zoom1\nwait 2000\n");
  Value record = level().data();
  vortalis::LevelHost& handedOver = present(host.get(), "the level host");
  // The second hand-over brings an empty object, yet Continue below resumes the earlier record, so
  // the argument does not displace a game the shell already holds.
  call([&] { handedOver.getAccess(&shell(), Value::object(), "french", kLevel); });
  EXPECT_EQ(gameMc().currentLabel(), "start");
  EXPECT_EQ(handedOver.Language, "french");
  toPlay(true);
  EXPECT_EQ(gameMc().currentLabel(), "zoom1");
  EXPECT_TRUE(level().data().sameRef(record));
  // These are the two seconds played before the second hand-over, carried through the title page.
  EXPECT_EQ(level().timeCount, 2);
}

TEST_F(EngineTest, TasksTickOnceAndClosingAfterTheFinalTaskStartsTheEnd) {
  enterLevel();
  toPlay();
  call([&] {
    // A task goes through three states: 0 not done, 1 done but its tick not yet shown, 2 tick
    // shown. taskappearfun acts on the 1, and the end of the animation makes it 2.
    level().setVar("tasvar1", 1);
    level().taskappearfun();
  });
  Clip& panel = gameMc().mc("taskcompl");
  EXPECT_TRUE(panel.visible);
  EXPECT_EQ(present(dynamic_cast<Clip*>(panel.find("mpan.Tbtn")), "the clip mpan.Tbtn").currentFrame(), 2);
  // The tick animates; its end moves the state to 2.
  EXPECT_EQ(level().var("tasvar1"), 1);
  EXPECT_TRUE(panel.mc("a1").mc("a1").isPlaying());
  play("wait 1000\n");
  EXPECT_EQ(level().var("tasvar1"), 2);
  EXPECT_EQ(level().data().get("tasvar1"), Value(2));
  EXPECT_EQ(panel.mc("a1").currentFrame(), 2);
  // Task 2 was never set, so its row keeps its first frame: a showing changes only the rows of
  // finished tasks.
  EXPECT_EQ(panel.mc("a2").currentFrame(), 1);
  // A later showing shows the tick still, at once.
  call([&] { level().taskappearfun(); });
  EXPECT_EQ(panel.mc("a1").mc("a1").currentLabel(), "a2");
  EXPECT_FALSE(panel.mc("a1").mc("a1").isPlaying());
  // Closing before the final task only hides the panel, 300 ms later.
  play("tap @level.taskcompl.btclose\n");
  EXPECT_TRUE(panel.visible);
  play("wait 400\n");
  EXPECT_FALSE(panel.visible);
  call([&] {
    // Task 3 is the final one. Task 2 is still at 0, so the end depends on the final task alone
    // and not on all of them.
    level().setVar("tasvar3", 1);
    level().taskappearfun();
  });
  // The frame is one more than the number of tasks done: 2 with task 1, 3 with tasks 1 and 3. It
  // does not follow the number of the latest task, which would give 4.
  EXPECT_EQ(present(dynamic_cast<Clip*>(panel.find("mpan.Tbtn")), "the clip mpan.Tbtn").currentFrame(), 3);
  // This time the panel is hidden without the 300 ms delay, and level_comps appears in its place
  // before the play clip moves on to "cong".
  play("tap @level.taskcompl.btclose\n");
  EXPECT_FALSE(panel.visible);
  EXPECT_TRUE(level().level_comps->visible);
  play("wait 3000\nexpect label @level cong\n");
}

TEST_F(EngineTest, ProgressStepsMoveTheBarAndTheFinalConditionFillsIt) {
  enterLevel();
  toPlay();
  Clip& bar = level().mcGamePlayUI->mc("progressbar");
  EXPECT_EQ(bar.currentFrame(), 1);
  // One step takes the bar from frame 1 to frame 6; text, frame and the stored procount must all
  // agree.
  call([&] { level().NProgresscheck(); });
  EXPECT_EQ(bar.currentFrame(), 6);
  EXPECT_EQ(bar.txt("Txt").text, "6");
  EXPECT_EQ(level().data().get("procount"), Value(6));
  call([&] {
    // With puzzle7 solved, the check jumps straight to frame 100 from 6 instead of adding another
    // step.
    level().setVar("puzzle7", 1);
    level().NProgresscheck1();
  });
  EXPECT_EQ(bar.currentFrame(), 100);
  EXPECT_EQ(bar.txt("Txt").text, "100");
}

TEST_F(EngineTest, PuzzleSkipAndVideoGoThroughTheShellsHelpCalls) {
  enterLevel();
  toPlay();
  shell().TotalHintCount = 7;
  play("tap @level.main2\ntap @level.zoom2\nexpect visible @level.puzzlebtn.*\n");
  EXPECT_EQ(level().videoID1, 7);
  // The key is the level number followed by the slot's help id: level 3 and id 7 give "37". The
  // shell's lists of bought help are searched by it.
  EXPECT_EQ(level().helpKey(1), "37");
  // This 7 is the coin balance set above and has nothing to do with the help id, which happens to
  // be the same number.
  EXPECT_EQ(level().puzzle_design->txt("tCoin_txt").text, "7");
  EXPECT_FALSE(level().mcContent->visible);
  // Not yet bought: the shell's panel answers; closed, the puzzle stays open.
  play("tap @level.puzzlebtn.*.skipbtn\nexpect visible @shell.Smc1.*.mcSkipPuzzle\ntap @shell.Smc1.*.mcSkipPuzzle.btnClose\n"
       "expect label @level zoom2\nexpect visible @level.puzzlebtn.*\n");
  // Closing the shell's panel grants nothing, so the puzzle must still be unsolved.
  EXPECT_EQ(level().var("puzzle3"), 0);
  // Bought before: granted at once, solved, back to the room.
  shell().SSKarrShownHint.push(Value("37"));
  // The panel is opened again after the key was added, and the text on the skip button is then
  // hidden because the help is already owned.
  call([&] { level().openPuzzlePanel(1, "main2", true, {}); });
  EXPECT_FALSE(level().puzzle_design->mc("skipbtn").child("txt").visible);
  play("tap @level.puzzlebtn.*.skipbtn\nexpect label @level main2\n");
  EXPECT_EQ(level().var("puzzle3"), 1);
  EXPECT_EQ(level().data().get("puzzle3"), Value(1));
  // Help that was bought before is not charged a second time.
  EXPECT_EQ(shell().TotalHintCount, 7);
  // The panel and its walk-through button are put away with the puzzle.
  EXPECT_FALSE(level().puzzle_design->visible);
  EXPECT_FALSE(level().mcGamePlayUI->child("walkbtn1").visible);
}

TEST_F(EngineTest, SolutionVideosOpenTheSlotsPageOnceGranted) {
  // The setting is named by level and slot, here level 3 and slot 1, and is in place before the
  // level is entered.
  settings["solutionVideo.3.1"] = "https://videos.example/three-one";
  enterLevel();
  toPlay();
  play("tap @level.main2\ntap @level.zoom2\n");
  // The text on the button is visible as long as the video has not been bought; it goes away once
  // the help is granted.
  EXPECT_TRUE(level().puzzle_design->mc("videobtn").child("txt").visible);
  // Bought before: granted at once, the page of the level and slot opened.
  shell().SPVarrShownHint.push(Value("37"));
  play("mark\ntap @level.puzzlebtn.*.videobtn\nexpect opened https://videos.example/three-one\n");
  EXPECT_FALSE(level().puzzle_design->mc("videobtn").child("txt").visible);
  // Unlike a skip, watching the video leaves the puzzle open and unsolved.
  EXPECT_EQ(gameMc().currentLabel(), "zoom2");
  // Slot 2 with its help id left at 0: the key "30"; no page of its own set,
  // so the base address followed by level and slot.
  shell().SPVarrShownHint.push(Value("30"));
  call([&] { level().openPuzzlePanel(2, "main2", true, {}); });
  EXPECT_FALSE(level().puzzle_design->mc("videobtn").child("txt").visible);
  play("mark\ntap @level.puzzlebtn.*.videobtn\nexpect opened https://vortalis.example/solutions/3/2\n");
}

TEST_F(EngineTest, TheTextContainerShowsTheTaskTextAndThePuzzlesInstructions) {
  enterLevel();
  toPlay();
  Clip& texts = gameMc().mc("mcHintContainer");
  // Task text and puzzle instructions share one container and differ by its frame, so the handler
  // must leave it hidden where a scene has no instructions.
  call([&] {
    platform::Event e;
    level().identyFun(e);  // main1 has no instructions
  });
  EXPECT_FALSE(texts.visible);
  call([&] {
    platform::Event e;
    level().taskfun(e);
  });
  EXPECT_TRUE(texts.visible);
  EXPECT_EQ(texts.currentFrame(), 5);
  play("tap @level.mcHintContainer.but\nexpect hidden @level.mcHintContainer\n");
  play("tap @level.main2\ntap @level.zoom2\ntap @level.puzzlebtn.*.identy\nexpect visible @level.mcHintContainer\n");
  EXPECT_EQ(texts.currentFrame(), 3);
  // Inside the chosen frame, the text clip has one label per language and is set by the shell's
  // Language.
  EXPECT_EQ(texts.mc("txt").currentLabel(), shell().Language);
}

TEST_F(EngineTest, CoinTextsShowTheBalanceInTheirTwoForms) {
  enterLevel();
  toPlay();
  Clip& hud = *level().mcGamePlayUI.get();
  const struct {
    double balance;
    const char *plain, *padded;
  } cases[] = {{7, "7", "07"}, {0, "0", "00"}, {120, "120", "120"}, {-3, "-3", "-3"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.plain);
    shell().TotalHintCount = c.balance;
    // updateCoins writes the plain form to all four texts, which also undoes the padded form left
    // by the previous round.
    call([&] { level().updateCoins(); });
    EXPECT_EQ(hud.txt("tCoin_txt").text, c.plain);
    EXPECT_EQ(hud.mc("starBar").txt("starTxt").text, c.plain);
    EXPECT_EQ(hud.mc("walk").txt("_txt").text, c.plain);
    EXPECT_EQ(level().puzzle_design->txt("tCoin_txt").text, c.plain);
    // SupFun rewrites only the text on the walk button, in padded form; the main coin text keeps
    // the plain one.
    call([&] { level().SupFun(); });
    EXPECT_EQ(hud.mc("walk").txt("_txt").text, c.padded);
    EXPECT_EQ(hud.txt("tCoin_txt").text, c.plain);
  }
}

TEST_F(EngineTest, ALevelSkipGrantedStopsPlayAndTheClock) {
  enterLevel();
  toPlay();
  // A refused skip must change nothing, so the scene is still main1 before the granted one is
  // tried.
  call([&] { level().level_skipfun(false); });
  EXPECT_EQ(gameMc().currentLabel(), "main1");
  call([&] { level().level_skipfun(true); });
  EXPECT_EQ(gameMc().currentLabel(), "cong");
  // The play clip no longer listens for presses, so the scene cannot be played on behind the
  // closing page.
  EXPECT_FALSE(gameMc().hasEventListener(platform::ev::mouseDown));
  // Read after the skip, so that the two seconds of waiting test only whether the clock has
  // stopped.
  int before = level().timeCount;
  play("wait 2000\n");
  EXPECT_EQ(level().timeCount, before);
}

}  // namespace
}  // namespace engine_test
