// Level 1's hint tables: what the hint button shows in each scene and state,
// which payments the hints share, the free tutorial hints, the short hand
// glide, and the puzzle panel's instructions and hint buttons.
#include <set>
#include <string>

#include "level01_fixture.hpp"

namespace engine_test {
namespace {

class Level01HintsTest : public Level01Test {
 protected:
  // Every display cleared and the text container closed, as before a new hint.
  void clear() {
    clearHints();
    call([&] {
      for (const char* clip : {"mc6", "mc7"})
        if (auto* c = dynamic_cast<platform::Clip*>(playClip().getChildByName(clip)))
          if (platform::DisplayObject* hint = c->getChildByName("hint")) hint->visible = false;
    });
  }
  void enter(const HintRow& r, bool playing) {
    if (playing)
      reenterPlaying(r.state);
    else
      reenter(r.state);
    if (r.item) call([&] { room().visibletrue(r.item); });
    if (std::string(r.scene) != "main1") go(r.scene);
    // The close-ups' clips settle into their states.
    play("wait 1000\n");
    clear();
  }
  // Checks what is on screen against the row.
  void expectShown(const HintRow& r) {
    std::string where = std::string(r.scene) + " frame " + std::to_string(r.frame);
    if (r.shows == Shows::GoTo || r.shows == Shows::Scan) {
      EXPECT_EQ(playClip().currentLabel(), "main1") << where;
    }
    expectHint(r, where);
  }
  double coins() { return shell().TotalHintCount; }
};

// The hint button after the tutorial, scene by scene; each HelpKey is paid
// once, and hints with the same id share that payment.
TEST_F(Level01HintsTest, TheHintButtonByStateAfterTheTutorial) {
  toRoom();
  reenterPlaying({{"puzzle8", 2}, {"puzzle9", 1}, {"task2", 1}});
  const HintRow rows[] = {
      {"zoom1", {}, Shows::Free, 2},
      {"zoom1", {{"puzzle1", 1}}, Shows::Back},
      {"zoom2", {{"puzzle1", 0}}, Shows::GoTo, 1, "11"},
      // the Opener's item hint shares the go-to's id: free now
      {"zoom2", {{"puzzle1", 1}}, Shows::Item, 9, "11", 1},
      {"zoom2", {{"puzzle2", 1}}, Shows::Free, 3},
      {"zoom2", {{"puzzle2", 2}}, Shows::Back},
      {"zoom3", {{"puzzle1", 0}, {"puzzle2", 0}}, Shows::GoTo, 1, "11"},
      {"zoom3", {{"puzzle1", 1}, {"puzzle2", 1}}, Shows::GoTo, 4, "14"},
      {"zoom3", {{"puzzle2", 2}}, Shows::Item, 10, "11", 2},
      {"zoom3", {{"puzzle3", 2}, {"puzzle50", 1}}, Shows::Back},
      {"zoom4", {{"puzzle4", 2}, {"puzzle49", 1}}, Shows::Back},
      {"zoom5", {}, Shows::Free, 4},
      {"zoom5", {{"puzzle5", 4}, {"puzzle27", 1}}, Shows::GoTo, 3, "13"},
      {"zoom6", {{"puzzle5", 0}, {"puzzle27", 0}}, Shows::GoTo, 2, "12"},
      {"zoom6", {{"puzzle5", 4}, {"puzzle27", 1}, {"puzzle6", 0}}, Shows::Free, 15},
      {"zoom6", {{"puzzle6", 1}}, Shows::Text, 6, "19"},
      {"zoom6", {{"puzzle6", 2}}, Shows::Free, 15},
      {"zoom6", {{"puzzle6", 4}, {"tasvar2", 1}, {"puzzle1", 0}}, Shows::GoTo, 1, "11"},
      {"zoom6", {{"puzzle1", 1}, {"puzzle2", 1}}, Shows::GoTo, 4, "14"},
      {"zoom6", {{"puzzle2", 2}, {"puzzle3", 1}}, Shows::GoTo, 5, "15"},
      {"zoom6", {{"puzzle3", 2}}, Shows::GoTo, 7, "17"},
      {"zoom7", {{"puzzle5", 0}, {"puzzle27", 0}}, Shows::GoTo, 2, "12"},
      {"zoom7", {{"puzzle5", 4}, {"puzzle27", 1}, {"puzzle6", 3}}, Shows::GoTo, 3, "13"},
      // the nine-dot panel's instructions share the lock's id: free now
      {"zoom7", {{"puzzle6", 4}}, Shows::Text, 4, "19"},
      {"zoom8", {}, Shows::Nothing},
      {"zoom51", {{"puzzle3", 1}}, Shows::Text, 1, "1101"},
      {"zoom52", {{"puzzle4", 1}}, Shows::Text, 2, "1100"},
  };
  std::set<std::string> keys;
  for (const HintRow& r : rows) {
    enter(r, true);
    double before = coins();
    bool panel = std::string(r.scene).starts_with("zoom5") && std::string(r.scene).size() == 6;
    play(panel ? "tap @level.puzzlebtn.*.hint_btn\n" : "tap @level.gamebtn.*.hint_btn\n");
    expectShown(r);
    bool charged = *r.key && keys.insert(r.key).second;
    EXPECT_EQ(coins(), before - (charged ? 5 : 0)) << r.scene << " " << r.key;
    if (*r.key) {
      EXPECT_TRUE(paid("ZSarrShownHint", r.key)) << r.key;
    }
    play("wait 600\nwaitfor hidden @level.HideMc 3000\n");
  }
  // Every id of level 1 but the room's scan: nine payments.
  EXPECT_EQ(keys.size(), 9u);
}

TEST_F(Level01HintsTest, TheRoomsDecisionAfterTheTutorial) {
  toRoom();
  reenterPlaying({});
  const HintRow rows[] = {
      // before the character is met: nothing
      {"main1", {}, Shows::Nothing},
      {"main1", {{"puzzle8", 2}, {"puzzle9", 1}, {"task2", 1}}, Shows::Scan, 1},
      {"main1", {{"puzzle1", 1}}, Shows::GoTo, 4, "14"},
      {"main1", {{"puzzle2", 2}}, Shows::GoTo, 5, "15"},
      // after the tile puzzle, the dial not solved and the clue unread: the scan again
      {"main1", {{"puzzle3", 2}, {"puzzle50", 1}, {"puzzle45", 1}, {"puzzle4", 1}}, Shows::Scan, 1},
      {"main1", {{"puzzle4", 2}, {"puzzle49", 1}}, Shows::GoTo, 2, "12"},
      {"main1", {{"puzzle5", 4}, {"puzzle27", 1}}, Shows::GoTo, 3, "13"},
      {"main1", {{"puzzle6", 4}, {"tasvar2", 2}}, Shows::Scan, 1},
      {"main1", {{"puzzle7", 1}, {"tasvar3", 1}}, Shows::Free, 32},
  };
  std::set<std::string> keys;
  for (const HintRow& r : rows) {
    enter(r, true);
    double before = coins();
    play("mark\ntap @level.gamebtn.*.hint_btn\nexpect played Marrowsnd\n");
    expectShown(r);
    std::string key = r.shows == Shows::Scan ? "11" : r.key;
    bool charged = !key.empty() && keys.insert(key).second;
    EXPECT_EQ(coins(), before - (charged ? 5 : 0)) << r.frame;
    if (r.shows == Shows::Scan) {
      EXPECT_TRUE(paid("SarrShownHint", "11"));
    }
    play("waitfor hidden @level.HideMc 3000\n");
  }
  // The open puzzle note takes the pointer before the go-to rows.
  reenterPlaying({{"puzzle7", 0}, {"tasvar3", 0}});
  call([&] { playClip().child("puzdemo").visible = true; });
  play("tap @level.gamebtn.*.hint_btn\nexpect frame @level.FreeZoomHintpath_mc 31\n");
}

// During the tutorial every hint is free and the rows for it differ.
TEST_F(Level01HintsTest, TheTutorialsHintsAreFreeAndDifferWhereTheTablesSay) {
  toRoom();
  reenter({{"puzzle29", 1}, {"puzzle40", 1}, {"task1", 1}, {"_cutscenealien", 1}, {"StTutorial", 1},
           {"tutcheck1", 1}, {"puzzle8", 2}, {"puzzle9", 1}, {"task2", 1}});
  const HintRow rows[] = {
      {"main1", {}, Shows::Scan, 1},
      {"main1", {{"puzzle1", 1}}, Shows::GoTo, 4},
      {"zoom2", {}, Shows::Item, 9, "", 1},
      {"zoom3", {{"puzzle2", 1}}, Shows::GoTo, 4},
      {"zoom5", {{"puzzle5", 4}, {"puzzle27", 1}}, Shows::Back},
      {"zoom6", {{"puzzle6", 1}}, Shows::Clue},
      {"zoom6", {{"puzzle6", 4}, {"puzzle2", 2}, {"puzzle3", 2}, {"puzzle50", 1}, {"tasvar2", 2}}, Shows::Back},
      {"zoom7", {}, Shows::Clue},
  };
  double before = coins();
  std::size_t scenePaid = shell().SarrShownHint.length(), otherPaid = shell().ZSarrShownHint.length();
  for (const HintRow& r : rows) {
    enter(r, false);
    play("mark\n");
    call([&] { room().HintCountFun1(); });
    // No click of its own.
    play("expect silent Marrowsnd\n");
    expectShown(r);
    play("wait 600\n");
  }
  EXPECT_EQ(coins(), before);
  EXPECT_EQ(shell().SarrShownHint.length(), scenePaid);
  EXPECT_EQ(shell().ZSarrShownHint.length(), otherPaid);
}

TEST_F(Level01HintsTest, TheHandGlidesInHalfASecondWithTheInputLocked) {
  toRoom();
  reenterPlaying({{"puzzle8", 2}, {"puzzle9", 1}, {"task2", 1}, {"puzzle1", 1}});
  call([&] { room().visibletrue(1); });
  go("zoom2");
  play("wait 1000\ntap @level.gamebtn.*.hint_btn\nwaitfor hidden @level.HideMc 3000\n");
  // Paid: the glide runs once the coins have been taken.
  platform::Clip& marker = playClip().mc("InvenHintpath_mc");
  ASSERT_EQ(marker.currentFrame(), 9);
  // Again, free: the hand leaves the first window's slot.
  play("tap @level.gamebtn.*.hint_btn\n");
  platform::Clip& hand = marker.mc("ImcHintVis1");
  EXPECT_FALSE(playClip().mouseChildren);
  EXPECT_TRUE(hand.visible);
  double startX = hand.x, startY = hand.y;
  play("wait 300\n");
  EXPECT_FALSE(playClip().mouseChildren);
  play("wait 300\n");
  EXPECT_TRUE(playClip().mouseChildren);
  EXPECT_FALSE(hand.visible);
  EXPECT_EQ(hand.x, startX);
  EXPECT_EQ(hand.y, startY);
}

TEST_F(Level01HintsTest, ThePanelPuzzlesInstructionsAndHintButtonInTheTutorial) {
  toRoom();
  reenter({{"puzzle29", 1}, {"puzzle40", 1}, {"task1", 1}, {"_cutscenealien", 1}, {"StTutorial", 1},
           {"tutcheck1", 1}, {"puzzle8", 2}, {"puzzle9", 1}, {"task2", 1}, {"puzzle1", 1}, {"puzzle2", 2},
           {"puzzle3", 1}, {"puzzle4", 1}});
  double before = coins();
  for (const char* scene : {"zoom51", "zoom52"}) {
    go(scene);
    bool tile = std::string(scene) == "zoom51";
    play(R"(
      expect var hintcount 0
      mark
      tap @level.puzzlebtn.*.identy
      expect hidden @level.mcHintContainer
      expect silent Marrowsnd
      tap @level.puzzlebtn.*.hint_btn
      expect frame @level.FreeZoomHintpath_mc 21
      expect var hintcount 1
      mark
      tap @level.puzzlebtn.*.identy
      expect visible @level.mcHintContainer
      expect played Marrowsnd
    )");
    EXPECT_EQ(playClip().mc("mcHintContainer").currentFrame(), tile ? 8 : 7) << scene;
    play("tap @level.mcHintContainer.but\ntap @level.puzzlebtn.*.hint_btn\nexpect visible @level.mcHintContainer\n");
    platform::Clip& container = playClip().mc("mcHintContainer");
    EXPECT_EQ(container.currentLabel(), scene);
    EXPECT_EQ(container.mc("txt").currentLabel(), "english");
    play("tap @level.mcHintContainer.but\n");
  }
  EXPECT_EQ(coins(), before);
}

TEST_F(Level01HintsTest, ThePanelPuzzlesHintButtonChargesOncePerPressAfterTheTutorial) {
  toRoom();
  reenterPlaying({{"puzzle8", 2}, {"puzzle9", 1}, {"task2", 1}, {"puzzle1", 1}, {"puzzle2", 2}, {"puzzle3", 1}});
  go("zoom51");
  double before = coins();
  play(R"(
    tap @level.puzzlebtn.*.identy
    expect visible @level.mcHintContainer
    expect frame @level.mcHintContainer 8
    tap @level.mcHintContainer.but
  )");
  EXPECT_EQ(coins(), before);
  play("tap @level.puzzlebtn.*.hint_btn\nexpect frame @level.mcHintContainer 1\nwaitfor hidden @level.HideMc 3000\n");
  EXPECT_EQ(coins(), before - 5);
  EXPECT_TRUE(paid("ZSarrShownHint", "1101"));
  play("tap @level.mcHintContainer.but\ntap @level.puzzlebtn.*.hint_btn\nexpect visible @level.mcHintContainer\n");
  EXPECT_EQ(coins(), before - 5);
}

}  // namespace
}  // namespace engine_test
