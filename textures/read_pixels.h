// Reading the framebuffer for the layer's own ends. Nothing here flushes, records or touches the error state.
#pragma once

#include "textures/image.h"

namespace tarno {

// From the framebuffer that GLES has bound, in an encoding that GLES can read. Pixels outside the framebuffer are
// zero. Nothing when memory runs out.
std::optional<image> gles_read_image(int x, int y, int width, int height, pixel_encoding encoding = rgba8);

// The same from the application's read framebuffer.
std::optional<image> read_framebuffer_image(int x, int y, int width, int height, pixel_encoding encoding = rgba8);

}  // namespace tarno
