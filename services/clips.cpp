/*
 * Wires the buttons of the two service popups and registers both classes with their art under the
 * shell's package. The wiring waits for the script of frame 1, and the handlers look the shell up
 * at each press, doing without it when there is none.
 */
#include "services/clips.hpp"

#include "platform/embedded.hpp"
#include "shell/game_shell.hpp"

extern const platform::EmbeddedFile services_art;

namespace vortalis {

using platform::Event;
namespace ev = platform::ev;

LoginPopup::LoginPopup() {
  addFrameScript(1, [this] {
    stop();
    mc("loginBtn").addEventListener(ev::mouseDown, this, &LoginPopup::onSignIn);
    mc("clbtn").addEventListener(ev::mouseDown, this, &LoginPopup::onClose);
    visible = false;
  });
  addFrameScript(2, [this] { gotoAndStop(1); });
}

// Leaves the popup visible; of this class's handlers, only onClose hides it.
void LoginPopup::onSignIn(Event& e) {
  if (GameShell* shell = GameShell::instance()) shell->login(e);
}

void LoginPopup::onClose(Event&) {
  visible = false;
  if (GameShell* shell = GameShell::instance()) shell->btnSoundFun();
}

SyncPopup::SyncPopup() {
  addFrameScript(1, [this] {
    child("alert").visible = false;
    mc("btnClose").addEventListener(ev::click, this, &SyncPopup::onClose);
  });
}

void SyncPopup::onClose(Event&) {
  if (GameShell* shell = GameShell::instance()) shell->btnSoundFun();
  visible = false;
}

void registerServices(platform::ClassSpace& classes) {
  classes.registerClip<LoginPopup>("LoginPopup", GameShell::kPackage);
  classes.registerClip<SyncPopup>("SyncPopup", GameShell::kPackage);
  classes.registerArt(services_art, GameShell::kPackage);
}

}  // namespace vortalis
