// The answer that a coin-priced help request owes the level that asked for it.
#pragma once

#include <memory>

#include "platform/lifetime.hpp"
#include "shell/level_contract.hpp"

namespace vortalis {

// Keeps a level's help callback until the next request of the same kind. It
// answers only while the level that asked is still the one loaded: a level
// that has been left, or replaced by another, is never called. The callback
// is let go of when the package that made it ends, before its code is
// unloaded.
class HelpRequest {
 public:
  // A new request from the level loaded now (nullptr when none is).
  void set(HelpAnswer answer, LevelBase* asker);
  // The request came from a level that is no longer the one loaded.
  bool stale(const LevelBase* loadedNow) const;
  // Hands the answer over when the asker is still loaded; drops it otherwise.
  void answer(bool granted, const LevelBase* loadedNow);
  void clear();
  bool pending() const { return fn_ && *fn_; }

 private:
  std::shared_ptr<HelpAnswer> fn_;
  platform::Handle<LevelBase> asker_;
  bool fromLevel_ = false;
};

}  // namespace vortalis
