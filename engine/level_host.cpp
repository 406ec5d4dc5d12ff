/*
 * Takes a level over from the shell: frame 1 sets defaults, and getAccess stores the handed-over
 * parent, language and level number, then reads the game record through that parent. With the host
 * as its own parent, shell() casts to nullptr.
 */
#include "engine/level_host.hpp"

#include "engine/level_engine.hpp"
#include "shell/game_shell.hpp"

namespace vortalis {

using platform::Value;

LevelHost::LevelHost() {
  addFrameScript(1, [this] { frameScript1(); });
}

LevelHost::~LevelHost() = default;

void LevelHost::frameScript1() {
  // Standalone defaults, replaced by the shell's hand-over.
  parentContainer = this;
  bbj = Value::object();
  Language = "english";
  WalkThrough_url_no = 1;
}

LevelEngine* LevelHost::engine() const { return dynamic_cast<LevelEngine*>(gamecontainer()); }

GameShell* LevelHost::shell() const { return dynamic_cast<GameShell*>(parentContainer.get()); }

void LevelHost::getAccess(platform::Clip* parent, const Value& handedOver, const std::string& language, int32_t level) {
  Language = language;
  parentContainer = parent;
  obj = handedOver;
  WalkThrough_url_no = level;
  // Needs parentContainer stored first, since shell() casts that field.
  GameShell* s = shell();
  if (s) s->responseFun();
  bbj = s ? s->gameRecord(level) : Value();
  // Without a shell the record is an empty Value; bbj still ends up as an object.
  if (!bbj.isObject()) bbj = Value::object();
  if (LevelEngine* level_ = engine(); level_ && level_->gameMc) level_->gameMc->gotoAndStop("empty");
}

MHintVisHolder::MHintVisHolder() {
  addFrameScript(1, [this] {
    mouseEnabled = false;
    mouseChildren = false;
  });
}

}  // namespace vortalis
