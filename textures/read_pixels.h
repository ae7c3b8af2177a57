// Reading the framebuffer for the layer's own ends. Nothing here flushes, records or touches the error state.
#pragma once

#include "textures/blit.h"
#include "textures/image.h"

namespace tarno {

// From the framebuffer that GLES has bound, in an encoding that GLES can read. Pixels outside the framebuffer are
// zero. Nothing when memory runs out.
std::optional<image> gles_read_image(int x, int y, int width, int height, pixel_encoding encoding = rgba8);

// The same from the application's read framebuffer, as a copy or a blit takes it.
std::optional<image> read_framebuffer_image(int x, int y, int width, int height, pixel_encoding encoding = rgba8);

// The same, with the channels of an image of fewer than four given as this tells.
std::optional<image> read_framebuffer_image(int x, int y, int width, int height, pixel_encoding encoding,
                                            const color_mapping* (*mapping_of)(GLenum base_format));

}  // namespace tarno
