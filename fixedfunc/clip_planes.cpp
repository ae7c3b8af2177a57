// The user clip planes.
#include "backend/gles_slot.h"
#include "fixedfunc/matrix_stack.h"
#include "geometry/recording.h"

using namespace tarno;

extern "C" void glClipPlanef(GLenum plane, const GLfloat* equation) {
  // A display list takes any plane, and refuses it when it is called. A batch must refuse it at once.
  const bool known = is_clip_plane(plane);
  if (!known && !current_state->compiling) return set_error(GL_INVALID_ENUM);
  if (record_or_flush<glClipPlanef>(plane, values_at(equation, 4))) return;
  if (!known) return set_error(GL_INVALID_ENUM);
  const GLenum index = plane - GL_CLIP_PLANE0;

  static constinit gles_slot<decltype(glClipPlanef)> gles{"glClipPlanef", silent};
  if (on_gles1()) return forward_to(gles, plane, equation);
  current_state->clip_planes[index] = plane_in_eye_space(read_floats<4>(equation));
  set_error(GL_NO_ERROR);
}
