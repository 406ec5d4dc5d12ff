// Level 1: one room "main1" with its close-ups, two items, the character who
// gives the tasks and the exit door, on the level engine.
#include "engine/level_engine.hpp"
#include "shell/game_shell.hpp"
#include "platform/package_api.hpp"

namespace {

using platform::Value;

// Item names in LanguageCode order (str3 1..25): item 1, item 2.
constexpr const char* kItemNames[25][2] = {
    {"Opener", "Screw Driver"},
    {"فتاحة", "مفك براغي"},
    {"ouvreur", "Tournevis"},
    {"Öffner", "Schraubendreher"},
    {"ανοιχτήρι", "κατσαβίδι"},
    {"opener", "Cacciavite"},
    {"otwieracz", "Srubokret"},
    {"abridor", "Chave de fenda"},
    {"открывашка", "отвертка"},
    {"açacak", "Tornavida"},
    {"开瓶器", "螺丝刀"},
    {"開瓶器", "螺絲刀"},
    {"oplukker", "skruetrækker"},
    {"オープナー", "ドライバー"},
    {"여는 사람", "나사 운전사"},
    {"pembuka", "pemandu skru"},
    {"abrelatas", "destornillador"},
    {"öppnare", "skruvmejsel"},
    {"cái m?", "Cái v?n vít"},
    {"opener", "schroevendraaier"},
    {"otvírák", "šroubovák"},
    {"सलामी बल्लेबाज", "पेंचकस"},
    {"เครื่องเปิด", "ไขควง"},
    {"nyitó", "csavarhúzó"},
    {"pembuka", "Obeng"},
};

class Mgamecontainer1 : public vortalis::LevelEngine {
 public:
  Mgamecontainer1() {
    for (const char* name : {"puzzle29", "puzzle40", "task1", "puzzle8", "puzzle9", "task2", "puzzle1", "puzzle2",
                             "puzzle3", "puzzle44", "puzzle50", "puzzle45", "puzzle4", "puzzle41", "puzzle49",
                             "puzzle5", "puzzle27", "puzzle6", "puzzle7", "tasvar1", "tasvar2", "tasvar3"})
      if (!vars.declared(name)) vars.declareInt(name);
    if (!vars.declared("_cutscenealien")) vars.declareBoolean("_cutscenealien");
    progressStep = 6;
    progressFinalField = "puzzle7";
    musicName = "MsoundBg";
    OverAllTime = 600;
    for (int k = 0; k < 25; ++k)
      strInventoryObject[k + 1] = Value::array({"", kItemNames[k][0], kItemNames[k][1]});
    useRules.push_back({.scene = "zoom2", .item = 1, .vstr = "puzzle2", .target = "mc2", .label = "a1",
                        .sound = "Mlocker_open"});
    useRules.push_back({.scene = "zoom3", .item = 2, .vstr = "puzzle3", .target = "mc3", .label = "a1",
                        .sound = "Mtool_boxopen"});
    // hints: the room's scan order of hotspots and its marks
    main1Arr = Value::array({"", 1, 6, 5, 2, 3, 4, 7});
    main2Arr = Value::array({"", "zoom1", "zoom6", "zoom5", "zoom2", "zoom3", "zoom4", "zoom7"});
    seeHintArr = Value::array();
    for (int k = 0; k < 24; ++k) seeHintArr.push(0);
    hotspotCount = 7;
    backPointerWhenNoHint = false;
    hintRooms = {"main1"};
    scene("main1", [this] { main1Handler(); });
    for (const char* z : {"zoom1", "zoom2", "zoom3", "zoom4", "zoom5", "zoom6", "zoom7", "zoom8", "zoom51", "zoom52"})
      scene(z, [this] { enterZoom("main1"); });
  }

  // The room rebuilt from the state fields on every entry.
  void main1Handler() {
    enterScene();
    platform::Clip& play = game();
    if (mcGamePlayUI) mcGamePlayUI->visible = true;
    if (mcContent) mcContent->visible = true;
    if (_mcScrollbar) _mcScrollbar->visible = true;
    if (puzzle_design) puzzle_design->visible = false;

    for (int k = 1; k <= 7; ++k) play.child("zoom" + std::to_string(k)).visible = false;
    if (var("puzzle9") == 1) metHotspots();
    if (var("puzzle8") == 2) play.child("zoom8").visible = false;

    platform::Clip& man = play.mc("Man");
    man.addFrameScript("a1", [this] { ManFun1(); });
    man.addFrameScript("a2", [this] { ManFun2(); });
    man.addFrameScript("a3", [this] { ManFun3(); });
    man.addFrameScript("s1", [this] { playsound("Mglassd"); });
    platform::Clip& door = play.mc("door2");
    door.addFrameScript("a1", [this] { doorfun1(); });
    door.addFrameScript("a2", [this] { doorfun2(); });
    door.addFrameScript("a3", [this] { doorfun3(); });

    if (var("puzzle9") != 1 && var("puzzle8") == 2) {
      enablefalse();
      man.gotoAndPlay(2);
    }
    play.mc("cutscene1").visible = false;
    play.mc("cutscene1").stop();

    for (const char* name : {"mc4", "mc71", "door2", "mc3", "mc5", "Light4", "Light5", "Light6", "Light9"})
      play.mc(name).gotoAndStop(1);
    play.mc("mc2").gotoAndStop("a1");
    if (var("puzzle6") >= 4) play.mc("mc6").gotoAndStop("a7");
    if (var("puzzle4") <= 1) play.mc("light_mc").gotoAndStop(1);
    if (var("puzzle4") <= 1 || var("puzzle6") == 0 || var("puzzle5") <= 1) play.mc("mc71").gotoAndStop("a3");
    if (var("puzzle2") >= 1) play.mc("mc2").gotoAndStop("a2");
    if (var("puzzle5") >= 4) seeHintArr.setAt(2, 1);
    if (var("puzzle6") >= 4) seeHintArr.setAt(3, 1);
    if (var("puzzle2") >= 2) {
      play.mc("mc2").gotoAndStop("a2");
      play.mc("mc2").child("oc").visible = false;
    }
    if (var("puzzle1") >= 1) play.child("mc1").visible = false;
    if (var("puzzle3") == 1) play.mc("mc3").gotoAndStop("a2");
    if (var("puzzle3") >= 2) play.mc("mc3").gotoAndStop("a3");
    if (int32_t p5 = var("puzzle5"); p5 >= 1) {
      play.mc("mc5").gotoAndStop(p5 == 1 ? "a2" : p5 == 2 ? "a3" : "a4");
      play.mc("mc5").stop();
    }
    if (var("puzzle3") == 2) {
      play.child("Light5").visible = false;
      play.child("Light6").visible = false;
      if (var("puzzle50") == 0) {
        enablefalse();
        setVar("puzzle50", 1);
        callFFun();
      } else {
        lightsOut();
      }
      playsound("Mdiffuse");
    }
    if (var("puzzle6") >= 4 && var("tasvar2") < 1) {
      setVar("tasvar2", 1);
      taskappearfun();
    }
    if (Mtxt()) Mtxt()->visible = false;

    if (var("puzzle29") >= 1) play.child("cuts").visible = false;
    if (var("task1") >= 1) {
      play.mc("cutscene1").visible = false;
      play.mc("cutscene1").stop();
    }
    if (var("puzzle4") >= 2) play.child("puzd").visible = false;
  }

  void metHotspots() {
    platform::Clip& play = game();
    for (const char* name : {"zoom41", "zoom71", "zoom81"}) play.child(name).visible = false;
    for (int k = 1; k <= 7; ++k) play.child("zoom" + std::to_string(k)).visible = true;
  }

  void ManFun1() {
    platform::Clip& man = game().mc("Man");
    man.stop();
    if (var("puzzle9") == 1) man.gotoAndStop("a3");
  }
  void ManFun2() {
    platform::Clip& man = game().mc("Man");
    man.stop();
    enabletrue();
    onPress(man.child("cbtn"), &Mgamecontainer1::onclciRR);
    showLanguage(man.mc("txt"));
  }
  void onclciRR(platform::Event&) {
    if (var("puzzle9") != 1) {
      setVar("puzzle9", 1);
      playsound("MTaskpanelSnd");
    }
    game().mc("Man").gotoAndStop("a3");
  }
  void ManFun3() {
    game().mc("Man").stop();
    enabletrue();
    if (var("puzzle9") == 1) metHotspots();
    if (var("task2") < 1) {
      setVar("task2", 1);
      taskappearfun();
    }
  }

  void doorfun1() {
    platform::Clip& door = game().mc("door2");
    door.gotoAndStop(1);
    if (var("tasvar3") >= 1) {
      door.gotoAndStop("a2");
    } else if (var("puzzle7") >= 1) {
      enablefalse();
      door.gotoAndPlay(2);
      game().child("zoom5").visible = false;
      playsound("door");
    }
  }
  void doorfun3() {
    enabletrue();
    game().mc("door2").stop();
    if (var("tasvar3") < 1) {
      setVar("tasvar3", 1);
      taskappearfun();
    }
  }
  void doorfun2() {
    enabletrue();
    platform::Clip& door = game().mc("door2");
    door.stop();
    if (var("tasvar3") < 1) {
      setVar("tasvar3", 1);
      taskappearfun();
    }
    onPress(door.child("cbtn"), &Mgamecontainer1::onclickMMan);
    showLanguage(door.mc("txt"));
  }
  void onclickMMan(platform::Event&) {
    removel();
    playsound("Mdoor_open");
    enabletrue();
    armLevelComplete();
  }

  // The lights go out 800 ms after the first return from the tile puzzle.
  void callFFun() {
    after(800, [this] {
      enabletrue();
      lightsOut();
    });
  }
  void lightsOut() {
    for (const char* name : {"Light4", "Light5", "Light6", "Light9"}) game().child(name).visible = false;
  }

  // The room's hint decision: once the character is met, the first row that
  // holds; before that, and in every other scene, the close-up decision.
  void HintCountFun1() override {
    GlowVisFalseFun();
    HEnterCom = false;
    if (game().currentLabel() != "main1" || var("puzzle9") < 1) {
      conditionCheck();
      return;
    }
    platform::Clip& door = game().mc("door2");
    if (door.currentFrame() == door.totalFrames()) return freePointer(32);
    if (game().child("puzdemo").visible) return freePointer(31);
    if (var("puzzle1") >= 1 && var("puzzle2") <= 1) return goTo(4);
    if (var("puzzle2") >= 2 && var("puzzle3") < 2) return goTo(5);
    if (var("puzzle4") >= 2 && var("puzzle5") < 4) return goTo(2);
    if (var("puzzle5") >= 4 && var("puzzle6") < 4) return goTo(3);
    for (int k = 1; k <= hotspotCount; ++k) {
      platform::DisplayObject* spot = game().getChildByName("zoom" + main1Arr.at(static_cast<std::size_t>(k)).toText());
      if (!spot || !spot->visible || seeHintArr.at(static_cast<std::size_t>(k)).toInt() != 0) continue;
      HID = k;
      ComeId = 0;
      HEnterCom = true;
      if (owned("SarrShownHint", std::to_string(levelNumber()) + std::to_string(k)))
        showHint();
      else if (vortalis::GameShell* s = shell())
        s->deductHintPuzzleCoins(answer(&LevelEngine::funHintCallBackFunction), levelNumber(), k, 0);
      return;
    }
  }

  // A go-to hint to the room's hotspot of that index, paid under the index.
  void goTo(int32_t index) {
    backGoLabel = "main1";
    HID = index;
    zoomID = index;
    ComeId = 2;
    HEnterCom = true;
    ShowHintCheckzoom();
  }
  void freePointer(int32_t n) {
    DummyNo = n;
    HEnterCom = true;
    DummyHandVis();
  }

 private:
  platform::Clip* Mtxt() { return dynamic_cast<platform::Clip*>(game().getChildByName("Mtxt")); }
};

}  // namespace

VORTALIS_PACKAGE(setup) {
  vortalis::registerLevelEngine(setup.classes(), setup.name());
  setup.clip<Mgamecontainer1>("Mgamecontainer1");
}
