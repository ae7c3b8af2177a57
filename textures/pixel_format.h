// What a GL format and type say about one pixel.
#pragma once

#include <tarno/gl.h>

#include <bit>

namespace tarno {

struct pixel_encoding {
  GLenum format = GL_RGBA;
  GLenum type = GL_UNSIGNED_BYTE;

  bool operator==(const pixel_encoding&) const = default;
};

inline constexpr pixel_encoding rgba8{GL_RGBA, GL_UNSIGNED_BYTE};
inline constexpr pixel_encoding bgra8{GL_BGRA, GL_UNSIGNED_BYTE};
inline constexpr pixel_encoding rgb8{GL_RGB, GL_UNSIGNED_BYTE};
inline constexpr pixel_encoding rgb565{GL_RGB, GL_UNSIGNED_SHORT_5_6_5};
inline constexpr pixel_encoding rgba4444{GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4};
inline constexpr pixel_encoding rgba5551{GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1};

// Packed types are words in host byte order, so one of the two 8-8-8-8 types lies in memory as GL_UNSIGNED_BYTE does.
inline constexpr bool little_endian_host = std::endian::native == std::endian::little;
inline constexpr GLenum type_8888_as_bytes = little_endian_host ? GL_UNSIGNED_INT_8_8_8_8_REV : GL_UNSIGNED_INT_8_8_8_8;
inline constexpr GLenum type_8888_swapped = little_endian_host ? GL_UNSIGNED_INT_8_8_8_8 : GL_UNSIGNED_INT_8_8_8_8_REV;

// The component of a pixel that holds each channel, or -1. The luminance formats have three channels in one.
struct pixel_layout {
  GLenum format = 0;  // 0 for an unknown format
  int red = 0;
  int green = 0;
  int blue = 0;
  int alpha = 0;
};

// An unknown format prints a message and gives the layout of format 0.
pixel_layout pixel_layout_of(GLenum format);

// Bytes per pixel. An unsupported format or type prints a message and gives 0.
int pixel_bytes(pixel_encoding encoding);

// The same for what an application passes: the enumerants that gl_sizeof knows but that are no pixel types are refused.
int pixel_sizeof(pixel_encoding encoding);

// Whether a packed type has the components of the format: those of three are GL_RGB alone. Any other type fits any
// format.
bool type_fits_format(pixel_encoding encoding);

bool format_has_alpha(GLenum format);

}  // namespace tarno
