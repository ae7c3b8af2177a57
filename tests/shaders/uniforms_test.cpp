/*
 * Checks how uniform values travel from the public calls to GLES, using a GLES that records its
 * calls. use_program links one program with a fixed set of uniforms, makes it current and clears
 * the record, so a test sees what its own calls cause. Values are judged from both ends: by the
 * recorded calls or a handler, and by reading them back with glGetUniform. The tests cover
 * unchanged values, transposing, refusals, conversion, display lists and an absent GLES function.
 */
#include "tests/shaders/test_programs.h"
#include "tests/support/child_process.h"
#include "tests/support/recording_gles.h"

namespace tarno {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Follows the order of the declarations in use_program, with one location for each array element:
// vectors takes 1 to 3, flag 4, integers 5, sampler 6, mat2s 7 and 8, matrix3 9 and matrix4 10. A
// change to those declarations has to be made here too.
enum location : GLint { scalar, vectors, flag = vectors + 3, integers, sampler, mat2s, matrix3 = mat2s + 2, matrix4 };

// All values differ, so a transposed matrix or a wrong offset shows in the result.
constexpr std::array<GLfloat, 16> counting{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

GLuint use_program() {
  const GLuint program = make_program(
      "uniform float f; uniform vec4 v[3]; uniform bool b; uniform ivec2 i; uniform sampler2D s;"
      "uniform mat2 m2[2]; uniform mat3 m3; uniform mat4 m4; f v b i s m2 m3 m4");
  glUseProgram(program);
  clear_gles_calls();
  return program;
}

template <std::size_t N>
std::array<GLfloat, N> floats_at(GLuint program, GLint location) {
  // N has to cover the components at the location, since glGetUniformfv is not told the size of
  // the array.
  std::array<GLfloat, N> values{};
  glGetUniformfv(program, location, values.data());
  return values;
}

TEST(uniforms, reach_gles_only_when_they_change) {
  const GLuint program = use_program();
  // A fresh uniform is 0 already, so this sends no glUniform call.
  glUniform1f(scalar, 0);
  for (int round = 0; round < 2; ++round) {
    glUniform1i(sampler, 0);
    glUniform4fv(vectors + 1, 2, counting.data());
    // Repeats what the line before put there: 5 to 8 are the second vector of counting, and
    // vectors + 2 is the second element written.
    glUniform4f(vectors + 2, 5, 6, 7, 8);
    glUniformMatrix3fv(matrix3, 1, GL_FALSE, counting.data());
    glUniformMatrix4fv(matrix4, 1, GL_FALSE, counting.data());
  }
  const std::string always = call::glUniformMatrix4fv(matrix4, 1, GL_FALSE, counting.data());
  // glUseProgram is in the record although use_program cleared it afterwards, so it goes out with
  // a later uniform call. The sampler's first 0 is sent, unlike that of scalar. The second round
  // adds nothing but the 4x4 matrix, which is sent again although it is equal.
  EXPECT_THAT(gles_calls(), ElementsAre(call::glUseProgram(program), "glUniform1iv(6, 1, ptr)",
                                        "glUniform4fv(2, 2, ptr)", "glUniformMatrix3fv(9, 1, 0, ptr)", always, always));

  glLinkProgram(program);
  // The same vector as before the link is sent once more, as the link put the element back to 0.
  glUniform4f(vectors + 2, 5, 6, 7, 8);
  EXPECT_EQ(count_calls("glUniform4fv"), 2) << "a link resets the values";
}

TEST(uniforms, are_transposed_before_gles_gets_them) {
  std::vector<GLfloat> sent;
  gles_handlers().glUniformMatrix2fv = [&](GLint, GLsizei count, GLboolean, const GLfloat* values) {
    sent.assign(values, values + std::ptrdiff_t{4} * count);
  };
  const GLuint program = use_program();
  glUniformMatrix2fv(mat2s, 2, GL_TRUE, counting.data());
  EXPECT_THAT(sent, ElementsAre(1, 3, 2, 4, 5, 7, 6, 8));
  // sent[4] starts the second matrix as transposed, 5, 7, 6, 8, which the element already holds.
  // The record therefore keeps one call, with the transpose flag at 0, the value that GLES 2
  // demands.
  glUniformMatrix2fv(mat2s + 1, 1, GL_FALSE, &sent[4]);
  EXPECT_THAT(gles_calls("glUniformMatrix2fv"), ElementsAre("glUniformMatrix2fv(7, 2, 0, ptr)"));

  glUniformMatrix3fv(matrix3, 1, GL_TRUE, counting.data());
  EXPECT_THAT(floats_at<9>(program, matrix3), ElementsAre(1, 4, 7, 2, 5, 8, 3, 6, 9));
}

TEST(uniforms, refuse_the_wrong_type_or_count) {
  const std::pair<GLenum, void (*)()> cases[] = {
      {GL_INVALID_OPERATION, [] { glUniform3fv(vectors, 1, counting.data()); }},
      {GL_INVALID_OPERATION, [] { glUniform4fv(vectors + 1, 3, counting.data()); }},
      {GL_INVALID_OPERATION, [] { glUniform4fv(mat2s, 1, counting.data()); }},
      {GL_INVALID_OPERATION, [] { glUniformMatrix2fv(vectors, 1, GL_FALSE, counting.data()); }},
      {GL_INVALID_OPERATION, [] { glUniformMatrix4fv(matrix3, 1, GL_TRUE, counting.data()); }},
      {GL_INVALID_OPERATION, [] { glUniform1f(flag, 1); }},
      {GL_INVALID_OPERATION, [] { glUniform1i(scalar, 1); }},
      {GL_INVALID_OPERATION, [] { glUniform1f(matrix4 + 1, 1); }},
      {GL_INVALID_OPERATION, [] { glUniform1f(-2, 1); }},
      {GL_INVALID_VALUE, [] { glUniform4fv(vectors, -1, nullptr); }},
      {GL_NO_ERROR, [] { glUniform4fv(vectors, 0, nullptr); }},
      {GL_NO_ERROR, [] { glUniform1f(-1, 1); }},
  };
  use_program();
  // May bring out the glUseProgram that is still waiting, so that it does not turn up in the
  // record of a case.
  glUniform1f(scalar, 0);
  for (const auto& [error, call] : cases) {
    clear_gles_calls();
    call();
    EXPECT_THAT(gles_calls(), IsEmpty());
    EXPECT_EQ(glGetError(), error);
  }
}

TEST(uniforms, read_back_one_element_as_either_kind) {
  const GLuint program = use_program();
  glUniform4f(vectors + 1, 2.7F, -2.7F, 1e20F, -1e20F);
  glUniform2i(integers, 16'777'217, -1);
  // The 42 lies behind the four components and shows that a query writes no further than its
  // element.
  std::array<GLint, 5> numbers{0, 0, 0, 0, 42};
  glGetUniformiv(program, vectors + 1, numbers.data());
  EXPECT_THAT(numbers, ElementsAre(2, -2, INT32_MAX, INT32_MIN, 42));
  glGetUniformiv(program, integers, numbers.data());
  glGetUniformiv(program, sampler, &numbers[2]);
  // The integers fill the first two places and the sampler the third; INT32_MIN is left from the
  // query before.
  EXPECT_THAT(numbers, ElementsAre(16'777'217, -1, 0, INT32_MIN, 42));
  // 16,777,217 is 2^24 + 1, which a float cannot hold, so it reads as 16,777,216 here but exactly
  // as an integer.
  EXPECT_THAT(floats_at<2>(program, integers), ElementsAre(16'777'216, -1));

  glGetUniformiv(program, -1, numbers.data());
  EXPECT_EQ(glGetError(), GLenum{GL_INVALID_OPERATION});
}

TEST(uniforms, in_a_display_list_own_their_values_and_wait_for_the_call) {
  const GLuint program = use_program();
  glUseProgram(0);
  auto values = counting;
  glNewList(1, GL_COMPILE);
  glUseProgram(program);
  glUniform4fv(vectors, 3, values.data());
  glUniformMatrix2fv(mat2s, 2, GL_TRUE, values.data());
  glUniform2i(integers, 3, 4);
  glEndList();
  // Wipes the array before the list runs, so the values found later can only come from copies made
  // while it was compiled.
  values = {};
  EXPECT_THAT(gles_calls(), IsEmpty());

  glCallList(1);
  EXPECT_THAT(floats_at<4>(program, vectors + 2), ElementsAre(9, 10, 11, 12));
  EXPECT_THAT(floats_at<4>(program, mat2s + 1), ElementsAre(5, 7, 6, 8));
  EXPECT_THAT(floats_at<2>(program, integers), ElementsAre(3, 4));
}

TEST(uniforms, fail_without_their_gles_function) {
  run_in_child({without("glUniform1fv")}, [] {
    const GLuint program = use_program();
    glUniform1f(scalar, 3);
    EXPECT_EQ(glGetError(), GLenum{GL_INVALID_OPERATION});
    // The value is kept for reading back even though the call reported an error.
    EXPECT_THAT(floats_at<1>(program, scalar), ElementsAre(3));
  });
}

}  // namespace
}  // namespace tarno
