// Images and parameters on their way to the texture that is bound in GLES, and the layer's own textures.
// The application's pixel-store state and unpack buffer play no part. Nothing here flushes, records or touches the
// error state, and the pixels must be in an encoding that GLES takes.
#pragma once

#include "textures/image.h"
#include "textures/texture_objects.h"

namespace tarno {

// Allocates a level of `width` by `height`, with the pixels, if there are any, in its corner.
void gles_tex_image(GLenum gles_target, int level, int width, int height, const image_view& pixels);

void gles_tex_sub_image(GLenum gles_target, int level, int x, int y, const image_view& pixels);

void gles_tex_parameter(GLenum gles_target, GLenum pname, GLint value);

// Notes that level 0 is an image of `width` by `height` in a GLES texture of `nwidth` by `nheight`.
void set_base_size(texture_object& texture, int width, int height, int nwidth, int nheight);

// A 2D texture outside texture_map, with nearest filtering, made as by gles_tex_image and left bound as by
// bind_gles_texture. It can be put into bound_texture, and ends with delete_gles_texture.
texture_object create_private_texture(int width, int height, const image_view& pixels, GLenum wrap);

}  // namespace tarno
