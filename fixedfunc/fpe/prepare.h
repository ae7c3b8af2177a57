// Making GLES ready to draw what desktop GL would draw. Only what has changed since the last draw reaches GLES.
#pragma once

#include "context_state.h"

namespace tarno {

// Brings GLES the program, its built-in uniforms and its attributes, and leaves the error state as it is.
// False: the program isn't linked, so nothing can be drawn.
[[nodiscard]] bool fpe_draw_prepare(bool points);

// Makes current_fpe_program the program of the current key, which is built on first use.
void fpe_select_program(bool points);

// For a program that was made in GLES directly, and that takes two floats a vertex at locations 0 and 1.
void blit_use_program(GLuint program, const float* positions, const float* texcoords);

}  // namespace tarno
