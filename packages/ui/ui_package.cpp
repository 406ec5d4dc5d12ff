// The interface package Tessor_UI: the bridge object CommonCode that every
// level is handed, the root UiHost whose first frame makes it, and the clips
// that levels create by name for their menus, settings and title pages.
#include <memory>
#include <vector>

#include "platform/package_api.hpp"
#include "platform/runtime.hpp"
#include "shell/game_shell.hpp"
#include "shell/ui_host_base.hpp"

namespace {

using platform::Clip;
using platform::Event;
using vortalis::GameShell;
using vortalis::LevelBase;
namespace ev = platform::ev;

// The bridge between the interface clips, the shell and the level on screen.
class CommonCode : public vortalis::InterfaceBridge {
 public:
  // Hands out the one shared bridge and makes it when none is alive. The static reference is weak
  // and does not keep the object, so a caller that needs the bridge beyond the call must hold the
  // returned pointer; UiHost stores it in commonObj.
  static std::shared_ptr<CommonCode> getInstance() {
    std::shared_ptr<CommonCode> existing = objInstance().lock();
    if (existing) return existing;
    auto made = std::make_shared<CommonCode>();
    objInstance() = made;
    return made;
  }

  GameShell* shell() const { return dynamic_cast<GameShell*>(rootAccess.get()); }
  LevelBase* level() const {
    GameShell* s = shell();
    return s ? s->level() : nullptr;
  }

  void GotoLevels(Event&) {
    if (GameShell* s = shell()) {
      s->MainMenu();
      s->btnSoundFun();
    }
  }
  void funRateUs(Event&) {
    if (GameShell* s = shell()) {
      s->rateusFun();
      s->btnSoundFun();
    }
  }
  void Contact(Event&) {
    if (GameShell* s = shell()) {
      s->contactfunnew();
      s->btnSoundFun();
    }
  }
  void langbtnfun(Event&) {
    if (GameShell* s = shell()) s->langfun();
  }
  void Mlevelskipfun(Event&) {
    GameShell* s = shell();
    if (!s) return;
    // The callback captures a bare `this`, so the guard goes with it and is asked first: an answer
    // that comes after the bridge has gone is dropped instead of touching a dead object.
    platform::Guard guard(this);
    s->deductSkiplevelkeys(1, [this, guard](bool granted) {
      if (guard.alive()) level_skipfun(granted);
    });
    s->btnSoundFun();
  }
  void level_skipfun(bool granted) {
    if (!granted) return;
    // The level is looked up when the answer comes, not at the click, so the jump to "cong" goes
    // to the shell's level of that moment, and nothing happens if there is none.
    LevelBase* l = level();
    if (Clip* play = l ? l->playClip() : nullptr) play->gotoAndStop("cong");
  }
  // The level's two music switches (menu panel first), or its effects switches.
  std::vector<Clip*> switches(const char* name) const {
    // Holds zero to two clips, since a panel that is not there is left out. The mute handlers flip
    // all of them in one click so that both panels show the same state.
    std::vector<Clip*> out;
    LevelBase* l = level();
    if (!l) return out;
    Clip* menu = l->mcGamePlayUI ? childClip(l->mcGamePlayUI.get(), "menuPanel") : nullptr;
    if (Clip* sw = childClip(menu, name)) out.push_back(sw);
    if (Clip* sw = l->settingMc ? childClip(l->settingMc.get(), name) : nullptr) out.push_back(sw);
    return out;
  }
  void bgmutefun(Event&) {
    GameShell* s = shell();
    if (!s) return;
    s->btnSoundFun();
    // Each switch turns by its own frame: from 1 (music on) it goes to 2 and the sounds stop, from
    // 2 it goes back to 1. bgsoundon is read after bgsoundvarcheck(), and gamesound() is called if
    // the flag is then set.
    for (Clip* sw : switches("gbtnMute")) {
      if (sw->currentFrame() == 1) {
        sw->gotoAndStop(2);
        platform::stopAllSounds();
      } else {
        sw->gotoAndStop(1);
      }
    }
    s->bgsoundvarcheck();
    if (s->bgsoundon) {
      if (LevelBase* l = level()) l->gamesound();
    }
  }
  void effectmutefun(Event&) {
    GameShell* s = shell();
    if (!s) return;
    s->btnSoundFun();
    s->effectsoundvarcheck();
    for (Clip* sw : switches("gbtnMute1")) {
      if (sw->currentFrame() == 1) {
        sw->gotoAndStop(2);
      } else {
        // Frame 1 stands for effects on, so the click sound is asked for again here, after
        // effectsoundvarcheck(); the request at the top came before that call.
        sw->gotoAndStop(1);
        s->btnSoundFun();
      }
    }
  }

 private:
  static std::weak_ptr<CommonCode>& objInstance() {
    static std::weak_ptr<CommonCode> one;
    return one;
  }
};

class UiHost : public vortalis::UiHostBase {
 public:
  UiHost() {
    addFrameScript(1, [this] { commonObj = CommonCode::getInstance(); });
  }
};

std::shared_ptr<CommonCode> bridge() { return CommonCode::getInstance(); }

// Both in-level panels: the "g" buttons and the switches from the shell's flags.
template <bool SettingsPanel>
class InLevelPanel : public Clip {
 public:
  InLevelPanel() {
    addFrameScript(1, [this] {
      auto common = bridge();
      CommonCode* c = common.get();
      mc("grate_btn").addEventListener(ev::mouseDown, c, &CommonCode::funRateUs);
      mc("gHome_btn").addEventListener(ev::mouseDown, c, &CommonCode::GotoLevels);
      mc("gcontactbtn").addEventListener(ev::mouseDown, c, &CommonCode::Contact);
      mc("gskip_btn").addEventListener(ev::mouseDown, c, &CommonCode::Mlevelskipfun);
      GameShell* s = c->shell();
      // The settings panel goes through the bridge, whose handlers flip the switches of both
      // panels. The other panel calls the shell directly, and so gets no mute listeners while
      // there is no shell.
      if constexpr (SettingsPanel) {
        mc("gbtnMute").addEventListener(ev::mouseDown, c, &CommonCode::bgmutefun);
        mc("gbtnMute1").addEventListener(ev::mouseDown, c, &CommonCode::effectmutefun);
      } else if (s) {
        mc("gbtnMute").addEventListener(ev::mouseDown, s, &GameShell::effectfun);
        mc("gbtnMute1").addEventListener(ev::mouseDown, s, &GameShell::effectfun1);
      }
      // Without a shell both switches start as on. Frame 1 for on and frame 2 for off are the pair
      // that bgmutefun and effectmutefun flip between.
      bool music = s ? s->bgsoundon : true;
      bool effects = s ? s->effctsound : true;
      mc("gbtnMute").gotoAndStop(music ? 1 : 2);
      mc("gbtnMute1").gotoAndStop(effects ? 1 : 2);
    });
  }
};
using Symbol15copy2_96 = InLevelPanel<false>;
using setting_mc = InLevelPanel<true>;

class HomeButton : public Clip {
 public:
  HomeButton() {
    addFrameScript(1, [this] { addEventListener(ev::mouseDown, bridge().get(), &CommonCode::GotoLevels); });
  }
};
using MHome_btns = HomeButton;
using Symbol6copy_42 = HomeButton;

class Symbol1copy2_32 : public Clip {
 public:
  Symbol1copy2_32() {
    addFrameScript(1, [this] { addEventListener(ev::mouseDown, bridge().get(), &CommonCode::langbtnfun); });
  }
};

// Captions: stop on the frame of the bridge's language.
template <bool NoClicks>
class Caption : public Clip {
 public:
  Caption() {
    addFrameScript(1, [this] {
      // With both flags off neither the clip nor its children take the mouse, so the caption does
      // not catch clicks meant for what it covers.
      if (NoClicks) {
        mouseEnabled = false;
        mouseChildren = false;
      }
      // Language is read when frame 1 runs; nothing here follows a later change.
      gotoAndStop(bridge()->Language);
    });
  }
};
using Mplaybtn = Caption<false>;
using MbtnContinue = Caption<false>;
using Symbol10_115 = Caption<false>;
using Symbol2_57 = Caption<false>;
using Symbol23copy2_49 = Caption<true>;

class Symbol32copy2_88 : public Clip {
 public:
  Symbol32copy2_88() {
    addFrameScript(1, [this] {
      mouseEnabled = false;
      mouseChildren = false;
    });
  }
};

class Symbol3_91 : public Clip {
 public:
  Symbol3_91() {
    // The clip hides itself when frame 1 runs, so code that wants it seen has to set visible after
    // that.
    addFrameScript(1, [this] { visible = false; });
  }
};

// The star animation: a "starfix" at each star.
class Symbol6copy3_146 : public Clip {
 public:
  Symbol6copy3_146() {
    // Frame 1 halts the clip, so the sounds below come when something outside plays it on from
    // there.
    addFrameScript(1, [this] { stop(); });
    for (int f : {2, 11, 20, 28, 37})
      addFrameScript(f, [] {
        if (GameShell* s = bridge()->shell()) s->Playsound("starfix");
      });
  }
};

}  // namespace

VORTALIS_PACKAGE(setup) {
  setup.clip<UiHost>("UiHost");
  setup.clip<Symbol15copy2_96>("Symbol15copy2_96");
  setup.clip<setting_mc>("setting_mc");
  setup.clip<MHome_btns>("MHome_btns");
  setup.clip<Symbol6copy_42>("Symbol6copy_42");
  setup.clip<Symbol1copy2_32>("Symbol1copy2_32");
  setup.clip<Mplaybtn>("Mplaybtn");
  setup.clip<MbtnContinue>("MbtnContinue");
  setup.clip<Symbol10_115>("Symbol10_115");
  setup.clip<Symbol2_57>("Symbol2_57");
  setup.clip<Symbol23copy2_49>("Symbol23copy2_49");
  setup.clip<Symbol32copy2_88>("Symbol32copy2_88");
  setup.clip<Symbol3_91>("Symbol3_91");
  setup.clip<Symbol6copy3_146>("Symbol6copy3_146");
}
