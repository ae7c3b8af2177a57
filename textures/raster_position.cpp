// The raster position has no validity flag and no colour: it is a place, inside the viewport or not.
#include "fixedfunc/matrix_stack.h"
#include "geometry/recording.h"
#include "geometry/state_records.h"
#include "textures/viewport.h"

namespace tarno {
namespace {

void set_raster_position(float x, float y, float z) {
  current_state->raster_x = x;
  current_state->raster_y = y;
  current_state->raster_z = z;
}

}  // namespace

bool record_raster_op(raster_operation operation, const vec3& values, GLenum pname) {
  recorded_state* block = list_or_flush(stage_raster);
  if (block == nullptr) return false;
  draw_list_set_raster_op(*block, operation, values, pname);
  set_error(GL_NO_ERROR);
  return true;
}

}  // namespace tarno

using namespace tarno;

extern "C" void glRasterPos3f(GLfloat x, GLfloat y, GLfloat z) {
  if (record_raster_op(raster_operation::raster_pos, {x, y, z})) return;
  const vec4 clip = vector3_mul_matrix({x, y, z}, current_mvp_matrix());
  const viewport_state& viewport = current_viewport();

  // Dividing would mirror a point behind the eye into view: it gets no place instead.
  const float w = clip[3] > 0 ? clip[3] : std::numeric_limits<float>::quiet_NaN();
  const float half_width = static_cast<float>(viewport.viewport_width) / 2;
  const float half_height = static_cast<float>(viewport.viewport_height) / 2;
  set_raster_position(half_width * (clip[0] / w) + half_width, half_height * (clip[1] / w) + half_height, clip[2] / w);
}

extern "C" void glWindowPos3f(GLfloat x, GLfloat y, GLfloat z) {
  if (record_raster_op(raster_operation::window_pos, {x, y, z})) return;
  const viewport_state& viewport = current_viewport();
  set_raster_position(x - static_cast<float>(viewport.viewport_x), y - static_cast<float>(viewport.viewport_y), z);
}
