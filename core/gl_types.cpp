/*
 * Two switches over GL type names, one giving sizes in bytes, the other the integer that
 * represents 1.0. Both end in 0 for a name they don't list, so a caller that divides by the result
 * must rule that out first.
 */
#include "core/gl_types.h"

#include <cstdio>
#include <limits>

#include "core/enum_names.h"

namespace tarno {

int gl_sizeof(GLenum type) {
  switch (type) {
    case GL_BYTE:
    case GL_UNSIGNED_BYTE:
    case GL_UNSIGNED_BYTE_3_3_2:
    case GL_UNSIGNED_BYTE_2_3_3_REV:
    // Formats rather than types from here on: they are counted as if each component were one byte,
    // which is why GL_LUMINANCE_ALPHA gives 2.
    case GL_COLOR_INDEX:
    case GL_DEPTH_COMPONENT:
    case GL_ALPHA:
    case GL_LUMINANCE: return 1;
    case GL_SHORT:
    case GL_UNSIGNED_SHORT:
    case GL_2_BYTES:
    case GL_UNSIGNED_SHORT_4_4_4_4:
    case GL_UNSIGNED_SHORT_4_4_4_4_REV:
    case GL_UNSIGNED_SHORT_5_5_5_1:
    case GL_UNSIGNED_SHORT_1_5_5_5_REV:
    case GL_UNSIGNED_SHORT_5_6_5:
    case GL_UNSIGNED_SHORT_5_6_5_REV:
    case GL_LUMINANCE_ALPHA: return 2;
    case GL_3_BYTES: return 3;
    case GL_INT:
    case GL_UNSIGNED_INT:
    case GL_FLOAT:
    case GL_FIXED:
    case GL_4_BYTES:
    case GL_UNSIGNED_INT_8_8_8_8:
    case GL_UNSIGNED_INT_8_8_8_8_REV:
    case GL_UNSIGNED_INT_10_10_10_2:
    case GL_UNSIGNED_INT_2_10_10_10_REV: return 4;
    case GL_DOUBLE: return 8;
    default: std::printf("ZURUZ: Unsupported pixel data type: %s\n", gl_enum_name(type)); return 0;
  }
}

std::uint32_t gl_max_value(GLenum type) {
  switch (type) {
    case GL_BYTE: return std::numeric_limits<GLbyte>::max();
    case GL_UNSIGNED_BYTE: return std::numeric_limits<GLubyte>::max();
    case GL_SHORT: return std::numeric_limits<GLshort>::max();
    case GL_UNSIGNED_SHORT: return std::numeric_limits<GLushort>::max();
    case GL_INT: return std::numeric_limits<GLint>::max();
    case GL_UNSIGNED_INT: return std::numeric_limits<GLuint>::max();
    // Fixed point has 16 fraction bits: 1.0 is 65536 and 0.5 is 32768.
    case GL_FIXED: return 1 << 16;
    // Floating-point components aren't scaled, so dividing by 1 leaves them unchanged.
    case GL_FLOAT:
    case GL_DOUBLE: return 1;
    default: std::printf("ZURUZ: unknown gl max value type: %s\n", gl_enum_name(type)); return 0;
  }
}

}  // namespace tarno
