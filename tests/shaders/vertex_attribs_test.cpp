/*
 * Checks the generic vertex attributes: the array that a vertex array object describes, the
 * current value, and the range of indices that is accepted. Calls go through the public API to a
 * GLES that records them, and the outcome is read from glGetError, the attribute queries and the
 * record. An array's state is set under one vertex array object and compared with that of another.
 * The index test runs one table of entry points against one table of indices, so a new entry point
 * needs one more row.
 */
#include <functional>

#include "tests/support/recording_gles.h"

namespace tarno {
namespace {

using testing::ElementsAre;

// The answers come in the order of the names below, which the expected lists follow: enabled,
// size, type, normalized, stride, buffer. Each starts as 0 and stays so if its query is refused.
std::vector<GLdouble> array_of(GLuint index) {
  std::vector<GLdouble> values;
  for (const GLenum pname :
       {GL_VERTEX_ATTRIB_ARRAY_ENABLED, GL_VERTEX_ATTRIB_ARRAY_SIZE, GL_VERTEX_ATTRIB_ARRAY_TYPE,
        GL_VERTEX_ATTRIB_ARRAY_NORMALIZED, GL_VERTEX_ATTRIB_ARRAY_STRIDE, GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING}) {
    glGetVertexAttribdv(index, pname, &values.emplace_back());
  }
  return values;
}

TEST(vertex_attribs, describe_an_array_of_the_current_vertex_array_object) {
  glBindBuffer(GL_ARRAY_BUFFER, 5);
  glVertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, 0, reinterpret_cast<void*>(12));
  glEnableVertexAttribArray(1);
  // The array keeps buffer 5, which was bound when the pointer was set; a later binding does not
  // change it.
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  // Sizes 0 and 5 lie outside 1 to 4, and a stride may not be negative. The checks after the loop
  // show that a refused call leaves the earlier array as it was.
  for (const auto& [size, stride] : {std::pair{0, 0}, {5, 0}, {4, -1}}) {
    glVertexAttribPointer(1, size, GL_FLOAT, GL_FALSE, stride, nullptr);
    EXPECT_EQ(glGetError(), GLenum{GL_INVALID_VALUE});
  }
  EXPECT_THAT(array_of(1), ElementsAre(1, GL_BGRA, GL_UNSIGNED_BYTE, 1, 4, 5));
  void* offset = nullptr;
  glGetVertexAttribPointerv(1, GL_VERTEX_ATTRIB_ARRAY_POINTER, &offset);
  EXPECT_EQ(offset, reinterpret_cast<void*>(12));

  // Another object has an array state of its own, here still the default: disabled, four floats,
  // no buffer.
  glBindVertexArray(1);
  EXPECT_THAT(array_of(1), ElementsAre(0, 4, GL_FLOAT, 0, 0, 0));
}

TEST(vertex_attribs, answer_the_current_value_as_integers_across_the_whole_range) {
  glVertexAttrib4f(7, 0.5F, -1, 1, -3);
  std::array<GLint, 4> integers{};
  glGetVertexAttribiv(7, GL_CURRENT_VERTEX_ATTRIB, integers.data());
  // The range -1 to 1 is spread over the integers: 0.5 becomes 2^30, 1 the largest, and -1 the
  // smallest. -3 is clamped to the smallest too, while the query for floats below gives it
  // unclamped.
  EXPECT_THAT(integers, ElementsAre(1 << 30, INT32_MIN, INT32_MAX, INT32_MIN));
  std::array<GLfloat, 4> floats{};
  glGetVertexAttribfv(7, GL_CURRENT_VERTEX_ATTRIB, floats.data());
  EXPECT_THAT(floats, ElementsAre(0.5F, -1, 1, -3));
}

// Every entry point that takes an attribute index takes those below GL_MAX_VERTEX_ATTRIBS, and no other, whatever
// GLES itself would take. A refused call reaches no GLES and answers nothing.
TEST(vertex_attribs, take_every_index_below_the_reported_limit_and_none_from_it_on) {
  GLint limit = 0;
  glGetIntegerv(GL_MAX_VERTEX_ATTRIBS, &limit);
  ASSERT_GT(limit, 0);
  const GLuint program = glCreateProgram();
  constexpr GLshort shorts[4] = {1, 2, 3, 4};
  constexpr GLubyte bytes[4] = {255, 0, 0, 255};
  bool answered = false;  // by a query, which leaves its output as it was when it refuses
  // The order of the rows matters to the queries at the end. The rows before them leave 6 as the
  // first component of the current value and shorts as the pointer, and neither can be mistaken
  // for the markers that the queries look for.
  const std::pair<const char*, std::function<void(GLuint)>> entry_points[] = {
      {"glBindAttribLocation", [&](GLuint index) { glBindAttribLocation(program, index, "position"); }},
      {"glBindAttribLocationARB", [&](GLuint index) { glBindAttribLocationARB(program, index, "position"); }},
      {"glVertexAttrib4f", [](GLuint index) { glVertexAttrib4f(index, 1, 2, 3, 4); }},
      {"glVertexAttrib1s", [](GLuint index) { glVertexAttrib1s(index, 5); }},
      {"glVertexAttrib4sv", [&](GLuint index) { glVertexAttrib4sv(index, shorts); }},
      {"glVertexAttrib4Nubv", [&](GLuint index) { glVertexAttrib4Nubv(index, bytes); }},
      {"glVertexAttrib3dARB", [](GLuint index) { glVertexAttrib3dARB(index, 6, 7, 8); }},
      {"glVertexAttribPointer", [&](GLuint index) { glVertexAttribPointer(index, 4, GL_SHORT, 0, 0, shorts); }},
      {"glEnableVertexAttribArray", [](GLuint index) { glEnableVertexAttribArray(index); }},
      {"glDisableVertexAttribArray", [](GLuint index) { glDisableVertexAttribArray(index); }},
      {"glGetVertexAttribiv",
       [&](GLuint index) {
         GLint values[4] = {-7, -7, -7, -7};
         glGetVertexAttribiv(index, GL_CURRENT_VERTEX_ATTRIB, values);
         answered = values[0] != -7;
       }},
      {"glGetVertexAttribfv",
       [&](GLuint index) {
         GLfloat size = -7;
         glGetVertexAttribfv(index, GL_VERTEX_ATTRIB_ARRAY_SIZE, &size);
         answered = size != -7;
       }},
      {"glGetVertexAttribdv",
       [&](GLuint index) {
         GLdouble enabled = -7;
         glGetVertexAttribdv(index, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
         answered = enabled != -7;
       }},
      {"glGetVertexAttribPointerv",
       [&](GLuint index) {
         // The address of a local serves as the marker, since no array was ever set to it.
         void* pointer = &answered;
         glGetVertexAttribPointerv(index, GL_VERTEX_ATTRIB_ARRAY_POINTER, &pointer);
         answered = pointer != &answered;
       }},
  };
  // The last index accepted, the first two refused, and the largest unsigned value, on which
  // arithmetic would wrap. 16 must be refused as well, so the table holds for a reported limit of
  // 16 or less.
  const std::pair<GLuint, GLenum> indices[] = {{limit - 1, GL_NO_ERROR},
                                               {limit, GL_INVALID_VALUE},
                                               {limit + 1, GL_INVALID_VALUE},
                                               {16, GL_INVALID_VALUE},
                                               {~0U, GL_INVALID_VALUE}};
  for (const auto& [name, call] : entry_points) {
    const bool query = std::string_view(name).starts_with("glGet");
    for (const auto& [index, error] : indices) {
      clear_gles_calls();
      // Reset for each call, as the rows that are not queries never write it and would otherwise
      // show an older answer.
      answered = false;
      call(index);
      // An accepted call may or may not reach GLES at once, so its record is left open here.
      if (error != GL_NO_ERROR) {
        EXPECT_THAT(gles_calls(), testing::IsEmpty()) << name << " of " << index;
      }
      EXPECT_EQ(glGetError(), error) << name << " of " << index;
      EXPECT_EQ(answered, query && error == GL_NO_ERROR) << name << " of " << index;
    }
  }
  clear_gles_calls();
  // An accepted index reaches GLES unchanged, even the last one.
  glBindAttribLocation(program, limit - 1, "position");
  EXPECT_THAT(gles_calls(), ElementsAre(call::glBindAttribLocation(program, limit - 1, "position")));
}

TEST(vertex_attribs, refuse_a_query_that_does_not_exist) {
  // Both names exist but belong to the other kind of query. The null outputs mean that a refusal
  // has to come before anything is written.
  const std::pair<GLenum, void (*)()> cases[] = {
      {GL_INVALID_ENUM, [] { glGetVertexAttribfv(0, GL_VERTEX_ATTRIB_ARRAY_POINTER, nullptr); }},
      {GL_INVALID_ENUM, [] { glGetVertexAttribPointerv(0, GL_CURRENT_VERTEX_ATTRIB, nullptr); }},
  };
  for (const auto& [error, call] : cases) {
    call();
    EXPECT_EQ(glGetError(), error);
  }
}

}  // namespace
}  // namespace tarno
