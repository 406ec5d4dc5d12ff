// Level 7: the power room "main1" with its machine, and the room of the three
// cabinets "main2" with its flooded floor; on the level engine.
//
// One class, defined across files by concern:
//
//   level07.cpp    the level's data, its state fields, its scenes and the
//                  points where its play screen, pause and sound differ
//   power.cpp      the power room, the objects, the power panel, the gear
//                  cabinet and the gear box, the tasks, the item uses
//   puzzles.cpp    the fuse box, the hexagon's clue and board, the pipe
//                  cabinet and the pipes
//   cabinets.cpp   the cabinet room, the order box, the dial lock, the
//                  piece-moving board, the pump, the items under the water
//   hints.cpp      the hint rules
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/level_engine.hpp"
#include "platform/display.hpp"
#include "platform/events.hpp"

namespace level07 {

class Mgamecontainer7 : public vortalis::LevelEngine {
 public:
  Mgamecontainer7();

  // ======== play screen, pause and sound (level07.cpp) ========
  void pauseGame(platform::Event& e) override;
  void repausefun(platform::Event& e) override;
  bool progressFinal() const override;
  void BghintFun(platform::Event& e) override;
  void SupFun() override;
  void soundActions(platform::Event& e) override;
  void MFun(int frame);

  // ======== power room (power.cpp) ========
  void main1Handler();
  void zoom1Handler();
  void zoom2Handler();
  void zoom8Handler();
  void zoom9Handler();
  void zoom10Handler();
  void task1Test();
  void task2Test();
  bool task2Done() const;
  void mcm1fun1();
  void mcm1fun2();
  void tomcfun(platform::Event& e);
  void mcm3fun3();
  void power1fun1();
  void doorfun1();
  void doorfun2();
  void mc8fun1();
  void mc8fun2();
  void mc8hit(platform::Event& e);
  void showGearBox(platform::Clip* holder);
  void sceneryHit(platform::Event& e);
  void mc10fun1();
  void mc10funs1();
  void mc10funs2();
  void mc10fun2();
  void mc10fun3();
  void itemUseRules() override;
  void checkfun2();
  void checkfun3();

  // ======== fuse box, hexagon, pipes (puzzles.cpp) ========
  void zoom3Handler();
  void zoom4Handler();
  void zoom5Handler();
  void zoom6Handler();
  void zoom7Handler();
  void mc3fun1();
  void mc3fun2();
  void mc3fun3();
  void puzz1fun1();
  void rotateFun(platform::Event& e);
  void tweenEndFun2();
  void checkfun();
  void add_skip1fun(platform::Event& e) override;
  void funskip1Puzzle_1(bool granted) override;
  void mc6fun1();
  void mc6fun2();
  void mc6hit(platform::Event& e);
  void puzz2fun1();
  void onClickM(platform::Event& e);
  void checkFFun();
  void funskip2Puzzle_1(bool granted) override;

  // ======== cabinet room (cabinets.cpp) ========
  void main2Handler();
  void zoom13Handler();
  void zoom14Handler();
  void zoom15Handler();
  void zoom16Handler();
  void zoomItemHandler(const char* clip, int32_t item, const char* key);
  void zoom20Handler();
  void mcm21fun1();
  void mcm22fun1();
  void mcm23fun1();
  void mcm24fun1();
  void mcm24fun2();
  void mcm22hit(platform::Event& e);
  void mcm23hit(platform::Event& e);
  void mcm24hit(platform::Event& e);
  void lockedHit(platform::Event& e);
  void current21fun1();
  void waterfun1();
  void waterfun2();
  void mc13fun1();
  void mc13fun2();
  void btn_funpuz323(platform::Event& e);
  void mc14fun1();
  void mc14fun2();
  void mc15Fun();
  void onClickFDFun(platform::Event& e);
  void CheckFFunFin();
  void funskip3Puzzle_1(bool granted) override;
  void mc16fun1();
  void mc16funs1();
  void mc16fun2();

  // ======== hints (hints.cpp) ========
  void HintCountFun1() override;
  void conditionCheck() override;
  bool roomGlow(int from, int to);

  // ======== tables ========
  // The hexagon's rings (tile numbers, turning order) and its layouts, from 1.
  static const int kRings[7][6];
  static const int kStart[20];
  static const int kGoal[20];
  // The pipes' start frames, from 1.
  static const int kPipeStart[13];
  // The piece-moving board's phases: start and goal, cell 1 to 25 (1 a piece, 2 empty).
  static const int kPhaseStart[4][26];
  static const int kPhaseGoal[4][26];
  platform::Value ansarr2 = platform::Value::array({"", 5, 2});

  // ======== puzzle state (in memory only) ========
  bool turning = false;
  int countpuz32 = 1;
  int FinCount = 1;
  int iCount = 0, iCount1 = 0;

  // ======== shared helpers ========
  // A puzzle screen: the HUD and the strip make way for the puzzle panel.
  void openPanel(int slot, const char* reset);

  using LevelEngine::game;
  using LevelEngine::showLanguage;
};

}  // namespace level07
