// The views: the machine "zoom1", the glass case "zoom2", the Knife and the
// Divider "zoom3", the terminal "zoom5" with the door beside it and its button
// "zoom7"; the cabinets, the keypad door and the pictures of the second room;
// the keypad "zoom13", the button panel "zoom16" and the tile puzzle "zoom51".
//
// Every arrival rebuilds the view from the state fields. The rooms show the
// machine, the case, the terminal, the door and the cabinets under the same
// names and attach the same scripts to them; the steps that belong to a view
// act only while that view is the scene on screen.
#include <string>

#include "levels/level02/level02.hpp"

namespace level02 {

using platform::Clip;
using platform::DisplayObject;
using platform::Event;

// ---- the machine ---------------------------------------------------------------------

void Mgamecontainer2::zoom1Handler() {
  // The view is entered before any script is attached, and machineDone comes last so that it runs
  // after the machine has its scripts.
  enterZoom("main1");
  showPlayBar();
  attachMachine();
  machineDone();
}

// Wires one script to each stage label of the machine, so the stages drive themselves: a script
// stops the clip on its label, reads the puzzle flags and may jump to the next label, whose own
// script carries on. A saved game therefore walks forward to the right stage without a separate
// restore step.
void Mgamecontainer2::attachMachine() {
  Clip* machine = clipAt("mc1");
  attach(machine, "s1", &Mgamecontainer2::mc1fun1);
  attach(machine, "t1", &Mgamecontainer2::Tmc1fun1);
  attach(machine, "s2", &Mgamecontainer2::mc1fun2);
  attach(machine, "s3", &Mgamecontainer2::mc1fun3);
  attach(machine, "s4", &Mgamecontainer2::mc1fun4);
  attach(machine, "s5", &Mgamecontainer2::mc1fun5);
  attach(machine, "s6", &Mgamecontainer2::mc1fun6);
  attach(machine, "j1", &Mgamecontainer2::mc1fun6j1);
}

// First stage. The nested panel is stopped along with the machine because a child clip has its own
// timeline. Once puzzle1 is at least 1 the machine moves on to s2, where mc1fun2 takes over.
void Mgamecontainer2::mc1fun1() {
  Clip* machine = clipAt("mc1");
  if (!machine) return;
  enabletrue();
  machine->stop();
  Clip* panel = clipAt("mc1.mcl2");
  if (panel) panel->stop();
  // This test has to come before the jump to s2 further down, since it asks whether the machine
  // still stands on s1. The room shows the same clip, hence the scene check.
  if (inScene("zoom1") && machine->currentLabel() == "s1" && var("puzzle39") < 1) MFun546();
  attach(panel, "a1", &Mgamecontainer2::mcl2fun1);
  attach(panel, "a2", &Mgamecontainer2::mcl2fun1);
  if (var("puzzle1") >= 1) machine->gotoAndStop("s2");
  machineDone();
}

void Mgamecontainer2::Tmc1fun1() {
  if (Clip* text = clipAt("mc1.detc")) showLanguage(*text);
  machineDone();
}

// The end of the X-ray run: the pen slot waits, the goggles are in the bar.
void Mgamecontainer2::mc1fun5() {
  Clip* machine = clipAt("mc1");
  if (!machine) return;
  enabletrue();
  machine->stop();
  // Going back to s2 hands control to mc1fun2 again, which looks after the slot part.
  machine->gotoAndStop("s2");
  visibletrue(9);
  machineDone();
}

// Second stage. The machine waits here while the nested slot part decides what follows: its a1 and
// a2 scripts move the machine, not this method.
void Mgamecontainer2::mc1fun2() {
  Clip* machine = clipAt("mc1");
  if (!machine) return;
  machine->stop();
  Clip* slotPart = clipAt("mc1.mcl");
  if (slotPart) slotPart->stop();
  enabletrue();
  attach(slotPart, "a1", &Mgamecontainer2::mcl0000fun1);
  attach(slotPart, "a2", &Mgamecontainer2::mcl0000fun2);
  machineDone();
}

void Mgamecontainer2::mcl0000fun1() {
  Clip* machine = clipAt("mc1");
  Clip* slotPart = clipAt("mc1.mcl");
  if (!machine || !slotPart) return;
  machine->stop();
  slotPart->stop();
  enabletrue();
  // With puzzle39 at 0 both clips simply stay stopped. From 1 upward the slot part shows a2 and
  // the machine goes on to s3.
  if (var("puzzle39") >= 1) {
    slotPart->gotoAndStop("a2");
    machine->gotoAndStop("s3");
  }
  machineDone();
}

void Mgamecontainer2::mcl0000fun2() {
  Clip* machine = clipAt("mc1");
  Clip* slotPart = clipAt("mc1.mcl");
  if (!machine || !slotPart) return;
  enabletrue();
  machine->stop();
  slotPart->stop();
  // All three flags are needed for the last stage. With puzzle39 = 1, puzzle51 = 1 and puzzle52 =
  // 0 the machine goes to s3, where mc1fun3 sets puzzle52; a later run of this script then finds
  // all three set and picks s4.
  if (var("puzzle39") >= 1 && var("puzzle51") >= 1 && var("puzzle52") >= 1)
    machine->gotoAndStop("s4");
  else
    machine->gotoAndStop("s3");
  machineDone();
}

// The panel is open: the second panel puzzle counts as solved from here on.
void Mgamecontainer2::mc1fun3() {
  Clip* machine = clipAt("mc1");
  if (!machine) return;
  enabletrue();
  machine->stop();
  Clip* slotPart = clipAt("mc1.mcl");
  if (slotPart) {
    slotPart->stop();
    slotPart->gotoAndStop("a2");
  }
  // The guard lets the progress check run only on the first opening, although this script runs
  // again whenever the view is rebuilt.
  if (var("puzzle52") < 1) {
    setVar("puzzle52", 1);
    NProgresscheck();
  }
  // A solved tile puzzle loses its hot spot, so the player cannot enter zoom51 again from here,
  // and the panel beside it switches to its a2 picture.
  if (var("puzzle51") == 1) {
    hideAt("mc1.mcl.zoom51");
    if (Clip* panel = clipAt("mc1.mcl2")) panel->gotoAndStop("a2");
  }
  if (var("puzzle52") == 1) hideAt("mc1.mcl.zoom52");
}

// Last stage. The task is shown once, after a short pause, and the level end is armed only in the
// close-up, because the room runs this same script on its own copy of the machine.
void Mgamecontainer2::mc1fun4() {
  Clip* machine = clipAt("mc1");
  if (!machine) return;
  machine->stop();
  enabletrue();
  visiblefalse(9);
  if (var("tasvar2") < 1) {
    enablefalse();
    after(300, [this] {
      // tasvar2 is read a second time because it may have changed during the 300 ms wait.
      // enabletrue runs either way, so the enablefalse made before the wait is always undone when
      // the callback fires.
      if (var("tasvar2") < 1) showTask(2);
      enabletrue();
    });
  }
  if (allThree() && inScene("zoom1")) armLevelComplete();
}

void Mgamecontainer2::mc1fun6() {
  enabletrue();
  machineDone();
}

void Mgamecontainer2::mc1fun6j1() { playsoundk("lasercut"); }

void Mgamecontainer2::mcl2fun1() {
  if (Clip* panel = clipAt("mc1.mcl2")) panel->stop();
  enabletrue();
}

// ---- the Knife and the Divider, the glass case ------------------------------------------------

void Mgamecontainer2::zoom3Handler() {
  // Each object has its own flag: puzzle31 for obj1, puzzle32 for obj2. A flag of 1 or more means
  // the object is gone and gets hidden; otherwise it is set up for taking, with the flag's name
  // and present value handed over. The other pick-up views follow the same pattern.
  enterZoom("main1");
  if (var("puzzle31") >= 1)
    hideAt("obj1");
  else
    object_takenfun(clipAt("obj1"), 1, "puzzle31", var("puzzle31"));
  if (var("puzzle32") >= 1)
    hideAt("obj2");
  else
    object_takenfun2(clipAt("obj2"), 2, "puzzle32", var("puzzle32"));
}

void Mgamecontainer2::zoom2Handler() {
  enterZoom("main1");
  attachCase();
}

void Mgamecontainer2::attachCase() {
  Clip* glassCase = clipAt("mc2");
  attach(glassCase, "s1", &Mgamecontainer2::mc2fun1);
  attach(glassCase, "s2", &Mgamecontainer2::mc2fun2);
}

// The closed case. Reaching it already sets puzzle4a, whether or not it can be opened; puzzle2
// decides if it moves on to s2.
void Mgamecontainer2::mc2fun1() {
  Clip* glassCase = clipAt("mc2");
  if (!glassCase) return;
  enabletrue();
  glassCase->stop();
  setVar("puzzle4a", 1);
  if (var("puzzle2") >= 1)
    glassCase->gotoAndStop("s2");
  else if (inScene("zoom2"))
    MFun546();
}

void Mgamecontainer2::mc2fun2() {
  Clip* glassCase = clipAt("mc2");
  if (!glassCase) return;
  glassCase->stop();
  enabletrue();
  // Object numbers and flag numbers do not run in step here: obj4 is tracked by puzzle3 and obj5
  // by puzzle4.
  if (var("puzzle3") >= 1)
    hideAt("mc2.obj4");
  else
    object_takenfun(clipAt("mc2.obj4"), 4, "puzzle3", var("puzzle3"));
  if (var("puzzle4") >= 1)
    hideAt("mc2.obj5");
  else
    object_takenfun2(clipAt("mc2.obj5"), 5, "puzzle4", var("puzzle4"));
  setVar("puzzle4a", 1);
  hideAt("mc2.oc5");
}

// ---- the terminal and the door beside it -------------------------------------------------------

void Mgamecontainer2::zoom5Handler() {
  enterZoom("main1");
  // This view shows the two objects of zoom3 again but offers no way to take them; it only hides
  // those already taken, using the same flags.
  if (var("puzzle32") >= 1) hideAt("obj2");
  if (var("puzzle31") >= 1) hideAt("obj1");
  attachTerminal();
  attachDoor(true);
}

// The dot-to-dot view is solved before it can be reached: enter and back.
void Mgamecontainer2::zoom6Handler() { enterZoom("zoom5"); }

void Mgamecontainer2::attachTerminal() {
  Clip* terminal = clipAt("mc5");
  attach(terminal, "s1", &Mgamecontainer2::mc5fun1);
  attach(terminal, "s2", &Mgamecontainer2::mc5fun2);
  attach(terminal, "s3", &Mgamecontainer2::mc5fun3);
}

// withSound decides whether the a3 script is attached at all. mc4fun3a checks for zoom5 as well,
// so the sound stays out of other scenes.
void Mgamecontainer2::attachDoor(bool withSound) {
  Clip* door = clipAt("mc4");
  attach(door, "a1", &Mgamecontainer2::mc4fun1);
  attach(door, "a2", &Mgamecontainer2::mc4fun2);
  if (withSound) attach(door, "a3", &Mgamecontainer2::mc4fun3a);
}

void Mgamecontainer2::mc5fun1() {
  Clip* terminal = clipAt("mc5");
  if (!terminal) return;
  enabletrue();
  terminal->stop();
  Clip* plug = clipAt("mc5.mc51");
  if (plug) {
    plug->stop();
    // The frame scripts can run long after this method has returned, so they keep a handle and ask
    // it for the clip each time instead of trusting the raw pointer.
    platform::Handle<Clip> held(plug);
    auto stopPlug = [this, held] {
      if (Clip* p = held.get()) p->stop();
      enabletrue();
    };
    plug->addFrameScript("b1", stopPlug);
    plug->addFrameScript("b2", stopPlug);
  }
  // The terminal climbs one label per flag: puzzle5 leads from s1 to s2, and there puzzle6 leads
  // on to s3. With both set, a fresh arrival passes through both scripts and ends with the screen
  // on.
  if (var("puzzle5") >= 1)
    terminal->gotoAndStop("s2");
  else if (inScene("zoom5"))
    MFun546();
}

void Mgamecontainer2::mc5fun2() {
  Clip* terminal = clipAt("mc5");
  if (!terminal) return;
  terminal->stop();
  enabletrue();
  if (var("puzzle6") >= 1)
    terminal->gotoAndStop("s3");
  else if (inScene("zoom5"))
    MFun546();
}

// The terminal is on: the screen, its light and the button's hot spot.
void Mgamecontainer2::mc5fun3() {
  Clip* terminal = clipAt("mc5");
  if (!terminal) return;
  terminal->stop();
  Clip* screen = clipAt("mc5.screen");
  Clip* light = clipAt("mc5.light.light1");
  if (screen) screen->stop();
  if (light) light->gotoAndStop("a1");
  // The hot spot starts hidden and the flags below adjust it in order. With puzzle8 = 1 and
  // puzzle9 = 0 it ends up visible; with both at 1 it is shown and then hidden again. Swapping the
  // two blocks would leave it visible after the button has been used.
  hideAt("mc5.zoom7");
  enabletrue();
  if (screen) {
    // Each screen label from b1 to b10 gets a script that stops there. k is captured by value, so
    // every script remembers its own number; only the one for b1 has the extra jump to b2, taken
    // once puzzle46 is set.
    for (int k = 1; k <= 10; ++k) {
      platform::Handle<Clip> held(screen);
      screen->addFrameScript("b" + std::to_string(k), [this, held, k] {
        Clip* s = held.get();
        if (!s) return;
        s->stop();
        if (k == 1 && var("puzzle46") >= 1) s->gotoAndStop("b2");
        enabletrue();
      });
    }
  }
  if (light) {
    platform::Handle<Clip> held(light);
    light->addFrameScript("a1", [this, held] {
      Clip* l = held.get();
      if (!l) return;
      l->stop();
      enabletrue();
      l->visible = true;
      // While puzzle8 is unset the light rests on a1. Once it is set the light plays on from frame
      // 2 until the a2 script stops it.
      if (var("puzzle8") >= 1) l->gotoAndPlay(2);
    });
    light->addFrameScript("a2", [this, held] {
      Clip* l = held.get();
      if (!l) return;
      l->stop();
      enabletrue();
      l->visible = true;
    });
  }
  // puzzle8 puts the screen on its last label, b10, and replaces the zoom6 hot spot with the one
  // for the button.
  if (var("puzzle8") >= 1) {
    if (screen) screen->gotoAndStop("b10");
    if (DisplayObject* spot = gameMc->find("mc5.zoom7")) spot->visible = true;
    hideAt("mc5.zoom6");
    if (Clip* plug = clipAt("mc5.mc51")) plug->gotoAndStop("b2");
  }
  if (var("puzzle9") >= 1) {
    if (Clip* plug = clipAt("mc5.mc51")) plug->gotoAndStop("b2");
    // The door opens in the view; the room shows it open without a sound.
    if (inScene("zoom5")) {
      after(200, [this] {
        // The player may leave during the 200 ms, so the scene is checked again before the door
        // moves or makes a sound.
        if (!inScene("zoom5")) return;
        enabletrue();
        if (Clip* door = clipAt("mc4")) door->gotoAndPlay("a1");
        playsoundk("gcdoor");
      });
    }
    hideAt("mc5.zoom7");
  }
}

// Resting label of the door, and more than a picture: its first run sets puzzle46 and puzzle8, the
// flags that mc5fun3 reads for the screen, the light and the button's hot spot. Taking this write
// out would cut the terminal off from its button.
void Mgamecontainer2::mc4fun1() {
  Clip* door = clipAt("mc4");
  if (!door) return;
  door->stop();
  enabletrue();
  if (var("puzzle46") < 1) {
    setVar("puzzle46", 1);
    setVar("puzzle8", 1);
  }
  // Until the button has been pressed the door stays stopped on a1.
  if (var("puzzle9") < 1) return;
  if (inScene("main1")) {
    // The room skips the animation and goes straight to the final frame; a door clip of 20 frames
    // would stand on frame 20.
    door->gotoAndStop(door->totalFrames());
  } else {
    after(200, [this] {
      // The delayed start is meant for the close-up alone, so any other scene on screen by then
      // cancels it.
      if (!inScene("zoom5")) return;
      enabletrue();
      if (Clip* d = clipAt("mc4")) d->gotoAndPlay(2);
    });
  }
}

void Mgamecontainer2::mc4fun3a() {
  if (inScene("zoom5")) playsoundk("scifi");
}

void Mgamecontainer2::mc4fun2() {
  if (Clip* door = clipAt("mc4")) door->stop();
  enabletrue();
}

// ---- the button view "zoom7" ---------------------------------------------------------------

void Mgamecontainer2::zoom7Handler() {
  enterZoom("zoom5");
  Clip* button = clipAt("mc7");
  attach(button, "b1", &Mgamecontainer2::mc7fun1);
}

void Mgamecontainer2::mc7fun1() {
  Clip* button = clipAt("mc7");
  if (!button) return;
  button->stop();
  enabletrue();
  if (Clip* text = platform::childClip(button, "txt")) showLanguage(*text);
  // The press listener is added only while puzzle9 is unset; a button used earlier just shows its
  // pressed state.
  if (var("puzzle9") >= 1)
    button->gotoAndStop("b2");
  else
    onPress(*button, &Mgamecontainer2::mc7press);
}

// The press opens the door beside the terminal and returns to it.
void Mgamecontainer2::mc7press(Event&) {
  Clip* button = clipAt("mc7");
  if (!button || var("puzzle9") >= 1) return;
  // Removing the listener first, together with the puzzle9 test above, keeps the press from
  // counting twice.
  offPress(*button, &Mgamecontainer2::mc7press);
  enablefalse();
  GlowVisFalseFun();
  clickSound("gbutton");
  // The flag must be set before the jump to zoom5 below, because mc5fun3 and mc4fun1 read puzzle9
  // on arrival to decide whether the door opens.
  setVar("puzzle9", 1);
  button->gotoAndStop("b2");
  if (Clip* text = platform::childClip(button, "txt")) showLanguage(*text);
  NProgresscheck();
  enabletrue();
  game().gotoAndStop("zoom5");
}

// ---- the second room's views -------------------------------------------------------------------

void Mgamecontainer2::zoom11Handler() {
  enterZoom("main2");
  attachGlassDoor();
}

// Both labels belong to the clip mc11, although the script for a2 is called mc12fun2. The s1 label
// only carries the sound.
void Mgamecontainer2::attachGlassDoor() {
  Clip* door = clipAt("mc11");
  attach(door, "a1", &Mgamecontainer2::mc11fun1);
  attach(door, "a2", &Mgamecontainer2::mc12fun2);
  if (door) door->addFrameScript("s1", [this] { playsound("glassdoor"); });
}

void Mgamecontainer2::mc11fun1() {
  Clip* door = clipAt("mc11");
  if (!door) return;
  door->stop();
  enabletrue();
  // A door opened earlier goes directly to a2. Otherwise Click_Movefun gets the clip together with
  // the flag that records the opening.
  if (var("puzzle10") >= 1)
    door->gotoAndStop("a2");
  else
    Click_Movefun(door, "puzzle10", "a1", "", var("puzzle10"));
}

void Mgamecontainer2::mc12fun2() {
  Clip* door = clipAt("mc11");
  if (!door) return;
  door->stop();
  enabletrue();
  if (var("puzzle11") >= 1)
    hideAt("mc11.obj6");
  else
    object_takenfun(clipAt("mc11.obj6"), 6, "puzzle11", var("puzzle11"));
  if (var("puzzle12") >= 1)
    hideAt("mc11.obj7");
  else
    object_takenfun2(clipAt("mc11.obj7"), 7, "puzzle12", var("puzzle12"));
}

void Mgamecontainer2::zoom14Handler() {
  enterZoom("main2");
  // The keypad's hot spot is hidden before the scripts are attached; mc14fun1 shows it again once
  // ipuzzle1 is set. Hiding it after that would undo the reveal.
  hideAt("mc14.zoom13");
  Clip* door = clipAt("mc14");
  attach(door, "a1", &Mgamecontainer2::mc14fun1);
  attach(door, "a2", &Mgamecontainer2::mc14fun2);
  if (door) door->addFrameScript("s1", [this] { playsound("glassdoor"); });
}

void Mgamecontainer2::mc14fun1() {
  Clip* door = clipAt("mc14");
  if (!door) return;
  door->stop();
  enabletrue();
  hideAt("mc14.zoom15");
  if (var("ipuzzle1") >= 1) {
    if (DisplayObject* spot = gameMc->find("mc14.zoom13")) spot->visible = true;
  } else {
    MFun8();
  }
  // puzzle14 counts in steps: 0 is closed, 1 is opened, 2 or more means obj8 is taken. With
  // puzzle13 = 1 and puzzle14 = 0 the flag becomes 1 and the door plays open with its sound. On
  // the next visit puzzle14 is 1, so the door is put on a2 at once, in silence.
  if (var("puzzle13") >= 1 && var("puzzle14") == 0) {
    setVar("puzzle14", 1);
    door->gotoAndPlay(2);
    playsoundk("gcdoor");
  } else if (var("puzzle13") >= 1 && var("puzzle14") >= 1) {
    door->gotoAndStop("a2");
  }
}

void Mgamecontainer2::mc14fun2() {
  Clip* door = clipAt("mc14");
  if (!door) return;
  door->stop();
  enabletrue();
  // The limit is 2, not 1, because 1 only records that the door has opened. Testing for 1 would
  // hide obj8 before it could be taken.
  if (var("puzzle14") >= 2)
    hideAt("mc14.obj8");
  else
    object_takenfun(clipAt("mc14.obj8"), 8, "puzzle14", var("puzzle14"));
  if (var("puzzle29") >= 1)
    hideAt("mc14.obj15");
  else
    object_takenfun3(clipAt("mc14.obj15"), 15, "puzzle29", var("puzzle29"));
  // The hot spot for zoom15 is offered only while the button panel is unsolved, that is while
  // puzzle16 is 0.
  if (DisplayObject* spot = gameMc->find("mc14.zoom15")) spot->visible = var("puzzle16") == 0;
}

void Mgamecontainer2::zoom15Handler() {
  enterZoom("zoom14");
  // Seeing this view is what makes the button panel work: mc16fun1 adds its press listeners only
  // when puzzle15 is 1.
  setVar("puzzle15", 1);
}

void Mgamecontainer2::zoom17Handler() {
  enterZoom("main2");
  Clip* cabinet = clipAt("mc17");
  attach(cabinet, "a1", &Mgamecontainer2::mc17fun1);
  attach(cabinet, "a2", &Mgamecontainer2::mc17fun2);
  if (cabinet) cabinet->addFrameScript("s1", [this] { playsound("glassdoor"); });
}

// The cabinet opens through its button panel only, so the panel is on the way.
void Mgamecontainer2::mc17fun1() {
  Clip* cabinet = clipAt("mc17");
  if (!cabinet) return;
  cabinet->stop();
  enabletrue();
  // Like puzzle14, this flag has steps: reaching the closed cabinet raises it from 0 to 1, and
  // mc17fun2 treats 2 or more as obj9 taken. The test for 0 keeps a later visit from pulling a
  // higher value back down.
  if (var("puzzle17") == 0) setVar("puzzle17", 1);
  if (var("puzzle16") >= 1) cabinet->gotoAndStop("a2");
}

void Mgamecontainer2::mc17fun2() {
  Clip* cabinet = clipAt("mc17");
  if (!cabinet) return;
  cabinet->stop();
  enabletrue();
  if (Clip* panel = clipAt("mc17.mc16")) panel->stop();
  hideAt("mc17.zoom16");
  if (var("puzzle17") >= 2)
    hideAt("mc17.obj9");
  else
    object_takenfun(clipAt("mc17.obj9"), 9, "puzzle17", var("puzzle17"));
}

void Mgamecontainer2::zoom22Handler() {
  enterZoom("main2");
  // Visiting the view is enough to set this flag; nothing has to be clicked.
  setVar("puzzle22", 1);
}

void Mgamecontainer2::zoom23Handler() {
  enterZoom("main2");
  attachDrawer();
}

void Mgamecontainer2::attachDrawer() {
  Clip* drawer = clipAt("mc23");
  attach(drawer, "a1", &Mgamecontainer2::mc23fun1);
  attach(drawer, "a2", &Mgamecontainer2::mc23fun2);
}

void Mgamecontainer2::mc23fun1() {
  Clip* drawer = clipAt("mc23");
  if (!drawer) return;
  drawer->stop();
  enabletrue();
  // puzzle23 records the open drawer, so a return visit lands on a2 without the slide. The
  // cupboard does the same with puzzle25.
  if (var("puzzle23") >= 1)
    drawer->gotoAndStop("a2");
  else
    Click_Movefun(drawer, "puzzle23", "a1", "Mslide", var("puzzle23"));
}

void Mgamecontainer2::mc23fun2() {
  Clip* drawer = clipAt("mc23");
  if (!drawer) return;
  drawer->stop();
  enabletrue();
  if (var("puzzle24") >= 1)
    hideAt("mc23.obj12");
  else
    object_takenfun(clipAt("mc23.obj12"), 16, "puzzle24", var("puzzle24"));
  // Set whenever the drawer stands open, whether or not the object in it has been taken.
  setVar("puzzle21", 1);
}

void Mgamecontainer2::zoom24Handler() {
  enterZoom("main2");
  attachCupboard();
}

// The cupboard works in two stages: a1 waits to be opened, and a2 offers the object or hides it if
// puzzle26 says it was taken.
void Mgamecontainer2::attachCupboard() {
  Clip* cupboard = clipAt("mc24");
  attach(cupboard, "a1", &Mgamecontainer2::mc24fun1);
  attach(cupboard, "a2", &Mgamecontainer2::mc24fun2);
}

void Mgamecontainer2::mc24fun1() {
  Clip* cupboard = clipAt("mc24");
  if (!cupboard) return;
  cupboard->stop();
  enabletrue();
  if (var("puzzle25") >= 1)
    cupboard->gotoAndStop("a2");
  else
    Click_Movefun(cupboard, "puzzle25", "a1", "Mslide", var("puzzle25"));
}

void Mgamecontainer2::mc24fun2() {
  Clip* cupboard = clipAt("mc24");
  if (!cupboard) return;
  cupboard->stop();
  enabletrue();
  if (var("puzzle26") >= 1)
    hideAt("mc24.obj13");
  else
    object_takenfun(clipAt("mc24.obj13"), 13, "puzzle26", var("puzzle26"));
}

// ---- the keypad --------------------------------------------------------------------------------

void Mgamecontainer2::zoom13Handler() {
  enterZoom("zoom14");
  // A keypad solved before sends the player straight back to the door, before any key gets a
  // listener.
  if (var("puzzle13") >= 1) {
    game().gotoAndStop("zoom14");
    return;
  }
  Clip* pad = clipAt("mc13");
  if (!pad) return;
  // The typed code and the display are kept separately, so both are cleared; otherwise digits from
  // an earlier visit would still count.
  ansstr13.clear();
  pad->txt("displayTxt").text = "";
  for (int k = 1; k <= 10; ++k) onPress(pad->child("n" + std::to_string(k)), &Mgamecontainer2::numberPushed);
  onPress(pad->child("n11"), &Mgamecontainer2::resetbut);
  onPress(pad->child("n12"), &Mgamecontainer2::checkfunpuz13);
}

void Mgamecontainer2::numberPushed(Event& e) {
  Clip* pad = clipAt("mc13");
  if (!pad || !e.currentTarget) return;
  // A key's value is its clip name without the first letter: pressing n4 and then n2 makes the
  // entry 42. Renaming the key clips would therefore change what they type.
  ansstr13 += e.currentTarget->name.substr(1);
  pad->txt("displayTxt").text = ansstr13;
  playsoundk("gclcik");
  GlowVisFalseFun();
}

void Mgamecontainer2::resetbut(Event&) {
  Clip* pad = clipAt("mc13");
  if (!pad) return;
  ansstr13.clear();
  pad->txt("displayTxt").text = "";
  playsoundk("gclcik");
}

void Mgamecontainer2::checkfunpuz13(Event&) {
  playsoundk("gclcik");
  // A wrong code gives only the click and stays in the entry, so later digits are added behind it
  // until n11 clears it.
  if (ansstr13 != str13) return;
  enablefalse();
  after(400, [this] {
    // The flag is set even if the scene has changed during the wait; only the jump depends on the
    // keypad still being on screen. It has to come before the jump, since mc14fun1 opens the door
    // on puzzle13.
    setVar("puzzle13", 1);
    enabletrue();
    visiblefalse(6);
    if (inScene("zoom13")) game().gotoAndStop("zoom14");
  });
}

// ---- the twelve-button panel ----------------------------------------------------------------------

void Mgamecontainer2::zoom16Handler() {
  enterZoom("zoom17");
  attach(clipAt("mc16"), "a1", &Mgamecontainer2::mc16fun1);
}

void Mgamecontainer2::mc16fun1() {
  Clip* panel = clipAt("mc16");
  Clip* face = clipAt("mc16.mc16a1");
  if (!panel || !face) return;
  // countpuz31 is the position of the next expected button, counted from 1, and mncount is the
  // number of lamps lit. Between presses mncount is always one less than countpuz31, so both must
  // be reset together.
  countpuz31 = 1;
  mncount = 0;
  enabletrue();
  panel->stop();
  face->stop();
  for (int k = 1; k <= 4; ++k)
    if (Clip* lamp = platform::childClip(face, "s" + std::to_string(k))) lamp->stop();
  if (var("puzzle16") >= 1) {
    game().gotoAndStop("zoom17");
    return;
  }
  if (var("puzzle15") == 1)
    for (int k = 1; k <= 12; ++k) onPress(face->child("a" + std::to_string(k)), &Mgamecontainer2::btn_funpuz31);
}

void Mgamecontainer2::btn_funpuz31(Event& e) {
  Clip* face = clipAt("mc16.mc16a1");
  // After the fourth right button countpuz31 is 5, so presses made during the closing delay are
  // dropped and the lookup below never goes past position 4.
  if (!face || !e.currentTarget || countpuz31 > 4) return;
  playsoundk("gclicksf");
  const std::string name = e.currentTarget->name;
  // The code is stored as button names. At the start, a press matching entry 1 moves countpuz31 to
  // 2 and mncount to 1, lights lamp s1 and turns the face to the label named like the button.
  if (name == arraymain1[static_cast<std::size_t>(countpuz31)]) {
    ++countpuz31;
    ++mncount;
    if (Clip* lamp = platform::childClip(face, "s" + std::to_string(mncount))) lamp->gotoAndStop(2);
    face->gotoAndStop(name);
    if (countpuz31 == 5) checkfunpuz31();
  } else {
    // A wrong button starts the code over; the flash tells the player it was refused.
    markRefused(e.currentTarget);
    // The refused press is not counted as a new first entry. After two right buttons and a wrong
    // one all lamps go out and the code starts again at position 1, even if the wrong button is
    // the one the code begins with.
    face->gotoAndStop(1);
    mncount = 0;
    countpuz31 = 1;
    for (int k = 1; k <= 4; ++k)
      if (Clip* lamp = platform::childClip(face, "s" + std::to_string(k))) lamp->gotoAndStop(1);
  }
}

// Compares nothing itself: btn_funpuz31 calls it only after the fourth right button. It waits 400
// ms, records puzzle16 and returns to the cabinet, where mc17fun1 then opens it.
void Mgamecontainer2::checkfunpuz31() {
  enablefalse();
  after(400, [this] {
    setVar("puzzle16", 1);
    enabletrue();
    if (inScene("zoom16")) game().gotoAndStop("zoom17");
  });
}

// ---- the tile puzzle ---------------------------------------------------------------------------------

void Mgamecontainer2::zoom51Handler() {
  // This view does its own setup in place of enterZoom: it hides the play interface and sets the
  // frame to go back to by hand.
  enterScene();
  GlowVisFalseFun();
  if (mcGamePlayUI) mcGamePlayUI->visible = false;
  backFrame = "zoom1";
  mc51Fun();
  // The panel keeps the callback, so it holds a handle and does nothing if the level is gone by
  // the time reset is pressed.
  platform::Handle<Mgamecontainer2> self(this);
  openPuzzlePanel(1, "zoom1", false, [self](Event& e) {
    if (Mgamecontainer2* level = self.get()) level->resetbtnfun3(e);
  });
}

// Every arrival puts all 18 tiles back on frame 1, so a half-finished attempt is not kept. corAAD
// gives the starting frame of each lamp and is read from index 1, in step with the clip names.
void Mgamecontainer2::mc51Fun() {
  Clip* board = clipAt("mc51");
  if (!board) return;
  board->gotoAndStop(1);
  for (int k = 1; k <= 18; ++k) {
    Clip* tile = platform::childClip(board, "b" + std::to_string(k));
    if (!tile) continue;
    tile->gotoAndStop(1);
    onPress(*tile, &Mgamecontainer2::onclickFF51);
  }
  for (int k = 1; k <= 6; ++k)
    if (Clip* lamp = platform::childClip(board, "L" + std::to_string(k))) lamp->gotoAndStop(corAAD[k]);
}

void Mgamecontainer2::onclickFF51(Event& e) {
  auto* tile = dynamic_cast<Clip*>(e.currentTarget);
  if (!tile) return;
  playsoundk("gbluel");
  // Each click turns a tile one frame on and wraps at the end: with four frames, 3 goes to 4 and 4
  // goes back to 1.
  tile->gotoAndStop(tile->currentFrame() >= tile->totalFrames() ? 1 : tile->currentFrame() + 1);
  corrFun52();
}

// Runs after every tile click and compares the frame of each tile with corAAE. All 18 must match
// at once; a tile clip that is not found is not counted, so the board cannot be solved without it.
void Mgamecontainer2::corrFun52() {
  Clip* board = clipAt("mc51");
  if (!board) return;
  int matched = 0;
  for (int k = 1; k <= 18; ++k) {
    Clip* tile = platform::childClip(board, "b" + std::to_string(k));
    if (tile && tile->currentFrame() == corAAE[k]) ++matched;
  }
  if (matched != 18) return;
  enablefalse();
  // The result is recorded before the one-second pause, so leaving early does not lose it. zoom1
  // reads puzzle51 afterwards in mc1fun3 and mcl0000fun2.
  setVar("puzzle51", 1);
  NProgresscheck();
  board->gotoAndStop(2);
  for (int k = 1; k <= 6; ++k)
    if (Clip* lamp = platform::childClip(board, "L" + std::to_string(k))) lamp->gotoAndStop(2);
  after(1000, [this] {
    // The puzzle's HUD marker leaves with the puzzle, as after a skip.
    if (mcGamePlayUI) hud().child("walkbtn1").visible = false;
    if (inScene("zoom51")) game().gotoAndStop("zoom1");
  });
}

// Only draws the finished board from corAAE. It sets no flag and runs no progress check, so that
// is left to the caller.
void Mgamecontainer2::solvedBoard() {
  Clip* board = clipAt("mc51");
  if (!board) return;
  for (int k = 1; k <= 18; ++k)
    if (Clip* tile = platform::childClip(board, "b" + std::to_string(k))) tile->gotoAndStop(corAAE[k]);
  for (int k = 1; k <= 6; ++k)
    if (Clip* lamp = platform::childClip(board, "L" + std::to_string(k))) lamp->gotoAndStop(2);
  board->gotoAndStop(2);
}

// Leaves the tiles alone and only moves the game to zoom110; the tiles go back to frame 1 when
// mc51Fun runs.
void Mgamecontainer2::resetbtnfun3(Event&) {
  playsound("Marrowsnd");
  game().gotoAndStop("zoom110");
}

}  // namespace level02
