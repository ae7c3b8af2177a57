/*
 * Sorts state names with plain switches, so that a caller can tell the outcome of a query or a
 * switch without trying it on GLES and clearing up an error afterwards. The lists don't overlap,
 * except that is_gles2_state takes in all of is_gles2_switch. A name found in none of them is
 * either one that the layer keeps or a case for judged_by_gles.
 */
#include "core/gles_names.h"

#include "backend/gles_slot.h"

namespace tarno {

// There is room for a single integer here. A name with several values, such as GL_VIEWPORT with
// its four, would make GLES write past `value`, so it must not be asked for this way.
GLint gles_integer(GLenum pname) {
  static constinit gles_slot<decltype(glGetIntegerv)> gles{"glGetIntegerv"};
  // GLES leaves the variable untouched when it refuses a name, so the result is then 0; the error
  // stays in GLES.
  GLint value = 0;
  gles(pname, &value);
  return value;
}

// What glEnable, glDisable and glIsEnabled accept in GLES 2.0. Of the polygon offsets only the one
// for filled polygons is here; those for points and lines are in is_desktop_switch_left_off.
bool is_gles2_switch(GLenum cap) {
  switch (cap) {
    case GL_BLEND:
    case GL_CULL_FACE:
    case GL_DEPTH_TEST:
    case GL_DITHER:
    case GL_POLYGON_OFFSET_FILL:
    case GL_SAMPLE_ALPHA_TO_COVERAGE:
    case GL_SAMPLE_COVERAGE:
    case GL_SCISSOR_TEST:
    case GL_STENCIL_TEST: return true;
    default: return false;
  }
}

// True says only that GLES answers, not how much it writes: GL_DEPTH_RANGE takes two values,
// GL_COLOR_CLEAR_VALUE four, and GL_COMPRESSED_TEXTURE_FORMATS as many as
// GL_NUM_COMPRESSED_TEXTURE_FORMATS tells.
bool is_gles2_state(GLenum pname) {
  // The switches can be queried with glGet as well, so they count as state.
  if (is_gles2_switch(pname)) return true;
  switch (pname) {
    case GL_ACTIVE_TEXTURE:
    case GL_ALIASED_LINE_WIDTH_RANGE:
    case GL_ALIASED_POINT_SIZE_RANGE:
    case GL_ALPHA_BITS:
    case GL_ARRAY_BUFFER_BINDING:
    case GL_BLEND_COLOR:
    case GL_BLEND_DST_ALPHA:
    case GL_BLEND_DST_RGB:
    case GL_BLEND_EQUATION_ALPHA:
    // GL_BLEND_EQUATION has the same value as this name and is covered by it; a case of its own
    // would be a duplicate and not compile.
    case GL_BLEND_EQUATION_RGB:
    case GL_BLEND_SRC_ALPHA:
    case GL_BLEND_SRC_RGB:
    case GL_BLUE_BITS:
    case GL_COLOR_CLEAR_VALUE:
    case GL_COLOR_WRITEMASK:
    case GL_COMPRESSED_TEXTURE_FORMATS:
    case GL_CULL_FACE_MODE:
    case GL_CURRENT_PROGRAM:
    case GL_DEPTH_BITS:
    case GL_DEPTH_CLEAR_VALUE:
    case GL_DEPTH_FUNC:
    case GL_DEPTH_RANGE:
    case GL_DEPTH_WRITEMASK:
    case GL_ELEMENT_ARRAY_BUFFER_BINDING:
    case GL_FRAMEBUFFER_BINDING:
    case GL_FRONT_FACE:
    case GL_GENERATE_MIPMAP_HINT:
    case GL_GREEN_BITS:
    case GL_IMPLEMENTATION_COLOR_READ_FORMAT:
    case GL_IMPLEMENTATION_COLOR_READ_TYPE:
    case GL_LINE_WIDTH:
    case GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS:
    case GL_MAX_CUBE_MAP_TEXTURE_SIZE:
    case GL_MAX_FRAGMENT_UNIFORM_VECTORS:
    case GL_MAX_RENDERBUFFER_SIZE:
    case GL_MAX_TEXTURE_IMAGE_UNITS:
    case GL_MAX_TEXTURE_SIZE:
    case GL_MAX_VARYING_VECTORS:
    case GL_MAX_VERTEX_ATTRIBS:
    case GL_MAX_VERTEX_TEXTURE_IMAGE_UNITS:
    case GL_MAX_VERTEX_UNIFORM_VECTORS:
    case GL_MAX_VIEWPORT_DIMS:
    case GL_NUM_COMPRESSED_TEXTURE_FORMATS:
    case GL_NUM_SHADER_BINARY_FORMATS:
    case GL_PACK_ALIGNMENT:
    case GL_POLYGON_OFFSET_FACTOR:
    case GL_POLYGON_OFFSET_UNITS:
    case GL_RED_BITS:
    case GL_RENDERBUFFER_BINDING:
    case GL_SAMPLE_BUFFERS:
    case GL_SAMPLE_COVERAGE_INVERT:
    case GL_SAMPLE_COVERAGE_VALUE:
    case GL_SAMPLES:
    case GL_SCISSOR_BOX:
    case GL_SHADER_BINARY_FORMATS:
    case GL_SHADER_COMPILER:
    case GL_STENCIL_BACK_FAIL:
    case GL_STENCIL_BACK_FUNC:
    case GL_STENCIL_BACK_PASS_DEPTH_FAIL:
    case GL_STENCIL_BACK_PASS_DEPTH_PASS:
    case GL_STENCIL_BACK_REF:
    case GL_STENCIL_BACK_VALUE_MASK:
    case GL_STENCIL_BACK_WRITEMASK:
    case GL_STENCIL_BITS:
    case GL_STENCIL_CLEAR_VALUE:
    case GL_STENCIL_FAIL:
    case GL_STENCIL_FUNC:
    case GL_STENCIL_PASS_DEPTH_FAIL:
    case GL_STENCIL_PASS_DEPTH_PASS:
    case GL_STENCIL_REF:
    case GL_STENCIL_VALUE_MASK:
    case GL_STENCIL_WRITEMASK:
    case GL_SUBPIXEL_BITS:
    case GL_TEXTURE_BINDING_2D:
    case GL_TEXTURE_BINDING_CUBE_MAP:
    case GL_UNPACK_ALIGNMENT:
    case GL_VIEWPORT: return true;
    default: return false;
  }
}

// Colour indexes, edge flags, accumulation, feedback, the raster position's attributes and depth transfer: their calls
// are accepted, but nothing is kept of them.
bool is_desktop_state_not_kept(GLenum pname) {
  // The sixteen names have consecutive values, so a range is enough. GL_DRAW_BUFFER0 itself is
  // left out by the strict comparison and ends as false, while GL_DRAW_BUFFER1 to GL_DRAW_BUFFER15
  // give true.
  if (pname > GL_DRAW_BUFFER0 && pname <= GL_DRAW_BUFFER15) return true;  // beyond GL_MAX_DRAW_BUFFERS
  switch (pname) {
    case GL_CURRENT_INDEX:
    case GL_CURRENT_RASTER_COLOR:
    case GL_CURRENT_RASTER_SECONDARY_COLOR:
    case GL_CURRENT_RASTER_INDEX:
    case GL_CURRENT_RASTER_TEXTURE_COORDS:
    case GL_CURRENT_RASTER_POSITION:
    case GL_CURRENT_RASTER_POSITION_VALID:
    case GL_CURRENT_RASTER_DISTANCE:
    case GL_EDGE_FLAG:
    case GL_INDEX_ARRAY_TYPE:
    case GL_INDEX_ARRAY_STRIDE:
    case GL_INDEX_ARRAY_BUFFER_BINDING:
    case GL_EDGE_FLAG_ARRAY_STRIDE:
    case GL_EDGE_FLAG_ARRAY_BUFFER_BINDING:
    case GL_INDEX_CLEAR_VALUE:
    case GL_INDEX_WRITEMASK:
    case GL_ACCUM_CLEAR_VALUE:
    case GL_FEEDBACK_BUFFER_SIZE:
    case GL_FEEDBACK_BUFFER_TYPE:
    case GL_DEPTH_SCALE:
    case GL_DEPTH_BIAS:
    case GL_MAP_STENCIL: return true;
    default: return false;
  }
}

// The two arrays at the end are off, yet their strides and buffer bindings are in
// is_desktop_state_not_kept: whether they are enabled has an answer, their details have none.
bool is_desktop_switch_left_off(GLenum cap) {
  switch (cap) {
    case GL_POLYGON_SMOOTH:
    case GL_POLYGON_STIPPLE:
    case GL_POLYGON_OFFSET_POINT:
    case GL_POLYGON_OFFSET_LINE:
    case GL_INDEX_LOGIC_OP:
    case GL_VERTEX_PROGRAM_POINT_SIZE:
    case GL_VERTEX_PROGRAM_TWO_SIDE:
    case GL_EDGE_FLAG_ARRAY:
    case GL_INDEX_ARRAY: return true;
    default: return false;
  }
}

}  // namespace tarno
