// What every level package registers of the engine: the host's class, the
// hint holder's class, and the engine's art (the title page, the play screen's
// HUD, panels and markers, the parts of the play clip, and the engine's sounds).
#include "engine/level_engine.hpp"
#include "engine/level_host.hpp"
#include "platform/classes.hpp"
#include "platform/embedded.hpp"

extern const platform::EmbeddedFile engine_art;

namespace vortalis {

void registerLevelEngine(platform::ClassSpace& classes, const std::string& package) {
  classes.registerClip<LevelHost>("LevelHost", package);
  classes.registerClip<MHintVisHolder>("MHintVisHolder", package);
  classes.registerArt(engine_art, package);
}

}  // namespace vortalis
