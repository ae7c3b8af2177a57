// The render mode, the name stack and the hits of selection.
#pragma once

#include <vector>

#include "basic_types.h"

namespace tarno {

inline constexpr int name_stack_capacity = 1024;

// Starts out empty.
struct z_range {
  float zmin = 1e10F;
  float zmax = -1e10F;

  void widen(float z) {
    zmin = std::min(zmin, z);
    zmax = std::max(zmax, z);
  }
};

// What was tested since the name stack last changed.
struct pending_hit {
  bool select_hit_pending = false;
  z_range select_range{};         // of the primitives that hit
  z_range select_vertex_range{};  // of every vertex
};

// What has gone into the application's buffer since selection began.
struct hit_records {
  int hit_count = 0;
  int select_position = 0;
  bool select_overflow = false;
};

struct selection_state : pending_hit, hit_records {
  GLenum render_mode = GL_RENDER;
  int name_stack_depth = 0;
  std::array<GLuint, name_stack_capacity> name_stack{};
  GLuint* select_buffer = nullptr;
  int select_buffer_size = 0;
  std::vector<vec4> select_vertices{};  // working memory: a draw's vertices in clip space
};

}  // namespace tarno
