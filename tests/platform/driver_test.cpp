// The headless driver, run against a small app built for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/app.hpp"
#include "platform/art.hpp"
#include "platform/headless/driver.hpp"
#include "platform/headless/services.hpp"
#include "platform/runtime.hpp"
#include "platform/storage.hpp"
#include "tests/support/temp_folder.hpp"

namespace {

using namespace platform;
namespace fs = std::filesystem;

// The scene stops on frame 1 and reaches "late" only on frame 3. The centre of "covered" is
// 850,150, the left edge of "cover", which lies above it. "outside" sits 300 to the right of a
// window that shows only 100. "ghost" is hidden, and "holder" is empty until the app fills it.
const char* const kArt = R"({
  "package": "drv",
  "symbols": [
    { "name": "Scene", "frames": 3, "labels": { "idle": 1, "busy": 2, "later": 3 }, "stops": [1, 3],
      "rect": [0, 0, 1920, 960],
      "children": [
        { "name": "btn", "symbol": "Box", "x": 100, "y": 100 },
        { "name": "panel", "symbol": "Panel", "x": 400, "y": 100 },
        { "name": "covered", "symbol": "Box", "x": 800, "y": 100 },
        { "name": "cover", "symbol": "Box", "x": 850, "y": 100 },
        { "name": "holder", "symbol": "Holder", "x": 1200, "y": 100 },
        { "name": "window", "symbol": "Window", "x": 100, "y": 500 },
        { "name": "caption", "symbol": "Caption", "x": 100, "y": 800 },
        { "name": "ghost", "symbol": "Box", "x": 1500, "y": 300, "visible": false },
        { "name": "late", "symbol": "Box", "span": [3, 3], "x": 1500, "y": 600 }
      ] },
    { "name": "Box", "rect": [0, 0, 100, 100] },
    { "name": "Panel", "rect": [0, 0, 200, 200],
      "children": [ { "name": "inner", "symbol": "Box", "x": 50, "y": 50 } ] },
    { "name": "Holder" },
    { "name": "Window", "rect": [0, 0, 100, 100], "clip": [0, 0, 100, 100],
      "children": [ { "name": "outside", "symbol": "Box", "x": 300, "y": 0 } ] },
    { "name": "Caption", "type": "text", "rect": [0, 0, 300, 40], "fill": "#f0f0f0", "text": "hello there" }
  ],
  "sounds": [ { "name": "beep" } ]
})";

// What the apps of one test saw, across restarts.
struct Shared {
  int launches = 0;
  int clicks = 0;
  bool throwOnClick = false;
  bool preventBack = false;
  // The frame count lets a test check that a long move is spread over consecutive frames.
  std::vector<std::pair<int64_t, Point>> moves;  // frame count, pointer
  std::vector<HeadlessServices*> services;
  std::vector<fs::path> dataDirs;
  // Set by a test before the launch; these are the values that "expect shell" looks up.
  std::map<std::string, Value> fields;
  std::map<std::string, std::string> settings;  // of the last launch
  bool namedAddressesOnly = false;
};

// No rectangle is given, so such a field measures 0 by 0, as the tree listing shows.
std::shared_ptr<TextField> textField(const std::string& name, const std::string& text) {
  auto t = std::make_shared<TextField>();
  t->name = name;
  t->text = text;
  return t;
}

class TestApp : public App {
 public:
  explicit TestApp(Shared& shared) : shared_(shared) {}

  // Runs at the first launch and again at each restart, with a new runtime but the same storage
  // folder and services. The symbols must be registered before the scene can be created from them.
  void launch(Runtime& rt, const LaunchOptions& options) override {
    storage_.emplace(options.dataDir);
    rt.classes().registerManifest(parseArtManifest(kArt, "driver_test"), "drv");
    auto scene = rt.classes().create<Clip>("Scene");
    scene->name = "scene";
    rt.stage().addChild(scene);
    scene_ = scene.get();

    ++shared_.launches;
    shared_.settings = options.settings;
    shared_.namedAddressesOnly = options.namedAddressesOnly;
    shared_.services.push_back(options.headlessServices);
    shared_.dataDirs.push_back(options.dataDir);
    // On an empty folder there is no "progress" yet, so the count starts from an empty object and
    // the first launch stores 1. A restart reads that back and stores 2.
    Value stored = storage_->readObject("progress").value_or(Value::object());
    storage_->writeObject("progress", Value::object({{"launches", stored.get("launches").toInt() + 1}}));

    // Three children without names of their own; only the lowest has "only".
    Clip& holder = scene->mc("holder");
    for (const char* text : {"first", "second", "third"}) {
      auto c = std::make_shared<Clip>();
      c->addChild(textField("t", text));
      // Only the first child gets it, while the holder is still empty. So "*.t" finds "third" in
      // the topmost child, but "*.only" has to go down to the lowest.
      if (holder.numChildren() == 0) c->addChild(textField("only", "only-first"));
      holder.addChild(c);
    }

    // A local copy of the pointer, because the click listener runs long after options has gone out
    // of scope.
    HeadlessServices* services = options.headlessServices;
    // The throw comes last on purpose: the count, the sound and the upload have happened by then,
    // so a test with throwing clicks can still check all three.
    scene->mc("btn").addEventListener(ev::click, ListenerKey::named("btn"), [this, services](Event&) {
      ++shared_.clicks;
      platform::rt().classes().create<Sound>("beep")->play();
      services->uploadCloud(Value::object({{"k", shared_.clicks}}));
      if (shared_.throwOnClick) throw RuntimeError("boom");
    });
    // Its listener does nothing; what counts is that a press meant for this clip has something to
    // reach, while "cover" takes it away.
    scene->mc("covered").addEventListener(ev::click, ListenerKey::named("covered"), [](Event&) {});
    rt.stage().addEventListener(ev::mouseMove, ListenerKey::named("moves"), [this](Event& e) {
      shared_.moves.emplace_back(platform::rt().loop().frameCount(), Point{e.stageX, e.stageY});
    });
    if (shared_.preventBack)
      rt.stage().addEventListener(ev::keyDown, ListenerKey::named("back"), [](Event& e) { e.preventDefault(); });
    // A handle instead of a raw pointer: if the scene is gone when the timer fires, the test of h
    // is false and nothing is touched.
    Handle<Clip> h(scene.get());
    setTimeout(1000, [h] {
      if (h) h->gotoAndStop("later");
    });
    // One event per launch, with a space in the name so that a script has to quote the value to
    // match it.
    services->logEvent("launch", Value::object({{"count", shared_.launches}, {"name", "a b"}}));
    services->openLink("https://example.org/launch");
  }

  Clip* shellRoot() override { return scene_.get(); }
  // nullopt says that there is no such field. A field that exists but is undefined comes back as
  // an empty Value, and the two lead to different results in a script.
  std::optional<Value> shellField(const std::string& name) override {
    auto it = shared_.fields.find(name);
    if (it == shared_.fields.end()) return std::nullopt;
    return it->second;
  }
  // Reads the storage at each call instead of keeping a copy, so "expect store" sees what was
  // really written.
  std::optional<Value> storeKey(const std::string& key) override {
    auto progress = storage_->readObject("progress");
    if (!progress || !progress->has(key)) return std::nullopt;
    return progress->get(key);
  }

 private:
  Shared& shared_;
  Handle<Clip> scene_;
  std::optional<Storage> storage_;
};

class DriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = tmp.path() / "data";
  }
  // Ends the driver, and with it the app, while the streams, the shared record and the folder it
  // uses are still there.
  void TearDown() override { driver.reset(); }

  // A fresh driver (and app, unless not launched yet) on the test's storage
  // folder, with the command line's settings.
  Driver& fresh(bool launch = true) {
    // The old driver goes first, so that nothing is still using the folder when it is removed or
    // writing to the streams when they are cleared.
    driver.reset();
    fs::remove_all(dir);
    out.str("");
    err.str("");
    // Only the fields outlive the reset of the record. The two switches are copied in from the
    // fixture's own members, so a test sets those before it calls this; setting them in shared
    // would be lost.
    auto fields = shared.fields;
    shared = Shared();
    shared.fields = fields;
    shared.throwOnClick = throwOnClick;
    shared.preventBack = preventBack;
    LaunchOptions options;
    options.dataDir = dir;
    options.settings = commandLine;
    // The factory reads shared through the fixture, and the record is reset in place, so each app
    // the driver makes refers to the same object.
    driver = std::make_unique<Driver>([this] { return std::make_unique<TestApp>(shared); }, options, out, err);
    // Settings lines in a script take effect only before the launch; tests of them ask for a
    // driver that has not launched and leave the launch to run.
    if (launch) driver->launch();
    return *driver;
  }
  // 0 when each line passed, 1 at the first failure. Time, storage and the last mark carry over
  // from one call to the next on the same driver.
  int run(const std::string& script) { return driver->run(script); }

  testing_support::TempFolder tmp{"driver"};
  fs::path dir;
  Shared shared;
  bool throwOnClick = false;
  bool preventBack = false;
  std::map<std::string, std::string> commandLine;
  std::ostringstream out, err;
  std::unique_ptr<Driver> driver;
};

struct Case {
  const char* script;
  const char* output;  // a part of the output ("ok" for a passing run)
};

// Each script passes on a freshly launched app.
TEST_F(DriverTest, ScriptsThatPass) {
  // The same number in three kinds, to show that comparison goes by value. "gone" holds an
  // undefined value, which the comparison with {"b": [2.0], "a": 1} has to treat as absent.
  shared.fields = {{"int", 3},
                   {"real", 3.0},
                   {"uint", Value::uint(3)},
                   {"arr", Value::array({1, "a", Value::array({true})})},
                   {"obj", Value::object({{"a", 1}, {"b", Value::array({2})}, {"gone", Value()}})},
                   {"undef", Value()},
                   {"null", Value::null()}};
  const Case cases[] = {
      // paths: `*` takes the topmost child that fits the rest of the path
      {"expect text @stage.scene.holder.*.t third", "ok"},
      {"expect text @stage.scene.holder.*.only only-first", "ok"},
      {"expect missing @stage.scene.holder.*.nothing", "ok"},
      {"expect text @stage.*.caption hello there", "ok"},
      {"expect exists @shell.panel.inner\nexpect label @shell idle\nexpect frame @shell 1", "ok"},
      {"expect visible @shell.btn\nexpect hidden @shell.ghost", "ok"},
      {"expect layout @shell.btn\nexpect layout @shell.caption", "ok"},
      // the window's cursor at the pointer: off the stage, over a button, over scenery
      {"expect cursor arrow\nmove @shell.btn\nexpect cursor hand\nmove @shell.panel\nexpect cursor arrow", "ok"},
      {"wheel @shell.btn 2\nexpect cursor hand\nwheel 1000 900 -1\nexpect cursor arrow", "ok"},
      // numbers by value whatever their kind; arrays and objects deeply; null matches undefined
      {"expect shell int 3\nexpect shell int 3.0\nexpect shell real 3\nexpect shell uint 3", "ok"},
      {"expect shell arr [1, \"a\", [true]]", "ok"},
      {"expect shell obj {\"b\": [2.0], \"a\": 1}", "ok"},
      {"expect shell undef null\nexpect shell null null", "ok"},
      {"expect store launches 1", "ok"},
      // logs of the outside services and of sound, since the mark
      {"expect event launch count=1\nexpect event launch name=\"a b\" count=1", "ok"},
      {"expect opened https://example.org/\nexpect silent beep", "ok"},
      {"tap @shell.btn\nexpect played beep\nexpect cloud k 1\nmark\nexpect silent beep", "ok"},
      // comments and blank lines
      {"# a comment\n\n   \nexpect label @shell idle # trailing comment", "ok"},
  };
  // Each script gets a new app and an empty folder, so that no count or mark of one script can
  // help the next to pass.
  for (const Case& c : cases) {
    fresh();
    EXPECT_EQ(run(c.script), 0) << c.script << "\n" << out.str();
    EXPECT_EQ(out.str(), "ok\n") << c.script;
    // A passing script must not warn either, which a match on the output alone would not show.
    EXPECT_EQ(err.str(), "") << c.script;
  }
}

// Each script fails at a line, naming it and the reason; nothing after it runs.
TEST_F(DriverTest, ScriptsThatFail) {
  // "text" holds the string "3" and "int" the number 3: the two must not compare equal in either
  // direction, and the messages have to show the quotes.
  shared.fields = {{"int", 3},
                   {"arr", Value::array({1, "a"})},
                   {"obj", Value::object({{"a", 1}, {"b", 2}})},
                   {"text", "3"}};
  // Mostly the reason after the line is compared, and the full text only where its whole shape
  // matters. The 500 200 in the cursor message is the centre of "inner": 400 + 50 + 50 across and
  // 100 + 50 + 50 down. 850, 150 is the centre of "covered" in the same way.
  const Case cases[] = {
      // comparison
      {"expect shell int 4", "FAIL line 1: expect shell int 4: expected shell field int = 4, found 3\n"},
      {"expect shell int \"3\"", "found 3"},
      {"expect shell text 3", "expected shell field text = 3, found \"3\""},
      {"expect shell int null", "found 3"},
      {"expect shell arr [1]", "found [1,\"a\"]"},
      {"expect shell arr [1, \"b\"]", "found [1,\"a\"]"},
      {"expect shell obj {\"a\": 1}", "found {\"a\":1,\"b\":2}"},
      {"expect shell nope 1", "found no such shell field"},
      {"expect shell int tru", "bad JSON 'tru'"},
      {"expect shell int", "missing JSON"},
      // paths
      {"expect exists @stage.scene.nope.x", "found none (@stage.scene has no child 'nope')"},
      {"expect exists @stage.scene.btn.*", "no child of @stage.scene.btn fits the rest of the path"},
      {"expect exists @stage.scene.holder.*.t.x", "@stage.scene.holder.*.t is not a clip"},
      {"expect label @stage.scene.caption idle", "found a TextField, not a clip"},
      {"expect exists @level.x", "@level: no level is loaded"},
      {"expect exists scene", "bad path 'scene'"},
      {"expect exists @stage..btn", "an empty name"},
      {"expect visible @shell.ghost", "expected visible, found hidden (@stage.scene.ghost is not visible)"},
      {"expect missing @shell.btn", "expected no object, found a Box at @stage.scene.btn"},
      {"expect text @shell.caption hello", "expected text \"hello\", found text \"hello there\""},
      {"expect frame @shell 2", "expected frame 2, found frame 1 of 3"},
      {"expect layout @shell.covered", "FAIL line 1: expect layout @shell.covered: expected a clean layout, found 1 "
                                       "problem:\n  @stage.scene.covered is covered at its centre (850, 150) by "
                                       "@stage.scene.cover\n"},
      {"expect layout @shell.ghost", "@shell.ghost is not visible on the stage"},
      {"move @shell.panel.inner\nexpect cursor hand",
       "FAIL line 2: expect cursor hand: expected cursor hand, found arrow at 500 200, over @stage.scene.panel.inner\n"},
      {"expect cursor open", "bad cursor 'open': expected hand, drag or arrow"},
      {"wheel @shell.btn 0", "bad STEPS '0'"},
      {"wheel @shell.btn", "missing STEPS"},
      // logs
      {"expect event launch count=2", "expected event launch count=2 since the start, found launch {"},
      {"expect event launch count", "bad parameter 'count': expected PARAM=VALUE"},
      {"mark\nexpect opened https:", "FAIL line 2: expect opened https:: expected an address starting https: opened "
                                     "since the mark, found nothing opened"},
      {"expect played beep", "found no sound started"},
      {"expect cloud k 1", "found no cloud upload since the start"},
      {"tap @shell.btn\nexpect cloud k 2", "expected cloud k = 2, found 1"},
      // malformed lines
      {"bogus", "FAIL line 1: bogus: unknown command 'bogus'\n"},
      {"expect colour @stage", "unknown command 'expect colour' (expect takes label, frame, visible"},
      {"wait", "FAIL line 1: wait: missing MS\n"},
      {"wait soon", "bad MS 'soon'"},
      {"wait 10 20", "unexpected '20'"},
      {"waitfor frame @shell 0", "bad frame number '0'"},
      {"tap 2000 10", "2000 10 is off the stage"},
      {"tap @shell.window.outside", "@shell.window.outside has no visible area on the stage"},
      {"release", "the button is not held"},
      {"\n# two lines before\n\nbogus\nexpect label @shell idle", "FAIL line 4: bogus:"},
      {"screenshot", "FAIL line 1: screenshot: missing FILE"},
      {"screenshot /nonexistent-folder/shot.png", "cannot write /nonexistent-folder/shot.png"},
      // services
      {"service ads loaded banner", "no banner advert load is pending"},
      {"service games signin ok", "no sign-in is pending"},
      {"service push maybe", "expected service push authorised|undetermined|denied"},
      {"service clock 5", "expected service clock +MS|-MS"},
      {"service network sideways", "expected service network up|down"},
      {"service weather sunny", "unknown service verb 'weather'"},
      {"service ads dance", "unknown service verb 'ads dance'"},
  };
  for (const Case& c : cases) {
    fresh();
    EXPECT_EQ(run(c.script), 1) << c.script;
    EXPECT_NE(out.str().find(c.output), std::string::npos) << c.script << "\n" << out.str();
    // A run that failed must not also report success at its end.
    EXPECT_EQ(out.str().find("ok\n"), std::string::npos) << c.script;
  }
}

// A screenshot is written as the store writes its files: a new file beside the
// name, renamed over it. A symbolic link planted under the name is replaced,
// never written through into the file it points at.
TEST_F(DriverTest, AScreenshotReplacesALinkUnderItsNameAndLeavesItsTargetAlone) {
  fs::path victim = tmp.path() / "victim.txt";
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // link is made.
  std::ofstream(victim) << "keep";
  fs::path shot = tmp.path() / "shot.png";
  fs::create_symlink(victim, shot);
  fresh();
  ASSERT_EQ(run("screenshot " + shot.string()), 0) << out.str();

  // is_symlink looks at the name itself and does not follow it, so this is true of the link and
  // false of a file put in its place.
  EXPECT_FALSE(fs::is_symlink(shot));
  std::ifstream png(shot, std::ios::binary);
  std::string signature(8, '\0');
  png.read(signature.data(), 8);
  // The length is given so that the comparison covers exactly the eight bytes every PNG file
  // starts with.
  EXPECT_EQ(signature, std::string("\x89PNG\r\n\x1a\n", 8));
  std::ifstream kept(victim);
  EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(kept), {}) == "keep") << "written through the link";
  // Nothing else is left beside the screenshot.
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(tmp.path())) names.push_back(e.path().filename().string());
  // A directory is listed in no particular order, so the names are sorted before they are
  // compared. "data" is the app's own storage folder.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"data", "shot.png", "victim.txt"}));
}

// "# set:" lines give the launch their settings, wherever they stand in the
// script; the command line's settings win, and the app is told to reach only
// the addresses its settings name.
TEST_F(DriverTest, SetLinesAreSettingsOfTheLaunch) {
  commandLine = {{"kept", "from the command line"}};
  // Not launched yet: run has to read the settings out of the whole script first and only then
  // launch the app with them.
  fresh(false);
  EXPECT_EQ(run("# set: developer=true\n"
                "expect label @shell idle\n"
                "   #set:  spaced key  =  a value = with an equals sign  \n"
                "# set: kept=from the script\n"
                "# set: developer=1\n"
                "# settings are not set: lines\n"),
            0)
      << out.str();
  // The last of two lines for one key wins, so "developer" is 1 and not true. Spaces around key
  // and value are dropped, and only the first equals sign divides them. The final line of the
  // script does not start with "set:" and stays a comment.
  const std::map<std::string, std::string> want = {{"developer", "1"},
                                                   {"spaced key", "a value = with an equals sign"},
                                                   {"kept", "from the command line"}};
  EXPECT_EQ(shared.settings, want);
  EXPECT_TRUE(shared.namedAddressesOnly);

  const Case failing[] = {
      {"expect label @shell idle\n# set: novalue", "FAIL line 2: # set: novalue: expected # set: KEY=VALUE\n"},
      {"# set: =1", "FAIL line 1: # set: =1: expected # set: KEY=VALUE"},
  };
  for (const Case& c : failing) {
    fresh(false);
    EXPECT_EQ(run(c.script), 1) << c.script;
    EXPECT_EQ(shared.launches, 0) << "a bad setting fails before the launch: " << c.script;
    EXPECT_NE(out.str().find(c.output), std::string::npos) << out.str();
  }
  // Once the app runs, a setting can no longer take effect.
  fresh();
  EXPECT_EQ(run("tap @shell.btn\n# set: developer=true"), 1);
  EXPECT_NE(out.str().find("FAIL line 2: # set: developer=true: the app is running already"), std::string::npos)
      << out.str();
  EXPECT_EQ(shared.clicks, 0) << "nothing ran";
}

TEST_F(DriverTest, TheFirstFailingLineEndsTheRun) {
  fresh();
  EXPECT_EQ(run("tap @shell.btn\nexpect shell nope 1\ntap @shell.btn"), 1);
  EXPECT_EQ(out.str(), "FAIL line 2: expect shell nope 1: expected shell field nope = 1, found no such shell field\n");
  EXPECT_EQ(shared.clicks, 1);
}

TEST_F(DriverTest, WaitforChecksBeforeEachFrameAndTimesOut) {
  Driver& d = fresh();
  EventLoop& loop = d.runtime().loop();

  // Already true: no time passes.
  EXPECT_EQ(run("waitfor exists @shell.btn"), 0);
  EXPECT_EQ(loop.getTimer(), 0);

  // The scene moves to "later" at 1000 ms.
  EXPECT_EQ(run("waitfor label @shell later 500"), 1);
  EXPECT_NE(out.str().find("expected label \"later\" within 500 ms, found label \"idle\""), std::string::npos)
      << out.str();
  EXPECT_GE(loop.getTimer(), 500);
  // The timeout is noticed on a frame, so the clock may run past 500 ms by up to one frame, with 1
  // ms more for rounding.
  EXPECT_LT(loop.getTimer(), 500 + 1000 / EventLoop::kFramesPerSecond + 1);

  // Goes on from the time the failed wait left behind, on the same app, and relies on the default
  // timeout being long enough to reach 1000 ms.
  EXPECT_EQ(run("waitfor label @shell later\nexpect exists @shell.late"), 0);
  EXPECT_EQ(loop.getTimer(), 1000);
  // The last number is the timeout, so "3 0" means frame 3 with no waiting. A timeout of 0 still
  // passes when the condition holds already, and the clock must not move.
  EXPECT_EQ(run("waitfor frame @shell 3 0\nwaitfor visible @shell.late 0\nwaitfor hidden @shell.ghost 0"), 0);
  EXPECT_EQ(loop.getTimer(), 1000);

  // A label made of digits needs the timeout after it.
  EXPECT_EQ(run("waitfor label @shell 25 100"), 1);
  EXPECT_NE(out.str().find("expected label \"25\" within 100 ms"), std::string::npos) << out.str();
}

TEST_F(DriverTest, TapWarnsWhenThePressReachesSomethingElse) {
  fresh();
  // The panel's centre is 500,200, which belongs to "inner". A press that reaches a descendant of
  // the named object counts as a hit and gives no warning.
  EXPECT_EQ(run("tap @shell.btn\ntap @shell.panel"), 0);  // the panel's centre is its child's
  EXPECT_EQ(shared.clicks, 1);
  EXPECT_EQ(err.str(), "");

  // A press that lands on something else is still carried out and the line passes; only the
  // warning tells the writer of the script.
  EXPECT_EQ(run("tap @shell.covered"), 0);
  EXPECT_EQ(err.str(),
            "warning: tap @shell.covered: the press at 850 150 reaches @stage.scene.cover, not @stage.scene.covered\n");

  err.str("");
  // 150,150 is the middle of "btn" and brings the second click; 5,5 hits nothing but the scene,
  // and without a path there is no target it could have missed.
  EXPECT_EQ(run("tap 150 150\ntap 5 5"), 0);  // stage coordinates are never a mis-hit
  EXPECT_EQ(shared.clicks, 2);
  EXPECT_EQ(err.str(), "");
}

TEST_F(DriverTest, AnExceptionInAListenerIsAWarningAndTheRunGoesOn) {
  // Has to be set before fresh, which copies it into the new record.
  throwOnClick = true;
  fresh();
  EXPECT_EQ(run("tap @shell.btn\ntap @shell.btn"), 0);
  // The second tap is counted too, so the exception of the first neither ended the script nor
  // removed the listener.
  EXPECT_EQ(shared.clicks, 2);
  EXPECT_NE(err.str().find("warning: click: boom\n"), std::string::npos) << err.str();
}

TEST_F(DriverTest, MovesStepAtMostTwentyPixelsAFrame) {
  fresh();
  // An off-stage pointer enters where it is moved to.
  EXPECT_EQ(run("move 500 500"), 0);
  // An off-stage pointer has no place to step from, so the whole distance is one event.
  ASSERT_EQ(shared.moves.size(), 1u);
  EXPECT_EQ(shared.moves[0].second.x, 500);

  shared.moves.clear();
  // The pointer was at 500,500 before, yet the press at 100 100 adds no move of its own; the eight
  // events counted below all come from the two moves.
  EXPECT_EQ(run("press 100 100\nmove 200 100\nmove 230 140\nrelease"), 0);
  // 100 px in five steps, then 50 px diagonally in three.
  ASSERT_EQ(shared.moves.size(), 8u);
  const double xs[] = {120, 140, 160, 180, 200};
  // Starts from the point of the press, so that the first step is measured like the others.
  Point last{100, 100};
  for (std::size_t i = 0; i < shared.moves.size(); ++i) {
    auto [frame, p] = shared.moves[i];
    if (i < 5) {
      EXPECT_EQ(p.x, xs[i]);
    }
    // The second move is 30 across and 40 down, so 50 long, and takes three steps of about 16.7.
    // The small allowance is for rounding in the division.
    EXPECT_LE(std::hypot(p.x - last.x, p.y - last.y), 20.0 + 1e-9);
    EXPECT_EQ(frame, shared.moves[0].first + static_cast<int64_t>(i)) << "one event a frame";
    last = p;
  }
  EXPECT_EQ(last.x, 230);
  EXPECT_EQ(last.y, 140);

  shared.moves.clear();
  // Leaving takes the pointer off the stage, so although 600 500 is far from where it was, it
  // enters there in one event again.
  EXPECT_EQ(run("leave\nmove 600 500"), 0);
  EXPECT_EQ(shared.moves.size(), 1u);
}

TEST_F(DriverTest, RestartKeepsTheWallClockTheStorageAndTheServices) {
  Driver& d = fresh();
  // Taken before anything runs, as the base for the sums below.
  double wallAtLaunch = d.runtime().loop().wallClockMs();
  EXPECT_EQ(run("wait 5000\nservice clock +3600000\nservice network down\nrestart\nexpect store launches 2\n"
                "expect label @shell idle"),
            0)
      << out.str();
  EXPECT_EQ(shared.launches, 2);
  // The timer belongs to the run of the app and starts again from 0, while the wall clock goes on.
  EXPECT_EQ(d.runtime().loop().getTimer(), 0);
  // Five seconds waited and one hour shifted, both kept through the restart. The second restart
  // adds the 1000 ms waited since, which makes 6000.
  EXPECT_EQ(d.runtime().loop().wallClockMs(), wallAtLaunch + 5000 + 3600000);
  EXPECT_EQ(run("wait 1000\nrestart"), 0);
  EXPECT_EQ(d.runtime().loop().wallClockMs(), wallAtLaunch + 6000 + 3600000);

  // The first launch and two restarts. Each must have been given the driver's own services and the
  // same folder.
  ASSERT_EQ(shared.services.size(), 3u);
  for (auto* s : shared.services) EXPECT_EQ(s, &d.services());
  for (const auto& p : shared.dataDirs) EXPECT_EQ(p, dir);
  EXPECT_FALSE(d.services().networkUp());
  // One "launch" event for each of the three launches, so the log was not emptied by a restart.
  EXPECT_EQ(d.services().events().size(), 3u);
}

TEST_F(DriverTest, SoundsSinceTheMarkSurviveARestart) {
  fresh();
  // The beep was started by the app before the restart, and the check after it must still find it.
  // The second mark then hides the same sound.
  EXPECT_EQ(run("mark\ntap @shell.btn\nrestart\nexpect played beep\nmark\nexpect silent beep"), 0) << out.str();
}

// A long soak keeps only what its last mark opened: the checks look no
// further back, and the driver drops the rest.
TEST_F(DriverTest, AMarkDropsTheSoundsEventsLinksAndWarningsBeforeIt) {
  throwOnClick = true;
  fresh();
  // Each pass is a run of its own, so the mark holds between calls. The upload carries the running
  // click count, hence i + 1: a stale entry from an earlier pass would not match.
  for (int i = 0; i < 50; ++i) ASSERT_EQ(run("mark\ntap @shell.btn\nexpect played beep\nexpect cloud k " +
                                              std::to_string(i + 1)), 0) << out.str();
  // Fetched after the loop and used again below; no restart comes between, so the backend stays
  // the same one.
  auto* log = dynamic_cast<SoundLog*>(driver->runtime().sound().backend());
  ASSERT_NE(log, nullptr);
  EXPECT_EQ(log->entries().size(), 1u);
  EXPECT_EQ(driver->services().cloudUploads().size(), 1u);
  EXPECT_EQ(driver->runtime().warnings().size(), 1u) << "the last click's warning alone";
  EXPECT_EQ(run("mark"), 0);
  EXPECT_TRUE(log->entries().empty());
  EXPECT_TRUE(driver->services().events().empty());
  // The app opened its link at launch, before the first mark, so it was dropped long ago; the mark
  // just above has to leave the list empty as well.
  EXPECT_TRUE(driver->services().opened().empty());
  EXPECT_TRUE(driver->services().cloudUploads().empty());
  EXPECT_TRUE(driver->runtime().warnings().empty());
  // The checks go on from the mark as before.
  EXPECT_EQ(run("expect silent beep\ntap @shell.btn\nexpect played beep\nexpect cloud k 51"), 0) << out.str();
}

TEST_F(DriverTest, TheBackKeyQuitsUnlessTheAppPreventsIt) {
  fresh();
  EXPECT_EQ(run("key back\nexpect exists @shell"), 1);
  EXPECT_EQ(out.str(), "FAIL line 2: expect exists @shell: the app has exited\n");
  EXPECT_TRUE(driver->exited());
  // A driver whose app has exited can still run a script, as long as the script starts the app
  // again first.
  EXPECT_EQ(run("restart\nexpect exists @shell"), 0);
  EXPECT_FALSE(driver->exited());

  preventBack = true;
  fresh();
  // The app lives on after the back key, so the line after it and the trip through the background
  // still find it running.
  EXPECT_EQ(run("key back\nexpect exists @shell\nbackground\nforeground"), 0);
  EXPECT_FALSE(driver->exited());
}

TEST_F(DriverTest, ServiceClockShiftsOnlyTheWallClock) {
  Driver& d = fresh();
  EventLoop& loop = d.runtime().loop();
  double wall = loop.wallClockMs();
  EXPECT_EQ(run("service clock +1000"), 0);
  EXPECT_EQ(loop.wallClockMs(), wall + 1000);
  // The shifts add up: 1000 - 250.5 leaves 749.5, which the services report as well. The timer
  // stays at 0, since no frame has run.
  EXPECT_EQ(run("service clock -250.5"), 0);
  EXPECT_EQ(loop.wallClockMs(), wall + 749.5);
  EXPECT_EQ(loop.getTimer(), 0);
  EXPECT_EQ(d.services().clockShiftMs(), 749.5);
}

TEST_F(DriverTest, TreePrintsTheObjectsBelowAPath) {
  fresh();
  EXPECT_EQ(run("tree @shell.panel\ntree @shell.window"), 0);
  // Positions are in stage coordinates: "inner" is at 400 + 50 and 100 + 50. The window is listed
  // 400 wide although it shows only 100, because its size takes in "outside", which ends 300 + 100
  // from its left edge.
  EXPECT_EQ(out.str(),
            "@shell.panel  Panel  label \"\" frame 1/1  visible  at 400,100 200x200\n"
            "  inner  Box  label \"\" frame 1/1  visible  at 450,150 100x100\n"
            "@shell.window  Window  label \"\" frame 1/1  visible  at 100,500 400x100\n"
            "  outside  Box  label \"\" frame 1/1  visible  at 400,500 100x100\n"
            "ok\n");
  out.str("");
  EXPECT_EQ(run("tree @shell.caption\ntree @shell.holder.*"), 0);
  // The wildcard picks the topmost of the three nameless children, the one with "third". The
  // heading repeats the path as it was typed, and the child is 0 by 0 because its text field has
  // no rectangle.
  EXPECT_EQ(out.str(),
            "@shell.caption  TextField  visible  at 100,800 300x40  text \"hello there\"\n"
            "@shell.holder.*  Clip  label \"\" frame 1/1  visible  at 1200,100 0x0\n"
            "  t  TextField  visible  at 1200,100 0x0  text \"third\"\n"
            "ok\n");
}

}  // namespace
