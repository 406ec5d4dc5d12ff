// The window's cursor: the press's own hit test, and who answers what it reaches.
#include <gtest/gtest.h>

#include <memory>

#include "platform/cursor.hpp"
#include "tests/platform/fixture.hpp"

using namespace platform;
using testing_support::RuntimeTest;

namespace {

// No x or y is set, so every box keeps its parent's origin and its rectangle can be written in
// stage coordinates at any depth: the label inside the button is given as 410,110, not 10,10.
std::shared_ptr<Clip> box(Clip& parent, const char* name, Rect r) {
  auto c = std::make_shared<Clip>();
  c->name = name;
  c->rect = r;
  parent.addChild(c);
  return c;
}

// The listener does nothing when called; its being registered for the type is what the cursor
// looks at.
void answer(DisplayObject& o, const std::string& type = ev::mouseDown) {
  o.addEventListener(type, ListenerKey::named("t"), [](Event&) {});
}

}  // namespace

class CursorTest : public RuntimeTest {
 protected:
  // A room that acts on presses by name, with a door it answers and a wall it
  // does not; a button of its own; a picture that lets presses through.
  void SetUp() override {
    RuntimeTest::SetUp();
    Stage& s = rt->stage();
    room = box(s, "room", {0, 0, 1920, 960});
    answer(*room);
    room->answersPressOn = [](const DisplayObject& t) { return t.name == "door"; };
    wall = box(*room, "wall", {0, 0, 1920, 960});
    door = box(*room, "door", {100, 100, 100, 200});
    button = box(*room, "button", {400, 100, 100, 100});
    answer(*button, ev::click);
    box(*button, "label", {410, 110, 80, 40});
    picture = box(*room, "picture", {380, 80, 300, 300});
    // The picture spans 380..680 by 80..380 and so overlaps the whole button. Without this call it
    // could take the hit at 420,120 before the label does.
    noPointer(*picture);
  }
  // The pointer has to be moved first, because cursorAt takes no position and reads the one the
  // stage holds.
  Cursor at(double x, double y) {
    rt->stage().pointerMove(x, y);
    return cursorAt(rt->stage());
  }
  std::shared_ptr<Clip> room, wall, door, button, picture;
};

TEST_F(CursorTest, AHandWhereAPressWouldBeAnswered) {
  struct Case {
    double x, y;
    Cursor want;
    const char* what;
  };
  // 150,150 lies in the door (100..200 by 100..300), which has no listener; the room's predicate
  // accepts its name. 1000,600 lies on the wall alone, which the predicate refuses.
  for (const Case& c : {Case{150, 150, Cursor::Hand, "a target its ancestor answers by name"},
                        Case{1000, 600, Cursor::Arrow, "a target its ancestor does not answer"},
                        Case{420, 120, Cursor::Hand, "a label on a button: the button answers"},
                        Case{450, 350, Cursor::Arrow, "a picture that lets presses through to the wall"}}) {
    EXPECT_EQ(at(c.x, c.y), c.want) << c.what;
  }
  button->visible = false;
  EXPECT_EQ(at(450, 150), Cursor::Arrow) << "a hidden button";
  button->visible = true;
  // The room does listen for presses, but its predicate refuses the name "hover", so only the
  // clip's own two listeners could turn the arrow into a hand.
  auto hover = box(*room, "hover", {1500, 100, 100, 100});
  answer(*hover, ev::mouseMove);
  answer(*hover, ev::mouseUp);
  EXPECT_EQ(at(1550, 150), Cursor::Arrow) << "moves and releases are no press";
  rt->stage().pointerLeave();
  EXPECT_EQ(cursorAt(rt->stage()), Cursor::Arrow) << "off the stage";
}

TEST_F(CursorTest, TheShadeAndABusySceneAnswerNothingAndADragIsAClosedHand) {
  Stage& s = rt->stage();
  auto panel = box(s, "panel", {700, 300, 400, 300});
  panel->shadesStage = true;
  auto ok = box(*panel, "ok", {850, 500, 100, 60});
  answer(*ok);
  EXPECT_EQ(at(150, 150), Cursor::Arrow) << "the door under the shade";
  // 750,350 is inside the panel but outside its "ok" button, which starts at 850,500.
  EXPECT_EQ(at(750, 350), Cursor::Arrow) << "the panel's own face";
  EXPECT_EQ(at(900, 530), Cursor::Hand) << "the panel's button";
  s.removeChild(panel.get());
  EXPECT_EQ(at(150, 150), Cursor::Hand);
  // The scene turns its presses off while something plays.
  room->mouseEnabled = false;
  room->mouseChildren = false;
  EXPECT_EQ(at(150, 150), Cursor::Arrow);
  EXPECT_EQ(at(450, 150), Cursor::Arrow);
  room->mouseEnabled = room->mouseChildren = true;
  // The press lands on the button while the door is what gets dragged, so the closed hand comes
  // from the drag and not from the pressed object.
  s.pointerDown(450, 150);
  door->startDrag();
  EXPECT_EQ(cursorAt(s), Cursor::Drag);
  s.pointerMove(1000, 600);
  EXPECT_EQ(cursorAt(s), Cursor::Drag) << "wherever it is carried";
  // The drag ends before the release. The pointer is still at 1000,600, over the wall, hence the
  // plain arrow afterwards.
  door->stopDrag();
  s.pointerUp();
  EXPECT_EQ(cursorAt(s), Cursor::Arrow);
}
