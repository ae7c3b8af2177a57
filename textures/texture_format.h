// The format and size in which GLES gets a desktop texture, under the configuration and the hardware's abilities.
#pragma once

#include <optional>

#include "fpe_codes.h"
#include "textures/pixel_format.h"

namespace tarno {

struct gles_internal_format {
  GLenum internal_format = GL_RGBA;  // what the texture reports from now on
  GLenum format_class = GL_RGBA;     // what it is uploaded as: see internal_format_upload
};

// `given` is the encoding of the application's pixels.
gles_internal_format internal_format_to_gles(GLenum internal_format, pixel_encoding given);

pixel_encoding internal_format_upload(GLenum format_class);

// The components that a texture of this internal format has, as a base format: GL_ALPHA, GL_LUMINANCE,
// GL_LUMINANCE_ALPHA, GL_INTENSITY, GL_RGB, GL_RGBA or GL_DEPTH_COMPONENT. Nothing for a format that no texture takes.
std::optional<GLenum> known_base_format(GLenum internal_format);

// The same, where a format that the layer doesn't know has all four colours, as such a texture is held: one that
// GLES took as it came.
GLenum base_format_of(GLenum internal_format);

// How the texture environment reads a texture: by the base of the internal format that the application gave.
texture_format_code fpe_format_of(GLenum internal_format);

// How many times a ZURUZ_SHRINK mode halves a texture, judged by the size at level 0 that this level implies. Neither
// the size nor the level may be negative.
int shrink_level(int mode, int width, int height, int level);

// The smallest power of two that is not below n, and 0 for 0 or less. It stops at 2^30, the largest that an int holds.
int npot(int n);

}  // namespace tarno
