// Fonts and text measuring without SDL: which Noto face draws which script,
// how a line splits into runs, and a measurer that lays text out on FreeType
// and HarfBuzz directly, giving the size the renderer (SDL2_ttf over the same
// faces, unhinted) draws it at. The layout check measures with it alone.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The faces text is drawn with; every script has its own Noto face.
enum class Face { Latin, Arabic, Hebrew, Devanagari, Thai, Cjk, Symbols, Fallback };

struct FaceInfo {
  std::filesystem::path file;  // empty when no such font is installed
  long index = 0;              // the face within a collection (.ttc)
  const char* script = "Latn";  // ISO 15924 tag for HarfBuzz
  bool rightToLeft = false;
};

// The installed font for a face, found under the system font folders on first use.
const FaceInfo& faceInfo(Face face);

// A piece of one line drawn with one face in one direction.
struct TextRun {
  Face face;
  bool rightToLeft;
  std::string text;  // UTF-8
  bool operator==(const TextRun&) const = default;
};

// Splits one line into runs by script, from the code points alone: blanks and
// punctuation join the run they stand in; digits run left to right (inside
// right-to-left text too). Runs come in logical order.
std::vector<TextRun> splitRuns(std::string_view utf8);

// Whether a line reads right to left (its first letter is Arabic or Hebrew).
bool rightToLeftLine(std::string_view utf8);

// Decodes the code point at s[i] and moves i past it; a bad byte reads as U+FFFD.
char32_t nextCodePoint(std::string_view s, std::size_t& i);

// Marks, joiners, selectors and blanks stay with the letter before them, whatever face has them.
bool clingsToLetterBefore(char32_t cp);

// The HarfBuzz script tag a piece of a face is shaped with (Korean in the CJK face is Hangul).
const char* shapingScript(Face face, std::string_view piece);

// The face that draws a code point that the preferred face lacks: the first
// in a fixed order that provides it, else the preferred one.
Face faceProviding(Face preferred, const std::function<bool(Face)>& provides);

// What laying out text needs of a set of fonts at one em size.
class TextShaper {
 public:
  // One shaped piece of a line: its size, the face's ascent and descent, and
  // the rows of it that hold ink (-1 when not looked for or none).
  struct Piece {
    int w = 0, h = 0;
    int ascent = 0, descent = 0;
    int firstInk = -1, lastInk = -1;
    void* drawn = nullptr;  // the shaper's own drawing of it, if it draws
  };
  virtual ~TextShaper() = default;
  // The Latin face's ascent and descent at the size; false when it has none.
  virtual bool latinLine(int& ascent, int& descent) = 0;
  // The face that draws cp in a run of `preferred`.
  virtual Face faceFor(Face preferred, char32_t cp) = 0;
  // Shapes a piece of one face in one direction; false when it draws nothing.
  // Its ink is wanted where it may reach beyond a Latin line latinHeight high
  // (any piece of another face, or a taller one), or with no Latin line (-1).
  virtual bool shape(Face face, const std::string& piece, bool rightToLeft, int latinHeight, Piece& out) = 0;
};

// A line laid out: its pieces in visual order, left to right, its width and
// how far it reaches above and below its baseline.
struct TextLine {
  std::vector<TextShaper::Piece> pieces;
  int width = 0, ascent = 0, descent = 0;
};

// Lays out every line of utf8 (split at '\n'): each line as tall as the
// Latin face, and taller only where another face's letters reach above or
// below it, so that a face with a tall line (Arabic) sets its letters on the
// same baseline without making the line taller than its ink.
std::vector<TextLine> layOutText(std::string_view utf8, TextShaper& shaper);

// Measures text as TextRenderer draws it (platform/render.hpp): lines split
// at '\n', each line's runs shaped with their face, a line as tall as the
// Latin face and taller only where another face's letters reach beyond it.
class TextMeasurer {
 public:
  TextMeasurer();
  ~TextMeasurer();
  TextMeasurer(const TextMeasurer&) = delete;
  TextMeasurer& operator=(const TextMeasurer&) = delete;

  // The width and height in pixels of the text drawn with an em of
  // pixelSize; false (and 0 x 0) when it would draw nothing.
  bool measure(std::string_view utf8, int pixelSize, int& w, int& h);
  // Closes the faces other than Latin; they open again when next asked for.
  void release();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
