// Frames of the test surface, and their comparison.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tarno {

inline constexpr int frame_size = 128;

using rgba = std::array<int, 4>;  // 0 to 255

struct picture {
  int width = frame_size;
  int height = frame_size;
  std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(std::size_t{4} * width * height);  // bottom row first

  rgba at(int x, int y) const;
  bool is_one_color() const;
  // Writes pictures/NAME.png in the build directory, and gives its path.
  std::string save(const std::string& name) const;
};

// Whether no channel differs by more than shaders of medium precision explain.
testing::AssertionResult same_color(const rgba& actual, const rgba& expected);

// The same colour in every pixel, but for a few where an edge fell on the neighbouring pixel.
testing::AssertionResult same_picture(const picture& actual, const picture& expected);

}  // namespace tarno
