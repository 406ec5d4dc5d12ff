// The close-ups "zoom1" to "zoom8" (the nine-dot panel "zoom7" has a file of
// its own) and the plain labels.
//
// A close-up shows one state clip whose labelled states carry the scripts
// below. Every arrival rebuilds the view from the state fields, so a resumed
// game shows each close-up as its fields describe. The room shows small views
// of the toolbox, the dial box, the lock panel and the sliding panel under the
// same names and attaches the same scripts to them; the steps that belong to
// a close-up act only while that close-up is the scene on screen.
#include <string>
#include <string_view>
#include <vector>

#include "levels/level01/level01.hpp"

namespace level01 {

using platform::Clip;
using platform::DisplayObject;
using platform::Event;
using platform::Value;

namespace {

// The frames at which the tutorial shows its hand over the lock's dials 1, 2
// and 3.
constexpr int32_t kHandFrames[] = {10, 15, 6};


struct StateScript {
  const char* label;
  void (Mgamecontainer1::*script)();
};

struct StateClip {
  const char* name;
  std::vector<StateScript> scripts;
};

using M = Mgamecontainer1;

// The state scripts of each state clip, by label.
const StateClip kStateClips[] = {
    {"mc2", {{"a1", &M::mc2fun1}, {"a2", &M::mc2fun2}, {"a3", &M::mc2fun3}}},
    {"mc3",
     {{"a1", &M::mc3fun1},
      {"a2", &M::mc3fun2},
      {"a3", &M::mc3fun3},
      {"a4", &M::mc3fun4},
      {"a5", &M::mc3fun5},
      {"a6", &M::mc3fun6},
      {"a7", &M::mc3fun8}}},
    {"mc4", {{"a1", &M::mc4fun1}, {"a2", &M::mc4fun2}, {"a3", &M::mc4fun3}}},
    {"mc5", {{"a1", &M::mc5fun1}, {"a2", &M::mc5fun2}, {"a5", &M::mc5fun5}}},
    {"mc6", {{"a1", &M::mc6fun1}, {"a2", &M::mc6fun2}, {"a3", &M::mc6fun3}, {"a4", &M::mc6fun4}, {"a5", &M::mc6fun5}}},
    {"mc8", {{"a1", &M::mc8fun1}, {"a2", &M::mc8fun2}}},
};

}  // namespace

// ---- shared steps ---------------------------------------------------------------------

bool Mgamecontainer1::inScene(const char* label) const { return game().currentLabel() == label; }

Clip& Mgamecontainer1::stateClip(const char* name) const { return game().mc(name); }

// A label the clip lacks takes no script.
void Mgamecontainer1::attachStates(const char* name) {
  Clip& clip = stateClip(name);
  for (const StateClip& c : kStateClips) {
    if (std::string_view(c.name) != name) continue;
    for (const StateScript& s : c.scripts) {
      void (Mgamecontainer1::*script)() = s.script;
      clip.addFrameScript(s.label, [this, script] { (this->*script)(); });
    }
  }
}

void Mgamecontainer1::closeupEntry() {
  enterZoom("main1");
  playsound("Mpasscurrent");
}

// The room's small views carry the close-ups' scripts too.
void Mgamecontainer1::closeupRoomScripts() {
  for (const char* name : {"mc8", "mc6", "mc4", "mc3"}) attachStates(name);
}

// ---- the Opener, "zoom1" -----------------------------------------------------------------

void Mgamecontainer1::zoom1Handler() {
  closeupEntry();
  DisplayObject& opener = game().child("mc1");
  if (var("puzzle1") >= 1) {
    opener.visible = false;
    closecheck = true;
    return;
  }
  MFun1();
  object_takenfun(dynamic_cast<Clip*>(&opener), 1, "puzzle1", var("puzzle1"));
  setVar("Tutorial_Var", 2);
  if (var("puzzle8") == 2 && flag("StTutorial") && !tutorialOver()) HintCountFun1();
}

// ---- the locker, "zoom2" -----------------------------------------------------------------

void Mgamecontainer1::zoom2Handler() {
  closeupEntry();
  attachStates("mc2");
}

void Mgamecontainer1::mc2fun1() {
  Clip& locker = stateClip("mc2");
  locker.stop();
  enabletrue();
  if (var("puzzle2") == 0) MFun2();
  showLanguage(locker.mc("txt"));
  if (var("puzzle2") >= 1) locker.gotoAndStop("a2");
}

void Mgamecontainer1::mc2fun3() {
  Clip& locker = stateClip("mc2");
  playsound("Mtool_box");
  showLanguage(locker.mc("txt"));
  if (inScene("zoom2")) hintnewvar = true;
  if (var("puzzle2") >= 1) locker.gotoAndStop("a2");
}

void Mgamecontainer1::mc2fun2() {
  Clip& locker = stateClip("mc2");
  locker.stop();
  enabletrue();
  Clip& screwDriver = locker.mc("oc");
  offerPickup(&screwDriver, 1, 2, "puzzle2", 2);
  showLanguage(locker.mc("txt"));
}

// ---- the toolbox, "zoom3" ----------------------------------------------------------------

void Mgamecontainer1::zoom3Handler() {
  closeupEntry();
  attachStates("mc3");
}

void Mgamecontainer1::mc3fun1() {
  enabletrue();
  if (!inScene("zoom3")) return;
  Clip& box = stateClip("mc3");
  box.stop();
  if (var("puzzle3") >= 1)
    box.gotoAndStop("a2");
  else
    MFun43();
}

void Mgamecontainer1::mc3fun2() {
  Clip& box = stateClip("mc3");
  box.stop();
  enabletrue();
  if (var("puzzle3") == 1) {
    if (inScene("zoom3")) game().gotoAndStop("zoom51");
  } else if (var("puzzle3") == 2) {
    box.gotoAndPlay("a2");
  }
}

void Mgamecontainer1::mc3fun3() {
  stateClip("mc3").stop();
  enabletrue();
}

void Mgamecontainer1::mc3fun4() { playsound("Mtool_boxopen"); }
void Mgamecontainer1::mc3fun5() { playsound("Mtool_boxopen"); }
void Mgamecontainer1::mc3fun6() { playsound("Mtool_boxopen"); }
void Mgamecontainer1::mc3fun8() { playsound("Mtool_boxopen"); }

// ---- the dial box, "zoom4" ---------------------------------------------------------------

void Mgamecontainer1::zoom4Handler() {
  closeupEntry();
  attachStates("mc4");
}

void Mgamecontainer1::mc4fun1() {
  if (var("puzzle4") == 0) setVar("puzzle4", 1);
  enabletrue();
  if (!inScene("zoom4")) return;
  Clip& box = stateClip("mc4");
  box.stop();
  box.gotoAndStop("a2");
}

void Mgamecontainer1::mc4fun2() {
  Clip& box = stateClip("mc4");
  box.stop();
  enabletrue();
  for (int k = 1; k <= 6; ++k)
    if (Clip* dial = childClip(&box, "N" + std::to_string(k))) dial->stop();
  if (var("puzzle4") == 1) {
    if (inScene("zoom4")) game().gotoAndStop("zoom52");
  } else if (var("puzzle4") == 2) {
    box.gotoAndStop("a3");
  }
}

// Solved: the small dials stand at the symbols that solved the puzzle.
void Mgamecontainer1::mc4fun3() {
  Clip& box = stateClip("mc4");
  box.stop();
  enabletrue();
  for (int k = 1; k <= 6; ++k)
    if (Clip* dial = childClip(&box, "N" + std::to_string(k))) dial->gotoAndStop(DcheckArr[k]);
}

// ---- the monitor, "zoom5" ----------------------------------------------------------------

void Mgamecontainer1::zoom5Handler() {
  closeupEntry();
  attachStates("mc5");
}

void Mgamecontainer1::mc5fun1() {
  Clip& monitor = stateClip("mc5");
  monitor.stop();
  enabletrue();
  if (var("puzzle5") >= 1)
    monitor.gotoAndStop("a2");
  else
    Click_Movefun(&monitor, "puzzle5", "a1", "monitor", var("puzzle5"));
  if (inScene("zoom5")) hintnewvar = true;
}

// Switched on, the monitor shows its clue at once.
void Mgamecontainer1::mc5fun2() {
  stateClip("mc5").gotoAndStop("a5");
  if (inScene("zoom5")) hintnewvar = true;
}

void Mgamecontainer1::mc5fun5() {
  Clip& monitor = stateClip("mc5");
  monitor.stop();
  showLanguage(monitor.mc("txt"));
  if (var("puzzle5") < 4) setVar("puzzle5", 4);
  if (var("puzzle27") != 1) setVar("puzzle27", 1);
  enabletrue();
  if (inScene("zoom5")) hintnewvar = true;
}

// ---- the lock panel, "zoom6" -------------------------------------------------------------

void Mgamecontainer1::zoom6Handler() {
  closeupEntry();
  attachStates("mc6");
}

void Mgamecontainer1::mc6fun1() {
  Clip& panel = stateClip("mc6");
  panel.stop();
  enabletrue();
  if (var("puzzle6") >= 1)
    panel.gotoAndStop("a2");
  else
    Click_Movefun(&panel, "puzzle6", "a1", "monitor", var("puzzle6"));
}

void Mgamecontainer1::mc6fun2() {
  Clip& panel = stateClip("mc6");
  panel.stop();
  enabletrue();
  for (const char* text : {"txt", "txt1"})
    if (Clip* t = childClip(&panel, text)) showLanguage(*t);
  if (var("puzzle27") < 1) MFun70();
  for (const char* pointer : {"hint", "handmc"})
    if (DisplayObject* p = panel.getChildByName(pointer)) p->visible = false;
  if (var("puzzle6") >= 2) {
    panel.gotoAndStop("a3");
  } else if (inScene("zoom6")) {
    hintnewvar = true;
    // Three dials that are their own buttons; the code is taken only once
    // the clue on the monitor has been read.
    openLock(&panel, 3, "puzzle6", Value::array({0, 2, 3, 4}), "puzzle27", "a2", "a", "Marrowsnd",
             childClip(&panel, "lock1"), var("puzzle6"), "a2", "a");
  }
}

void Mgamecontainer1::mc6fun3() {
  Clip& panel = stateClip("mc6");
  panel.stop();
  enabletrue();
  if (inScene("zoom6")) hintnewvar = true;
  if (var("puzzle6") >= 3)
    panel.gotoAndStop("a4");
  else
    Click_Movefun(&panel, "puzzle6", "a1", "monitor", var("puzzle6"));
}

void Mgamecontainer1::mc6fun4() {
  stateClip("mc6").gotoAndStop("a5");
  if (inScene("zoom6")) hintnewvar = true;
}

void Mgamecontainer1::mc6fun5() {
  Clip& panel = stateClip("mc6");
  panel.stop();
  if (Clip* text = childClip(&panel, "txt")) showLanguage(*text);
  enabletrue();
  if (var("puzzle6") != 4) setVar("puzzle6", 4);
  if (inScene("zoom6")) hintnewvar = true;
}

void Mgamecontainer1::clk_fun(Event& e) {
  LevelEngine::clk_fun(e);
  if (tutorialOver()) return;
  auto* panel = dynamic_cast<Clip*>(game().getChildByName("mc6"));
  DisplayObject* hand = panel ? panel->getChildByName("handmc") : nullptr;
  if (!hand) return;
  bool marked = true;
  for (int k = 1; k <= 3; ++k) {
    Clip* dial = childClip(panel, "a" + std::to_string(k));
    marked = marked && dial && dial->currentFrame() == kHandFrames[k - 1];
  }
  hand->visible = marked;
}

// ---- the sliding panel, "zoom8" ----------------------------------------------------------

void Mgamecontainer1::zoom8Handler() {
  enterZoom("main1");
  if (var("puzzle8") != 2) {
    if (auto* marker = dynamic_cast<Clip*>(game().getChildByName("Fmc1"))) {
      marker->mouseEnabled = false;
      marker->mouseChildren = false;
      if (hintGlow) marker->addChild(hintGlow);
    }
  }
  attachStates("mc8");
}

void Mgamecontainer1::mc8fun1() {
  Clip& slide = stateClip("mc8");
  slide.stop();
  enabletrue();
  if (var("puzzle8") >= 1)
    slide.gotoAndStop("a2");
  else
    Click_Movefun(&slide, "puzzle8", "a1", "Mslide", var("puzzle8"));
  if (Clip* text = childClip(&slide, "txt")) showLanguage(*text);
}

// Slid open: 200 ms later back to the room, where the character enters.
void Mgamecontainer1::mc8fun2() {
  Clip& slide = stateClip("mc8");
  slide.stop();
  enabletrue();
  if (DisplayObject* marker = game().getChildByName("Fmc1")) marker->visible = false;
  if (Clip* text = childClip(&slide, "txt")) showLanguage(*text);
  if (var("puzzle8") != 1) return;
  enablefalse();
  after(200, [this] {
    enabletrue();
    setVar("puzzle8", 2);
    game().gotoAndStop("main1");
  });
}

// ---- the plain labels --------------------------------------------------------------------

void Mgamecontainer1::zoom10Handler() { enterZoom("main1"); }
void Mgamecontainer1::zoom11Handler() { enterZoom("main1"); }

// A hotspot named after one of these labels opens the tile or the dial puzzle.
void Mgamecontainer1::zoom12Handler() {
  enterScene();
  game().gotoAndStop("zoom51");
}

void Mgamecontainer1::zoom13Handler() {
  enterScene();
  game().gotoAndStop("zoom52");
}

void Mgamecontainer1::main2Handler() { enterScene(); }
void Mgamecontainer1::main3Handler() { enterScene(); }

}  // namespace level01
