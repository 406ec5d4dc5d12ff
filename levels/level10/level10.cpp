// Level 10's data: its numbers, its tables, its item names and the scripts of
// the play clip's labels.
#include "levels/level10/level10.hpp"

#include "platform/package_api.hpp"

namespace level10 {

namespace {

using platform::Clip;
using platform::Value;


}  // namespace

Mgamecontainer10::Mgamecontainer10() {
  progressStep = 6;
  musicName = "MsoundBg";
  OverAllTime = 600;
  // The level card and the exit panel show the bar's percentage.
  pcountFromProgress = true;
  // Only takes, the box's tap and fitted wheels count; a take counts when the item lands.
  itemUseSteps = false;
  progressAtLanding = true;
  setItemNames("L10ItemNames");
  // Wheels (item 5) are counted in one slot; item 10 would be the second kind.
  stackItems = {0, 5, 10};
  stackCountHidesInDrag = true;
  // A picked-up item's name rises in 1.8 s and the item flies on at once.
  nameRiseTime = 1800;
  nameHoldTime = 0;
  // The pointer leaving the window mid-drag sends the item home.
  leaveStageSnapsBack = true;
  hintButtonClicks = true;
  // The task button and the task panel's close make no sound, and no move
  // between scenes clicks: the scroll arrows, the back arrow, the rooms and
  // the hot spots are silent.
  taskButtonClicks = false;
  taskCloseSound = "";
  sceneMoveClicks = false;
  scrollArrowClicks = false;
  closeSound = "";
  // A hint click with the menu open leaves the clock paused.
  hintClickKeepsPause = true;
  progressFinalField = "tasvar3";
  // The first room's things whose close-ups take an item.
  lookCloser = {{.scene = "main1", .hotspot = "zoom2", .items = {2}},
                {.scene = "main1", .hotspot = "zoom3", .items = {3}},
                {.scene = "main1", .hotspot = "zoom5", .items = {7}},
                {.scene = "main1", .hotspot = "zoom7", .items = {5, 8, 9}}};
  // What is dropped where: the crowbar on the crate, then the three wheels,
  // the bar and the key on the hatch.
  useRules = {
      {.scene = "zoom2", .item = 2, .vstr = "puzzle2", .target = "mc2", .label = "a1", .sound = "crowbar"},
      {.scene = "zoom7", .item = 5, .vstr = "puzzle7", .target = "mc7", .label = "a1", .sound = "whefix", .stack = true},
      {.scene = "zoom7", .item = 5, .vstr = "puzzle7", .target = "mc7", .label = "a2", .sound = "whefix", .stack = true},
      {.scene = "zoom7", .item = 5, .vstr = "puzzle7", .target = "mc7", .label = "a3", .sound = "whefix", .stack = true},
      {.scene = "zoom7", .item = 8, .vstr = "puzzle7", .target = "mc7", .label = "a5", .sound = "fix2"},
      {.scene = "zoom7", .item = 9, .vstr = "puzzle7", .target = "mc7", .label = "a6", .sound = "fix3"},
  };
  taskTexts = {"", "L10Task1", "L10Task2", "L10Task3"};
  taskRowsShown = {false, true, true, true};

  // The hint tables: hot spots of the first room by hint index, then the views.
  main1Arr = Value::array({""});
  main2Arr = Value::array({""});
  for (int k = 1; k <= 12; ++k) {
    main1Arr.push(std::to_string(k));
    main2Arr.push("zoom" + std::to_string(k));
  }
  seeHintArr = Value::array({""});
  for (int k = 1; k <= 23; ++k) seeHintArr.push(0);
  hintRooms = {"main1", "main2"};
  hotspotCount = 7;
  hintTextFrames = {{"zoom3", 1}, {"zoom5", 3}};
  handPaths = {{{"zoom2", 2}, 10}, {{"zoom3", 3}, 11}, {{"zoom5", 7}, 16},
               {{"zoom7", 5}, 15}, {{"zoom7", 8}, 15}, {{"zoom7", 9}, 15}};

  scene("main1", [this] { main1Handler(); });
  scene("main2", [this] { main2Handler(); });
  scene("zoom1", [this] { zoom1Handler(); });
  scene("zoom2", [this] { zoom2Handler(); });
  scene("zoom4", [this] { zoom4Handler(); });
  scene("zoom7", [this] { zoom7Handler(); });
  scene("zoom8", [this] { zoom8Handler(); });
  scene("zoom13", [this] { zoom13Handler(); });
  scene("zoom14", [this] { zoom14Handler(); });
  for (int k : {3, 5, 6}) scene("zoom" + std::to_string(k), [this] { enterZoom("main1"); });
  for (int k : {9, 10, 11, 12, 15}) scene("zoom" + std::to_string(k), [this] { enterZoom("main2"); });
  // The inner views take no part in play.
  for (int k = 1; k <= 5; ++k) scene("iner" + std::to_string(k), [] {});
  panels();
}

// ---- shared helpers ------------------------------------------------------------------

void Mgamecontainer10::raise(const char* name, int32_t value) {
  if (var(name) < value) setVar(name, value);
}

}  // namespace level10

VORTALIS_PACKAGE(setup) {
  vortalis::registerLevelEngine(setup.classes(), setup.name());
  setup.clip<level10::Mgamecontainer10>("Mgamecontainer10");
}
