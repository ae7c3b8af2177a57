/*
 * Works out vertices, indices and texels by arithmetic alone, so equal arguments give equal data.
 * The grids build on one another: quad_grid lays out four corners for a quad, triangle_grid
 * expands them to six, leaning_grid replaces the normals, and bind_shaded_buffers uploads the
 * result. The two functions that bind need a current GL context and leave their new objects bound,
 * which is how callers reach them, as no names are returned.
 */
#include "bench/models.h"

#include <cmath>

namespace tarno {
namespace {

// The corners run round the square, and triangle_pair relies on that order to cut it along the
// diagonal from 0 to 2.
constexpr std::array<std::array<float, 2>, quad_corners> unit_square{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
constexpr std::array<int, triangle_pair_corners> triangle_pair{0, 1, 2, 0, 2, 3};

// The periods 3, 5 and 7 share no factor, so a colour comes back only after 105 indices. Index 4
// gives 2/3, 1 and 5/7.
vec3 color_of(int index) {
  const auto level = [index](int steps) { return static_cast<float>(index % steps + 1) / static_cast<float>(steps); };
  return {level(3), level(5), level(7)};
}

// The middle of a cell in a grid of `count` that fills the frame.
vec3 cell_center(int index, int count) {
  // Rounded up so that side * side is at least count: 10 cells get a side of 4, and cell 5, in
  // column 1 and row 1, has its middle at 240, 180.
  const auto side = static_cast<int>(std::ceil(std::sqrt(count)));
  const auto center = [side](int cell, int extent) { return std::floor((cell + 0.5F) * extent / side); };
  return {center(index % side, frame_width), center(index / side, frame_height), 0};
}

}  // namespace

std::vector<vertex> quad_grid(int quads) {
  constexpr float size = 4;
  constexpr float depth = -10;
  std::vector<vertex> vertices;
  for (int quad = 0; quad < quads; ++quad) {
    const vec3 center = cell_center(quad, quads);
    for (const auto [s, t] : unit_square) {
      const vec3 position{center[0] + (s - 0.5F) * size, center[1] + (t - 0.5F) * size, depth};
      vertices.push_back({position, color_of(quad), {0, 0, 1}, {s, t}});
    }
  }
  return vertices;
}

std::vector<vertex> triangle_grid(int quads) {
  const std::vector<vertex> corners = quad_grid(quads);
  std::vector<vertex> vertices;
  for (int quad = 0; quad < quads; ++quad) {
    for (const int corner : triangle_pair) vertices.push_back(corners[quad * quad_corners + corner]);
  }
  return vertices;
}

std::vector<vertex> leaning_grid(int quads) {
  std::vector<vertex> vertices = triangle_grid(quads);
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    // Here i counts the expanded vertices, so the two triangles of a quad differ even at the
    // corners they share. The normals are not of unit length: a lean of 0.8 gives about 1.28.
    const float angle = static_cast<float>(i % 11) * 0.6F;
    const float lean = static_cast<float>(i % 5) * 0.2F;
    vertices[i].normal = {lean * std::cos(angle), lean * std::sin(angle), 1};
  }
  return vertices;
}

GLsizei bind_shaded_buffers(int vertices) {
  const std::vector<vertex> mesh = leaning_grid(shaded_quads(vertices));
  // For 20 vertices there are 3 quads with 18 vertices; the array part takes 6 and leaves 12.
  const int rest = shaded_quads(vertices) * triangle_pair_corners - shaded_array_part(vertices);
  // Indices 0 to 5 become 2, 1, 0, 5, 4, 3. GLushort can count a rest of up to 65536.
  std::vector<GLushort> indices(rest);
  // Each pair of triangles backwards, so that the order is not that of the vertices.
  for (int i = 0; i < rest; ++i) indices[i] = static_cast<GLushort>(i / 3 * 3 + 2 - i % 3);

  std::array<GLuint, 2> buffers{};
  glGenBuffers(2, buffers.data());
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.size() * sizeof(vertex)), mesh.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
               GL_STATIC_DRAW);
  return rest;
}

std::vector<GLushort> quad_indices(int quads) {
  std::vector<GLushort> indices;
  for (int quad = 0; quad < quads; ++quad) {
    // Quad 2 gives 8, 9, 10, 8, 10, 11. GLushort suffices for up to 16384 quads.
    for (const int corner : triangle_pair) indices.push_back(static_cast<GLushort>(quad * quad_corners + corner));
  }
  return indices;
}

std::vector<vertex> small_cube() {
  constexpr int faces = 6;
  constexpr float size = 4;
  std::vector<vertex> vertices;
  for (int face = 0; face < faces; ++face) {
    for (const auto [s, t] : unit_square) {
      vec3 unit{face < faces / 2 ? 0.0F : 1.0F, s, t};
      // The rotation picks the axis that the face holds fixed: face 4 turns {1, s, t} into {s, t,
      // 1}.
      std::rotate(unit.begin(), unit.begin() + face % 3, unit.end());
      // Slanted, so that every face has an area on the screen.
      const vec3 position{(unit[0] + unit[2] / 2) * size, (unit[1] + unit[2] / 2) * size, unit[2] * size};
      vertices.push_back({position, color_of(face)});
    }
  }
  return vertices;
}

std::vector<vertex> flat_cube() {
  std::vector<vertex> vertices = small_cube();
  // The slant is already in x and y, so the faces keep their areas after z is gone.
  for (vertex& corner : vertices) corner.position[2] = 0;
  return vertices;
}

std::vector<vec3> object_places(int count) {
  std::vector<vec3> places(count);
  for (int i = 0; i < count; ++i) places[i] = cell_center(i, count);
  return places;
}

std::vector<GLubyte> test_image(int size, GLenum format) {
  std::vector<GLubyte> bytes;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // The size must be at least 2, since size - 1 divides. A size of 4 gives levels 0, 85, 170
      // and 255.
      const auto level = [size](int coordinate) { return static_cast<GLubyte>(255 * coordinate / (size - 1)); };
      std::array<GLubyte, 4> texel{level(x), level(y), 200, 255};
      // Red and blue change places in memory, so either format describes the same picture.
      if (format == GL_BGRA) std::swap(texel[0], texel[2]);
      bytes.insert(bytes.end(), texel.begin(), texel.end());
    }
  }
  return bytes;
}

void bind_test_texture(int size) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // The default filter reads mipmaps, and with level 0 alone the texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, test_image(size, GL_RGBA).data());
}

std::vector<vertex> frame_quad() {
  std::vector<vertex> vertices;
  vertices.reserve(quad_corners);
  for (const auto [s, t] : unit_square)
    vertices.push_back({{s * frame_width, t * frame_height}, {1, 1, 1}, {}, {s, t}});
  return vertices;
}

}  // namespace tarno
