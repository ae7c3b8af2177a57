// What the workloads draw, as plain data: the desktop GL and the GLES frames are made from the same numbers.
#pragma once

#include <vector>

#include "basic_types.h"
#include "bench/workloads.h"

namespace tarno {

struct vertex {
  vec3 position{};
  vec3 color{};
  vec3 normal{};
  std::array<float, 2> texcoord{};
};

inline constexpr int quad_corners = 4;
inline constexpr int triangle_pair_corners = 6;

// From pixels to clip space.
// clang-format off
inline constexpr mat4 pixel_projection{2.0F / frame_width, 0,                   0,     0,
                                       0,                  2.0F / frame_height, 0,     0,
                                       0,                  0,                   0.01F, 0,
                                       -1,                 -1,                  0,     1};
// clang-format on

// Small quads in rows that fill the frame, each of one colour.
std::vector<vertex> quad_grid(int quads);
// The same with two triangles for each quad.
std::vector<vertex> triangle_grid(int quads);
std::vector<GLushort> quad_indices(int quads);
// The triangle grid with normals that lean a different way at each corner, so that lighting shades every quad.
std::vector<vertex> leaning_grid(int quads);

// The small object, six quads about the origin, and the places of its copies.
std::vector<vertex> small_cube();
std::vector<vec3> object_places(int count);
// The small object pressed flat, with z 0.
std::vector<vertex> flat_cube();

inline constexpr float pyramid_angle = 30;
inline constexpr float cube_angle = 40;

// One bit for each feature of the fixed-function states.
enum state_bit : int { state_lit = 1, state_textured = 2, state_fogged = 4 };
inline constexpr int state_count = 8;
inline constexpr vec4 light_direction{0.6F, 0, 0.8F, 0};
inline constexpr vec4 fog_color{0.5F, 0.5F, 0.75F, 1};
inline constexpr float fog_end = 40;

// A program's own lighting, as a GL 2.0 program and as GLES 2.0 would write it: the same vertices through the same
// equation. The first part of the vertices is drawn with glDrawArrays, the rest with glDrawElements.
inline constexpr vec3 shader_light{0.5F, 0.3F, 0.8F};
inline constexpr int shaded_quads(int vertices) { return vertices / triangle_pair_corners; }
inline constexpr int shaded_array_part(int vertices) { return shaded_quads(vertices) / 2 * triangle_pair_corners; }
// Binds two new buffers: one of the vertices of a leaning grid, and one of indices for the rest of them, counted from
// its first vertex. Gives the number of indices.
GLsizei bind_shaded_buffers(int vertices);

// Four bytes to a texel, in the order of GL_RGBA or of GL_BGRA.
std::vector<GLubyte> test_image(int size, GLenum format);
// Binds a new texture that is sampled without mipmaps, and gives it such an image.
void bind_test_texture(int size);
inline constexpr int small_texture_size = 4;
// The whole frame as one quad.
std::vector<vertex> frame_quad();

}  // namespace tarno
