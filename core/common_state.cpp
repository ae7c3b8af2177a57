#include "core/common_state.h"

#include "context_state.h"
#include "core/extensions.h"
#include "core/hints.h"

namespace tarno {
namespace {

using answer = std::optional<double>;

template <class Object>
GLuint name_of(const Object* object) {
  return object != nullptr ? object->name : 0;
}

answer query_transform(const context_state& state, GLenum pname) {
  if (const GLenum i = pname - GL_CLIP_PLANE0; i < clip_plane_capacity) return state.enable_flags.clip_plane[i];
  switch (pname) {
    case GL_MATRIX_MODE: return state.matrix_mode;
    case GL_MODELVIEW_STACK_DEPTH: return state.modelview_stack.depth + 1;
    case GL_PROJECTION_STACK_DEPTH: return state.projection_stack.depth + 1;
    case GL_TEXTURE_STACK_DEPTH: return state.texture_stacks[state.active_texture].depth + 1;
    case GL_RENDER_MODE: return state.render_mode != 0 ? state.render_mode : GL_RENDER;
    case GL_NAME_STACK_DEPTH: return state.name_stack_depth;
    default: return std::nullopt;
  }
}

answer query_shading(const context_state& state, GLenum pname) {
  if (const GLenum i = pname - GL_LIGHT0; i < light_capacity) return state.enable_flags.light[i];
  switch (pname) {
    case GL_LIGHTING: return state.enable_flags.lighting;
    case GL_LIGHT_MODEL_TWO_SIDE: return state.light_model_two_side;
    case GL_SHADE_MODEL: return state.shade_model;
    case GL_FOG_INDEX: return state.fog_index;
    case GL_FOG_DENSITY: return state.fog_density;
    case GL_FOG_START: return state.fog_start;
    case GL_FOG_END: return state.fog_end;
    case GL_FOG_MODE: return state.fog_mode;
    case GL_FOG_COORD_SRC: return state.fog_coord_src;
    case GL_CURRENT_FOG_COORD: return state.current_fog_coord[0];
    case GL_POINT_SIZE: return state.point_size;
    case GL_POINT_SIZE_MIN: return state.point_size_min;
    case GL_POINT_SIZE_MAX: return state.point_size_max;
    case GL_POINT_FADE_THRESHOLD_SIZE: return state.point_fade_threshold;
    case GL_POINT_SPRITE_COORD_ORIGIN: return state.point_sprite_origin;
    default: return std::nullopt;
  }
}

answer query_color_buffer(const context_state& state, GLenum pname) {
  switch (pname) {
    case GL_ALPHA_TEST_FUNC: return state.alpha_func;
    case GL_ALPHA_TEST_REF: return state.alpha_ref;
    case GL_BLEND_SRC:
    case GL_BLEND_SRC_RGB: return state.blend_src_rgb;
    case GL_BLEND_DST:
    case GL_BLEND_DST_RGB: return state.blend_dst_rgb;
    case GL_BLEND_SRC_ALPHA: return state.blend_src_alpha;
    case GL_BLEND_DST_ALPHA: return state.blend_dst_alpha;
    case GL_LOGIC_OP_MODE: return state.logic_op;
    case GL_AUX_BUFFERS: return 0;
    case GL_DRAW_BUFFER: return GL_FRONT;
    case GL_DOUBLEBUFFER: return 1;
    default: return std::nullopt;
  }
}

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
    case GL_PIXEL_MAP_S_TO_S_SIZE:
    case GL_PIXEL_MAP_R_TO_R_SIZE:
    case GL_PIXEL_MAP_G_TO_G_SIZE:
    case GL_PIXEL_MAP_B_TO_B_SIZE:
    case GL_PIXEL_MAP_A_TO_A_SIZE: return 1;
    default: return std::nullopt;
  }
}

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
    case GL_MAX_ELEMENTS_VERTICES: return 4096;
    case GL_MAX_ELEMENTS_INDICES: return 1024;
    case GL_MAX_DRAW_BUFFERS: return 1;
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
    case GL_CURRENT_PROGRAM: return state.current_program;
    default: return std::nullopt;
  }
}

std::optional<double> query_common_state(GLenum pname) {
  for (const auto query :
       {query_transform, query_shading, query_color_buffer, query_pixel_store, query_pixel_transfer}) {
    if (const answer value = query(*current_state, pname)) return value;
  }
  if (const answer value = query_limit(pname)) return value;
  return query_hint(pname);
}

}  // namespace tarno
