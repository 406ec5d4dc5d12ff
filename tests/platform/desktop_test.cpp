// The desktop front end on SDL's dummy video and audio drivers: no display and
// no sound card needed. The window's input is pushed into SDL's queue by the
// test app as it launches.
#include "platform/desktop/desktop.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/desktop/sound_sdl.hpp"
#include "platform/json.hpp"
#include "platform/quit.hpp"
#include "platform/storage.hpp"
#include "tests/support/temp_folder.hpp"

using namespace platform;

namespace {

// Sets environment variables (nullptr unsets) and puts them back afterwards.
class EnvScope {
 public:
  // Each old value is copied into a string before the variable changes, since the pointer from
  // getenv may not survive a later setenv.
  EnvScope(std::initializer_list<std::pair<const char*, const char*>> vars) {
    for (auto [name, value] : vars) {
      const char* old = std::getenv(name);
      saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
      if (value) setenv(name, value, 1);
      else unsetenv(name);
    }
  }
  // Scopes may be nested: the inner one is destroyed first and puts back what the outer one had
  // set, then the outer one restores the values from before the test.
  ~EnvScope() {
    for (auto& [name, old] : saved_) {
      if (old) setenv(name.c_str(), old->c_str(), 1);
      else unsetenv(name.c_str());
    }
  }

 private:
  // nullopt means the variable was not set at all, which is kept apart from one set to an empty
  // string.
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// The one window the desktop has open.
SDL_Window* openWindow() {
  // SDL window ids start at 1 and are not reused while the count goes up, so a later run's window
  // has a higher id. The scan takes the lowest live one; the bound only keeps the search finite
  // when no window is open.
  for (Uint32 id = 1; id < 10000; ++id)
    if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
  return nullptr;
}

// The zeroed event leaves windowID at 0, as do the other makers below; only the fields set here
// carry meaning.
SDL_Event windowEvent(SDL_WindowEventID what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = static_cast<Uint8>(what);
  return e;
}

// x and y are window coordinates, not stage coordinates; turning one into the other is part of
// what the tests check.
SDL_Event mouseButton(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = button;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event mouseMotion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

SDL_Event key(SDL_Keycode k) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = k;
  return e;
}

SDL_Event quit() {
  SDL_Event e{};
  e.type = SDL_QUIT;
  return e;
}

// Rounding to whole pixels lets positions that were scaled as doubles be compared as text without
// tripping over tiny differences.
std::string at(double x, double y) { return std::to_string(std::lround(x)) + "," + std::to_string(std::lround(y)); }

// A button in the middle of the stage; the app logs what reaches it and the
// stage. At launch it pushes the events its `input` makes for the window size.
class InputApp : public App {
 public:
  using Input = std::function<std::vector<SDL_Event>(int w, int h)>;
  // The log is held by reference because a script's restart builds a new app: the entries of both
  // launches must end up in the same list, which belongs to the fixture.
  InputApp(std::vector<std::string>& log, Input input, bool keepFirstBack)
      : log_(log), input_(std::move(input)), keepFirstBack_(keepFirstBack) {}

  void launch(Runtime& rt, const LaunchOptions&) override {
    // This is the first entry of each launch, so it also counts launches in the expected logs.
    log_.push_back(rt.loop().virtualClock() ? "virtual clock" : "real clock");
    auto btn = std::make_shared<Clip>();
    btn->name = "btn";
    btn->rect = {860, 430, 200, 100};
    rt.stage().addChild(btn);
    Stage& stage = rt.stage();
    // The position is read from the stage at the moment of the press, so the log shows where the
    // stage believes the pointer is after any scaling.
    btn->addEventListener(ev::mouseDown, ListenerKey::named("t"),
                          [this, &stage](Event&) { log_.push_back("down " + at(stage.pointerX(), stage.pointerY())); });
    btn->addEventListener(ev::click, ListenerKey::named("t"), [this](Event&) { log_.push_back("click"); });
    stage.addEventListener(ev::mouseMove, ListenerKey::named("t"),
                           [this, &stage](Event&) { log_.push_back("move " + at(stage.pointerX(), stage.pointerY())); });
    // The loop variable is a pointer to a named constant and is captured by value, so each
    // listener logs its own type after the loop has ended.
    for (const std::string* type : {&ev::mouseLeave, &ev::activate, &ev::deactivate})
      stage.addEventListener(*type, ListenerKey::named("t"), [this, type](Event&) { log_.push_back(*type); });
    stage.addEventListener(ev::keyDown, ListenerKey::named("t"), [this](Event& e) {
      log_.push_back("back");
      // Preventing the default holds off the quit for one back key at most; the flag is then
      // cleared, so the next back key ends the run.
      if (keepFirstBack_) e.preventDefault();
      keepFirstBack_ = false;
    });
    // Tests that drive the app by a script, or expect no launch, pass a null function and need no
    // events.
    if (!input_) return;
    int w = 0, h = 0;
    // The window's size is known only once it is open, so the events are made here, at launch,
    // from its real width and height.
    SDL_GetWindowSize(openWindow(), &w, &h);
    // SDL_PushEvent copies the event, so the loop's local is enough. The queue keeps the order in
    // which the events were pushed.
    for (SDL_Event e : input_(w, h)) SDL_PushEvent(&e);
  }

 private:
  std::vector<std::string>& log_;
  Input input_;
  bool keepFirstBack_;
};

class DesktopTest : public ::testing::Test {
 protected:
  // As a fixture member this is set before the test body runs, and so before runDesktop opens
  // video or audio, and is undone only after the body has finished.
  EnvScope env{{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}};
  std::vector<std::string> log;

  // The factory may be called more than once in a run, so each app gets a fresh copy of the input
  // and of the flag, while all of them write to the fixture's one log.
  AppFactory factory(InputApp::Input input, bool keepFirstBack = false) {
    return [this, input, keepFirstBack] { return std::make_unique<InputApp>(log, input, keepFirstBack); };
  }
};

}  // namespace

TEST_F(DesktopTest, WindowInputReachesTheStageInStageCoordinates) {
  // Filled in by the lambda during the launch. They stay 0 if the app never launched, which the
  // assertion after the run catches before the divisions by w and h.
  int w = 0, h = 0;
  auto input = [&](int ww, int hh) {
    w = ww;
    h = hh;
    return std::vector<SDL_Event>{
        windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED),  // already active: nothing
        windowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
        windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED),
        mouseMotion(ww / 4, hh / 4),
        mouseButton(true, ww / 2, hh / 2, SDL_BUTTON_RIGHT),  // only the left button presses
        mouseButton(true, ww / 2, hh / 2),
        mouseButton(false, ww / 2 + 2, hh / 2),  // released a little aside: moved there first
        windowEvent(SDL_WINDOWEVENT_LEAVE),
        key(SDLK_BACKSPACE),  // kept by the app
        key(SDLK_a),
        key(SDLK_ESCAPE),  // the default: quit
        mouseButton(true, ww / 2, hh / 2),
    };
  };
  EXPECT_EQ(runDesktop(factory(input, true), LaunchOptions{}, std::nullopt), 0);
  ASSERT_GT(w, 0);
  // In a window of 960 by 480, for example, both factors are 2 and the middle 480,240 becomes
  // 960,480, the centre of the button. The integer divisions w / 4 and w / 2 below must match
  // those in the lambda.
  double sx = 1920.0 / w, sy = 960.0 / h;
  // What is absent matters as much: the first focus gain, the right button and the A key leave no
  // entry, and there is no second "down", since the run ended at Escape before the last press.
  std::vector<std::string> want = {"real clock",
                                   "deactivate",
                                   "activate",
                                   "move " + at(w / 4 * sx, h / 4 * sy),
                                   "down " + at(w / 2 * sx, h / 2 * sy),
                                   "move " + at((w / 2 + 2) * sx, h / 2 * sy),
                                   "click",
                                   "mouseLeave",
                                   "back",
                                   "back"};
  EXPECT_EQ(log, want);
  EXPECT_EQ(w, 2 * h) << "the window starts with the stage's shape";
}

// Closing the window, SIGTERM and SIGINT send the app to the background
// (where it saves) and then end the run; nothing after them runs.
TEST_F(DesktopTest, ClosingTheWindowOrASignalEndsTheRunThroughTheBackground) {
  // There is no "back" here although an Escape is queued behind each close, which shows that the
  // events after it are not delivered.
  const std::vector<std::string> backgroundOnly = {"real clock", "deactivate"};
  for (SDL_Event close : {quit(), windowEvent(SDL_WINDOWEVENT_CLOSE)}) {
    log.clear();
    auto input = [close](int, int) { return std::vector<SDL_Event>{close, key(SDLK_ESCAPE)}; };
    EXPECT_EQ(runDesktop(factory(input), LaunchOptions{}, std::nullopt), 0);
    EXPECT_EQ(log, backgroundOnly);
  }
  // The handlers must be in place before the first raise; by default either signal would kill the
  // test process itself.
  catchQuitSignals();
  for (int sig : {SIGTERM, SIGINT}) {
    log.clear();
    auto input = [sig](int, int) {
      // The signal is raised during the launch, so the run meets it before or along with the
      // queued Escape, and the Escape must still not be heard.
      std::raise(sig);
      return std::vector<SDL_Event>{key(SDLK_ESCAPE)};
    };
    // The shell's convention for a run ended by a signal: 143 for SIGTERM (15) and 130 for SIGINT
    // (2). The second pass also shows that the first signal does not linger into the next run.
    EXPECT_EQ(runDesktop(factory(input), LaunchOptions{}, std::nullopt), 128 + sig);
    EXPECT_EQ(log, backgroundOnly);
  }
}

namespace {

// Records how the window opened and what the wheel sent, then pushes its input.
class WindowApp : public App {
 public:
  // Lives outside the app, because the app is gone by the time the test looks at the results.
  struct Seen {
    bool fullscreen = false;
    int w = 0, h = 0;
    std::vector<int> wheel;
  };
  WindowApp(Seen& seen, std::vector<SDL_Event> input) : seen_(seen), input_(std::move(input)) {}

  void launch(Runtime& rt, const LaunchOptions&) override {
    SDL_Window* w = openWindow();
    // The desktop full screen flag contains the bit of the plain one, so a non-zero result means
    // either kind of full screen.
    seen_.fullscreen = (SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_GetWindowSize(w, &seen_.w, &seen_.h);
    rt.stage().addEventListener(ev::mouseWheel, ListenerKey::named("t"),
                                [this](Event& e) { seen_.wheel.push_back(e.wheelSteps); });
    // Pushed after the state was recorded: a key that toggles full screen therefore never shows in
    // this run's Seen, only in that of the next start.
    for (SDL_Event e : input_) SDL_PushEvent(&e);
  }

 private:
  Seen& seen_;
  std::vector<SDL_Event> input_;
};

SDL_Event keyWith(SDL_Keycode k, Uint16 mod) {
  SDL_Event e = key(k);
  e.key.keysym.mod = mod;
  return e;
}

// A flipped direction is how SDL reports a wheel whose y has the opposite sign, as with natural
// scrolling.
SDL_Event wheel(int y, bool flipped) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.y = y;
  e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
  return e;
}

// Runs the window once on the storage folder with the command line's settings.
WindowApp::Seen runWindow(const std::filesystem::path& data, std::vector<SDL_Event> input,
                          std::map<std::string, std::string> settings = {}) {
  WindowApp::Seen seen;
  // The quit goes last, so the given events are handled first and then the run ends by itself;
  // without it the window would stay open for ever.
  input.push_back(quit());
  LaunchOptions options;
  options.dataDir = data;
  options.settings = std::move(settings);
  // The factory holds seen by reference, which is fine because runDesktop returns before seen goes
  // out of scope.
  AppFactory make = [&seen, input] { return std::make_unique<WindowApp>(seen, input); };
  EXPECT_EQ(runDesktop(make, options, std::nullopt), 0);
  return seen;
}

// A missing file and one that does not parse both give an empty Value, so a caller sees an absent
// key in either case instead of a failure.
Value settingsFile(const std::filesystem::path& data) {
  auto bytes = Storage(data).readBytes("settings.json");
  if (!bytes) return Value();
  return parseJsonText(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size())).value_or(Value());
}

void writeSettings(const std::filesystem::path& data, const std::string& text) {
  // A failed ASSERT leaves only this helper and is recorded as a failure; the calling test goes
  // on.
  ASSERT_TRUE(Storage(data).writeBytes("settings.json", std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size())));
}

}  // namespace

// F11 and Alt+Enter switch full screen; the choice is written to the settings
// file beside what the player keeps there, and the next start opens in it.
TEST_F(DesktopTest, FullScreenTogglesAndIsRememberedAcrossStarts) {
  testing_support::TempFolder tmp("desktop");
  const auto data = tmp.path() / "data";
  writeSettings(data, R"({"developer": true})");
  EXPECT_TRUE(runWindow(data, {}, {{"fullscreen", "true"}}).fullscreen) << "--set fullscreen=true starts in it";
  EXPECT_FALSE(settingsFile(data).get("fullscreen").present()) << "the command line's choice is not kept";
  // This start opens in a window, since the command line's full screen was not stored. F11 then
  // switches it on, which shows in the file and at the next start.
  EXPECT_FALSE(runWindow(data, {key(SDLK_F11)}).fullscreen);
  Value file = settingsFile(data);
  EXPECT_TRUE(file.get("fullscreen").isBoolean() && file.get("fullscreen").asBool()) << file.describe();
  EXPECT_TRUE(file.get("developer").isBoolean() && file.get("developer").asBool()) << "the player's own keys stay";
  // Opens in the full screen that F11 left behind, and Alt+Enter then switches it off for the
  // start after.
  EXPECT_TRUE(runWindow(data, {keyWith(SDLK_RETURN, KMOD_LALT)}).fullscreen) << "remembered";
  EXPECT_FALSE(settingsFile(data).get("fullscreen").asBool());
  EXPECT_FALSE(runWindow(data, {key(SDLK_RETURN)}).fullscreen) << "remembered";
  EXPECT_FALSE(settingsFile(data).get("fullscreen").asBool()) << "Enter alone switches nothing";
}

TEST_F(DesktopTest, TheWindowSizeIsRememberedWhileTheDisplayHoldsIt) {
  testing_support::TempFolder tmp("desktop");
  const auto data = tmp.path() / "data";
  // On an empty folder the window takes its default size, which serves below as the expected
  // result wherever a stored size is refused.
  WindowApp::Seen first = runWindow(data, {});
  EXPECT_EQ(first.w, 2 * first.h) << "the default has the stage's shape";
  EXPECT_EQ(settingsFile(data).get("windowWidth").toNumber(), first.w);
  struct Case {
    const char* file;
    int w, h;  // 0: the default
  };
  // 700 by 300 is not the stage's two to one, so a stored size is taken as it stands. In the last
  // case the height alone would do, yet the bad width makes both fall back to the default.
  for (const Case& c : {Case{R"({"windowWidth": 700, "windowHeight": 300})", 700, 300},
                        Case{R"({"windowWidth": 20000, "windowHeight": 10000})", 0, 0},  // no longer fits
                        Case{R"({"windowWidth": 100, "windowHeight": 50})", 0, 0},  // below the smallest
                        Case{R"({"windowWidth": "wide", "windowHeight": 300})", 0, 0}}) {
    writeSettings(data, c.file);
    WindowApp::Seen seen = runWindow(data, {});
    EXPECT_EQ(seen.w, c.w ? c.w : first.w) << c.file;
    EXPECT_EQ(seen.h, c.h ? c.h : first.h) << c.file;
  }
  writeSettings(data, "not json");
  // F11 would normally write the new choice to the file, so this run gives the desktop a reason to
  // save and checks that it still keeps its hands off.
  runWindow(data, {key(SDLK_F11)});
  auto bytes = Storage(data).readBytes("settings.json");
  ASSERT_TRUE(bytes);
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "not json") << "a file the player broke is left alone";
}

// The wheel goes to the stage as notches: towards the player is down.
TEST_F(DesktopTest, TheWheelReachesTheStageAsSteps) {
  testing_support::TempFolder tmp("desktop");
  // SDL counts away from the user as positive, the stage the other way: 1 becomes -1 and -2
  // becomes 2. The flipped 1 is negated twice and stays 1, and a wheel event of 0 sends nothing.
  WindowApp::Seen seen = runWindow(tmp.path() / "data", {wheel(1, false), wheel(-2, false), wheel(1, true), wheel(0, false)});
  EXPECT_EQ(seen.wheel, (std::vector<int>{-1, 2, 1}));
}

TEST_F(DesktopTest, WithoutADisplayItPointsToHeadless) {
  // The dummy driver set by the fixture has to go too, since with it a window opens without any
  // display. The fixture's value comes back when this scope ends.
  EnvScope none{{"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", nullptr}, {"SDL_VIDEODRIVER", nullptr}};
  ::testing::internal::CaptureStderr();
  int rc = runDesktop(factory(nullptr), LaunchOptions{}, std::nullopt);
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(rc, 2);
  EXPECT_NE(err.find("--headless"), std::string::npos) << err;
  EXPECT_TRUE(log.empty()) << "the app is not launched";
}

TEST_F(DesktopTest, AScriptPlaysInTheWindowAndEndsTheRun) {
  struct Case {
    const char* script;
    int rc;
    const char* output;
    std::vector<std::string> log;
  };
  for (const Case& c : {
           // The script's clock is the driver's; the restart launches the app again.
           Case{"tap @stage.btn\nwait 100\nrestart\ntap 960 480\nexpect exists @stage.btn",
                0,
                "ok\n",
                {"virtual clock", "down 960,480", "click", "virtual clock", "down 960,480", "click"}},
           Case{"tap @stage.btn\nexpect hidden @stage.btn\ntap @stage.btn",
                1,
                "FAIL line 2: expect hidden @stage.btn",
                {"virtual clock", "down 960,480", "click"}},
       }) {
    log.clear();
    ::testing::internal::CaptureStdout();
    int rc = runDesktop(factory(nullptr), LaunchOptions{}, std::string(c.script));
    std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(rc, c.rc) << c.script;
    EXPECT_NE(out.find(c.output), std::string::npos) << out;
    EXPECT_EQ(log, c.log) << c.script;
  }
}

TEST_F(DesktopTest, ClosingTheWindowDuringAScriptFailsTheLinesLeft) {
  auto input = [](int, int) { return std::vector<SDL_Event>{quit()}; };
  ::testing::internal::CaptureStdout();
  int rc = runDesktop(factory(input), LaunchOptions{}, std::string("wait 500\ntap @stage.btn"));
  std::string out = ::testing::internal::GetCapturedStdout();
  // A window closed by hand is a clean 0, but here the lines left over make the run a failed
  // script.
  EXPECT_EQ(rc, 1);
  EXPECT_NE(out.find("FAIL line 2: tap @stage.btn: the app has exited"), std::string::npos) << out;
  EXPECT_EQ(log, (std::vector<std::string>{"virtual clock", "deactivate"})) << "through the background";
}

// ---- sound ------------------------------------------------------------------------------

namespace {

// Crossings of zero going up: the pitch of a clean tone times its length.
int upCrossings(const std::vector<float>& s) {
  // Going up means from below zero to zero or above, so a tone that starts at exactly 0 does not
  // count its first sample. A 440 Hz tone of 150 ms gives about 66.
  int n = 0;
  for (std::size_t i = 1; i < s.size(); ++i) n += s[i - 1] < 0 && s[i] >= 0;
  return n;
}

}  // namespace

TEST(SynthesisTest, AToneIsShortSoftEdgedAndPitchedByItsName) {
  const int rate = 44100;
  for (const char* name : {"clickSnd", "doorSnd", "pickup", "x"}) {
    std::vector<float> tone = synthesizeSound(name, false, rate);
    // 150 ms at 44100 samples a second is 6615 samples, whatever the name.
    EXPECT_EQ(tone.size(), static_cast<std::size_t>(rate * 150 / 1000)) << name;
    float peak = 0;
    for (float s : tone) peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 0.2f) << name;
    EXPECT_LE(peak, 1.0f) << name;
    EXPECT_LT(std::abs(tone.front()), 0.01f) << name << " starts without a click";
    EXPECT_LT(std::abs(tone.back()), 0.01f) << name << " ends without a click";
    // The count is a whole number, so the measured pitch moves in steps of 1 / 0.150, or about 6.7
    // Hz; the tolerance of a tenth below allows for that.
    double hz = upCrossings(tone) / 0.150;
    EXPECT_NEAR(hz, tonePitch(name, false), tonePitch(name, false) * 0.1) << name;
    EXPECT_EQ(synthesizeSound(name, false, rate), tone) << "the same name, the same tone";
  }
  std::set<double> pitches;
  // Two names on the same note give the very same double, so the set counts distinct notes.
  // Several of the twenty names may share one.
  for (int i = 0; i < 20; ++i) pitches.insert(tonePitch("snd" + std::to_string(i), false));
  EXPECT_GE(pitches.size(), 5u) << "names spread over the scale";
}

TEST(SynthesisTest, MusicIsALongerPatternThatLoopsWithoutAClick) {
  std::vector<float> music = synthesizeSound("bgMusic", true, 22050);
  // Two seconds at this rate are 44100 samples, against 3307 for a tone.
  EXPECT_GT(music.size(), 22050u * 2) << "seconds long";
  EXPECT_LT(std::abs(music.front()), 0.01f);
  EXPECT_LT(std::abs(music.back()), 0.01f);
  float peak = 0;
  for (float s : music) peak = std::max(peak, std::abs(s));
  EXPECT_LT(peak, 0.5f) << "gentler than a tone";
}

TEST(SoundBankTest, APlayTakesTheRenderOfItsNameOnce) {
  SoundBank bank(22050);
  auto door = bank.get("door", false);
  ASSERT_NE(door, nullptr);
  std::vector<float> expected = synthesizeSound("door", false, 22050);
  ASSERT_EQ(door->size(), expected.size());
  // The bank keeps 16-bit samples, so each float is scaled and rounded: 0.5 becomes 16383.5 and
  // then 16384. Every 97th sample is compared, enough to catch a wrong render.
  for (std::size_t i = 0; i < expected.size(); i += 97)
    EXPECT_EQ((*door)[i], static_cast<int16_t>(std::lround(expected[i] * 32767.0f))) << i;
  // This compares pointers, not samples: the second call must hand back the buffer already
  // rendered.
  EXPECT_EQ(bank.get("door", false), door) << "rendered once";
  EXPECT_EQ(bank.get("door", true), door) << "a designed name sounds the same as music";
  // A name of no row keeps its tone, and its music its pattern.
  EXPECT_EQ(bank.get("clickSnd", false)->size(), synthesizeSound("clickSnd", false, 22050).size());
  EXPECT_NE(bank.get("clickSnd", true)->size(), bank.get("clickSnd", false)->size());
}

class SdlSoundTest : public ::testing::Test {
 protected:
  EnvScope env{{"SDL_AUDIODRIVER", "dummy"}};
};

TEST_F(SdlSoundTest, ChannelsPlayAtTheirVolumeAndStop) {
  auto sound = SdlSound::open();
  ASSERT_NE(sound, nullptr) << SDL_GetError();
  // Long enough (looped) to be still playing when checked.
  sound->play(1, "clickSnd", false, 0, 1000, 0.5);
  // Music is given no repeats and still has to be heard at every later check in this test, until
  // stopAll.
  sound->play(2, "bgMusic", true, 0, 0, 1);
  EXPECT_TRUE(sound->playing(1));
  EXPECT_TRUE(sound->playing(2)) << "music loops until stopped";
  // The mixer's full volume is 128, so 0.5 gives 64, 0.25 gives 32, and 3 is held at 128.
  EXPECT_EQ(sound->mixerVolume(1), 64);
  sound->setVolume(1, 0.25);
  EXPECT_EQ(sound->mixerVolume(1), 32);
  sound->setVolume(1, 3);
  EXPECT_EQ(sound->mixerVolume(1), 128) << "clamped";
  sound->stop(1);
  EXPECT_FALSE(sound->playing(1));
  EXPECT_TRUE(sound->playing(2)) << "stopping one channel leaves the others";
  sound->stop(1);  // again: nothing
  // Channel 99 was never played; stopping it has to be as harmless as stopping channel 1 twice.
  sound->stop(99);

  sound->play(3, "late", false, 10000, 0, 1);
  EXPECT_FALSE(sound->playing(3)) << "a start past the end plays nothing";

  // More channels than the mixer starts with.
  for (int ch = 10; ch < 60; ++ch) sound->play(ch, "tick", false, 0, 1000, 1);
  // Checked only after all fifty have started, so a channel that was cut off to make room for a
  // later one would show up here.
  for (int ch = 10; ch < 60; ++ch) EXPECT_TRUE(sound->playing(ch)) << ch;
  sound->stopAll();
  EXPECT_FALSE(sound->playing(2));
  EXPECT_FALSE(sound->playing(59));
}

TEST_F(SdlSoundTest, WithoutAnAudioDeviceThereIsNoBackend) {
  // Overrides the fixture's dummy driver for this test only. The scope further down is nested in
  // this one and sets the dummy driver again.
  EnvScope broken{{"SDL_AUDIODRIVER", "no-such-driver"}};
  EXPECT_EQ(SdlSound::open(), nullptr);
  EnvScope fine{{"SDL_AUDIODRIVER", "dummy"}};
  EXPECT_NE(SdlSound::open(), nullptr) << "and a later open still works";
}
