// A package whose clip holds a panel of TestPkgA's when that package is loaded.
#include "platform/package_api.hpp"
#include "platform/runtime.hpp"
#include "tests/packages/test_host.hpp"

using namespace platform;

namespace {

class WidgetB : public Clip {
 public:
  WidgetB() {
    if (rt().classes().has("PkgA_Panel")) {
      auto panel = rt().classes().create<Clip>("PkgA_Panel");
      panel->name = "panel";
      addChild(panel);
    }
  }
  ~WidgetB() override { test_host::log("B widget freed"); }
};

}  // namespace

VORTALIS_PACKAGE(setup) { setup.clip<WidgetB>("WidgetB"); }
