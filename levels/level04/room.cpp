// The room "main1", rebuilt from the level's state on every entry: its hot
// spots, the room copies of the devices in their states, the vent, the power
// panel that opens the wall map, the ladder. Also the plain close-ups: the
// card reader "zoom1", the scanner "zoom4", the device "zoom6", the power
// socket "zoom7" and the wall map "zoom8".
#include "levels/level04/level04.hpp"

namespace level04 {

using platform::Clip;
using platform::DisplayObject;
using platform::Event;

void Mgamecontainer4::main1Handler() {
  Clip& play = game();
  enterScene();
  showPlayBar();
  if (mcGamePlayUI) hud().child("walkbtn1").visible = false;
  // Fields held at these values on every entry: what they stand for counts as
  // done from the start in this level.
  setVar("puzzle52", 1);
  setVar("puzzle53", 1);
  setVar("puzzle5", 2);
  setVar("puzzle7", 1);
  // The fuse box's label scripts.
  Clip& box = play.mc("mc3");
  onLabel(box, "a1", &Mgamecontainer4::mc3fun1);
  onLabel(box, "a2", &Mgamecontainer4::mc3fun2);
  onLabel(box, "a3", &Mgamecontainer4::mc3fun3);
  onLabel(box, "s1", &Mgamecontainer4::mc3s1fun1);
  onLabel(box, "s2", &Mgamecontainer4::mc3s2fun1);
  // The task panel opens on the first arrival.
  if (var("task1") == 0) {
    taskappearfun();
    setVar("task1", 1);
  }
  // The ladder can be taken from the room.
  Clip& ladder = play.mc("ladder");
  offerPickup(&ladder, 2, 13, "puzzle20");
  // The ending cut-scene waits hidden until the last task panel is closed.
  armCutscene();
  onLabel(play.mc("mc1"), "a1", &Mgamecontainer4::mc1fun1);
  onLabel(play.mc("mc1"), "a2", &Mgamecontainer4::mc1fun2);
  onLabel(play.mc("mc2"), "a1", &Mgamecontainer4::mc2fun1);
  onLabel(play.mc("mc2"), "a2", &Mgamecontainer4::mc2fun2);
  // From the Power Switch's fitting until the ladder is at the vent, the
  // vent's caption tells how to reach it.
  if (var("puzzle11") >= 1 && var("puzzle10") == 0) MFun10();
  Clip& vent = play.mc("mc10");
  onLabel(vent, "a1", &Mgamecontainer4::mc10fun1);
  onLabel(vent, "a2", &Mgamecontainer4::mc10fun2);
  onLabel(vent, "a3", &Mgamecontainer4::mc10fun3);
  onLabel(vent, "a4", &Mgamecontainer4::mc10fun4);
  for (const char* label : {"s1", "s2", "s3", "s4"}) onLabel(vent, label, &Mgamecontainer4::mc10s1fun1);
  onLabel(vent, "s5", &Mgamecontainer4::mc10s5fun1);
  Clip& scanner = play.mc("mc4");
  onLabel(scanner, "a1", &Mgamecontainer4::mc4fun1);
  onLabel(scanner, "a2", &Mgamecontainer4::mc4fun2);
  onLabel(scanner, "a3", &Mgamecontainer4::mc4fun3);
  Clip& device = play.mc("mc6");
  onLabel(device, "a1", &Mgamecontainer4::mc6fun1);
  onLabel(device, "a2", &Mgamecontainer4::mc6fun2);
  onLabel(device, "a3", &Mgamecontainer4::mc6fun3);
  Clip& panel = play.mc("mc11");
  onLabel(panel, "a1", &Mgamecontainer4::mc11fun1);
  onLabel(panel, "a2", &Mgamecontainer4::mc11fun2);
  onLabel(panel, "s1", &Mgamecontainer4::mc11s1fun1);
  // With both Fuses in, the fuse box stands at "a2", its code lock.
  if (var("puzzle40") == 1 && var("puzzle41") == 1) box.gotoAndStop("a2");
  // A device's hot spot goes once nothing is left to do there ("zoom5" never
  // shows, its field being held above).
  if (var("puzzle1") >= 2) showNamed("zoom1", false);
  if (var("puzzle28") == 1 && var("puzzle50") == 1 && var("puzzle51") == 1 && var("puzzle52") == 1 &&
      var("puzzle53") == 1)
    showNamed("zoom2", false);
  if (var("puzzle3") == 1) showNamed("zoom3", false);
  if (var("puzzle5") == 2) showNamed("zoom5", false);
  if (var("puzzle6") == 2 && var("puzzle16") == 2) showNamed("zoom6", false);
  // The socket is reached from the room while it is empty; once the Power
  // Switch is in, the room's socket shows it.
  showNamed("zoom7", var("puzzle11") == 0);
  if (DisplayObject* fitted = play.mc("mc7").getChildByName("switch")) fitted->visible = var("puzzle11") >= 1;
  // The room's scanner no longer shows the lever once it is taken.
  if (var("puzzle24") >= 1) {
    if (DisplayObject* lever = scanner.getChildByName("oc")) lever->visible = false;
  }
  // Once the scanner has run, the socket's air is gone, and the first time a
  // caption says the socket can take power.
  if (var("puzzle17") >= 1) {
    if (DisplayObject* air = play.mc("mc7").getChildByName("air")) air->visible = false;
    if (var("puzzle59") == 0) {
      MFun52a();
      setVar("puzzle59", 1);
    }
  }
}

// ---- the card reader ----------------------------------------------------------------------

void Mgamecontainer4::zoom1Handler() {
  enterZoom("main1");
  playsound("Mpasscurrent");
  Clip& reader = game().mc("mc1");
  onLabel(reader, "a1", &Mgamecontainer4::mc1fun1);
  onLabel(reader, "a2", &Mgamecontainer4::mc1fun2);
  onLabel(reader, "s1", &Mgamecontainer4::mc1s1fun1);
  if (var("puzzle1") == 0) MFun12();
}

void Mgamecontainer4::mc1fun1() {
  enabletrue();
  Clip* reader = sceneClip("mc1");
  if (!reader) return;
  reader->stop();
  if (var("puzzle1") >= 1) reader->gotoAndStop("a2");
}

void Mgamecontainer4::mc1fun2() {
  enabletrue();
  Clip* reader = sceneClip("mc1");
  if (!reader) return;
  reader->stop();
  Clip* watch = childClip(reader, "obj4");
  if (!watch) return;
  offerPickup(watch, 1, 4, "puzzle1", 2);
}

void Mgamecontainer4::mc1s1fun1() { playsoundk("swipe1"); }

// ---- the scanner ------------------------------------------------------------------------------

void Mgamecontainer4::zoom4Handler() {
  enterZoom("main1");
  enabletrue();
  Clip& scanner = game().mc("mc4");
  onLabel(scanner, "a1", &Mgamecontainer4::mc4fun1);
  onLabel(scanner, "a2", &Mgamecontainer4::mc4fun2);
  onLabel(scanner, "a3", &Mgamecontainer4::mc4fun3);
  onLabel(scanner, "s1", &Mgamecontainer4::mc4s1fun1);
  onLabel(scanner, "s2", &Mgamecontainer4::mc4s2fun1);
}

// The scanner starts once the fuse box has lit; the box's own script starts
// it the first time.
void Mgamecontainer4::mc4fun1() {
  enabletrue();
  Clip* scanner = sceneClip("mc4");
  if (!scanner) return;
  scanner->stop();
  if (var("puzzle61") >= 2) scanner->gotoAndStop("a2");
}

void Mgamecontainer4::mc4fun2() {
  enabletrue();
  Clip* scanner = sceneClip("mc4");
  if (!scanner) return;
  scanner->stop();
  if (var("puzzle4") >= 1) scanner->gotoAndStop("a3");
}

void Mgamecontainer4::mc4fun3() {
  enabletrue();
  Clip* scanner = sceneClip("mc4");
  if (!scanner) return;
  scanner->stop();
  Clip* lever = childClip(scanner, "oc");
  Clip* button = childClip(scanner, "but");
  Clip* air = childClip(scanner, "air");
  if (lever && var("puzzle24") >= 1) lever->visible = false;
  if (button) {
    button->stop();
    if (var("puzzle17") == 0) {
      // Only the close-up's button is pressed; the room's copy stays unarmed.
      if (inScene("zoom4")) onPress(*button, &Mgamecontainer4::mc4butfun);
    } else {
      button->gotoAndStop(2);
      if (air) air->visible = false;
    }
  }
  if (inScene("zoom4") && lever && var("puzzle24") < 1) object_takenfun2(lever, 11, "puzzle24", var("puzzle24"));
  if (inScene("main1") && var("puzzle24") >= 1 && var("puzzle17") >= 1) showNamed("zoom4", false);
}

void Mgamecontainer4::mc4butfun(Event& e) {
  GlowVisFalseFun();
  auto* button = dynamic_cast<Clip*>(e.currentTarget);
  if (!button || button->currentFrame() != 1) return;
  button->gotoAndStop(2);
  setVar("puzzle17", 1);
  enablefalse();
  if (Clip* scanner = sceneClip("mc4"))
    if (DisplayObject* air = scanner->getChildByName("air")) air->visible = false;
  after(300, [this] { game().gotoAndStop("main1"); });
}

void Mgamecontainer4::mc4s1fun1() { playsoundk("scan"); }
void Mgamecontainer4::mc4s2fun1() { playsoundk("sechint"); }

// ---- the device ------------------------------------------------------------------------------

void Mgamecontainer4::zoom6Handler() {
  enterZoom("main1");
  Clip& device = game().mc("mc6");
  onLabel(device, "a1", &Mgamecontainer4::mc6fun1);
  onLabel(device, "a2", &Mgamecontainer4::mc6fun2);
  onLabel(device, "a3", &Mgamecontainer4::mc6fun3);
  onLabel(device, "s1", &Mgamecontainer4::mc6s1fun1);
  onLabel(device, "s2", &Mgamecontainer4::mc6s2fun1);
}

void Mgamecontainer4::mc6fun1() {
  enabletrue();
  Clip* device = sceneClip("mc6");
  if (!device) return;
  device->stop();
  if (var("puzzle6") >= 1) device->gotoAndStop("a2");
}

void Mgamecontainer4::mc6fun2() {
  enabletrue();
  Clip* device = sceneClip("mc6");
  if (!device) return;
  device->stop();
  offerPickup(childClip(device, "mobmc5"), 1, 14, "puzzle6", 2);
  // The note sends the updated phone to the scanner; once it has been there, it has nothing to say.
  if (DisplayObject* note = device->getChildByName("phone")) note->visible = var("puzzle4") < 1;
  if (var("puzzle16") >= 1) device->gotoAndPlay(device->totalFrames());
}

void Mgamecontainer4::mc6fun3() {
  enabletrue();
  Clip* device = sceneClip("mc6");
  if (!device) return;
  device->stop();
  Clip* power = childClip(device, "obj10");
  if (!power) return;
  if (var("puzzle16") >= 2)
    power->visible = false;
  else if (inScene("zoom6"))
    object_takenfun(power, 12, "puzzle16", var("puzzle16"));
}

void Mgamecontainer4::mc6s1fun1() { playsoundk("scan"); }
void Mgamecontainer4::mc6s2fun1() { playsoundk("lever"); }

// ---- the power socket --------------------------------------------------------------------------

void Mgamecontainer4::zoom7Handler() {
  enterZoom("main1");
  if (var("puzzle11") == 0) MFun14();
  Clip& socket = game().mc("mc7");
  onLabel(socket, "a1", &Mgamecontainer4::mc7fun1);
  onLabel(socket, "a2", &Mgamecontainer4::mc7fun2);
}

void Mgamecontainer4::mc7fun1() {
  enabletrue();
  Clip* socket = sceneClip("mc7");
  if (!socket) return;
  socket->stop();
  if (var("puzzle11") >= 1) socket->gotoAndStop("a2");
}

void Mgamecontainer4::mc7fun2() {
  if (Clip* socket = sceneClip("mc7")) socket->stop();
  after(300, [this] {
    if (inScene("zoom7")) game().gotoAndStop("main1");
  });
}

// ---- the power panel and the wall map --------------------------------------------------------

void Mgamecontainer4::mc11fun1() {
  Clip* panel = sceneClip("mc11");
  if (!panel) return;
  panel->stop();
  if (var("puzzle11") == 1) {
    enablefalse();
    panel->gotoAndPlay(2);
  } else if (var("puzzle11") == 2) {
    panel->gotoAndStop("a2");
  } else {
    enabletrue();
  }
}

void Mgamecontainer4::mc11fun2() {
  enabletrue();
  setVar("puzzle11", 2);
  if (var("puzzle30") == 0) {
    // The move to the map takes the room's caption away, as every move to a
    // close-up does.
    showNamed("Mtxt", false);
    game().gotoAndStop("zoom8");
  }
}

void Mgamecontainer4::mc11s1fun1() { playsoundk("popass"); }

void Mgamecontainer4::zoom8Handler() {
  enterZoom("main1");
  // The map runs to its end.
  showNamed("downbtn", false);
  Clip& map = game().mc("mc8");
  onLabel(map, "a1", &Mgamecontainer4::mc8fun1);
  onLabel(map, "a2", &Mgamecontainer4::mc8fun2);
  onLabel(map, "a3", &Mgamecontainer4::mc8fun3);
}

void Mgamecontainer4::mc8fun1() { enabletrue(); }

void Mgamecontainer4::mc8fun3() {
  playsoundk("mapsou");
  Clip* map = sceneClip("mc8");
  if (!map) return;
  if (Clip* power = childClip(map, "power")) power->gotoAndStop(power->totalFrames());
  languageOf(map, {"txt", "txt1", "txt2", "txt3", "txt4", "txt5"});
}

void Mgamecontainer4::mc8fun2() {
  Clip* map = sceneClip("mc8");
  if (!map) return;
  languageOf(map, {"txt", "txt1", "txt2", "txt3", "txt4", "txt5"});
  map->stop();
  after(100, [this] {
    enabletrue();
    setVar("puzzle30", 1);
    game().gotoAndStop("main1");
  });
}

// ---- the vent ---------------------------------------------------------------------------------

void Mgamecontainer4::mc10fun1() {
  enabletrue();
  Clip* vent = sceneClip("mc10");
  if (!vent) return;
  vent->stop();
  if (var("puzzle30") >= 1 && inScene("main1")) vent->gotoAndStop("a2");
}

void Mgamecontainer4::mc10fun2() {
  enabletrue();
  Clip* vent = sceneClip("mc10");
  if (!vent) return;
  vent->stop();
  // The vent's caption tells how to reach it, while it is closed.
  if (var("puzzle12") < 1) MFun10();
  if (var("tasvar2") == 0) {
    setVar("tasvar2", 1);
    taskappearfun();
  }
  if (var("puzzle10") >= 1) vent->gotoAndStop("a3");
}

void Mgamecontainer4::mc10fun3() {
  enabletrue();
  Clip* vent = sceneClip("mc10");
  if (!vent) return;
  vent->stop();
  if (var("puzzle12") >= 1) vent->gotoAndStop(vent->totalFrames());
}

void Mgamecontainer4::mc10fun4() {
  enabletrue();
  if (Clip* vent = sceneClip("mc10")) vent->stop();
  if (var("tasvar3") == 0) {
    setVar("tasvar3", 1);
    taskappearfun();
  }
}

void Mgamecontainer4::mc10s1fun1() { playsoundk("screw"); }
void Mgamecontainer4::mc10s5fun1() { playsoundk("ventilat"); }

}  // namespace level04
