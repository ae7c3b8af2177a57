// What stands in for the fixed-function entry points of GLES 1.1 on GLES 2.0: see gles_slot::or_hook.
#pragma once

#include "context_state.h"

namespace tarno {

// The attribute that a client-state name stands for.
constexpr std::optional<int> attribute_of_array(GLenum array, int client_unit) {
  switch (array) {
    case GL_VERTEX_ARRAY: return attribute_vertex;
    case GL_NORMAL_ARRAY: return attribute_normal;
    case GL_COLOR_ARRAY: return attribute_color;
    case GL_SECONDARY_COLOR_ARRAY: return attribute_secondary;
    case GL_FOG_COORD_ARRAY: return attribute_fog;
    case GL_TEXTURE_COORD_ARRAY: return attribute_texcoord(client_unit);
    default: return std::nullopt;
  }
}

inline void fpe_client_active_texture(GLenum texture) {
  current_state->fpe_client_unit = static_cast<int>(texture - GL_TEXTURE0);
}

inline void fpe_enable_client_state(GLenum array) {
  const auto attribute = attribute_of_array(array, current_state->fpe_client_unit);
  if (attribute) current_state->fpe_client.arrays_on |= attribute_bit(*attribute);
}

inline void fpe_disable_client_state(GLenum array) {
  const auto attribute = attribute_of_array(array, current_state->fpe_client_unit);
  if (attribute) current_state->fpe_client.arrays_on &= ~attribute_bit(*attribute);
}

inline void fpe_vertex_pointer(GLint size, GLenum type, GLsizei stride, const void* pointer) {
  current_state->fpe_client.arrays[attribute_vertex] = {size, type, stride, false, pointer};
}

inline void fpe_color_pointer(GLint size, GLenum type, GLsizei stride, const void* pointer) {
  current_state->fpe_client.arrays[attribute_color] = {size, type, stride, type != GL_FLOAT, pointer};
}

inline void fpe_secondary_color_pointer(GLint size, GLenum type, GLsizei stride, const void* pointer) {
  current_state->fpe_client.arrays[attribute_secondary] = {size, type, stride, type != GL_FLOAT, pointer};
}

inline void fpe_normal_pointer(GLenum type, GLsizei stride, const void* pointer) {
  current_state->fpe_client.arrays[attribute_normal] = {3, type, stride, type != GL_FLOAT, pointer};
}

inline void fpe_fog_coord_pointer(GLenum type, GLsizei stride, const void* pointer) {
  current_state->fpe_client.arrays[attribute_fog] = {1, type, stride, type != GL_FLOAT, pointer};
}

inline void fpe_tex_coord_pointer(GLint size, GLenum type, GLsizei stride, const void* pointer) {
  const int attribute = attribute_texcoord(current_state->fpe_client_unit);
  current_state->fpe_client.arrays[attribute] = {size, type, stride, false, pointer};
}

// For the calls whose values the context already holds: there is nothing left to do but succeed.
template <class... Parameters>
void fpe_noop(Parameters... /*values*/) {
  set_error(GL_NO_ERROR);
}

void fpe_fogfv(GLenum pname, const GLfloat* params);
void fpe_alpha_func(GLenum func, GLfloat ref);

// These prepare the draw and make it. They leave the error state as it is.
void fpe_draw_arrays(GLenum mode, GLint first, GLsizei count);
void fpe_draw_elements(GLenum mode, GLsizei count, GLenum type, const void* indices);
// With `indices` an offset into this buffer of GLES.
void fpe_draw_buffer_elements(GLenum mode, GLsizei count, GLenum type, const void* indices, GLuint buffer);

}  // namespace tarno
