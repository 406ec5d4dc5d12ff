// Level 3: the laser-guarded room. One room "main1" with its close-ups: the
// power lock "zoom52", the plug bypass "zoom2", the locker "zoom5", the alarm
// panel "zoom6", the exit door "zoom7", the phone's place "zoom8", and the
// phone's own close-up "iner1", opened from the inventory; on the level engine.
//
// One class, defined across files by concern:
//
//   level03.cpp    the level's data, its state fields and its scenes
//   room.cpp       the room "main1" and its clips, the alarm panel, the exit
//                  door, the phone's place, the progress milestones
//   bypass.cpp     the plug bypass "zoom2"
//   locks.cpp      the power lock "zoom52" with its puzzle panel, the locker
//                  "zoom5", the item-use rules
//   phone.cpp      the phone close-up "iner1"
//   hints.cpp      the hint rules
#pragma once

#include <cstdint>
#include <string>

#include "engine/level_engine.hpp"
#include "platform/display.hpp"
#include "platform/events.hpp"

namespace level03 {

class Mgamecontainer3 : public vortalis::LevelEngine {
 public:
  Mgamecontainer3();

  // ======== room and story (room.cpp) ========
  void main1Handler();
  void zoom6Handler();
  void zoom7Handler();
  void zoom8Handler();
  void zoom11Handler();
  void pop1fun1();
  void pop1fun2();
  void pop1s1fun2();
  void currentfun1();
  void currentfun2();
  void laserfun1();
  void laserfun2();
  void mc3fun1();
  void mc6fun1();
  void mc6fun2();
  void mc7fun1();
  void mc7fun2();
  void mc7s1fun2();
  void popm1fun(platform::Event& e);
  void pop2falfun(platform::Event& e);
  void MFun1();
  void loaderinc();
  void hintloadfun();
  // The task panel's state: task 3, else task 1, decides.
  int taskStateFrame() const override;

  // ======== plug bypass (bypass.cpp) ========
  void zoom2Handler();
  void mc2fun1();
  void mc2fun2();
  void summa();
  void ex(platform::Event& e);
  void ex11(platform::Event& e);
  void ex11tty(platform::Event& e);
  void ex1(platform::Event& e);
  void search1fun(platform::Event& e);
  // The bypass device of the close-up, or nullptr outside it.
  platform::Clip* device() const;
  platform::Clip* plug(int n) const;
  void sendHome();
  bool touchesObstacle(const platform::DisplayObject& p) const;
  // The plug last pressed and the plugs' home positions (index 1 and 2).
  int32_t st = 0;
  platform::Value array1 = platform::Value::array({"", 0, 0});
  platform::Value array2 = platform::Value::array({"", 0, 0});

  // ======== power lock and locker (locks.cpp) ========
  void zoom52Handler();
  void zoom13Handler();
  void zoom5Handler();
  void mc1fun1();
  void mc1fun2();
  void mc5fun1();
  void mc5fun2();
  void mc5s1fun2();
  void startpuzz52();
  void resetbtnfun4(platform::Event& e);
  void MFun53();
  void itemUseRules() override;
  // The answers, indexed from 1.
  platform::Value ansarr2 = platform::Value::array({"", 2, 3, 4, 3, 1, 1, 1, 1});
  platform::Value ansarr5 = platform::Value::array({"", 4, 3, 5});
  platform::Value ansarr3 = platform::Value::array({"", 3, 7, 9});

  // ======== phone (phone.cpp) ========
  void iner1Handler();
  void imc1fun1();
  void imc1fun2();
  void imc1fun3();
  void imc1fun4();
  void imc1fun5();
  void imc1s1fun2();
  void text9fun(platform::Event& e);
  void next2fun(platform::Event& e);
  void next3fun(platform::Event& e);
  // The phone of the close-up, or nullptr outside it.
  platform::Clip* phone() const;

  // ======== hints (hints.cpp) ========
  bool goToHints() override;
  void conditionCheck() override;

  // ======== shared helpers ========
  // Sends the clip's text children to the language frame.

  using LevelEngine::game;
  using LevelEngine::showLanguage;
};

}  // namespace level03
