// Shell sound: the title music on its channel, the effects on theirs, and the
// clips whose frames play them.
#include <climits>

#include "platform/runtime.hpp"
#include "shell/clips.hpp"
#include "shell/game_shell.hpp"

namespace vortalis {

using platform::Sound;

// Starts an effect by its class name, or does nothing while effctsound is off. The new channel
// replaces the one held in mySoundChanel1, so soundStop() reaches only the effect started last.
void GameShell::Playsound(const std::string& name) {
  if (!effctsound) return;
  auto sound = getClassAs<Sound>(name);
  mySoundTransform1.volume = 1;
  mySoundChanel1 = sound->play(0, 0, mySoundTransform1.volume);
}

void GameShell::btnSoundFun() { Playsound("arrowsnd"); }
void GameShell::ClickSound() { Playsound("arrowsnd"); }
void GameShell::accessSound() { Playsound("accessg"); }
void GameShell::giftboxsnd() { Playsound("mgiftsnd"); }
void GameShell::levelarrowSound() { Playsound("levelarrow"); }
void GameShell::loaderSound() {}

namespace {

// A box that is not on the current screen counts as hidden, so the two title effects below are
// held back only while a visible "BonusBox" is there.
bool giftBoxHidden(GameShell& shell) {
  auto* box = shell.getChildByName("BonusBox");
  return !box || !box->visible;
}

}  // namespace

void GameShell::titleshakeSound() {
  if (giftBoxHidden(*this)) Playsound("shaket");
}

void GameShell::alienlightSound() {
  if (giftBoxHidden(*this)) Playsound("lightg");
}

// The channel is empty until a first effect has played, as frame 1 resets it. The title music has
// its own channel and plays on.
void GameShell::soundStop() {
  if (mySoundChanel1) mySoundChanel1->stop();
}

// Brings the music in line with bgsoundon, so set the flag before calling: true starts the music
// from its beginning, looping INT_MAX times, and false stops the channel if there is one.
void GameShell::gamesound1() {
  if (bgsoundon) {
    auto music = getClassAs<Sound>("bgSnd");
    mySoundTransform.volume = 1;
    mySoundChanel = music->play(0, INT_MAX, mySoundTransform.volume);
  } else if (mySoundChanel) {
    mySoundChanel->stop();
  }
}

// ---- clips that play shell sound --------------------------------------------------------

namespace {

// Looks the shell up when the frame plays, not when the clip is built, and skips the call when
// there is no shell.
template <typename F>
void withShell(F f) {
  if (GameShell* shell = GameShell::instance()) f(*shell);
}

}  // namespace

Symbol1copy14_23::Symbol1copy14_23() {
  addFrameScript(3, [] { withShell([](GameShell& s) { s.loaderSound(); }); });
  // stop() halts this clip's own timeline, while soundStop() cuts the shell's last effect.
  addFrameScript(370, [this] {
    stop();
    withShell([](GameShell& s) { s.soundStop(); });
  });
}

Symbol1copy27_283::Symbol1copy27_283() {
  addFrameScript(3, [] { withShell([](GameShell& s) { s.loaderSound(); }); });
  addFrameScript(103, [this] {
    stop();
    withShell([](GameShell& s) { s.soundStop(); });
  });
}

vasdfascopy2_215::vasdfascopy2_215() {
  addFrameScript(2, [] { withShell([](GameShell& s) { s.titleshakeSound(); }); });
  addFrameScript(11, [] {});
}

// The effect begun on frame 2 is cut on frame 88, one frame before the clip itself halts.
vdsfgdscopy2_217::vdsfgdscopy2_217() {
  addFrameScript(2, [] { withShell([](GameShell& s) { s.alienlightSound(); }); });
  addFrameScript(88, [] { withShell([](GameShell& s) { s.soundStop(); }); });
  addFrameScript(89, [this] { stop(); });
}

}  // namespace vortalis
