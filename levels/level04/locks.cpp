// The two code locks: the door "zoom2", opened with the code the Watch shows,
// holding the Digital Clue Board and two Fuses; the fuse box "zoom3", which
// takes the two Fuses and then opens with the code the Clue Board shows. The
// Watch "iner1" and the Clue Board "iner2"; the start of play's items; the
// level's item-use rules.
#include "levels/level04/level04.hpp"

namespace level04 {

using platform::Clip;
using platform::DisplayObject;
using platform::Event;

namespace {

// Gives false for a null clip, so the rules below can pass on the result of a clip lookup without
// testing it first.
bool at(const Clip* clip, const char* label) { return clip && clip->currentLabel() == label; }

// Set while a Fuse goes into its holder: the box plays on by itself then.
bool placingFuse = false;

}  // namespace

// ---- the door ---------------------------------------------------------------------------------

void Mgamecontainer4::zoom2Handler() {
  enterZoom("main1");
  playsound("Mpasscurrent");
  Clip& door = game().mc("mc2");
  onLabel(door, "a1", &Mgamecontainer4::mc2fun1);
  onLabel(door, "a2", &Mgamecontainer4::mc2fun2);
}

// Runs for the door in the close-up and for its copy in the room, since main1Handler attaches the
// same script. The caption therefore checks the scene: it shows in the close-up alone, and just
// until the Watch has set "ipuzzle1". An opened door goes straight to its last frame and its lock
// is not set up again.
void Mgamecontainer4::mc2fun1() {
  enabletrue();
  Clip* door = sceneClip("mc2");
  if (!door) return;
  door->stop();
  for (int k = 1; k <= 4; ++k)
    if (Clip* dial = childClip(door, "b" + std::to_string(k))) dial->stop();
  if (inScene("zoom2") && var("ipuzzle1") == 0) MFun166();
  if (var("puzzle2") >= 1)
    door->gotoAndStop(door->totalFrames());
  else
    openLock(door, 4, "puzzle2", ansarr2, "ipuzzle1", "a1", "b", "door", childClip(door, "lock2"), var("puzzle2"),
             "a1", "b");
}

// Also shared with the room's copy of the door. Things already taken are hidden in both places,
// but those still there can be picked up in the close-up alone.
void Mgamecontainer4::mc2fun2() {
  enabletrue();
  Clip* door = sceneClip("mc2");
  if (!door) return;
  door->stop();
  // The Watch has told its code.
  visiblefalse(4);
  // One row for each thing behind the door. Both Fuses are item 6, so each needs a field of its
  // own: taking one leaves the other in place on the next entry. The room drops the door's hot
  // spot once all three fields are 1.
  struct Behind {
    const char* clip;
    int32_t item;
    const char* vstr;
    void (LevelEngine::*arm)(Clip*, int32_t, const std::string&, int32_t);
  };
  static const Behind kBehind[] = {{"obj5", 5, "puzzle28", &LevelEngine::object_takenfun},
                                   {"obj6", 6, "puzzle50", &LevelEngine::object_takenfun2},
                                   {"obj7", 6, "puzzle51", &LevelEngine::object_takenfun3}};
  for (const Behind& b : kBehind) {
    Clip* item = childClip(door, b.clip);
    if (!item) continue;
    if (var(b.vstr) >= 1)
      item->visible = false;
    else if (inScene("zoom2"))
      (this->*b.arm)(item, b.item, b.vstr, var(b.vstr));
  }
}

// ---- the fuse box -----------------------------------------------------------------------------

void Mgamecontainer4::zoom3Handler() {
  enterZoom("main1");
  playsound("Mpasscurrent");
  Clip& box = game().mc("mc3");
  onLabel(box, "a1", &Mgamecontainer4::mc3fun1);
  onLabel(box, "a2", &Mgamecontainer4::mc3fun2);
  onLabel(box, "a3", &Mgamecontainer4::mc3fun3);
  // One Fuse in either holder is enough to keep this caption away.
  if (var("puzzle40") == 0 && var("puzzle41") == 0) MFun14();
}

// With both Fuses in, the box skips its holders and goes to its code lock at "a2". Otherwise it
// rests here and the holders get their scripts, which set each one from its own field.
void Mgamecontainer4::mc3fun1() {
  enabletrue();
  Clip* box = sceneClip("mc3");
  if (!box) return;
  box->stop();
  if (var("puzzle40") >= 1 && var("puzzle41") >= 1) {
    box->gotoAndStop("a2");
    return;
  }
  if (Clip* f2 = childClip(box, "f2")) {
    onLabel(*f2, "a1", &Mgamecontainer4::mc3f2fun1);
    onLabel(*f2, "a2", &Mgamecontainer4::mc3f2fun2);
  }
  if (Clip* f4 = childClip(box, "f4")) {
    onLabel(*f4, "a1", &Mgamecontainer4::mc3f4fun1);
    onLabel(*f4, "a2", &Mgamecontainer4::mc3f4fun2);
  }
}

namespace {

// A holder at "a1" shows its Fuse once the Fuse is in, and its "Empty" label
// goes with it.
void holderEmpty(Clip* box, const char* name, bool filled) {
  Clip* holder = childClip(box, name);
  if (!holder) return;
  holder->stop();
  if (filled) holder->gotoAndStop("a2");
  if (DisplayObject* label = box->getChildByName(std::string(name) + "txt")) label->visible = !filled;
}

}  // namespace

void Mgamecontainer4::mc3f2fun1() {
  enabletrue();
  holderEmpty(sceneClip("mc3"), "f2", var("puzzle40") >= 1);
}

void Mgamecontainer4::mc3f4fun1() {
  enabletrue();
  holderEmpty(sceneClip("mc3"), "f4", var("puzzle41") >= 1);
}

// This script and mc3f4fun2 end with the same test, so the box moves on whichever holder is filled
// last. While stackPieceUsed is placing a Fuse the jump is held back, or it would cut off the
// stretch that the box plays from frame 2.
void Mgamecontainer4::mc3f2fun2() {
  enabletrue();
  Clip* box = sceneClip("mc3");
  if (Clip* f2 = childClip(box, "f2")) f2->stop();
  if (DisplayObject* label = box ? box->getChildByName("f2txt") : nullptr) label->visible = false;
  if (box && !placingFuse && var("puzzle40") >= 1 && var("puzzle41") >= 1) box->gotoAndStop("a2");
}

void Mgamecontainer4::mc3f4fun2() {
  enabletrue();
  Clip* box = sceneClip("mc3");
  if (Clip* f4 = childClip(box, "f4")) f4->stop();
  if (DisplayObject* label = box ? box->getChildByName("f4txt") : nullptr) label->visible = false;
  if (box && !placingFuse && var("puzzle40") >= 1 && var("puzzle41") >= 1) box->gotoAndStop("a2");
}

// What happens here depends on the scene and on "puzzle61", which counts the lighting of the box:
// 0 not yet lit, 1 lighting begun, 2 scanner started. In the room an unsolved box just rests here;
// its lock is set up in the close-up alone.
void Mgamecontainer4::mc3fun2() {
  enabletrue();
  Clip* box = sceneClip("mc3");
  if (!box) return;
  box->stop();
  if (var("puzzle3") >= 1 && var("puzzle61") >= 1) {
    box->gotoAndStop("a3");
    return;
  }
  if (inScene("zoom3") && var("ipuzzle2") == 0) MFun166();
  if (inScene("main1")) {
    if (var("puzzle3") >= 1 && var("puzzle61") == 0) {
      // First return to the room after the code is solved: "puzzle61" goes from 0 to 1 and the box
      // plays on to "a3", where mc3fun3 makes it 2 and starts the scanner. If the room is left in
      // between, the next entry finds 1, jumps to "a3" and still starts the scanner.
      setVar("puzzle61", 1);
      enablefalse();
      box->gotoAndPlay("a2");
    }
  } else if (var("puzzle3") >= 1) {
    box->gotoAndStop("a3");
  } else {
    openLock(box, 4, "puzzle3", ansarr3, "ipuzzle2", "a2", "f", "", childClip(box, "lock3"), var("puzzle3"), "a2",
             "f");
  }
}

void Mgamecontainer4::mc3fun3() {
  enabletrue();
  Clip* box = sceneClip("mc3");
  if (box) box->stop();
  // From the close-up, back to the room; a timer started in the room must
  // not pull the player out of a close-up entered meanwhile.
  if (inScene("zoom3"))
    after(50, [this] {
      if (inScene("zoom3")) game().gotoAndStop("main1");
    });
  // The Clue Board has served once its code has opened the box.
  if (var("puzzle3") == 1) visiblefalse(5);
  if (inScene("main1") && var("puzzle3") >= 1 && var("puzzle61") == 1) {
    // Set before the scanner starts, because mc4fun1 lets the scanner past "a1" only from 2
    // upwards. It also keeps this start from happening twice.
    setVar("puzzle61", 2);
    if (Clip* scanner = sceneClip("mc4")) {
      enablefalse();
      scanner->gotoAndPlay("a1");
    }
  }
}

void Mgamecontainer4::mc3s1fun1() { playsoundk("lightglow"); }

void Mgamecontainer4::mc3s2fun1() {
  after(200, [this] { playsoundk("screenon"); });
}

// ---- the Watch --------------------------------------------------------------------------------

void Mgamecontainer4::iner1Handler() {
  Clip& watch = game().mc("imc1");
  watch.stop();
  // Input stays off until the screen reaches "a2", where imc1a2fun2 turns it on again.
  enablefalse();
  onLabel(watch, "a1", &Mgamecontainer4::imc1fun1);
  // On the first look zoomFun ignores the close button, so the player can't leave before
  // "ipuzzle1" is set. Later looks leave the button alone.
  if (var("ipuzzle1") == 0) btnstop = true;
}

// The screen inside the Watch does the work: "a1" starts it playing, "a2" is its resting place,
// and "a3" sends it back to "a2". A press on the resting screen plays it again.
void Mgamecontainer4::imc1fun1() {
  Clip* watch = sceneClip("imc1");
  if (!watch) return;
  watch->stop();
  Clip* screen = childClip(watch, "screen");
  if (!screen) return;
  screen->stop();
  onLabel(*screen, "a1", &Mgamecontainer4::imc1a1fun2);
  onLabel(*screen, "a2", &Mgamecontainer4::imc1a2fun2);
  onLabel(*screen, "a3", &Mgamecontainer4::imc1a2fun3);
  onLabel(*screen, "ss1", &Mgamecontainer4::imc1stopfun3);
  for (const char* label : {"s1", "s2", "s3", "s4", "s5"}) screen->addFrameScript(label, [] {});
}

namespace {

Clip* screenOf(const Mgamecontainer4& level) { return childClip(level.sceneClip("imc1"), "screen"); }

}  // namespace

void Mgamecontainer4::imc1a1fun2() {
  if (Clip* screen = screenOf(*this)) {
    screen->stop();
    screen->gotoAndPlay(2);
  }
}

// The code now counts as seen: the door's caption and the hint to open the Watch both stop. The
// close button must be freed here, as nothing else clears btnstop.
void Mgamecontainer4::imc1a2fun2() {
  Clip* screen = screenOf(*this);
  if (!screen) return;
  screen->stop();
  enabletrue();
  setVar("ipuzzle1", 1);
  btnstop = false;
  onPress(*screen, &Mgamecontainer4::screenmfun);
}

void Mgamecontainer4::screenmfun(Event&) {
  // Input is off during the replay, so a second press can't restart it; the script at "a2" or "a3"
  // turns it back on.
  enablefalse();
  if (Clip* screen = screenOf(*this)) screen->gotoAndPlay(2);
}

void Mgamecontainer4::imc1a2fun3() {
  Clip* screen = screenOf(*this);
  if (!screen) return;
  screen->stop();
  enabletrue();
  screen->gotoAndStop("a2");
}

void Mgamecontainer4::imc1stopfun3() { stopSound(); }

// ---- the Clue Board ---------------------------------------------------------------------------

void Mgamecontainer4::iner2Handler() {
  Clip& board = game().mc("imc2");
  board.stop();
  onLabel(board, "a1", &Mgamecontainer4::imc2fun1);
  onLabel(board, "a2", &Mgamecontainer4::imc2fun2);
}

void Mgamecontainer4::imc2fun1() {
  Clip* board = sceneClip("imc2");
  if (!board) return;
  board->stop();
  enabletrue();
  // The field is set on the first look, so opening the Clue Board again does not run the progress
  // check a second time.
  if (var("ipuzzle2") == 0) {
    setVar("ipuzzle2", 1);
    NProgresscheck();
  }
  board->gotoAndPlay("a2");
}

void Mgamecontainer4::imc2fun2() {
  if (Clip* board = sceneClip("imc2")) board->stop();
  enabletrue();
}

// ---- closing an item close-up and the start of play ------------------------------------------

void Mgamecontainer4::zoomFun(Event& e) {
  // Just the close button is held back; a press on anything else goes on to the engine.
  if (btnstop && e.target && e.target->name == "closeBtn") return;
  LevelEngine::zoomFun(e);
}

void Mgamecontainer4::closeViewRemovals() {
  // Item 2 goes only when both the fuse box's code and the scanner's item are done; either one
  // alone leaves it in the inventory.
  if (var("puzzle3") >= 1 && var("puzzle4") >= 1) visiblefalse(2);
  if (var("puzzle3") == 1) visiblefalse(5);
}

// Rebuilds the starting items from the saved state: items 1, 2 and 3 are given while the field
// that each one's use sets is still below 1. With "puzzle1" at 1, for example, the card has been
// used and is not given again. The Watch and the Clue Board go once their locks are solved.
void Mgamecontainer4::inerwindowfun() {
  if (var("puzzle1") < 1) visibletrue(1);
  if (var("puzzle6") < 1) visibletrue(2);
  if (var("puzzle12") < 1) visibletrue(3);
  if (var("puzzle2") == 1) visiblefalse(4);
  if (var("puzzle3") == 1) visiblefalse(5);
}

// ---- item use ---------------------------------------------------------------------------------

void Mgamecontainer4::itemUseRules() {
  Clip* dragged = hmc.get();
  if (!dragged || !gameMc) return;
  auto touches = [dragged](Clip* clip, const char* zone) {
    DisplayObject* z = clip ? clip->getChildByName(zone) : nullptr;
    return z && dragged->hitTestObject(*z);
  };
  auto use = [this](int32_t item, const char* vstr_, Clip* target, const char* label, const char* sound) {
    setVar("puzzle32", 1);
    objectHitFunction(item, vstr_, target, label, sound, var(vstr_));
  };
  if (inScene("zoom1")) {
    Clip* reader = sceneClip("mc1");
    if (at(reader, "a1") && touches(reader, "hit")) use(1, "puzzle1", reader, "a1", "swipe");
  } else if (inScene("zoom6")) {
    // The device takes two items in turn. At "a1" it takes item 2; at "a2" it first holds item 14
    // for the player, and only when that is taken, with "puzzle6" at 2, does it accept item 11.
    Clip* device = sceneClip("mc6");
    if (at(device, "a1"))
      use(2, "puzzle6", device, "a1", "");
    else if (at(device, "a2") && var("puzzle6") == 2)
      use(11, "puzzle16", device, "a2", "");
  } else if (inScene("zoom4")) {
    Clip* scanner = sceneClip("mc4");
    if (at(scanner, "a2")) use(14, "puzzle4", scanner, "a2", "");
  } else if (inScene("zoom7")) {
    Clip* socket = sceneClip("mc7");
    // "puzzle7" is held at 1 by the room, so the real conditions are the scanner's button,
    // "puzzle17", and the ladder, "puzzle20".
    if (var("puzzle7") == 1 && var("puzzle17") == 1 && var("puzzle20") == 1 && at(socket, "a1")) {
      use(12, "puzzle11", socket, "a1", "screenon");
    } else if (socket && CFrameL == 12) {
      // The socket takes the Power Switch only once the scanner has run and
      // the ladder is at hand.
      DisplayObject* mj = dragged->getChildByName("mj");
      if (mj && socket->hitTestObject(*mj)) MFun54();
    }
  } else if (inScene("main1")) {
    Clip* vent = sceneClip("mc10");
    // The vent also takes two items in turn, each with its own touch zone: the ladder at "a2",
    // then item 3 at "a3".
    if (at(vent, "a2") && touches(vent, "hit")) use(13, "puzzle10", vent, "a2", "ladder");
    if (at(vent, "a3") && touches(vent, "hit1")) use(3, "puzzle12", vent, "a3", "");
  } else if (inScene("zoom3")) {
    Clip* box = sceneClip("mc3");
    Clip* f2 = childClip(box, "f2");
    Clip* f4 = childClip(box, "f4");
    // The first Fuse finds "f2" on frame 1 and sets "puzzle40"; the second finds "f2" moved on and
    // sets "puzzle41". stackPieceUsed fills the holders in this same order, and the two must
    // agree, or a field would stand for the wrong holder.
    if (at(box, "a1") && f2 && f2->currentFrame() == 1)
      GobjectHitFunction(6, "puzzle40", box, "a1", "hack", var("puzzle40"));
    else if (at(box, "a1") && f2 && f4 && f4->currentFrame() == 1)
      GobjectHitFunction(6, "puzzle41", box, "a1", "hack", var("puzzle41"));
  }
}

void Mgamecontainer4::stackDropSound(int32_t, const std::string& name) { playsoundk(name); }

// The Fuse goes into the first empty holder; with both filled the box plays
// on to its code lock.
void Mgamecontainer4::stackPieceUsed(Clip& box, const std::string&) {
  Clip* f2 = childClip(&box, "f2");
  Clip* f4 = childClip(&box, "f4");
  // Moving a holder to "a2" sets off its label script, which reads this flag. It is lowered
  // straight afterwards so that the scripts can jump the box to its lock on later entries.
  placingFuse = true;
  if (at(f2, "a1"))
    f2->gotoAndStop("a2");
  else if (at(f4, "a1"))
    f4->gotoAndStop("a2");
  placingFuse = false;
  // After the first Fuse "f4" is still at "a1", so the box stays put. After the second it plays
  // from frame 2 towards "a2", where mc3fun2 sets up the code lock.
  if (at(f2, "a2") && at(f4, "a2")) box.gotoAndPlay(2);
}

}  // namespace level04
