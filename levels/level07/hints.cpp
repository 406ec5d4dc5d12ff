// The hint rules: in a room the first hot spot still showing glows (charged
// once), and a glow already bought lets the room's next step speak; in a
// close-up the first of its rows that holds. Free pointers and the back
// pointer cost nothing; every other hint is charged once per id for all time.
#include "levels/level07/level07.hpp"
#include "shell/game_shell.hpp"

namespace level07 {

using platform::DisplayObject;
using vortalis::Hint;
using vortalis::HintRow;

// ---- the rooms -----------------------------------------------------------------------------------

// The first visible hot spot of indexes from..to glows. True when its glow
// still has to be paid: the decision ends there.
bool Mgamecontainer7::roomGlow(int from, int to) {
  // The scan ends at the first spot that exists and is visible, so the order of main1Arr decides
  // which one is hinted. Spots hidden by the room, such as zoom13 once puzzle13 is 2, are passed
  // over.
  for (int k = from; k <= to; ++k) {
    DisplayObject* spot = game().getChildByName("zoom" + main1Arr.at(static_cast<std::size_t>(k)).toText());
    if (!spot || !spot->visible) continue;
    // HID and HEnterCom are set before either branch, so the spot is already chosen when
    // showHint() runs or the shell is asked for coins.
    HID = k;
    ComeId = 0;
    HEnterCom = true;
    // The id joins the level number and the index as text: level 7 and index 10 give "710". An
    // index must therefore keep its meaning, or hints already bought would be matched to other
    // spots.
    if (owned("SarrShownHint", std::to_string(levelNumber()) + std::to_string(k))) {
      // False lets the caller go on to the room's next step in the same request, with this glow
      // already showing.
      showHint();
      return false;
    }
    if (vortalis::GameShell* s = shell())
      s->deductHintPuzzleCoins(answer(&LevelEngine::funHintCallBackFunction), levelNumber(), k, 0);
    // Ends the decision even if there is no shell, in which case nothing is charged.
    return true;
  }
  // No spot was visible. The caller gets the same false as for a paid glow, and can tell the two
  // apart by HEnterCom, which stays false here.
  return false;
}

// Entry point of a hint request. Any scene other than the two rooms is treated as a close-up and
// left to conditionCheck; the rooms try a glow first and their step rows second.
void Mgamecontainer7::HintCountFun1() {
  playsound("Marrowsnd");
  GlowVisFalseFun();
  // Cleared on each request because roomGlow only ever sets it; a value left from an earlier
  // request would keep DownVisible() below from running.
  HEnterCom = false;
  const std::string scene = game().currentLabel();
  if (scene != "main1" && scene != "main2") {
    conditionCheck();
    return;
  }
  // Indexes 1 to 5 belong to main1 and 8 to 12 to main2. Only a glow still to be paid returns
  // here, so one request does not both charge for a glow and give the next step.
  if (scene == "main1" ? roomGlow(1, 5) : roomGlow(8, 12)) return;
  const auto v = [this](const char* name) { return var(name); };
  // The room's next step once its glows are bought.
  const HintRow steps[] = {
      {"main1", [&] { return v("puzzle5") == 1 && v("puzzle7") != 1; }, Hint::goTo(6)},
      {"main1", [&] { return v("puzzle7") == 1; }, Hint::goTo(7)},
      {"main2", [&] { return v("puzzle20") < 1; }, Hint::goTo(8, "main2")},
      {"main2", [&] { return v("puzzle13") != 2; }, Hint::goTo(9, "main2")},
      {"main2", [&] { return v("puzzle32") != 1 || v("puzzle14") != 1; }, Hint::goTo(13, "main2")},
      {"main2", [&] { return v("puzzle33") != 1 || v("puzzle15") != 1; }, Hint::goTo(14, "main2")},
      {"main2", [&] { return v("puzzle34") != 1 || v("puzzle16") != 1; }, Hint::goTo(15, "main2")},
  };
  // The fallback runs only if no row was picked and no spot glowed. In main1 with puzzle5 and
  // puzzle7 both at 0 no row holds, so it depends on whether roomGlow found a visible spot.
  if (!pickHint(steps) && !HEnterCom) DownVisible();
}

// ---- the close-ups ---------------------------------------------------------------------------------

void Mgamecontainer7::conditionCheck() {
  // The rows are tested from top to bottom, so their order is part of the rules: a row moved
  // upwards can hide those after it. The conditions capture v by reference, which works because
  // pickHint is called while this method is still running.
  const auto v = [this](const char* name) { return var(name); };
  // The steps before the items under the water, in the order the level needs
  // them: the gear cabinet's and the gear box's first rows.
  const HintRow machine[] = {
      {nullptr, [&] { return v("puzzle22") != 1 || v("puzzle23") != 1; }, Hint::goTo(1)},
      {nullptr, [&] { return v("puzzle24") < 1 || v("puzzle25") < 1; }, Hint::goTo(2)},
      {nullptr, [&] { return v("puzzle2") < 2; }, Hint::goTo(3)},
      {nullptr, [&] { return v("puzzle20") < 1; }, Hint::goTo(8, "main2")},
      {nullptr, [&] { return v("puzzle13") < 2; }, Hint::goTo(9, "main2")},
      {nullptr, [&] { return v("puzzle3") != 2; }, Hint::goTo(4)},
      {nullptr, [&] { return v("puzzle4") != 1; }, Hint::goTo(5)},
      {nullptr, [&] { return v("puzzle5") != 1; }, Hint::goTo(4)},
      {nullptr, [&] { return v("puzzle7") != 1; }, Hint::goTo(6)},
      {nullptr, [&] { return v("puzzle14") != 1; }, Hint::goTo(13, "main2")},
      {nullptr, [&] { return v("puzzle15") != 1; }, Hint::goTo(14, "main2")},
      {nullptr, [&] { return v("puzzle16") != 1; }, Hint::goTo(15, "main2")},
      {nullptr, [&] { return v("puzzle17") == 0; }, Hint::goTo(12, "main2")},
      {nullptr, [&] { return v("puzzle18") < 1; }, Hint::goTo(10, "main2")},
      {nullptr, [&] { return v("puzzle19") < 1; }, Hint::goTo(11, "main2")},
  };
  // Rows of one scene are tried in order. In zoom3 with puzzle22, puzzle3, puzzle20 and puzzle13
  // at 1 and puzzle2 at 2, the first four conditions fail and the hint leads to index 9 in main2.
  // A row with an empty condition serves as the fallback and belongs after the tested rows of its
  // scene. zoom10 and zoom8 instead begin with the shared machine list, and their own rows follow
  // for when none of its steps is left.
  const HintRow rows[] = {
      {"zoom1", [&] { return v("puzzle22") == 0; }, Hint::pointer(2)},
      {"zoom1", [&] { return v("puzzle23") == 0; }, Hint::pointer(3)},
      {"zoom1", [&] { return v("puzzle24") < 1; }, Hint::pointer(37)},
      {"zoom1", [&] { return v("puzzle25") < 1; }, Hint::pointer(38)},
      {"zoom1", {}, Hint::back()},
      {"zoom2", [&] { return v("puzzle22") == 0; }, Hint::goTo(1)},
      {"zoom2", [&] { return v("puzzle2") == 0; }, Hint::item(1)},
      {"zoom2", [&] { return v("puzzle2") == 1; }, Hint::pointer(4)},
      {"zoom3", [&] { return v("puzzle22") < 1; }, Hint::goTo(1)},
      {"zoom3", [&] { return v("puzzle2") < 2; }, Hint::goTo(3)},
      {"zoom3", [&] { return v("puzzle3") < 1; }, Hint::pointer(5)},
      {"zoom3", [&] { return v("puzzle20") < 1; }, Hint::goTo(8, "main2")},
      {"zoom3", [&] { return v("puzzle13") < 2; }, Hint::goTo(9, "main2")},
      {"zoom3", [&] { return v("puzzle3") < 2; }, Hint::item(4)},
      {"zoom3", [&] { return v("puzzle4") < 1; }, Hint::goTo(5)},
      {"zoom3", [&] { return v("puzzle3") == 2; }, Hint::pointer(5)},
      {"zoom4", [&] { return v("puzzle20") < 1; }, Hint::goTo(8, "main2")},
      {"zoom4", [&] { return v("puzzle13") < 2; }, Hint::goTo(9, "main2")},
      {"zoom4", [&] { return v("puzzle5") == 0; }, Hint::goTo(4)},
      {"zoom5", [&] { return v("puzzle4") != 1; }, Hint::goTo(5)},
      {"zoom5", [&] { return v("puzzle5") != 1; }, Hint::instruction(201)},
      {"zoom6", [&] { return v("puzzle22") < 1; }, Hint::goTo(1)},
      {"zoom6", [&] { return v("puzzle2") < 2; }, Hint::goTo(3)},
      {"zoom6", [&] { return v("puzzle20") < 1; }, Hint::goTo(8, "main2")},
      {"zoom6", [&] { return v("puzzle13") < 2; }, Hint::goTo(9, "main2")},
      {"zoom6", [&] { return v("puzzle5") < 1; }, Hint::goTo(4)},
      {"zoom6", [&] { return v("puzzle6") == 0; }, Hint::pointer(6)},
      {"zoom6", {}, Hint::back()},
      {"zoom7", [&] { return v("puzzle7") == 0; }, Hint::instruction(202)},
      {"zoom9", [&] { return v("puzzle24") == 0; }, Hint::pointer(7)},
      {"zoom9", [&] { return v("puzzle25") == 0; }, Hint::pointer(8)},
      {"zoom9", {}, Hint::back()},
      {"zoom13", [&] { return v("puzzle20") == 0; }, Hint::goTo(8, "main2")},
      {"zoom13", [&] { return v("puzzle13") == 0; }, Hint::instruction(203)},
      {"zoom13", [&] { return v("puzzle13") == 1; }, Hint::pointer(9)},
      {"zoom13", {}, Hint::back()},
      {"zoom14", [&] { return v("puzzle14") == 0; }, Hint::instruction(204)},
      {"zoom15", [&] { return v("puzzle15") == 0; }, Hint::instruction(205)},
      {"zoom16", [&] { return v("puzzle20") == 0; }, Hint::goTo(8, "main2")},
      {"zoom16", [&] { return v("puzzle13") != 2; }, Hint::goTo(9, "main2")},
      {"zoom16", [&] { return v("puzzle14") == 0; }, Hint::goTo(13, "main2")},
      {"zoom16", [&] { return v("puzzle15") == 0; }, Hint::goTo(14, "main2")},
      {"zoom16", [&] { return v("puzzle23") == 0; }, Hint::goTo(1)},
      {"zoom16", [&] { return v("puzzle24") == 0; }, Hint::goTo(2)},
      {"zoom16", [&] { return v("puzzle16") == 0; }, Hint::item(2)},
      {"zoom17", [&] { return v("puzzle17") == 0; }, Hint::pointer(10)},
      {"zoom17", {}, Hint::back()},
      {"zoom18", [&] { return v("puzzle18") == 0; }, Hint::pointer(11)},
      {"zoom18", {}, Hint::back()},
      {"zoom19", [&] { return v("puzzle19") == 0; }, Hint::pointer(12)},
      {"zoom19", {}, Hint::back()},
      {"zoom20", [&] { return v("puzzle13") != 2; }, Hint::goTo(9, "main2")},
      {"zoom10", {}, Hint::first(machine)},
      {"zoom10", [&] { return v("puzzle40") < 1 || v("puzzle41") < 1 || v("puzzle44") < 1 || v("puzzle10") < 1; },
       Hint::item(3)},
      {"zoom10", [&] { return v("puzzle10") < 2; }, Hint::item(5)},
      {"zoom8", {}, Hint::first(machine)},
      {"zoom8", {}, Hint::pointer(13)},
  };
  // The result is not used, so a close-up without a matching row gets nothing more from here;
  // zoom14 with puzzle14 at 1 is such a case.
  pickHint(rows);
}

}  // namespace level07
