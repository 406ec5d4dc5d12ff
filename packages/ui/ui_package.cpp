// The interface package Tessor_UI: the root UiHost, whose first frame makes the
// bridge object that every level is handed.
#include <memory>

#include "platform/package_api.hpp"
#include "shell/ui_host_base.hpp"

namespace {

// The bridge between the interface clips, the shell and the level in play.
class CommonCode : public platform::Tracked {
 public:
  static std::shared_ptr<CommonCode> getInstance() {
    std::shared_ptr<CommonCode> existing = instance().lock();
    if (existing) return existing;
    auto made = std::make_shared<CommonCode>();
    instance() = made;
    return made;
  }

 private:
  static std::weak_ptr<CommonCode>& instance() {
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

}  // namespace

VORTALIS_PACKAGE(setup) { setup.clip<UiHost>("UiHost"); }
