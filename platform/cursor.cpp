/*
 * Works out the cursor from the stage's present state on each call, and finds a cursor by name by
 * comparing against the names it gives out.
 */
#include "platform/cursor.hpp"

#include "platform/display.hpp"

namespace platform {

namespace {

bool listensForPresses(const DisplayObject& o) {
  return o.hasEventListener(ev::mouseDown) || o.hasEventListener(ev::click);
}

}  // namespace

Cursor cursorAt(Stage& stage) {
  // Comes before the on-stage test, so a drag keeps its cursor even with the pointer off the
  // stage.
  if (stage.dragged()) return Cursor::Drag;
  if (!stage.pointerOnStage()) return Cursor::Arrow;
  DisplayObject* target = stage.hitTarget(stage.pointerX(), stage.pointerY());
  if (!target || target == &stage) return Cursor::Arrow;
  // A press on the shade itself (or on the panel's own fill) lands on nothing.
  if (auto* c = dynamic_cast<Clip*>(target); c && c->shadesStage) return Cursor::Arrow;
  for (DisplayObject* o = target; o && o != &stage; o = o->parent()) {
    if (!listensForPresses(*o)) continue;
    // A listener that declines this target does not end the walk; an ancestor may still answer.
    if (!o->answersPressOn || o->answersPressOn(*target)) return Cursor::Hand;
  }
  return Cursor::Arrow;
}

std::string_view cursorName(Cursor c) {
  switch (c) {
    case Cursor::Hand:
      return "hand";
    case Cursor::Drag:
      return "drag";
    case Cursor::Arrow:
      break;
  }
  return "arrow";
}

std::optional<Cursor> cursorNamed(std::string_view name) {
  // A cursor left out of this list could not be found by its name.
  for (Cursor c : {Cursor::Arrow, Cursor::Hand, Cursor::Drag})
    if (cursorName(c) == name) return c;
  return std::nullopt;
}

}  // namespace platform
