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
//   tiles.cpp      the swap of two tiles, shared by the box and the panel of
//                  "zoom12"
//   power.cpp      the panel of "zoom12", the lift of "zoom13", the exit door
//                  of "zoom14"
//   hints.cpp      the hint rules
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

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
  void boxSolved();
  void funskip1Puzzle_1(bool granted) override;
  bool fillSlots(platform::Clip& box) const;
  void targetUsed(platform::Clip& target, const std::string& label) override;
  void attachMachine8(platform::Clip& machine);
  void switchWay(bool shown);
  bool spotShown(const char* spot);
  void tagsFollowSpots(std::initializer_list<std::pair<const char*, const char*>> pairs);
  void mc8fun1();
  void mc8fun2();
  void mc8fun3();
  void press1fun1();
  void press1fun2();
  platform::Listener resetThrough(const char* pass);

  // ======== switch panel (switches.cpp) ========
  void zoom18Handler();
  void mc52fun1();
  void mc52fun2();
  void onclickFF52(platform::Event& e);
  void corrFun51();
  void funskip3Puzzle_1(bool granted) override;
  int switchRun = 0;  // the panel's start; a solve of an earlier start does nothing

  // ======== the panel, the lift and the exit door (power.cpp) ========
  void zoom12Handler();
  void zoom13Handler();
  void zoom14Handler();
  void backwayHit(platform::Event& e);
  void attachPanel(platform::Clip& panel);
  void attachLift(platform::Clip& lift);
  void mc12fun1();
  void mc12fun2();
  void mc12fun3();
  void mc12fun4();
  void onclcikRRR(platform::Event& e);
  void CheckFFunFinn();
  void panelSolved();
  void funskip2Puzzle_1(bool granted) override;
  void mc13fun1();
  void mc13fun2();
  void updown(platform::Event& e);
  void mc14fun1();
  void mc14fun2();

  // ======== hints (hints.cpp) ========
  void HintCountFun1() override;
  void conditionCheck() override;
  void hintMarks();

  // ======== sound ========
  void gamesound() override;

  // ======== tables (from 1; entry 0 empty) ========
  static const int jkArr12[10];
  static const int jkArr21[10];
  static const int jkArr1[6];
  static const int jkArr2[6];
  static const int corAAE51[23];

  // ======== the tile puzzles (tiles.cpp; in memory only) ========
  // Tiles a1..a<count> of the clip `clip` in the scene `scene`: two taps swap
  // two tiles, a second tap on the same tile lets it go; all at `goal`, the
  // puzzle is solved and `done` runs.
  struct Tiles {
    const char* scene;
    const char* clip;
    int count;
    const int* start;
    const int* goal;
    const char* tweenSound;  // at each moving tile's arrival (nullptr: none)
    void (Mgamecontainer8::*done)();
    void (Mgamecontainer8::*press)(platform::Event&);  // a tile's press
    int slot;           // the puzzle panel's slot
    const char* back;   // where the panel's back leads
    const char* reset;  // the pass-through scene of the panel's reset
    int run = 0;  // the puzzle's start; a swap of an earlier start does nothing
    int picked = 0;  // the tile tapped first, 0 for none
    bool swapping = false;
    bool solved = false;
    platform::Point home[10]{};
  };
  Tiles boxTiles{"zoom5", "mc5", 9, jkArr12, jkArr21, nullptr, &Mgamecontainer8::boxSolved,
                 &Mgamecontainer8::onclcikRRRt, 1, "main1", "zoom15"};
  Tiles panelTiles{"zoom12", "mc12", 5, jkArr1, jkArr2, "wallpuz", &Mgamecontainer8::panelSolved,
                   &Mgamecontainer8::onclcikRRR, 2, "main2", "zoom16"};
  void startTiles(Tiles& t, platform::Clip& holder);
  void tapTile(Tiles& t, platform::Event& e);
  void checkTiles(Tiles& t);

  // ======== shared helpers ========
  // A pick-up: hidden once taken, else offered with the take routine `take`.
  void offer(const char* clip, int32_t item, const char* key,
             void (LevelEngine::*take)(platform::Clip*, int32_t, const std::string&, int32_t));

  using LevelEngine::game;
};

}  // namespace level08
