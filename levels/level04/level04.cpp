// Level 4's data: its state fields, its numbers, its item names, and the
// scripts of the play clip's labels.
#include "levels/level04/level04.hpp"

#include "platform/package_api.hpp"

namespace level04 {

namespace {

using platform::Clip;
using platform::DisplayObject;
using platform::Value;


// Saved fields of level 4 beyond the ones every level keeps.
constexpr const char* kIntFields[] = {"puzzle59", "puzzle61",   "Gobj3",      "invcount",   "currst", "sttextvar",
                                      "sttextvar1", "sttextvar2", "sttextvar3", "LGobj1",   "LGobj2", "LGobj3"};
constexpr const char* kBooleanFields[] = {"Cplaced1", "Cplaced2"};

}  // namespace

Mgamecontainer4::Mgamecontainer4() {
  declareFields(kIntFields, kBooleanFields);

  // Each step adds 5.5 to an int: 5.
  progressStep = 5.5;
  progressFinalField = "puzzle12";
  musicName = "MsoundBg4";
  OverAllTime = 600;
  setItemNames("L4ItemNames");
  // The room's devices take their items in their close-ups.
  lookCloser = {{.scene = "main1", .hotspot = "zoom1", .items = {1}},
                {.scene = "main1", .hotspot = "zoom3", .items = {6}},
                {.scene = "main1", .hotspot = "zoom4", .items = {14}},
                {.scene = "main1", .hotspot = "zoom6", .items = {2, 11}},
                {.scene = "main1", .hotspot = "zoom7", .items = {12}}};
  // The Fuses share one slot with a count, hidden while the slot is dragged.
  stackItems = {0, 6, 8};
  stackCountHidesInDrag = true;
  // The level card and the exit panel show the progress bar's share.
  pcountFromProgress = true;
  // The Watch and the Clue Board are looked at, never dragged.
  closeupItems = {{4, "iner1"}, {5, "iner2"}};
  // An item put back at the start of play does not show as selected.
  putBackCellFrame = 1;
  // Clearing the hint displays cuts the last effect sound.
  glowClearCutsSound = true;
  taskTexts = {"", "L4Task1", "L4Task2", "L4Task3"};
  taskRowsShown = {false, true, true, true};

  // The room's hint scan: hotspot numbers by hint index, never marked done.
  main1Arr = Value::array({"", "1", "2", "3", "6", "4", "5", "7"});
  main2Arr = Value::array({"", "zoom1", "zoom2", "zoom3", "zoom6", "zoom4", "zoom5", "zoom7"});
  seeHintArr = Value::array({""});
  for (int k = 1; k <= 23; ++k) seeHintArr.push(0);
  // The scan looks at the five hot spots the room shows; the socket's is
  // reached through its own rule.
  hotspotCount = 5;
  hintRooms = {"main1"};
  backPointerWhenNoHint = false;
  hintTextFrames = {{"zoom2", 1}, {"zoom3", 2}};
  handPaths = {{{"zoom1", 1}, 9},   {{"zoom3", 6}, 10},  {{"zoom6", 2}, 11},  {{"zoom6", 11}, 12},
               {{"zoom4", 14}, 13}, {{"zoom7", 12}, 15}, {{"main1", 13}, 17}, {{"main1", 3}, 18}};
  glideTime = 900;
  captionTime = 4000;

  scene("main1", [this] { main1Handler(); });
  scene("zoom1", [this] { zoom1Handler(); });
  scene("zoom2", [this] { zoom2Handler(); });
  scene("zoom3", [this] { zoom3Handler(); });
  scene("zoom4", [this] { zoom4Handler(); });
  scene("zoom5", [this] { enterZoom("main1"); });
  scene("zoom6", [this] { zoom6Handler(); });
  scene("zoom7", [this] { zoom7Handler(); });
  scene("zoom8", [this] { zoom8Handler(); });
  scene("iner1", [this] { iner1Handler(); });
  scene("iner2", [this] { iner2Handler(); });
}

}  // namespace level04

VORTALIS_PACKAGE(setup) {
  vortalis::registerLevelEngine(setup.classes(), setup.name());
  setup.clip<level04::Mgamecontainer4>("Mgamecontainer4");
}
