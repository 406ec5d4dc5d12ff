// The designed sounds: the table covers every name the game asks for, the
// families sound apart, and the renders are short, soft-edged, deterministic
// and (music) seamless.
#include "platform/desktop/sound_synth.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/desktop/sound_sdl.hpp"

namespace fs = std::filesystem;
using platform::parseSoundDesigns;
using platform::renderDesign;
using platform::SoundDesign;
using platform::soundDesigns;
using platform::SoundFamily;

namespace {

// centroidHz and bandProfile turn bins into Hz with this rate and take no rate of their own, so a
// sound passed to them must have been rendered at it.
constexpr int kRate = 44100;

// The power spectrum of a sound, summed over Hann-windowed frames.
std::vector<double> powerSpectrum(const std::vector<float>& s, std::size_t frame = 2048) {
  // The input is real, so the upper half of each transform mirrors the lower; only the lower frame
  // / 2 bins are kept. Bin k stands for k * kRate / frame Hz, about 21.5 Hz a bin at 2048. The
  // radix-2 transform needs frame to be a power of two.
  std::vector<double> power(frame / 2, 0.0);
  std::vector<float> padded = s;
  // A sound shorter than one frame gets zeros up to a full one; without them the loop below would
  // never run and a short click would have no spectrum.
  if (padded.size() < frame) padded.resize(frame, 0.0f);
  // Frames overlap by half, so that what the window fades out at the edge of one frame counts near
  // the middle of the next. A tail that does not fill a frame is dropped: of 3000 samples only the
  // frame at 0 is used, since 1024 + 2048 is past the end.
  for (std::size_t from = 0; from + frame <= padded.size(); from += frame / 2) {
    std::vector<std::complex<double>> x(frame);
    for (std::size_t i = 0; i < frame; ++i)
      x[i] = padded[from + i] * (0.5 - 0.5 * std::cos(2 * M_PI * static_cast<double>(i) / frame));
    // Iterative radix-2 transform.
    for (std::size_t i = 1, j = 0; i < frame; ++i) {
      // Here j counts up with its bits reversed: the carry runs from the top bit down, so i = 1,
      // 2, 3 gives j = 1024, 512, 1536.
      std::size_t bit = frame >> 1;
      for (; j & bit; bit >>= 1) j ^= bit;
      j ^= bit;
      // Each pair is met twice, once from either side; swapping only when i < j keeps the second
      // meeting from undoing the first.
      if (i < j) std::swap(x[i], x[j]);
    }
    // Each pass joins pairs of transforms of len / 2 points into one of len points, in place. This
    // relies on the bit-reversed order made above.
    for (std::size_t len = 2; len <= frame; len <<= 1) {
      std::complex<double> w = std::polar(1.0, -2 * M_PI / static_cast<double>(len));
      for (std::size_t i = 0; i < frame; i += len) {
        std::complex<double> wk = 1;
        for (std::size_t k = 0; k < len / 2; ++k, wk *= w) {
          // Both inputs are copied before either slot is written, because the results overwrite
          // them.
          std::complex<double> a = x[i + k], b = x[i + k + len / 2] * wk;
          x[i + k] = a + b;
          x[i + k + len / 2] = a - b;
        }
      }
    }
    for (std::size_t k = 0; k < frame / 2; ++k) power[k] += std::norm(x[k]);
  }
  return power;
}

// The mean frequency weighted by power: one number for how bright a sound is. With p.size() at
// half a frame, bin 100 counts as 100 * 44100 / 2048, about 2153 Hz. A silent sound gives 0
// instead of a division by zero.
double centroidHz(const std::vector<float>& s) {
  std::vector<double> p = powerSpectrum(s);
  double sum = 0, weighted = 0;
  for (std::size_t k = 0; k < p.size(); ++k) {
    sum += p[k];
    weighted += p[k] * static_cast<double>(k) * kRate / (2.0 * static_cast<double>(p.size()));
  }
  return sum > 0 ? weighted / sum : 0;
}

// The share of the energy in each octave band from 40 Hz up.
std::vector<double> bandProfile(const std::vector<float>& s) {
  std::vector<double> p = powerSpectrum(s);
  std::vector<double> bands(9, 0.0);
  double total = 0;
  // Bin 0 is left out: its frequency is 0, whose logarithm is minus infinity and has no int value.
  for (std::size_t k = 1; k < p.size(); ++k) {
    double hz = static_cast<double>(k) * kRate / (2.0 * static_cast<double>(p.size()));
    // Band b starts at 40 * 2^b Hz: 1000 Hz gives log2(25) = 4.64, so band 4, from 640 to 1280 Hz.
    // The clamp puts bin 1 (21.5 Hz, which would be band -1) into band 0 and everything from 10240
    // Hz up into band 8.
    int b = std::clamp(static_cast<int>(std::floor(std::log2(hz / 40))), 0, 8);
    bands[static_cast<std::size_t>(b)] += p[k];
    total += p[k];
  }
  // Shares of the total take loudness out, so two profiles differ only by where the energy lies.
  for (double& b : bands) b /= total;
  return bands;
}

// A design with only its family and kind set; the other fields keep the defaults of SoundDesign.
SoundDesign usual(SoundFamily f, const char* kind = "") {
  SoundDesign d;
  d.name = "test";
  d.family = f;
  d.kind = kind;
  return d;
}

const SoundDesign& row(const std::string& name) {
  const SoundDesign* d = soundDesigns().find(name);
  // Throwing fails the test with the missing name in the message, where following the null pointer
  // would crash the whole run.
  if (!d) throw std::runtime_error("no row for " + name);
  return *d;
}

float peakOf(const std::vector<float>& s) {
  float most = 0;
  for (float v : s) most = std::max(most, std::abs(v));
  return most;
}

// Every sound name the packages declare, and where.
std::map<std::string, std::string> packageSoundNames() {
  std::map<std::string, std::string> names;
  fs::path root = VORTALIS_SOURCE_DIR;
  std::vector<fs::path> manifests;
  // Looks at one folder without its subfolders and passes over a folder that does not exist, since
  // a package need not have an art folder.
  auto jsonIn = [&](const fs::path& dir) {
    if (!fs::is_directory(dir)) return;
    for (const auto& e : fs::directory_iterator(dir))
      if (e.path().extension() == ".json") manifests.push_back(e.path());
  };
  for (const char* dir : {"shell/art", "engine/art", "services/art"}) jsonIn(root / dir);
  for (const char* group : {"levels", "packages"})
    for (const auto& e : fs::directory_iterator(root / group))
      if (e.is_directory()) {
        jsonIn(e.path());
        jsonIn(e.path() / "art");
      }
  for (const fs::path& file : manifests) {
    std::ifstream in(file);
    // With exceptions off, a file that does not parse gives a discarded value, which is no object
    // and is skipped on the next line.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_object() || !j.contains("sounds")) continue;
    // The first file to declare a name stays as its place; emplace ignores later ones.
    for (const auto& s : j["sounds"]) names.emplace(s.at("name").get<std::string>(), fs::relative(file, root).string());
  }
  return names;
}

// Names the game's code plays by a written name.
std::map<std::string, std::string> codeSoundNames() {
  std::map<std::string, std::string> names;
  fs::path root = VORTALIS_SOURCE_DIR;
  // Finds calls whose only argument is a string literal: the closing bracket must follow the quote
  // directly, so names built at run time are not collected. The delimiter "re" is needed because
  // the pattern itself contains a bracket followed by a quote, which would end a plain raw string.
  std::regex call(R"re([Pp]laysoundk?\("([^"]+)"\))re");
  for (const char* dir : {"shell", "economy", "engine", "levels", "packages"})
    for (const auto& e : fs::recursive_directory_iterator(root / dir)) {
      if (e.path().extension() != ".cpp" && e.path().extension() != ".hpp") continue;
      std::ifstream in(e.path());
      std::stringstream text;
      text << in.rdbuf();
      // The match iterators point into this string, so it has to be a named variable that outlives
      // the loop.
      std::string s = text.str();
      for (std::sregex_iterator it(s.begin(), s.end(), call), end; it != end; ++it)
        names.emplace((*it)[1].str(), fs::relative(e.path(), root).string());
    }
  return names;
}

}  // namespace

TEST(SoundDesignsTest, EverySoundTheGameAsksForHasADesignedEffect) {
  EXPECT_TRUE(soundDesigns().errors.empty()) << ::testing::PrintToString(soundDesigns().errors);
  std::map<std::string, std::string> names = packageSoundNames();
  // Guards the loop below, which would pass without checking anything if the folders were not
  // found.
  EXPECT_GT(names.size(), 100u) << "the packages' sound lists were found";
  for (auto [name, where] : codeSoundNames()) names.emplace(name, where);
  for (const auto& [name, where] : names)
    EXPECT_NE(soundDesigns().find(name), nullptr) << name << " (asked for in " << where << ") has no row in the design table";
  // The refused drop's sound, declared by the engine.
  EXPECT_NE(soundDesigns().find("feedbackNo"), nullptr);
}

TEST(SoundDesignsTest, YesNoAndCoinsShareOneSoundEach) {
  struct Group {
    SoundFamily family;
    std::vector<std::string> names;
  };
  for (const Group& g : {
           Group{SoundFamily::Chime, {"puzfix", "accessg", "MTaskpanelSnd", "levelendsound"}},
           Group{SoundFamily::Refused, {"feedbackNo", "Mtouchh"}},
           Group{SoundFamily::Coin, {"coinsnd", "coinsnd1"}},
       }) {
    // The first name of a group is the reference; the others must match it sample for sample, so a
    // differing seed or gain that changes the render fails too.
    std::vector<float> first = renderDesign(row(g.names[0]), kRate);
    for (const std::string& name : g.names) {
      EXPECT_EQ(row(name).family, g.family) << name;
      EXPECT_EQ(renderDesign(row(name), kRate), first) << name << " sounds as " << g.names[0];
    }
  }
  EXPECT_LT(platform::designMs(row("feedbackNo")), 400) << "the no is short";
  EXPECT_LT(peakOf(renderDesign(row("feedbackNo"), kRate)), peakOf(renderDesign(row("puzfix"), kRate)))
      << "and softer than the yes";
}

TEST(SoundDesignsTest, TheFamiliesSoundApart) {
  // Where a family's energy lies, lower to higher.
  struct Pair {
    SoundDesign low, high;
  };
  for (const Pair& p : {
           Pair{usual(SoundFamily::Door), usual(SoundFamily::Laser)},
           Pair{usual(SoundFamily::Door, "slide"), usual(SoundFamily::Glass)},
           Pair{usual(SoundFamily::Placed), usual(SoundFamily::Click)},
           Pair{usual(SoundFamily::Refused), usual(SoundFamily::Chime)},
           Pair{usual(SoundFamily::Machine, "hum"), usual(SoundFamily::Cut)},
           Pair{usual(SoundFamily::Electric, "hum"), usual(SoundFamily::Coin)},
       }) {
    double low = centroidHz(renderDesign(p.low, kRate)), high = centroidHz(renderDesign(p.high, kRate));
    // The higher sound must lie more than half as high again: a low centroid of 800 Hz asks for
    // more than 1200 Hz.
    EXPECT_LT(low * 1.5, high) << platform::familyName(p.low.family) << " " << low << " Hz against "
                               << platform::familyName(p.high.family) << " " << high << " Hz";
  }
  // No two families' usual sounds share a spectrum.
  std::vector<SoundFamily> all = {SoundFamily::Click,    SoundFamily::Pickup,  SoundFamily::Placed, SoundFamily::Door,
                                  SoundFamily::Lock,     SoundFamily::Glass,   SoundFamily::Cut,    SoundFamily::Electric,
                                  SoundFamily::Machine,  SoundFamily::Air,     SoundFamily::Laser,  SoundFamily::Chime,
                                  SoundFamily::Refused,  SoundFamily::Coin};
  std::vector<std::vector<double>> profiles;
  for (SoundFamily f : all) profiles.push_back(bandProfile(renderDesign(usual(f), kRate)));
  for (std::size_t a = 0; a < all.size(); ++a)
    for (std::size_t b = a + 1; b < all.size(); ++b) {
      // The summed difference runs from 0 for equal profiles to 2 for profiles with no band in
      // common. Energy that moves counts twice, once where it leaves and once where it arrives, so
      // 0.25 means more than an eighth of the energy lies elsewhere.
      double distance = 0;
      for (std::size_t k = 0; k < profiles[a].size(); ++k) distance += std::abs(profiles[a][k] - profiles[b][k]);
      EXPECT_GT(distance, 0.25) << platform::familyName(all[a]) << " and " << platform::familyName(all[b]);
    }
}

TEST(SoundDesignsTest, EffectsAreShortSoftEdgedAndTheSameEveryTime) {
  for (const SoundDesign& d : soundDesigns().rows) {
    // Music has its own length, loudness and edge rules, checked in the next test.
    if (d.family == SoundFamily::Music) continue;
    std::vector<float> s = renderDesign(d, kRate);
    // Must stop the test here, since front() and back() below need at least one sample.
    ASSERT_FALSE(s.empty()) << d.name;
    // The length follows from the design alone: 100 ms at 44100 Hz is 4410 samples.
    EXPECT_EQ(s.size(), static_cast<std::size_t>(std::lround(platform::designMs(d) * kRate / 1000))) << d.name;
    float peak = peakOf(s);
    EXPECT_GT(peak, 0.02f) << d.name << " is heard";
    EXPECT_LE(peak, 1.0f) << d.name;
    // A sound starts from silence, so a first sample far from zero would be a jump, heard as a
    // click; the same holds for the last one.
    EXPECT_LT(std::abs(s.front()), 0.01f) << d.name << " starts without a click";
    EXPECT_LT(std::abs(s.back()), 0.01f) << d.name << " ends without a click";
    if (d.family == SoundFamily::Click) {
      EXPECT_LT(platform::designMs(d), 100) << d.name << " is a click";
    }
    EXPECT_EQ(renderDesign(d, kRate), s) << d.name << " renders the same";
  }
  // The seed changes the noise, nothing else.
  SoundDesign a = usual(SoundFamily::Glass, "break"), b = a;
  b.seed = 2;
  EXPECT_NE(renderDesign(a, kRate), renderDesign(b, kRate));
  // Half a second at the lower rate: the sample count scales with the rate while the duration
  // stays.
  EXPECT_EQ(renderDesign(a, 22050).size(), static_cast<std::size_t>(22050 / 2)) << "any rate";
  // The desktop plays the designed sound for a name of the table.
  EXPECT_EQ(platform::synthesizeSound("door", false, kRate), renderDesign(row("door"), kRate));
}

TEST(SoundDesignsTest, EachMusicIsAQuietLoopOfItsOwnKeyAndTempo) {
  std::set<std::pair<int, bool>> keys;
  std::set<double> tempos;
  int loops = 0;
  for (const SoundDesign& d : soundDesigns().rows) {
    if (d.family != SoundFamily::Music) continue;
    ++loops;
    // The key is the pair of note and mode, so a major and a minor piece on the same note count as
    // different.
    EXPECT_TRUE(keys.insert({d.key, d.minor}).second) << d.name << " shares its key";
    EXPECT_TRUE(tempos.insert(d.bpm).second) << d.name << " shares its tempo";
    std::vector<float> s = renderDesign(d, kRate);
    // Four beats to the bar: 4 bars at 90 bpm are 16 beats, 10.67 seconds or 470400 samples. A
    // length off by more than rounding would make the loop stumble at each repeat.
    EXPECT_EQ(s.size(), static_cast<std::size_t>(std::lround(d.bars * 4 * 60.0 / d.bpm * kRate))) << d.name;
    EXPECT_GT(s.size(), static_cast<std::size_t>(kRate * 6)) << d.name << " is a few bars";
    float peak = peakOf(s);
    EXPECT_GT(peak, 0.05f) << d.name;
    EXPECT_LE(peak, 0.3f) << d.name << " stays under the effects";
    // The seam: the last sample steps to the first no further than the music
    // steps anywhere within.
    float most = 0;
    for (std::size_t i = 1; i < s.size(); ++i) most = std::max(most, std::abs(s[i] - s[i - 1]));
    float seam = std::abs(s.front() - s.back());
    EXPECT_LE(seam, most) << d.name;
    EXPECT_LT(seam, 0.02f) << d.name << " loops without a click";
    EXPECT_EQ(renderDesign(d, kRate), s) << d.name << " renders the same";
  }
  EXPECT_GE(loops, 11) << "the title, the intro and every level's music";
  for (const char* name : {"bgSnd", "MsoundBg", "MsoundBg2", "MsoundBg11"}) EXPECT_EQ(row(name).family, SoundFamily::Music);
}

TEST(SoundDesignsTest, ABadRowIsNamedAndLeftOut) {
  struct Case {
    const char* line;
    const char* error;
  };
  for (const Case& c : {
           Case{"a\tthud", "a: unknown family 'thud'"},
           Case{"a", "a: no family"},
           Case{"a\tdoor\tkind=zap", "a: the family door has no kind 'zap'"},
           Case{"a\tdoor\tpitch=fast", "a: pitch must be a factor"},
           Case{"a\tdoor\tpitch=0", "a: pitch must be a factor"},
           Case{"a\tclick\tms=0", "a: ms must be from 10"},
           Case{"a\tclick\tgain=9", "a: gain must be from"},
           Case{"a\tclick\tseed=1.5", "a: seed must be a whole number"},
           Case{"a\tclick\tbpm=90", "a: the family click takes no parameter 'bpm'"},
           Case{"a\tmusic\tpitch=2", "a: the family music takes no parameter 'pitch'"},
           Case{"a\tmusic\tkey=H", "a: key must be a note name"},
           Case{"a\tmusic\tmode=dorian", "a: mode must be major or minor"},
           Case{"a\tmusic\tbpm=500", "a: bpm must be from 40 to 200"},
           Case{"a\tmusic\tbars=0", "a: bars must be a whole number"},
           Case{"a\tclick\tpitch", "a: 'pitch' is not KEY=VALUE"},
       }) {
    // The bad row comes fourth, after a comment, a good row and a blank line, so the expected
    // "t.tsv:4:" also shows that skipped lines are counted.
    std::string text = std::string("# a table\nok\tclick\n\n") + c.line + "\n";
    platform::SoundDesigns t = parseSoundDesigns(text, "t.tsv");
    ASSERT_EQ(t.errors.size(), 1u) << c.line;
    // Searching backwards from position 0 can only match at the start, so this is a prefix test;
    // the message may go on, for example with the rest of a range.
    EXPECT_EQ(t.errors[0].rfind(std::string("t.tsv:4: ") + c.error, 0), 0u) << t.errors[0];
    EXPECT_EQ(t.rows.size(), 1u) << "the good row stays";
    EXPECT_EQ(t.find("a"), nullptr);
  }
  platform::SoundDesigns twice = parseSoundDesigns("a\tclick\na\tdoor\n", "t.tsv");
  ASSERT_EQ(twice.errors.size(), 1u);
  EXPECT_EQ(twice.errors[0], "t.tsv:2: a: a second row for this name");
  ASSERT_NE(twice.find("a"), nullptr);
  EXPECT_EQ(twice.find("a")->family, SoundFamily::Click) << "the first row holds";
  // Tabs part the columns and spaces the parameters. The line ends in CR LF right after the gain,
  // so the carriage return must not spoil the last value.
  platform::SoundDesigns full = parseSoundDesigns("m\tmusic\tkey=Bb mode=minor bpm=90 bars=2 seed=3 gain=0.5\r\n", "t");
  ASSERT_TRUE(full.errors.empty()) << full.errors[0];
  const SoundDesign& m = *full.find("m");
  // Keys count semitones up from C = 0, which makes A 9 and B flat 10.
  EXPECT_EQ(m.key, 10);
  EXPECT_TRUE(m.minor);
  EXPECT_EQ(m.bpm, 90);
  EXPECT_EQ(m.bars, 2);
  EXPECT_EQ(m.seed, 3u);
  EXPECT_EQ(m.gain, 0.5);
}
