// What GLES 1.1 can't do to a draw's arrays, done on the CPU. On GLES 2.0 the generated shaders do all of it.
#pragma once

#include "vertex_state.h"

namespace tarno {

// Whether a draw needs its arrays as four floats a vertex, for the work below or for GLES itself.
bool gles1_needs_floats(const vertex_source& source);

// For the length of one draw: sums the colours, and generates and adjusts the texture coordinates.
class [[nodiscard]] gles1_draw_setup {
 public:
  gles1_draw_setup(vertex_source& source, GLenum mode, std::size_t vertex_count);
  gles1_draw_setup(const gles1_draw_setup&) = delete;
  gles1_draw_setup& operator=(const gles1_draw_setup&) = delete;
  ~gles1_draw_setup();

 private:
  std::uint32_t generated_by_gles_ = 0;  // a bit for each unit
};

}  // namespace tarno
