// The hint rules: in the room the phone's place first, then a free glow on
// the first hot spot still showing; in each close-up the first of its rows
// that holds. Paid hints are charged once per id, for all time.
#include "levels/level03/level03.hpp"

namespace level03 {

using platform::DisplayObject;
using vortalis::Hint;
using vortalis::HintRow;

// ---- the room ----------------------------------------------------------------------------------

bool Mgamecontainer3::goToHints() {
  const HintRow rows[] = {
      // The hack message on screen: no hint.
      {nullptr, [this] {
         DisplayObject* message = game().getChildByName("pop2");
         return message && message->visible;
       },
       Hint::none()},
      {nullptr, [this] { return var("puzzle10") == 0; }, Hint::goTo(7)},
  };
  return pickHint(rows);
}

// ---- the close-ups -----------------------------------------------------------------------------

void Mgamecontainer3::conditionCheck() {
  const auto v = [this](const char* name) { return var(name); };
  // The locker cannot open before the last page: the next step on the phone.
  const auto phonePage = [&] {
    const int32_t page = v("ipuzzle2");
    hintFreePointer(page <= 0 ? 4 : page == 1 ? 5 : page == 2 ? 6 : 14);
  };
  const auto backToTheRoom = [&] {
    showExaminedSlot();
    hintGoTo(4);
  };
  const HintRow rows[] = {
      {"zoom52", [&] { return v("puzzle1") == 0; }, Hint::instruction(1)},
      {"zoom2", [&] { return v("puzzle1") == 0; }, Hint::goTo(1)},
      {"zoom2", [&] { return v("puzzle2") == 0; }, Hint::instruction(1)},
      {"zoom2", {}, Hint::pointer(2)},
      {"zoom5", [&] { return v("puzzle10") != 1; }, Hint::goTo(7)},
      {"zoom5", [&] { return v("ipuzzle3") != 1; }, Hint::item(1)},
      {"zoom5", [&] { return v("puzzle5") == 0; }, Hint::instruction(2)},
      {"zoom5", [&] { return v("puzzle5") != 2; }, Hint::pointer(7)},
      {"zoom5", [&] { return v("puzzle15") != 1; }, Hint::pointer(8)},
      {"zoom5", {}, Hint::back()},
      {"zoom6", [&] { return v("puzzle10") != 1; }, Hint::goTo(7)},
      {"zoom6", [&] { return v("ipuzzle3") != 1; }, Hint::item(1)},
      {"zoom6", [&] { return v("puzzle15") != 1; }, Hint::goTo(4)},
      {"zoom6", [&] { return v("puzzle6") == 0; }, Hint::item(2)},
      {"zoom6", {}, Hint::back()},
      {"zoom8", [&] { return v("puzzle10") == 0; }, Hint::pointer(13)},
      {"zoom8", {}, Hint::back()},
      {"zoom7", [&] { return v("puzzle10") != 1; }, Hint::goTo(7)},
      {"zoom7", [&] { return v("puzzle1") != 1; }, Hint::goTo(1)},
      {"zoom7", [&] { return v("puzzle2") != 2; }, Hint::goTo(2)},
      {"zoom7", [&] { return v("puzzle5") != 2 || v("puzzle15") != 1; }, Hint::goTo(4)},
      {"zoom7", [&] { return v("puzzle6") == 0; }, Hint::goTo(5)},
      {"zoom7", [&] { return v("puzzle20") == 0; }, Hint::goTo(8)},
      {"zoom7", [&] { return v("puzzle7") == 0; }, Hint::item(3)},
      {"iner1", [&] { return v("ipuzzle1") == 0; }, Hint::instruction(3)},
      {"iner1", [&] { return v("ipuzzle3") != 1; }, Hint::action(phonePage)},
      // Back to the room from the phone: the phone's slot shows again.
      {"iner1", {}, Hint::action(backToTheRoom)},
  };
  pickHint(rows);
}

}  // namespace level03
