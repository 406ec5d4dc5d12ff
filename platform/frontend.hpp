// What needs SDL lives in modules beside the game's executable: the renderer,
// with its fonts and images, in vortalis_sdl.so, opened the first time a
// screenshot is asked for; the same with the desktop window and its sound in
// vortalis_desktop.so, opened for a window. The layout check, which measures
// text on FreeType and HarfBuzz alone, is vortalis_layout.so. A headless run
// that takes no screenshot loads none of SDL's libraries, and one that does
// loads no sound. Hosts that link those parts in (tests, benchmarks) have them
// from the start.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/app.hpp"
#include "platform/layout.hpp"

namespace platform {

class DisplayObject;
struct Picture;

// A picture as the renderer draws it at a size: w x h pixels, ARGB with
// straight alpha, row by row.
struct PictureRaster {
  int w = 0, h = 0;
  std::vector<uint32_t> pixels;
};

struct FrontEnd {
  // As runDesktop (platform/desktop/desktop.hpp) and screenshot (platform/render.hpp).
  int (*runDesktop)(const AppFactory& makeApp, const LaunchOptions& options,
                    const std::optional<std::string>& scriptText) = nullptr;
  std::string (*screenshot)(const DisplayObject& root, const std::filesystem::path& file) = nullptr;
  // A LayoutChecker's check, with one text measurer for the whole run.
  std::vector<LayoutProblem> (*checkLayout)(Stage& stage, const DisplayObject& root, bool strict) = nullptr;
  // The picture rasterised as large as fits a box of w x h pixels, as the
  // renderer draws it (platform/render.hpp); false when it cannot be drawn.
  bool (*rasterise)(const Picture& picture, int w, int h, PictureRaster& out) = nullptr;
};

// Filled by the SDL parts as they are linked or loaded.
FrontEnd& frontEndSlots();

// The SDL parts, loading a module when they are not linked in: the renderer's,
// or with window the desktop's, which has runDesktop too; nullptr (with why
// set) when it cannot be loaded.
const FrontEnd* frontEnd(std::string& why, bool window = false);
// The layout check, loading its module when it is not linked in (or the
// renderer's module, which has it too, is loaded); nullptr with why set when
// it cannot be loaded.
const FrontEnd* layoutFrontEnd(std::string& why);

// The modules' file names, beside the executable.
inline constexpr const char* kFrontEndModule = "vortalis_sdl.so";
inline constexpr const char* kDesktopModule = "vortalis_desktop.so";
inline constexpr const char* kLayoutModule = "vortalis_layout.so";

}  // namespace platform
