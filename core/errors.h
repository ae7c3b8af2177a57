#pragma once

#include <tarno/gl.h>

namespace tarno {

// GLES's error, which is thereby cleared there. GL_NO_ERROR if GLES has no glGetError.
GLenum take_gles_error();

// For debugging: prints the error that GLES holds, if any. With `keep` it becomes the layer's, so that it is not lost.
void check_gles_error(bool keep);

}  // namespace tarno
