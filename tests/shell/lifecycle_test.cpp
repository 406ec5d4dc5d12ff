// Going to the background and coming back: quitting during the first steps,
// the overlay and its resume later, and the developer coin reset.
#include "tests/shell/fixture.hpp"

#include <csignal>

#include "platform/quit.hpp"
#include "platform/sound.hpp"

namespace shell_test {
namespace {

using platform::Value;

// Store for a later start, with LangPanelSaw already true; only the music switch varies.
// effctsound is left out, so the tests that expect arrowsnd after a tap rely on effects being on
// by default.
Value validStore(bool music) {
  return Value::object({{"tcoin", 0}, {"LangPanelSaw", true}, {"bgsoundon", music}});
}

// Counts every StopAll still in the sound log, whoever caused it, so callers compare with an
// earlier count or with a log restarted by their script.
int stopAlls(platform::Runtime& rt) {
  auto* log = dynamic_cast<platform::SoundLog*>(rt.sound().backend());
  int n = 0;
  for (const auto& e : log->entries()) n += e.kind == platform::SoundLogEntry::Kind::StopAll;
  return n;
}

TEST_F(ShellTest, LeavingDuringTheLogoQuitsWithoutWritingAnything) {
  play("expect frame @shell 1\nbackground\n");
  EXPECT_TRUE(game().exited());
  EXPECT_TRUE(fs::is_empty(dataDir));
}

TEST_F(ShellTest, LeavingOnTheDeclarationStepQuitsWithoutWriting) {
  play("waitfor label @shell declaration 5000\nbackground\n");
  EXPECT_TRUE(game().exited());
  // Frame 2 wrote the store on arrival; leaving added nothing to it.
  EXPECT_TRUE(stored().isObject());
  // has() tells a missing key from a stored false, so this shows that the sound settings were not
  // saved at all.
  EXPECT_FALSE(stored().has("bgsoundon"));
  EXPECT_FALSE(shell().mc("popupMc").visible);
}

TEST_F(ShellTest, LeavingOnTheInterfaceStepSavesTheSoundSettingsAndQuits) {
  play("waitfor label @shell uiload 10000\nbackground\n");
  EXPECT_TRUE(game().exited());
  EXPECT_TRUE(shell().mc("popupMc").visible);
  // The test writes no store of its own, so both flags are the defaults, saved by the background
  // step.
  EXPECT_TRUE(stored().get("bgsoundon").toBoolean());
  EXPECT_TRUE(stored().get("effctsound").toBoolean());
}

TEST_F(ShellTest, LaterTheOverlayHoldsTheAppUntilItIsTapped) {
  writeStore(validStore(true));
  toFirstScreen("Title");
  // Taken as a baseline, because starting up may already have logged stops.
  int stopsBefore = stopAlls(rt());
  // Twice in a row (an advert opening, then the app leaving) is harmless.
  play("background\nbackground\nexpect visible @shell.popupMc\nexpect shell _isAppInBackground true\n");
  EXPECT_FALSE(game().exited());
  // Each background step stops all sound once, even the second one, when the overlay is already
  // up.
  EXPECT_EQ(stopAlls(rt()), stopsBefore + 2);
  EXPECT_TRUE(stored().get("bgsoundon").toBoolean());
  // Returning to the foreground clears only the flag; the overlay stays through the wait until the
  // tap. The mark comes just before the tap, so earlier sounds cannot satisfy the expectations.
  play(R"(
    foreground
    expect shell _isAppInBackground false
    wait 2000
    expect visible @shell.popupMc
    mark
    tap @shell.popupMc
    expect hidden @shell.popupMc
    expect played arrowsnd
    expect played bgSnd
    expect label @shell Title
  )");
  // An absolute count: the log held at least two stops before the script, so a total of 1 means it
  // was restarted there and the tap added one.
  EXPECT_EQ(stopAlls(rt()), 1) << "the tap stops every sound once";
}

TEST_F(ShellTest, TheTapResumesWithoutMusicWhenMusicIsOffAndShowsTheSavedSwitches) {
  writeStore(validStore(false));
  toFirstScreen("Title");
  play(R"(
    background
    foreground
    mark
    tap @shell.popupMc
    expect played arrowsnd
    expect silent bgSnd
    expect frame @shell.settingPanels.btnMute 2
    expect frame @shell.settingPanels.btnMute1 1
  )");
}

// SIGINT ends the app through its background step: the overlay, and the
// store written with the sound flags before the app quits.
TEST_F(ShellTest, ASignalQuitsThroughTheBackgroundStep) {
  writeStore(validStore(true));
  toFirstScreen("Title");
  // The handler has to be in place before the raise, since the default action of SIGINT would end
  // the test process.
  platform::catchQuitSignals();
  // The store still says true, so a stored false at the end can only come from the write made
  // while quitting.
  shell().bgsoundon = false;  // not written yet
  std::raise(SIGINT);
  out.str("");
  // The signal is already pending when the run begins. With SIGINT as 2 the result is 130, and the
  // LangBg expectation, which would not hold on Title, is never the outcome.
  EXPECT_EQ(game().run("wait 60000\nexpect label @shell LangBg\n"), 128 + SIGINT) << out.str();
  EXPECT_TRUE(game().exited());
  EXPECT_TRUE(shell().mc("popupMc").visible);
  EXPECT_FALSE(stored().get("bgsoundon").toBoolean());
  // The signal has been consumed, so it cannot end a later run in the same process.
  EXPECT_EQ(platform::quitSignal(), 0);
}

TEST_F(ShellTest, TheCoinResetZeroesTheBalanceAndWritesTheStore) {
  settings["developer"] = "true";
  // Nonzero starting values make the zeros below the work of the tap.
  writeStore(Value::object({{"tcoin", 3}, {"LangPanelSaw", true}, {"TotalHintCount", 250}}));
  toFirstScreen("Title");
  play("expect visible @shell.coinrest\nexpect text @shell.coins_mc.txtCoins 250\ntap @shell.coinrest\n");
  EXPECT_EQ(shell().TotalHintCount, 0);
  EXPECT_EQ(shell().totalCoins, 0);
  EXPECT_EQ(stored().get("TotalHintCount").toNumber(), 0);
  EXPECT_EQ(stored().get("totalCoins").toInt(), 0);
  EXPECT_EQ(stored().get("tcoin").toInt(), 0);
  play("expect text @shell.coins_mc.txtCoins 0\n");
}

TEST_F(ShellTest, TheCoinResetDuringTheLogoLeavesNoTrace) {
  settings["developer"] = "true";
  writeStore(Value::object({{"tcoin", 0}, {"TotalHintCount", 250}}));
  play("tap @shell.coinrest\nwaitfor label @shell declaration 5000\n");
  // Checked only once the declaration step is reached, when the stored 250 is in memory; both
  // copies must have survived the tap.
  EXPECT_EQ(shell().TotalHintCount, 250);
  EXPECT_EQ(stored().get("TotalHintCount").toNumber(), 250);
}

}  // namespace
}  // namespace shell_test
