// Errors raised by the runtime and by game code. A RuntimeError thrown inside a
// callback aborts that callback only: the callback boundary records it as a
// runtime warning and the game carries on.
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

class RuntimeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace platform
