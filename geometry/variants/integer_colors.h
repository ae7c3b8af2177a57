// Colours in integer parameters: the upper half of the word is the value, and 32767 there stands for 1.0.
#pragma once

#include "basic_types.h"

namespace tarno {

inline constexpr int integer_color_shift = 16;
inline constexpr float integer_color_one = 32767;

constexpr float color_from_integer(GLint value) {
  return static_cast<float>(value >> integer_color_shift) / integer_color_one;
}

// A colour beyond 1.0 saturates.
constexpr GLint integer_from_color(float value) {
  return truncate_to<GLshort>(value * integer_color_one) * (1 << integer_color_shift);
}

}  // namespace tarno
