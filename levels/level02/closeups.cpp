// The item close-ups: the Digital scroll "iner1" that shows the keypad's code
// once activated, the Divider "iner2" that takes the Knife, and the broken
// Laser pen "iner4" that the Wire repairs. A close-up records no scene: a
// game continued from one resumes where the player stood before it.
#include "levels/level02/level02.hpp"

namespace level02 {

using platform::Clip;

// ---- the Digital scroll ----------------------------------------------------------------

void Mgamecontainer2::iner1Handler() {
  Clip* scroll = clipAt("imc1");
  attach(scroll, "a1", &Mgamecontainer2::imc1fun1);
  attach(scroll, "a2", &Mgamecontainer2::imc1fun2);
  // The sound belongs to frame "s1" of the scroll's own timeline, so it is heard when the scroll
  // plays through that frame.
  if (scroll) scroll->addFrameScript("s1", [this] { playsoundk("etone"); });
}

void Mgamecontainer2::imc1fun1() {
  Clip* scroll = clipAt("imc1");
  if (!scroll) return;
  scroll->stop();
  if (Clip* code = clipAt("imc21")) code->stop();
  enabletrue();
  // An activated scroll skips the click and shows "a2" at once; before that, ipuzzle1 is handed to
  // Click_Movefun as the field that goes with the click.
  if (var("ipuzzle1") >= 1)
    scroll->gotoAndStop("a2");
  else
    Click_Movefun(scroll, "ipuzzle1", "a1", "gconnect", var("ipuzzle1"));
}

void Mgamecontainer2::imc1fun2() {
  Clip* scroll = clipAt("imc1");
  if (!scroll) return;
  scroll->stop();
  enabletrue();
  MFun6();
  if (Clip* code = clipAt("imc21")) {
    // The scripts outlive this call, so they hold a handle and test it on each run; a bare pointer
    // could refer to a clip that is gone.
    platform::Handle<Clip> held(code);
    code->addFrameScript("a1", [this, held] {
      if (Clip* c = held.get()) {
        c->stop();
        enabletrue();
        c->gotoAndStop("a2");
      }
    });
    code->addFrameScript("a2", [this, held] {
      if (Clip* c = held.get()) c->stop();
      enabletrue();
    });
  }
}

// ---- the Divider ------------------------------------------------------------------------

void Mgamecontainer2::iner2Handler() {
  Clip* divider = clipAt("imc2");
  if (!divider) return;
  platform::Handle<Clip> held(divider);
  // "a1" is only passed through: the Divider goes straight on to "a2", where ipuzzle2 is tested.
  divider->addFrameScript("a1", [this, held] {
    if (Clip* d = held.get()) {
      d->stop();
      enabletrue();
      d->gotoAndStop("a2");
    }
  });
  attach(divider, "a2", &Mgamecontainer2::imc2fun2);
  attach(divider, "a3", &Mgamecontainer2::imc2fun3);
  divider->addFrameScript("s1", [this] { playsoundk("giner2hit"); });
}

void Mgamecontainer2::imc2fun2() {
  Clip* divider = clipAt("imc2");
  if (!divider) return;
  divider->stop();
  enabletrue();
  if (var("ipuzzle2") >= 1) divider->gotoAndStop("a3");
}

void Mgamecontainer2::imc2fun3() {
  Clip* divider = clipAt("imc2");
  if (!divider) return;
  divider->stop();
  Clip* combined = clipAt("imc2.oc");
  if (combined) combined->stop();
  enabletrue();
  // ipuzzle7 tells that the combined item has been taken. On later visits the item and its note
  // are hidden, so it cannot be taken twice.
  if (var("ipuzzle7") >= 1) {
    hideAt("imc2.oc");
    hideAt("imc2.note");
  } else
    object_takenfun(combined, 3, "ipuzzle7", var("ipuzzle7"));
}

// ---- the broken Laser pen ------------------------------------------------------------------

void Mgamecontainer2::iner4Handler() {
  // Of the three close-ups here only this one sets backFrame itself, to the frame held in
  // lastFrame.
  backFrame = lastFrame;
  enabletrue();
  Clip* pen = clipAt("imc4");
  attach(pen, "a1", &Mgamecontainer2::imc4fun1);
  attach(pen, "a2", &Mgamecontainer2::imc4fun2);
  attach(pen, "a3", &Mgamecontainer2::imc4fun3);
  if (pen) {
    pen->addFrameScript("s1", [this] { playsoundk("gfix"); });
    pen->addFrameScript("s2", [this] { playsoundk("gfix"); });
  }
}

void Mgamecontainer2::imc4fun1() {
  Clip* pen = clipAt("imc4");
  if (!pen) return;
  pen->stop();
  enabletrue();
  // ipuzzle4 moves the pen to "a2", ipuzzle5 from there to "a3". With both set, opening the
  // close-up runs through to "a3" without a stop for the player.
  if (var("ipuzzle4") >= 1) pen->gotoAndStop("a2");
}

void Mgamecontainer2::imc4fun2() {
  Clip* pen = clipAt("imc4");
  if (!pen) return;
  pen->stop();
  enabletrue();
  if (var("ipuzzle5") >= 1) {
    pen->gotoAndStop("a3");
  } else {
    // Stored before the animation starts: if the player leaves while it plays, the next visit
    // finds 1 and goes to "a3" instead of playing it again. Input comes back when imc4fun3 calls
    // enabletrue.
    setVar("ipuzzle5", 1);
    enablefalse();
    pen->gotoAndPlay("s2");
  }
}

void Mgamecontainer2::imc4fun3() {
  Clip* pen = clipAt("imc4");
  if (!pen) return;
  pen->stop();
  enabletrue();
  // Runs at each arrival on "a3"; ipuzzle6 is not tested here but passed along with the offer.
  offerPickup(pen, 1, 19, "ipuzzle6");
}

}  // namespace level02
