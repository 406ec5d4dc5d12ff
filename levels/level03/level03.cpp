// Level 3's data: its state fields, its numbers, its item names, and the
// scripts of the play clip's labels; the package's two self-localizing text
// clips.
#include "levels/level03/level03.hpp"

#include "platform/package_api.hpp"
#include "shell/game_shell.hpp"

namespace level03 {

namespace {

using platform::Clip;
using platform::Value;


// Saved fields of level 3 beyond the ones every level keeps.
constexpr const char* kIntFields[] = {"puzzle70", "Gobj3",      "invcount",   "currst",     "sttextvar",
                                      "sttextvar1", "sttextvar2", "sttextvar3", "LGobj1", "LGobj2", "LGobj3"};
constexpr const char* kBooleanFields[] = {"Cplaced1", "Cplaced2"};

// The package's self-localizing text clips: one frame a language, each stops
// at the shell's current one.
template <bool StopFirst>
class SelfLocalizing : public Clip {
 public:
  SelfLocalizing() {
    addFrameScript(1, [this] {
      if (StopFirst) stop();
      vortalis::GameShell* shell = vortalis::GameShell::instance();
      gotoAndStop(shell ? shell->Language : std::string("english"));
    });
  }
};

}  // namespace

Mgamecontainer3::Mgamecontainer3() {
  declareFields(kIntFields, kBooleanFields);

  // Each step adds 7.2 to an int: 7.
  progressStep = 7.2;
  progressFinalField = "puzzle7";
  // A game continued once task 3 is done restarts the ending.
  endingOnFinalTask = true;
  musicName = "MsoundBg3";
  OverAllTime = 600;
  setItemNames("L3ItemNames");
  // The exit door and the alarm panel take their items in their close-ups.
  lookCloser = {{.scene = "main1", .hotspot = "zoom7", .items = {3}}, {.scene = "main1", .hotspot = "zoom6", .items = {2}}};
  // The phone is looked at, never dragged.
  closeupItems = {{1, "iner1"}};
  // Both take routines play the same sound.
  pickupSounds[2] = "Minventory";
  // The power lock's skip counts one step, as its code does.
  skipSteps[2] = true;
  instructionFrames = {{"zoom52", 6}};
  taskTextFrame = 5;
  // No event of the level completes task 2: the panel lists tasks 1 and 3.
  taskTexts = {"", "L3Task1", "", "L3Task3"};
  taskRowsShown = {false, true, false, true};
  // A dial of F frames shows 1 .. F-1.
  dialsSkipLastFrame = true;
  sceneMoveClicks = false;

  // The room's hint scan: hotspot numbers by hint index, never marked done.
  main1Arr = Value::array({"", "52", "2", "3", "5", "6", "7"});
  main2Arr = Value::array({"", "zoom52", "zoom2", "zoom3", "zoom5", "zoom6", "zoom7"});
  seeHintArr = Value::array({""});
  for (int k = 1; k <= 23; ++k) seeHintArr.push(0);
  hotspotCount = 6;
  hintRooms = {"main1"};
  freeHotspotGlows = true;
  backPointerWhenNoHint = false;
  hintTextFrames = {{"zoom52", 1}, {"zoom2", 2}, {"iner1", 3}, {"zoom5", 4}};
  handPaths = {{{"zoom6", 2}, 10}, {{"zoom7", 3}, 11}};
  glideTime = 900;
  captionTime = 4000;

  scene("main1", [this] { main1Handler(); });
  scene("zoom52", [this] { zoom52Handler(); });
  scene("zoom13", [this] { zoom13Handler(); });
  scene("zoom2", [this] { zoom2Handler(); });
  scene("zoom5", [this] { zoom5Handler(); });
  scene("zoom6", [this] { zoom6Handler(); });
  scene("zoom7", [this] { zoom7Handler(); });
  scene("zoom8", [this] { zoom8Handler(); });
  scene("zoom11", [this] { zoom11Handler(); });
  scene("iner1", [this] { iner1Handler(); });
}

}  // namespace level03

VORTALIS_PACKAGE(setup) {
  vortalis::registerLevelEngine(setup.classes(), setup.name());
  setup.clip<level03::Mgamecontainer3>("Mgamecontainer3");
  setup.clip<level03::SelfLocalizing<false>>("Symbol47_128");
  setup.clip<level03::SelfLocalizing<true>>("Symbol56_85");
}
