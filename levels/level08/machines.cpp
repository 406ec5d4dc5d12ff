// The door of "zoom3", the robot of "zoom6", the machine of "zoom7" and the
// Circuit piece of "zoom11"; the same label scripts drive the rooms' views.
#include "levels/level08/level08.hpp"

#include <string>

namespace level08 {

using platform::Clip;

// ---- the door ---------------------------------------------------------------------------

void Mgamecontainer8::zoom3Handler() {
  enterCloseup("main1");
  Clip& door = game().mc("mc3");
  door.visible = true;
  attachDoor(door);
  door.addFrameScript("s1", [this] { playsoundk("doorop"); });
}

void Mgamecontainer8::attachDoor(Clip& door) {
  onLabel(door, "a1", &Mgamecontainer8::mc3fun1);
  onLabel(door, "a2", &Mgamecontainer8::mc3fun2);
  onLabel(door, "a3", &Mgamecontainer8::mc3fun3);
}

// A state clip resting at its label: input back, the clip stopped, and on to
// `next` when `key` has reached `value`.
Clip* Mgamecontainer8::rest(const char* clip, const char* key, int value, const char* next) {
  enabletrue();
  Clip* c = sceneClip(clip);
  if (!c) return nullptr;
  c->stop();
  if (key && var(key) >= value) {
    c->gotoAndStop(next);
    return nullptr;
  }
  return c;
}

// The door waiting for its wheel or its key says so in its close-up.
void Mgamecontainer8::mc3fun1() {
  if (rest("mc3", "puzzle3", 1, "a2") && inScene("zoom3")) showCaption(11, 1000);
}
void Mgamecontainer8::mc3fun2() {
  if (rest("mc3", "puzzle3", 2, "a3") && inScene("zoom3")) showCaption(11, 1000);
}
void Mgamecontainer8::mc3fun3() { rest("mc3", nullptr, 0, nullptr); }

// ---- the robot --------------------------------------------------------------------------

void Mgamecontainer8::zoom6Handler() {
  enterCloseup("main1");
  Clip& robot = game().mc("mc6");
  attachRobot(robot);
  robot.addFrameScript("s1", [this] { playsoundk("robore"); });
  robot.addFrameScript("s2", [this] { playsoundk("robore"); });
}

void Mgamecontainer8::attachRobot(Clip& robot) {
  onLabel(robot, "a1", &Mgamecontainer8::mc6fun1);
  onLabel(robot, "a2", &Mgamecontainer8::mc6fun2);
  onLabel(robot, "a3", &Mgamecontainer8::mc6fun3);
  onLabel(robot, "a4", &Mgamecontainer8::mc6fun4);
}

void Mgamecontainer8::mc6fun1() { rest("mc6", "puzzle6", 1, "a2"); }
void Mgamecontainer8::mc6fun2() { rest("mc6", "puzzle6", 2, "a3"); }
void Mgamecontainer8::mc6fun3() { rest("mc6", "puzzle6", 3, "a4"); }

void Mgamecontainer8::mc6fun4() {
  Clip* robot = rest("mc6", nullptr, 0, nullptr);
  if (!robot) return;
  Clip* key = platform::childClip(robot, "oc");
  if (key) {
    offerPickup(key, 1, 16, "puzzle29");
  }
  if (var("puzzle29") >= 1 && var("tasvar2") < 1) {
    setVar("tasvar2", 1);
    taskappearfun();
  }
}

// ---- the machine of "zoom7" -------------------------------------------------------------

void Mgamecontainer8::zoom7Handler() {
  enterCloseup("main2");
  Clip& machine = game().mc("mc7");
  attachMachine7(machine);
  for (const char* s : {"s1", "s2", "s3"}) machine.addFrameScript(s, [this] { playsoundk("axe3"); });
}

void Mgamecontainer8::attachMachine7(Clip& machine) {
  onLabel(machine, "a1", &Mgamecontainer8::mc7fun1);
  onLabel(machine, "a2", &Mgamecontainer8::mc7fun2);
}

void Mgamecontainer8::mc7fun1() {
  if (inScene("zoom7")) showCaption(2, 1000);
  rest("mc7", "puzzle7", 1, "a2");
}

void Mgamecontainer8::mc7fun2() {
  Clip* machine = rest("mc7", nullptr, 0, nullptr);
  if (!machine) return;
  rodBack();
  offerPieces(*machine, {{"oc", 4, "puzzle44", &LevelEngine::object_takenfun},
                         {"oc1", 5, "puzzle40", &LevelEngine::object_takenfun2},
                         {"oc2", 11, "puzzle28", &LevelEngine::object_takenfun3},
                         {"oc3", 12, "puzzle60", &LevelEngine::object_takenfun4}},
              true);
}

// Each piece hidden once taken; else, where `armed`, offered to be taken.
void Mgamecontainer8::offerPieces(Clip& holder, std::initializer_list<Piece> pieces, bool armed) {
  for (const Piece& p : pieces) {
    Clip* piece = platform::childClip(&holder, p.clip);
    if (!piece) continue;
    if (var(p.key) >= p.taken)
      piece->visible = false;
    else if (armed)
      (this->*p.take)(piece, p.item, p.key, var(p.key));
  }
}

// The Rod serves both machines: after its first use it comes back until
// both have had it.
void Mgamecontainer8::rodBack() {
  if (var("puzzle7") < 1 || var("puzzle8") < 1) visibletrue(3);
}

// ---- the Circuit piece ------------------------------------------------------------------

void Mgamecontainer8::zoom11Handler() {
  enterCloseup("main2");
  enabletrue();
  offer("mc11", 13, "puzzle11", &LevelEngine::object_takenfun);
}

}  // namespace level08
