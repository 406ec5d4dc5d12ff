// Level 8: the machine room "main1" with its robot, its box of metal pieces
// and its exit door, and the second room "main2" with its machines, the
// panel of the five tiles and the lift; on the level engine.
//
// One class, defined across files by concern:
//
//   level08.cpp    the level's data, its state fields, its item names, its
//                  tables and its scenes
//   rooms.cpp      the two rooms, the views of "zoom1", "zoom2" and "zoom4",
//                  the box's copy in the first room
//   machines.cpp   the door, the robot, the machine of "zoom7", the Circuit
//                  piece
//   box.cpp        the box of the nine metal pieces, the machine of "zoom8"
//   switches.cpp   the switch panel of "zoom18"
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/level_engine.hpp"
#include "platform/display.hpp"
#include "platform/events.hpp"

namespace level08 {

class Mgamecontainer8 : public vortalis::LevelEngine {
 public:
  Mgamecontainer8();

  // ======== rooms (rooms.cpp) ========
  void main1Handler();
  void main2Handler();
  void zoom1Handler();
  void zoom2Handler();
  void zoom4Handler();
  void mc51fun1();
  void mc51fun2();
  void mc51fun3();
  void mc51fun5();

  // ======== door, robot, machines (machines.cpp) ========
  void zoom3Handler();
  void zoom6Handler();
  void zoom7Handler();
  void zoom11Handler();
  void attachDoor(platform::Clip& door);
  void attachRobot(platform::Clip& robot);
  void attachMachine7(platform::Clip& machine);
  platform::Clip* rest(const char* clip, const char* key, int value, const char* next);
  void mc3fun1();
  void mc3fun2();
  void mc3fun3();
  void mc6fun1();
  void mc6fun2();
  void mc6fun3();
  void mc6fun4();
  void mc7fun1();
  void mc7fun2();
  void rodBack();
  struct Piece {
    const char* clip;
    int32_t item;
    const char* key;
    void (LevelEngine::*take)(platform::Clip*, int32_t, const std::string&, int32_t);
    int taken = 1;  // the key's value once the piece is taken
  };
  void offerPieces(platform::Clip& holder, std::initializer_list<Piece> pieces, bool armed);

  // ======== box and the machine of "zoom8" (box.cpp) ========
  void zoom5Handler();
  void zoom8Handler();
  void mc5fun1();
  void mc5fun2();
  void mc5fun3();
  void mc5fun4();
  void mc5fun5();
  void onclcikRRRt(platform::Event& e);
  void CheckFFunFin();
  void funskip1Puzzle_1(bool granted) override;
  bool fillSlots(platform::Clip& box) const;
  void targetUsed(platform::Clip& target, const std::string& label) override;
  void attachMachine8(platform::Clip& machine);
  void mc8fun1();
  void mc8fun2();
  void mc8fun3();
  void press1fun1();
  void press1fun2();
  void puzzleSkipped(const char* key);
  platform::Listener resetThrough(const char* pass);

  // ======== switch panel (switches.cpp) ========
  void zoom18Handler();
  void mc52fun1();
  void mc52fun2();
  void onclickFF52(platform::Event& e);
  void corrFun51();
  void funskip3Puzzle_1(bool granted) override;
  int switchRun = 0;  // the panel's start; a solve of an earlier start does nothing

  // ======== tables (from 1; entry 0 empty) ========
  static const int jkArr12[10];
  static const int jkArr21[10];
  static const int jkArr1[6];
  static const int jkArr2[6];
  static const int corAAE51[23];

  // ======== nine-tile puzzle state (in memory only) ========
  int swapRun = 0;      // the puzzle's start; a swap of an earlier start does nothing
  int picked = 0;       // the tile tapped first, 0 for none
  bool swapping = false;
  bool solved = false;
  platform::Point home[10]{};

  // ======== shared helpers ========
  // A pick-up: hidden once taken, else offered with the take routine `take`.
  void offer(const char* clip, int32_t item, const char* key,
             void (LevelEngine::*take)(platform::Clip*, int32_t, const std::string&, int32_t));

  using LevelEngine::game;
};

}  // namespace level08
