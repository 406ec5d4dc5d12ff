// What the shell uses of the interface package: the bridge object that the
// package's root makes on its first frame, and that root itself. The package's
// CommonCode and UiHost derive from these.
#pragma once

#include <memory>
#include <string>

#include "platform/display.hpp"

namespace vortalis {

// The bridge between the interface clips, the shell and the level on screen;
// one per run, never shown. The shell sets its three fields at every level
// hand-over and after a language change inside a level.
class InterfaceBridge : public platform::Clip {
 public:
  ~InterfaceBridge() override;
  platform::Handle<platform::Clip> rootAccess;  // the shell; empty until the first hand-over
  std::string Language = "english";
  std::string Langstr;
};

class UiHostBase : public platform::Clip {
 public:
  ~UiHostBase() override;
  std::shared_ptr<InterfaceBridge> commonObj;
};

}  // namespace vortalis
