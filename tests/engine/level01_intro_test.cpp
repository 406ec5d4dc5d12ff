// Level 1's intro in two parts (the slides with their continue and skip, the
// short animation that ends on the tutorial's offer), the level's two music
// loops and the room's light source.
#include <algorithm>
#include <climits>
#include <set>
#include <string>

#include "level01_fixture.hpp"
#include "platform/sound.hpp"

namespace engine_test {
namespace {

using platform::SoundLogEntry;

class Level01IntroTest : public Level01Test {
 protected:
  platform::SoundLog& sounds() { return *dynamic_cast<platform::SoundLog*>(rt().sound().backend()); }
  std::size_t soundMark() { return sounds().entries().size(); }
  // The last start of either music loop since the mark, or nullptr.
  const SoundLogEntry* lastMusic(std::size_t mark = 0) {
    const auto& log = sounds().entries();
    for (std::size_t i = log.size(); i > mark; --i) {
      const SoundLogEntry& e = log[i - 1];
      if (e.kind == SoundLogEntry::Kind::Play && (e.name == "Mpuzmove" || e.name == "MsoundBg")) return &e;
    }
    return nullptr;
  }
  void expectMusic(const char* name, double volume, std::size_t mark = 0) {
    const SoundLogEntry* music = lastMusic(mark);
    ASSERT_NE(music, nullptr) << name;
    EXPECT_EQ(music->name, name);
    EXPECT_DOUBLE_EQ(music->volume, volume) << name;
    EXPECT_EQ(music->loops, INT_MAX) << name;
  }
  platform::Clip& slides() { return playClip().mc("cuts").mc("cuts"); }
  platform::Clip& partTwo() { return playClip().mc("cutscene1"); }
  void skipBothParts() {
    play(R"(
      tap @level.cuts.cuts.skip
      wait 200
      tap @level.cutscene1.cutsceneskip
    )");
  }
};

TEST_F(Level01IntroTest, ANewGameShowsTheSlidesThenThePartTwoThenTheTutorialsOffer) {
  toRoom();
  // The slides start at once, with the intro's music.
  EXPECT_TRUE(playClip().child("cuts").visible);
  EXPECT_TRUE(slides().isPlaying());
  EXPECT_FALSE(partTwo().visible);
  play(R"(
    expect var puzzle29 1
    expect record puzzle29 1
    expect var _cutscenealien false
    expect var puzzle40 0
  )");
  expectMusic("Mpuzmove", 0.1);
  // The texts follow the language the shell has now.
  shell().Language = "german";

  // Each slide waits for its continue button. A mark drops the sounds before
  // it: those played so far are collected first.
  std::set<std::string> cues;
  auto collect = [&] {
    for (const SoundLogEntry& e : sounds().entries())
      if (e.kind == SoundLogEntry::Kind::Play) cues.insert(e.name);
  };
  for (const char* stop : {"a2", "a3", "a7", "a8", "a12", "a13"}) {
    play(std::string("waitfor label @level.cuts.cuts ") + stop + " 5000\n");
    int frame = slides().currentFrame();
    play("wait 1000\n");
    EXPECT_EQ(slides().currentFrame(), frame) << stop;
    EXPECT_FALSE(slides().isPlaying()) << stop;
    collect();
    play("expect visible @level.cuts.cuts.cbtn\nmark\ntap @level.cuts.cuts.cbtn\nexpect played Marrowsnd\n");
    EXPECT_EQ(slides().currentFrame(), frame + 1) << stop;
    EXPECT_TRUE(slides().isPlaying()) << stop;
  }
  // The last slide: the room's music takes over.
  std::size_t mark = soundMark();
  play(R"(
    waitfor label @level.cuts.cuts a14 5000
    expect label @level.cuts.cuts.txt german
    expect label @level.cuts.cuts.skip.txt german
    expect var puzzle40 1
    expect record puzzle40 1
  )");
  expectMusic("MsoundBg", 0.2, mark);
  // Every sound cue was played on the way.
  collect();
  for (const char* cue : {"Mawaterb", "Matargetb", "Maspaceb", "Maredb", "Mapanelb", "Madroneb", "Macrashb", "Machamb",
                          "Mablastb", "Maarrestb", "Madoorb", "Mawave1", "Mawave2"})
    EXPECT_TRUE(cues.count(cue)) << cue;

  // Continue at the last slide hands over to part two.
  play(R"(
    tap @level.cuts.cuts.cbtn
    expect hidden @level.cuts
    expect label @level.cuts.cuts a15
    expect visible @level.cutscene1
    expect var task1 0
    waitfor label @level.cutscene1 a3 5000
    expect label @level.cutscene1.txt1 german
  )");
  EXPECT_TRUE(partTwo().isPlaying());
  // Its end marks the intro seen and brings up the tutorial's offer.
  play(R"(
    waitfor hidden @level.cutscene1 5000
    expect label @level.cutscene1 a2
    expect record task1 1
    expect record _cutscenealien true
    expect visible @level.tutorial
    expect label @level main1
  )");
  EXPECT_FALSE(partTwo().isPlaying());
}

TEST_F(Level01IntroTest, SkipOnTheFirstSlideStartsPartTwoWhoseSkipReturnsToTheRoom) {
  toRoom();
  // Each mark drops the sounds before it: the music is looked for from the start.
  play(R"(
    mark
    tap @level.cuts.cuts.skip
    expect played Marrowsnd
    expect hidden @level.cuts
    expect label @level.cuts.cuts a15
    expect visible @level.cutscene1
    expect record puzzle40 1
  )");
  expectMusic("MsoundBg", 0.2);
  EXPECT_TRUE(partTwo().isPlaying());

  play(R"(
    wait 500
    mark
    tap @level.cutscene1.cutsceneskip
    expect played Marrowsnd
    expect hidden @level.cutscene1
    expect label @level main1
    expect record _cutscenealien true
    expect var task1 0
  )");
  EXPECT_FALSE(partTwo().isPlaying());
  expectMusic("MsoundBg", 0.2);
  // Skipped, part two never reaches its end.
  play("wait 5000\nexpect hidden @level.cutscene1\nexpect var task1 0\n");
}

TEST_F(Level01IntroTest, TheMusicByTheIntroStatePauseAndTheShellsSwitch) {
  toRoom();
  struct Row {
    int puzzle40;
    bool paused, musicOn;
    const char* plays;  // "" for none
    double volume;
    bool stops;  // the music channel is stopped
  };
  const Row rows[] = {
      {0, false, true, "Mpuzmove", 0.1, false},
      {1, false, true, "MsoundBg", 0.2, false},
      {1, true, true, "", 0, true},
      {0, true, false, "", 0, true},
      {1, false, false, "", 0, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "puzzle40 " << r.puzzle40 << " paused " << r.paused << " music " << r.musicOn);
    // A loop playing before the call.
    shell().bgsoundon = true;
    call([&] {
      room().pausevar = false;
      room().setVar("puzzle40", r.puzzle40);
      room().gamesound();
    });
    std::size_t mark = soundMark();
    shell().bgsoundon = r.musicOn;
    call([&] {
      room().pausevar = r.paused;
      room().gamesound();
    });
    const auto& log = sounds().entries();
    auto since = log.begin() + static_cast<std::ptrdiff_t>(mark);
    bool stopped = std::any_of(since, log.end(), [](const SoundLogEntry& e) {
      return e.kind == SoundLogEntry::Kind::Stop && (e.name == "Mpuzmove" || e.name == "MsoundBg");
    });
    bool stoppedAll = std::any_of(since, log.end(), [](const SoundLogEntry& e) { return e.kind == SoundLogEntry::Kind::StopAll; });
    EXPECT_EQ(stopped, r.stops);
    if (*r.plays) {
      expectMusic(r.plays, r.volume, mark);
      EXPECT_TRUE(stoppedAll) << "every sound stopped first";
    } else {
      EXPECT_EQ(lastMusic(mark), nullptr);
      EXPECT_FALSE(stoppedAll);
    }
  }
  shell().bgsoundon = true;
  call([&] { room().pausevar = false; });
}

TEST_F(Level01IntroTest, AGameLeftDuringTheSlidesShowsNoIntroAgainAndKeepsTheIntroMusic) {
  toRoom();
  play("waitfor label @level.cuts.cuts a2 5000\n");
  comeBack();
  std::size_t mark = soundMark();
  play(R"(
    tap @level.btnCon.*
    expect label @level main1
    expect hidden @level.cuts
    expect hidden @level.cutscene1
    expect var puzzle29 1
    expect var _cutscenealien false
    expect var puzzle40 0
  )");
  EXPECT_FALSE(slides().isPlaying());
  expectMusic("Mpuzmove", 0.1, mark);
  // Later in the game: the room again, a pause and its resume.
  reenter({});
  mark = soundMark();
  play(R"(
    expect hidden @level.cuts
    expect hidden @level.cutscene1
    tap @level.gamebtn.*.pause_btn
    tap @level.pausebtn.*.MC
  )");
  expectMusic("Mpuzmove", 0.1, mark);
}

TEST_F(Level01IntroTest, AnIntroSeenIsNotShownInARestoredOrANewGameOfTheLoadedLevel) {
  toRoom();
  skipBothParts();
  play("expect record _cutscenealien true\n");
  // A restored game.
  comeBack();
  play(R"(
    tap @level.btnCon.*
    expect label @level main1
    expect var _cutscenealien true
    expect hidden @level.cuts
    expect label @level.cuts.cuts a15
    expect hidden @level.cutscene1
  )");
  // A new game in the level still loaded: every state back to 0, the intro not shown.
  call([&] {
    platform::Event e;
    room().btnPlayclickfun1(e);
  });
  play(R"(
    expect label @level main1
    expect var _cutscenealien true
    expect var puzzle40 0
    expect var puzzle29 1
    expect hidden @level.cuts
    expect label @level.cuts.cuts a15
    expect hidden @level.cuts.cuts
    expect hidden @level.cutscene1
    wait 3000
    expect hidden @level.cutscene1
    expect var task1 0
  )");
  // With no game kept, a level loaded afresh shows the intro again.
  call([&] { room().clean(); });
  comeBack();
  play(R"(
    tap @level.playbt.*
    expect label @level main1
    expect visible @level.cuts
    expect var _cutscenealien false
    waitfor label @level.cuts.cuts a2 5000
  )");
}

TEST_F(Level01IntroTest, TheLightSourceLightsTheRoomOnceWithInputOffUntilLit) {
  toRoom();
  // The dial puzzle just solved, the character met.
  reenterPlaying({{"puzzle8", 2}, {"puzzle9", 1}, {"task2", 1}, {"puzzle3", 2}, {"puzzle50", 1}, {"puzzle4", 2}});
  platform::Clip& source = playClip().mc("lsource");
  EXPECT_TRUE(source.isPlaying());
  EXPECT_FALSE(playClip().mouseChildren);
  play(R"(
    expect var hintnewvar false
    expect var puzzle49 0
    expect frame @level.light_mc 1
    expect hidden @level.puzd
    expect hidden @level.puzdemo
    wait 500
    tap 350 710
    expect label @level main1
  )");
  EXPECT_FALSE(playClip().mouseChildren);
  play(R"(
    waitfor label @level.lsource a2 5000
    expect var puzzle49 1
    expect record puzzle49 1
    expect frame @level.light_mc 2
    expect visible @level.puzdemo
    expect var hintnewvar false
  )");
  EXPECT_TRUE(playClip().mouseChildren);
  EXPECT_FALSE(source.isPlaying());
  play("tap @level.zoom1\nexpect label @level zoom1\n");

  // Every later entry: lit at once, the notice again until it is closed.
  reenter({});
  platform::Clip& again = playClip().mc("lsource");
  EXPECT_EQ(again.currentLabel(), "a2");
  EXPECT_FALSE(again.isPlaying());
  EXPECT_TRUE(playClip().mouseChildren);
  play("expect frame @level.light_mc 2\nexpect visible @level.puzdemo\n");
  reenter({{"puzzle45", 1}});
  play(R"(
    expect label @level.lsource a2
    expect frame @level.light_mc 2
    expect hidden @level.puzdemo
    expect var hintnewvar true
  )");
}

}  // namespace
}  // namespace engine_test
