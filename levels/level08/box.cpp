// The box of "zoom5": opened by a tap, filled with the nine metal pieces,
// each in a slot of its own; the machine of "zoom8" taking the Rod.
#include "levels/level08/level08.hpp"

#include <string>

namespace level08 {

using platform::Clip;

void Mgamecontainer8::zoom5Handler() {
  enterCloseup("main1");
  Clip& box = game().mc("mc5");
  onLabel(box, "a1", &Mgamecontainer8::mc5fun1);
  onLabel(box, "a2", &Mgamecontainer8::mc5fun2);
  onLabel(box, "a3", &Mgamecontainer8::mc5fun3);
  box.addFrameScript("s1", [this] { playsoundk("coinmo"); });
}

void Mgamecontainer8::mc5fun1() {
  videoID1 = 1;
  Clip* box = rest("mc5", "puzzle5", 1, "a2");
  if (box && atScene("zoom5")) Click_Movefun(box, "puzzle5", "a1", "Mslide", var("puzzle5"));
}

void Mgamecontainer8::mc5fun2() {
  Clip* box = rest("mc5", "puzzle5", 2, "a3");
  if (box && fillSlots(*box)) {
    setVar("puzzle5", 2);
    box->gotoAndStop("a3");
  }
}

void Mgamecontainer8::mc5fun3() { rest("mc5", nullptr, 0, nullptr); }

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
  if (!atScene("zoom5") || target.name != "mc5") {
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

void Mgamecontainer8::mc8fun1() { rest("mc8", "puzzle8", 1, "a2"); }

void Mgamecontainer8::mc8fun2() {
  Clip* machine = rest("mc8", "puzzle53", 1, "a3");
  if (machine) rodBack();
}

void Mgamecontainer8::mc8fun3() { rest("mc8", nullptr, 0, nullptr); }

}  // namespace level08
