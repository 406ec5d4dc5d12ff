#include "platform/fonts.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <array>
#include <climits>
#include <map>
#include <mutex>
#include <set>
#include <unordered_map>

#include <fcntl.h>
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

  ~OpenFace() {
    if (hb) hb_font_destroy(hb);
    if (face) FT_Done_Face(face);
    if (fd >= 0) ::close(fd);
  }

  // FreeType reads the file through this, a piece at a time: what it reads
  // lands in its own buffers, and no page of a large collection (the CJK
  // face) is mapped into the process.
  static unsigned long readAt(FT_Stream s, unsigned long offset, unsigned char* buffer, unsigned long count) {
    if (count == 0) return 0;  // a seek: FreeType has checked the offset against the size
    ssize_t n = ::pread(static_cast<int>(s->descriptor.value), buffer, count, static_cast<off_t>(offset));
    return n < 0 ? 0 : static_cast<unsigned long>(n);
  }

  bool open(FT_Library library, const FaceInfo& info) {
    if (info.file.empty() || (fd = ::open(info.file.c_str(), O_RDONLY | O_CLOEXEC)) < 0) return false;
    struct stat st;
    if (::fstat(fd, &st) != 0 || st.st_size <= 0) return false;
    stream.descriptor.value = fd;
    stream.size = static_cast<unsigned long>(st.st_size);
    stream.read = &readAt;
    FT_Open_Args args{};
    args.flags = FT_OPEN_STREAM;
    args.stream = &stream;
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

  const GlyphInk* ink(unsigned glyph) {
    auto it = inks.find(glyph);
    if (it != inks.end()) return &it->second;
    if (FT_Load_Glyph(face, glyph, kLoadFlags | FT_LOAD_COLOR) != 0) return nullptr;
    FT_GlyphSlot slot = face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return nullptr;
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
    if (FT_Load_Glyph(face, glyph, kLoadFlags | FT_LOAD_COLOR) != 0) return;
    FT_GlyphSlot slot = face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return;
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
