// Rectangles, points and 2D affine transforms in stage pixels.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {

// The fill colour of a rectangle that is only a holder: it draws nothing.
inline constexpr uint32_t kNoFill = 0xFFFFFFFFu;

struct Point {
  double x = 0, y = 0;
};

struct Rect {
  double x = 0, y = 0, w = 0, h = 0;

  bool empty() const { return w <= 0 || h <= 0; }
  double right() const { return x + w; }
  double bottom() const { return y + h; }
  Point centre() const { return {x + w / 2, y + h / 2}; }
  bool contains(Point p) const { return !empty() && p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
  // Edges that touch count as overlapping, as the game's hit tests expect.
  bool intersects(const Rect& o) const {
    return !empty() && !o.empty() && x <= o.right() && o.x <= right() && y <= o.bottom() && o.y <= bottom();
  }
  Rect united(const Rect& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    double l = std::min(x, o.x), t = std::min(y, o.y);
    return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
  }
  Rect intersected(const Rect& o) const {
    double l = std::max(x, o.x), t = std::max(y, o.y);
    double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
    if (r <= l || b <= t) return {l, t, 0, 0};
    return {l, t, r - l, b - t};
  }
  bool operator==(const Rect&) const = default;
};

// | a c tx |
// | b d ty |
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Matrix of(double x, double y, double scaleX, double scaleY, double rotationDeg) {
    // Most objects are not turned: the same numbers as below, signed zeros
    // included (cos 0 is 1 and sin 0 is +0), without the sine and cosine.
    if (rotationDeg == 0 && !std::signbit(rotationDeg)) return {scaleX, 0.0 * scaleX, -0.0 * scaleY, scaleY, x, y};
    double r = rotationDeg * M_PI / 180.0;
    double cs = std::cos(r), sn = std::sin(r);
    return {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
  }
  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // (*this) applied after o.
  Matrix operator*(const Matrix& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d, a * o.tx + c * o.ty + tx,
            b * o.tx + d * o.ty + ty};
  }
  Matrix inverse() const {
    double det = a * d - b * c;
    if (det == 0) return {0, 0, 0, 0, -tx, -ty};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
  }
  // The axis-aligned box around the transformed rectangle.
  Rect map(const Rect& r) const {
    if (r.empty()) return {apply({r.x, r.y}).x, apply({r.x, r.y}).y, 0, 0};
    Point ps[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}), apply({r.right(), r.bottom()})};
    double l = ps[0].x, t = ps[0].y, rr = ps[0].x, bb = ps[0].y;
    for (const auto& p : ps) {
      l = std::min(l, p.x);
      t = std::min(t, p.y);
      rr = std::max(rr, p.x);
      bb = std::max(bb, p.y);
    }
    return {l, t, rr - l, bb - t};
  }
};

}  // namespace platform
