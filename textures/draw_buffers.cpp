// Choosing the colour buffers to draw into. A framebuffer of GLES 2.0 has one, so a choice of one is all there is, and
// it goes where glDrawBuffer goes. Like glDrawBuffer, the choice is never recorded.
#include <span>

#include "context_state.h"
#include "core/common_state.h"

namespace tarno {
namespace {

// The names of single buffers. GL_FRONT and GL_FRONT_AND_BACK may stand for more than one, but GL_BACK is the back
// left buffer of the window. Whether the framebuffer has that buffer is not checked.
constexpr bool names_one_buffer(GLenum buffer) {
  switch (buffer) {
    case GL_NONE:
    case GL_FRONT_LEFT:
    case GL_FRONT_RIGHT:
    case GL_BACK_LEFT:
    case GL_BACK_RIGHT:
    case GL_BACK: return true;
    default:
      return (buffer >= GL_AUX0 && buffer <= GL_AUX3) ||
             (buffer >= GL_COLOR_ATTACHMENT0 && buffer <= GL_COLOR_ATTACHMENT15);
  }
}

}  // namespace
}  // namespace tarno

using namespace tarno;

extern "C" void glDrawBuffers(GLsizei n, const GLenum* bufs) {
  if (n < 0 || n > max_draw_buffers) return set_error(GL_INVALID_VALUE);
  const std::span buffers{bufs, static_cast<std::size_t>(n)};
  for (const GLenum buffer : buffers) {
    if (!names_one_buffer(buffer)) return set_error(GL_INVALID_ENUM);
  }
  set_error(GL_NO_ERROR);
  for (const GLenum buffer : buffers) glDrawBuffer(buffer);
}
