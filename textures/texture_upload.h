// The cores of glTexImage2D and glTexSubImage2D, for pixels that have been found already.
// They act at once on the active unit's texture, so the caller flushes first, and they record the outcome.
#pragma once

#include "textures/image.h"
#include "textures/texture_objects.h"

namespace tarno {

// Whether the upload would be taken, for a caller that must fetch the pixels first. A refusal records its error.
bool check_tex_image(GLenum target, int level, int width, int height);
bool check_tex_sub_image(GLenum target, int level, int x, int y, int width, int height);

// A view without pixels only allocates the level. The target is no proxy.
void tex_image(GLenum target, int level, GLenum internal_format, const image_view& pixels);

void tex_sub_image(GLenum target, int level, int x, int y, const image_view& pixels);

}  // namespace tarno
