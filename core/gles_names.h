// Which query names GLES 2.0 answers, and which desktop names it would refuse that the layer keeps nothing for.
#pragma once

#include <tarno/gl.h>

#include "context_state.h"
#include "core/errors.h"
#include "scope_guard.h"

namespace tarno {

// A state of GLES 2.0 itself, which can be asked for without a fear of refusal.
bool is_gles2_state(GLenum pname);
bool is_gles2_switch(GLenum cap);

// One integer of GLES 2.0's own state, such as GL_DEPTH_BITS.
GLint gles_integer(GLenum pname);

// Desktop GL has these, but the layer doesn't keep them: a query is GL_INVALID_ENUM from the layer.
bool is_desktop_state_not_kept(GLenum pname);

// Switches that GLES 2.0 refuses to turn on and the layer doesn't keep: they are always off.
bool is_desktop_switch_left_off(GLenum cap);

// For a name that neither the layer nor GLES 2.0 knows, but some GLES extension may: GLES is asked, and its error is
// the outcome of this call at once, so that it doesn't wait in GLES for a later call to report.
template <class Slot, class... Arguments>
auto judged_by_gles(Slot& gles, Arguments... arguments) {
  take_gles_error();  // an older one is not this call's
  const scope_exit judge([] { set_error(take_gles_error()); });
  return gles(arguments...);
}

}  // namespace tarno
