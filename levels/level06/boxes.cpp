// The two puzzles played in their close-ups, with the HUD and the bar on
// screen and no skip: the button box of "zoom10", whose nine buttons take the
// order that the clue of "zoom9" shows and which then gives the Saw; and the
// valve panel of "zoom11", whose four knobs light their lamps at their set
// positions, after which the exit door comes into view in the first room.
#include "levels/level06/level06.hpp"

namespace level06 {

using platform::Clip;
using platform::DisplayObject;
using platform::Event;

namespace {

// The valve panel's knobs: the frame each must stand at and the lamps it lights.
struct Knob {
  const char* name;
  int target;
  std::vector<const char*> lamps;
};
const Knob kKnobs[] = {{"a1", 2, {"n2", "n4"}}, {"a2", 2, {"n5"}}, {"a3", 4, {"n8"}}, {"a4", 4, {"n7", "n6"}}};

}  // namespace

// ---- the button box --------------------------------------------------------------------------------

void Mgamecontainer6::zoom10Handler() {
  enterZoom("main2");
  Clip& box = game().mc("mc10");
  onLabel(box, "a1", &Mgamecontainer6::mc10fun1);
  onLabel(box, "a2", &Mgamecontainer6::mc10fun2);
  onLabel(box, "a3", &Mgamecontainer6::mc10fun3);
}

void Mgamecontainer6::mc10fun1() {
  enabletrue();
  Clip* box = sceneClip("mc10");
  if (!box) return;
  box->stop();
  for (int k = 1; k <= 9; ++k)
    if (Clip* button = childClip(box, "a" + std::to_string(k))) button->gotoAndStop(1);
  if (var("puzzle10") >= 1)
    box->gotoAndStop("a2");
  else
    Click_Movefun(box, "puzzle10", "a1", "Mslide", var("puzzle10"));
}

void Mgamecontainer6::mc10fun2() {
  enabletrue();
  Clip* box = sceneClip("mc10");
  if (!box) return;
  box->stop();
  if (Clip* bar = childClip(box, "lbar")) bar->gotoAndStop(1);
  if (var("puzzle10") >= 2) {
    box->gotoAndStop("a3");
    return;
  }
  if (var("puzzle9") < 1) MFun10();
  countpuz32 = 1;
  for (int k = 1; k <= 9; ++k) {
    Clip* button = childClip(box, "a" + std::to_string(k));
    if (!button) continue;
    button->gotoAndStop(1);
    // Before the clue has been read the buttons take no order until the box
    // is entered again; they still show each press, and a full row of them
    // is refused with the line that asks for the clue.
    if (var("puzzle9") == 1)
      onClick(*button, &Mgamecontainer6::btn_funpuz323);
    else
      onClick(*button, &Mgamecontainer6::pressBeforeClue);
  }
  pressesBeforeClue = 0;
}

void Mgamecontainer6::pressBeforeClue(Event& e) {
  auto* button = dynamic_cast<Clip*>(e.currentTarget);
  Clip* box = sceneClip("mc10");
  if (!button || !box || var("puzzle9") >= 1) return;
  playsound("Marrowsnd");
  button->gotoAndStop(2);
  platform::Handle<Clip> pressed(button);
  after(100, [pressed] {
    if (Clip* b = pressed.get()) b->gotoAndStop(1);
  });
  ++pressesBeforeClue;
  Clip* bar = childClip(box, "lbar");
  if (bar) bar->gotoAndStop(pressesBeforeClue + 1);
  if (pressesBeforeClue < 9) return;
  pressesBeforeClue = 0;
  markRefused(box);
  MFun10();
  platform::Handle<Clip> row(bar);
  after(400, [row] {
    if (Clip* b = row.get()) b->gotoAndStop(1);
  });
}

void Mgamecontainer6::btn_funpuz323(Event& e) {
  auto* button = dynamic_cast<Clip*>(e.currentTarget);
  if (!button || button->name.size() < 2) return;
  playsound("Marrowsnd");
  stNO = std::stoi(button->name.substr(1));
  button->gotoAndStop(2);
  // The next button of the order moves the count on; any other press starts
  // the order over, without counting as its first button.
  if (arraymain2.at(static_cast<std::size_t>(countpuz32)).toText() == button->name)
    ++countpuz32;
  else
    countpuz32 = 1;
  checkfunpuz32();
}

void Mgamecontainer6::checkfunpuz32() {
  // The pressed button shows for 100 ms with input off; input stays off once
  // the order is complete.
  enablefalse();
  platform::Handle<Mgamecontainer6> self(this);
  const int pressed = stNO;
  after(100, [self, pressed] {
    Mgamecontainer6* level = self.get();
    if (!level) return;
    if (level->countpuz32 != 10) level->enabletrue();
    if (Clip* button = level->sceneClip(("mc10.a" + std::to_string(pressed)).c_str())) button->gotoAndStop(1);
  });
  // All nine in order: 400 ms later the box opens on the Saw.
  if (countpuz32 == 10) {
    enablefalse();
    after(400, [self] {
      Mgamecontainer6* level = self.get();
      if (!level) return;
      level->setVar("puzzle10", 2);
      level->enabletrue();
      if (Clip* box = level->inScene("zoom10") ? level->sceneClip("mc10") : nullptr) box->gotoAndStop("a3");
      level->playsoundk("wodbox");
    });
  }
  // The bar shows how much of the order is in.
  if (Clip* bar = sceneClip("mc10.lbar")) bar->gotoAndStop(countpuz32);
}

void Mgamecontainer6::mc10fun3() {
  enabletrue();
  Clip* box = sceneClip("mc10");
  if (!box) return;
  box->stop();
  Clip* saw = childClip(box, "oc");
  if (!saw) return;
  if (var("puzzle10") >= 3)
    saw->visible = false;
  else if (inScene("zoom10"))
    object_takenfun(saw, 7, "puzzle10", var("puzzle10"));
}

// ---- the valve panel -----------------------------------------------------------------------------------

void Mgamecontainer6::zoom11Handler() {
  enterZoom("main1");
  Clip& panel = game().mc("mc11");
  onLabel(panel, "a1", &Mgamecontainer6::mc11fun1);
  onLabel(panel, "a2", &Mgamecontainer6::mc11fun2);
}

void Mgamecontainer6::mc11fun1() {
  enabletrue();
  Clip* panel = sceneClip("mc11");
  if (!panel) return;
  panel->stop();
  if (var("puzzle22") >= 1) {
    panel->gotoAndStop("a2");
    return;
  }
  MFun43();
  for (const Knob& knob : kKnobs) {
    Clip* clip = childClip(panel, knob.name);
    if (!clip) continue;
    clip->gotoAndStop(1);
    onClick(*clip, &Mgamecontainer6::clickFun2);
  }
}

void Mgamecontainer6::clickFun2(Event& e) {
  auto* knob = dynamic_cast<Clip*>(e.currentTarget);
  if (!knob) return;
  playsoundk("tapwater");
  // A knob of F frames turns through positions 1 .. F-1.
  const int next = knob->currentFrame() + 1;
  knob->gotoAndStop(next >= knob->totalFrames() ? 1 : next);
  clickFun3();
}

void Mgamecontainer6::clickFun3() {
  Clip* panel = sceneClip("mc11");
  if (!panel) return;
  for (int k = 1; k <= 8; ++k)
    if (Clip* lamp = childClip(panel, "n" + std::to_string(k))) lamp->gotoAndPlay(2);
  bool all = true;
  for (const Knob& knob : kKnobs) {
    Clip* clip = childClip(panel, knob.name);
    const bool set = clip && clip->currentFrame() == knob.target;
    all = all && set;
    if (!set) continue;
    for (const char* name : knob.lamps)
      if (Clip* lamp = childClip(panel, name)) lamp->gotoAndStop("a2");
  }
  if (!all) return;
  setVar("puzzle22", 1);
  enablefalse();
  NProgresscheck();
  platform::Handle<Mgamecontainer6> self(this);
  after(300, [self] {
    Mgamecontainer6* level = self.get();
    if (Clip* p = level && level->inScene("zoom11") ? level->sceneClip("mc11") : nullptr) p->gotoAndStop("a2");
  });
}

void Mgamecontainer6::mc11fun2() {
  Clip* panel = sceneClip("mc11");
  if (panel) panel->stop();
  enabletrue();
  if (!inScene("zoom11")) return;
  game().gotoAndStop("main1");
  playsoundk("driopen");
}

}  // namespace level06
