// Integer loops for the common conversions. Fields shrink by dropping low bits and grow by shifting left.
#pragma once

#include <cstddef>
#include <cstdint>

#include "textures/pixel_convert.h"

namespace tarno {

// The two rows must not overlap.
using row_converter = void (*)(const std::uint8_t* source, std::uint8_t* destination, std::size_t width);

// Null when the pair has none.
row_converter find_fast_path(pixel_encoding from, pixel_encoding to, luminance_rule luminance = luminance_rule::red);

}  // namespace tarno
