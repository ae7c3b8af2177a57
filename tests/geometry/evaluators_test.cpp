/*
 * Checks evaluators by the values they leave in current_state, the errors they raise, the memory
 * they allocate and the draws that reach GLES. define_arch and define_square load and enable small
 * maps whose points can be worked out by hand, and the tests evaluate, replace or misuse them. The
 * batch test does so in a child process, under a setting of its own.
 */
#include <climits>

#include "context_state.h"
#include "tests/support/allocations.h"
#include "tests/support/child_process.h"
#include "tests/support/recording_gles.h"

namespace tarno {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

constexpr GLfloat arch[]{0, 0, 0, 1, 2, 0, 2, 2, 0, 3, 0, 0};
constexpr GLfloat square[]{0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 1, 0};

void define_arch() {
  glMap1f(GL_MAP1_VERTEX_3, 2, 4, 3, 4, arch);
  glEnable(GL_MAP1_VERTEX_3);
}

void define_square() {
  // The control points make x equal to u and y equal to v, so (0.25, 0.5) evaluates to (0.25, 0.5,
  // 0).
  glMap2f(GL_MAP2_VERTEX_3, 0, 1, 6, 2, 0, 1, 3, 2, square);
  glEnable(GL_MAP2_VERTEX_3);
}

TEST(evaluators, a_curve_of_any_order_passes_through_its_bernstein_sum) {
  define_arch();
  // 3 is the middle of the domain from 2 to 4, where the weights are 1/8, 3/8, 3/8 and 1/8. So y
  // is 3/8 * 2 + 3/8 * 2 = 1.5.
  glEvalCoord1d(3);
  EXPECT_THAT(current_state->current_vertex, ElementsAre(1.5, 1.5, 0, 1));

  // Evenly spaced control points give a straight line at even speed.
  std::array<GLdouble, max_eval_order> ramp;
  for (int i = 0; i < max_eval_order; ++i) ramp[i] = i + 1;
  glEnable(GL_MAP1_TEXTURE_COORD_1);
  glMapGrid1d(4, 0, 1);
  for (const int order : {1, 2, max_eval_order}) {
    glMap1d(GL_MAP1_TEXTURE_COORD_1, 0, 1, 1, order, ramp.data());
    // Grid point 1 of 4 is u = 0.25: order 1 stays at 1, order 2 gives 1.25.
    glEvalPoint1(1);
    EXPECT_NEAR(current_state->current_texcoord[0][0], 1 + (order - 1) / 4.0, 1e-4) << order;
  }
}

TEST(evaluators, the_widest_map_of_an_attribute_wins_and_automatic_normals_win_over_the_normal_map) {
  define_square();
  const GLfloat values[]{1, 2, 3, 4};
  for (const GLenum target : {GL_MAP2_TEXTURE_COORD_2, GL_MAP2_TEXTURE_COORD_4, GL_MAP2_NORMAL}) {
    // Order 1 in both directions makes each map a constant. The texture map of two values would
    // give (1, 2, 0, 1) if it won.
    glMap2f(target, 0, 1, 4, 1, 0, 1, 4, 1, values);
    glEnable(target);
  }
  glEvalCoord2f(0.25, 0.5);
  EXPECT_THAT(current_state->current_vertex, ElementsAre(0.25, 0.5, 0, 1));
  EXPECT_THAT(current_state->current_texcoord[0], ElementsAre(1, 2, 3, 4));
  EXPECT_THAT(current_state->current_normal, ElementsAre(1, 2, 3, 1));

  glEnable(GL_AUTO_NORMAL);
  glEvalCoord2f(0.25, 0.5);
  // The tangents are (1, 0, 0) in u and (0, 1, 0) in v, and this is their cross product.
  EXPECT_THAT(current_state->current_normal, ElementsAre(0, 0, 1, 1));

  glMap2f(GL_MAP2_VERTEX_3, 0, 1, 6, 2, 0, 1, 3, 1, square);  // a line has no normal, and must not get NaN
  glEvalCoord2f(0.25, 0.5);
  EXPECT_THAT(current_state->current_normal, ElementsAre(0, 0, 0, 1));
}

TEST(evaluators, a_refused_call_has_its_error_and_keeps_the_old_map) {
  glEvalMesh1(GL_LINE, 0, 1);
  EXPECT_EQ(glGetError(), GLenum{GL_INVALID_ENUM}) << "no vertex map";
  define_arch();
  define_square();
  // The last three rows go to the ends of int: a mesh too large to draw, one that is empty in u
  // however long it is in v, and a single point at INT_MAX, where a counter must not step past the
  // end.
  const std::pair<void (*)(), GLenum> calls[]{
      {[] { glMap1f(GL_MAP1_VERTEX_3, 0, 1, 3, 0, square); }, GL_INVALID_VALUE},
      {[] { glMap1f(GL_MAP1_VERTEX_3, 0, 1, 3, 31, square); }, GL_INVALID_VALUE},
      {[] { glMap1f(GL_MAP1_VERTEX_3, 0, 1, 2, 2, square); }, GL_INVALID_VALUE},
      {[] { glMap1f(GL_MAP1_VERTEX_3, 1, 1, 3, 2, square); }, GL_INVALID_VALUE},
      {[] { glMap2f(GL_MAP2_VERTEX_3, 0, 1, 6, 2, 0, 1, -3, 2, square); }, GL_INVALID_VALUE},
      {[] { glMap1f(GL_MAP2_VERTEX_3, 0, 1, 3, 2, square); }, GL_INVALID_ENUM},
      {[] { glMapGrid1f(0, 0, 1); }, GL_INVALID_VALUE},
      {[] { glMapGrid2f(1, 0, 1, 0, 0, 1); }, GL_INVALID_VALUE},
      {[] { glEvalMesh2(GL_FILL, INT_MIN, INT_MAX, INT_MIN, INT_MAX); }, GL_OUT_OF_MEMORY},
      {[] { glEvalMesh2(GL_LINE, 1, 0, INT_MIN, INT_MAX); }, GL_NO_ERROR},
      {[] { glEvalMesh1(GL_POINT, INT_MAX, INT_MAX); }, GL_NO_ERROR},
  };
  for (const auto& row : calls) {
    row.first();
    // Reading the error also clears it, so each row is judged alone.
    EXPECT_EQ(glGetError(), row.second) << "row " << &row - calls;
  }
  EXPECT_EQ(printed_by([] { glEvalMesh1(0x1F, 0, 1); }), "unknown glEvalMesh mode: 1f\n");
  EXPECT_EQ(glGetError(), GLenum{GL_INVALID_ENUM});
  EXPECT_EQ(printed_by([] { glGetMapfv(0x1F, GL_ORDER, nullptr); }), "zurUZ: unknown glMap target 0x1f\n");
  glGetMapfv(GL_MAP1_NORMAL, GL_ORDER, nullptr);  // no map, so nothing is written

  std::array<GLfloat, std::size(arch)> points{};
  glGetMapfv(GL_MAP1_VERTEX_3, GL_COEFF, points.data());
  // Every refused glMap1f above was given square, so finding arch here shows that none of them
  // took effect.
  EXPECT_THAT(points, Pointwise(FloatNear(0), arch));

  glBegin(GL_POINTS);
  glMapGrid1f(2, 0, 1);
  EXPECT_EQ(glGetError(), GLenum{GL_INVALID_OPERATION});
}

TEST(evaluators, a_warm_mesh_allocates_nothing) {
  const auto draw = [] {
    define_square();
    glEnable(GL_AUTO_NORMAL);
    glMapGrid2f(4, 0, 1, 4, 0, 1);
    glEvalMesh2(GL_FILL, 0, 4, 0, 4);
    glFlush();
  };
  // Storage may grow during these eight frames. Only the ninth is counted, with its map
  // definitions and its flush.
  for (int frame = 0; frame < 8; ++frame) draw();
  EXPECT_EQ(allocations_in(draw), 0);
}

TEST(evaluators, enables_that_wait_in_a_batch_count) {
  run_in_child({"ZURUZ_BATCH=1"}, [] {
    define_arch();
    // A mesh that missed the waiting glEnable would find no vertex map, and the count would be 0.
    glEvalMesh1(GL_LINE, 0, 4);
    glFlush();
    EXPECT_EQ(count_calls("glDrawArrays") + count_calls("glDrawElements"), 1);
  });
}

}  // namespace
}  // namespace tarno
