// The current matrix, and the matrices that are derived from the stacks when someone reads them.
#pragma once

#include "context_state.h"
#include "fixedfunc/matrix_math.h"

namespace tarno {

// The stack that the matrix calls act on.
inline matrix_stack& current_matrix_stack() {
  context_state& state = *current_state;
  if (state.matrix_mode == GL_MODELVIEW) return state.modelview_stack;
  return state.matrix_mode == GL_PROJECTION ? state.projection_stack : state.texture_stacks[state.active_texture];
}

inline mat4& current_matrix() { return current_matrix_stack().top(); }

// Selects a stack until the end of the scope. Recording must be paused.
class [[nodiscard]] scoped_matrix_mode {
 public:
  explicit scoped_matrix_mode(GLenum mode) { glMatrixMode(mode); }
  scoped_matrix_mode(const scoped_matrix_mode&) = delete;
  scoped_matrix_mode& operator=(const scoped_matrix_mode&) = delete;
  ~scoped_matrix_mode() { glMatrixMode(saved_); }

 private:
  GLenum saved_ = current_state->matrix_mode;
};

const mat4& current_mvp_matrix();
const mat4& current_inverse_modelview();
const mat3& current_normal_matrix();

// A plane of object space as the current model-view places it in eye space.
inline vec4 plane_in_eye_space(const vec4& plane) { return matrix_mul_vec4_rows(current_inverse_modelview(), plane); }

}  // namespace tarno
