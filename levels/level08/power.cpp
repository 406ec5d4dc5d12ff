// The way to the power: the panel of "zoom12" opened by a tap, taking the
// Circuit piece and becoming the five-tile puzzle; the lift of "zoom13" that
// runs once the power is on and brings the Power cell; the exit door of
// "zoom14" opened with the Door key.
#include <string>

#include "levels/level08/level08.hpp"

namespace level08 {

using platform::Clip;
using platform::Event;

// ---- the panel of the five tiles -------------------------------------------------------

void Mgamecontainer8::zoom12Handler() {
  enterCloseup("main2");
  videoID2 = 1;
  Clip& panel = game().mc("mc12");
  attachPanel(panel);
  onLabel(panel, "a4", &Mgamecontainer8::mc12fun4);
}

void Mgamecontainer8::attachPanel(Clip& panel) {
  onLabel(panel, "a1", &Mgamecontainer8::mc12fun1);
  onLabel(panel, "a2", &Mgamecontainer8::mc12fun2);
  onLabel(panel, "a3", &Mgamecontainer8::mc12fun3);
}

void Mgamecontainer8::mc12fun1() {
  Clip* panel = rest("mc12", "puzzle12", 1, "a2");
  if (panel && inScene("zoom12")) Click_Movefun(panel, "puzzle12", "a1", "Mslide", var("puzzle12"));
}

void Mgamecontainer8::mc12fun2() {
  enabletrue();
  Clip* panel = sceneClip("mc12");
  if (!panel) return;
  panel->stop();
  if (Clip* lamp = platform::childClip(panel, "clr1")) lamp->gotoAndStop("a1");
  if (inScene("zoom12")) showCaption(10, 1000);
  if (var("puzzle12") >= 2) panel->gotoAndStop("a3");
}

void Mgamecontainer8::mc12fun3() {
  enabletrue();
  Clip* panel = sceneClip("mc12");
  if (!panel) return;
  if (!inScene("zoom12")) {
    // The room's view shows the tiles as they start.
    for (int k = 1; k <= 5; ++k)
      if (Clip* tile = platform::childClip(panel, "a" + std::to_string(k))) tile->gotoAndStop(jkArr1[k]);
    return;
  }
  panel->stop();
  if (var("puzzle18") >= 1) {
    panel->gotoAndStop("a4");
    return;
  }
  if (Clip* lamp = platform::childClip(panel, "clr1")) lamp->gotoAndStop(1);
  startTiles(panelTiles, *panel);
}

void Mgamecontainer8::onclcikRRR(Event& e) { tapTile(panelTiles, e); }

void Mgamecontainer8::CheckFFunFinn() { checkTiles(panelTiles); }

void Mgamecontainer8::panelSolved() {
  Clip* panel = sceneClip("mc12");
  if (Clip* lamp = panel ? platform::childClip(panel, "clr1") : nullptr) lamp->gotoAndStop(2);
  setVar("puzzle18", 3);
  if (panel) panel->gotoAndStop("a4");
}

// Solved or skipped: the power is on and play goes back to the room.
void Mgamecontainer8::mc12fun4() {
  enabletrue();
  if (Clip* panel = sceneClip("mc12")) panel->stop();
  showPlayBar();
  game().gotoAndStop("main2");
  playsoundk("volt");
}

void Mgamecontainer8::funskip2Puzzle_1(bool granted) {
  if (granted) {
    puzzleSkipped("puzzle18", 3);
    if (inScene("zoom12"))
      if (Clip* panel = sceneClip("mc12")) panel->gotoAndStop("a4");
  }
  updateCoins();
}

// ---- the lift ------------------------------------------------------------------------------

void Mgamecontainer8::zoom13Handler() {
  enterCloseup("main2");
  bool power = var("puzzle18") >= 3;
  for (auto [name, shown] : {std::pair{"txt1", power}, {"txt2", !power}})
    if (Clip* text = sceneClip(name)) {
      text->visible = shown;
      showLanguage(*text);
    }
  Clip& lift = game().mc("mc13");
  attachLift(lift);
  lift.addFrameScript("s1", [this] { playsoundk("somedo"); });
}

void Mgamecontainer8::attachLift(Clip& lift) {
  onLabel(lift, "a1", &Mgamecontainer8::mc13fun1);
  onLabel(lift, "a2", &Mgamecontainer8::mc13fun2);
}

void Mgamecontainer8::mc13fun1() {
  Clip* lift = sceneClip("mc13");
  Clip* button = lift ? platform::childClip(lift, "dwn1") : nullptr;
  if (button) button->stop();
  if (!rest("mc13", "puzzle13", 1, "a2")) return;
  if (button) onPress(*button, &Mgamecontainer8::updown);
}

// With the power on the button sends the lift; without it nothing moves.
void Mgamecontainer8::updown(Event&) {
  if (var("puzzle18") >= 1 && var("puzzle13") < 1) {
    playsoundk("glit");
    setVar("puzzle13", 1);
    if (Clip* lift = sceneClip("mc13")) lift->gotoAndPlay(2);
  }
  GlowVisFalseFun();
}

// Arrived: the Power cell is taken in the close-up; the notices give way to it.
void Mgamecontainer8::mc13fun2() {
  Clip* lift = rest("mc13", nullptr, 0, nullptr);
  if (!lift) return;
  // The car is up: its button has done its work.
  if (platform::DisplayObject* button = lift->getChildByName("dwn1")) button->visible = false;
  offerPieces(*lift, {{"oc", 15, "puzzle22", &LevelEngine::object_takenfun}}, inScene("zoom13"));
  if (inScene("zoom13")) {
    showNamed("txt1", false);
    showNamed("txt2", false);
  }
}

// ---- the exit door -------------------------------------------------------------------------

void Mgamecontainer8::zoom14Handler() {
  enterCloseup("main2");
  // Back leads on to the second room here: the way beside it says so and
  // takes a press as the Back itself.
  if (Clip* way = sceneClip("backway")) onPress(*way, &Mgamecontainer8::backwayHit);
  Clip& door = game().mc("mc14");
  onLabel(door, "a1", &Mgamecontainer8::mc14fun1);
  onLabel(door, "a2", &Mgamecontainer8::mc14fun2);
}

void Mgamecontainer8::backwayHit(Event&) {
  Event back;
  back.type = platform::ev::mouseDown;
  back.target = game().getChildByName("downbtn");
  if (back.target) zoomFun(back);
}

void Mgamecontainer8::mc14fun1() {
  if (inScene("zoom14")) showCaption(8, 1000);
  rest("mc14", "puzzle14", 1, "a2");
}

void Mgamecontainer8::mc14fun2() {
  rest("mc14", nullptr, 0, nullptr);
  // The level ends behind the open door: the way back to the second room is gone.
  if (Clip* way = sceneClip("backway")) way->visible = false;
  if (var("tasvar3") == 0) {
    setVar("tasvar3", 1);
    taskappearfun();
  }
}

}  // namespace level08
