/*
 * Carries the fixed-function calls over into the state key and makes the draws. The fog and alpha
 * hooks only change key bits; the program that matches them is chosen when a draw calls
 * fpe_draw_prepare, and a draw that can't be prepared is dropped without reaching GLES.
 */
#include "fixedfunc/fpe/hooks.h"

#include "backend/gles_slot.h"
#include "fixedfunc/fpe/prepare.h"

namespace tarno {

// The other fog parameters reach the program as uniforms.
void fpe_fogfv(GLenum pname, const GLfloat* params) {
  fpe_key& key = *current_state->fpe_key;
  if (pname == GL_FOG_MODE) {
    const auto mode = fog_mode_code_of(truncate_to<GLenum>(params[0]));
    if (!mode) return set_error(GL_INVALID_ENUM);
    key.set(key_field::fog_mode, *mode);
  } else if (pname == GL_FOG_COORD_SRC) {
    const auto source = truncate_to<GLenum>(params[0]);
    // A refused value returns before the key is touched, so the earlier source stays in force.
    if (source != GL_FOG_COORD && source != GL_FRAGMENT_DEPTH) return set_error(GL_INVALID_ENUM);
    key.set(key_field::fog_coord_source, source == GL_FOG_COORD);
  }
  set_error(GL_NO_ERROR);
}

void fpe_alpha_func(GLenum func, GLfloat /*ref*/) {
  set_error(GL_NO_ERROR);
  fpe_key& key = *current_state->fpe_key;
  const alpha_func_code code = alpha_func_code_of(func).value_or(alpha_func_code::always);
  if (key.get(key_field::alpha_func) == code) return;
  key.set(key_field::alpha_func, code);
  // Without a current record the next selection goes straight to the cache.
  current_state->current_fpe_program = nullptr;
}

void fpe_draw_arrays(GLenum mode, GLint first, GLsizei count) {
  static constinit gles_slot<decltype(glDrawArrays)> gles{"glDrawArrays"};
  if (fpe_draw_prepare(mode == GL_POINTS)) gles(mode, first, count);
}

void fpe_draw_elements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
  // Buffer 0 unbinds any element buffer, so that GLES takes the indices as a pointer to client
  // memory.
  fpe_draw_buffer_elements(mode, count, type, indices, 0);
}

void fpe_draw_buffer_elements(GLenum mode, GLsizei count, GLenum type, const void* indices, GLuint buffer) {
  static constinit gles_slot<decltype(glDrawElements)> gles{"glDrawElements"};
  static constinit gles_slot<decltype(glBindBuffer)> gles_bind{"glBindBuffer", silent};
  if (!fpe_draw_prepare(mode == GL_POINTS)) return;
  GLuint& bound = current_state->gles_element_buffer;
  // The tracked binding is updated in the same step, since later draws rely on it to skip the
  // call.
  if (bound != buffer) gles_bind(GL_ELEMENT_ARRAY_BUFFER, bound = buffer);
  gles(mode, count, type, indices);
}

}  // namespace tarno
