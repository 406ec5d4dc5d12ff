// The third room "main3": the alien's eleven parts counted as they are
// taken, the alien assembled on its stand, the views of the capsule, the
// locker and the compartment, the lock's cover, and the close-ups of the
// Hologram Projector, the Case and the Chip Clue.
#include "levels/level11/level11.hpp"

#include <cstdlib>
#include <string>

#include "platform/runtime.hpp"

namespace level11 {

using platform::Clip;
using platform::Event;

namespace {

// The key a part's take sets, and the value it sets it to.
struct PartKey {
  const char* key;
  // 1 where the take is the key's first step, 2 where 1 already means that the holder was opened:
  // puzzle8 is 1 for the cut capsule and 2 once part 4 is out of it.
  int taken;
};
// The index is the number in the part's clip name, and entry 0 is a filler. Parts 1 to 3 lie in
// the room, 4 is in the capsule, 5 in the locker, 6 to 9 in the panel of zoom12. The last two
// cross over: part 10 goes with ipuzzle2 and part 11 with ipuzzle1.
constexpr PartKey kParts[12] = {{"", 0},         {"puzzle51", 1}, {"puzzle52", 1}, {"puzzle53", 1},
                                {"puzzle8", 2},  {"puzzle9", 2},  {"puzzle26", 1}, {"puzzle27", 1},
                                {"puzzle28", 1}, {"puzzle29", 1}, {"ipuzzle2", 2}, {"ipuzzle1", 2}};

// Gives 0 for a name that is no part's, which alienobjclickfun takes as a press to ignore.
// "aobj11" gives 11, while "aobj" and "aobj12" both give 0, so the result stays inside kParts.
int partNumber(const std::string& name) {
  if (name.rfind("aobj", 0) != 0) return 0;
  int k = std::atoi(name.c_str() + 4);
  return k >= 1 && k <= 11 ? k : 0;
}

}  // namespace

// Rebuilds the room from the level's keys on entry; zoom15Handler relies on this to bring out the
// hand after the eleventh part. Two keys follow the alien: puzzle45 is 0 before the assembly, 1
// once it stands and 2 once its fixMc was pressed; puzzle42 becomes 1 when it is finished.
void Mgamecontainer11::main3Handler() {
  Clip& play = game();
  enterScene();
  showPlayBar();
  showCounter();
  offer("obj1", 4, "puzzle20", &LevelEngine::object_takenfun4);
  offer("obj2", 16, "puzzle21", &LevelEngine::object_takenfun5);
  attachPods(play);
  onLabel(play.mc("mc10"), "a1", &Mgamecontainer11::mc10fun1);
  onLabel(play.mc("mc10"), "a2", &Mgamecontainer11::mc10fun2);
  onLabel(play.mc("mc11"), "a1", &Mgamecontainer11::mc11fun1);
  onLabel(play.mc("mc11"), "a2", &Mgamecontainer11::mc11fun2);
  Clip& alien = play.mc("alien");
  onLabel(alien, "a1", &Mgamecontainer11::alienfun1);
  onLabel(alien, "a2", &Mgamecontainer11::alienfun2);
  onLabel(alien, "a3", &Mgamecontainer11::alienfun3);
  alien.addFrameScript("s1", [this] { playsoundk("scifi"); });
  for (int k = 1; k <= 23; ++k) alien.addFrameScript("u" + std::to_string(k), [this] { playsoundk("attach"); });
  for (int k = 1; k <= 3; ++k) {
    Clip* part = sceneClip(("aobj" + std::to_string(k)).c_str());
    if (!part) continue;
    // The literal 1 agrees with the taken values of parts 1 to 3 in kParts. A part whose taken
    // value is 2 needs the comparison that offerPart makes.
    if (var(kParts[k].key) >= 1)
      part->visible = false;
    else
      onPress(*part, &Mgamecontainer11::alienobjclickfun);
  }
  if (Clip* counter = sceneClip("alienic")) counter->child("a1").visible = false;
  // With parts 6 to 9 out, the panel has nothing left to give, so its hot spot and its name go
  // together.
  if (var("puzzle26") >= 1 && var("puzzle27") >= 1 && var("puzzle28") >= 1 && var("puzzle29") >= 1) {
    showNamed("zoom12", false);
    if (Clip* name = platform::childClip(play.mc("board"), "lbl")) name->visible = false;
  }
  showNamed("handj", false);
  // The hand needs all eleven parts, an assembly not yet begun and the Access Card taken. The way
  // to main1 is closed at the same time; alienfun3 opens it again when the alien is finished.
  if (var("aliencount") >= 11 && var("puzzle45") == 0 && var("puzzle11") >= 1) {
    showNamed("handj", true);
    showNamed("main1", false);
    // The hand pointing at the counter takes the press the counter takes.
    if (platform::DisplayObject* hand = play.getChildByName("handj")) {
      hand->mouseEnabled = true;
      onPress(*hand, &Mgamecontainer11::alienfixfun);
    }
  }
  // What is solved or emptied is drawn as part of the room.
  if (Clip* cover = sceneClip("mc10")) cover->alpha = var("puzzle10") >= 1 ? 0.35 : 1.0;
  if (Clip* board = sceneClip("board"))
    board->alpha = var("puzzle26") >= 1 && var("puzzle27") >= 1 && var("puzzle28") >= 1 && var("puzzle29") >= 1 ? 0.35 : 1.0;
  if (var("puzzle45") >= 1 && var("puzzle42") == 0) alien.visible = true;
  if (var("puzzle42") >= 1) {
    alien.visible = false;
    showNamed("handj", false);
    showNamed("main1", true);
  }
  showCounter();
}

// The take routine comes in as a member pointer because the room's two items use different ones.
void Mgamecontainer11::offer(const char* clip, int32_t item, const char* key,
                             void (LevelEngine::*take)(Clip*, int32_t, const std::string&, int32_t)) {
  offerIn(gameMc.get(), clip, item, key, 1, take);
}

// The room and the close-ups hold clips of the same names, so one routine wires them all, and a
// holder with one of the two gets that one's scripts. The scripts find their clip through
// sceneClip and tell room from view with inScene.
void Mgamecontainer11::attachPods(Clip& holder) {
  if (Clip* capsule = platform::childClip(&holder, "mc8")) {
    onLabel(*capsule, "a1", &Mgamecontainer11::mc8fun1);
    onLabel(*capsule, "a2", &Mgamecontainer11::mc8fun2);
  }
  if (Clip* locker = platform::childClip(&holder, "mc9")) {
    onLabel(*locker, "a1", &Mgamecontainer11::mc9fun1);
    onLabel(*locker, "a2", &Mgamecontainer11::mc9fun2);
  }
}

// ---- taking a part -------------------------------------------------------------------------

void Mgamecontainer11::alienobjclickfun(Event& e) {
  auto* part = dynamic_cast<Clip*>(e.currentTarget);
  int k = part ? partNumber(part->name) : 0;
  if (!k) return;
  // Part 11 is armed with a plain click listener and the others through onPress, so both kinds are
  // removed here. A listener left behind could count the same part twice.
  offPress(*part, &Mgamecontainer11::alienobjclickfun);
  part->removeEventListener(platform::ev::click, this, &Mgamecontainer11::alienobjclickfun);
  // The parts of the capsule and the locker fly without a sound.
  if (k != 4 && k != 5) playsound("Minventory");
  NProgresscheck();
  GlowVisFalseFun();
  // The count and the key change at the press, before the flight, while the clip stays visible
  // until it lands. Input is then off for the 500 ms flight and the 500 ms sparkle, about a
  // second, until onalienTween1 turns it on again.
  setVar("aliencount", var("aliencount") + 1);
  setVar(kParts[k].key, kParts[k].taken);
  enablefalse();
  flyToCounter(*part, k);
}

// A part flies to the counter, or to the marker `mck` of a view that has one;
// the target is taken into the part's own parent's coordinates.
void Mgamecontainer11::flyToCounter(Clip& part, int k) {
  // The loop does not stop at a match, so a marker found in a later view would win. Without a
  // marker the counter itself is the target.
  platform::DisplayObject* target = nullptr;
  for (const char* view : {"mc12", "imc1", "imc2"})
    if (Clip* holder = sceneClip(view))
      if (platform::DisplayObject* mark = holder->getChildByName("mck")) target = mark;
  if (!target) target = sceneClip("alienic");
  // Starting from the part's own position means that with no target it flies nowhere, yet the
  // tween still ends and calls onalienTween1, which gives the input back.
  platform::Point to{part.x, part.y};
  if (target && part.parent()) to = part.parent()->globalToLocal(target->localToGlobal({0, 0}));
  // The callback runs half a second later, so it tests both handles before it touches the part or
  // the level.
  platform::Handle<Clip> held(&part);
  platform::Handle<Mgamecontainer11> self(this);
  platform::tween(part, 500, platform::TweenTo{.x = to.x, .y = to.y}, platform::Ease::QuadOut, [self, held, k] {
    Mgamecontainer11* level = self.get();
    if (!level) return;
    if (Clip* p = held.get()) p->visible = false;
    level->onalienTween1(k);
  });
}

// Parts 6 to 9 can be taken in any order: the one that completes the four brings up the task, and
// tasvar1 keeps that from happening twice.
void Mgamecontainer11::onalienTween1(int k) {
  if (k >= 6 && k <= 9 && var("puzzle26") >= 1 && var("puzzle27") >= 1 && var("puzzle28") >= 1 &&
      var("puzzle29") >= 1 && var("tasvar1") == 0) {
    setVar("tasvar1", 1);
    taskappearfun();
  }
  Clip* counter = sceneClip("alienic");
  Clip* sparkle = counter ? platform::childClip(counter, "a1") : nullptr;
  if (sparkle) {
    sparkle->visible = true;
    sparkle->gotoAndPlay(2);
  }
  after(500, [this] {
    if (Clip* c = sceneClip("alienic")) c->child("a1").visible = false;
    enabletrue();
    showCounter();
    // The count was raised at the press, so it already includes the part that has just landed. The
    // jump to zoom15 leads straight back into main3, whose entry then decides about the hand.
    if (var("aliencount") >= 11) game().gotoAndStop("zoom15");
  });
}

// The pass after the eleventh part: the projector and the case leave the bar.
void Mgamecontainer11::zoom15Handler() {
  inerwindowfun();
  game().gotoAndStop("main3");
}

// Tests the keys alone, whatever scene is open, so both items can go in one call. A value of 1
// means that the item is open but its part is still inside, and it must stay in the bar.
void Mgamecontainer11::inerwindowfun() {
  if (var("ipuzzle1") >= 2) visiblefalse(4);
  if (var("ipuzzle2") >= 2) visiblefalse(16);
}

// Unlike inerwindowfun, this also asks which view is open, so at most one item goes: the one whose
// close-up is on screen.
void Mgamecontainer11::closeViewRemovals() {
  if (inScene("iner1") && var("ipuzzle1") >= 2) visiblefalse(4);
  if (inScene("iner2") && var("ipuzzle2") >= 2) visiblefalse(16);
}

// ---- the assembly -----------------------------------------------------------------------------

void Mgamecontainer11::alienfixfun(Event&) {
  GlowVisFalseFun();
  playsound("Marrowsnd");
  if (var("aliencount") >= 11 && inScene("main3")) {
    // Once the alien stands, a further press ends here without the caption that a short count gets
    // below.
    if (var("puzzle45") >= 1) return;
    Clip* alien = sceneClip("alien");
    if (!alien) return;
    alien->visible = true;
    showNamed("handj", false);
    // puzzle45 is still 0 while the clip plays, so the test above would let a second press
    // through. Input therefore stays off until alienfun2 runs at "a2".
    alien->play();
    enablefalse();
    return;
  }
  MTxtFun(4);
}

void Mgamecontainer11::alienfun1() {
  Clip* alien = sceneClip("alien");
  if (!alien) return;
  alien->stop();
  alien->visible = false;
  showCounter();
  // An alien that stands but is not finished skips the assembly animation and goes straight to
  // "a2", so coming back to the room does not replay it.
  if (var("puzzle45") >= 1 && var("puzzle42") == 0) {
    alien->visible = true;
    alien->gotoAndStop("a2");
  }
}

void Mgamecontainer11::alienfun2() {
  Clip* alien = sceneClip("alien");
  if (!alien) return;
  alien->stop();
  if (Clip* counter = sceneClip("alienic")) counter->child("atxt").visible = false;
  Clip* fix = platform::childClip(alien, "fixMc");
  if (fix)
    if (Clip* text = platform::childClip(fix, "txt")) showLanguage(*text);
  if (Clip* text = platform::childClip(alien, "txt")) showLanguage(*text);
  showCounter();
  // This label is reached again on later entries, so the key is tested first and the progress step
  // is counted once.
  if (var("puzzle45") == 0) {
    NProgresscheck();
    setVar("puzzle45", 1);
  }
  // The alien stands: its count has done its work.
  showCounter();
  showNamed("handj", false);
  if (var("puzzle42") >= 1) alien->visible = false;
  // At 1 the alien waits for a press on fixMc. At 2 that press was already made, so the clip goes
  // on to "a3" to finish instead of asking for it again.
  if (var("puzzle45") < 2) {
    if (fix) onPress(*fix, &Mgamecontainer11::alienfixfun2);
  } else {
    alien->gotoAndStop("a3");
  }
  enabletrue();
}

// The key goes to 2 before the clip plays on. If the room is entered again before "a3" was
// reached, alienfun2 sees the 2 and completes the ending. Input comes back in alienfun3.
void Mgamecontainer11::alienfixfun2(Event& e) {
  enablefalse();
  if (var("puzzle45") < 2) {
    NProgresscheck();
    setVar("puzzle45", 2);
  }
  if (Clip* alien = sceneClip("alien")) alien->play();
  GlowVisFalseFun();
  playsound("Marrowsnd");
  if (e.currentTarget) offPress(*e.currentTarget, &Mgamecontainer11::alienfixfun2);
}

// Ends the assembly: the alien and the counter go, and the way to main1 opens. tasvar2 and
// puzzle42 each guard a step that must happen once, and puzzle42 keeps the alien hidden on later
// entries.
void Mgamecontainer11::alienfun3() {
  Clip* alien = sceneClip("alien");
  if (alien) {
    alien->stop();
    alien->visible = false;
  }
  showNamed("alienic", false);
  showNamed("main1", true);
  if (var("tasvar2") == 0) {
    setVar("tasvar2", 1);
    taskappearfun();
  }
  enabletrue();
  if (var("puzzle42") == 0) {
    NProgresscheck();
    setVar("puzzle42", 1);
  }
}

// ---- the capsule, the locker, the lock's cover and the compartment ---------------------------

// The capsule's view "zoom8" and the locker's "zoom9".
void Mgamecontainer11::podViewHandler() {
  enterCloseup("main3");
  showCounter();
  // Each view has its own clip, and attachPods wires whichever one it finds.
  attachPods(game());
}

void Mgamecontainer11::zoom11Handler() {
  enterCloseup("main3");
  enabletrue();
  showCounter();
  onLabel(game().mc("mc11"), "a1", &Mgamecontainer11::mc11fun1);
  onLabel(game().mc("mc11"), "a2", &Mgamecontainer11::mc11fun2);
}

// A clip cut with the Blade: at rest, sent on once cut; uncut in its view, caption 3.
Clip* Mgamecontainer11::cutRest(const char* clip, const char* key, const char* view) {
  Clip* c = sceneClip(clip);
  rest(c);
  if (!c) return nullptr;
  // Null comes back both for a missing clip and for one already cut; a clip is returned just while
  // it is uncut.
  if (var(key) >= 1) {
    c->gotoAndStop("a2");
    return nullptr;
  }
  // The same script runs for the room's copy, where the caption would be out of place.
  if (inScene(view)) MFun3();
  return c;
}

void Mgamecontainer11::mc8fun1() { cutRest("mc8", "puzzle8", "zoom8"); }

void Mgamecontainer11::mc9fun1() { cutRest("mc9", "puzzle9", "zoom9"); }

// A part in an opened clip: hidden once taken, else armed.
void Mgamecontainer11::offerPart(Clip* holder, int k) {
  Clip* part = holder ? platform::childClip(holder, "aobj" + std::to_string(k)) : nullptr;
  if (!part) return;
  // With puzzle8 at 1 the capsule is cut but 1 is below the taken value 2, so part 4 is armed; at
  // 2 it is hidden.
  if (var(kParts[k].key) >= kParts[k].taken)
    part->visible = false;
  else
    onPress(*part, &Mgamecontainer11::alienobjclickfun);
}

void Mgamecontainer11::mc8fun2() {
  Clip* capsule = sceneClip("mc8");
  rest(capsule);
  bladeBack();
  offerPart(capsule, 4);
  // The hot spot goes once part 4 is out. main3Hint reads its absence as a sign that the capsule
  // is done.
  if (var("puzzle8") >= 2 && inScene("main3")) showNamed("zoom8", false);
}

// The locker holds two things with separate keys: part 5 under puzzle9 and the chip, item 17,
// under puzzle39. The room's hot spot follows the chip, and the chip can be taken in the close-up
// but not from the room's copy.
void Mgamecontainer11::mc9fun2() {
  Clip* locker = sceneClip("mc9");
  rest(locker);
  bladeBack();
  offerPart(locker, 5);
  Clip* chip = locker ? platform::childClip(locker, "oc") : nullptr;
  if (!chip) return;
  if (var("puzzle39") >= 1) {
    chip->visible = false;
    if (inScene("main3")) showNamed("zoom9", false);
  } else if (inScene("zoom9")) {
    object_takenfun(chip, 17, "puzzle39", var("puzzle39"));
  }
}

void Mgamecontainer11::mc10fun1() {
  Clip* cover = sceneClip("mc10");
  if (!cover) return;
  cover->stop();
  if (var("puzzle10") == 0) onPress(*cover, &Mgamecontainer11::mc10listener);
  // The opened lock no longer leads anywhere: it keeps no name.
  if (Clip* name = platform::childClip(cover, "lbl")) name->visible = var("puzzle10") == 0;
}

void Mgamecontainer11::mc10listener(Event&) {
  Clip* alien = sceneClip("alien");
  Clip* cover = sceneClip("mc10");
  // A visible alien blocks the cover, so the lock cannot be entered while the alien is on its
  // stand.
  if (!cover || (alien && alien->visible)) return;
  enablefalse();
  GlowVisFalseFun();
  cover->gotoAndPlay(2);
}

// The end of the cover's opening, started in mc10listener, is what enters the lock's view.
void Mgamecontainer11::mc10fun2() {
  if (Clip* cover = sceneClip("mc10")) cover->stop();
  game().gotoAndStop("zoom10");
}

void Mgamecontainer11::mc11fun1() {
  Clip* box = sceneClip("mc11");
  rest(box);
  // puzzle10 is the lock's key: the compartment has no press of its own and opens by itself once
  // the lock is solved.
  if (box && var("puzzle10") >= 1) box->gotoAndStop("a2");
}

void Mgamecontainer11::mc11fun2() {
  Clip* box = sceneClip("mc11");
  rest(box);
  Clip* card = box ? platform::childClip(box, "oc") : nullptr;
  if (!card) return;
  if (var("puzzle11") >= 1) {
    card->visible = false;
    if (inScene("main3")) {
      showNamed("zoom11", false);
      if (Clip* name = platform::childClip(box, "lbl")) name->visible = false;
    }
    return;
  }
  // "a2" is reached after the lock is solved, so item 17 has served its purpose and leaves the bar
  // as the card is offered.
  visiblefalse(17);
  object_takenfun(card, 10, "puzzle11", var("puzzle11"));
}

// ---- the close-ups of the projector, the case and the clue -----------------------------------

void Mgamecontainer11::iner1Handler() {
  Clip& projector = game().mc("imc1");
  projector.stop();
  onLabel(projector, "a1", &Mgamecontainer11::imc1fun1);
  onLabel(projector, "a2", &Mgamecontainer11::imc1fun2);
  if (var("ipuzzle1") == 0) MFun3();
}

void Mgamecontainer11::imc1fun1() {
  Clip* projector = sceneClip("imc1");
  rest(projector);
  if (projector && var("ipuzzle1") >= 1) projector->gotoAndStop("a2");
}

void Mgamecontainer11::imc1fun2() {
  Clip* projector = sceneClip("imc1");
  rest(projector);
  bladeBack();
  Clip* part = projector ? platform::childClip(projector, "aobj11") : nullptr;
  if (!part) return;
  // ipuzzle1 is 1 after the cut and 2 after the take, so the part is armed at 1. Its plain click
  // listener is the reason why alienobjclickfun removes two kinds.
  if (var("ipuzzle1") >= 2)
    part->visible = false;
  else
    part->addEventListener(platform::ev::click, this, &Mgamecontainer11::alienobjclickfun);
}

void Mgamecontainer11::iner2Handler() {
  Clip& box = game().mc("imc2");
  box.stop();
  onLabel(box, "a1", &Mgamecontainer11::imc2fun1);
  onLabel(box, "a2", &Mgamecontainer11::imc2fun2);
}

void Mgamecontainer11::imc2fun1() {
  Clip* box = sceneClip("imc2");
  rest(box);
  if (!box) return;
  // The Case needs no tool: a tap opens it and moves ipuzzle2 to 1, and taking part 10 moves it to
  // 2.
  if (var("ipuzzle2") >= 1)
    box->gotoAndStop("a2");
  else
    Click_Movefun(box, "ipuzzle2", "a1", "fan", var("ipuzzle2"));
}

void Mgamecontainer11::imc2fun2() {
  Clip* box = sceneClip("imc2");
  rest(box);
  offerPart(box, 10);
}

void Mgamecontainer11::iner3Handler() {
  enabletrue();
  // Looking at the clue is a progress step, counted at the first opening. The key also ends the
  // hints in conditionCheck that point to item 17.
  if (var("ipuzzle3") == 0) {
    NProgresscheck();
    setVar("ipuzzle3", 1);
  }
}

}  // namespace level11
