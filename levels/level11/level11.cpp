// Level 11's data: its state fields, its numbers, its item names and tables,
// and the scripts of the play clip's labels.
#include "levels/level11/level11.hpp"

#include "platform/package_api.hpp"
#include "shell/game_shell.hpp"

namespace level11 {

namespace {

using platform::Clip;
using platform::Value;


// Item id -> its name's column: 1 Blade, 2 Power Cell, 3 Wire, 4 Hologram
// Projector, 5..9 and 11..15 the alien parts, 10 Access Card, 16 Case,

// Keys of level 11 beyond the ones every level keeps.
constexpr const char* kIntFields[] = {
    "task1",    "tasvar1",  "tasvar2",  "tasvar3",  "aliencount", "puzzle1",  "puzzle2",  "puzzle3",  "puzzle8",
    "puzzle9",  "puzzle10", "puzzle11", "puzzle12", "puzzle20",   "puzzle21", "puzzle26", "puzzle27", "puzzle28",
    "puzzle29", "puzzle30", "puzzle31", "puzzle32", "puzzle39",   "puzzle42", "puzzle43", "puzzle45", "puzzle51",
    "puzzle52", "puzzle53", "ipuzzle1", "ipuzzle2", "ipuzzle3"};

}  // namespace

const int Mgamecontainer11::strAA[21] = {0, 2, 1, 3, 4, 5, 2, 1, 1, 3, 5, 5, 1, 3, 5, 4, 4, 4, 2, 3, 2};
const int Mgamecontainer11::strAAe[21] = {0, 1, 1, 1, 1, 5, 2, 2, 2, 2, 5, 5, 3, 3, 5, 4, 4, 3, 3, 4, 4};
const int Mgamecontainer11::ansarr1[4] = {0, 10, 2, 9};
const int Mgamecontainer11::jkArr12[17] = {0, 16, 11, 1, 9, 15, 3, 14, 2, 12, 5, 13, 4, 6, 8, 10, 7};
const int Mgamecontainer11::p12ansarr[17] = {0, 12, 16, 4, 3, 8, 2, 10, 7, 1, 6, 13, 11, 14, 9, 5, 15};

Mgamecontainer11::Mgamecontainer11() {
  declareFields(kIntFields);

  // Each step adds 2.4 to an int: 2. The bar is full once the card is read.
  progressStep = 2.4;
  progressFinalField = "puzzle43";
  musicName = "MsoundBg11";
  setItemNames("L11ItemNames");
  closeupItems = {{4, "iner1"}, {16, "iner2"}, {17, "iner3"}};
  // The HUD's hint button answers a click; the level card shows the
  // progress bar's share.
  hintButtonClicks = true;
  // The task button makes no sound.
  taskButtonClicks = false;
  // The level's own sounds play at twice the volume of the other effects.
  mySoundTransformk = 2;
  pcountFromProgress = true;
  taskTexts = {"", "L11Task1", "L11Task2", "L11Task3"};
  main2Arr = Value::array({"", "zoom1", "zoom2", "zoom3", "zoom6", "zoom4", "zoom5", "zoom7"});
  seeHintArr = Value::array({""});
  for (int k = 1; k <= 23; ++k) seeHintArr.push(0);

  // Captions stay 2500 ms; each new one starts its own full time.
  captionTime = 2500;
  progressAtLanding = true;
  useRules = {
      UseRule{.scene = "zoom3", .item = 1, .vstr = "puzzle30", .target = "mc3a.mc3b", .label = "a1", .sound = "cutting2"},
      UseRule{.scene = "main2", .item = 3, .vstr = "puzzle32", .target = "mc50", .label = "a1", .sound = "electricity"},
      UseRule{.scene = "main2", .item = 2, .vstr = "puzzle32", .target = "mc50", .label = "a2", .sound = "current1"},
      UseRule{.scene = "zoom8", .item = 1, .vstr = "puzzle8", .target = "mc8", .label = "a1", .sound = "cutting3"},
      UseRule{.scene = "zoom9", .item = 1, .vstr = "puzzle9", .target = "mc9", .label = "a1", .sound = "cutting3"},
      UseRule{.scene = "iner1", .item = 1, .vstr = "ipuzzle1", .target = "imc1", .label = "a1", .sound = "cutting4"}};

  // Per hint index the number N of the room's hot spot zoom<N> ("" for none).
  main1Arr = Value::array({"", "1", "2", "3", "6", "7", "", "", "", "", "", "", "8", "9", "", "11", "12"});
  hintTextFrames = {{"zoom10", 1}, {"zoom4", 2}, {"zoom12", 4}};
  handPaths = {{{"zoom3", 1}, 9},  {{"main2", 3}, 10}, {{"main2", 2}, 10}, {{"zoom7", 10}, 11},
               {{"zoom8", 1}, 12}, {{"zoom9", 1}, 13}, {{"iner1", 1}, 14}};
  glideTime = 700;

  scene("main1", [this] { main1Handler(); });
  scene("main2", [this] { main2Handler(); });
  scene("zoom1", [this] { zoom1Handler(); });
  scene("zoom3", [this] { zoom3Handler(); });
  scene("main3", [this] { main3Handler(); });
  scene("zoom8", [this] { podViewHandler(); });
  scene("zoom9", [this] { podViewHandler(); });
  scene("zoom11", [this] { zoom11Handler(); });
  scene("zoom15", [this] { zoom15Handler(); });
  scene("iner1", [this] { iner1Handler(); });
  scene("iner2", [this] { iner2Handler(); });
  scene("iner3", [this] { iner3Handler(); });
  for (const char* label : {"zoom6", "zoom7"}) scene(label, [this] { enterCloseup("main1"); });
  registerPuzzles();
}

// ---- shared helpers ---------------------------------------------------------------------

// A view of main2Arr entered through its hot spot puts its help key on the
// shell's list of paid scene hints, so that its glow costs nothing from then
// on; the shell's store keeps the list with its next write.
void Mgamecontainer11::zoomFun(platform::Event& e) {
  const std::string name = e.target ? e.target->name : std::string();
  if (name.find("zoom") != std::string::npos && !name.starts_with("f") && game().hasLabel(name)) {
    for (int k = 1; k < static_cast<int>(main2Arr.length()); ++k) {
      if (!main2Arr.at(k).isText() || main2Arr.at(k).asText() != name) continue;
      if (vortalis::GameShell* s = shell()) {
        Value key(std::to_string(levelNumber()) + std::to_string(k));
        if (!s->SarrShownHint.isArray()) s->SarrShownHint = Value::array();
        if (s->SarrShownHint.indexOf(key) < 0) s->SarrShownHint.push(key);
        s->putKey("SarrShownHint");
      }
      break;
    }
  }
  LevelEngine::zoomFun(e);
}

}  // namespace level11

VORTALIS_PACKAGE(setup) {
  vortalis::registerLevelEngine(setup.classes(), setup.name());
  setup.clip<level11::Mgamecontainer11>("Mgamecontainer11");
}
