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
  void zoom4Handler();
  void mc16fun1();
  void mc16fun2();

  // ======== shared helpers ========
  // Raises a saved field to at least `value`.
  void raise(const char* name, int32_t value);

  using LevelEngine::game;
};

}  // namespace level10
