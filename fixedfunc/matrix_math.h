// Matrix and vector math. Nothing here looks for degenerate input: it gives infinities or NaNs.
#pragma once

#include <cmath>

#include "basic_types.h"

namespace tarno {

constexpr float vector_dot3(const vec3& a, const vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

constexpr float vector_dot4(const vec4& a, const vec4& b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3];
}

constexpr vec3 vector_cross3(const vec3& a, const vec3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

inline vec3 vector3_normalize(const vec3& v) {
  const float scale = 1.0F / std::sqrt(vector_dot3(v, v));
  return {v[0] * scale, v[1] * scale, v[2] * scale};
}

constexpr vec4 vector4_mul(const vec4& a, const vec4& b) {
  return {a[0] * b[0], a[1] * b[1], a[2] * b[2], a[3] * b[3]};
}

constexpr vec4 vector4_add(const vec4& a, const vec4& b) {
  return {a[0] + b[0], a[1] + b[1], a[2] + b[2], a[3] + b[3]};
}

constexpr vec4 vector4_sub(const vec4& a, const vec4& b) {
  return {a[0] - b[0], a[1] - b[1], a[2] - b[2], a[3] - b[3]};
}

constexpr vec4 matrix_column(const mat4& m, int column) {
  return {m[4 * column], m[4 * column + 1], m[4 * column + 2], m[4 * column + 3]};
}

// The row vector v times M. With an inverse matrix, this is how a plane is transformed.
constexpr vec4 matrix_mul_vec4_rows(const mat4& m, const vec4& v) {
  return {vector_dot4(matrix_column(m, 0), v), vector_dot4(matrix_column(m, 1), v), vector_dot4(matrix_column(m, 2), v),
          vector_dot4(matrix_column(m, 3), v)};
}

// M v.
constexpr vec4 vector4_mul_matrix(const vec4& v, const mat4& m) {
  const auto row = [&](int r) { return m[r] * v[0] + m[4 + r] * v[1] + m[8 + r] * v[2] + m[12 + r] * v[3]; };
  return {row(0), row(1), row(2), row(3)};
}

// M (x, y, z, 1).
constexpr vec4 vector3_mul_matrix(const vec3& v, const mat4& m) { return vector4_mul_matrix({v[0], v[1], v[2], 1}, m); }

// M v.
constexpr vec3 vector3_mul_matrix3(const vec3& v, const mat3& m) {
  const auto row = [&](int r) { return m[r] * v[0] + m[3 + r] * v[1] + m[6 + r] * v[2]; };
  return {row(0), row(1), row(2)};
}

// A direction: the upper-left 3x3 of M times v.
constexpr vec3 vector3_mul_matrix3_of4(const vec3& v, const mat4& m) {
  return vector3_mul_matrix3(v, {m[0], m[1], m[2], m[4], m[5], m[6], m[8], m[9], m[10]});
}

// A B: a point is transformed by B first.
constexpr mat4 matrix_mul(const mat4& a, const mat4& b) {
  mat4 product;
  for (int c = 0; c < 16; c += 4) {
    for (int r = 0; r < 4; ++r) {
      product[c + r] = a[r] * b[c] + a[4 + r] * b[c + 1] + a[8 + r] * b[c + 2] + a[12 + r] * b[c + 3];
    }
  }
  return product;
}

// M times a translation by (x, y, z). Only the last column changes, as it does in desktop GL: the general product would
// turn infinities of the other columns into NaN.
constexpr void matrix_translate(mat4& m, float x, float y, float z) {
  for (int r = 0; r < 4; ++r) m[12 + r] = m[r] * x + m[4 + r] * y + m[8 + r] * z + m[12 + r];
}

// M times a scaling by (x, y, z). Only the first three columns are scaled, each by its own factor, as in desktop GL:
// the general product would turn an infinity into NaN in the other columns.
constexpr void matrix_scale(mat4& m, float x, float y, float z) {
  for (int r = 0; r < 4; ++r) {
    m[r] *= x;
    m[4 + r] *= y;
    m[8 + r] *= z;
  }
}

constexpr mat4 matrix_transpose(const mat4& m) {
  return {m[0], m[4], m[8], m[12], m[1], m[5], m[9], m[13], m[2], m[6], m[10], m[14], m[3], m[7], m[11], m[15]};
}

mat4 matrix_inverse(const mat4& m);

// The normal matrix: the inverse transpose of the upper-left 3x3.
mat3 matrix3_inverse_transpose_of4(const mat4& m);

constexpr void matrix_set_identity(mat4& m) { m = identity_matrix; }

// Bit for bit: a negative zero makes a difference.
inline bool matrix_is_identity(const mat4& m) { return same_bits(m, identity_matrix); }

}  // namespace tarno
