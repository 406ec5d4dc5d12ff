// The inventory bar: 34 slots in a strip that scrolls in a 395-pixel window,
// filled from slot 1 (a new item pushes the others along), compacted when an
// item leaves, mirrored in the record as `invFrameHint`; the animated add with
// its stack path, and the input lock of the whole level screen.
#include <cmath>
#include <string>
#include <vector>

#include "engine/level_engine.hpp"
#include "platform/runtime.hpp"
#include "platform/tween.hpp"
#include "shell/game_shell.hpp"

namespace vortalis {

using platform::Clip;
using platform::DisplayObject;
using platform::Event;
using platform::Value;

namespace ev = platform::ev;

namespace {

Clip* cellOf(const std::shared_ptr<Clip>& cells, int k) {
  return cells ? dynamic_cast<Clip*>(cells->getChildByName("cell" + std::to_string(k))) : nullptr;
}

}  // namespace

// ---- set-up at the start of play ----------------------------------------------------

void LevelEngine::hideinventary() {
  posXarray = Value::array({""});
  posYarray = Value::array({""});
  Clip& play = game();
  play.child("HideMc").visible = false;
  bool saved = gameSaved();
  for (int k = 1; k <= 34; ++k) {
    Clip* s = slot(k);
    if (!saved) store("inven" + std::to_string(k), Value::array());
    placed[k] = false;
    if (s) {
      s->visible = false;
      s->gotoAndStop(LastFNo);
    }
    if (Clip* cell = cellOf(invUI_mc, k)) cell->gotoAndStop(1);
    if (saved && s && invFrameHint.isArray() && k - 1 < static_cast<int>(invFrameHint.length())) {
      placed[k] = true;
      s->visible = true;
      s->gotoAndStop(invFrameHint.at(k - 1).toInt());
    }
  }
  for (int k = 1; k <= 34; ++k) {
    Clip* s = slot(k);
    if (!s) continue;
    s->mouseChildren = false;
    s->addEventListener(ev::mouseDown, static_cast<LevelBase*>(this), &LevelBase::downFun);
    s->addEventListener(ev::rollOut, this, &LevelEngine::mouseOut);
    posXarray.push(s->x);
    posYarray.push(s->y);
  }
  play.addEventListener(ev::mouseLeave, static_cast<LevelBase*>(this), &LevelBase::upFun1);
  play.addEventListener(ev::mouseUp, static_cast<LevelBase*>(this), &LevelBase::upFun);
  GroupObjFun();
}

// ---- names and stacks ------------------------------------------------------------------

std::string LevelEngine::itemName(int32_t item) const {
  GameShell* s = shell();
  int language = s ? s->str3 : 1;
  auto nameIn = [item](const Value& names) {
    Value name = names.isArray() ? names.at(static_cast<std::size_t>(item)) : Value();
    return name.isText() ? name.asText() : std::string();
  };
  std::string name = language >= 1 && language <= 25 ? nameIn(strInventoryObject[language]) : std::string();
  // A name missing in the current language shows the English one.
  if (name.empty()) name = nameIn(strInventoryObject[1]);
  return name;
}

int LevelEngine::stackKind(int32_t item) const {
  if (item == 0) return 0;
  if (item == stackItems[1]) return 1;
  if (item == stackItems[2]) return 2;
  return 0;
}

namespace {

// Ideographs, kana and full-width forms: scripts written without spaces,
// whose lines may break between any two letters.
bool breaksAnywhere(char32_t c) {
  return (c >= 0x3000 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// Hangul syllables and jamo: as wide as ideographs, but written with spaces.
bool wide(char32_t c) { return breaksAnywhere(c) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0xAC00 && c <= 0xD7AF); }

// A slot is narrow: a name wider than ten letters (a wide letter counts two)
// goes over two lines,
// broken at the space nearest its middle; a name of four or more ideographs
// or kana, written without spaces, breaks at its middle letter.
std::string slotLines(std::string name) {
  std::vector<std::size_t> starts;  // where each letter begins
  bool ideographic = true;
  std::size_t width = 0;
  for (std::size_t i = 0; i < name.size();) {
    starts.push_back(i);
    auto b = static_cast<unsigned char>(name[i]);
    std::size_t len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t c = len == 1 ? b : len == 2 ? b & 0x1F : len == 3 ? b & 0x0F : b & 0x07;
    for (std::size_t k = 1; k < len && i + k < name.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(name[i + k]) & 0x3F);
    ideographic = ideographic && breaksAnywhere(c);
    width += wide(c) ? 2 : 1;
    i += len;
  }
  if (ideographic && starts.size() >= 4) return name.insert(starts[starts.size() / 2], "\n");
  if (width <= 10) return name;
  std::size_t best = std::string::npos, bestDistance = starts.size();
  for (std::size_t k = 0; k < starts.size(); ++k) {
    if (name[starts[k]] != ' ') continue;
    std::size_t distance = k > starts.size() / 2 ? k - starts.size() / 2 : starts.size() / 2 - k;
    if (distance < bestDistance) best = starts[k], bestDistance = distance;
  }
  if (best != std::string::npos) name[best] = '\n';
  return name;
}

}  // namespace

// Each slot and the big view show the name of the item they hold.
void LevelEngine::nameItems() {
  auto label = [this](Clip* c) {
    if (!c) return;
    auto* name = dynamic_cast<platform::TextField*>(c->getChildByName("nm"));
    if (!name) return;
    int32_t item = c->currentFrame();
    name->text = item == LastFNo ? std::string() : slotLines(itemName(item));
  };
  for (int k = 1; k <= 34; ++k) label(slot(k));
  label(Invbox.get());
}

void LevelEngine::GroupObjFun() {
  nameItems();
  if (stackItems[1] == 0 && stackItems[2] == 0) return;
  for (int k = 1; k <= 34; ++k) {
    Clip* s = slot(k);
    if (!s) continue;
    auto* count = dynamic_cast<platform::TextField*>(s->getChildByName("txt"));
    if (!count) continue;
    int kind = stackKind(s->currentFrame());
    // A slot that no longer shows a stack (the bar was compacted) shows no count.
    count->text = kind ? std::to_string(var(kind == 1 ? "Gobj1" : "Gobj2")) : "";
  }
}

// ---- adding an item ---------------------------------------------------------------------

void LevelEngine::clickFunction(int32_t Num, const std::string& namestring, int32_t Num1) {
  int kind = stackKind(Num);
  bool stackPath = kind && var(kind == 1 ? "Gobj1" : "Gobj2") >= 1 && checkGroupplace(Num) != 0;
  // A full bar has no slot for a new item: the add does nothing.
  if (!stackPath && checkEmpyplace() == 0) return;
  // 1.
  CCnum = Num;
  obj1 = Num1 + 1;
  enablefalse();
  // 2.
  Clip& play = game();
  if (auto* art = dynamic_cast<Clip*>(play.getChildByName("_tween12")))
    _tween12 = std::static_pointer_cast<Clip>(art->shared_from_this());
  if (!_tween12) throw platform::RuntimeError("the play clip has no pick-up clip _tween12");
  Clip& mc = *_tween12;
  mc.gotoAndStop(Num);
  DisplayObject& from = play.child("p_mc");
  mc.x = from.x;
  mc.y = from.y;
  mc.scaleX = mc.scaleY = 1;
  mc.visible = true;
  play.addChild(_tween12);
  DisplayObject& box = mc.child("txtbox");
  box.y = 80;
  box.visible = false;
  if (tweenbox) mc.mc("tbx").addChild(tweenbox);
  if (textbox) mc.mc("txtbox").addChild(textbox);
  // 3.
  if (stackPath) {
    TweenAgain(Num, namestring);
    return;
  }
  // 4.
  if (checkEmpyplace1() != 0) Goreverse();
  // 5.
  if (mcContent) {
    DisplayObject& strip = mcContent->child("mcContainer");
    platform::rt().tweens().cancelOf(strip);
    strip.x = 0;
    strip.y = 0;
  }
  if (mcScrollbar) mcScrollbar->reset();
  // 6.
  int place = checkEmpyplace();
  platform::Handle<LevelEngine> self(this);
  platform::Handle<Clip> held(&mc);
  platform::tween(mc, 800, platform::TweenTo{.x = from.x, .y = from.y, .scaleX = 6, .scaleY = 6},
                  platform::Ease::QuadOut, [self, held, place, Num, namestring] {
                    LevelEngine* level = self.get();
                    if (level && held) level->OncompleteFunction3(place, Num, held.get(), namestring);
                  });
}

void LevelEngine::OncompleteFunction3(int place, int32_t currentframe, Clip* mc, const std::string& namestring) {
  if (!mc) return;
  DisplayObject& to = game().child("pobjMc");
  double x = to.x, y = to.y;
  DisplayObject& box = mc->child("txtbox");
  box.visible = true;
  if (textbox) textbox->txt("txtObject1").text = itemName(currentframe);
  platform::Handle<LevelEngine> self(this);
  platform::Handle<Clip> held(mc);
  platform::tween(box, nameRiseTime, platform::TweenTo{.y = -35}, platform::Ease::QuadOut, [self, held, place, namestring, x, y] {
    LevelEngine* level = self.get();
    if (!level) return;
    auto fly = [self, held, place, namestring, x, y] {
      LevelEngine* lv = self.get();
      Clip* pickup = held.get();
      if (!lv || !pickup) return;
      pickup->child("txtbox").visible = false;
      platform::tween(*pickup, 300, platform::TweenTo{.x = x, .y = y, .scaleX = 1, .scaleY = 1},
                      platform::Ease::QuadOut, [self, held, place, namestring] {
                        LevelEngine* l = self.get();
                        if (l && held) l->OncompleteFunction(place, l->CCnum, held.get(), namestring);
                      });
    };
    // Without a hold the item flies at once, in the same step.
    if (level->nameHoldTime > 0)
      level->after(level->nameHoldTime, fly);
    else
      fly();
  });
}

void LevelEngine::OncompleteFunction(int place, int32_t currentframe, Clip* mc, const std::string& namestring) {
  placed[place] = true;
  if (Clip* s = slot(place)) {
    s->visible = true;
    s->gotoAndStop(currentframe);
  }
  std::string key = "inven" + std::to_string(place);
  Value entry = data().get(key);
  if (!entry.isArray()) entry = Value::array();
  entry.setAt(0, true);
  entry.setAt(1, true);
  entry.setAt(2, currentframe);
  entry.setAt(3, "i" + std::to_string(currentframe));
  store(key, entry);
  setVar(namestring, obj1);
  if (mc && mc->parent()) mc->parent()->removeChild(mc);
  store("saved", "saved");
  if (progressAtLanding) NProgresscheck();
  landingSteps(place, currentframe);
  SetFrame();
  GroupObjFun();
  OncompleteFunction1();
}

void LevelEngine::landingSteps(int place, int32_t item) {
  int kind = stackKind(item);
  if (!kind) return;
  const char* counter = kind == 1 ? "Gobj1" : "Gobj2";
  setVar(counter, var(counter) + 1);
  if (Clip* s = slot(place)) {
    if (auto* count = dynamic_cast<platform::TextField*>(s->getChildByName("txt")))
      count->text = std::to_string(var(counter));
  }
}

void LevelEngine::OncompleteFunction1() {
  GroupObjFun();
  if (Invbox && !bigViewKeeps) Invbox->gotoAndStop(LastFNo);
  enabletrue();
  addFollowUps();
}

// The stack path: the item flies into the slot that already holds its kind.
void LevelEngine::TweenAgain(int32_t Num, const std::string& namestring) {
  EnterTween = true;
  int place = checkGroupplace(Num);
  Clip* target = slot(place);
  if (!target || !_tween12) return;
  Clip& mc = *_tween12;
  mc.visible = true;
  platform::Point at = game().globalToLocal(target->localToGlobal({0, 0}));
  platform::Handle<LevelEngine> self(this);
  platform::Handle<Clip> held(&mc);
  platform::tween(mc, 800, platform::TweenTo{.x = at.x, .y = at.y}, platform::Ease::QuadOut,
                  [self, held, place, Num, namestring] {
                    LevelEngine* level = self.get();
                    if (level && held) level->OncompleteFunction2(place, Num, held.get(), namestring);
                  });
}

void LevelEngine::OncompleteFunction2(int place, int32_t currentframe, Clip* mc, const std::string& namestring) {
  Clip* s = slot(place);
  if (!s) return;
  placed[place] = true;
  s->visible = true;
  s->gotoAndStop(currentframe);
  setVar(namestring, obj1);
  if (progressAtLanding) NProgresscheck();
  if (mc && mc->parent()) mc->parent()->removeChild(mc);
  int kind = stackKind(currentframe);
  const char* counter = kind == 2 ? "Gobj2" : "Gobj1";
  setVar(counter, var(counter) + 1);
  if (auto* count = dynamic_cast<platform::TextField*>(s->getChildByName("txt"))) count->text = std::to_string(var(counter));
  if (!stackPathNamed) {
    store("saved", "saved");
    OncompleteFunction1();
    return;
  }
  DisplayObject& box = s->child("txtbox");
  box.visible = true;
  if (auto* boxClip = dynamic_cast<Clip*>(&box)) {
    if (auto* text = dynamic_cast<platform::TextField*>(boxClip->getChildByName("txtObject1")))
      text->text = itemName(currentframe);
  }
  platform::Handle<LevelEngine> self(this);
  platform::Handle<Clip> heldSlot(s);
  platform::tween(box, 1800, platform::TweenTo{.y = -90}, platform::Ease::QuadOut, [self, heldSlot] {
    LevelEngine* level = self.get();
    Clip* sl = heldSlot.get();
    if (!level || !sl) return;
    sl->child("txtbox").visible = false;
    level->store("saved", "saved");
    platform::tween(*sl, 200, platform::TweenTo{.scaleX = 1, .scaleY = 1}, platform::Ease::QuadOut, [self] {
      if (LevelEngine* l = self.get()) l->OncompleteFunction1();
    });
  });
}

// ---- removing, putting back, compaction -----------------------------------------------------

namespace {

void emptySlot(Clip* s, bool& placedFlag, Clip* cell, int32_t lastFrame) {
  placedFlag = false;
  if (s) {
    s->visible = false;
    s->gotoAndStop(lastFrame);
  }
  if (cell) cell->gotoAndStop(1);
}

}  // namespace

void LevelEngine::visiblefalse(int32_t item) {
  for (int k = 1; k <= 34; ++k) {
    Clip* s = slot(k);
    if (s && s->currentFrame() == item) {
      emptySlot(s, placed[k], cellOf(invUI_mc, k), LastFNo);
      rearrange();
      return;
    }
  }
}

void LevelEngine::visibletrue(int32_t item) {
  for (int k = 1; k <= 34; ++k) {
    Clip* s = slot(k);
    if (s && s->visible && s->currentFrame() == item) return;
  }
  int k = checkEmpyplace();
  if (k == 0) return;  // a full bar has no slot for it
  if (Clip* s = slot(k)) {
    s->visible = true;
    s->gotoAndStop(item);
  }
  if (Clip* cell = cellOf(invUI_mc, k)) cell->gotoAndStop(putBackCellFrame);
  placed[k] = true;
  rearrange();
}

void LevelEngine::rearrange() {
  invFrameHint = Value::array();
  store("invFrameHint", Value::array());
  for (int k = 1; k <= 33; ++k) {
    if (placed[k]) continue;
    if (!placed[k + 1]) break;
    Clip* to = slot(k);
    Clip* from = slot(k + 1);
    int32_t item = from ? from->currentFrame() : LastFNo;
    placed[k] = true;
    if (to) {
      to->visible = true;
      to->gotoAndStop(item);
    }
    placed[k + 1] = false;
    if (from) {
      from->visible = false;
      from->gotoAndStop(LastFNo);
    }
  }
  restore();
  GroupObjFun();
}

void LevelEngine::restore() {
  nameItems();
  invFrameHint = Value::array();
  for (int k = 1; k <= 34; ++k) {
    Clip* s = slot(k);
    if (placed[k] && s) {
      invFrameHint.push(s->currentFrame());
      store("invFrameHint", invFrameHint.copyArray());
    } else {
      store("inven" + std::to_string(k), Value::array());
    }
  }
}

void LevelEngine::SetFrame() {
  nameItems();
  invFrameHint = Value::array();
  for (int k = 1; k <= 34; ++k) {
    Clip* s = slot(k);
    if (placed[k] && s) invFrameHint.push(s->currentFrame());
  }
  store("invFrameHint", invFrameHint.copyArray());
}

void LevelEngine::Goreverse() {
  for (int k = 34; k >= 1; --k) {
    if (!placed[k]) continue;
    Clip* s = slot(k);
    int32_t item = s ? s->currentFrame() : LastFNo;
    if (k < 34) {
      placed[k + 1] = true;
      if (Clip* next = slot(k + 1)) {
        next->visible = true;
        next->gotoAndStop(item);
      }
    }
    emptySlot(s, placed[k], cellOf(invUI_mc, k), LastFNo);
  }
}

int LevelEngine::checkEmpyplace() const {
  for (int k = 1; k <= 34; ++k)
    if (!placed[k]) return k;
  return 0;
}

int LevelEngine::checkEmpyplace1() const {
  for (int k = 1; k <= 34; ++k)
    if (placed[k]) return k;
  return 0;
}

int LevelEngine::checkGroupplace(int32_t item) {
  for (int k = 1; k <= 34; ++k) {
    Clip* s = slot(k);
    if (s && s->currentFrame() == item) {
      mcObj = s;
      return k;
    }
  }
  return 0;
}

void LevelEngine::GetLastBox() {
  for (int k = 1; k <= 34; ++k) {
    Clip* s = slot(k);
    if (s && s->currentFrame() == clickBoxFNo) {
      globalMc = s;
      lastobj = s->name;
      return;
    }
  }
}

void LevelEngine::mouseOut(Event&) {
  if (mcGamePlayUI) hud().txt("txtObject1").text = "";
}

// ---- the scroll window ----------------------------------------------------------------------

void LevelEngine::update(double position) {
  if (mcGamePlayUI && hud().child("menuPanel").visible) return;
  if (!mcContent) return;
  DisplayObject& strip = mcContent->child("mcContainer");
  double y = -std::round((strip.height() - 395) * position);
  platform::Handle<LevelEngine> self(this);
  platform::tween(strip, 500, platform::TweenTo{.y = y}, platform::Ease::ExpoOut, [self] {
    if (LevelEngine* level = self.get()) level->OncompleteFunctionend();
  });
}

void LevelEngine::OncompleteFunctionend() {
  if (reomvFin) InventoryDisplay();
}

// ---- input lock -----------------------------------------------------------------------------

void LevelEngine::enablefalse() {
  if (!gameMc) return;
  gameMc->mouseEnabled = false;
  gameMc->mouseChildren = false;
}

void LevelEngine::enabletrue() {
  if (!gameMc) return;
  gameMc->mouseEnabled = true;
  gameMc->mouseChildren = true;
}

}  // namespace vortalis
