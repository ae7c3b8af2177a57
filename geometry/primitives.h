// Turning the primitives of desktop GL into indices for those that GLES draws.
#pragma once

#include <vector>

#include "basic_types.h"

namespace tarno {

// What 16-bit indices can reach.
inline constexpr int max_indexed_vertices = 65536;

// The primitives that one draw call can serve. Stipple applies to separate lines alone, so those stay apart.
enum class primitive_family { none, points, lines, connected_lines, polygons };

constexpr primitive_family mode_family(GLenum mode) {
  switch (mode) {
    case GL_POINTS: return primitive_family::points;
    case GL_LINES: return primitive_family::lines;
    case GL_LINE_LOOP:
    case GL_LINE_STRIP: return primitive_family::connected_lines;
    default: return mode <= GL_POLYGON ? primitive_family::polygons : primitive_family::none;
  }
}

// The vertices of one primitive where these are independent of each other, otherwise 0.
constexpr int independent_size(GLenum mode) {
  switch (mode) {
    case GL_POINTS: return 1;
    case GL_LINES: return 2;
    case GL_TRIANGLES: return 3;
    case GL_QUADS: return 4;
    default: return 0;
  }
}

// `count` without the vertices that are left over from an incomplete primitive.
constexpr int complete_count(GLenum mode, int count) {
  switch (mode) {
    case GL_POINTS: return count;
    case GL_LINES: return count & ~1;
    case GL_TRIANGLES: return count - count % 3;
    case GL_QUADS: return count & ~3;
    case GL_LINE_LOOP:
    case GL_LINE_STRIP: return count < 2 ? 0 : count;
    case GL_QUAD_STRIP: return count < 4 ? 0 : count & ~1;
    default: return count < 3 || mode > GL_POLYGON ? 0 : count;
  }
}

// `count` vertex numbers: those of `elements` from position `first` on, or without elements `first` and upward.
struct vertex_sequence {
  const GLushort* elements = nullptr;
  int first = 0;
  int count = 0;

  GLuint operator[](int k) const { return elements != nullptr ? elements[first + k] : static_cast<GLuint>(first) + k; }
};

// These append to `out`.
void indices_sequential(vertex_sequence v, std::vector<GLuint>& out);
void indices_line_loop(vertex_sequence v, std::vector<GLuint>& out);
void indices_line_strip(vertex_sequence v, std::vector<GLuint>& out);
void indices_triangle_strip(vertex_sequence v, std::vector<GLuint>& out);
void indices_triangle_fan(vertex_sequence v, std::vector<GLuint>& out);
void indices_quads(vertex_sequence v, std::vector<GLuint>& out);

// Whichever of those makes points, separate lines or separate triangles of the mode.
void indices_independent(GLenum mode, vertex_sequence v, std::vector<GLuint>& out);

// The edges of a mode of the polygon family, as separate lines.
void indices_wireframe(GLenum mode, vertex_sequence v, std::vector<GLuint>& out);

}  // namespace tarno
