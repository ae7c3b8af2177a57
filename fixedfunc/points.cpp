// The point size and the point parameters.
#include "backend/gles_slot.h"
#include "core/parameter_counts.h"
#include "fixedfunc/fpe/hooks.h"
#include "fixedfunc/setters.h"
#include "geometry/recording.h"
#include "geometry/state_records.h"

namespace tarno {
namespace {

// Both outcomes of a valid origin write the key before the comparison, so the key is refreshed
// even when the result is false because the origin was the same.
bool store_sprite_origin(GLenum origin) {
  if (origin != GL_LOWER_LEFT && origin != GL_UPPER_LEFT) return fail(GL_INVALID_VALUE, false);
  write_key(key_field::sprite_origin_lower_left, origin == GL_LOWER_LEFT);
  return store_changed(current_state->point_sprite_origin, origin);
}

// True: GLES is to hear of it, as it is of a name that the layer does not know.
bool store_point_parameter(GLenum pname, const GLfloat* params) {
  point_state& points = *current_state;
  // This is read before the name is looked at, so params must point to at least one float even for
  // an unknown name.
  const float value = params[0];
  switch (pname) {
    // The range tests are negated comparisons so that a NaN, for which value >= 0 is false, is
    // refused along with the negative numbers.
    case GL_POINT_SIZE_MIN: return store_changed_unless(!(value >= 0), points.point_size_min, value);
    case GL_POINT_SIZE_MAX: return store_changed_unless(!(value >= 0), points.point_size_max, value);
    case GL_POINT_FADE_THRESHOLD_SIZE: return store_changed_unless(!(value >= 0), points.point_fade_threshold, value);
    case GL_POINT_DISTANCE_ATTENUATION:
      if (!(value >= 0)) return fail(GL_INVALID_VALUE, false);
      return store_changed(points.point_attenuation, read_floats<3>(params));
    case GL_POINT_SPRITE_COORD_ORIGIN: return store_sprite_origin(enum_of(value));
    default: return true;
  }
}

// The error is cleared first because the store may set a new one. A false result, whether for a
// refused value or a repeated one, ends the call before GLES is reached.
void apply_point_parameter(GLenum pname, const GLfloat* params) {
  set_error(GL_NO_ERROR);
  if (!store_point_parameter(pname, params)) return;

  static constinit gles_slot<decltype(glPointParameterfv)> gles{"glPointParameterfv"};
  hand_error_to_gles();
  gles.or_hook(fpe_noop, pname, params);
}

}  // namespace
}  // namespace tarno

using namespace tarno;

extern "C" void glPointSize(GLfloat size) {
  // Checked ahead of recording, so a bad size raises its error at once and enters no list. A NaN
  // fails this test too.
  if (!(size > 0)) return set_error(GL_INVALID_VALUE);
  if (record_or_flush<glPointSize>(size)) return;
  current_state->point_size = size;

  static constinit gles_slot<decltype(glPointSize)> gles{"glPointSize"};
  hand_error_to_gles();
  gles.or_hook(fpe_noop, size);
}

extern "C" void glPointParameterf(GLenum pname, GLfloat param) {
  // The attenuation needs three floats, and &param below points to one. Without this test,
  // read_floats<3> would read past it.
  if (parameter_count(pname) > 1) return set_error(GL_INVALID_ENUM);
  if (record_or_flush<glPointParameterf>(pname, param)) return;
  apply_point_parameter(pname, &param);
}

extern "C" void glPointParameterfv(GLenum pname, const GLfloat* params) {
  // Any other name has a single value, so params[0] is the one float read, and the scalar function
  // does the recording.
  if (pname != GL_POINT_DISTANCE_ATTENUATION) return glPointParameterf(pname, params[0]);
  if (recorded_state* block = list_or_flush(stage_point_param)) return draw_list_set_point_param(*block, params);
  apply_point_parameter(pname, params);
}

extern "C" void glPointParameteri(GLenum pname, GLint param) { glPointParameterf(pname, static_cast<GLfloat>(param)); }

extern "C" void glPointParameteriv(GLenum pname, const GLint* params) {
  if (pname != GL_POINT_DISTANCE_ATTENUATION) return glPointParameteri(pname, params[0]);
  // The converted array is a temporary that lives until the end of this statement, which covers
  // the whole call.
  glPointParameterfv(pname, read_floats<3>(params).data());
}
