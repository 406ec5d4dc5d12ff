// The level road on the tests' own level package: loading (shipped and
// fetched), the hand-over, leaving, the level end, and what acts on a loaded
// level (sound switches, back key, language change, the link confirmation).
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "platform/packages.hpp"
#include "platform/quit.hpp"
#include "platform/xml.hpp"
#include "shell/clips.hpp"
#include "shell/ui_host_base.hpp"
#include "tests/shell/fixture.hpp"
#include "tests/support/https_server.hpp"

namespace shell_test {
namespace {

using platform::Value;

// Tests go through toSelection first, which writes the store and launches the game, and then
// either tap a level or call openLevel. Settings and store keys have to be given before that
// launch, because the driver copies the settings when it is created.
class LevelRoadTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    settings["packagesFolder"] = VORTALIS_TEST_SHIPPED_DIR;
  }
  // A later start with the given levels open, then the level selection.
  void toSelection(std::initializer_list<int> open = {1, 16}, std::initializer_list<std::pair<std::string, Value>> keys = {}) {
    Value unlocked = Value::array();
    for (int n : open) unlocked.push(n);
    Value store = Value::object({{"tcoin", 0}, {"LangPanelSaw", true}, {"pressFin", true}, {"arrWaitingRemove", unlocked}});
    // The caller's keys go in last, so they can replace a default as well as add to it.
    for (const auto& [k, v] : keys) store.set(k, v);
    writeStore(store);
    // The sign-in prompt of some level ends is the online services' business.
    play(R"(
      service games unavailable
      waitfor label @shell Title 30000
      waitfor visible @shell.start_mc 5000
      tap @shell.start_mc
      waitfor label @shell selectionLevel 5000
    )");
  }
  // From the selection into level n's title page, loaded from the shipped
  // folder (levels above 11 too, which the game would fetch).
  void openLevel(int n) {
    // Raising offlinecount to at least n keeps the load on the shipped road: level 25 sets it to
    // 25, while level 1 leaves a larger count alone. The level number in ssst must be set before
    // GameLoadfun starts the load.
    rt().invoke("test", [&] {
      if (n > shell().offlinecount) shell().offlinecount = n;
      shell().ssst = n;
      shell().GameLoadfun();
    });
    rt().settle();
    // Two waits are needed: the level's clip first appears under MC1, and only then can its own
    // start label be looked for.
    play("waitfor exists @shell.MC1.* 15000\nwaitfor label @level start 2000\n");
  }
  // Shell code that a test calls directly runs inside the runtime's invoke and is settled
  // afterwards. Tests check the results right after call() returns, so fn may safely capture
  // locals by reference.
  void call(const std::function<void()>& fn) {
    rt().invoke("test", fn);
    rt().settle();
  }
  const std::vector<std::string>& opened() { return game().services().opened(); }
};

// ---- loading and hand-over ----------------------------------------------------------

TEST_F(LevelRoadTest, AShippedLevelStartsAfterTheBarAnimationAndIsHandedOver) {
  // The music switch is stored as off before launch, so the level must receive bgsoundon false
  // while effctsound keeps its own value, true.
  toSelection({1, 16}, {{"bgsoundon", false}});
  // Home is hidden when the loading screen opens and shows during the load. The bar has to reach
  // frame 105 before the level starts.
  play(R"(
    tap @shell.mMc2.levePanel.levels.a1
    expect label @shell game page
    expect frame @shell.LoaderBar3 2
    expect hidden @shell.Homebtn
    wait 1700
    expect visible @shell.Homebtn
    waitfor frame @shell.LoaderBar3 105 10000
    waitfor label @level start 2000
    expect var bgsoundon false
    expect var effctsound true
    expect var objCommon true
    expect shell walkNO 1
  )");
  auto* host = shell().levelHost();
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->WalkThrough_url_no, 1);
  EXPECT_TRUE(host->obj.get("ycon").toBoolean());
  EXPECT_EQ(host->Language, "english");
  EXPECT_TRUE(host->bbj.isObject());
  // This is a check of identity: the level reaches the very shell that loaded it through
  // commonObj.
  EXPECT_TRUE(shell().commonObj->rootAccess.refersTo(&shell()));
  // Opening a level appends it to the unlock list even when it is there.
  EXPECT_EQ(shell().arrWaitingRemove.length(), 3u);
}

// The loading screen reads as one bar and one percentage; a failed load
// shows its notice over them, not a percentage beside the failure.
std::vector<std::string> percentages(const std::vector<platform::ReadableText>& texts) {
  // Each entry holds the text's name beside its content, so a failed comparison tells which text
  // showed the percentage.
  std::vector<std::string> out;
  for (const auto& t : texts)
    if (t.text.find('%') != std::string::npos) out.push_back(t.name + " \"" + t.text + "\"");
  return out;
}

TEST_F(LevelRoadTest, TheLoadingScreenShowsOnePercentage) {
  toSelection();
  play("tap @shell.mMc2.levePanel.levels.a1\nwait 1000\n");
  // Just the texts that a player can read count, so a percentage covered by an opaque fill is not
  // held against the screen.
  EXPECT_EQ(percentages(readableTexts(shell())).size(), 1u) << testing::PrintToString(percentages(readableTexts(shell())));
}

TEST_F(LevelRoadTest, HomeOnTheLoadingScreenAbandonsTheLoad) {
  toSelection();
  // The first wait lets Home appear. The second, 6000, gives an abandoned load the time in which
  // it could still have put a level on the stage.
  play(R"(
    tap @shell.mMc2.levePanel.levels.a1
    wait 1700
    tap @shell.Homebtn
    expect label @shell selectionLevel
    wait 6000
    expect missing @shell.MC1.*
  )");
  // Neither the clip nor the package may stay behind, though lastEntryNo still records that level
  // 1 was entered.
  EXPECT_FALSE(shell().context().packages->isLoaded("Tessor_1"));
  EXPECT_EQ(shell().lastEntryNo, 1);
}

TEST_F(LevelRoadTest, AHandedOverLevelCoversTheLoadingScreenAndHomeNeverLeavesItLoaded) {
  toSelection();
  play("tap @shell.mMc2.levePanel.levels.a1\nwait 1700\nexpect visible @shell.Homebtn\n");
  play("waitfor exists @shell.MC1.* 15000\nexpect hidden @shell.Homebtn\nexpect hidden @shell.refresBtn\n");
  // Should Home run all the same, it leaves the level as the level's Home does.
  call([&] {
    platform::Event e;
    e.type = platform::ev::click;
    shell().homebtn_fun(e);
  });
  play("expect label @shell selectionLevel\nexpect missing @shell.MC1.*\n");
  EXPECT_FALSE(shell().context().packages->isLoaded("Tessor_1"));
}

// The fetched path against a local HTTPS server, with a throwaway signing key.
class FetchedLevelTest : public LevelRoadTest {
 protected:
  // The base SetUp comes first because it creates dataDir, which holds the signing folder. The
  // signed module and its signature are kept in memory and nothing is served yet, so each test
  // decides what the server answers: the right pair, a forged signature or nothing.
  void SetUp() override {
    LevelRoadTest::SetUp();
    fs::path work = dataDir / "sign";
    fs::create_directories(work);
    std::string hex = tool("keygen " + (work / "k.secret").string() + " " + (work / "k.pub").string());
    fs::copy_file(fs::path(VORTALIS_TEST_SHIPPED_DIR) / "Tessor_12.so", work / "Tessor_12.so");
    tool("sign " + (work / "k.secret").string() + " " + (work / "Tessor_12.so").string());
    module = read(work / "Tessor_12.so");
    signature = read(work / "Tessor_12.so.sig");
    settings["caFile"] = server.caFile();
    // The public key is the first 64 hex digits of keygen's output; the line end after them is cut
    // off.
    settings["packagePublicKey"] = hex.substr(0, 64);
    settings["levelFolder"] = server.url("/levels/");
  }
  // Runs the signing tool and returns its output. A nonzero exit status fails the test and shows
  // that output; a pipe that cannot be opened gives an empty string.
  std::string tool(const std::string& args) {
    std::string out;
    FILE* p = ::popen((std::string(VORTALIS_SIGN_TOOL) + " " + args).c_str(), "r");
    if (!p) return out;
    char buf[256];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    EXPECT_EQ(::pclose(p), 0) << out;
    return out;
  }
  static std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // Level 12 has to be in the unlock list, and its button is reached through btn2. Unlike
  // openLevel, this leaves offlinecount alone, so the tap takes the fetched road.
  void toLevel12Card() {
    toSelection({1, 12, 16});
    play("tap @shell.mMc2.levePanel.levels.btn2\n");
  }

  // The game is ended in TearDown, before the fixture's members are destroyed, so it does not
  // outlive this server.
  testing_support::HttpsServer server;
  std::string module, signature;
};

TEST_F(FetchedLevelTest, ASignedLevelIsFetchedWithProgressAndHandedOver) {
  server.serve("/levels/Tessor_12.so", module);
  server.serve("/levels/Tessor_12.so.sig", signature);
  toLevel12Card();
  // On this road the bar stands at frame 100 once the level is in, where the shipped road runs it
  // to 105.
  play(R"(
    tap @shell.mMc2.levePanel.levels.a12
    expect label @shell game page
    waitfor exists @shell.MC1.* 10000
    waitfor label @level start 2000
    expect frame @shell.LoaderBar3 100
    expect frame @shell.board 100
    expect shell walkNO 12
    expect var effctsound true
  )");
  // The file name is added straight to the folder, so the levelFolder setting has to end with a
  // slash.
  EXPECT_EQ(shell().strUrl, server.url("/levels/") + "Tessor_12.so");
  // Zero means that no slow-load notice is pending; one left over could fire after the loading
  // screen is gone.
  EXPECT_EQ(shell().drive, 0u);
  EXPECT_EQ(stored().get("lastEntryNo").toInt(), 12);
}

TEST_F(FetchedLevelTest, ABadSignatureIsAFailedFetchAndRetryFetchesAgain) {
  std::string forged = signature;
  // Flipping the lowest bit of one byte keeps the signature's length and leaves the module as it
  // was, so just the verification can fail.
  forged[0] = static_cast<char>(forged[0] ^ 1);
  server.serve("/levels/Tessor_12.so", module);
  server.serve("/levels/Tessor_12.so.sig", forged);
  toLevel12Card();
  play(R"(
    tap @shell.mMc2.levePanel.levels.a12
    waitfor visible @shell.refresBtn 10000
    expect visible @shell.txtInfo1
    expect visible @shell.Homebtn
    expect hidden @shell.loadTxt
  )");
  EXPECT_EQ(shell().drive, 0u) << "a failure cancels the slow-load notice";
  // The list was {1, 12, 16}, so level 12 is still found at index 1.
  EXPECT_EQ(shell().arrWaitingRemove.indexOf(Value(12)), 1) << "the unlock list is left alone";
  // Retry: a second failure arms it again; the right signature then loads.
  play(R"(
    tap @shell.refresBtn
    expect hidden @shell.refresBtn
    expect hidden @shell.Homebtn
    expect visible @shell.loadTxt
    waitfor visible @shell.refresBtn 10000
  )");
  // Only the signature is replaced; the game stays on the loading screen and the next press of
  // retry must ask the server afresh.
  server.serve("/levels/Tessor_12.so.sig", signature);
  play(R"(
    tap @shell.refresBtn
    waitfor exists @shell.MC1.* 10000
  )");
  // The signature was asked for three times: forged, forged again on the first retry, then the
  // right one.
  EXPECT_EQ(server.hits("/levels/Tessor_12.so.sig"), 3);
}

// The fixture has served nothing at this point, so the request for the level cannot succeed.
TEST_F(FetchedLevelTest, AServerErrorShowsHomeWhichLeavesForTheSelection) {
  toLevel12Card();
  play(R"(
    tap @shell.mMc2.levePanel.levels.a12
    waitfor visible @shell.refresBtn 10000
  )");
  // The failure notice replaces the progress, so no percentage may be readable beside it.
  EXPECT_EQ(percentages(readableTexts(shell())), std::vector<std::string>{});
  play(R"(
    tap @shell.Homebtn
    expect label @shell selectionLevel
  )");
  EXPECT_FALSE(shell().levelOnStage());
}

// A scripted run reaches only the addresses its command line names: a level
// folder that only settings.json names is never asked, and the fetch fails
// at once, as with the network down.
TEST_F(FetchedLevelTest, AServerNamedOnlyInSettingsJsonIsNotReached) {
  // Both files are in place on the server, so the zero hits below mean that it was not asked, not
  // that it had nothing to give.
  server.serve("/levels/Tessor_12.so", module);
  server.serve("/levels/Tessor_12.so.sig", signature);
  // The address must not come in with the launch settings; it is written to settings.json before
  // toLevel12Card launches the game.
  settings.erase("levelFolder");
  std::string json = "{\"levelFolder\": \"" + server.url("/levels/") + "\"}";
  ASSERT_TRUE(storage->writeBytes("settings.json", {reinterpret_cast<const uint8_t*>(json.data()), json.size()}));
  toLevel12Card();
  // The short limit, 1000 where the other failures get 10000, checks that the refusal comes at
  // once.
  play(R"(
    tap @shell.mMc2.levePanel.levels.a12
    waitfor visible @shell.refresBtn 1000
  )");
  // The address was read from the file, so the fetch did not fail for want of one.
  EXPECT_EQ(shell().context().settings.get("levelFolder"), server.url("/levels/"));
  EXPECT_EQ(server.hits("/levels/Tessor_12.so"), 0);
  EXPECT_EQ(server.hits("/levels/Tessor_12.so.sig"), 0);
}

TEST_F(LevelRoadTest, TheSlowNoticeShowsOnlyOnTheLoadingScreen) {
  toSelection();
  play("tap @shell.mMc2.levePanel.levels.a1\nexpect hidden @shell.weak\n");
  // The delay's end is called directly instead of waiting for a slow load.
  call([&] { shell().myDelayedFunction(); });
  play("expect visible @shell.weak\n");
  play("waitfor exists @shell.MC1.* 15000\n");
  call([&] { shell().MainMenu(); });
  // A delay that ends off the loading screen shows no notice, even with one
  // on the selection.
  play("expect label @shell selectionLevel\n");
  // This clip bears the notice's name but sits on the selection screen. If the function looked for
  // the name without regard to the screen, the clip would turn visible. It is made outside the
  // call so that it can be checked afterwards.
  auto stray = std::make_shared<platform::Clip>();
  call([&] {
    stray->name = "weak";
    stray->visible = false;
    shell().addChild(stray);
    shell().myDelayedFunction();
  });
  EXPECT_FALSE(stray->visible);
}

// ---- leaving ------------------------------------------------------------------------------

TEST_F(LevelRoadTest, LeavingDuringPlayKeepsProgressAndRecordAndUnloadsThePackage) {
  toSelection();
  openLevel(1);
  // A step is worth 10, so two of them give the 20 that the store and the level's record must both
  // hold after Home is pressed.
  play(R"(
    tap @level.playBtn
    wait 2000
    tap @level.step
    tap @level.step
    expect record procount 20
    mark
    tap @level.mcGamePlayUI.menuPanel.gHome_btn
    expect label @shell selectionLevel
    expect played bgSnd
    expect missing @shell.MC1.*
  )");
  EXPECT_EQ(stored().get("PROGRESS_COUNT").at(1).toInt(), 20);
  // Levels keep their records in group files; level 1 is the entry Game1 in the file for levels 1
  // to 10.
  auto group = storage->readObject("File1to10.conf");
  ASSERT_TRUE(group);
  EXPECT_EQ(group->get("Game1").get("saved").toText(), "saved");
  EXPECT_EQ(group->get("Game1").get("procount").toInt(), 20);
  // The package is checked a moment after the selection appears, not in the same instant.
  play("wait 100\n");
  EXPECT_FALSE(shell().context().packages->isLoaded("Tessor_1"));
  // The next visit hands the same record over.
  openLevel(1);
  // Reading the count from the new level's host shows that the saved record reached the level, not
  // just the file.
  EXPECT_EQ(shell().levelHost()->bbj.get("procount").toInt(), 20);
}

// SIGTERM in the middle of a level: the background step saves the level's
// record and the store before the app quits, so the next start continues.
TEST_F(LevelRoadTest, ASignalDuringALevelSavesItsRecordBeforeTheAppQuits) {
  toSelection();
  openLevel(1);
  play("tap @level.playBtn\nwait 2000\ntap @level.step\ntap @level.step\nexpect record procount 20\n");
  // The handler must be installed before the signal is raised; by default SIGTERM would end the
  // whole test process.
  platform::catchQuitSignals();
  std::raise(SIGTERM);
  out.str("");
  // The script is run directly because play() demands a result of 0. A quit by signal gives 128
  // plus the signal number, which is 143 for SIGTERM.
  EXPECT_EQ(game().run("wait 1000\n"), 128 + SIGTERM) << out.str();
  EXPECT_TRUE(game().exited());
  auto group = storage->readObject("File1to10.conf");
  ASSERT_TRUE(group);
  EXPECT_EQ(group->get("Game1").get("procount").toInt(), 20);
  EXPECT_EQ(stored().get("PROGRESS_COUNT").at(1).toInt(), 20);
}

// ---- the level end ------------------------------------------------------------------------

struct EndCase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  int level;
  // The play time written into the level just before it finishes. In the rows below, 500 seconds
  // earn five stars and 1000 earn three.
  double seconds;
  int storedStars;  // StarArray[level] before
  bool rewardTaken;  // the level's reward mark is already there
  // Goes into levelComplete, by which the shell tells a skip from a real finish.
  bool skipped;
  bool rewardShown;
  int stars;        // StarArray[level] after
  // Where the star animation stops. It follows this finish and not the stored stars: a kept five
  // with a run worth three still stops at s4.
  const char* stopLabel;
};

class LevelEndTest : public LevelRoadTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(LevelEndTest, StarsRewardAndUnlock) {
  const EndCase& c = GetParam();
  // The entry at index 0 is a filler, so that a level's number is its index in StarArray.
  Value stars = Value::array({""});
  for (int i = 1; i <= 101; ++i) stars.push(i == c.level ? c.storedStars : 0);
  // A level's reward mark is its number followed by the word null, so level 1 gives "1null". With
  // the mark in place, the finish must not offer the reward again.
  Value marks = Value::array();
  if (c.rewardTaken) marks.push(std::to_string(c.level) + "null");
  toSelection({1, 16, c.level}, {{"StarArray", stars}, {"ZSarrShownHint", marks}});
  openLevel(c.level);
  play("tap @level.playBtn\n");
  call([&] {
    // Both values are set after play has begun and before the finish is tapped, which is when they
    // are read.
    shell().level()->timeCount = c.seconds;
    shell().levelComplete = c.skipped;
  });
  play("tap @level.finish\n");
  EXPECT_EQ(shell().StarArray.at(c.level).toInt(), c.stars);
  EXPECT_TRUE(shell().isUnlocked(c.level + 1));
  EXPECT_TRUE(shell().sharedobj.get("data").get("Game" + std::to_string(c.level)).toBoolean());
  EXPECT_EQ(shell().mc("rewardpan").visible, c.rewardShown);
  // A finished level leaves an empty record rather than none, so its next visit starts afresh.
  EXPECT_TRUE(shell().games[c.level].isObject() && shell().games[c.level].keys().empty());
  // Every fifth level asks for a rating once the stars stand, not over the
  // reward; at once after a skip, where no stars run.
  EXPECT_EQ(shell().mc("mc_special25").visible, c.skipped && c.level % 5 == 0);
  if (c.rewardShown) {
    // The reward covers the stars, so it is claimed first. The count goes from 100 to 120, and the
    // level's mark is added to the list.
    play("wait 3500\ntap @shell.rewardpan.claim\nwaitfor hidden @shell.rewardpan 3000\n");
    EXPECT_EQ(shell().TotalHintCount, 120);
    EXPECT_GE(shell().ZSarrShownHint.indexOf(Value(std::to_string(c.level) + "null")), 0);
  }
  play(std::string("waitfor label @level.mcGameCong.star ") + c.stopLabel + " 8000\nwait 500\n");
  EXPECT_EQ(shell().mc("mc_special25").visible, c.level % 5 == 0);
  // The popup has two pages: the mail button leads to the second, and its No button closes it.
  if (c.level % 5 == 0) play("tap @shell.mc_special25.email_btn\nexpect frame @shell.mc_special25 2\ntap @shell.mc_special25.no_btn\nexpect hidden @shell.mc_special25\n");
  EXPECT_EQ(shell().currentFrame(), 12);
  EXPECT_FALSE(shell().nextstop);
  EXPECT_EQ(shell().level()->mcGameCong->mc("star").currentLabel(), c.stopLabel);
  // Level 25 is the last one with a completion screen of its own kind here: levelmore is set and
  // nmoreg takes its place on the screen.
  EXPECT_EQ(shell().levelmore, c.level == 25);
  EXPECT_EQ(shell().level()->mcGameCong->child("nmoreg").visible, c.level == 25);
  // Levels 5, 10 and so on stop at frame 1, the others at frame 2.
  EXPECT_EQ(shell().level()->mcGameCong->currentFrame(), c.level % 5 == 0 ? 1 : 2);
}

// The rows with stored stars show the rule: a stored five survives a run worth three, but a stored
// four is replaced by that three. A skip leaves the four alone and brings no reward.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelEndTest,
    ::testing::Values(EndCase{"FirstFinish", 1, 500, 0, false, false, true, 5, "s6"},
                      EndCase{"FiveStarsAreKept", 1, 1000, 5, true, false, false, 5, "s4"},
                      EndCase{"FewerStarsReplaceFour", 2, 1000, 4, true, false, false, 3, "s4"},
                      EndCase{"ASkipKeepsStarsAndGivesNoReward", 2, 10, 4, false, true, false, 4, "s1"},
                      EndCase{"LevelFiveAsksForARating", 5, 100, 0, false, false, true, 5, "s6"},
                      EndCase{"ASkippedLevelFiveAsksAtOnce", 5, 10, 4, false, true, false, 4, "s1"},
                      EndCase{"LevelTwentyFiveHasNoNextAndNoReward", 25, 100, 0, false, false, false, 5, "s6"}),
    [](const auto& info) { return std::string(info.param.name); });

// Claim answers from the moment the reward panel shows: a press while the panel
// still comes in collects the coins as one after it does.
TEST_F(LevelRoadTest, ClaimPressedWhileTheRewardComesInCollectsTheCoins) {
  toSelection();
  openLevel(1);
  // The claim is pressed after 1000, where the other tests wait 3500 for the panel to come in.
  play(R"(
    tap @level.playBtn
    tap @level.finish
    expect visible @shell.rewardpan
    wait 1000
    mark
    tap @shell.rewardpan.claim
    expect played coinsnd1
    waitfor hidden @shell.rewardpan 2000
    waitfor label @level.mcGameCong.star s6 8000
  )");
  // The 100 coins at the start plus the level's 20; the mark below keeps the reward from being
  // given a second time.
  EXPECT_EQ(shell().TotalHintCount, 120);
  EXPECT_GE(shell().ZSarrShownHint.indexOf(Value("1null")), 0);
}

// The completion screen of a level that asks for no rating carries the mail
// and the four social links.
TEST_F(LevelRoadTest, TheCompletionScreensSocialLinksOpenTheirPages) {
  toSelection();
  openLevel(1);
  // The reward has to be claimed and the stars have to finish before the links can be pressed.
  play(R"(
    tap @level.playBtn
    tap @level.finish
    wait 3500
    tap @shell.rewardpan.claim
    waitfor hidden @shell.rewardpan 3000
    waitfor label @level.mcGameCong.star s6 8000
    wait 500
  )");
  // Every link must leave the level on its completion screen, so the next button can be pressed
  // without any way back.
  for (const auto& [button, address] : socialButtons()) {
    SCOPED_TRACE(button);
    play("mark\ntap @level.mcGameCong." + button + "\nexpect opened " + address +
         "\nexpect played arrowsnd\nexpect label @level cong\n");
  }
}

TEST_F(LevelRoadTest, NextAndHomeWaitForTheStarsAndNextOpensTheNextLevel) {
  toSelection();
  openLevel(1);
  // The early tap goes by position, not by name, and the label must still be cong after it. Once
  // the stars have stopped, Next leads through the loading screen to level 2.
  play(R"(
    tap @level.playBtn
    tap @level.finish
    tap 1600 845
    expect label @level cong
    wait 3500
    tap @shell.rewardpan.claim
    waitfor hidden @shell.rewardpan 3000
    waitfor label @level.mcGameCong.star s6 8000
    wait 200
    tap @level.mcGameCong.mcNext
    expect label @shell game page
    waitfor exists @shell.MC1.* 15000
    expect shell walkNO 2
  )");
  // Progress is kept by level number: level 1 is complete at 100, while level 2 has just been
  // opened and stands at 0.
  EXPECT_EQ(stored().get("PROGRESS_COUNT").at(1).toInt(), 100);
  EXPECT_EQ(stored().get("PROGRESS_COUNT").at(2).toInt(), 0);
  // The flag must be cleared by the time the next level is in, or the next completion would start
  // with Next already pressed.
  EXPECT_FALSE(shell().nextBtnClick);
  // The finished level's group entry is an empty record.
  auto group = storage->readObject("File1to10.conf");
  ASSERT_TRUE(group);
  EXPECT_TRUE(group->get("Game1").isObject() && group->get("Game1").keys().empty());
}

// ---- what acts on a loaded level -------------------------------------------------------------

TEST_F(LevelRoadTest, TheMusicSwitchesOfBothInLevelPanelsMoveTogether) {
  toSelection();
  openLevel(1);
  // In both panels gbtnMute is the music and gbtnMute1 the effects; frame 1 means on and frame 2
  // off. Each switch is pressed in one panel and checked in the other and in the store, once in
  // each direction.
  play(R"(
    tap @level.playBtn
    tap @level.mcGamePlayUI.menuPanel.gbtnMute
    expect frame @level.mcGamePlayUI.menuPanel.gbtnMute 2
    expect frame @level.settingMc.gbtnMute 2
    expect store bgsoundon false
    mark
    tap @level.settingMc.gbtnMute
    expect frame @level.mcGamePlayUI.menuPanel.gbtnMute 1
    expect frame @level.settingMc.gbtnMute 1
    expect store bgsoundon true
    expect played hostMusic
    mark
    tap @level.settingMc.gbtnMute1
    expect frame @level.mcGamePlayUI.menuPanel.gbtnMute1 2
    expect frame @level.settingMc.gbtnMute1 2
    expect store effctsound false
    tap @level.mcGamePlayUI.menuPanel.gbtnMute1
    expect frame @level.settingMc.gbtnMute1 1
    expect store effctsound true
  )");
}

TEST_F(LevelRoadTest, TheBackKeyMessageFollowsWhereTheLevelStands) {
  toSelection();
  // With no level loaded the panel shows its first page, and a second press of the key closes it.
  play(R"(
    key back
    expect visible @shell.exit_panel
    expect frame @shell.exit_panel.mc 1
    key back
    expect hidden @shell.exit_panel
  )");
  openLevel(1);
  // The second page stands for a level without progress, on its title page as well as in play.
  // After three steps the third page shows what is left: 100 less 30 gives 70.
  play(R"(
    key back
    expect frame @shell.exit_panel.mc 2
    tap @shell.exit_panel.enter_inside
    expect hidden @shell.exit_panel
    tap @level.playBtn
    key back
    expect frame @shell.exit_panel.mc 2
    key back
    tap @level.step
    tap @level.step
    tap @level.step
    key back
    expect frame @shell.exit_panel.mc 3
    expect text @shell.exit_panel.mc.mc.progress_text 70
    tap @shell.exit_panel.exit_btn
    expect label @shell selectionLevel
    expect hidden @shell.exit_panel
  )");
  // Leaving through the exit panel saves the progress, just as the level's own Home button does.
  EXPECT_EQ(stored().get("PROGRESS_COUNT").at(1).toInt(), 30);
  // The rating popup, on either page, is closed by the key, which then opens
  // no exit panel; the next key does.
  call([&] { shell().rateuspanell(); });
  play(R"(
    key back
    expect hidden @shell.mc_special25
    expect hidden @shell.exit_panel
  )");
  call([&] { shell().rateuspanell(); });
  play(R"(
    tap @shell.mc_special25.email_btn
    expect frame @shell.mc_special25 2
    key back
    expect hidden @shell.mc_special25
    expect hidden @shell.exit_panel
    key back
    expect visible @shell.exit_panel
    key back
    expect hidden @shell.exit_panel
  )");
  // None of the key presses so far may have ended the app, not even those that found a popup to
  // close.
  EXPECT_FALSE(game().exited());
  // With no level loaded, Leave ends the app.
  play(R"(
    key back
    expect frame @shell.exit_panel.mc 1
    tap @shell.exit_panel.exit_btn
  )");
  EXPECT_TRUE(game().exited());
}

TEST_F(LevelRoadTest, ALanguageChangeInALevelHandsTheLevelOverAgain) {
  toSelection();
  openLevel(1);
  // The level has one step of progress, 10, when its language button is pressed. Choosing the new
  // language and continuing brings the level back to its title page, with its texts on their
  // german labels.
  play(R"(
    tap @level.playBtn
    tap @level.step
    tap @level.langBtn
    expect label @shell LangBg
    tap @shell.Lmc.LangPanel.l4
    mark
    tap @shell.Lmc.LangPanel.Titlecontinue
    expect label @level start
    expect label @level.Ttxt1 german
    expect label @level.playBtn german
    expect event LANGUAGE ITEM_ID=german
  )");
  EXPECT_TRUE(shell().level()->visible);
  EXPECT_EQ(shell().commonObj->Language, "german");
  EXPECT_EQ(shell().levelHost()->bbj.get("procount").toInt(), 10) << "the record in progress is handed over again";
  // The level runs on over the language screen, which takes no presses then;
  // the next language change shows it again.
  play("expect label @shell LangBg\nexpect hidden @shell.Lmc\n");
  // Called directly because the level covers the language screen. This time the level must be
  // hidden, or the panel could not be pressed.
  call([&] { shell().langfun(); });
  play("expect visible @shell.Lmc.LangPanel.Titlecontinue\n");
  EXPECT_FALSE(shell().level()->visible);
  // Continuing without another choice hands the level back too, and hides the panel again.
  play("tap @shell.Lmc.LangPanel.Titlecontinue\nexpect label @level start\nexpect hidden @shell.Lmc\n");
}

TEST_F(LevelRoadTest, TheLinkConfirmationOpensOnlyWhatItsOpenerArmed) {
  toSelection();
  // Declining the store-page prompt must open nothing.
  play(R"(
    key back
    tap @shell.exit_panel.rate_btn
    expect visible @shell.askpanel
    expect frame @shell.askpanel.txt1 1
    tap @shell.askpanel.no
    expect hidden @shell.askpanel
  )");
  EXPECT_TRUE(opened().empty());
  // A text-link prompt, declined; then a store-page prompt, accepted.
  call([&] {
    // A declined link must not linger: the prompt accepted next has to open the store page and not
    // this address.
    shell().UrlSGet1 = "https://promo.example/game";
    shell().askFun1();
  });
  play("tap @shell.askpanel.no\ntap @shell.exit_panel.rate_btn\ntap @shell.askpanel.yes\n");
  ASSERT_EQ(opened().size(), 1u);
  EXPECT_EQ(opened()[0], shell().context().settings.get("storePage"));
  // The link is used up by the press, so the later Yes without an opener finds nothing and the
  // count of opened pages stays at 1.
  EXPECT_EQ(shell().UrlGet, "");
  // Yes with no link only closes.
  call([&] { shell().askFun(); });
  play("tap @shell.askpanel.yes\nexpect hidden @shell.askpanel\n");
  EXPECT_EQ(opened().size(), 1u);
}

TEST_F(LevelRoadTest, TheFeedbackMailIsPercentEncoded) {
  toSelection();
  shell().subj = "Vortalis & you";
  shell().MySpecs = "line one\nline two";
  // Both searches must end at the same place, so the subject starts with the encoded text. An &
  // left as it is would end the subject field early; it becomes %26, and a space becomes %20.
  EXPECT_EQ(shell().feedbackMailLink().find("subject=Vortalis%20%26%20you"), shell().feedbackMailLink().find("subject="));
  // A single line feed in the text becomes the pair %0D%0A, the line break that mailto links use.
  EXPECT_NE(shell().feedbackMailLink().find("body=line%20one%0D%0Aline%20two"), std::string::npos);
}

TEST_F(LevelRoadTest, GetClassRaisesForANameNoPackageDefines) {
  toSelection();
  // An unknown name raises an error instead of giving back something empty that would fail later.
  EXPECT_THROW(shell().getClass("NoSuchSymbol"), platform::RuntimeError);
  // Two calls for one name give two different results, so callers cannot compare them to learn
  // whether they stand for the same symbol.
  EXPECT_NE(shell().getClass("setting_mc"), shell().getClass("setting_mc"));
}

TEST_F(LevelRoadTest, TheDeveloperServerSwitchChangesTheLevelFolder) {
  // Must be set before toSelection launches the game; the server switch is then visible in the
  // settings panel.
  settings["developer"] = "true";
  toSelection();
  // Each press moves the switch on by one frame. At the second server offlinecount is 0, so no
  // level counts as shipped and all have to be fetched.
  play(R"(
    tap @shell.Homebtn
    tap @shell.setting_mc1
    expect visible @shell.settingPanels.server
    expect frame @shell.settingPanels.server 1
    tap @shell.settingPanels.server
    expect frame @shell.settingPanels.server 2
    expect shell offlinecount 0
    tap @shell.settingPanels.server
    expect frame @shell.settingPanels.server 3
  )");
  EXPECT_EQ(shell().srcUrl, shell().context().settings.get("levelFolderProduction"));
  EXPECT_EQ(shell().sharedobj3.get("serverno").toInt(), 3);
  // The store opened just levels 1 and 16, so level 25 is open because of the switch.
  EXPECT_TRUE(shell().isUnlocked(25));
}

// ---- the update check ---------------------------------------------------------------------------

struct UpdateCase {
  const char* name;
  // The version that the popup takes as the running app's own.
  const char* own;
  const char* xml;
  bool offered;
};

class UpdateCheckTest : public LevelRoadTest, public ::testing::WithParamInterface<UpdateCase> {};

TEST_P(UpdateCheckTest, VersionsCompareAsNumbers) {
  const UpdateCase& c = GetParam();
  writeStore(Value::object({{"tcoin", 0}, {"LangPanelSaw", true}}));
  toFirstScreen("Title");
  auto* popup = dynamic_cast<vortalis::Symbol14copy4_122*>(shell().getChildByName("updatePopup"));
  ASSERT_NE(popup, nullptr);
  // Setting the version and feeding the answer directly leaves the network out, so just the
  // comparison is tested.
  call([&] {
    popup->version = c.own;
    popup->processXML(c.xml);
  });
  EXPECT_EQ(popup->visible, c.offered);
  EXPECT_EQ(shell().IsUpdateClicked, c.offered);
}

// Versions are read as decimal numbers: 1.10 is 1.1, which is less than 1.9, so nothing is
// offered. Text with two dots is no number and offers nothing either, and neither do an answer
// without the tessorv7 element or one that is cut off.
INSTANTIATE_TEST_SUITE_P(
    Cases, UpdateCheckTest,
    ::testing::Values(UpdateCase{"Newer", "1.9", "<v><tessorv7 id=\"2.0\"/><tessorv8 id=\"0\"/></v>", true},
                      UpdateCase{"TenthsAreDecimals", "1.9", "<v><tessorv7 id=\"1.10\"/></v>", false},
                      UpdateCase{"TwoDotsAreNoNumber", "1.5.2", "<v><tessorv7 id=\"1.5.3\"/></v>", false},
                      UpdateCase{"Equal", "2.0", "<v><tessorv7 id=\"2.0\"/></v>", false},
                      UpdateCase{"NoElement", "1.9", "<v><tessorv8 id=\"3\"/></v>", false},
                      UpdateCase{"NotXml", "1.9", "<v><tessorv7", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The update file is a version number: it is read only over HTTPS and only
// when it is small.
TEST_F(LevelRoadTest, TheUpdateCheckReadsOnlyASmallAnswerOverHttps) {
  testing_support::HttpsServer server;
  settings["caFile"] = server.caFile();
  settings["assetServer"] = server.url("/");
  // Both elements carry the same high number, so a file that was read gives 99 whichever of them
  // is used.
  const std::string newer = "<v><tessorv7 id=\"99\"/><tessorv8 id=\"99\"/></v>";
  server.serve("/plain/vortalis.xml", newer);
  struct Case {
    const char* label;
    testing_support::Route route;
    bool read;
  };
  // The redirect leads to the same content over plain HTTP, and the large answer has the same
  // version at its start with 65536 characters of padding behind it. Each is thus refused for its
  // transport or size and not for its content.
  const Case cases[] = {
      {"a small answer", {.body = newer}, true},
      {"redirected to http:", {.redirectTo = server.plainUrl("/plain/vortalis.xml")}, false},
      {"a large answer", {.body = "<v><tessorv7 id=\"99\"/><tessorv8 id=\"99\"/><!--" + std::string(64 << 10, 'x') + "--></v>"},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Each case needs a launch of its own, and the store is rewritten while no game is running.
    driver.reset();
    writeStore(Value::object({{"tcoin", 0}, {"LangPanelSaw", true}}));
    server.serve("/verxml/vortalis.xml", c.route);
    // The server counts hits across all cases, so the request of this launch shows only as a rise
    // over the count taken here.
    int hits = server.hits("/verxml/vortalis.xml");
    toFirstScreen("Title");
    // Title can appear before the answer has been dealt with, so the result is looked at a little
    // later.
    play("wait 500\n");
    EXPECT_GT(server.hits("/verxml/vortalis.xml"), hits) << "the update file was not asked for";
    EXPECT_EQ(shell().version1, c.read ? "99" : "");
  }
  EXPECT_EQ(server.hits("/plain/vortalis.xml"), 0) << "the redirect to http: was followed";
}

TEST_F(LevelRoadTest, TheUpdateRewardIsClaimedOnce) {
  // The stored flag says that the player went to fetch an update in an earlier run; the reward
  // depends on it.
  writeStore(Value::object({{"tcoin", 0}, {"LangPanelSaw", true}, {"IsUpdateClicked", true}}));
  toFirstScreen("Title");
  auto* popup = dynamic_cast<vortalis::Symbol14copy4_122*>(shell().getChildByName("updatePopup"));
  ASSERT_NE(popup, nullptr);
  std::string own = shell().CurrentVer;
  // The server's version equals the running one, which together with the flag means that the
  // update has been installed.
  call([&] { popup->processXML("<v><tessorv7 id=\"" + own + "\"/></v>"); });
  // Claiming adds 10 to the 100 coins at the start and clears the flag in the store, so a later
  // start has no reward left to offer.
  play(R"(
    expect visible @shell.rewardPanel
    tap @shell.rewardPanel.claim
    expect hidden @shell.rewardPanel
    expect store IsUpdateClicked false
    expect store TotalHintCount 110
  )");
}

}  // namespace
}  // namespace shell_test
