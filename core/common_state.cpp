/*
 * Answers glGet-style questions from the layer's own records instead of passing them to GLES. Each
 * helper owns a group of names and returns an empty optional for a name outside it, which tells
 * query_common_state to ask the next. That function tries capabilities first, then the helpers
 * that read the current context, then the limits, and last the hints. Bindings take a separate
 * road through query_binding, which returns object names rather than doubles. Both public
 * functions dereference current_state, so a context must have been made current before they are
 * called.
 */
#include "core/common_state.h"

#include "context_state.h"
#include "core/extensions.h"
#include "core/gles_names.h"
#include "core/hints.h"

namespace tarno {
namespace {

using answer = std::optional<double>;

// Turns a binding into the number that GL reports. A null pointer means that nothing is bound, for
// which GL's answer is 0, so callers needn't test the pointer first.
template <class Object>
GLuint name_of(const Object* object) {
  return object != nullptr ? object->name : 0;
}

// Matrix stacks, the selection and display-list state, and the texture unit selectors, several of
// which are stored in another form than GL reports and are converted here.
answer query_transform(const context_state& state, GLenum pname) {
  // The subtraction is unsigned, so one comparison checks both ends of the range. GL_CLIP_PLANE2
  // is 0x3002 and gives index 2; GL_MATRIX_MODE is 0x0BA0, wraps to 0xFFFFDBA0 and falls through
  // to the switch.
  if (const GLenum i = pname - GL_CLIP_PLANE0; i < clip_plane_capacity) return state.enable_flags.clip_plane[i];
  switch (pname) {
    case GL_MATRIX_MODE: return state.matrix_mode;
    // The record counts the matrices below the top one, while GL counts the top as well. A stored
    // depth of 0 therefore answers 1, and two pushes from there answer 3. The name and attribute
    // stacks further down can be empty in GL, so they get no such addition.
    case GL_MODELVIEW_STACK_DEPTH: return state.modelview_stack.depth + 1;
    case GL_PROJECTION_STACK_DEPTH: return state.projection_stack.depth + 1;
    case GL_TEXTURE_STACK_DEPTH: return state.texture_stacks[state.active_texture].depth + 1;
    // A stored 0 stands for GL_RENDER, whose own value isn't 0, so a zeroed record still answers
    // with a valid mode.
    case GL_RENDER_MODE: return state.render_mode != 0 ? state.render_mode : GL_RENDER;
    case GL_NAME_STACK_DEPTH: return state.name_stack_depth;
    case GL_SELECTION_BUFFER_SIZE: return state.select_buffer_size;
    case GL_ATTRIB_STACK_DEPTH: return static_cast<double>(state.server_attrib_stack.size());
    case GL_CLIENT_ATTRIB_STACK_DEPTH: return static_cast<double>(state.client_attrib_stack.size());
    case GL_LIST_BASE: return state.list_base;
    // Name and mode count only while a list is being compiled. Outside of that GL answers 0 for
    // both, whatever the record still holds.
    case GL_LIST_INDEX: return state.compiling ? state.list_name : 0;
    case GL_LIST_MODE: return state.compiling ? state.list_mode : 0;
    // Units are stored as indices from 0 because they also index arrays such as texture_stacks.
    // Unit 2 is told as GL_TEXTURE0 + 2, which is GL_TEXTURE2.
    case GL_ACTIVE_TEXTURE: return GL_TEXTURE0 + state.active_texture;
    case GL_CLIENT_ACTIVE_TEXTURE: return GL_TEXTURE0 + state.client_active_texture;
    default: return std::nullopt;
  }
}

// Which faces follow the current colour, and in which of their colours. A face that follows none has mode 0.
answer query_color_material(const context_state& state, GLenum pname) {
  const GLenum front = state.front_material.color_material_mode;
  const GLenum back = state.back_material.color_material_mode;
  // The front's mode goes first when both faces have one. With front 0 and back GL_DIFFUSE the
  // parameter is GL_DIFFUSE and the face, worked out below, is GL_BACK.
  if (pname == GL_COLOR_MATERIAL_PARAMETER) return front != 0 ? front : back;
  if (front != 0 && back != 0) return GL_FRONT_AND_BACK;
  return back != 0 ? GL_BACK : GL_FRONT;
}

// Lighting, fog, line and point state, read from the current record with no call to GLES.
answer query_shading(const context_state& state, GLenum pname) {
  // The same unsigned range check as for clip planes: GL_LIGHT0 + 3 gives index 3, and names below
  // GL_LIGHT0 wrap far beyond the capacity.
  if (const GLenum i = pname - GL_LIGHT0; i < light_capacity) return state.enable_flags.light[i];
  switch (pname) {
    case GL_LIGHTING: return state.enable_flags.lighting;
    case GL_LIGHT_MODEL_TWO_SIDE: return state.light_model_two_side;
    case GL_LIGHT_MODEL_LOCAL_VIEWER: return state.light_model_local_viewer;
    case GL_LIGHT_MODEL_COLOR_CONTROL:
      // The record keeps a flag where GL has two enums, so the flag is translated back here.
      return state.light_model_separate_specular ? GL_SEPARATE_SPECULAR_COLOR : GL_SINGLE_COLOR;
    case GL_COLOR_MATERIAL_FACE:
    case GL_COLOR_MATERIAL_PARAMETER: return query_color_material(state, pname);
    case GL_LINE_STIPPLE_PATTERN: return state.line_stipple_pattern;
    case GL_LINE_STIPPLE_REPEAT: return state.line_stipple_factor;
    case GL_MAP1_GRID_SEGMENTS: return state.grid_un;
    case GL_SHADE_MODEL: return state.shade_model;
    case GL_FOG_INDEX: return state.fog_index;
    case GL_FOG_DENSITY: return state.fog_density;
    case GL_FOG_START: return state.fog_start;
    case GL_FOG_END: return state.fog_end;
    case GL_FOG_MODE: return state.fog_mode;
    case GL_FOG_COORD_SRC: return state.fog_coord_src;
    // The current fog coordinate is kept in an array, but GL defines it as a single value, so only
    // the first element is told.
    case GL_CURRENT_FOG_COORD: return state.current_fog_coord[0];
    case GL_POINT_SIZE: return state.point_size;
    case GL_POINT_SIZE_MIN: return state.point_size_min;
    case GL_POINT_SIZE_MAX: return state.point_size_max;
    case GL_POINT_FADE_THRESHOLD_SIZE: return state.point_fade_threshold;
    case GL_POINT_SPRITE_COORD_ORIGIN: return state.point_sprite_origin;
    default: return std::nullopt;
  }
}

// Alpha test, blending and logic op come from the record. The buffer properties are constants, and
// a constant 0 is still an answer: the optional that holds it isn't empty, so the search ends
// here.
answer query_color_buffer(const context_state& state, GLenum pname) {
  switch (pname) {
    case GL_ALPHA_TEST_FUNC: return state.alpha_func;
    case GL_ALPHA_TEST_REF: return state.alpha_ref;
    // The older name without a suffix shares the answer of the RGB factor. The alpha factor may
    // differ and has its own name below.
    case GL_BLEND_SRC:
    case GL_BLEND_SRC_RGB: return state.blend_src_rgb;
    case GL_BLEND_DST:
    case GL_BLEND_DST_RGB: return state.blend_dst_rgb;
    case GL_BLEND_SRC_ALPHA: return state.blend_src_alpha;
    case GL_BLEND_DST_ALPHA: return state.blend_dst_alpha;
    case GL_LOGIC_OP_MODE: return state.logic_op;
    case GL_AUX_BUFFERS: return 0;
    case GL_DRAW_BUFFER:
    case GL_DRAW_BUFFER0:
    case GL_READ_BUFFER: return GL_FRONT;
    case GL_DOUBLEBUFFER:
    case GL_RGBA_MODE: return 1;
    case GL_INDEX_MODE:
    case GL_STEREO:
    case GL_INDEX_BITS:
    case GL_ACCUM_RED_BITS:
    case GL_ACCUM_GREEN_BITS:
    case GL_ACCUM_BLUE_BITS:
    case GL_ACCUM_ALPHA_BITS: return 0;
    default: return std::nullopt;
  }
}

// Unpack settings describe client memory that GL reads, and pack settings memory that GL writes.
// They are two separate records, so each name must be matched with the right one.
answer query_pixel_store(const context_state& state, GLenum pname) {
  switch (pname) {
    case GL_UNPACK_SWAP_BYTES:
    case GL_PACK_SWAP_BYTES: return 0;
    case GL_UNPACK_LSB_FIRST: return state.unpack.lsb_first;
    case GL_UNPACK_ROW_LENGTH: return state.unpack.row_length;
    case GL_UNPACK_SKIP_ROWS: return state.unpack.skip_rows;
    case GL_UNPACK_SKIP_PIXELS: return state.unpack.skip_pixels;
    case GL_UNPACK_ALIGNMENT: return state.unpack.alignment;
    case GL_UNPACK_IMAGE_HEIGHT: return state.unpack.image_height;
    case GL_PACK_LSB_FIRST: return state.pack.lsb_first;
    case GL_PACK_ROW_LENGTH: return state.pack.row_length;
    case GL_PACK_SKIP_ROWS: return state.pack.skip_rows;
    case GL_PACK_SKIP_PIXELS: return state.pack.skip_pixels;
    case GL_PACK_ALIGNMENT: return state.pack.alignment;
    case GL_PACK_IMAGE_HEIGHT: return state.pack.image_height;
    default: return std::nullopt;
  }
}

answer query_pixel_transfer(const context_state& state, GLenum pname) {
  switch (pname) {
    case GL_MAP_COLOR: return state.map_color;
    case GL_INDEX_SHIFT: return state.index_shift;
    case GL_INDEX_OFFSET: return state.index_offset;
    // Scale and bias are indexed in the order red, green, blue, alpha; zoom further down is x,
    // then y.
    case GL_RED_SCALE: return state.pixel_scale[0];
    case GL_GREEN_SCALE: return state.pixel_scale[1];
    case GL_BLUE_SCALE: return state.pixel_scale[2];
    case GL_ALPHA_SCALE: return state.pixel_scale[3];
    case GL_RED_BIAS: return state.pixel_bias[0];
    case GL_GREEN_BIAS: return state.pixel_bias[1];
    case GL_BLUE_BIAS: return state.pixel_bias[2];
    case GL_ALPHA_BIAS: return state.pixel_bias[3];
    case GL_ZOOM_X: return state.pixel_zoom[0];
    case GL_ZOOM_Y: return state.pixel_zoom[1];
    case GL_PIXEL_MAP_I_TO_I_SIZE: return state.pixel_map_size[map_i_to_i];
    case GL_PIXEL_MAP_I_TO_R_SIZE: return state.pixel_map_size[map_i_to_r];
    case GL_PIXEL_MAP_I_TO_G_SIZE: return state.pixel_map_size[map_i_to_g];
    case GL_PIXEL_MAP_I_TO_B_SIZE: return state.pixel_map_size[map_i_to_b];
    case GL_PIXEL_MAP_I_TO_A_SIZE: return state.pixel_map_size[map_i_to_a];
    // A fixed 1, which is also the size that GL gives every pixel map at the start.
    case GL_PIXEL_MAP_S_TO_S_SIZE:
    case GL_PIXEL_MAP_R_TO_R_SIZE:
    case GL_PIXEL_MAP_G_TO_G_SIZE:
    case GL_PIXEL_MAP_B_TO_B_SIZE:
    case GL_PIXEL_MAP_A_TO_A_SIZE: return 1;
    default: return std::nullopt;
  }
}

// The layout of the fixed-function arrays of the current vertex array object.
answer query_array(const context_state& state, GLenum pname) {
  const auto& arrays = state.current_vao->client.arrays;
  // Follows the client's active unit, set apart from the server's active_texture. After
  // glClientActiveTexture(GL_TEXTURE1) the three texture coordinate answers describe unit 1,
  // whichever unit glActiveTexture chose.
  const client_array& texcoords = arrays[attribute_texcoord(state.client_active_texture)];
  switch (pname) {
    case GL_VERTEX_ARRAY_SIZE: return arrays[attribute_vertex].size;
    case GL_VERTEX_ARRAY_TYPE: return arrays[attribute_vertex].type;
    case GL_VERTEX_ARRAY_STRIDE: return arrays[attribute_vertex].stride;
    case GL_NORMAL_ARRAY_TYPE: return arrays[attribute_normal].type;
    case GL_NORMAL_ARRAY_STRIDE: return arrays[attribute_normal].stride;
    case GL_COLOR_ARRAY_SIZE: return arrays[attribute_color].size;
    case GL_COLOR_ARRAY_TYPE: return arrays[attribute_color].type;
    case GL_COLOR_ARRAY_STRIDE: return arrays[attribute_color].stride;
    case GL_SECONDARY_COLOR_ARRAY_SIZE:  // 3 or GL_BGRA once given, so 4 is the record's default
      return arrays[attribute_secondary].size == 4 ? 3 : arrays[attribute_secondary].size;
    case GL_SECONDARY_COLOR_ARRAY_TYPE: return arrays[attribute_secondary].type;
    case GL_SECONDARY_COLOR_ARRAY_STRIDE: return arrays[attribute_secondary].stride;
    case GL_FOG_COORD_ARRAY_TYPE: return arrays[attribute_fog].type;
    case GL_FOG_COORD_ARRAY_STRIDE: return arrays[attribute_fog].stride;
    case GL_TEXTURE_COORD_ARRAY_SIZE: return texcoords.size;
    case GL_TEXTURE_COORD_ARRAY_TYPE: return texcoords.type;
    case GL_TEXTURE_COORD_ARRAY_STRIDE: return texcoords.stride;
    case GL_ARRAY_ELEMENT_LOCK_FIRST_EXT: return state.locked_arrays.first;
    case GL_ARRAY_ELEMENT_LOCK_COUNT_EXT: return state.locked_arrays.count;
    default: return std::nullopt;
  }
}

// GLES 2.0 counts vectors of four.
double gles_components(GLenum vectors_pname) { return 4.0 * gles_integer(vectors_pname); }

// Of the limits that GLES 2.0 doesn't tell. The stacks have none; they answer the least that GL promises.
answer query_desktop_limit(GLenum pname) {
  constexpr int least_attrib_stack_depth = 16;
  constexpr float least_max_lod_bias = 2;  // the bias is only stored
  switch (pname) {
    // Desktop GL counts single floats here. A driver that tells 8 varying vectors thus answers 32.
    case GL_MAX_VARYING_FLOATS: return gles_components(GL_MAX_VARYING_VECTORS);
    case GL_MAX_VERTEX_UNIFORM_COMPONENTS: return gles_components(GL_MAX_VERTEX_UNIFORM_VECTORS);
    case GL_MAX_FRAGMENT_UNIFORM_COMPONENTS: return gles_components(GL_MAX_FRAGMENT_UNIFORM_VECTORS);
    case GL_MAX_TEXTURE_COORDS: return texture_unit_capacity;
    case GL_MAX_VERTEX_ATTRIBS: return hardware_caps.max_vertex_attribs;
    case GL_MAX_3D_TEXTURE_SIZE: return gles_integer(GL_MAX_TEXTURE_SIZE);  // a slice is a 2D texture
    case GL_MAX_EVAL_ORDER: return max_eval_order;
    case GL_MAX_ATTRIB_STACK_DEPTH:
    case GL_MAX_CLIENT_ATTRIB_STACK_DEPTH: return least_attrib_stack_depth;
    case GL_MAX_TEXTURE_LOD_BIAS: return least_max_lod_bias;
    case GL_MAX_COLOR_ATTACHMENTS: return 1;
    case GL_POINT_SIZE_GRANULARITY:
    case GL_LINE_WIDTH_GRANULARITY: return 1;  // smoothing is only stored, and whole pixels are drawn
    default: return std::nullopt;
  }
}

// Limits that come from the hardware record, the layer's own capacities and the configuration.
// They don't depend on a context's state, hence no state parameter.
answer query_limit(GLenum pname) {
  switch (pname) {
    case GL_MAX_LIGHTS: return hardware_caps.max_lights;
    case GL_MAX_CLIP_PLANES: return hardware_caps.max_clip_planes;
    case GL_MAX_TEXTURE_UNITS: return hardware_caps.max_texture_units;
    case GL_MAX_TEXTURE_IMAGE_UNITS: return hardware_caps.max_texture_image_units;
    case GL_MAX_RECTANGLE_TEXTURE_SIZE: return hardware_caps.max_texture_size;
    case GL_MAX_LIST_NESTING: return 64;
    case GL_MAX_PIXEL_MAP_TABLE: return pixel_map_capacity;
    case GL_MAX_MODELVIEW_STACK_DEPTH: return modelview_stack_capacity;
    case GL_MAX_PROJECTION_STACK_DEPTH:
    case GL_MAX_TEXTURE_STACK_DEPTH: return small_stack_capacity;
    case GL_MAX_NAME_STACK_DEPTH: return name_stack_capacity;
    // GL defines this and the next value as recommended sizes for glDrawRangeElements, not as hard
    // limits; larger draws stay legal.
    case GL_MAX_ELEMENTS_VERTICES: return 4096;
    case GL_MAX_ELEMENTS_INDICES: return 1024;
    case GL_MAX_DRAW_BUFFERS: return max_draw_buffers;
    // The version is one number with the minor version as its last digit: 21 gives major 2 and
    // minor 1.
    case GL_MAJOR_VERSION: return configuration.gl_version / 10;
    case GL_MINOR_VERSION: return configuration.gl_version % 10;
    case GL_NUM_EXTENSIONS: return extension_count();
    default: return std::nullopt;
  }
}

}  // namespace

// GLES never sees the buffers, and learns of textures and programs late and under other names.
std::optional<GLuint> query_binding(GLenum pname) {
  const context_state& state = *current_state;
  const auto& textures = state.bound_texture[state.active_texture];
  const auto& arrays = state.current_vao->client.arrays;
  // A result of 0 means that nothing is bound, while an empty optional means that the name isn't a
  // binding at all. Callers must keep the two apart.
  switch (pname) {
    case GL_TEXTURE_BINDING_1D: return name_of(textures[slot_1d]);
    case GL_TEXTURE_BINDING_2D: return name_of(textures[slot_2d]);
    case GL_TEXTURE_BINDING_3D: return name_of(textures[slot_3d]);
    case GL_TEXTURE_BINDING_RECTANGLE: return name_of(textures[slot_rectangle]);
    case GL_TEXTURE_BINDING_CUBE_MAP: return name_of(textures[slot_cube_map]);
    case GL_ARRAY_BUFFER_BINDING: return name_of(state.current_vao->array_buffer);
    case GL_ELEMENT_ARRAY_BUFFER_BINDING: return name_of(state.current_vao->element_array_buffer);
    case GL_PIXEL_PACK_BUFFER_BINDING: return name_of(state.current_vao->pixel_pack_buffer);
    case GL_PIXEL_UNPACK_BUFFER_BINDING: return name_of(state.current_vao->pixel_unpack_buffer);
    // The buffer that the array itself refers to, which can differ from the present
    // GL_ARRAY_BUFFER binding: GL ties an array to its buffer when the pointer is set.
    case GL_VERTEX_ARRAY_BUFFER_BINDING: return name_of(arrays[attribute_vertex].buffer);
    case GL_NORMAL_ARRAY_BUFFER_BINDING: return name_of(arrays[attribute_normal].buffer);
    case GL_COLOR_ARRAY_BUFFER_BINDING: return name_of(arrays[attribute_color].buffer);
    case GL_SECONDARY_COLOR_ARRAY_BUFFER_BINDING: return name_of(arrays[attribute_secondary].buffer);
    case GL_FOG_COORD_ARRAY_BUFFER_BINDING: return name_of(arrays[attribute_fog].buffer);
    case GL_TEXTURE_COORD_ARRAY_BUFFER_BINDING:
      return name_of(arrays[attribute_texcoord(state.client_active_texture)].buffer);
    case GL_VERTEX_ARRAY_BINDING: return state.current_vao->name;
    // Framebuffers and the program are stored as names already, so they need no name_of.
    case GL_DRAW_FRAMEBUFFER_BINDING: return state.draw_framebuffer;
    case GL_READ_FRAMEBUFFER_BINDING: return state.read_framebuffer;
    case GL_CURRENT_PROGRAM: return state.current_program;
    default: return std::nullopt;
  }
}

std::optional<double> query_common_state(GLenum pname) {
  // Asked first, so a switch that query_capability knows never reaches the helpers below. Its true
  // and false become 1 and 0.
  if (const std::optional<bool> enabled = query_capability(pname)) return *enabled;
  for (const auto query :
       {query_transform, query_shading, query_color_buffer, query_pixel_store, query_pixel_transfer, query_array}) {
    // Tests whether there is an answer, not whether it is nonzero, so a stored 0 or false is
    // returned as well.
    if (const answer value = query(*current_state, pname)) return value;
  }
  // A loop of its own because these helpers take no state and so have another function type. A new
  // helper belongs in the list that fits its signature.
  for (const auto query : {query_limit, query_desktop_limit}) {
    if (const answer value = query(pname)) return value;
  }
  return query_hint(pname);
}

}  // namespace tarno
