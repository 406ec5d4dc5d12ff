#include "platform/layout.hpp"

#include <malloc.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "platform/art.hpp"
#include "platform/display.hpp"
#include "platform/events.hpp"
#include "platform/fonts.hpp"
#include "platform/frontend.hpp"
#include "platform/render.hpp"

namespace platform {

namespace {

constexpr double kOpaque = 0.9;     // a fill at least this opaque hides what lies below
constexpr double kCovering = 0.5;   // a fill at least this opaque hides a pressable's centre
constexpr double kDimmed = 0.5;   // drawn at under this opacity, an object looks inactive
constexpr double kEdge = 0.5;       // stage pixels of slack at the stage's edges
constexpr double kPanelArea = Stage::kWidth * Stage::kHeight / 16.0;  // a fill this large is a panel
constexpr double kMostly = 0.5;     // a pressable this much covered is mostly hidden
// Glyph boxes carry the font's line gap above and below; overlaps within it
// are the normal spacing of lines, not text over text.
constexpr double kLineGap = 0.12;
// The points a side where a text's contrast is read against a picture under it.
constexpr int kPictureGrid = 8;
constexpr std::size_t kMaxPictures = 256;

double linear(double c) {
  c /= 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(uint32_t rgb) {
  return 0.2126 * linear((rgb >> 16) & 0xFF) + 0.7152 * linear((rgb >> 8) & 0xFF) + 0.0722 * linear(rgb & 0xFF);
}

uint32_t blend(uint32_t under, uint32_t over, double a) {
  uint32_t out = 0;
  for (int shift : {16, 8, 0}) {
    double u = (under >> shift) & 0xFF, o = (over >> shift) & 0xFF;
    out |= static_cast<uint32_t>(std::lround(u * (1 - a) + o * a)) << shift;
  }
  return out;
}

std::string hex(uint32_t rgb) {
  char b[8];
  std::snprintf(b, sizeof b, "#%06X", rgb & 0xFFFFFF);
  return b;
}

std::string num(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.0f", v);
  return b;
}

std::string box(const Rect& r) { return num(r.x) + "," + num(r.y) + " " + num(r.w) + "x" + num(r.h); }

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

std::string nameOf(const DisplayObject* o) {
  if (!o) return "nothing";
  std::string p = o->path();
  return p.empty() ? "@stage" : "@stage." + p;
}

bool inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x - kEdge && inner.y >= outer.y - kEdge && inner.right() <= outer.right() + kEdge &&
         inner.bottom() <= outer.bottom() + kEdge;
}

// A text's drawn box less the font's line gap above and below.
Rect inner(const Rect& r) { return Rect{r.x, r.y + r.h * kLineGap, r.w, r.h * (1 - 2 * kLineGap)}; }

// Whether two boxes share more than a sliver.
bool meets(const Rect& a, const Rect& b) {
  Rect m = a.intersected(b);
  return m.w > 1 && m.h > 1;
}

// The nearest clipping clip at or above o whose window cuts r.
const DisplayObject* cutter(const DisplayObject& o, const Rect& r) {
  for (const DisplayObject* p = &o; p; p = p->parent()) {
    auto* c = dynamic_cast<const Clip*>(p);
    if (c && c->clipRect && !inside(r, c->concatenatedMatrix().map(*c->clipRect))) return c;
  }
  return nullptr;
}

bool within(const DisplayObject* o, const DisplayObject* ancestor) {
  for (; o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

// Whether hit is a panel shading the stage, or lies on one, that o is not part of.
bool shadedBy(const DisplayObject* hit, const DisplayObject* o) {
  for (const DisplayObject* p = hit; p; p = p->parent()) {
    auto* c = dynamic_cast<const Clip*>(p);
    if (c && c->shadesStage) return !within(o, c);
  }
  return false;
}

// The panel that takes the screen which o lies on, or nullptr.
const Clip* shadingPanelOf(const DisplayObject* o) {
  for (; o; o = o->parent()) {
    auto* c = dynamic_cast<const Clip*>(o);
    if (c && c->shadesStage) return c;
  }
  return nullptr;
}

// Whether what paint-owner `cover` draws lies on a panel that takes the
// screen and o does not: o is then under the panel's shade, out of action.
bool underShadeOf(const DisplayObject* cover, const DisplayObject* o) {
  const Clip* panel = shadingPanelOf(cover);
  return panel && !within(o, panel);
}

bool listensForPresses(const DisplayObject& o) {
  return o.hasEventListener(ev::click) || o.hasEventListener(ev::mouseDown) || o.hasEventListener(ev::mouseUp);
}

// One thing the renderer draws: a fill, a picture or a text, in drawing order.
// A picture covers what lies under it as a fill does, but hides nothing
// wholly: its pixels are seen through where it is clear.
struct Paint {
  const DisplayObject* o;
  Rect box;  // stage space, cut by the clipping rectangles above it
  Rect whole;  // the same before the cut
  uint32_t rgb;
  double alpha;
  bool text;
  bool inRoot;
  TextPlacement place;
  bool shade = false;  // the shade of a panel that takes the screen
  // A picture the renderer draws over `whole`, rasterised for a box of
  // pictureW x pictureH pixels; its pixels are drawn when first looked at.
  const Picture* picture = nullptr;
  int pictureW = 0, pictureH = 0;
};

// A picture's pixel at a stage point in the box it is drawn over: its colour
// and opacity.
bool pictureAt(const PictureRaster& s, const Rect& whole, Point pt, uint32_t& rgb, double& alpha) {
  int x = static_cast<int>((pt.x - whole.x) / whole.w * s.w), y = static_cast<int>((pt.y - whole.y) / whole.h * s.h);
  if (whole.w <= 0 || whole.h <= 0 || x < 0 || y < 0 || x >= s.w || y >= s.h) return false;
  uint32_t px = s.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(s.w) + static_cast<std::size_t>(x)];
  rgb = px & 0xFFFFFF;
  alpha = (px >> 24) / 255.0;
  return true;
}

// An object the renderer visits, with the paints of its subtree.
struct Visit {
  const DisplayObject* o;
  Rect cut;  // its clipping (stage space), or the stage
  bool reachable;  // presses can reach it
  bool inRoot;
  std::size_t firstPaint, endPaint;
};

struct Walk {
  std::function<bool(const std::string&, int, int&, int&)> measure;
  // The picture's pixels for a box of w x h stage pixels (LayoutChecker::raster); nullptr when it draws nothing.
  std::function<const PictureRaster*(const Picture&, int w, int h)> raster;
  // Its size so rasterised, found without drawing it where that can be; false when it draws nothing.
  std::function<bool(const Picture&, int w, int h, int& outW, int& outH)> rasterSize;
  const DisplayObject* root;
  const DisplayObject* dragged = nullptr;  // drawn last and unclipped, as the renderer does
  struct Deferred {
    Matrix parent;
    double alpha;
    bool reachable, inRoot;
  };
  std::optional<Deferred> deferred;
  std::vector<Paint> paints;
  std::vector<Visit> visits;

  void visit(const DisplayObject& o, const Matrix& parent, double parentAlpha, const Rect& cut, bool reachable,
             bool inRoot) {
    if (!o.visible) return;
    if (&o == dragged) {
      deferred = Deferred{parent, parentAlpha, reachable, inRoot};
      return;
    }
    double a = parentAlpha * o.alpha;
    if (a <= 0) return;
    inRoot = inRoot || &o == root;
    Matrix m = parent * o.localMatrix();
    auto* clip = dynamic_cast<const Clip*>(&o);
    Rect here = cut;
    if (clip && clip->clipRect) {
      here = m.map(*clip->clipRect).intersected(cut);
      if (here.empty()) return;
    }
    std::size_t v = visits.size();
    visits.push_back({&o, here, reachable && o.mouseEnabled, inRoot, paints.size(), 0});
    if (clip && clip->shadesStage) {
      Rect whole{0, 0, Stage::kWidth, Stage::kHeight};
      Rect b = whole.intersected(here);
      if (!b.empty()) paints.push_back({&o, b, whole, 0x000000, a * Clip::kShadeAlpha, false, inRoot, {}, true});
    }
    if (!o.rect.empty() && o.fill != kNoFill) {
      Rect whole = m.map(o.rect);
      Rect b = whole.intersected(here);
      if (!b.empty()) paints.push_back({&o, b, whole, o.fill, a, false, inRoot, {}});
    }
    if (const Picture* p = o.shownPicture(); p && !o.pictureArea().empty() && rasterSize) {
      // Where the renderer puts it: as large as fits its area, aspect kept.
      Rect box = m.map(o.pictureArea());
      int w = static_cast<int>(std::lround(box.w)), h = static_cast<int>(std::lround(box.h));
      int rw = 0, rh = 0;
      if (w > 0 && h > 0 && rasterSize(*p, w, h, rw, rh)) {
        Rect drawn = pictureIn(box, rw, rh);
        Rect b = drawn.intersected(here);
        if (!b.empty()) paints.push_back({&o, b, drawn, 0x000000, a, false, inRoot, {}, false, p, w, h});
      }
    }
    if (std::string s = o.shownText(); !s.empty()) {
      TextPlacement at;
      double scaleY = std::hypot(m.c, m.d);
      if (placeText(o, scaleY, [&](int px, int& w, int& h) { return measure(s, px, w, h); }, at)) {
        Rect whole = m.map(Rect{at.x, at.y, at.w, at.h});
        Rect b = whole.intersected(here);
        if (!b.empty()) paints.push_back({&o, b, whole, textStyle(o).rgb, a, true, inRoot, at});
      }
    }
    if (clip) {
      bool childrenReachable = reachable && clip->mouseChildren;
      for (const auto& child : clip->children()) visit(*child, m, a, here, childrenReachable, inRoot);
    }
    visits[v].endPaint = paints.size();
  }

  // Whether an opaque fill drawn after paint i (up to `before`) hides all of r.
  bool hidden(std::size_t after, std::size_t before, const Rect& r) const {
    for (std::size_t k = after + 1; k < before && k < paints.size(); ++k) {
      const Paint& p = paints[k];
      if (!p.text && !p.picture && p.alpha >= kOpaque && inside(r, p.box)) return true;
    }
    return false;
  }

  // How much of r (0 to 1) the fills from paint `from` up to `before` that
  // `counts` takes cover, sampled on a grid; `most` the one covering most.
  double coverage(std::size_t from, std::size_t before, const Rect& r, const std::function<bool(const Paint&)>& counts,
                  const DisplayObject*& most) const {
    constexpr int kGrid = 12;
    std::map<const DisplayObject*, int> by;
    int covered = 0;
    for (int gy = 0; gy < kGrid; ++gy)
      for (int gx = 0; gx < kGrid; ++gx) {
        Point pt{r.x + r.w * (gx + 0.5) / kGrid, r.y + r.h * (gy + 0.5) / kGrid};
        for (std::size_t k = from; k < before && k < paints.size(); ++k) {
          const Paint& p = paints[k];
          if (p.text || !p.box.contains(pt) || !counts(p)) continue;
          ++covered;
          ++by[p.o];
          break;
        }
      }
    most = nullptr;
    int best = 0;
    for (const auto& [o, n] : by)
      if (n > best) best = n, most = o;
    return covered / double(kGrid * kGrid);
  }

  // Whether o, drawn at paint `at`, lies under the shade of a panel that
  // takes the screen drawn after it (up to `before`).
  bool shadedAfter(std::size_t at, std::size_t before, const DisplayObject* o) const {
    return shadedFrom(at + 1, before, o);
  }
  bool shadedFrom(std::size_t from, std::size_t before, const DisplayObject* o) const {
    for (std::size_t k = from; k < before && k < paints.size(); ++k)
      if (paints[k].shade && !within(o, paints[k].o)) return true;
    return false;
  }

  // Whether an opaque fill from paint `from` on hides all of r.
  bool hiddenFrom(std::size_t from, const Rect& r) const {
    for (std::size_t k = from; k < paints.size(); ++k) {
      const Paint& p = paints[k];
      if (!p.text && !p.picture && p.alpha >= kOpaque && inside(r, p.box)) return true;
    }
    return false;
  }

  // The colour drawn at a point before paint `upTo`: fills and pictures
  // composited over the black clear.
  uint32_t under(std::size_t upTo, Point pt) const {
    uint32_t c = 0x000000;
    for (std::size_t k = 0; k < upTo; ++k) {
      const Paint& p = paints[k];
      if (p.text || !p.box.contains(pt)) continue;
      uint32_t rgb = p.rgb;
      double alpha = 1;
      if (p.picture) {
        const PictureRaster* drawn = raster(*p.picture, p.pictureW, p.pictureH);
        if (!drawn || !pictureAt(*drawn, p.whole, pt, rgb, alpha)) continue;
      }
      c = blend(c, rgb, std::min(1.0, p.alpha * alpha));
    }
    return c;
  }
};

}  // namespace

double contrastRatio(uint32_t a, uint32_t b) {
  double la = luminance(a), lb = luminance(b);
  if (la < lb) std::swap(la, lb);
  return (la + 0.05) / (lb + 0.05);
}

namespace {

// A text in a box that the renderer shrinks below what stays readable.
bool shrunkTooFar(const DisplayObject& o, const TextPlacement& at) {
  return !o.rect.empty() && at.px < LayoutChecker::kMinTextShrink * at.nominalPx;
}

}  // namespace

bool LayoutChecker::textFits(const DisplayObject& o, double scaleY) {
  std::string s = o.shownText();
  TextPlacement at;
  if (s.empty() || !placeText(o, scaleY, [&](int px, int& w, int& h) { return measure(s, px, w, h); }, at)) return true;
  return !shrunkTooFar(o, at);
}

LayoutChecker::LayoutChecker(TextMeasurer& text) : text_(text) {}

LayoutChecker::~LayoutChecker() = default;

bool LayoutChecker::rasterSize(const Picture& p, int w, int h, int& outW, int& outH) {
  if (pictureSizeFor(p, w, h, outW, outH)) return true;
  const PictureRaster* drawn = raster(p, w, h);
  if (!drawn) return false;
  outW = drawn->w;
  outH = drawn->h;
  return true;
}

namespace {

// A picture's small drawing from the build (Picture::raster); false when it has none or it is damaged.
bool storedRaster(const Picture& p, PictureRaster& out) {
  if (p.raster.size() < 5) return false;
  auto byte = [&](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(p.raster[i])); };
  out.w = static_cast<int>(byte(0) | byte(1) << 8);
  out.h = static_cast<int>(byte(2) | byte(3) << 8);
  out.pixels.resize(static_cast<std::size_t>(out.w) * static_cast<std::size_t>(out.h));
  uLongf size = static_cast<uLongf>(out.pixels.size() * 4);
  return out.w > 0 && out.h > 0 &&
         uncompress(reinterpret_cast<Bytef*>(out.pixels.data()), &size, reinterpret_cast<const Bytef*>(p.raster.data() + 4),
                    static_cast<uLong>(p.raster.size() - 4)) == Z_OK &&
         size == out.pixels.size() * 4;
}

}  // namespace

const PictureRaster* LayoutChecker::raster(const Picture& p, int w, int h) {
  int tw = 0, th = 0;
  bool stored = !p.raster.empty() && pictureSizeFor(p, w, h, tw, th);
  auto key = stored ? std::make_tuple(p.id, 0, 0) : std::make_tuple(p.id, w, h);
  auto it = pictures_.find(key);
  if (it == pictures_.end() && pictures_.size() >= kMaxPictures) pictures_.clear();  // a picture tweened through many sizes
  if (it == pictures_.end()) {
    auto drawn = std::make_unique<PictureRaster>();
    bool ok = stored && storedRaster(p, *drawn);
    std::string why;
    if (!ok)
      if (const FrontEnd* sdl = frontEnd(why)) ok = sdl->rasterise(p, w, h, *drawn);
    if (!ok) drawn.reset();
    it = pictures_.emplace(key, std::move(drawn)).first;
  }
  return it->second.get();
}

bool LayoutChecker::measure(const std::string& s, int px, int& w, int& h) {
  auto key = std::make_pair(s, px);
  auto it = sizes_.find(key);
  if (it == sizes_.end()) {
    std::pair<int, int> size{0, 0};
    text_.measure(s, px, size.first, size.second);
    it = sizes_.emplace(key, size).first;
  }
  w = it->second.first;
  h = it->second.second;
  return w > 0 && h > 0;
}

namespace {

// Everything the renderer draws, from the stage, so that what lies under and
// over the root counts too. Nothing is drawn outside the window.
const Rect kEverywhere{-1e7, -1e7, 2e7, 2e7};

// The paints of the whole stage in drawing order; what a drag carries comes
// last, from `carried` on.
void walkStage(Walk& walk, Stage& stage, std::size_t& carried) {
  walk.dragged = stage.dragged() == &stage ? nullptr : stage.dragged();
  walk.visit(stage, Matrix{}, 1.0, kEverywhere, true, false);
  carried = walk.paints.size();
  if (const DisplayObject* d = walk.dragged; d && walk.deferred) {
    walk.dragged = nullptr;
    walk.visit(*d, walk.deferred->parent, walk.deferred->alpha, kEverywhere, walk.deferred->reachable,
               walk.deferred->inRoot);
    walk.dragged = d;
  }
}

}  // namespace

void LayoutChecker::measureAhead(Stage& stage) {
  // The texts at their sizes that the walk will measure and has not yet,
  // measured size by size: a font changing size forgets its glyphs, so
  // measuring in the walk's order would load most of them again and again.
  std::vector<std::pair<int, std::string>> wanted;
  Walk gather;
  gather.measure = [&](const std::string& s, int px, int&, int&) {
    if (!sizes_.count(std::make_pair(s, px))) wanted.emplace_back(px, s);
    return false;
  };
  gather.root = &stage;
  std::size_t carried = 0;
  walkStage(gather, stage, carried);
  std::sort(wanted.begin(), wanted.end());
  wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
  for (const auto& [px, s] : wanted) {
    int w = 0, h = 0;
    measure(s, px, w, h);
  }
}

std::vector<ReadableText> LayoutChecker::readableTexts(Stage& stage, const DisplayObject& root) {
  measureAhead(stage);
  Walk walk;
  walk.measure = [this](const std::string& s, int px, int& w, int& h) { return measure(s, px, w, h); };
  walk.raster = [this](const Picture& p, int w, int h) { return raster(p, w, h); };
  walk.rasterSize = [this](const Picture& p, int w, int h, int& rw, int& rh) { return rasterSize(p, w, h, rw, rh); };
  walk.root = &root;
  std::size_t carried = 0;
  walkStage(walk, stage, carried);
  std::vector<ReadableText> out;
  for (std::size_t i = 0; i < walk.paints.size(); ++i) {
    const Paint& p = walk.paints[i];
    if (p.text && p.inRoot && !walk.hidden(i, walk.paints.size(), p.box))
      out.push_back({p.o, nameOf(p.o), p.o->shownText()});
  }
  return out;
}

std::vector<LayoutProblem> LayoutChecker::check(Stage& stage, const DisplayObject& root) {
  measureAhead(stage);
  Walk walk;
  walk.measure = [this](const std::string& s, int px, int& w, int& h) { return measure(s, px, w, h); };
  walk.raster = [this](const Picture& p, int w, int h) { return raster(p, w, h); };
  walk.rasterSize = [this](const Picture& p, int w, int h, int& rw, int& rh) { return rasterSize(p, w, h, rw, rh); };
  walk.root = &root;
  const Rect stageBox{0, 0, Stage::kWidth, Stage::kHeight};
  // What a drag carries passes over everything for a moment: it covers no
  // pressable and overlaps no text.
  std::size_t carried = 0;
  walkStage(walk, stage, carried);
  const DisplayObject* draggedObj = walk.dragged;
  const auto& paints = walk.paints;

  std::vector<LayoutProblem> out;
  std::set<std::pair<const DisplayObject*, std::string>> seen;
  auto report = [&](const DisplayObject* o, std::string what) {
    if (seen.emplace(o, what).second) out.push_back({o, nameOf(o), std::move(what)});
  };

  // ---- pressables covered at their centre ----
  for (const Visit& v : walk.visits) {
    const DisplayObject* o = v.o;
    if (!v.inRoot || !v.reachable || o == &stage || !listensForPresses(*o)) continue;
    // The object must be reachable through every ancestor (a clip that keeps
    // presses from its children takes them itself).
    Rect area = o->rect.empty() ? o->visibleBounds() : o->concatenatedMatrix().map(o->rect).intersected(v.cut);
    area = area.intersected(stageBox);
    if (area.empty()) continue;
    Point c = area.centre();
    DisplayObject* hit = stage.hitTarget(c.x, c.y);
    auto* asClip = dynamic_cast<const Clip*>(o);
    bool mine = hit == o || (asClip && asClip->contains(hit));
    if (draggedObj && within(hit, draggedObj)) continue;
    // Under the shade of a panel that takes the screen: out of action, and seen so.
    if (!mine && shadedBy(hit, o)) continue;
    if (walk.shadedFrom(v.endPaint, carried, o)) continue;
    // Wholly under an opaque fill drawn after it: behind a panel, out of sight.
    if (!mine && walk.hiddenFrom(v.endPaint, area)) continue;
    if (!mine && hit && hit != &stage && !inside(area, hit->visibleBounds())) {
      report(o, "is covered at its centre (" + num(c.x) + ", " + num(c.y) + ") by " + nameOf(hit));
      continue;
    }
    if (!mine) continue;  // wholly behind what takes the press there
    bool centre = false;
    for (std::size_t k = v.endPaint; k < paints.size(); ++k) {
      const Paint& p = paints[k];
      if (!p.box.contains(c) || within(p.o, o) || k >= carried) continue;
      if (!p.text && p.alpha < kCovering) continue;
      if (!p.text && inside(area, p.box)) continue;  // behind a panel
      report(o, "is drawn over at its centre (" + num(c.x) + ", " + num(c.y) + ") by " +
                    (p.text ? "the text of " : "") + nameOf(p.o));
      centre = true;
      break;
    }
    if (!strict || centre) continue;
    // Most of it under fills drawn later (a piece lying on it, a panel over
    // part of it), or all of it while presses still reach it: the player
    // cannot see what takes the press.
    const DisplayObject* most = nullptr;
    double covered = walk.coverage(v.endPaint, carried, area, [&](const Paint& p) {
      return p.alpha >= kCovering && !within(p.o, o) && !underShadeOf(p.o, o);
    }, most);
    if (covered >= kMostly && most) {
      report(o, covered >= 1 ? "takes presses but lies hidden under " + nameOf(most)
                             : "is mostly covered by " + nameOf(most) + " (" + num(covered * 100) + " %)");
      continue;
    }
    if (walk.hiddenFrom(v.endPaint, area)) continue;
    // A fill drawn later across its edge hides part of what the player
    // presses (one lying wholly on it, as a thumb on its track, does not).
    for (std::size_t k = v.endPaint; k < carried; ++k) {
      const Paint& p = paints[k];
      if (p.text || p.alpha < kCovering || within(p.o, o) || !meets(area, p.box) || inside(area, p.box) ||
          inside(p.box, area))
        continue;
      report(o, "is partly covered by " + nameOf(p.o) + " (" + box(area.intersected(p.box)) + ")");
      break;
    }
  }

  // ---- the root itself behind what was drawn after it ----
  for (const Visit& v : walk.visits) {
    if (!strict || v.o != &root || &root == &stage) continue;
    Rect area = root.visibleBounds().intersected(stageBox);
    for (std::size_t k = v.endPaint; !area.empty() && k < carried; ++k) {
      const Paint& p = paints[k];
      if (!p.text && !p.picture && p.alpha >= kOpaque && inside(area, p.box)) {
        report(&root, "lies wholly behind " + nameOf(p.o));
        break;
      }
    }
  }

  // ---- texts ----
  std::vector<std::size_t> readable;  // texts someone can see
  for (std::size_t i = 0; i < paints.size(); ++i)
    if (paints[i].text && !walk.hidden(i, paints.size(), paints[i].box)) readable.push_back(i);

  for (std::size_t i : readable) {
    const Paint& t = paints[i];
    if (!t.inRoot) continue;
    if (strict && !inside(inner(t.whole), t.box) && i < carried)
      if (const DisplayObject* c = cutter(*t.o, inner(t.whole)))
        report(t.o, "has a text cut by the clipping rectangle of " + nameOf(c) + " (" + quoted(t.o->shownText()) + ")");
    // A smaller fill drawn over part of a text cuts it; a panel opened over
    // it (a fill larger than the text both ways, or a good part of the
    // screen), and what lies on that panel, do not.
    for (std::size_t k = i + 1; strict && k < carried; ++k) {
      const Paint& p = paints[k];
      if (p.text || p.alpha < kOpaque || p.o == t.o || !meets(inner(t.box), p.box)) continue;
      // A panel that takes the screen shades the text; what lies on it is its own.
      if (underShadeOf(p.o, t.o) || walk.shadedAfter(i, k, t.o) || p.box.w * p.box.h >= kPanelArea) continue;
      if (walk.hidden(i, k, inner(t.box).intersected(p.box))) continue;
      report(t.o, "has a text partly covered by " + nameOf(p.o) + " (" + quoted(t.o->shownText()) + ")");
      break;
    }
    if (shrunkTooFar(*t.o, t.place))
      report(t.o, "has a text that does not fit its box (" + quoted(t.o->shownText()) + " at " +
                      std::to_string(t.place.nominalPx) + " px needs shrinking to " + std::to_string(t.place.px) +
                      " px)");
    // A dimmed object that takes no presses is an inactive control: the
    // contrast of its label does not count.
    if (t.alpha < kDimmed && !listensForPresses(*t.o)) continue;
    double worst = 99;
    uint32_t worstFg = 0, worstBg = 0;
    std::vector<Point> points;
    for (double fx : {0.2, 0.5, 0.8}) points.push_back({t.box.x + t.box.w * fx, t.box.y + t.box.h / 2});
    // On a picture, its pixels under the text's letters count, on a grid over the part it lies on.
    for (std::size_t k = 0; k < i; ++k) {
      if (!paints[k].picture) continue;
      Rect on = inner(t.box).intersected(paints[k].box);
      if (on.w <= 1 || on.h <= 1) continue;
      for (int gy = 0; gy < kPictureGrid; ++gy)
        for (int gx = 0; gx < kPictureGrid; ++gx)
          points.push_back({on.x + on.w * (gx + 0.5) / kPictureGrid, on.y + on.h * (gy + 0.5) / kPictureGrid});
    }
    for (Point pt : points) {
      uint32_t bg = walk.under(i, pt);
      uint32_t fg = blend(bg, t.rgb, std::min(1.0, t.alpha));
      double r = contrastRatio(fg, bg);
      if (r < worst) {
        worst = r;
        worstFg = fg;
        worstBg = bg;
      }
    }
    if (worst < kMinContrast) {
      char ratio[16];
      std::snprintf(ratio, sizeof ratio, "%.1f", worst);
      report(t.o, std::string("has a text of contrast ") + ratio + ":1 (" + hex(worstFg) + " on " + hex(worstBg) + ")");
    }
  }

  for (std::size_t a = 0; a < readable.size(); ++a)
    for (std::size_t b = a + 1; b < readable.size(); ++b) {
      const Paint& p = paints[readable[a]];
      const Paint& q = paints[readable[b]];
      if (!p.inRoot && !q.inRoot) continue;
      if (p.o == q.o || readable[b] >= carried) continue;
      Rect meet = inner(p.box).intersected(inner(q.box));
      if (meet.w <= 1 || meet.h <= 1) continue;
      if (walk.hidden(readable[a], readable[b], meet)) continue;  // the lower one is under a panel there
      const Paint& mine = p.inRoot ? p : q;
      const Paint& other = p.inRoot ? q : p;
      report(mine.o, "has a text that overlaps the text of " + nameOf(other.o));
    }

  // ---- partly off the stage ----
  for (const Paint& p : paints) {
    if (!p.inRoot) continue;
    Rect on = p.box.intersected(stageBox);
    if (on.w > kEdge && on.h > kEdge && !inside(p.box, stageBox))
      report(p.o, "lies partly off the stage (" + box(p.box) + ")");
  }
  return out;
}

namespace {

std::vector<LayoutProblem> checkLayout(Stage& stage, const DisplayObject& root, bool strict) {
  static TextMeasurer text;
  static LayoutChecker checker(text);
  checker.strict = strict;
  auto problems = checker.check(stage, root);
  text.release();
  malloc_trim(0);  // what the check and the closed faces freed goes back to the system
  return problems;
}

// Offered to the platform, which may have opened this code as its front-end module.
// The first copy offered stays (the renderer's module carries one too).
const bool kLayoutOffered = (frontEndSlots().checkLayout ? true : (frontEndSlots().checkLayout = &checkLayout, true));

}  // namespace

}  // namespace platform
