// Level 8's data: its state fields, its numbers, its item names and tables,
// and the scripts of the play clip's labels.
#include "levels/level08/level08.hpp"

#include <string>
#include <utility>

#include "platform/package_api.hpp"

namespace level08 {

namespace {

using platform::Clip;
using platform::Value;


// Item id -> its name's column: 1 Wheel, 2 Key, 3 Rod, 4..12 the nine metal
// pieces, 13 Circuit piece, 14 Robot head, 15 Power cell, 16 Door key,

// Keys of level 8 beyond the ones every level keeps.
constexpr const char* kIntFields[] = {"Fpuzzle1", "Fpuzzle2", "Fpuzzle3", "Fpuzzle4", "Fpuzzle5", "Fpuzzle6",
                                      "Fpuzzle7", "Fpuzzle8", "Fpuzzle9", "puzzle60", "puzzle61"};

}  // namespace

const int Mgamecontainer8::jkArr12[10] = {0, 9, 8, 7, 6, 5, 4, 3, 2, 1};
const int Mgamecontainer8::jkArr21[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
const int Mgamecontainer8::jkArr1[6] = {0, 5, 1, 3, 2, 4};
const int Mgamecontainer8::jkArr2[6] = {0, 4, 1, 2, 3, 5};
const int Mgamecontainer8::corAAE51[23] = {0, 1, 1, 4, 1, 1, 1, 1, 4, 4, 1, 4, 4, 1, 4, 1, 3, 1, 1, 4, 1, 2, 1};

Mgamecontainer8::Mgamecontainer8() {
  declareFields(kIntFields);

  // Each step adds 2.5 to an int: 2.
  progressStep = 2.5;
  musicName = "MsoundBg8";
  setItemNames("L8ItemNames");
  // The HUD's hint button answers a click; the menu sells no skip of the
  // level; the level card shows the progress bar's share; a move into a
  // close-up makes no click of its own (the close-up plays its sound).
  hintButtonClicks = true;
  menuSkipsLevel = false;
  pcountFromProgress = true;
  sceneMoveClicks = false;
  // The bar is full once the exit door is open; a game continued with the
  // door open goes on to its ending; the instructions button is silent.
  progressFinalField = "puzzle14";
  endingOnFinalTask = true;
  identySound = "";
  // Each caption keeps its own second on screen, also when the hint
  // displays are cleared.
  captionRestarts = false;
  glowClearHidesCaption = false;
  // The back button cuts the scene's own sound short.
  backCutsSound = true;
  instructionFrames = {{"zoom12", 3}, {"zoom5", 4}, {"zoom18", 6}};
  taskTexts = {"", "L8Task1", "L8Task2", "L8Task3"};
  taskTextFrame = 7;
  main2Arr = Value::array({"", "zoom1", "zoom2", "zoom4", "zoom5", "zoom6", "zoom14", "zoom3", "zoom11", "zoom12",
                           "zoom13", "zoom17", "zoom8", "zoom9", "zoom10"});
  // The room hint's hot spots by index: "zoom" and the number.
  main1Arr = Value::array({"", 1, 2, 4, 5, 6, 14, 3, 11, 12, 13, 7, 8, 9, 10});
  seeHintArr = Value::array({""});
  for (int k = 1; k <= 23; ++k) seeHintArr.push(0);
  handPaths = {{{"zoom3", 1}, 10}, {{"zoom3", 2}, 11}, {{"zoom7", 3}, 12}, {{"zoom8", 3}, 13},
               {{"zoom5", 4}, 16}, {{"zoom6", 14}, 16}, {{"zoom6", 17}, 17}, {{"zoom6", 15}, 21},
               {{"zoom12", 13}, 18}, {{"zoom14", 16}, 22}};
  for (int k = 5; k <= 12; ++k) handPaths[{"zoom5", k}] = 17;
  hintTextFrames = {{"zoom5", 1}, {"zoom12", 2}, {"zoom18", 5}};
  glideLocksInput = true;
  // The task panel goes 200 ms after its close; the HUD's task button is silent.
  taskPanelHideDelay = 200;
  taskButtonClicks = false;
  hintRooms = {"main1", "main2"};
  // The rooms' things take their items in their close-ups.
  lookCloser = {{.scene = "main1", .hotspot = "zoom3", .items = {1, 2}},
                {.scene = "main1", .hotspot = "zoom5", .items = {4, 5, 6, 7, 8, 9, 10, 11, 12}},
                {.scene = "main1", .hotspot = "zoom6", .items = {14, 15, 17}},
                {.scene = "main1", .hotspot = "zoom14", .items = {16}},
                {.scene = "main2", .hotspot = "zoom7", .items = {3}},
                {.scene = "main2", .hotspot = "zoom8", .items = {3}},
                {.scene = "main2", .hotspot = "zoom12", .items = {13}}};
  // The drops: each plays its target on from the label it rests at.
  for (const UseRule& r : {UseRule{.scene = "zoom3", .item = 1, .vstr = "puzzle3", .target = "mc3", .label = "a1"},
                           UseRule{.scene = "zoom3", .item = 2, .vstr = "puzzle3", .target = "mc3", .label = "a2"},
                           UseRule{.scene = "zoom7", .item = 3, .vstr = "puzzle7", .target = "mc7", .label = "a1"},
                           UseRule{.scene = "zoom8", .item = 3, .vstr = "puzzle8", .target = "mc8", .label = "a1"},
                           UseRule{.scene = "zoom12", .item = 13, .vstr = "puzzle12", .target = "mc12", .label = "a2"},
                           UseRule{.scene = "zoom14", .item = 16, .vstr = "puzzle14", .target = "mc14", .label = "a1"},
                           UseRule{.scene = "zoom6", .item = 14, .vstr = "puzzle6", .target = "mc6", .label = "a1"},
                           UseRule{.scene = "zoom6", .item = 17, .vstr = "puzzle6", .target = "mc6", .label = "a2"},
                           UseRule{.scene = "zoom6", .item = 15, .vstr = "puzzle6", .target = "mc6", .label = "a3"}}) {
    useRules.push_back(r);
    useRules.back().sound = "glit";
  }
  // Metal piece k goes into the open box with the flag Fpuzzle<k - 3>.
  for (int k = 4; k <= 12; ++k)
    useRules.push_back({.scene = "zoom5", .item = k, .vstr = "Fpuzzle" + std::to_string(k - 3), .target = "mc5",
                        .label = "a2", .sound = "glit"});

  scene("main1", [this] { main1Handler(); });
  scene("main2", [this] { main2Handler(); });
  scene("zoom1", [this] { zoom1Handler(); });
  scene("zoom2", [this] { zoom2Handler(); });
  scene("zoom4", [this] { zoom4Handler(); });
  scene("zoom3", [this] { zoom3Handler(); });
  scene("zoom6", [this] { zoom6Handler(); });
  scene("zoom7", [this] { zoom7Handler(); });
  scene("zoom11", [this] { zoom11Handler(); });
  scene("zoom5", [this] { zoom5Handler(); });
  scene("zoom8", [this] { zoom8Handler(); });
  scene("zoom18", [this] { zoom18Handler(); });
  scene("zoom12", [this] { zoom12Handler(); });
  scene("zoom13", [this] { zoom13Handler(); });
  scene("zoom14", [this] { zoom14Handler(); });
  // Pass-through labels: straight on to the scene named, recording nothing.
  for (auto [label, to] : {std::pair{"zoom15", "zoom5"}, {"zoom16", "zoom12"}, {"zoom53", "zoom18"}}) {
    std::string next = to;
    scene(label, [this, next] { game().gotoAndStop(next); });
  }
}

// The level's own music flag is on whenever its music is started or stopped.
void Mgamecontainer8::gamesound() {
  bgsoundon = true;
  LevelEngine::gamesound();
}

// ---- shared helpers ---------------------------------------------------------------------

void Mgamecontainer8::offer(const char* clip, int32_t item, const char* key,
                            void (LevelEngine::*take)(Clip*, int32_t, const std::string&, int32_t)) {
  Clip* obj = sceneClip(clip);
  if (!obj) return;
  if (var(key) >= 1)
    obj->visible = false;
  else
    (this->*take)(obj, item, key, var(key));
}

}  // namespace level08

VORTALIS_PACKAGE(setup) {
  vortalis::registerLevelEngine(setup.classes(), setup.name());
  setup.clip<level08::Mgamecontainer8>("Mgamecontainer8");
}
