// The cores of glTexImage2D and glTexSubImage2D, for pixels that have been found already.
// They act at once on the active unit's texture, so the caller flushes first, and they record the outcome.
#pragma once

#include "textures/image.h"
#include "textures/texture_objects.h"

namespace tarno {

// What the last upload to a proxy target found. A side that is too long is 0.
inline constinit int proxy_width = 0;
inline constinit int proxy_height = 0;
inline constinit GLenum proxy_format = 0;

// Of a 3D image only the first slice is kept. Without one there are no rows, and a negative size stays negative.
constexpr int first_slice_height(int height, int depth) { return depth > 0 || height < 0 ? height : depth; }

// Whether the upload would be taken, for a caller that must fetch the pixels first. A refusal records its error.
bool check_tex_image(GLenum target, int level, int width, int height);
bool check_tex_sub_image(GLenum target, int level, int x, int y, int width, int height);

// A view without pixels only allocates the level. The target is no proxy. False: the texture got no new image.
bool tex_image(GLenum target, int level, GLenum internal_format, const image_view& source);

// For a checked image that the caller hands to GLES as it is: binds the texture there, and notes the level.
texture_object& record_direct_image(GLenum target, int level, int width, int height, GLenum format);

void tex_sub_image(GLenum target, int level, int x, int y, const image_view& source);

}  // namespace tarno
