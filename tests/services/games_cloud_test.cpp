// Sign-in, the leaderboard and the cloud saved game, on the headless fakes.
#include "platform/headless/services.hpp"
#include "platform/json.hpp"
#include "tests/shell/fixture.hpp"

namespace shell_test {
namespace {

using platform::Value;

// A store of a later start (the language screen seen, one start behind),
// with `levels` finished levels and `coins` coins.
Value laterStore(int levels, double coins, bool cloudChecked) {
  // The level count is stored as a number here, while some cloud copies below hold it as text;
  // both forms have to compare alike.
  Value store = Value::object();
  store.set("tcoin", 0);
  store.set("SessionNumber", 1);
  store.set("LangPanelSaw", true);
  store.set("LearderValue", levels);
  store.set("TotalHintCount", coins);
  store.set("CloudCheck1", cloudChecked);
  return store;
}

// Scripts each case in the same order: stored progress, launch, cloud copy, then sign-in. The
// cases then read the fake services' records and the shell's own flags to see what was loaded or
// uploaded.
class CloudTest : public ShellTest {
 protected:
  platform::HeadlessServices& services() { return game().services(); }
  // Launches on a later start and signs in when the account asks.
  void signedInStart(int levels, double coins, bool cloudChecked, const std::string& cloud = "") {
    // The store has to be written before the game starts, because the start reads it.
    writeStore(laterStore(levels, coins, cloudChecked));
    game();
    // The cloud copy is put in place before the sign-in is answered, so a check triggered by that
    // sign-in already finds it. Without an argument the account starts with no cloud copy.
    if (!cloud.empty()) play("service games cloud " + cloud + "\n");
    // The answer only works once the shell has asked to sign in, hence the wait for the label and
    // a further 100 ms.
    play("waitfor label @shell ganalytics 20000\nwait 100\nservice games signin ok\n");
  }
  // The default of 4000 ms outlasts the 3000 ms network wait, so a save that was going to happen
  // has happened by then.
  void settle(int ms = 4000) { play("wait " + std::to_string(ms) + "\n"); }
};

TEST_F(CloudTest, FirstStartSignsNobodyIn) {
  toFirstScreen("LangBg");
  EXPECT_FALSE(shell().isConnectedToGames);
  EXPECT_TRUE(shell().isSignInFailed);
  // A result of 1 is the script failing: there was no request for the answer to go to.
  EXPECT_EQ(game().run("service games signin ok\n"), 1) << "no sign-in may be pending";
}

TEST_F(CloudTest, FirstSignInOnAnEmptyAccountCreatesTheSnapshotAndUploads) {
  signedInStart(2, 130, false);
  EXPECT_TRUE(shell().isConnectedToGames);
  EXPECT_FALSE(shell().isSignInFailed);
  EXPECT_TRUE(shell().logcheck);
  EXPECT_TRUE(shell().CloudCheck1);
  ASSERT_FALSE(services().scores().empty());
  // The score sent on sign-in is the number of finished levels, 2 in this store.
  EXPECT_EQ(services().scores().back().score, 2);
  settle();
  ASSERT_EQ(services().savedGames().size(), 1u);
  EXPECT_EQ(services().savedGames()[0].name, "olmiraSaveFile");
  EXPECT_EQ(services().savedGames()[0].description, "Saved game of Brastel");
  // A lower bound is enough here, since the checks below look only at the last upload.
  ASSERT_GE(services().cloudUploads().size(), 2u) << "the first write, then the upload 200 ms later";
  EXPECT_EQ(services().cloudUploads().back().get("TotalHintCount").toNumber(), 130);
  EXPECT_EQ(services().cloudUploads().back().get("LearderValue").toText(), "2");
  EXPECT_FALSE(shell().isLoading || shell().isSaving || shell().LoadAndSave);
}

TEST_F(CloudTest, FirstSignInTakesACloudCopyThatIsAheadSilently) {
  // The cloud has 4 levels against 1 on the device, so its copy wins and 321 coins replace 100.
  signedInStart(1, 100, false, R"({"tcoin": 0, "LearderValue": "4", "TotalHintCount": 321, "LangPanelSaw": true})");
  settle();
  EXPECT_EQ(shell().LearderValue, 4) << "a count stored as text compares and restores as its number";
  EXPECT_EQ(shell().TotalHintCount, 321);
  // Taking the cloud copy writes only to the device: nothing goes back up, and the player is not
  // asked.
  EXPECT_TRUE(services().cloudUploads().empty());
  play("expect hidden @shell.SYNC_POP\n");
  EXPECT_EQ(stored().get("TotalHintCount").toNumber(), 321);
}

TEST_F(CloudTest, ACloudCopyThatIsNotAnObjectChangesNothing) {
  for (const char* cloud : {R"("just text")", "[1, 2]"}) {
    SCOPED_TRACE(cloud);
    // Each payload gets a fresh launch, so flags and uploads from the previous round cannot hide a
    // failure in this one.
    driver.reset();
    signedInStart(1, 100, false, cloud);
    settle();
    EXPECT_EQ(shell().TotalHintCount, 100);
    EXPECT_EQ(shell().LearderValue, 1);
    EXPECT_TRUE(services().cloudUploads().empty());
    // The flags must be down again after the unusable copy; AutoSave, for one, does nothing while
    // a transfer flag is still raised.
    EXPECT_FALSE(shell().isLoading || shell().isAutoCheck || shell().LoadAndSave);
  }
}

TEST_F(CloudTest, AStoredCloudCheckSkipsTheFirstSignInCheck) {
  // The cloud is well ahead, 9 levels against 1, so an unchanged count shows that the check did
  // not run at all.
  signedInStart(1, 100, true, R"({"tcoin": 0, "LearderValue": 9, "TotalHintCount": 5})");
  settle();
  EXPECT_EQ(shell().LearderValue, 1);
  EXPECT_TRUE(services().cloudUploads().empty());
}

TEST_F(CloudTest, EnteringTheTitleClearsTheCheckMarkButNotItsStoredKey) {
  signedInStart(1, 100, true, R"({"tcoin": 0, "LearderValue": 6, "TotalHintCount": 40})");
  settle();
  EXPECT_TRUE(shell().CloudCheck1);
  // The mark lives in two places. Reaching the title resets the one in memory, while the stored
  // key keeps its value for the next launch.
  play("waitfor label @shell Title 30000\n");
  EXPECT_FALSE(shell().CloudCheck1) << "the next sign-in on this title screen checks the cloud copy";
  EXPECT_TRUE(stored().get("CloudCheck1").toBoolean()) << "a later start still skips the start-up check";
  EXPECT_EQ(shell().LearderValue, 1);
}

TEST_F(CloudTest, AutomaticSaveUploadsUnlessTheCloudIsAhead) {
  // Both sides have 3 levels and only the coins differ, 50 against 100. The upload shows that the
  // level count decides.
  signedInStart(3, 100, true, R"({"tcoin": 0, "LearderValue": 3, "TotalHintCount": 50})");
  settle();
  shell().CheckNetBeforeSave();
  settle();
  ASSERT_EQ(services().cloudUploads().size(), 1u) << "equal counts upload";
  EXPECT_EQ(services().cloudUploads().back().get("TotalHintCount").toNumber(), 100);

  // Now the cloud leads by 7 levels to 3. Uploads are counted over the whole run, so a total still
  // at 1 means that this trigger sent nothing.
  play("service games cloud {\"tcoin\": 0, \"LearderValue\": 7, \"TotalHintCount\": 900}\n");
  shell().CheckNetBeforeSave();
  settle();
  EXPECT_EQ(services().cloudUploads().size(), 1u) << "a cloud copy ahead is not overwritten";
  play("expect visible @shell.SYNC_POP\n"
       "expect frame @shell.SYNC_POP.cloud_alert 2\n"
       "expect text @shell.SYNC_POP.lvl_count 7\n"
       "expect text @shell.SYNC_POP.lvl_count_local 3\n"
       "expect text @shell.SYNC_POP.coin_count 900\n"
       "expect text @shell.SYNC_POP.coin_count_local 100\n"
       "expect hidden @shell.SYNC_POP.alert\n");
  EXPECT_FALSE(shell().LoadAndSave);

  // No only hides the confirmation; Yes after the cloud choice restores.
  play("tap @shell.SYNC_POP.LoadcloudSave\nexpect visible @shell.SYNC_POP.alert\n"
       "expect frame @shell.SYNC_POP.alert.sure_txt 2\n"
       "tap @shell.SYNC_POP.alert.no\nexpect hidden @shell.SYNC_POP.alert\nexpect visible @shell.SYNC_POP\n"
       "tap @shell.SYNC_POP.LoadcloudSave\ntap @shell.SYNC_POP.alert.yes\nexpect hidden @shell.SYNC_POP\nwait 800\n");
  // Both counts now come from the cloud copy, and the store follows, so the restored progress is
  // kept beyond this session.
  EXPECT_EQ(shell().TotalHintCount, 900);
  EXPECT_EQ(shell().LearderValue, 7);
  EXPECT_EQ(stored().get("TotalHintCount").toNumber(), 900);
  // The choice goes back to 0 once it has been carried out.
  EXPECT_EQ(shell().CloudOrLocal, 0u);
  EXPECT_GT(shell().getChildByName("RS_POP")->y, 0) << "the restore notice slides in";
}

TEST_F(CloudTest, KeepingTheDevicesProgressUploadsIt) {
  signedInStart(3, 100, true, R"({"tcoin": 0, "LearderValue": 7, "TotalHintCount": 900})");
  settle();
  shell().CheckNetBeforeSave();
  settle();
  // The confirmation shows frame 1 for keeping the device's progress and frame 2 for taking the
  // cloud's.
  play("tap @shell.SYNC_POP.LoadlocalSave\nexpect frame @shell.SYNC_POP.alert.sure_txt 1\n"
       "tap @shell.SYNC_POP.alert.yes\nwait 100\n");
  // The cloud is ahead by 7 to 3, which blocks an automatic upload; the player's Yes is what lets
  // this one through.
  ASSERT_EQ(services().cloudUploads().size(), 1u);
  EXPECT_EQ(services().cloudUploads().back().get("TotalHintCount").toNumber(), 100);
  EXPECT_EQ(shell().TotalHintCount, 100);
}

TEST_F(CloudTest, NoNetworkAnswerMeansNoSaveAndOverlappingTriggersShareOneWait) {
  // The cloud is behind with 1 level against 3, so the network is the only thing that can hold the
  // upload back.
  signedInStart(3, 100, true, R"({"tcoin": 0, "LearderValue": 1})");
  settle();
  play("service network down\n");
  shell().CheckNetBeforeSave();
  settle();
  EXPECT_TRUE(services().cloudUploads().empty());
  EXPECT_FALSE(shell().CloudMonitor->running()) << "the wait ends after 3000 ms";

  play("service network up\n");
  // The second call comes while the first is still waiting for the network. One upload in total
  // shows that it joined that wait and did not start another.
  shell().CheckNetBeforeSave();
  shell().CheckNetBeforeSave();
  settle();
  EXPECT_EQ(services().cloudUploads().size(), 1u);
  // A trigger while an upload runs is dropped.
  shell().isSaving = true;
  // LoadAndSave staying false is the sign that the call gave up before starting anything.
  shell().AutoSave();
  EXPECT_FALSE(shell().LoadAndSave);
}

TEST_F(CloudTest, AFailedListingClearsTheFlagsForTheNextTrigger) {
  signedInStart(3, 100, true, R"({"tcoin": 0, "LearderValue": 1})");
  settle();
  // The failure hits the next listing only: the second trigger below uploads with no command in
  // between to undo it.
  play("service games fail list\n");
  shell().CheckNetBeforeSave();
  settle();
  EXPECT_TRUE(services().cloudUploads().empty());
  // A flag left up here would make later triggers look like overlapping ones, and they would be
  // dropped.
  EXPECT_FALSE(shell().isLoading || shell().LoadAndSave);
  shell().CheckNetBeforeSave();
  settle();
  EXPECT_EQ(services().cloudUploads().size(), 1u);
}

TEST_F(CloudTest, ManualLoadAsksEvenWithEqualCountsAndNeedsASignIn) {
  writeStore(laterStore(2, 100, true));
  toFirstScreen("Title");
  platform::Event e;
  // Nobody is signed in yet, so the request ends at the login popup and no listing is started.
  shell().CheckSnapShots(e);
  play("expect visible @shell.loginpopup\n");
  // Hidden by hand, because the sign-in below goes through login() and not through the popup's
  // button.
  shell().getChildByName("loginpopup")->visible = false;

  // Two levels on both sides: an automatic save would upload here without asking, but a manual
  // load leaves the choice to the player.
  play("service games cloud {\"tcoin\": 0, \"LearderValue\": 2, \"TotalHintCount\": 10}\n");
  shell().login(e);
  play("service games signin ok\nwait 100\n");
  EXPECT_TRUE(shell().isConnectedToGames);
  shell().CheckSnapShots(e);
  // The RT_POP panel shows while the copy is fetched and gives way to the choice. The alert is on
  // frame 1 here, against frame 2 when an automatic save finds the cloud ahead.
  play("expect visible @shell.RT_POP\nwait 100\nexpect visible @shell.SYNC_POP\n"
       "expect frame @shell.SYNC_POP.cloud_alert 1\nexpect hidden @shell.RT_POP\n");
}

TEST_F(CloudTest, LeaderboardAskedForWhileSignedOutOpensAfterTheFirstSignIn) {
  writeStore(laterStore(2, 100, true));
  toFirstScreen("Title");
  play("mark\ntap @shell.showlead\nexpect visible @shell.loginpopup\n");
  // The flag carries the wish across the sign-in. It has to drop once the board has opened, or a
  // later sign-in would open it again.
  EXPECT_TRUE(shell().leaderclick);
  play("tap @shell.loginpopup.loginBtn\nservice games signin ok\nwait 100\n"
       "expect hidden @shell.loginpopup\nexpect opened leaderboard:levels-completed\n");
  EXPECT_FALSE(shell().leaderclick);
  // Signed in by now, the same button opens the board directly, with no popup between.
  play("mark\ntap @shell.showlead\nexpect opened leaderboard:\n");
}

TEST_F(CloudTest, AccountSwitchSignsOutAndInAgainAfter250Ms) {
  signedInStart(1, 100, true);
  settle();
  platform::Event e;
  // The sign-out takes effect at once and raises isSignInFailed, while the new request is delayed.
  shell().SwitchBetweenAccounts(e);
  play("wait 100\n");
  EXPECT_TRUE(shell().isSignInFailed);
  EXPECT_EQ(game().run("service games signin ok\n"), 1) << "the sign-in waits 250 ms";
  // With the earlier 100 ms this makes 300 ms, past the 250 ms delay, so a request is now waiting
  // for the answer.
  play("wait 200\nservice games signin ok\nwait 100\n");
  EXPECT_FALSE(shell().isSignInFailed);
}

}  // namespace
}  // namespace shell_test
