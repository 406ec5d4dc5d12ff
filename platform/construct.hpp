// How the class space hands a symbol and an art placement to the object being
// constructed: the base constructors pick them up before the class code runs.
#pragma once

#include <memory>

namespace platform {

struct Symbol;
struct ArtChild;

namespace detail {

struct Pending {
  std::shared_ptr<const Symbol> symbol;
  const ArtChild* placement = nullptr;
  bool symbolTaken = false;
  bool placementTaken = false;
};

// The construction in progress on this thread, or nullptr.
extern thread_local Pending* pending;

}  // namespace detail
}  // namespace platform
