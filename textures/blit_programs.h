#pragma once

#include <optional>

#include "raster_state.h"

namespace tarno {

// Compiles and links the blit's two programs directly in GLES. A failure prints its reason and leaves nothing behind.
std::optional<blit_record> build_blit_programs();

}  // namespace tarno
