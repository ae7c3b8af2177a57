/*
 * Keeps the layer's viewport and that of GLES in step: glViewport changes both, gles_viewport only
 * GLES, and viewport_reapply sends the copy again.
 */
#include "textures/viewport.h"

#include "backend/gles_slot.h"
#include "geometry/recording.h"

namespace tarno {

const viewport_state& current_viewport() {
  viewport_state& viewport = *current_state;
  // GLES is asked only while the application has given no viewport and a side is still 0; the
  // answer is kept in the context.
  if (!viewport.viewport_given && (viewport.viewport_width == 0 || viewport.viewport_height == 0)) {
    static constinit gles_slot<decltype(glGetIntegerv)> gles{"glGetIntegerv"};
    std::array<GLint, 4> box{};
    gles(GL_VIEWPORT, box.data());
    viewport = {box[0], box[1], box[2], box[3]};
  }
  return viewport;
}

void gles_viewport(GLint x, GLint y, GLsizei width, GLsizei height) {
  static constinit gles_slot<decltype(glViewport)> gles{"glViewport"};
  gles(x, y, width, height);
}

void viewport_reapply() {
  static constinit gles_slot<decltype(glViewport)> gles{"glViewport"};
  const viewport_state& viewport = *current_state;
  gles(viewport.viewport_x, viewport.viewport_y, viewport.viewport_width, viewport.viewport_height);
}

}  // namespace tarno

using namespace tarno;

extern "C" void glViewport(GLint x, GLint y, GLsizei width, GLsizei height) {
  if (width < 0 || height < 0) return set_error(GL_INVALID_VALUE);
  // A call that is recorded stops here and leaves the copy alone.
  if (record_or_flush<glViewport>(x, y, width, height)) return;

  context_state& state = *current_state;
  viewport_state& viewport = state;
  const viewport_state wanted{x, y, width, height, true};
  if (viewport == wanted) return;

  static constinit gles_slot<decltype(glViewport)> gles{"glViewport"};
  gles(x, y, width, height);

  // The raster position counts from the viewport's corner, but stays where it is in the window.
  state.raster_x += static_cast<float>(std::int64_t{viewport.viewport_x} - x);
  state.raster_y += static_cast<float>(std::int64_t{viewport.viewport_y} - y);
  viewport = wanted;
}
