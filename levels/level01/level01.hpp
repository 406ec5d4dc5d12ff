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
  void onclickMenu(platform::Event& e) override;
  void taskfun(platform::Event& e) override;
  void OncompleteFunction3(int place, int32_t currentframe, platform::Clip* mc,
                           const std::string& namestring) override;

  // ======== captions (captions.cpp) ========
  // Shows caption frame F of `Mtxt` for 4000 ms.
  void showCaption(int frame);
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
  // The room's label scripts of the intro clips and the light source (step 5
  // of the room script) and its intro and light-source rows (step 10).
  void introRoomScripts();
  void introRoomEntry();
  void cutsceneskipfun(platform::Event& e);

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

  // ======== nine-dot panel (ninedot.cpp) ========
  void zoom7Handler();

  // ======== tile puzzle (tile.cpp) ========
  void zoom51Handler();

  // ======== dial puzzle and item views (dial.cpp) ========
  void zoom52Handler();
  void iner1Handler();
  void iner2Handler();
  void iner3Handler();
  void iner4Handler();

  // ======== tutorial (tutorial.cpp) ========
  // The tutorial is over (skipped, finished, or ended by the exit door).
  bool tutorialOver() const { return flag("tutovar"); }
  // Step 3 of the room script: the tutorial's panels on entering "main1".
  void tutorialRoomEntry();
  void puzdemofun(platform::Event& e);

  // ======== hints, instructions and panel hints (hints.cpp) ========
  void identyFun(platform::Event& e) override;
  void NBghintFun(platform::Event& e);
  void HintCountFun1() override;
  void conditionCheck() override;
  // A go-to hint to the room's hotspot of that index; a free pointer.
  void goTo(int32_t index);
  void freePointer(int32_t n);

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
