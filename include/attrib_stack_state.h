// What glPushAttrib and glPushClientAttrib save.
#pragma once

#include <vector>

#include "fixed_function_state.h"
#include "pixel_state.h"
#include "switch_state.h"
#include "texture_state.h"
#include "vertex_state.h"

namespace tarno {

// The values that only GLES keeps. The defaults stand in when it can't be asked.
struct saved_depth_buffer {
  GLint func = GL_LESS;
  float clear_value = 1;
  GLint write_mask = GL_TRUE;
};

struct saved_stencil_face {
  GLint func = GL_ALWAYS;
  GLint ref = 0;
  GLint value_mask = -1;
  GLint fail = GL_KEEP;
  GLint depth_fail = GL_KEEP;
  GLint depth_pass = GL_KEEP;

  bool operator==(const saved_stencil_face&) const = default;
};

struct saved_texture_unit {
  std::array<GLuint, texture_slot_count> names{};
  texenv_unit texenv{};
  texgen_unit texgen{};
};

inline constexpr int saved_hint_count = 18;

// Only the groups in `mask` are filled.
struct server_attrib_entry {
  GLbitfield mask = 0;
  std::uint64_t enables = 0;  // a bit for each capability of those groups

  color_buffer_state color_buffer{};
  vec4 clear_color{};
  current_attributes current{};
  saved_depth_buffer depth{};
  std::array<unsigned, texture_unit_capacity> texture_enabled{};
  std::array<std::array<bool, 4>, texture_unit_capacity> texture_gen{};
  fog_state fog{};
  std::array<GLint, saved_hint_count> hints{};
  lighting_state lighting{};
  GLenum shade_model = GL_SMOOTH;
  GLuint list_base = 0;
  float line_width = 1;
  point_state point{};
  bool point_sprite = false;
  bool replaces_coords = false;  // the key's one bit for all units
  std::array<GLint, 4> scissor_box{};
  saved_stencil_face front_stencil{};
  saved_stencil_face back_stencil{};
  GLint stencil_clear_value = 0;
  int active_texture = 0;
  std::array<saved_texture_unit, texture_unit_capacity> units{};
  vec4 pixel_scale{};
  vec4 pixel_bias{};
  std::array<float, 2> pixel_zoom{};
  GLenum matrix_mode = GL_MODELVIEW;
  std::array<GLint, 4> viewport{};
  std::array<float, 2> depth_range{0, 1};
};

struct client_attrib_entry {
  GLbitfield mask = 0;
  pixel_store pack{};
  pixel_store unpack{};
  int client_active_texture = 0;
  client_arrays client{};  // glDeleteBuffers clears the arrays that lie in a deleted buffer
  array_lock locked_arrays{};
};

// Neither stack has a limit.
struct attrib_stack_state {
  std::vector<server_attrib_entry> server_attrib_stack{};
  std::vector<client_attrib_entry> client_attrib_stack{};
};

}  // namespace tarno
