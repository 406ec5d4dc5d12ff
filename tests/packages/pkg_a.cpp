// A package whose clip starts one of everything a package can own: a timer,
// a listener on the stage, a tween, a looping sound, and frame scripts on its
// own timeline and on a clip of the host's. A click on it unloads the package
// from inside its own listener.
#include <memory>
#include <string>

#include "platform/package_api.hpp"
#include "platform/runtime.hpp"
#include "tests/packages/test_host.hpp"

using namespace platform;

namespace {

class TickerA : public Clip {
 public:
  TickerA() {
    setInterval(100, [] { test_host::log("A timer"); });
    rt().stage().addEventListener(ev::enterFrame, ListenerKey::named("A enterFrame"),
                                  [](Event&) { test_host::log("A enterFrame"); });
    TweenTo to;
    to.x = 500;
    tween(*this, 5000, to, Ease::Linear, [] { test_host::log("A tween done"); });
    channel_ = rt().classes().create<Sound>("PkgA_loop")->play(0, 100);
    if (auto* host = dynamic_cast<Clip*>(rt().stage().getChildByName("host")))
      host->addFrameScript(2, [] { test_host::log("A host frame 2"); });
    addFrameScript("spin", [] { test_host::log("A spin"); });
    addEventListener(ev::click, ListenerKey::named("A unload"), [this](Event&) {
      test_host::unload("TestPkgA");
      // Still running in an ended object of an unloaded package.
      test_host::log(std::string("A after unload: destroyed=") + (destroyed() ? "yes" : "no") + " dot=" +
                     (getChildByName("dot") ? "yes" : "no"));
      setTimeout(10, [] { test_host::log("A late timer"); });
    });
    test_host::log("A ticker made");
  }
  ~TickerA() override { test_host::log("A ticker freed"); }

 private:
  std::shared_ptr<SoundChannel> channel_;
};

}  // namespace

VORTALIS_PACKAGE(setup) { setup.clip<TickerA>("TickerA"); }
