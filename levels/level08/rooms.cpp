// The two rooms: "main1" with its hot spots and its copies of the door, the
// box and the robot; "main2" with its hot spots and the Rod; the views of
// "zoom1", "zoom2" (the Key, the Wheel and the Robot head) and "zoom4".
#include "levels/level08/level08.hpp"

#include <initializer_list>
#include <string>
#include <utility>

namespace level08 {

using platform::Clip;

void Mgamecontainer8::main1Handler() {
  Clip& play = game();
  enterScene();
  showNamed("mcHintContainer", false);
  showPlayBar();
  if (var("task1") < 1) {
    taskappearfun();
    setVar("task1", 1);
  }
  hintMarks();
  if (var("puzzle1") >= 1) showNamed("zoom1", false);
  if (var("puzzle1") >= 1 && var("puzzle2") >= 1 && var("puzzle4") >= 1) {
    showNamed("zoom2", false);
    showNamed("mc2", false);
    showNamed("tag_shelf", false);
  }
  // The door's close-up has no more work once the Power cell and the pieces
  // behind it are taken; the way to "main2" beside the exit door is open from
  // the start, as the exit door's Back leads there too.
  if (var("puzzle22") >= 1 && var("puzzle40") >= 1 && var("puzzle44") >= 1 && var("puzzle8") >= 2 &&
      var("puzzle41") >= 1)
    showNamed("zoom3", false);
  if (var("puzzle4") >= 1) showNamed("zoom4", false);
  if (var("puzzle30") >= 1) showNamed("zoom5", false);
  if (var("puzzle29") >= 1) showNamed("zoom6", false);
  tagsFollowSpots({{"tag_gauges", "zoom1"}, {"tag_door", "zoom3"}, {"tag_second_room", "main2"},
                   {"tag_window", "zoom4"}, {"tag_box", "zoom5"}, {"tag_robot", "zoom6"}});
  // The gauges, the window and the open door are only looked at: with nothing
  // more to do there they are scenery.
  for (auto [picture, spot] : {std::pair{"mc1", "zoom1"}, {"mc4", "zoom4"}, {"mc3", "zoom3"}})
    if (Clip* view = sceneClip(picture)) view->alpha = spotShown(spot) ? 1.0 : 0.45;
  attachDoor(play.mc("mc3"));
  attachRobot(play.mc("mc6"));
  Clip& box = play.mc("mc51");
  onLabel(box, "a1", &Mgamecontainer8::mc51fun1);
  onLabel(box, "a2", &Mgamecontainer8::mc51fun2);
  onLabel(box, "a3", &Mgamecontainer8::mc51fun3);
  onLabel(box, "a4", &Mgamecontainer8::mc51fun3);
  onLabel(box, "a5", &Mgamecontainer8::mc51fun5);
}

// ---- the box's copy in the room ------------------------------------------------------------

void Mgamecontainer8::mc51fun1() {
  enabletrue();
  Clip* box = sceneClip("mc51");
  if (!box) return;
  box->stop();
  if (var("puzzle5") >= 1) box->gotoAndStop("a2");
}

void Mgamecontainer8::mc51fun2() {
  enabletrue();
  Clip* box = sceneClip("mc51");
  if (!box) return;
  box->stop();
  if (var("puzzle31") >= 1) {
    box->gotoAndStop("a5");
    return;
  }
  if (var("puzzle5") >= 2) {
    box->gotoAndStop("a3");
    return;
  }
  if (fillSlots(*box)) {
    setVar("puzzle5", 2);
    box->gotoAndStop("a3");
  }
}

void Mgamecontainer8::mc51fun3() {
  enabletrue();
  if (Clip* box = sceneClip("mc51")) box->stop();
}

void Mgamecontainer8::mc51fun5() {
  enabletrue();
  Clip* box = sceneClip("mc51");
  if (!box) return;
  box->stop();
  if (var("puzzle30") >= 1)
    if (platform::DisplayObject* sw = box->getChildByName("oc")) sw->visible = false;
}

// ---- the second room ------------------------------------------------------------------------

void Mgamecontainer8::main2Handler() {
  enterScene();
  showPlayBar();
  if (var("puzzle22") >= 1 && var("tasvar1") < 1) {
    setVar("tasvar1", 1);
    taskappearfun();
  }
  if (var("puzzle22") >= 1) showNamed("zoom13", false);
  if (var("puzzle40") >= 1 && var("puzzle44") >= 1 && var("puzzle28") >= 1 && var("puzzle60") >= 1) showNamed("zoom7", false);
  if (var("puzzle8") >= 2 && var("puzzle41") >= 1 && var("puzzle55") >= 1 && var("puzzle61") >= 1 &&
      var("puzzle32") >= 1)
    showNamed("zoom8", false);
  if (var("puzzle18") >= 1) showNamed("zoom12", false);
  // With the power on the room's panel shows it is done.
  showNamed("powerdone", var("puzzle18") >= 3);
  if (var("puzzle11") >= 1) {
    showNamed("mc11", false);
    showNamed("zoom11", false);
  }
  // The power runs along its cable once the tiles of "zoom12" are solved.
  if (Clip* current = sceneClip("currentanim")) {
    current->visible = var("puzzle18") >= 3;
    if (current->visible)
      current->play();
    else
      current->stop();
  }
  offer("mc16", 3, "puzzle16", &LevelEngine::object_takenfun);
  attachMachine7(game().mc("mc7"));
  attachMachine8(game().mc("mc8"));
  attachPanel(game().mc("mc12"));
  attachLift(game().mc("mc13"));
  showPlayBar();
  tagsFollowSpots({{"tag_first_room", "main1"}, {"tag_machine", "zoom7"}, {"tag_press_machine", "zoom8"},
                   {"tag_power_panel", "zoom12"}, {"tag_lift", "zoom13"}});
}

bool Mgamecontainer8::spotShown(const char* spot) {
  platform::DisplayObject* hot = game().getChildByName(spot);
  return hot && hot->visible;
}

// A room's tag names a place to press: it shows while its hot spot does.
void Mgamecontainer8::tagsFollowSpots(std::initializer_list<std::pair<const char*, const char*>> pairs) {
  for (auto [tag, spot] : pairs) showNamed(tag, spotShown(spot));
}

// ---- the views of the first room ------------------------------------------------------------

void Mgamecontainer8::zoom1Handler() {
  enterCloseup("main1");
  enabletrue();
  if (Clip* view = sceneClip("mc1")) view->stop();
}

void Mgamecontainer8::zoom2Handler() {
  enterCloseup("main1");
  enabletrue();
  offer("mc2", 2, "puzzle2", &LevelEngine::object_takenfun);
  offer("mc1", 1, "puzzle1", &LevelEngine::object_takenfun2);
  offer("mc4", 14, "puzzle4", &LevelEngine::object_takenfun3);
}

void Mgamecontainer8::zoom4Handler() {
  enterCloseup("main1");
  enabletrue();
}

}  // namespace level08
