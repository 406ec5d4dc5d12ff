// The host contract between the shell and a level package Tessor_<N>.
//
// A level package registers one root symbol, linkage name "LevelHost"
// (kLevelRootSymbol; one level is loaded at a time), whose class derives from
// LevelHostBase. That host carries, placed by its art on frame 1, the level
// class instance (derived from LevelBase) under the instance name
// "gamecontainer"; the level class owns the play clip that playClip() returns.
// The level engine's LevelHost and level base class derive from these two and
// keep the fields below in the bases (they are what the shell reads).
//
// The shell (GameShell, shell/game_shell.hpp) creates the root by name once the
// package has loaded, adds it to its holder MC1 and then, in this order:
//   - sets the level class's objCommon to the interface bridge (InterfaceBridge,
//     shell/ui_host_base.hpp) whose rootAccess is the shell;
//   - sets the host's WalkThrough_url_no to N;
//   - calls getAccess(shell, obj, Language, N);
//   - for a shipped level, copies its sound switches into the level class's
//     bgsoundon and effctsound.
// It calls getAccess again, with the new language, after a language change
// while the level is loaded (the level class is hidden while the language
// panel shows and shown again before the call). When the level is left it
// removes the host from MC1 and unloads the package, which ends everything
// the package started.
//
// The level reaches the shell through the host's parentContainer (the
// GameShell): the fields Language, str3, WalkThrough_url_no, walkNO,
// TotalHintCount, bgsoundon, effctsound, SarrShownHint, ZSarrShownHint,
// SSKarrShownHint, SPVarrShownHint, starCount and sharedobj3, the record
// gameRecord(N) (the member "Game" + N), and the calls getClass, storeData1,
// responseFun, cloudFun, ClearShar, shared_object, EarnPanelFun, UrateusFun,
// NativerUrl and the coin-priced help calls (deductHintPuzzleCoins,
// deductSkipPuzzleCoins, reduceSkip, deductvideoPuzzleCoins, reduceWalk,
// deductSkiplevelkeys), which answer through a HelpAnswer.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display.hpp"
#include "platform/events.hpp"
#include "platform/time.hpp"
#include "platform/value.hpp"

namespace vortalis {

// The package of level N.
inline std::string levelPackageName(int n) { return "Tessor_" + std::to_string(n); }
// The linkage name of every level package's root symbol.
inline constexpr const char* kLevelRootSymbol = "LevelHost";

// The answer of a coin-priced help call: true when granted or already owned.
using HelpAnswer = std::function<void(bool)>;

// The level class Mgamecontainer<N>: what the shell and the interface bridge
// use of it. The level engine's base class derives from this one.
class LevelBase : public platform::Clip {
 public:
  ~LevelBase() override;

  // The play clip gameMc; nullptr while it is absent. By default the art
  // child of that name.
  virtual platform::Clip* playClip() const { return dynamic_cast<platform::Clip*>(getChildByName("gameMc")); }
  // The current label of the play clip, "" without one.
  std::string playLabel() const;

  // ---- fields the shell reads and writes ----
  bool pausevar = false;
  int32_t pcount = 0;              // progress count, copied into PROGRESS_COUNT
  int32_t inventaryitemcount = 0;  // inventory slots "i1".."i<count>" to re-arm on resume
  platform::TimerId id = 0;        // the clock's 1000 ms interval (0 when none)
  double timeCount = 0;            // seconds played
  platform::Value min, sec;        // the clock's minute and second texts; undefined until counted
  double scoreValue = 0;
  bool removegame = false;
  bool bgsoundon = true, effctsound = true;
  std::shared_ptr<platform::Tracked> objCommon;  // the interface bridge
  // The save object: its member "data" is the live LevelSaveRecord. Undefined
  // until the level has bound its record; then an object.
  platform::Value sharedobj;

  // Parts of the play screen the shell touches, set by the level as it
  // creates them (a handle is empty once its clip is gone).
  platform::Handle<platform::Clip> mcGameCong;    // the completion panel
  platform::Handle<platform::Clip> mcGamePlayUI;  // the play screen (num_text, menuPanel, progressbar)
  platform::Handle<platform::Clip> settingMc;     // the in-level settings panel
  platform::Handle<platform::Clip> pauseMc;

  // ---- calls ----
  virtual void removel() {}
  virtual void gamesound() {}
  virtual void SupFun() {}
  virtual void updateCoins() {}
  virtual void timerfun() {}
  // The play listeners. The level attaches them to gameMc (press, release,
  // pointer leaving the stage) and to its inventory slots (press) with this
  // class as their identity, so that the shell can remove and re-add them:
  //   playClip()->addEventListener(ev::mouseDown, static_cast<LevelBase*>(this),
  //                              &LevelBase::zoomFun);
  virtual void zoomFun(platform::Event&) {}
  virtual void upFun(platform::Event&) {}
  virtual void upFun1(platform::Event&) {}
  virtual void downFun(platform::Event&) {}

  // A level field by name for checks (the driver's `expect var`); the fields
  // above are answered here, a level adds its own.
  virtual std::optional<platform::Value> field(const std::string& name) const;
  // The level fields that a game continued from the save record would not get
  // back, leaving out those where neither the field nor the record changed
  // since the game began or was restored; each as "name (value, record:
  // value)". Empty while no game is in progress.
  virtual std::vector<std::string> unsavedFields() const { return {}; }
};

// The package's root clip.
class LevelHostBase : public platform::Clip {
 public:
  ~LevelHostBase() override;

  // The level class placed by the art (the child "gamecontainer").
  LevelBase* gamecontainer() const {
    return dynamic_cast<LevelBase*>(getChildByName("gamecontainer"));
  }

  platform::Handle<platform::Clip> parentContainer;  // the shell (the host itself when standalone)
  platform::Value obj;                               // the shell's hand-over object
  platform::Value bbj;                               // the LevelSaveRecord taken at hand-over
  std::string Language = "english";
  int32_t WalkThrough_url_no = 1;

  // Keeps the four values, calls the shell's responseFun, takes the shell's
  // record "Game" + N into bbj and sends the play clip to "empty".
  virtual void getAccess(platform::Clip* parentContainer, const platform::Value& obj, const std::string& Language,
                         int32_t WalkThrough_url_no) = 0;
};

}  // namespace vortalis
