// The level engine's menu and sound, inventory, drag and drop, interaction
// routines, hints and completion, on the fixture level.
#include <algorithm>
#include <climits>
#include <cmath>

#include <SDL.h>

#include "platform/render.hpp"
#include "tests/engine/fixture.hpp"

namespace engine_test {
namespace {

using platform::Clip;
using platform::DisplayObject;

class PlayTest : public EngineTest {
 protected:
  // A fresh game in the first room.
  void start(const Value& record = Value::object(), bool useContinue = false) {
    enterLevel(record);
    toPlay(useContinue);
  }
  Clip& hud() { return *level().mcGamePlayUI.get(); }
  Clip& slotClip(int k) { return *dynamic_cast<Clip*>(gameMc().find("mcContent.mcContainer.i" + std::to_string(k))); }
  std::string shown(int k) {
    Clip& s = slotClip(k);
    return s.visible ? std::to_string(s.currentFrame()) : "-";
  }
  bool inputOn() { return gameMc().mouseChildren; }
  // Takes the object and waits for its landing.
  void take(const std::string& clip) { play("tap @level." + clip + "\nwait 3000\n"); }
  platform::SoundLog& sounds() { return *dynamic_cast<platform::SoundLog*>(rt().sound().backend()); }
  std::size_t soundMark() { return sounds().entries().size(); }
  bool playedSince(const std::string& name, std::size_t mark) { return sounds().playedSince(name, mark); }
};

// ---- the heads-up display ----------------------------------------------------------

// The HUD carries three coin texts for the routines that write them; the player
// reads the balance once, beside its label, and no debug mark.
TEST_F(PlayTest, TheHudShowsTheBalanceOnceBesideItsLabel) {
  start();
  std::vector<std::string> shown;
  std::string all;
  for (const auto& t : readableTexts(hud())) {
    shown.push_back(t.text);
    all += " [" + t.text + "]";
  }
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "100"), 1) << all;
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "Coins"), 1) << all;
  // The mark of an open puzzle panel shows nothing of its own.
  call([&] { hud().child("walkbtn1").visible = true; });
  EXPECT_TRUE(hud().child("walkbtn1").visibleBounds().empty());
}

// ---- menu and sound ----------------------------------------------------------------

TEST_F(PlayTest, MenuAndSettingsPanelsPauseTheClockAndTheMenuBlocksTheScene) {
  start();
  play("wait 1000\n");
  EXPECT_EQ(level().timeCount, 1);
  play("tap @level.gamebtn.*.Menu\n");
  Clip& panel = hud().mc("menuPanel");
  EXPECT_TRUE(panel.visible);
  EXPECT_DOUBLE_EQ(panel.scaleX, 3);
  EXPECT_TRUE(gameMc().child("HideMc").visible);
  EXPECT_TRUE(inputOn());
  EXPECT_EQ(hud().mc("walk").txt("_txt").text, "100");
  play("wait 3000\n");
  EXPECT_EQ(level().timeCount, 1);
  // A press on a slot does nothing while the panel is open.
  call([&] { level().visibletrue(1); });
  play("tap @level.mcContent.mcContainer.i1\n");
  EXPECT_FALSE(level().clicked);
  play("tap @level.gamebtn.*.Menu\n");
  EXPECT_FALSE(panel.visible);
  EXPECT_FALSE(gameMc().child("HideMc").visible);
  play("wait 1000\n");
  EXPECT_EQ(level().timeCount, 2);
  // Its close button closes it too.
  play("tap @level.gamebtn.*.Menu\ntap @level.gamebtn.*.menuPanel.cbtn\n");
  EXPECT_FALSE(panel.visible);
  EXPECT_FALSE(level().pausevar);

  // The settings panel of the puzzle panel.
  play("tap @level.main2\ntap @level.zoom2\ntap @level.puzzlebtn.*.Menu\n");
  EXPECT_TRUE(level().settingMc->visible);
  EXPECT_TRUE(level().pausevar);
  play("wait 2000\n");
  EXPECT_EQ(level().timeCount, 2);
  play("tap @level.puzzlebtn.*.Menu\n");
  EXPECT_FALSE(level().settingMc->visible);
  EXPECT_FALSE(level().pausevar);
  play("wait 1000\n");
  EXPECT_EQ(level().timeCount, 3);
}

// The menu panel carries the interface package's buttons, wired by its class:
// rate, contact and the shell's music switch act, and Home leaves the level.
TEST_F(PlayTest, TheMenuPanelsInterfaceButtonsReachTheShell) {
  start();
  play(R"(
    tap @level.gamebtn.*.Menu
    mark
    tap @level.gamebtn.*.menuPanel.grate_btn
    expect opened https://
    tap @level.gamebtn.*.menuPanel.gcontactbtn
    expect visible @shell.mailpop
    tap @shell.mailpop.btnClose
    expect frame @level.gamebtn.*.menuPanel.gbtnMute 1
    tap @level.gamebtn.*.menuPanel.gbtnMute
    expect frame @level.gamebtn.*.menuPanel.gbtnMute 2
    expect shell bgsoundon false
    tap @level.gamebtn.*.menuPanel.gHome_btn
    expect label @shell selectionLevel
    expect missing @shell.MC1.*
  )");
}

TEST_F(PlayTest, SoundIsGatedByTheShellsSwitchesAtTheMomentOfTheCall) {
  start();
  const auto& log = sounds().entries();
  // The music loops at 0.2 while the shell's music is on.
  auto music = std::find_if(log.rbegin(), log.rend(), [](const auto& e) { return e.name == "MsoundBgFx"; });
  ASSERT_NE(music, log.rend());
  EXPECT_DOUBLE_EQ(music->volume, 0.2);
  EXPECT_EQ(music->loops, INT_MAX);
  // Music off in the shell: nothing starts, whatever the level's own toggle says.
  shell().bgsoundon = false;
  level().bgsoundon = true;
  std::size_t mark = soundMark();
  call([&] { level().gamesound(); });
  EXPECT_FALSE(playedSince("MsoundBgFx", mark));
  // Effects off in the shell: no effect, whatever the level's toggle says.
  shell().effctsound = false;
  level().effctsound = true;
  mark = soundMark();
  call([&] {
    level().playsound("Marrowsnd");
    level().playsoundk("Mitemcollect");
  });
  EXPECT_FALSE(playedSince("Marrowsnd", mark));
  EXPECT_FALSE(playedSince("Mitemcollect", mark));
  shell().effctsound = true;
  mark = soundMark();
  call([&] { level().playsound("Marrowsnd"); });
  EXPECT_TRUE(playedSince("Marrowsnd", mark));
  // The level's own music toggle: off changes only the flag; on restarts the music.
  shell().bgsoundon = true;
  play("tap @level.gamebtn.*.Menu\n");
  mark = soundMark();
  play("tap @level.gamebtn.*.menuPanel.btnMute\n");
  EXPECT_FALSE(level().bgsoundon);
  EXPECT_FALSE(playedSince("MsoundBgFx", mark));
  play("tap @level.gamebtn.*.menuPanel.btnMute\n");
  EXPECT_TRUE(level().bgsoundon);
  EXPECT_TRUE(playedSince("MsoundBgFx", mark));
  play("tap @level.gamebtn.*.menuPanel.btnMute1\n");
  EXPECT_FALSE(level().effctsound);
  EXPECT_TRUE(shell().effctsound);
}

// Each of the menu's four toggles says what it switches and shows its state:
// the level's own two follow the level's copies, the interface's two the shell's.
TEST_F(PlayTest, TheMenusTogglesSayWhatTheySwitchAndShowTheirState) {
  start();
  play("tap @level.gamebtn.*.Menu\nwait 100\n");
  Clip& panel = hud().mc("menuPanel");
  struct Case {
    const char* toggle;
    const char* on;
    const char* off;
    std::function<bool()> state;
  };
  const Case cases[] = {
      {"btnMute", "Level music on", "Level music off", [&] { return level().bgsoundon; }},
      {"btnMute1", "Level sound on", "Level sound off", [&] { return level().effctsound; }},
      {"gbtnMute", "Music on", "Music off", [&] { return shell().bgsoundon; }},
      {"gbtnMute1", "Sound on", "Sound off", [&] { return shell().effctsound; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.toggle);
    Clip& toggle = panel.mc(c.toggle);
    EXPECT_TRUE(c.state());
    EXPECT_EQ(toggle.shownText(), c.on);
    for (bool on : {false, true}) {
      play(std::string("tap @level.gamebtn.*.menuPanel.") + c.toggle + "\n");
      EXPECT_EQ(c.state(), on);
      EXPECT_EQ(toggle.currentFrame(), on ? 1 : 2);
      EXPECT_EQ(toggle.shownText(), on ? c.on : c.off);
    }
  }
  // Opened again, the level's toggles show the shell's switches copied into the level.
  play("tap @level.gamebtn.*.menuPanel.gbtnMute\ntap @level.gamebtn.*.menuPanel.cbtn\nwait 100\n"
       "tap @level.gamebtn.*.Menu\nwait 100\n");
  EXPECT_EQ(panel.mc("btnMute").shownText(), "Level music off");
  EXPECT_EQ(panel.mc("btnMute1").shownText(), "Level sound on");
}

// The big view shows the pressed item's name on its face; with no item it
// draws nothing at all (no empty box at the scene's edge).
TEST_F(PlayTest, TheBigViewShowsThePressedItemAndNothingWhenEmpty) {
  start();
  Clip& big = *level().Invbox.get();
  ASSERT_EQ(big.currentFrame(), vortalis::LevelEngine::LastFNo);
  auto centre = [&] {
    platform::Renderer r(1920, 960);
    EXPECT_TRUE(r.ok()) << r.error();
    r.draw(rt().stage());
    platform::Point c = big.getBounds().centre();
    SDL_Surface* s = SDL_ConvertSurfaceFormat(r.surface(), SDL_PIXELFORMAT_ARGB8888, 0);
    uint32_t p = static_cast<const uint32_t*>(s->pixels)[static_cast<int>(c.y) * (s->pitch / 4) + static_cast<int>(c.x)];
    SDL_FreeSurface(s);
    return p & 0xFFFFFF;
  };
  uint32_t empty = centre();
  big.visible = false;
  EXPECT_EQ(centre(), empty) << "the empty big view draws nothing";
  big.visible = true;
  take("keyTake");
  play("press @level.mcContent.mcContainer.i1\nwait 100\n");
  EXPECT_NE(big.currentFrame(), vortalis::LevelEngine::LastFNo);
  EXPECT_NE(centre(), empty);
  EXPECT_FALSE(dynamic_cast<platform::TextField&>(big.child("nm")).text.empty());
  play("release\n");
}

// The task panel's close clicks, unless the level names no sound for it.
TEST_F(PlayTest, TheTaskPanelsCloseSoundIsTheLevels) {
  start();
  for (const char* sound : {"Marrowsnd", ""}) {
    SCOPED_TRACE(sound);
    level().taskCloseSound = sound;
    call([&] {
      level().setVar("tasvar1", 1);
      level().taskappearfun();
    });
    play("wait 500\n");
    std::size_t mark = soundMark();
    play("tap @level.taskcompl.btclose\nwait 500\n");
    EXPECT_EQ(playedSince("Marrowsnd", mark), *sound != 0);
    EXPECT_FALSE(gameMc().child("taskcompl").visible);
  }
}

// A sound asked for by a name that no package holds plays nothing; headless it
// is a warning naming it, whichever routine asked and whether effects are on.
TEST_F(PlayTest, ASoundNoPackageHoldsIsAWarningAndPlaysNothing) {
  start();
  keepWarnings = true;
  struct Case {
    const char* what;
    bool effects;
    std::function<void()> ask;
  };
  const Case cases[] = {
      {"playsound", true, [&] { level().playsound("NoSuchSound"); }},
      {"playsoundk", true, [&] { level().playsoundk("NoSuchSound"); }},
      {"playsound, effects off", false, [&] { level().playsound("NoSuchSound"); }},
      {"the music", true, [&] {
         level().musicName = "NoSuchSound";
         level().gamesound();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    shell().effctsound = c.effects;
    rt().takeWarnings();
    std::size_t mark = soundMark();
    call(c.ask);
    EXPECT_FALSE(playedSince("NoSuchSound", mark));
    EXPECT_EQ(rt().takeWarnings(), std::vector<std::string>{"no sound named NoSuchSound in the loaded packages"});
  }
  // An empty name asks for nothing.
  call([&] { level().playsoundk(""); });
  EXPECT_TRUE(rt().takeWarnings().empty());
  // The driver prints each one, so that a script run fails on it.
  EXPECT_NE(err.str().find("warning: no sound named NoSuchSound in the loaded packages\n"), std::string::npos);
}

// ---- the inventory bar --------------------------------------------------------------

TEST_F(PlayTest, ATakeShowsTheItemLargeAndLandsInSlotOneAfterLockedInput) {
  start();
  shell().str3 = 3;  // french
  play("tap @level.keyTake\nwait 1000\n");
  EXPECT_FALSE(gameMc().child("keyTake").visible);
  EXPECT_FALSE(inputOn());
  ASSERT_TRUE(level()._tween12);
  EXPECT_DOUBLE_EQ(level()._tween12->scaleX, 6);
  EXPECT_TRUE(level()._tween12->child("txtbox").visible);
  EXPECT_EQ(level().textbox->txt("txtObject1").text, "Clé");
  EXPECT_EQ(level()._tween12->txt("nm").text, "Clé") << "the item looks as its slot will show it";
  // At its largest the picture and its name stay on the stage below the HUD.
  platform::Rect pickup = level()._tween12->getBounds();
  EXPECT_GE(pickup.y, 90) << "the HUD's bar ends at 90";
  EXPECT_LE(pickup.bottom(), 960);
  play("wait 1500\n");  // 2.5 s: still flying
  EXPECT_FALSE(inputOn());
  EXPECT_FALSE(level().placed[1]);
  play("wait 200\n");
  EXPECT_TRUE(inputOn());
  EXPECT_EQ(shown(1), "1");
  EXPECT_EQ(level().var("puzzle1"), 1);
  Value record = level().data();
  EXPECT_EQ(record.get("puzzle1"), Value(1));
  EXPECT_EQ(record.get("invFrameHint").describe(), Value::array({1}).describe());
  EXPECT_FALSE(record.get("invFrameHint").sameRef(level().invFrameHint));
  EXPECT_EQ(record.get("inven1").describe(), Value::array({true, true, 1, "i1"}).describe());
  EXPECT_EQ(gameMc().getChildByName("_tween12"), nullptr);
  // The next take pushes the key along.
  take("lensTake");
  EXPECT_EQ(shown(1) + shown(2) + shown(3), "31-");
  EXPECT_EQ(record.get("invFrameHint").describe(), Value::array({3, 1}).describe());
}

TEST_F(PlayTest, RemovalCompactsPutBackAppendsAndContinueRebuildsTheBar) {
  start(Value::object({{"saved", "saved"}, {"labelname", "main2"}, {"invFrameHint", Value::array({5, 2, 7})}}), true);
  EXPECT_EQ(shown(1) + shown(2) + shown(3) + shown(4), "527-");
  call([&] { level().visiblefalse(2); });
  EXPECT_EQ(shown(1) + shown(2) + shown(3), "57-");
  Value record = level().data();
  EXPECT_EQ(record.get("invFrameHint").describe(), Value::array({5, 7}).describe());
  EXPECT_EQ(record.get("inven3").length(), 0u);
  // Removing an id no slot shows, or putting back one already shown, changes nothing.
  call([&] {
    level().visiblefalse(9);
    level().visibletrue(5);
  });
  EXPECT_EQ(shown(1) + shown(2) + shown(3), "57-");
  call([&] { level().visibletrue(4); });
  EXPECT_EQ(shown(1) + shown(2) + shown(3), "574");
  EXPECT_EQ(level().invUI_mc->mc("cell3").currentFrame(), 2);
  EXPECT_EQ(record.get("invFrameHint").describe(), Value::array({5, 7, 4}).describe());
}

TEST_F(PlayTest, AFullBarTakesNoThirtyFifthItemAndUsingOneLeavesThirtyThree) {
  Value items = Value::array();
  for (int k = 0; k < 34; ++k) items.push(k % 2 ? 7 : 1);
  start(Value::object({{"saved", "saved"}, {"labelname", "main1"}, {"invFrameHint", items}}), true);
  EXPECT_EQ(shown(34), "7");
  // The key's take does nothing at all: the key stays in the scene, armed.
  play("tap @level.lensTake\nwait 3000\n");
  EXPECT_TRUE(gameMc().child("lensTake").visible);
  EXPECT_TRUE(inputOn());
  EXPECT_EQ(level().var("puzzle10"), 0);
  EXPECT_EQ(level().data().get("invFrameHint").length(), 34u);
  // A put-back has no slot either.
  call([&] { level().visibletrue(9); });
  EXPECT_EQ(level().data().get("invFrameHint").length(), 34u);
  call([&] { level().visiblefalse(1); });
  EXPECT_EQ(level().data().get("invFrameHint").length(), 33u);
  EXPECT_EQ(shown(34), "-");
}

TEST_F(PlayTest, StackItemsShareOneSlotWithTheirCount) {
  start();
  take("keyTake");
  take("coinA");
  EXPECT_EQ(shown(1) + shown(2) + shown(3), "21-");
  EXPECT_EQ(slotClip(1).txt("txt").text, "1");
  // The second coin flies into the coin's slot; the bar keeps its length.
  take("coinB");
  EXPECT_EQ(shown(1) + shown(2) + shown(3), "21-");
  EXPECT_EQ(slotClip(1).txt("txt").text, "2");
  EXPECT_EQ(level().var("Gobj1"), 2);
  EXPECT_EQ(level().data().get("Gobj1"), Value(2));
  EXPECT_EQ(level().data().get("collected"), Value(true));  // take routine 3
  EXPECT_TRUE(inputOn());
  // Used once on the jar: 1 left, in its slot; used again: it leaves the bar.
  play("tap @level.main2\ndrag @level.mcContent.mcContainer.i1 @level.jar\nwait 500\n");
  EXPECT_EQ(level().var("Gobj1"), 1);
  EXPECT_EQ(slotClip(1).txt("txt").text, "1");
  EXPECT_EQ(level().var("puzzle5"), 1);
  EXPECT_TRUE(inputOn());
  play("drag @level.mcContent.mcContainer.i1 @level.jar\nwait 500\n");
  EXPECT_EQ(level().var("Gobj1"), 0);
  EXPECT_EQ(shown(1) + shown(2), "1-");
  EXPECT_EQ(slotClip(1).txt("txt").text, "");
}

// The window shows 395 pixels of the strip, which scrolls as far as its
// items go: with three items, not at all; never down to empty slots.
TEST_F(PlayTest, TheScrollWindowShowsThreeHundredNinetyFivePixels) {
  start(Value::object({{"saved", "saved"}, {"labelname", "main2"}, {"invFrameHint", Value::array({7, 7, 7})}}), true);
  DisplayObject& strip = level().mcContent->child("mcContainer");
  call([&] { level().update(1); });
  play("wait 600\n");
  EXPECT_DOUBLE_EQ(strip.y, 0) << "three items fill less than the window";
  start(Value::object({{"saved", "saved"}, {"labelname", "main1"}, {"invFrameHint", Value::array({7, 7, 7, 7, 7, 7, 1})}}),
        true);
  DisplayObject& full = level().mcContent->child("mcContainer");
  const DisplayObject& last = slotClip(7);
  const double foot = last.y + last.rect.bottom() * last.scaleY;
  ASSERT_GT(foot, 395);
  ASSERT_LT(foot, full.height()) << "the strip goes on below its last item";
  call([&] { level().update(1); });
  play("wait 600\n");
  // A slot at the window's top edge, the last item whole at its foot.
  const double pitch = slotClip(2).y - slotClip(1).y;
  EXPECT_DOUBLE_EQ(std::fmod(-full.y, pitch), 0) << full.y;
  EXPECT_LE(foot + full.y, 395);
  EXPECT_GT(foot + full.y, 395 - pitch);
  // One arrow's step moves it by a whole slot.
  call([&] { level().update(0.1); });
  play("wait 600\n");
  EXPECT_DOUBLE_EQ(full.y, -pitch);
  // A take scrolls the strip back before the item lands.
  play("tap @level.keyTake\n");
  EXPECT_DOUBLE_EQ(full.y, 0);
  EXPECT_DOUBLE_EQ(level().mcScrollbar->position(), 0);
  play("wait 2700\n");
  // With the menu panel open, the bar does not move the strip.
  hud().child("menuPanel").visible = true;
  call([&] { level().update(1); });
  play("wait 600\n");
  EXPECT_DOUBLE_EQ(full.y, 0);
}

// ---- drag and drop ----------------------------------------------------------------------

// A level whose big view keeps the item last pressed still shows no item
// that has left the bar.
TEST_F(PlayTest, TheBigViewLetsGoOfAnItemUsedUp) {
  start();
  level().bigViewKeeps = true;
  take("keyTake");
  take("lensTake");
  play("tap @level.main2\npress @level.mcContent.mcContainer.i2\n");
  EXPECT_EQ(level().Invbox->currentFrame(), 1) << "the key pressed";
  play("move @level.door\nrelease\n");
  EXPECT_EQ(level().var("puzzle4"), 1);
  EXPECT_EQ(level().Invbox->currentFrame(), vortalis::LevelEngine::LastFNo) << "the key is used up";
}

TEST_F(PlayTest, TheRightItemOnItsTargetIsUsedAndInputWaitsForTheTarget) {
  start();
  take("keyTake");
  take("lensTake");
  play("tap @level.main2\npress @level.mcContent.mcContainer.i2\n");
  EXPECT_EQ(hud().txt("txtObject1").text, "Key");
  EXPECT_EQ(level().invUI_mc->mc("cell2").currentFrame(), 2);
  EXPECT_EQ(level().Invbox->currentFrame(), 1);
  play("move @level.door\nrelease\n");
  EXPECT_EQ(level().var("puzzle4"), 1);
  EXPECT_EQ(level().data().get("puzzle4"), Value(1));
  EXPECT_EQ(level().var("procount"), 3 * 6);
  EXPECT_EQ(shown(1) + shown(2), "3-");
  EXPECT_EQ(level().data().get("invFrameHint").describe(), Value::array({3}).describe());
  EXPECT_FALSE(inputOn());
  EXPECT_TRUE(gameMc().mc("door").isPlaying());
  play("waitfor label @level.door open 2000\n");
  EXPECT_TRUE(inputOn());
  EXPECT_EQ(level().var("tasvar1"), 1);
  play("wait 1000\n");
  EXPECT_EQ(hud().txt("txtObject1").text, "");
}

TEST_F(PlayTest, AWrongItemAWrongLabelOrAMissSendsTheItemHome) {
  struct Case {
    const char* name;
    int item;
    const char* doorLabel;
    const char* to;
  };
  for (const Case& c : {Case{"wrong item", 2, "a1", "@level.door"}, Case{"wrong label", 1, "a2", "@level.door"},
                        Case{"miss", 1, "a1", "@level.jar"}}) {
    SCOPED_TRACE(c.name);
    start(Value::object({{"saved", "saved"}, {"labelname", "main2"}, {"invFrameHint", Value::array({c.item, 5})}}),
          true);
    call([&] { gameMc().mc("door").gotoAndStop(c.doorLabel); });
    double x = slotClip(1).x, y = slotClip(1).y;
    play(std::string("drag @level.mcContent.mcContainer.i1 ") + c.to + "\n");
    EXPECT_EQ(shown(1) + shown(2), std::to_string(c.item) + "5");
    EXPECT_DOUBLE_EQ(slotClip(1).x, x);
    EXPECT_DOUBLE_EQ(slotClip(1).y, y);
    EXPECT_EQ(level().var("puzzle4"), 0);
    EXPECT_TRUE(inputOn());
    EXPECT_FALSE(level().clicked);
    TearDown();
    SetUp();
  }
}

TEST_F(PlayTest, AHudZoneCancelsTheDragAndTheHintButtonActsAgain) {
  start(Value::object({{"saved", "saved"}, {"labelname", "main1"}, {"invFrameHint", Value::array({1})}}), true);
  double x = slotClip(1).x, y = slotClip(1).y;
  play("press @level.mcContent.mcContainer.i1\nmove 100 40\n");
  EXPECT_FALSE(level().clicked);
  EXPECT_DOUBLE_EQ(slotClip(1).x, x);
  EXPECT_DOUBLE_EQ(slotClip(1).y, y);
  EXPECT_EQ(level().invUI_mc->mc("cell1").currentFrame(), 2);
  EXPECT_EQ(level().Invbox->currentFrame(), 1);
  play("release\n");
  // The hint button carries one listener again: one press, one hint.
  std::size_t mark = soundMark();
  play("tap @level.gamebtn.*.hint_btn\n");
  EXPECT_TRUE(playedSince("Marrowsnd", mark));
  EXPECT_TRUE(gameMc().child("BGHintpath_mc").visible);
  // The pointer leaving the stage ends the drag where it is.
  play("press @level.mcContent.mcContainer.i1\nmove 1000 500\nleave\n");
  EXPECT_FALSE(level().clicked);
  EXPECT_NE(slotClip(1).x, x);
}

TEST_F(PlayTest, ACloseUpItemOpensItsInnerViewAndItsCloseButtonBringsItBack) {
  start();
  take("lensTake");
  play("tap @level.mcContent.mcContainer.i1\n");
  EXPECT_EQ(gameMc().currentLabel(), "iner1");
  EXPECT_FALSE(slotClip(1).visible);
  EXPECT_EQ(level().lastFrame, "main1");
  EXPECT_EQ(level().lastobj, "i1");
  EXPECT_EQ(level().data().get("labelname"), Value("main1"));
  play("tap @level.closeBtn\n");
  EXPECT_EQ(gameMc().currentLabel(), "main1");
  EXPECT_TRUE(slotClip(1).visible);
}

// ---- interaction routines ------------------------------------------------------------------

TEST_F(PlayTest, TakeRoutinesOneAndTwoSparkleAtTheTapPoint) {
  start();
  play("tap @level.keyTake\n");
  EXPECT_TRUE(level().GlowObjMc->visible);
  EXPECT_DOUBLE_EQ(level().GlowObjMc->x, 345);
  play("wait 200\n");
  EXPECT_FALSE(level().GlowObjMc->visible);
  play("wait 2600\ntap @level.coinB\n");
  EXPECT_FALSE(level().GlowObjMc->visible);
  play("wait 2700\n");
  EXPECT_EQ(level().var("puzzle9"), 1);
  // Arming routine 5 marks collected1.
  call([&] { level().object_takenfun5(&gameMc().mc("coinA"), 2, "puzzle11", 0); });
  EXPECT_EQ(level().data().get("collected1"), Value(true));
}

TEST_F(PlayTest, ClickToAnimatePlaysFromItsLabelWithInputLockedUntilTheEnd) {
  start();
  play("tap @level.lever\n");
  EXPECT_EQ(level().var("fxlever"), 1);
  EXPECT_EQ(level().data().get("fxlever"), Value(1));
  EXPECT_EQ(level().var("procount"), 6);
  EXPECT_FALSE(inputOn());
  play("waitfor label @level.lever done 2000\n");
  EXPECT_TRUE(inputOn());
  // Disarmed: a second press records nothing.
  play("tap @level.lever\n");
  EXPECT_EQ(level().var("fxlever"), 1);
}

TEST_F(PlayTest, TheCodeLockStepsItsDialsAndOpensOnTheAnswer) {
  start();
  play("tap @level.main2\n");
  Clip& lock = gameMc().mc("lock");
  play("tap @level.lock.b1\n");
  EXPECT_EQ(lock.mc("d1").currentFrame(), 2);
  EXPECT_FALSE(inputOn());
  EXPECT_EQ(lock.mc("d1").filters.size(), 1u);
  EXPECT_EQ(lock.mc("d1").filters[0].color, 0xFFFF00u);
  play("wait 250\n");
  EXPECT_TRUE(inputOn());
  EXPECT_TRUE(lock.mc("d1").filters.empty());
  // A dial at its last frame goes back to frame 1.
  for (int k = 0; k < 4; ++k) play("tap @level.lock.b2\nwait 250\n");
  EXPECT_EQ(lock.mc("d2").currentFrame(), 1);
  play("tap @level.lock.b2\nwait 250\ntap @level.lock.b2\nwait 250\n");
  for (int k = 0; k < 2; ++k) play("tap @level.lock.b3\nwait 250\n");
  EXPECT_EQ(level().var("puzzle6"), 0);
  play("tap @level.lock.b3\n");
  EXPECT_EQ(level().var("puzzle6"), 1);
  EXPECT_EQ(level().data().get("puzzle6"), Value(1));
  EXPECT_EQ(lock.mc("lk").currentFrame(), 2);
  EXPECT_EQ(lock.currentLabel(), "a1");
  play("wait 550\n");
  EXPECT_TRUE(lock.isPlaying() || lock.currentLabel() == "open");
  play("waitfor label @level.lock open 2000\n");
  EXPECT_TRUE(inputOn());
  EXPECT_EQ(level().var("tasvar3"), 1);
}

TEST_F(PlayTest, ALockWithAClueOpensOnlyOnceTheClueIsFound) {
  start();
  play("tap @level.main2\n");
  Clip& lock = gameMc().mc("lock");
  call([&] {
    level().openLock(&lock, 1, "puzzle12", Value::array({0, 2}), "clue1", "a2", "b", "", &lock.mc("lk"), 0, "", "d");
  });
  play("tap @level.lock.b1\nwait 700\n");
  EXPECT_EQ(level().var("puzzle12"), 0);
  EXPECT_TRUE(lock.mc("lk").visible);
  level().setVar("clue1", 1);
  for (int k = 0; k < 4; ++k) play("tap @level.lock.b1\nwait 250\n");
  EXPECT_EQ(level().var("puzzle12"), 1);
  EXPECT_FALSE(lock.mc("lk").visible);
}

// ---- hints --------------------------------------------------------------------------------

TEST_F(PlayTest, ASceneHintIsPaidOnceAndThenFree) {
  start();
  double coins = shell().TotalHintCount;
  play("tap @level.gamebtn.*.hint_btn\n");
  EXPECT_EQ(shell().TotalHintCount, coins - 5);
  EXPECT_GE(shell().SarrShownHint.indexOf(Value("31")), 0);
  Clip& glow = gameMc().mc("BGHintpath_mc");
  EXPECT_TRUE(glow.visible);
  EXPECT_EQ(glow.currentFrame(), 1);
  EXPECT_EQ(level().hintGlow->parent(), &glow.mc("mcHintVis"));
  EXPECT_EQ(level().data().get("arrShownHint").describe(), Value::array({1}).describe());
  // Cleared by the next action; the second ask is free.
  play("tap @level.gamebtn.*.taskl\n");
  EXPECT_FALSE(glow.visible);
  play("tap @level.taskcompl.btclose\nwait 400\ntap @level.gamebtn.*.hint_btn\n");
  EXPECT_EQ(shell().TotalHintCount, coins - 5);
  EXPECT_TRUE(glow.visible);
  // With the menu panel open the button shows nothing but releases the pause.
  play("tap @level.gamebtn.*.Menu\n");
  EXPECT_TRUE(level().pausevar);
  call([&] {
    platform::Event e;
    level().BghintFun(e);
  });
  EXPECT_FALSE(level().pausevar);
  EXPECT_FALSE(glow.visible);
}

TEST_F(PlayTest, ARefusedPaymentShowsNothing) {
  start();
  shell().TotalHintCount = 0;
  play("tap @level.gamebtn.*.hint_btn\n");
  EXPECT_FALSE(gameMc().child("BGHintpath_mc").visible);
  call([&] { level().funHintCallBackFunction(false); });
  EXPECT_FALSE(gameMc().child("BGHintpath_mc").visible);
  EXPECT_EQ(level().arrShownHint.length(), 0u);
  EXPECT_LT(shell().SarrShownHint.indexOf(Value("31")), 0);
}

TEST_F(PlayTest, AGoToHintJumpsToTheRoomAndAnItemHintGlidesTheHand) {
  start();
  take("keyTake");
  play("tap @level.gamebtn.*.hint_btn\n");
  EXPECT_EQ(gameMc().currentLabel(), "main2");
  EXPECT_EQ(gameMc().mc("BGHintpath_mc").currentFrame(), 2);
  EXPECT_TRUE(gameMc().child("BGHintpath_mc").visible);
  EXPECT_GE(shell().ZSarrShownHint.indexOf(Value("32")), 0);
  // In the second room: the key's hand path (its end at the door).
  gameMc().mc("InvenHintpath_mc").mc("mcHintVis1").x = 1300;
  play("tap @level.gamebtn.*.hint_btn\n");
  EXPECT_GE(shell().ZSarrShownHint.indexOf(Value("3101")), 0);
  Clip& path = gameMc().mc("InvenHintpath_mc");
  EXPECT_TRUE(path.visible);
  EXPECT_EQ(path.currentFrame(), 9);
  EXPECT_TRUE(level().reomvFin1);
  EXPECT_EQ(level().GetFinNo, 1);
  EXPECT_EQ(level().FHitHHno, 1);
  Clip& holder = path.mc("ImcHintVis1");
  EXPECT_EQ(level().Hand_mc1->parent(), &holder);
  EXPECT_FALSE(hud().child("hint_btn").hasEventListener(platform::ev::mouseDown));
  // Cleared during the glide: the end only re-arms the button.
  call([&] { level().GlowVisFalseFun(); });
  play("wait 1000\n");
  EXPECT_FALSE(path.visible);
  EXPECT_NE(holder.x, level().IMX);
  EXPECT_TRUE(hud().child("hint_btn").hasEventListener(platform::ev::mouseDown));
}

TEST_F(PlayTest, AnItemOutOfViewGlowsTheArrowOfItsSideUntilTheStripScrolls) {
  Value items = Value::array({7, 7, 7, 7, 7, 7, 1});
  start(Value::object({{"saved", "saved"}, {"labelname", "main2"}, {"invFrameHint", items}}), true);
  level().invDisNo = 1;
  call([&] { level().InventoryDisplay(); });
  Clip& path = gameMc().mc("InvenHintpath_mc");
  EXPECT_EQ(path.currentFrame(), 7);
  EXPECT_EQ(level().kMLL, 0);
  EXPECT_TRUE(level().reomvFin);
  EXPECT_EQ(level().hintGlow2->parent(), &path.mc("mcHintVis1"));
  // After the scroll the hint moves on to the item (slot 7 under the window).
  call([&] { level().update(1); });
  play("wait 600\n");
  EXPECT_FALSE(level().reomvFin);
  EXPECT_EQ(level().GetFinNo, 7);
  EXPECT_EQ(path.currentFrame(), 9);
}

TEST_F(PlayTest, AnInstructionHintShowsTheTextOfThePuzzle) {
  start();
  play("tap @level.main2\ntap @level.zoom2\ntap @level.puzzlebtn.*.hint_btn\n");
  Clip& container = gameMc().mc("mcHintContainer");
  EXPECT_TRUE(container.visible);
  EXPECT_EQ(container.currentFrame(), 4);
  EXPECT_GE(shell().ZSarrShownHint.indexOf(Value("350")), 0);
  play("tap @level.mcHintContainer.but\n");
  EXPECT_FALSE(container.visible);
}

// ---- completion ---------------------------------------------------------------------------

TEST(FinishTest, StarsAndScoreFromThePlayTime) {
  struct Case {
    double t;
    int stars;
    double score;
  };
  for (const Case& c : {Case{600, 5, 4000}, Case{601, 4, 3999}, Case{900, 4, 3700}, Case{901, 3, 3699},
                        Case{1200, 3, 3400}, Case{1201, 0, 3399}, Case{300, 5, 3700}, Case{5000, 0, -400}}) {
    auto [stars, score] = vortalis::LevelEngine::finishOf(c.t, 600);
    EXPECT_EQ(stars, c.stars) << c.t;
    EXPECT_EQ(score, c.score) << c.t;
  }
}

TEST_F(PlayTest, TheLastTaskEndsTheLevelWithStarsScoreAndAnEmptyRecord) {
  start();
  // A game at 900 seconds, as its clock would have saved it.
  level().timeCount = 900;
  level().store("timeCount", 900);
  call([&] {
    level().setVar("tasvar3", 1);
    level().taskappearfun();
  });
  play("tap @level.taskcompl.btclose\n");
  EXPECT_TRUE(level().level_comps->visible);
  EXPECT_FALSE(inputOn());
  play("waitfor label @level cong 5000\n");
  EXPECT_TRUE(inputOn());
  EXPECT_EQ(level().id, 0);
  EXPECT_DOUBLE_EQ(shell().starCount, 4);
  EXPECT_DOUBLE_EQ(level().scoreValue, 3700);
  Clip& cong = *level().mcGameCong.get();
  EXPECT_FALSE(cong.child("score1").visible);
  EXPECT_TRUE(cong.child("scoreani").visible);
  play("wait 1600\n");
  EXPECT_TRUE(cong.child("score1").visible);
  EXPECT_EQ(cong.txt("score1").text, "3700");
  EXPECT_EQ(level().data().keys().size(), 0u);
  EXPECT_EQ(shell().games[kLevel].keys().size(), 0u);
  EXPECT_FALSE(slotClip(1).hasEventListener(platform::ev::mouseDown));
  // Play again (once the reward is claimed): the title page, with no game to continue.
  play("waitfor visible @shell.rewardpan.claim 10000\ntap @shell.rewardpan.claim\nwaitfor hidden @shell.rewardpan 5000\n"
       "tap @level.congUI.*.playagnbtn1\n");
  EXPECT_EQ(gameMc().currentLabel(), "start");
  EXPECT_EQ(level().data().keys().size(), 0u);
  play("waitfor visible @level.btnCon.* 10000\n");
  EXPECT_DOUBLE_EQ(level().btnContinue->alpha, 0.2);
}

// The object a press at the centre of `o` reaches lies inside `inside`.
bool pressReaches(DisplayObject& o, const DisplayObject& inside) {
  platform::Rect b = o.getBounds();
  for (DisplayObject* hit = platform::rt().stage().hitTarget(b.x + b.w / 2, b.y + b.h / 2); hit; hit = hit->parent())
    if (hit == &inside) return true;
  return false;
}

TEST_F(PlayTest, TheEndingTakesTheHudsPressesAndTheCompletionScreenCoversIt) {
  start();
  call([&] {
    level().setVar("tasvar3", 1);
    level().taskappearfun();
  });
  play("tap @level.taskcompl.btclose\n");
  // The level-complete animation: the HUD's buttons take no presses.
  DisplayObject& menu = hud().child("Menu");
  EXPECT_FALSE(pressReaches(menu, hud()));
  play("waitfor label @level cong 5000\n");
  // The first finish pays its reward; the reward panel shades the
  // completion screen and takes every press.
  Clip& cong = *level().mcGameCong.get();
  Clip& reward = shell().mc("rewardpan");
  EXPECT_TRUE(reward.visible);
  EXPECT_TRUE(pressReaches(cong.child("mcNext"), reward));
  play("waitfor visible @shell.rewardpan.claim 10000\ntap @shell.rewardpan.claim\nwait 5000\n");
  // The completion screen: input is on, but it lies over the HUD and the
  // inventory bar, and the HUD still takes nothing.
  for (DisplayObject* under : std::initializer_list<DisplayObject*>{&menu, &hud().child("hint_btn"), &gameMc().child("Invbox"), &slotClip(1)}) {
    SCOPED_TRACE(under->name);
    EXPECT_TRUE(pressReaches(*under, cong));
  }
  EXPECT_FALSE(hud().mouseChildren);
  // The HUD below shows the new balance.
  std::string balance = platform::numberToText(shell().TotalHintCount);
  EXPECT_NE(balance, "100");
  EXPECT_EQ(hud().mc("starBar").txt("starTxt").text, balance);
  EXPECT_EQ(hud().txt("tCoin_txt").text, balance);
}

}  // namespace
}  // namespace engine_test
