// The graybox renderer: draws the display list into a window's SDL renderer or
// into an offscreen surface, the 1920 x 960 stage stretched over the output on
// both axes.
//
// Each visible object's own rectangle is filled with its fill colour at its
// concatenated alpha, through its concatenated matrix (rotated objects as real
// quads); clipping rectangles cut what lies below them; glow filters are a soft
// coloured outline around the object's bounds; a picture is drawn into the
// own rectangle above its fill, aspect kept, rasterised once per size and kept
// while it is drawn; shown text goes through
// SDL2_ttf with HarfBuzz shaping and a Noto face per script. With captions on
// (the stage's debug drawing, for developers), clips with an own rectangle and
// no text carry a small caption of their instance name and current label.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fonts.hpp"

struct SDL_Renderer;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace platform {

class DisplayObject;
struct Picture;
struct Rect;

// ---- text ----------------------------------------------------------------------

// Opens fonts as needed and renders shaped text. Initialises SDL2_ttf for its
// lifetime; needs no video. It measures as its base does, without drawing:
// the sizes it draws at.
class TextRenderer : public TextMeasurer {
 public:
  TextRenderer();
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // White text on transparent, one line per '\n', each line's runs shaped with
  // their face and placed in visual order; pixelSize is the em in output pixels.
  // nullptr when there is nothing to draw or no font. The caller frees it.
  SDL_Surface* render(std::string_view utf8, int pixelSize);
  // Closes the open fonts of the faces other than Latin, with their glyphs,
  // and the measurer's faces; they open again when next asked for.
  void release();

  // An open font of a face at a size, good until the face is asked for at
  // other sizes; nullptr when the face is not installed.
  TTF_Font* font(Face face, int pixelSize);

  // The face that draws a run of this face when it lacks a code point.
  Face faceWithGlyph(Face preferred, char32_t cp);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// ---- where text goes ----------------------------------------------------------------

// An object's text size (its em, in its own coordinates) and colour.
struct TextStyle {
  double size = 24;
  uint32_t rgb = 0x000000;
};
TextStyle textStyle(const DisplayObject& o);

// Where the renderer draws an object's shown text: centred on the object's own
// rectangle (or from its origin when it has none), shrunk to fit the rectangle.
struct TextPlacement {
  double x = 0, y = 0, w = 0, h = 0;  // the text's box, in the object's coordinates
  int px = 0;                         // the em in output pixels
  int nominalPx = 0;                  // the em before shrinking to fit
};
// `measure(px)` gives the drawn width and height of the text in output pixels
// at an em of px, or false when nothing would be drawn; scaleY is output pixels
// per local unit, upward. False when the text draws nothing.
using TextMeasure = std::function<bool(int px, int& w, int& h)>;
bool placeText(const DisplayObject& o, double scaleY, const TextMeasure& measure, TextPlacement& out);

// ---- pictures ------------------------------------------------------------------------

// Where a picture of w x h pixels goes in a box: as large as fits, aspect
// kept, centred. Box and result in the same units.
Rect pictureIn(const Rect& box, double w, double h);

// The size rasterisePicture gives a picture for a box of w x h pixels, told
// from an SVG document's own width, height and view box without drawing it;
// false when only drawing tells (a bitmap, sizes in other units).
bool pictureSizeFor(const Picture& picture, int w, int h, int& outW, int& outH);

// The picture rasterised as large as fits a box of w x h pixels, aspect kept
// (ARGB8888, straight alpha); nullptr when it cannot be drawn. The caller frees it.
SDL_Surface* rasterisePicture(const Picture& picture, int w, int h);

// ---- the renderer ------------------------------------------------------------------

class Renderer {
 public:
  static constexpr int kStageWidth = 1920;
  static constexpr int kStageHeight = 960;

  // Draws into a window's renderer, which must outlive this object.
  explicit Renderer(SDL_Renderer* target);
  // Draws offscreen, into a surface of its own through SDL's software renderer.
  explicit Renderer(int width = kStageWidth, int height = kStageHeight);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // False when the offscreen surface or renderer could not be made (see error()).
  bool ok() const;
  const std::string& error() const;

  // Clears the output and draws root (normally the stage) and everything below
  // it, stage coordinates stretched over the output (in a window, over the
  // renderer's viewport).
  void draw(const DisplayObject& root);
  // The same, unless what it would draw is what it drew last time (and force
  // is false): then it leaves the output as it is. True when it drew.
  bool drawIfChanged(const DisplayObject& root, bool force = false);

  int width() const;   // the output size in pixels
  int height() const;
  // The offscreen surface; nullptr when drawing into a window.
  SDL_Surface* surface() const;
  // Writes what was last drawn as a PNG; false with error() set when it fails.
  bool savePng(const std::filesystem::path& file);

  TextRenderer& text();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Renders root offscreen at the stage size and writes a PNG. Returns "" on
// success, else why it failed. Captions are drawn when the stage asks for
// debug drawing.
std::string screenshot(const DisplayObject& root, const std::filesystem::path& file);

}  // namespace platform
