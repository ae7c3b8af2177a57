// Bad input is refused by the layer or by GLES, and either way its error belongs to its own call: it is neither lost
// nor left in GLES for a later, innocent call to report.
#include "tests/core/helpers.h"
#include "tests/support/driver.h"
#include "tests/support/named_call.h"

namespace tarno {
namespace {

// The error that a later call that hands its outcome to GLES would report.
GLenum error_left_in_gles() { return driver::glGetError(); }

// Leaves the layer holding an error of its own, already told, so that a call that forgets to report leaves GL_NO_ERROR.
void tell_an_earlier_error() {
  glPopAttrib();
  ASSERT_EQ(glGetError(), GL_STACK_UNDERFLOW);
}

TEST(errors, getters_report_what_gles_refuses) {
  for (const named_call& query : {
         CALL(GLboolean b; glGetBooleanv(GL_NONE, &b)), CALL(GLint i; glGetTexParameteriv(GL_TEXTURE_2D, GL_NONE, &i)),
             CALL(GLfloat f; glGetTexParameterfv(GL_TEXTURE_2D, GL_NONE, &f)),
       }) {
    tell_an_earlier_error();
    query.make();
    EXPECT_EQ(glGetError(), GL_INVALID_ENUM) << query.text;
    EXPECT_EQ(error_left_in_gles(), GL_NO_ERROR) << query.text;
  }
}

std::vector<GLint> blend_state() {
  std::vector<GLint> state;
  for (const GLenum pname : {GL_BLEND_SRC_RGB, GL_BLEND_DST_RGB, GL_BLEND_SRC_ALPHA, GL_BLEND_DST_ALPHA}) {
    state.push_back(get_integer(pname));
  }
  for (const GLenum pname : {GL_BLEND_SRC_RGB, GL_BLEND_DST_RGB, GL_BLEND_SRC_ALPHA, GL_BLEND_DST_ALPHA,
                             GL_BLEND_EQUATION_RGB, GL_BLEND_EQUATION_ALPHA}) {
    GLint value = -1;
    driver::glGetIntegerv(pname, &value);
    state.push_back(value);
  }
  return state;
}

TEST(errors, blending_refuses_unknown_factors_and_equations_and_changes_nothing) {
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ZERO);
  glBlendEquationSeparate(GL_FUNC_SUBTRACT, GL_FUNC_ADD);
  const std::vector<GLint> before = blend_state();
  for (const named_call& call : {
           CALL(glBlendFunc(0x4321, GL_ONE)),
           CALL(glBlendFunc(GL_ONE, 0x4321)),
           CALL(glBlendFunc(GL_ONE, GL_SRC_ALPHA_SATURATE)),
           CALL(glBlendFunc(GL_FUNC_ADD, GL_ONE)),
           CALL(glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ONE, 0x4321)),
           CALL(glBlendFuncSeparate(GL_ONE, GL_ONE, GL_BLEND, GL_ONE)),
           CALL(glBlendEquation(0x1234)),
           CALL(glBlendEquation(GL_ONE)),
           CALL(glBlendEquationSeparate(GL_FUNC_ADD, 0x1234)),
           CALL(glBlendEquationSeparate(GL_LOGIC_OP, GL_FUNC_ADD)),
       }) {
    tell_an_earlier_error();
    call.make();
    EXPECT_EQ(glGetError(), GL_INVALID_ENUM) << call.text;
    EXPECT_EQ(error_left_in_gles(), GL_NO_ERROR) << call.text;
    EXPECT_EQ(blend_state(), before) << call.text;
  }
}

TEST(errors, blending_tells_its_own_outcome) {
  for (const named_call& call : {
           CALL(glBlendFuncSeparate(GL_SRC_ALPHA_SATURATE, GL_ONE, GL_ONE, GL_ZERO)),
           CALL(glBlendEquationSeparate(GL_FUNC_ADD, GL_FUNC_REVERSE_SUBTRACT)),
           CALL(glBlendEquation(GL_FUNC_SUBTRACT)),
           CALL(glBlendColor(0.25F, 0.5F, 0.75F, 1)),
           CALL(glBlendFunc(GL_SRC_ALPHA_SATURATE, GL_ONE_MINUS_CONSTANT_ALPHA)),
       }) {
    glPopAttrib();  // not told, so that a call that leaves the outcome standing reports it
    call.make();
    EXPECT_EQ(glGetError(), GL_NO_ERROR) << call.text;
  }
  GLfloat color[4]{};
  driver::glGetFloatv(GL_BLEND_COLOR, color);
  EXPECT_EQ(color[2], 0.75F);
}

TEST(errors, hints_refuse_unknown_modes_and_targets) {
  glHint(GL_FOG_HINT, GL_NICEST);
  for (const named_call& call : {
           CALL(glHint(GL_FOG_HINT, 0x1234)),
           CALL(glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NONE)),
           CALL(glHint(GL_GENERATE_MIPMAP_HINT, GL_FOG)),
           CALL(glHint(0x1234, GL_NICEST)),
           CALL(glHint(GL_FOG, GL_NICEST)),
       }) {
    call.make();
    EXPECT_EQ(glGetError(), GL_INVALID_ENUM) << call.text;
    EXPECT_EQ(error_left_in_gles(), GL_NO_ERROR) << call.text;
  }
  EXPECT_EQ(get_integer(GL_FOG_HINT), GL_NICEST);
  EXPECT_EQ(get_integer(GL_PERSPECTIVE_CORRECTION_HINT), GL_DONT_CARE);
}

// GLES refuses a separate stencil operation that it doesn't know, and its error waits to be asked for.
TEST(errors, a_colour_or_normal_does_not_hide_an_error_that_waits_in_gles) {
  for (const named_call& call : {CALL(glColor4f(1, 0, 0, 1)), CALL(glNormal3f(0, 1, 0)), CALL(glColor3ub(1, 2, 3)),
                                 CALL(glNormal3fv(std::array{0.F, 0.F, 1.F}.data()))}) {
    glStencilOpSeparate(GL_BACK, 0x1234, GL_KEEP, GL_KEEP);
    call.make();
    EXPECT_EQ(glGetError(), GL_INVALID_ENUM) << call.text;
  }
  glColor4f(0, 1, 0, 1);
  EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

}  // namespace
}  // namespace tarno
