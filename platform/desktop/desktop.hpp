// The desktop front end: an SDL2 window titled "Vortalis" with the game's
// icon, showing the stage as large as fits with its shape (black bars beside
// it), real time, mouse and keys, and sound through SDL2_mixer. The cursor is
// the one cursorAt (platform/cursor.hpp) gives for the pointer.
//
// Without a script the app runs on the real clock: the left mouse button and
// motion are the pointer, the wheel is mouseWheel at the pointer, the pointer
// leaving the window leaves the stage, Escape and Backspace are the back key
// (whose default quits), F11 and Alt+Enter switch desktop full screen, focus
// going and coming is deactivate and activate, and closing the window (or
// SIGTERM or SIGINT) sends the app to the background, where it saves, and then
// quits. Full screen and the window's size are kept in the storage folder's
// settings.json ("fullscreen", "windowWidth", "windowHeight") for the next
// start; --set fullscreen=true starts in full screen.
//
// With a script the headless driver plays it against the app in the window,
// its virtual clock held to real time; the window shows every frame. The run
// ends with the script: "ok" and 0, or the driver's FAIL line and 1. Closing
// the window quits the app, which fails the lines still to come.
#pragma once

#include <optional>
#include <string>

#include "platform/app.hpp"

namespace platform {

// Exit code when there is no display to open a window on (or SDL cannot use it).
constexpr int kNoDisplay = 2;

int runDesktop(const AppFactory& makeApp, const LaunchOptions& options, const std::optional<std::string>& scriptText);

}  // namespace platform
