// Evaluating Bézier curves and surfaces, at parameters that run from 0 to 1. An order is 1 to max_eval_order.
#pragma once

#include <span>

#include "basic_types.h"

namespace tarno {

// The order is the number of points.
vec4 eval_curve_horner(std::span<const vec4> points, float t);

// Point (i, j) is at i * vorder + j; `s` runs along i and `t` along j.
vec4 eval_surface_horner(std::span<const vec4> points, int uorder, int vorder, float s, float t);

// Only the directions of the tangents have a meaning. One along an order of 1 is zero.
struct surface_point {
  vec4 point;
  vec4 du;
  vec4 dv;
};

surface_point eval_surface_de_casteljau(std::span<const vec4> points, int uorder, int vorder, float s, float t);

// Of unit length, or zero where the tangents span no plane, as at a pole.
vec3 surface_normal(surface_point at, bool homogeneous);

}  // namespace tarno
