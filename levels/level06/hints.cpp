// The hint rules. In a room: the exit once everything is gathered and the
// valves are set, else a glow on the first hot spot still to visit, else the
// way to the other room. In a close-up or an inner view: the first of its
// rows that holds. Go-to, item and instruction hints are charged once per id
// for all time; free pointers and the back pointer cost nothing.
#include "levels/level06/level06.hpp"

namespace level06 {

using vortalis::Hint;
using vortalis::HintRow;

// ---- the hint shapes -----------------------------------------------------------------------------

void Mgamecontainer6::pendingItem(int32_t item) {
  // The item number is stored twice, plain in invDisNo and raised by 100 in zoomID: item 4 gives
  // 104, item 10 gives 110. zoomFun() sets the same values again after the view closes, so a
  // change must reach both places.
  invDisNo = item;
  ComeId = 1;
  zoomID = 100 + item;
  HEnterCom = true;
  DownVisible();
  // GlowVisFalseFun() zeroes this field, so it is stored last; zoomFun() reads it when the close
  // button is pressed.
  pendingItem_ = item;
}

void Mgamecontainer6::glideStarts() {
  LevelEngine::glideStarts();
  enablefalse();
}

// Mirrors glideStarts(): input is unlocked before the engine's own end step, as it was locked
// after the engine's start step.
void Mgamecontainer6::glideEnds() {
  enabletrue();
  LevelEngine::glideEnds();
}

// ---- the rooms -----------------------------------------------------------------------------------------

void Mgamecontainer6::HintCountFun1() {
  playsound("Marrowsnd");
  // Clearing the old pointer also zeroes pendingItem_, so it has to come before the rows run: a
  // row's action may set a new pending item.
  GlowVisFalseFun();
  HEnterCom = false;
  // The row conditions capture this reader by reference, so the tables are valid only until the
  // function returns.
  const auto v = [this](const char* key) { return var(key); };
  // What waits in the other room, in the order the level needs it.
  const HintRow otherRoom[] = {
      {nullptr, [&] { return v("puzzle6") < 1; }, Hint::goTo(8, "main2")},
      {nullptr, [&] { return v("puzzle10") < 3 && v("puzzle9") < 1 && seeHintArr.at(9).toInt() == 0; },
       Hint::goTo(9, "main2")},
      {nullptr, [&] { return v("puzzle7") < 1 || v("puzzle8") < 1; }, Hint::goTo(10, "main2")},
      {nullptr, [&] { return v("puzzle10") < 3; }, Hint::goTo(11, "main2")},
  };
  // Row order is priority, and the numbers index main2Arr. The otherRoom rows wait for puzzle4
  // because main1Handler() hides the way to "main2" until then. With puzzle6 at 1, puzzle10 at 3
  // and puzzle7 at 0, the first two of them fail and the third sends the player to spot 10,
  // "zoom7".
  const HintRow rooms[] = {
      {"main1",
       [&] {
         // puzzle2 and puzzle10 count steps, so they are tested against their last one: puzzle2 is
         // 1 with the lock open and 2 with its batons taken.
         return v("puzzle2") >= 2 && v("puzzle6") >= 1 && v("puzzle8") >= 1 && v("puzzle7") >= 1 &&
                v("puzzle10") >= 3 && v("puzzle22") >= 1;
       },
       Hint::goTo(7)},
      {"main1", {}, Hint::glow(1, 6)},
      // This room has no back button: the hint leads to what waits in the other room.
      {"main1", [&] { return v("puzzle4") >= 1; }, Hint::first(otherRoom)},
      {"main1", {}, Hint::back()},
      {"main2", {}, Hint::glow(8, 11)},
      {"main2", {}, Hint::back()},
  };
  // No row above names a close-up or an inner view, so there the choice falls to conditionCheck().
  if (!pickHint(rooms)) conditionCheck();
}

// ---- the close-ups and the inner views -----------------------------------------------------------------------

void Mgamecontainer6::conditionCheck() {
  const auto v = [this](const char* key) { return var(key); };
  // The button box's rows and the reader's, which several scenes share.
  const HintRow box[] = {
      {nullptr, [&] { return v("puzzle9") == 0; }, Hint::goTo(9, "main2")},
      {nullptr, [&] { return v("puzzle10") <= 2; }, Hint::goTo(11, "main2")},
  };
  // The box takes two steps, puzzle3 for opening it and puzzle19 for taking the key, and either
  // one still at 0 leads back to it.
  const HintRow reader[] = {
      {nullptr, [&] { return v("puzzle3") == 0 || v("puzzle19") == 0; }, Hint::goTo(4)},
      {nullptr, [&] { return v("puzzle4") == 0; }, Hint::goTo(5)},
  };
  // True while the cut (ipuzzle3) or either pickup remains, so it also holds before the recorder
  // is opened at all.
  const auto recorderOpen = [&] { return v("ipuzzle3") == 0 || v("ipuzzle4") == 0 || v("ipuzzle8") == 0; };
  // Within a scene, earlier rows hold the steps that later ones depend on. In "zoom10" with
  // puzzle9 at 1 and puzzle10 at 2, the first three rows fail and pointer 11 shows. A shared table
  // such as box yields nothing once its conditions fail, and the scene's next row is tried.
  const HintRow rows[] = {
      {"zoom1", [&] { return v("puzzle1") == 0; }, Hint::pointer(6)},
      {"zoom1", {}, Hint::back()},
      {"zoom2", [&] { return v("puzzle1") == 0; }, Hint::goTo(2)},
      {"zoom2", [&] { return v("puzzle2") == 0; }, Hint::item(1)},
      {"zoom2", [&] { return v("puzzle2") == 1; }, Hint::pointer(7)},
      {"zoom2", {}, Hint::back()},
      {"zoom3", [&] { return v("puzzle19") == 0; }, Hint::pointer(8)},
      {"zoom3", {}, Hint::back()},
      {"zoom4", [&] { return v("puzzle3") == 0 || v("puzzle19") == 0; }, Hint::goTo(4)},
      {"zoom4", [&] { return v("puzzle4") == 0; }, Hint::item(3)},
      {"zoom4", {}, Hint::back()},
      {"zoom6", [&] { return v("puzzle6") == 0; }, Hint::pointer(9)},
      {"zoom6", {}, Hint::back()},
      {"zoom9", [&] { return v("puzzle9") == 0; }, Hint::pointer(22)},
      {"zoom9", {}, Hint::goTo(11, "main2")},
      {"zoom10", [&] { return v("puzzle9") == 0; }, Hint::goTo(9, "main2")},
      {"zoom10", [&] { return v("puzzle10") == 0; }, Hint::pointer(15)},
      {"zoom10", [&] { return v("puzzle10") == 1; }, Hint::instruction(1)},
      {"zoom10", [&] { return v("puzzle10") == 2; }, Hint::pointer(11)},
      {"zoom10", {}, Hint::back()},
      {"zoom7", [&] { return v("puzzle8") == 0; }, Hint::pointer(12)},
      {"zoom7", [&] { return v("puzzle20") == 0; }, Hint::pointer(13)},
      {"zoom7", [&] { return v("puzzle7") == 0; }, Hint::pointer(14)},
      {"zoom7", {}, Hint::back()},
      {"zoom8", [&] { return v("puzzle20") == 0; }, Hint::instruction(1)},
      {"zoom11", [&] { return v("puzzle22") == 0; }, Hint::instruction(1)},
      {"iner2", {}, Hint::first(box)},
      {"iner2", [&] { return v("ipuzzle2") == 0; }, Hint::item(7)},
      {"iner2", [&] { return v("ipuzzle2") == 1 || v("puzzle13") == 0; }, Hint::pointer(17)},
      {"iner2", {}, Hint::back()},
      {"iner3", {}, Hint::first(box)},
      {"iner3", [&] { return v("ipuzzle3") == 0; }, Hint::item(7)},
      {"iner3", [&] { return v("ipuzzle4") == 0; }, Hint::pointer(18)},
      {"iner3", [&] { return v("ipuzzle8") == 0; }, Hint::pointer(19)},
      {"iner3", {}, Hint::back()},
      {"iner4", {}, Hint::first(reader)},
      {"iner4", {}, Hint::first(box)},
      {"iner4", [&] { return v("puzzle8") == 0; }, Hint::goTo(10, "main2")},
      {"iner4", [&] { return v("ipuzzle2") < 2 || v("puzzle13") == 0; }, Hint::action([this] { pendingItem(4); })},
      {"iner4", [&] { return v("ipuzzle5") <= 1; }, Hint::item(9)},
      {"iner4", [&] { return v("ipuzzle5") == 2; }, Hint::pointer(20)},
      {"iner4", {}, Hint::back()},
      {"iner5", [&] { return v("puzzle20") == 0 || v("puzzle7") == 0; }, Hint::goTo(10, "main2")},
      {"iner5", {}, Hint::first(box)},
      {"iner5", recorderOpen, Hint::action([this] { pendingItem(10); })},
      {"iner5", [&] { return v("ipuzzle6") <= 1; }, Hint::item(11)},
      {"iner5", [&] { return v("ipuzzle6") == 2; }, Hint::pointer(21)},
      {"iner5", {}, Hint::back()},
      {"zoom12", [&] { return v("puzzle1") == 0; }, Hint::goTo(2)},
      {"zoom12", [&] { return v("puzzle2") <= 1; }, Hint::goTo(3)},
      {"zoom12", {}, Hint::first(reader)},
      {"zoom12", {}, Hint::first(box)},
      {"zoom12", [&] { return v("puzzle8") == 0 || v("puzzle20") == 0 || v("puzzle7") == 0; },
       Hint::goTo(10, "main2")},
      {"zoom12", [&] { return v("ipuzzle2") < 2; }, Hint::item(4)},
      {"zoom12", [&] { return v("puzzle13") == 0; }, Hint::action([this] {
         // The row before has caught ipuzzle2 below 2, so only puzzle13 is open here. pendingItem_
         // is left alone because zoomFun() chains an item only after "iner4" and "iner5".
         invDisNo = 4;
         DownVisible();
       })},
      {"zoom12", recorderOpen, Hint::item(10)},
      {"zoom12", [&] { return v("puzzle6") == 0; }, Hint::goTo(8, "main2")},
      {"zoom12", [&] { return v("ipuzzle5") < 3; }, Hint::item(2)},
      {"zoom12", [&] { return v("ipuzzle6") < 3; }, Hint::item(5)},
      {"zoom12", [&] { return v("puzzle12") == 0; }, Hint::item(13)},
      {"zoom12", [&] { return v("puzzle12") == 1; }, Hint::item(15)},
  };
  // The result is dropped because no table follows: in "zoom8" with puzzle20 at 1, for instance,
  // no row holds.
  pickHint(rows);
}

}  // namespace level06
