// The clip classes of the online services' own art: the sign-in popup and the
// cloud choice popup, and the registration of that art.
#pragma once

#include <string_view>

#include "platform/classes.hpp"
#include "platform/display.hpp"

namespace vortalis {

// The clip at a dotted path of instance names below root, or nullptr.
inline platform::Clip* clipAt(const platform::Clip& root, std::string_view path) {
  return dynamic_cast<platform::Clip*>(root.find(path));
}

// The sign-in popup: hidden until the shell shows it; its button signs the
// player in, its close button hides it.
class LoginPopup : public platform::Clip {
 public:
  LoginPopup();
  void onSignIn(platform::Event& e);
  void onClose(platform::Event& e);
};

// The cloud-or-local choice popup: its confirmation starts hidden; the close
// button hides the whole popup.
class SyncPopup : public platform::Clip {
 public:
  SyncPopup();
  void onClose(platform::Event& e);
};

// The services' classes and art, under the shell's package name. Their
// symbols are used by the shell's art, so they are registered first.
void registerServices(platform::ClassSpace& classes);

}  // namespace vortalis
