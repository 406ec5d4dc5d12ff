// Level 1's tile puzzle "zoom51" and dial puzzle "zoom52": the moves and the
// judging, reset, leaving and returning, and the puzzle panel's skip and video
// of each, during the tutorial and after it.
#include <array>
#include <string>
#include <vector>

#include "level01_fixture.hpp"
#include "platform/json.hpp"

namespace engine_test {
namespace {

using platform::Clip;

std::string json(const Value& v) { return platform::toJsonText(v); }

// The centre of tile cell k (1..12) on the stage: the upper row holds 1..6,
// the lower row 7..12.
int cellX(int k) { return 330 + 200 * ((k - 1) % 6); }
int cellY(int k) { return 270 + 340 * ((k - 1) / 6); }

class Level01Puzzles : public Level01Test {
 protected:
  // The intro seen and the tutorial over (or, with `tutorial`, still offered),
  // the state set, then the play clip sent to the puzzle scene.
  void toScene(const char* label, State values, bool tutorial = false) {
    toRoom();
    if (tutorial) {
      enterVia({}, {{"puzzle29", 1}, {"puzzle40", 1}, {"task1", 1}, {"_cutscenealien", 1}});
      reenter(values);
    } else {
      reenterPlaying(values);
    }
    go(label);
  }
  Clip& board() { return playClip().mc("mc51"); }
  Clip& cell(int k) { return board().mc("a" + std::to_string(k)); }
  Clip& dial(int k) { return playClip().mc("mc52").mc("N" + std::to_string(k)); }
  Clip& panel() { return *room().puzzle_design; }
  std::array<int, 12> tiles() {
    std::array<int, 12> out{};
    for (int k = 1; k <= 12; ++k) out[k - 1] = cell(k).currentFrame();
    return out;
  }
  // A drag by the pointer from one cell's centre to a stage position.
  void moveTile(int from, int x, int y) {
    play("press " + std::to_string(cellX(from)) + " " + std::to_string(cellY(from)) + "\nmove " + std::to_string(x) +
         " " + std::to_string(y) + "\nrelease\n");
  }
  void moveTile(int from, int to) { moveTile(from, cellX(to), cellY(to)); }
  // The back button, once a clock tick after the tutorial has let it act.
  void back() { play("wait 1000\ntap @level.downbtn\n"); }
  int hintKeys(const char* list) {
    const Value& keys = std::string(list) == "SSKarrShownHint" ? shell().SSKarrShownHint : shell().SPVarrShownHint;
    return static_cast<int>(keys.length());
  }
};

constexpr std::array<int, 12> kStart = {1, 2, 3, 4, 5, 6, 7, 7, 7, 7, 7, 7};

// ---- the tile puzzle -------------------------------------------------------------------

TEST_F(Level01Puzzles, TheTileSceneOpensThePanelForSlotOne) {
  toScene("zoom51", {{"puzzle3", 1}});
  play("expect label @level.mc51 a2\nexpect visible @level.puzzlebtn.*\nexpect hidden @level.gamebtn.*\n");
  EXPECT_EQ(tiles(), kStart);
  EXPECT_EQ(room().videoID1, 1);
  EXPECT_EQ(room().backFrame, "main1");
  EXPECT_EQ(room().field("hintcount")->toInt(), 0);
  EXPECT_TRUE(room().field("hintnewvar")->toBoolean());
  EXPECT_TRUE(panel().child("resetbtn").visible);
  EXPECT_TRUE(panel().child("identy").visible);
  EXPECT_TRUE(panel().mc("skipbtn").child("txt").visible);
  EXPECT_FALSE(room().mcContent->visible);
  EXPECT_EQ(room().data().get("labelname").asText(), "zoom51");
}

TEST_F(Level01Puzzles, TwoBoardsSolveTheTilesAndNoOther) {
  struct Case {
    std::array<int, 6> lower;  // the tile moved into cells 7..12
    bool solves;
  };
  const Case cases[] = {{{6, 1, 4, 2, 5, 3}, true}, {{3, 1, 4, 2, 5, 6}, true}, {{6, 1, 4, 2, 3, 5}, false}};
  toRoom();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lower[0] * 100000 + c.lower[1] * 10000 + c.lower[2] * 1000 + c.lower[3] * 100 + c.lower[4] * 10 +
                 c.lower[5]);
    reenterPlaying({{"puzzle3", 1}, {"puzzle45", 0}, {"procount", 0}, {"puzzle50", 0}});
    go("zoom51");
    // Tile p starts in cell p.
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(room().var("puzzle3"), 1) << "solved before the last move";
      if (i == 5) play("mark\n");
      moveTile(c.lower[i], 7 + i);
    }
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(cell(7 + i).currentFrame(), c.lower[i]);
      EXPECT_TRUE(cell(7 + i).visible);
      EXPECT_EQ(cell(1 + i).currentFrame(), 7);
      EXPECT_FALSE(cell(1 + i).visible);
    }
    if (!c.solves) {
      EXPECT_EQ(room().var("puzzle3"), 1);
      play("wait 2000\nexpect label @level zoom51\nexpect label @level.mc51 a2\n");
      EXPECT_TRUE(playClip().mouseChildren);
      continue;
    }
    // Solved on the release of the last move: lit, locked, the success plays.
    EXPECT_EQ(room().var("puzzle3"), 2);
    EXPECT_EQ(room().data().get("puzzle3"), Value(2));
    EXPECT_EQ(room().var("procount"), 6);
    for (int k = 1; k <= 13; ++k) EXPECT_EQ(board().mc("a" + std::to_string(k)).mc("mc").currentFrame(), 2) << k;
    EXPECT_FALSE(playClip().mouseChildren);
    EXPECT_TRUE(board().isPlaying());
    play("expect played puzfix\nexpect played fix\nwaitfor label @level.mc51 a3 3000\nexpect label @level zoom51\n");
    // 300 ms after the end of the success, the room with the puzzle note.
    play("wait 250\nexpect label @level zoom51\nwait 100\nexpect label @level main1\nexpect visible @level.puzdemo\n");
    EXPECT_FALSE(room().field("hintnewvar")->toBoolean());
    EXPECT_EQ(room().var("puzzle44"), 0);
    // The room's lights go out before the next round.
    play("wait 1000\n");
  }
}

TEST_F(Level01Puzzles, TilesReturnFromFilledCellsEmptyCellsAndDropZones) {
  toScene("zoom51", {{"puzzle3", 1}});
  // A press on an empty cell takes nothing.
  play("mark\n");
  moveTile(7, 8);
  EXPECT_EQ(tiles(), kStart);
  play("expect hidden @level.mobj\nexpect silent fix\n");
  // Released over another tile: back home without a sound.
  moveTile(1, 2);
  EXPECT_EQ(tiles(), kStart);
  EXPECT_TRUE(cell(1).visible);
  play("expect hidden @level.mobj\nexpect silent fix\n");
  // Released where nothing takes it: the same.
  moveTile(1, 1000, 800);
  EXPECT_EQ(tiles(), kStart);
  play("expect silent fix\n");
  // Moved onto a drop zone (the one over the back button): home at once, with "fix",
  // before the release.
  play("press 330 270\nexpect visible @level.mobj\nmove 330 600\n");
  EXPECT_FALSE(cell(1).visible);
  EXPECT_EQ(cell(1).currentFrame(), 7);
  play("move 150 840\nexpect hidden @level.mobj\nexpect played fix\n");
  EXPECT_TRUE(cell(1).visible);
  EXPECT_EQ(cell(1).currentFrame(), 1);
  play("mark\nrelease\nexpect silent fix\n");
  EXPECT_EQ(tiles(), kStart);
  // Released with the tile's edge on the drop zone along the top (the part that
  // is tested during the move does not reach it): home with "fix".
  play("mark\npress 530 270\nmove 530 185\nexpect visible @level.mobj\nrelease\nexpect played fix\n");
  EXPECT_EQ(tiles(), kStart);
  EXPECT_TRUE(cell(2).visible);
  play("expect hidden @level.mobj\n");
}

TEST_F(Level01Puzzles, TilesMoveAnywhereAndTakeTheLowerOfTwoCells) {
  toScene("zoom51", {{"puzzle3", 1}});
  // Dropped in the gap between cells 7 and 8, touching both: cell 7 takes it.
  play("mark\n");
  moveTile(1, (cellX(7) + cellX(8)) / 2, cellY(7));
  play("expect played fix\n");
  EXPECT_EQ(cell(7).currentFrame(), 1);
  EXPECT_EQ(cell(8).currentFrame(), 7);
  // Once cell 7 is filled, the same drop goes to cell 8.
  moveTile(2, (cellX(7) + cellX(8)) / 2, cellY(7));
  EXPECT_EQ(cell(8).currentFrame(), 2);
  // The emptied cells stay hidden, and take a tile again: upper row to upper row.
  EXPECT_FALSE(cell(1).visible);
  moveTile(3, 1);
  EXPECT_EQ(cell(1).currentFrame(), 3);
  EXPECT_TRUE(cell(1).visible);
  EXPECT_FALSE(cell(3).visible);
  // From the lower row back up.
  moveTile(7, 3);
  EXPECT_EQ(cell(3).currentFrame(), 1);
  EXPECT_EQ(cell(7).currentFrame(), 7);
  EXPECT_EQ((std::array<int, 12>{3, 7, 1, 4, 5, 6, 7, 2, 7, 7, 7, 7}), tiles());
  EXPECT_EQ(room().var("puzzle3"), 1);
}

TEST_F(Level01Puzzles, ResetAndReturningRestoreTheStartingBoard) {
  toScene("zoom51", {{"puzzle3", 1}});
  moveTile(1, 7);
  moveTile(2, 12);
  moveTile(7, 2);
  ASSERT_FALSE(cell(1).visible);
  play("mark\ntap @level.puzzlebtn.*.resetbtn\nexpect played Marrowsnd\n");
  EXPECT_EQ(tiles(), kStart);
  for (int k = 1; k <= 12; ++k) EXPECT_TRUE(cell(k).visible) << k;
  // The cells are still armed.
  moveTile(1, 7);
  EXPECT_EQ(cell(7).currentFrame(), 1);
  // Back to the room and in again: the start, with the room's HUD between.
  back();
  play("expect label @level main1\nexpect hidden @level.puzzlebtn.*\n");
  EXPECT_TRUE(room().mcGamePlayUI->visible);
  go("zoom51");
  EXPECT_EQ(tiles(), kStart);
  for (int k = 1; k <= 12; ++k) EXPECT_TRUE(cell(k).visible) << k;
  moveTile(6, 7);
  EXPECT_EQ(cell(7).currentFrame(), 6);
}

TEST_F(Level01Puzzles, ASolvedTileBoardReturnsToTheRoomAtOnce) {
  toScene("zoom51", {{"puzzle3", 2}, {"puzzle45", 1}, {"puzzle50", 1}});
  play("expect label @level.mc51 a3\nwait 250\nexpect label @level zoom51\nwait 100\nexpect label @level main1\n");
  play("expect hidden @level.puzdemo\n");
  EXPECT_EQ(room().var("procount"), 0);
}

TEST_F(Level01Puzzles, TheTileSkipIsFreeDuringTheTutorial) {
  toScene("zoom51", {{"puzzle3", 1}}, /*tutorial=*/true);
  ASSERT_FALSE(room().flag("tutovar"));
  play("mark\ntap @level.puzzlebtn.*.skipbtn\nexpect played Marrowsnd\nexpect hidden @shell.Smc1.*\n");
  EXPECT_EQ(room().var("puzzle3"), 2);
  EXPECT_EQ(room().var("puzzle44"), 1);
  EXPECT_EQ(room().data().get("puzzle44"), Value(1));
  EXPECT_EQ(room().var("procount"), 6);
  EXPECT_FALSE(panel().mc("skipbtn").child("txt").visible);
  // 10 ms later the room with the puzzle note; no solve animation.
  play("expect label @level zoom51\nwait 20\nexpect label @level main1\nexpect visible @level.puzdemo\n");
  play("expect silent puzfix\n");
  EXPECT_EQ(shell().TotalHintCount, 100);
  EXPECT_EQ(hintKeys("SSKarrShownHint"), 0);
}

TEST_F(Level01Puzzles, AfterTheTutorialTheTileSkipIsPaidOnce) {
  toScene("zoom51", {{"puzzle3", 1}, {"puzzle45", 1}});
  // Closed: nothing changes.
  play("tap @level.puzzlebtn.*.skipbtn\nexpect visible @shell.Smc1.*\nexpect frame @shell.Smc1.*.mcSkipPuzzle 1\n");
  play("tap @shell.Smc1.*.mcSkipPuzzle.btnClose\nexpect label @level zoom51\n");
  EXPECT_EQ(room().var("puzzle3"), 1);
  EXPECT_EQ(shell().TotalHintCount, 100);
  // Paid: 5 coins, the key "11" recorded, solved.
  play("tap @level.puzzlebtn.*.skipbtn\ntap @shell.Smc1.*.mcSkipPuzzle.btnConfirm\nwait 20\nexpect label @level main1\n");
  EXPECT_EQ(shell().TotalHintCount, 95);
  EXPECT_EQ(json(shell().SSKarrShownHint), R"(["11"])");
  EXPECT_EQ(room().var("puzzle3"), 2);
  EXPECT_EQ(room().var("puzzle44"), 1);
  EXPECT_EQ(room().var("procount"), 6);
  // In a later game the skip is owned: no price tag, no panel, no charge.
  reenterPlaying({{"puzzle3", 1}});
  go("zoom51");
  EXPECT_FALSE(panel().mc("skipbtn").child("txt").visible);
  play("tap @level.puzzlebtn.*.skipbtn\nexpect hidden @shell.Smc1.*\nwait 20\nexpect label @level main1\n");
  EXPECT_EQ(shell().TotalHintCount, 95);
  EXPECT_EQ(room().var("puzzle3"), 2);
}

TEST_F(Level01Puzzles, TheTileVideoOpensSlotOnesPage) {
  settings["solutionVideo.1.1"] = "https://videos.example/one-one";
  toScene("zoom51", {{"puzzle3", 1}});
  // Level 1's videos cost nothing, after the confirmation.
  play("mark\ntap @level.puzzlebtn.*.videobtn\nexpect visible @shell.askpanel\ntap @shell.askpanel.yes\nwait 1200\n");
  play("expect opened https://videos.example/one-one\n");
  EXPECT_EQ(json(shell().SPVarrShownHint), R"(["11"])");
  EXPECT_FALSE(panel().mc("videobtn").child("txt").visible);
  EXPECT_EQ(room().var("puzzle3"), 1);
  // Owned: opened at once.
  play("mark\ntap @level.puzzlebtn.*.videobtn\nexpect opened https://videos.example/one-one\n");
  EXPECT_EQ(playClip().currentLabel(), "zoom51");
}

// ---- the dial puzzle -------------------------------------------------------------------

TEST_F(Level01Puzzles, TheDialsTurnToTheirAnswerAndSolveOnTheLastPress) {
  toScene("zoom52", {{"puzzle4", 1}, {"puzzle49", 1}});
  play("expect label @level.mc52 a2\nexpect visible @level.puzzlebtn.*\n");
  EXPECT_EQ(room().videoID2, 2);
  EXPECT_EQ(room().var("puzzle41"), 1);
  auto frames = [&] {
    std::array<int, 6> out{};
    for (int k = 1; k <= 6; ++k) out[k - 1] = dial(k).currentFrame();
    return out;
  };
  EXPECT_EQ(frames(), (std::array<int, 6>{3, 4, 1, 4, 3, 4}));
  // Presses from the start to 1, 3, 2, 1, 4, 2 (dials of four symbols wrap).
  const std::vector<int> presses = {1, 1, 2, 2, 2, 3, 4, 5, 6, 6};
  for (std::size_t i = 0; i < presses.size(); ++i) {
    int k = presses[i];
    if (i + 1 == presses.size()) play("mark\n");
    ASSERT_EQ(room().var("puzzle4"), 1) << "solved before press " << i;
    play("tap @level.mc52.N" + std::to_string(k) + "\n");
    if (i + 1 < presses.size()) {
      // The last dial pressed carries the highlight, alone.
      for (int d = 1; d <= 6; ++d) EXPECT_EQ(dial(d).filters.size(), d == k ? 1u : 0u) << "dial " << d;
      EXPECT_TRUE(playClip().mouseChildren);
    }
  }
  EXPECT_EQ(frames(), (std::array<int, 6>{1, 3, 2, 1, 4, 2}));
  EXPECT_EQ(room().var("puzzle4"), 2);
  EXPECT_EQ(room().data().get("puzzle4"), Value(2));
  EXPECT_EQ(room().var("procount"), 6);
  for (int d = 1; d <= 6; ++d) EXPECT_TRUE(dial(d).filters.empty());
  for (const char* lamp : {"b1", "b2", "b3"}) EXPECT_EQ(playClip().mc("mc52").mc(lamp).currentFrame(), 2);
  EXPECT_FALSE(playClip().mouseChildren);
  play("expect played Mpasscurrent\nexpect played fix\n");
  // The solve plays to "a3", which returns to the room at once.
  play("waitfor label @level main1 3000\n");
  EXPECT_TRUE(playClip().mouseChildren);
  EXPECT_EQ(room().var("procount"), 6);
}

TEST_F(Level01Puzzles, ADialWrapsAndResetRestoresTheStart) {
  toScene("zoom52", {{"puzzle4", 1}, {"puzzle49", 1}});
  const auto& glow = room().glow;
  EXPECT_EQ(glow.color, 0xFFFF00u);
  EXPECT_EQ(glow.blurX, 20);
  EXPECT_EQ(glow.blurY, 20);
  EXPECT_TRUE(glow.inner);
  ASSERT_EQ(dial(2).totalFrames(), 4);
  play("tap @level.mc52.N2\n");
  EXPECT_EQ(dial(2).currentFrame(), 1);
  play("tap @level.mc52.N2\ntap @level.mc52.N3\n");
  EXPECT_EQ(dial(2).currentFrame(), 2);
  EXPECT_EQ(dial(3).currentFrame(), 2);
  play("mark\ntap @level.puzzlebtn.*.resetbtn\nexpect played Marrowsnd\n");
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(dial(k).currentFrame(), (std::array<int, 6>{3, 4, 1, 4, 3, 4})[k - 1]) << k;
    EXPECT_TRUE(dial(k).filters.empty()) << k;
  }
  for (const char* lamp : {"b1", "b2", "b3"}) EXPECT_EQ(playClip().mc("mc52").mc(lamp).currentFrame(), 1);
  // Still armed; and left and entered again, the start once more.
  play("tap @level.mc52.N1\n");
  EXPECT_EQ(dial(1).currentFrame(), 4);
  back();
  play("expect label @level main1\n");
  go("zoom52");
  EXPECT_EQ(dial(1).currentFrame(), 3);
}

TEST_F(Level01Puzzles, TheDialViewFollowsItsState) {
  // Solved: the room at once.
  toScene("zoom52", {{"puzzle4", 2}, {"puzzle49", 1}});
  play("expect label @level main1\n");
  // Never opened: the view rests at "a1", the panel stays away, nothing is armed.
  reenterPlaying({{"puzzle4", 0}});
  go("zoom52");
  play("expect label @level zoom52\nexpect label @level.mc52 a1\nexpect hidden @level.puzzlebtn.*\n");
  int before = dial(1).currentFrame();
  play("tap @level.mc52.N1\n");
  EXPECT_EQ(dial(1).currentFrame(), before);
  EXPECT_EQ(room().var("puzzle41"), 0);
}

TEST_F(Level01Puzzles, TheDialSkipIsFreeDuringTheTutorialAndPlaysTheSolve) {
  toScene("zoom52", {{"puzzle4", 1}, {"puzzle49", 1}}, /*tutorial=*/true);
  play("mark\ntap @level.puzzlebtn.*.skipbtn\nexpect hidden @shell.Smc1.*\n");
  EXPECT_EQ(room().var("puzzle4"), 2);
  EXPECT_EQ(room().var("procount"), 6);
  EXPECT_EQ(shell().TotalHintCount, 100);
  play("expect label @level.mc52 a2\nwait 20\n");
  EXPECT_TRUE(playClip().mc("mc52").isPlaying());
  // Pressed again while the solve plays: no second step.
  play("wait 200\ntap @level.puzzlebtn.*.skipbtn\nwait 20\n");
  EXPECT_EQ(room().var("procount"), 6);
  EXPECT_GT(playClip().mc("mc52").currentFrame(), 2);
  play("waitfor label @level main1 3000\n");
  EXPECT_EQ(hintKeys("SSKarrShownHint"), 0);
}

TEST_F(Level01Puzzles, ThePanelActsForThePuzzleOnScreenOnly) {
  // Tile first, then the dial: the dial's skip is paid on its own key, for the dial.
  toScene("zoom51", {{"puzzle3", 1}, {"puzzle4", 1}, {"puzzle49", 1}});
  back();
  shell().SPVarrShownHint.push(Value("12"));
  go("zoom52");
  EXPECT_TRUE(panel().mc("skipbtn").child("txt").visible);
  EXPECT_FALSE(panel().mc("videobtn").child("txt").visible);
  play("tap @level.puzzlebtn.*.skipbtn\ntap @shell.Smc1.*.mcSkipPuzzle.btnConfirm\nwait 20\n");
  play("waitfor label @level main1 3000\n");
  EXPECT_EQ(json(shell().SSKarrShownHint), R"(["12"])");
  EXPECT_EQ(room().var("puzzle4"), 2);
  EXPECT_EQ(room().var("puzzle3"), 1);
  // The dial's reset does not touch a board that is not on screen, and back in
  // the tile puzzle the panel is the tile's again: its reset and its skip.
  go("zoom51");
  moveTile(1, 7);
  play("mark\ntap @level.puzzlebtn.*.resetbtn\nexpect played Marrowsnd\n");
  EXPECT_EQ(tiles(), kStart);
  EXPECT_TRUE(panel().mc("skipbtn").child("txt").visible);
  play("tap @level.puzzlebtn.*.skipbtn\ntap @shell.Smc1.*.mcSkipPuzzle.btnConfirm\nwait 20\n");
  EXPECT_EQ(json(shell().SSKarrShownHint), R"(["12","11"])");
  EXPECT_EQ(room().var("puzzle3"), 2);
  EXPECT_EQ(shell().TotalHintCount, 90);
}

}  // namespace
}  // namespace engine_test
