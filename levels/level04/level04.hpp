// Level 4: the control room. One room "main1" with its close-ups: the card
// reader "zoom1", the door and its code lock "zoom2", the fuse box and its
// code lock "zoom3", the scanner "zoom4", the device "zoom6", the power socket
// "zoom7" and the wall map "zoom8"; the Watch "iner1" and the Digital Clue
// Board "iner2", opened from the inventory; the ending cut-scene; on the
// level engine.
//
// One class, defined across files by concern:
//
//   level04.cpp    the level's data, its state fields and its scenes
//   room.cpp       the room "main1", the vent, the power panel, the ladder,
//                  the scanner, the device, the socket, the wall map
//   locks.cpp      the door and the fuse box with their code locks, the
//                  Watch and the Clue Board, the item-use rules
//   ending.cpp     the captions, the tasks, the ending cut-scene
//   hints.cpp      the hint rules
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/level_engine.hpp"
#include "platform/display.hpp"
#include "platform/events.hpp"

namespace level04 {

class Mgamecontainer4 : public vortalis::LevelEngine {
 public:
  Mgamecontainer4();

  // ======== room and plain close-ups (room.cpp) ========
  void main1Handler();
  void zoom1Handler();
  void zoom4Handler();
  void zoom6Handler();
  void zoom7Handler();
  void zoom8Handler();
  void mc1fun1();
  void mc1fun2();
  void mc1s1fun1();
  void mc4fun1();
  void mc4fun2();
  void mc4fun3();
  void mc4butfun(platform::Event& e);
  void mc4s1fun1();
  void mc4s2fun1();
  void mc6fun1();
  void mc6fun2();
  void mc6fun3();
  void mc6s1fun1();
  void mc6s2fun1();
  void mc7fun1();
  void mc7fun2();
  void mc8fun1();
  void mc8fun2();
  void mc8fun3();
  void mc10fun1();
  void mc10fun2();
  void mc10fun3();
  void mc10fun4();
  void mc10s1fun1();
  void mc10s5fun1();
  void mc11fun1();
  void mc11fun2();
  void mc11s1fun1();

  // ======== code locks and item close-ups (locks.cpp) ========
  void zoom2Handler();
  void zoom3Handler();
  void iner1Handler();
  void iner2Handler();
  void mc2fun1();
  void mc2fun2();
  void mc3fun1();
  void mc3fun2();
  void mc3fun3();
  void mc3s1fun1();
  void mc3s2fun1();
  void mc3f2fun1();
  void mc3f2fun2();
  void mc3f4fun1();
  void mc3f4fun2();
  void imc1fun1();
  void imc1a1fun2();
  void imc1a2fun2();
  void imc1a2fun3();
  void imc1stopfun3();
  void screenmfun(platform::Event& e);
  void imc2fun1();
  void imc2fun2();
  void itemUseRules() override;
  void stackDropSound(int32_t item, const std::string& name) override;
  void stackPieceUsed(platform::Clip& target, const std::string& label) override;
  void closeViewRemovals() override;
  void inerwindowfun() override;
  void zoomFun(platform::Event& e) override;
  // The answers, indexed from 1.
  platform::Value ansarr2 = platform::Value::array({"", 4, 6, 3, 2});
  platform::Value ansarr3 = platform::Value::array({"", 1, 2, 3, 4});
  // The close button of an item close-up is dead while the Watch shows its
  // code for the first time.
  bool btnstop = false;

  // ======== captions, tasks and the ending (ending.cpp) ========
  void MFun10();
  void MFun12();
  void MFun14();
  void MFun166();
  void MFun54();
  void MFun52a();
  void landingSteps(int place, int32_t item) override;
  void lastTaskClosed() override;
  void cutscene4fun1();
  void cutscene4fun2();
  void cutscene4s1fun2();
  void cutscene4s2fun2();
  void cutskipfun(platform::Event& e);
  // Hides the cut-scene and attaches its scripts (on every room entry).
  void armCutscene();

  // ======== hints (hints.cpp) ========
  bool goToHints() override;
  bool afterScanHints() override;
  void conditionCheck() override;

  // ======== shared helpers ========

  using LevelEngine::game;
  using LevelEngine::showLanguage;
};

}  // namespace level04
