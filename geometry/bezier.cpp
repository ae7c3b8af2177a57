/*
 * Evaluates curves and surfaces of four-component control points in two ways. The Horner path
 * gives only a point, a surface being first collapsed to one curve of intermediate points. The de
 * Casteljau path stops one step short of the point, so that the last four points of a surface
 * yield both its position and its tangents. Those tangents then give the normal by a cross
 * product.
 */
#include "geometry/bezier.h"

#include "evaluator_state.h"
#include "fixedfunc/matrix_math.h"

namespace tarno {
namespace {

using control_polygon = std::array<vec4, max_eval_order>;

constexpr std::array<float, max_eval_order> init_eval_reciprocals() {
  std::array<float, max_eval_order> table{};
  // Entry 0 stays 0 and is not read, as the sum starts dividing at 1.
  for (int i = 1; i < max_eval_order; ++i) table[i] = 1.0F / static_cast<float>(i);
  return table;
}

constexpr std::array<float, max_eval_order> reciprocals = init_eval_reciprocals();

vec4 weighted_sum(float a, const vec4& p, float b, const vec4& q) {
  return {a * p[0] + b * q[0], a * p[1] + b * q[1], a * p[2] + b * q[2], a * p[3] + b * q[3]};
}

// The sum of the Bernstein terms by nested multiplication, for points that lie `step` apart.
vec4 horner(const vec4* points, int step, int order, float t) {
  vec4 sum = *points;
  float binomial = 1;
  float power = 1;
  for (int i = 1; i < order; ++i) {
    points += step;
    // Steps from one binomial coefficient to the next: for order 4 it becomes 3, 3, 1.
    binomial *= static_cast<float>(order - i) * reciprocals[i];
    power *= t;
    sum = weighted_sum(1 - t, sum, binomial * power, *points);
  }
  return sum;
}

// The last two points of de Casteljau's reduction: the curve's point lies between them, and they give its tangent.
std::array<vec4, 2> reduce_to_pair(const vec4* points, int order, float t) {
  // A pair of equal points makes the tangent zero.
  if (order == 1) return {*points, *points};
  control_polygon work;
  std::copy_n(points, order, work.begin());
  for (int count = order - 1; count >= 2; --count) {
    // Going upwards lets this work in place: work[i + 1] still holds the previous round's point.
    for (int i = 0; i < count; ++i) work[i] = weighted_sum(1 - t, work[i], t, work[i + 1]);
  }
  return {work[0], work[1]};
}

vec3 xyz(const vec4& v) { return {v[0], v[1], v[2]}; }

}  // namespace

vec4 eval_curve_horner(std::span<const vec4> points, float t) {
  return horner(points.data(), 1, static_cast<int>(points.size()), t);
}

vec4 eval_surface_horner(std::span<const vec4> points, int uorder, int vorder, float s, float t) {
  control_polygon curve{};
  // Either direction may go first. With orders 2 and 4, four columns are reduced along s, leaving
  // a curve of four points for t.
  if (uorder < vorder) {
    for (int j = 0; j < vorder; ++j) curve[j] = horner(&points[j], vorder, uorder, s);
    return horner(curve.data(), 1, vorder, t);
  }
  for (int i = 0; i < uorder; ++i) curve[i] = horner(&points[i * vorder], 1, vorder, t);
  return horner(curve.data(), 1, uorder, s);
}

surface_point eval_surface_de_casteljau(std::span<const vec4> points, int uorder, int vorder, float s, float t) {
  control_polygon first_column;
  control_polygon second_column;
  for (int i = 0; i < uorder; ++i) {
    const std::array<vec4, 2> row = reduce_to_pair(&points[i * vorder], vorder, t);
    first_column[i] = row[0];
    second_column[i] = row[1];
  }
  // The first digit is the side along s, the second the side along t.
  const auto [q00, q10] = reduce_to_pair(first_column.data(), uorder, s);
  const auto [q01, q11] = reduce_to_pair(second_column.data(), uorder, s);
  return {.point = weighted_sum(1 - s, weighted_sum(1 - t, q00, t, q01), s, weighted_sum(1 - t, q10, t, q11)),
          .du = weighted_sum(1 - t, vector4_sub(q10, q00), t, vector4_sub(q11, q01)),
          .dv = weighted_sum(1 - s, vector4_sub(q01, q00), s, vector4_sub(q11, q10))};
}

vec3 surface_normal(surface_point at, bool homogeneous) {
  if (homogeneous) {  // the quotient rule, less its positive denominator
    // With point (2, 0, 0, 2) and du (1, 0, 0, 1), x is 2 * 1 - 1 * 2 = 0: the projected point
    // stands still.
    at.du = weighted_sum(at.point[3], at.du, -at.du[3], at.point);
    at.dv = weighted_sum(at.point[3], at.dv, -at.dv[3], at.point);
  }
  const vec3 normal = vector_cross3(xyz(at.du), xyz(at.dv));
  // Parallel or zero tangents have no length to divide by.
  return vector_dot3(normal, normal) > 0 ? vector3_normalize(normal) : vec3{};
}

}  // namespace tarno
