/*
 * Expands a run of vertices into point, line or triangle indices, appended to the caller's vector.
 * The loops work on positions within a vertex_sequence, which turns them into vertex numbers, so
 * draws with and without an element array share the same code. indices_independent() picks the
 * expansion for filled drawing, while indices_wireframe() first trims incomplete primitives and
 * then emits pairs of line ends.
 */
#include "geometry/primitives.h"

namespace tarno {
namespace {

template <class... Positions>
void append(std::vector<GLuint>& out, vertex_sequence v, Positions... positions) {
  (out.push_back(v[positions]), ...);
}

// Moving `first` on by k gives each primitive a sequence of its own, and the loop closes within
// it.
void outline_each(int corners, vertex_sequence v, std::vector<GLuint>& out) {
  for (int k = 0; k + corners <= v.count; k += corners) indices_line_loop({v.elements, v.first + k, corners}, out);
}

}  // namespace

void indices_sequential(vertex_sequence v, std::vector<GLuint>& out) {
  for (int k = 0; k < v.count; ++k) append(out, v, k);
}

void indices_line_strip(vertex_sequence v, std::vector<GLuint>& out) {
  for (int k = 1; k < v.count; ++k) append(out, v, k - 1, k);
}

void indices_line_loop(vertex_sequence v, std::vector<GLuint>& out) {
  indices_line_strip(v, out);
  // The closing edge: three vertices give 0 1, 1 2 and then 2 0. The test keeps an empty sequence
  // from reading position -1.
  if (v.count > 0) append(out, v, v.count - 1, 0);
}

// Every other triangle is turned over, to keep the winding.
void indices_triangle_strip(vertex_sequence v, std::vector<GLuint>& out) {
  // k = 0 gives 0 1 2, and k = 1 gives 2 1 3 rather than 1 2 3.
  for (int k = 0; k + 2 < v.count; ++k) append(out, v, k + k % 2, k + 1 - k % 2, k + 2);
}

void indices_triangle_fan(vertex_sequence v, std::vector<GLuint>& out) {
  for (int k = 2; k < v.count; ++k) append(out, v, 0, k - 1, k);
}

void indices_quads(vertex_sequence v, std::vector<GLuint>& out) {
  // Both triangles share the diagonal from the first to the third corner: 0 1 2 and 0 2 3. Up to
  // three leftover vertices are dropped.
  for (int k = 0; k + 3 < v.count; k += 4) append(out, v, k, k + 1, k + 2, k, k + 2, k + 3);
}

void indices_independent(GLenum mode, vertex_sequence v, std::vector<GLuint>& out) {
  switch (mode) {
    case GL_LINE_LOOP: return indices_line_loop(v, out);
    case GL_LINE_STRIP: return indices_line_strip(v, out);
    case GL_TRIANGLE_STRIP:
    // Four vertices of a quad strip give 0 1 2 and 2 1 3, which together fill the quad 0 1 3 2.
    case GL_QUAD_STRIP: return indices_triangle_strip(v, out);
    case GL_TRIANGLE_FAN:
    case GL_POLYGON: return indices_triangle_fan(v, out);
    case GL_QUADS: return indices_quads(v, out);
    default: return indices_sequential(v, out);
  }
}

void indices_wireframe(GLenum mode, vertex_sequence v, std::vector<GLuint>& out) {
  v.count = complete_count(mode, v.count);
  if (v.count == 0) return;
  if (mode == GL_POLYGON) return indices_line_loop(v, out);
  if (independent_size(mode) != 0) return outline_each(independent_size(mode), v, out);

  // At least three vertices are left here. The first edge is drawn once, and each further step
  // adds only new edges, so shared ones are not repeated.
  append(out, v, 0, 1);
  if (mode == GL_QUAD_STRIP) {
    // The first quad adds 1 3, 0 2 and 2 3 to the edge 0 1; the last of these is where the next
    // quad starts.
    for (int k = 0; k + 3 < v.count; k += 2) append(out, v, k + 1, k + 3, k, k + 2, k + 2, k + 3);
  } else {
    // Each new vertex is joined to the two others of its triangle: for k = 3 a strip adds 1 3 and
    // 2 3, a fan 0 3 and 2 3.
    for (int k = 2; k < v.count; ++k) append(out, v, mode == GL_TRIANGLE_FAN ? 0 : k - 2, k, k - 1, k);
  }
}

}  // namespace tarno
