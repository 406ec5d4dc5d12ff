// What needs SDL (the renderer, the layout check that measures text, and the
// desktop window, with their fonts, images and sound) lives in a module of its own, vortalis_sdl.so beside the
// game's executable, opened the first time a window or a screenshot is asked
// for: a headless run that takes no screenshot loads none of the desktop's
// libraries. Hosts that link those parts in (tests, benchmarks) have them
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

// The SDL parts, loading the module when they are not linked in; nullptr
// (with why set) when it cannot be loaded.
const FrontEnd* frontEnd(std::string& why);

// The module's file name, beside the executable.
inline constexpr const char* kFrontEndModule = "vortalis_sdl.so";

}  // namespace platform
