// Queries and draws that the tests of the core have in common.
#pragma once

#include <tarno/gl.h>

#include <vector>

namespace tarno {

inline GLint get_integer(GLenum pname) {
  GLint value = -1;
  glGetIntegerv(pname, &value);
  return value;
}

// As many values as `query` writes.
template <class Query, class... Arguments>
std::vector<float> floats_from(Query query, Arguments... arguments) {
  constexpr float unwritten = -12345;
  std::vector<float> values(17, unwritten);
  query(arguments..., values.data());
  std::erase(values, unwritten);
  return values;
}

inline std::vector<float> get_floats(GLenum pname) { return floats_from(glGetFloatv, pname); }

// With the default options it is left pending.
inline void give_triangle() {
  glBegin(GL_TRIANGLES);
  glVertex2f(0, 0);
  glVertex2f(1, 0);
  glVertex2f(0, 1);
  glEnd();
}

}  // namespace tarno
