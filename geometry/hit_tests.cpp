#include "geometry/hit_tests.h"

#include <cmath>

namespace tarno {
namespace {

// From the left, right, bottom and top planes of the view; positive inside.
std::array<double, 4> plane_distances(const vec4& p) {
  const double w = p[3];
  return {w + p[0], w - p[0], w + p[1], w - p[1]};
}

double cross_xy(const vec4& a, const vec4& b) { return double{a[0]} * b[1] - double{a[1]} * b[0]; }

// Whether the line of sight passes through the triangle, in front of the eye.
bool covers_centre(const vec4& a, const vec4& b, const vec4& c) {
  // The corners' weights in the point with x = y = 0, up to a common factor.
  const double ka = cross_xy(b, c);
  const double kb = cross_xy(c, a);
  const double kc = cross_xy(a, b);
  const double w = ka * a[3] + kb * b[3] + kc * c[3];
  return (ka > 0 && kb > 0 && kc > 0 && w > 0) || (ka < 0 && kb < 0 && kc < 0 && w < 0);
}

}  // namespace

bool select_point_in_view(const vec4& p) { return std::abs(p[0]) < p[3] && std::abs(p[1]) < p[3]; }

// Liang-Barsky: each plane cuts a piece off one end, and a hit is what has something left.
bool select_segment_in_view(const vec4& a, const vec4& b) {
  const std::array<double, 4> from = plane_distances(a);
  const std::array<double, 4> to = plane_distances(b);
  double enter = 0;
  double leave = 1;
  for (std::size_t plane = 0; plane < from.size(); ++plane) {
    const double approach = from[plane] - to[plane];
    if (!std::isfinite(approach) || (from[plane] < 0 && to[plane] < 0)) return false;
    if (from[plane] < 0) enter = std::max(enter, from[plane] / approach);
    if (to[plane] < 0) leave = std::min(leave, from[plane] / approach);
  }
  return enter <= leave;
}

// If no edge is in view, the triangle covers all of the view or none of it.
bool select_triangle_in_view(const vec4& a, const vec4& b, const vec4& c) {
  return select_segment_in_view(a, b) || select_segment_in_view(b, c) || select_segment_in_view(c, a) ||
         covers_centre(a, b, c);
}

}  // namespace tarno
