// The routines of the rest of the engine that the title page, the play screen,
// the clock and the puzzle panel rely on: sound, the inventory's set-up and
// scroll window, the clearing of hint displays, the input lock, the
// level-complete animation and the stop of play. Presses on slots, the menu
// panels and the hint decision are the inventory's, the menu's and the hint
// engine's (for now they do nothing).
#include <climits>
#include <cmath>

#include "engine/level_engine.hpp"
#include "platform/runtime.hpp"
#include "platform/tween.hpp"

namespace vortalis {

using platform::Clip;
using platform::DisplayObject;
using platform::Event;
using platform::Value;

namespace ev = platform::ev;

// ---- sound ------------------------------------------------------------------------

namespace {

std::shared_ptr<platform::Sound> librarySound(const std::string& name) {
  if (!platform::rt().classes().has(name)) return nullptr;
  return std::dynamic_pointer_cast<platform::Sound>(platform::getClass(name));
}

}  // namespace

void LevelEngine::gamesound() {
  if (shellMusic()) {
    std::string name = musicName.empty() ? "MsoundBg" + std::to_string(levelNumber()) : musicName;
    if (auto music = librarySound(name)) mySoundChanel = music->play(0, INT_MAX, mySoundTransform);
  } else if (mySoundChanel) {
    mySoundChanel->stop();
  }
}

void LevelEngine::playsound(const std::string& name) {
  if (!shellEffects()) return;
  if (!platform::rt().classes().has(name)) return;
  if (auto s = std::dynamic_pointer_cast<platform::Sound>(getClass(name)))
    mySoundChanel1 = s->play(0, 0, mySoundTransform1);
}

void LevelEngine::playsoundk(const std::string& name) {
  if (!shellEffects()) return;
  if (auto s = librarySound(name)) mySoundChanelk = s->play(0, 0, mySoundTransformk);
}

void LevelEngine::stopSound() {
  if (mySoundChanelk) mySoundChanelk->stop();
}

// ---- panels and hints that later routines fill in --------------------------------

void LevelEngine::onclickMenu(Event&) {}
void LevelEngine::onclickMenuSET(Event&) {}
void LevelEngine::BghintFun(Event&) {}
void LevelEngine::TYROncompleteFunction() {}

void LevelEngine::GlowVisFalseFun() {
  if (gameMc) {
    if (DisplayObject* caption = gameMc->getChildByName("Mtxt")) caption->visible = false;
  }
  reomvFin1 = false;
  for (Clip* marker : {BGHintpath_mc.get(), InvenHintpath_mc.get(), FreeZoomHintpath_mc.get(), DownHintpath_mc.get()})
    if (marker) marker->visible = false;
  if (Hintnot_mc) Hintnot_mc->gotoAndStop(1);
  if (GolwDISINV) {
    for (int k = 1; k <= 34; ++k) {
      if (Clip* s = slot(k)) {
        if (DisplayObject* mj = s->getChildByName("mj")) mj->visible = false;
      }
    }
    GolwDISINV = false;
  }
}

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

void LevelEngine::hintCountFun() {
  if (coins() <= 0) setCoins(0);
}

// ---- the inventory's set-up and scroll window ------------------------------------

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
    if (invUI_mc) {
      if (auto* cell = dynamic_cast<Clip*>(invUI_mc->getChildByName("cell" + std::to_string(k)))) cell->gotoAndStop(1);
    }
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

void LevelEngine::ScrollbarContentExampleView() {
  if (!_mcScrollbar) return;
  auto bar = std::make_shared<platform::ScrollBar>();
  bar->bind(*_mcScrollbar.get());
  platform::Handle<LevelEngine> self(this);
  bar->onChange = [self](double position) {
    if (LevelEngine* level = self.get()) level->update(position);
  };
  mcScrollbar = bar;
}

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

void LevelEngine::OncompleteFunctionend() {}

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

void LevelEngine::downFun(Event&) {}

void LevelEngine::mouseOut(Event&) {
  if (mcGamePlayUI) hud().txt("txtObject1").text = "";
}

void LevelEngine::upFun(Event&) {}
void LevelEngine::upFun1(Event&) {}

// ---- input lock -------------------------------------------------------------------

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

// ---- the level-complete animation and the stop of play ----------------------------

void LevelEngine::startlevel_comps() {
  enablefalse();
  if (level_comps) level_comps->gotoAndPlay(2);
  playsound("levelendsound");
}

void LevelEngine::stoplevel_comps() {
  if (level_comps) level_comps->stop();
  removel();
  after(levelEndDelay, [this] {
    if (gameMc) gameMc->gotoAndStop("cong");
  });
}

void LevelEngine::removel() {
  platform::stopAllSounds();
  platform::clearTimer(id);
  id = 0;
  for (int k = 1; k <= inventaryitemcount && k <= 34; ++k)
    if (Clip* s = slot(k)) s->removeEventListener(ev::mouseDown, static_cast<LevelBase*>(this), &LevelBase::downFun);
  if (!gameMc) return;
  LevelBase* self = this;
  gameMc->removeEventListener(ev::mouseLeave, self, &LevelBase::upFun1);
  gameMc->removeEventListener(ev::mouseUp, self, &LevelBase::upFun);
  gameMc->removeEventListener(ev::mouseDown, self, &LevelBase::zoomFun);
}

}  // namespace vortalis
