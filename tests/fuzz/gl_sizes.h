// How much memory GL defines for an argument. Worked out apart from the layer's own arithmetic, which it checks.
#pragma once

#include <algorithm>
#include <cstring>

#include "pixel_state.h"

namespace tarno {

// Works out how many bytes or values a GL argument covers, from its enumerants and the pixel store
// state. Sizes build on each other: a component's bytes give a pixel's, and those give an image's
// with its row alignment and skips. An unknown type or format gives zero, which carries through to
// a zero-sized image. An unknown parameter name counts as one value instead. The functions keep no
// state, so callers must pass the pixel store that is current when the GL call is made.
constexpr bool is_one_of(GLenum value, std::initializer_list<GLenum> values) {
  return std::ranges::find(values, value) != values.end();
}

// Zero, here and below, for what GL refuses.
constexpr std::size_t component_bytes(GLenum type) {
  if (is_one_of(type, {GL_BYTE, GL_UNSIGNED_BYTE})) return 1;
  if (is_one_of(type, {GL_SHORT, GL_UNSIGNED_SHORT, GL_HALF_FLOAT, GL_2_BYTES})) return 2;
  if (is_one_of(type, {GL_INT, GL_UNSIGNED_INT, GL_FLOAT, GL_FIXED, GL_4_BYTES})) return 4;
  return type == GL_DOUBLE ? 8 : type == GL_3_BYTES ? 3 : 0;
}

constexpr std::size_t pixel_bytes(GLenum format, GLenum type) {
  // A packed type holds a whole pixel, so the format does not matter. These must be tested first,
  // since `component_bytes` gives 0 for them.
  if (is_one_of(type, {GL_UNSIGNED_BYTE_3_3_2, GL_UNSIGNED_BYTE_2_3_3_REV})) return 1;
  if (is_one_of(type, {GL_UNSIGNED_SHORT_5_6_5, GL_UNSIGNED_SHORT_5_6_5_REV, GL_UNSIGNED_SHORT_4_4_4_4,
                       GL_UNSIGNED_SHORT_4_4_4_4_REV, GL_UNSIGNED_SHORT_5_5_5_1, GL_UNSIGNED_SHORT_1_5_5_5_REV})) {
    return 2;
  }
  if (is_one_of(type, {GL_UNSIGNED_INT_8_8_8_8, GL_UNSIGNED_INT_8_8_8_8_REV, GL_UNSIGNED_INT_10_10_10_2,
                       GL_UNSIGNED_INT_2_10_10_10_REV, GL_UNSIGNED_INT_24_8})) {
    return 4;
  }
  if (is_one_of(format, {GL_RGBA, GL_BGRA})) return 4 * component_bytes(type);
  if (is_one_of(format, {GL_RGB, GL_BGR})) return 3 * component_bytes(type);
  if (is_one_of(format, {GL_LUMINANCE_ALPHA, GL_RG, GL_DEPTH_STENCIL})) return 2 * component_bytes(type);
  // The range also spans GL_RGB and GL_RGBA, which have returned above by now; what is left in it
  // has one component.
  const bool single = (format >= GL_COLOR_INDEX && format <= GL_LUMINANCE) || format == GL_INTENSITY;
  return single ? component_bytes(type) : 0;
}

// The defaults let a caller give just width and height, or width alone.
struct image_size {
  int width = 0;
  int height = 1;
  int depth = 1;
};

// Up to the last pixel, with no padding after it.
constexpr std::size_t image_bytes(const pixel_store& store, image_size size, GLenum format, GLenum type) {
  using wide = __uint128_t;
  // A bitmap has one bit per pixel whatever its format, so rows are counted in bits and rounded up
  // to bytes.
  const wide bits = type == GL_BITMAP ? 1 : 8 * pixel_bytes(format, type);
  // This has to come before the sums, where a negative side would turn into a huge unsigned
  // number.
  if (std::min({size.width, size.height, size.depth}) <= 0) return 0;
  const wide row = (bits * (store.row_length != 0 ? store.row_length : size.width) + 7) / 8;
  // Rounded up to the alignment: 5 pixels of 3 bytes are 15, which alignment 4 makes 16.
  const wide stride = (row + store.alignment - 1) / store.alignment * store.alignment;
  const wide slice_rows = store.image_height != 0 ? store.image_height : size.height;
  // Rows of earlier slices, skipped rows, and those of the last slice except its last, all at full
  // stride.
  const wide rows_before_last = slice_rows * (size.depth - 1) + store.skip_rows + (size.height - 1);
  // The last row ends with its last pixel. Three rows of the 15-byte example take 2 * 16 + 15 = 47
  // bytes, not 48.
  const wide last_row = (bits * store.skip_pixels + bits * size.width + 7) / 8;
  // 128 bits hold the product of hostile sizes without wrapping. What does not fit a size_t
  // becomes SIZE_MAX, which is above the limit for arguments, so such a call is dropped.
  return std::min<wide>(stride * rows_before_last + last_row, SIZE_MAX);
}

inline GLuint index_at(const void* indices, GLenum type, std::size_t i) {
  const auto read = [&](auto index) {
    // Copied bytewise, since an offset into a buffer need not be aligned for the type.
    std::memcpy(&index, static_cast<const std::byte*>(indices) + i * sizeof index, sizeof index);
    return index;
  };
  return type == GL_UNSIGNED_BYTE ? read(GLubyte{}) : type == GL_UNSIGNED_SHORT ? read(GLushort{}) : read(GLuint{});
}

// How many values a parameter or a query has.
constexpr int value_count(GLenum pname) {
  if ((pname >= GL_MODELVIEW_MATRIX && pname <= GL_TEXTURE_MATRIX) || pname == GL_COLOR_MATRIX ||
      (pname >= GL_TRANSPOSE_MODELVIEW_MATRIX && pname <= GL_TRANSPOSE_COLOR_MATRIX) ||
      pname == GL_COMPRESSED_TEXTURE_FORMATS) {
    // The list of compressed formats is no matrix; its length depends on the implementation, and
    // it gets the same room here.
    return 16;
  }
  if (is_one_of(pname, {GL_AMBIENT,
                        GL_DIFFUSE,
                        GL_SPECULAR,
                        GL_EMISSION,
                        GL_AMBIENT_AND_DIFFUSE,
                        GL_POSITION,
                        GL_LIGHT_MODEL_AMBIENT,
                        GL_FOG_COLOR,
                        GL_TEXTURE_ENV_COLOR,
                        GL_TEXTURE_BORDER_COLOR,
                        GL_OBJECT_PLANE,
                        GL_EYE_PLANE,
                        GL_VIEWPORT,
                        GL_SCISSOR_BOX,
                        GL_COLOR_WRITEMASK,
                        GL_COLOR_CLEAR_VALUE,
                        GL_BLEND_COLOR,
                        GL_CURRENT_COLOR,
                        GL_CURRENT_SECONDARY_COLOR,
                        GL_CURRENT_TEXTURE_COORDS,
                        GL_CURRENT_RASTER_POSITION,
                        GL_CURRENT_RASTER_COLOR,
                        GL_CURRENT_VERTEX_ATTRIB,
                        GL_MAP2_GRID_DOMAIN,
                        GL_ACCUM_CLEAR_VALUE})) {
    return 4;
  }
  if (is_one_of(pname, {GL_SPOT_DIRECTION, GL_COLOR_INDEXES, GL_POINT_DISTANCE_ATTENUATION, GL_CURRENT_NORMAL}))
    return 3;
  // One value is also the answer for a call without enumerants, whose last one is 0.
  return is_one_of(pname, {GL_DEPTH_RANGE, GL_POLYGON_MODE, GL_MAX_VIEWPORT_DIMS, GL_POINT_SIZE_RANGE,
                           GL_LINE_WIDTH_RANGE, GL_ALIASED_POINT_SIZE_RANGE, GL_ALIASED_LINE_WIDTH_RANGE,
                           GL_MAP1_GRID_DOMAIN, GL_MAP2_GRID_SEGMENTS})
             ? 2
             : 1;
}

}  // namespace tarno
