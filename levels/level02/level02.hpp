// Level 2: the alien laboratory. Two rooms in play, "main1" with the machine,
// the glass case, the terminal and the alien to disguise, and "main2" with its
// cabinets, the keypad door and the button panel; a third room behind a door
// that no key of the level opens. Three tasks: dress the alien, repair the
// laser pen, finish the machine with its tile puzzle.
//
// One class, defined across files by concern:
//
//   level02.cpp   the level's data, its state fields, its scenes and where it
//                 departs from the engine's routines
//   rooms.cpp     the rooms "main1" and "main2": the alien who leaves, the
//                 figure, the story panel, the robots, the door to the third room
//   views.cpp     the machine "zoom1", the views of both rooms, the keypad, the
//                 button panel and the tile puzzle
//   closeups.cpp  the item close-ups "iner1", "iner2", "iner4"
//   hints.cpp     the hint tables
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/level_engine.hpp"
#include "platform/display.hpp"
#include "platform/events.hpp"

namespace level02 {

class Mgamecontainer2 : public vortalis::LevelEngine {
 public:
  Mgamecontainer2();

  // ======== departures from the engine (level02.cpp) ========
  void gameHandler() override;
  void zoomFun(platform::Event& e) override;
  bool zoomAnswers(const platform::DisplayObject& target) const override;
  void downFun(platform::Event& e) override;
  void itemUseRules() override;
  void targetUsed(platform::Clip& target, const std::string& label) override;
  void dropSound(int32_t item, const std::string& name) override;
  void clickSound(const std::string& name) override;
  void landingSteps(int place, int32_t item) override;
  void addFollowUps() override;
  void closeViewRemovals() override;
  void inerwindowfun() override;
  bool progressFinal() const override;
  int taskStateFrame() const override;
  bool finalTaskDone() const override;
  void taskPanelClosed() override;
  void taskPanelHidden() override;
  void lastTaskClosed() override;
  void funskip1Puzzle_1(bool granted) override;
  void object_takenfunfalse(platform::Event& e) override;
  void markUsedDivider(bool used);
  // The caption frame of the door to the third room, and a used item's look.
  static constexpr int kDoor2Caption = 24;
  // After the tools' take with only the Knife in the bag: what it is (it has
  // no view of its own to look at).
  static constexpr int kKnifeCaption = 3;
  static constexpr double kUsedAlpha = 0.35;
  // The progress milestones and the progress number handed to the shell.
  void loaderinc();
  void hintloadfun();
  bool allThree() const;
  // Captions.
  void MFun1() { showCaption(2); }
  void MFun6() { showCaption(7); }
  void MFun8() { showCaption(9); }
  void MFun546() { showCaption(23); }

  // ======== rooms (rooms.cpp) ========
  void main1Handler();
  void main2Handler();
  void alienmfun(platform::Event& e);
  void Galienfun1();
  void Galienfun2();
  void alienfun1();
  void alienfun2();
  void alienfun3();
  void alienfun4();
  void alienStage(const char* key, const char* next);
  void alienPart1(int k);
  void alienPart2(int k);
  void robfun1();
  void door2fun1();
  void rockets1fun1();
  // The three pieces of the disguise have been taken.
  bool disguiseTaken() const;
  bool disguiseOn() const;
  // Both panel puzzles count as solved: the machine stands finished.
  void machineDone();

  // ======== views (views.cpp) ========
  void zoom1Handler();
  void attachMachine();
  void mc1fun1();
  void Tmc1fun1();
  void mc1fun2();
  void mc1fun3();
  void mc1fun4();
  void mc1fun5();
  void mc1fun6();
  void mc1fun6j1();
  void mcl0000fun1();
  void mcl0000fun2();
  void mcl2fun1();
  void zoom2Handler();
  void zoom3Handler();
  void zoom5Handler();
  void zoom6Handler();
  void attachCase();
  void mc2fun1();
  void mc2fun2();
  void attachTerminal();
  void attachDoor(bool withSound);
  void mc5fun1();
  void mc5fun2();
  void mc5fun3();
  void mc4fun1();
  void mc4fun2();
  void mc4fun3a();
  void zoom7Handler();
  void mc7fun1();
  void mc7press(platform::Event& e);
  void zoom11Handler();
  void attachGlassDoor();
  void mc11fun1();
  void mc12fun2();
  void zoom14Handler();
  void mc14fun1();
  void mc14fun2();
  void zoom15Handler();
  void zoom17Handler();
  void mc17fun1();
  void mc17fun2();
  void zoom22Handler();
  void zoom23Handler();
  void attachDrawer();
  void mc23fun1();
  void mc23fun2();
  void zoom24Handler();
  void attachCupboard();
  void mc24fun1();
  void mc24fun2();
  // The keypad "zoom13".
  void zoom13Handler();
  void numberPushed(platform::Event& e);
  void resetbut(platform::Event& e);
  void checkfunpuz13(platform::Event& e);
  // The twelve-button panel "zoom16".
  void zoom16Handler();
  void mc16fun1();
  void btn_funpuz31(platform::Event& e);
  void checkfunpuz31();
  // The tile puzzle "zoom51" and its reset relay.
  void zoom51Handler();
  void mc51Fun();
  void onclickFF51(platform::Event& e);
  void corrFun52();
  void resetbtnfun3(platform::Event& e);
  void solvedBoard();

  // ======== item close-ups (closeups.cpp) ========
  void iner1Handler();
  void imc1fun1();
  void imc1fun2();
  void iner2Handler();
  void imc2fun2();
  void imc2fun3();
  void iner4Handler();
  void imc4fun1();
  void imc4fun2();
  void imc4fun3();

  // ======== hints (hints.cpp) ========
  void HintCountFun1() override;
  void conditionCheck() override;

  // Not saved: the keypad's entry, the button panel's counters.
  std::string ansstr13;
  int32_t countpuz31 = 1, mncount = 0;
  static constexpr const char* str13 = "3271";
  std::array<std::string, 5> arraymain1{"", "a4", "a9", "a3", "a2"};
  std::array<int32_t, 19> corAAE{0, 1, 2, 1, 3, 4, 2, 2, 2, 2, 2, 4, 4, 2, 2, 1, 1, 1, 1};
  std::array<int32_t, 7> corAAD{0, 2, 2, 2, 1, 1, 1};

  std::optional<platform::Value> field(const std::string& name) const override;

  using LevelEngine::game;

 private:
  bool inScene(const char* label) const { return game().currentLabel() == label; }
  platform::Clip* clipAt(const std::string& path) const;
  void hideAt(const std::string& path);
  void attach(platform::Clip* clip, const char* label, void (Mgamecontainer2::*script)());
  void showTask(int k);
};

}  // namespace level02
