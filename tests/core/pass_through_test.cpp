/*
 * Sends calls through the layer to a recording GLES and compares the log of what arrived with the
 * calls expected, which the call:: functions spell out. The tests cover what may come between the
 * two: a display list that holds calls back, a block of vertices still waiting to be drawn, batch
 * mode, and the layer's own error state. One test looks into the open list itself, to see that
 * recorded arguments are copies. Those on warnings and stubs run in a child process with its own
 * environment and judge it by what it prints.
 */
#include <cstdlib>

#include "context_state.h"
#include "tests/core/helpers.h"
#include "tests/support/child_process.h"
#include "tests/support/recording_gles.h"

namespace tarno {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The same calls either reach the layer or are spelled out.
#define GLES_CALLS(prefix)                                                                                         \
  prefix glClear(GL_DEPTH_BUFFER_BIT), prefix glClearColor(0.25F, 0.5F, 0.75F, 1), prefix glClearDepthf(0.5F),     \
      prefix glClearStencil(-3), prefix glCullFace(GL_FRONT), prefix glDepthFunc(GL_EQUAL), prefix glDepthMask(0), \
      prefix glDepthRangef(0.25F, 0.5F), prefix glFrontFace(GL_CW), prefix glLineWidth(3),                         \
      prefix glPolygonOffset(1, 2), prefix glSampleCoverage(0.5F, 1), prefix glScissor(1, 2, 3, 4),                \
      prefix glStencilFunc(GL_LESS, 1, 0xFFFFFFFF), prefix glStencilMask(7),                                       \
      prefix glStencilOp(GL_INCR, GL_DECR, GL_ZERO), prefix glColorMask(1, 0, 1, 0),                               \
      prefix glStencilFuncSeparate(GL_BACK, GL_LESS, 1, 2), prefix glStencilMaskSeparate(GL_BACK, 3),              \
      prefix glStencilOpSeparate(GL_BACK, GL_INCR, GL_DECR, GL_ZERO), prefix glBlendFunc(GL_ZERO, GL_ONE),         \
      prefix glBlendFuncSeparate(GL_ONE, GL_ZERO, GL_SRC_ALPHA, GL_DST_ALPHA), prefix glBlendColor(0, 0.5F, 1, 0), \
      prefix glBlendEquation(GL_FUNC_SUBTRACT), prefix glBlendEquationSeparate(GL_FUNC_ADD, GL_FUNC_SUBTRACT)

TEST(pass_through, a_display_list_holds_the_calls_back_and_makes_them_unchanged) {
  glNewList(1, GL_COMPILE);
  // With :: the macro is a chain of comma operators, which run from left to right and so fix the
  // order of recording. With call:: the same commas separate the arguments of ElementsAre.
  GLES_CALLS(::);
  glEndList();
  EXPECT_THAT(gles_calls(), IsEmpty());
  glCallList(1);
  glListBase(0);
  EXPECT_THAT(gles_calls(), ElementsAre(GLES_CALLS(call::)));
}

TEST(pass_through, a_pending_block_is_drawn_first) {
  void (*const calls[])() = {[] { glClear(0); },
                             [] { glStencilMaskSeparate(GL_BACK, 1); },
                             [] { glEnable(GL_BLEND); },
                             [] { glBlendFunc(GL_ONE, GL_ONE); },
                             glFlush,
                             glFinish};
  for (const auto make_call : calls) {
    clear_gles_calls();
    give_triangle();
    make_call();
    // Keeps the index -2 below within the log. The last entry is the call itself, so the draw has
    // to stand right before it.
    ASSERT_GE(gles_calls().size(), 2U);
    EXPECT_THAT(gles_calls().end()[-2], HasSubstr("glDrawArrays"));
  }
}

// The bad shade model raises the error. Neither a call that is passed on nor a stub may clear or
// replace it before it is asked for.
TEST(pass_through, the_error_state_is_left_alone) {
  glShadeModel(GL_ZERO);
  glDepthFunc(GL_LESS);
  glAccum(GL_LOAD, 1);
  EXPECT_EQ(glGetError(), GL_INVALID_ENUM);
}

// The vectors die at the end of their statements, so the pointers read below must lead to copies.
// Their lengths are just what each parameter takes, 3, 1 and 16 values; copying more would read
// past their ends.
TEST(pass_through, a_recorded_call_owns_just_the_values_of_its_parameter) {
  glNewList(1, GL_COMPILE);
  glLightxv(GL_LIGHT0, GL_SPOT_DIRECTION, std::vector<GLfixed>{1, 2, 3}.data());
  glFogxv(GL_FOG_START, std::vector<GLfixed>{4}.data());
  glLoadMatrixx(std::vector<GLfixed>(16, 5).data());
  // Read before glEndList, while the list is still the active one.
  const std::vector<packed_call>& calls = current_state->active_list->state.calls;
  ASSERT_EQ(calls.size(), 3U);
  EXPECT_EQ(static_cast<const GLfixed*>(calls[0].arguments[2].pointer)[2], 3);
  EXPECT_EQ(static_cast<const GLfixed*>(calls[1].arguments[1].pointer)[0], 4);
  EXPECT_EQ(static_cast<const GLfixed*>(calls[2].arguments[0].pointer)[15], 5);
  glEndList();
}

TEST(pass_through, a_query_answers_at_once_and_is_never_replayed) {
  GLboolean value = GL_FALSE;
  glHint(GL_BATCH_HINT_TARNO, 1);
  // Batch mode holds this call back, so the query has to send it on first to get a true answer.
  // The log shows that order.
  glDepthMask(GL_FALSE);
  glGetBooleanv(GL_DEPTH_WRITEMASK, &value);
  EXPECT_THAT(gles_calls(), ElementsAre("glDepthMask(0)", call::glGetBooleanv(GL_DEPTH_WRITEMASK, &value)));

  glNewList(1, GL_COMPILE);
  glGetBooleanv(GL_DEPTH_WRITEMASK, &value);
  // The second query is answered although a list is being compiled. The count is still 2 after the
  // replay, so it wasn't recorded as well.
  EXPECT_EQ(count_calls("glGetBooleanv"), 2);
  glEndList();
  glCallList(1);
  glFlush();
  EXPECT_EQ(count_calls("glGetBooleanv"), 2);
}

TEST(pass_through, functions_of_gles1_warn_once_each) {
  // A new process, so no earlier test can have used up a warning. The expected text is unbroken: a
  // second warning for glTranslatex would come between the two draws and spoil the match.
  const process_result child = run_in_child({"ZURUZ_NOBANNER=1"}, [] {
    glTranslatex(1, 2, 3);
    glDrawTexiOES(0, 0, 0, 1, 1);
    glTranslatex(1, 2, 3);
    glDrawTexfOES(0, 0, 0, 1, 1);
  });
  EXPECT_THAT(child.out, HasSubstr("successfuly\nZURUZ: warning, gles_glTranslatex is NULL\n"
                                   "ZURUZ: warning, gles_glDrawTexi is NULL\n"
                                   "ZURUZ: warning, gles_glDrawTexf is NULL\nZURUZ: OGLES2"));
}

TEST(unimplemented, a_stub_names_itself_while_debugging_is_on_and_is_not_recorded) {
  const process_result child = run_in_child({"ZURUZ_DEBUG=yes", "ZURUZ_SILENTSTUB=1"}, [] {
    // The value "yes" doesn't count as on, so this call must print nothing.
    glDrawBuffer(GL_BACK);
    // Set while the child is running, so the layer has to look at the variable again after its
    // start.
    setenv("ZURUZ_DEBUG", "1", 1);
    glNewList(1, GL_COMPILE);
    glAccum(GL_LOAD, 1);
    glEndList();
    glCallList(1);
    glFlush();
  });
  // The one line comes from glAccum as it is called during compilation; a recorded stub would
  // print a second one in glCallList.
  EXPECT_EQ(count_occurrences(child.out, "stub: "), 1);
  EXPECT_THAT(child.out, HasSubstr("\nstub: glAccum;\n"));
}

}  // namespace
}  // namespace tarno
