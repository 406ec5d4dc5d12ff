// The hint tables: one hint a press, chosen by the scene on screen and the
// state fields; the first row that holds decides.
#include <string>

#include "levels/level02/level02.hpp"

namespace level02 {

using platform::Clip;
using platform::DisplayObject;
using vortalis::Hint;
using vortalis::HintRow;

// ---- the rooms ----------------------------------------------------------------------------

void Mgamecontainer2::HintCountFun1() {
  playsound("Marrowsnd");
  // The marks of the previous hint go first, so that only the new one is on show.
  GlowVisFalseFun();
  const auto v = [this](const char* name) { return var(name); };
  // A child that is not on the current frame counts as hidden, so its row is passed over.
  const auto visible = [this](const char* name) {
    DisplayObject* o = game().getChildByName(name);
    return o && o->visible;
  };
  // The alien in the room, with its part k still at its start.
  const auto partLeft = [&](int k) {
    // The parts are looked up only while the alien is shown. A part that is missing, or has left
    // its label "a1", counts as done and gives no hint.
    if (!visible("alien")) return false;
    Clip* part = clipAt("alien.h" + std::to_string(k));
    return part && part->currentLabel() == "a1";
  };
  // Order carries the meaning, so a new row must go above the rows it should outrank. In "main2"
  // with puzzle23 at 1 and puzzle26 at 0, the first row fails and the second gives goTo(13); with
  // both at 1 the search reaches the glow. A row with {} sets no condition, so the rows after a
  // glow matter only when pickHint passes that glow over. The conditions capture the helpers above
  // by reference, so the table must not be kept beyond this call.
  const HintRow rows[] = {
      {"main1",
       [&] {
         // Holds when both puzzle51 and puzzle52 are done but something else is still open.
         // puzzle14 counts as done only at 2: with puzzle12 and puzzle26 at 1 and puzzle14 at 1,
         // the row still applies.
         return v("puzzle51") >= 1 && v("puzzle52") >= 1 &&
                (v("puzzle12") < 1 || v("puzzle14") < 2 || v("puzzle26") < 1);
       },
       Hint::pointer(42)},
      {"main1", [&] { return visible("alienpan"); }, Hint::pointer(39)},
      {"main1", [&] { return partLeft(2); }, Hint::item(7)},
      {"main1", [&] { return partLeft(1); }, Hint::item(8)},
      {"main1", [&] { return partLeft(3); }, Hint::item(13)},
      {"main1", {}, Hint::glow(1, 3)},
      {"main1", {}, Hint::goTo(4)},
      {"main2", [&] { return v("puzzle23") != 1; }, Hint::goTo(12, "main2")},
      {"main2", [&] { return v("puzzle26") != 1; }, Hint::goTo(13, "main2")},
      {"main2", {}, Hint::glow(5, 13)},
      {"main2", [&] { return v("puzzle11") != 1 || v("puzzle12") != 1; }, Hint::goTo(6, "main2")},
      {"main2", [&] { return v("puzzle14") != 2 || v("puzzle29") < 1; }, Hint::goTo(9, "main2")},
      {"main2", [&] { return v("puzzle24") != 1; }, Hint::goTo(12, "main2")},
      // The third room stays shut: the last row points at the way back to the first room.
      {"main2", {}, Hint::pointer(35)},
  };
  // The table above has rows for the two rooms only, so in a zoom view or an item close-up nothing
  // matches and the search goes on in conditionCheck.
  if (!pickHint(rows)) conditionCheck();
}

// ---- the views --------------------------------------------------------------------------------

void Mgamecontainer2::conditionCheck() {
  // The path marker goes back to its first frame before a new hint is chosen, so nothing of the
  // last one lingers.
  if (ZoomHintpath_mc) ZoomHintpath_mc->gotoAndStop(1);
  const auto v = [this](const char* name) { return var(name); };
  // The pair not both done.
  const auto pair = [&](const char* a, const char* b) { return v(a) != 1 || v(b) != 1; };
  // Rows of one view are best kept in the order of play, since an earlier open step hides the
  // later ones. In "zoom1" with puzzle31 at 1 and puzzle32 at 0 the answer is goTo(1); once both
  // are 1 and puzzle3 and puzzle4 are set, an open puzzle9 gives goTo(3). Most tests ask for
  // exactly 1, so a field that moved on to 2 would count as open again; puzzle14 and puzzle17 are
  // finished at 2 and are compared with that. A closing row with {} catches a view where nothing
  // is left to do.
  const HintRow rows[] = {
      {"zoom1", [&] { return pair("puzzle31", "puzzle32"); }, Hint::goTo(1)},
      {"zoom1", [&] { return v("puzzle3") == 0 || v("puzzle4") == 0; }, Hint::goTo(2)},
      {"zoom1", [&] { return v("puzzle9") != 1; }, Hint::goTo(3)},
      {"zoom1", [&] { return pair("puzzle11", "puzzle12"); }, Hint::goTo(6, "main2")},
      {"zoom1", [&] { return v("puzzle29") != 1 || v("puzzle14") != 2; }, Hint::goTo(9, "main2")},
      {"zoom1", [&] { return v("puzzle17") != 2; }, Hint::goTo(10, "main2")},
      {"zoom1", [&] { return v("puzzle24") != 1; }, Hint::goTo(12, "main2")},
      {"zoom1", [&] { return v("puzzle1") < 1; }, Hint::item(9)},
      {"zoom1", [&] { return v("ipuzzle6") != 1; }, Hint::item(15)},
      {"zoom1", [&] { return v("puzzle39") != 1; }, Hint::item(19)},
      {"zoom1", [&] { return v("puzzle51") != 1; }, Hint::pointer(2)},
      {"zoom1", [&] { return v("puzzle26") != 1; }, Hint::goTo(13, "main2")},
      // The alien's parts are fitted in the first room: their hints are given from there.
      {"zoom1", [&] { return v("puzzle40") != 1; }, Hint::item(8, 0, "main1")},
      {"zoom1", [&] { return v("puzzle41") != 1; }, Hint::item(7, 0, "main1")},
      {"zoom1", [&] { return v("puzzle44") != 1; }, Hint::item(13, 0, "main1")},
      {"zoom2", [&] { return pair("puzzle31", "puzzle32"); }, Hint::goTo(1)},
      {"zoom2", [&] { return v("ipuzzle7") != 1; }, Hint::item(2)},
      {"zoom2", [&] { return v("puzzle2") != 1; }, Hint::item(3)},
      {"zoom2", [&] { return v("puzzle3") != 1; }, Hint::pointer(4)},
      {"zoom2", [&] { return v("puzzle4") != 1; }, Hint::pointer(5)},
      {"zoom2", {}, Hint::back()},
      {"zoom3", [&] { return v("puzzle31") != 1; }, Hint::pointer(6)},
      {"zoom3", [&] { return v("puzzle32") != 1; }, Hint::pointer(7)},
      {"zoom3", {}, Hint::back()},
      {"zoom5", [&] { return pair("puzzle31", "puzzle32"); }, Hint::goTo(1)},
      {"zoom5", [&] { return pair("puzzle3", "puzzle4"); }, Hint::goTo(2)},
      {"zoom5", [&] { return v("puzzle5") != 1; }, Hint::item(4)},
      {"zoom5", [&] { return v("puzzle6") != 1; }, Hint::item(5)},
      {"zoom5", [&] { return v("puzzle9") != 1; }, Hint::pointer(9)},
      // The third room stays shut: the last row points at the way back to the first room.
      {"zoom5", {}, Hint::pointer(34)},
      {"zoom7", [&] { return v("puzzle9") != 1; }, Hint::pointer(10)},
      {"zoom7", {}, Hint::back()},
      {"zoom51", [&] { return v("puzzle51") != 1; }, Hint::instruction(150)},
      {"zoom51", {}, Hint::back()},
      {"zoom11", [&] { return v("puzzle10") != 1; }, Hint::pointer(11)},
      {"zoom11", [&] { return v("puzzle11") != 1; }, Hint::pointer(12)},
      {"zoom11", [&] { return v("puzzle12") != 1; }, Hint::pointer(13)},
      {"zoom11", {}, Hint::back()},
      {"zoom13", [&] { return v("puzzle13") != 1; }, Hint::instruction(9)},
      {"zoom14", [&] { return v("puzzle11") != 1; }, Hint::goTo(6, "main2")},
      {"zoom14", [&] { return v("ipuzzle1") != 1; }, Hint::item(6)},
      {"zoom14", [&] { return v("puzzle13") != 1; }, Hint::pointer(14)},
      {"zoom14", [&] { return v("puzzle14") != 2; }, Hint::pointer(15)},
      {"zoom14", [&] { return v("puzzle29") != 1; }, Hint::pointer(16)},
      {"zoom14", {}, Hint::back()},
      {"zoom15", [&] { return v("puzzle16") < 1; }, Hint::goTo(10, "main2")},
      {"zoom16", [&] { return v("puzzle11") != 1; }, Hint::goTo(6, "main2")},
      {"zoom16", [&] { return v("puzzle29") != 1; }, Hint::goTo(9, "main2")},
      {"zoom16", [&] { return v("puzzle16") != 1; }, Hint::instruction(9)},
      {"zoom17", [&] { return v("puzzle16") != 1; }, Hint::pointer(45)},
      {"zoom17", [&] { return v("puzzle17") != 2; }, Hint::pointer(18)},
      {"zoom17", {}, Hint::back()},
      {"zoom22", [&] { return v("puzzle23") != 1; }, Hint::goTo(12, "main2")},
      {"zoom22", [&] { return v("puzzle26") != 1; }, Hint::goTo(13, "main2")},
      {"zoom23", [&] { return v("puzzle23") != 1; }, Hint::pointer(43)},
      {"zoom23", [&] { return v("puzzle24") != 1; }, Hint::pointer(22)},
      {"zoom23", {}, Hint::back()},
      {"zoom24", [&] { return v("puzzle25") != 1; }, Hint::pointer(44)},
      {"zoom24", [&] { return v("puzzle26") != 1; }, Hint::pointer(23)},
      {"zoom24", {}, Hint::back()},
      {"iner1", [&] { return v("ipuzzle1") != 1; }, Hint::pointer(30)},
      {"iner1", {}, Hint::goTo(9, "main2")},
      {"iner2", [&] { return v("puzzle31") != 1; }, Hint::goTo(1)},
      {"iner2", [&] { return v("ipuzzle2") != 1; }, Hint::item(1)},
      {"iner2", [&] { return v("ipuzzle7") != 1; }, Hint::pointer(31)},
      {"iner2", {}, Hint::back()},
      {"iner4", [&] { return v("puzzle24") != 1; }, Hint::goTo(12, "main2")},
      {"iner4", [&] { return v("ipuzzle4") != 1; }, Hint::item(16)},
      {"iner4", [&] { return v("ipuzzle6") != 1; }, Hint::pointer(33)},
      {"iner4", {}, Hint::back()},
  };
  // The result is not used, as no further table follows. "zoom1", "zoom13", "zoom15", "zoom16" and
  // "zoom22" have no row without a condition, so once their steps are done this table has no hint
  // for them.
  pickHint(rows);
}

}  // namespace level02
