// Level 1 (the shipped package Tessor_1) reached through the game's level
// road: its tables, its state fields and its room rebuilt from them.
#include <cmath>
#include <string>

#include "level01_fixture.hpp"

namespace engine_test {
namespace {

TEST_F(Level01Test, ItemNamesFollowTheShellsLanguage) {
  toRoom();
  struct Row {
    int32_t str3;
    const char* item1;
    const char* item2;
  };
  for (const Row& r : {Row{1, "Opener", "Screw Driver"}, Row{2, "فتاحة", "مفك براغي"},
                       Row{4, "Öffner", "Schraubendreher"}, Row{7, "otwieracz", "Srubokret"},
                       Row{12, "開瓶器", "螺絲刀"}, Row{15, "여는 사람", "나사 운전사"},
                       Row{19, "cái m?", "Cái v?n vít"}, Row{22, "सलामी बल्लेबाज", "पेंचकस"},
                       Row{25, "pembuka", "Obeng"}}) {
    shell().str3 = r.str3;
    EXPECT_EQ(room().itemName(1), r.item1) << "str3 " << r.str3;
    EXPECT_EQ(room().itemName(2), r.item2) << "str3 " << r.str3;
  }
  // Every language has its own array: an empty text at 0 and the two items.
  for (int k = 1; k <= 25; ++k) {
    const Value& names = room().strInventoryObject[k];
    ASSERT_TRUE(names.isArray()) << k;
    EXPECT_EQ(names.length(), 3u) << k;
    EXPECT_EQ(names.at(0).asText(), "") << k;
    EXPECT_NE(names.at(1).asText(), "") << k;
    EXPECT_NE(names.at(2).asText(), "") << k;
  }
}

TEST_F(Level01Test, LevelDataAndStateFields) {
  toRoom();
  vortalis::LevelEngine& level = room();
  EXPECT_EQ(level.progressStep, 6);
  EXPECT_EQ(level.OverAllTime, 600);
  EXPECT_EQ(level.progressFinalField, "puzzle7");
  ASSERT_EQ(level.useRules.size(), 2u);
  EXPECT_EQ(level.useRules[0].scene, "zoom2");
  EXPECT_EQ(level.useRules[0].item, 1);
  EXPECT_EQ(level.useRules[0].target, "mc2");
  EXPECT_EQ(level.useRules[0].label, "a1");
  EXPECT_EQ(level.useRules[0].vstr, "puzzle2");
  EXPECT_EQ(level.useRules[0].sound, "Mlocker_open");
  EXPECT_EQ(level.useRules[1].scene, "zoom3");
  EXPECT_EQ(level.useRules[1].item, 2);
  EXPECT_EQ(level.useRules[1].target, "mc3");
  EXPECT_EQ(level.useRules[1].vstr, "puzzle3");
  EXPECT_EQ(level.useRules[1].sound, "Mtool_boxopen");
  for (const char* name : {"puzzle29", "puzzle40", "task1", "puzzle8", "puzzle9", "task2", "puzzle1", "puzzle2",
                           "puzzle3", "puzzle44", "puzzle50", "puzzle45", "puzzle4", "puzzle41", "puzzle49",
                           "puzzle5", "puzzle27", "puzzle6", "puzzle7", "tasvar1", "tasvar2", "tasvar3"}) {
    ASSERT_TRUE(level.vars.declared(name)) << name;
    EXPECT_EQ(level.vars.typeOf(name), platform::FieldSet::Type::Int) << name;
    // A new game has only started the intro.
    EXPECT_EQ(level.var(name), std::string(name) == "puzzle29" ? 1 : 0) << name;
  }
  EXPECT_EQ(level.vars.typeOf("_cutscenealien"), platform::FieldSet::Type::Boolean);
  // A state field changes in the live record at once.
  call([&] { level.setVar("puzzle8", 2); });
  EXPECT_EQ(level.data().get("puzzle8").toInt(), 2);
}

TEST_F(Level01Test, TheRoomIsRebuiltFromTheState) {
  toRoom();
  reenter({{"puzzle1", 1}, {"puzzle2", 2}, {"puzzle3", 1}, {"puzzle5", 1}});
  play(R"(
    expect hidden @level.mc1
    expect label @level.mc2 a2
    expect hidden @level.mc2.oc
    expect label @level.mc3 a2
    expect label @level.mc5 a2
    expect hidden @level.zoom1
  )");
  // The character met: the object hotspots open, the caption hotspots go.
  reenter({{"puzzle8", 2}, {"puzzle9", 1}, {"task2", 1}, {"puzzle3", 2}, {"puzzle50", 1}, {"puzzle5", 4}, {"tutovar", 1}});
  play(R"(
    expect label @level.Man a3
    expect visible @level.zoom1
    expect visible @level.zoom7
    expect hidden @level.zoom8
    expect hidden @level.zoom41
    expect label @level.mc3 a3
    expect label @level.mc5 a4
    expect hidden @level.Light4
    expect hidden @level.Light9
  )");
}

TEST_F(Level01Test, TheCharacterEntersOnceAndGivesTheTasks) {
  toRoom();
  reenter({{"puzzle8", 2}, {"tutovar", 1}});
  play(R"(
    wait 1000
    expect label @level.Man a2
    expect hidden @level.zoom1
    tap @level.Man.cbtn
    expect label @level.Man a3
    expect var puzzle9 1
    expect record puzzle9 1
    expect var task2 1
    expect visible @level.taskcompl
    expect visible @level.zoom1
    expect visible @level.zoom7
    expect hidden @level.zoom41
    expect played MTaskpanelSnd
  )");
  // Every later entry shows the met state at once, with no task panel.
  play("tap @level.taskcompl.btclose\nwait 400\n");
  reenter({});
  play(R"(
    expect label @level.Man a3
    expect visible @level.zoom1
    expect hidden @level.taskcompl
  )");
}

TEST_F(Level01Test, TheLightsGoOutOnceAfterTheTilePuzzle) {
  toRoom();
  // The character has been met, as in play: its met state runs on every entry
  // after the room script, and the lock holds the whole 800 ms all the same.
  reenterPlaying({{"puzzle8", 2}, {"puzzle9", 1}, {"task2", 1}, {"puzzle3", 2}});
  EXPECT_EQ(room().var("puzzle50"), 1);
  play("expect label @level.Man a3\nexpect visible @level.Light4\nexpect hidden @level.Light5\n");
  EXPECT_FALSE(playClip().mouseChildren);
  play("wait 700\nexpect visible @level.Light4\n");
  EXPECT_FALSE(playClip().mouseChildren);
  play("wait 200\nexpect hidden @level.Light4\nexpect hidden @level.Light9\n");
  EXPECT_TRUE(playClip().mouseChildren);
  // Later entries show them out at once, with input on.
  reenter({});
  play("expect hidden @level.Light4\n");
  EXPECT_TRUE(playClip().mouseChildren);
}

TEST_F(Level01Test, TheLightSourceHoldsInputUntilItHasLitTheRoom) {
  toRoom();
  reenterPlaying({{"puzzle8", 2}, {"puzzle9", 1}, {"task2", 1}, {"puzzle3", 2}, {"puzzle50", 1}, {"puzzle4", 2}});
  play("expect label @level.Man a3\n");
  EXPECT_TRUE(playClip().getChildByName("lsource") != nullptr);
  EXPECT_FALSE(playClip().mouseChildren);
  play("waitfor label @level.lsource a2 10000\n");
  EXPECT_TRUE(playClip().mouseChildren);
  EXPECT_EQ(room().var("puzzle49"), 1);
}

TEST_F(Level01Test, TheRoomsHintDecision) {
  toRoom();
  reenterPlaying({});
  struct Row {
    State state;
    const char* list;  // where the payment is recorded ("" for none)
    const char* key;
    int frame;  // of the room's glow marker
  };
  const Row rows[] = {
      // before the character is met: nothing, nothing paid
      {{}, "", "", 0},
      // met: the scan's only index, the Opener's close-up
      {{{"puzzle8", 2}, {"puzzle9", 1}, {"task2", 1}}, "SarrShownHint", "11", 1},
      // the Opener held: to the locker; then the Screw Driver held: to the toolbox
      {{{"puzzle1", 1}}, "ZSarrShownHint", "14", 4},
      {{{"puzzle2", 2}}, "ZSarrShownHint", "15", 5},
      // the dial puzzle done: to the monitor; the clue read: to the lock
      {{{"puzzle3", 2}, {"puzzle50", 1}, {"puzzle4", 2}, {"puzzle49", 1}, {"puzzle45", 1}}, "ZSarrShownHint", "12", 2},
      {{{"puzzle5", 4}, {"puzzle27", 1}}, "ZSarrShownHint", "13", 3},
  };
  for (const Row& r : rows) {
    reenter(r.state);
    double coins = shell().TotalHintCount;
    play("tap @level.gamebtn.*.hint_btn\n");
    platform::Clip& glow = playClip().mc("BGHintpath_mc");
    if (r.frame == 0) {
      EXPECT_EQ(shell().TotalHintCount, coins);
      EXPECT_FALSE(glow.visible);
      continue;
    }
    const Value& paid = std::string(r.list) == "SarrShownHint" ? shell().SarrShownHint : shell().ZSarrShownHint;
    EXPECT_GE(paid.indexOf(Value(r.key)), 0) << r.key;
    EXPECT_EQ(shell().TotalHintCount, coins - 5) << r.key;
    EXPECT_EQ(playClip().currentLabel(), "main1");
    EXPECT_TRUE(glow.visible) << r.key;
    EXPECT_EQ(glow.currentFrame(), r.frame) << r.key;
    // The same hint again is free.
    play("tap @level.gamebtn.*.hint_btn\n");
    EXPECT_EQ(shell().TotalHintCount, coins - 5) << r.key;
  }
}


TEST_F(Level01Test, TheMenuButtonOpensTheSettingsPanel) {
  toRoom();
  reenterPlaying({});
  play(R"(
    mark
    tap @level.gamebtn.*.Menu
    expect visible @level.S_mc.*
    expect var pausevar true
    expect played Marrowsnd
    tap @level.S_mc.*.taskbtn
    expect visible @level.mcHintContainer
    expect frame @level.mcHintContainer 5
    tap @level.mcHintContainer.but
    expect hidden @level.mcHintContainer
    tap @level.gamebtn.*.Menu
    expect hidden @level.S_mc.*
    expect var pausevar false
  )");
  // The panel's own close button closes it too.
  play(R"(
    tap @level.gamebtn.*.Menu
    expect var pausevar true
    tap @level.S_mc.*.cbtn
    expect hidden @level.S_mc.*
    expect var pausevar false
  )");
}

TEST_F(Level01Test, CaptionsStayFourSecondsAndTheFirstDelayEndsTheSecond) {
  toRoom();
  reenterPlaying({});
  play(R"(
    mark
    tap @level.zoom81
    expect played Mtouchh
    expect visible @level.Mtxt
    expect frame @level.Mtxt 19
    expect label @level main1
    wait 3000
    tap @level.zoom41
    expect frame @level.Mtxt 17
    wait 1100
    expect hidden @level.Mtxt
  )");
  // A light shows its caption while the tile puzzle is unsolved; clearing the
  // hint displays hides a caption at once.
  play(R"(
    tap @level.Light4
    expect visible @level.Mtxt
    expect frame @level.Mtxt 8
    tap @level.gamebtn.*.hint_btn
    expect hidden @level.Mtxt
  )");
}

TEST_F(Level01Test, TheExitDoorOpensAfterTheNineDotPanelAndEndsTheLevel) {
  toRoom();
  play("mark\n");
  reenter({{"puzzle29", 1}, {"puzzle40", 1}, {"task1", 1}, {"puzzle8", 2}, {"puzzle9", 1}, {"task2", 1},
           {"puzzle7", 1}});
  play(R"(
    expect played door
    expect hidden @level.zoom5
    expect var tutovar true
    expect hidden @level.tutorial
    waitfor label @level.door2 a3 2000
    expect var tasvar3 1
    expect record tasvar3 1
    expect visible @level.taskcompl
  )");
  // Closing the task panel brings the door to its open state with its button.
  play(R"(
    tap @level.taskcompl.btclose
    wait 400
    expect label @level.door2 a2
    mark
    tap @level.door2.cbtn
    expect played Mdoor_open
    waitfor visible @level.level_comp.* 2000
    waitfor label @level cong 10000
    expect exists @level.congUI.*.playagnbtn1
  )");
}

TEST_F(Level01Test, TheOpenDoorStaysOpenOnEveryEntry) {
  toRoom();
  reenterPlaying({{"puzzle8", 2}, {"puzzle9", 1}, {"task2", 1}, {"puzzle7", 1}, {"tasvar3", 1}});
  play(R"(
    mark
    expect label @level.door2 a2
    expect silent door
    expect hidden @level.taskcompl
    expect visible @level.door2.cbtn
  )");
}

class Level01View : public Level01Test {
 protected:
  // The room as the player first meets it: the intro and the tutorial skipped.
  void skipToPlay() {
    play(R"(
      waitfor visible @level.cuts.cuts.skip 10000
      tap @level.cuts.cuts.skip
      waitfor visible @level.cutscene1.cutsceneskip 10000
      tap @level.cutscene1.cutsceneskip
      waitfor visible @level.tutorial.yesbtn 10000
      tap @level.tutorial.yesbtn
      wait 1100
    )");
  }
};

bool inside(const platform::Rect& r, const platform::Rect& box) {
  return r.x >= box.x && r.y >= box.y && r.right() <= box.right() && r.bottom() <= box.bottom();
}

// The room's name stands on bare wall, clear of every hot spot and object.
TEST_F(Level01View, TheRoomsNameLiesClearOfItsObjects) {
  toRoom();
  skipToPlay();
  call([&] {
    platform::Clip& play = playClip();
    const platform::DisplayObject* name = nullptr;
    for (int k = 0; k < play.numChildren(); ++k)
      if (play.getChildAt(k)->visible && play.getChildAt(k)->shownText() == "Room") name = play.getChildAt(k);
    ASSERT_NE(name, nullptr);
    platform::Rect box = name->visibleBounds();
    int objects = 0;
    for (int k = 0; k < play.numChildren(); ++k) {
      const platform::DisplayObject* o = play.getChildAt(k);
      bool object = o->name.starts_with("zoom") || (o->name.starts_with("mc") && o->name.size() <= 4);
      if (o == name || !o->visible || !object) continue;
      ++objects;
      EXPECT_FALSE(box.intersects(o->visibleBounds())) << o->name;
    }
    EXPECT_GT(objects, 5);
  });
}

// A popup opened from the menu hides the menu whole: nothing of the settings
// panel, its close button included, shows beside the contact popup.
TEST_F(Level01View, TheContactPopupHidesTheMenuItOpensFrom) {
  toRoom();
  skipToPlay();
  play("tap @level.gamebtn.*.Menu\ntap @level.S_mc.*.gcontactbtn\nexpect visible @shell.mailpop\n");
  call([&] {
    platform::Rect popup = shell().mc("mailpop").visibleBounds();
    platform::Clip& panel = *room().settingMc.get();
    ASSERT_TRUE(panel.visible);
    for (int k = 0; k < panel.numChildren(); ++k) {
      const platform::DisplayObject* o = panel.getChildAt(k);
      if (o->visible) {
        EXPECT_TRUE(inside(o->visibleBounds(), popup)) << o->name;
      }
    }
    EXPECT_TRUE(inside(panel.visibleBounds(), popup));
  });
}

// A drop that does nothing flies home from where it was let go and marks the
// place; one the scene takes is used at once.
TEST_F(Level01Test, ARefusedDropFliesHomeAndMarksThePlace) {
  toRoom();
  enterVia({"zoom10", "main1"},
           {{"puzzle29", 1}, {"puzzle40", 1}, {"task1", 1}, {"_cutscenealien", 1}, {"tutovar", 1}, {"puzzle8", 2},
            {"puzzle9", 1}, {"task2", 1}, {"puzzle1", 1}},
           {1});
  auto* opener = dynamic_cast<platform::Clip*>(playClip().find("mcContent.mcContainer.i1"));
  ASSERT_NE(opener, nullptr);
  ASSERT_EQ(opener->currentFrame(), 1);
  const double homeX = opener->x, homeY = opener->y;
  const platform::Point home = opener->localToGlobal({0, 0});
  auto flying = [&] { return playClip().getChildByName("flyingHome"); };
  // On the floor of the room, away from every thing: the slot is home, its
  // item on the way there from the drop point.
  play("mark\npress @level.mcContent.mcContainer.i1\nmove 700 880\nrelease\n");
  EXPECT_EQ(opener->x, homeX);
  EXPECT_EQ(opener->y, homeY);
  ASSERT_NE(flying(), nullptr);
  EXPECT_GT(std::abs(flying()->localToGlobal({0, 0}).x - home.x), 300);
  EXPECT_EQ(opener->alpha, 0);
  EXPECT_NE(playClip().getChildByName("noMark"), nullptr);
  EXPECT_EQ(playClip().getChildByName("lookCloser"), nullptr);
  play("expect played feedbackNo\nexpect var puzzle2 0\nwait 100\n");
  ASSERT_NE(flying(), nullptr) << "the flight is over at once";
  play("wait 500\n");
  EXPECT_EQ(flying(), nullptr);
  EXPECT_EQ(opener->alpha, 1);
  EXPECT_EQ(opener->currentFrame(), 1);
  EXPECT_EQ(playClip().getChildByName("noMark"), nullptr) << "the flash stays";
  // The locker in the room: its close-up takes the Opener.
  play("press @level.mcContent.mcContainer.i1\nmove @level.zoom2\nrelease\nexpect visible @level.lookCloser\n");
  {
    // In the room, left of the bag and below the bar, clear of the locker it names.
    const platform::Rect caption = playClip().getChildByName("lookCloser")->getBounds();
    const platform::Rect locker = playClip().getChildByName("zoom2")->getBounds();
    EXPECT_GE(caption.x, 0);
    EXPECT_LE(caption.right(), 1780);
    EXPECT_GE(caption.y, 90);
    EXPECT_LE(caption.bottom(), 870);
    EXPECT_TRUE(caption.intersected(locker).empty());
  }
  play("wait 3000\nexpect missing @level.lookCloser\n");
  // Caught on its way home, the item follows the pointer again.
  play("press @level.mcContent.mcContainer.i1\nmove 700 880\nrelease\nwait 80\n"
       "press @level.mcContent.mcContainer.i1\n");
  EXPECT_EQ(flying(), nullptr);
  EXPECT_EQ(opener->alpha, 1);
  play("move 600 850\nrelease\nwait 600\n");
  // In the close-up the Opener opens the locker: no mark, no flight.
  play("tap @level.zoom2\nmark\ndrag @level.mcContent.mcContainer.i1 @level.mc2\nexpect var puzzle2 1\n"
       "expect silent feedbackNo\n");
  EXPECT_EQ(playClip().getChildByName("noMark"), nullptr);
  EXPECT_EQ(flying(), nullptr);
}

// The task panel that opens by itself takes the screen: a press on the Back
// visible behind it leaves the close-up open, until the panel is closed.
TEST_F(Level01Test, TheTaskPanelTakesTheScreenUntilItCloses) {
  toRoom();
  enterVia({"zoom10", "main1", "zoom1"},
           {{"puzzle29", 1}, {"puzzle40", 1}, {"task1", 1}, {"_cutscenealien", 1}, {"tutovar", 1}, {"puzzle8", 2},
            {"puzzle9", 1}, {"task2", 1}});
  play("expect label @level zoom1\n");
  call([&] { room().taskappearfun(); });
  platform::DisplayObject& back = playClip().child("downbtn");
  const platform::Rect b = back.visibleBounds();
  const std::string atBack = std::to_string(b.x + b.w / 2) + " " + std::to_string(b.y + b.h / 2);
  play("expect visible @level.taskcompl\nexpect layout @stage\ntap " + atBack +
       "\nwait 500\nexpect label @level zoom1\nexpect visible @level.taskcompl\n"
       "tap @level.taskcompl.btclose\nwait 500\nexpect hidden @level.taskcompl\ntap @level.downbtn\n"
       "expect label @level main1\n");
}

}  // namespace
}  // namespace engine_test
