// The hit tests that take the place of drawing in GL_SELECT mode.
#pragma once

#include "vertex_state.h"

namespace tarno {

// `mode` is a primitive that GLES draws; `vertices` is known to hold every element that is named.
void select_test_arrays(const client_array& vertices, GLenum mode, GLint first, GLsizei count);
void select_test_elements(const client_array& vertices, GLenum mode, GLsizei count, GLenum index_type,
                          const void* indices);

}  // namespace tarno
