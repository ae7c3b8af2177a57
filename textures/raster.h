// Bitmaps and images at the raster position.
#pragma once

#include "draw_list.h"
#include "raster_state.h"

namespace tarno {

// The recording rule of the raster position, the pixel zoom and the pixel transfer. True: the call is done.
bool record_raster_op(raster_operation operation, const vec3& values, GLenum pname = 0);

// Draws the bitmaps that wait in the raster buffer. Recording and the error state are left as they are.
void raster_flush();

// Draws at the raster position, after the bitmaps that wait.
void raster_draw_node(const raster_node& node);

// Adds to the raster buffer at the raster position, and advances that.
void raster_draw_bitmap(const recorded_bitmap& bitmap);

}  // namespace tarno
