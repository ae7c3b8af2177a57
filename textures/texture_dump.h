#pragma once

#include "pixel_state.h"
#include "textures/image.h"

namespace tarno {

// For ZURUZ_TEXDUMP: writes /tmp/tex.<name>.ppm, row 0 first, and tells whether all of it was written.
bool dump_texture_ppm(const image_view& source, GLuint texture_name, const pixel_transfer_state& maps);

}  // namespace tarno
