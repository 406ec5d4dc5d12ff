// Level 6's data: its state fields, its numbers, its item names and the
// scripts of the play clip's labels; and where the level departs from the
// engine: the moves between scenes and their sounds, the look items and the
// removal of used-up ones, the drops, the Saw's task, the sliding blocks' skip.
#include "levels/level06/level06.hpp"

#include "platform/package_api.hpp"
#include "platform/runtime.hpp"

namespace level06 {

namespace {

using platform::Clip;
using platform::DisplayObject;
using platform::Event;
using platform::Value;


// Saved fields of level 6 beyond the ones every level keeps.
constexpr const char* kIntFields[] = {"Gobj3",      "LGobj1",     "LGobj2",     "LGobj3",   "invcount",
                                      "currst",     "sttextvar",  "sttextvar1", "sttextvar2", "sttextvar3"};
constexpr const char* kBooleanFields[] = {"Cplaced1", "Cplaced2"};

}  // namespace

Mgamecontainer6::Mgamecontainer6() {
  declareFields(kIntFields, kBooleanFields);

  // Each step adds 3.6 to an int: 3. The bar is full once both openers are
  // used (progressFinal).
  progressStep = 3.6;
  pcountFromProgress = true;
  musicName = "MsoundBg";
  OverAllTime = 600;
  setItemNames("L6ItemNames");
  stackItems = {0, 9, 11};
  stackCountHidesInDrag = true;
  stackPathNamed = false;
  // Item number to inner view: Tv 4, Tape recorder 10, Steel batons 2 and 5. removeUsedUp() and
  // slotName() use the same numbers directly, so renumbering an item must reach them too.
  closeupItems = {{4, "iner2"}, {10, "iner3"}, {2, "iner4"}, {5, "iner5"}};
  useTestsWholeSlot = true;
  bigViewKeeps = true;
  stackUseSteps = false;
  hintButtonClicks = true;
  roomMoveClicks = false;
  menuSkipsLevel = false;
  closeSound = "Marrowsnd";
  instructionFrames = {{"zoom8", 6}};
  taskTextFrame = 5;
  taskTexts = {"", "L6Task1", "L6Task2", "L6Task3"};
  captionTime = 3500;
  captionRestarts = true;

  // Parallel lists: one index names the same hot spot in both, so 7 is "12" here and "zoom12"
  // below. The blank at 0 makes them count from 1; spots 1 to 7 lie in the first room and 8 to 11
  // in the second.
  main1Arr = Value::array({"", "5", "1", "2", "3", "4", "11", "12", "6", "9", "7", "10"});
  main2Arr = Value::array({"", "zoom5", "zoom1", "zoom2", "zoom3", "zoom4", "zoom11", "zoom12", "zoom6", "zoom9",
                           "zoom7", "zoom10"});
  seeHintArr = Value::array({""});
  // Gives valid indexes 1 to 23 behind the blank. Index 5, set by main1Handler(), is "zoom4" in
  // main2Arr, and index 9, set by main2Handler(), is "zoom9".
  for (int k = 1; k <= 23; ++k) seeHintArr.push(0);
  hintRooms = {"main1", "main2"};
  hintTextFrames = {{"zoom10", 2}, {"zoom8", 3}, {"zoom11", 4}};
  // The keys are the scene and item pairs that itemUseRules() accepts, so a new drop rule needs
  // its entry here as well.
  handPaths = {{{"zoom2", 1}, 11}, {{"zoom4", 3}, 12}, {{"iner2", 7}, 13}, {{"iner3", 7}, 13},
               {{"iner4", 9}, 14}, {{"zoom12", 13}, 17}, {{"zoom12", 15}, 17}, {{"iner5", 11}, 18}};
  glideTime = 900;

  scene("main1", [this] { main1Handler(); });
  scene("main2", [this] { main2Handler(); });
  scene("zoom1", [this] { zoom1Handler(); });
  scene("zoom2", [this] { zoom2Handler(); });
  scene("zoom3", [this] { zoom3Handler(); });
  scene("zoom4", [this] { zoom4Handler(); });
  scene("zoom6", [this] { zoom6Handler(); });
  scene("zoom7", [this] { zoom7Handler(); });
  scene("zoom8", [this] { zoom8Handler(); });
  scene("zoom9", [this] { zoom9Handler(); });
  scene("zoom10", [this] { zoom10Handler(); });
  scene("zoom11", [this] { zoom11Handler(); });
  scene("zoom12", [this] { zoom12Handler(); });
  scene("zoom14", [this] { zoom14Handler(); });
  scene("iner2", [this] { iner2Handler(); });
  scene("iner3", [this] { iner3Handler(); });
  scene("iner4", [this] { iner4Handler(); });
  scene("iner5", [this] { iner5Handler(); });
}

// ---- moves between scenes ----------------------------------------------------------------------

void Mgamecontainer6::zoomFun(Event& e) {
  if (!e.target) return;
  // Name, view and pending item are copied before the engine's zoomFun() runs, because closing a
  // view changes the current label and clearing the pointer zeroes pendingItem_.
  const std::string name = e.target->name;
  const std::string view = game().currentLabel();
  // The pending item of a view's hint, as long as its pointer is still up.
  const int32_t chained = pendingItem_;
  LevelEngine::zoomFun(e);
  if (name != "closeBtn") return;
  // Only the two views whose hint rows call pendingItem() chain on. Closing "iner4" with 4 pending
  // passes; closing it with 0 pending stops here.
  if (!((view == "iner4" && chained == 4) || (view == "iner5" && chained == 10))) return;
  // The level may be gone when the 300 ms are up, so the callback holds a handle and tests it
  // instead of keeping a bare pointer.
  platform::Handle<Mgamecontainer6> self(this);
  after(300, [self, chained] {
    Mgamecontainer6* level = self.get();
    if (!level) return;
    level->invDisNo = chained;
    level->ComeId = 1;
    level->zoomID = 100 + chained;
    level->ShowHintCheckzoom();
  });
}

// Overridden so that whatever clears the pointer, such as a new hint or entering a room, also
// cancels the chained item; otherwise closing "iner4" later would bring up a hint already
// dismissed.
void Mgamecontainer6::GlowVisFalseFun() {
  LevelEngine::GlowVisFalseFun();
  pendingItem_ = 0;
}

void Mgamecontainer6::downFun(Event& e) {
  // A press without the play UI or under the open menu is dropped before invDisNo is touched, so a
  // waiting item hint survives it.
  if (!mcGamePlayUI || hud().child("menuPanel").visible) return;
  // A slot press forgets the item of an item hint in waiting.
  invDisNo = 0;
  LevelEngine::downFun(e);
}

// Relies on the closing view still being the current label, since removeUsedUp() compares it with
// "iner2".
void Mgamecontainer6::closeViewRemovals() { removeUsedUp(game().currentLabel()); }

void Mgamecontainer6::inerwindowfun() {
  removeUsedUp("");
  if (Invbox) Invbox->gotoAndStop(LastFNo);
}

// The Tv leaves only when "iner2" closes or at the start of play. With ipuzzle2 at 2 and puzzle13
// at 1, closing "iner3" keeps it in the bar and closing "iner2" removes it.
void Mgamecontainer6::removeUsedUp(const std::string& closing) {
  const auto v = [this](const char* key) { return var(key); };
  const bool start = closing.empty();
  const bool tvEmpty = v("ipuzzle2") >= 2 && v("puzzle13") >= 1;
  const bool recorderEmpty = v("ipuzzle4") >= 1 && v("ipuzzle8") >= 1;
  if (tvEmpty && (start || closing == "iner2")) visiblefalse(4);
  // The Saw must have cut both the Tv and the recorder. The ipuzzle1 test counts only at the start
  // of play; main2Handler() raises that field to 2.
  if (v("ipuzzle2") >= 2 && v("ipuzzle3") >= 1 && recorderEmpty && (!start || v("ipuzzle1") >= 2)) visiblefalse(7);
  if (recorderEmpty) visiblefalse(10);
  // Below 3 the hint rows still ask for a Magnet (0 or 1) or point at the batons (2), so the pair
  // has to stay until then.
  if (v("ipuzzle6") >= 3) visiblefalse(5);
  if (v("ipuzzle5") >= 3) visiblefalse(2);
  forgetGoneItem();
}

// The box at the bar's foot keeps the item last pressed, but not one that has
// left the bar.
void Mgamecontainer6::forgetGoneItem() {
  if (!Invbox || Invbox->currentFrame() == LastFNo) return;
  // A hidden slot may still stand on its item's frame, so visibility is tested along with the
  // frame. If no visible slot matches, the box goes to LastFNo and the names are refreshed.
  for (int k = 1; k <= 34; ++k)
    if (Clip* s = slot(k); s && s->visible && s->currentFrame() == Invbox->currentFrame()) return;
  Invbox->gotoAndStop(LastFNo);
  nameItems();
}

// ---- drops --------------------------------------------------------------------------------------

void Mgamecontainer6::itemUseRules() {
  Clip* dragged = hmc.get();
  if (!dragged || !gameMc) return;
  const std::string scene = game().currentLabel();
  // A target that is missing or has no child named "hit" counts as not touched, so the drop is
  // ignored.
  auto touchesHit = [&](Clip* target) {
    DisplayObject* zone = target ? target->getChildByName("hit") : nullptr;
    return zone && dragged->hitTestObject(*zone);
  };
  if (scene == "zoom4") {
    Clip* reader = sceneClip("mc4");
    if (touchesHit(reader)) objectHitFunction(3, "puzzle4", reader, "a1", "cardopen", var("puzzle4"));
  } else if (scene == "zoom2") {
    Clip* lock = sceneClip("mc2");
    if (lock && lock->currentLabel() == "a1" && touchesHit(lock))
      objectHitFunction(1, "puzzle2", lock, "a1", "", var("puzzle2"));
  } else if (scene == "iner2") {
    if (Clip* tv = sceneClip("imc2")) objectHitFunction(7, "ipuzzle2", tv, "a1", "", var("ipuzzle2"));
  } else if (scene == "iner3") {
    if (Clip* recorder = sceneClip("imc3")) objectHitFunction(7, "ipuzzle3", recorder, "a1", "radioopen", var("ipuzzle3"));
  } else if (scene == "iner4" || scene == "iner5") {
    const bool first = scene == "iner4";
    const int32_t magnet = first ? 9 : 11;
    const char* key = first ? "ipuzzle5" : "ipuzzle6";
    if (Clip* batons = sceneClip(first ? "imc4" : "imc5")) {
      GobjectHitFunction(magnet, key, batons, "a1", "magnethit", var(key));
      // The pair takes one Magnet at "a1" and one at "a2". var(key) is read afresh here, so this
      // call sees what the first one stored.
      GobjectHitFunction(magnet, key, batons, "a2", "magnethit", var(key));
    }
  } else if (scene == "zoom12") {
    Clip* door = sceneClip("mc12");
    // The Openers go in a fixed order, 13 at "a1" and then 15 at "a2", which is also the order of
    // the last two "zoom12" hint rows.
    if (touchesHit(door)) objectHitFunction(13, "puzzle12", door, "a1", "dridoor", var("puzzle12"));
    if (touchesHit(door)) objectHitFunction(15, "puzzle12", door, "a2", "dridoor", var("puzzle12"));
  }
  forgetGoneItem();
}

// The two Steel batons bear one name; their slots number them.
std::string Mgamecontainer6::slotName(int32_t item) const {
  std::string name = itemName(item);
  // Trailing spaces are cut before the number is added, so "Steel batons " becomes "Steel batons
  // 1" for item 2. The empty test guards back(), which is undefined on an empty string.
  if (item != 2 && item != 5) return name;
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name + (item == 2 ? " 1" : " 2");
}

// Whole-number steps lose their fraction, ten of them adding 30 and not 36, so the end is read
// from the door's own count.
bool Mgamecontainer6::progressFinal() const { return var("puzzle12") >= 2; }

void Mgamecontainer6::landingSteps(int place, int32_t item) {
  LevelEngine::landingSteps(place, item);
  // Taking the Saw completes task 2.
  if (item == 7 && var("tasvar2") < 1) {
    // Set before the panel opens, so a later landing of the same item does not open it again.
    setVar("tasvar2", 1);
    taskappearfun();
  }
}

// ---- the sliding blocks' skip --------------------------------------------------------------------

void Mgamecontainer6::funskip1Puzzle_1(bool granted) {
  if (granted) {
    puzzleSkipped("puzzle20");
    if (inScene("zoom8")) {
      // A block may still be held when the skip is granted, so its move and release handlers are
      // removed before the board plays on.
      endHold();
      if (Clip* b = board()) b->gotoAndPlay(2);
    }
  }
  // Runs for a refused skip too. A granted one also counts if the player has left "zoom8"; only
  // the board's animation is then omitted.
  updateCoins();
}

// ---- shared helpers ------------------------------------------------------------------------------

bool Mgamecontainer6::inScene(const char* label) const { return gameMc && gameMc->currentLabel() == label; }

Clip* Mgamecontainer6::sceneClip(const char* name) const {
  // Gives null for an absent name and for an object that is not a Clip, so callers test the
  // result. Dotted paths such as "mc7.puzz61" are passed to find() as they are.
  return gameMc ? dynamic_cast<Clip*>(gameMc->find(name)) : nullptr;
}

void Mgamecontainer6::hideAt(const char* name) const {
  if (DisplayObject* o = gameMc ? gameMc->find(name) : nullptr) o->visible = false;
}

void Mgamecontainer6::showAt(const char* name) const {
  if (DisplayObject* o = gameMc ? gameMc->find(name) : nullptr) o->visible = true;
}

void Mgamecontainer6::onClick(DisplayObject& target, void (Mgamecontainer6::*method)(Event&)) {
  // Removing the listener takes the same event, object and method, as btn_funpuz32() does to
  // accept a single press.
  target.addEventListener(platform::ev::click, this, method);
}

}  // namespace level06

VORTALIS_PACKAGE(setup) {
  vortalis::registerLevelEngine(setup.classes(), setup.name());
  setup.clip<level06::Mgamecontainer6>("Mgamecontainer6");
}
