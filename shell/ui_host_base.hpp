// What the shell reads of the interface package's root: the bridge object that
// its first frame makes. The package's root class derives from this one.
#pragma once

#include <memory>

#include "platform/display.hpp"

namespace vortalis {

class UiHostBase : public platform::Clip {
 public:
  ~UiHostBase() override;
  std::shared_ptr<platform::Tracked> commonObj;
};

}  // namespace vortalis
