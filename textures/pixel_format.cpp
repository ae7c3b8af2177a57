/*
 * Works out from a format and type how many bytes a pixel takes, which component holds each
 * channel and whether the two go together. A size is the component count times the size of the
 * type, or the type alone where one value packs the whole pixel. Failed lookups print a message
 * and return a zero that callers have to test for.
 */
#include "textures/pixel_format.h"

#include <cstdio>

#include "core/enum_names.h"
#include "core/gl_types.h"

namespace tarno {
namespace {

constexpr pixel_layout layouts[] = {
    {GL_R, 0, -1, -1, -1},
    {GL_RED, 0, -1, -1, -1},
    {GL_RG, 0, 1, -1, -1},
    {GL_RGBA, 0, 1, 2, 3},
    {GL_RGB, 0, 1, 2, -1},
    {GL_BGRA, 2, 1, 0, 3},
    {GL_BGR, 2, 1, 0, -1},
    {GL_LUMINANCE_ALPHA, 0, 0, 0, 1},
    {GL_LUMINANCE, 0, 0, 0, -1},
    {GL_ALPHA, -1, -1, -1, 0},
    {GL_DEPTH_COMPONENT, 0, -1, -1, -1},
    {GL_COLOR_INDEX, 0, 1, 2, 3},  // of the colour that an index maps to
};

// Counts what is stored: a colour index is one component here, though its layout has the four of
// the mapped colour.
int component_count(GLenum format) {
  switch (format) {
    case GL_COLOR_INDEX:
    case GL_DEPTH_COMPONENT:
    case GL_RED:
    case GL_ALPHA:
    case GL_LUMINANCE: return 1;
    case GL_LUMINANCE_ALPHA:
    case GL_RG: return 2;
    case GL_RGB:
    case GL_RGB8:
    case GL_BGR: return 3;
    case GL_RGBA:
    case GL_RGBA8:
    case GL_BGRA: return 4;
    default: std::printf("ZURUZ: unsupported pixel format %s\n", gl_enum_name(format)); return 0;
  }
}

// Whether one value of the type holds a whole pixel.
bool is_packed(GLenum type) {
  // Relies on the numeric order of the GL enumerants, in which each group of packed types is
  // contiguous.
  return (type >= GL_UNSIGNED_BYTE_3_3_2 && type <= GL_UNSIGNED_INT_10_10_10_2) ||
         (type >= GL_UNSIGNED_BYTE_2_3_3_REV && type <= GL_UNSIGNED_INT_2_10_10_10_REV) ||
         (type >= GL_2_BYTES && type <= GL_4_BYTES);
}

}  // namespace

pixel_layout pixel_layout_of(GLenum format) {
  for (const pixel_layout& layout : layouts) {
    if (layout.format == format) return layout;
  }
  std::printf("ZURUZ: unknown pixel format %s\n", gl_enum_name(format));
  // The empty layout has component 0 for each channel, not -1, so only its format tells that the
  // lookup failed.
  return {};
}

int pixel_bytes(pixel_encoding encoding) {
  const int components = component_count(encoding.format);
  if (components == 0) return 0;
  // GL_RGBA takes 4 * 2 = 8 bytes as GL_UNSIGNED_SHORT but 2 as GL_UNSIGNED_SHORT_4_4_4_4.
  return (is_packed(encoding.type) ? 1 : components) * gl_sizeof(encoding.type);
}

int pixel_sizeof(pixel_encoding encoding) {
  const int size = pixel_bytes(encoding);
  if (size == 0 || is_packed(encoding.type) || (encoding.type >= GL_BYTE && encoding.type <= GL_DOUBLE)) return size;
  std::printf("ZURUZ: Unsupported pixel data type: %s\n", gl_enum_name(encoding.type));
  return 0;
}

bool type_fits_format(pixel_encoding encoding) {
  switch (encoding.type) {
    case GL_UNSIGNED_BYTE_3_3_2:
    case GL_UNSIGNED_BYTE_2_3_3_REV:
    case GL_UNSIGNED_SHORT_5_6_5:
    // GL_BGR is refused as well, although it has three components.
    case GL_UNSIGNED_SHORT_5_6_5_REV: return encoding.format == GL_RGB;
    case GL_UNSIGNED_SHORT_4_4_4_4:
    case GL_UNSIGNED_SHORT_4_4_4_4_REV:
    case GL_UNSIGNED_SHORT_5_5_5_1:
    case GL_UNSIGNED_SHORT_1_5_5_5_REV:
    case GL_UNSIGNED_INT_8_8_8_8:
    case GL_UNSIGNED_INT_8_8_8_8_REV:
    case GL_UNSIGNED_INT_10_10_10_2:
    case GL_UNSIGNED_INT_2_10_10_10_REV: return component_count(encoding.format) == 4;
    default: return true;
  }
}

bool format_has_alpha(GLenum format) {
  switch (format) {
    case GL_RGB:
    case GL_BGR:
    case GL_RGB8:
    case GL_LUMINANCE:
    case GL_RED:
    case GL_RG:
    case GL_DEPTH_COMPONENT: return false;
    default: return true;
  }
}

}  // namespace tarno
