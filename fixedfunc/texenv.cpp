// The texture environment of the active unit.
#include <functional>

#include "backend/gles_slot.h"
#include "fixedfunc/setters.h"
#include "geometry/recording.h"
#include "geometry/state_records.h"

namespace tarno {
namespace {

// Gives a reference into the current state, picked by the active unit at the time of the call.
// Fetch it again after the active unit changes.
texenv_unit& active_texenv() { return current_state->texenv[current_state->active_texture]; }

bool is_env_color(GLenum target, GLenum pname) { return target == GL_TEXTURE_ENV && pname == GL_TEXTURE_ENV_COLOR; }

bool is_lod_bias(GLenum target, GLenum pname) {
  return target == GL_TEXTURE_FILTER_CONTROL && pname == GL_TEXTURE_LOD_BIAS;
}

bool is_coord_replace(GLenum target, GLenum pname) { return target == GL_POINT_SPRITE && pname == GL_COORD_REPLACE; }

// The parameters that hold an enumerant. Calls `visit` with the field, its bits of the key and the function that gives
// an enumerant's code, and answers what that does; for any other name, `Result{}` and GL_INVALID_ENUM.
template <class Result, class Visit>
Result visit_choice(GLenum pname, Visit visit) {
  // This is the one table of enumerant parameters. store_choice writes through it and read_scalar
  // reads through it, so a name added here can at once be set and queried.
  texenv_unit& env = active_texenv();
  // The valid sources depend on the number of units, so the count is bound here. The visitor can
  // then call every code function with one argument.
  const auto source_code_of = [](GLenum source) {
    return combine_source_code_of(source, hardware_caps.max_texture_units);
  };
  if (pname == GL_TEXTURE_ENV_MODE) return visit(env.mode, key_field::texenv_mode, texenv_mode_code_of);
  if (pname == GL_COMBINE_RGB) {
    return visit(env.combine_rgb, key_field::combine_rgb_function, combine_rgb_function_code_of);
  }
  if (pname == GL_COMBINE_ALPHA) {
    return visit(env.combine_alpha, key_field::combine_alpha_function, combine_alpha_function_code_of);
  }
  // The names of the arguments are consecutive numbers in GL, so n = 1 matches GL_SRC1_RGB,
  // GL_SRC1_ALPHA, GL_OPERAND1_RGB and GL_OPERAND1_ALPHA.
  for (GLenum n = 0; n < combine_argument_count; ++n) {
    if (pname == GL_SRC0_RGB + n) return visit(env.src_rgb[n], key_field::combine_rgb_source[n], source_code_of);
    if (pname == GL_SRC0_ALPHA + n) return visit(env.src_alpha[n], key_field::combine_alpha_source[n], source_code_of);
    if (pname == GL_OPERAND0_RGB + n) {
      return visit(env.operand_rgb[n], key_field::combine_rgb_operand[n], combine_rgb_operand_code_of);
    }
    if (pname == GL_OPERAND0_ALPHA + n) {
      return visit(env.operand_alpha[n], key_field::combine_alpha_operand[n], combine_alpha_operand_code_of);
    }
  }
  return fail(GL_INVALID_ENUM, Result{});
}

// An enumerant without a code is refused before anything is written, so the field and the key stay
// in step. For a valid one the key is written first, and the result then tells whether the field
// changed.
bool store_choice(GLenum pname, GLenum choice) {
  return visit_choice<bool>(pname, [choice](GLenum& field, auto bits, auto code_of) {
    const auto code = code_of(choice);
    if (!code) return fail(GL_INVALID_ENUM, false);
    write_key(bits, current_state->active_texture, *code);
    return store_changed(field, choice);
  });
}

// The key learns just whether there is a scale. Going from 2 to 4 leaves its bit set, yet still
// returns true because the field changed, so the new factor reaches GLES.
bool store_scale(float& field, key_bits<bool> bits, float scale) {
  if (scale != 1 && scale != 2 && scale != 4) return fail(GL_INVALID_VALUE, false);
  write_key(bits, current_state->active_texture, scale != 1);
  return store_changed(field, scale);
}

// The key has one bit for all units: the unit that changed last decides.
bool store_coord_replace(bool replace) {
  // A unit that repeats its own value leaves here, before the shared bit is written.
  if (!store_changed(current_state->coord_replace[current_state->active_texture], replace)) return false;
  write_key(key_field::coord_replace, replace);
  return true;
}

// True: the value was taken and is a new one.
bool store_scalar(GLenum target, GLenum pname, float value) {
  // The LOD bias and the coordinate replacement have targets of their own, so they must be tested
  // before every target but GL_TEXTURE_ENV is refused.
  texenv_unit& env = active_texenv();
  if (is_lod_bias(target, pname)) return store_changed(env.lod_bias, value);
  // Any value but zero switches the replacement on, and a query then answers 1.
  if (is_coord_replace(target, pname)) return store_coord_replace(value != 0);
  if (target != GL_TEXTURE_ENV) return fail(GL_INVALID_ENUM, false);
  if (pname == GL_RGB_SCALE) return store_scale(env.rgb_scale, key_field::rgb_scale_on, value);
  if (pname == GL_ALPHA_SCALE) return store_scale(env.alpha_scale, key_field::alpha_scale_on, value);
  // What is left must be an enumerant. False can mean a refused value or a repeated one, and the
  // error state tells the two apart.
  return store_choice(pname, enum_of(value));
}

// Nothing, and GL_INVALID_ENUM, for what is not a scalar parameter.
std::optional<float> read_scalar(GLenum target, GLenum pname) {
  // The tests come in the same order as in store_scalar, so that a pair of target and name leads
  // to the same field in both.
  const texenv_unit& env = active_texenv();
  if (is_lod_bias(target, pname)) return env.lod_bias;
  if (is_coord_replace(target, pname)) return current_state->coord_replace[current_state->active_texture] ? 1.0F : 0.0F;
  if (target != GL_TEXTURE_ENV) return fail(GL_INVALID_ENUM, std::nullopt);
  if (pname == GL_RGB_SCALE) return env.rgb_scale;
  if (pname == GL_ALPHA_SCALE) return env.alpha_scale;
  return visit_choice<std::optional<float>>(
      pname, [](GLenum field, auto /*bits*/, auto /*code_of*/) { return static_cast<float>(field); });
}

// Writes four values for the colour and one for anything else. For a name that is not known,
// params is left untouched and the error comes from read_scalar, which is why the error is cleared
// before that call. The caller's convert decides between floats and integers.
template <class T, class Convert>
void query_texenv(GLenum target, GLenum pname, T* params, Convert convert) {
  flush_pending();
  set_error(GL_NO_ERROR);
  if (is_env_color(target, pname)) {
    std::ranges::transform(active_texenv().color, params, convert);
  } else if (const auto value = read_scalar(target, pname)) {
    params[0] = convert(*value);
  }
}

}  // namespace
}  // namespace tarno

using namespace tarno;

extern "C" void glTexEnvf(GLenum target, GLenum pname, GLfloat param) {
  if (record_or_flush<glTexEnvf>(target, pname, param)) return;
  set_error(GL_NO_ERROR);
  // The extension's enumerants differ in number from the core ones. They are replaced before
  // storing, so the key, the stored field, later queries and GLES see the core value. Both numbers
  // are far below 2^24, so a float holds them exactly and == can be relied on.
  if (param == GL_DOT3_RGB_EXT) param = GL_DOT3_RGB;
  if (param == GL_DOT3_RGBA_EXT) param = GL_DOT3_RGBA;

  static constinit gles_slot<decltype(glTexEnvf)> gles{"glTexEnvf", silent};
  // GLES hears of a value that was accepted and is new, and not of a repeated or refused one. The
  // stored state must therefore keep matching what GLES was told.
  if (store_scalar(target, pname, param)) forward_to(gles, target, pname, param);
}

extern "C" void glTexEnvi(GLenum target, GLenum pname, GLint param) {
  glTexEnvf(target, pname, static_cast<GLfloat>(param));
}

extern "C" void glTexEnvfv(GLenum target, GLenum pname, const GLfloat* params) {
  recorded_state* block = list_or_flush(stage_texenv);
  set_error(GL_NO_ERROR);
  // While a list is open, the block takes the call with its target and name as given, and the
  // current environment is not changed here.
  if (block != nullptr) return draw_list_set_texenv(*block, target, pname, params);
  // A scalar name comes with one value, so no more than params[0] may be read. The colour below is
  // the case that has four.
  if (!is_env_color(target, pname)) return glTexEnvf(target, pname, params[0]);

  static constinit gles_slot<decltype(glTexEnvfv)> gles{"glTexEnvfv", silent};
  if (store_changed(active_texenv().color, read_floats<4>(params))) forward_to(gles, target, pname, params);
}

// The colour is converted plainly: 255 is 255.0.
extern "C" void glTexEnviv(GLenum target, GLenum pname, const GLint* params) {
  // The integers go into the list through a function of their own, ahead of any conversion made
  // here.
  if (recorded_state* block = list_or_flush(stage_texenv)) {
    draw_list_set_texenv_iv(*block, target, pname, params);
    return set_error(GL_NO_ERROR);
  }
  if (!is_env_color(target, pname)) return glTexEnvi(target, pname, params[0]);
  // The temporary array of floats outlives the call that reads it.
  glTexEnvfv(target, pname, read_floats<4>(params).data());
}

extern "C" void glGetTexEnvfv(GLenum target, GLenum pname, GLfloat* params) {
  query_texenv(target, pname, params, std::identity{});
}

// The fraction is cut off: a colour component of 0.75 is answered as 0, while one set to 255
// through glTexEnviv comes back as 255.
extern "C" void glGetTexEnviv(GLenum target, GLenum pname, GLint* params) {
  query_texenv(target, pname, params, truncate_to<GLint>);
}
