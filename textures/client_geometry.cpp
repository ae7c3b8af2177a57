/*
 * Works out which bytes of the application's memory an image or a bitmap covers. Both kinds share
 * extent_of, which counts in bits, and the results hold offsets rather than addresses. A caller
 * can therefore check bytes_needed against a buffer before view or span joins the layout to a
 * pointer.
 */
#include "textures/client_geometry.h"

namespace tarno {
namespace {

constexpr std::uint64_t bytes_for(std::uint64_t bits) { return (bits + 7) / 8; }

// Counts in bits, which serves bitmaps and images alike. An int times a pixel's bits is far from overflowing 64 bits,
// and the stride is checked before it is multiplied.
std::optional<client_extent> extent_of(const pixel_store& store, int width, int height, int pixel_bits) {
  if (std::min({width, height, store.row_length, store.skip_pixels, store.skip_rows}) < 0) return std::nullopt;
  if (width == 0 || height == 0) return client_extent{width, height};

  const auto bits_of = [&](int pixels) { return static_cast<std::uint64_t>(std::int64_t{pixels} * pixel_bits); };
  const int row_length = store.row_length > 0 ? store.row_length : width;
  const std::uint64_t stride = align_up(bytes_for(bits_of(row_length)), store.alignment);
  if (stride > max_image_bytes) return std::nullopt;

  const std::uint64_t first_row = stride * static_cast<unsigned>(store.skip_rows);
  const std::uint64_t last_row = first_row + stride * static_cast<unsigned>(height - 1);
  const std::uint64_t first = first_row + bits_of(store.skip_pixels) / 8;
  const std::uint64_t end = last_row + bytes_for(bits_of(store.skip_pixels) + bits_of(width));
  if (end > max_image_bytes) return std::nullopt;
  return client_extent{width, height, static_cast<std::size_t>(first), static_cast<std::size_t>(stride),
                       static_cast<std::size_t>(end)};
}

template <class Byte, class Void>
Byte* first_pixel(Void* base, const client_extent& extent) {
  // Null has to stay null: with skipped rows added it would look like a real address to callers
  // that test for missing pixels.
  return base ? static_cast<Byte*>(base) + extent.first_byte : nullptr;
}

}  // namespace

image_view client_image::view(const void* base) const {
  return {first_pixel<const std::uint8_t>(base, *this), width, height, encoding, row_stride};
}

image_span client_image::span(void* base) const {
  return {first_pixel<std::uint8_t>(base, *this), width, height, encoding, row_stride};
}

std::optional<client_image> client_image_of(const pixel_store& store, int width, int height, pixel_encoding encoding) {
  const int pixel_size = pixel_sizeof(encoding);
  if (pixel_size == 0) return std::nullopt;
  const std::optional<client_extent> extent = extent_of(store, width, height, pixel_size * 8);
  if (!extent) return std::nullopt;
  return client_image{*extent, encoding};
}

std::size_t bitmap_view::size_in_bytes() const {
  if (width == 0 || height == 0) return 0;
  // With first_bit 6 and width 12 the last row ends at bit 18, so it takes 3 bytes; three rows at
  // a stride of 4 give 8 + 3 = 11.
  const auto last_row_bytes = static_cast<std::size_t>(bytes_for(first_bit + static_cast<unsigned>(width)));
  return row_stride * static_cast<std::size_t>(height - 1) + last_row_bytes;
}

bitmap_view client_bitmap::view(const void* base) const {
  return {first_pixel<const std::uint8_t>(base, *this), width, height, row_stride, first_bit, lsb_first};
}

std::optional<client_bitmap> client_bitmap_of(const pixel_store& store, int width, int height) {
  const std::optional<client_extent> extent = extent_of(store, width, height, 1);
  if (!extent) return std::nullopt;
  // The whole bytes skipped are already in first_byte. Of 10 skipped pixels, 8 are counted there
  // as one byte and 2 remain here.
  return client_bitmap{*extent, static_cast<unsigned>(store.skip_pixels) % 8, store.lsb_first};
}

}  // namespace tarno
