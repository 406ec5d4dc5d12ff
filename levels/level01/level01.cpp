// Level 1's data: its state fields, its numbers, its item names and use rules,
// and the scripts of the play clip's labels.
#include "levels/level01/level01.hpp"

#include "platform/package_api.hpp"
#include "shell/game_shell.hpp"

namespace level01 {

namespace {

using platform::Value;


// Saved int fields: the main line, the tasks and the tutorial's steps.
constexpr const char* kIntFields[] = {
    "puzzle29", "puzzle40", "task1",   "puzzle8",  "puzzle9",  "task2",     "puzzle1",   "puzzle2",
    "puzzle3",  "puzzle44", "puzzle50", "puzzle45", "puzzle4", "puzzle41",  "puzzle49",  "puzzle5",
    "puzzle27", "puzzle6",  "puzzle7",  "tasvar1",  "tasvar2", "tasvar3",   "tutcheck1", "Tutorial_Var",
    "Tut_Var_1", "Tut_Var_2", "Tut_Var_3", "Tut_Var_4", "Tut_Var_5"};
constexpr const char* kBooleanFields[] = {"_cutscenealien", "tutovar", "StTutorial"};

}  // namespace

Mgamecontainer1::Mgamecontainer1() {
  taskTexts = {"", "L1TaskText1", "L1TaskText2", "L1TaskText3"};
  declareFields(kIntFields, kBooleanFields);

  progressStep = 6;
  progressFinalField = "puzzle7";
  musicName = "MsoundBg";
  OverAllTime = 600;
  // A picked-up item's name rises over 1.8 s, then the item flies to its slot at once.
  nameRiseTime = 1800;
  nameHoldTime = 0;
  setItemNames("L1ItemNames");
  useRules.push_back({.scene = "zoom2", .item = 1, .vstr = "puzzle2", .target = "mc2", .label = "a1",
                      .sound = "Mlocker_open"});
  useRules.push_back({.scene = "zoom3", .item = 2, .vstr = "puzzle3", .target = "mc3", .label = "a1",
                      .sound = "Mtool_boxopen"});
  // The locker and the toolbox take their items in their close-ups.
  lookCloser = {{.scene = "main1", .hotspot = "zoom2", .items = {1}}, {.scene = "main1", .hotspot = "zoom3", .items = {2}}};
  // The room's hint scan: hotspot numbers for hint indexes 1..7, no marks yet.
  main1Arr = Value::array({"", 1, 6, 5, 2, 3, 4, 7});
  main2Arr = Value::array({"", "zoom1", "zoom6", "zoom5", "zoom2", "zoom3", "zoom4", "zoom7"});
  seeHintArr = Value::array();
  for (int k = 0; k < 24; ++k) seeHintArr.push(0);
  hotspotCount = 7;
  backPointerWhenNoHint = false;
  hintRooms = {"main1"};
  glideTime = 500;
  captionRestarts = false;
  // Hints make no click of their own; the hint button clicks after deciding.
  hintDisplayClicks = false;
  hintTextFrames = {{"zoom51", 1}, {"zoom52", 2}, {"zoom7", 4}, {"zoom6", 6}};
  // The back button of "zoom10" first closes the sub-views "a3" and "a4" of its clip.
  subViewScene = "zoom10";
  subViewClip = "mc10";
  // The hand glides from the Opener to the locker and from the Screw Driver to the toolbox.
  handPaths = {{{"zoom2", 1}, 9}, {{"zoom3", 2}, 10}};

  scene("main1", [this] { main1Handler(); });
  scene("zoom1", [this] { zoom1Handler(); });
  scene("zoom2", [this] { zoom2Handler(); });
  scene("zoom3", [this] { zoom3Handler(); });
  scene("zoom4", [this] { zoom4Handler(); });
  scene("zoom5", [this] { zoom5Handler(); });
  scene("zoom6", [this] { zoom6Handler(); });
  scene("zoom7", [this] { zoom7Handler(); });
  scene("zoom8", [this] { zoom8Handler(); });
  scene("zoom10", [this] { zoom10Handler(); });
  scene("zoom11", [this] { zoom11Handler(); });
  scene("zoom12", [this] { zoom12Handler(); });
  scene("zoom13", [this] { zoom13Handler(); });
  scene("main2", [this] { main2Handler(); });
  scene("main3", [this] { main3Handler(); });
  scene("zoom51", [this] { zoom51Handler(); });
  scene("zoom52", [this] { zoom52Handler(); });
  scene("iner1", [this] { iner1Handler(); });
  scene("iner2", [this] { iner2Handler(); });
  scene("iner3", [this] { iner3Handler(); });
  scene("iner4", [this] { iner4Handler(); });
}

std::optional<Value> Mgamecontainer1::field(const std::string& name) const {
  if (name == "hintnewvar") return Value(hintnewvar);
  if (name == "closecheck") return Value(closecheck);
  if (name == "hintcount") return Value(hintcount);
  return LevelEngine::field(name);
}

}  // namespace level01

VORTALIS_PACKAGE(setup) {
  vortalis::registerLevelEngine(setup.classes(), setup.name());
  setup.clip<level01::Mgamecontainer1>("Mgamecontainer1");
}
