// Bitmaps and images at the raster position.
#pragma once

#include "raster_state.h"

namespace tarno {

// Draws the bitmaps that wait in the raster buffer. Recording and the error state are left as they are.
void raster_flush();

// Draws at the raster position, after the bitmaps that wait.
void raster_draw_node(const raster_node& node);

// Adds to the raster buffer at the raster position, and advances that.
void raster_draw_bitmap(const recorded_bitmap& bitmap);

}  // namespace tarno
