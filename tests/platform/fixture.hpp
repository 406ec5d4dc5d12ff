// A runtime on the virtual clock with the test art registered, and a log that
// test classes write to.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/embedded.hpp"
#include "platform/runtime.hpp"

extern const platform::EmbeddedFile test_art;

namespace testing_support {

inline std::vector<std::string>& log() {
  static std::vector<std::string> entries;
  return entries;
}

// A door whose constructor looks for its art child and sets a frame script.
class TestDoor : public platform::Clip {
 public:
  TestDoor() {
    log().push_back(std::string("door ctor knob=") + (getChildByName("knob") ? "yes" : "no"));
    addFrameScript(1, [] { log().push_back("door f1"); });
  }
};

// The scene logs each arrival at a labelled frame and what it can see.
class TestScene : public platform::Clip {
 public:
  TestScene() {
    addFrameScript("zoom1", [this] {
      log().push_back(std::string("scene zoom1 door=") + (getChildByName("door") ? "yes" : "no"));
    });
    addFrameScript("zoom2", [] { log().push_back("scene zoom2"); });
  }
};

class RuntimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log().clear();
    rt = std::make_unique<platform::Runtime>(true);
    rt->classes().registerClip<TestDoor>("TestDoor", "test");
    rt->classes().registerClip<TestScene>("TestScene", "test");
    rt->classes().registerArt(test_art, "test");
  }
  void TearDown() override {
    if (expectNoWarnings) {
      EXPECT_TRUE(rt->warnings().empty()) << ::testing::PrintToString(rt->warnings());
    }
    rt.reset();
  }

  template <typename T = platform::Clip>
  std::shared_ptr<T> make(const std::string& name) {
    return rt->classes().create<T>(name);
  }
  // A clip on the stage.
  template <typename T = platform::Clip>
  T* place(const std::string& name, double x = 0, double y = 0) {
    auto obj = make<T>(name);
    obj->x = x;
    obj->y = y;
    rt->stage().addChild(obj);
    return obj.get();
  }

  std::unique_ptr<platform::Runtime> rt;
  bool expectNoWarnings = true;
};

}  // namespace testing_support
