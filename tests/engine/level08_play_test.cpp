// Level 8's play screen where it differs from the other levels: a caption
// stays through hint clearing but a scroll arrow cuts it short, and the back
// button cuts the scene's own sound.
#include <memory>
#include <string>

#include "level08_fixture.hpp"

namespace engine_test {
namespace {

using Level08Play = Level08Test;

// The first room done and the Rod taken: the machine of "zoom7" greets the
// player with its caption.
const Level08Test::State kRodTaken = {{"puzzle1", 1}, {"puzzle2", 1}, {"puzzle3", 2}, {"puzzle4", 1}, {"puzzle16", 1}};

TEST_F(Level08Play, AScrollArrowCutsTheCaptionShortForGood) {
  for (const char* arrow : {"mcDownRight", "mcUpLeft"}) {
    SCOPED_TRACE(arrow);
    enter(kRodTaken, "main2", "zoom7");
    play(std::string("expect visible @level.Mtxt\n"
                     "tap @level._mcScrollbar.") +
         arrow +
         "\n"
         "expect hidden @level.Mtxt\n"
         "wait 1500\n"
         "expect hidden @level.Mtxt\n"
         "tap @level.downbtn\n");
  }
}

// The mouse wheel over the bar turns it one arrow step a notch, either way.
TEST_F(Level08Play, TheWheelOverTheBarScrollsItAsItsArrows) {
  // Enough items in the bar that it has somewhere to scroll.
  enterVia({"main1", "main2", "zoom7"}, kRodTaken, {1, 2, 3, 4, 5, 6, 7}, 300);
  auto strip = [&] {
    double y = 0;
    call([&] { y = room().mcContent->child("mcContainer").y; });
    return y;
  };
  const double top = strip();
  play("tap @level._mcScrollbar.mcDownRight\nwait 600\n");
  const double oneStep = strip();
  ASSERT_LT(oneStep, top);
  play("tap @level._mcScrollbar.mcUpLeft\nwait 600\n");
  ASSERT_EQ(strip(), top);
  play("wheel @level.mcContent.mbase 1\nwait 600\n");
  EXPECT_EQ(strip(), oneStep) << "over the strip";
  play("wheel @level._mcScrollbar.mcTrack -1\nwait 600\n");
  EXPECT_EQ(strip(), top) << "over the scroll bar";
  play("wheel @level.mcContent.mbase 2\nwait 600\n");
  EXPECT_LT(strip(), oneStep) << "two notches, two steps";
}

TEST_F(Level08Play, TheBackButtonCutsTheScenesSoundButNotAClick) {
  enter(kRodTaken, "main2", "zoom7");
  std::shared_ptr<platform::SoundChannel> scene, click;
  call([&] {
    room().playsoundk("axe3");
    scene = room().mySoundChanelk;
    room().playsound("Marrowsnd");
    click = room().mySoundChanel1;
  });
  ASSERT_TRUE(scene && click);
  ASSERT_TRUE(scene->playing());
  play("tap @level.downbtn\nexpect label @level main2\n");
  EXPECT_FALSE(scene->playing());
  EXPECT_TRUE(click->playing());
}

}  // namespace
}  // namespace engine_test
