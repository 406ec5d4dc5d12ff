// The tutorial: the overlay `tutorial` with its pages, the final message and
// the puzzle note, and the tutorial's lines in the engine's routines (the
// automatic hint on the clock, the guards of the buttons that stay inert
// while it runs, the back and close buttons that act only once a hint has
// pointed at them).
//
// The overlay's pages are labelled frames: "s1" the offer, "a1" and "a2" the
// final pages, "a4" to "a9" the first explanation, "a10" the small page with
// the skip button and "a11" the question whether to end the tutorial. Next and
// back move one frame, so "a1"-"a2" and "a4" to "a11" follow each other.
#include <string>

#include "levels/level01/level01.hpp"
#include "platform/runtime.hpp"

namespace level01 {

using platform::Clip;
using platform::DisplayObject;
using platform::Event;

namespace {

// Where the task panel's pointer holder sits: over its close button.
constexpr double kTaskPointerX = 705, kTaskPointerY = -5;

}  // namespace

Clip* Mgamecontainer1::overlay() const { return gameMc ? childClip(gameMc.get(), "tutorial") : nullptr; }

// ---- the overlay's pages ----------------------------------------------------------------

void Mgamecontainer1::showPageTexts(Clip& page) const {
  for (const char* name : {"txt", "txt1", "txt2", "txt3", "txt4", "txt5", "txt6", "txt7", "txt8", "txt9"})
    if (Clip* text = childClip(&page, name)) showLanguage(*text);
}

void Mgamecontainer1::showPage(const char* label) {
  Clip* o = overlay();
  if (!o) return;
  o->gotoAndStop(label);
  o->visible = true;
}

void Mgamecontainer1::stutorialfun1() {
  Clip* o = overlay();
  if (!o) return;
  o->stop();
  showPageTexts(*o);
  onPress(o->child("yesbtn"), &Mgamecontainer1::tutoskiplistener);
  onPress(o->child("nobtn"), &Mgamecontainer1::mtutonolistener);
}

// "a1" to "a9": an explanation page with its next button.
void Mgamecontainer1::explanationPage() {
  Clip* o = overlay();
  if (!o) return;
  o->stop();
  showPageTexts(*o);
  onPress(o->child("btnclose"), &Mgamecontainer1::tutolistener);
}

void Mgamecontainer1::tutorialfun1() { explanationPage(); }
void Mgamecontainer1::tutorialfun2() { explanationPage(); }
void Mgamecontainer1::tutorialfun3() { explanationPage(); }
void Mgamecontainer1::tutorialfun4() { explanationPage(); }
void Mgamecontainer1::tutorialfun5() { explanationPage(); }
void Mgamecontainer1::tutorialfun6() { explanationPage(); }
void Mgamecontainer1::tutorialfun7() { explanationPage(); }
void Mgamecontainer1::tutorialfun8() { explanationPage(); }
void Mgamecontainer1::tutorialfun9() { explanationPage(); }

void Mgamecontainer1::tutorialfun10() {
  Clip* o = overlay();
  if (!o) return;
  o->stop();
  setVar("tutcheck1", 1);
  if (var("puzzle8") < 2 && game().currentLabel() == "main1") glowInto(childClip(&game(), "Fmc1"));
  Clip& skip = o->mc("skip");
  showPageTexts(skip);
  onPress(skip, &Mgamecontainer1::tutoskiplistener1);
}

void Mgamecontainer1::tutorialfun11() {
  Clip* o = overlay();
  if (!o) return;
  o->stop();
  showPageTexts(*o);
  onPress(o->child("yesbtn"), &Mgamecontainer1::tutoskiplistener);
  onPress(o->child("nobtn"), &Mgamecontainer1::ftutolistener);
}

void Mgamecontainer1::glowInto(Clip* holder) {
  if (!holder || !hintGlow) return;
  noPointer(*holder);
  holder->visible = true;
  holder->addChild(hintGlow);
}

// ---- the buttons --------------------------------------------------------------------------

// Take the tutorial: the overlay waits at "a10" and the sliding panel glows.
void Mgamecontainer1::mtutonolistener(Event&) {
  playsound("Marrowsnd");
  if (Clip* o = overlay()) {
    o->visible = false;
    o->gotoAndStop("a10");
  }
  setVar("StTutorial", true);
  if (var("puzzle8") != 2) glowInto(childClip(&game(), "Fmc1"));
}

void Mgamecontainer1::tutolistener(Event&) {
  playsound("Marrowsnd");
  Clip* o = overlay();
  if (!o || tutorialOver()) return;
  const std::string page = o->currentLabel();
  if (page == "a7") {
    setVar("Tut_Var_4", 1);
    setVar("Tutorial_Var", 1);
  }
  if (page == "a2") {
    setVar("Tut_Var_2", 1);
    if (Clip* message = childClip(&game(), "FinalTut")) {
      message->visible = true;
      showPageTexts(*message);
    }
    endTutorial();
    return;
  }
  o->nextFrame();
}

// Skip at "a10": once the character has been met, ask at "a11".
void Mgamecontainer1::tutoskiplistener1(Event&) {
  if (var("puzzle9") < 1) return;
  if (Clip* o = overlay()) o->nextFrame();
  playsound("Marrowsnd");
  hintnewvar = false;
  GlowVisFalseFun();
  if (game().currentLabel() == "main1") {
    game().child("zoom5").visible = true;
    game().child("zoom6").visible = true;
  }
}

// No at "a11": back to "a10" and on with the tutorial.
void Mgamecontainer1::ftutolistener(Event&) {
  if (Clip* o = overlay()) o->prevFrame();
  playsound("Marrowsnd");
  hintnewvar = true;
  if (game().currentLabel() == "zoom51") game().gotoAndStop("main1");
}

void Mgamecontainer1::tutoskiplistener(Event&) { endTutorial(); }

void Mgamecontainer1::endTutorial() {
  hintnewvar = false;
  closecheck = true;
  if (Clip* o = overlay()) {
    o->visible = false;
    o->gotoAndStop("a10");
  }
  setVar("tutovar", true);
  GlowVisFalseFun();
  if (game().currentLabel() == "zoom51") game().gotoAndStop("main1");
}

void Mgamecontainer1::Tutclosefun(Event&) {
  game().child("FinalTut").visible = false;
  game().child("zoom5").visible = true;
  game().child("zoom6").visible = true;
}

// The puzzle note: closing it after the tile puzzle marks the first task.
void Mgamecontainer1::puzdemofun(Event&) {
  game().child("puzdemo").visible = false;
  setVar("puzzle45", 1);
  hintnewvar = true;
  GlowVisFalseFun();
  playsound("Marrowsnd");
  if (var("tasvar1") < 1 && var("puzzle3") >= 2) {
    setVar("tasvar1", 1);
    taskappearfun();
  }
}

// ---- entering the room ----------------------------------------------------------------------

void Mgamecontainer1::tutorialRoomEntry() {
  Clip& play = game();
  Clip& message = play.mc("FinalTut");
  message.visible = false;
  onPress(message.child("btclose"), &Mgamecontainer1::Tutclosefun);
  if (Clip* o = overlay()) {
    if (var("tutcheck1") >= 1) {
      o->gotoAndStop("a10");
      o->visible = true;
    }
    o->visible = !tutorialOver();
  }
  if (var("puzzle8") != 2 && flag("StTutorial")) glowInto(childClip(&play, "Fmc1"));
  // A game left during the first explanation or the final pages resumes there.
  if (tutorialRunning()) {
    if (var("Tutorial_Var") < 1 && var("Tut_Var_3") == 1 && var("Tut_Var_4") == 0) showPage("a4");
    if (var("Tutorial_Var") >= 3 && var("Tut_Var_1") == 1 && var("Tut_Var_2") == 0) showPage("a1");
  }
  Clip& note = play.mc("puzdemo");
  note.visible = false;
  onPress(note.child("cbtn"), &Mgamecontainer1::puzdemofun);
}

// ---- the tutorial's lines in the engine's routines ------------------------------------------

void Mgamecontainer1::gameHandler() {
  if (Clip* o = overlay()) {
    o->visible = false;
    o->addFrameScript("s1", [this] { stutorialfun1(); });
    using Page = void (Mgamecontainer1::*)();
    static const std::pair<const char*, Page> pages[] = {
        {"a1", &Mgamecontainer1::tutorialfun1},   {"a2", &Mgamecontainer1::tutorialfun2},
        {"a3", &Mgamecontainer1::tutorialfun3},   {"a4", &Mgamecontainer1::tutorialfun4},
        {"a5", &Mgamecontainer1::tutorialfun5},   {"a6", &Mgamecontainer1::tutorialfun6},
        {"a7", &Mgamecontainer1::tutorialfun7},   {"a8", &Mgamecontainer1::tutorialfun8},
        {"a9", &Mgamecontainer1::tutorialfun9},   {"a10", &Mgamecontainer1::tutorialfun10},
        {"a11", &Mgamecontainer1::tutorialfun11}};
    for (const auto& [label, page] : pages) o->addFrameScript(label, [this, page = page] { (this->*page)(); });
  }
  LevelEngine::gameHandler();
}

void Mgamecontainer1::startgame() {
  hintnewvar = !tutorialOver();
  closecheck = tutorialOver();
  LevelEngine::startgame();
}

void Mgamecontainer1::timerfun() {
  bool runs = !pausevar && gameMc && gameMc->currentLabel() != "cong";
  LevelEngine::timerfun();
  if (!runs) return;
  if (tutorialOver()) {
    closecheck = true;
    if (Clip* o = overlay()) {
      o->visible = false;
      o->gotoAndStop("a10");
    }
    return;
  }
  if (var("Tutorial_Var") < 1 || !flag("StTutorial") || !hintnewvar || var("puzzle3") >= 2) return;
  if (game().currentLabel() == "main1" && var("Tutorial_Var") >= 3) {
    // Not while the light source plays.
    Clip* light = childClip(&game(), "lsource");
    if (light && light->currentFrame() != 1 && light->currentFrameLabel() != "a2") return;
  }
  HintCountFun1();
}

void Mgamecontainer1::zoomFun(Event& e) {
  if (!e.target) return;
  const std::string name = e.target->name;
  Clip& play = game();
  if (name == "downbtn" || name == "closeBtn") {
    // Only once a hint has pointed at them (always after the tutorial, but
    // for the tick after a hint display).
    if (!closecheck) return;
    hintnewvar = true;
    LevelEngine::zoomFun(e);
    if (name == "closeBtn") hintfuncom();
    return;
  }
  if (name == "puzd") {
    MFund();
    return;
  }
  if (name.find("zoom") != std::string::npos && !name.starts_with("f") && play.hasLabel(name)) {
    GlowVisFalseFun();
    playsound("Marrowsnd");
    hintnewvar = true;
    // The nine-dot panel opens once the lock is open, or after the tutorial.
    if (name == "zoom7" && !tutorialOver() && var("puzzle6") < 4) return;
    reomvFin = false;
    play.gotoAndStop(name);
    return;
  }
  LevelEngine::zoomFun(e);
}

bool Mgamecontainer1::zoomAnswers(const platform::DisplayObject& target) const {
  return target.name == "puzd" || LevelEngine::zoomAnswers(target);
}

void Mgamecontainer1::repausefun(Event& e) {
  LevelEngine::repausefun(e);
  hintnewvar = true;
}

void Mgamecontainer1::taskappearfun() {
  LevelEngine::taskappearfun();
  Clip& panel = game().mc("taskcompl");
  if (auto* state = dynamic_cast<Clip*>(panel.find("mpan.Tbtn"))) {
    if (state->currentFrame() == 2) setVar("Tut_Var_1", 1);
    if (state->currentFrame() == 1) setVar("Tut_Var_3", 1);
  }
  if (!tutorialRunning()) return;
  setVar("Tut_Var_3", 1);
  // The pointer holder over the panel's close button.
  Clip* holder = childClip(&panel, "Fmc1");
  if (!holder) {
    auto made = getClip("L1Holder");
    made->name = "Fmc1";
    made->x = kTaskPointerX;
    made->y = kTaskPointerY;
    made->alpha = 0.5;
    panel.addChild(made);
    holder = made.get();
  }
  glowInto(holder);
}

void Mgamecontainer1::taskclosefun(Event& e) {
  LevelEngine::taskclosefun(e);
  if (!tutorialRunning()) return;
  if (var("Tutorial_Var") < 3) {
    setVar("Tut_Var_3", 1);
    showPage("a4");
  } else {
    setVar("Tut_Var_1", 1);
    showPage("a1");
  }
}

// Level 1 ends at its door: the panel closed after the last task opens it.
void Mgamecontainer1::lastTaskClosed() {
  if (game().currentLabel() != "main1") return;
  after(250, [this] {
    if (game().currentLabel() != "main1") return;
    if (Clip* door = childClip(&game(), "door2")) door->gotoAndStop("a2");
  });
}

void Mgamecontainer1::tasknewfun(Event&) {
  if (tutorialOver()) {
    taskappearfun();
    GlowVisFalseFun();
  }
  playsound("Marrowsnd");
}

void Mgamecontainer1::Earn_btnfun(Event& e) {
  if (tutorialOver()) LevelEngine::Earn_btnfun(e);
}

void Mgamecontainer1::onclickMenuSET(Event& e) {
  if (tutorialOver()) LevelEngine::onclickMenuSET(e);
}

void Mgamecontainer1::OncompleteFunction(int place, int32_t currentframe, Clip* mc, const std::string& namestring) {
  hintnewvar = true;
  LevelEngine::OncompleteFunction(place, currentframe, mc, namestring);
}

// A pickup has landed: the tutorial's next pointer.
void Mgamecontainer1::OncompleteFunction1() {
  LevelEngine::OncompleteFunction1();
  if (tutorialOver()) return;
  if (var("puzzle1") >= 1 && var("Tutorial_Var") == 2) {
    setVar("Tutorial_Var", 3);
    if (var("puzzle8") == 2 && flag("StTutorial")) HintCountFun1();
  }
  if (var("Tutorial_Var") >= 3) HintCountFun1();
}

}  // namespace level01
