#pragma once

#include "basic_types.h"

namespace tarno {

// glPixelStore: how images lie in the application's memory. A context has one for each direction.
struct pixel_store {
  int row_length = 0;  // in pixels; 0 is the image's width
  int skip_pixels = 0;
  int skip_rows = 0;
  int image_height = 0;  // only stored: a 3D image is cut to its first slice
  int alignment = 4;     // of rows: 1, 2, 4 or 8 bytes
  bool lsb_first = false;
};

// Rows without gaps: how the layer keeps its own images.
inline constexpr pixel_store tight_pixel_store{.alignment = 1};

// The maps that a colour index goes through, in the order of pixel_map_size.
enum index_map : int { map_i_to_i, map_i_to_r, map_i_to_g, map_i_to_b, map_i_to_a, index_map_count };

inline constexpr int pixel_map_capacity = 256;

// glPixelTransfer, glPixelZoom and glPixelMap.
struct pixel_transfer_state {
  vec4 pixel_scale{1, 1, 1, 1};
  vec4 pixel_bias{};
  std::array<float, 2> pixel_zoom{1, 1};
  int index_shift = 0;
  int index_offset = 0;
  bool map_color = false;                                          // only stored and reported
  std::array<int, index_map_count> pixel_map_size{1, 1, 1, 1, 1};  // powers of two up to pixel_map_capacity
  std::array<std::uint32_t, pixel_map_capacity> pixel_map_i_to_i{};
  std::array<std::uint8_t, pixel_map_capacity> pixel_map_i_to_r{};
  std::array<std::uint8_t, pixel_map_capacity> pixel_map_i_to_g{};
  std::array<std::uint8_t, pixel_map_capacity> pixel_map_i_to_b{};
  std::array<std::uint8_t, pixel_map_capacity> pixel_map_i_to_a{};
};

// Whether scale and bias would change a colour.
inline bool pixel_transfer_active(const pixel_transfer_state& transfer) {
  return transfer.pixel_scale != vec4{1, 1, 1, 1} || transfer.pixel_bias != vec4{};
}

}  // namespace tarno
