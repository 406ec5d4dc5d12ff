// The intro cut-scene in two parts, the light source and the level's music.
//
// Part one is the slide show `cuts` inside the room's holder `cuts`: it waits
// at each slide for the continue button and hands over to part two, the short
// animation `cutscene1`, which ends on the tutorial's offer. Each part has a
// skip button. The intro runs once a game (`puzzle29`) and not at all once it
// has been seen (`_cutscenealien`). The room's music is "Mpuzmove" until the
// last slide or the skip of part one (`puzzle40`), then "MsoundBg".
#include <climits>
#include <string>

#include "levels/level01/level01.hpp"
#include "platform/runtime.hpp"

namespace level01 {

using platform::Clip;
using platform::DisplayObject;
using platform::Event;

// ---- the room's hooks ---------------------------------------------------------------

Clip* Mgamecontainer1::cutsHolder() const { return childClip(gameMc.get(), "cuts"); }

// The holder and the slide show inside it have the same name, so this looks up "cuts" within
// "cuts".
Clip* Mgamecontainer1::cutsAnimation() const { return childClip(cutsHolder(), "cuts"); }

// Ties the labels of three clips to their scripts: part two in "cutscene1", the slide show and the
// light source. Nothing plays from here; the scripts drive each clip once its label is reached.
void Mgamecontainer1::introRoomScripts() {
  Clip& play = game();
  Clip& scene2 = play.mc("cutscene1");
  scene2.addFrameScript("a1", [this] { cut1fun1(); });
  scene2.addFrameScript("a2", [this] { cut2fun2(); });
  scene2.addFrameScript("a3", [this] { cut2fun3(); });

  if (Clip* slides = cutsAnimation()) {
    slides->addFrameScript("a1", [this] { cutsfun1(); });
    // The six slides that wait for the continue button. "a14" waits too, but has its own script
    // because its button leads to part two.
    for (const char* stop : {"a2", "a3", "a7", "a8", "a12", "a13"}) slides->addFrameScript(stop, [this] { cutsfun2(); });
    slides->addFrameScript("a14", [this] { cuts2fun2(); });
    slides->addFrameScript("a15", [this] { cuts2funnn(); });
    for (int k = 1; k <= 8; ++k) slides->addFrameScript("s" + std::to_string(k), [this] { cutsfuns1(); });
    using Cue = void (Mgamecontainer1::*)();
    const std::pair<const char*, Cue> cues[] = {
        {"w1", &Mgamecontainer1::Tcutsound1},   {"w2", &Mgamecontainer1::Tcutsound2},
        {"w3", &Mgamecontainer1::Tcutsound3},   {"w6", &Mgamecontainer1::Tcutsound6},
        {"w8", &Mgamecontainer1::Tcutsound8},   {"w9", &Mgamecontainer1::Tcutsound9},
        {"w10", &Mgamecontainer1::Tcutsound10}, {"w11", &Mgamecontainer1::Tcutsound11},
        {"w12", &Mgamecontainer1::Tcutsound12}, {"w13", &Mgamecontainer1::Tcutsound13},
        {"w14", &Mgamecontainer1::Tcutsound14}, {"w15", &Mgamecontainer1::Tcutsound15},
        {"w16", &Mgamecontainer1::Tcutsound16}};
    // The cue is copied into the lambda because the table is local and gone by the time a label is
    // reached.
    for (const auto& [label, cue] : cues) slides->addFrameScript(label, [this, cue = cue] { (this->*cue)(); });
  }

  Clip& source = play.mc("lsource");
  source.addFrameScript("a1", [this] { lsourcefun1(); });
  source.addFrameScript("a2", [this] { lsourcefun2(); });

  // The skip of part two.
  if (auto* skip = childClip(&scene2, "cutsceneskip")) {
    if (Clip* text = childClip(skip, "skip")) showLanguage(*text);
    onPress(*skip, &Mgamecontainer1::cutsceneskipfun);
  }
}

// Brings the room in line with the saved fields on arrival: parts of the intro already played are
// hidden, and a solved dial puzzle removes "puzd".
void Mgamecontainer1::introRoomEntry() {
  Clip& play = game();
  if (var("puzzle29") >= 1) play.child("cuts").visible = false;
  if (var("task1") >= 1) {
    play.mc("cutscene1").visible = false;
    play.mc("cutscene1").stop();
  }
  if (var("puzzle4") >= 2) play.child("puzd").visible = false;
  // The dial puzzle solved: the light source comes on once, with the room's
  // input off until it is lit.
  if (var("puzzle4") >= 2 && var("puzzle49") == 0) {
    Clip& source = play.mc("lsource");
    // Input stays off until the clip reaches "a2", where lsourcefun2 turns it on again and sets
    // puzzle49, which keeps this block from running on later arrivals.
    source.gotoAndPlay(2);
    hintnewvar = false;
    GlowVisFalseFun();
    enablefalse();
  }
}

// ---- part one: the slides -------------------------------------------------------------

void Mgamecontainer1::introCaption() {
  if (Clip* caption = childClip(cutsAnimation(), "txt")) showLanguage(*caption);
}

void Mgamecontainer1::armIntroSkip() {
  if (Clip* skip = childClip(cutsAnimation(), "skip")) onPress(*skip, &Mgamecontainer1::cutskipfun);
}

void Mgamecontainer1::introSkipText() {
  if (Clip* text = childClip(childClip(cutsAnimation(), "skip"), "txt")) showLanguage(*text);
}

// The handler differs by slide: cbtnclosefun plays on to the next stop, FinishFun on the last
// slide starts part two.
void Mgamecontainer1::armContinue(void (Mgamecontainer1::*handler)(Event&)) {
  if (Clip* next = childClip(cutsAnimation(), "cbtn")) onPress(*next, handler);
}

void Mgamecontainer1::hideIntroSlides() {
  if (Clip* holder = cutsHolder()) holder->visible = false;
  if (Clip* slides = cutsAnimation()) slides->visible = false;
}

void Mgamecontainer1::cutsfun1() {
  Clip* slides = cutsAnimation();
  if (!slides) return;
  slides->stop();
  introCaption();
  // Three cases: an intro seen before jumps to the end and is hidden; a first run in this game
  // shows the slides and plays them; otherwise the clip just stays stopped.
  if (flag("_cutscenealien")) {
    slides->gotoAndStop("a15");
    hideIntroSlides();
  } else if (var("puzzle29") < 1) {
    // The slides were found inside the holder, so the holder exists here.
    cutsHolder()->visible = true;
    slides->visible = true;
    slides->gotoAndPlay(2);
  }
  // Set only after the test above, which would otherwise find the intro already run and never play
  // it.
  setVar("puzzle29", 1);
  introSkipText();
  armIntroSkip();
}

void Mgamecontainer1::cutsfuns1() {
  introCaption();
  armIntroSkip();
}

void Mgamecontainer1::cutsfun2() {
  if (Clip* slides = cutsAnimation()) slides->stop();
  enabletrue();
  armContinue(&Mgamecontainer1::cbtnclosefun);
  armIntroSkip();
}

void Mgamecontainer1::cuts2fun2() {
  enabletrue();
  if (Clip* slides = cutsAnimation()) slides->stop();
  introSkipText();
  // The music changes as the last slide appears, before its button is pressed, so FinishFun has no
  // need to change it.
  introMusic();
  armIntroSkip();
  armContinue(&Mgamecontainer1::FinishFun);
}

void Mgamecontainer1::cuts2funnn() {
  if (Clip* slides = cutsAnimation()) slides->stop();
  hideIntroSlides();
}

void Mgamecontainer1::cbtnclosefun(Event&) {
  playsound("Marrowsnd");
  // Starts one frame past the stop: a slide waiting at frame 40 plays on from 41.
  if (Clip* slides = cutsAnimation()) slides->gotoAndPlay(slides->currentFrame() + 1);
}

void Mgamecontainer1::FinishFun(Event&) {
  if (Clip* holder = cutsHolder()) holder->visible = false;
  startPartTwo();
  if (Clip* slides = cutsAnimation()) {
    slides->gotoAndStop("a15");
    slides->visible = false;
  }
}

// Jumps over the remaining slides, so the script of "a14" may never have run; the music change it
// would have made is therefore made here. If it did run, introMusic does nothing.
void Mgamecontainer1::cutskipfun(Event&) {
  playsound("Marrowsnd");
  if (Clip* holder = cutsHolder()) holder->visible = false;
  if (Clip* slides = cutsAnimation()) slides->gotoAndStop(slides->totalFrames());
  introMusic();
  startPartTwo();
}

void Mgamecontainer1::startPartTwo() {
  Clip& scene2 = game().mc("cutscene1");
  // cut1fun1 leaves the clip hidden, so it has to be shown before it plays.
  scene2.visible = true;
  scene2.gotoAndPlay(2);
}

void Mgamecontainer1::introMusic() {
  if (var("puzzle40") < 1) {
    // puzzle40 must be set before gamesound runs, because gamesound picks the track by it: 0 gives
    // "Mpuzmove", 1 gives "MsoundBg". The test above keeps a second call from restarting the
    // music.
    setVar("puzzle40", 1);
    gamesound();
  }
}

// The sound cues of the slides.
void Mgamecontainer1::Tcutsound1() { playsound("Mawaterb"); }
void Mgamecontainer1::Tcutsound2() { playsound("Matargetb"); }
void Mgamecontainer1::Tcutsound3() { playsound("Maspaceb"); }
void Mgamecontainer1::Tcutsound6() { playsound("Maredb"); }
void Mgamecontainer1::Tcutsound8() { playsound("Mapanelb"); }
void Mgamecontainer1::Tcutsound9() { playsound("Madroneb"); }
void Mgamecontainer1::Tcutsound10() { playsound("Macrashb"); }
void Mgamecontainer1::Tcutsound11() { playsound("Machamb"); }
void Mgamecontainer1::Tcutsound12() { playsound("Mablastb"); }
void Mgamecontainer1::Tcutsound13() { playsound("Maarrestb"); }
void Mgamecontainer1::Tcutsound14() { playsound("Madoorb"); }
void Mgamecontainer1::Tcutsound15() { playsound("Mawave1"); }
void Mgamecontainer1::Tcutsound16() { playsound("Mawave2"); }

// ---- part two ---------------------------------------------------------------------------

void Mgamecontainer1::cut1fun1() {
  Clip& scene2 = game().mc("cutscene1");
  scene2.stop();
  // Part two waits out of sight until startPartTwo shows it.
  scene2.visible = false;
  if (Clip* text = childClip(&scene2, "txt1")) showLanguage(*text);
}

void Mgamecontainer1::cut2fun3() {
  if (Clip* text = childClip(&game().mc("cutscene1"), "txt1")) showLanguage(*text);
}

void Mgamecontainer1::cut2fun2() {
  // task1 lets introRoomEntry keep this clip hidden on later arrivals, while "_cutscenealien"
  // makes cutsfun1 pass over the slides.
  setVar("task1", 1);
  setVar("_cutscenealien", true);
  Clip& scene2 = game().mc("cutscene1");
  scene2.visible = false;
  scene2.stop();
  if (!tutorialOver()) {
    if (DisplayObject* tutorial = game().getChildByName("tutorial")) tutorial->visible = true;
  }
}

void Mgamecontainer1::cutsceneskipfun(Event&) {
  playsound("Marrowsnd");
  setVar("_cutscenealien", true);
  Clip& scene2 = game().mc("cutscene1");
  scene2.visible = false;
  scene2.stop();
  // Enters the room again instead of letting part two play on to "a2". By now introMusic has run,
  // so the gamesound call below picks the room's track.
  game().gotoAndStop("main1");
  gamesound();
}

// ---- the light source ---------------------------------------------------------------------

void Mgamecontainer1::lsourcefun1() {
  Clip& source = game().mc("lsource");
  source.stop();
  hintnewvar = true;
  // Once lit, the light goes straight to its final state, whose script can run again because it
  // sets the same values.
  if (var("puzzle49") >= 1) source.gotoAndStop("a2");
}

void Mgamecontainer1::lsourcefun2() {
  Clip& play = game();
  play.mc("lsource").stop();
  // Ends the input lock that introRoomEntry set before starting the clip.
  enabletrue();
  setVar("puzzle49", 1);
  play.mc("light_mc").gotoAndStop(2);
  if (var("puzzle45") < 1) {
    if (Clip* notice = childClip(&play, "puzdemo")) {
      // While this notice is visible, the room's hint decision in HintCountFun1 points to it ahead
      // of the puzzle rows, unless the door row holds first.
      notice->visible = true;
      if (Clip* text = childClip(notice, "txt")) showLanguage(*text);
    }
    hintnewvar = false;
  }
}

// ---- the music ----------------------------------------------------------------------------

// The intro's music until the room's takes over; a call while paused stops it,
// and with the shell's music off nothing starts.
void Mgamecontainer1::gamesound() {
  if (pausevar) {
    if (mySoundChanel) mySoundChanel->stop();
    return;
  }
  // Leaves before stopAllSounds, so with the music off a call does not cut sounds that are
  // playing.
  if (!shellMusic()) return;
  // Silences the previous track first, so that the intro's and the room's music never overlap;
  // effects still sounding stop as well.
  platform::stopAllSounds();
  const bool intro = var("puzzle40") == 0;
  const std::string name = intro ? "Mpuzmove" : "MsoundBg";
  mySoundTransform = intro ? 0.1 : 0.2;
  // The very large loop count keeps the track going until something stops it. If the library has
  // no such sound, the level stays silent after the stop above.
  if (auto music = platform::librarySound(name))
    mySoundChanel = music->play(0, INT_MAX, mySoundTransform);
}

}  // namespace level01
