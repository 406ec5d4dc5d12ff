/*
 * Plays pointer presses, drags and wheel notches on a stage and checks the position a ScrollBar
 * reports between 0 and 1. The fixture binds the bar to a placed skin and records its two
 * callbacks, so the tests compare the reports with the position read back. Input goes through the
 * runtime's stage at stage coordinates, which depend on where the skin was placed.
 */
#include <gtest/gtest.h>

#include "platform/scrollbar.hpp"
#include "tests/platform/fixture.hpp"

using namespace platform;
using testing_support::RuntimeTest;

class ScrollBarTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    skin = place("Skin", 1000, 100);  // track 20x400 at y 20, handle 100 high: range 300
    bar.bind(*skin);
    bar.onChange = [this](double p) { reported.push_back(p); };
    bar.onComplete = [this] { ++completed; };
  }
  Clip* skin = nullptr;
  ScrollBar bar;
  std::vector<double> reported;
  int completed = 0;
};

TEST_F(ScrollBarTest, DraggingTheHandleReportsPositionsFromZeroToOne) {
  EXPECT_DOUBLE_EQ(bar.position(), 0);
  Stage& s = rt->stage();
  // The skin sits at y 100 and the track starts 20 below it, so the handle covers 120 to 220 and
  // 170 grips its middle.
  s.pointerDown(1010, 170);  // on the handle
  s.pointerMove(1010, 320);  // 150 px down: halfway
  EXPECT_NEAR(reported.back(), 0.5, 1e-9);
  s.pointerMove(1010, 900);  // past the end: clamped
  EXPECT_DOUBLE_EQ(reported.back(), 1);
  s.pointerUp();
  EXPECT_EQ(completed, 1);
  s.pointerMove(1010, 100);
  EXPECT_DOUBLE_EQ(bar.position(), 1) << "released: no longer follows";
}

TEST_F(ScrollBarTest, ArrowsStepTrackJumpsAndCodeResetsSilently) {
  Stage& s = rt->stage();
  s.pointerDown(1010, 530);  // the down/right arrow
  s.pointerUp();
  EXPECT_NEAR(bar.position(), 0.1, 1e-9);
  s.pointerDown(1010, 105);  // the up/left arrow
  s.pointerUp();
  EXPECT_NEAR(bar.position(), 0, 1e-9);
  s.pointerDown(1010, 510);  // the track near its end
  s.pointerUp();
  EXPECT_DOUBLE_EQ(bar.position(), 1);
  std::size_t before = reported.size();
  bar.reset();
  EXPECT_DOUBLE_EQ(bar.position(), 0);
  EXPECT_EQ(reported.size(), before) << "a reset from code reports nothing";
  // The handle is back at the top of the track, which is y 20 inside the skin, so reset moves the
  // skin as well as the number.
  EXPECT_DOUBLE_EQ(skin->child("mcDrag").y, 20);
}

TEST_F(ScrollBarTest, TheWheelStepsAsTheArrowsOverTheBarAndOverAnAreaItTakes) {
  Stage& s = rt->stage();
  s.pointerWheel(1010, 300, 2);  // over the track: two notches down
  EXPECT_NEAR(bar.position(), 0.2, 1e-9);
  EXPECT_EQ(completed, 1);
  Clip* list = place("Skin", 400, 100);  // an area beside the bar
  s.pointerWheel(410, 300, -1);
  EXPECT_NEAR(bar.position(), 0.2, 1e-9) << "not yet an area of this bar";
  bar.takeWheel(*list);
  s.pointerWheel(410, 300, -1);
  EXPECT_NEAR(bar.position(), 0.1, 1e-9);
  // From 0.1, five notches up would give -0.4.
  s.pointerWheel(410, 300, -5);
  EXPECT_DOUBLE_EQ(bar.position(), 0) << "clamped at the start";
  list->mouseEnabled = false;
  list->mouseChildren = false;
  s.pointerWheel(410, 300, 3);
  EXPECT_DOUBLE_EQ(bar.position(), 0) << "an area that takes no presses takes no wheel";
}
