/*
 * Compiles display lists, replays them and compares what reaches GLES or the context state. Most
 * lists hold a glClearStencil with a value of their own, so the recorded values tell which lists
 * ran and in what order. The last test leaves lists aside and replays a single packed call
 * directly.
 */
#include "context_state.h"
#include "geometry/packed_call.h"
#include "tests/support/recording_gles.h"

namespace tarno {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// A list that shows itself in the calls to GLES.
void define_list(GLuint name, GLint mark, GLenum mode = GL_COMPILE) {
  glNewList(name, mode);
  glClearStencil(mark);
  glEndList();
}

std::vector<std::string> marks(std::initializer_list<GLint> values) {
  std::vector<std::string> calls;
  for (const GLint value : values) calls.push_back(call::glClearStencil(value));
  return calls;
}

TEST(display_lists, names_are_fresh_and_pass_over_those_in_use) {
  define_list(3, 0);
  EXPECT_EQ(glGenLists(2), 1U);
  // With 3 and 5 in use, name 4 is free but a run of two does not fit there, so the next pair is 6
  // and 7.
  define_list(5, 0);
  EXPECT_EQ(glGenLists(2), 6U);
  EXPECT_TRUE(glIsList(7));
  EXPECT_FALSE(glIsList(4));

  glDeleteLists(2, 2);
  // The range runs far past the largest signed int, yet only 7 exists in it. Names freed here are
  // not handed out at once: the next one is 8.
  glDeleteLists(7, INT_MAX);
  for (GLuint name = 1; name <= 7; ++name) EXPECT_EQ(glIsList(name), name == 1 || name == 5 || name == 6) << name;
  EXPECT_EQ(glGenLists(1), 8U);
}

TEST(display_lists, misuse_gets_its_error_and_changes_nothing) {
  glNewList(0, GL_COMPILE);
  EXPECT_EQ(glGetError(), GL_INVALID_VALUE);
  EXPECT_EQ(glGenLists(-1), 0U);
  EXPECT_EQ(glGetError(), GL_INVALID_VALUE);
  EXPECT_EQ(glGenLists(INT_MAX), 0U);
  EXPECT_EQ(glGetError(), GL_OUT_OF_MEMORY);
  glCallLists(-1, GL_BYTE, "");
  EXPECT_EQ(glGetError(), GL_INVALID_VALUE);

  glBegin(GL_POINTS);
  glNewList(1, GL_COMPILE);
  EXPECT_EQ(glGetError(), GL_INVALID_OPERATION);
  glEnd();
  glNewList(2, GL_COMPILE);
  glNewList(3, GL_COMPILE);
  EXPECT_EQ(glGetError(), GL_INVALID_OPERATION);
  glEndList();
  EXPECT_THAT((std::array{glIsList(1), glIsList(2), glIsList(3)}), ElementsAre(false, true, false));
}

TEST(display_lists, a_list_called_while_compiling_is_copied_as_it_stands) {
  define_list(1, 10, GL_COMPILE_AND_EXECUTE);
  // The old list 1 stays callable until glEndList replaces it, so the new one holds 10 and 11.
  // List 2 copies both, and the later redefinition to 12 does not reach it. The first 10 expected
  // comes from GL_COMPILE_AND_EXECUTE.
  glNewList(1, GL_COMPILE);
  glCallList(1);
  glClearStencil(11);
  glEndList();
  glNewList(2, GL_COMPILE);
  glCallList(1);
  glEndList();
  define_list(1, 12);
  glCallList(2);
  EXPECT_EQ(gles_calls("glClearStencil"), marks({10, 10, 11}));
}

TEST(display_lists, names_are_read_by_type_and_added_to_the_base) {
  for (const GLint name : {9, 12, 268}) define_list(name, name);
  glListBase(10);
  const std::array<GLubyte, 4> bytes{0, 0, 1, 2};
  const GLbyte minus_one = -1;
  const GLshort short_offset = 258;
  const GLfloat float_offset = 2.7F;
  glCallLists(1, GL_BYTE, &minus_one);
  glCallLists(1, GL_SHORT, &short_offset);
  glCallLists(1, GL_FLOAT, &float_offset);
  glCallLists(4, GL_UNSIGNED_BYTE, bytes.data());
  // Multi-byte names are read high byte first: the pairs give 0 and 1 * 256 + 2 = 258, and only 10
  // + 258 = 268 is a list. The float 2.7 above is cut to 2 and calls 12; GL_DOUBLE below calls
  // nothing.
  glCallLists(2, GL_2_BYTES, bytes.data());
  glCallLists(1, GL_3_BYTES, &bytes[1]);
  glCallLists(1, GL_4_BYTES, bytes.data());
  glCallLists(1, GL_DOUBLE, bytes.data());
  EXPECT_EQ(gles_calls("glClearStencil"), marks({9, 268, 12, 12, 268, 268, 268}));
}

TEST(display_lists, recorded_calls_come_back_in_order_with_their_own_data) {
  vec4 values{1, 2, 3, 4};
  glNewList(1, GL_COMPILE);
  glColorMask(GL_TRUE, GL_FALSE, GL_TRUE, GL_FALSE);
  glClipPlanef(GL_CLIP_PLANE1, values.data());
  for (const GLenum face : {GL_FRONT, GL_FRONT_AND_BACK, GL_FRONT}) {
    glMaterialfv(face, GL_DIFFUSE, values.data());
    // Changing the array after each call shows that the list took a copy. Front receives 1, 2 and
    // 3 in turn and back only 2, so replay must end with 3 and 2.
    values[0] += 1;
  }
  glSampleCoverage(0.5F, GL_TRUE);
  glEndList();
  clear_gles_calls();
  glCallList(1);

  EXPECT_THAT(gles_calls(), ElementsAre(call::glColorMask(1, 0, 1, 0), call::glSampleCoverage(0.5F, 1)));
  EXPECT_THAT(current_state->clip_planes[1], ElementsAre(1, 2, 3, 4));
  EXPECT_EQ(current_state->front_material.diffuse[0], 3);
  EXPECT_EQ(current_state->back_material.diffuse[0], 2);
}

TEST(display_lists, a_packed_call_of_an_unknown_format_is_skipped) {
  packed_call call = make_packed_call<glClearStencil>(7);
  replay_packed_call(call);
  call.format = packed_format_count;
  replay_packed_call(call);
  EXPECT_THAT(gles_calls("glClearStencil"), ElementsAreArray(marks({7})));
}

}  // namespace
}  // namespace tarno
