/*
 * Drives the runtime's stage with simulated pointer, key and frame input and checks which objects
 * receive events, in what order and with which target. Tests place clips on the stage and either
 * let listeners write lines to the shared log or query hit targets, bounds and coordinates
 * directly. The log is emptied before each test by the fixture, so a test clears it only between
 * its own phases. Expected logs are compared whole, so a missing, extra or reordered event fails.
 * The fixture also fails a test that leaves runtime warnings behind.
 */
#include <gtest/gtest.h>

#include "platform/art.hpp"
#include "tests/platform/fixture.hpp"

using namespace platform;
using testing_support::log;
using testing_support::RuntimeTest;
using Strings = std::vector<std::string>;

class EventsTest : public RuntimeTest {
 protected:
  // Records every event of the type that reaches the object.
  void record(DisplayObject& o, const std::string& type, const std::string& tag) {
    // The tag is both the log prefix and the listener's key, so recording the same type twice on
    // one object needs two different tags. A null target is logged as "?".
    o.addEventListener(type, ListenerKey::named(tag), [tag](Event& e) {
      log().push_back(tag + " " + e.type + " target=" + (e.target ? e.target->name : "?"));
    });
  }
};

TEST_F(EventsTest, PressBubblesFromTheTopmostTargetToTheStage) {
  auto* panel = place("Scene", 0, 0);
  panel->name = "panel";
  auto& btn = panel->child("btn");  // at 100,100 size 100
  record(btn, ev::mouseDown, "btn");
  record(*panel, ev::mouseDown, "panel");
  record(rt->stage(), ev::mouseDown, "stage");
  // The point lies inside btn, which covers 100 to 200 on both axes. The target stays btn while
  // the event climbs, so panel and stage log it too.
  rt->stage().pointerDown(150, 150);
  EXPECT_EQ(log(), (Strings{"btn mouseDown target=btn", "panel mouseDown target=btn", "stage mouseDown target=btn"}));
}

TEST_F(EventsTest, TargetRuleFollowsMouseEnabledMouseChildrenVisibilityAndClipping) {
  // A box in a holder, over a box on the stage.
  auto* below = place("Box", 0, 0);
  below->name = "below";
  auto holder = make("Scene");
  holder->name = "holder";
  // Added after "below", so the holder lies on top; the cases that expect "below" show a press
  // passing through it.
  rt->stage().addChild(holder);
  auto& back = holder->child("back");  // 0,0 100x100, on top of "below"

  struct Case {
    const char* what;
    std::function<void()> setup;
    const char* expected;
  };
  std::vector<Case> cases = {
      {"plain", [] {}, "back"},
      {"child disabled: transparent, the press goes below", [&] { back.mouseEnabled = false; }, "below"},
      {"child disabled over its parent's own area: the parent",
       [&] {
         back.mouseEnabled = false;
         // Gives the holder an area of its own that contains 50,50. With the empty rectangle of
         // the other cases, a disabled child leaves nothing of the holder to hit.
         holder->rect = Rect{0, 0, 60, 60};
       },
       "holder"},
      {"holder lets no presses through to children", [&] { holder->mouseChildren = false; }, "holder"},
      {"child and holder disabled: passes through",
       [&] {
         back.mouseEnabled = false;
         holder->mouseEnabled = false;
       },
       "below"},
      {"holder hidden", [&] { holder->visible = false; }, "below"},
      {"alpha does not matter", [&] { back.alpha = 0; }, "back"},
      {"clipped away", [&] { holder->clipRect = Rect{60, 60, 40, 40}; }, "below"},
      {"inside the clipping", [&] { holder->clipRect = Rect{0, 0, 80, 80}; }, "back"},
      {"nothing there", [&] { below->visible = false; holder->visible = false; }, ""},
  };
  for (auto& c : cases) {
    // The cases share these objects, so every property that a setup changes is put back first. A
    // new case that touches another property needs a reset here as well.
    back.mouseEnabled = true;
    back.alpha = 1;
    holder->mouseEnabled = true;
    holder->mouseChildren = true;
    holder->visible = true;
    holder->clipRect.reset();
    holder->rect = Rect{};
    below->visible = true;
    c.setup();
    // A miss returns the stage itself, not null, and the check below maps that to the empty
    // expected name. The clip from 60 to 100 excludes 50,50, while the one from 0 to 80 contains
    // it.
    DisplayObject* t = rt->stage().hitTarget(50, 50);
    EXPECT_EQ(t == &rt->stage() ? std::string() : t->name, c.expected) << c.what;
  }
}

// A thing whose picture is drawn beside its own rectangle (at 100,0 50x50).
TEST_F(EventsTest, APictureBesideTheOwnRectangleTakesPressesAsTheRectangleDoes) {
  struct PictureBeside : Clip {
    Rect pictureArea() const override { return {100, 0, 50, 50}; }
  };
  auto holder = std::make_shared<Clip>();
  holder->name = "holder";
  rt->stage().addChild(holder);
  auto item = std::make_shared<PictureBeside>();
  item->name = "item";
  // The rectangle covers x 0 to 100 and y 0 to 40, the picture x 100 to 150 and y 0 to 50. The
  // point 50,45 is in neither, yet inside the box around both, so testing one merged box would
  // wrongly hit it.
  item->rect = {0, 0, 100, 40};
  holder->addChild(item);
  auto picture = std::make_shared<Picture>();

  struct Case {
    const char* what;
    std::function<void()> setup;
    Point at;
    const char* expected;
  };
  std::vector<Case> cases = {
      {"on the picture", [] {}, {125, 25}, "item"},
      {"on the rectangle", [] {}, {50, 20}, "item"},
      {"between them, drawn by neither", [] {}, {50, 45}, ""},
      {"no picture shown: only the rectangle", [&] { item->ownPicture.reset(); }, {125, 25}, ""},
      {"takes no press: passes through", [&] { item->mouseEnabled = false; }, {125, 25}, ""},
      {"inside a holder that takes its children's presses", [&] { holder->mouseChildren = false; }, {125, 25},
       "holder"},
      {"clipped away by its holder", [&] { holder->clipRect = Rect{0, 0, 100, 100}; }, {125, 25}, ""},
  };
  for (auto& c : cases) {
    // The picture has to be restored for each case, because pictureArea() keeps returning its area
    // even when no picture is set; the reset case expects that area to be ignored.
    item->ownPicture = picture;
    item->mouseEnabled = true;
    holder->mouseChildren = true;
    holder->clipRect.reset();
    c.setup();
    DisplayObject* t = rt->stage().hitTarget(c.at.x, c.at.y);
    EXPECT_EQ(t == &rt->stage() ? std::string() : t->name, c.expected) << c.what;
  }
}

TEST_F(EventsTest, ClickNeedsDownAndUpOnTheSameObject) {
  auto* a = place("Box", 0, 0);
  a->name = "a";
  auto* b = place("Box", 300, 0);
  b->name = "b";
  record(*a, ev::click, "a");
  record(*b, ev::click, "b");
  rt->stage().pointerDown(50, 50);
  rt->stage().pointerUp();
  // The second press starts on a and is released over b, so neither gets a click. pointerUp takes
  // no position; the preceding move decides where the release happens.
  rt->stage().pointerDown(50, 50);
  rt->stage().pointerMove(350, 50);
  rt->stage().pointerUp();
  EXPECT_EQ(log(), (Strings{"a click target=a"}));
}

TEST_F(EventsTest, ListenerIdentityPreventsDuplicatesAndListenersRunInOrderAdded) {
  struct Owner : Tracked {
    int hits = 0;
    void onDown(Event&) { ++hits; log().push_back("member"); }
  } owner;
  auto* box = place("Box");
  box->addEventListener(ev::mouseDown, ListenerKey::named("first"), [](Event&) { log().push_back("first"); });
  // A member listener is identified by its owner and method together, a named one by its key.
  // Adding either again keeps the first registration and its place, so "dup" is never logged.
  box->addEventListener(ev::mouseDown, &owner, &Owner::onDown);
  box->addEventListener(ev::mouseDown, &owner, &Owner::onDown);  // same pair: no change
  box->addEventListener(ev::mouseDown, ListenerKey::named("first"), [](Event&) { log().push_back("dup"); });
  rt->stage().pointerDown(10, 10);
  EXPECT_EQ(log(), (Strings{"first", "member"}));

  log().clear();
  box->removeEventListener(ev::mouseDown, &owner, &Owner::onDown);
  rt->stage().pointerDown(10, 10);
  EXPECT_EQ(log(), (Strings{"first"}));
}

TEST_F(EventsTest, ListenerListIsFixedWhenDispatchStarts) {
  auto* box = place("Box");
  box->addEventListener(ev::mouseDown, ListenerKey::named("a"), [&](Event&) {
    log().push_back("a");
    // Changes made during a dispatch count from the next one: the first press still runs b and
    // does not run c. On the second press, b is already gone and adding c again changes nothing,
    // so c is logged once.
    box->removeEventListener(ev::mouseDown, ListenerKey::named("b"));
    box->addEventListener(ev::mouseDown, ListenerKey::named("c"), [](Event&) { log().push_back("c"); });
  });
  box->addEventListener(ev::mouseDown, ListenerKey::named("b"), [](Event&) { log().push_back("b"); });
  rt->stage().pointerDown(10, 10);
  EXPECT_EQ(log(), (Strings{"a", "b"}));
  log().clear();
  rt->stage().pointerDown(10, 10);
  EXPECT_EQ(log(), (Strings{"a", "c"}));
}

TEST_F(EventsTest, MemberListenerOfADestroyedOwnerDoesNothing) {
  struct Owner : Tracked {
    void onDown(Event&) { log().push_back("owner"); }
  };
  auto owner = std::make_unique<Owner>();
  auto* box = place("Box");
  box->addEventListener(ev::mouseDown, owner.get(), &Owner::onDown);
  // The listener is not removed from the box, so the press still finds it registered and must skip
  // the call instead of using the dead owner.
  owner.reset();
  rt->stage().pointerDown(10, 10);
  EXPECT_TRUE(log().empty());
}

TEST_F(EventsTest, RollOutMouseLeaveAndStageMoveAndUp) {
  auto* a = place("Box", 0, 0);
  a->name = "a";
  record(*a, ev::rollOut, "a");
  record(rt->stage(), ev::mouseMove, "stage");
  record(rt->stage(), ev::mouseUp, "stage");
  record(*a, ev::mouseLeave, "a");
  // Leaving an object sends its rollOut before the stage sees the mouseMove for the new position.
  // Leaving the stage altogether sends rollOut first, then mouseLeave, both with the last object
  // as target.
  rt->stage().pointerMove(50, 50);
  rt->stage().pointerMove(500, 500);
  rt->stage().pointerUp();
  rt->stage().pointerMove(50, 50);
  rt->stage().pointerLeave();
  EXPECT_EQ(log(), (Strings{"stage mouseMove target=a", "a rollOut target=a", "stage mouseMove target=",
                            "stage mouseUp target=", "stage mouseMove target=a", "a rollOut target=a",
                            "a mouseLeave target=a"}));
}

TEST_F(EventsTest, BackKeyDefaultCanBeSuppressedAndEnterFrameReachesEveryListenerInOrder) {
  auto* a = place("Box");
  auto offList = make("Box");
  // enterFrame also reaches objects that are not on the stage. Order follows listener
  // registration: offList was created after a but registered first, so it logs first.
  offList->addEventListener(ev::enterFrame, ListenerKey::named("off"), [](Event&) { log().push_back("off list"); });
  a->addEventListener(ev::enterFrame, ListenerKey::named("on"), [](Event&) { log().push_back("on list"); });
  rt->loop().advanceFrame();
  EXPECT_EQ(log(), (Strings{"off list", "on list"}));

  // backKey() returns true when the default action should go ahead, and false once a keyDown
  // listener has called preventDefault().
  EXPECT_TRUE(rt->stage().backKey());
  rt->stage().addEventListener(ev::keyDown, ListenerKey::named("back"), [](Event& e) {
    if (e.keyCode == kKeyBack) e.preventDefault();
  });
  EXPECT_FALSE(rt->stage().backKey());
}

TEST_F(EventsTest, DragKeepsTheGrabOffset) {
  auto* box = place("Box", 100, 100);
  rt->stage().pointerDown(130, 140);
  // The drag starts after the press because the grab offset comes from the pointer's position: 130
  // - 100 = 30 and 140 - 100 = 40. Moving to 330,240 then puts the box at 300,200.
  box->startDrag();
  rt->stage().pointerMove(330, 240);
  EXPECT_DOUBLE_EQ(box->x, 300);
  EXPECT_DOUBLE_EQ(box->y, 200);
  box->stopDrag();
  rt->stage().pointerMove(0, 0);
  EXPECT_DOUBLE_EQ(box->x, 300);
}

TEST_F(EventsTest, BoundsHitTestsAndCoordinateConversions) {
  auto* scene = place("Scene", 10, 20);
  scene->scaleX = 2;
  scene->gotoAndStop("zoom2");  // back (0,0,100,100) and the hidden "late" at 700,100
  Rect b = scene->getBounds();
  // The children reach from 0 to 800 across and 0 to 200 down. Doubling x only gives 1600 by 200,
  // placed at the scene's 10,20.
  EXPECT_EQ(b, (Rect{10, 20, 1600, 200})) << "hidden children still count";
  auto& late = scene->child("late");
  // On the stage, late covers x 10 + 2 * 700 = 1410 to 1610 and y 120 to 220, so 1500 is inside
  // and 1300 is not. back ends at x 210, so the two do not overlap.
  EXPECT_TRUE(late.hitTestPoint(1500, 200));
  EXPECT_FALSE(late.hitTestPoint(1300, 200));
  EXPECT_TRUE(scene->hitTestObject(late));
  EXPECT_FALSE(late.hitTestObject(scene->child("back")));
  Point g = late.localToGlobal({10, 10});
  EXPECT_DOUBLE_EQ(g.x, 10 + 2 * 710);
  EXPECT_DOUBLE_EQ(g.y, 20 + 110);
  Point l = late.globalToLocal(g);
  EXPECT_NEAR(l.x, 10, 1e-9);
  EXPECT_NEAR(l.y, 10, 1e-9);

  // Scaling applies before rotation: back becomes 200 by 100, and the quarter turn makes it 100
  // wide and 200 high, reaching left from the scene's origin at x 10.
  scene->rotation = 90;
  Rect r = scene->child("back").getBounds();
  EXPECT_NEAR(r.x, 10 - 100, 1e-9);
  EXPECT_NEAR(r.w, 100, 1e-9);
  EXPECT_NEAR(r.h, 200, 1e-9);
}
