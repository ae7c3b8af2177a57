/*
 * Inverts matrices by dividing their cofactors by the determinant. Matrices are stored by columns:
 * row r of column c is element 4 * c + r. The determinant comes from cofactors that are already at
 * hand.
 */
#include "fixedfunc/matrix_math.h"

namespace tarno {
namespace {

vec3 upper_column(const mat4& m, int column) { return {m[4 * column], m[4 * column + 1], m[4 * column + 2]}; }

// The signed 3x3 minors of three columns, with each of the four rows left out in turn.
vec4 cofactors(const vec4& a, const vec4& b, const vec4& c) {
  const auto minor_of = [&](int i, int j, int k) {
    // A 3x3 determinant as a triple product: a · (b × c).
    return vector_dot3({a[i], a[j], a[k]}, vector_cross3({b[i], b[j], b[k]}, {c[i], c[j], c[k]}));
  };
  return {minor_of(1, 2, 3), -minor_of(0, 2, 3), minor_of(0, 1, 3), -minor_of(0, 1, 2)};
}

template <std::size_t N>
std::array<float, N> divided(std::array<float, N> values, float determinant) {
  const float scale = 1.0F / determinant;
  for (float& value : values) value *= scale;
  return values;
}

}  // namespace

mat4 matrix_inverse(const mat4& m) {
  const vec4 c0 = matrix_column(m, 0), c1 = matrix_column(m, 1), c2 = matrix_column(m, 2), c3 = matrix_column(m, 3);
  // Swapping two columns gives the odd rows their sign.
  const std::array rows{cofactors(c1, c2, c3), cofactors(c2, c0, c3), cofactors(c0, c1, c3), cofactors(c1, c0, c2)};
  mat4 adjugate;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) adjugate[4 * c + r] = rows[r][c];
  }
  // Row 0 of the adjugate times column 0 of the matrix is the determinant.
  return divided(adjugate, vector_dot4(c0, rows[0]));
}

mat3 matrix3_inverse_transpose_of4(const mat4& m) {
  const vec3 c0 = upper_column(m, 0), c1 = upper_column(m, 1), c2 = upper_column(m, 2);
  const vec3 x = vector_cross3(c1, c2), y = vector_cross3(c2, c0), z = vector_cross3(c0, c1);
  // The cross products are stored as columns, which already makes the transpose of the inverse. A
  // scaling by (2, 1, 1) gives x = (1, 0, 0), y = (0, 2, 0), z = (0, 0, 2) and determinant 2, so
  // the result scales by (0.5, 1, 1).
  return divided(mat3{x[0], x[1], x[2], y[0], y[1], y[2], z[0], z[1], z[2]}, m[0] * x[0] + m[4] * y[0] + m[8] * z[0]);
}

}  // namespace tarno
