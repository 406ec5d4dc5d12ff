// Level 5: the robot workshop. One room "main1" with its close-ups: the box
// "zoom1", the drone "zoom2", the switch panel "zoom3", the charger "zoom4",
// the transfer puzzle "zoom5" (reset through "zoom12") and the keypad
// "zoom6"; in the room the hologram of the charged micro robot, the main door
// with its panel, the intro and the ending; on the level engine.
//
// One class, defined across files by concern:
//
//   level05.cpp    the level's data, its state fields and its scenes
//   room.cpp       the room "main1": hot spots, the hologram, the door panel,
//                  the cut-scenes and the ending
//   closeups.cpp   the box, the drone, the switch panel and the charger
//   transfer.cpp   the transfer puzzle "zoom5" with its puzzle panel
//   keypad.cpp     the keypad "zoom6"
//   hints.cpp      the hint rules
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/level_engine.hpp"
#include "platform/display.hpp"
#include "platform/events.hpp"

namespace level05 {

class Mgamecontainer5 : public vortalis::LevelEngine {
 public:
  Mgamecontainer5();

  // ======== room (room.cpp) ========
  void main1Handler();
  void mc31fun1();
  void mc31stfun1();
  void mc31stfun2();
  void mc31stfun3();
  void mc31fun2();
  void mc31st2fun1();
  void mc31st2fun2();
  void mc31st2fun4();
  void mc31st2fun5();
  void mc4fun1();
  void mc4fun2();
  void mc4fun3();
  void mc4st1fun1();
  void mc4st2fun2();
  void mc4st1mc51fun1();
  void mc4st2mc51fun2();
  void mc4st2mc51fun3();
  // the intro
  void cutscenefun1();
  void Scutscenefun2();
  void Scutscenefun3();
  void Scutscenefun4();
  void Scutscenefun5();
  void cutscenefun2();
  void cutscenebtn(platform::Event& e);
  void cutscenebtn1(platform::Event& e);
  void cutskipfun(platform::Event& e);
  // the ending
  void cutscene1fun1();
  void cutscene1fun3();
  void cutscene1fun4();
  void cutscene1fun2();
  void cutscenebtn2(platform::Event& e);
  void cutskipfun1(platform::Event& e);
  void lastTaskClosed() override;
  bool endingDue() const override;
  void sharedfun() override;
  void resets() override;
  // The menu's task button does nothing in this level.
  void taskfun(platform::Event& e) override;
  // The ending hands over to the level-complete animation once.
  bool endingStarted = false;

  // ======== close-ups 1 to 4 (closeups.cpp) ========
  void zoom1Handler();
  void zoom2Handler();
  void zoom3Handler();
  void zoom4Handler();
  void mc1fun1();
  void mc1fun2();
  void mc2fun1();
  void mc2fun2();
  void mc2fun3();
  void mc3fun1();
  void mc3fun2();
  void mc3fun3();
  void mc3fun4();
  void mc3fun5();
  void clickFun2(platform::Event& e);
  void mc41fun1();
  void mc41fun2();
  void mc41fun3();
  void mc41fun4();
  void object_takenfunfalse(platform::Event& e) override;

  // ======== transfer puzzle (transfer.cpp) ========
  void zoom5Handler();
  void zoom12Handler();
  void mc5fun1();
  void mc5fun2();
  void mc5fun3();
  void mc5fun4();
  void callFFun1();
  void startpuzz1();
  void onclcikmc5Fun(platform::Event& e);
  void onclcikmc_Btn(platform::Event& e);
  void onclcikmc_Btn1(platform::Event& e);
  void onclcikmc_Btn2(platform::Event& e);
  void resetbtnfun31(platform::Event& e);
  void onGGhP(platform::Event& e);
  void frty();
  void pressWhileTurning(platform::Event& e);
  void endTurnWatch();
  void checkFFUn52();
  void funskip1Puzzle_1(bool granted) override;
  // The puzzle clip of the close-up, or nullptr outside it.
  platform::Clip* puzzle() const;
  // The start layout: slot k starts at frame deArr[k].
  platform::Value deArr = platform::Value::array({"", 2, 4, 3, 1, 1, 1});
  // Frames the running turn of the rotator has taken.
  int32_t hk = 0;

  // ======== keypad (keypad.cpp) ========
  void zoom6Handler();
  void mc6fun1();
  void mc6fun2();
  void mc6st1fun1();
  void mc6st1fun2();
  void mc6st1fun3();
  void numberPushed(platform::Event& e);
  void resetbut(platform::Event& e);
  void checkfunpuz13(platform::Event& e);
  platform::Clip* keypad() const;
  std::string str13 = "2212", ansstr13;
  int32_t restrictvar13 = 1;

  // ======== hints (hints.cpp) ========
  bool goToHints() override;
  void HintCountFun1() override;
  void conditionCheck() override;
  bool afterScanHints() override;

  // ======== shared helpers ========
  // The four switches a1 to a4 of a panel at frame f.
  static void switchesAt(platform::Clip* panel, int f);

  using LevelEngine::game;
  using LevelEngine::showLanguage;
};

}  // namespace level05
