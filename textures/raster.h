// Bitmaps and images at the raster position.
#pragma once

#include "raster_state.h"

namespace tarno {

// Draws the bitmaps that wait in the raster buffer. Recording and the error state are left as they are.
void raster_flush();

// These draw at the raster position and advance it.
void raster_draw_node(const raster_node& node);
void raster_draw_bitmap(const recorded_bitmap& bitmap);

}  // namespace tarno
