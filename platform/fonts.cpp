#include "platform/fonts.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <unordered_map>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

// ==== fonts ====================================================================

namespace {

// Candidate files per face, best first; found by file name under the font folders.
struct FaceFiles {
  Face face;
  const char* script;
  bool rightToLeft;
  std::vector<const char*> names;
};

const std::vector<FaceFiles>& faceFiles() {
  static const std::vector<FaceFiles> table = {
      {Face::Latin, "Latn", false, {"NotoSans-Regular.ttf", "NotoSansUI-Regular.ttf", "DejaVuSans.ttf"}},
      {Face::Arabic, "Arab", true, {"NotoSansArabic-Regular.ttf", "NotoNaskhArabic-Regular.ttf",
                                    "NotoSansArabicUI-Regular.ttf", "NotoNaskhArabicUI-Regular.ttf"}},
      {Face::Hebrew, "Hebr", true, {"NotoSansHebrew-Regular.ttf"}},
      {Face::Devanagari, "Deva", false, {"NotoSansDevanagari-Regular.ttf", "NotoSansDevanagariUI-Regular.ttf"}},
      {Face::Thai, "Thai", false, {"NotoSansThai-Regular.ttf", "NotoSansThaiUI-Regular.ttf"}},
      {Face::Cjk, "Hani", false, {"NotoSansCJK-Regular.ttc", "NotoSansCJKjp-Regular.otf", "NotoSansCJKsc-Regular.otf",
                                  "NotoSansJP-Regular.otf"}},
      {Face::Symbols, "Zsym", false, {"NotoSansSymbols2-Regular.ttf", "NotoSansSymbols-Regular.ttf"}},
      {Face::Fallback, "Zyyy", false, {"DejaVuSans.ttf", "FreeSans.ttf", "NotoSans-Regular.ttf"}},
  };
  return table;
}

// The font files faceFiles() names, under the system font folders, by file
// name; searched once. Only those are kept: a system may have thousands of fonts.
const std::map<std::string, std::filesystem::path>& installedFonts() {
  static std::map<std::string, std::filesystem::path> found;
  static std::once_flag once;
  std::call_once(once, [] {
    std::set<std::string_view> wanted;
    for (const FaceFiles& f : faceFiles()) wanted.insert(f.names.begin(), f.names.end());
    for (const char* root : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
      std::error_code ec;
      auto it = std::filesystem::recursive_directory_iterator(
          root, std::filesystem::directory_options::skip_permission_denied, ec);
      for (; !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (!wanted.count(name) || !it->is_regular_file(ec)) continue;
        found.emplace(std::move(name), it->path());
      }
    }
  });
  return found;
}

// One code point: strong letters belong to a face; digits run left to right;
// "common" characters (blanks, punctuation, marks, joiners) take the face of
// the run they stand in.
struct CodePoint {
  bool common;
  bool digit;
  Face face;
};

bool in(char32_t cp, char32_t lo, char32_t hi) { return cp >= lo && cp <= hi; }

CodePoint classify(char32_t cp) {
  if (cp >= '0' && cp <= '9') return {false, true, Face::Latin};
  if (in(cp, 0x0660, 0x0669) || in(cp, 0x06F0, 0x06F9)) return {false, true, Face::Arabic};
  if (cp < 0x80) {
    bool letter = (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z');
    return {!letter, false, Face::Latin};
  }
  if (in(cp, 0x80, 0xBF) || cp == 0xD7 || cp == 0xF7) return {true, false, Face::Latin};
  if (in(cp, 0x0300, 0x036F) || in(cp, 0x2000, 0x206F) || in(cp, 0x20A0, 0x20CF) || in(cp, 0xFE00, 0xFE0F) ||
      in(cp, 0x2100, 0x2BFF) || cp == 0x25CC)
    return {true, false, Face::Latin};
  if (in(cp, 0x0590, 0x05FF) || in(cp, 0xFB1D, 0xFB4F)) return {false, false, Face::Hebrew};
  if (in(cp, 0x0600, 0x06FF) || in(cp, 0x0750, 0x077F) || in(cp, 0x0870, 0x08FF) || in(cp, 0xFB50, 0xFDFF) ||
      in(cp, 0xFE70, 0xFEFF))
    return {false, false, Face::Arabic};
  if (in(cp, 0x0900, 0x097F) || in(cp, 0xA8E0, 0xA8FF) || in(cp, 0x1CD0, 0x1CFF)) return {false, false, Face::Devanagari};
  if (in(cp, 0x0E00, 0x0E7F)) return {false, false, Face::Thai};
  if (in(cp, 0x1100, 0x11FF) || in(cp, 0x2E80, 0x2FDF) || in(cp, 0x3000, 0x9FFF) || in(cp, 0xA960, 0xA97F) ||
      in(cp, 0xAC00, 0xD7FF) || in(cp, 0xF900, 0xFAFF) || in(cp, 0xFE30, 0xFE4F) || in(cp, 0xFF00, 0xFFEF) ||
      in(cp, 0x20000, 0x3FFFF))
    return {false, false, Face::Cjk};
  if (in(cp, 0x1F000, 0x1FAFF)) return {false, false, Face::Symbols};
  return {false, false, Face::Latin};  // Latin extensions, Greek, Cyrillic and the rest NotoSans covers
}

bool rtlFace(Face f) { return f == Face::Arabic || f == Face::Hebrew; }

}  // namespace

// Decodes the code point at s[i] and moves i past it; a bad byte reads as U+FFFD.
char32_t nextCodePoint(std::string_view s, std::size_t& i) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char b = byte(i);
  int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
  if (len == 0 || i + len > s.size()) {
    ++i;
    return 0xFFFD;
  }
  char32_t cp = len == 1 ? b : b & (0x7F >> len);
  for (int k = 1; k < len; ++k) {
    unsigned char c = byte(i + k);
    if ((c & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  i += static_cast<std::size_t>(len);
  return cp;
}

const FaceInfo& faceInfo(Face face) {
  static std::array<FaceInfo, 8> infos;
  static std::once_flag once;
  std::call_once(once, [] {
    const auto& fonts = installedFonts();
    for (const FaceFiles& f : faceFiles()) {
      FaceInfo& info = infos[static_cast<std::size_t>(f.face)];
      info.script = f.script;
      info.rightToLeft = f.rightToLeft;
      for (const char* name : f.names) {
        if (auto it = fonts.find(name); it != fonts.end()) {
          info.file = it->second;
          break;
        }
      }
    }
  });
  return infos[static_cast<std::size_t>(face)];
}

std::vector<TextRun> splitRuns(std::string_view utf8) {
  std::vector<TextRun> runs;
  const bool rtlLine = rightToLeftLine(utf8);
  std::string common;  // common characters since the last letter (before the first: leading)
  for (std::size_t i = 0; i < utf8.size();) {
    std::size_t start = i;
    CodePoint c = classify(nextCodePoint(utf8, i));
    std::string_view bytes = utf8.substr(start, i - start);
    if (c.common) {
      common.append(bytes);
      continue;
    }
    bool rtl = rtlFace(c.face) && !c.digit;
    if (!runs.empty() && runs.back().face == c.face && runs.back().rightToLeft == rtl) {
      runs.back().text += common;
      runs.back().text.append(bytes);
    } else {
      // Blanks between runs of the two directions go with the run that has
      // the line's direction, so that they stand between the two runs as
      // drawn; other common characters stay with the run before them.
      std::string lead;
      if (!runs.empty()) {
        std::size_t blanks = common.size();
        // A sign just before a number belongs to the number.
        if (c.digit)
          while (blanks > 0 && (common[blanks - 1] == '+' || common[blanks - 1] == '-')) --blanks;
        if (rtl != runs.back().rightToLeft && rtl == rtlLine)
          while (blanks > 0 && common[blanks - 1] == ' ') --blanks;
        runs.back().text.append(common, 0, blanks);
        lead = common.substr(blanks);
      } else {
        lead = common;
      }
      runs.push_back({c.face, rtl, lead + std::string(bytes)});
    }
    common.clear();
  }
  if (!common.empty()) {
    if (runs.empty()) runs.push_back({Face::Latin, false, common});
    else runs.back().text += common;
  }
  return runs;
}

bool rightToLeftLine(std::string_view utf8) {
  for (std::size_t i = 0; i < utf8.size();) {
    CodePoint c = classify(nextCodePoint(utf8, i));
    if (!c.common && !c.digit) return rtlFace(c.face);
  }
  return false;
}

bool clingsToLetterBefore(char32_t cp) {
  return in(cp, 0x0300, 0x036F) || in(cp, 0x200B, 0x200F) || in(cp, 0xFE00, 0xFE0F) || cp == 0x20;
}

const char* shapingScript(Face face, std::string_view piece) {
  if (face == Face::Cjk) {
    for (std::size_t i = 0; i < piece.size();) {
      char32_t cp = nextCodePoint(piece, i);
      if (in(cp, 0x1100, 0x11FF) || in(cp, 0x3130, 0x318F) || in(cp, 0xAC00, 0xD7AF)) return "Hang";
    }
  }
  return faceInfo(face).script;
}

Face faceProviding(Face preferred, const std::function<bool(Face)>& provides) {
  if (provides(preferred)) return preferred;
  for (Face f : {Face::Latin, Face::Symbols, Face::Cjk, Face::Fallback, Face::Arabic, Face::Hebrew, Face::Devanagari,
                 Face::Thai})
    if (f != preferred && provides(f)) return f;
  return preferred;
}

std::vector<TextLine> layOutText(std::string_view utf8, TextShaper& shaper) {
  std::vector<TextLine> lines;
  for (std::size_t start = 0; start <= utf8.size();) {
    std::size_t nl = utf8.find('\n', start);
    std::string_view text = utf8.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    start = nl == std::string_view::npos ? utf8.size() + 1 : nl + 1;
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);

    TextLine line;
    const bool latin = shaper.latinLine(line.ascent, line.descent);
    const int latinHeight = latin ? line.ascent + line.descent : -1;
    std::vector<std::vector<TextShaper::Piece>> runPieces;
    for (const TextRun& run : splitRuns(text)) {
      // A run's code points its face lacks go to a face that has them.
      std::vector<std::pair<Face, std::string>> parts;
      for (std::size_t i = 0; i < run.text.size();) {
        std::size_t from = i;
        char32_t cp = nextCodePoint(run.text, i);
        Face f = !parts.empty() && clingsToLetterBefore(cp) ? parts.back().first : shaper.faceFor(run.face, cp);
        if (parts.empty() || parts.back().first != f) parts.emplace_back(f, std::string());
        parts.back().second.append(run.text, from, i - from);
      }
      std::vector<TextShaper::Piece> pieces;
      for (const auto& [face, part] : parts) {
        TextShaper::Piece p;
        if (!shaper.shape(face, part, run.rightToLeft, latinHeight, p)) continue;
        if (!latin) {
          line.ascent = std::max(line.ascent, p.ascent);
          line.descent = std::max(line.descent, p.descent);
        } else if (p.firstInk >= 0) {
          line.ascent = std::max(line.ascent, p.ascent - p.firstInk);
          line.descent = std::max(line.descent, p.lastInk + 1 - p.ascent);
        }
        pieces.push_back(p);
      }
      if (run.rightToLeft) std::reverse(pieces.begin(), pieces.end());
      runPieces.push_back(std::move(pieces));
    }
    if (rightToLeftLine(text)) std::reverse(runPieces.begin(), runPieces.end());
    for (auto& rp : runPieces)
      for (TextShaper::Piece& p : rp) {
        line.width += p.w;
        line.pieces.push_back(p);
      }
    lines.push_back(std::move(line));
  }
  return lines;
}

// ==== TextMeasurer ===============================================================

namespace {

// FreeType's 26.6 fixed point to whole pixels.
int floor26(long v) { return static_cast<int>((v & -64) / 64); }
int ceil26(long v) { return floor26(v + 63); }

// As the renderer loads glyphs: outlines without hinting.
constexpr FT_Int32 kLoadFlags = FT_LOAD_DEFAULT | FT_LOAD_NO_HINTING;

// A glyph's box at the face's size, as its bitmap would be placed.
struct GlyphBox {
  int left = 0, top = 0, width = 0, rows = 0;
};

// A glyph as drawn at the face's size: where its bitmap goes and the first
// and last of its rows that hold ink (-1 when none).
struct GlyphInk {
  int left = 0, top = 0, width = 0;
  int first = -1, last = -1;
};

// A font of CFF outlines (the CJK collection) read in place, through a
// private read-only mapping of its file. Opened from a stream, FreeType
// copies every local subroutine of such a font into its own memory (over
// 1 MiB for the CJK collection) and its character map, and HarfBuzz the
// tables it shapes with; read in place, only the pages they touch are
// resident. The kernel maps up to 16 neighbouring pages with each page first
// touched, so each page of the face's tables is kept a mapping of its own,
// and so are a glyph's program's pages just before the glyph is loaded: a
// touch brings in that page alone. The pages read are given back (they stay
// in the page cache) once the face is open, and after a piece shaped with it
// once the process has grown by a quarter of a MiB since they last were.
class MappedFont {
 public:
  MappedFont() = default;
  MappedFont(const MappedFont&) = delete;
  MappedFont& operator=(const MappedFont&) = delete;
  ~MappedFont() {
    if (base_) ::munmap(base_, size_);
    if (statm_ >= 0) ::close(statm_);
  }

  // Maps the file of fd when face `index` of it has CFF outlines that its
  // tables tell where they lie; false, with nothing left mapped, otherwise.
  bool open(int fd, std::size_t size, long index) {
    void* at = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (at == MAP_FAILED) return false;
    base_ = static_cast<unsigned char*>(at);
    size_ = size;
    page_ = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    std::vector<Table> tables;
    const Table* cff = nullptr;
    if (faceTables(index, tables))
      for (const Table& t : tables)
        if (t.tag == tag("CFF ")) cff = &t;
    if (!cff || !findCharStrings(*cff)) {
      ::munmap(base_, size_);
      base_ = nullptr;
      return false;
    }
    // Each page of the face's tables a mapping of its own, but for the
    // glyphs' programs, most of the file: a glyph's are split off as it loads.
    for (const Table& t : tables) {
      if (&t == cff) {
        splitPages(t.offset, charStringsData_);
        splitPages(charStringsEnd_, t.offset + t.length);
      } else {
        splitPages(t.offset, t.offset + t.length);
      }
    }
    loaded_.assign(charStringCount_, false);
    statm_ = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    drop();  // the pages read to find the tables
    return true;
  }

  const unsigned char* data() const { return base_; }
  std::size_t size() const { return size_; }

  // Before FreeType reads a glyph's program: its pages become a mapping of
  // their own, for the first kMostSplit glyphs (each costs the kernel a
  // mapping or two, and a process has a limited number).
  void beforeGlyph(unsigned glyph) {
    if (glyph >= charStringCount_ || loaded_[glyph] || split_ >= kMostSplit) return;
    loaded_[glyph] = true;
    ++split_;
    const unsigned char* at = base_ + charStringOffsets_ + static_cast<std::size_t>(glyph) * offSize_;
    std::size_t from = charStringsData_ - 1 + read(at, offSize_);
    std::size_t to = charStringsData_ - 1 + read(at + offSize_, offSize_);
    if (from < to && to <= charStringsEnd_) isolate(from, to);
  }

  // Takes the pages read out of the resident set.
  void drop() {
    ::madvise(base_, size_, MADV_DONTNEED);
    residentAtDrop_ = resident();
  }

  // Takes them out once the process has grown by kRegrowth since the last
  // time: pieces shaped one after another read mostly the same pages of the
  // tables, and giving them back after every piece would cost more than the
  // shaping (and read them all again).
  void dropWhenGrown() {
    long now = resident();
    if (now < 0 || residentAtDrop_ < 0 || now - residentAtDrop_ >= kRegrowth) drop();
  }

 private:
  struct Table {
    std::uint32_t tag;
    std::size_t offset, length;
  };

  static std::uint32_t tag(const char (&t)[5]) {
    return static_cast<std::uint32_t>(read(reinterpret_cast<const unsigned char*>(t), 4));
  }

  // A big-endian number of n bytes.
  static std::size_t read(const unsigned char* p, unsigned n) {
    std::size_t v = 0;
    for (unsigned i = 0; i < n; ++i) v = (v << 8) | p[i];
    return v;
  }
  bool has(std::size_t offset, std::size_t count) const { return offset <= size_ && count <= size_ - offset; }

  // The tables of face `index` of an OpenType file or collection.
  bool faceTables(long index, std::vector<Table>& out) const {
    std::size_t face = 0;
    if (!has(0, 12)) return false;
    if (read(base_, 4) == tag("ttcf")) {
      const auto i = static_cast<std::size_t>(index);
      if (index < 0 || i >= read(base_ + 8, 4) || !has(12 + 4 * i, 4)) return false;
      face = read(base_ + 12 + 4 * i, 4);
    }
    if (!has(face, 12)) return false;
    std::size_t count = read(base_ + face + 4, 2);
    if (!has(face + 12, 16 * count)) return false;
    for (std::size_t i = 0; i < count; ++i) {
      const unsigned char* r = base_ + face + 12 + 16 * i;
      Table t{static_cast<std::uint32_t>(read(r, 4)), read(r + 8, 4), read(r + 12, 4)};
      if (has(t.offset, t.length)) out.push_back(t);
    }
    return true;
  }

  // The end of the CFF INDEX at p, or 0 when it does not fit before `end`.
  std::size_t indexEnd(std::size_t p, std::size_t end) const {
    if (p + 3 > end) return p + 2 <= end && read(base_ + p, 2) == 0 ? p + 2 : 0;
    std::size_t count = read(base_ + p, 2);
    if (count == 0) return p + 2;
    unsigned off = base_[p + 2];
    std::size_t offsets = p + 3, data = offsets + (count + 1) * off;
    if (off < 1 || off > 4 || data > end) return 0;
    std::size_t last = data - 1 + read(base_ + offsets + count * off, off);
    return last <= end ? last : 0;
  }

  // Where the CFF table's CharStrings INDEX keeps its offsets and programs,
  // from the first Top DICT.
  bool findCharStrings(const Table& cff) {
    const std::size_t start = cff.offset, end = start + cff.length;
    if (cff.length < 4 || base_[start] != 1) return false;  // CFF version 1
    std::size_t names = start + base_[start + 2];
    std::size_t tops = indexEnd(names, end);
    if (!tops || tops + 3 > end || read(base_ + tops, 2) == 0) return false;
    unsigned off = base_[tops + 2];
    if (off < 1 || off > 4 || tops + 3 + 2 * off > end) return false;
    std::size_t data = tops + 3 + (read(base_ + tops, 2) + 1) * off - 1;
    std::size_t p = data + read(base_ + tops + 3, off), q = data + read(base_ + tops + 3 + off, off);
    if (q > end || p > q) return false;
    std::size_t charStrings = 0;
    std::vector<long> operands;
    while (p < q) {
      unsigned b = base_[p];
      if (b == 28 || b == 29) {  // a 16- or 32-bit integer
        unsigned n = b == 28 ? 2 : 4;
        if (p + 1 + n > q) return false;
        std::size_t v = read(base_ + p + 1, n);
        operands.push_back(n == 2 ? static_cast<std::int16_t>(v) : static_cast<std::int32_t>(v));
        p += 1 + n;
      } else if (b == 30) {  // a real: nibbles up to an 0xf
        for (++p; p < q && (base_[p] & 0x0f) != 0x0f && (base_[p] >> 4) != 0x0f;) ++p;
        ++p;
        operands.push_back(0);
      } else if (b >= 32 && b <= 246) {
        operands.push_back(static_cast<long>(b) - 139);
        ++p;
      } else if (b >= 247 && b <= 254) {
        if (p + 2 > q) return false;
        long v = (static_cast<long>(b & 3) << 8) + base_[p + 1] + 108;
        operands.push_back(b <= 250 ? v : -v);
        p += 2;
      } else if (b <= 21) {  // an operator
        if (b == 17 && !operands.empty() && operands.back() > 0)
          charStrings = static_cast<std::size_t>(operands.back());
        p += b == 12 ? 2 : 1;
        operands.clear();
      } else {
        return false;
      }
    }
    if (charStrings == 0 || start + charStrings + 3 > end) return false;
    std::size_t at = start + charStrings;
    charStringCount_ = static_cast<unsigned>(read(base_ + at, 2));
    offSize_ = base_[at + 2];
    charStringOffsets_ = at + 3;
    charStringsData_ = charStringOffsets_ + (charStringCount_ + 1) * offSize_;
    charStringsEnd_ = indexEnd(at, end);
    return charStringCount_ > 0 && offSize_ >= 1 && offSize_ <= 4 && charStringsEnd_ >= charStringsData_;
  }

  // Each page of [from, to) a mapping of its own: every other one, and the
  // last, marked as read at random, so that no page merges with a neighbour
  // (at most the last two, with each other).
  void splitPages(std::size_t from, std::size_t to) {
    if (from >= to) return;
    const std::size_t first = from / page_, last = (to - 1) / page_;
    for (std::size_t p = first; p <= last; p += 2) ::madvise(base_ + p * page_, page_, MADV_RANDOM);
    if ((last - first) % 2) ::madvise(base_ + last * page_, page_, MADV_RANDOM);
  }

  // The pages of [from, to) one mapping apart from their neighbours.
  void isolate(std::size_t from, std::size_t to) {
    std::size_t first = from / page_ * page_, last = (to + page_ - 1) / page_ * page_;
    ::madvise(base_ + first, std::min(last, size_) - first, MADV_RANDOM);
  }

  // The process's resident size in bytes, -1 when it cannot be read.
  long resident() const {
    char text[64];
    ssize_t n = statm_ < 0 ? -1 : ::pread(statm_, text, sizeof text - 1, 0);
    if (n <= 0) return -1;
    text[n] = 0;
    const char* p = std::strchr(text, ' ');
    return p ? std::strtol(p + 1, nullptr, 10) * static_cast<long>(page_) : -1;
  }

  static constexpr long kRegrowth = 256 * 1024;
  static constexpr unsigned kMostSplit = 1024;
  unsigned char* base_ = nullptr;
  int statm_ = -1;  // /proc/self/statm, for the resident size
  long residentAtDrop_ = -1;
  std::size_t size_ = 0, page_ = 4096;
  unsigned charStringCount_ = 0, offSize_ = 0;
  std::size_t charStringOffsets_ = 0, charStringsData_ = 0, charStringsEnd_ = 0;
  std::vector<bool> loaded_;  // the glyphs whose programs are split off
  unsigned split_ = 0;        // how many
};

// One face opened on FreeType with its HarfBuzz font, at one size at a time.
struct OpenFace {
  FT_Face face = nullptr;
  hb_font_t* hb = nullptr;
  int size = 0;
  int ascent = 0, descent = 0, height = 0;  // descent negative, as the font gives it
  std::unordered_map<unsigned, GlyphBox> boxes;  // at this size
  std::unordered_map<unsigned, GlyphInk> inks;    // at this size

  FT_StreamRec stream{};
  int fd = -1;
  std::unique_ptr<MappedFont> mapped;  // a font read in place, else read through `stream`

  ~OpenFace() {
    if (hb) hb_font_destroy(hb);
    if (face) FT_Done_Face(face);
    if (fd >= 0) ::close(fd);
  }

  // FreeType reads the other fonts through this, a piece at a time, into its
  // own buffers: a small font's tables are read once and kept.
  static unsigned long readAt(FT_Stream s, unsigned long offset, unsigned char* buffer, unsigned long count) {
    if (count == 0) return 0;  // a seek: FreeType has checked the offset against the size
    ssize_t n = ::pread(static_cast<int>(s->descriptor.value), buffer, count, static_cast<off_t>(offset));
    return n < 0 ? 0 : static_cast<unsigned long>(n);
  }

  bool open(FT_Library library, const FaceInfo& info) {
    if (info.file.empty() || (fd = ::open(info.file.c_str(), O_RDONLY | O_CLOEXEC)) < 0) return false;
    struct stat st;
    if (::fstat(fd, &st) != 0 || st.st_size <= 0) return false;
    FT_Open_Args args{};
    if (auto m = std::make_unique<MappedFont>(); m->open(fd, static_cast<std::size_t>(st.st_size), info.index)) {
      mapped = std::move(m);
      args.flags = FT_OPEN_MEMORY;
      args.memory_base = mapped->data();
      args.memory_size = static_cast<FT_Long>(mapped->size());
    } else {
      stream.descriptor.value = fd;
      stream.size = static_cast<unsigned long>(st.st_size);
      stream.read = &readAt;
      args.flags = FT_OPEN_STREAM;
      args.stream = &stream;
    }
    if (FT_Open_Face(library, &args, info.index, &face) != 0) {
      face = nullptr;
      return false;
    }
    // The Unicode character map the renderer's font library picks: full
    // Unicode first, else the Basic Multilingual Plane or the symbol map.
    FT_CharMap found = nullptr;
    for (int i = 0; i < face->num_charmaps && !found; ++i)
      if (face->charmaps[i]->platform_id == 3 && face->charmaps[i]->encoding_id == 10) found = face->charmaps[i];
    for (int i = 0; i < face->num_charmaps && !found; ++i) {
      FT_CharMap c = face->charmaps[i];
      if ((c->platform_id == 3 && (c->encoding_id == 1 || c->encoding_id == 0)) ||
          (c->platform_id == 2 && c->encoding_id == 1) || c->platform_id == 0)
        found = c;
    }
    if (found) FT_Set_Charmap(face, found);
    hb = hb_ft_font_create(face, nullptr);
    hb_ft_font_set_load_flags(hb, kLoadFlags);
    if (mapped) mapped->drop();  // what opening it read: the charmaps checked, the subroutines' offsets
    return true;
  }

  bool sizeTo(int px) {
    if (px == size) return true;
    if (!FT_IS_SCALABLE(face) || FT_Set_Char_Size(face, 0, px * 64, 0, 0) != 0) return false;
    size = px;
    FT_Fixed scale = face->size->metrics.y_scale;
    ascent = ceil26(FT_MulFix(face->ascender, scale));
    descent = ceil26(FT_MulFix(face->descender, scale));
    height = ceil26(FT_MulFix(face->ascender - face->descender, scale));
    boxes.clear();
    inks.clear();
    hb_ft_font_changed(hb);
    return true;
  }

  const GlyphBox* box(unsigned glyph) {
    auto it = boxes.find(glyph);
    if (it != boxes.end()) return &it->second;
    if (mapped) mapped->beforeGlyph(glyph);
    if (FT_Load_Glyph(face, glyph, kLoadFlags) != 0) return nullptr;
    FT_GlyphSlot slot = face->glyph;
    GlyphBox b{slot->bitmap_left, slot->bitmap_top, static_cast<int>(slot->bitmap.width),
               static_cast<int>(slot->bitmap.rows)};
    if (b.left == 0 && b.top == 0 && b.rows == 0 && b.width == 0) {
      // No bitmap placed for it: the box from the outline's metrics.
      const FT_Glyph_Metrics& m = slot->metrics;
      int minx = floor26(m.horiBearingX), maxx = ceil26(m.horiBearingX + m.width);
      int maxy = floor26(m.horiBearingY), miny = maxy - ceil26(m.height);
      b = {minx, maxy, maxx - minx, maxy - miny};
    }
    return &boxes.emplace(glyph, b).first->second;
  }

  // The glyph loaded and rendered to a bitmap in the face's slot; nullptr when it cannot be.
  FT_GlyphSlot drawn(unsigned glyph) {
    if (mapped) mapped->beforeGlyph(glyph);
    if (FT_Load_Glyph(face, glyph, kLoadFlags | FT_LOAD_COLOR) != 0) return nullptr;
    FT_GlyphSlot slot = face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return nullptr;
    return slot;
  }

  const GlyphInk* ink(unsigned glyph) {
    auto it = inks.find(glyph);
    if (it != inks.end()) return &it->second;
    FT_GlyphSlot slot = drawn(glyph);
    if (!slot) return nullptr;
    const FT_Bitmap& bm = slot->bitmap;
    GlyphInk ink{slot->bitmap_left, slot->bitmap_top, static_cast<int>(bm.width)};
    for (int r = 0; bm.width > 0 && r < static_cast<int>(bm.rows); ++r)
      if (inked(bm, r)) {
        if (ink.first < 0) ink.first = r;
        ink.last = r;
      }
    return &inks.emplace(glyph, ink).first->second;
  }

  // The first and last rows, offset by dy, that hold ink in the columns
  // [from, to) of a glyph's bitmap: for one that its box cuts.
  void inkedRows(unsigned glyph, int from, int to, int dy, int& first, int& last) {
    first = last = -1;
    FT_GlyphSlot slot = drawn(glyph);
    if (!slot) return;
    for (int r = 0; r < static_cast<int>(slot->bitmap.rows); ++r)
      if (inked(slot->bitmap, r, from, to)) {
        if (first < 0) first = dy + r;
        last = dy + r;
      }
  }

  // Whether row r of a glyph's bitmap holds ink in the columns [from, to).
  static bool inked(const FT_Bitmap& bm, int r, int from = 0, int to = INT_MAX) {
    const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(r) * bm.pitch;
    for (int c = std::max(0, from); c < std::min(to, static_cast<int>(bm.width)); ++c) {
      switch (bm.pixel_mode) {
        case FT_PIXEL_MODE_MONO:
          if (row[c >> 3] & (0x80 >> (c & 7))) return true;
          break;
        case FT_PIXEL_MODE_GRAY2:
          if ((row[c >> 2] << (2 * (c & 3))) & 0xA0) return true;
          break;
        case FT_PIXEL_MODE_GRAY4:
          if ((row[c >> 1] << (4 * (c & 1))) & 0xF0) return true;
          break;
        case FT_PIXEL_MODE_BGRA:
          if (row[4 * c + 3]) return true;
          break;
        default:
          if (row[c]) return true;
      }
    }
    return false;
  }
};

}  // namespace

struct TextMeasurer::Impl : TextShaper {
  FT_Library library = nullptr;
  std::array<std::unique_ptr<OpenFace>, 8> faces;
  std::array<bool, 8> missing{};  // not installed, or it would not open
  int px = 0;
  hb_buffer_t* buffer = nullptr;

  Impl() : buffer(hb_buffer_create()) {
    if (FT_Init_FreeType(&library) != 0) library = nullptr;
  }
  ~Impl() {
    hb_buffer_destroy(buffer);
    for (auto& f : faces) f.reset();
    if (library) FT_Done_FreeType(library);
  }

  OpenFace* opened(Face face) {
    auto i = static_cast<std::size_t>(face);
    if (faces[i] || missing[i] || !library) return faces[i].get();
    auto f = std::make_unique<OpenFace>();
    if (!f->open(library, faceInfo(face))) {
      missing[i] = true;
      return nullptr;
    }
    faces[i] = std::move(f);
    return faces[i].get();
  }

  OpenFace* at(Face face) {
    OpenFace* f = opened(face);
    return f && f->sizeTo(px) ? f : nullptr;
  }

  bool latinLine(int& ascent, int& descent) override {
    OpenFace* f = at(Face::Latin);
    if (!f) return false;
    ascent = f->ascent;
    descent = -f->descent;
    return true;
  }

  Face faceFor(Face preferred, char32_t cp) override {
    return faceProviding(preferred, [&](Face f) {
      OpenFace* o = opened(f);
      return o && FT_Get_Char_Index(o->face, cp) != 0;
    });
  }

  bool shape(Face face, const std::string& piece, bool rightToLeft, int latinHeight, Piece& out) override {
    OpenFace* f = at(face);
    if (!f) return false;
    bool shaped = shapeOn(f, face, piece, rightToLeft, latinHeight, out);
    if (f->mapped) f->mapped->dropWhenGrown();
    return shaped;
  }

  bool shapeOn(OpenFace* f, Face face, const std::string& piece, bool rightToLeft, int latinHeight, Piece& out) {
    hb_buffer_clear_contents(buffer);
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    const char* tag = shapingScript(face, piece);
    hb_buffer_set_script(buffer, static_cast<hb_script_t>(HB_TAG(tag[0], tag[1], tag[2], tag[3])));
    hb_buffer_add_utf8(buffer, piece.c_str(), -1, 0, -1);
    hb_shape(f->hb, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
    // Pen positions in 26.6, the baseline an ascent below the top; the box
    // holds every glyph's bitmap and the pen's end.
    struct Placed {
      unsigned glyph;
      int x, y;  // whole pixels: where the glyph's origin falls
    };
    std::vector<Placed> placed;
    placed.reserve(count);
    long x = 0, y = 0;
    int minx = 0, maxx = 0, miny = 0, maxy = f->height;
    for (unsigned g = 0; g < count; ++g) {
      const GlyphBox* b = f->box(info[g].codepoint);
      if (!b) return false;
      long px26 = x + pos[g].x_offset, py26 = y + 64L * f->ascent - pos[g].y_offset;
      x += pos[g].x_advance;
      y += pos[g].y_advance;
      int gx = floor26(px26) + b->left, gy = floor26(py26) - b->top;
      minx = std::min(minx, gx);
      maxx = std::max(maxx, gx + b->width);
      miny = std::min(miny, gy);
      maxy = std::max(maxy, gy + b->rows);
      placed.push_back({info[g].codepoint, floor26(px26), floor26(py26)});
    }
    maxx = std::max(maxx, floor26(x));
    out.w = maxx - minx;
    out.h = maxy - miny;
    out.ascent = f->ascent;
    out.descent = -f->descent;
    if (out.w <= 0) return false;
    if (latinHeight < 0 || (face == Face::Latin && out.h <= latinHeight)) return true;
    // The rows its drawing inks: each glyph drawn where it goes, inside the
    // piece's box (which holds every glyph's bitmap).
    const int xstart = minx < 0 ? -minx : 0, ystart = miny < 0 ? -miny : 0;
    for (const Placed& p : placed) {
      const GlyphInk* ink = f->ink(p.glyph);
      if (!ink || ink->first < 0) continue;
      int gx = xstart + p.x + ink->left, gy = ystart + p.y - ink->top;
      int first = gy + ink->first, last = gy + ink->last;
      if (gx < 0 || gx + ink->width > out.w) f->inkedRows(p.glyph, std::max(0, -gx), out.w - gx, gy, first, last);
      first = std::max(0, first);
      last = std::min(out.h - 1, last);
      if (first > last) continue;
      if (out.firstInk < 0 || first < out.firstInk) out.firstInk = first;
      out.lastInk = std::max(out.lastInk, last);
    }
    return true;
  }
};

TextMeasurer::TextMeasurer() : impl_(std::make_unique<Impl>()) {}

TextMeasurer::~TextMeasurer() = default;

bool TextMeasurer::measure(std::string_view utf8, int pixelSize, int& w, int& h) {
  impl_->px = std::clamp(pixelSize, 1, 1024);
  int width = 0, height = 0;
  bool any = false;
  for (const TextLine& l : layOutText(utf8, *impl_)) {
    width = std::max(width, l.width);
    height += l.ascent + l.descent;
    any = any || !l.pieces.empty();
  }
  w = any ? std::max(width, 1) : 0;
  h = any ? std::max(height, 1) : 0;
  return any;
}

void TextMeasurer::release() {
  for (std::size_t f = 0; f < impl_->faces.size(); ++f)
    if (f != static_cast<std::size_t>(Face::Latin)) impl_->faces[f].reset();  // Latin: wanted by nearly every text
}

}  // namespace platform
