// The rooms "main1" and "main2", rebuilt from the state fields on every
// arrival: the alien who leaves once the disguise is gathered, the figure the
// player dresses, the story panel, the robots, and the door to the third room
// that never opens.
#include "levels/level02/level02.hpp"

namespace level02 {

using platform::Clip;
using platform::DisplayObject;
using platform::Event;

bool Mgamecontainer2::disguiseTaken() const {
  return var("puzzle12") >= 1 && var("puzzle14") >= 2 && var("puzzle26") >= 1;
}

bool Mgamecontainer2::disguiseOn() const {
  return var("puzzle40") >= 1 && var("puzzle41") >= 1 && var("puzzle44") >= 1;
}

void Mgamecontainer2::machineDone() {
  if (var("puzzle51") < 1 || var("puzzle52") < 1) return;
  if (Clip* machine = clipAt("mc1")) machine->gotoAndStop(machine->totalFrames());
}

// ---- "main1" ------------------------------------------------------------------------------

void Mgamecontainer2::main1Handler() {
  Clip& play = game();
  enterScene();
  showPlayBar();
  // The figure and the story panel start hidden.
  Clip& alien = play.mc("alien");
  Clip& panel = play.mc("alienpan");
  alien.visible = false;
  panel.visible = false;
  panel.gotoAndStop(1);
  if (Clip* text = platform::childClip(panel, "txt")) showLanguage(*text);
  onPress(panel.child("cbtn"), &Mgamecontainer2::alienmfun);
  // The door beside the terminal and the terminal hold still; their label
  // scripts and the state below set their frames.
  play.mc("mc4").stop();
  play.mc("mc5").stop();
  // The task panel opens on the first arrival.
  if (var("task1") < 1) {
    setVar("task1", 1);
    taskappearfun();
  }
  // The label scripts of the room's clips (the robots take no press and only
  // play their sound), and the progress number brought up to date.
  Clip& galien = play.mc("Galien");
  attach(&galien, "a1", &Mgamecontainer2::Galienfun1);
  attach(&galien, "a2", &Mgamecontainer2::Galienfun2);
  attachCase();
  for (const char* name : {"rob1", "rob2"}) {
    Clip& robot = play.mc(name);
    platform::noPointer(robot);
    attach(&robot, "a1", &Mgamecontainer2::robfun1);
    attach(&robot, "a2", &Mgamecontainer2::robfun1);
  }
  loaderinc();
  hintloadfun();
  attach(&alien, "a1", &Mgamecontainer2::alienfun1);
  attach(&alien, "a2", &Mgamecontainer2::alienfun2);
  attach(&alien, "a3", &Mgamecontainer2::alienfun3);
  attach(&alien, "a4", &Mgamecontainer2::alienfun4);
  attachMachine();
  attachTerminal();
  attachDoor(false);
  // The door beside the terminal stands open once its button has been pressed.
  if (var("puzzle9") >= 1) play.mc("mc4").gotoAndStop("a2");
  machineDone();
  // What has been taken is gone, a view with nothing left in it loses its hot
  // spot, and the dressed figure has left.
  if (var("puzzle31") >= 1) hideAt("obj1");
  if (var("puzzle32") >= 1) hideAt("obj2");
  if (var("puzzle31") >= 1 && var("puzzle32") >= 1) hideAt("zoom3");
  if (var("puzzle3") >= 1) hideAt("mc2.obj4");
  if (var("puzzle4") >= 1) hideAt("mc2.obj5");
  if (var("puzzle3") >= 1 && var("puzzle4") >= 1) hideAt("zoom2");
  if (var("puzzle8") >= 1 && var("puzzle9") >= 1) hideAt("zoom5");
  if (disguiseOn()) alien.visible = false;
  // The machine comes first on the way; the second room opens with the door.
  play.child("zoom1").visible = true;
  play.child("main2").visible = var("puzzle9") >= 1;
  hideAt("Mtxt");
}

void Mgamecontainer2::alienmfun(Event&) {
  hideAt("alienpan");
  GlowVisFalseFun();
}

void Mgamecontainer2::Galienfun1() {
  Clip& galien = game().mc("Galien");
  galien.stop();
  if (var("puzzle54") >= 1) {
    galien.gotoAndStop("a2");
  } else if (disguiseTaken()) {
    game().child("notouch").visible = true;
    galien.gotoAndPlay(2);
    GlowVisFalseFun();
    enablefalse();
  }
}

void Mgamecontainer2::Galienfun2() {
  Clip& play = game();
  play.child("notouch").visible = false;
  Clip& galien = play.mc("Galien");
  galien.stop();
  galien.visible = false;
  if (var("puzzle54") < 1) {
    setVar("puzzle54", 1);
    Clip& panel = play.mc("alienpan");
    panel.gotoAndStop(2);
    if (Clip* text = platform::childClip(panel, "txt")) showLanguage(*text);
    panel.visible = true;
  }
  if (disguiseTaken()) {
    if (!disguiseOn()) play.child("alien").visible = true;
    enabletrue();
  }
}

// ---- the figure ----------------------------------------------------------------------------

namespace {
const char* const kPartKeys[4] = {"", "puzzle40", "puzzle41", "puzzle44"};
}

void Mgamecontainer2::alienfun1() {
  Clip& alien = game().mc("alien");
  // The parts are the same clips on every frame of the figure.
  for (int k = 1; k <= 3; ++k) {
    Clip* part = platform::childClip(alien, "h" + std::to_string(k));
    if (!part) continue;
    part->addFrameScript("a1", [this, k] { alienPart1(k); });
    part->addFrameScript("a2", [this, k] { alienPart2(k); });
  }
  alienStage("puzzle40", "a2");
}

// Each stage of the figure passes on to the next one once its part is on.
void Mgamecontainer2::alienStage(const char* key, const char* next) {
  enabletrue();
  Clip& alien = game().mc("alien");
  alien.stop();
  if (!key)
    alien.visible = false;
  else if (var(key) >= 1)
    alien.gotoAndStop(next);
  machineDone();
}

void Mgamecontainer2::alienfun2() { alienStage("puzzle41", "a3"); }
void Mgamecontainer2::alienfun3() { alienStage("puzzle44", "a4"); }
void Mgamecontainer2::alienfun4() { alienStage(nullptr, nullptr); }

void Mgamecontainer2::alienPart1(int k) {
  if (!inScene("main1")) return;
  Clip* part = clipAt("alien.h" + std::to_string(k));
  if (!part) return;
  part->stop();
  if (var(kPartKeys[k]) >= 1) part->gotoAndStop("a2");
  machineDone();
}

void Mgamecontainer2::alienPart2(int k) {
  if (!inScene("main1")) return;
  Clip* part = clipAt("alien.h" + std::to_string(k));
  if (!part) return;
  part->stop();
  enabletrue();
  if (disguiseOn()) {
    Clip& alien = game().mc("alien");
    alien.visible = false;
    game().child("zoom1").visible = true;
    alien.gotoAndStop("a4");
    if (var("tasvar1") < 1) {
      if (k == 1) {
        enablefalse();
        after(300, [this] {
          if (var("tasvar1") < 1) showTask(1);
          enabletrue();
        });
      } else {
        showTask(1);
      }
    }
  }
  machineDone();
}

void Mgamecontainer2::robfun1() {
  if (!pausevar) playsoundk("grobot");
}

// ---- "main2" ------------------------------------------------------------------------------

void Mgamecontainer2::main2Handler() {
  Clip& play = game();
  enterScene();
  showPlayBar();
  // The keypad door, the cabinet, the door to the third room and the pop-up
  // hold still.
  for (const char* name : {"mc14", "mc17", "door2", "pop2"}) play.mc(name).stop();
  // Every arrival counts these as done, whether or not their views were
  // opened.
  setVar("puzzle18", 1);
  setVar("puzzle19", 1);
  setVar("puzzle1k", 1);
  if (var("puzzle22") < 1) setVar("puzzle22", 1);
  if (var("puzzle15") < 1) setVar("puzzle15", 1);
  // Hidden on every arrival: the hot spots "zoom18", "zoom19" and "zoom21",
  // the way into the third room, and the pop-up with its button.
  for (const char* name : {"zoom18", "zoom19", "zoom21", "door2.main3", "pop2", "cbtn"}) hideAt(name);
  showLanguage(play.mc("pop2"));
  // The progress number brought up to date.
  loaderinc();
  hintloadfun();
  // The label scripts of the room's clips; the rockets take no press and only
  // play their sound.
  attach(&play.mc("door2"), "a1", &Mgamecontainer2::door2fun1);
  for (const char* name : {"rocket1", "rocket2"}) {
    Clip& rocket = play.mc(name);
    platform::noPointer(rocket);
    attach(&rocket, "s1", &Mgamecontainer2::rockets1fun1);
  }
  attachGlassDoor();
  attachDrawer();
  attachCupboard();
  // The keypad door and the cabinet stand open once their codes are in, the
  // drawer once it has been pulled; what was taken from behind the glass door
  // is gone.
  if (var("puzzle13") >= 1) play.mc("mc14").gotoAndStop("a2");
  if (var("puzzle16") >= 1) play.mc("mc17").gotoAndStop("a2");
  if (var("puzzle23") >= 1) play.mc("mc23").gotoAndStop("a2");
  if (var("puzzle11") >= 1) hideAt("mc11.obj6");
  if (var("puzzle12") >= 1) hideAt("mc11.obj7");
  // The open door and cabinet seen from the room no longer hold what was taken.
  if (var("puzzle14") >= 2) hideAt("mc14.obj8");
  if (var("puzzle29") >= 1) hideAt("mc14.obj15");
  if (var("puzzle17") >= 2) hideAt("mc17.obj9");
  // The hint passes over the picture "zoom22" once it has been seen, and over
  // the keypad door "zoom14" once it is open, its picture seen and item 8
  // taken.
  if (var("puzzle22") >= 1) seeHintArr.setAt(8, 1);
  if (var("puzzle13") >= 1 && var("puzzle15") >= 1 && var("puzzle14") >= 2) seeHintArr.setAt(9, 1);
  // A view with nothing left to do in it loses its hot spot.
  if (var("puzzle18") >= 1) hideAt("zoom18");
  if (var("puzzle20") >= 1) hideAt("zoom19");
  if (var("puzzle26") >= 1) hideAt("zoom24");
  if (var("puzzle23") >= 1 && var("puzzle25") >= 1) hideAt("zoom22");
  if (var("puzzle11") >= 1 && var("puzzle12") >= 1) hideAt("zoom11");
  if (var("puzzle14") >= 2 && var("puzzle29") >= 1) hideAt("zoom14");
  if (var("puzzle17") >= 2) hideAt("zoom17");
  if (var("puzzle24") >= 1 && var("puzzle21") >= 1) hideAt("zoom23");
  hideAt("Mtxt");
}

void Mgamecontainer2::door2fun1() {
  enabletrue();
  game().mc("door2").stop();
}

void Mgamecontainer2::rockets1fun1() { playsoundk("drones"); }

}  // namespace level02
