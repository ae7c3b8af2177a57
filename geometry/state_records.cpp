/*
 * Stores state changes in the fields of a display list block and later plays them back through the
 * GL entry points. Scalar fields hold one value each, while material, light, texenv and texgen
 * changes gather in maps that keep one entry per selector and parameter name. Setters only fill
 * fields; the bits in `stages` decide what is replayed, so a field whose stage was not entered has
 * no effect. Replay walks those bits and sends each to its own case.
 */
#include "geometry/state_records.h"

#include "core/parameter_counts.h"
#include "geometry/packed_call.h"
#include "textures/raster.h"

namespace tarno {
namespace {

// Components beyond the parameter's count stay 0, so a single value v is stored as (v, 0, 0, 0).
// The count must not exceed four, the room in the result. Integers are converted without scaling:
// GL_MODULATE, 0x2100, becomes 8448.0, which a float holds exactly.
template <class T>
vec4 read_parameter(GLenum pname, const T* values) {
  vec4 result{};
  std::transform(values, values + parameter_count(pname), result.begin(), [](T v) { return static_cast<float>(v); });
  return result;
}

// A repeated parameter moves to the end: GL_FRONT may have been overridden by GL_FRONT_AND_BACK in between.
void record_parameter(parameter_map& map, GLenum selector, GLenum pname, const vec4& values) {
  // Only an exact match of both names is dropped. Setting GL_DIFFUSE for front, then for both
  // faces, then for front again leaves both faces followed by front; an update in place would let
  // the older value for both faces win at replay.
  std::erase_if(map, [&](const recorded_parameter& old) { return old.selector == selector && old.pname == pname; });
  map.push_back({selector, pname, values});
}

// Order matters here: entries are sent as they lie in the map, so of two that overlap the later
// one holds.
void replay_parameters(const parameter_map& map, void (*entry)(GLenum, GLenum, const GLfloat*)) {
  for (const recorded_parameter& parameter : map) entry(parameter.selector, parameter.pname, parameter.values.data());
}

void replay_name_operation(const recorded_state& block) {
  switch (block.name_op) {
    case name_operation::init: return glInitNames();
    case name_operation::pop: return glPopName();
    case name_operation::push: return glPushName(block.name_value);
    case name_operation::load: return glLoadName(block.name_value);
  }
}

void replay_matrix_operation(const recorded_state& block) {
  const mat4& matrix = block.matrix;
  switch (block.matrix_op) {
    case matrix_operation::load: return glLoadMatrixf(matrix.data());
    case matrix_operation::multiply: return glMultMatrixf(matrix.data());
    // Translation and scale are recorded as whole column-major matrices, but only the three values
    // that define them are read back: elements 12 to 14 here, the diagonal 0, 5 and 10 for a
    // scale.
    case matrix_operation::translate: return glTranslatef(matrix[12], matrix[13], matrix[14]);
    case matrix_operation::scale: return glScalef(matrix[0], matrix[5], matrix[10]);
  }
}

void replay_raster_operation(const recorded_state& block) {
  // How many of the three count depends on the operation: a zoom uses x and y, a pixel transfer
  // only x.
  const auto [x, y, z] = block.raster_values;
  switch (block.raster_op) {
    case raster_operation::raster_pos: return glRasterPos3f(x, y, z);
    case raster_operation::window_pos: return glWindowPos3f(x, y, z);
    case raster_operation::pixel_zoom: return glPixelZoom(x, y);
    case raster_operation::pixel_transfer: return glPixelTransferf(block.raster_pname, x);
    // The pointer is followed without a test, so an operation of this kind needs draw_pixels to be
    // set.
    case raster_operation::draw_pixels: return raster_draw_node(*block.draw_pixels);
  }
}

void replay_stage(const recorded_state& block, int stage) {
  switch (stage) {
    case stage_push_attrib: return glPushAttrib(block.push_attrib_mask);
    case stage_pop_attrib: return glPopAttrib();
    case stage_calls:
      for (const packed_call& call : block.calls) replay_packed_call(call);
      return;
    case stage_name: return replay_name_operation(block);
    case stage_fog: return glFogfv(block.fog_pname, block.fog_values.data());
    // The name is fixed because the block stores only the three attenuation factors.
    case stage_point_param: return glPointParameterfv(GL_POINT_DISTANCE_ATTENUATION, block.point_values.data());
    case stage_matrix: return replay_matrix_operation(block);
    case stage_active_texture: return glActiveTexture(GL_TEXTURE0 + block.active_unit);
    case stage_bind_texture: return glBindTexture(block.bind_target, block.bind_texture);
    case stage_raster: return replay_raster_operation(block);
    case stage_bitmaps:
      for (const recorded_bitmap& bitmap : block.bitmaps) raster_draw_bitmap(bitmap);
      return;
    case stage_material: return replay_parameters(block.material_map, glMaterialfv);
    case stage_color_material: return glColorMaterial(block.color_material_face, block.color_material_mode);
    case stage_light: return replay_parameters(block.light_map, glLightfv);
    case stage_light_model: return glLightModelfv(block.light_model_pname, block.light_model_value.data());
    case stage_line_stipple: return glLineStipple(block.stipple_factor, block.stipple_pattern);
    case stage_texenv: return replay_parameters(block.texenv_map, glTexEnvfv);
    case stage_texgen: return replay_parameters(block.texgen_map, glTexGenfv);
    case stage_polygon_mode: return glPolygonMode(GL_FRONT_AND_BACK, block.polygon_mode);
    // A stage bit without a case above replays nothing.
    default: return;
  }
}

}  // namespace

// There is one slot for fog, so a later call replaces name and values together, even if the name
// differs.
void draw_list_set_fog(recorded_state& block, GLenum pname, const GLfloat* values) {
  block.fog_pname = pname;
  block.fog_values = read_parameter(pname, values);
}

void draw_list_set_light_model(recorded_state& block, GLenum pname, const GLfloat* values) {
  block.light_model_pname = pname;
  block.light_model_value = read_parameter(pname, values);
}

void draw_list_set_material(recorded_state& block, GLenum face, GLenum pname, const GLfloat* values) {
  record_parameter(block.material_map, face, pname, read_parameter(pname, values));
}

void draw_list_set_light(recorded_state& block, GLenum light, GLenum pname, const GLfloat* values) {
  record_parameter(block.light_map, light, pname, read_parameter(pname, values));
}

void draw_list_set_texgen(recorded_state& block, GLenum coord, GLenum pname, const GLfloat* values) {
  record_parameter(block.texgen_map, coord, pname, read_parameter(pname, values));
}

void draw_list_set_texenv(recorded_state& block, GLenum target, GLenum pname, const GLfloat* values) {
  record_parameter(block.texenv_map, target, pname, read_parameter(pname, values));
}

void draw_list_set_texenv_iv(recorded_state& block, GLenum target, GLenum pname, const GLint* values) {
  record_parameter(block.texenv_map, target, pname, read_parameter(pname, values));
}

void draw_list_set_point_param(recorded_state& block, const GLfloat* attenuation) {
  block.point_values = read_floats<3>(attenuation);
}

// Kept as a plain unit number: GL_TEXTURE2 is stored as 2, and replay adds GL_TEXTURE0 again.
void draw_list_set_active_texture(recorded_state& block, GLenum texture) { block.active_unit = texture - GL_TEXTURE0; }

void draw_list_set_bind_texture(recorded_state& block, GLenum target, GLuint name) {
  block.bind_target = target;
  block.bind_texture = name;
}

// `pname` is read back only for a pixel transfer. The image of a draw_pixels operation is a
// separate field that is not set here.
void draw_list_set_raster_op(recorded_state& block, raster_operation operation, const vec3& values, GLenum pname) {
  block.raster_op = operation;
  block.raster_values = values;
  block.raster_pname = pname;
}

void replay_recorded_state(const recorded_state& block) {
  for_each_bit(block.stages, [&](int stage) { replay_stage(block, stage); });
}

}  // namespace tarno
