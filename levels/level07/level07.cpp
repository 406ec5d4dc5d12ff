// Level 7's data: its state fields, its numbers, its item names and tables,
// the scripts of the play clip's labels, and the points where its pause, its
// progress bar and its hint button differ from the engine's.
#include "levels/level07/level07.hpp"

#include "platform/package_api.hpp"
#include "platform/runtime.hpp"
#include "shell/game_shell.hpp"

namespace level07 {

namespace {

using platform::Clip;
using platform::Event;
using platform::Value;


// Keys of level 7 beyond the ones every level keeps.
constexpr const char* kIntFields[] = {"puzzle33", "puzzle34", "Gobj3",  "invcount", "currst", "sttextvar", "sttextvar1",
                                      "sttextvar2", "sttextvar3", "LGobj1", "LGobj2", "LGobj3"};
constexpr const char* kBooleanFields[] = {"Cplaced1", "Cplaced2"};

}  // namespace

const int Mgamecontainer7::kRings[7][6] = {{1, 2, 6, 10, 9, 4},     {2, 3, 7, 11, 10, 5},   {4, 5, 10, 14, 13, 8},
                                           {5, 6, 11, 15, 14, 9},   {6, 7, 12, 16, 15, 10}, {9, 10, 15, 18, 17, 13},
                                           {10, 11, 16, 19, 18, 14}};
const int Mgamecontainer7::kStart[20] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 3, 1, 1, 1, 2, 3};
const int Mgamecontainer7::kGoal[20] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 3, 1, 2, 1, 3};
const int Mgamecontainer7::kPipeStart[13] = {0, 3, 2, 4, 4, 2, 3, 2, 4, 3, 3, 4, 2};
const int Mgamecontainer7::kPhaseStart[4][26] = {
    {},
    {0, 2, 2, 2, 2, 2, 1, 2, 2, 1, 2, 2, 1, 1, 2, 1, 2, 1, 2, 2, 2, 2, 2, 1, 1, 2},
    {0, 2, 1, 2, 2, 2, 1, 2, 1, 2, 1, 1, 2, 2, 2, 2, 2, 2, 1, 1, 2, 2, 1, 2, 2, 2},
    {0, 1, 2, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 2, 2, 1}};
const int Mgamecontainer7::kPhaseGoal[4][26] = {
    {},
    {0, 2, 2, 2, 2, 2, 2, 1, 2, 1, 2, 1, 1, 2, 1, 1, 2, 1, 2, 1, 2, 2, 2, 2, 2, 2},
    {0, 2, 2, 2, 2, 2, 1, 2, 1, 2, 2, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 1, 2, 1, 2},
    {0, 2, 2, 1, 2, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 2, 1, 2, 2}};

Mgamecontainer7::Mgamecontainer7() {
  declareFields(kIntFields, kBooleanFields);

  // Each step adds 3.2 to an int: 3.
  progressStep = 3.2;
  musicName = "MsoundBg7";
  // The exit door alone ends the level.
  endingOnFinalTask = true;
  OverAllTime = 600;
  setItemNames("L7ItemNames");
  // Pistons and Gears pile up in one slot each.
  stackItems = {0, 2, 3};
  // The things of the rooms take their items in their close-ups.
  lookCloser = {{.scene = "main1", .hotspot = "zoom2", .items = {1}},
                {.scene = "main1", .hotspot = "zoom3", .items = {4}},
                {.scene = "main1", .hotspot = "zoom8", .items = {3, 5}},
                {.scene = "main2", .hotspot = "mcm24", .items = {2}}};
  pickupSounds = {"", "Minventory", "Minventory", "Minventory", "Minventory", "Minventory"};
  // Each puzzle's granted skip counts one step.
  skipSteps = {false, true, true, true};
  // The HUD's walkbtn1 stays as the puzzle left it; the rooms hide it.
  skipKeepsPuzzleMark = true;
  captionTime = 7000;
  captionRestarts = true;
  // The HUD's hint button answers a click; an item counts as used where any
  // part of the dragged slot touches its target; a stack's count hides while
  // it is dragged; the level card shows the progress bar's share.
  hintButtonClicks = true;
  useTestsWholeSlot = true;
  stackCountHidesInDrag = true;
  pcountFromProgress = true;
  // The task button opens the panel and the panel closes, both without a sound,
  // and a new tick animates from its third frame;
  // a piece that joins its stack lands with its name box hidden and gives input
  // back as it lands; the effects share one channel, so stopSound cuts the one
  // started last.
  taskButtonClicks = false;
  taskCloseSound = "";
  tickPlayFrame = 3;
  stackPathNamed = false;
  oneEffectsChannel = true;
  taskTextFrame = 6;
  taskTexts = {"", "L7Task1", "L7Task2", "L7Task3"};
  instructionFrames = {{"zoom5", 7}, {"zoom7", 8}, {"zoom15", 9}};
  hintTextFrames = {{"zoom5", 1}, {"zoom7", 2}, {"zoom13", 3}, {"zoom14", 4}, {"zoom15", 5}};
  handPaths = {{{"zoom2", 1}, 10}, {{"zoom3", 4}, 11}, {{"zoom16", 2}, 12}, {{"zoom10", 3}, 13}, {{"zoom10", 5}, 14}};
  glideTime = 900;
  // The hot-spot table: the hot spot's number and the close-up it opens.
  main1Arr = Value::array({"", "1", "9", "2", "3", "4", "5", "8", "20", "13", "18", "19", "17"});
  main2Arr = Value::array({"", "zoom1", "zoom9", "zoom2", "zoom3", "zoom4", "zoom5", "zoom8", "zoom20", "zoom13", "zoom18",
                           "zoom19", "zoom17"});
  seeHintArr = Value::array({""});
  for (int k = 1; k <= 23; ++k) seeHintArr.push(0);
  hintRooms = {"main1", "main2"};

  scene("main1", [this] { main1Handler(); });
  scene("main2", [this] { main2Handler(); });
  scene("zoom1", [this] { zoom1Handler(); });
  scene("zoom2", [this] { zoom2Handler(); });
  scene("zoom3", [this] { zoom3Handler(); });
  scene("zoom4", [this] { zoom4Handler(); });
  scene("zoom5", [this] { zoom5Handler(); });
  scene("zoom6", [this] { zoom6Handler(); });
  scene("zoom7", [this] { zoom7Handler(); });
  scene("zoom8", [this] { zoom8Handler(); });
  scene("zoom9", [this] { zoom9Handler(); });
  scene("zoom10", [this] { zoom10Handler(); });
  scene("zoom13", [this] { zoom13Handler(); });
  scene("zoom14", [this] { zoom14Handler(); });
  scene("zoom15", [this] { zoom15Handler(); });
  scene("zoom16", [this] { zoom16Handler(); });
  scene("zoom17", [this] { zoomItemHandler("obj6", 5, "puzzle17"); });
  scene("zoom18", [this] { zoomItemHandler("obj7", 3, "puzzle18"); });
  scene("zoom19", [this] { zoomItemHandler("obj8", 3, "puzzle19"); });
  scene("zoom20", [this] { zoom20Handler(); });
  // Pass-through labels: straight on to the scene named, recording nothing.
  for (auto [label, to] : {std::pair{"zoom26", "main2"}, {"zoom51", "zoom5"}, {"zoom52", "zoom7"}, {"zoom53", "zoom15"}}) {
    std::string next = to;
    scene(label, [this, next] { game().gotoAndStop(next); });
  }
}

// ---- pause, progress, hint button, captions -------------------------------------------

void Mgamecontainer7::pauseGame(Event& e) {
  if (!mcGamePlayUI || hud().mc("menuPanel").visible) return;
  LevelEngine::pauseGame(e);
  // The music comes back at the next refresh after the resume.
  sounBg = true;
}

void Mgamecontainer7::repausefun(Event&) {
  pausevar = false;
  pauseMc->visible = false;
  pauseMc->gotoAndStop(1);
  SupFun();
  if (vortalis::GameShell* s = shell()) s->UrateusFun();
}

bool Mgamecontainer7::progressFinal() const {
  return var("tasvar1") >= 1 && var("tasvar2") >= 1 && var("tasvar3") >= 1;
}

void Mgamecontainer7::BghintFun(Event&) {
  glowsound();
  pausevar = false;
  if (var("puzzle10") < 2 && mcGamePlayUI && !hud().child("menuPanel").visible) HintCountFun1();
}

// The refresh also hands the level's music and effects switches to the shell,
// so the menu's switches of this level set the game's own.
void Mgamecontainer7::SupFun() {
  LevelEngine::SupFun();
  if (!gameMc || gameMc->currentLabel() == "cong") return;
  if (vortalis::GameShell* s = shell()) {
    s->bgsoundon = bgsoundon;
    s->effctsound = effctsound;
  }
}

// The music follows its switch at once, on or off.
void Mgamecontainer7::soundActions(Event& e) {
  LevelEngine::soundActions(e);
  gamesound();
}

void Mgamecontainer7::MFun(int frame) { showCaption(frame); }

// ---- shared helpers ---------------------------------------------------------------------

void Mgamecontainer7::openPanel(int slot, const char* reset) {
  std::string through = reset;
  platform::Handle<Mgamecontainer7> self(this);
  openPuzzlePanel(slot, backFrame, false, [self, through](Event&) {
    Mgamecontainer7* level = self.get();
    if (!level) return;
    // The piece-moving board restarts without a click.
    if (through != "zoom53") level->playsound("Marrowsnd");
    level->game().gotoAndStop(through);
  });
  if (mcContent) mcContent->visible = false;
  if (_mcScrollbar) _mcScrollbar->visible = false;
}

}  // namespace level07

VORTALIS_PACKAGE(setup) {
  vortalis::registerLevelEngine(setup.classes(), setup.name());
  setup.clip<level07::Mgamecontainer7>("Mgamecontainer7");
}
