// Level 9: the room of the three crates and the welding machine "main1", and
// the room of the switch, the fuel can, the boxes and the control panel
// "main2"; on the level engine.
//
// One class, defined across files by concern:
//
//   level09.cpp    the level's data, its state fields, its item names, its
//                  scenes and the shared helpers
//   rooms.cpp      the two rooms and the three crates
//   machine.cpp    the welding machine and its close-up
//   panel.cpp      the second room's control panel (code lock, wheel,
//                  screen), the views it opens and the two item close-ups
//   puzzles.cpp    the machine's two puzzles: the laser lanes and the pipes
//   hints.cpp      the hint rules
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/level_engine.hpp"
#include "platform/display.hpp"
#include "platform/events.hpp"

namespace level09 {

class Mgamecontainer9 : public vortalis::LevelEngine {
 public:
  Mgamecontainer9();

  void MFun2() { showCaption(2); }
  void MFun3() { showCaption(3); }
  // The dark half of the second room, pressed before the switch is thrown.
  void MFun4() { showCaption(4); }
  // A task done: marked once, its panel shown 200 ms later with input held until then.
  void markTask(const char* task);

  // ======== rooms and crates (rooms.cpp) ========
  void main1Handler();
  void main2Handler();
  void zoom1Handler();
  void zoom2Handler();
  void zoom3Handler();
  void zoom8Handler();
  void zoom10Handler();
  void zoom12Handler();
  void mc12fun1();
  void mc12fun2();
  void mc121fun1();
  void mc121fun2();
  void powerfun1();
  void powerfun2();
  void swipefun1();
  void swipefun2();
  void mc1fun1();
  void mc1fun2();
  void mc2fun1();
  void mc2fun2();
  void mc3fun1();
  void mc3fun2();
  // Crates 1 and 3 share the crate opener: it comes back after the first opens.
  void openerBack();
  void darkfun(platform::Event& e);
  void labelsFollowSpots(std::initializer_list<std::pair<const char*, const char*>> pairs);

  // ======== the welding machine (machine.cpp) ========
  void zoom4Handler();
  // The machine's state scripts on a view of it (the close-up's or the room's).
  void armMachine(platform::Clip& machine);
  void stopWheel();
  platform::Clip* machineAt();
  void machineRuns(platform::Clip& machine);
  void mc4fun1();
  void mc4fun2();
  void mc4fun3();
  void mc4fun4();
  void mc4fun5();
  void mc4fun6();
  void mc4fun7();
  void mc4fun9();
  void mc4fun10();
  void clfun(platform::Event& e);
  void gatefun(platform::Event& e);
  void pipefun(platform::Event& e);
  void lastfun(platform::Event& e);

  // ======== the control panel, its views and the item close-ups (panel.cpp) ========
  void zoom7Handler();
  void zoom13Handler();
  void zoom14Handler();
  void iner1Handler();
  void iner2Handler();
  void mc131fun1();
  void mc131fun2();
  void mc131fun3();
  void mc131fun5();
  void mc13fun1();
  void mc13fun2();
  void mc13fun3();
  void mc13fun4();
  void mc13fun5();
  void wheel4fun1();
  void wheel4fun2();
  void rotafun(platform::Event& e);
  void autofun(platform::Event& e);
  void screenfun(platform::Event& e);
  void mc41fun1();
  void mc41fun2();
  void mc41fun3();
  void imc1fun1();
  void imc1fun2();
  void closeViewRemovals() override;
  void addFollowUps() override;
  void inerwindowfun() override;
  // ======== the laser and pipe puzzles (puzzles.cpp) ========
  void registerPuzzles();
  void zoom5Handler();
  void onchjuo(platform::Event& e);
  void callTwee();
  void TROncompleteFunction2();
  void checkFF();
  void startpuzz5();
  void resetbtnfun4(platform::Event& e);
  void zoom6Handler();
  void onclickFun(platform::Event& e);
  void checkFFR();
  void startpuzz4();
  void resetbtnfun6(platform::Event& e);
  void add_skip2fun(platform::Event& e) override;
  void funskip2Puzzle_1(bool granted) override;
  void funskip2Puzzle_3(bool granted);
  // A puzzle's entry: false when it is solved already and the machine shows
  // instead; else the scene recorded and the play bar out of the way.
  bool enterPuzzle(const char* solved);
  // The puzzle panel for the puzzle on screen, with its own reset.
  void armPanel(void (Mgamecontainer9::*reset)(platform::Event&));
  // A solved puzzle hands the player back to the machine a second later.
  void backToMachine(const char* from);

  // Laser shot state: the launcher firing, the waypoint the beam comes from and
  // the one it heads for.
  int stK = 0, PsetNo = 0, preNRo = 0;
  bool TweenStart = false;
  // The pipes are solved: presses only click.
  bool finishTin = false;
  // The puzzle whose skip was asked for ("zoom5" or "zoom6").
  std::string skipFor;

  // ======== hints (hints.cpp) ========
  bool goToHints() override;
  void conditionCheck() override;
  bool wireTaken() const;

  using LevelEngine::game;
};

}  // namespace level09
