// Level 9's data: its state fields, its numbers, its item names and tables,
// and the scripts of the play clip's labels.
#include "levels/level09/level09.hpp"

#include "platform/package_api.hpp"

namespace level09 {

namespace {

using platform::Clip;
using platform::Value;


// Keys level 9 keeps beyond the ones every level keeps.
constexpr const char* kIntFields[] = {"puzzle33", "puzzle38"};

}  // namespace

Mgamecontainer9::Mgamecontainer9() {
  declareFields(kIntFields);

  progressStep = 4;
  progressFinalField = "puzzle41";
  musicName = "MsoundBg9";
  OverAllTime = 600;
  setItemNames("L9ItemNames");
  captionTime = 2500;
  // The HUD's hint button answers a press, as the engine's does; its task button makes no sound.
  taskButtonClicks = false;
  taskTextFrame = 6;
  taskTexts = {"", "L9Task1", "L9Task2", "L9Task3"};
  // Crate opener on crates 1 and 3, the crow bar on crate 2, the wire on the
  // panel, the fuel can on the welding gun.
  useRules = {
      {"zoom1", 1, "puzzle1", "mc1", "a1", "knife"},
      {"zoom2", 2, "puzzle2", "mc2", "a1", "dohit"},
      {"zoom3", 1, "puzzle3", "mc3", "a1", "knife"},
      {"main2", 7, "puzzle31", "mc131", "a1", "wire"},
      {"iner1", 5, "ipuzzle1", "imc1", "a1", "inhit"},
      // the fuelled gun's three welds, each where the machine waits for it
      {"zoom4", 8, "puzzle4", "mc4", "a2", ""},
      {"zoom4", 8, "puzzle40", "mc4", "a5", ""},
      {"zoom4", 8, "puzzle41", "mc4", "a9", ""},
  };
  // The welding gun and the clue paper are looked at, not dragged.
  closeupItems = {{3, "iner1"}, {6, "iner2"}};
  putBackCellFrame = 1;
  // The panel's code lock: digits 1 to 4 on dials of five frames, opening
  // 100 ms after the right code once the clue was read.
  dialsSkipLastFrame = true;
  lockOpenDelay = 100;
  // A granted puzzle skip leaves the HUD's walkbtn1 showing, as a solve does.
  skipKeepsPuzzleMark = true;
  // The hot-spot table: the hot spot's number and the close-up it opens.
  main1Arr = Value::array({"", "2", "1", "3", "4", "8", "10", "11", "12", "13"});
  main2Arr = Value::array({"", "zoom2", "zoom1", "zoom3", "zoom4", "zoom8", "zoom10", "zoom11", "zoom12", "zoom13"});
  seeHintArr = Value::array({""});
  for (int k = 1; k <= 23; ++k) seeHintArr.push(0);
  hintRooms = {"main1", "main2"};
  // The hand from the item's slot to where it is used.
  handPaths = {{{"zoom1", 1}, 10}, {{"zoom2", 2}, 11}, {{"zoom3", 1}, 12},
               {{"zoom4", 8}, 13}, {{"main2", 7}, 14}, {{"iner1", 5}, 15}};
  hintTextFrames = {{"zoom5", 3}, {"zoom6", 2}};

  scene("main1", [this] { main1Handler(); });
  scene("main2", [this] { main2Handler(); });
  scene("zoom1", [this] { zoom1Handler(); });
  scene("zoom2", [this] { zoom2Handler(); });
  scene("zoom3", [this] { zoom3Handler(); });
  scene("zoom4", [this] { zoom4Handler(); });
  scene("zoom8", [this] { zoom8Handler(); });
  scene("zoom10", [this] { zoom10Handler(); });
  scene("zoom12", [this] { zoom12Handler(); });
  scene("zoom7", [this] { zoom7Handler(); });
  scene("zoom13", [this] { zoom13Handler(); });
  scene("zoom14", [this] { zoom14Handler(); });
  scene("iner1", [this] { iner1Handler(); });
  scene("iner2", [this] { iner2Handler(); });
  registerPuzzles();
  // Relays: straight on to the puzzle, recording nothing, so that its script runs again.
  for (auto [label, to] : {std::pair{"zoom51", "zoom5"}, {"zoom52", "zoom6"}}) {
    std::string next = to;
    scene(label, [this, next] {
      if (game().hasLabel(next)) game().gotoAndStop(next);
    });
  }
}

// ---- shared helpers ---------------------------------------------------------------------

void Mgamecontainer9::markTask(const char* task) {
  enablefalse();
  if (var(task) >= 1) {
    enabletrue();
    return;
  }
  setVar(task, 1);
  after(200, [this] {
    enabletrue();
    taskappearfun();
  });
}

}  // namespace level09

VORTALIS_PACKAGE(setup) {
  vortalis::registerLevelEngine(setup.classes(), setup.name());
  setup.clip<level09::Mgamecontainer9>("Mgamecontainer9");
}
