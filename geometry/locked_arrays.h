// While the arrays are locked, element draws read the locked elements of the locked client arrays from a copy in a GLES
// buffer, made at the first such draw: GLES would otherwise copy them at every draw. The arrays that the lock didn't
// lock are read where they lie, at each draw, and so are those of a small lock. All of them are given to GLES once for
// the draws of the lock, as long as they stay the same.
#pragma once

#include "context_state.h"

namespace tarno {

// Draws, from the copy where there is one, a primitive that GLES knows from arrays that it reads as they are.
// False, having sent nothing: this draw reads the arrays themselves.
bool draw_locked_elements(const vertex_source& source, GLenum mode, GLenum type, const std::byte* indices, int count);

}  // namespace tarno
