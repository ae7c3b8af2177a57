// Images in memory: views of somebody else's pixels, and images that own theirs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

#include "textures/pixel_format.h"

namespace tarno {

// No image spans more, so that its size fits a GLint and arithmetic on its offsets is safe on 32-bit machines.
inline constexpr std::size_t max_image_bytes = std::numeric_limits<GLint>::max();

constexpr std::uint64_t align_up(std::uint64_t bytes, int alignment) {
  const auto step = static_cast<std::uint64_t>(alignment);
  return (bytes + step - 1) / step * step;
}

// Rows of pixels at any address, aligned or not. Only the pixels belong to it: the gaps between rows are never read or
// written, and nothing follows the last row. With null `pixels` it is just a size, as in an upload without data.
template <class Byte>
struct basic_image_view {
  Byte* pixels = nullptr;
  int width = 0;
  int height = 0;
  pixel_encoding encoding{};
  std::size_t row_stride = 0;  // in bytes

  std::size_t pixel_size() const { return static_cast<std::size_t>(pixel_bytes(encoding)); }
  std::size_t row_bytes() const { return pixel_size() * static_cast<std::size_t>(width); }
  Byte* row(int y) const { return pixels + row_stride * static_cast<std::size_t>(y); }

  // A rectangle, which must lie inside.
  basic_image_view part(int x, int y, int part_width, int part_height) const {
    return {row(y) + pixel_size() * static_cast<std::size_t>(x), part_width, part_height, encoding, row_stride};
  }

  operator basic_image_view<const std::uint8_t>() const { return {pixels, width, height, encoding, row_stride}; }
};

using image_view = basic_image_view<const std::uint8_t>;
using image_span = basic_image_view<std::uint8_t>;  // writable

// Owns its pixels, in rows without gaps. Moving it leaves the pixels, and so every view of them, in place.
class image {
 public:
  image() = default;

  // The pixels are not initialised. Nothing for a negative or overflowing size, an unsupported encoding, or no memory.
  static std::optional<image> allocate(int width, int height, pixel_encoding encoding);

  // A size that has no pixels.
  static image without_pixels(int width, int height, pixel_encoding encoding);

  image_view view() const { return {bytes_.get(), width_, height_, encoding_, row_stride_}; }
  image_span span() { return {bytes_.get(), width_, height_, encoding_, row_stride_}; }

 private:
  std::unique_ptr<std::uint8_t[]> bytes_;
  int width_ = 0;
  int height_ = 0;
  pixel_encoding encoding_;
  std::size_t row_stride_ = 0;
};

// Both have the same size and pixel size.
void copy_pixels(const image_view& source, const image_span& destination);

// Nothing when memory runs out. A view without pixels gives an image without.
std::optional<image> copy_image(const image_view& source);

// GLES has no row length, only an alignment. This is the smallest under which it steps through the rows as they lie;
// when there is none, the image must be copied first.
std::optional<int> row_alignment_of(const image_view& view);

}  // namespace tarno
