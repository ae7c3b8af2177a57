/*
 * Settles whose error the application sees, the layer's or GLES's: the layer's takes precedence
 * whenever error_set is true.
 */
#include "core/errors.h"

#include <cstdio>
#include <utility>

#include "backend/gles_slot.h"
#include "context_state.h"
#include "core/enum_names.h"

namespace tarno {

GLenum take_gles_error() {
  static constinit gles_slot<decltype(glGetError)> gles{"glGetError"};
  return gles();
}

void check_gles_error(bool keep) {
  const GLenum error = take_gles_error();
  if (error == GL_NO_ERROR) return;
  std::printf("ZURUZ: glGetError(): %s\n", gl_enum_name(error));
  if (keep) set_error(error);
}

}  // namespace tarno

using namespace tarno;

extern "C" GLenum glGetError() {
  static constinit gles_slot<decltype(glGetError)> gles{"glGetError"};
  gles.resolve();
  if (configuration.no_error) return GL_NO_ERROR;
  const GLenum gles_error = gles();  // asked in any case, so that an old error does not surface later
  // The exchange clears only the code, not error_set. GL_NO_ERROR from the layer therefore also
  // hides what GLES answered just above.
  return current_state->error_set ? std::exchange(current_state->error_code, GL_NO_ERROR) : gles_error;
}
