/*
 * Checks how clips follow their timelines: when art children are built and destroyed, when frame
 * scripts run, what a goto has settled before it returns, and in which order a tick advances
 * playing clips. Scripts and class code write to a shared log, which tests clear before the step
 * they measure, because building a clip can log too. Gotos exercise single arrivals, while
 * advanceFrame drives playback one tick at a time. The second half registers its own small art, a
 * strip whose spark is replaced from frame to frame, and compares sparks with a table of what
 * their frames should show.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "platform/art.hpp"
#include "tests/platform/fixture.hpp"

using namespace platform;
using testing_support::log;
using testing_support::RuntimeTest;
using Strings = std::vector<std::string>;

class TimelineTest : public RuntimeTest {};

TEST_F(TimelineTest, ConstructionBuildsArtThenClassCodeThenFrameOne) {
  auto door = make("Door");
  // The class code already finds the knob, so the art comes first; the script of frame 1 runs
  // last.
  EXPECT_EQ(log(), (Strings{"door ctor knob=yes", "door f1"}));
  EXPECT_DOUBLE_EQ(door->child("knob").x, 150);
  EXPECT_TRUE(door->isPlaying());
}

TEST_F(TimelineTest, ArrivalBuildsNewChildrenBeforeTheFrameScript) {
  auto scene = make("Scene");
  ASSERT_NE(scene->getChildByName("btn"), nullptr);
  EXPECT_EQ(scene->getChildByName("door"), nullptr);

  // zoom1 is frame 3, where the door's span begins and the button's is already over.
  scene->gotoAndStop("zoom1");
  // The goto settled before it returned: the door's class code and first
  // frame ran before the scene's script, which already sees the door.
  EXPECT_EQ(log(), (Strings{"door ctor knob=yes", "door f1", "scene zoom1 door=yes"}));
  EXPECT_EQ(scene->getChildByName("btn"), nullptr) << "out of its span";
  auto& door = scene->mc("door");
  EXPECT_FALSE(door.isPlaying()) << "placed stopped by the art";
  EXPECT_EQ(scene->getChildIndex(&door), 1) << "rebuilt at its depth, above 'back'";
}

TEST_F(TimelineTest, ArtChildKeepsIdentityInsideItsSpanAndIsNewAfterReentry) {
  auto scene = make("Scene");
  scene->gotoAndStop(3);
  // A Handle follows the object without keeping it alive, so it tells this door from a later one
  // of the same name.
  Handle<DisplayObject> first(&scene->child("door"));
  scene->gotoAndStop(5);
  EXPECT_TRUE(first.refersTo(scene->getChildByName("door"))) << "same object within frames 3..5";

  scene->gotoAndStop(6);
  EXPECT_FALSE(first) << "leaving the span destroys it";
  // Frame 4 is inside the span but not its start: entering midway builds the child as well.
  scene->gotoAndStop(4);
  ASSERT_NE(scene->getChildByName("door"), nullptr);
  EXPECT_FALSE(first.refersTo(scene->getChildByName("door"))) << "coming back builds a new one";
}

TEST_F(TimelineTest, ArtChildRemovedByCodeIsNotRebuiltWithinItsSpan) {
  auto scene = make("Scene");
  scene->gotoAndStop(3);
  // The returned pointer keeps the door alive while it has no parent.
  auto door = scene->removeChild(&scene->child("door"));
  scene->gotoAndStop(4);
  EXPECT_EQ(scene->getChildByName("door"), nullptr);
  scene->addChild(door);
  scene->gotoAndStop(5);
  EXPECT_EQ(scene->getChildByName("door"), door.get()) << "code may add it back";
  EXPECT_FALSE(door->destroyed());
}

TEST_F(TimelineTest, ChildAddedByCodeOutlivesTheClipAndCanBeAddedAgain) {
  auto scene = make("Scene");
  auto box = make("Box");
  scene->addChild(box);
  scene->gotoAndStop(8);
  EXPECT_EQ(box->parent(), scene.get()) << "the timeline never removes what code added";

  // Destroying the scene only detaches the box, which has to stay usable under another parent.
  scene->destroy();
  EXPECT_FALSE(box->destroyed());
  EXPECT_EQ(box->parent(), nullptr);
  auto other = make("Scene");
  other->addChild(box);
  EXPECT_EQ(box->parent(), other.get());
}

TEST_F(TimelineTest, GotoToTheCurrentFrameRunsNothingButSetsPlaying) {
  auto scene = make("Scene");
  scene->gotoAndStop("zoom1");
  log().clear();
  Handle<DisplayObject> door(&scene->child("door"));
  scene->gotoAndPlay("zoom1");
  EXPECT_TRUE(log().empty());
  EXPECT_TRUE(door.refersTo(scene->getChildByName("door")));
  EXPECT_TRUE(scene->isPlaying());
  // Frame 3 is zoom1 itself, so this goto by number is no arrival either; only the playing flag
  // changes.
  scene->gotoAndStop(3);
  EXPECT_FALSE(scene->isPlaying());
  EXPECT_TRUE(log().empty());
}

TEST_F(TimelineTest, CurrentLabelIsTheNearestLabelAtOrBeforeThePlayhead) {
  auto scene = make("Scene");
  struct Case {
    int frame;
    const char* label;
    const char* frameLabel;
  };
  // Frame 2 has no label of its own: currentFrameLabel is empty there, while currentLabel falls
  // back to main1 from frame 1.
  for (Case c : {Case{1, "main1", "main1"}, Case{2, "main1", ""}, Case{4, "zoom1", ""}, Case{6, "zoom2", "zoom2"},
                 Case{9, "zoom2", ""}, Case{10, "end", "end"}}) {
    scene->gotoAndStop(c.frame);
    EXPECT_EQ(scene->currentLabel(), c.label) << "frame " << c.frame;
    EXPECT_EQ(scene->currentFrameLabel(), c.frameLabel) << "frame " << c.frame;
  }
  EXPECT_EQ(make("Box")->currentLabel(), "") << "no labels at all";
}

TEST_F(TimelineTest, GotoPastTheEndShowsTheLastFrameAndUnknownLabelsWarn) {
  auto scene = make("Scene");
  // Frame numbers are clamped to 1..10 without a warning: 99 gives 10 and -3 gives 1. An unknown
  // label leaves the playhead where it is and does warn.
  scene->gotoAndStop(99);
  EXPECT_EQ(scene->currentFrame(), 10);
  scene->gotoAndStop(-3);
  EXPECT_EQ(scene->currentFrame(), 1);

  scene->gotoAndStop("nowhere");
  EXPECT_EQ(scene->currentFrame(), 1);
  ASSERT_EQ(rt->warnings().size(), 1u);
  EXPECT_NE(rt->warnings()[0].find("nowhere"), std::string::npos);
  rt->takeWarnings();

  bool ran = false;
  scene->addFrameScript("nowhere", [&] { ran = true; });  // does nothing
  scene->gotoAndStop(10);
  EXPECT_FALSE(ran);
}

TEST_F(TimelineTest, PlayingAdvancesOneFrameATickWrapsAndStopsOnStopFrames) {
  auto* door = place("Door");
  log().clear();
  EXPECT_EQ(door->currentFrame(), 1);
  for (int i = 0; i < 3; ++i) rt->loop().advanceFrame();
  EXPECT_EQ(door->currentFrame(), 4);
  // Three ticks took the clip from 1 to 4. Of these five only the first moves it, since arriving
  // on frame 5 stops it.
  for (int i = 0; i < 5; ++i) rt->loop().advanceFrame();
  EXPECT_EQ(door->currentFrame(), 5) << "the art stops on frame 5";
  EXPECT_FALSE(door->isPlaying());

  // play() does not move the clip; the next tick takes it past its last frame, back to 1.
  door->play();
  rt->loop().advanceFrame();
  EXPECT_EQ(door->currentFrame(), 1) << "wraps to frame 1";
  EXPECT_EQ(log(), (Strings{"door f1"})) << "and arrives there again";

  auto* one = place("OneFrame");
  // Going from frame 1 to frame 1 must not count as an arrival, or a script there would run on
  // each of the 24 ticks in this second.
  uint64_t arrivals = one->arrivals();
  rt->loop().advance(1000);
  EXPECT_EQ(one->arrivals(), arrivals) << "a clip of one frame never re-arrives";
}

TEST_F(TimelineTest, ClipsOffTheDisplayListDoNotPlay) {
  auto door = make("Door");
  rt->loop().advance(500);
  EXPECT_EQ(door->currentFrame(), 1);
}

TEST_F(TimelineTest, ScriptAttachedToTheCurrentFrameRunsWhenTheCallbackReturns) {
  auto scene = make("Scene");
  scene->gotoAndStop("zoom1");
  auto& door = scene->mc("door");
  log().clear();
  // A script attached to the frame the clip stands on has no arrival to run it, so it is queued
  // and runs once invoke's callback has returned.
  rt->invoke("test", [&] {
    door.addFrameScript("a1", [] { log().push_back("door a1 attached"); });
    log().push_back("callback end");
  });
  EXPECT_EQ(log(), (Strings{"callback end", "door a1 attached"}));

  // It runs on every later arrival too.
  log().clear();
  door.gotoAndStop("a2");
  door.gotoAndStop("a1");
  // No "door f1" here: a frame holds one script, and the attached one has replaced the class's
  // own.
  EXPECT_EQ(log(), (Strings{"door a1 attached"}));
}

TEST_F(TimelineTest, AttachedScriptIsSkippedWhenTheClipMovedOnOrItWasReplaced) {
  auto door = make("Door");
  log().clear();
  rt->invoke("moves on", [&] {
    door->addFrameScript(1, [] { log().push_back("first"); });
    // The goto leaves frame 1 while its script is still queued, so the queued run finds the clip
    // elsewhere and is dropped.
    door->gotoAndStop(2);
  });
  EXPECT_TRUE(log().empty()) << "the clip no longer stands on frame 1";

  // This arrival runs "first", which is still attached to frame 1, hence the clear after it.
  door->gotoAndStop(1);
  log().clear();
  rt->invoke("replaces", [&] {
    door->addFrameScript(1, [] { log().push_back("old"); });
    // The second script takes the first one's place before either has run, so one run is due, with
    // the new code.
    door->addFrameScript(1, [] { log().push_back("new"); });
  });
  EXPECT_EQ(log(), (Strings{"new"}));

  log().clear();
  rt->invoke("re-arrives", [&] {
    door->addFrameScript(1, [] { log().push_back("again"); });
    door->gotoAndStop(2);
    door->gotoAndStop(1);  // runs it on arrival; the queued run is dropped
  });
  EXPECT_EQ(log(), (Strings{"again"}));
}

TEST_F(TimelineTest, NestedGotoChainsSettleBeforeTheOuterGotoReturns) {
  auto scene = make("Scene");
  scene->addFrameScript("zoom1", [&] {
    log().push_back("zoom1");
    // The inner goto runs its whole chain before it returns, so the log line after it already
    // reads "end", two scripts later.
    scene->gotoAndStop("zoom2");
    log().push_back("zoom1 after inner goto at " + scene->currentLabel());
  });
  scene->addFrameScript("zoom2", [&] {
    log().push_back("zoom2");
    // mc raises for a missing child, which would end the script here, so zoom2's children have to
    // be built before its script runs.
    scene->mc("late").visible = true;
    scene->gotoAndStop("end");
  });
  scene->addFrameScript("end", [] { log().push_back("end"); });
  scene->gotoAndStop("zoom1");
  EXPECT_EQ(scene->currentLabel(), "end");
  EXPECT_EQ(log(), (Strings{"door ctor knob=yes", "door f1", "zoom1", "zoom2", "end", "zoom1 after inner goto at end"}));
}

TEST_F(TimelineTest, RunawayGotoChainBecomesAWarning) {
  expectNoWarnings = false;
  auto scene = make("Scene");
  // Frames 1 and 2 send the clip to each other without end; the runtime has to cut the chain and
  // warn instead of going on forever.
  scene->addFrameScript(1, [&] { scene->gotoAndStop(2); });
  scene->addFrameScript(2, [&] { scene->gotoAndStop(1); });
  scene->gotoAndStop(2);
  ASSERT_FALSE(rt->warnings().empty());
  EXPECT_NE(rt->warnings()[0].find("goto chain"), std::string::npos);
}

TEST_F(TimelineTest, ScriptReplacingItselfWhileRunningIsSafeAndTheNewOneRunsAfterIt) {
  auto scene = make("Scene");
  int runs = 0;
  scene->addFrameScript(2, [&] {
    ++runs;
    // This replaces the function that is still running, so the running one has to outlive its own
    // replacement. The first visit counts 1 and then 10 once it returns, 11 in all; the next visit
    // to frame 2 runs the new one alone and gives 21.
    scene->addFrameScript(2, [&] { runs += 10; });
  });
  scene->gotoAndStop(2);
  EXPECT_EQ(runs, 11) << "attached to the frame the clip stands on: runs once when the old one returns";
  scene->gotoAndStop(1);
  scene->gotoAndStop(2);
  EXPECT_EQ(runs, 21);
}

TEST_F(TimelineTest, ExceptionInAFrameScriptAbortsOnlyThatScript) {
  expectNoWarnings = false;
  auto scene = make("Scene");
  scene->addFrameScript(2, [&] {
    // The raise ends this script and becomes a warning; the goto that started it returns normally,
    // with the clip on frame 2.
    scene->mc("no such child");
    log().push_back("not reached");
  });
  scene->gotoAndStop(2);
  EXPECT_EQ(scene->currentFrame(), 2);
  EXPECT_TRUE(log().empty());
  ASSERT_EQ(rt->warnings().size(), 1u);
  EXPECT_NE(rt->warnings()[0].find("no such child"), std::string::npos);
}

TEST_F(TimelineTest, LocalizedTextFollowsTheLanguageFrame) {
  auto caption = make("Caption");
  EXPECT_EQ(caption->shownText(), "Open");
  caption->gotoAndStop("german");
  EXPECT_EQ(caption->shownText(), "Offnen");
  EXPECT_EQ(make<TextField>("Label")->text, "hello");
}

TEST_F(TimelineTest, GetClassMakesANewInstanceEachCallAndUnknownNamesRaise) {
  auto a = make("Box");
  auto b = make("Box");
  EXPECT_NE(a.get(), b.get());
  // Outside invoke the error reaches the caller; inside it, as below, invoke catches it and turns
  // it into a warning.
  EXPECT_THROW(getClass("Nope"), RuntimeError);

  expectNoWarnings = false;
  rt->invoke("scene code", [] { getClass("Nope"); });
  ASSERT_EQ(rt->warnings().size(), 1u);
  EXPECT_NE(rt->warnings()[0].find("Nope"), std::string::npos);
}

TEST_F(TimelineTest, AddChildMovesBetweenParentsAndBringsToFront) {
  auto p1 = make("Scene");
  auto p2 = make("Scene");
  auto box = make("Box");
  p1->addChild(box);
  p2->addChild(box);
  EXPECT_EQ(p1->getChildIndex(box.get()), -1);
  EXPECT_EQ(box->parent(), p2.get());
  // The box is already p2's child, so this call and the next only change its place: to the bottom,
  // then to the top.
  p2->addChildAt(box, 0);
  EXPECT_EQ(p2->getChildIndex(box.get()), 0);
  p2->addChild(box);
  EXPECT_EQ(p2->getChildIndex(box.get()), p2->numChildren() - 1) << "added again: on top";
  // p1 is no child of p2, the box's parent. Asking to remove it raises instead of being ignored,
  // and so does adding a clip to itself.
  EXPECT_THROW(box->parent()->removeChild(p1.get()), RuntimeError);
  EXPECT_THROW(p2->addChild(p2), RuntimeError);
}

namespace {

// A strip whose spark steps along one place a frame: each frame has its own
// art child, of the same symbol but the fourth (an ember) and the fifth (none).
const char* const kSparkArt = R"({"symbols": [
  {"name": "Spark", "rect": [0, 0, 40, 20], "fill": "#fff060", "text": "*"},
  {"name": "Ember", "rect": [0, 0, 40, 20], "fill": "#ff6000"},
  {"name": "Strip", "frames": 5, "children": [
    {"name": "bar", "symbol": "Box"},
    {"name": "spark", "symbol": "Spark", "span": [1, 1], "x": 0, "y": 2},
    {"name": "spark", "symbol": "Spark", "span": [2, 2], "x": 25, "y": 2, "alpha": 0.5},
    {"name": "spark", "symbol": "Spark", "span": [3, 3], "x": 50, "y": 2, "mouseEnabled": false, "stopped": true},
    {"name": "spark", "symbol": "Ember", "span": [4, 4], "x": 75, "y": 2},
    {"name": "cap", "symbol": "Box", "y": 30}
  ]}
]})";

// What the art above should give a spark, with the defaults written out: no alpha means 1, no
// mouseEnabled means true, and a child not marked stopped is playing. The fill tells the two
// symbols apart.
struct SparkPlace {
  double x, alpha;
  bool mouseEnabled, playing;
  uint32_t fill;
};
// The spark each frame of the strip shows; frame 5 shows none.
const SparkPlace kSparkOn[] = {{0, 1, true, true, 0xfff060},
                               {25, 0.5, true, true, 0xfff060},
                               {50, 1, false, false, 0xfff060},
                               {75, 1, true, true, 0xff6000}};

}  // namespace

class SparkTest : public RuntimeTest {
 protected:
  // The base set-up comes first because the manifest is registered with the fixture's rt. The name
  // Strip can be placed only once this is done.
  void SetUp() override {
    RuntimeTest::SetUp();
    rt->classes().registerManifest(parseArtManifest(kSparkArt, "sparks.json"), "sparks");
  }
  // The spark of the strip standing on `frame`: placed as that frame's art
  // places it, between the bar and the cap, and nothing else on it.
  static void expectNewSpark(const Clip& strip, int frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    // A failed ASSERT returns from this helper only, so the calling test goes on to its next step.
    ASSERT_EQ(strip.currentFrame(), frame);
    auto* spark = dynamic_cast<Clip*>(strip.getChildByName("spark"));
    if (frame == 5) {
      EXPECT_EQ(spark, nullptr) << "a frame without one shows none";
      return;
    }
    ASSERT_NE(spark, nullptr);
    // Frame 5 has returned above, so frames 1 to 4 get here and use indexes 0 to 3.
    const SparkPlace& p = kSparkOn[frame - 1];
    EXPECT_FALSE(spark->destroyed());
    EXPECT_EQ(spark->parent(), &strip);
    EXPECT_EQ(strip.getChildIndex(spark), 1) << "at its depth, between the bar and the cap";
    EXPECT_DOUBLE_EQ(spark->x, p.x);
    EXPECT_DOUBLE_EQ(spark->y, 2);
    EXPECT_DOUBLE_EQ(spark->alpha, p.alpha);
    EXPECT_DOUBLE_EQ(spark->scaleX, 1);
    EXPECT_DOUBLE_EQ(spark->rotation, 0);
    EXPECT_TRUE(spark->visible);
    EXPECT_EQ(spark->mouseEnabled, p.mouseEnabled);
    EXPECT_TRUE(spark->mouseChildren);
    EXPECT_EQ(spark->isPlaying(), p.playing);
    EXPECT_EQ(spark->fill, p.fill);
    EXPECT_EQ(spark->rect, (Rect{0, 0, 40, 20}));
    // From here on come things that code may have given an earlier spark; a new one must have none
    // of them.
    EXPECT_TRUE(spark->filters.empty());
    EXPECT_FALSE(spark->clipRect);
    EXPECT_EQ(spark->ownPicture, nullptr);
    EXPECT_EQ(spark->numChildren(), 0);
    EXPECT_FALSE(spark->hasEventListener(ev::click));
    EXPECT_FALSE(spark->hasFrameScript(1));
    // A new clip has arrived once, on its own frame 1. More would mean that an older spark was
    // kept and sent back there.
    EXPECT_EQ(spark->arrivals(), 1u);
    EXPECT_EQ(spark->shownText(), frame == 4 ? "" : "*");
  }
};

TEST_F(SparkTest, AChildOfEachFrameIsNewOnItsFrameToNamesHandlesAndFrameScripts) {
  Clip* strip = place("Strip");
  // Code's own child stays on top of the art.
  strip->addChild(make("Knob"));
  std::vector<std::string> seen;
  for (int f = 1; f <= 5; ++f)
    strip->addFrameScript(f, [strip, &seen] {
      auto* s = strip->getChildByName("spark");
      seen.push_back(s ? std::to_string(static_cast<int>(s->x)) : "none");
    });
  // The strip already stands on frame 1, so that frame's script is only queued. Without this call
  // the first tick would leave the frame and the first "0" would be lost.
  rt->settle();
  int fired = 0;
  for (int frame = 1; frame <= 6; ++frame) {
    // Frames wrap after five: the sixth pass gives (6 - 1) % 5 + 1 = 1 and checks a spark built
    // right after the empty frame.
    int f = (frame - 1) % 5 + 1;
    expectNewSpark(*strip, f);
    // With a spark the order is bar, spark, cap, knob. On frame 5 the cap drops to index 1 and
    // three children are left.
    EXPECT_EQ(strip->getChildIndex(strip->getChildByName("cap")), f == 5 ? 1 : 2);
    EXPECT_EQ(strip->numChildren(), f == 5 ? 3 : 4) << "code's child stays";
    // On frame 5 the name gives null, so the handle is empty from the start and no timer is set.
    Handle<DisplayObject> before(strip->getChildByName("spark"));
    // Due after the next frame, when the spark it names has gone.
    if (DisplayObject* s = before.get()) setTimeout(60, [&fired] { ++fired; }, Guard(s));
    rt->loop().advanceFrame();
    EXPECT_FALSE(before) << "the spark of the frame before is gone for those that held it";
  }
  // Stopped so that the 200 ms, long enough for the last 60 ms timer to come due, add no more
  // frames to seen.
  strip->stop();
  rt->loop().advance(200);
  EXPECT_EQ(fired, 0) << "what the spark of a past frame guarded never runs";
  // Seven entries: one from settle and one from each of the six ticks.
  EXPECT_EQ(seen, (Strings{"0", "25", "50", "75", "none", "0", "25"}));
}

TEST_F(SparkTest, ASparkThatCodeTouchedIsMadeAnewWithNothingCarriedOver) {
  struct Touch {
    const char* what;
    std::function<void(Clip& spark)> apply;
  };
  // Touches such as a new fill, a listener or a child change something that expectNewSpark looks
  // at, so a spark reused for frame 2 would carry the trace into that check.
  const Touch touches[] = {
      {"moved", [](Clip& s) { s.x = 300; }},
      {"stopped", [](Clip& s) { s.stop(); }},
      {"without presses", [](Clip& s) { noPointer(s); }},
      {"glowing", [](Clip& s) { s.filters.push_back(GlowFilter{}); }},
      {"refilled", [](Clip& s) { s.fill = 0x123456; }},
      {"resized", [](Clip& s) { s.rect = {0, 0, 5, 5}; }},
      {"cut", [](Clip& s) { s.clipRect = Rect{0, 0, 5, 5}; }},
      {"listened to", [](Clip& s) { s.addEventListener(ev::click, ListenerKey::named("k"), [](Event&) {}); }},
      {"given a child", [this](Clip& s) { s.addChild(make("Knob")); }},
      {"given a frame script", [](Clip& s) { s.addFrameScript(1, [] {}); }},
      {"dragged", [](Clip& s) { s.startDrag(); }},
      {"taken off and put back", [](Clip& s) { s.parent()->addChild(s.parent()->removeChild(&s)); }},
  };
  for (const Touch& touch : touches) {
    SCOPED_TRACE(touch.what);
    Clip* strip = place("Strip");
    touch.apply(strip->mc("spark"));
    rt->loop().advanceFrame();
    expectNewSpark(*strip, 2);
    // The dragged spark left with its frame, so the stage must not go on dragging it.
    EXPECT_EQ(rt->stage().dragged(), nullptr);
    rt->stage().removeChild(strip);
  }
}

TEST_F(SparkTest, ASparkCodeStillHoldsIsDestroyedAndLeftWithIt) {
  Clip* strip = place("Strip");
  // Index 1 is the spark, just above the bar. Holding the shared_ptr keeps the object's memory,
  // not its place: the timeline destroys and detaches it all the same.
  std::shared_ptr<DisplayObject> held = strip->children()[1];
  rt->loop().advanceFrame();
  EXPECT_TRUE(held->destroyed());
  EXPECT_EQ(held->parent(), nullptr);
  // Frame 2 places its spark at 25, so a value still at 0 shows that the old object was not moved
  // along and reused.
  EXPECT_DOUBLE_EQ(held->x, 0) << "left as it was";
  EXPECT_NE(strip->getChildByName("spark"), held.get());
  expectNewSpark(*strip, 2);
}

TEST_F(SparkTest, APressOnALeavingSparkIsNoClickOnTheNextOne) {
  Clip* strip = place("Strip");
  int clicks = 0;
  strip->addEventListener(ev::click, ListenerKey::named("count"), [&](Event&) { ++clicks; });
  // Frame 1's spark lies on 0..40, frame 2's on 25..65: the point is on both.
  rt->stage().pointerDown(30, 10);
  ASSERT_EQ(rt->stage().hitTarget(30, 10), strip->getChildByName("spark"));
  rt->loop().advanceFrame();
  ASSERT_EQ(rt->stage().hitTarget(30, 10), strip->getChildByName("spark"));
  // The pointer has not moved, but what lies under it has changed: the press took frame 1's spark
  // and the release finds frame 2's.
  rt->stage().pointerUp();
  EXPECT_EQ(clicks, 0) << "down and up were on two objects";
}

TEST_F(SparkTest, AHiddenStripShowsTheSparkOfItsFrameWhenLookedAt) {
  int context = rt->createContext("sparks");
  // The package is tied to the context before the strip is made, so sparks built later by the
  // timeline belong to it too.
  rt->classes().setPackageContext("sparks", context);
  Clip* strip = place("Strip");
  Handle<DisplayObject> first(strip->getChildByName("spark"));
  strip->visible = false;
  // A hidden strip still plays: two ticks take it from frame 1 to frame 3.
  rt->loop().advanceFrame();
  rt->loop().advanceFrame();
  expectNewSpark(*strip, 3);
  EXPECT_FALSE(first);
  // The new spark is the package's, found when the package ends even once
  // code has taken it off the display list.
  auto spark = strip->removeChild(strip->getChildByName("spark"));
  auto objects = rt->contextObjects(context);
  // The strip no longer lists the spark, so it has to be found through the context's own record.
  EXPECT_TRUE(std::any_of(objects.begin(), objects.end(), [&](const auto& o) { return o.object == spark.get(); }));
  EXPECT_EQ(spark->contextId(), context);
}

TEST_F(SparkTest, AHiddenStripReadFromACallbackStandsWhereAShownOneDoes) {
  // Read inside a callback before anything else looks at it, a hidden strip
  // (that code has taken no child of) answers as a shown one that played the
  // same frames.
  struct Read {
    const char* what;
    std::function<std::string(Clip& strip)> apply;
  };
  // Script runs per clip, keyed by address to tell the two strips apart. operator[] gives 0 for
  // the reads that attach no script, so the comparison below holds for them as well.
  std::map<const Clip*, int> ran;
  auto rect = [](const Rect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.w) + "," + std::to_string(r.h);
  };
  const Read reads[] = {
      {"its frame", [](Clip& s) { return std::to_string(s.currentFrame()); }},
      {"its arrivals", [](Clip& s) { return std::to_string(s.arrivals()); }},
      {"a step on", [](Clip& s) { s.nextFrame(); return std::to_string(s.currentFrame()); }},
      {"a step back", [](Clip& s) { s.prevFrame(); return std::to_string(s.currentFrame()); }},
      {"its bounds", [&](Clip& s) { return rect(s.getBounds()); }},
      {"its holder's bounds", [&](Clip& s) { return rect(s.parent()->getBounds()); }},
      {"its text", [](Clip& s) { return s.shownText(); }},
      {"a script put on frame 4",
       [&ran](Clip& s) {
         // Both strips stand on frame 4 already, so this run comes from the queue after the
         // callback, not from an arrival.
         s.addFrameScript(4, [&ran, at = &s] { ++ran[at]; });
         return std::string();
       }},
  };
  for (const Read& read : reads) {
    SCOPED_TRACE(read.what);
    std::shared_ptr<Clip> holders[2] = {make("Box"), make("Box")};
    Clip* strips[2];
    for (int i = 0; i < 2; ++i) {
      rt->stage().addChild(holders[i]);
      auto strip = make("Strip");
      holders[i]->addChild(strip);
      strips[i] = strip.get();
    }
    // The strip's own visible stays true; it is hidden through its holder.
    holders[1]->visible = false;
    // On frame 4, whose ember reaches past the bar.
    for (int i = 0; i < 3; ++i) rt->loop().advanceFrame();
    std::string seen[2];
    rt->invoke("read", [&] {
      // The hidden strip is read first, so that no question put to the shown one can have brought
      // it up to date.
      seen[1] = read.apply(*strips[1]);
      seen[0] = read.apply(*strips[0]);
    });
    EXPECT_EQ(seen[1], seen[0]);
    EXPECT_EQ(strips[1]->currentFrame(), strips[0]->currentFrame());
    EXPECT_EQ(ran[strips[1]], ran[strips[0]]) << "a script put on the frame it stands on runs once";
    for (auto& h : holders) rt->stage().removeChild(h.get());
  }
}

TEST_F(SparkTest, ASparkCodeTookBeforeItsStripWasHiddenIsGoneInTheNextCallback) {
  struct Route {
    const char* what;
    std::function<DisplayObject*(Clip& strip)> take;
  };
  // Ways for code to get hold of the spark, all leading to the same one. The point (10, 10) is on
  // it because frame 1 puts it on 0..40 across and 2..22 down.
  const Route routes[] = {
      {"by name", [](Clip& s) { return s.getChildByName("spark"); }},
      {"by index", [](Clip& s) { return s.getChildAt(1); }},
      {"among the children", [](Clip& s) { return s.children()[1].get(); }},
      {"under the pointer", [this](Clip&) { return rt->stage().hitTarget(10, 10); }},
  };
  for (const Route& route : routes) {
    SCOPED_TRACE(route.what);
    Clip* strip = place("Strip");
    Handle<DisplayObject> first(route.take(*strip));
    ASSERT_TRUE(first);
    ASSERT_EQ(first->name, "spark");
    // Hiding comes after the handle is taken, so the tick has to account for a spark that code
    // already knows of.
    strip->visible = false;
    rt->loop().advanceFrame();
    bool alive = true;
    // The callback asks the handle and never the strip, so nothing in it can prompt the strip to
    // catch up: the old spark has to be gone already.
    rt->invoke("look", [&] { alive = static_cast<bool>(first); });
    EXPECT_FALSE(alive);
    rt->stage().removeChild(strip);
  }
}

TEST_F(SparkTest, TheTickAdvancesPlayingClipsInDisplayOrderAsTheyAreMoved) {
  // root > {a > {s1}, b > {s2}}: the two strips share the start of their
  // paths, and each move below changes the order in a different place.
  Clip* root = place("Box");
  auto a = make("Box"), b = make("Box");
  root->addChild(a);
  root->addChild(b);
  auto s1 = make("Strip"), s2 = make("Strip");
  a->addChild(s1);
  b->addChild(s2);
  Strings order;
  // A script on every frame makes a tick leave one entry for each strip, whatever frame it
  // reaches, so the list shows the order of advance alone.
  for (int f = 1; f <= 5; ++f) {
    s1->addFrameScript(f, [&] { order.push_back("s1"); });
    s2->addFrameScript(f, [&] { order.push_back("s2"); });
  }
  auto tick = [&] {
    order.clear();
    rt->loop().advanceFrame();
    return order;
  };
  EXPECT_EQ(tick(), (Strings{"s1", "s2"}));
  EXPECT_EQ(tick(), (Strings{"s1", "s2"}));
  // This puts b below a, and what is lower in the display order advances first.
  root->setChildIndex(b.get(), 0);
  EXPECT_EQ(tick(), (Strings{"s2", "s1"})) << "their parents swapped";
  b->addChild(s1);
  EXPECT_EQ(tick(), (Strings{"s2", "s1"})) << "s1 moved on top of s2 in b";
  b->setChildIndex(s1.get(), 0);
  EXPECT_EQ(tick(), (Strings{"s1", "s2"})) << "s1 moved below s2";
  // s2 leaves b for a, and then a goes below b, so the tree reads a > {s2}, b > {s1}.
  a->addChild(s2);
  root->setChildIndex(a.get(), 0);
  EXPECT_EQ(tick(), (Strings{"s2", "s1"})) << "s2 in a, now below b";
  // Now a > {s2 > {s1}} and b is empty, so the one strip is the other's parent.
  s2->addChild(s1);
  EXPECT_EQ(tick(), (Strings{"s2", "s1"})) << "parents before children";
  rt->stage().addChildAt(s1, 0);
  EXPECT_EQ(tick(), (Strings{"s1", "s2"})) << "s1 straight on the stage, below root";
}

TEST_F(SparkTest, AClipMovedToTheSameChildIndexUnderAnotherParentAdvancesInItsNewPlace) {
  // root > {a > {t0}, b > {t1, t2}}; t2 then goes to a, at the index it had in b.
  Clip* root = place("Box");
  auto a = make("Box"), b = make("Box");
  root->addChild(a);
  root->addChild(b);
  std::shared_ptr<Clip> t[3] = {make("Strip"), make("Strip"), make("Strip")};
  a->addChild(t[0]);
  b->addChild(t[1]);
  b->addChild(t[2]);
  Strings order;
  for (int i = 0; i < 3; ++i)
    for (int f = 1; f <= 5; ++f) t[i]->addFrameScript(f, [&order, i] { order.push_back("t" + std::to_string(i)); });
  rt->loop().advanceFrame();
  // Three entries and no more: the scripts attached to frame 1, where the strips stood, get no run
  // of their own once the tick has moved the strips on.
  EXPECT_EQ(order, (Strings{"t0", "t1", "t2"}));
  // t2 was at index 1 in b and gets index 1 in a too, so a place remembered by index alone would
  // look unchanged. The order has to follow the new parent: a's children first, then b's.
  a->addChild(t[2]);
  ASSERT_EQ(a->getChildIndex(t[2].get()), 1);
  order.clear();
  rt->loop().advanceFrame();
  EXPECT_EQ(order, (Strings{"t0", "t2", "t1"}));
}
