/*
 * Takes texture parameters from the application, keeps them in the bound texture's object and
 * sends GLES values that the texture's image can work with. The float entry point and the vector
 * ones, for the names that take one integer, end in glTexParameteri, which refuses bad values,
 * lets a display list record the call, realizes the bound texture and then stores and forwards.
 * What the object keeps and what GLES gets can differ, because a size or a mipmap setting may rule
 * out repeating or mipmaps. The object's values therefore answer queries, and they are sent again
 * by fit_parameters_to_image when a new image changes what is possible.
 */
#include "textures/texture_parameters.h"

#include "backend/gles_slot.h"
#include "geometry/recording.h"
#include "textures/gles_texture.h"

namespace tarno {
namespace {

constexpr GLenum texture_crop_rect_oes = 0x8B9D;

// Parameters belong to a whole cube map, so a single face, as an image upload names it, is turned
// into GL_TEXTURE_CUBE_MAP. This is for values that the layer chooses, so it leaves error handling
// alone, unlike forward_parameter.
void send_parameter(GLenum target, GLenum pname, GLenum value) {
  gles_tex_parameter(is_cube_face(target) ? GL_TEXTURE_CUBE_MAP : gles_target_of(target), pname,
                     static_cast<GLint>(value));
}

void forward_parameter(GLenum target, GLenum pname, GLenum value) {
  gles_tex_parameter(gles_target_of(target), pname, static_cast<GLint>(value));
  hand_error_to_gles();
}

// Keeps the part of the filter that works inside a level: GL_LINEAR_MIPMAP_NEAREST becomes
// GL_LINEAR, and GL_NEAREST_MIPMAP_LINEAR becomes GL_NEAREST.
GLenum without_mipmaps(GLenum filter) {
  if (!is_mipmap_filter(filter)) return filter;
  return filter == GL_LINEAR_MIPMAP_NEAREST || filter == GL_LINEAR_MIPMAP_LINEAR ? GL_LINEAR : GL_NEAREST;
}

// Where only level 0 counts, GLES must not look for others, not even under GL's default filter.
GLenum min_filter_for_gles(const texture_object& texture, GLenum target) {
  const bool one_level = target == GL_TEXTURE_RECTANGLE_ARB || texture.max_level == 0 ||
                         configuration.mipmap == mipmap_ignored || has_limited_size(texture);
  if (one_level) return without_mipmaps(texture.min_filter);
  return texture.min_filter_given ? texture.min_filter : GL_NEAREST_MIPMAP_LINEAR;
}

// The texture must be the one bound in GLES, as the parameter goes to the target. The exchange
// stores the new filter and compares the old one, so GLES is called only on a change, and
// gles_min_filter must keep matching what GLES holds.
void update_min_filter(texture_object& texture, GLenum target) {
  const GLenum filter = min_filter_for_gles(texture, target);
  if (std::exchange(texture.gles_min_filter, filter) != filter) send_parameter(target, GL_TEXTURE_MIN_FILTER, filter);
}

// Notes that mipmaps are wanted, and gives the filter that ZURUZ_MIPMAP allows.
GLenum request_mipmap_filter(texture_object& texture, GLenum filter) {
  // Set even where the filter is then stripped of mipmaps, since is_level_reported counts this
  // need when it decides which levels a query sees.
  texture.mipmap_need = true;
  if (!texture.valid) current_state->mipmap_filter_requested = true;
  const int mode = configuration.mipmap;
  return mode == mipmap_ignored || (mode == mipmap_forced && !texture.mipmap_auto) ? without_mipmaps(filter) : filter;
}

// These give the value for GLES, which gets to refuse an unknown one.
GLenum store_filter(texture_object& texture, GLenum target, GLenum pname, GLenum filter) {
  if (is_mipmap_filter(filter)) {
    filter = request_mipmap_filter(texture, filter);
  } else if (filter != GL_NEAREST && filter != GL_LINEAR) {
    // An unknown value is passed on but not stored, so the object keeps its last good filter while
    // GLES raises the error.
    return filter;
  }
  if (pname == GL_TEXTURE_MAG_FILTER) return texture.mag_filter = filter;
  texture.min_filter = filter;
  texture.min_filter_given = true;
  // Recording the GLES filter here lets update_min_filter tell later whether it is out of date.
  // After GL_LINEAR_MIPMAP_LINEAR, a GL_TEXTURE_MAX_LEVEL of 0 makes it send GL_LINEAR.
  return texture.gles_min_filter = min_filter_for_gles(texture, target);
}

GLenum store_wrap(texture_object& texture, GLenum pname, GLenum wrap) {
  if (is_clamping_wrap(wrap)) {
    wrap = GL_CLAMP_TO_EDGE;
  } else if (wrap != GL_REPEAT && wrap != GL_MIRRORED_REPEAT) {
    return wrap;
  }
  (pname == GL_TEXTURE_WRAP_S ? texture.wrap_s : texture.wrap_t) = wrap;
  // The object keeps the repeat that was asked for and only GLES gets the clamp, so a later image
  // of a suitable size can have the repeat back.
  return has_limited_size(texture) ? GL_CLAMP_TO_EDGE : wrap;
}

void set_parameter(texture_object& texture, GLenum target, GLenum pname, GLint param) {
  const auto value = static_cast<GLenum>(param);
  switch (pname) {
    case GL_TEXTURE_MIN_FILTER:
    case GL_TEXTURE_MAG_FILTER: return forward_parameter(target, pname, store_filter(texture, target, pname, value));
    case GL_TEXTURE_WRAP_S:
    case GL_TEXTURE_WRAP_T: return forward_parameter(target, pname, store_wrap(texture, pname, value));
    case GL_TEXTURE_BASE_LEVEL: texture.base_level = param; return;
    // A max level of 0 rules mipmaps out and a higher one can allow them again, so the filter is
    // worked out anew.
    case GL_TEXTURE_MAX_LEVEL: texture.max_level = param; return update_min_filter(texture, target);
    case GL_GENERATE_MIPMAP:
      texture.mipmap_auto = param != 0;
      if (texture.name == 0) default_generate_mipmap = texture.mipmap_auto;
      if (on_gles1()) forward_parameter(target, pname, value);
      return;
    case GL_TEXTURE_MIN_LOD:
    case GL_TEXTURE_MAX_LOD:
    case GL_TEXTURE_LOD_BIAS: return;
    default: return forward_parameter(target, pname, value);
  }
}

// The error of a value that no texture of the target takes, whichever is bound.
GLenum refusal_of(GLenum target, GLenum pname, GLint param) {
  const auto value = static_cast<GLenum>(param);
  const bool rectangle = target == GL_TEXTURE_RECTANGLE_ARB;
  switch (pname) {
    case GL_TEXTURE_WRAP_S:
    case GL_TEXTURE_WRAP_T:
    case GL_TEXTURE_WRAP_R:
      return rectangle && (value == GL_REPEAT || value == GL_MIRRORED_REPEAT) ? GL_INVALID_ENUM : GL_NO_ERROR;
    case GL_TEXTURE_MIN_FILTER: return rectangle && is_mipmap_filter(value) ? GL_INVALID_ENUM : GL_NO_ERROR;
    case GL_TEXTURE_BASE_LEVEL:
      // Tested before the sign, so -1 on a rectangle texture is GL_INVALID_OPERATION, while on a
      // 2D texture it is GL_INVALID_VALUE.
      if (rectangle && param != 0) return GL_INVALID_OPERATION;
      return param < 0 ? GL_INVALID_VALUE : GL_NO_ERROR;
    case GL_TEXTURE_MAX_LEVEL: return param < 0 ? GL_INVALID_VALUE : GL_NO_ERROR;
    default: return GL_NO_ERROR;
  }
}

bool is_integer_parameter(GLenum pname) {
  constexpr std::array<GLenum, 11> names{GL_TEXTURE_MAG_FILTER, GL_TEXTURE_MIN_FILTER, GL_TEXTURE_WRAP_S,
                                         GL_TEXTURE_WRAP_T,     GL_TEXTURE_WRAP_R,     GL_TEXTURE_MIN_LOD,
                                         GL_TEXTURE_MAX_LOD,    GL_TEXTURE_BASE_LEVEL, GL_TEXTURE_MAX_LEVEL,
                                         GL_GENERATE_MIPMAP,    GL_TEXTURE_LOD_BIAS};
  return std::ranges::count(names, pname) != 0;
}

template <auto Entry, class Slot, class T>
void set_vector_parameter(Slot& gles, GLenum target, GLenum pname, const T* params) {
  if (pname == GL_TEXTURE_BORDER_COLOR) return set_error(GL_NO_ERROR);
  // These names go through the integer entry point, so that refusals, recording and the texture's
  // object treat them as a plain call.
  if (is_integer_parameter(pname)) return glTexParameteri(target, pname, truncate_to(params[0]));

  // The number of values that a display list copies from `params`. Too high a count would read
  // past an application's single value.
  const int count = pname == texture_crop_rect_oes || pname == GL_TEXTURE_SWIZZLE_RGBA ? 4 : 1;
  if (record_or_flush<Entry>(target, pname, values_at(params, count))) return;
  realize_bound_texture(current_state->active_texture, target);
  forward_to(gles, gles_target_of(target), pname, params);
}

}  // namespace

std::optional<float> query_texture_parameter(const texture_object& texture, GLenum pname) {
  constexpr float default_max_level = 1000;
  const bool rectangle = texture.target == GL_TEXTURE_RECTANGLE_ARB;
  const GLenum default_wrap = rectangle ? GL_CLAMP_TO_EDGE : GL_REPEAT;
  const GLenum default_min_filter = rectangle ? GL_LINEAR : GL_NEAREST_MIPMAP_LINEAR;
  const bool min_filter_set = texture.min_filter_given || configuration.mipmap == mipmap_forced;
  switch (pname) {
    case GL_TEXTURE_MIN_FILTER: return static_cast<float>(min_filter_set ? texture.min_filter : default_min_filter);
    case GL_TEXTURE_MAG_FILTER: return static_cast<float>(texture.mag_filter);
    // A wrap of 0 means that none was set, so the target's default is reported.
    case GL_TEXTURE_WRAP_S: return static_cast<float>(texture.wrap_s != 0 ? texture.wrap_s : default_wrap);
    case GL_TEXTURE_WRAP_T: return static_cast<float>(texture.wrap_t != 0 ? texture.wrap_t : default_wrap);
    case GL_TEXTURE_BASE_LEVEL: return static_cast<float>(std::max(texture.base_level, 0));
    case GL_TEXTURE_MAX_LEVEL: return texture.max_level < 0 ? default_max_level : static_cast<float>(texture.max_level);
    case GL_GENERATE_MIPMAP: return texture.mipmap_auto ? 1 : 0;
    case GL_TEXTURE_RESIDENT: return 1;
    default: return std::nullopt;
  }
}

bool is_texture_parameter_dropped(GLenum pname) {
  switch (pname) {
    case GL_TEXTURE_WRAP_R:
    case GL_TEXTURE_MIN_LOD:
    case GL_TEXTURE_MAX_LOD:
    case GL_TEXTURE_LOD_BIAS:
    case GL_TEXTURE_BORDER_COLOR:
    case GL_TEXTURE_PRIORITY:
    case GL_DEPTH_TEXTURE_MODE:
    case GL_TEXTURE_COMPARE_MODE:
    case GL_TEXTURE_COMPARE_FUNC: return true;
    default: return false;
  }
}

bool has_limited_size(const texture_object& texture) {
  // A side of 0 has no bit set, so it counts as no power of two. 256x128 passes, and 300x256 is
  // limited.
  const auto is_power_of_two = [](int side) { return std::has_single_bit(static_cast<unsigned>(side)); };
  return hardware_caps.npot == npot_limited && texture.valid &&
         !(is_power_of_two(texture.nwidth) && is_power_of_two(texture.nheight));
}

bool is_clamping_wrap(GLenum wrap) {
  return wrap == GL_CLAMP || wrap == GL_CLAMP_TO_BORDER || wrap == GL_CLAMP_TO_EDGE;
}

bool is_mipmap_filter(GLenum filter) {
  // The four mipmap filters have consecutive values, and GL_NEAREST and GL_LINEAR lie below them.
  return filter >= GL_NEAREST_MIPMAP_NEAREST && filter <= GL_LINEAR_MIPMAP_LINEAR;
}

void fit_parameters_to_image(texture_object& texture, GLenum target, bool was_limited) {
  const bool clamp = has_limited_size(texture) || target == GL_TEXTURE_RECTANGLE_ARB;
  const auto fitted = [clamp](GLenum wrap) -> GLenum {
    if (clamp) return GL_CLAMP_TO_EDGE;
    return wrap != 0 ? wrap : GL_REPEAT;
  };
  // Wraps are sent only where GLES must clamp now or was made to before. Going from 300x200 to
  // 256x256 on limited hardware sends the stored GL_REPEAT again, and without `was_limited` GLES
  // would go on clamping.
  if (clamp || was_limited) {
    send_parameter(target, GL_TEXTURE_WRAP_S, fitted(texture.wrap_s));
    send_parameter(target, GL_TEXTURE_WRAP_T, fitted(texture.wrap_t));
  }
  update_min_filter(texture, target);
}

}  // namespace tarno

using namespace tarno;

extern "C" void glTexParameteri(GLenum target, GLenum pname, GLint param) {
  // A display list refuses the value when it is called.
  const GLenum refusal = refusal_of(target, pname, param);
  if (refusal != GL_NO_ERROR && !current_state->compiling) return set_error(refusal);
  if (record_or_flush<glTexParameteri>(target, pname, param)) return;
  // Only a refusal put off because a list was compiling gets here, when the call was not just
  // recorded.
  if (refusal != GL_NO_ERROR) return set_error(refusal);
  if (!is_flat_target(target) && target != GL_TEXTURE_CUBE_MAP) {
    return forward_parameter(target, pname, static_cast<GLenum>(param));  // for GLES to refuse
  }
  // GLES applies a parameter to the texture that it has bound, so the application's binding must
  // reach it first.
  realize_bound_texture(current_state->active_texture, target);
  set_parameter(bound_texture_of(target), target, pname, param);
}

extern "C" void glTexParameterf(GLenum target, GLenum pname, GLfloat param) {
  // Enum values are small enough for a float to hold exactly, so truncation keeps them. Fractions
  // are lost, which doesn't matter for the LOD parameters, as set_parameter drops those.
  glTexParameteri(target, pname, truncate_to(param));
}

extern "C" void glTexParameteriv(GLenum target, GLenum pname, const GLint* params) {
  static constinit gles_slot<decltype(glTexParameteriv)> gles{"glTexParameteriv"};
  set_vector_parameter<glTexParameteriv>(gles, target, pname, params);
}

extern "C" void glTexParameterfv(GLenum target, GLenum pname, const GLfloat* params) {
  static constinit gles_slot<decltype(glTexParameterfv)> gles{"glTexParameterfv"};
  set_vector_parameter<glTexParameterfv>(gles, target, pname, params);
}
