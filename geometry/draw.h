// Drawing any primitive of desktop GL from arrays that GLES can read. Lists and array draws both end here.
#pragma once

#include <span>

#include "context_state.h"
#include "geometry/primitives.h"

namespace tarno {

// Complete primitives only.
struct primitives {
  GLenum mode = GL_POINTS;
  vertex_sequence vertices{};
  std::span<const primitive_run> runs{};  // of a merged block that is outlined
  bool merged = false;                    // these stand for connected primitives, which are never stippled
};

inline client_array vec4_array(const vec4* data) { return {4, GL_FLOAT, sizeof(vec4), false, data}; }

// Whether the polygon mode draws this primitive as lines or points.
inline bool is_outlined(GLenum mode) {
  return current_state->polygon_mode != 0 && mode_family(mode) == primitive_family::polygons &&
         current_state->render_mode != GL_SELECT;
}

// Draws, or in selection mode tests for hits. `source` is used up.
void draw_primitives(vertex_source& source, const primitives& what);

// For a device that takes 32-bit indices: whether the primitive goes to GLES with no work on its vertices, and if so,
// the draw.
bool is_drawn_as_given(GLenum mode);
void draw_wide_elements(const vertex_source& source, GLenum mode, std::span<const GLuint> elements);

// Makes the source start at this vertex.
void rebase_vertices(vertex_source& source, std::size_t first);

// Points the source at a copy of the indexed vertices, in that order, which lasts until the next such call.
void gather_vertices(vertex_source& source, std::span<const GLuint> indices);

}  // namespace tarno
