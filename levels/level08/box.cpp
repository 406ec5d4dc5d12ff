// The box of "zoom5": opened by a tap, filled with the nine metal pieces,
// each in a slot of its own; the machine of "zoom8" taking the Rod.
#include "levels/level08/level08.hpp"

#include <string>

#include "platform/runtime.hpp"

namespace level08 {

using platform::Clip;
using platform::Event;

void Mgamecontainer8::zoom5Handler() {
  enterCloseup("main1");
  Clip& box = game().mc("mc5");
  onLabel(box, "a1", &Mgamecontainer8::mc5fun1);
  onLabel(box, "a2", &Mgamecontainer8::mc5fun2);
  onLabel(box, "a3", &Mgamecontainer8::mc5fun3);
  onLabel(box, "a4", &Mgamecontainer8::mc5fun4);
  onLabel(box, "a5", &Mgamecontainer8::mc5fun5);
  box.addFrameScript("s1", [this] { playsoundk("coinmo"); });
}

void Mgamecontainer8::mc5fun1() {
  videoID1 = 1;
  Clip* box = rest("mc5", "puzzle5", 1, "a2");
  if (box && inScene("zoom5")) Click_Movefun(box, "puzzle5", "a1", "Mslide", var("puzzle5"));
}

void Mgamecontainer8::mc5fun2() {
  Clip* box = rest("mc5", "puzzle5", 2, "a3");
  if (box && fillSlots(*box)) {
    setVar("puzzle5", 2);
    box->gotoAndStop("a3");
  }
}

// ---- the nine-tile puzzle ----------------------------------------------------------------

void Mgamecontainer8::mc5fun3() {
  enabletrue();
  Clip* box = sceneClip("mc5");
  if (!box || !inScene("zoom5")) return;
  box->stop();
  showCaption(9, 1000);
  if (var("puzzle31") >= 1) {
    box->gotoAndStop("a4");
    return;
  }
  startTiles(boxTiles, *box);
}

void Mgamecontainer8::onclcikRRRt(Event& e) { tapTile(boxTiles, e); }

void Mgamecontainer8::CheckFFunFin() { checkTiles(boxTiles); }

void Mgamecontainer8::boxSolved() {
  setVar("puzzle31", 1);
  if (Clip* box = sceneClip("mc5")) box->gotoAndStop("a4");
}

// The panel's reset: through a pass-through scene that starts the puzzle afresh.
platform::Listener Mgamecontainer8::resetThrough(const char* pass) {
  platform::Handle<Mgamecontainer8> self(this);
  return [self, pass](Event&) {
    if (Mgamecontainer8* level = self.get()) {
      level->playsound("Marrowsnd");
      level->game().gotoAndStop(pass);
    }
  };
}

void Mgamecontainer8::funskip1Puzzle_1(bool granted) {
  if (granted) {
    puzzleSkipped("puzzle31");
    if (inScene("zoom5"))
      if (Clip* box = sceneClip("mc5")) box->gotoAndPlay("a4");
  }
  updateCoins();
}

// ---- the opening and the Power switch ------------------------------------------------------

void Mgamecontainer8::mc5fun4() {
  enabletrue();
  Clip* box = sceneClip("mc5");
  if (!box) return;
  box->stop();
  showPlayBar();
  if (var("puzzle31") >= 1 && var("puzzle50") == 0) {
    setVar("puzzle50", 1);
    enablefalse();
    box->play();
  } else if (var("puzzle50") >= 1) {
    box->gotoAndStop("a5");
  }
}

void Mgamecontainer8::mc5fun5() {
  enabletrue();
  Clip* box = sceneClip("mc5");
  if (!box) return;
  box->stop();
  showPlayBar();
  offerPickup(platform::childClip(box, "oc"), 1, 17, "puzzle30");
}

// Metal piece id j + 3 sits in slot 10 - j at frame j; frame 10 is an empty
// slot. True when every slot holds its piece.
bool Mgamecontainer8::fillSlots(Clip& box) const {
  bool full = true;
  for (int j = 1; j <= 9; ++j) {
    Clip* cell = platform::childClip(box, "a" + std::to_string(10 - j));
    bool in = var("Fpuzzle" + std::to_string(j)) >= 1;
    if (cell) cell->gotoAndStop(in ? j : 10);
    full = full && in;
  }
  return full;
}

// A metal piece fills its slot of the box: the box plays nothing, and the
// ninth piece turns it into the tile puzzle.
void Mgamecontainer8::targetUsed(Clip& target, const std::string& label) {
  if (!inScene("zoom5") || target.name != "mc5") {
    LevelEngine::targetUsed(target, label);
    return;
  }
  enabletrue();
  if (fillSlots(target)) {
    setVar("puzzle5", 2);
    target.gotoAndStop("a3");
  }
}

// ---- the machine of "zoom8" -------------------------------------------------------------

void Mgamecontainer8::zoom8Handler() {
  enterCloseup("main2");
  Clip& machine = game().mc("mc8");
  attachMachine8(machine);
  for (const char* s : {"s1", "s2", "s3"}) machine.addFrameScript(s, [this] { playsoundk("axe3"); });
}

void Mgamecontainer8::attachMachine8(Clip& machine) {
  onLabel(machine, "a1", &Mgamecontainer8::mc8fun1);
  onLabel(machine, "a2", &Mgamecontainer8::mc8fun2);
  onLabel(machine, "a3", &Mgamecontainer8::mc8fun3);
}

// The way to the switch panel, with its name, shows while the machine rests
// with the Rod in.
void Mgamecontainer8::switchWay(bool shown) {
  showNamed("zoom18", shown);
  showNamed("tag_switches", shown);
}

void Mgamecontainer8::mc8fun1() {
  if (inScene("zoom8")) {
    switchWay(false);
    showCaption(2, 1000);
  }
  rest("mc8", "puzzle8", 1, "a2");
}

void Mgamecontainer8::mc8fun2() {
  Clip* machine = rest("mc8", "puzzle53", 1, "a3");
  if (!machine) return;
  rodBack();
  if (inScene("zoom8")) switchWay(true);
}

void Mgamecontainer8::mc8fun3() {
  if (inScene("zoom8")) switchWay(false);
  Clip* machine = rest("mc8", nullptr, 0, nullptr);
  Clip* press = machine ? platform::childClip(machine, "press1") : nullptr;
  if (!press) return;
  onLabel(*press, "a1", &Mgamecontainer8::press1fun1);
  onLabel(*press, "a2", &Mgamecontainer8::press1fun2);
  press->addFrameScript("s1", [this] { playsoundk("doorop"); });
}

// The press opens on a tap, in the close-up only; its five pieces are taken there.
void Mgamecontainer8::press1fun1() {
  enabletrue();
  Clip* press = platform::childClip(sceneClip("mc8"), "press1");
  if (!press) return;
  press->stop();
  if (var("puzzle52") >= 1)
    press->gotoAndStop("a2");
  else if (inScene("zoom8"))
    Click_Movefun(press, "puzzle52", "a1", "Mslide", var("puzzle52"));
}

void Mgamecontainer8::press1fun2() {
  enabletrue();
  Clip* press = platform::childClip(sceneClip("mc8"), "press1");
  if (!press) return;
  press->stop();
  if (Clip* wheel = platform::childClip(press, "wheel")) wheel->gotoAndStop("a2");
  offerPieces(*press, {{"oc", 10, "puzzle8", &LevelEngine::object_takenfun, 2},
                       {"oc1", 9, "puzzle41", &LevelEngine::object_takenfun2},
                       {"oc2", 8, "puzzle55", &LevelEngine::object_takenfun3},
                       {"oc3", 7, "puzzle61", &LevelEngine::object_takenfun4},
                       {"oc4", 6, "puzzle32", &LevelEngine::object_takenfun5}},
              inScene("zoom8"));
}

}  // namespace level08
