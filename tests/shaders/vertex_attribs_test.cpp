#include "tests/support/recording_gles.h"

namespace tarno {
namespace {

using testing::ElementsAre;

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
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  for (const auto& [size, stride] : {std::pair{0, 0}, {5, 0}, {4, -1}}) {
    glVertexAttribPointer(1, size, GL_FLOAT, GL_FALSE, stride, nullptr);
    EXPECT_EQ(glGetError(), GLenum{GL_INVALID_VALUE});
  }
  EXPECT_THAT(array_of(1), ElementsAre(1, GL_BGRA, GL_UNSIGNED_BYTE, 1, 4, 5));
  void* offset = nullptr;
  glGetVertexAttribPointerv(1, GL_VERTEX_ATTRIB_ARRAY_POINTER, &offset);
  EXPECT_EQ(offset, reinterpret_cast<void*>(12));

  glBindVertexArray(1);
  EXPECT_THAT(array_of(1), ElementsAre(0, 4, GL_FLOAT, 0, 0, 0));
}

TEST(vertex_attribs, answer_the_current_value_as_integers_across_the_whole_range) {
  glVertexAttrib4f(7, 0.5F, -1, 1, -3);
  std::array<GLint, 4> integers{};
  glGetVertexAttribiv(7, GL_CURRENT_VERTEX_ATTRIB, integers.data());
  EXPECT_THAT(integers, ElementsAre(1 << 30, INT32_MIN, INT32_MAX, INT32_MIN));
  std::array<GLfloat, 4> floats{};
  glGetVertexAttribfv(7, GL_CURRENT_VERTEX_ATTRIB, floats.data());
  EXPECT_THAT(floats, ElementsAre(0.5F, -1, 1, -3));
}

TEST(vertex_attribs, refuse_an_index_or_a_query_that_does_not_exist) {
  const std::pair<GLenum, void (*)()> cases[] = {
      {GL_INVALID_VALUE, [] { glVertexAttrib4f(8, 1, 1, 1, 1); }},
      {GL_INVALID_VALUE, [] { glEnableVertexAttribArray(8); }},
      {GL_INVALID_VALUE, [] { glDisableVertexAttribArray(~0U); }},
      {GL_INVALID_VALUE, [] { glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, 0, nullptr); }},
      {GL_INVALID_VALUE, [] { glGetVertexAttribiv(8, GL_CURRENT_VERTEX_ATTRIB, nullptr); }},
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
