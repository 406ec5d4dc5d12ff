// Level 11: the first room "main1" with its box, its panel, its door, its
// power unit and its card machine, the second room "main2", and the third
// room "main3" where the alien is put together from its eleven parts; on the
// level engine.
//
// One class, defined across files by concern:
//
//   level11.cpp    the level's data, its state fields, its item names, its
//                  tables and its scenes
//   rooms.cpp      the rooms and their clips, the intro and the outro
//   views.cpp      the box and the panel of the first room, the captions
//   puzzles.cpp    the sliding puzzle, the tile puzzle, the dial lock, the
//                  dialogue and the card reader
//   hints.cpp      the hint rules
//   alien.cpp      the third room, the alien's parts and its assembly, the
//                  views of the third room and the items' close-ups
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/level_engine.hpp"
#include "platform/display.hpp"
#include "platform/events.hpp"

namespace level11 {

class Mgamecontainer11 : public vortalis::LevelEngine {
 public:
  Mgamecontainer11();

  // ======== rooms (rooms.cpp) ========
  void main1Handler();
  void main2Handler();
  void showCounter();
  void showMain2(bool shown);
  void showDoorComputer(bool shown);
  void mc6fun1();
  void mc6funs11();
  void mc6fun2();
  void attachPowerUnit(platform::Clip& unit);
  void mc50fun1();
  void mc50fun2();
  void mc50fun3();
  void itemUseRules() override;
  void zoomFun(platform::Event& e) override;
  void mc7fun1();
  void mc7fun2();
  void mc51fun1();
  void mc51fun2();

  // ======== the box and the panel (views.cpp) ========
  void zoom1Handler();
  void attachBox(platform::Clip& box);
  void mc1fun1();
  void mc1fun2();
  void mc2fun1();
  void mc2fun2();
  void zoom3Handler();
  void attachPanel();
  void mc3fun1();
  void mc3fun2();
  void mc3afun1();
  void mc3afun2();
  platform::Clip* wireHolder() const;
  void mc3abfun1();
  void mc3abfun2();
  void bladeBack();
  void offerIn(platform::Clip* holder, const char* clip, int32_t item, const char* key, int taken,
               void (LevelEngine::*take)(platform::Clip*, int32_t, const std::string&, int32_t));
  void landingSteps(int place, int32_t item) override;
  // captions: frame F with its sound; frame 3; frame 2
  void MTxtFun(int frame);
  void MFun3();
  void MFun4();

  // ======== the third room and the alien (alien.cpp) ========
  void main3Handler();
  void offer(const char* clip, int32_t item, const char* key,
             void (LevelEngine::*take)(platform::Clip*, int32_t, const std::string&, int32_t));
  void attachPods(platform::Clip& holder);
  void alienobjclickfun(platform::Event& e);
  void flyToCounter(platform::Clip& part, int k);
  void onalienTween1(int k);
  void zoom15Handler();
  void inerwindowfun() override;
  void closeViewRemovals() override;
  void alienfixfun(platform::Event& e);
  void alienfixfun2(platform::Event& e);
  void alienfun1();
  void alienfun2();
  void alienfun3();
  void podViewHandler();
  void zoom11Handler();
  platform::Clip* cutRest(const char* clip, const char* key, const char* view);
  void offerPart(platform::Clip* holder, int k);
  void mc8fun1();
  void mc8fun2();
  void mc9fun1();
  void mc9fun2();
  void mc10fun1();
  void mc10listener(platform::Event& e);
  void mc10fun2();
  void mc11fun1();
  void mc11fun2();
  void iner1Handler();
  void imc1fun1();
  void imc1fun2();
  void iner2Handler();
  void imc2fun1();
  void imc2fun2();
  void iner3Handler();

  // ======== hints (hints.cpp) ========
  void HintCountFun1() override;
  void conditionCheck() override;
  void main1Hint();
  void main3Hint();
  std::array<vortalis::HintRow, 2> itemViewRows();
  bool holds(int32_t item) const;
  bool shown(const char* name) const;
  bool at(const char* clip, const char* label) const;

  // ======== the intro and the outro (rooms.cpp) ========
  void placeCutscenes();
  void cutscene1fun1();
  void cutscene1fun2();
  void cutscene1fun3();
  void cutscene1fun4();
  void cutscenes1fun3();
  void cutsceneb1fun3();
  void cutscene2fun1();
  void cutscene2fun2();
  void lastTaskClosed() override;
  void taskPanelHidden() override;
  void resets() override;
  bool outroStarted = false;  // the outro plays once
  void closecutscene1(platform::Event&);
  void closecutscene2(platform::Event&);
  // The intro's page at `label`: its text in the language, its button armed.
  void introPage(void (Mgamecontainer11::*close)(platform::Event&));
  // The intro seen to its end: hidden and parked at its end.
  void parkIntro();
  // made once, placed into their holders on every entry to "main1"
  std::shared_ptr<platform::Clip> cuts1, cuts2;

  // ======== puzzles (puzzles.cpp) ========
  // Registers the puzzle scenes' scripts.
  void registerPuzzles();
  void zoom4Handler();
  void onclcikDD(platform::Event&);
  void onclcikrrr(platform::Event&);
  void puzzcheckkk();
  // Solved or skipped: back to the panel it opens, 150 ms on.
  void leaveSlider();
  void resetbtnfun31(platform::Event&);
  void funskip1Puzzle_1(bool granted) override;
  // The puzzle panel of the slider and of the tiles (skip id videoID1).
  void startpuzz1(const std::string& back);
  // The puzzle screen: the HUD, the strip, its scroll bar and the counter off.
  void hidePlayBar();

  void zoom12Handler();
  void mc12fun1();
  void mc12fun2();
  void puzzleFFFun67();
  void onclcikRRR(platform::Event&);
  void m12tweenEndFun();
  void CheckFFunFin();
  // Solved or skipped: the solved view 300 ms on.
  void showTilesSolved();

  void zoom10Handler();
  void nmc10fun1();
  void nmc10fun2();

  void zoom6Handler();
  void spuz6fun1();
  void puz6fun1();
  void puz6fun2();
  void puz6fun3();
  void puzz6listener(platform::Event&);
  // A stage of the dialogue: its question and answers in the language, armed.
  void dialogueStage();

  void zoom7Handler();
  void puzz9fun1();
  void puzz9fun3();
  void puzz9listener(platform::Event&);
  void puzz9Afun1();
  void puzz9Afun2();
  void cardfun1();
  void cardfun2();
  void scardfun3();
  void cardfun3();
  // The reader's card slot (null before the reader shows).
  platform::Clip* cardSlot() const;
  void slotTexts();

  int32_t mkN = 0;  // the slider's selected cell (0: none)
  // the tile puzzle: solved, a swap flying, tiles selected (0 or 1), the
  // first tile and its frame, the second and its frame, flights ended
  bool Finallp = false, clicFinn = false;
  int32_t iCount30 = 0, iCount11 = 0, iCount22 = 0, iCount33 = 0, iCount44 = 0, fc1 = 0;
  std::array<platform::Point, 17> tileHome{};  // each tile's place on the board
  platform::GlowFilter myGlow{.color = 0xFFFFFF, .alpha = 1, .blurX = 10, .blurY = 10};

  // ======== tables (from 1; entry 0 empty) ========
  static const int strAA[21];
  static const int strAAe[21];
  static const int ansarr1[4];
  static const int jkArr12[17];
  static const int p12ansarr[17];

  using LevelEngine::game;
};

}  // namespace level11
