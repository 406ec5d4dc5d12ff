// What needs SDL lives in modules beside the game's executable: the renderer
// and the layout check that measures text, with their fonts and images, in
// vortalis_sdl.so, opened the first time a screenshot or a check is asked for;
// the same with the desktop window and its sound in vortalis_desktop.so, opened
// for a window. A headless run that takes no screenshot loads none of the
// desktop's libraries, and one that does loads no sound. Hosts that link those parts in (tests, benchmarks) have them
// from the start.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/app.hpp"
#include "platform/layout.hpp"

namespace platform {

class DisplayObject;

struct FrontEnd {
  // As runDesktop (platform/desktop/desktop.hpp) and screenshot (platform/render.hpp).
  int (*runDesktop)(const AppFactory& makeApp, const LaunchOptions& options,
                    const std::optional<std::string>& scriptText) = nullptr;
  std::string (*screenshot)(const DisplayObject& root, const std::filesystem::path& file) = nullptr;
  // A LayoutChecker's check, with one text renderer for the whole run.
  std::vector<LayoutProblem> (*checkLayout)(Stage& stage, const DisplayObject& root, bool strict) = nullptr;
};

// Filled by the SDL parts as they are linked or loaded.
FrontEnd& frontEndSlots();

// The SDL parts, loading a module when they are not linked in: the renderer's,
// or with window the desktop's, which has runDesktop too; nullptr (with why
// set) when it cannot be loaded.
const FrontEnd* frontEnd(std::string& why, bool window = false);

// The modules' file names, beside the executable.
inline constexpr const char* kFrontEndModule = "vortalis_sdl.so";
inline constexpr const char* kDesktopModule = "vortalis_desktop.so";

}  // namespace platform
