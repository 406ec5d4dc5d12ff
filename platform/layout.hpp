// The layout check: what a player would trip over on the screen as drawn.
//
// Under a root object, it finds:
// - a visible object that takes presses (it listens for presses itself and a
//   press can reach it) whose centre is taken or drawn over by something else,
//   while the rest of it shows (an object wholly under a panel is behind it);
// - a text that does not fit its box (the renderer would shrink it below
//   kMinTextShrink of its size), or whose drawn text overlaps another text;
// - a text whose colour has a contrast ratio below 4.5:1 against what is
//   drawn under it, a picture's own pixels included (unless it is the label of an inactive control: dimmed
//   below half opacity and taking no presses);
// - a drawn object that lies partly off the stage.
// A picture's pixels are read from the small drawing the build keeps of it
// (Picture::raster), or from the renderer's drawing at its size when it has
// none; where it goes is told from the document. Texts are measured on
// FreeType and HarfBuzz (platform/fonts.hpp), as the renderer draws them.
// Texts hidden under an opaque fill are not read by anyone and are skipped. A
// picture counts as a fill of what lies under it, for pressables and texts
// alike, but hides nothing wholly (it is clear between its shapes). What lies under
// the shade of a panel that takes the screen is skipped too.
// With `strict`, also:
// - a text cut by a clipping rectangle, or partly covered by a fill drawn
//   after it anywhere on the stage (a piece such as a scroll bar or a ladder
//   over it; a panel over a good part of the screen, or the pieces of a panel
//   that shades the text, are not);
// - a pressable that a fill drawn after it covers across its edge (one that
//   lies wholly on it, as a thumb on its track, does not), that fills drawn
//   after it cover for the most part, or that lies wholly hidden under a fill
//   while presses still reach it;
// - the checked object lying wholly behind an opaque fill drawn after it
//   (a panel behind one opened earlier).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/geometry.hpp"

namespace platform {

class DisplayObject;
struct Picture;
struct PictureRaster;
class Stage;
class TextMeasurer;

struct LayoutProblem {
  const DisplayObject* object = nullptr;
  std::string name;  // "@stage.a.b"
  std::string what;  // why, as a sentence part: "is covered at its centre by ..."
};

// A text that a player can read: drawn, and not hidden under an opaque fill.
struct ReadableText {
  const DisplayObject* object = nullptr;
  std::string name;  // "@stage.a.b"
  std::string text;
};

// The contrast ratio of two colours (0xRRGGBB), 1 to 21.
double contrastRatio(uint32_t a, uint32_t b);

class LayoutChecker {
 public:
  static constexpr double kMinContrast = 4.5;
  static constexpr double kMinTextShrink = 0.7;

  explicit LayoutChecker(TextMeasurer& text);
  ~LayoutChecker();

  bool strict = true;

  // Every problem under root (root included); the stage gives what lies around
  // and above it.
  std::vector<LayoutProblem> check(Stage& stage, const DisplayObject& root);

  // The texts under root (root included) that the player can read, in drawing order.
  std::vector<ReadableText> readableTexts(Stage& stage, const DisplayObject& root);

  // Whether o's shown text, drawn at scaleY output pixels per local unit, fits
  // its box as check() asks: shrunk to fit by no more than kMinTextShrink. A
  // text that draws nothing fits.
  bool textFits(const DisplayObject& o, double scaleY);

 private:
  bool measure(const std::string& s, int px, int& w, int& h);
  // Measures, ahead of a walk of the stage, every text it will measure first.
  void measureAhead(Stage& stage);
  // A picture's pixels for a box of w x h pixels, made when first asked for: the
  // build's small drawing where its size is told without drawing it (its colours
  // are read from it at any size), else the renderer's drawing at the size;
  // nullptr when neither draws it.
  const PictureRaster* raster(const Picture& p, int w, int h);
  // The size the renderer draws the picture at for a box of w x h pixels: told
  // from the picture where it can be, else from its drawing; false when it draws nothing.
  bool rasterSize(const Picture& p, int w, int h, int& outW, int& outH);

  TextMeasurer& text_;
  std::map<std::pair<std::string, int>, std::pair<int, int>> sizes_;
  // Pictures as drawn, by picture and size (the build's small drawing, read
  // at any size, under 0 x 0); nullptr for one that draws nothing.
  std::map<std::tuple<uint64_t, int, int>, std::unique_ptr<PictureRaster>> pictures_;
};

}  // namespace platform
