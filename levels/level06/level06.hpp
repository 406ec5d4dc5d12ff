// Level 6: two rooms. "main1" with the lock, the box, the card reader, the
// valve panel and the exit door; "main2", opened by the reader, with the
// batons, the cabinet behind its sliding blocks, the clue and the button box.
// The Tv and the Tape recorder, cut open with the Saw, give two Magnets each;
// each pair of Steel batons takes two Magnets and gives an Opener; the two
// Openers open the exit door.
//
// One class, defined across files by concern:
//
//   level06.cpp   the level's data, its state fields, its scenes and where it
//                 departs from the engine's routines (navigation, slot presses,
//                 drops, pickups, the task panel, the skip, captions)
//   rooms.cpp     the rooms and their close-ups: the lock, the box, the reader,
//                 the batons, the cabinet, the clue and the exit door
//   blocks.cpp    the sliding blocks that lock the cabinet
//   boxes.cpp     the button box and the valve panel
//   views.cpp     the inner views of the Tv, the Tape recorder and the batons
//   hints.cpp     the hint rules
#pragma once

#include <cstdint>
#include <string>

#include "engine/level_engine.hpp"
#include "platform/display.hpp"
#include "platform/events.hpp"

namespace level06 {

class Mgamecontainer6 : public vortalis::LevelEngine {
 public:
  Mgamecontainer6();

  // ======== departures from the engine (level06.cpp) ========
  void zoomFun(platform::Event& e) override;
  void downFun(platform::Event& e) override;
  void itemUseRules() override;
  void landingSteps(int place, int32_t item) override;
  void clickSound(const std::string& name) override { playsound(name); }
  void stackDropSound(int32_t, const std::string& name) override { playsoundk(name); }
  void closeViewRemovals() override;
  void inerwindowfun() override;
  void funskip1Puzzle_1(bool granted) override;
  void GlowVisFalseFun() override;
  // The removal rules of used-up items; `closing` names the view being closed
  // ("" at the start of play).
  void removeUsedUp(const std::string& closing);
  // Captions.
  void MFun43() { showCaption(5); }
  void MFun10() { showCaption(7); }
  void MFun11() { showCaption(9); }
  void MFun15() { showCaption(10); }

  // ======== rooms and close-ups (rooms.cpp) ========
  void main1Handler();
  void main2Handler();
  void zoom1Handler();
  void zoom2Handler();
  void zoom3Handler();
  void zoom4Handler();
  void zoom6Handler();
  void zoom7Handler();
  void zoom9Handler();
  void zoom12Handler();
  void zoom14Handler();
  void mc2fun1();
  void mc2fun2();
  void mc2s1fun2() { playsoundk("duop"); }
  void mc3fun1();
  void mc3fun2();
  void btn_funpuz32(platform::Event& e);
  void mc4fun1();
  void mc4fun2();
  void mc4s1fun2() { playsoundk("cardins"); }
  void mc111fun1();
  void mc111fun2();
  void mc12fun1();
  void mc12fun2();
  void mc12fun3();
  void mc12s1fun3() { playsoundk("driopen"); }
  void mc7fun1();
  void mc7fun2();
  void mc7puzz61fun1();
  void mc7puzz61fun2();
  void mc9fun1();
  void mc9fun2();
  void mc10funn1();
  void mc10funn2();
  void mc10funn3();
  // The play screen of a room: HUD, strip and scroll bar, no puzzle panel, no hint display.
  void roomScreen();

  // ======== sliding blocks (blocks.cpp) ========
  void zoom8Handler();
  void mc8fun1();
  void mc8fun2();
  void startpuzz();
  void onclickMFun(platform::Event& e);
  void onclickMFunr(platform::Event& e);
  void oncGGth(platform::Event& e);
  void oncGGth2(platform::Event& e);
  bool checkanss();
  void resetbtnfun3(platform::Event& e);
  // The board on screen, or nullptr.
  platform::Clip* board() const;
  // Ends a hold: the per-frame move and the release handler removed.
  void endHold();
  int32_t sr1 = 0, sr2 = 0, sr3 = 5;
  platform::GlowFilter myGlow{.color = 0xFF0000, .alpha = 1, .blurX = 6, .blurY = 6, .strength = 2};

  // ======== button box and valves (boxes.cpp) ========
  void zoom10Handler();
  void mc10fun1();
  void mc10fun2();
  void mc10fun3();
  void btn_funpuz323(platform::Event& e);
  void pressBeforeClue(platform::Event& e);
  void forgetGoneItem();
  bool progressFinal() const override;
  std::string slotName(int32_t item) const override;
  // Presses on the button box before its clue was read.
  int pressesBeforeClue = 0;
  void checkfunpuz32();
  void zoom11Handler();
  void mc11fun1();
  void mc11fun2();
  void clickFun2(platform::Event& e);
  void clickFun3();
  int32_t countpuz32 = 1, stNO = 0;
  platform::Value arraymain2 = platform::Value::array({"", "a3", "a2", "a6", "a1", "a5", "a9", "a4", "a8", "a7"});

  // ======== inner views (views.cpp) ========
  void iner2Handler();
  void iner3Handler();
  void iner4Handler();
  void iner5Handler();
  void imc2fun1();
  void imc2fun2();
  void imc2s1fun2() { playsoundk("cutter"); }
  void imc3fun1();
  void imc3fun2();
  void imc3s1fun2() { playsoundk("cutter"); }
  // The batons of "iner4" (clip imc4, key ipuzzle5, Opener 13) and of "iner5"
  // (imc5, ipuzzle6, Opener 15) share their scripts.
  void batonsLabel(const char* clip, const char* key, int32_t opener, int label);

  // ======== hints (hints.cpp) ========
  void HintCountFun1() override;
  void conditionCheck() override;
  // The hand's glide also locks the level's input.
  void glideStarts() override;
  void glideEnds() override;
  // An item hint that waits for its view to be closed (the Tv after "iner4",
  // the Tape recorder after "iner5"); dropped when the back pointer clears.
  void pendingItem(int32_t item);
  int32_t pendingItem_ = 0;

  // ======== shared helpers ========
  bool inScene(const char* label) const;
  platform::Clip* sceneClip(const char* name) const;
  void hideAt(const char* name) const;
  void showAt(const char* name) const;
  // A clip armed for a click (press and release) of this level.
  void onClick(platform::DisplayObject& target, void (Mgamecontainer6::*method)(platform::Event&));

  using LevelEngine::game;
  using LevelEngine::showLanguage;
};

}  // namespace level06
