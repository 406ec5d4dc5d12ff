/*
 * Parses a text table of sound rows and renders a row to mono float samples by arithmetic alone.
 * soundDesigns parses the embedded table on first use. renderDesign sizes a Ctx from the row's
 * length, and the row's family picks the function that fills its buffer from oscillators, filtered
 * noise and decay curves. The effects end in finish, which softens the edges and sets the peak;
 * music scales itself to keep its loop seamless. Noise is seeded from the row, so the same row and
 * rate give the same samples, and adding or reordering a random draw changes the sound.
 */
#include "platform/desktop/sound_synth.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <sstream>

#include "platform/embedded.hpp"

extern const platform::EmbeddedFile sound_designs;

namespace platform {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2 * kPi;

// ---- the table --------------------------------------------------------------------------

struct FamilyInfo {
  SoundFamily family;
  const char* name;
  double ms;                       // its usual length
  std::vector<const char*> kinds;  // its variants, the usual one first
};

// Built on the first call and kept for the whole run, so references and pointers into it stay
// valid. The first kind of a family must be the one its render function plays in its final else
// branch, as a kind no branch tests for ends there.
const std::vector<FamilyInfo>& families() {
  static const std::vector<FamilyInfo> all = {
      {SoundFamily::Click, "click", 45, {"tap", "soft"}},
      {SoundFamily::Pickup, "pickup", 200, {"rise"}},
      {SoundFamily::Placed, "placed", 150, {"thump", "snap", "hit"}},
      {SoundFamily::Door, "door", 700, {"creak", "slide", "lid"}},
      {SoundFamily::Lock, "lock", 300, {"turn"}},
      {SoundFamily::Glass, "glass", 500, {"ring", "break", "scrape"}},
      {SoundFamily::Cut, "cut", 600, {"saw", "knife", "snip"}},
      {SoundFamily::Electric, "electric", 600, {"buzz", "zap", "hum"}},
      {SoundFamily::Machine, "machine", 700, {"whirr", "beep", "hum"}},
      {SoundFamily::Air, "air", 700, {"whoosh", "water", "fan"}},
      {SoundFamily::Laser, "laser", 300, {"shot", "beam"}},
      {SoundFamily::Chime, "chime", 900, {"yes", "fanfare", "sparkle"}},
      {SoundFamily::Refused, "refused", 260, {"no"}},
      {SoundFamily::Coin, "coin", 350, {"coin", "shower"}},
      {SoundFamily::Music, "music", 0, {"loop"}},
  };
  return all;
}

// A family without an entry gets the first one, click, so the reference is valid for any value
// passed in.
const FamilyInfo& infoOf(SoundFamily f) {
  for (const FamilyInfo& i : families())
    if (i.family == f) return i;
  return families().front();
}

// Takes the whole text or nothing: "1.5" passes, while "12ms" fails because reading stops before
// the end. The classic locale keeps the point as the decimal sign whatever the user's settings. On
// failure out is left untouched.
bool number(const std::string& text, double& out) {
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  double v = 0;
  if (!(in >> v) || !in.eof() || !std::isfinite(v)) return false;
  out = v;
  return true;
}

// "C", "C#", "Db" ... "B": semitones above C, or -1.
int noteOfKey(const std::string& text) {
  static const std::map<char, int> letters = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
  if (text.empty() || text.size() > 2) return -1;
  auto it = letters.find(text[0]);
  if (it == letters.end()) return -1;
  int n = it->second;
  if (text.size() == 2) {
    if (text[1] == '#') ++n;
    else if (text[1] == 'b') --n;
    else return -1;
  }
  // Wraps the two names that leave the octave: "Cb" is 0 - 1 = -1 and becomes 11, "B#" is 12 and
  // becomes 0. The result is thus 0 to 11, which leaves -1 free to mean an error.
  return (n + 12) % 12;
}

std::vector<std::string> splitFields(const std::string& line) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : line) {
    // The carriage return counts as a space, so a table saved with Windows line ends does not
    // carry one into the last value of a row.
    if (c == ' ' || c == '\t' || c == '\r') {
      if (!cur.empty()) out.push_back(std::move(cur));
      // A moved-from string has an unspecified value; clearing it makes sure the next field starts
      // empty.
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) out.push_back(std::move(cur));
  return out;
}

}  // namespace

const char* familyName(SoundFamily family) { return infoOf(family).name; }

// The pointer leads into rows, so it holds only as long as the table lives and its rows are not
// changed. A name with no row gives nullptr.
const SoundDesign* SoundDesigns::find(std::string_view name) const {
  for (const SoundDesign& d : rows)
    if (d.name == name) return &d;
  return nullptr;
}

// A faulty line does not stop the parse: it adds a message to errors and leaves its row out, and
// the lines after it are still read.
SoundDesigns parseSoundDesigns(std::string_view text, const std::string& source) {
  SoundDesigns out;
  std::set<std::string> seen;
  std::size_t lineNo = 0, pos = 0;
  // The <= lets the last line through when no newline ends it. A text that does end in one gives a
  // last empty line, which is skipped; after that pos is size + 1 and the loop ends.
  while (pos <= text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(pos, end - pos));
    pos = end + 1;
    ++lineNo;
    std::vector<std::string> fields = splitFields(line);
    // The empty test comes first because fields[0][0] needs a field. A # opens a comment only at
    // the start of the first field, so key=C# is read as a value, and a remark after a row's
    // parameters is reported as an error.
    if (fields.empty() || fields[0][0] == '#') continue;
    auto fail = [&](const std::string& what) {
      out.errors.push_back(source + ":" + std::to_string(lineNo) + ": " + fields[0] + ": " + what);
    };
    if (fields.size() < 2) {
      fail("no family");
      continue;
    }
    const FamilyInfo* info = nullptr;
    for (const FamilyInfo& i : families())
      if (fields[1] == i.name) info = &i;
    if (!info) {
      fail("unknown family '" + fields[1] + "'");
      continue;
    }
    SoundDesign d;
    d.name = fields[0];
    d.family = info->family;
    bool music = info->family == SoundFamily::Music;
    bool ok = true;
    // Stops at the first bad parameter, so a row reports one error at most here. A key given twice
    // keeps its later value.
    for (std::size_t k = 2; k < fields.size() && ok; ++k) {
      const std::string& f = fields[k];
      std::size_t eq = f.find('=');
      std::string key = f.substr(0, eq), value = eq == std::string::npos ? "" : f.substr(eq + 1);
      double v = 0;
      auto bad = [&](const std::string& what) {
        fail(what);
        ok = false;
      };
      if (eq == std::string::npos || value.empty()) {
        bad("'" + f + "' is not KEY=VALUE");
      } else if (key == "kind") {
        if (std::none_of(info->kinds.begin(), info->kinds.end(), [&](const char* n) { return value == n; }))
          bad("the family " + fields[1] + " has no kind '" + value + "'");
        d.kind = value;
      } else if (key == "seed") {
        if (!number(value, v) || v < 0 || v != std::floor(v) || v > 1e9) bad("seed must be a whole number");
        d.seed = static_cast<unsigned>(v);
      } else if (key == "pitch" && !music) {
        if (!number(value, v) || v < 0.1 || v > 8) bad("pitch must be a factor from 0.1 to 8");
        d.pitch = v;
      } else if (key == "ms" && !music) {
        if (!number(value, v) || v < 10 || v > 5000) bad("ms must be from 10 to 5000");
        d.ms = v;
      } else if (key == "gain") {
        if (!number(value, v) || v < 0.05 || v > 2) bad("gain must be from 0.05 to 2");
        d.gain = v;
      } else if (key == "key" && music) {
        int n = noteOfKey(value);
        if (n < 0) bad("key must be a note name (C, C#, Db ... B)");
        d.key = n;
      } else if (key == "mode" && music) {
        if (value != "major" && value != "minor") bad("mode must be major or minor");
        d.minor = value == "minor";
      } else if (key == "bpm" && music) {
        if (!number(value, v) || v < 40 || v > 200) bad("bpm must be from 40 to 200");
        d.bpm = v;
      } else if (key == "bars" && music) {
        if (!number(value, v) || v < 1 || v > 16 || v != std::floor(v)) bad("bars must be a whole number from 1 to 16");
        d.bars = static_cast<int>(v);
      } else {
        // Known keys land here too when the family does not take them: pitch and ms on a music
        // row, or key, mode, bpm and bars on any other, as the tests above include the music flag.
        bad("the family " + fields[1] + " takes no parameter '" + key + "'");
      }
    }
    if (!ok) continue;
    // The name is noted only once the rest of the row has passed, so a faulty row does not block a
    // later good one of the same name. Of two good rows the first wins.
    if (!seen.insert(d.name).second) {
      fail("a second row for this name");
      continue;
    }
    out.rows.push_back(std::move(d));
  }
  return out;
}

// The static is set up once even when several threads ask at the same time; later calls return the
// same table, with the messages of its faulty lines in errors.
const SoundDesigns& soundDesigns() {
  static const SoundDesigns table = parseSoundDesigns(sound_designs.text(), sound_designs.name);
  return table;
}

double designMs(const SoundDesign& d) {
  // A loop's length follows from its tempo at four beats a bar: 8 bars at 120 bpm are 8 * 4 * 500
  // = 16000 ms. It must agree with the beat and bar lengths that music computes, or the notes
  // would not fit the loop.
  if (d.family == SoundFamily::Music) return d.bars * 4 * 60000.0 / d.bpm;
  return d.ms > 0 ? d.ms : infoOf(d.family).ms;
}

// ---- the building blocks ----------------------------------------------------------------

namespace {

// A small fast generator: the same seed, the same noise.
class Rng {
 public:
  // The multiplication spreads neighbouring seeds far apart. The state must not be 0, because
  // shifts and xors of 0 give 0 again and the noise would be silent from then on.
  explicit Rng(unsigned seed) : s_(seed * 2654435761u ^ 0x9E3779B9u) {
    if (s_ == 0) s_ = 1;
  }
  uint32_t next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
  }
  double uni() { return next() / 4294967296.0; }  // [0, 1)
  double bi() { return uni() * 2 - 1; }          // [-1, 1)

 private:
  uint32_t s_;
};

// sin(2 pi x) from a table (x in cycles): long renders stay cheap.
double sine(double cycles) {
  // The table has one entry more than steps, so the last step, i = 4095, still has a right
  // neighbour to interpolate towards. A quarter cycle gives x = 1024 and the value 1.
  constexpr int kSize = 4096;
  static const std::array<float, kSize + 1> table = [] {
    std::array<float, kSize + 1> t{};
    for (int i = 0; i <= kSize; ++i) t[static_cast<std::size_t>(i)] = static_cast<float>(std::sin(kTwoPi * i / kSize));
    return t;
  }();
  double x = (cycles - std::floor(cycles)) * kSize;
  auto i = static_cast<std::size_t>(x);
  double frac = x - static_cast<double>(i);
  return table[i] + (table[i + 1] - table[i]) * frac;
}

// Takes a phase from 0 to 1 and starts at 0, reaching 1 at 0.25 and -1 at 0.75. Square below
// starts at full height instead, so its notes need an envelope or a filter to begin softly.
double triangle(double ph) { return ph < 0.25 ? 4 * ph : ph < 0.75 ? 2 - 4 * ph : 4 * ph - 4; }
double square(double ph, double duty = 0.5) { return ph < duty ? 1 : -1; }
double saw(double ph) { return ph < 0.5 ? 2 * ph : 2 * ph - 2; }  // 0 at the start of a cycle

// A phase that follows a changing frequency.
struct Phase {
  // Adding up small steps keeps the wave continuous when hz changes between samples; multiplying
  // the new frequency by the elapsed time would make the phase jump. Use one Phase per voice and
  // step it once a sample.
  double ph = 0;
  double step(double hz, int rate) {
    ph += hz / rate;
    ph -= std::floor(ph);
    return ph;
  }
};

// Until set is called, a is 1 and the input passes unchanged. Calling set leaves y alone, so the
// cutoff can move on each sample without a click. The cutoff is capped at 0.45 of the rate.
struct LowPass {  // one pole
  double a = 1, y = 0;
  void set(double hz, int rate) { a = 1 - std::exp(-kTwoPi * std::min(hz, 0.45 * rate) / rate); }
  double operator()(double x) { return y += a * (x - y); }
};

// What the low pass removes. It needs set before use: with the default a of 1 the low pass returns
// its input and the difference is 0.
struct HighPass {
  LowPass lp;
  void set(double hz, int rate) { lp.set(hz, rate); }
  double operator()(double x) { return x - lp(x); }
};

// A state-variable filter (trapezoidal), stable at any cutoff below half the rate.
struct Svf {
  // ic1 and ic2 carry the filter's memory from sample to sample, so one Svf serves one stream.
  // With g still 0 the band output stays 0, so set must come before the first run.
  double g = 0, k = 1, ic1 = 0, ic2 = 0;
  double lp = 0, bp = 0, hp = 0;
  // Changes the coefficients and not the memory, which is why the sweeps can call it on every
  // sample. The clamp keeps the tangent finite. A larger q makes a narrower, more ringing band.
  void set(double hz, double q, int rate) {
    g = std::tan(kPi * std::clamp(hz, 10.0, 0.45 * rate) / rate);
    k = 1 / q;
  }
  // Call once per sample, then read lp, bp or hp: all three come from the same step, and the next
  // run overwrites them.
  void run(double x) {
    double a1 = 1 / (1 + g * (g + k)), a2 = g * a1, a3 = g * a2;
    double v3 = x - ic2;
    double v1 = a1 * ic1 + a2 * v3;
    double v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    lp = v2;
    bp = v1;
    hp = x - k * v1 - v2;
  }
};

// Rises over attack seconds, then falls away with time constant tau.
double hit(double t, double attack, double tau) {
  // Zero before the start lets a caller pass the time of a note that has not begun. With attack 0
  // the note starts at full height; at t = tau it is down to about 0.37.
  if (t < 0) return 0;
  return std::min(1.0, attack > 0 ? t / attack : 1.0) * std::exp(-t / tau);
}

// A hump over [0, 1]: 0 at both ends.
double hump(double x) {
  if (x <= 0 || x >= 1) return 0;
  // The square makes the slope 0 at both ends as well, so a sound shaped by it swells and fades
  // without a corner. It is 0.5 at a quarter and 1 in the middle.
  double s = std::sin(kPi * x);
  return s * s;
}

// Soft edges (no click at either end) and the loudness: the peak becomes `peak`.
void finish(std::vector<float>& out, double peak, int rate) {
  if (out.empty()) return;
  // At 44100 Hz the edges are 88 and 441 samples. In a very short sound they shrink to a quarter
  // and a third of it, so that the two never overlap.
  std::size_t in = std::min(out.size() / 4, static_cast<std::size_t>(rate / 500));  // 2 ms
  std::size_t fade = std::min(out.size() / 3, static_cast<std::size_t>(rate / 100));  // 10 ms
  for (std::size_t i = 0; i < in; ++i) out[i] *= static_cast<float>(static_cast<double>(i) / in);
  for (std::size_t i = 0; i < fade; ++i)
    out[out.size() - 1 - i] *= static_cast<float>(static_cast<double>(i) / fade);
  // Measured after the fades, so a loudest sample that lay in a faded edge does not leave the
  // sound too quiet. An all-silent buffer returns early, which avoids dividing by 0.
  float most = 0;
  for (float s : out) most = std::max(most, std::abs(s));
  if (most <= 0) return;
  auto scale = static_cast<float>(peak / most);
  for (float& s : out) s *= scale;
}

double semis(double n) { return std::pow(2.0, n / 12.0); }

// ---- the families -----------------------------------------------------------------------

struct Ctx {
  // Held by reference: the design must outlive the Ctx.
  const SoundDesign& d;
  int rate;
  std::size_t n;
  // Members are initialised in the order they are declared, and T and out are computed from n, so
  // n must stay above them.
  double T;  // seconds
  Rng rng;
  std::vector<float> out;
  // T comes from the rounded sample count, so it matches the buffer exactly: 45 ms at 44100 Hz is
  // 1984.5 samples, rounded to 1985, and T is 1985 / 44100 s.
  Ctx(const SoundDesign& design, int r)
      : d(design), rate(r), n(static_cast<std::size_t>(std::lround(designMs(design) * r / 1000.0))),
        T(static_cast<double>(n) / r), rng(design.seed), out(n, 0.0f) {}
  double t(std::size_t i) const { return static_cast<double>(i) / rate; }
  // The render functions test the special kinds and leave the usual one to their last else.
  bool is(const char* kind) const { return d.kind == kind; }
};

// Adds a thump: a sine whose pitch drops from 2.5 f to f, with a noisy knock.
void addThump(Ctx& c, double at, double hz, double tau, double amp) {
  Phase p;
  LowPass knock;
  knock.set(1500, c.rate);
  for (std::size_t i = 0; i < c.n; ++i) {
    double t = c.t(i) - at;
    if (t < 0) continue;
    // After eight time constants the thump is down to about 0.0003 of its height, so the rest is
    // skipped. Noise is drawn only inside this window, hence a change of tau also shifts the
    // random numbers of whatever is added later.
    if (t > tau * 8) break;
    // The drop has a 12 ms time constant of its own, whatever tau is: a 140 Hz thump starts at 350
    // Hz and is near 217 Hz after 12 ms.
    double f = hz * (1 + 1.5 * std::exp(-t / 0.012));
    double v = sine(p.step(f, c.rate)) * hit(t, 0.001, tau) + 0.5 * knock(c.rng.bi()) * hit(t, 0, tau * 0.2);
    c.out[i] += static_cast<float>(amp * v);
  }
}

// Adds a bright tick: band-passed noise and a ping at hz.
void addTick(Ctx& c, double at, double hz, double tau, double amp) {
  Svf band;
  band.set(hz, 3, c.rate);
  Phase p;
  for (std::size_t i = 0; i < c.n; ++i) {
    double t = c.t(i) - at;
    if (t < 0) continue;
    if (t > tau * 10) break;
    band.run(c.rng.bi());
    // The ping runs at half of hz: a tick at 3000 has its noise around 3000 Hz and its ping at
    // 1500 Hz, lasting twice as long as the noise.
    double v = 2.5 * band.bp * hit(t, 0, tau) + 0.6 * sine(p.step(hz * 0.5, c.rate)) * hit(t, 0.0005, tau * 2);
    c.out[i] += static_cast<float>(amp * v);
  }
}

// Adds a bell-like note: a sine with a few softer partials, decaying.
void addBell(std::vector<float>& out, int rate, double at, double hz, double tau, double amp) {
  // A negative start is raised to 0 before the conversion to an unsigned index. Notes that run
  // past the end of the buffer are cut there.
  auto from = static_cast<std::size_t>(std::max(0.0, at) * rate);
  auto len = static_cast<std::size_t>(tau * 6 * rate);
  static constexpr double kPartials[3][2] = {{1, 1}, {2.0, 0.35}, {3.01, 0.15}};
  for (std::size_t i = 0; i < len && from + i < out.size(); ++i) {
    double t = static_cast<double>(i) / rate;
    double v = 0;
    // Dividing the decay by the partial's number makes the higher ones die sooner, so the note is
    // bright at the strike and nearly pure later.
    for (const auto& pr : kPartials) v += pr[1] * sine(hz * pr[0] * t) * std::exp(-t * pr[0] / tau);
    out[from + i] += static_cast<float>(amp * v * std::min(1.0, t / 0.003));
  }
}

void click(Ctx& c) {
  bool soft = c.is("soft");
  double f = (soft ? 900 : 1800) * c.d.pitch;
  HighPass hp;
  hp.set(2000, c.rate);
  Phase p;
  for (std::size_t i = 0; i < c.n; ++i) {
    double t = c.t(i);
    // The pitch sinks by 30 % over the whole click: 1800 Hz ends near 1260 Hz.
    double tone = sine(p.step(f * (1 - 0.3 * t / c.T), c.rate)) * hit(t, 0.0008, soft ? 0.014 : 0.008);
    double noise = hp(c.rng.bi()) * hit(t, 0, soft ? 0.0015 : 0.003);
    c.out[i] = static_cast<float>(0.7 * tone + (soft ? 0.2 : 0.5) * noise);
  }
  finish(c.out, 0.45 * c.d.gain, c.rate);
}

// Two notes, the second `ratio` times the first from `split` seconds on,
// through a low pass; env(t within the note, the note's length, second?).
template <typename Wave, typename Env>
void twoNotes(Ctx& c, double hz, double ratio, double split, double cutoff, Wave wave, Env env) {
  // Two one-pole filters in a row fall off twice as steeply as one, which takes the edge off
  // square waves.
  LowPass soft, softer;
  soft.set(cutoff, c.rate);
  softer.set(cutoff, c.rate);
  Phase p;
  for (std::size_t i = 0; i < c.n; ++i) {
    double t = c.t(i);
    bool second = t >= split;
    // One phase runs through both notes, so the wave does not jump where the frequency changes.
    double ph = p.step(second ? hz * ratio : hz, c.rate);
    double v = softer(soft(wave(ph)));
    c.out[i] = static_cast<float>(v * env(second ? t - split : t, second ? c.T - split : split, second));
  }
}

// The first note holds its level until the second takes over at 35 % of the length. At 200 ms that
// is 70 ms, and the second note of 130 ms decays with a time constant of 52 ms.
void pickup(Ctx& c) {
  // Up a fifth, bright.
  twoNotes(c, 990 * c.d.pitch, 1.5, c.T * 0.35, 5000, [](double ph) { return 0.5 * square(ph) + 0.5 * triangle(ph); },
           [](double t, double len, bool second) { return second ? hit(t, 0.002, len * 0.4) : std::min(1.0, t / 0.004); });
  finish(c.out, 0.45 * c.d.gain, c.rate);
}

void placed(Ctx& c) {
  double p = c.d.pitch;
  if (c.is("snap")) {
    addTick(c, 0, 3000 * p, 0.004, 0.8);
    addThump(c, 0.004, 220 * p, c.T * 0.15, 0.6);
  } else if (c.is("hit")) {
    addThump(c, 0, 90 * p, c.T * 0.2, 1);
    // A metallic ring over the blow.
    static constexpr double kRing[3][2] = {{410, 0.35}, {1090, 0.2}, {2380, 0.1}};
    // Adds to the buffer, since the thump is already in it.
    for (std::size_t i = 0; i < c.n; ++i) {
      double t = c.t(i), v = 0;
      for (const auto& r : kRing) v += r[1] * sine(r[0] * p * t) * hit(t, 0.001, c.T * 0.25);
      c.out[i] += static_cast<float>(v);
    }
  } else {
    addThump(c, 0, 140 * p, c.T * 0.25, 1);
  }
  finish(c.out, 0.6 * c.d.gain, c.rate);
}

void door(Ctx& c) {
  double p = c.d.pitch;
  if (c.is("slide")) {
    // A panel gliding: a low hum under noise whose brightness rises and falls.
    Svf band;
    Phase hum;
    LowPass smooth;
    smooth.set(400, c.rate);
    for (std::size_t i = 0; i < c.n; ++i) {
      double x = c.t(i) / c.T;
      // The centre moves from 180 Hz up to 880 Hz in the middle and back, times the pitch.
      band.set((180 + 700 * hump(x)) * p, 0.8, c.rate);
      band.run(c.rng.bi());
      double h = smooth(saw(hum.step(60 * p, c.rate)));
      c.out[i] = static_cast<float>((band.bp + 0.6 * h) * std::min(1.0, x / 0.15) * std::min(1.0, (1 - x) / 0.3));
    }
  } else {
    // A creak: a slowly wavering buzz through a low resonance, then the door comes to rest.
    bool lid = c.is("lid");
    // At the usual 700 ms the creak lasts 560 ms, for a lid 420 ms; the thump starts at that same
    // moment.
    double creakEnd = c.T * (lid ? 0.6 : 0.8);
    Svf body;
    body.set(480 * p, 2.5, c.rate);
    LowPass bed;
    bed.set(300, c.rate);
    Phase ph;
    double wobble = 2.5 + c.rng.uni() * 2;
    for (std::size_t i = 0; i < c.n; ++i) {
      double t = c.t(i);
      double f = 85 * p * (1 + 0.25 * sine(wobble * t) + 0.1 * sine(7.3 * t));
      body.run(saw(ph.step(f, c.rate)));
      double env = t < creakEnd ? hump(t / creakEnd) : 0;
      c.out[i] = static_cast<float>((1.4 * body.bp + 0.6 * bed(c.rng.bi())) * env);
    }
    // Must follow the loop, which assigns its samples, zeros after creakEnd included, and would
    // wipe out a thump added earlier.
    addThump(c, creakEnd, (lid ? 110 : 70) * p, lid ? 0.03 : 0.05, lid ? 0.5 : 0.7);
  }
  finish(c.out, 0.6 * c.d.gain, c.rate);
}

void lock(Ctx& c) {
  double p = c.d.pitch;
  addTick(c, 0, 2500 * p, 0.004, 0.7);
  // The times scale with the length: at 300 ms the ticks fall at 0 and 120 ms and the thump at 165
  // ms.
  addTick(c, c.T * 0.4, 3200 * p, 0.004, 0.6);
  addThump(c, c.T * 0.55, 180 * p, 0.03, 0.8);
  finish(c.out, 0.55 * c.d.gain, c.rate);
}

void glass(Ctx& c) {
  double p = c.d.pitch;
  if (c.is("break")) {
    // Shards: a noisy crack, then many short high rings at random times.
    HighPass hp;
    hp.set(2500, c.rate);
    for (std::size_t i = 0; i < c.n; ++i) c.out[i] = static_cast<float>(0.8 * hp(c.rng.bi()) * hit(c.t(i), 0, 0.03));
    for (int k = 0; k < 10; ++k) {
      // Starts lie in the first 60 % of the sound to leave room for the decays; the crack above
      // has to be written first, because it assigns the buffer and the bells add to it.
      double at = c.rng.uni() * c.T * 0.6, hz = (2000 + c.rng.uni() * 4000) * p;
      double tau = 0.02 + c.rng.uni() * 0.05, amp = 0.25 + 0.2 * c.rng.uni();
      addBell(c.out, c.rate, at, hz, tau, amp);
    }
  } else if (c.is("scrape")) {
    // A blade drawn over glass: a squeaky resonance gliding upwards.
    Svf band;
    for (std::size_t i = 0; i < c.n; ++i) {
      double x = c.t(i) / c.T;
      band.set((2800 + 1800 * x) * p, 12, c.rate);
      band.run(c.rng.bi());
      double grain = 0.7 + 0.3 * sine(31 * c.t(i));
      c.out[i] = static_cast<float>(band.bp * grain * hump(x));
    }
  } else {
    static constexpr double kPartials[4][3] = {{1, 1, 0.3}, {1.58, 0.6, 0.22}, {2.41, 0.4, 0.15}, {3.23, 0.25, 0.1}};
    double f = 2100 * p;
    HighPass hp;
    hp.set(4000, c.rate);
    for (std::size_t i = 0; i < c.n; ++i) {
      double t = c.t(i), v = 0;
      // The third column is a decay in seconds for a sound of half a second; T / 0.5 stretches it,
      // so at 250 ms the first partial's 0.3 becomes 0.15.
      for (const auto& pr : kPartials) v += pr[1] * sine(f * pr[0] * t) * hit(t, 0.001, pr[2] * c.T / 0.5);
      c.out[i] = static_cast<float>(v + 0.5 * hp(c.rng.bi()) * hit(t, 0, 0.006));
    }
  }
  finish(c.out, 0.5 * c.d.gain, c.rate);
}

void cut(Ctx& c) {
  double p = c.d.pitch;
  Svf band;
  if (c.is("knife")) {
    // One slice: noise whose band sweeps up fast.
    for (std::size_t i = 0; i < c.n; ++i) {
      double x = c.t(i) / c.T;
      band.set((1500 + 3500 * x) * p, 2, c.rate);
      band.run(c.rng.bi());
      // The power moves the loudest moment forward, from the middle to about 0.31 of the length.
      c.out[i] = static_cast<float>(band.bp * hump(std::pow(x, 0.6)));
    }
  } else if (c.is("snip")) {
    // Two snaps of a cutter.
    addTick(c, 0, 3400 * p, 0.006, 0.8);
    addTick(c, c.T * 0.45, 3000 * p, 0.008, 0.9);
  } else {
    // Strokes of a saw, each a rasp, pushing and pulling in turn.
    int strokes = std::max(2, static_cast<int>(std::lround(c.T * 6)));
    double len = c.T / strokes;
    for (std::size_t i = 0; i < c.n; ++i) {
      double t = c.t(i);
      // The cap guards against rounding in the division, which could otherwise yield one stroke
      // too many at the very end.
      int s = std::min(strokes - 1, static_cast<int>(t / len));
      double x = (t - s * len) / len;
      band.set((s % 2 ? 1800 : 2600) * p * (1 + 0.15 * x), 1.5, c.rate);
      // Switches the noise between full and 0.2 some 90 times a second, ahead of the filter, which
      // rounds off the edges of the switching.
      double teeth = 0.6 + 0.4 * square(std::fmod(t * 90 * p, 1.0));
      band.run(c.rng.bi() * teeth);
      c.out[i] = static_cast<float>(band.bp * hump(x));
    }
  }
  finish(c.out, 0.5 * c.d.gain, c.rate);
}

// Sparks: a few random sharp crackles on top.
void addCrackle(Ctx& c, double density, double amp) {
  Svf band;
  band.set(3500, 1.5, c.rate);
  double env = 0;
  for (std::size_t i = 0; i < c.n; ++i) {
    // The chance per sample is density / rate, so density is the average number of sparks a
    // second: 40 over 600 ms gives about 24. A new spark replaces what is left of the last.
    if (c.rng.uni() < density / c.rate) env = 0.5 + 0.5 * c.rng.uni();
    // Halves the spark about every 231 samples, some 5 ms at 44100 Hz.
    env *= 0.997;
    band.run(c.rng.bi() * env);
    c.out[i] += static_cast<float>(amp * band.bp * 3);
  }
}

void electric(Ctx& c) {
  double p = c.d.pitch;
  Phase a, b;
  HighPass hp;
  // Takes out the constant offset of the uneven square in the buzz, along with the lowest rumble.
  hp.set(150, c.rate);
  if (c.is("zap")) {
    LowPass lp;
    for (std::size_t i = 0; i < c.n; ++i) {
      double x = c.t(i) / c.T;
      // Falls by a constant ratio per unit of time, which the ear hears as an even slide: from 900
      // Hz to 108 Hz, times the pitch.
      double f = 900 * p * std::pow(0.12, x);
      lp.set(4000 * (1 - x) + 500, c.rate);
      c.out[i] = static_cast<float>(lp(saw(a.step(f, c.rate)) + 0.6 * c.rng.bi()) * hit(c.t(i), 0.002, c.T * 0.35));
    }
    addCrackle(c, 120, 0.5);
  } else if (c.is("hum")) {
    // Power coming on: a hum that rises to its pitch and opens up.
    LowPass lp;
    for (std::size_t i = 0; i < c.n; ++i) {
      double x = c.t(i) / c.T;
      double rise = std::min(1.0, x / 0.4);
      lp.set(300 + 2500 * rise, c.rate);
      double f = 110 * p * (0.5 + 0.5 * rise);
      // The second wave is a shade off the octave. At 110 Hz it runs at 220.55 Hz against the
      // first wave's overtone at 220, a slow beat that keeps the hum alive.
      double v = lp(saw(a.step(f, c.rate)) + 0.5 * square(b.step(f * 2.005, c.rate)));
      c.out[i] = static_cast<float>(hp(v) * std::min(1.0, x / 0.05) * std::min(1.0, (1 - x) / 0.25));
    }
    addTick(c, 0, 2200 * p, 0.003, 0.5);
  } else {
    // Current: a mains buzz, trembling, with sparks.
    for (std::size_t i = 0; i < c.n; ++i) {
      double t = c.t(i), x = t / c.T;
      double f = 110 * p;
      double v = saw(a.step(f, c.rate)) + 0.6 * square(b.step(f * 2.01, c.rate), 0.3);
      double tremble = 0.7 + 0.3 * sine(13 * t);
      c.out[i] = static_cast<float>(0.6 * hp(v) * tremble * std::min(1.0, x / 0.03) * std::min(1.0, (1 - x) / 0.2));
    }
    addCrackle(c, 40, 0.6);
  }
  finish(c.out, 0.5 * c.d.gain, c.rate);
}

void machine(Ctx& c) {
  double p = c.d.pitch;
  if (c.is("beep")) {
    // A screen or a terminal: a few short beeps on a scale.
    static constexpr int kScale[6] = {0, 2, 4, 7, 9, 12};
    // One beep per 90 ms, from 2 to 12: 700 ms gives 7 beeps, and len then spreads them evenly at
    // 100 ms each.
    int beeps = std::clamp(static_cast<int>(c.T / 0.09), 2, 12);
    double len = c.T / beeps;
    for (int k = 0; k < beeps; ++k) {
      double hz = 880 * p * semis(kScale[c.rng.next() % 6]);
      // A beep sounds for the first 70 % of its slot; the rest is the gap to the next.
      std::size_t from = static_cast<std::size_t>(k * len * c.rate), to = static_cast<std::size_t>((k + 0.7) * len * c.rate);
      Phase ph;
      for (std::size_t i = from; i < to && i < c.n; ++i) {
        double x = static_cast<double>(i - from) / static_cast<double>(to - from);
        double at = ph.step(hz, c.rate);
        c.out[i] += static_cast<float>(0.6 * (square(at) * 0.3 + sine(at) * 0.7) * std::min(1.0, x / 0.05) *
                                       std::min(1.0, (1 - x) / 0.1));
      }
    }
  } else if (c.is("hum")) {
    // An engine or a drone: detuned low buzzes, wavering.
    Phase a, b;
    LowPass lp;
    lp.set(700, c.rate);
    for (std::size_t i = 0; i < c.n; ++i) {
      double t = c.t(i), x = t / c.T;
      double f = 75 * p * (1 + 0.03 * sine(0.8 * t));
      double v = lp(saw(a.step(f, c.rate)) + saw(b.step(f * 1.012, c.rate)));
      c.out[i] = static_cast<float>(v * (0.75 + 0.25 * sine(6 * t)) * std::min(1.0, x / 0.15) *
                                    std::min(1.0, (1 - x) / 0.25));
    }
  } else {
    // A servo: a motor's whine rising and falling, with gear ticks.
    Phase a;
    LowPass lp;
    lp.set(1400, c.rate);
    for (std::size_t i = 0; i < c.n; ++i) {
      double t = c.t(i), x = t / c.T;
      double f = 180 * p * (1 + 0.6 * hump(x));
      double at = a.step(f, c.rate);
      double v = lp(square(at, 0.4) * 0.6 + saw(at) * 0.4);
      c.out[i] = static_cast<float>(v * std::min(1.0, x / 0.08) * std::min(1.0, (1 - x) / 0.12));
    }
    // Laid over the finished whine. At 700 ms the ticks run from 20 ms to 620 ms, 13 in all, and
    // stop short of the fade.
    for (double at = 0.02; at < c.T * 0.9; at += 0.05) addTick(c, at, 1800 * p, 0.002, 0.25);
  }
  finish(c.out, 0.5 * c.d.gain, c.rate);
}

void air(Ctx& c) {
  double p = c.d.pitch;
  if (c.is("water")) {
    // Bubbles rising in pitch over a pouring bed.
    LowPass bed;
    bed.set(900, c.rate);
    for (std::size_t i = 0; i < c.n; ++i) c.out[i] = static_cast<float>(0.25 * bed(c.rng.bi()) * hump(c.t(i) / c.T));
    int bubbles = std::max(4, static_cast<int>(c.T * 18));
    for (int k = 0; k < bubbles; ++k) {
      double at = c.rng.uni() * c.T * 0.85, f0 = (400 + c.rng.uni() * 800) * p, tau = 0.015 + 0.02 * c.rng.uni();
      auto from = static_cast<std::size_t>(at * c.rate);
      Phase ph;
      for (std::size_t i = from; i < c.n && i < from + static_cast<std::size_t>(tau * 6 * c.rate); ++i) {
        double t = static_cast<double>(i - from) / c.rate;
        // The pitch climbs as the bubble fades: at t = tau it is 1.6 times f0.
        c.out[i] += static_cast<float>(0.5 * sine(ph.step(f0 * (1 + t / tau * 0.6), c.rate)) * hit(t, 0.002, tau));
      }
    }
  } else if (c.is("fan")) {
    // A fan or a vent: rushing air beaten by the blades, over a low hum.
    Svf band;
    band.set(600 * p, 0.7, c.rate);
    Phase hum;
    for (std::size_t i = 0; i < c.n; ++i) {
      double t = c.t(i), x = t / c.T;
      band.run(c.rng.bi());
      double blades = 0.6 + 0.4 * sine(14 * p * t);
      c.out[i] = static_cast<float>((band.bp * blades + 0.3 * sine(hum.step(50 * p, c.rate))) *
                                    std::min(1.0, x / 0.2) * std::min(1.0, (1 - x) / 0.3));
    }
  } else {
    // A whoosh: noise whose band sweeps up and back.
    Svf band;
    for (std::size_t i = 0; i < c.n; ++i) {
      double x = c.t(i) / c.T;
      // The scaled argument stays between 0.05 and 0.95, so the band starts and ends near 337 Hz
      // and peaks at 1800 Hz, times the pitch.
      band.set((300 + 1500 * hump(x * 0.9 + 0.05)) * p, 1.2, c.rate);
      band.run(c.rng.bi());
      c.out[i] = static_cast<float>(band.bp * hump(x));
    }
  }
  finish(c.out, 0.45 * c.d.gain, c.rate);
}

void laser(Ctx& c) {
  double p = c.d.pitch;
  Phase a;
  if (c.is("beam")) {
    Phase b;
    HighPass hp;
    hp.set(3000, c.rate);
    for (std::size_t i = 0; i < c.n; ++i) {
      double t = c.t(i), x = t / c.T;
      double f = 1100 * p * (1 + 0.04 * sine(30 * t));
      double v = 0.6 * saw(a.step(f, c.rate)) + 0.4 * square(b.step(f * 1.5, c.rate), 0.3) + 0.3 * hp(c.rng.bi());
      c.out[i] = static_cast<float>(v * std::min(1.0, x / 0.05) * std::min(1.0, (1 - x) / 0.2));
    }
  } else {
    // The classic shot: a bright square falling fast in pitch, its harshest
    // overtones taken off.
    LowPass smooth1, smooth2;
    smooth1.set(7000, c.rate);
    smooth2.set(7000, c.rate);
    for (std::size_t i = 0; i < c.n; ++i) {
      double t = c.t(i), x = t / c.T;
      // Slides from 1900 Hz down to 380 Hz at an even musical pace, with a 2 % tremor 40 times a
      // second.
      double f = 1900 * p * std::pow(0.2, x) * (1 + 0.02 * sine(40 * t));
      double v = smooth2(smooth1(square(a.step(f, c.rate), 0.35 + 0.2 * x)));
      c.out[i] = static_cast<float>(v * hit(t, 0.001, c.T * 0.45));
    }
  }
  finish(c.out, 0.4 * c.d.gain, c.rate);
}

void chime(Ctx& c) {
  double f = 523 * c.d.pitch;
  if (c.is("sparkle")) {
    addBell(c.out, c.rate, 0, f * 2, c.T * 0.25, 0.6);
    addBell(c.out, c.rate, c.T * 0.12, f * 3, c.T * 0.2, 0.45);
  } else if (c.is("fanfare")) {
    // Up the major chord and a held chord at the top.
    static constexpr int kUp[5] = {0, 4, 7, 12, 16};
    // At 900 ms the run's notes are 81 ms apart and the held chord enters at 405 ms, one step
    // after the top note.
    double step = c.T * 0.09;
    for (int k = 0; k < 5; ++k) addBell(c.out, c.rate, k * step, f * semis(kUp[k]), c.T * 0.15, 0.5);
    for (int s : {0, 4, 7, 12}) addBell(c.out, c.rate, 5 * step, f * semis(s), c.T * 0.25, 0.35);
  } else {
    // Yes: three rising notes of the major chord.
    static constexpr int kUp[3] = {0, 4, 7};
    // The notes start 12 % of the length apart and decay over 22 %, so they overlap into a chord.
    for (int k = 0; k < 3; ++k) addBell(c.out, c.rate, k * c.T * 0.12, f * semis(kUp[k]), c.T * 0.22, 0.5);
  }
  finish(c.out, 0.5 * c.d.gain, c.rate);
}

void refused(Ctx& c) {
  // No: two soft low notes, the second a minor third down.
  twoNotes(c, 330 * c.d.pitch, semis(-3), c.T * 0.45, 1200, triangle, [](double t, double len, bool) {
    // The last factor brings the note to 0 within its final 10 ms, so the first note has faded out
    // when the pitch changes.
    return std::min(1.0, t / 0.01) * std::exp(-t / (len * 0.6)) * std::min(1.0, (len - t) / 0.01);
  });
  finish(c.out, 0.35 * c.d.gain, c.rate);
}

void coin(Ctx& c) {
  double f = 988 * c.d.pitch;
  LowPass soft, softer;
  soft.set(5000, c.rate);
  softer.set(5000, c.rate);
  auto blip = [&](double at, double len, double hz) {
    Phase ph;
    // Each blip is two notes on one phase: a fifth of its length at hz, then a fourth higher,
    // dying away.
    double split = len * 0.2;
    for (std::size_t i = static_cast<std::size_t>(at * c.rate); i < c.n; ++i) {
      double t = c.t(i) - at;
      if (t >= len) break;
      double env = t < split ? 1 : std::exp(-(t - split) / (len * 0.3));
      c.out[i] += static_cast<float>(0.5 * square(ph.step(t < split ? hz : hz * semis(5), c.rate)) * env);
    }
  };
  if (c.is("shower")) {
    int coins = 5;
    // Starts are a sixth of the length apart, each a whole tone above the last. The final one
    // begins at two thirds and is cut at the end of the buffer.
    for (int k = 0; k < coins; ++k) blip(k * c.T / (coins + 1), c.T * 0.35, f * semis(2 * k));
  } else {
    blip(0, c.T, f);
  }
  // Filters the finished mix once, so overlapping blips share the same two filters.
  for (float& s : c.out) s = static_cast<float>(softer(soft(s)));
  finish(c.out, 0.45 * c.d.gain, c.rate);
}

// ---- music ------------------------------------------------------------------------------

// Adds a note into a loop: what runs past the end wraps to the start, so the
// loop's seam is as smooth as any other moment of it.
template <typename Wave>
void addLooped(std::vector<float>& out, int rate, double at, double len, double attack, double release, double amp,
               Wave wave) {
  auto from = static_cast<std::size_t>(std::lround(at * rate));
  // The release comes after len, so a note sounds longer than its nominal length and reaches into
  // what follows.
  auto total = static_cast<std::size_t>((len + release) * rate);
  std::size_t n = out.size();
  for (std::size_t i = 0; i < total; ++i) {
    double t = static_cast<double>(i) / rate;
    double env = std::min(1.0, t / attack);
    if (t > len) env *= std::max(0.0, 1 - (t - len) / release);
    // In a loop of 8 bars at 120 bpm the last pad starts at 14 s and ends at 16.4 s; its final 0.4
    // s is added to the start of the loop. The buffer must not be empty, which renderDesign checks
    // beforehand.
    out[(from + i) % n] += static_cast<float>(amp * env * wave(t));
  }
}

void music(Ctx& c) {
  const SoundDesign& d = c.d;
  static constexpr int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
  static constexpr int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};
  // Chord progressions, one chord (a scale degree) a bar.
  static constexpr int kMajorRuns[4][4] = {{0, 4, 5, 3}, {0, 3, 4, 3}, {0, 5, 3, 4}, {5, 3, 0, 4}};
  static constexpr int kMinorRuns[4][4] = {{0, 5, 2, 6}, {0, 3, 5, 4}, {0, 6, 5, 6}, {0, 3, 0, 4}};
  const int* scale = d.minor ? kMinor : kMajor;
  // Either branch takes one draw, the first of the render, so the mode alone does not shift the
  // random numbers of the tune.
  const int* run = d.minor ? kMinorRuns[c.rng.next() % 4] : kMajorRuns[c.rng.next() % 4];
  auto noteHz = [&](int degree, int octave) {  // degree on the scale, octave 4 = middle
    // Rounds towards minus infinity, which plain division does not: degree -1 gives one octave
    // down and, below, scale step 6.
    int oct = octave + (degree >= 0 ? degree / 7 : (degree - 6) / 7);
    int deg = ((degree % 7) + 7) % 7;
    // Note 60 is middle C and 69 the A of 440 Hz. Degree 4 in C major at octave 4 gives 60 + 7 =
    // 67, a G of about 392 Hz.
    int midi = 12 * (oct + 1) + d.key + scale[deg];
    return 440.0 * semis(midi - 69);
  };
  double beat = 60.0 / d.bpm, bar = 4 * beat;
  std::vector<float>& out = c.out;
  int rate = c.rate;
  int previous = 4;  // the melody's last degree
  for (int b = 0; b < d.bars; ++b) {
    int root = run[b % 4];
    double at = b * bar;
    // A soft pad: the chord, held through the bar.
    for (int k = 0; k < 3; ++k) {
      // Every other scale step from the root makes the chord: root 4 in C major gives degrees 4, 6
      // and 8, that is G, B and D.
      double hz = noteHz(root + 2 * k, 3);
      addLooped(out, rate, at, bar, 0.25 * bar, 0.2 * bar, 0.10,
                [hz](double t) { return sine(hz * t) * 0.7 + sine(hz * 1.003 * t) * 0.3; });
    }
    // The bass: the chord's root on each beat, its fifth on the third.
    for (int q = 0; q < 4; ++q) {
      double hz = noteHz(q == 2 ? root + 4 : root, 2);
      addLooped(out, rate, at + q * beat, beat * 0.7, 0.01, beat * 0.2, 0.22,
                [hz](double t) { return triangle(std::fmod(hz * t, 1.0)) * std::exp(-t * 3); });
    }
    // The tune: eighths, notes mostly of the chord, stepping near the last one.
    for (int e = 0; e < 8; ++e) {
      // The last two eighths of the loop stay empty, a breath before it starts again.
      bool lastBars = b == d.bars - 1 && e >= 6;
      if (lastBars || c.rng.uni() < 0.45) continue;
      int tone = 2 * static_cast<int>(c.rng.next() % 3);
      // Half of the notes aim an octave up. The loops below then shift by octaves until the step
      // is at most four degrees: from a previous 4, a target of 16 becomes 9 and then 2.
      int target = root + tone + (c.rng.uni() < 0.5 ? 0 : 7);
      while (target - previous > 4) target -= 7;
      while (previous - target > 4) target += 7;
      // Keeps the tune within 12 scale steps. A note moved by this limit can fall outside the
      // chord.
      target = std::clamp(target, 0, 11);
      previous = target;
      double hz = noteHz(target, 4);
      double len = beat * (c.rng.uni() < 0.3 ? 1.0 : 0.5);
      addLooped(out, rate, at + e * beat / 2, len * 0.8, 0.005, len * 0.4, 0.16, [hz](double t) {
        return (sine(hz * t) + 0.3 * sine(2 * hz * t)) * std::exp(-t * 4);
      });
    }
    // A quiet tick on the off-beats for the tempo.
    for (int q = 0; q < 4; ++q) {
      // A generator of its own for each tick takes nothing from c.rng, so the ticks can change
      // without altering the tune. The lambda refers to it, which is fine because addLooped
      // finishes before it goes out of scope.
      Rng noise(d.seed * 131 + static_cast<unsigned>(b * 4 + q));
      addLooped(out, rate, at + (q + 0.5) * beat, 0.03, 0.001, 0.01, 0.04,
                [&noise](double t) { return noise.bi() * std::exp(-t * 120); });
    }
  }
  // Quiet under the effects; no edges to soften, the loop has none.
  float most = 0;
  // Scales here and not through finish, whose fades would open a gap each time the loop comes
  // round.
  for (float s : out) most = std::max(most, std::abs(s));
  if (most > 0)
    for (float& s : out) s *= static_cast<float>(0.28 * d.gain / most);
}

}  // namespace

std::vector<float> renderDesign(const SoundDesign& design, int rate) {
  Ctx c(design, rate);
  // Nothing to render; this also protects the code that divides by T or wraps by the buffer's
  // size.
  if (c.n == 0) return {};
  switch (design.family) {
    case SoundFamily::Click: click(c); break;
    case SoundFamily::Pickup: pickup(c); break;
    case SoundFamily::Placed: placed(c); break;
    case SoundFamily::Door: door(c); break;
    case SoundFamily::Lock: lock(c); break;
    case SoundFamily::Glass: glass(c); break;
    case SoundFamily::Cut: cut(c); break;
    case SoundFamily::Electric: electric(c); break;
    case SoundFamily::Machine: machine(c); break;
    case SoundFamily::Air: air(c); break;
    case SoundFamily::Laser: laser(c); break;
    case SoundFamily::Chime: chime(c); break;
    case SoundFamily::Refused: refused(c); break;
    case SoundFamily::Coin: coin(c); break;
    case SoundFamily::Music: music(c); break;
  }
  // The move is needed: out is a member of c, so a plain return would copy the samples.
  return std::move(c.out);
}

}  // namespace platform
