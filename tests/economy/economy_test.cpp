// The coin economy: the balance and its displays, the earn-coins panel, the
// paid help that levels ask for, the gift box and the adverts. Help calls are
// made the way a level makes them, from a small stand-in level on the shell's
// stage, and answered through their callbacks.
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/embedded.hpp"
#include "platform/json.hpp"
#include "platform/runtime.hpp"
#include "tests/shell/fixture.hpp"

namespace shell_test {
namespace {

using platform::Clip;
using platform::Value;

std::string json(const Value& v) { return platform::toJsonText(v); }

// The nesting gives the paths the tests use: the host holds gamecontainer, which holds gameMc and
// ui. Each label has a frame of its own and every frame is a stop. HideMc and num_text start
// hidden, so a test that finds them visible knows that a payment showed them.
constexpr const char kLevelArt[] = R"({"package": "economy_test", "symbols": [
 {"name": "FxGame", "frames": 5, "labels": {"empty": 1, "start": 2, "inst": 3, "main1": 4, "cong": 5},
  "stops": [1, 2, 3, 4, 5], "rect": [0, 0, 1920, 960], "fill": "#203020",
  "children": [{"name": "HideMc", "symbol": "FxBlock", "visible": false}]},
 {"name": "FxBlock", "rect": [0, 0, 100, 100], "fill": "#000000"},
 {"name": "FxUI", "children": [{"name": "num_text", "symbol": "FxNum", "x": 900, "y": 400, "visible": false}]},
 {"name": "FxNum", "children": [{"name": "txt", "symbol": "FxNumText"}]},
 {"name": "FxNumText", "type": "text", "rect": [0, 0, 100, 40], "text": "0"},
 {"name": "FxLevel", "class": "FxLevel", "children": [{"name": "gameMc", "symbol": "FxGame", "stopped": true},
                                                    {"name": "ui", "symbol": "FxUI"}]},
 {"name": "FxHost", "class": "FxHost", "children": [{"name": "gamecontainer", "symbol": "FxLevel"}]}
]})";

// A level that counts the shell's calls instead of drawing anything. Both counters start at zero
// with each new instance, so a test can compare them with exact numbers after enterLevel.
class FxLevel : public vortalis::LevelBase {
 public:
  // The HUD clip is looked up by its name in the art; renaming "ui" there would leave this pointer
  // null.
  FxLevel() { mcGamePlayUI = dynamic_cast<Clip*>(getChildByName("ui")); }
  void SupFun() override { ++supFuns; }
  void updateCoins() override { ++coinRefreshes; }
  int supFuns = 0, coinRefreshes = 0;
};

class FxHost : public vortalis::LevelHostBase {
 public:
  void getAccess(Clip*, const Value&, const std::string&, int32_t) override {}
};

class EconomyTest : public ShellTest {
 protected:
  // The fixture gives up its own reference to the level before the base class tears down, so this
  // member is not what keeps the clips alive during that step.
  void TearDown() override {
    host.reset();
    ShellTest::TearDown();
  }
  void startOnTitle(std::initializer_list<std::pair<std::string, Value>> keys = {}) {
    Value store = Value::object({{"tcoin", 0}, {"LangPanelSaw", true}});
    // Keys given by a test are set after the defaults, so they can replace them. The store has to
    // be written before the first screen is reached, because the shell starts from it.
    for (const auto& [k, v] : keys) store.set(k, v);
    writeStore(store);
    toFirstScreen("Title");
  }
  // Runs code as a callback of the loop would.
  void call(const std::function<void()>& fn) {
    // The settle comes after the invoke, so an expectation placed after call() sees the state once
    // the loop has settled, not the state in the middle of the callback.
    rt().invoke("test", fn);
    rt().settle();
  }
  // Puts the stand-in level n on the stage at a playing scene.
  FxLevel& enterLevel(int n, double coins) {
    // The order matters: the classes and art are registered before the host is created from them,
    // and the host is on the stage and known to the shell before the level's clip is moved. The
    // balance is assigned without updateCoins, so the displays are not refreshed here and the
    // level's counters stay at zero.
    call([&] {
      // The size leaves out the literal's closing null byte, so the JSON text ends at its last
      // brace.
      static const platform::EmbeddedFile art{"economy_test.json", kLevelArt, sizeof(kLevelArt) - 1};
      auto& classes = rt().classes();
      // A second enterLevel in the same runtime finds FxHost registered and goes straight to
      // creating a new host.
      if (!classes.has("FxHost")) {
        classes.registerClip<FxHost>("FxHost", "economy_test");
        classes.registerClip<FxLevel>("FxLevel", "economy_test");
        classes.registerArt(art, "economy_test");
      }
      host = classes.create<FxHost>("FxHost");
      shell().mc("MC1").addChild(host);
      shell().MainRefMc = host.get();
      shell().ssst = shell().walkNO = shell().WalkThrough_url_no = n;
      shell().TotalHintCount = coins;
      // On "main1" the shell treats the game as running; on "start" or "empty" updateCoins would
      // not reach the level at all.
      level().playClip()->gotoAndStop("main1");
    });
    return level();
  }
  // Valid only between enterLevel and leaveLevel, since host is null outside that span and is
  // dereferenced unchecked.
  FxLevel& level() { return *dynamic_cast<FxLevel*>(host->gamecontainer()); }
  // Takes the level away in the same terms enterLevel put it there: off the stage, then out of the
  // shell's reference. The fixture's own pointer goes last, after the loop has settled, so
  // references from enterLevel must not be used afterwards.
  void leaveLevel() {
    call([&] {
      shell().mc("MC1").removeChild(host.get());
      shell().MainRefMc = nullptr;
    });
    host.reset();
  }
  // A callback that records its answers.
  vortalis::HelpAnswer recorder(std::vector<bool>& answers) {
    // The vector is captured by reference and must outlive the last answer. Its length counts the
    // answers, so a callback that ran twice would show up as a second entry.
    return [&answers](bool granted) { answers.push_back(granted); };
  }

  std::shared_ptr<FxHost> host;
};

// ---- coins and their displays ----------------------------------------------------------------

TEST_F(EconomyTest, EveryCoinDisplayShowsTheBalanceAndTheStoreIsWritten) {
  startOnTitle();
  // A store with tcoin 0 still starts with 100 coins, and the start leaves tcoin itself at 0.
  // Later tests that do not enter a level count from this 100.
  EXPECT_EQ(shell().TotalHintCount, 100);
  EXPECT_EQ(stored().get("tcoin").toInt(), 0);
  call([&] {
    shell().TotalHintCount = 42;
    shell().updateCoins();
  });
  play(R"(
    expect text @shell.coins_mc.txtCoins 42
    expect text @shell.Emc1.mcEarnCoins.mcEarnCoins.TtxtCoins1 42
    expect store TotalHintCount 42
  )");
  FxLevel& l = enterLevel(3, 42);
  call([&] { shell().updateCoins(); });
  EXPECT_EQ(l.supFuns, 1);
  EXPECT_EQ(l.coinRefreshes, 1);
  // Not on the labels where no game runs; "inst" still counts as running,
  // and the completion screen's reward shows on the HUD below it too.
  for (const char* label : {"start", "empty", "cong", "inst"})
    call([&] {
      // From 1 and 1: "start" and "empty" add nothing, "cong" adds a coin refresh, and "inst" adds
      // one to both. That makes 2 SupFun calls and 3 coin refreshes.
      l.playClip()->gotoAndStop(label);
      shell().updateCoins();
    });
  EXPECT_EQ(l.supFuns, 2);
  EXPECT_EQ(l.coinRefreshes, 3);
}

// The earn panel reads as a page: every text of it says something of its own
// (none repeats another as a stand-in would), each of its language clips can
// be read, and nothing is left in English in another language.
class EarnPanelTest : public EconomyTest, public ::testing::WithParamInterface<std::pair<const char*, int>> {};

TEST_P(EarnPanelTest, EachTextOfTheEarnPanelIsItsOwnAndReadable) {
  const auto& [code, index] = GetParam();
  startOnTitle({{"Language", code}, {"str3", index}});
  play("tap @shell.mcearn\nwait 500\n");
  Clip& panel = *dynamic_cast<Clip*>(shell().find("Emc1.mcEarnCoins.mcEarnCoins"));
  // Grouping by the shown text turns a repeated text into an entry with two or more names, and the
  // failure message can then list each field that shows it.
  std::map<std::string, std::vector<std::string>> byText;
  std::set<const platform::DisplayObject*> read;
  for (const auto& t : readableTexts(panel)) {
    byText[t.text].push_back(t.name);
    // Every ancestor of a readable text is marked too, so a clip counts as read when the text lies
    // anywhere below it, not just when it is the text field itself.
    for (const platform::DisplayObject* o = t.object; o; o = o->parent()) read.insert(o);
  }
  for (const auto& [shown, names] : byText) {
    std::string where;
    for (const auto& n : names) where += " " + n;
    EXPECT_EQ(names.size(), 1u) << code << ": \"" << shown << "\" shown by" << where;
    // The code is a const char*, so it is made a string first; comparing it directly would compare
    // addresses.
    if (std::string(code) != "english") {
      EXPECT_NE(shown, "Earn coins") << where;
    }
  }
  std::vector<platform::DisplayObject*> clips;
  // Eight LEtxt clips and two parts on each of two faces make twelve clips that must each hold
  // something readable.
  for (int k = 1; k <= 8; ++k) clips.push_back(&panel.child("LEtxt" + std::to_string(k)));
  for (const char* face : {"face_mc", "face_mc1"})
    for (const char* part : {"Mc1", "Mc2"}) clips.push_back(&panel.mc(face).child(part));
  for (platform::DisplayObject* c : clips) EXPECT_TRUE(read.count(c)) << code << ": " << c->path() << " is not read";
}

// Each pair gives a language's code and its number, stored under "Language" and "str3"; the two
// must belong together. The code also becomes the test's name suffix, so it may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Languages, EarnPanelTest,
                         ::testing::Values(std::pair<const char*, int>{"english", 1},
                                           std::pair<const char*, int>{"arabic", 2},
                                           std::pair<const char*, int>{"german", 4},
                                           std::pair<const char*, int>{"japanese", 14},
                                           std::pair<const char*, int>{"thailand", 23}),
                         [](const auto& info) { return std::string(info.param.first); });

// ---- hints ---------------------------------------------------------------------------------

TEST_F(EconomyTest, AHintIsPaidOnceAndIsFreeAfterwards) {
  startOnTitle();
  FxLevel& l = enterLevel(1, 5);
  std::vector<bool> answers;
  // The key under which a hint is remembered is the level number followed by the hint number, so
  // level 1 and hint 23 give "123". The balance of exactly 5 is enough and goes to 0.
  call([&] { shell().deductHintPuzzleCoins(recorder(answers), 1, 23, 0); });
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_EQ(shell().TotalHintCount, 0);
  EXPECT_EQ(json(stored().get("SarrShownHint")), R"(["123"])");
  EXPECT_EQ(shell().SpentCount.at(1).toInt(), 5);
  EXPECT_FALSE(shell().mcHintPuzzleContainer->visible);
  play(R"(
    expect visible @level.HideMc
    expect text @shell.MC1.*.gamecontainer.ui.num_text.txt 5
    wait 1100
    expect hidden @shell.MC1.*.gamecontainer.ui.num_text
    expect hidden @level.HideMc
  )");
  // A lower bound, because the payment may refresh the HUD more than once.
  EXPECT_GE(l.supFuns, 1);
  // Level 12's hint 3 has the same key, so it is free.
  call([&] {
    // The balance is set to exactly one hint's price, so a wrong charge would be possible and
    // would show as 0.
    shell().TotalHintCount = 5;
    shell().ssst = 12;
    shell().deductHintPuzzleCoins(recorder(answers), 12, 3, 0);
  });
  EXPECT_EQ(answers, (std::vector<bool>{true, true}));
  EXPECT_EQ(shell().TotalHintCount, 5);
  // A close-up hint goes on the other list and is not counted as spent.
  call([&] {
    shell().TotalHintCount = 7;
    shell().deductHintPuzzleCoins(recorder(answers), 12, 3, 4);
  });
  // 7 - 5 = 2: the key "123" is already on SarrShownHint, but the last argument 4 selects
  // ZSarrShownHint, where it is new, so the hint is charged.
  EXPECT_EQ(shell().TotalHintCount, 2);
  EXPECT_EQ(json(shell().ZSarrShownHint), R"(["123"])");
  EXPECT_EQ(shell().SpentCount.at(12).toInt(), 0);
}

TEST_F(EconomyTest, AHintWithoutEnoughCoinsIsPaidFromARewardedVideo) {
  startOnTitle();
  // One coin short of the price of 5, so the request stays open without an answer and the panel
  // shows its second frame.
  enterLevel(1, 4);
  std::vector<bool> answers;
  call([&] { shell().deductHintPuzzleCoins(recorder(answers), 1, 2, 0); });
  EXPECT_TRUE(answers.empty());
  play(R"(
    expect visible @shell.Hmc1.*.mcHintPuzzle
    expect frame @shell.Hmc1.*.mcHintPuzzle 2
    tap @shell.Hmc1.*.mcHintPuzzle.btnConfirm
    expect hidden @shell.Hmc1.*
    expect visible @shell.Emc1.mcEarnCoins
    expect shell LevelID 7
    expect shell selectedState 7
    tap @shell.Emc1.mcEarnCoins.mcEarnCoins.mcWatchVideo
    service ads loaded rewarded
    service ads reward
    service ads close rewarded
  )");
  // 4 + 5, the hint paid at once: 4 remain and the earn panel has closed.
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_EQ(shell().TotalHintCount, 4);
  EXPECT_FALSE(shell().mcEarnCoins->visible);
  // The pending request is cleared along with the payment, so a later reward has no hint left to
  // pay.
  EXPECT_EQ(shell().LevelID, 0);
}

TEST_F(EconomyTest, ClosingTheHintPanelAnswersFalse) {
  startOnTitle();
  enterLevel(1, 0);
  std::vector<bool> answers;
  call([&] { shell().deductHintPuzzleCoins(recorder(answers), 1, 2, 0); });
  play("tap @shell.Hmc1.*.mcHintPuzzle.btnClose\n");
  // One false and no more: closing ends the request, unlike the earn panel's Close in the skip and
  // video tests, which gives no answer.
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_FALSE(shell().mcHintPuzzleContainer->visible);
  EXPECT_EQ(shell().TotalHintCount, 0);
}

// ---- puzzle skips ------------------------------------------------------------------------------

TEST_F(EconomyTest, ASkipAsksFirstCostsFiveAndTheBoxTurnsTheQuestionOff) {
  startOnTitle();
  FxLevel& l = enterLevel(1, 12);
  std::vector<bool> answers;
  // Set by hand so that the test can see the paid skip clear it.
  l.pausevar = true;
  call([&] { shell().deductSkipPuzzleCoins(recorder(answers), 1, 7); });
  play(R"(
    expect frame @shell.Smc1.*.mcSkipPuzzle 1
    tap @shell.Smc1.*.mcSkipPuzzle.chk_box
    expect frame @shell.Smc1.*.mcSkipPuzzle.chk_box 2
    expect store dontshow_skipvar true
    tap @shell.Smc1.*.mcSkipPuzzle.btnConfirm
  )");
  // 5 coins on level 1 although its threshold is 0.
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_EQ(shell().TotalHintCount, 7);
  EXPECT_FALSE(l.pausevar);
  // Skips have a list of their own with the same kind of key, level 1 and puzzle 7 giving "17".
  // Unlike a video, a skip is also added to the level's SpentCount.
  EXPECT_EQ(json(stored().get("SSKarrShownHint")), R"(["17"])");
  EXPECT_EQ(shell().SpentCount.at(1).toInt(), 5);
  // The question is off now: the next skip is paid at once.
  call([&] { shell().deductSkipPuzzleCoins(recorder(answers), 1, 8); });
  EXPECT_EQ(answers, (std::vector<bool>{true, true}));
  EXPECT_EQ(shell().TotalHintCount, 2);
}

TEST_F(EconomyTest, ASkipWithoutCoinsLeadsToTheEarnPanelAndComesBack) {
  startOnTitle();
  FxLevel& l = enterLevel(17, 4);
  std::vector<bool> answers;
  call([&] { shell().deductSkipPuzzleCoins(recorder(answers), 17, 1); });
  // The skip panel stays visible under the earn panel, whereas the hint panel hides when its
  // Confirm is tapped. The request therefore survives the visit to the earn panel.
  play(R"(
    expect frame @shell.Smc1.*.mcSkipPuzzle 2
    tap @shell.Smc1.*.mcSkipPuzzle.btnConfirm
    expect visible @shell.Smc1.*
    expect visible @shell.Emc1.mcEarnCoins
    expect shell selectedState 1
  )");
  // Closing with too few coins for level 17's threshold of 5 changes nothing more.
  play("tap @shell.Emc1.mcEarnCoins.mcEarnCoins.btnClose\n");
  EXPECT_TRUE(answers.empty());
  // Closing the skip panel answers false and unpauses.
  l.pausevar = true;
  play("tap @shell.Smc1.*.mcSkipPuzzle.btnClose\n");
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_FALSE(l.pausevar);
  // A reward while the skip panel waits brings the balance to 9 and offers the skip again.
  call([&] { shell().deductSkipPuzzleCoins(recorder(answers), 17, 1); });
  // Here btnConfirm1 goes to the video directly, and the advert closes before the reward arrives.
  // The reward must still count in that order and bring the panel back to its first frame.
  play(R"(
    tap @shell.Smc1.*.mcSkipPuzzle.btnConfirm1
    service ads loaded rewarded
    service ads close rewarded
    service ads reward
    expect frame @shell.Smc1.*.mcSkipPuzzle 1
    expect visible @shell.Smc1.*
  )");
  // 4 + 5 = 9. A balance of 4 would mean the skip had been paid by the reward itself; it still
  // needs a Confirm.
  EXPECT_EQ(shell().TotalHintCount, 9);
}

// ---- solution videos -------------------------------------------------------------------------

struct VideoCase {
  int level;
  // The price expected for this level, not a value handed to the shell.
  int price;
  int coins = 10;  // the balance before
};

class VideoPriceTest : public EconomyTest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(VideoPriceTest, AVideoIsConfirmedPaidAndAnsweredAfterTheFloatingText) {
  const VideoCase& c = GetParam();
  startOnTitle();
  enterLevel(c.level, c.coins);
  std::vector<bool> answers;
  call([&] { shell().deductvideoPuzzleCoins(recorder(answers), c.level, 4); });
  // With enough coins the video panel stays hidden and the question appears on askpanel, even when
  // the price is 0. The floating number must equal the price, so a free video shows 0.
  play(R"(
    expect hidden @shell.Vmc1.*
    expect visible @shell.askpanel
    expect frame @shell.askpanel.txt1 2
    tap @shell.askpanel.yes
    expect text @shell.MC1.*.gamecontainer.ui.num_text.txt )" + std::to_string(c.price) + R"(
    wait 500
  )");
  // The answer waits for the floating text: nothing yet after 500 ms, exactly one true after 1100
  // ms.
  EXPECT_TRUE(answers.empty());
  play("wait 600\n");
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_EQ(shell().TotalHintCount, c.coins - c.price);
  // A free video is recorded like a paid one: level 14 with video 4 gives "144" at a price of 0.
  // No video adds to SpentCount.
  EXPECT_EQ(json(shell().SPVarrShownHint), "[\"" + std::to_string(c.level) + "4\"]");
  EXPECT_EQ(shell().SpentCount.at(c.level).toInt(), 0);
}

// The prices do not simply rise with the level: 9 and 17 cost 2 while 14 between them is free.
INSTANTIATE_TEST_SUITE_P(Levels, VideoPriceTest,
                         ::testing::Values(VideoCase{1, 0}, VideoCase{5, 1}, VideoCase{9, 2}, VideoCase{14, 0},
                                           VideoCase{17, 2},
                                           // A price equal to the balance is paid, down to level 1's free
                                           // video at no coins.
                                           VideoCase{1, 0, 0}, VideoCase{9, 2, 2}));

TEST_F(EconomyTest, ADeclinedVideoLeavesTheNextPageToBeAskedFor) {
  startOnTitle();
  enterLevel(5, 0);
  std::vector<bool> answers;
  // Too few coins: the not-enough view; its Confirm goes to the earn panel in state 11,
  // whose Close ends the request without an answer.
  call([&] { shell().deductvideoPuzzleCoins(recorder(answers), 5, 1); });
  play(R"(
    expect frame @shell.Vmc1.*.mcVideoPuzzle 2
    tap @shell.Vmc1.*.mcVideoPuzzle.btnConfirm
    expect shell selectedState 11
    tap @shell.Emc1.mcEarnCoins.mcEarnCoins.btnClose
  )");
  EXPECT_TRUE(answers.empty());
  // Declined confirmation: no answer, and the level's page is asked for once more.
  call([&] {
    shell().TotalHintCount = 3;
    shell().deductvideoPuzzleCoins(recorder(answers), 5, 1);
  });
  play("tap @shell.askpanel.no\n");
  EXPECT_TRUE(answers.empty());
  // Declining leaves this flag set, and it makes the next NativerUrl ask before it opens the page.
  // Opening the page costs nothing, so the balance stays at 3, and the flag is cleared.
  EXPECT_TRUE(shell().videoB);
  call([&] { shell().NativerUrl("https://videos.example/5"); });
  play(R"(
    expect frame @shell.askpanel.txt1 1
    mark
    tap @shell.askpanel.yes
    expect opened https://videos.example/5
  )");
  EXPECT_EQ(shell().TotalHintCount, 3);
  EXPECT_FALSE(shell().videoB);
}

// ---- the level skip ---------------------------------------------------------------------------

TEST_F(EconomyTest, ALevelSkipCostsFiveEveryTime) {
  startOnTitle();
  enterLevel(3, 10);
  std::vector<bool> answers;
  // The question must come up on both rounds: having paid once neither makes the next skip free
  // nor turns the question off. 10 - 5 - 5 leaves 0, and SpentCount adds up to 10.
  for (int i = 0; i < 2; ++i) {
    call([&] { shell().deductSkiplevelkeys(1, recorder(answers)); });
    play(R"(
      expect visible @shell.Lskip.*.mcSkiplevel
      expect frame @shell.Lskip.* 1
      expect frame @shell.Lskip.*.mcSkiplevel 1
      tap @shell.Lskip.*.mcSkiplevel.btnConfirm
    )");
  }
  EXPECT_EQ(answers, (std::vector<bool>{true, true}));
  EXPECT_EQ(shell().TotalHintCount, 0);
  EXPECT_TRUE(shell().levelComplete);
  EXPECT_EQ(stored().get("levelSkipCount").toInt(), 2);
  EXPECT_EQ(shell().SpentCount.at(3).toInt(), 10);
}

TEST_F(EconomyTest, ALevelSkipWithoutCoinsResumesAsPlainEarning) {
  startOnTitle();
  FxLevel& l = enterLevel(3, 4);
  std::vector<bool> answers;
  call([&] { shell().deductSkiplevelkeys(1, recorder(answers)); });
  l.pausevar = true;
  // Going to the earn panel drops the skip request: the skip panel stays hidden after Close, the
  // level is unpaused, and the callback gets no answer, not even false.
  play(R"(
    expect frame @shell.Lskip.*.mcSkiplevel 2
    tap @shell.Lskip.*.mcSkiplevel.btnConfirm
    expect hidden @shell.Lskip.*
    expect shell selectedState 18
    tap @shell.Emc1.mcEarnCoins.mcEarnCoins.btnClose
    expect hidden @shell.Lskip.*
  )");
  EXPECT_FALSE(l.pausevar);
  EXPECT_TRUE(answers.empty());
  EXPECT_FALSE(shell().levelComplete);
}

// ---- a level that has been left ---------------------------------------------------------------

TEST_F(EconomyTest, AnswersForALevelThatWasLeftAreDroppedAndTheCoinsStillCount) {
  startOnTitle();
  enterLevel(2, 0);
  std::vector<bool> answers;
  call([&] { shell().deductHintPuzzleCoins(recorder(answers), 2, 6, 0); });
  play(R"(
    tap @shell.Hmc1.*.mcHintPuzzle.btnConfirm
    tap @shell.Emc1.mcEarnCoins.mcEarnCoins.mcWatchVideo
    service ads loaded rewarded
  )");
  // The player leaves the level while the video plays.
  leaveLevel();
  // The reward arrives when the shell has no level any more. The 5 coins are kept and not spent on
  // the waiting hint, which would have left 0 and put "26" on the list.
  play(R"(
    service ads reward
    service ads close rewarded
  )");
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(shell().TotalHintCount, 5);
  EXPECT_EQ(shell().LevelID, 0);
  EXPECT_FALSE(shell().mcHintPuzzleContainer->visible);
  EXPECT_EQ(json(shell().SarrShownHint), "[]");
}

// ---- the daily gift box --------------------------------------------------------------------------

namespace gift {

class GiftTest : public EconomyTest {
 protected:
  // The loop's clock, not the machine's, so "service clock" steps in a script move it too.
  double now() { return rt().loop().wallClockMs(); }
  // Brackets around each field keep the spaces visible: fields above zero end in a space in the
  // hours and minutes, while a zero shows as a bare 00.
  std::string timer(const std::string& path) {
    std::string t;
    for (const char* part : {"Ttxt1", "Ttxt2", "Ttxt3"})
      t += "[" + present(dynamic_cast<platform::TextField*>(shell().find(path + "." + part)), path + "." + part).text + "]";
    return t;
  }
};

TEST_F(GiftTest, ANewInstallationCountsDownFromTwentyFourHours) {
  startOnTitle();
  EXPECT_EQ(shell().GtaotalRtime, 86400);
  EXPECT_EQ(timer("GiftTimer"), "[24 ][00][00]");
  EXPECT_NEAR(stored().get("GsaveTime").toNumber(), now(), 100);
  play("wait 1000\n");
  // One tick after 86400 leaves 86399 s, which is 23 h, 59 min and 59 s.
  EXPECT_EQ(timer("GiftTimer"), "[23 ][59 ][59]");
  // 3725 s and 59 s left.
  call([&] {
    // GstimerT takes a second off before it writes the fields, so 3726 shows as 3725 s: 1 h, 2 min
    // and 5 s.
    shell().GtaotalRtime = 3726;
    shell().GstimerT();
  });
  EXPECT_EQ(timer("GiftTimer"), "[01 ][02 ][05]");
  call([&] {
    shell().GtaotalRtime = 60;
    shell().GstimerT();
  });
  EXPECT_EQ(timer("GiftTimer"), "[00][00][59]");
  // The gift button during the countdown shows the notice.
  play(R"(
    tap @shell.bonus
    expect visible @shell.mcGiftNotFound
    tap @shell.mcGiftNotFound.closeBtn
    expect hidden @shell.mcGiftNotFound
  )");
}

TEST_F(GiftTest, ARestartRecomputesTheCountdownAndASetBackClockCountsAsNoTime) {
  startOnTitle({{"GsaveTime", 0}});
  double start = stored().get("GsaveTime").toNumber();
  play("service clock +3600000\nrestart\n");
  toFirstScreen("Title");
  // Elapsed time is cut to whole seconds. With 3600 s gone this gives 86401 - 3600 - 1 = 82800, or
  // 23 hours.
  double expected = 86401 - std::floor((now() - start) / 1000) - 1;
  EXPECT_EQ(shell().GtaotalRtime, expected);
  EXPECT_EQ(stored().get("GsaveTime").toNumber(), start);
  // Set back before the start: a full day is shown, the start is kept.
  play("service clock -7200000\nrestart\n");
  toFirstScreen("Title");
  // One hour forward and two back put the clock about an hour before the start, so the elapsed
  // time is negative. The countdown is held at 86400 and does not grow beyond a day.
  EXPECT_EQ(shell().GtaotalRtime, 86400);
  EXPECT_EQ(stored().get("GsaveTime").toNumber(), start);
}

TEST_F(GiftTest, AReadyGiftOpensOnTheTitleAndTheClaimsFollowTheCycle) {
  startOnTitle();
  // Exactly 86400 s after the start the gift is ready at the next start.
  double start = stored().get("GsaveTime").toNumber();
  // Some time has already passed since the start, so the clock moves by the rest of the day only.
  // After 200 ms, for example, the step is 86399800 ms.
  play("service clock +" + std::to_string(static_cast<long long>(86400000 - (now() - start))) + "\nrestart\n");
  toFirstScreen("Title");
  EXPECT_TRUE(shell().isGiftBoxAvaiable);
  EXPECT_FALSE(shell().GiftInterval);
  play(R"(
    expect visible @shell.BonusBox
    expect hidden @shell.GiftTimer
    wait 500
  )");
  // While the box opens, Claim shows dimmed: it takes no press yet.
  Clip& box = shell().mc("BonusBox");
  EXPECT_LT(box.child("clm").alpha, 0.5);
  EXPECT_FALSE(box.child("clm").hasEventListener(platform::ev::mouseDown));
  play("waitfor frame @shell.BonusBox 56 5000\nexpect text @shell.BonusBox.r1 50\n");
  EXPECT_EQ(box.child("clm").alpha, 1.0);
  EXPECT_TRUE(box.child("clm").hasEventListener(platform::ev::mouseDown));
  play("tap @shell.BonusBox.clm\n");
  EXPECT_LT(box.child("clm").alpha, 0.5) << "claimed, it waits for the next gift";
  play("waitfor hidden @shell.BonusBox 5000\n");
  // 100 + 50 = 150. The claim also moves RewardStance from 1 to 2, sets up 60 as the next reward
  // and writes a new start time.
  EXPECT_EQ(shell().TotalHintCount, 150);
  EXPECT_EQ(shell().RewardStance, 2);
  EXPECT_EQ(shell().RandomBonus, 60);
  EXPECT_FALSE(shell().isGiftBoxAvaiable);
  EXPECT_NEAR(stored().get("GsaveTime").toNumber(), now(), 1000);
  play("wait 1000\n");
  EXPECT_EQ(shell().GtaotalRtime, 86400);
  // Positions 7 and 1 both pay 50.
  call([&] {
    // The call moves on by one position, and after 7 it goes round to 1 instead of 8.
    shell().RewardStance = 7;
    shell().LookInToRewardArr();
  });
  EXPECT_EQ(shell().RewardStance, 1);
  EXPECT_EQ(shell().RandomBonus, 50);
}

TEST_F(GiftTest, ADoubleUpPaysTheRewardAndTenMore) {
  startOnTitle({{"isGiftBoxAvaiable", true}, {"GofferTimeFinish", false}, {"GsaveTime", 1}});
  play(R"(
    expect hidden @shell.GiftTimer
    expect hidden @shell.bonus
    waitfor frame @shell.BonusBox 56 5000
    tap @shell.BonusBox.watchAD
    expect visible @shell.BonusBox.pros1
    service ads loaded rewarded
    wait 50
    mark
    service ads reward
    service ads close rewarded
    expect hidden @shell.BonusBox
  )");
  // 100 + 50 + 10 = 160. The cycle moves on by one position, as it does after a plain claim.
  EXPECT_EQ(shell().TotalHintCount, 160);
  EXPECT_EQ(shell().RewardStance, 2);
  EXPECT_FALSE(shell().isGiftBoxAvaiable);
  EXPECT_TRUE(shell().GofferTimeFinish);
  EXPECT_FALSE(shell().Addon_ADS);
}

}  // namespace gift

// ---- adverts -----------------------------------------------------------------------------------

TEST_F(EconomyTest, ARewardedVideoPaysOnceInEitherOrder) {
  startOnTitle();
  play("tap @shell.mcearn\n");
  for (const char* order : {"service ads reward\nservice ads close rewarded\n",
                            "service ads close rewarded\nservice ads reward\n"}) {
    // Read again in each round, because the first round's 5 coins are part of the second round's
    // starting balance. The earn panel is opened once and must stay open between the rounds.
    double before = shell().TotalHintCount;
    play(R"(
      tap @shell.Emc1.mcEarnCoins.mcEarnCoins.mcWatchVideo
      expect visible @shell.Emc1.mcEarnCoins.mcEarnCoins.pros1
      service ads loaded rewarded
      wait 50
      expect event REWARDED_AD_OPEN ITEM_ID=Shop_MC
      expect visible @shell.popupMc
    )" + std::string(order) + R"(
      expect hidden @shell.popupMc
      expect hidden @shell.Emc1.mcEarnCoins.mcEarnCoins.pros1
      expect visible @shell.Emc1.mcEarnCoins
    )");
    // Exactly 5 more, whichever of the two events comes first: paying on both would give 10.
    EXPECT_EQ(shell().TotalHintCount, before + 5);
  }
}

}  // namespace
}  // namespace shell_test
