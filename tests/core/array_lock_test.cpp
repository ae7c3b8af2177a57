// A lock of the arrays is a promise of the program's, which changes nothing that GLES is sent.
#include <array>

#include "tests/support/recording_gles.h"

namespace tarno {
namespace {

std::vector<std::string> calls_of_draws(bool locked) {
  static constexpr std::array<GLfloat, 8> positions{0, 0, 1, 0, 0, 1, 1, 1};
  static constexpr std::array<GLushort, 4> indices{0, 1, 2, 3};
  glEnableClientState(GL_VERTEX_ARRAY);
  glVertexPointer(2, GL_FLOAT, 0, positions.data());
  if (locked) glLockArraysEXT(0, 4);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_SHORT, indices.data());
  glBegin(GL_TRIANGLE_STRIP);
  for (const GLushort index : indices) glArrayElement(index);
  glEnd();
  if (locked) glUnlockArraysEXT();
  glFlush();
  std::vector<std::string> calls = gles_calls();
  clear_gles_calls();
  return calls;
}

TEST(array_lock, sends_gles_nothing_of_its_own) {
  calls_of_draws(false);  // the program is made and its locations found
  const std::vector<std::string> unlocked = calls_of_draws(false);
  EXPECT_EQ(calls_of_draws(true), unlocked);
}

// Desktop GL's error for either between glBegin and glEnd cannot be read there, and glEnd clears the layer's.
TEST(array_lock, is_refused_between_begin_and_end) {
  glBegin(GL_POINTS);
  glLockArraysEXT(0, 4);
  EXPECT_EQ(glGetError(), GL_INVALID_OPERATION);
  glEnd();
  glLockArraysEXT(1, 2);
  glBegin(GL_POINTS);
  glUnlockArraysEXT();
  EXPECT_EQ(glGetError(), GL_INVALID_OPERATION);
  glEnd();
  GLint count = 0;
  glGetIntegerv(GL_ARRAY_ELEMENT_LOCK_COUNT_EXT, &count);
  EXPECT_EQ(count, 2);
}

}  // namespace
}  // namespace tarno
