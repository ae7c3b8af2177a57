// The layer's copy of the viewport, from which raster operations and the blit work out their positions.
#pragma once

#include "raster_state.h"

namespace tarno {

// Until the first glViewport it is the one that GLES started with.
const viewport_state& current_viewport();

// Sets the viewport of GLES alone.
void gles_viewport(GLint x, GLint y, GLsizei width, GLsizei height);

// Undoes gles_viewport. The copy must have been read with current_viewport before that.
void viewport_reapply();

}  // namespace tarno
