// Level 1: one room "main1" with eight close-ups, the tile and the dial puzzle,
// the nine-dot panel, the intro, the character who gives the tasks, the exit
// door and the tutorial that teaches the game, on the level engine.
//
// One class, defined across files by concern:
//
//   level01.cpp    the level's data, its state fields and its scenes
//   room.cpp       the room "main1", the character, the door, the lights,
//                  the settings panel in place of the menu
//   captions.cpp   the captions over the scene
//   intro.cpp      the intro cut-scene, the light source and the music
//   closeups.cpp   the close-ups "zoom1" to "zoom8" and the plain labels
//   ninedot.cpp    the nine-dot panel "zoom7"
//   tile.cpp       the tile puzzle "zoom51"
//   dial.cpp       the dial puzzle "zoom52" and the item views
//   tutorial.cpp   the tutorial: its overlay, its pages and its lines in the
//                  engine's routines
//   hints.cpp      the hint tables, the instructions and the panel hints
#pragma once

#include <cstdint>
#include <string>

#include "engine/level_engine.hpp"
#include "platform/display.hpp"
#include "platform/events.hpp"

namespace level01 {

class Mgamecontainer1 : public vortalis::LevelEngine {
 public:
  Mgamecontainer1();

  // ======== room and story (room.cpp) ========
  void main1Handler();
  void metHotspots();
  void ManFun1();
  void ManFun2();
  void onclciRR(platform::Event& e);
  void ManFun3();
  void sManFun3();
  void doorfun1();
  void doorfun2();
  void doorfun3();
  void onclickMMan(platform::Event& e);
  void funnntext2(platform::Event& e);
  void callFFun();
  void lightsOut();
  // True while one of the room's own sequences (the lights going out, the
  // light source) holds the input off; the character's met state, which runs
  // after the room script, then leaves the input as it is.
  bool roomSequenceHoldsInput() const;
  bool lightsGoingOut_ = false;
  void onclickMenu(platform::Event& e) override;
  void taskfun(platform::Event& e) override;

  // ======== captions (captions.cpp) ========
  void MFun1();
  void MFun2();
  void MFun43();
  void MFun7();
  void MFun52();
  void MFun53();
  void MFun54();
  void MFund();
  void MFun70();
  void zoom41Fun(platform::Event& e);
  void zoom41Fun2(platform::Event& e);
  void zoom41Fun3(platform::Event& e);

  // ======== intro cut-scene, light source and music (intro.cpp) ========
  // On entering "main1": the label scripts of the intro's clips and the light
  // source, then the intro and the light source as the state leaves them.
  void introRoomScripts();
  void introRoomEntry();
  void cutsceneskipfun(platform::Event& e);
  // Part one, the slides of the animation clip `cuts` in the room's holder
  // `cuts`: its label scripts, its sound cues and its buttons.
  void cutsfun1();
  void cutsfuns1();
  void cutsfun2();
  void cuts2fun2();
  void cuts2funnn();
  void cbtnclosefun(platform::Event& e);
  void FinishFun(platform::Event& e);
  void cutskipfun(platform::Event& e);
  void Tcutsound1();
  void Tcutsound2();
  void Tcutsound3();
  void Tcutsound6();
  void Tcutsound8();
  void Tcutsound9();
  void Tcutsound10();
  void Tcutsound11();
  void Tcutsound12();
  void Tcutsound13();
  void Tcutsound14();
  void Tcutsound15();
  void Tcutsound16();
  // Part two, `cutscene1`.
  void cut1fun1();
  void cut2fun3();
  void cut2fun2();
  // The light source `lsource`.
  void lsourcefun1();
  void lsourcefun2();
  // "Mpuzmove" while `puzzle40` is 0, then "MsoundBg".
  void gamesound() override;
  // The room's music takes over from the intro's, once.
  void introMusic();
  void startPartTwo();
  platform::Clip* cutsHolder() const;
  platform::Clip* cutsAnimation() const;
  void introCaption();
  void introSkipText();
  void armIntroSkip();
  void armContinue(void (Mgamecontainer1::*handler)(platform::Event&));
  void hideIntroSlides();

  // ======== close-ups (closeups.cpp) ========
  // The close-up clips' label scripts, attached to the room's small views too.
  void closeupRoomScripts();
  void zoom1Handler();
  void zoom2Handler();
  void zoom3Handler();
  void zoom4Handler();
  void zoom5Handler();
  void zoom6Handler();
  void zoom8Handler();
  void zoom10Handler();
  void zoom11Handler();
  void zoom12Handler();
  void zoom13Handler();
  void main2Handler();
  void main3Handler();
  // The locker `mc2`: "a1" closed, "a2" open, "a3" passed while it opens.
  void mc2fun1();
  void mc2fun2();
  void mc2fun3();
  // The toolbox `mc3`: "a1" closed, "a2" the tile puzzle inside, "a3" open;
  // "a4" to "a7" passed while it animates.
  void mc3fun1();
  void mc3fun2();
  void mc3fun3();
  void mc3fun4();
  void mc3fun5();
  void mc3fun6();
  void mc3fun8();
  // The dial box `mc4`: "a1", "a2" the dial puzzle inside, "a3" solved.
  void mc4fun1();
  void mc4fun2();
  void mc4fun3();
  // The monitor `mc5`: "a1" off, "a2" on, "a5" the clue.
  void mc5fun1();
  void mc5fun2();
  void mc5fun5();
  // The lock panel `mc6`: "a1" cover, "a2" code lock, "a3" lid, "a5" done.
  void mc6fun1();
  void mc6fun2();
  void mc6fun3();
  void mc6fun4();
  void mc6fun5();
  // The sliding panel `mc8`: "a1" closed, "a2" slid open.
  void mc8fun1();
  void mc8fun2();
  // A press on a lock dial; during the tutorial it also shows or hides the
  // lock's hand.
  void clk_fun(platform::Event& e) override;
  // The arrival steps that the close-ups share.
  void closeupEntry();
  // The scene on screen is `label` (the close-up steps act only there).
  bool inScene(const char* label) const;
  // The state clip `name` of the scene on screen.
  platform::Clip& stateClip(const char* name) const;
  // Attaches the state scripts of the clip `name` of the scene on screen.
  void attachStates(const char* name);

  // ======== nine-dot panel (ninedot.cpp) ========
  void zoom7Handler();
  void mc7fun1();
  void mc7fun2();
  // Arms the panel: every dot unlit and pressable, every line hidden.
  void PuzzFFun1();
  void onclickMRRT1(platform::Event& e);
  void onMove22(platform::Event& e);
  void onMove33(platform::Event& e);
  // The line of the path's last two dots.
  void checffff();
  void checkLINE();
  // Judges the path on release: solved, or the panel is cleared for a new try.
  void finalCheck();
  // The dots reached in this drag, in order; the opening the path must have;
  // the last two dots of the path; this drag solved the panel.
  std::vector<int32_t> pusArr1;
  std::vector<int32_t> der = {4, 3, 5, 2, 7, 6};
  int32_t NumP1 = 0, NumP2 = 0;
  bool FinishAll = false;

  // ======== tile puzzle (tile.cpp) ========
  void zoom51Handler();
  void mc51fun1();
  void mc51fun2();
  void mc51fun3();
  void puzzleFun1();
  void startpuzz();
  void armPuzzlePanel(int slot);
  void onclickFFun1(platform::Event& e);
  void onclickFFun222(platform::Event& e);
  void onclickFFun22233(platform::Event& e);
  void checkFFun151();
  void resetbtnfun3(platform::Event& e);
  void add_skip1fun(platform::Event& e) override;
  void funskip1Puzzle_1(bool granted) override;
  // The board `mc51` while "zoom51" is on screen, else nullptr.
  platform::Clip* tileBoard() const;
  // Back to the room, with the puzzle note while it was never closed.
  void backFromPuzzle();
  void stopTileDrag();
  void returnTile();
  bool onDropZone(const platform::DisplayObject& part) const;
  // The cell the current drag started from and the tile in hand.
  int32_t puz51v = 0;
  int32_t dragPiece = 0;
  // Cells 1 to 12 (index 0 unused): the start and the two accepted boards.
  std::array<int32_t, 13> FraArr{0, 1, 2, 3, 4, 5, 6, 7, 7, 7, 7, 7, 7};
  std::array<int32_t, 13> corArr1{0, 7, 7, 7, 7, 7, 7, 6, 1, 4, 2, 5, 3};
  std::array<int32_t, 13> corArr2{0, 7, 7, 7, 7, 7, 7, 3, 1, 4, 2, 5, 6};

  // ======== dial puzzle and item views (dial.cpp) ========
  void zoom52Handler();
  void mc52fun1();
  void mc52fun2();
  void mc52fun3();
  void startpuzz52();
  void puzzleFun52();
  void tonclickFFun1(platform::Event& e);
  void checkFFun152();
  void resetbtnfun4(platform::Event& e);
  void add_skip2fun(platform::Event& e) override;
  void funskip2Puzzle_1(bool granted) override;
  // The board `mc52` while "zoom52" is on screen, else nullptr.
  platform::Clip* dialBoard() const;
  // Dials 1 to 6 (index 0 unused): the start and the answer frames.
  std::array<int32_t, 7> FraArr52{0, 3, 4, 1, 4, 3, 4};
  std::array<int32_t, 7> DcheckArr{0, 1, 3, 2, 1, 4, 2};
  void iner1Handler();
  void iner2Handler();
  void iner3Handler();
  void iner4Handler();

  // ======== tutorial (tutorial.cpp) ========
  // The tutorial is over (skipped, finished, or ended by the exit door).
  bool tutorialOver() const { return flag("tutovar"); }
  // The player took the tutorial and it is not over yet.
  bool tutorialRunning() const { return flag("StTutorial") && !tutorialOver(); }
  // The tutorial's panels on entering "main1".
  void tutorialRoomEntry();
  void puzdemofun(platform::Event& e);
  // The overlay's page scripts: the offer "s1", the pages "a1" to "a9", the
  // skip page "a10" and the question "a11".
  void stutorialfun1();
  void tutorialfun1();
  void tutorialfun2();
  void tutorialfun3();
  void tutorialfun4();
  void tutorialfun5();
  void tutorialfun6();
  void tutorialfun7();
  void tutorialfun8();
  void tutorialfun9();
  void tutorialfun10();
  void tutorialfun11();
  // The overlay's buttons and the final message's close button.
  void mtutonolistener(platform::Event& e);
  void tutolistener(platform::Event& e);
  void tutoskiplistener1(platform::Event& e);
  void ftutolistener(platform::Event& e);
  void tutoskiplistener(platform::Event& e);
  void Tutclosefun(platform::Event& e);
  // The tutorial ends (yes at "s1" or "a11", next at "a2").
  void endTutorial();
  // The tutorial's lines in the engine's routines.
  void gameHandler() override;
  void startgame() override;
  void timerfun() override;
  void zoomFun(platform::Event& e) override;
  bool zoomAnswers(const platform::DisplayObject& target) const override;
  void repausefun(platform::Event& e) override;
  void taskappearfun() override;
  void taskclosefun(platform::Event& e) override;
  void lastTaskClosed() override;
  void tasknewfun(platform::Event& e) override;
  void Earn_btnfun(platform::Event& e) override;
  void onclickMenuSET(platform::Event& e) override;
  void OncompleteFunction(int place, int32_t currentframe, platform::Clip* mc,
                          const std::string& namestring) override;
  void OncompleteFunction1() override;
  // The overlay `tutorial`, or nullptr.
  platform::Clip* overlay() const;
  // Shows the overlay at a page.
  void showPage(const char* label);
  void explanationPage();
  // Sends a page's texts (txt, txt1 .. txt9) to the language frame.
  void showPageTexts(platform::Clip& page) const;
  // Puts the hint glow into a pointer holder `Fmc1`.
  void glowInto(platform::Clip* holder);

  // ======== hints, instructions and panel hints (hints.cpp) ========
  void identyFun(platform::Event& e) override;
  void NBghintFun(platform::Event& e);
  void BghintFun(platform::Event& e) override;
  void HintCountFun1() override;
  void conditionCheck() override;
  void ShowHintCheckzoom() override;
  void showHint() override;
  void BGHintGlow() override;
  void DownVisible() override;
  void DummyHandVis() override;
  void InvenHintVis() override;
  void glideStarts() override;
  void glideEnds() override;
  // The tutorial's hint clip inside a close-up's clip.
  void revealHint(const char* clip);

  // Not saved: an automatic hint is due, the back and close buttons act, the
  // hint presses of this puzzle visit.
  bool hintnewvar = false;
  bool closecheck = false;
  int32_t hintcount = 0;

  // The unsaved flags too, for checks.
  std::optional<platform::Value> field(const std::string& name) const override;

  using LevelEngine::game;
  using LevelEngine::showLanguage;

 private:
  platform::Clip* Mtxt() const;
};

}  // namespace level01
