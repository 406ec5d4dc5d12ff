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
//       "type": "clip" | "text",
//       "children": [
//         { "name": "knob", "symbol": "Knob", "span": [1, 4], "x": 150, "y": 200,
//           "scaleX": 1, "scaleY": 1, "rotation": 0, "visible": true, "alpha": 1,
//           "mouseEnabled": true, "mouseChildren": true, "stopped": false } ] } ],
//   "sounds": [ { "name": "bgSnd", "music": true } ]
// }
//
// A frame's text given as an object of language code to text is shown in the
// player's language (textLanguage()), in English when the object lacks it.
// The build writes such objects from the package's text table (tools/texts).
#pragma once

#include <climits>
#include <functional>
#include <map>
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

struct Symbol {
  std::string name;       // linkage name
  std::string className;  // registered C++ class, "" for a plain clip
  bool isText = false;    // instantiates a text field
  int frames = 1;
  std::vector<std::pair<int, std::string>> labels;  // sorted by frame
  std::optional<Rect> rect;
  uint32_t fill = 0x808080;
  std::vector<std::string> texts;  // text per frame (the last one repeats)
  // Per frame, the text in each language (empty for a frame of one text).
  std::vector<std::map<std::string, std::string, std::less<>>> languageTexts;
  double textSize = 24;
  uint32_t textColor = 0x000000;
  std::optional<Rect> clip;
  std::set<int> stops;
  std::vector<ArtChild> children;
  std::string package;

  const std::string* textOn(int frame) const;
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

}  // namespace platform
