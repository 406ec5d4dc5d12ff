// The pointer's cursor in the desktop window: what a press would do where the
// pointer stands.
#pragma once

#include <optional>
#include <string_view>

namespace platform {

class Stage;

enum class Cursor { Arrow, Hand, Drag };

// Drag while an object follows the pointer; Hand where a press would reach an
// object that answers it (the object, or an ancestor on the press's way up,
// listens for presses and, when it reads what was pressed, answers that
// target); the arrow elsewhere. The shade of a panel that takes the screen
// answers nothing, and neither does a scene that lets no presses through:
// both use the press's own hit test. Off the stage: the arrow.
Cursor cursorAt(Stage& stage);

std::string_view cursorName(Cursor c);
std::optional<Cursor> cursorNamed(std::string_view name);

}  // namespace platform
