// The hint rules: the first room's and the third room's own rows, then one
// table of rows per view. An item hint is offered only for an item in the
// bar; every other paid hint is charged once per id for all time.
#include "levels/level11/level11.hpp"

namespace level11 {

using platform::Clip;
using vortalis::Hint;
using vortalis::HintRow;

// A slot shows its item by its frame, so the frame number is compared with the item id. Hidden
// slots do not count, which makes an item removed from the bar read as not held.
bool Mgamecontainer11::holds(int32_t item) const {
  for (int k = 1; k <= 34; ++k)
    if (Clip* s = slot(k); s && s->visible && s->currentFrame() == item) return true;
  return false;
}

// A missing child, or no play clip at all, reads as not shown. Callers that negate the result, as
// main3Hint does for zoom8 and zoom9, therefore treat an absent hot spot like a hidden one. Just
// the child's own flag is read, not those of its parents.
bool Mgamecontainer11::shown(const char* name) const {
  platform::DisplayObject* o = gameMc ? gameMc->getChildByName(name) : nullptr;
  return o && o->visible;
}

// A clip of the scene at `label`.
bool Mgamecontainer11::at(const char* clip, const char* label) const {
  // A missing clip is at no label, so a row that tests one simply does not apply.
  Clip* c = sceneClip(clip);
  return c && c->currentLabel() == label;
}

void Mgamecontainer11::HintCountFun1() {
  playsound("Marrowsnd");
  showNamed("Mtxt", false);
  GlowVisFalseFun();
  HEnterCom = false;
  // main1 uses its own rows while one of the three tasks is still to come. main3 uses its own
  // unless the alien is visible. Everything else goes to the table in conditionCheck, which has no
  // rows for either room.
  bool tasksOpen = var("tasvar1") < 1 || var("tasvar2") < 1 || var("tasvar3") < 1;
  if (inScene("main1") && tasksOpen)
    main1Hint();
  else if (inScene("main3") && !shown("alien"))
    main3Hint();
  else
    conditionCheck();
}

// The items of the two item views, once their views have been opened.
std::array<HintRow, 2> Mgamecontainer11::itemViewRows() {
  // puzzle20 and puzzle21 are the keys under which main3Handler offers items 4 and 16. Each row
  // applies from the pick-up until the part inside is taken: with puzzle20 at 1 and ipuzzle1 at 1
  // the projector is still hinted, and at 2 it no longer is.
  return {{
      {nullptr, [this] { return var("puzzle20") >= 1 && var("ipuzzle1") < 2 && holds(4); }, Hint::item(4, 104)},
      {nullptr, [this] { return var("puzzle21") >= 1 && var("ipuzzle2") < 2 && holds(16); }, Hint::item(16, 116)},
  }};
}

// The first two rows exclude each other through the count: below 11 the hint leads to main2 while
// its hot spot is shown, and from 11 on, with the Access Card taken, to the next target. The last
// row has no condition, so there is an answer when the others give none.
void Mgamecontainer11::main1Hint() {
  const auto itemViews = itemViewRows();
  const HintRow rows[] = {
      {nullptr, [this] { return shown("main2") && var("aliencount") < 11; }, Hint::goTo(5)},
      {nullptr, [this] { return var("puzzle11") >= 1 && var("aliencount") >= 11; }, Hint::goTo(6)},
      {nullptr, {}, Hint::glow(1, 4)},
      {nullptr, {}, Hint::first(itemViews)},
      {nullptr, {}, Hint::back()},
  };
  pickHint(rows);
}

// Visibility is enough of a test here because main3Handler hides what was taken. The way back is
// offered just while main1 is shown, since that exit is closed when the hand is out.
void Mgamecontainer11::main3Hint() {
  const auto itemViews = itemViewRows();
  const HintRow rows[] = {
      // What lies about the room first.
      {nullptr, [this] { return shown("aobj1"); }, Hint::goTo(7, "main3")},
      {nullptr, [this] { return shown("aobj2"); }, Hint::goTo(8, "main3")},
      {nullptr, [this] { return shown("aobj3"); }, Hint::goTo(9, "main3")},
      {nullptr, [this] { return shown("obj1"); }, Hint::goTo(10, "main3")},
      {nullptr, [this] { return shown("obj2"); }, Hint::goTo(11, "main3")},
      {nullptr, [this] { return !shown("zoom8") && !shown("zoom9") && var("puzzle10") < 1; }, Hint::goTo(14, "main3")},
      {nullptr, {}, Hint::glow(12, 13)},
      {nullptr, {}, Hint::glow(15, 16)},
      {nullptr, {}, Hint::first(itemViews)},
      {nullptr, [this] { return shown("main1"); }, Hint::back()},
  };
  pickHint(rows);
}

void Mgamecontainer11::conditionCheck() {
  const auto v = [this](const char* key) { return var(key); };
  // The card reader, with the card in it.
  const auto cardIn = [this] {
    // Walks down from the reader through its holder to the card and stops at the first one
    // missing. The card counts as in when the reader is at "a3" and the card itself at "a2".
    Clip* reader = sceneClip("puzz9");
    Clip* holder = reader ? platform::childClip(reader, "a1") : nullptr;
    Clip* card = holder ? platform::childClip(holder, "card") : nullptr;
    return at("puzz9", "a3") && card && card->currentLabel() == "a2";
  };
  // Rows of one view go from the earliest step to the last, so their order matters. In zoom9 with
  // puzzle9 at 1 and puzzle39 at 0 the part is pointed at; with puzzle9 at 2 the chip is; with
  // both done the hint is to go back. The tests capture v and cardIn by reference, so the rows
  // must not outlive this call.
  const HintRow rows[] = {
      {"zoom1", [&] { return v("puzzle1") < 2 || v("puzzle2") < 2; }, Hint::pointer(2)},
      {"zoom1", {}, Hint::back()},
      {"zoom3", [&] { return v("puzzle3") < 1; }, Hint::pointer(4)},
      {"zoom3", [&] { return v("puzzle1") < 2; }, Hint::goTo(1)},
      {"zoom3", [&] { return v("puzzle30") < 1 && holds(1); }, Hint::item(1, 121)},
      {"zoom3", [&] { return v("puzzle30") < 2; }, Hint::pointer(5)},
      {"zoom3", {}, Hint::back()},
      {"zoom4", {}, Hint::instruction(152)},
      {"main2", [&] { return v("puzzle1") < 2; }, Hint::goTo(1)},
      {"main2", [&] { return v("puzzle2") < 2; }, Hint::goTo(2)},
      {"main2", [&] { return v("puzzle30") < 2; }, Hint::goTo(3)},
      {"main2", [&] { return v("puzzle32") < 1 && holds(3); }, Hint::item(3, 103)},
      {"main2", [&] { return v("puzzle32") < 2 && holds(2); }, Hint::item(2, 102)},
      {"main2", {}, Hint::pointer(6)},
      {"zoom6", [&] { return at("puzz6", "a1"); }, Hint::pointer(32)},
      {"zoom6", [&] { return at("puzz6", "a2"); }, Hint::pointer(33)},
      {"zoom7", [&] { return at("puzz9", "a1"); }, Hint::pointer(31)},
      {"zoom7",
       [&] { return cardIn() && v("puzzle11") >= 1 && v("aliencount") >= 11 && v("puzzle43") < 1 && holds(10); },
       Hint::item(10, 110)},
      {"zoom7", [&] { return at("puzz9", "a3") && !cardIn(); }, Hint::back()},
      {"zoom8", [&] { return v("puzzle8") < 1 && holds(1); }, Hint::item(1, 122)},
      {"zoom8", [&] { return v("puzzle8") < 2; }, Hint::pointer(7)},
      {"zoom8", {}, Hint::back()},
      {"zoom9", [&] { return v("puzzle9") < 1 && holds(1); }, Hint::item(1, 123)},
      {"zoom9", [&] { return v("puzzle9") < 2; }, Hint::pointer(8)},
      {"zoom9", [&] { return v("puzzle39") < 1; }, Hint::pointer(9)},
      {"zoom9", {}, Hint::back()},
      {"zoom10", [&] { return v("puzzle39") < 1; }, Hint::goTo(13, "main3")},
      {"zoom10", [&] { return v("ipuzzle3") < 1 && holds(17); }, Hint::item(17, 139)},
      {"zoom10", {}, Hint::instruction(151)},
      {"zoom11", [&] { return v("puzzle39") < 1; }, Hint::goTo(13, "main3")},
      {"zoom11", [&] { return v("ipuzzle3") < 1 && holds(17); }, Hint::item(17, 139)},
      {"zoom11", [&] { return v("puzzle10") < 1; }, Hint::goTo(14, "main3")},
      {"zoom11", [&] { return v("puzzle11") < 1; }, Hint::pointer(10)},
      {"zoom11", {}, Hint::back()},
      // The four parts of the open panel, in order.
      {"zoom12", [&] { return at("mc12", "a1"); }, Hint::instruction(154)},
      {"zoom12", [&] { return at("mc12", "a2") && v("puzzle26") < 1; }, Hint::pointer(11)},
      {"zoom12", [&] { return at("mc12", "a2") && v("puzzle27") < 1; }, Hint::pointer(12)},
      {"zoom12", [&] { return at("mc12", "a2") && v("puzzle28") < 1; }, Hint::pointer(13)},
      {"zoom12", [&] { return at("mc12", "a2") && v("puzzle29") < 1; }, Hint::pointer(14)},
      {"zoom12", [&] { return at("mc12", "a2"); }, Hint::back()},
      {"iner1", [&] { return v("ipuzzle1") < 1 && holds(1); }, Hint::item(1, 124)},
      {"iner1", [&] { return v("ipuzzle1") < 2; }, Hint::pointer(15)},
      {"iner1", {}, Hint::back()},
      {"iner2", [&] { return v("ipuzzle2") < 2; }, Hint::pointer(16)},
      {"iner2", {}, Hint::back()},
      {"iner3", {}, Hint::goTo(14, "main3")},
  };
  pickHint(rows);
}

}  // namespace level11
