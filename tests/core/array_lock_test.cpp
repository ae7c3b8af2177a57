// A lock of the arrays lets element draws read a copy of the locked elements that GLES keeps, in place of the client
// arrays that GLES would copy at every draw.
#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <set>

#include "tests/support/recording_gles.h"

namespace tarno {
namespace {

std::vector<std::string> calls_of_draws(bool locked) {
  static constexpr std::array<GLfloat, 8> positions{0, 0, 1, 0, 0, 1, 1, 1};
  static constexpr std::array<GLint, 4> indices{0, 1, 2, 3};
  glEnableClientState(GL_VERTEX_ARRAY);
  glVertexPointer(2, GL_FLOAT, 0, positions.data());
  if (locked) glLockArraysEXT(0, 4);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  glBegin(GL_TRIANGLE_STRIP);
  for (const GLint index : indices) glArrayElement(index);
  glEnd();
  if (locked) glUnlockArraysEXT();
  glFlush();
  std::vector<std::string> calls = gles_calls();
  clear_gles_calls();
  return calls;
}

// They read what they read unlocked: either all the elements of a draw, or one.
TEST(array_lock, leaves_other_draws_as_they_are) {
  calls_of_draws(false);  // the program is made and its locations found
  const std::vector<std::string> unlocked = calls_of_draws(false);
  EXPECT_EQ(calls_of_draws(true), unlocked);
}

// What GLES reads each draw from: the buffer bound with each array, the arrays' pointers, and the indices.
class locked_draws : public testing::Test {
 protected:
  struct draw {
    std::map<GLuint, std::pair<GLuint, const void*>> arrays;  // by location: buffer and pointer
    std::vector<GLuint> indices;
  };

  locked_draws() {
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, positions.data());
    glEnableClientState(GL_COLOR_ARRAY);
    glColorPointer(4, GL_UNSIGNED_BYTE, 0, colors.data());
    gles_handlers().glBindBuffer = [this](GLenum target, GLuint buffer) {
      if (target == GL_ARRAY_BUFFER) bound = buffer;
    };
    gles_handlers().glBufferData = [this](GLenum, GLsizeiptr size, const void* data, GLenum) {
      uploads.emplace_back(size);
      if (data != nullptr) std::memcpy(uploads.back().data(), data, size);
    };
    gles_handlers().glBufferSubData = [this](GLenum, GLintptr offset, GLsizeiptr size, const void* data) {
      ASSERT_LE(static_cast<std::size_t>(offset + size), uploads.back().size());
      std::memcpy(uploads.back().data() + offset, data, size);
    };
    gles_handlers().glVertexAttribPointer = [this](GLuint location, GLint, GLenum, GLboolean, GLsizei,
                                                   const void* pointer) {
      sent[location] = {bound, pointer};
    };
    // GLES keeps an array's pointer while the array is off.
    gles_handlers().glEnableVertexAttribArray = [this](GLuint location) { enabled.insert(location); };
    gles_handlers().glDisableVertexAttribArray = [this](GLuint location) { enabled.erase(location); };
    gles_handlers().glDrawElements = [this](GLenum, GLsizei count, GLenum type, const void* indices) {
      std::vector<GLuint> given(count);
      for (GLsizei k = 0; k < count; ++k) {
        given[k] =
            type == GL_UNSIGNED_INT ? static_cast<const GLuint*>(indices)[k] : static_cast<const GLushort*>(indices)[k];
      }
      draws.push_back({enabled_arrays(), given});
    };
  }

  void draw_elements(std::vector<GLuint> indices) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, indices.data());
  }

  // Whether each array of the last draw is read from client memory or from a buffer.
  bool from_client_memory() const {
    bool client = true;
    for (const auto& [location, array] : draws.back().arrays) client = client && array.first == 0;
    return client;
  }
  bool from_buffer() const {
    bool buffer = !draws.back().arrays.empty();
    for (const auto& [location, array] : draws.back().arrays) buffer = buffer && array.first != 0;
    return buffer;
  }

  // GLES copies a few elements faster than a buffer is made for them: a lock of fewer than this is not copied.
  static constexpr GLsizei copied_lock = 256;
  static constexpr std::size_t elements = 320;
  std::vector<GLfloat> positions = [] {
    std::vector<GLfloat> values(3 * elements);
    for (std::size_t k = 0; k < values.size(); ++k) values[k] = static_cast<GLfloat>(k % 7);
    return values;
  }();
  std::vector<GLubyte> colors = std::vector<GLubyte>(4 * elements, 9);
  GLuint bound = 0;
  std::map<GLuint, std::pair<GLuint, const void*>> enabled_arrays() const {
    std::map<GLuint, std::pair<GLuint, const void*>> arrays;
    for (const GLuint location : enabled) arrays[location] = sent.at(location);
    return arrays;
  }

  std::map<GLuint, std::pair<GLuint, const void*>> sent;
  std::set<GLuint> enabled;
  std::vector<std::vector<std::byte>> uploads;
  std::vector<draw> draws;
};

TEST_F(locked_draws, copy_the_locked_elements_once_and_draw_from_them_until_the_unlock) {
  glLockArraysEXT(0, copied_lock);
  draw_elements({0, 1, 2});
  draw_elements({2, 1, 3});
  glBindTexture(GL_TEXTURE_2D, 0);  // state between draws keeps the copy
  draw_elements({3, 4, 5});
  const std::array<GLubyte, 3> bytes{5, 4, 3};
  glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_BYTE, bytes.data());
  const std::array<GLushort, 3> shorts{1, 4, 0};
  glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_SHORT, shorts.data());
  ASSERT_EQ(uploads.size(), 1U);
  ASSERT_EQ(draws.size(), 5U);
  EXPECT_TRUE(from_buffer());
  EXPECT_EQ(draws[2].indices, (std::vector<GLuint>{3, 4, 5}));
  EXPECT_EQ(draws[3].indices, (std::vector<GLuint>{5, 4, 3}));
  EXPECT_EQ(draws[4].indices, (std::vector<GLuint>{1, 4, 0}));
  // Both arrays, as the application laid them out.
  const std::size_t position_bytes = 3 * sizeof(GLfloat) * copied_lock;
  std::vector<std::byte> expected(position_bytes + 4 * copied_lock);
  std::memcpy(expected.data(), positions.data(), position_bytes);
  std::memcpy(expected.data() + position_bytes, colors.data(), 4 * copied_lock);
  EXPECT_EQ(uploads[0], expected);

  glUnlockArraysEXT();
  draw_elements({0, 1, 2});
  EXPECT_TRUE(from_client_memory());
  EXPECT_EQ(uploads.size(), 1U);

  glLockArraysEXT(0, copied_lock);  // a new lock may have new data
  draw_elements({0, 1, 2});
  EXPECT_TRUE(from_buffer());
  EXPECT_EQ(uploads.size(), 2U);
}

TEST_F(locked_draws, with_a_first_element_copy_from_it_and_lower_the_indices) {
  glLockArraysEXT(2, copied_lock);
  draw_elements({2, 3, 5});
  ASSERT_EQ(uploads.size(), 1U);
  EXPECT_TRUE(from_buffer());
  EXPECT_EQ(draws.back().indices, (std::vector<GLuint>{0, 1, 3}));
  ASSERT_GE(uploads[0].size(), 4 * 3 * sizeof(GLfloat));
  EXPECT_EQ(std::memcmp(uploads[0].data(), &positions[6], 4 * 3 * sizeof(GLfloat)), 0);
}

// A lock of 256 to 65,536 elements is copied. Fewer are copied faster by GLES at each draw, and GLES reads 16-bit
// indices, which reach no further.
TEST_F(locked_draws, a_lock_of_256_to_65536_elements_is_copied) {
  constexpr std::size_t most = 65537;
  std::vector<GLfloat> many_positions(3 * most);
  std::vector<GLubyte> many_colors(4 * most);
  glVertexPointer(3, GL_FLOAT, 0, many_positions.data());
  glColorPointer(4, GL_UNSIGNED_BYTE, 0, many_colors.data());
  for (const auto& [count, copied] : {std::pair{255, false}, {256, true}, {65536, true}, {65537, false}}) {
    SCOPED_TRACE(count);
    const std::size_t before = uploads.size();
    glLockArraysEXT(0, count);
    draw_elements({0, 254, 1});
    EXPECT_EQ(copied ? from_buffer() : from_client_memory(), true);
    EXPECT_EQ(uploads.size() - before, copied ? 1U : 0U);
    if (count > 256) {
      draw_elements({0, 65535, 1});
      EXPECT_EQ(copied ? from_buffer() : from_client_memory(), true);
      EXPECT_EQ(draws.back().indices, (std::vector<GLuint>{0, 65535, 1}));
    }
    glUnlockArraysEXT();
  }
}

// A list that GLES keeps has arrays of its own, and the next locked draw gives GLES those of the copy again.
TEST_F(locked_draws, a_kept_list_between_locked_draws_leaves_them_their_copy) {
  glNewList(1, GL_COMPILE);
  glBegin(GL_TRIANGLES);
  for (const auto& [x, y] : {std::pair{0, 0}, {1, 0}, {0, 1}}) glVertex2i(x, y);
  glEnd();
  glEndList();
  glLockArraysEXT(0, copied_lock);
  draw_elements({0, 1, 2});
  const auto copy = draws.back().arrays;
  glCallList(1);
  glCallList(1);  // now from GLES's buffers
  ASSERT_NE(enabled_arrays(), copy);
  draw_elements({2, 1, 3});
  EXPECT_EQ(draws.back().arrays, copy);
}

// Each change after the lock, whether the draw after it copies the elements again, and which arrays it reads from the
// copy: the lock holds the arrays that were enabled at the lock, for as long as nothing is done to them.
TEST_F(locked_draws, copy_only_the_arrays_that_the_lock_holds_still) {
  std::vector<GLfloat> other_positions(3 * elements);
  std::vector<GLfloat> texcoords(2 * elements);
  GLuint vao = 0;
  glGenVertexArrays(1, &vao);
  constexpr GLuint vertex = 0;  // the locations of the generated programs
  constexpr GLuint color = 1;
  struct change {
    const char* what;
    std::function<void()> make;
    std::vector<GLuint> indices;
    int copies;
    std::set<GLuint> from_copy;
  };
  const std::vector<change> changes{
      {"nothing", [] {}, {1, 2, 3}, 1, {vertex, color}},
      {"the same pointer again", [&] { glVertexPointer(3, GL_FLOAT, 0, positions.data()); }, {1, 2, 3}, 1, {color}},
      {"a new pointer", [&] { glVertexPointer(3, GL_FLOAT, 0, other_positions.data()); }, {1, 2, 3}, 1, {color}},
      {"a new format", [&] { glVertexPointer(2, GL_FLOAT, 0, positions.data()); }, {1, 2, 3}, 1, {color}},
      {"an array off and on",
       [] {
         glDisableClientState(GL_COLOR_ARRAY);
         glEnableClientState(GL_COLOR_ARRAY);
       },
       {1, 2, 3},
       1,
       {vertex}},
      {"an array off", [] { glDisableClientState(GL_COLOR_ARRAY); }, {1, 2, 3}, 1, {vertex}},
      {"an array on and read",
       [&] {
         glEnable(GL_TEXTURE_2D);
         glEnableClientState(GL_TEXTURE_COORD_ARRAY);
         glTexCoordPointer(2, GL_FLOAT, 0, texcoords.data());
       },
       {1, 2, 3},
       1,
       {vertex, color}},
      {"another vertex array object and back",
       [&] {
         glBindVertexArray(vao);
         glBindVertexArray(0);
       },
       {1, 2, 3},
       1,
       {}},
      {"a new pointer between a push and a pop",
       [&] {
         glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
         glVertexPointer(3, GL_FLOAT, 0, other_positions.data());
         glPopClientAttrib();
       },
       {1, 2, 3},
       2,
       {vertex, color}},
      {"elements past the lock", [] {}, {3, 4, 300}, 1, {}},
      {"elements before the lock", [] {}, {0, 1, 3}, 1, {}},
  };
  for (const change& change : changes) {
    SCOPED_TRACE(change.what);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    const std::size_t before = uploads.size();
    glLockArraysEXT(1, copied_lock);
    draw_elements({1, 2, 3});
    change.make();
    draw_elements(change.indices);
    glUnlockArraysEXT();
    glPopClientAttrib();
    glDisable(GL_TEXTURE_2D);
    EXPECT_EQ(uploads.size() - before, static_cast<std::size_t>(change.copies));
    std::set<GLuint> from_copy;
    for (const auto& [location, array] : draws.back().arrays) {
      if (array.first != 0) from_copy.insert(location);
    }
    EXPECT_EQ(from_copy, change.from_copy);
  }
}

// GLES reads the arrays that are not in the copy with the lowered indices, from the first locked element on.
TEST_F(locked_draws, read_the_other_arrays_from_the_first_locked_element) {
  glLockArraysEXT(2, copied_lock);
  glColorPointer(4, GL_UNSIGNED_BYTE, 0, colors.data());
  draw_elements({2, 3, 5});
  EXPECT_EQ(draws.back().indices, (std::vector<GLuint>{0, 1, 3}));
  EXPECT_NE(draws.back().arrays.at(0).first, 0U);
  EXPECT_EQ(draws.back().arrays.at(1), (std::pair<GLuint, const void*>{0, &colors[2 * 4]}));
}

}  // namespace
}  // namespace tarno
