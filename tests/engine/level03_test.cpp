// Level 3 as a player sees it: the laser grid once the alarm is off, and the
// instructions the plug bypass and the locked phone give.
#include <string>

#include "shipped_level.hpp"

namespace engine_test {
namespace {

// A visible filled rectangle anywhere in o.
bool drawsAFill(const platform::DisplayObject& o) {
  if (!o.visible) return false;
  if (o.rect.w > 0 && o.rect.h > 0) return true;
  if (auto* c = dynamic_cast<const platform::Clip*>(&o))
    for (const auto& k : c->children())
      if (drawsAFill(*k)) return true;
  return false;
}

// A visible text in o that is exactly t.
bool shows(const platform::DisplayObject& o, const std::string& t) {
  if (!o.visible) return false;
  if (o.shownText() == t) return true;
  if (auto* c = dynamic_cast<const platform::Clip*>(&o))
    for (const auto& k : c->children())
      if (shows(*k, t)) return true;
  return false;
}

class Level03Screens : public ShippedLevelTest {
 protected:
  void enter(const char* label) { enterVia({"zoom11", label}, {}, {}, 1500); }
};

TEST_F(Level03Screens, TheLaserGridSwitchedOffNoLongerCoversTheExit) {
  newGameIn(3);
  EXPECT_TRUE(drawsAFill(clip("laser")));
  call([&] { room().setVar("puzzle6", 1); });
  enter("main1");
  EXPECT_EQ(clip("laser").currentLabel(), "a2");
  EXPECT_FALSE(drawsAFill(clip("laser")));
}

TEST_F(Level03Screens, ThePlugBypassAndTheLockedPhoneSayWhatToDo) {
  newGameIn(3);
  call([&] { room().setVar("puzzle1", 1); });
  enter("zoom2");
  EXPECT_TRUE(shows(clip("mc2"), "Drag both plugs into their sockets\nwithout touching the red bars."));
  enterVia({"iner1"}, {}, {1}, 500);
  EXPECT_TRUE(shows(clip("imc1"), "Tap the digits to enter the phone's PIN."));
}

// The bypass's search button and the phone's first message: their pointers
// lie on them.
TEST_F(Level03Screens, ThePointersOfTheBypassAndThePhoneLieOnTheirButtons) {
  newGameIn(3);
  call([&] {
    room().setVar("puzzle1", 1);
    room().setVar("puzzle2", 1);
    room().setVar("puzzle10", 1);
  });
  enter("zoom2");
  play("tap @level.gamebtn.*.hint_btn\nwait 300\n");
  EXPECT_EQ(clip("FreeZoomHintpath_mc").currentFrame(), 2);
  EXPECT_TRUE(room().hintGlow->visibleOnStage() && room().hintGlow->hitTestObject(clip("mc2.search1")));
  enterVia({"iner1"}, {{"ipuzzle1", 1}}, {1}, 1500);
  play("tap @level.gamebtn.*.hint_btn\nwait 300\n");
  EXPECT_EQ(clip("FreeZoomHintpath_mc").currentFrame(), 5);
  EXPECT_TRUE(room().hintGlow->visibleOnStage() && room().hintGlow->hitTestObject(clip("imc1.im1")));
  // The message opened: the pointer moves on to the next page's button.
  play("tap @level.imc1.im1\nwait 300\ntap @level.gamebtn.*.hint_btn\nwait 300\n");
  EXPECT_EQ(clip("FreeZoomHintpath_mc").currentFrame(), 6);
  EXPECT_TRUE(room().hintGlow->visibleOnStage() && room().hintGlow->hitTestObject(clip("imc1.next2")));
}

}  // namespace
}  // namespace engine_test
