// The light sources and the light model.
#include "backend/gles_slot.h"
#include "core/parameter_counts.h"
#include "fixedfunc/fpe/hooks.h"
#include "fixedfunc/matrix_math.h"
#include "fixedfunc/setters.h"
#include "geometry/recording.h"
#include "geometry/state_records.h"

namespace tarno {
namespace {

constexpr float max_spot_exponent = 128;
constexpr float max_spot_cutoff = 90;
// Stands for a light that shines in all directions. It is the one value accepted above 90.
constexpr float no_spot_cutoff = 180;

// Expects a position already in eye space. A w of zero makes the light directional, as with (0, 0,
// 1, 0), and any other w makes it positional.
bool store_position(int index, const vec4& position) {
  write_key(key_field::light_positional, index, position[3] != 0);
  return store_changed(current_state->lights[index].position, position);
}

// 45 and 90 make a spotlight, 180 turns the spot off, and 120 is refused. The check comes first,
// so a refused value changes neither the key nor the stored state.
bool store_spot_cutoff(int index, float cutoff) {
  const bool in_range = (cutoff >= 0 && cutoff <= max_spot_cutoff) || cutoff == no_spot_cutoff;  // NaN is in none
  if (!in_range) return fail(GL_INVALID_VALUE, false);
  write_key(key_field::light_spot, index, cutoff != no_spot_cutoff);
  return store_changed(current_state->lights[index].spot_cutoff, cutoff);
}

// True: GLES is to hear of it, as it is of a name that the layer does not know.
bool store_light_parameter(int index, GLenum pname, const GLfloat* params) {
  light_source& light = current_state->lights[index];
  const mat4& modelview = current_state->modelview_stack.top();
  const float value = params[0];
  switch (pname) {
    case GL_AMBIENT: return store_changed(light.ambient, read_floats<4>(params));
    case GL_DIFFUSE: return store_changed(light.diffuse, read_floats<4>(params));
    case GL_SPECULAR: return store_changed(light.specular, read_floats<4>(params));
    // Transformed by the matrix that is current at the time of the call, so later changes to the
    // modelview don't move the light.
    case GL_POSITION: return store_position(index, vector4_mul_matrix(read_floats<4>(params), modelview));
    case GL_SPOT_DIRECTION:
      // A direction takes only the upper 3x3 part of the matrix, as a translation must not turn
      // it.
      return store_changed(light.spot_direction, vector3_mul_matrix3_of4(read_floats<3>(params), modelview));
    case GL_SPOT_EXPONENT:
      // Written as a negated range test because comparisons with NaN are false: this way NaN is
      // refused along with values out of range. The attenuations below do the same.
      return store_changed_unless(!(value >= 0 && value <= max_spot_exponent), light.spot_exponent, value);
    case GL_SPOT_CUTOFF: return store_spot_cutoff(index, value);
    case GL_CONSTANT_ATTENUATION: return store_changed_unless(!(value >= 0), light.constant_attenuation, value);
    case GL_LINEAR_ATTENUATION: return store_changed_unless(!(value >= 0), light.linear_attenuation, value);
    case GL_QUADRATIC_ATTENUATION: return store_changed_unless(!(value >= 0), light.quadratic_attenuation, value);
    default: return true;
  }
}

bool store_two_side(bool two_side) {
  write_key(key_field::two_side, two_side);
  return store_changed(current_state->light_model_two_side, two_side);
}

// For the switches that GLES 1.1 lacks. A change leaves the error state as it is.
void set_emulated_switch(bool& field, key_bits<bool> bit, bool on) {
  if (!store_changed(field, on)) return set_error(GL_NO_ERROR);
  write_key(bit, on);
}

// The light model's parameters other than the two of GLES 1.1.
void set_emulated_light_model(GLenum pname, float value) {
  lighting_state& model = *current_state;
  if (pname == GL_LIGHT_MODEL_LOCAL_VIEWER) {
    return set_emulated_switch(model.light_model_local_viewer, key_field::local_viewer, value != 0);
  }
  if (pname != GL_LIGHT_MODEL_COLOR_CONTROL) return set_error(GL_INVALID_ENUM);
  // The enum arrives as a float. Comparing for equality is exact, since a float holds integers of
  // this size without rounding.
  const bool separate = value == GL_SEPARATE_SPECULAR_COLOR;
  if (!separate && value != GL_SINGLE_COLOR) return set_error(GL_INVALID_VALUE);
  set_emulated_switch(model.light_model_separate_specular, key_field::separate_specular, separate);
}

// True: the call was refused or recorded, and is done.
bool refuse_or_record_light_model(GLenum pname, const GLfloat* params) {
  if (current_state->inside_begin) return fail(GL_INVALID_OPERATION, true);
  // A block means that the call belongs in a list, and null means that it takes effect now.
  recorded_state* block = list_or_flush(stage_light_model);
  if (block == nullptr) return false;
  draw_list_set_light_model(*block, pname, params);
  set_error(GL_NO_ERROR);
  return true;
}

}  // namespace
}  // namespace tarno

using namespace tarno;

extern "C" void glLightfv(GLenum light, GLenum pname, const GLfloat* params) {
  // Unsigned, so a name below GL_LIGHT0 wraps to a huge index, and the single comparison below
  // refuses it too.
  const GLenum index = light - GL_LIGHT0;
  if (index >= static_cast<GLenum>(hardware_caps.max_lights)) return set_error(GL_INVALID_ENUM);
  if (current_state->inside_begin) return set_error(GL_INVALID_OPERATION);
  recorded_state* block = list_or_flush(stage_light);
  // Cleared before the value is stored, so that an error raised while storing survives the early
  // return.
  set_error(GL_NO_ERROR);
  if (block != nullptr) return draw_list_set_light(*block, light, pname, params);
  // Also false when the value is the one already held, which keeps repeated settings away from
  // GLES.
  if (!store_light_parameter(static_cast<int>(index), pname, params)) return;

  static constinit gles_slot<decltype(glLightfv)> gles{"glLightfv"};
  gles.or_hook(fpe_noop, light, pname, params);
  hand_error_to_gles();
}

extern "C" void glLightf(GLenum light, GLenum pname, GLfloat param) {
  // Parameters with several components must be refused here, since glLightfv would read past the
  // single float.
  if (parameter_count(pname) > 1) return set_error(GL_INVALID_ENUM);
  glLightfv(light, pname, &param);
}

extern "C" void glLightModelfv(GLenum pname, const GLfloat* params) {
  if (refuse_or_record_light_model(pname, params)) return;
  const bool ambient = pname == GL_LIGHT_MODEL_AMBIENT;
  // GLES 1.1 knows only the ambient colour and the two-side switch. The other names end in the
  // emulation, which also raises the error for unknown ones.
  if (!ambient && pname != GL_LIGHT_MODEL_TWO_SIDE) return set_emulated_light_model(pname, params[0]);
  const bool changed = ambient ? store_changed(current_state->light_model_ambient, read_floats<4>(params))
                               : store_two_side(params[0] != 0);
  if (!changed) return set_error(GL_NO_ERROR);

  static constinit gles_slot<decltype(glLightModelfv)> gles{"glLightModelfv"};
  hand_error_to_gles();
  gles.or_hook(fpe_noop, pname, params);
}

extern "C" void glLightModelf(GLenum pname, GLfloat param) {
  if (parameter_count(pname) > 1) return set_error(GL_INVALID_ENUM);
  if (refuse_or_record_light_model(pname, &param)) return;
  // The ambient colour was refused above for its four components, so two-side is the only name
  // left for GLES.
  if (pname != GL_LIGHT_MODEL_TWO_SIDE) return set_emulated_light_model(pname, param);
  store_two_side(param != 0);

  static constinit gles_slot<decltype(glLightModelf)> gles{"glLightModelf"};
  hand_error_to_gles();
  gles.or_hook(fpe_noop, pname, param);
}
