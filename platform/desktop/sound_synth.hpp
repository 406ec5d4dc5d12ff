// The designed sounds: every sound name the game asks for maps, through the
// table platform/desktop/sound_designs.tsv (compiled in), to a family and its
// parameters, and each family is one small synthesis recipe (oscillators,
// noise, envelopes, pitch sweeps, simple filters). Music rows make a short
// loop of a few bars in their own key and tempo. Nothing here touches SDL.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class SoundFamily {
  Click,     // a button
  Pickup,    // an item taken into the inventory
  Placed,    // an item put in place, a part snapping in, a blow
  Door,      // a door, lid, drawer or hatch opening
  Lock,      // a locker or lock turning
  Glass,     // glass ringing, breaking or being cut
  Cut,       // cutting or sawing
  Electric,  // electricity and current
  Machine,   // machines, robots, screens
  Air,       // water and air
  Laser,     // a laser
  Chime,     // success: a puzzle solved, an exit opened
  Refused,   // no: a refused drop, a wrong try
  Coin,      // coins gained
  Music,     // a level's (or the title's) music loop
};

// The family's name as the table writes it ("click", "door", ...).
const char* familyName(SoundFamily family);

struct SoundDesign {
  std::string name;
  SoundFamily family = SoundFamily::Click;
  std::string kind;  // the family's variant; empty for its usual one
  double pitch = 1;  // a factor on the family's own pitch
  double ms = 0;     // the length; 0 for the family's own
  double gain = 1;   // a factor on the family's loudness
  unsigned seed = 1; // varies the noise and the random choices
  // Music only.
  int key = 0;        // the key's root, semitones above C
  bool minor = false;
  double bpm = 100;
  int bars = 4;
};

struct SoundDesigns {
  std::vector<SoundDesign> rows;
  std::vector<std::string> errors;  // "FILE:LINE: what is wrong"; a bad row is left out
  const SoundDesign* find(std::string_view name) const;
};

// Reads a table: '#' starts a comment line; each other line is
// NAME <tab> FAMILY [<tab> KEY=VALUE ...] (parameters apart by spaces or tabs).
SoundDesigns parseSoundDesigns(std::string_view text, const std::string& source);
// The table compiled into the game, read once.
const SoundDesigns& soundDesigns();

// The design's sound, mono, samples in [-1, 1] at the given rate. The same
// design renders the same samples every time. A music loop's last sample
// joins its first.
std::vector<float> renderDesign(const SoundDesign& design, int rate);
// The length of a design's sound in ms (a music loop's: its bars).
double designMs(const SoundDesign& design);

}  // namespace platform
