/*
 * Checks the runtime's clock: timers, tweens and frame ticks run in time order on a time that a
 * test moves with advance, so exact times can be expected. Callbacks record what ran and when, and
 * the record is compared after the advance. Some tests destroy an object or end a context first
 * and check that what was tied to it stays silent. The rest cover sounds, whose plays and stops
 * are read back from a SoundLog.
 */
#include <gtest/gtest.h>

#include "tests/platform/fixture.hpp"

using namespace platform;
using testing_support::log;
using testing_support::RuntimeTest;
using Strings = std::vector<std::string>;

class TimeTest : public RuntimeTest {
 protected:
  std::string now() const { return std::to_string(rt->loop().getTimer()); }
};

TEST_F(TimeTest, TicksTimersAndTweensInterleaveInTimeOrder) {
  auto* box = place("Box");
  box->addEventListener(ev::enterFrame, ListenerKey::named("tick"), [&](Event&) {
    if (rt->loop().getTimer() <= 130) log().push_back("tick " + now());
  });
  setTimeout(50, [&] { log().push_back("timer " + now()); });
  tween(*box, 100, {.x = 200}, Ease::Linear, [&] { log().push_back("tween done " + now()); });
  setTimeout(0, [&] { log().push_back("zero " + now()); });
  rt->loop().advance(130);
  // Ticks come every 1000/24 ms and the timer shows whole milliseconds: 41.67 reads 41, 83.33
  // reads 83 and the third reads 125. The zero timeout waits for the loop instead of running
  // inside setTimeout, and the tween completes at its own end time of 100, between two ticks.
  EXPECT_EQ(log(), (Strings{"zero 0", "tick 41", "timer 50", "tick 83", "tween done 100", "tick 125"}));
  EXPECT_DOUBLE_EQ(box->x, 200);
}

TEST_F(TimeTest, TweenStepsWithEasingAndTakesOverProperties) {
  auto* box = place("Box");
  bool firstDone = false, secondDone = false;
  tween(*box, 1000, {.x = 1000, .alpha = 0}, Ease::Linear, [&] { firstDone = true; });
  rt->loop().advance(500);
  // Towards 1000 in 1000 ms, x gains 1 a millisecond, and the twelfth tick is due at 500. The
  // tolerance of 25 is less than one frame's gain of about 42, so a missed tick fails.
  EXPECT_NEAR(box->x, 500, 25) << "about halfway on the last tick";
  tween(*box, 1000, {.x = 0}, Ease::QuadOut, [&] { secondDone = true; });
  rt->loop().advance(2000);
  EXPECT_DOUBLE_EQ(box->x, 0) << "the second tween owns x";
  EXPECT_DOUBLE_EQ(box->alpha, 0) << "the first kept alpha";
  EXPECT_TRUE(firstDone);
  EXPECT_TRUE(secondDone);

  bool dropped = false;
  tween(*box, 1000, {.y = 100}, Ease::Linear, [&] { dropped = true; });
  // Both tweens move y alone, so this one takes the first one's last property.
  tween(*box, 1000, {.y = 0}, Ease::Linear);
  rt->loop().advance(2000);
  EXPECT_FALSE(dropped) << "a tween left with no property is dropped without completion";

  bool atOnce = false;
  // No advance follows: a tween of zero length sets its end value and calls back before tween
  // returns.
  tween(*box, 0, {.scaleX = 3}, Ease::ExpoOut, [&] { atOnce = true; });
  EXPECT_TRUE(atOnce);
  EXPECT_DOUBLE_EQ(box->scaleX, 3);
  // The plain formula 1 - 2^(-10t) gives about 0.999 at t = 1, so the end has to be made exact.
  // QuadOut at 0.5 is 1 - 0.5 * 0.5 = 0.75.
  EXPECT_DOUBLE_EQ(ease(Ease::ExpoOut, 1), 1);
  EXPECT_DOUBLE_EQ(ease(Ease::QuadOut, 0.5), 0.75);
}

TEST_F(TimeTest, IntervalsRepeatWithoutDriftAndCanClearThemselves) {
  std::vector<int> at;
  TimerId id = 0;
  // The callback captures id by reference because its value is known only once setInterval has
  // returned.
  id = setInterval(1000, [&] {
    at.push_back(getTimer());
    if (at.size() == 3) clearTimer(id);
  });
  rt->loop().advance(10000);
  // Ten periods fit in the advance, but clearing from inside the third call stops the repeats at
  // once.
  EXPECT_EQ(at, (std::vector<int>{1000, 2000, 3000}));
  EXPECT_FALSE(rt->loop().pending(id));
}

TEST_F(TimeTest, CallbacksAfterTheirObjectIsGoneOrTheirContextEndedDoNothing) {
  auto scene = make("Scene");
  bool timerRan = false, tweenRan = false, listenerRan = false, intervalRan = false, hookRan = false;
  setTimeout(100, [&] { timerRan = true; }, Guard(scene.get()));
  // No guard is given here: the tween itself has to end with its target.
  tween(*scene, 100, {.x = 5}, Ease::Linear, [&] { tweenRan = true; });
  scene->destroy();
  rt->loop().advance(500);
  EXPECT_FALSE(timerRan);
  EXPECT_FALSE(tweenRan);

  int ctx = rt->createContext("pkg");
  auto* box = place("Box");
  // Declared outside the scope so that the channel can still be asked after the context has ended.
  std::shared_ptr<SoundChannel> music;
  {
    Runtime::ContextScope in(*rt, ctx);
    setInterval(100, [&] { intervalRan = true; });
    box->addEventListener(ev::mouseDown, ListenerKey::named("pkg"), [&](Event&) { listenerRan = true; });
    music = make<Sound>("bgSnd")->play(0, 999);
    rt->onContextEnd(ctx, [&] { hookRan = true; });
  }
  rt->endContext(ctx);
  rt->loop().advance(500);
  rt->stage().pointerDown(10, 10);
  EXPECT_FALSE(intervalRan);
  EXPECT_FALSE(listenerRan);
  EXPECT_FALSE(music->playing());
  EXPECT_TRUE(hookRan);
  EXPECT_FALSE(rt->contextAlive(ctx));
}

TEST_F(TimeTest, TimerFiringAfterItsClipWasRemovedFromAnUnloadedPackageIsHarmless) {
  int ctx = rt->createContext("level");
  bool ran = false;
  {
    Runtime::ContextScope in(*rt, ctx);
    auto door = make("Door");
    // The timer holds a Handle, not the shared_ptr, which goes at the end of this block. The
    // callback would use the door, so the ended context must keep it from running at all.
    setTimeout(100, [&ran, d = Handle<Clip>(door.get())] {
      ran = true;
      d->gotoAndStop(2);
    });
  }
  rt->endContext(ctx);
  rt->loop().advance(200);
  EXPECT_FALSE(ran);
}

TEST_F(TimeTest, WallClockIsReplaceableAndShiftable) {
  double start = rt->loop().wallClockMs();
  rt->loop().advance(1500);
  EXPECT_DOUBLE_EQ(rt->loop().wallClockMs(), start + 1500);
  rt->loop().shiftWallClock(-86400000);
  EXPECT_DOUBLE_EQ(rt->loop().wallClockMs(), start + 1500 - 86400000);
  rt->loop().setWallClock([] { return 42.0; });
  // The shift is kept apart from the clock, so it still applies to the replacement.
  EXPECT_DOUBLE_EQ(rt->loop().wallClockMs(), 42.0 - 86400000);
}

TEST_F(TimeTest, SoundLogRecordsPlaysStopsAndStopAll) {
  auto* sl = dynamic_cast<SoundLog*>(rt->sound().backend());
  ASSERT_NE(sl, nullptr);
  rt->loop().advance(250);
  auto ch = make<Sound>("bgSnd")->play(0, 999, 0.5);
  auto click = make<Sound>("clickSnd")->play();
  ch->setVolume(0.2);
  click->stop();
  stopAllSounds();
  // Two plays, one volume change, one stop and one entry for stopAllSounds; the bgSnd channel it
  // ends gets no Stop entry of its own.
  ASSERT_EQ(sl->entries().size(), 5u);
  const auto& p = sl->entries()[0];
  EXPECT_EQ(p.kind, SoundLogEntry::Kind::Play);
  EXPECT_EQ(p.name, "bgSnd");
  EXPECT_DOUBLE_EQ(p.timeMs, 250);
  EXPECT_DOUBLE_EQ(p.volume, 0.5);
  EXPECT_EQ(p.loops, 999);
  EXPECT_EQ(sl->entries()[2].kind, SoundLogEntry::Kind::Volume);
  EXPECT_EQ(sl->entries()[3].kind, SoundLogEntry::Kind::Stop);
  EXPECT_EQ(sl->entries()[3].name, "clickSnd");
  EXPECT_EQ(sl->entries()[4].kind, SoundLogEntry::Kind::StopAll);
  EXPECT_FALSE(ch->playing());
  // The second argument is an entry index, itself included: clickSnd was played at entry 1, so a
  // search from 2 misses it.
  EXPECT_TRUE(sl->playedSince("clickSnd", 1));
  EXPECT_FALSE(sl->playedSince("clickSnd", 2));
}

TEST_F(TimeTest, AnIntervalIsReArmedBeforeItsCallbackRuns) {
  // A timeout the callback sets for the interval's next time runs after it.
  Strings order;
  TimerId id = 0;
  id = setInterval(100, [&] {
    order.push_back("interval " + now());
    if (order.size() == 1) setTimeout(100, [&] { order.push_back("timeout " + now()); });
    // The timeout writes to order too. At 200 the interval makes it 2 long and the timeout 3, so
    // the run at 300 finds 4; a test for exactly 3 would never clear the interval.
    if (order.size() >= 3) clearTimer(id);
  });
  rt->loop().advance(1000);
  EXPECT_EQ(order, (Strings{"interval 100", "interval 200", "timeout 200", "interval 300"}));
  EXPECT_EQ(rt->loop().frameCount(), 24) << "the frame ticks kept their times";
}

TEST_F(TimeTest, SoundLogNamesEachChannelAfterTheSoundItPlaysUntilItStops) {
  SoundLog sl(*rt);
  sl.play(3, "a", false, 0, 0, 1);
  sl.play(7, "b", false, 0, 0, 1);
  sl.play(5, "c", false, 0, 0, 1);  // channels need not come in order
  sl.setVolume(5, 0.3);
  sl.stop(3);
  sl.stop(3);          // stopped: its name is forgotten
  sl.setVolume(9, 1);  // never played
  // Channel 7 is used again without a stop, and the newer name replaces b.
  sl.play(7, "d", false, 0, 0, 1);
  sl.setVolume(7, 0.5);
  sl.stopAll();
  sl.stop(5);
  Strings names;
  for (const auto& e : sl.entries())
    if (e.kind == SoundLogEntry::Kind::Volume || e.kind == SoundLogEntry::Kind::Stop) names.push_back(e.name);
  EXPECT_EQ(names, (Strings{"c", "a", "", "", "d", ""}));
}

TEST_F(TimeTest, ChannelsCodeLetGoOfAreForgottenAndTheKeptOnesStillStop) {
  auto* sl = dynamic_cast<SoundLog*>(rt->sound().backend());
  ASSERT_NE(sl, nullptr);
  int ctx = rt->createContext("pkg");
  std::shared_ptr<SoundChannel> music, last, outside;
  {
    Runtime::ContextScope in(*rt, ctx);
    music = make<Sound>("bgSnd")->play(0, 999);
    // Nobody keeps these 300 channels, so ending the context must write no entry for them.
    for (int i = 0; i < 300; ++i) make<Sound>("clickSnd")->play();
    last = make<Sound>("clickSnd")->play();
  }
  outside = make<Sound>("clickSnd")->play();
  std::size_t from = sl->entries().size();
  rt->endContext(ctx);
  Strings stopped;
  for (std::size_t i = from; i < sl->entries().size(); ++i) {
    const auto& e = sl->entries()[i];
    stopped.push_back(std::to_string(e.channel) + " " + e.name);
  }
  EXPECT_EQ(stopped, (Strings{std::to_string(music->id()) + " bgSnd", std::to_string(last->id()) + " clickSnd"}))
      << "the package's kept channels, in the order played";
  EXPECT_FALSE(music->playing());
  EXPECT_FALSE(last->playing());
  EXPECT_TRUE(outside->playing());
  stopAllSounds();
  EXPECT_FALSE(outside->playing());
}

TEST_F(TimeTest, ALibrarySoundIsFoundByItsNameAndASymbolsNameGivesNone) {
  auto music = librarySound("bgSnd");
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->name(), "bgSnd");
  EXPECT_TRUE(music->music());
  EXPECT_FALSE(librarySound("clickSnd")->music());
  EXPECT_NE(librarySound("clickSnd"), librarySound("clickSnd")) << "a new sound each time";
  EXPECT_EQ(librarySound(""), nullptr);
  EXPECT_TRUE(rt->warnings().empty());
  EXPECT_EQ(librarySound("Box"), nullptr) << "a symbol is no sound";
  EXPECT_EQ(librarySound("noSuchSnd"), nullptr);
  EXPECT_EQ(rt->takeWarnings(), (Strings{"no sound named Box in the loaded packages",
                                         "no sound named noSuchSnd in the loaded packages"}));
}

TEST_F(TimeTest, ANameThatIsNoSoundIsToldMissingWithoutBuildingWhatItNames) {
  for (const char* name : {"Door", "TestDoor"}) {
    EXPECT_EQ(librarySound(name), nullptr) << name;
    // takeWarnings also empties the list, so the second pass sees its own warning alone.
    EXPECT_EQ(rt->takeWarnings(), Strings{"no sound named " + std::string(name) + " in the loaded packages"});
  }
  // Building a Door writes to this log, so an empty log shows that the lookup built none.
  EXPECT_TRUE(log().empty()) << "no door was made to find out";
}
