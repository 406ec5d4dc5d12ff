// The hint engine: the hint button asks the level for the one hint that fits
// the scene and the progress, has the shell charge it once for all time, and
// shows it: a glow on a hotspot, a jump to a room and a glow there, an item
// hint (a glowing slot or scroll arrow, or a hand gliding from the item to its
// use), or an instruction text. Free pointers and the back pointer cost
// nothing. Nearly every action of the player first clears what is on screen.
#include <string>

#include "engine/level_engine.hpp"
#include "platform/runtime.hpp"
#include "platform/tween.hpp"
#include "shell/game_shell.hpp"

namespace vortalis {

using platform::Clip;
using platform::DisplayObject;
using platform::Event;
using platform::Value;

namespace {

// A hint clip of the play clip, looked up by name (every scene may carry its
// own instance); the handle follows it.
Clip* lookUp(const platform::Handle<Clip>& play, platform::Handle<Clip>& field, const char* name) {
  // The current scene's instance replaces the stored handle. With no play clip or no such child,
  // the last one stored is returned, which may be null, so callers have to test the result.
  Clip* found = play ? childClip(play.get(), name) : nullptr;
  if (found) field = found;
  return found ? found : field.get();
}

}  // namespace

// ---- the hint button and the decision ----------------------------------------------------

void LevelEngine::BghintFun(Event&) {
  bool menuOpen = mcGamePlayUI && hud().child("menuPanel").visible;
  // With hintClickKeepsPause a click with the menu open does nothing, so the
  // clock stays paused.
  if (hintClickKeepsPause && menuOpen) return;
  // A click with the menu open can still reach this line: it lets the clock run again but asks for
  // no hint.
  pausevar = false;
  if (mcGamePlayUI && !menuOpen) HintCountFun1();
}

// HEnterCom marks that a hint was chosen: it is cleared here and set again by the hint shapes. In
// a room listed in hintRooms the search goes from goToHints to the hotspots, then afterScanHints,
// then the back pointer, and a later step runs only if the earlier ones found nothing. Other rooms
// leave it all to conditionCheck.
void LevelEngine::HintCountFun1() {
  playsound("Marrowsnd");
  const std::string label = game().currentLabel();
  GlowVisFalseFun();
  HEnterCom = false;
  bool room = false;
  for (const std::string& r : hintRooms) room = room || r == label;
  if (!room) {
    conditionCheck();
    return;
  }
  if (goToHints()) return;
  hotspotHint(1, hotspotCount);
  if (!HEnterCom && afterScanHints()) return;
  if (!HEnterCom && backPointerWhenNoHint) DownVisible();
}

// Both ends of the range count, and the first fitting hotspot wins. If main1Arr holds 7 at index
// 3, the clip looked for is "zoom7", while HID becomes 3, the index. An empty range, with from
// above to, gives false.
bool LevelEngine::hotspotHint(int from, int to) {
  Clip& play = game();
  for (int k = from; k <= to; ++k) {
    DisplayObject* spot = play.getChildByName("zoom" + main1Arr.at(static_cast<std::size_t>(k)).toText());
    if (!spot || !spot->visible || seeHintArr.at(static_cast<std::size_t>(k)).toInt() != 0) continue;
    HID = k;
    ComeId = 0;
    HEnterCom = true;
    if (freeHotspotGlows || owned("SarrShownHint", std::to_string(levelNumber()) + std::to_string(k)))
      showHint();
    else if (GameShell* s = shell())
      s->deductHintPuzzleCoins(answer(&LevelEngine::funHintCallBackFunction), levelNumber(), k, 0);
    // True means that a hotspot was chosen, not that it glows already: an unpaid hint is shown
    // later, when funHintCallBackFunction is granted.
    return true;
  }
  return false;
}

// ---- the shapes of a chosen hint ---------------------------------------------------------

void LevelEngine::hintGoTo(int32_t index, const std::string& room) {
  // The index serves twice: as HID it picks the marker frame after the jump, as zoomID it is the
  // number the hint is charged and remembered under. The jump itself waits for showHint.
  HID = index;
  zoomID = index;
  ComeId = 2;
  backGoLabel = room;
  HEnterCom = true;
  ShowHintCheckzoom();
}

void LevelEngine::hintItem(int32_t item, int32_t id) {
  invDisNo = item;
  // An id of 0 stands for a number derived from the item: item 7 gives 107.
  zoomID = id != 0 ? id : 100 + item;
  ComeId = 1;
  HEnterCom = true;
  ShowHintCheckzoom();
}

void LevelEngine::hintInstruction(int32_t id) {
  zoomID = id;
  ComeId = 4;
  HEnterCom = true;
  ShowHintCheckzoom();
}

void LevelEngine::hintFreePointer(int32_t n) {
  DummyNo = n;
  HEnterCom = true;
  DummyHandVis();
}

// The first row that fits wins, so the order of rows is their priority. A row without a scene fits
// in any scene, and one without a condition is not held back by it.
bool LevelEngine::pickHint(std::span<const HintRow> rows) {
  const std::string scene = game().currentLabel();
  for (const HintRow& row : rows) {
    if (row.scene && scene != row.scene) continue;
    if (row.when && !row.when()) continue;
    // A Run or Glow row gives its hint while it is being tested, which is why giveHint has nothing
    // left to do for these shapes. If nothing in it fits, the search goes on with the next row.
    if (row.hint.shape == Hint::Shape::Run && !pickHint({row.hint.run, row.hint.runSize})) continue;
    if (row.hint.shape == Hint::Shape::Glow && !hotspotHint(row.hint.n, row.hint.id)) continue;
    giveHint(row.hint);
    return true;
  }
  return false;
}

void LevelEngine::giveHint(const Hint& hint) {
  switch (hint.shape) {
    case Hint::Shape::GoTo:
      hintGoTo(hint.n, hint.room);
      break;
    case Hint::Shape::Item:
      // An empty room means stay here; the pointer itself must not be null. The slot has to be
      // restored before the jump, because showExaminedSlot tests the label of the room being left.
      if (*hint.room) {
        showExaminedSlot();
        game().gotoAndStop(hint.room);
      }
      hintItem(hint.n, hint.id);
      break;
    case Hint::Shape::Instruction:
      hintInstruction(hint.n);
      break;
    case Hint::Shape::Pointer:
      hintFreePointer(hint.n);
      break;
    case Hint::Shape::Back:
      HEnterCom = true;
      DownVisible();
      break;
    case Hint::Shape::Act:
      if (hint.act) hint.act();
      break;
    // A None row shows nothing, yet pickHint returns true for it, so it ends the search.
    case Hint::Shape::None:
    case Hint::Shape::Glow:
    case Hint::Shape::Run:
      break;
  }
}

void LevelEngine::showExaminedSlot() {
  if (!game().currentLabel().starts_with("iner") || !mcContent || lastobj.empty()) return;
  if (DisplayObject* held = mcContent->find("mcContainer." + lastobj)) held->visible = true;
}

// A hint already owned is shown at once. Otherwise the shell is asked, and the display follows
// from its answer.
void LevelEngine::ShowHintCheckzoom() {
  if (owned("ZSarrShownHint", std::to_string(levelNumber()) + std::to_string(zoomID)))
    showHint();
  else if (GameShell* s = shell())
    s->deductHintPuzzleCoins(answer(&LevelEngine::funHintCallBackFunction), levelNumber(), zoomID, ComeId);
}

// A refusal changes nothing here. HID, ComeId, zoomID and the other fields of the chosen hint must
// keep their values until the answer comes, since showHint reads them then.
void LevelEngine::funHintCallBackFunction(bool granted) {
  if (!granted) return;
  arrShownHint.push(HID);
  store("arrShownHint", arrShownHint.copyArray());
  saveCloud();
  hintCountFun();
  updateCoins();
  showHint();
}

void LevelEngine::showHint() {
  if (hintDisplayClicks) playsound("Marrowsnd");
  Clip& play = game();
  switch (ComeId) {
    case 0:
      BGHintGlow();
      break;
    case 2:
      showExaminedSlot();
      // An unknown label leaves the scene as it is, and the glow is still lit.
      if (play.hasLabel(backGoLabel)) play.gotoAndStop(backGoLabel);
      BGHintGlow();
      break;
    case 4: {
      Clip& container = play.mc("mcHintContainer");
      container.visible = true;
      // Frame 1 is the fallback for a scene that has no entry in hintTextFrames.
      container.gotoAndStop(1);
      auto it = hintTextFrames.find(play.currentLabel());
      if (it != hintTextFrames.end()) container.gotoAndStop(it->second);
      for (const char* text : {"txt", "txt1"})
        if (Clip* t = childClip(&container, text)) showLanguage(*t);
      break;
    }
    default:
      InventoryDisplay();
  }
}

// ---- glows ----------------------------------------------------------------------------------

void LevelEngine::BGHintGlow() {
  Clip* marker = lookUp(gameMc, BGHintpath_mc, "BGHintpath_mc");
  if (!marker) return;
  marker->visible = true;
  noPointer(*marker);
  // The frame is set before the holder is looked up, so that the glow goes into the holder found
  // on that hotspot's frame.
  marker->gotoAndStop(HID);
  if (Clip* holder = childClip(marker, "mcHintVis"); holder && hintGlow) holder->addChild(hintGlow);
  glowsound();
}

void LevelEngine::DownVisible() {
  Clip* marker = lookUp(gameMc, DownHintpath_mc, "DownHintpath_mc");
  if (!marker) return;
  marker->visible = true;
  // Unlike the other two pointers, this one has a fixed frame, as there is no index to choose.
  marker->gotoAndStop(2);
  if (Clip* holder = childClip(marker, "mcHintVis"); holder && hintGlow) holder->addChild(hintGlow);
  noPointer(*marker);
  glowsound();
}

void LevelEngine::DummyHandVis() {
  Clip* marker = lookUp(gameMc, FreeZoomHintpath_mc, "FreeZoomHintpath_mc");
  if (!marker) return;
  noPointer(*marker);
  marker->visible = true;
  marker->gotoAndStop(DummyNo);
  if (Clip* holder = childClip(marker, "mcHintVis"); holder && hintGlow) holder->addChild(hintGlow);
  glowsound();
}

// ---- item hints --------------------------------------------------------------------------------

void LevelEngine::InventoryDisplay() {
  // A slot's current frame is the number of the item it shows. The zones Hhit1 to Hhit4 tell which
  // slots are in view: GetFin becomes true if the wanted item's slot touches one, with its slot in
  // GetFinNo and the zone in FHitHHno.
  GetFin = false;
  if (!mcContent) return;
  for (int k = 1; k <= inventaryitemcount && k <= 34; ++k) {
    Clip* s = slot(k);
    if (!s) continue;
    bool shows = s->currentFrame() == invDisNo;
    if (shows) HitHHno = k;
    for (int w = 1; w <= 4; ++w) {
      DisplayObject* zone = mcContent->getChildByName("Hhit" + std::to_string(w));
      if (!zone || !zone->hitTestObject(*s)) continue;
      // Each zone's slot is kept, so that the direction to scroll can be worked out below.
      jArr.setAt(static_cast<std::size_t>(w), k);
      if (shows) {
        GetFin = true;
        GetFinNo = k;
        FHitHHno = w;
      }
    }
  }
  Clip* marker = lookUp(gameMc, InvenHintpath_mc, "InvenHintpath_mc");
  if (!marker) return;
  if (!GetFin) {
    // kMLL becomes 1 if some zone holds a higher slot than the item's. With slots 5 to 8 in view,
    // an item in slot 2 gives 1 and lights mcHintVis; one in slot 10 gives 0 and lights
    // mcHintVis1.
    kMLL = 0;
    for (int w = 1; w <= 4; ++w)
      if (HitHHno < jArr.at(static_cast<std::size_t>(w)).toInt()) kMLL = 1;
    // InvenHintVis reads this frame to choose its branch: 7 lights a scroll arrow, 8 goes on to
    // the slot or the hand.
    marker->gotoAndStop(7);
  } else {
    marker->visible = true;
    marker->gotoAndStop(8);
  }
  InvenHintVis();
}

void LevelEngine::InvenHintVis() {
  Clip* marker = lookUp(gameMc, InvenHintpath_mc, "InvenHintpath_mc");
  if (!marker) return;
  marker->visible = true;
  noPointer(*marker);
  Clip* left = childClip(marker, "mcHintVis");
  Clip* right = childClip(marker, "mcHintVis1");
  if (left) noPointer(*left);
  if (right) noPointer(*right);
  // This tells the next GlowVisFalseFun that slot glows may need hiding too.
  GolwDISINV = true;
  if (marker->currentFrame() == 7) {
    reomvFin = true;
    Clip* holder = kMLL == 1 ? left : right;
    if (holder && hintGlow2) {
      holder->visible = true;
      holder->addChild(hintGlow2);
    }
    glowsound();
    return;
  }
  reomvFin = false;
  // A hand path belongs to one pair of scene and item. Without one, only the item's slot glows.
  auto path = handPaths.find({game().currentLabel(), invDisNo});
  if (path != handPaths.end()) {
    marker->gotoAndStop(path->second);
    GlowInventory();
    return;
  }
  if (right) right->visible = false;
  if (Clip* s = slot(GetFinNo)) {
    if (auto* mj = childClip(s, "mj")) {
      mj->visible = true;
      if (hintGlow2) mj->addChild(hintGlow2);
    }
  }
  glowsound();
}

// The hand starts from the holder of the zone where InventoryDisplay found the item: zone 3 uses
// ImcHintVis3.
void LevelEngine::GlowInventory() {
  reomvFin1 = true;
  Clip* marker = lookUp(gameMc, InvenHintpath_mc, "InvenHintpath_mc");
  Clip* holder = childClip(marker, "ImcHintVis" + std::to_string(FHitHHno));
  Clip* end = childClip(marker, "mcHintVis1");
  if (!holder || !end) return;
  noPointer(*holder);
  // The start is saved because the tween moves the holder itself; TYROncompleteFunction puts it
  // back.
  IMX = holder->x;
  IMY = holder->y;
  // This comes after the early return above, so that a missing clip cannot leave the hint button
  // disarmed with no glide to arm it again.
  glideStarts();
  if (Hand_mc1) {
    holder->addChild(Hand_mc1);
    // The hand carries the item as its slot shows it.
    auto* carried = dynamic_cast<platform::TextField*>(Hand_mc1->getChildByName("nm"));
    Clip* from = slot(GetFinNo);
    auto* shown = from ? dynamic_cast<platform::TextField*>(from->getChildByName("nm")) : nullptr;
    if (carried) carried->text = shown ? shown->text : itemName(invDisNo);
    showItemPicture(Hand_mc1.get(), from ? from->currentFrame() : invDisNo);
  }
  if (handTarget) {
    noPointer(*end);
    end->visible = true;
    end->addChild(handTarget);
  }
  Clip* mj = childClip(slot(GetFinNo), "mj");
  if (mj && hintGlow2) mj->addChild(hintGlow2);
  holder->visible = true;
  if (mj) mj->visible = true;
  glowsound1();
  // The tween may finish after the level is gone, so its callback goes through a handle and not a
  // bare this.
  platform::Handle<LevelEngine> self(this);
  platform::tween(*holder, glideTime, platform::TweenTo{.x = end->x, .y = end->y}, platform::Ease::QuadOut, [self] {
    if (LevelEngine* level = self.get()) level->TYROncompleteFunction();
  });
}

// If GlowVisFalseFun ran during the glide, reomvFin1 is false and the markers are left alone. The
// hint button and the input are given back in either case.
void LevelEngine::TYROncompleteFunction() {
  if (!reomvFin && reomvFin1) {
    Clip* marker = lookUp(gameMc, InvenHintpath_mc, "InvenHintpath_mc");
    if (Clip* holder = childClip(marker, "ImcHintVis" + std::to_string(FHitHHno))) {
      holder->visible = false;
      platform::rt().tweens().cancelOf(*holder);
      holder->x = IMX;
      holder->y = IMY;
    }
    if (Clip* mj = childClip(slot(GetFinNo), "mj")) mj->visible = false;
  }
  glideEnds();
}

void LevelEngine::glideStarts() {
  armHudHint(false);
  if (glideLocksInput) enablefalse();
}

void LevelEngine::glideEnds() {
  if (glideLocksInput) enabletrue();
  armHudHint(true);
}

void LevelEngine::armHudHint(bool on) {
  if (!mcGamePlayUI) return;
  DisplayObject& button = hud().child("hint_btn");
  // Adding and removing must name the same event type, so hintButtonClicks may not change while
  // the listener is on.
  const std::string& type = hintButtonClicks ? platform::ev::click : platform::ev::mouseDown;
  if (on)
    button.addEventListener(type, this, &LevelEngine::BghintFun);
  else
    button.removeEventListener(type, this, &LevelEngine::BghintFun);
}

// ---- clearing and the text container ----------------------------------------------------------

void LevelEngine::GlowVisFalseFun() {
  if (glowClearCutsSound) stopSound();
  if (gameMc && glowClearHidesCaption) {
    if (DisplayObject* caption = gameMc->getChildByName("Mtxt")) caption->visible = false;
  }
  // A glide still under way learns from this that its display was cleared.
  reomvFin1 = false;
  for (auto [field, name] : {std::pair{&DownHintpath_mc, "DownHintpath_mc"}, std::pair{&BGHintpath_mc, "BGHintpath_mc"},
                             std::pair{&FreeZoomHintpath_mc, "FreeZoomHintpath_mc"},
                             std::pair{&InvenHintpath_mc, "InvenHintpath_mc"}})
    if (Clip* marker = lookUp(gameMc, *field, name)) marker->visible = false;
  if (Hintnot_mc) Hintnot_mc->gotoAndStop(1);
  // The slots are walked only if an item hint has been shown since the last clearing.
  if (GolwDISINV) {
    GolwDISINV = false;
    for (int k = 1; k <= inventaryitemcount && k <= 34; ++k)
      if (Clip* mj = childClip(slot(k), "mj")) mj->visible = false;
  }
}

// Arms the close button of the text container; a scene without the container or the button is
// skipped.
void LevelEngine::hintfuncom() {
  if (gameMc) {
    if (auto* container = dynamic_cast<Clip*>(gameMc->getChildByName("mcHintContainer"))) {
      if (DisplayObject* close = container->getChildByName("but")) onPress(*close, &LevelEngine::hideHint);
    }
  }
  hintCountFun();
}

void LevelEngine::hideHint(Event&) {
  playsound("Marrowsnd");
  if (gameMc) game().child("mcHintContainer").visible = false;
}

// Keeps the balance from going below zero: -5 becomes 0, and 20 stays as it is.
void LevelEngine::hintCountFun() {
  if (coins() <= 0) setCoins(0);
}

}  // namespace vortalis
