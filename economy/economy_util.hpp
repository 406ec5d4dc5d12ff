// Small helpers that the economy's files share.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/display.hpp"
#include "platform/events.hpp"
#include "shell/game_shell.hpp"

namespace vortalis::economy {

// Writes into a text field; anything else is left alone.
void setText(platform::DisplayObject* obj, const std::string& text);
void setText(platform::DisplayObject* obj, double number);
// The earn-coins panel inside its holder, or nullptr before it is built.
platform::Clip* earnPanel(const GameShell& shell);
// A panel container that exists and is visible.
inline bool isShown(const std::shared_ptr<platform::Clip>& c) { return c && c->visible; }
inline void hide(const std::shared_ptr<platform::Clip>& c) {
  if (c) c->visible = false;
}
// The name of the child of panel that holds the event's target ("" when the
// target is the panel itself or lies outside it).
std::string pressedChild(const platform::Event& e, const platform::Clip& panel);
// Sends a localized text clip child to the current language, when present.
void showLanguageOf(const platform::Clip* parent, std::string_view name);

}  // namespace vortalis::economy
