/*
 * Allocates images that own gapless rows, copies pixels between views of different strides, and
 * finds the GLES alignment that fits a stride. copy_image joins the first two, so a copy with
 * pixels has no gaps, whatever the stride of its source. Sizes that do not fit and lack of memory
 * come back as an empty optional.
 */
#include "textures/image.h"

#include <cstring>
#include <new>

namespace tarno {

std::optional<image> image::allocate(int width, int height, pixel_encoding encoding) {
  const int pixel_size = pixel_bytes(encoding);
  if (pixel_size == 0 || width < 0 || height < 0) return std::nullopt;
  const std::uint64_t row_bytes = std::uint64_t{static_cast<unsigned>(width)} * static_cast<unsigned>(pixel_size);
  // Checked before the height comes in: with a row below 2^31 bytes, the product with any int
  // height stays below 2^62 and cannot wrap.
  if (row_bytes > max_image_bytes) return std::nullopt;
  const std::uint64_t size = row_bytes * static_cast<unsigned>(height);
  if (size > max_image_bytes) return std::nullopt;

  image result = without_pixels(width, height, encoding);
  result.row_stride_ = static_cast<std::size_t>(row_bytes);
  result.bytes_.reset(new (std::nothrow) std::uint8_t[static_cast<std::size_t>(size)]);
  if (!result.bytes_) return std::nullopt;
  return result;
}

image image::without_pixels(int width, int height, pixel_encoding encoding) {
  image result;
  result.width_ = width;
  result.height_ = height;
  result.encoding_ = encoding;
  return result;
}

void copy_pixels(const image_view& source, const image_span& destination) {
  const std::size_t row_bytes = source.row_bytes();
  // An empty image may have null pixels, which memcpy must not get even for zero bytes.
  if (row_bytes == 0 || source.height == 0) return;
  if (source.row_stride == row_bytes && destination.row_stride == row_bytes) {
    std::memcpy(destination.pixels, source.pixels, row_bytes * static_cast<std::size_t>(source.height));
    return;
  }
  for (int y = 0; y < source.height; ++y) std::memcpy(destination.row(y), source.row(y), row_bytes);
}

std::optional<image> copy_image(const image_view& source) {
  if (!source.pixels) return image::without_pixels(source.width, source.height, source.encoding);
  std::optional<image> copy = image::allocate(source.width, source.height, source.encoding);
  if (copy) copy_pixels(source, copy->span());
  return copy;
}

std::optional<int> row_alignment_of(const image_view& view) {
  if (!view.pixels || view.height <= 1) return 1;
  for (const int alignment : {1, 2, 4, 8}) {
    // Tried from the smallest up: 15 bytes of pixels at a stride of 16 fail with 1 and match with
    // 2.
    if (align_up(view.row_bytes(), alignment) == view.row_stride) return alignment;
  }
  return std::nullopt;
}

}  // namespace tarno
