// The close-ups of the first half of the level: the box "zoom1" with the
// spanner and the Blade, the drone "zoom2" with the first capsule, the switch
// panel "zoom3" with the micro bot and, later, the slot of the second capsule,
// and the charger "zoom4". The box and the drone run the same scripts in the
// room, on the room's views of them.
#include "levels/level05/level05.hpp"

namespace level05 {

using platform::Clip;
using platform::DisplayObject;
using platform::Event;

// ---- the box ---------------------------------------------------------------------------

void Mgamecontainer5::zoom1Handler() {
  enterZoom("main1");
  playsound("Mpasscurrent");
  Clip& box = game().mc("mc1");
  onLabel(box, "a1", &Mgamecontainer5::mc1fun1);
  onLabel(box, "a2", &Mgamecontainer5::mc1fun2);
}

// The box's state is kept in puzzle1: 0 shut, 1 open, 2 once its first pickup is taken. The room
// runs this script too, so the box is made to take a click only inside the close-up; in the room
// it just follows the saved state.
void Mgamecontainer5::mc1fun1() {
  Clip* box = sceneClip("mc1");
  rest(box);
  if (!box) return;
  if (var("puzzle1") >= 1)
    box->gotoAndStop("a2");
  else if (inScene("zoom1"))
    Click_Movefun(box, "puzzle1", "a1", "boxop", var("puzzle1"));
}

void Mgamecontainer5::mc1fun2() {
  Clip* box = sceneClip("mc1");
  rest(box);
  if (!box) return;
  // The two pickups are kept in separate fields, so they can be taken in either order. That is why
  // the box counts as emptied only when puzzle1 has reached 2 and puzzle15 is set.
  offerPickup(childClip(box, "oc"), 1, 1, "puzzle1", 2);
  offerPickup(childClip(box, "oc1"), 2, 2, "puzzle15");
}

// ---- the drone -------------------------------------------------------------------------

void Mgamecontainer5::zoom2Handler() {
  enterZoom("main1");
  GlowVisFalseFun();
  Clip& drone = game().mc("mc2");
  onLabel(drone, "a1", &Mgamecontainer5::mc2fun1);
  onLabel(drone, "a2", &Mgamecontainer5::mc2fun2);
  onLabel(drone, "a3", &Mgamecontainer5::mc2fun3);
  drone.addFrameScript("s1", [this] { playsoundk("knifecut"); });
  drone.addFrameScript("s2", [this] { playsoundk("screw"); });
  drone.addFrameScript("ss1", [this] { stopSound(); });
}

// A saved state is reached by passing from label to label: with puzzle2 at 3, this script sends
// the drone to "a2", and mc2fun2 sends it on to "a3". Each script tests only its own step, with
// >=, so later values pass through as well.
void Mgamecontainer5::mc2fun1() {
  Clip* drone = sceneClip("mc2");
  rest(drone);
  if (!drone) return;
  if (Clip* rotor = childClip(drone, "drone1")) {
    // The frame script outlives this call, so it keeps a handle, not the bare pointer, and looks
    // the rotor up again when it runs. The scene test keeps the sound out of the room, whose drone
    // gets the same script.
    platform::Handle<Clip> held(rotor);
    rotor->addFrameScript("s1", [this, held] {
      Clip* r = held.get();
      if (r && inScene("zoom2") && r->currentLabel() == "s1") playsoundk("drone3");
    });
  }
  if (var("puzzle2") >= 1) drone->gotoAndStop("a2");
}

void Mgamecontainer5::mc2fun2() {
  Clip* drone = sceneClip("mc2");
  rest(drone);
  if (drone && var("puzzle2") >= 2) drone->gotoAndStop("a3");
}

void Mgamecontainer5::mc2fun3() {
  // Like every other state of the drone, this one holds the clip and gives
  // input back.
  Clip* drone = sceneClip("mc2");
  rest(drone);
  if (!drone) return;
  // Item 1 has two uses, one on the drone and one on the switch panel. At this label the drone's
  // use is over, so the condition holds only while the panel still needs the item; mc3fun3 makes
  // the same test the other way round.
  if (var("puzzle1") >= 2 && var("puzzle3") < 2) visibletrue(1);
  offerPickup(childClip(drone, "oc"), 1, 3, "puzzle2", 3);
}

// ---- the switch panel -----------------------------------------------------------------------

void Mgamecontainer5::zoom3Handler() {
  enterZoom("main1");
  playsound("Mpasscurrent");
  Clip& panel = game().mc("mc3");
  panel.visible = true;
  GlowVisFalseFun();
  // With the micro bot taken, the panel goes directly to "a4", past the switches and the pickup,
  // and waits there for the second capsule.
  if (var("puzzle25") >= 1) panel.gotoAndStop("a4");
  onLabel(panel, "a1", &Mgamecontainer5::mc3fun1);
  onLabel(panel, "a2", &Mgamecontainer5::mc3fun2);
  onLabel(panel, "a3", &Mgamecontainer5::mc3fun3);
  onLabel(panel, "a4", &Mgamecontainer5::mc3fun4);
  onLabel(panel, "a5", &Mgamecontainer5::mc3fun5);
  panel.addFrameScript("s1", [this] { playsoundk("panel"); });
}

void Mgamecontainer5::mc3fun1() {
  Clip* panel = sceneClip("mc3");
  rest(panel);
  if (!panel) return;
  if (var("puzzle3") >= 1 && var("puzzle11") < 1) {
    // puzzle11 is set before the panel plays from "a1", so later visits with the switches already
    // set go straight to "a2".
    setVar("puzzle11", 1);
    panel->gotoAndPlay("a1");
  } else if (var("puzzle11") >= 1) {
    panel->gotoAndStop("a2");
  } else {
    // Until all four switches are set nothing about them is saved, so each arrival here puts them
    // back to frame 1 and the player starts again.
    switchesAt(panel, 1);
    for (const char* name : {"a1", "a2", "a3", "a4"})
      if (Clip* s = childClip(panel, name)) onPress(*s, &Mgamecontainer5::clickFun2);
  }
}

void Mgamecontainer5::clickFun2(Event& e) {
  // Once the switches are set they stay set: a press afterwards changes nothing.
  if (var("puzzle3") >= 1) return;
  Clip* panel = sceneClip("mc3");
  auto* pressed = dynamic_cast<Clip*>(e.currentTarget);
  if (!panel || !pressed) return;
  playsound("Marrowsnd");
  if (DisplayObject* note = panel->getChildByName("n1")) note->visible = false;
  pressed->gotoAndStop("a2");
  // The order of presses does not matter. After presses on a1, a3, a1 and a2, switch a4 is still
  // not at frame 2, so the loop returns; pressing a4 then lets it run through. A switch that
  // cannot be found also keeps the panel unsolved.
  for (const char* name : {"a1", "a2", "a3", "a4"}) {
    Clip* s = childClip(panel, name);
    if (!s || s->currentFrame() != 2) return;
  }
  NProgresscheck();
  setVar("puzzle3", 1);
  if (var("puzzle11") < 1)
    panel->gotoAndPlay("a1");
  else
    panel->gotoAndStop("a2");
}

void Mgamecontainer5::mc3fun2() {
  Clip* panel = sceneClip("mc3");
  rest(panel);
  if (!panel) return;
  // puzzle3 goes from 1 to 2 when item 1 is dropped on the panel at this label. Until then the
  // panel stays here with its switches shown as set.
  if (var("puzzle3") >= 2)
    panel->gotoAndStop("a3");
  else
    switchesAt(panel, 2);
}

void Mgamecontainer5::mc3fun3() {
  Clip* panel = sceneClip("mc3");
  rest(panel);
  if (!panel) return;
  switchesAt(panel, 2);
  if (var("puzzle1") >= 2 && var("puzzle2") < 2) visibletrue(1);
  offerPickup(childClip(panel, "oc"), 1, 4, "puzzle25");
}

void Mgamecontainer5::mc3fun4() {
  Clip* panel = sceneClip("mc3");
  rest(panel);
  GlowVisFalseFun();
  if (!panel) return;
  if (var("puzzle24") >= 1) {
    setVar("puzzle24", var("puzzle24"));
    panel->gotoAndStop("a5");
  } else {
    switchesAt(panel, 2);
  }
}

void Mgamecontainer5::mc3fun5() {
  Clip* panel = sceneClip("mc3");
  rest(panel);
  switchesAt(panel, 1);
  // This script runs on every visit once the capsule is in its slot; tasvar2 makes the task panel
  // appear for the first of them only.
  if (var("tasvar2") < 1) {
    setVar("tasvar2", 1);
    taskappearfun();
  }
}

// ---- the charger ------------------------------------------------------------------------------

void Mgamecontainer5::zoom4Handler() {
  enterZoom("main1");
  Clip& charger = game().mc("mc41");
  onLabel(charger, "a1", &Mgamecontainer5::mc41fun1);
  onLabel(charger, "a2", &Mgamecontainer5::mc41fun2);
  onLabel(charger, "a3", &Mgamecontainer5::mc41fun3);
  onLabel(charger, "a4", &Mgamecontainer5::mc41fun4);
  charger.addFrameScript("a5", [this] { rest(sceneClip("mc41")); });
}

void Mgamecontainer5::mc41fun1() {
  Clip* charger = sceneClip("mc41");
  rest(charger);
  if (charger && var("puzzle4") >= 1) charger->gotoAndStop("a2");
}

void Mgamecontainer5::mc41fun2() {
  Clip* charger = sceneClip("mc41");
  rest(charger);
  if (charger && var("puzzle4") >= 2) charger->gotoAndStop("a3");
}

void Mgamecontainer5::mc41fun3() {
  Clip* charger = sceneClip("mc41");
  rest(charger);
  if (!charger) return;
  // puzzle22 has to be tested first, because puzzle4 stays at 2 after the robot is charged. While
  // the transfer puzzle is unsolved, the player is sent back to the room, where the hologram leads
  // into that puzzle; afterwards the charger moves on to offer its capsule.
  if (var("puzzle22") >= 1)
    charger->gotoAndStop("a4");
  else if (var("puzzle4") >= 2)
    game().gotoAndStop("main1");
}

void Mgamecontainer5::mc41fun4() {
  Clip* charger = sceneClip("mc41");
  rest(charger);
  if (!charger) return;
  Clip* capsule = childClip(charger, "oc");
  // The move to "a5" does not depend on finding the capsule clip, so a charger already emptied
  // reaches its last state either way.
  if (var("puzzle10") >= 1) {
    if (capsule) capsule->visible = false;
    charger->gotoAndStop("a5");
  } else if (capsule) {
    object_takenfun(capsule, 5, "puzzle10", var("puzzle10"));
  }
}

// Taking the charger's capsule empties the charger at once.
void Mgamecontainer5::object_takenfunfalse(Event& e) {
  if (inScene("zoom4")) {
    if (Clip* charger = sceneClip("mc41")) charger->gotoAndStop("a5");
  }
  // The engine's own handling must run for pickups in every scene, so this call stays outside the
  // zoom4 test.
  LevelEngine::object_takenfunfalse(e);
}

}  // namespace level05
