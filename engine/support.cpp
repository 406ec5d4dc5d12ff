// The inventory's scroll-bar control, made at every start of play over the
// play clip's skin `_mcScrollbar`.
#include "engine/level_engine.hpp"
#include "platform/runtime.hpp"

namespace vortalis {

void LevelEngine::ScrollbarContentExampleView() {
  if (!_mcScrollbar) return;
  auto bar = std::make_shared<platform::ScrollBar>();
  bar->bind(*_mcScrollbar.get());
  // The wheel over the strip turns it as over its bar.
  if (mcContent) bar->takeWheel(*mcContent.get());
  platform::Handle<LevelEngine> self(this);
  bar->onChange = [self](double position) {
    if (LevelEngine* level = self.get()) level->update(position);
  };
  mcScrollbar = bar;
}

}  // namespace vortalis
