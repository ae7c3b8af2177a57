#pragma once

#include "shader_state.h"

namespace tarno {

// Brings the built-in uniforms of a program, which GLES must be using, up to date with the fixed-function state and
// with what is drawn.
void upload_builtin_uniforms(program_object& program, bool points);

}  // namespace tarno
