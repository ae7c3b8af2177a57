// The raster position, what glBitmap and glDrawPixels keep, and the viewport that they work in.
#pragma once

#include <memory>
#include <vector>

#include "basic_types.h"

namespace tarno {

// A glDrawPixels image, baked into a texture that goes with the node.
struct raster_node {};

struct recorded_bitmap {
  GLsizei width = 0;
  GLsizei height = 0;
  float xorig = 0;
  float yorig = 0;
  float xmove = 0;
  float ymove = 0;
  std::shared_ptr<const GLubyte[]> bits{};  // rows of whole bytes, the leftmost pixel in the highest bit
};

using bitmap_list = std::vector<recorded_bitmap>;

struct raster_state {
  // In pixels from the viewport's corner.
  float raster_x = 0;
  float raster_y = 0;
  float raster_z = 0;
  bool raster_dirty = false;  // bitmaps wait to be drawn
};

struct viewport_state {
  GLint viewport_x = 0;
  GLint viewport_y = 0;
  GLsizei viewport_width = 0;
  GLsizei viewport_height = 0;
};

}  // namespace tarno
