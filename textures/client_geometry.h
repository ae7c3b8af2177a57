// Where an image lies in the application's memory. Every upload and read-back finds its pixels through this.
#pragma once

#include "pixel_state.h"
#include "textures/image.h"

namespace tarno {

// The bytes that GL defines, counted from the application's pointer. None of the numbers exceeds max_image_bytes.
struct client_extent {
  int width = 0;
  int height = 0;
  std::size_t first_byte = 0;    // after the skipped rows and pixels
  std::size_t row_stride = 0;    // under the row length and the alignment
  std::size_t bytes_needed = 0;  // up to the last pixel, with no padding after it; 0 for an empty image
};

struct client_image : client_extent {
  pixel_encoding encoding;

  // `base` is the application's pointer, or the address in the pixel buffer. Null gives a view without pixels.
  image_view view(const void* base) const;
  image_span span(void* base) const;
};

// Nothing for a negative size or one that overflows (GL_INVALID_VALUE), and for an encoding that pixel_sizeof refuses:
// ask pixel_convertible first to tell the two apart.
std::optional<client_image> client_image_of(const pixel_store& store, int width, int height, pixel_encoding encoding);

// Rows of one bit per pixel.
struct bitmap_view {
  const std::uint8_t* bits = nullptr;
  int width = 0;
  int height = 0;
  std::size_t row_stride = 0;
  unsigned first_bit = 0;  // how many pixels of each row's first byte are skipped
  bool lsb_first = false;

  bool is_set(int x, int y) const {
    const unsigned bit = first_bit + static_cast<unsigned>(x);
    const unsigned byte = bits[row_stride * static_cast<std::size_t>(y) + bit / 8];
    return (byte >> (lsb_first ? bit % 8 : 7 - bit % 8) & 1) != 0;
  }

  // From `bits` to the last pixel. A copy of these bytes can take the place of `bits`.
  std::size_t size_in_bytes() const;
};

struct client_bitmap : client_extent {
  unsigned first_bit = 0;
  bool lsb_first = false;

  bitmap_view view(const void* base) const;
};

// Nothing for a negative size or one that overflows.
std::optional<client_bitmap> client_bitmap_of(const pixel_store& store, int width, int height);

}  // namespace tarno
