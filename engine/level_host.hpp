// The root of a level package: the only object of it that the shell calls to
// start a level. It keeps what the shell hands over and sends the level's play
// clip to "empty", from where the level engine goes on to its title page.
#pragma once

#include <cstdint>
#include <string>

#include "platform/display.hpp"
#include "platform/value.hpp"
#include "shell/level_contract.hpp"

namespace vortalis {

class GameShell;
class LevelEngine;

class LevelHost : public LevelHostBase {
 public:
  // Linkage name of the root symbol every level package defines.
  static constexpr const char* kSymbol = "LevelHost";

  LevelHost();
  ~LevelHost() override;

  // The shell (or this host when run alone), a hand-over object, the language
  // and the level number. Restarts the level at its title page.
  void getAccess(platform::Clip* parentContainer, const platform::Value& obj, const std::string& Language,
                 int32_t WalkThrough_url_no) override;

  // The level engine placed by the art on the first frame, or nullptr.
  LevelEngine* engine() const;
  // The shell when the host was handed over by one, else nullptr.
  GameShell* shell() const;

 private:
  void frameScript1();
};

// A hint holder: one child `mcHintVis` for a glow; it and all its children
// never take the pointer, so a glow inside it never catches a press.
class MHintVisHolder : public platform::Clip {
 public:
  MHintVisHolder();
};

}  // namespace vortalis
