// The welding machine: its close-up "zoom4" and the chain of states of its
// clip `mc4` (three welds with the fuelled gun, the pipe puzzle, the gate
// wall, the laser puzzle and the pipe), which the first room's small view of
// the machine runs as well.
#include "levels/level09/level09.hpp"

namespace level09 {

using platform::Clip;
using platform::Event;

namespace {

// The machine's state scripts by label.
constexpr std::pair<const char*, void (Mgamecontainer9::*)()> kMachineStates[] = {
    {"a1", &Mgamecontainer9::mc4fun1}, {"a2", &Mgamecontainer9::mc4fun2}, {"a3", &Mgamecontainer9::mc4fun3},
    {"a4", &Mgamecontainer9::mc4fun4}, {"a5", &Mgamecontainer9::mc4fun5}, {"a6", &Mgamecontainer9::mc4fun6},
    {"a7", &Mgamecontainer9::mc4fun7}, {"a9", &Mgamecontainer9::mc4fun9}, {"a10", &Mgamecontainer9::mc4fun10},
};

}  // namespace

void Mgamecontainer9::armMachine(Clip& machine) {
  for (auto [label, script] : kMachineStates) onLabel(machine, label, script);
}

void Mgamecontainer9::zoom4Handler() {
  enterZoom("main1");
  playsound("Mpasscurrent");
  showPlayBar();
  if (Clip* panel = sceneClip("puzdemo")) {
    panel->visible = var("ipuzzle15") < 1;
    if (panel->visible)
      if (platform::DisplayObject* close = panel->getChildByName("cbtn")) onPress(*close, &Mgamecontainer9::clfun);
  }
  Clip& machine = game().mc("mc4");
  stopWheel();
  armMachine(machine);
  // The welds' arcs and the gate's air, each cut at the end of its run.
  for (const char* label : {"s1", "s2", "s3"}) machine.addFrameScript(label, [this] { playsoundk("arcw"); });
  machine.addFrameScript("s4", [this] { playsoundk("air"); });
  for (const char* label : {"ss1", "ss2", "ss3", "ss4"}) machine.addFrameScript(label, [this] { stopSound(); });
}

void Mgamecontainer9::clfun(Event&) {
  if (var("ipuzzle15") < 1) setVar("ipuzzle15", 1);
  showNamed("puzdemo", false);
}

void Mgamecontainer9::stopWheel() {
  if (Clip* machine = sceneClip("mc4"))
    if (Clip* handle = childClip(machine, "handle1"))
      if (Clip* wheel = childClip(handle, "wheel")) wheel->stop();
}

// A state reached: input back, the machine and its wheel still.
Clip* Mgamecontainer9::machineAt() {
  Clip* machine = sceneClip("mc4");
  rest(machine);
  stopWheel();
  return machine;
}

// The run from this state to the next one, shown with input off.
void Mgamecontainer9::machineRuns(Clip& machine) {
  enablefalse();
  machine.play();
}

void Mgamecontainer9::mc4fun1() {
  Clip* machine = machineAt();
  if (machine && var("puzzle16") == 1) machine->gotoAndStop("a2");
}

void Mgamecontainer9::mc4fun2() {
  Clip* machine = machineAt();
  if (!machine) return;
  if (var("puzzle4") >= 1 && var("puzzle29") < 1) machineRuns(*machine);
  else if (var("puzzle4") >= 1) machine->gotoAndStop("a3");
  else if (inScene("zoom4")) MFun3();
}

// Weld 1 done: the gun comes back once; then the pipe puzzle.
void Mgamecontainer9::mc4fun3() {
  Clip* machine = machineAt();
  if (!machine) return;
  if (var("puzzle29") < 1) {
    setVar("puzzle29", 1);
    visibletrue(8);
  }
  if (var("puzzle5") >= 1 && var("puzzle38") < 1) machineRuns(*machine);
  else if (var("puzzle5") >= 1) machine->gotoAndStop("a4");
}

void Mgamecontainer9::mc4fun4() {
  Clip* machine = machineAt();
  if (!machine) return;
  setVar("puzzle38", 1);
  if (var("puzzle4") >= 2) machine->gotoAndStop("a5");
  else if (platform::DisplayObject* gate = machine->getChildByName("gatewall")) onPress(*gate, &Mgamecontainer9::gatefun);
}

void Mgamecontainer9::mc4fun5() {
  Clip* machine = machineAt();
  if (!machine) return;
  if (var("puzzle40") >= 1 && var("puzzle33") < 1) machineRuns(*machine);
  else if (var("puzzle33") >= 1) machine->gotoAndStop("a6");
}

// Weld 2 done: the gun comes back once; then the laser puzzle.
void Mgamecontainer9::mc4fun6() {
  Clip* machine = machineAt();
  if (!machine) return;
  if (var("puzzle33") < 1) {
    setVar("puzzle33", 1);
    visibletrue(8);
  }
  if (var("puzzle6") >= 1 && var("puzzle51") < 1) machineRuns(*machine);
  else if (var("puzzle51") >= 1) machine->gotoAndStop("a7");
}

void Mgamecontainer9::mc4fun7() {
  Clip* machine = machineAt();
  if (!machine) return;
  if (var("puzzle51") < 1) setVar("puzzle51", 1);
  if (var("puzzle44") >= 1) machine->gotoAndStop("a9");
  else if (platform::DisplayObject* pipe = machine->getChildByName("pipe")) onPress(*pipe, &Mgamecontainer9::pipefun);
}

void Mgamecontainer9::mc4fun9() {
  Clip* machine = sceneClip("mc4");
  rest(machine);
  if (!machine) return;
  if (var("puzzle41") >= 1) machine->gotoAndStop(machine->totalFrames());
  else if (inScene("zoom4")) MFun3();
}

// The last weld done: task 3, and the machine's own way out.
void Mgamecontainer9::mc4fun10() {
  Clip* machine = sceneClip("mc4");
  if (!machine) return;
  machine->stop();
  markTask("tasvar3");
  if (platform::DisplayObject* last = machine->getChildByName("last")) onPress(*last, &Mgamecontainer9::lastfun);
}

void Mgamecontainer9::gatefun(Event&) {
  playsoundk("water");
  GlowVisFalseFun();
  stopWheel();
  setVar("puzzle4", 2);
  NProgresscheck();
  Clip* machine = sceneClip("mc4");
  if (!machine) return;
  if (var("puzzle40") < 1) machineRuns(*machine);
  else machine->gotoAndStop("a5");
}

void Mgamecontainer9::pipefun(Event&) {
  playsoundk("pipe");
  GlowVisFalseFun();
  enablefalse();
  stopWheel();
  setVar("puzzle44", 1);
  NProgresscheck();
  Clip* machine = sceneClip("mc4");
  if (!machine) return;
  if (var("puzzle41") < 1) machine->play();
  else machine->gotoAndStop("a9");
  game().gotoAndStop("zoom7");
}

void Mgamecontainer9::lastfun(Event&) {
  GlowVisFalseFun();
  NProgresscheck();
  removel();
  after(1000, [this] { game().gotoAndStop("cong"); });
}

}  // namespace level09
