#include "platform/render.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <map>
#include <optional>
#include <cstring>
#include <system_error>
#include <thread>
#include <tuple>
#include <vector>

#include "platform/art.hpp"
#include "platform/display.hpp"
#include "platform/frontend.hpp"
#include "platform/storage.hpp"

namespace platform {

// ==== TextRenderer ================================================================

// A few open fonts per face, each at one size, the least used one set to a
// new size when all are taken: an open font keeps the glyphs of its size,
// and holds its own copy of the face's tables, large for the CJK face,
// which therefore has one font set to each size in turn.
struct TextRenderer::Impl {
  struct Open {
    TTF_Font* font = nullptr;
    int size = 0;
    uint64_t used = 0;
  };
  std::array<std::vector<Open>, 8> fonts;
  std::array<bool, 8> missing{};  // no such font, or it would not open
  uint64_t uses = 0;
  bool initialised = false;

  static std::size_t sizesKept(Face face) { return face == Face::Cjk ? 1 : 3; }

  ~Impl() {
    for (auto& open : fonts)
      for (Open& o : open) TTF_CloseFont(o.font);
    if (initialised) TTF_Quit();
  }

  TTF_Font* at(Face face, int pixelSize, bool anySize) {
    auto f = static_cast<std::size_t>(face);
    std::vector<Open>& open = fonts[f];
    if (anySize && !open.empty()) return open.front().font;
    for (Open& o : open)
      if (o.size == pixelSize) {
        o.used = ++uses;
        return o.font;
      }
    if (missing[f]) return nullptr;
    if (open.size() < sizesKept(face)) {
      const FaceInfo& info = faceInfo(face);
      TTF_Font* font = info.file.empty() ? nullptr : TTF_OpenFontIndex(info.file.c_str(), pixelSize, info.index);
      if (!font) {
        missing[f] = open.empty();
        return open.empty() ? nullptr : open.front().font;
      }
      // Unhinted outlines, as the art was drawn: the same shapes at every
      // size, and none of the font's hinting programs to run per glyph.
      TTF_SetFontHinting(font, TTF_HINTING_NONE);
      open.push_back({font, pixelSize, ++uses});
      return font;
    }
    Open& oldest = *std::min_element(open.begin(), open.end(), [](const Open& a, const Open& b) { return a.used < b.used; });
    if (TTF_SetFontSize(oldest.font, pixelSize) == 0) oldest.size = pixelSize;
    oldest.used = ++uses;
    return oldest.font;
  }
};

TextRenderer::TextRenderer() : impl_(std::make_unique<Impl>()) { impl_->initialised = TTF_Init() == 0; }

TextRenderer::~TextRenderer() = default;

void TextRenderer::release() {
  TextMeasurer::release();
  for (std::size_t f = 0; f < impl_->fonts.size(); ++f) {
    if (f == static_cast<std::size_t>(Face::Latin)) continue;  // wanted by nearly every text
    for (Impl::Open& o : impl_->fonts[f]) TTF_CloseFont(o.font);
    impl_->fonts[f].clear();
  }
}

TTF_Font* TextRenderer::font(Face face, int pixelSize) {
  if (!impl_->initialised) return nullptr;
  return impl_->at(face, std::clamp(pixelSize, 1, 1024), false);
}

Face TextRenderer::faceWithGlyph(Face preferred, char32_t cp) {
  // Whether a face has a glyph does not depend on its size: asked at the
  // size the font has, so that the probe does not resize it.
  return faceProviding(preferred, [&](Face f) {
    if (!impl_->initialised) return false;
    TTF_Font* font = impl_->at(f, 16, true);
    return font && TTF_GlyphIsProvided32(font, cp);
  });
}

namespace {

// The first and last rows of a rendered piece that hold ink; {-1, -1} when none.
std::pair<int, int> inkedRows(SDL_Surface* s) {
  int first = -1, last = -1;
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      if ((row[x] >> 24) != 0) {
        if (first < 0) first = y;
        last = y;
        break;
      }
    }
  }
  SDL_UnlockSurface(s);
  return {first, last};
}

SDL_Surface* newArgb(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32, SDL_PIXELFORMAT_ARGB8888);
  if (s) SDL_FillRect(s, nullptr, 0);
  return s;
}

// Shapes the pieces of a line with SDL2_ttf, drawing each (white on clear).
struct DrawingShaper : TextShaper {
  TextRenderer& text;
  int px;
  DrawingShaper(TextRenderer& t, int size) : text(t), px(size) {}

  bool latinLine(int& ascent, int& descent) override {
    TTF_Font* latin = text.font(Face::Latin, px);
    if (!latin) return false;
    ascent = TTF_FontAscent(latin);
    descent = -TTF_FontDescent(latin);
    return true;
  }
  Face faceFor(Face preferred, char32_t cp) override { return text.faceWithGlyph(preferred, cp); }
  bool shape(Face face, const std::string& piece, bool rightToLeft, int, Piece& out) override {
    TTF_Font* font = text.font(face, px);
    if (!font) return false;
    TTF_SetFontScriptName(font, shapingScript(face, piece));
    TTF_SetFontDirection(font, rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, piece.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return false;
    out.w = s->w;
    out.h = s->h;
    out.ascent = TTF_FontAscent(font);
    out.descent = -TTF_FontDescent(font);
    std::tie(out.firstInk, out.lastInk) = inkedRows(s);
    out.drawn = s;
    return true;
  }
};

}  // namespace

SDL_Surface* TextRenderer::render(std::string_view utf8, int pixelSize) {
  DrawingShaper shaper(*this, pixelSize);
  std::vector<TextLine> lines = layOutText(utf8, shaper);
  int width = 0, height = 0;
  bool any = false;
  for (const TextLine& l : lines) {
    width = std::max(width, l.width);
    height += l.ascent + l.descent;
    any = any || !l.pieces.empty();
  }
  SDL_Surface* out = any ? newArgb(width, height) : nullptr;
  int y = 0;
  for (TextLine& l : lines) {
    int x = (width - l.width) / 2;
    for (TextShaper::Piece& p : l.pieces) {
      auto* piece = static_cast<SDL_Surface*>(p.drawn);
      if (out) {
        SDL_SetSurfaceBlendMode(piece, SDL_BLENDMODE_NONE);
        // Only the piece's rows inside the line's box: it is copied, not
        // blended, so rows beyond it would blank the neighbouring lines.
        int above = p.ascent - l.ascent;  // rows of the piece above the box
        SDL_Rect src{0, std::max(0, above), piece->w, 0};
        src.h = std::min(piece->h - src.y, l.ascent + l.descent - std::max(0, -above));
        SDL_Rect dst{x, y + std::max(0, -above), src.w, src.h};
        if (src.h > 0) SDL_BlitSurface(piece, &src, out, &dst);
      }
      x += piece->w;
      SDL_FreeSurface(piece);
    }
    y += l.ascent + l.descent;
  }
  return out;
}

// ==== Renderer ======================================================================

namespace {

constexpr double kCaptionSize = 13;  // stage pixels
constexpr int kEvictAfterFrames = 48;
constexpr std::size_t kMaxTextures = 512;
// Opaque fills smaller than this (in output pixels) are not looked for over others.
constexpr int kMinCover = 32 * 32;

uint8_t channel(uint32_t rgb, int shift) { return static_cast<uint8_t>((rgb >> shift) & 0xFF); }
uint8_t alphaByte(double a) { return static_cast<uint8_t>(std::lround(std::clamp(a, 0.0, 1.0) * 255)); }

bool axisAligned(const Matrix& m) { return std::abs(m.b) < 1e-9 && std::abs(m.c) < 1e-9; }

// Pixel edges of a box in output space, rounded so that neighbours tile.
SDL_Rect pixels(const Rect& r) {
  int l = static_cast<int>(std::lround(r.x)), t = static_cast<int>(std::lround(r.y));
  int rr = static_cast<int>(std::lround(r.right())), b = static_cast<int>(std::lround(r.bottom()));
  return {l, t, std::max(0, rr - l), std::max(0, b - t)};
}

SDL_Rect meet(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect out{0, 0, 0, 0};
  if (!SDL_IntersectRect(&a, &b, &out)) return {a.x, a.y, 0, 0};
  return out;
}

}  // namespace

SDL_Surface* rasterisePicture(const Picture& picture, int w, int h) {
  if (picture.bytes.empty() || w <= 0 || h <= 0) return nullptr;
  auto open = [&] { return SDL_RWFromConstMem(picture.bytes.data(), static_cast<int>(picture.bytes.size())); };
  // The SVG loader leaves its source open: it is closed here.
  auto loadSvg = [&](int width, int height) -> SDL_Surface* {
    SDL_RWops* src = open();
    if (!src) return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(src, width, height);
    SDL_RWclose(src);
    return surface;
  };
  SDL_Surface* raw = nullptr;
  if (picture.svg()) {
    // As wide as the box; as high as the box when that is too tall.
    raw = loadSvg(w, 0);
    if (raw && raw->h > h) {
      SDL_FreeSurface(raw);
      raw = loadSvg(0, h);
    }
  } else {
    raw = IMG_Load_RW(open(), 1);
  }
  if (!raw) return nullptr;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  if (!argb || picture.svg()) return argb;
  // A bitmap scaled to the size it is drawn at.
  Rect fit = pictureIn(Rect{0, 0, static_cast<double>(w), static_cast<double>(h)}, argb->w, argb->h);
  int fw = std::max(1, static_cast<int>(std::lround(fit.w))), fh = std::max(1, static_cast<int>(std::lround(fit.h)));
  if (fw == argb->w && fh == argb->h) return argb;
  SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, fw, fh, 32, SDL_PIXELFORMAT_ARGB8888);
  if (scaled) {
    SDL_SetSurfaceBlendMode(argb, SDL_BLENDMODE_NONE);
    SDL_Rect to{0, 0, fw, fh};
    if (SDL_BlitScaled(argb, nullptr, scaled, &to) != 0) {
      SDL_FreeSurface(scaled);
      scaled = nullptr;
    }
  }
  SDL_FreeSurface(argb);
  return scaled;
}

struct Renderer::Impl {
  SDL_Renderer* r = nullptr;
  SDL_Surface* surface = nullptr;  // owned, offscreen only
  bool ownsRenderer = false;
  std::string error;
  TextRenderer text;

  struct Cached {
    SDL_Texture* texture;
    int w, h;
    uint64_t used;
  };
  // By text (or a picture's key), size and colour.
  using Key = std::tuple<std::string, int, uint32_t>;
  std::map<Key, Cached> textures;
  uint64_t frame = 0;
  int outW = 0, outH = 0;
  double sx = 1, sy = 1;  // output pixels per stage pixel
  std::optional<SDL_Rect> clip;
  std::vector<SDL_Rect> captions;  // placed this frame
  bool captionsOn = false;         // the stage's debug drawing
  // The object being dragged is drawn last, above everything and unclipped,
  // so that it follows the pointer out of the strip it came from.
  const DisplayObject* dragged = nullptr;
  struct Deferred {
    const DisplayObject* o;
    Matrix parent;
    double alpha;
  };
  std::optional<Deferred> deferred;

  // Each draw walks the display list twice. The first walk (probing) draws
  // nothing: it counts the drawing steps, folds what each would draw into a
  // fingerprint of the frame and notes the opaque axis-aligned fills. The
  // second walk draws, skipping the steps a later opaque fill paints over.
  struct Cover {
    int step;
    SDL_Rect area;
  };
  bool probing = false;
  int step = 0;
  uint64_t print = 0;
  std::vector<Cover> covers;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  bool drawn = false;  // a frame has been drawn since the output was made

  template <typename... T>
  void mix(const T&... values) {
    auto one = [&](const auto& v) {
      const auto* bytes = reinterpret_cast<const unsigned char*>(&v);
      for (std::size_t i = 0; i < sizeof(v); ++i) print = (print ^ bytes[i]) * 0x100000001b3ULL;
    };
    (one(values), ...);
  }
  void mix(const std::string& s) {
    mix(s.size());
    for (char c : s) mix(c);
  }
  void mixClip() {
    SDL_Rect none{-1, -1, -1, -1};
    mix(clip ? *clip : none);
  }

  // The output pixels a step touches: area within the clip.
  SDL_Rect within(SDL_Rect area) const {
    SDL_Rect whole{0, 0, outW, outH};
    return meet(meet(area, whole), clip ? *clip : whole);
  }

  // Whether an opaque fill drawn after this step paints every pixel of area.
  bool covered(int at, const SDL_Rect& area) const {
    if (area.w <= 0 || area.h <= 0) return true;
    return std::any_of(covers.begin(), covers.end(), [&](const Cover& c) { return c.step > at && contains(c.area, area); });
  }

  // Where the offscreen output is known to hold one colour (but for its
  // holes, where other things were drawn), and which.
  struct Flat {
    SDL_Rect area;
    uint32_t pixel;
    std::vector<SDL_Rect> holes;
  };
  static constexpr std::size_t kMaxHoles = 16;
  std::optional<Flat> flat;

  // Something else than one colour drawn over area.
  void spoil(const SDL_Rect& area) {
    SDL_Rect hole;
    if (!flat || !SDL_IntersectRect(&flat->area, &area, &hole)) return;
    if (flat->holes.size() >= kMaxHoles) flat.reset();
    else flat->holes.push_back(hole);
  }

  // Whether a step other than a fill is drawn over area (it is unless covered).
  bool drawing(int at, const SDL_Rect& area) {
    if (covered(at, area)) return false;
    spoil(area);
    return true;
  }

  // Area less the later opaque fill that covers most of it, when that is at
  // least half of it (a smaller cut would spoil more than it saves): up to
  // four bands into parts, their count returned.
  int uncovered(int at, const SDL_Rect& area, SDL_Rect* parts) const {
    SDL_Rect best{0, 0, 0, 0};
    for (const Cover& c : covers) {
      SDL_Rect cut;
      if (c.step > at && SDL_IntersectRect(&c.area, &area, &cut) && cut.w * cut.h > best.w * best.h) best = cut;
    }
    if (best.w <= 0 || best.h <= 0 || 2 * best.w * best.h < area.w * area.h) {
      parts[0] = area;
      return 1;
    }
    SDL_Rect bands[4] = {{area.x, area.y, area.w, best.y - area.y},
                         {area.x, best.y + best.h, area.w, area.y + area.h - best.y - best.h},
                         {area.x, best.y, best.x - area.x, best.h},
                         {best.x + best.w, best.y, area.x + area.w - best.x - best.w, best.h}};
    int n = 0;
    for (const SDL_Rect& b : bands)
      if (b.w > 0 && b.h > 0) parts[n++] = b;
    return n;
  }

  // A fill of the offscreen surface, whose pixels the renderer knows: what a
  // later opaque fill covers is left out, a translucent fill over one flat
  // colour is that colour blended once and filled, and other translucent
  // fills are blended in place (as SDL's software renderer would, faster).
  void fillOffscreen(int at, const SDL_Rect& area, uint32_t rgb, uint8_t alpha) {
    SDL_Rect parts[4];
    int n = uncovered(at, area, parts);
    if (alpha == 255) {
      uint32_t pixel = 0xFF000000u | (rgb & 0xFFFFFFu);
      SDL_RenderFlush(r);  // what was queued before goes under it
      fillSurface(parts, n, pixel);
      bool partial = n != 1 || !SDL_RectEquals(&parts[0], &area);
      if (flat && contains(flat->area, area) &&
          2 * static_cast<int64_t>(area.w) * area.h < static_cast<int64_t>(flat->area.w) * flat->area.h) {
        // A smaller fill on the flat colour: the colour stays known around
        // it (a panel's first button does not forget the panel).
        if (pixel != flat->pixel) spoil(area);
        return;
      }
      flat = Flat{area, pixel, {}};
      // What was left out holds what lay there before.
      if (partial) spoil(cutOut(area, parts, n));
      return;
    }
    Blend b(rgb, alpha);
    SDL_RenderFlush(r);  // what was queued before goes under it
    if (!flat || !contains(flat->area, area)) {
      spoil(area);
      for (int i = 0; i < n; ++i) blendInto(parts[i], b);
      return;
    }
    // Over one colour: the holes copied aside and blended there, the colour
    // blended once and filled, the holes put back.
    std::vector<SDL_Rect> holes;
    std::vector<std::vector<uint32_t>> kept;
    for (const SDL_Rect& h : flat->holes) {
      SDL_Rect cut;
      if (!SDL_IntersectRect(&h, &area, &cut)) continue;
      holes.push_back(cut);
      kept.push_back(copyOut(cut));
      for (uint32_t& p : kept.back()) p = b.over(p);
    }
    uint32_t pixel = b.over(flat->pixel);
    fillSurface(parts, n, pixel);
    for (std::size_t i = 0; i < holes.size(); ++i) copyIn(holes[i], kept[i]);
    flat = Flat{area, pixel, std::move(holes)};
    if (n != 1 || !SDL_RectEquals(&parts[0], &area)) spoil(cutOut(area, parts, n));
  }

  // The part of area that parts (area less one rectangle) leave out.
  static SDL_Rect cutOut(const SDL_Rect& area, const SDL_Rect* parts, int n) {
    int l = area.x, t = area.y, rr = area.x + area.w, b = area.y + area.h;
    for (int i = 0; i < n; ++i) {
      const SDL_Rect& p = parts[i];
      if (p.w == area.w && p.y == area.y) t = p.y + p.h;
      else if (p.w == area.w) b = p.y;
      else if (p.x == area.x) l = p.x + p.w;
      else rr = p.x;
    }
    return {l, t, rr - l, b - t};
  }

  std::vector<uint32_t> copyOut(const SDL_Rect& a) const {
    std::vector<uint32_t> px(static_cast<std::size_t>(a.w) * a.h);
    for (int y = 0; y < a.h; ++y)
      std::memcpy(&px[static_cast<std::size_t>(y) * a.w], row(a.x, a.y + y), sizeof(uint32_t) * a.w);
    return px;
  }
  // One pixel value into rectangles of the offscreen surface, through the
  // cache: SDL's own fill streams past it, which is slower for a frame that
  // fills the same pixels several times over. The same pixels as its fill.
  void fillSurface(const SDL_Rect* rects, int n, uint32_t pixel) {
    for (int i = 0; i < n; ++i)
      for (int y = 0; y < rects[i].h; ++y)
        std::fill_n(reinterpret_cast<uint32_t*>(row(rects[i].x, rects[i].y + y)), rects[i].w, pixel);
  }
  void copyIn(const SDL_Rect& a, const std::vector<uint32_t>& px) {
    for (int y = 0; y < a.h; ++y)
      std::memcpy(row(a.x, a.y + y), &px[static_cast<std::size_t>(y) * a.w], sizeof(uint32_t) * a.w);
  }
  uint8_t* row(int x, int y) const {
    return static_cast<uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch + x * 4;
  }

  static bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w &&
           outer.y + outer.h >= inner.y + inner.h;
  }

  void setBlend(SDL_BlendMode mode) {
    if (mode == blend) return;
    blend = mode;
    SDL_SetRenderDrawBlendMode(r, mode);
  }

  // The smallest pixel box around points, a pixel wider on each side.
  static SDL_Rect around(const Point* ps, int n) {
    double l = ps[0].x, t = ps[0].y, rr = ps[0].x, b = ps[0].y;
    for (int i = 1; i < n; ++i) {
      l = std::min(l, ps[i].x), t = std::min(t, ps[i].y);
      rr = std::max(rr, ps[i].x), b = std::max(b, ps[i].y);
    }
    int x = static_cast<int>(std::floor(l)) - 1, y = static_cast<int>(std::floor(t)) - 1;
    return {x, y, static_cast<int>(std::ceil(rr)) + 1 - x, static_cast<int>(std::ceil(b)) + 1 - y};
  }

  ~Impl() {
    for (auto& [k, c] : textures) SDL_DestroyTexture(c.texture);
    if (ownsRenderer && r) SDL_DestroyRenderer(r);
    if (surface) SDL_FreeSurface(surface);
  }

  void setClip(const std::optional<SDL_Rect>& c) {
    clip = c;
    SDL_RenderSetClipRect(r, c ? &*c : nullptr);
  }

  void color(uint32_t rgb, double a) {
    SDL_SetRenderDrawColor(r, channel(rgb, 16), channel(rgb, 8), channel(rgb, 0), alphaByte(a));
  }

  void fillRect(const Rect& local, const Matrix& m, uint32_t rgb, double a) {
    if (a <= 0 || local.empty()) return;
    int at = ++step;
    uint8_t alpha = alphaByte(a);
    if (axisAligned(m)) {
      SDL_Rect px = pixels(m.map(local));
      if (px.w <= 0 || px.h <= 0) return;
      SDL_Rect area = within(px);
      if (probing) {
        mix(at, px, rgb, alpha);
        mixClip();
        if (alpha == 255 && area.w > 0 && area.h > 0 && area.w * area.h >= kMinCover) covers.push_back({at, area});
        return;
      }
      if (covered(at, area)) return;
      if (surface) return fillOffscreen(at, area, rgb, alpha);
      // An opaque fill replaces what lies under it: no blending to do.
      setBlend(alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      color(rgb, a);
      SDL_RenderFillRect(r, &px);
      return;
    }
    SDL_Color c{channel(rgb, 16), channel(rgb, 8), channel(rgb, 0), alpha};
    Point ps[4] = {m.apply({local.x, local.y}), m.apply({local.right(), local.y}),
                   m.apply({local.right(), local.bottom()}), m.apply({local.x, local.bottom()})};
    if (probing) {
      mix(at, ps, rgb, alpha);
      mixClip();
      return;
    }
    if (!drawing(at, within(around(ps, 4)))) return;
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i)
      v[i] = SDL_Vertex{{static_cast<float>(ps[i].x), static_cast<float>(ps[i].y)}, c, {0, 0}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    setBlend(SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(r, nullptr, v, 4, idx, 6);
  }

  // Translucent colour over a pixel as SDL's software renderer blends it:
  // each byte (blue, green, red, alpha) alike kept by 255 - alpha, plus the
  // colour's share.
  struct Blend {
    uint16_t keep;
    uint8_t add[4];
    // x / 255 for x <= 255 * 255.
    static uint16_t div255(uint16_t x) { return static_cast<uint16_t>((x + 1 + (x >> 8)) >> 8); }
    Blend(uint32_t rgb, uint8_t alpha)
        : keep(static_cast<uint16_t>(255 - alpha)),
          add{static_cast<uint8_t>(div255(static_cast<uint16_t>(channel(rgb, 0) * alpha))),
              static_cast<uint8_t>(div255(static_cast<uint16_t>(channel(rgb, 8) * alpha))),
              static_cast<uint8_t>(div255(static_cast<uint16_t>(channel(rgb, 16) * alpha))), alpha} {}
    uint8_t over(uint8_t dst, int byte) const {
      return static_cast<uint8_t>(div255(static_cast<uint16_t>(dst * keep)) + add[byte & 3]);
    }
    uint32_t over(uint32_t pixel) const {
      uint32_t out = 0;
      for (int k = 0; k < 4; ++k) out |= uint32_t{over(static_cast<uint8_t>(pixel >> (8 * k)), k)} << (8 * k);
      return out;
    }
  };

  // A translucent fill written straight into the offscreen surface's pixels.
  void blendInto(const SDL_Rect& area, const Blend& b) {
    uint8_t pattern[64];
    for (int i = 0; i < 64; ++i) pattern[i] = b.add[i & 3];
    const uint16_t keep = b.keep;
    const int bytes = area.w * 4;
    for (int y = area.y; y < area.y + area.h; ++y) {
      uint8_t* px = row(area.x, y);
      int i = 0;
      for (; i + 64 <= bytes; i += 64)
        for (int k = 0; k < 64; ++k)
          px[i + k] = static_cast<uint8_t>(Blend::div255(static_cast<uint16_t>(px[i + k] * keep)) + pattern[k]);
      for (; i < bytes; ++i) px[i] = b.over(px[i], i);
    }
  }

  // A texture of the cache, made from what `make` draws on first use and kept
  // while it is drawn.
  template <typename Make>
  const Cached* cachedTexture(Key key, Make&& make) {
    if (auto it = textures.find(key); it != textures.end()) {
      it->second.used = frame;
      return &it->second;
    }
    SDL_Surface* surf = make();
    if (!surf) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, surf);
    Cached c{t, surf->w, surf->h, frame};
    SDL_FreeSurface(surf);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return &textures.emplace(std::move(key), c).first->second;
  }

  // Text in its colour: drawn unmodulated, it takes the software renderer's
  // fast blend.
  const Cached* textTexture(const std::string& s, int px, uint32_t rgb) {
    return cachedTexture(Key(s, px, rgb & 0xFFFFFF), [&] {
      SDL_Surface* white = text.render(s, px);
      if (white && (rgb & 0xFFFFFF) != 0xFFFFFF) {
        SDL_LockSurface(white);
        for (int y = 0; y < white->h; ++y) {
          auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(white->pixels) + y * white->pitch);
          for (int x = 0; x < white->w; ++x) row[x] = (row[x] & 0xFF000000u) | (rgb & 0xFFFFFF);
        }
        SDL_UnlockSurface(white);
      }
      return white;
    });
  }

  void evict() {
    for (auto it = textures.begin(); it != textures.end();) {
      if (frame - it->second.used > kEvictAfterFrames) {
        SDL_DestroyTexture(it->second.texture);
        it = textures.erase(it);
      } else {
        ++it;
      }
    }
    while (textures.size() > kMaxTextures) {
      auto oldest = std::min_element(textures.begin(), textures.end(),
                                     [](const auto& a, const auto& b) { return a.second.used < b.second.used; });
      SDL_DestroyTexture(oldest->second.texture);
      textures.erase(oldest);
    }
  }

  // A picture rasterised for a box of w x h output pixels, under a key no text has.
  const Cached* pictureTexture(const Picture& p, int w, int h) {
    std::string key = "\x01picture ";
    key += std::to_string(p.id);
    key += ' ';
    key += std::to_string(w);
    return cachedTexture(Key(std::move(key), h, 0), [&] { return rasterisePicture(p, w, h); });
  }

  // The object's picture in its own rectangle, as large as fits, aspect kept.
  void drawPicture(const DisplayObject& o, const Picture& p, const Matrix& m, double a) {
    int at = ++step;
    Rect area = o.pictureArea();
    if (area.empty()) return;
    SDL_Rect box = pixels(m.map(area));
    if (probing) {
      mix(at, p.id, box, alphaByte(a));
      mixClip();
      return;
    }
    if (box.w <= 0 || box.h <= 0 || a <= 0) return;
    const Cached* t = pictureTexture(p, box.w, box.h);
    if (!t) return;
    Rect fit = pictureIn(Rect{static_cast<double>(box.x), static_cast<double>(box.y), static_cast<double>(box.w),
                              static_cast<double>(box.h)},
                         t->w, t->h);
    SDL_Rect dst{static_cast<int>(std::lround(fit.x)), static_cast<int>(std::lround(fit.y)), t->w, t->h};
    if (!drawing(at, within(dst))) return;
    setBlend(SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(t->texture, alphaByte(a));
    SDL_RenderCopy(r, t->texture, nullptr, &dst);
  }

  // The object's text where placeText puts it, turned with the object.
  void drawText(const DisplayObject& o, const std::string& s, const Matrix& m, double a) {
    int me = ++step;
    TextStyle style = textStyle(o);
    uint32_t rgb = style.rgb;
    if (probing) {
      mix(me, m, a, o.rect, style.size, rgb);
      mix(s);
      mixClip();
      return;
    }
    double scaleX = std::hypot(m.a, m.b), scaleY = std::hypot(m.c, m.d);
    if (scaleX <= 0 || scaleY <= 0 || a <= 0) return;
    const Cached* t = nullptr;
    TextPlacement at;
    bool drawn = placeText(o, scaleY, [&](int px, int& w, int& h) {
      t = textTexture(s, px, rgb);
      if (!t) return false;
      w = t->w;
      h = t->h;
      return true;
    }, at);
    if (!drawn || !t) return;
    Point centre = m.apply({at.x + at.w / 2, at.y + at.h / 2});
    double outW = t->w * scaleX / scaleY, outH = t->h;
    SDL_FRect dst{static_cast<float>(centre.x - outW / 2), static_cast<float>(centre.y - outH / 2),
                  static_cast<float>(outW), static_cast<float>(outH)};
    double angle = std::atan2(m.b, m.a) * 180.0 / M_PI;
    bool mirrored = m.a * m.d - m.b * m.c < 0;
    if (angle == 0) {
      Point corners[2] = {{dst.x, dst.y}, {dst.x + dst.w, dst.y + dst.h}};
      if (!drawing(me, within(around(corners, 2)))) return;
    } else {
      flat.reset();  // turned text: not worth the bounds
    }
    SDL_SetTextureAlphaMod(t->texture, alphaByte(a));
    if (angle == 0 && !mirrored) SDL_RenderCopyF(r, t->texture, nullptr, &dst);  // a plain blit
    else SDL_RenderCopyExF(r, t->texture, nullptr, &dst, angle, nullptr, mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
  }

  // Instance name and current label at the top left of the clip's rectangle,
  // moved down past captions already placed there.
  void drawCaption(const Clip& c, const Matrix& m, double a) {
    int at = ++step;
    std::string label = c.currentLabel();
    std::string s = c.name;
    if (!label.empty()) s += s.empty() ? label : " \u00b7 " + label;
    if (s.empty() || a <= 0) return;
    if (probing) {
      mix(at, m, a);
      mix(s);
      mixClip();
      return;
    }
    int px = std::max(9, static_cast<int>(std::lround(kCaptionSize * sy)));
    const Cached* t = textTexture(s, px, 0xFFFFFF);
    if (!t) return;
    SDL_Rect box = pixels(m.map(c.rect));
    const int pad = std::max(1, px / 5);
    SDL_Rect bg{box.x + pad, box.y + pad, t->w + 2 * pad, t->h};
    for (int tries = 0; tries < 16; ++tries) {
      auto hit = std::find_if(captions.begin(), captions.end(), [&](const SDL_Rect& p) { return SDL_HasIntersection(&p, &bg); });
      if (hit == captions.end()) break;
      bg.y = hit->y + hit->h + 1;
    }
    captions.push_back(bg);
    if (!drawing(at, within(bg))) return;
    setBlend(SDL_BLENDMODE_BLEND);
    color(0x000000, 0.55 * a);
    SDL_RenderFillRect(r, &bg);
    SDL_Rect dst{bg.x + pad, bg.y, t->w, t->h};
    SDL_SetTextureAlphaMod(t->texture, alphaByte(a));
    SDL_RenderCopy(r, t->texture, nullptr, &dst);
  }

  // What a glow outlines: the object's drawing, leaving out hidden children (a
  // hidden hit area still counts in its bounds, but a glow follows the picture).
  static Rect drawnBounds(const DisplayObject& o, const Matrix& m) {
    auto* c = dynamic_cast<const Clip*>(&o);
    if (!c) return o.boundsIn(m);
    Rect b = o.rect.empty() ? Rect{} : m.map(o.rect);
    for (const auto& child : c->children())
      if (child->visible) b = b.united(drawnBounds(*child, m * child->localMatrix()));
    return b.empty() ? o.boundsIn(m) : b;
  }

  // A soft outline: rings around the box, fading outward (inward for an inner glow).
  void drawGlow(const GlowFilter& g, const SDL_Rect& box, double a) {
    int at = ++step;
    double blur = std::max(g.blurX * sx, g.blurY * sy);
    int rings = std::max(2, static_cast<int>(std::lround(blur)));
    if (probing) {
      mix(at, g.color, g.alpha, g.blurX, g.blurY, g.strength, g.inner, g.knockout, box, a);
      mixClip();
      return;
    }
    if (!drawing(at, within({box.x - rings, box.y - rings, box.w + 2 * rings, box.h + 2 * rings}))) return;
    setBlend(SDL_BLENDMODE_BLEND);
    for (int k = 1; k <= rings; ++k) {
      double near = 1.0 - (k - 0.5) / rings;
      double fade = std::clamp(g.strength * 0.5 * near * near, 0.0, 1.0);
      double ra = g.alpha * a * fade;
      if (ra <= 0) continue;
      int d = g.inner ? -(k - 1) : k;
      SDL_Rect o{box.x - d, box.y - d, box.w + 2 * d, box.h + 2 * d};
      if (o.w <= 0 || o.h <= 0) break;
      color(g.color, ra);
      // Four sides that do not overlap, so the corners blend once.
      SDL_Rect sides[4] = {{o.x, o.y, o.w, 1}, {o.x, o.y + o.h - 1, o.w, 1}, {o.x, o.y + 1, 1, o.h - 2},
                           {o.x + o.w - 1, o.y + 1, 1, o.h - 2}};
      SDL_RenderFillRects(r, sides, o.h > 1 ? 4 : 1);
    }
  }

  void drawObject(const DisplayObject& o, const Matrix& parent, double parentAlpha) {
    if (!o.visible) return;
    if (&o == dragged) {
      deferred = Deferred{&o, parent, parentAlpha};
      return;
    }
    double a = parentAlpha * o.alpha;
    if (a <= 0) return;
    Matrix m = parent * o.localMatrix();
    auto* clipObj = dynamic_cast<const Clip*>(&o);

    std::optional<SDL_Rect> outer = clip;
    bool clipped = clipObj && clipObj->clipRect;
    if (clipped) {
      SDL_Rect cut = pixels(m.map(*clipObj->clipRect));
      if (clip) cut = meet(*clip, cut);
      if (cut.w <= 0 || cut.h <= 0) return;
      setClip(cut);
    }

    if (clipObj && clipObj->shadesStage)
      fillRect(Rect{0, 0, static_cast<double>(kStageWidth), static_cast<double>(kStageHeight)}, Matrix{sx, 0, 0, sy, 0, 0},
               0x000000, a * Clip::kShadeAlpha);
    if (o.fill != kNoFill) fillRect(o.rect, m, o.fill, a);
    if (const Picture* p = o.shownPicture()) drawPicture(o, *p, m, a);
    std::string shown = o.shownText();
    if (!shown.empty()) drawText(o, shown, m, a);
    if (clipObj)
      for (const auto& child : clipObj->children()) drawObject(*child, m, a);
    if (captionsOn && clipObj && shown.empty() && !o.rect.empty()) drawCaption(*clipObj, m, a);

    if (!o.filters.empty()) {
      SDL_Rect box = pixels(drawnBounds(o, m));
      if (clip) box = meet(box, *clip);
      setClip(outer);
      for (const GlowFilter& g : o.filters) drawGlow(g, box, a);
    } else if (clipped) {
      setClip(outer);
    }
  }
};

Renderer::Renderer(SDL_Renderer* target) : impl_(std::make_unique<Impl>()) {
  impl_->r = target;
  if (!target) impl_->error = "no renderer";
}

Renderer::Renderer(int width, int height) : impl_(std::make_unique<Impl>()) {
  impl_->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!impl_->surface) {
    impl_->error = std::string("cannot make a surface: ") + SDL_GetError();
    return;
  }
  impl_->r = SDL_CreateSoftwareRenderer(impl_->surface);
  impl_->ownsRenderer = true;
  if (!impl_->r) impl_->error = std::string("cannot make a software renderer: ") + SDL_GetError();
}

Renderer::~Renderer() = default;

bool Renderer::ok() const { return impl_->r != nullptr; }
const std::string& Renderer::error() const { return impl_->error; }
SDL_Surface* Renderer::surface() const { return impl_->surface; }
TextRenderer& Renderer::text() { return impl_->text; }

int Renderer::width() const {
  int w = 0, h = 0;
  if (impl_->r) SDL_GetRendererOutputSize(impl_->r, &w, &h);
  return w;
}

int Renderer::height() const {
  int w = 0, h = 0;
  if (impl_->r) SDL_GetRendererOutputSize(impl_->r, &w, &h);
  return h;
}

void Renderer::draw(const DisplayObject& root) { drawIfChanged(root, true); }

bool Renderer::drawIfChanged(const DisplayObject& root, bool force) {
  Impl& d = *impl_;
  if (!d.r) return false;
  SDL_GetRendererOutputSize(d.r, &d.outW, &d.outH);
  if (!d.surface) {
    // A window's stage may lie in a box of its output (the bars are the window's).
    SDL_Rect box;
    SDL_RenderGetViewport(d.r, &box);
    if (box.w > 0 && box.h > 0) {
      d.outW = box.w;
      d.outH = box.h;
    }
  }
  d.sx = d.outW / static_cast<double>(kStageWidth);
  d.sy = d.outH / static_cast<double>(kStageHeight);
  const Stage* st = dynamic_cast<const Stage*>(&root);
  if (!st) st = root.stage();
  d.captionsOn = st && st->debugDrawing;
  Matrix out{d.sx, 0, 0, d.sy, 0, 0};
  Matrix base = root.parent() ? out * root.parent()->concatenatedMatrix() : out;
  const DisplayObject* dragged = st ? st->dragged() : nullptr;
  if (dragged == &root) dragged = nullptr;
  auto walk = [&](bool probing) {
    d.probing = probing;
    d.step = 0;
    d.captions.clear();
    d.dragged = dragged;
    d.deferred.reset();
    d.setClip(std::nullopt);
    d.drawObject(root, base, 1.0);
    d.setClip(std::nullopt);
    if (d.deferred) {
      d.dragged = nullptr;
      d.drawObject(*d.deferred->o, d.deferred->parent, d.deferred->alpha);
      d.setClip(std::nullopt);
    }
  };

  uint64_t before = d.print;
  d.print = 0xcbf29ce484222325ULL;
  d.mix(d.outW, d.outH, &root, d.captionsOn);
  d.covers.clear();
  walk(true);
  d.probing = false;
  if (!force && d.drawn && d.print == before) return false;
  d.drawn = true;

  ++d.frame;
  d.blend = SDL_BLENDMODE_INVALID;
  // The black under everything, unless an opaque fill covers the whole output.
  d.flat.reset();
  if (!d.covered(0, {0, 0, d.outW, d.outH})) {
    SDL_Rect whole{0, 0, d.outW, d.outH};
    if (d.surface) {
      d.fillSurface(&whole, 1, 0xFF000000u);
    } else {
      d.setBlend(SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(d.r, 0, 0, 0, 255);
      SDL_RenderClear(d.r);
    }
    d.flat = Impl::Flat{whole, 0xFF000000u, {}};
  }
  d.setBlend(SDL_BLENDMODE_BLEND);
  walk(false);
  d.evict();
  if (d.surface) SDL_RenderFlush(d.r);
  return true;
}

namespace {

// One band of a PNG's rows, filtered and deflated on its own: each row's
// bytes less those of the pixel to its left (a flat run becomes zeros), as
// raw deflate ending on a byte boundary (the last band ends the stream).
struct Band {
  int first = 0, end = 0;
  std::vector<uint8_t> deflated;
  uLong adler = 1;
  std::size_t length = 0;  // the filtered bytes
  bool ok = false;
};

void deflateBand(const SDL_Surface* surface, Band& band, bool last) {
  const std::size_t rowBytes = 1 + 4 * static_cast<std::size_t>(surface->w);
  z_stream z{};
  if (deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
  band.length = rowBytes * static_cast<std::size_t>(band.end - band.first);
  band.deflated.resize(deflateBound(&z, static_cast<uLong>(band.length)) + 16);
  z.next_out = band.deflated.data();
  z.avail_out = static_cast<uInt>(band.deflated.size());
  std::vector<uint8_t> row(rowBytes);
  row[0] = 1;  // the filter: each byte less the same byte of the pixel to its left
  int ret = Z_OK;
  for (int y = band.first; y < band.end && ret == Z_OK; ++y) {
    const auto* px = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                       static_cast<std::ptrdiff_t>(y) * surface->pitch);
    uint8_t* o = row.data() + 1;
    uint32_t left = 0;
    for (int x = 0; x < surface->w; ++x, o += 4) {
      uint32_t p = px[x];
      o[0] = static_cast<uint8_t>((p >> 16) - (left >> 16));
      o[1] = static_cast<uint8_t>((p >> 8) - (left >> 8));
      o[2] = static_cast<uint8_t>(p - left);
      o[3] = static_cast<uint8_t>((p >> 24) - (left >> 24));
      left = p;
    }
    band.adler = adler32(band.adler, row.data(), static_cast<uInt>(rowBytes));
    z.next_in = row.data();
    z.avail_in = static_cast<uInt>(rowBytes);
    bool end = y + 1 == band.end;
    ret = deflate(&z, !end ? Z_NO_FLUSH : last ? Z_FINISH : Z_SYNC_FLUSH);
    if (ret == Z_OK && (z.avail_in != 0 || z.avail_out == 0)) ret = Z_BUF_ERROR;
  }
  band.deflated.resize(z.total_out);
  deflateEnd(&z);
  band.ok = last ? ret == Z_STREAM_END : ret == Z_OK;
}

// A PNG of an ARGB8888 surface, into memory: eight-bit RGBA rows filtered
// by their left neighbours, deflated at the fastest level in bands of rows
// side by side, one stream.
bool encodePng(SDL_Surface* surface, std::vector<uint8_t>& out) {
  if (!surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888 || surface->w <= 0 || surface->h <= 0)
    return SDL_SetError("cannot encode this surface"), false;
  const uint32_t w = static_cast<uint32_t>(surface->w), h = static_cast<uint32_t>(surface->h);
  SDL_LockSurface(surface);
  constexpr int kRowsABand = 96;
  int bands = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
  bands = std::clamp(static_cast<int>(h) / kRowsABand, 1, bands);
  std::vector<Band> parts(static_cast<std::size_t>(bands));
  for (int i = 0; i < bands; ++i) {
    parts[static_cast<std::size_t>(i)].first = static_cast<int>(h * static_cast<uint64_t>(i) / bands);
    parts[static_cast<std::size_t>(i)].end = static_cast<int>(h * static_cast<uint64_t>(i + 1) / bands);
  }
  {
    std::vector<std::thread> helpers;
    for (int i = 1; i < bands; ++i) {
      try {
        helpers.emplace_back(deflateBand, surface, std::ref(parts[static_cast<std::size_t>(i)]), i + 1 == bands);
      } catch (const std::system_error&) {
        deflateBand(surface, parts[static_cast<std::size_t>(i)], i + 1 == bands);  // no thread to spare
      }
    }
    deflateBand(surface, parts[0], bands == 1);
    for (std::thread& t : helpers) t.join();
  }
  SDL_UnlockSurface(surface);
  if (!std::all_of(parts.begin(), parts.end(), [](const Band& b) { return b.ok; }))
    return SDL_SetError("cannot deflate the image"), false;

  auto put32 = [&](uint32_t v) {
    for (int shift : {24, 16, 8, 0}) out.push_back(static_cast<uint8_t>(v >> shift));
  };
  // A chunk: its length and type, written by begin, its data, then end with its CRC.
  auto begin = [&](const char type[4]) {
    std::size_t at = out.size();
    put32(0);
    out.insert(out.end(), type, type + 4);
    return at;
  };
  auto end = [&](std::size_t at) {
    uint32_t length = static_cast<uint32_t>(out.size() - at - 8);
    for (int k = 0; k < 4; ++k) out[at + k] = static_cast<uint8_t>(length >> (24 - 8 * k));
    put32(static_cast<uint32_t>(crc32(0, out.data() + at + 4, length + 4)));
  };
  static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::size_t total = 0;
  for (const Band& b : parts) total += b.deflated.size();
  out.clear();
  out.reserve(total + 128);
  out.assign(kSignature, kSignature + 8);
  std::size_t at = begin("IHDR");
  put32(w);
  put32(h);
  for (uint8_t b : {8, 6, 0, 0, 0}) out.push_back(b);  // depth, RGBA, deflate, adaptive filters, no interlace
  end(at);
  at = begin("IDAT");
  out.push_back(0x78);  // the zlib stream: deflate with a 32K window, the fastest level
  out.push_back(0x01);
  uLong adler = parts[0].adler;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    out.insert(out.end(), parts[i].deflated.begin(), parts[i].deflated.end());
    if (i > 0) adler = adler32_combine(adler, parts[i].adler, static_cast<z_off_t>(parts[i].length));
  }
  put32(static_cast<uint32_t>(adler));
  end(at);
  end(begin("IEND"));
  return true;
}

}  // namespace

bool Renderer::savePng(const std::filesystem::path& file) {
  Impl& d = *impl_;
  if (!d.r) return false;
  SDL_Surface* shot = d.surface;
  SDL_Surface* read = nullptr;
  if (!shot) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(d.r, &w, &h);
    read = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!read || SDL_RenderReadPixels(d.r, nullptr, SDL_PIXELFORMAT_ARGB8888, read->pixels, read->pitch) != 0) {
      d.error = std::string("cannot read the window: ") + SDL_GetError();
      SDL_FreeSurface(read);
      return false;
    }
    shot = read;
  }
  // Encoded in memory, then written as the store writes its files: a new
  // temporary beside the file, renamed over it, so that a symbolic link planted
  // under the file's name is replaced, never followed.
  std::vector<uint8_t> png;
  bool ok = encodePng(shot, png);
  if (!ok) d.error = "cannot encode " + file.string() + ": " + SDL_GetError();
  SDL_FreeSurface(read);
  // A screenshot can be taken again: not flushed to the disk.
  if (ok && !writeFileAtomic(file, png, false)) {
    d.error = "cannot write " + file.string() + ": " + std::strerror(errno);
    ok = false;
  }
  return ok;
}

std::string screenshot(const DisplayObject& root, const std::filesystem::path& file) {
  // One offscreen renderer serves every screenshot, its fonts and texts kept.
  static Renderer r;
  if (!r.ok()) return r.error();
  r.draw(root);
  if (!r.savePng(file)) return r.error();
  return "";
}

namespace {

bool rasterise(const Picture& picture, int w, int h, PictureRaster& out) {
  SDL_Surface* s = rasterisePicture(picture, w, h);
  if (!s) return false;
  out.w = s->w;
  out.h = s->h;
  out.pixels.resize(static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h));
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y)
    std::memcpy(out.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(s->w),
                static_cast<const uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch,
                static_cast<std::size_t>(s->w) * 4);
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  return true;
}

// Offered to the platform, which may have opened this code as its front-end module.
const bool kScreenshotOffered = (frontEndSlots().screenshot = &screenshot, frontEndSlots().rasterise = &rasterise, true);

}  // namespace

}  // namespace platform
