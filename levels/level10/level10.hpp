// Level 10: the hatch. Two rooms, "main1" and "main2", and their views: the
// crowbar "zoom1", the crate "zoom2", the bolted six-cell panel "zoom3", the
// wheel and the hatch bar "zoom4", the twelve-cell panel "zoom5", the hatch
// "zoom7"; beyond the door the box "zoom8", the rods "zoom13", "zoom14" and
// the switch panel "zoom15"; on the level engine.
//
// One class, defined across files by concern:
//
//   level10.cpp    the level's data, its state fields and its scenes
//   rooms.cpp      the rooms and their views
//   puzzles.cpp    the six-cell panel, the twelve-cell panel and the switch panel
//   hatch.cpp      the hatch
//   hints.cpp      the hint rules of the rooms and the views
#pragma once

#include "engine/level_engine.hpp"
#include "platform/display.hpp"

namespace level10 {

class Mgamecontainer10 : public vortalis::LevelEngine {
 public:
  Mgamecontainer10();

  // ======== rooms and views (rooms.cpp) ========
  void main1Handler();
  void main2Handler();
  void zoom1Handler();
  void zoom2Handler();
  void zoom4Handler();
  void zoom8Handler();
  void zoom13Handler();
  void zoom14Handler();
  void mc16fun1();
  void mc16fun2();
  void mc2fun1();
  void mc2fun2();
  void mc8fun1();
  void mc8fun2();
  void mc9fun1();
  void mc13fun1();
  void mc13fun3();
  void mc14fun1();
  void mc14fun2();
  void mc14fun3();
  void mc17fun1();
  void mc17fun3();
  void mc18fun1();
  void mc18fun2();
  void mc19fun1();
  void mc19fun2();
  void mc19mc15fun1();
  void mc19mc15fun2();
  void hffjhghjghj1(platform::Event& e);

  // ======== the hatch (hatch.cpp) ========
  void zoom7Handler();
  void mc7fun1();
  void mc7fun2();
  void mc7fun3();
  void mc7fun4();
  void mc7fun5();
  void mc7fun6();
  void mc7fun7();

  // ======== hints (hints.cpp) ========
  bool goToHints() override;
  void conditionCheck() override;

  // ======== the panels (puzzles.cpp) ========
  // Registers the panels' views and their item uses (from the constructor).
  void panels();
  void zoom3Handler();
  void zoom5Handler();
  void zoom15Handler();
  void mc3fun1();
  void mc3fun2();
  void mc3fun3();
  void mc5fun1();
  void mc5fun2();
  void mc5fun3();
  void mc15fun1();
  void mc15fun2();
  void onClickFFun(platform::Event& e);
  void onClickFFun5(platform::Event& e);
  void onClickFun2(platform::Event& e);
  void checkkkk();
  void checkkkk1();
  void MFun3();
  void MFun4();
  void awaitItem(const char* panel, const char* key, const char* view);
  void offerInside(const char* panel, int32_t item, const char* key);
  void setUpCells(const char* panel, bool solved, int count, void (Mgamecontainer10::*press)(platform::Event&));
  void openLater(platform::Clip* panel, double ms, const char* label, const char* sound);
  void landingSteps(int place, int32_t item) override;
  // The frame each cell of the six-cell and the twelve-cell panel must show.
  platform::Value fArrt, fArrt1;
  platform::GlowFilter myGlow;

  // ======== shared helpers ========
  // Raises a saved field to at least `value`.
  void raise(const char* name, int32_t value);

  using LevelEngine::game;
};

}  // namespace level10
