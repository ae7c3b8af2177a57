// The small settings and blending.
#include <cmath>

#include "context_state.h"
#include "tests/core/helpers.h"
#include "tests/support/child_process.h"
#include "tests/support/recording_gles.h"

namespace tarno {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(switches, the_alpha_function_is_checked_and_its_reference_clamped) {
  glAlphaFunc(GL_GREATER, 1.5F);
  // The refused call must change neither value: the function stays GL_GREATER and the reference
  // stays 1, not 0.5.
  glAlphaFunc(GL_ZERO, 0.5F);
  EXPECT_EQ(glGetError(), GL_INVALID_ENUM);
  EXPECT_EQ(current_state->fpe_key->get(key_field::alpha_func), alpha_func_code::greater);
  EXPECT_THAT(get_floats(GL_ALPHA_TEST_REF), ElementsAre(1));
  // NaN compares false with both limits, so a plain clamp would let it through; it has to become
  // 0.
  glAlphaFunc(GL_GREATER, NAN);
  EXPECT_THAT(get_floats(GL_ALPHA_TEST_REF), ElementsAre(0));
}

TEST(switches, what_gles_lacks_or_has_already_is_only_stored) {
  glShadeModel(GL_FLAT);
  glLogicOp(GL_XOR);
  // Any value but zero means true, so this mask equals the initial one and nothing needs to be
  // sent.
  glColorMask(1, 2, 3, 255);
  EXPECT_THAT(gles_calls(), IsEmpty());
  EXPECT_EQ(get_integer(GL_SHADE_MODEL), GL_FLAT);
  EXPECT_EQ(get_integer(GL_LOGIC_OP_MODE), GL_XOR);
}

TEST(switches, the_polygon_mode_follows_the_front_face) {
  glPolygonMode(GL_FRONT, GL_LINE);
  // The back face's mode is accepted but not kept, so GL_LINE from the front face remains.
  glPolygonMode(GL_BACK, GL_POINT);
  glBegin(GL_POINTS);
  glPolygonMode(GL_FRONT, GL_POINT);
  EXPECT_EQ(glGetError(), GL_INVALID_OPERATION);
  glEnd();
  glNewList(1, GL_COMPILE);
  // While the list is compiled this is recorded and not run, so the mode is still GL_LINE after
  // glEndList.
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  glFlush();
  glEndList();
  EXPECT_EQ(current_state->polygon_mode, GL_LINE);
  glCallList(1);
  glFlush();
  // Filling is stored as 0, not as GL_FILL.
  EXPECT_EQ(current_state->polygon_mode, 0U);
}

TEST(switches, without_two_sided_stencil_the_front_face_serves_for_both) {
  run_in_child({without("glStencilOpSeparate glStencilFuncSeparate glStencilMaskSeparate")}, [] {
    glStencilFuncSeparate(GL_FRONT, GL_LESS, 1, 2);
    glStencilOpSeparate(GL_FRONT_AND_BACK, GL_INCR, GL_DECR, GL_ZERO);
    // A mask for the back face alone has no counterpart without the separate call, so it is
    // dropped, while the two requests that include the front face are sent.
    glStencilMaskSeparate(GL_BACK, 0);
    EXPECT_THAT(gles_calls(),
                ElementsAre(call::glStencilFunc(GL_LESS, 1, 2), call::glStencilOp(GL_INCR, GL_DECR, GL_ZERO)));
  });
}

TEST(blend, factors_are_substituted_for_gles_and_remembered_as_given) {
  glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  // The repeated request is not sent again.
  glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  glBlendFunc(GL_CONSTANT_ALPHA, GL_ONE_MINUS_CONSTANT_COLOR);
  EXPECT_EQ(get_integer(GL_BLEND_SRC), GL_CONSTANT_ALPHA);
  // After this hint GL_SRC_ALPHA goes out as GL_ONE, though the query still answers GL_SRC_ALPHA.
  glHint(GL_BLEND_HACK_HINT_TARNO, 1);
  glBlendFunc(GL_SRC_ALPHA, GL_CONSTANT_COLOR);
  EXPECT_EQ(get_integer(GL_BLEND_SRC_ALPHA), GL_SRC_ALPHA);
  EXPECT_THAT(gles_calls(), ElementsAre(call::glBlendFunc(GL_SRC_ALPHA, GL_ONE), call::glBlendFunc(GL_ONE, GL_ZERO),
                                        call::glBlendFunc(GL_ONE, GL_ONE)));
}

TEST(blend, without_separate_factors_only_near_requests_reach_gles) {
  run_in_child({without("glBlendFuncSeparate")}, [] {
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    glBlendFuncSeparate(GL_ZERO, GL_SRC_COLOR, GL_ZERO, GL_ONE);
    glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ONE, GL_ONE);
    // The first four requests go out with their colour factors, even where the alpha factors
    // differ. This one is not sent, but its factors are still stored for the queries.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_DST_ALPHA);
    EXPECT_THAT(gles_calls(), ElementsAre(call::glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA),
                                          call::glBlendFunc(GL_SRC_ALPHA, GL_ONE),
                                          call::glBlendFunc(GL_ZERO, GL_SRC_COLOR), call::glBlendFunc(GL_ONE, GL_ONE)));
    EXPECT_EQ(get_integer(GL_BLEND_DST_ALPHA), GL_DST_ALPHA);
  });
}

TEST(blend, a_missing_blend_colour_is_reported_once) {
  const process_result child = run_in_child({without("glBlendColor")}, [] {
    glBlendColor(0, 0.5F, 1, 0);
    glBlendColor(1, 1, 1, 1);
  });
  // The name may occur once in the whole output, so the second call has to be silent.
  EXPECT_EQ(count_occurrences(child.out, "glBlendColor"), 1);
  EXPECT_THAT(child.out, HasSubstr("\nstub glBlendColor(0.000000, 0.500000, 1.000000, 0.000000)\n"));
}

}  // namespace
}  // namespace tarno
