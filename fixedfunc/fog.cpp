// The fog parameters.
#include "backend/gles_slot.h"
#include "core/parameter_counts.h"
#include "fixedfunc/fpe/hooks.h"
#include "fixedfunc/setters.h"
#include "geometry/recording.h"
#include "geometry/state_records.h"

namespace tarno {
namespace {

// Only the two parameters that take an enum can be refused here; for the others the answer is
// false.
bool is_unknown_choice(GLenum pname, GLenum choice) {
  if (pname == GL_FOG_MODE) return !fog_mode_code_of(choice);
  return pname == GL_FOG_COORD_SRC && choice != GL_FOG_COORD && choice != GL_FRAGMENT_DEPTH;
}

// True: GLES 1.1, or the hook in its place, is to hear of it.
bool store_fog_parameter(GLenum pname, const GLfloat* params) {
  fog_state& fog = *current_state;
  const float value = params[0];
  switch (pname) {
    case GL_FOG_MODE: return store_changed(fog.fog_mode, enum_of(value));
    // Written as a negation so that a NaN is caught along with the negative numbers.
    case GL_FOG_DENSITY: return store_changed_unless(!(value >= 0), fog.fog_density, value);
    case GL_FOG_START: return store_changed(fog.fog_start, value);
    case GL_FOG_END: return store_changed(fog.fog_end, value);
    case GL_FOG_COLOR: return store_changed(fog.fog_color, read_floats<4>(params));
    // GLES 1.1 has neither fog coordinates nor colour indexes.
    case GL_FOG_COORD_SRC: return store_changed(fog.fog_coord_src, enum_of(value)) && !on_gles1();
    // Kept for the context alone, so there is nothing to pass on.
    case GL_FOG_INDEX: fog.fog_index = value; return false;
    default: return fail(GL_INVALID_ENUM, false);
  }
}

}  // namespace
}  // namespace tarno

using namespace tarno;

extern "C" void glFogfv(GLenum pname, const GLfloat* params) {
  // Comes before the list, so a refused choice is never recorded. The first value is read for
  // every pname, so params must hold at least one float.
  if (is_unknown_choice(pname, enum_of(params[0]))) return set_error(GL_INVALID_ENUM);
  if (recorded_state* block = list_or_flush(stage_fog)) return draw_list_set_fog(*block, pname, params);
  // Set before the store, so that an error raised in there is the one that remains.
  set_error(GL_NO_ERROR);
  if (!store_fog_parameter(pname, params)) return;

  static constinit gles_slot<decltype(glFogfv)> gles{"glFogfv"};
  gles.or_hook(fpe_fogfv, pname, params);
  hand_error_to_gles();
}

extern "C" void glFogf(GLenum pname, GLfloat param) {
  // A parameter with several values, such as a colour, cannot be given through the one-value form.
  if (parameter_count(pname) > 1) return set_error(GL_INVALID_ENUM);
  // The vector fills the missing values with 0, so glFogfv has four floats to read.
  glFogfv(pname, vec4{param}.data());
}
