// Level 5's data: its numbers, its tables, its item names and the scripts of
// the play clip's labels.
#include "levels/level05/level05.hpp"

#include "platform/package_api.hpp"

namespace level05 {

namespace {

using platform::Clip;
using platform::Value;


}  // namespace

Mgamecontainer5::Mgamecontainer5() {
  progressStep = 6;
  progressFinalField = "puzzle32";
  // The level card and the exit panel show the bar's percentage.
  pcountFromProgress = true;
  musicName = "MsoundBg5";
  OverAllTime = 600;
  setItemNames("L5ItemNames");
  // Every effect, the library's and the level's own, goes on the one channel
  // that the drone's close-up cuts.
  oneEffectsChannel = true;
  levelEndDelay = 1500;
  taskTexts = {"", "L5Task1", "L5Task2", "L5Task3"};
  taskRowsShown = {false, true, true, true};

  // Drops: scene, item, the field it sets, the target clip at its label, the sound.
  useRules = {
      {.scene = "zoom2", .item = 2, .vstr = "puzzle2", .target = "mc2", .label = "a1", .sound = ""},
      {.scene = "zoom2", .item = 1, .vstr = "puzzle2", .target = "mc2", .label = "a2", .sound = ""},
      {.scene = "zoom3", .item = 1, .vstr = "puzzle3", .target = "mc3", .label = "a2", .sound = "screw"},
      {.scene = "zoom3", .item = 5, .vstr = "puzzle24", .target = "mc3", .label = "a4", .sound = "panel"},
      {.scene = "zoom4", .item = 4, .vstr = "puzzle4", .target = "mc41", .label = "a1", .sound = "hitbat"},
      {.scene = "zoom4", .item = 3, .vstr = "puzzle4", .target = "mc41", .label = "a2", .sound = "charge"},
  };

  // What the room's things take is used in their close-ups: a drop on them
  // in the room says to look closer.
  lookCloser = {{.scene = "main1", .hotspot = "zoom2", .items = {1, 2}},
                {.scene = "main1", .hotspot = "zoom3", .items = {1, 5}},
                {.scene = "main1", .hotspot = "zoom4", .items = {3, 4}}};

  // The room's hint scan: hot spots by hint index; entry 4 of seeHintArr is
  // set once the robot is charged.
  main1Arr = Value::array({"", "1", "2", "3", "4", "6"});
  main2Arr = Value::array({"", "zoom1", "zoom2", "zoom3", "zoom4", "zoom6"});
  seeHintArr = Value::array({""});
  for (int k = 1; k <= 23; ++k) seeHintArr.push(0);
  hotspotCount = 5;
  hintRooms = {"main1"};
  backPointerWhenNoHint = true;
  // The switch panel's instructions have a frame of their own.
  hintTextFrames = {{"zoom3", 5}, {"zoom6", 2}, {"zoom5", 3}};
  instructionFrames = {{"zoom5", 4}};
  handPaths = {{{"zoom2", 1}, 11}, {{"zoom2", 2}, 12}, {{"zoom3", 1}, 13},
               {{"zoom3", 5}, 13}, {{"zoom4", 3}, 14}, {{"zoom4", 4}, 15}};
  // The back button and a move to the room make no sound of their own;
  // entering a close-up clicks.
  closeSound = "";
  roomMoveClicks = false;
  glideTime = 700;
  // While the hand glides, the play clip takes no press.
  glideLocksInput = true;

  scene("main1", [this] { main1Handler(); });
  scene("zoom1", [this] { zoom1Handler(); });
  scene("zoom2", [this] { zoom2Handler(); });
  scene("zoom3", [this] { zoom3Handler(); });
  scene("zoom4", [this] { zoom4Handler(); });
  scene("zoom5", [this] { zoom5Handler(); });
  scene("zoom12", [this] { zoom12Handler(); });
  scene("zoom6", [this] { zoom6Handler(); });
}

// ---- shared helpers ------------------------------------------------------------------

void Mgamecontainer5::switchesAt(Clip* panel, int f) {
  for (const char* name : {"a1", "a2", "a3", "a4"})
    if (Clip* s = childClip(panel, name)) s->gotoAndStop(f);
}

}  // namespace level05

VORTALIS_PACKAGE(setup) {
  vortalis::registerLevelEngine(setup.classes(), setup.name());
  setup.clip<level05::Mgamecontainer5>("Mgamecontainer5");
}
