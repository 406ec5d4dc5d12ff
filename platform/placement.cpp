// Where the renderer puts an object's text and picture; the layout check,
// which loads no SDL, places them the same way.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "platform/art.hpp"
#include "platform/display.hpp"
#include "platform/render.hpp"

namespace platform {

// ==== where text goes ================================================================

TextStyle textStyle(const DisplayObject& o) {
  if (auto* tf = dynamic_cast<const TextField*>(&o)) return {tf->size, tf->textColor};
  if (auto* c = dynamic_cast<const Clip*>(&o); c && c->symbol()) return {c->symbol()->textSize, c->symbol()->textColor};
  return {};
}

bool placeText(const DisplayObject& o, double scaleY, const TextMeasure& measure, TextPlacement& out) {
  double size = textStyle(o).size;
  if (!(size > 0) || !(scaleY > 0)) return false;
  auto pxOf = [&](double localSize) { return std::clamp(static_cast<int>(std::lround(localSize * scaleY)), 1, 1024); };
  int px = pxOf(size), tw = 0, th = 0;
  if (!measure(px, tw, th)) return false;
  out.nominalPx = px;
  // Local size of the text: output pixels back through the object's scale.
  double w = tw / scaleY, h = th / scaleY;
  if (!o.rect.empty() && (w > o.rect.w || h > o.rect.h)) {
    double f = std::min(o.rect.w / w, o.rect.h / h);
    // A text a little too large rounds back to its own size: one pixel less.
    int smaller = std::min(pxOf(size * f), std::max(1, px - 1));
    if (smaller != px) {
      if (!measure(smaller, tw, th)) return false;
      px = smaller;
      w = tw / scaleY;
      h = th / scaleY;
    }
  }
  Point centre = o.rect.empty() ? Point{w / 2, h / 2} : o.rect.centre();
  out.x = centre.x - w / 2;
  out.y = centre.y - h / 2;
  out.w = w;
  out.h = h;
  out.px = px;
  return true;
}

// ==== pictures ========================================================================

Rect pictureIn(const Rect& box, double w, double h) {
  if (w <= 0 || h <= 0 || box.empty()) return {box.x, box.y, 0, 0};
  double scale = std::min(box.w / w, box.h / h);
  double pw = w * scale, ph = h * scale;
  return {box.x + (box.w - pw) / 2, box.y + (box.h - ph) / 2, pw, ph};
}

namespace {

// The value of attribute `name` in an element's start tag; false when absent.
bool attribute(std::string_view tag, std::string_view name, std::string_view& value) {
  for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
    std::size_t i = at + name.size();
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return false;
    std::size_t end = tag.find(tag[i], i + 1);
    if (end == std::string_view::npos) return false;
    value = tag.substr(i + 1, end - i - 1);
    return true;
  }
  return false;
}

// Plain numbers (pixels, "px" allowed after the last), separated by blanks or commas.
bool numbers(std::string_view text, float* out, int count) {
  std::string s(text);
  const char* p = s.c_str();
  for (int k = 0; k < count; ++k) {
    while (*p == ' ' || *p == ',' || *p == '\t' || *p == '\n' || *p == '\r') ++p;
    char* end = nullptr;
    double v = std::strtod(p, &end);
    if (end == p || !std::isfinite(v)) return false;
    out[k] = static_cast<float>(v);
    p = end;
  }
  if (count == 1 && std::string_view(p).starts_with("px")) p += 2;
  while (*p == ' ') ++p;
  return *p == '\0';
}

}  // namespace

bool pictureSizeFor(const Picture& picture, int w, int h, int& outW, int& outH) {
  if (!picture.svg() || w <= 0 || h <= 0) return false;
  std::string_view doc = picture.bytes;
  std::size_t open = doc.find("<svg");
  if (open == std::string_view::npos) return false;
  std::size_t close = doc.find('>', open);
  if (close == std::string_view::npos) return false;
  std::string_view tag = doc.substr(open + 4, close - open - 4);
  if (tag.empty() || !std::isspace(static_cast<unsigned char>(tag[0]))) return false;
  // The image's size in pixels: its width and height, else its view box's.
  float iw = 0, ih = 0, box[4] = {0, 0, 0, 0};
  std::string_view v;
  bool hasBox = attribute(tag, "viewBox", v);
  if (hasBox && !numbers(v, box, 4)) return false;
  if (attribute(tag, "width", v)) {
    if (!numbers(v, &iw, 1)) return false;
  } else {
    iw = box[2];
  }
  if (attribute(tag, "height", v)) {
    if (!numbers(v, &ih, 1)) return false;
  } else {
    ih = box[3];
  }
  if (!(iw > 0) || !(ih > 0)) return false;
  // As wide as the box; as high as the box when that is too tall, each side
  // rounded up as the SVG loader rounds it.
  float scale = static_cast<float>(w) / iw;
  int rw = static_cast<int>(std::ceil(iw * scale)), rh = static_cast<int>(std::ceil(ih * scale));
  if (rh > h) {
    scale = static_cast<float>(h) / ih;
    rw = static_cast<int>(std::ceil(iw * scale));
    rh = static_cast<int>(std::ceil(ih * scale));
  }
  if (rw <= 0 || rh <= 0) return false;
  outW = rw;
  outH = rh;
  return true;
}

}  // namespace platform
