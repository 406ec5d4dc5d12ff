// The art of a package: a JSON manifest of symbols, embedded at build time.
//
// {
//   "package": "demo",
//   "symbols": [
//     { "name": "Door", "class": "DoorClip", "frames": 10,
//       "labels": { "closed": 1, "open": 5 },
//       "rect": [0, 0, 200, 400], "fill": "#806040",
//       "text": "Door" | ["frame 1 text", "frame 2 text"]
//               | ["frame 1", { "english": "Open", "french": "Ouvert", ... }],
//       "textSize": 24, "textColor": "#000000",
//       "clip": [0, 0, 200, 400], "stops": [1, 10],
//       "picture": "pictures/door.svg" | ["pictures/shut.svg", "", "pictures/open.svg"],
//       "pictureRect": [40, 20, 120, 120],
//       "shadesStage": false,
//       "type": "clip" | "text",
//       "children": [
//         { "name": "knob", "symbol": "Knob", "span": [1, 4], "x": 150, "y": 200,
//           "scaleX": 1, "scaleY": 1, "rotation": 0, "visible": true, "alpha": 1,
//           "mouseEnabled": true, "mouseChildren": true, "stopped": false } ] } ],
//   "sounds": [ { "name": "bgSnd", "music": true } ]
// }
//
// A clip with "shadesStage" is a panel that takes the screen: the whole stage
// is shaded below it and every press that misses it comes to it.
//
// A picture (an SVG file, or a PNG for what has no vector form) lies in the
// package's art folder and is named by its path there; a list gives one a
// frame (the last one repeats, "" for none). The renderer draws it into the
// symbol's rectangle with its aspect kept, or into "pictureRect" (in the same
// coordinates) where the symbol's label takes the rest of the rectangle. The build reads the files into the
// pre-parsed art (loadPictures), so the running game reads no picture file.
//
// A frame's text given as an object of language code to text is shown in the
// player's language (textLanguage()), in English when the object lacks it.
// The build writes such objects from the package's text table (tools/texts).
#pragma once

#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <cstdint>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/geometry.hpp"

namespace platform {

class ArtError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ArtChild {
  std::string name;
  std::string symbol;
  int from = 1, to = INT_MAX;  // frame span, inclusive
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0;
  bool visible = true;
  double alpha = 1;
  bool mouseEnabled = true, mouseChildren = true;
  bool stopped = false;
  bool spans(int frame) const { return frame >= from && frame <= to; }
};

// How a symbol read from pre-parsed bytes keeps its texts in each language:
// copied, or viewed in the bytes, which must then outlive the symbol (the
// art a package embeds, whose module stays open while its objects live).
enum class TextBytes { copied, viewed };

// The texts of one frame in the languages it has, each a code and a text
// (as a length in unsigned LEB128, then its bytes), sorted by code. A
// package's art holds thousands of them: those read from the art a package
// embeds stay in the package's bytes (viewed, not copied), the others are
// kept in one buffer of their own.
class LanguageTexts {
 public:
  LanguageTexts() = default;
  // Texts already in this form, sorted: copied, or viewed in bytes that
  // outlive every copy made.
  static LanguageTexts over(std::string_view encoded, std::size_t count, TextBytes how);
  LanguageTexts(const LanguageTexts& other) { *this = other; }
  LanguageTexts& operator=(const LanguageTexts& other);
  LanguageTexts(LanguageTexts&& other) noexcept { *this = std::move(other); }
  LanguageTexts& operator=(LanguageTexts&& other) noexcept;

  // A language's text; a code given again replaces its text.
  void set(std::string_view code, std::string_view text);
  std::optional<std::string_view> find(std::string_view code) const;
  bool empty() const { return count_ == 0; }
  std::size_t size() const { return count_; }
  // In the order of their codes.
  template <typename F>
  void forEach(F&& f) const {
    std::string_view rest = bytes_;
    for (std::size_t i = 0; i < count_; ++i) {
      std::string_view code = next(rest);
      f(code, next(rest));
    }
  }

 private:
  // Takes one length and the bytes it counts off the front of rest.
  static std::string_view next(std::string_view& rest);
  std::string own_;        // the buffer, unless the texts are viewed
  std::string_view bytes_;  // own_, or the bytes viewed
  std::size_t count_ = 0;
};

// A picture's file, as it lies in the package's art folder.
struct Picture {
  std::string file;   // its path in the art folder, as the manifest names it
  std::string bytes;  // the file's contents; empty until the build reads them
  uint64_t id = 0;    // a hash of the bytes: the same picture has the same id
  // The picture drawn small by the build (tools/art), for the layout check
  // to read its colours without drawing it: width and height as two bytes
  // each, low byte first, then its ARGB pixels (straight alpha) row by row,
  // deflated with zlib. Empty when the build drew none (a bitmap, art read
  // from JSON).
  std::string raster;
  bool svg() const { return !bytes.starts_with("\x89PNG"); }
};

// Sets bytes and id.
void setPictureBytes(Picture& picture, std::string bytes);
// Whether bytes are an SVG document or a PNG image.
bool pictureReadable(std::string_view bytes);

struct Symbol {
  std::string name;       // linkage name
  std::string className;  // registered C++ class, "" for a plain clip
  bool isText = false;    // instantiates a text field
  int frames = 1;
  // Sorted by frame; symbols of the same labels may share one list.
  using Labels = std::vector<std::pair<int, std::string>>;
  std::shared_ptr<const Labels> labels;
  std::optional<Rect> rect;
  uint32_t fill = kNoFill;  // 0xRRGGBB; a rect without a fill draws nothing
  std::vector<std::string> texts;  // text per frame (the last one repeats)
  // Per frame, the text in each language (empty for a frame of one text).
  std::vector<LanguageTexts> languageTexts;
  double textSize = 24;
  uint32_t textColor = 0x000000;
  std::optional<Rect> clip;
  // A panel that takes the screen: the whole stage is shaded below it, and
  // presses that miss it go to it.
  bool shadesStage = false;
  // The frames it stops on; symbols that stop on the same may share them.
  std::shared_ptr<const std::set<int>> stops;
  std::vector<ArtChild> children;
  std::string package;
  // Per frame, the picture drawn into the rectangle (the last one repeats); a
  // frame without one holds nullptr.
  std::vector<std::shared_ptr<const Picture>> pictures;
  std::optional<Rect> pictureRect;  // where the pictures go, when not the rect

  const Labels& labelList() const;
  bool stopsOn(int frame) const { return stops && stops->count(frame); }
  // The frame's text in the text language; nullopt for a symbol without texts.
  std::optional<std::string_view> textOn(int frame) const;
  // The frame's picture; nullptr for none.
  const std::shared_ptr<const Picture>& pictureOn(int frame) const;
};

struct SoundDef {
  std::string name;
  bool music = false;
};

struct ArtManifest {
  std::string file;
  std::string package;
  std::vector<Symbol> symbols;
  std::vector<SoundDef> sounds;
};

// The language code that texts given per language are shown in; by default
// "english". The game points it at its current language.
void setTextLanguage(std::function<std::string()> source);
std::string textLanguage();

// Parses a manifest; errors name the file, the symbol and the field.
ArtManifest parseArtManifest(std::string_view json, const std::string& file);

// Reads every picture the manifest names from the art folder `folder`; a
// picture that is missing, unreadable or neither SVG nor PNG raises an
// ArtError naming the symbol and the file.
void loadPictures(ArtManifest& manifest, const std::string& folder);

// The pre-parsed form of a manifest that the build embeds (tools/art): the
// same manifest, read without parsing JSON. It begins with a zero byte, which
// no JSON text does.
std::string writePreparsedArt(const ArtManifest& manifest);
bool isPreparsedArt(std::string_view bytes);

// The table of contents of pre-parsed art: what registering it checks, and
// where each symbol's fields lie, so that a symbol is read when first needed.
struct PreparsedArt {
  struct Entry {
    std::string name;
    std::string_view body;  // within the bytes the table was read from
  };
  // A child that names neither a symbol nor a sound of the manifest itself.
  struct Reference {
    std::size_t symbol, child;
    std::string name;
  };
  std::string package;
  std::vector<Entry> symbols;
  std::vector<SoundDef> sounds;
  std::vector<Reference> outside;
};
PreparsedArt readPreparsedIndex(std::string_view bytes, const std::string& file);
Symbol readPreparsedSymbol(const PreparsedArt::Entry& entry, const std::string& file,
                           TextBytes texts = TextBytes::copied);
// Reads either form: the pre-parsed one, or a JSON text as parseArtManifest.
// Pre-parsed bytes that are cut short or of another version raise an ArtError.
ArtManifest readArt(std::string_view bytes, const std::string& file);

}  // namespace platform
