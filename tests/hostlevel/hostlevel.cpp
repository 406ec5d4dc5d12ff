// A small level package that keeps the host contract, for the shell's level
// road until real levels exist: a title page with Play, a play screen with a
// clock, a progress step, a finish button and the interface package's menu and
// settings panels, and a completion panel with everything the shell arms.
// Built under several level names (Tessor_1, Tessor_12, ...); the number comes
// from the package name.
#include <string>

#include "platform/art.hpp"
#include "platform/package_api.hpp"
#include "platform/runtime.hpp"
#include "shell/game_shell.hpp"

// Declared outside the unnamed namespace below, where `extern` would give the name internal
// linkage and it would not link to the art's definition.
extern const platform::EmbeddedFile hostlevel_art;

namespace {

using platform::Clip;
using platform::Event;
using platform::Value;
using vortalis::GameShell;
namespace ev = platform::ev;

// Reads the digits after the first underscore, so Tessor_12 gives 12. With no underscore, npos + 1
// wraps to 0 and std::stoi gets the whole name, throwing if it doesn't start with a number.
int levelNumber() {
  std::string name = VORTALIS_PACKAGE_NAME;
  return std::stoi(name.substr(name.find('_') + 1));
}

class HostLevelGame;

class HostLevelHost : public vortalis::LevelHostBase {
 public:
  HostLevelHost() {
    // These defaults and getAccess write the same four fields, so whichever runs last wins. With
    // parentContainer pointing at this clip, shell() is null.
    addFrameScript(1, [this] {
      parentContainer = this;
      bbj = Value::object();
      Language = "english";
      WalkThrough_url_no = 1;
    });
  }
  // Null while parentContainer is anything but a GameShell; callers check it.
  GameShell* shell() const { return dynamic_cast<GameShell*>(parentContainer.get()); }
  void getAccess(Clip* parent, const Value& handedOver, const std::string& language, int32_t level) override {
    Language = language;
    parentContainer = parent;
    obj = handedOver;
    WalkThrough_url_no = level;
    if (GameShell* s = shell()) s->responseFun();
    // The record must be in place before the jump to "empty" below, because that frame leads on to
    // "start", whose handler reads bbj.
    bbj = shell() ? shell()->gameRecord(level) : Value::object();
    if (Clip* play = gamecontainer() ? gamecontainer()->playClip() : nullptr) play->gotoAndStop("empty");
  }
};

class HostLevelGame : public vortalis::LevelBase {
 public:
  HostLevelGame() {
    Clip& play = *playClip();
    play.stop();
    // "empty" passes straight on to "start", so getAccess can restart the play clip with the
    // record it has just fetched.
    play.addFrameScript("empty", [this] { playClip()->gotoAndStop("start"); });
    play.addFrameScript("start", [this] { startHandler(); });
    play.addFrameScript("game", [this] { gameHandler(); });
    play.addFrameScript("cong", [this] {
      mcGameCong = &playClip()->mc("mcGameCong");
      // The panel was added by code in gameHandler rather than placed by the art, so it is taken
      // out by code too.
      if (settingMc) playClip()->removeChild(settingMc.get());
    });
  }

  HostLevelHost* host() const { return dynamic_cast<HostLevelHost*>(parent()); }
  GameShell* shell() const { return host() ? host()->shell() : nullptr; }

  void startHandler() {
    Value record = host() ? host()->bbj : Value::object();
    // The record sits under "data", and the later handlers reach it through there.
    sharedobj = Value::object({{"data", record}});
    vortalis::showLanguage(playClip()->mc("Ttxt1"));
    playClip()->mc("playBtn").addEventListener(ev::mouseDown, this, &HostLevelGame::onPlay);
  }
  // Takes up a saved clock and progress. A key missing from the record leaves its field as it was.
  // Both are read before the jump to "game", whose handler shows pcount.
  void onPlay(Event&) {
    pausevar = false;
    Value record = sharedobj.get("data");
    if (record.get("timeCount").present()) timeCount = record.get("timeCount").toNumber();
    if (record.get("procount").present()) pcount = record.get("procount").toInt();
    playClip()->gotoAndStop("game");
  }
  void gameHandler() {
    Clip& play = *playClip();
    sharedobj.get("data").set("saved", "saved");
    sharedobj.get("data").set("labelname", "game");
    mcGamePlayUI = &play.mc("mcGamePlayUI");
    if (GameShell* s = shell()) {
      auto panel = s->getClassAs<Clip>("setting_mc");
      panel->name = "settingMc";
      panel->x = 1000;
      panel->y = 420;
      play.addChild(panel);
      settingMc = panel.get();
    }
    showProgress();
    // The id is kept because both onFinish and removel stop the clock with it.
    id = platform::setInterval(1000, [this] { timerfun(); }, this);
    // The three zoom handlers are members of LevelBase, so the listener is passed as that type.
    auto* self = static_cast<vortalis::LevelBase*>(this);
    play.addEventListener(ev::mouseDown, self, &vortalis::LevelBase::zoomFun);
    play.addEventListener(ev::mouseUp, self, &vortalis::LevelBase::upFun);
    play.addEventListener(ev::mouseLeave, self, &vortalis::LevelBase::upFun1);
    play.mc("step").addEventListener(ev::mouseDown, this, &HostLevelGame::onStep);
    play.mc("finish").addEventListener(ev::mouseDown, this, &HostLevelGame::onFinish);
  }
  void showProgress() {
    if (mcGamePlayUI) mcGamePlayUI->mc("progressbar").txt("Txt").text = std::to_string(pcount);
  }
  // Runs once a second. At 125 seconds min is "02" and sec is "05".
  void timerfun() override {
    ++timeCount;
    auto twoDigits = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    min = twoDigits(static_cast<int>(timeCount) / 60);
    sec = twoDigits(static_cast<int>(timeCount) % 60);
    sharedobj.get("data").set("timeCount", timeCount);
  }
  void onStep(Event&) {
    pcount += 10;
    sharedobj.get("data").set("procount", pcount);
    showProgress();
  }
  // Stops the clock before scoring. At 101 seconds scoreValue is 9747.5, handed to the shell as
  // 9747. Up to 600 seconds earns 5 stars, up to 900 earns 4, and longer earns 3. The stars are
  // set before "cong" is shown.
  void onFinish(Event&) {
    GameShell* s = shell();
    platform::clearTimer(id);
    id = 0;
    scoreValue = 10000 - timeCount * 2.5;
    if (s) s->starCount = timeCount <= 600 ? 5 : timeCount <= 900 ? 4 : 3;
    playClip()->gotoAndStop("cong");
    sharedobj.set("data", Value::object());
    if (s) {
      s->ClearShar();
      s->shared_object(s->walkNO, static_cast<int>(scoreValue));
    }
  }
  void removel() override {
    platform::clearTimer(id);
    id = 0;
  }
  void gamesound() override { platform::rt().classes().create<platform::Sound>("hostMusic")->play(0, 100); }
  // Answers "level" from the package name and leaves other names to LevelBase.
  std::optional<Value> field(const std::string& name) const override {
    if (name == "level") return Value(levelNumber());
    return LevelBase::field(name);
  }
};

}  // namespace

VORTALIS_PACKAGE(setup) {
  setup.clip<HostLevelHost>("HostLevelHost");
  setup.clip<HostLevelGame>("HostLevelGame");
  platform::ArtManifest art = platform::parseArtManifest(hostlevel_art.text(), hostlevel_art.name);
  // One art manifest serves every level name this is built under, so its package is set from the
  // setup before it is registered.
  art.package = setup.name();
  setup.classes().registerManifest(std::move(art), setup.name());
}
