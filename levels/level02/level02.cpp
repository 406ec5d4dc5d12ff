// Level 2's data: its state fields, its numbers, its item names and use rules,
// the scripts of the play clip's labels, and where the level departs from the
// engine's routines.
#include "levels/level02/level02.hpp"

#include "platform/package_api.hpp"
#include "platform/runtime.hpp"

namespace level02 {

namespace {

using platform::Clip;
using platform::DisplayObject;
using platform::Event;
using platform::Value;


// Saved int fields the engine does not declare.
constexpr const char* kIntFields[] = {"puzzle33", "puzzle34", "puzzle35", "puzzle36", "puzzle37", "puzzle38",
                                      "puzzle39", "puzzle45", "puzzle46", "puzzle54", "puzzle56", "puzzle4a",
                                      "ipuzzle3a", "ipuzzle5a", "ipuzzle2k", "currst",   "sttextvar", "sttextvar1",
                                      "sttextvar2", "sttextvar3", "invcount", "Gobj3",  "LGobj1",   "LGobj2",
                                      "LGobj3",   "puzzle30",  "puzzle7"};
constexpr const char* kBooleanFields[] = {"text1false", "Cplaced1", "Cplaced2"};

// The milestones of the progress number: each is reached when every key is
// at least its value.
struct Need {
  const char* key;
  int32_t value;
};
const std::vector<std::vector<Need>> kMilestones = {
    {{"puzzle1", 1}, {"puzzle39", 1}, {"puzzle51", 1}, {"puzzle52", 1}},
    {{"puzzle2", 1}, {"puzzle3", 1}, {"puzzle4", 1}},
    {{"puzzle31", 1}, {"puzzle32", 1}},
    {{"puzzle5", 1}, {"puzzle6", 1}, {"puzzle7", 1}, {"puzzle8", 1}, {"puzzle9", 1}},
    {{"puzzle10", 1}, {"puzzle11", 1}, {"puzzle12", 1}},
    {{"puzzle13", 1}},
    {{"puzzle14", 2}},
    {{"puzzle15", 1}},
    {{"puzzle16", 1}},
    {{"puzzle17", 2}},
    {{"puzzle18", 1}},
    {{"puzzle19", 1}, {"puzzle20", 1}},
    {{"puzzle21", 2}},
    {{"puzzle22", 1}},
    {{"puzzle23", 1}, {"puzzle24", 1}},
    {{"puzzle25", 1}, {"puzzle26", 1}},
    {{"puzzle27", 1}},
    {{"puzzle28", 1}, {"puzzle29", 1}},
    {{"puzzle35", 1}, {"puzzle45", 1}},
    {{"puzzle30", 1}, {"puzzle38", 1}},
    {{"puzzle37", 1}},
    {{"puzzle51", 1}, {"puzzle52", 1}},
};

}  // namespace

Mgamecontainer2::Mgamecontainer2() {
  declareFields(kIntFields, kBooleanFields);

  progressStep = 3;
  progressStepLate = 4;
  progressLateFrom = 45;
  musicName = "MsoundBg2";
  OverAllTime = 600;
  levelEndDelay = 10;
  captionTime = 3000;
  captionRestarts = false;
  clockStopsWithMenu = true;
  glowClearCutsSound = true;
  titleSilent = true;
  nameRiseTime = 1800;
  nameHoldTime = 0;
  pickupSounds = {"", "Minventory", "Minventory", "Minventory", "Minventory", "Minventory"};
  clickTargetsAtOnce = true;
  putBackCellFrame = 1;
  subViewScene.clear();
  taskTextFrame = 11;
  taskTexts = {"", "L2Task1", "L2Task2", "L2Task3"};
  instructionFrames = {{"zoom51", 13}};
  hintTextFrames = {{"zoom51", 2}, {"zoom13", 4}, {"zoom16", 5}};
  setItemNames("L2ItemNames");
  closeupItems = {{2, "iner2"}, {6, "iner1"}, {15, "iner4"}, {17, "iner3"}, {20, "iner5"}};
  // The item-use table; the alien's parts and the machine are tried by
  // itemUseRules with their preconditions.
  useRules = {
      {.scene = "iner2", .item = 1, .vstr = "ipuzzle2", .target = "imc2", .label = "a2", .sound = "giner2hit"},
      {.scene = "zoom2", .item = 3, .vstr = "puzzle2", .target = "mc2", .label = "s1", .sound = "gglasscut"},
      {.scene = "zoom5", .item = 4, .vstr = "puzzle5", .target = "mc5", .label = "s1", .sound = "Mtool_boxopen"},
      {.scene = "zoom5", .item = 5, .vstr = "puzzle6", .target = "mc5", .label = "s2", .sound = "gconnect"},
      {.scene = "main1", .item = 8, .vstr = "puzzle40", .target = "alien.h1", .label = "a1", .sound = "Mtool_boxopen"},
      {.scene = "main1", .item = 7, .vstr = "puzzle41", .target = "alien.h2", .label = "a1", .sound = "Mtool_boxopen"},
      {.scene = "main1", .item = 13, .vstr = "puzzle44", .target = "alien.h3", .label = "a1", .sound = "Mtool_boxopen"},
      {.scene = "iner4", .item = 16, .vstr = "ipuzzle4", .target = "imc4", .label = "a1", .sound = "Mlocker_open"},
      {.scene = "zoom1", .item = 19, .vstr = "puzzle39", .target = "mc1.mcl", .label = "a1", .sound = "Mtool_boxopen"},
  };
  // Things of the first room whose close-up takes what is dropped on them in
  // the room: a drop there says to look closer.
  lookCloser = {{.scene = "main1", .hotspot = "mc2", .items = {3}},
                {.scene = "main1", .hotspot = "zoom2", .items = {3}},
                {.scene = "main1", .hotspot = "zoom5", .items = {4, 5}},
                {.scene = "main1", .hotspot = "zoom1", .items = {9, 19}}};
  // The hotspots of the rooms (hint index -> hotspot number) and the views
  // the navigation names by hint index.
  main1Arr = Value::array({"", 3, 2, 5, 1, 18, 11, 19, 22, 14, 17, 21, 23, 24, 25, 29, 26, 27, 28});
  main2Arr = Value::array({"", "zoom3", "zoom2", "zoom5", "zoom1", "zoom18", "zoom11", "zoom19", "zoom22", "zoom14",
                           "zoom17", "zoom21", "zoom23", "zoom24", "zoom25", "zoom29", "zoom26", "zoom27", "zoom28"});
  seeHintArr = Value::array();
  for (int k = 0; k <= 30; ++k) seeHintArr.push(0);
  glideTime = 900;
  handPaths = {{{"zoom1", 9}, 9},  {{"zoom1", 19}, 10}, {{"zoom2", 3}, 11},  {{"zoom5", 4}, 12},
               {{"zoom5", 5}, 13}, {{"main1", 7}, 16},  {{"main1", 8}, 17},  {{"main1", 13}, 18},
               {{"iner2", 1}, 20}, {{"iner4", 16}, 22}};

  scene("main1", [this] { main1Handler(); });
  scene("main2", [this] { main2Handler(); });
  scene("zoom1", [this] { zoom1Handler(); });
  scene("zoom2", [this] { zoom2Handler(); });
  scene("zoom3", [this] { zoom3Handler(); });
  scene("zoom5", [this] { zoom5Handler(); });
  scene("zoom6", [this] { zoom6Handler(); });
  scene("zoom7", [this] { zoom7Handler(); });
  scene("zoom11", [this] { zoom11Handler(); });
  scene("zoom13", [this] { zoom13Handler(); });
  scene("zoom14", [this] { zoom14Handler(); });
  scene("zoom15", [this] { zoom15Handler(); });
  scene("zoom16", [this] { zoom16Handler(); });
  scene("zoom17", [this] { zoom17Handler(); });
  scene("zoom22", [this] { zoom22Handler(); });
  scene("zoom23", [this] { zoom23Handler(); });
  scene("zoom24", [this] { zoom24Handler(); });
  scene("zoom51", [this] { zoom51Handler(); });
  // The reset relay: straight back to the puzzle, which rebuilds its start.
  scene("zoom110", [this] { game().gotoAndStop("zoom51"); });
  scene("iner1", [this] { iner1Handler(); });
  scene("iner2", [this] { iner2Handler(); });
  scene("iner4", [this] { iner4Handler(); });
}

std::optional<Value> Mgamecontainer2::field(const std::string& name) const {
  if (name == "ansstr13") return Value(ansstr13);
  if (name == "countpuz31") return Value(countpuz31);
  if (name == "mncount") return Value(mncount);
  if (name == "seeHintArr") return seeHintArr;
  if (name == "seeHintArr3") return seeHintArr3;
  if (name == "invDisNo") return Value(invDisNo);
  if (name == "zoomID") return Value(zoomID);
  if (name == "ComeId") return Value(ComeId);
  if (name == "DummyNo") return Value(DummyNo);
  return LevelEngine::field(name);
}

// ---- helpers ----------------------------------------------------------------------------

Clip* Mgamecontainer2::clipAt(const std::string& path) const {
  return gameMc ? dynamic_cast<Clip*>(gameMc->find(path)) : nullptr;
}

void Mgamecontainer2::hideAt(const std::string& path) {
  if (DisplayObject* o = gameMc ? gameMc->find(path) : nullptr) o->visible = false;
}

void Mgamecontainer2::attach(Clip* clip, const char* label, void (Mgamecontainer2::*script)()) {
  if (clip && clip->hasLabel(label)) clip->addFrameScript(label, [this, script] { (this->*script)(); });
}

bool Mgamecontainer2::allThree() const {
  return var("tasvar1") >= 1 && var("tasvar2") >= 1 && var("tasvar3") >= 1;
}

void Mgamecontainer2::showTask(int k) {
  setVar("tasvar" + std::to_string(k), 1);
  taskappearfun();
}

// ---- the play screen and the navigation ----------------------------------------------------

void Mgamecontainer2::gameHandler() {
  LevelEngine::gameHandler();
  hideAt("notouch");
}

void Mgamecontainer2::zoomFun(Event& e) {
  if (!e.target) return;
  const std::string name = e.target->name;
  Clip& play = game();
  // The dot-to-dot view and the tower are entered without the general steps.
  if (name == "zoom6" || name == "iner44") {
    GlowVisFalseFun();
    playsound("Marrowsnd");
    if (play.hasLabel(name)) play.gotoAndStop(name);
    return;
  }
  // The door to the third room says it stays shut.
  if (name == "door2" && play.currentLabel() == "main2") {
    if (Clip* door = clipAt("door2"); door && door->currentLabel() == "a1") showCaption(kDoor2Caption);
    return;
  }
  // The glass case seen from the room opens its close-up as its name does.
  if (name == "mc2" && play.currentLabel() == "main1") {
    if (DisplayObject* spot = play.getChildByName("zoom2"); spot && spot->visible) {
      Event forwarded = e;
      forwarded.target = spot;
      zoomFun(forwarded);
    }
    return;
  }
  // The closed case and the terminal that still lacks a part say so when pressed.
  if (play.currentLabel() == "zoom2" && name == "mc2") {
    if (Clip* glass = clipAt("mc2"); glass && glass->currentLabel() == "s1") MFun546();
    return;
  }
  if (play.currentLabel() == "zoom5" && (name == "mc5" || name == "mc51" || name == "screen" || name == "light1")) {
    Clip* terminal = clipAt("mc5");
    if (terminal && (terminal->currentLabel() == "s1" || terminal->currentLabel() == "s2")) MFun546();
    return;
  }
  bool zoom = name.find("zoom") != std::string::npos && !name.starts_with("f") && play.hasLabel(name);
  if (zoom) hideAt("Mtxt");
  LevelEngine::zoomFun(e);
  if (zoom || name == "downbtn" || name == "closeBtn" || name == "main1" || name == "main2" || name == "main3" ||
      name == "main4")
    stopSound();
}

bool Mgamecontainer2::zoomAnswers(const platform::DisplayObject& target) const {
  return target.name == "zoom6" || target.name == "iner44" || LevelEngine::zoomAnswers(target);
}

void Mgamecontainer2::downFun(Event& e) {
  if (!mcGamePlayUI || hud().child("menuPanel").visible) return;
  // A slot press forgets the item of an item hint in progress.
  invDisNo = 0;
  LevelEngine::downFun(e);
}

void Mgamecontainer2::closeViewRemovals() {
  if (var("ipuzzle6") >= 1) visiblefalse(15);
  if (var("ipuzzle7") >= 1) visiblefalse(2);
  if (var("ipuzzle6") >= 1) visiblefalse(15);
  markUsedDivider(false);
}

void Mgamecontainer2::inerwindowfun() {
  if (var("ipuzzle7") >= 1) visiblefalse(2);
  if (var("ipuzzle6") >= 1) visiblefalse(15);
  markUsedDivider(false);
}

// The Divider that became the Divider with knife stays in the bar until its
// close-up closes; till then its slot shows it used up.
void Mgamecontainer2::markUsedDivider(bool used) {
  for (int k = 1; k <= 34; ++k)
    if (Clip* s = slot(k)) s->alpha = used && s->visible && s->currentFrame() == 2 ? kUsedAlpha : 1;
}

// Taking the Divider with knife clears its close-up's line at once.
void Mgamecontainer2::object_takenfunfalse(Event& e) {
  LevelEngine::object_takenfunfalse(e);
  if (inScene("iner2")) hideAt("imc2.note");
}

// ---- item use ---------------------------------------------------------------------------------

void Mgamecontainer2::itemUseRules() {
  if (!gameMc) return;
  Clip& play = game();
  const std::string scene = play.currentLabel();
  if (scene == "main1") {
    DisplayObject* alien = play.getChildByName("alien");
    DisplayObject* panel = play.getChildByName("alienpan");
    if (!alien || !alien->visible || (panel && panel->visible)) return;
  } else if (scene == "zoom1") {
    Clip* machine = clipAt("mc1");
    Clip* dragged = hmc.get();
    if (!machine || !dragged) return;
    // The goggles scan the machine and stay in the bar.
    DisplayObject* mj = dragged->getChildByName("mj");
    if (var("puzzle39") < 1 && CFrameL == 9 && mj && machine->hitTestObject(*mj)) {
      setVar("puzzle1", 1);
      enablefalse();
      machine->gotoAndPlay(2);
      playsoundk("gxray");
      return;
    }
    Clip* slotPart = clipAt("mc1.mcl");
    if (machine->currentLabel() != "s2" || !slotPart || slotPart->currentLabel() != "a1") return;
  } else if (scene == "zoom5") {
    // Only the row of the terminal's state is tried.
    Clip* terminal = clipAt("mc5");
    if (!terminal) return;
    for (const UseRule& rule : useRules)
      if (rule.scene == scene && rule.label == terminal->currentLabel())
        objectHitFunction(rule.item, rule.vstr, terminal, rule.label, rule.sound, var(rule.vstr));
    return;
  }
  LevelEngine::itemUseRules();
}

// An item that is taken answers what the caption said was missing: the caption goes.
void Mgamecontainer2::targetUsed(Clip& target, const std::string& label) {
  hideAt("Mtxt");
  LevelEngine::targetUsed(target, label);
}

// Items 1, 3 and 5 sound on the stoppable channel, the others on the ordinary one.
void Mgamecontainer2::dropSound(int32_t item, const std::string& name) {
  if (item == 1 || item == 3 || item == 5)
    playsoundk(name);
  else
    playsound(name);
}

void Mgamecontainer2::clickSound(const std::string& name) {
  const std::string scene = game().currentLabel();
  if (scene == "zoom6" || scene == "zoom7" || scene == "iner1" || scene == "iner3")
    playsoundk(name);
  else
    playsound(name);
}

// ---- pick-ups -------------------------------------------------------------------------------------

// The working laser pen completes task 3.
void Mgamecontainer2::landingSteps(int place, int32_t item) {
  LevelEngine::landingSteps(place, item);
  if (item == 19 && var("tasvar3") < 1) {
    showTask(3);
    enabletrue();
  }
}

void Mgamecontainer2::addFollowUps() {
  // The caption to look at the Divider in the bag, once it is there.
  if (inScene("zoom3") && var("puzzle32") >= 1)
    MFun1();
  else if (inScene("zoom3") && var("puzzle31") >= 1)
    showCaption(kKnifeCaption);
  if (var("ipuzzle6") >= 1) visiblefalse(15);
  // The divider with knife taken, its close-up no longer offers it.
  if (var("ipuzzle7") >= 1 && inScene("iner2")) {
    hideAt("imc2.note");
    markUsedDivider(true);
  }
}

// ---- progress -----------------------------------------------------------------------------------

bool Mgamecontainer2::progressFinal() const {
  return disguiseOn() && var("puzzle51") >= 1 && var("puzzle52") >= 1;
}

void Mgamecontainer2::loaderinc() {
  while (seeHintArr3.length() <= kMilestones.size()) seeHintArr3.push(0);
  for (std::size_t k = 0; k < kMilestones.size(); ++k) {
    bool reached = true;
    for (const Need& n : kMilestones[k]) reached = reached && var(n.key) >= n.value;
    if (reached) seeHintArr3.setAt(k + 1, 1);
  }
}

void Mgamecontainer2::hintloadfun() {
  int32_t count = 0;
  for (std::size_t k = 1; k <= kMilestones.size() && k < seeHintArr3.length(); ++k)
    if (seeHintArr3.at(k).toInt() == 1) ++count;
  pcount = count * var("incval");
  store("pcount", pcount);
  setVar("incval", 1);
}

// ---- tasks ---------------------------------------------------------------------------------------

// The state button: task 2 is the final task.
int Mgamecontainer2::taskStateFrame() const {
  int t1 = var("tasvar1"), t2 = var("tasvar2"), t3 = var("tasvar3");
  if ((t1 >= 1 || t3 >= 1) && t2 < 1) return 2;
  if (t2 >= 1) return 3;
  return 1;
}

bool Mgamecontainer2::finalTaskDone() const { return false; }

void Mgamecontainer2::taskPanelClosed() {
  if (var("puzzle56") == 0 && inScene("main1")) {
    setVar("puzzle56", 1);
    if (Clip* panel = clipAt("alienpan")) {
      panel->gotoAndStop(1);
      if (Clip* text = platform::childClip(panel, "txt")) showLanguage(*text);
      panel->visible = true;
    }
    GlowVisFalseFun();
  }
}

// 300 ms after the close: the level ends with all three tasks; a dressed
// figure with both panel puzzles solved leaves the machine finished. (A
// machine whose task is not yet ticked stays where it is.)
void Mgamecontainer2::taskPanelHidden() {
  if (allThree()) {
    lastTaskClosed();
    return;
  }
  if (disguiseOn() && var("puzzle51") >= 1 && var("puzzle52") >= 1) machineDone();
}

void Mgamecontainer2::lastTaskClosed() { armLevelComplete(); }

// ---- the puzzle panel's skip -----------------------------------------------------------------------

void Mgamecontainer2::funskip1Puzzle_1(bool granted) {
  if (granted) {
    puzzleSkipped("puzzle51");
    NProgresscheck();
    if (inScene("zoom51")) {
      solvedBoard();
      after(500, [this] {
        if (gameMc && gameMc->currentLabel() == "zoom51") game().gotoAndStop("zoom1");
      });
    }
  }
  updateCoins();
}

}  // namespace level02

VORTALIS_PACKAGE(setup) {
  vortalis::registerLevelEngine(setup.classes(), setup.name());
  setup.clip<level02::Mgamecontainer2>("Mgamecontainer2");
}
