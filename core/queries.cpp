// The general state queries. What the context does not keep is asked of GLES, if GLES can answer it.
#include <algorithm>
#include <vector>

#include "backend/gles_slot.h"
#include "core/common_state.h"
#include "core/errors.h"
#include "core/gles_names.h"
#include "fixedfunc/matrix_math.h"
#include "geometry/recording.h"
#include "textures/s3tc.h"

namespace tarno {
namespace {

// The element type is the template argument of a query, so one body of query_state serves the
// float, integer and boolean entry points, each with a slot of its own.
template <class Value>
using query_slot = gles_slot<void(GLenum, Value*)>;

// The formats that the layer decodes itself, but for the DXT1 with one bit of alpha: like desktop GL, the list leaves
// out a format that is no good for general use.
constexpr std::array<GLenum, 3> s3tc_formats{GL_COMPRESSED_RGB_S3TC_DXT1_EXT, GL_COMPRESSED_RGBA_S3TC_DXT3_EXT,
                                             GL_COMPRESSED_RGBA_S3TC_DXT5_EXT};

// A query answers as if all earlier calls had run.
context_state& begin_query() {
  flush_pending();
  // Comes before the callers' own checks, so an error that they set afterwards is not wiped by
  // this reset.
  set_error(GL_NO_ERROR);
  return *current_state;
}

// Numbers pass through double, which holds each 32-bit integer and each GLfloat exactly, so one
// overload for each output type is enough.
void write(double value, GLfloat* out) { *out = static_cast<GLfloat>(value); }
void write(double value, GLint* out) { *out = truncate_to(value); }
// Compared with zero rather than cast: 0.25 and 256 both give GL_TRUE, while a cast to the
// one-byte GLboolean would turn them into 0.
void write(double value, GLboolean* out) { *out = value != 0 ? GL_TRUE : GL_FALSE; }

// A name beyond the range of GLint keeps its bits.
template <class Value>
void write_name(GLuint name, Value* out) {
  // The test against zero is needed for the same reason as in write: a plain cast of name 256 to
  // GLboolean would report it as unbound. As a GLint, name 4294967295 reads as -1.
  if constexpr (std::is_same_v<Value, GLboolean>) {
    *out = name != 0 ? GL_TRUE : GL_FALSE;
  } else {
    *out = static_cast<Value>(name);
  }
}

// Fills N elements in order, so params must have room for the whole array, which is two for a pair
// such as the polygon mode.
template <class T, std::size_t N, class Value>
void write(const std::array<T, N>& values, Value* out) {
  for (const T value : values) write(value, out++);
}

template <class Value>
void query_point_size_range(query_slot<Value>& gles, Value* params) {
  // One query fills both elements here. On GLES 1.1 the pair is put together from the two separate
  // limits, smallest first.
  if (!on_gles1()) return gles(GL_ALIASED_POINT_SIZE_RANGE, params);
  gles(GL_POINT_SIZE_MIN, params);
  gles(GL_POINT_SIZE_MAX, params + 1);
}

// GLES is asked in one form whatever the query, since a list is as long as its count.
std::vector<GLenum> gles_compressed_formats() {
  static constinit query_slot<GLint> gles{"glGetIntegerv"};
  // Stays 0 if GLES writes nothing, and the list is then empty.
  GLint count = 0;
  gles(GL_NUM_COMPRESSED_TEXTURE_FORMATS, &count);
  std::vector<GLint> formats(truncate_to<std::size_t>(count));
  // The vector already has its full size, since GLES writes as many elements as it counted,
  // without knowing the room.
  if (!formats.empty()) gles(GL_COMPRESSED_TEXTURE_FORMATS, formats.data());
  return {formats.begin(), formats.end()};
}

// A device may list formats that it takes only in a later version of GLES, which glCompressedTexImage2D would then
// refuse. An upload without data is refused for its size when the format is known, but for its format otherwise.
bool gles_takes_compressed(GLenum format) {
  static constinit gles_slot<decltype(glGenTextures)> generate{"glGenTextures"};
  static constinit gles_slot<decltype(glBindTexture)> bind{"glBindTexture"};
  static constinit gles_slot<decltype(glDeleteTextures)> remove{"glDeleteTextures"};
  static constinit gles_slot<decltype(glCompressedTexImage2D)> upload{"glCompressedTexImage2D"};
  static constinit query_slot<GLint> query{"glGetIntegerv"};
  GLint bound = 0;
  // The probe below needs a texture bound to the active unit, so the application's binding is
  // remembered first and put back at the end.
  query(GL_TEXTURE_BINDING_2D, &bound);
  GLuint texture = 0;
  generate(1, &texture);
  bind(GL_TEXTURE_2D, texture);
  // Takes away an error that was already waiting, so that the one taken after the upload can only
  // be the upload's.
  take_gles_error();
  upload(GL_TEXTURE_2D, 0, format, 4, 4, 0, 0, nullptr);
  // Only GL_INVALID_ENUM counts as a refusal. Any other error, such as GL_INVALID_VALUE for the
  // size of 0, shows that the format itself was recognised.
  const bool taken = take_gles_error() != GL_INVALID_ENUM;
  // Without this the unit would be left with no texture, since deleting a bound texture resets its
  // binding to 0.
  bind(GL_TEXTURE_2D, static_cast<GLuint>(bound));
  remove(1, &texture);
  return taken;
}

// What glCompressedTexImage2D takes, each once: GLES's formats, then those that the layer decodes.
std::vector<GLenum> compressed_formats() {
  std::vector<GLenum> formats;
  for (const GLenum format : gles_compressed_formats()) {
    const bool decoded_here = is_s3tc_format(format);
    // The probe stands last because it creates and deletes a texture; formats that are dismissed
    // by the cheaper tests never reach it. If GLES lists one format of its own twice and DXT3
    // once, the format is added once, DXT3 is skipped, and the three appended below make four.
    if (!decoded_here && std::ranges::find(formats, format) == formats.end() && gles_takes_compressed(format)) {
      formats.push_back(format);
    }
  }
  formats.insert(formats.end(), s3tc_formats.begin(), s3tc_formats.end());
  return formats;
}

// Writes exactly as many names as GL_NUM_COMPRESSED_TEXTURE_FORMATS reports, because both answers
// come from compressed_formats. Keep it so: applications size their buffer by that count.
template <class Value>
void query_compressed_formats(Value* params) {
  for (const GLenum format : compressed_formats()) write_name(format, params++);
}

// The values of more than one element that desktop GL has and GLES 2.0 lacks.
template <class Value>
bool query_desktop_vector(const context_state& state, query_slot<Value>& gles, GLenum pname, Value* params) {
  const GLenum mode = state.polygon_mode != 0 ? state.polygon_mode : GL_FILL;  // one mode serves both faces
  switch (pname) {
    case GL_POLYGON_MODE: write(std::array{mode, mode}, params); return true;
    case GL_MAP1_GRID_DOMAIN: write(std::array{state.grid_u1, state.grid_u2}, params); return true;
    case GL_MAP2_GRID_DOMAIN:
      write(std::array{state.grid_u1, state.grid_u2, state.grid_v1, state.grid_v2}, params);
      return true;
    case GL_MAP2_GRID_SEGMENTS: write(std::array{state.grid_un, state.grid_vn}, params); return true;
    case GL_LINE_WIDTH_RANGE:  // lines are never smoothed
      if (!on_gles1()) forward_to(gles, GL_ALIASED_LINE_WIDTH_RANGE, params);
      // False on GLES 1.1, with nothing written, so query_state goes on and can hand the name to
      // GLES as it is.
      return !on_gles1();
    default: return false;
  }
}

// Looks for the answer in stages: values read straight from the context, desktop vectors,
// bindings, common single values, and GLES at the end. The first stage that knows the name writes
// params and ends the query, so a name known to two stages is answered by the earlier one.
template <class Value>
void query_state(query_slot<Value>& gles, GLenum pname, Value* params) {
  // Checked before begin_query, so a null pointer neither flushes pending work nor reaches a
  // write.
  if (params == nullptr) return set_error(GL_INVALID_OPERATION);
  gles.resolve();
  context_state& state = begin_query();
  const vec4& normal = state.current_normal;
  matrix_stack& texture_stack = state.texture_stacks[state.active_texture];
  switch (pname) {
    case GL_CURRENT_COLOR: return write(state.current_color, params);
    case GL_CURRENT_SECONDARY_COLOR: return write(state.current_secondary_color, params);
    // The normal is kept with four elements, but the application's buffer need only hold three.
    case GL_CURRENT_NORMAL: return write(vec3{normal[0], normal[1], normal[2]}, params);
    case GL_CURRENT_TEXTURE_COORDS: return write(state.current_texcoord[state.active_texture], params);
    case GL_LIGHT_MODEL_AMBIENT: return write(state.light_model_ambient, params);
    case GL_FOG_COLOR: return write(state.fog_color, params);
    case GL_POINT_DISTANCE_ATTENUATION: return write(state.point_attenuation, params);
    case GL_COLOR_WRITEMASK: return write(state.color_mask, params);
    case GL_MODELVIEW_MATRIX: return write(state.modelview_stack.top(), params);
    case GL_PROJECTION_MATRIX: return write(state.projection_stack.top(), params);
    case GL_TEXTURE_MATRIX: return write(texture_stack.top(), params);
    case GL_TRANSPOSE_MODELVIEW_MATRIX: return write(matrix_transpose(state.modelview_stack.top()), params);
    case GL_TRANSPOSE_PROJECTION_MATRIX: return write(matrix_transpose(state.projection_stack.top()), params);
    case GL_TRANSPOSE_TEXTURE_MATRIX: return write(matrix_transpose(texture_stack.top()), params);
    case GL_POINT_SIZE_RANGE: return query_point_size_range(gles, params);
    case GL_COMPRESSED_TEXTURE_FORMATS: return query_compressed_formats(params);
    case GL_NUM_COMPRESSED_TEXTURE_FORMATS: return write(static_cast<double>(compressed_formats().size()), params);
    default: break;
  }
  if (query_desktop_vector(state, gles, pname, params)) return;
  // An empty optional means that the name is no binding. A contained 0 is a real answer, nothing
  // bound, and ends the query here.
  if (const std::optional<GLuint> name = query_binding(pname)) return write_name(*name, params);
  if (const std::optional<double> value = query_common_state(pname)) return write(*value, params);

  // GLES 2.0 would refuse a desktop name, and its error would wait there for some later call to report.
  if (on_gles1() || is_gles2_state(pname)) return forward_to(gles, pname, params);
  // Desktop switches that are left off read as 0, or GL_FALSE, without an error.
  if (is_desktop_switch_left_off(pname)) return write(0, params);
  if (is_desktop_state_not_kept(pname)) return set_error(GL_INVALID_ENUM);
  judged_by_gles(gles, pname, params);
}

// A null pointer and an empty optional differ: null is the valid answer for a known name without a
// pointer, while the empty optional makes glGetPointerv raise GL_INVALID_ENUM.
std::optional<const void*> find_pointer(const context_state& state, GLenum pname) {
  const auto& arrays = state.current_vao->client.arrays;
  switch (pname) {
    case GL_VERTEX_ARRAY_POINTER: return arrays[attribute_vertex].pointer;
    case GL_NORMAL_ARRAY_POINTER: return arrays[attribute_normal].pointer;
    case GL_COLOR_ARRAY_POINTER: return arrays[attribute_color].pointer;
    case GL_SECONDARY_COLOR_ARRAY_POINTER: return arrays[attribute_secondary].pointer;
    case GL_FOG_COORD_ARRAY_POINTER: return arrays[attribute_fog].pointer;
    // Follows the client's active unit, not active_texture as the texture matrix does. After
    // glClientActiveTexture(GL_TEXTURE1) this is the pointer of unit 1, whatever glActiveTexture
    // chose.
    case GL_TEXTURE_COORD_ARRAY_POINTER: return arrays[attribute_texcoord(state.client_active_texture)].pointer;
    case GL_SELECTION_BUFFER_POINTER: return state.select_buffer;
    case GL_FEEDBACK_BUFFER_POINTER:
    case GL_EDGE_FLAG_ARRAY_POINTER:
    case GL_INDEX_ARRAY_POINTER: return nullptr;
    default: return std::nullopt;
  }
}

}  // namespace
}  // namespace tarno

using namespace tarno;

// Each of the three forms asks GLES through the function of the same type, so values that are
// passed on are converted by GLES and not here.
extern "C" void glGetFloatv(GLenum pname, GLfloat* params) {
  static constinit query_slot<GLfloat> gles{"glGetFloatv"};
  query_state(gles, pname, params);
}

extern "C" void glGetIntegerv(GLenum pname, GLint* params) {
  static constinit query_slot<GLint> gles{"glGetIntegerv"};
  query_state(gles, pname, params);
}

extern "C" void glGetBooleanv(GLenum pname, GLboolean* params) {
  static constinit query_slot<GLboolean> gles{"glGetBooleanv"};
  query_state(gles, pname, params);
}

extern "C" void glGetPointerv(GLenum pname, void** params) {
  const std::optional<const void*> pointer = find_pointer(begin_query(), pname);
  // An unknown name leaves params untouched.
  if (!pointer) return set_error(GL_INVALID_ENUM);
  *params = const_cast<void*>(*pointer);
}

extern "C" void glGetClipPlanef(GLenum plane, GLfloat* equation) {
  const context_state& state = begin_query();
  if (!is_clip_plane(plane)) return set_error(GL_INVALID_ENUM);
  const GLenum index = plane - GL_CLIP_PLANE0;

  // The slot is silent and tested before use, because the function may be absent; the plane kept
  // in the context is the answer then.
  static constinit gles_slot<decltype(glGetClipPlanef)> gles{"glGetClipPlanef", silent};
  if (gles) return forward_to(gles, plane, equation);
  write(state.clip_planes[index], equation);
}

extern "C" void glGetMaterialfv(GLenum face, GLenum pname, GLfloat* params) {
  const context_state& state = begin_query();
  // A query reads one face, so GL_FRONT_AND_BACK is refused here.
  if (face != GL_FRONT && face != GL_BACK) return set_error(GL_INVALID_ENUM);
  const material& asked = face == GL_FRONT ? state.front_material : state.back_material;
  switch (pname) {
    case GL_AMBIENT: return write(asked.ambient, params);
    case GL_DIFFUSE: return write(asked.diffuse, params);
    case GL_SPECULAR: return write(asked.specular, params);
    case GL_EMISSION: return write(asked.emission, params);
    case GL_SHININESS: return write(asked.shininess, params);
    case GL_COLOR_INDEXES: return write(asked.color_indexes, params);
    default: return set_error(GL_INVALID_ENUM);
  }
}

extern "C" void glGetLightfv(GLenum light, GLenum pname, GLfloat* params) {
  const context_state& state = begin_query();
  const GLenum index = light - GL_LIGHT0;
  // One comparison covers both ends, since the subtraction is unsigned: a light one below
  // GL_LIGHT0 gives 4294967295, which is beyond max_lights just as a light too high is.
  if (index >= static_cast<GLenum>(hardware_caps.max_lights)) return set_error(GL_INVALID_ENUM);
  const light_source& asked = state.lights[index];
  switch (pname) {
    case GL_AMBIENT: return write(asked.ambient, params);
    case GL_DIFFUSE: return write(asked.diffuse, params);
    case GL_SPECULAR: return write(asked.specular, params);
    case GL_POSITION: return write(asked.position, params);
    case GL_SPOT_DIRECTION: return write(asked.spot_direction, params);
    case GL_SPOT_EXPONENT: return write(asked.spot_exponent, params);
    case GL_SPOT_CUTOFF: return write(asked.spot_cutoff, params);
    case GL_CONSTANT_ATTENUATION: return write(asked.constant_attenuation, params);
    case GL_LINEAR_ATTENUATION: return write(asked.linear_attenuation, params);
    case GL_QUADRATIC_ATTENUATION: return write(asked.quadratic_attenuation, params);
    default: return set_error(GL_INVALID_ENUM);
  }
}
