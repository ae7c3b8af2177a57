/*
 * Exercises buffer objects and vertex array objects through the public GL calls, then judges them
 * by queries, error codes and the draws that reach GLES. Two small query helpers turn a bound
 * target into a number or a string that the tests compare. State builds up step by step within a
 * test, so the order of binding, filling, deleting and drawing is part of what is checked.
 */
#include "context_state.h"
#include "tests/support/child_process.h"
#include "tests/support/recording_gles.h"

namespace tarno {
namespace {

GLint parameter(GLenum target, GLenum name) {
  // A refused query leaves this -1 in place, so -1 means that no buffer is bound, while 0 means a
  // bound buffer without data.
  GLint value = -1;
  glGetBufferParameteriv(target, name, &value);
  return value;
}

std::string contents(GLenum target) {
  // Needs a bound buffer: the -1 of a failed query would become an enormous string length. Bytes
  // that the read does not fill show up as '?'.
  std::string text(parameter(target, GL_BUFFER_SIZE), '?');
  glGetBufferSubData(target, 0, static_cast<GLsizeiptr>(text.size()), text.data());
  return text;
}

TEST(buffers, refused_changes_leave_the_contents) {
  constexpr GLenum target = GL_ARRAY_BUFFER;
  constexpr GLsizeiptr huge = std::numeric_limits<GLsizeiptr>::max();
  EXPECT_EQ(printed_by([] { glBufferData(target, 1, "x", GL_STATIC_DRAW); }),
            "ZURUZ: Warning, null buffer for target=0x8892 for glBufferData\n");
  EXPECT_EQ(glGetError(), GL_INVALID_OPERATION);

  glBindBuffer(target, 9);
  glBufferData(target, 6, "abcdef", GL_DYNAMIC_DRAW);
  glBufferSubData(target, 4, 2, "XY");
  // The buffer holds 6 bytes, so offset 5 with 2 bytes ends at 7 and is refused, while offset 4
  // above just fits. The rows with `huge` would overflow if offset and size were simply added.
  const std::vector<std::pair<GLenum, std::function<void()>>> cases{
      {GL_INVALID_VALUE, [] { glBufferData(target, -1, nullptr, GL_STATIC_DRAW); }},
      {GL_OUT_OF_MEMORY, [] { glBufferData(target, huge, nullptr, GL_STATIC_DRAW); }},
      {GL_INVALID_VALUE, [] { glBufferSubData(target, 5, 2, "zz"); }},
      {GL_INVALID_VALUE, [] { glBufferSubData(target, -1, 2, "zz"); }},
      {GL_INVALID_VALUE, [] { glBufferSubData(target, 2, huge, "zz"); }},
      {GL_INVALID_VALUE, [] { glGetBufferSubData(target, huge, 2, nullptr); }},
      {GL_INVALID_ENUM, [] { glBindBuffer(GL_TEXTURE_2D, 1); }},
      {GL_INVALID_ENUM, [] { parameter(target, GL_RGBA); }},
      {GL_INVALID_OPERATION, [] { glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, 1, "z"); }},
  };
  for (std::size_t row = 0; row < cases.size(); ++row) {
    if (cases[row].first == GL_OUT_OF_MEMORY && sizeof(huge) == 4) continue;  // a 32-bit system may well have 2 GiB
    cases[row].second();
    EXPECT_EQ(glGetError(), cases[row].first) << "row " << row;
  }
  EXPECT_EQ(contents(target), "abcdXY");
  EXPECT_EQ(parameter(target, GL_BUFFER_USAGE), GL_DYNAMIC_DRAW);
}

TEST(buffers, a_mapping_is_the_live_data) {
  constexpr GLenum target = GL_PIXEL_UNPACK_BUFFER;
  glBindBuffer(target, 1);
  glBufferData(target, 3, "abc", GL_STATIC_DRAW);
  auto* data = static_cast<char*>(glMapBuffer(target, GL_WRITE_ONLY));
  data[1] = 'X';
  void* reported = nullptr;
  glGetBufferPointerv(target, GL_BUFFER_MAP_POINTER, &reported);
  EXPECT_EQ(reported, data);
  EXPECT_EQ(parameter(target, GL_BUFFER_MAP_LENGTH), 3);

  EXPECT_TRUE(glUnmapBuffer(target));
  EXPECT_FALSE(glUnmapBuffer(target));
  glGetBufferPointerv(target, GL_BUFFER_MAP_POINTER, &reported);
  EXPECT_EQ(reported, nullptr);
  EXPECT_EQ(contents(target), "aXc");
}

TEST(buffers, nothing_reaches_a_deleted_buffer) {
  const GLuint name = 4;
  const std::array<vec4, 3> data{};
  glBindVertexArray(1);
  for (const GLenum target : {GL_ARRAY_BUFFER, GL_ELEMENT_ARRAY_BUFFER}) glBindBuffer(target, name);
  glBufferData(GL_ARRAY_BUFFER, sizeof data, data.data(), GL_STATIC_DRAW);
  glEnableClientState(GL_VERTEX_ARRAY);
  glVertexPointer(2, GL_INT, 0, reinterpret_cast<const void*>(8));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  // Compiled while the buffer still exists, so the list can draw once at the end although the
  // arrays it was made from are gone.
  glNewList(1, GL_COMPILE);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glEndList();
  glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);

  // Vertex array 1 is not current during the deletion, so its references must be dropped as well,
  // and so must those saved by glPushClientAttrib.
  glBindVertexArray(0);
  glDeleteBuffers(1, &name);
  glBindVertexArray(1);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glPopClientAttrib();
  glDrawArrays(GL_TRIANGLES, 0, 3);
  EXPECT_EQ(count_calls("glDrawArrays"), 0);
  EXPECT_FALSE(glIsBuffer(name));
  EXPECT_EQ(parameter(GL_ELEMENT_ARRAY_BUFFER, GL_BUFFER_SIZE), -1);
  EXPECT_EQ(current_state->current_vao->attribs[1].array.buffer, nullptr);

  glCallList(1);
  EXPECT_EQ(count_calls("glDrawArrays"), 1);
}

TEST(buffers, objects_exist_from_their_first_binding_and_keep_their_own_bindings) {
  std::array<GLuint, 2> names{};
  glGenVertexArrays(1, names.data());
  EXPECT_FALSE(glIsVertexArray(names[0]));
  // Binding a name that was never generated takes it, which makes the next generated name skip
  // one.
  glBindVertexArray(names[0] + 1);
  glGenVertexArrays(1, &names[1]);
  EXPECT_EQ(names[1], names[0] + 2);

  glBindVertexArray(names[0]);
  glBindBuffer(GL_PIXEL_PACK_BUFFER, 3);
  glBindVertexArray(names[1]);
  EXPECT_EQ(parameter(GL_PIXEL_PACK_BUFFER, GL_BUFFER_SIZE), -1);
  glBindVertexArray(names[0]);
  EXPECT_EQ(parameter(GL_PIXEL_PACK_BUFFER, GL_BUFFER_SIZE), 0);

  glDeleteVertexArrays(2, names.data());
  EXPECT_FALSE(glIsVertexArray(names[0]));
  EXPECT_EQ(current_state->current_vao, &current_state->default_vao);
}

}  // namespace
}  // namespace tarno
