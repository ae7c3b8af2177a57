/*
 * Checks the matrix and vector helpers against answers worked out by hand or against each other,
 * so that a shortcut such as matrix_translate must equal the general matrix_mul. Matrices are
 * stored column by column, which puts a translation in elements 12 to 14. Comparisons are exact
 * where the inputs are small binary fractions that floats multiply and add without rounding.
 */
#include "fixedfunc/matrix_math.h"

#include <gmock/gmock.h>

namespace tarno {
namespace {

using testing::FloatNear;
using testing::Pointwise;

// The bottom row (0.5, 1, -1, 1.5) isn't 0, 0, 0, 1, so a helper that takes its input for affine
// gives a different answer.
constexpr mat4 lopsided{2, 1, -1, 0.5F, 3, -2, 4, 1, 0.25F, 5, 1, -1, 7, -3, 2, 1.5F};
constexpr mat4 translation{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1};
constexpr mat4 quarter_turn{0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

TEST(matrix_math, a_product_applies_its_right_factor_first) {
  const mat4 product = matrix_mul(translation, quarter_turn);
  // The turn takes (1, 0, 0) to (0, 1, 0) and the translation then adds (1, 2, 3). The other order
  // would give (-2, 2, 3).
  EXPECT_EQ(vector3_mul_matrix({1, 0, 0}, product), (vec4{1, 3, 3, 1}));
  EXPECT_EQ(vector3_mul_matrix3_of4({1, 0, 0}, product), (vec3{0, 1, 0}));
}

TEST(matrix_math, a_translation_is_the_product_and_leaves_the_other_columns_alone) {
  mat4 moved = lopsided;
  matrix_translate(moved, 1, 2, 3);
  EXPECT_EQ(moved, matrix_mul(lopsided, translation));

  mat4 endless = lopsided;
  endless[0] = INFINITY;
  matrix_translate(endless, 0, 1, 0);
  EXPECT_EQ(endless[0], INFINITY);
  // The general product would put infinity times 0, a NaN, into element 4. Element 13 is -3 + 1 *
  // -2 = -5.
  EXPECT_THAT((std::array{endless[1], endless[4], endless[13]}), testing::ElementsAre(1, 3, -5));
}

TEST(matrix_math, a_scaling_is_the_product_and_leaves_the_last_column_alone) {
  mat4 scaled = lopsided;
  matrix_scale(scaled, 2, -3, 0.5F);
  EXPECT_EQ(scaled, matrix_mul(lopsided, mat4{2, 0, 0, 0, 0, -3, 0, 0, 0, 0, 0.5F, 0, 0, 0, 0, 1}));

  mat4 endless = lopsided;
  endless[0] = INFINITY;
  matrix_scale(endless, 1, 2, 1);
  EXPECT_EQ(endless[0], INFINITY);
  EXPECT_THAT((std::array{endless[4], endless[8], endless[12]}), testing::ElementsAre(6, 0.25F, 7));
}

TEST(matrix_math, a_matrix_times_its_inverse_is_the_identity) {
  EXPECT_THAT(matrix_mul(lopsided, matrix_inverse(lopsided)), Pointwise(FloatNear(1e-5F), identity_matrix));
  EXPECT_FALSE(std::isfinite(matrix_inverse(mat4{})[0]));
}

TEST(matrix_math, the_normal_matrix_is_the_inverse_transpose_of_the_upper_left) {
  mat4 affine = lopsided;
  // With the bottom row cleared, the upper left of the inverse depends on the upper left of the
  // matrix alone.
  affine[3] = affine[7] = affine[11] = 0;
  const mat4 m = matrix_transpose(matrix_inverse(affine));
  EXPECT_THAT(matrix3_inverse_transpose_of4(lopsided),
              Pointwise(FloatNear(1e-5F), mat3{m[0], m[1], m[2], m[4], m[5], m[6], m[8], m[9], m[10]}));
}

TEST(matrix_math, a_plane_moves_by_the_inverse) {
  // The plane y = 0, moved up by 2, is y - 2 = 0.
  EXPECT_EQ(matrix_mul_vec4_rows(matrix_inverse(translation), {0, 1, 0, 0}), (vec4{0, 1, 0, -2}));
}

TEST(matrix_math, a_negative_zero_is_not_the_identity) {
  mat4 m = lopsided;
  matrix_set_identity(m);
  EXPECT_TRUE(matrix_is_identity(m));
  // -0.0F == 0.0F holds, so a check that compares values with == would miss this.
  m[14] = -0.0F;
  EXPECT_FALSE(matrix_is_identity(m));
}

TEST(matrix_math, vectors_are_right_handed_and_normalise) {
  EXPECT_EQ(vector_cross3({1, 2, 3}, {4, 5, 7}), (vec3{-1, 5, -3}));
  EXPECT_THAT(vector3_normalize({3, 0, 4}), Pointwise(FloatNear(1e-6F), vec3{0.6F, 0, 0.8F}));
}

}  // namespace
}  // namespace tarno
