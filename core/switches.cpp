// The small settings of a context, and the end of a frame.
#include "backend/gles_slot.h"
#include "fixedfunc/fpe/hooks.h"
#include "geometry/recording.h"

namespace tarno {
namespace {

// Without the two-sided function, both faces follow what is set for the front.
template <auto Entry, auto OneSided, class Slot, class... Arguments>
void set_stencil_face(Slot& gles, GLenum face, Arguments... arguments) {
  // Recording comes first because a recorded call must touch neither GLES nor the error now.
  if (record_or_flush<Entry>(face, arguments...)) return;
  hand_error_to_gles();
  if (gles) return gles(face, arguments...);
  // Runs only when GLES has no two-sided entry. A call for GL_BACK alone then changes nothing: a
  // mask of 1 for GL_FRONT followed by 2 for GL_BACK leaves both faces at 1.
  if (face == GL_FRONT || face == GL_FRONT_AND_BACK) return OneSided(arguments...);
  set_error(GL_NO_ERROR);
}

}  // namespace
}  // namespace tarno

using namespace tarno;

extern "C" void glFinish() {
  static constinit gles_slot<decltype(glFinish)> gles{"glFinish"};
  // Geometry that is still held back has to reach GLES first, or GLES would finish without it.
  flush_drawing();
  forward_to(gles);
}

extern "C" void glFlush() {
  static constinit gles_slot<decltype(glFlush)> gles{"glFlush"};
  flush_drawing();
  forward_to(gles);
}

// There is one mode for both faces, which the draws emulate.
extern "C" void glPolygonMode(GLenum face, GLenum mode) {
  if (current_state->inside_begin) return set_error(GL_INVALID_OPERATION);
  // GL_BACK alone is accepted without effect, so GL_LINE for the front stays in force when GL_FILL
  // is then set for the back.
  if (face != GL_BACK) {
    if (recorded_state* block = list_or_flush(stage_polygon_mode)) {
      block->polygon_mode = mode;
    } else {
      // 0 stands for filling. GL_FILL and whatever else is neither points nor lines end up there,
      // whereas a list keeps the mode as it was given.
      current_state->polygon_mode = mode == GL_POINT || mode == GL_LINE ? mode : 0;
    }
  }
  set_error(GL_NO_ERROR);
}

extern "C" void glColorMask(GLboolean red, GLboolean green, GLboolean blue, GLboolean alpha) {
  if (record_or_flush<glColorMask>(red, green, blue, alpha)) return;
  // Any non-zero value counts as true, so 1 and 2 compare equal below.
  const std::array mask{red != GL_FALSE, green != GL_FALSE, blue != GL_FALSE, alpha != GL_FALSE};
  // The stored mask has to agree with what GLES holds, or a needed change would be skipped here as
  // a repeat.
  if (std::exchange(current_state->color_mask, mask) == mask) return set_error(GL_NO_ERROR);

  static constinit gles_slot<decltype(glColorMask)> gles{"glColorMask"};
  gles(red, green, blue, alpha);
}

extern "C" void glLogicOp(GLenum op) {
  if (record_or_flush<glLogicOp>(op)) return;
  set_error(GL_NO_ERROR);
  // The operation is stored before the slot is looked at, so the state is right even where GLES
  // has no such function.
  if (std::exchange(current_state->logic_op, op) == op) return;

  static constinit gles_slot<decltype(glLogicOp)> gles{"glLogicOp", silent};
  if (gles) forward_to(gles, op);  // only GLES 1.1 has logic operations
}

extern "C" void glAlphaFunc(GLenum func, GLfloat ref) {
  if (record_or_flush<glAlphaFunc>(func, ref)) return;
  // Tested only after the recording, so a list takes an unknown function without an error at that
  // moment.
  if (!alpha_func_code_of(func)) return set_error(GL_INVALID_ENUM);
  set_error(GL_NO_ERROR);
  context_state& state = *current_state;
  // Limited before it is compared: 1.5 is stored as 1, and a second call with 1.5 is then seen as
  // a repeat. A NaN left in place would never equal itself and would defeat that test.
  ref = ref > 0 ? std::min(ref, 1.0F) : 0;  // a NaN becomes 0
  if (func == state.alpha_func && ref == state.alpha_ref) return;
  state.alpha_func = func;
  state.alpha_ref = ref;

  static constinit gles_slot<decltype(glAlphaFunc)> gles{"glAlphaFunc"};
  // On GLES 1.1 a missing entry ends the call, so the hook is kept for the other backends.
  if (on_gles1() && !gles) return;
  hand_error_to_gles();
  gles.or_hook(fpe_alpha_func, func, ref);
}

extern "C" void glShadeModel(GLenum mode) {
  // Tested before the recording, unlike the function in glAlphaFunc, so an unknown mode never gets
  // into a list.
  if (mode != GL_FLAT && mode != GL_SMOOTH) return set_error(GL_INVALID_ENUM);
  if (record_or_flush<glShadeModel>(mode)) return;
  set_error(GL_NO_ERROR);
  if (std::exchange(current_state->shade_model, mode) == mode) return;

  static constinit gles_slot<decltype(glShadeModel)> gles{"glShadeModel", silent};
  if (gles) forward_to(gles, mode);  // only GLES 1.1 has a shade model
}

extern "C" void glStencilOpSeparate(GLenum face, GLenum sfail, GLenum dpfail, GLenum dppass) {
  static constinit gles_slot<decltype(glStencilOpSeparate)> gles{"glStencilOpSeparate", silent};
  // The first entry is the one recorded, the second the one that stands in when the slot is empty.
  set_stencil_face<glStencilOpSeparate, glStencilOp>(gles, face, sfail, dpfail, dppass);
}

extern "C" void glStencilFuncSeparate(GLenum face, GLenum func, GLint ref, GLuint mask) {
  static constinit gles_slot<decltype(glStencilFuncSeparate)> gles{"glStencilFuncSeparate", silent};
  set_stencil_face<glStencilFuncSeparate, glStencilFunc>(gles, face, func, ref, mask);
}

extern "C" void glStencilMaskSeparate(GLenum face, GLuint mask) {
  static constinit gles_slot<decltype(glStencilMaskSeparate)> gles{"glStencilMaskSeparate", silent};
  set_stencil_face<glStencilMaskSeparate, glStencilMask>(gles, face, mask);
}

// Never recorded, so a push or pop of the base that waits in a list has to run first.
extern "C" void glListBase(GLuint base) {
  flush_pending();
  current_state->list_base = base;
  set_error(GL_NO_ERROR);
}
