/*
 * Checks how client memory is laid out under a pixel store: where the first pixel lies, how far
 * apart rows are and how many bytes must be there. Tables of sizes go through client_image_of and
 * client_bitmap_of, whose results are then pointed at real memory through view.
 */
#include "textures/client_geometry.h"

#include <climits>

#include "tests/textures/image_bytes.h"

namespace tarno {
namespace {

// The last row counts without padding: with a row length of 5, 15 bytes round up to a stride of
// 16, the first pixel is at 2 * 16 + 3 = 35, and 35 + 2 * 16 + 6 = 73 bytes are needed.
TEST(client_geometry, rows_are_aligned_and_the_last_is_not_padded) {
  const struct {
    pixel_store store;
    int width, height;
    pixel_encoding encoding;
    std::size_t first_byte, row_stride, bytes_needed;
    std::optional<int> alignment_for_gles;
  } cases[] = {
      {{}, 3, 2, rgb8, 0, 12, 21, 4},
      {tight_pixel_store, 3, 2, rgb8, 0, 9, 18, 1},
      {{.alignment = 8}, 1, 3, rgb565, 0, 8, 18, 8},
      {{.row_length = 5, .skip_pixels = 1, .skip_rows = 2}, 2, 3, rgb8, 35, 16, 73, std::nullopt},
      {{.row_length = 1}, 3, 2, rgba8, 0, 4, 16, std::nullopt},
      {{.skip_rows = INT_MAX}, 0, 9, rgba8, 0, 0, 0, 1},
  };
  const byte_vector memory(80);
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    const std::optional<client_image> found = client_image_of(c.store, c.width, c.height, c.encoding);
    ASSERT_TRUE(found);
    const image_view view = found->view(memory.data());
    EXPECT_EQ(view.pixels, &memory[c.first_byte]);
    EXPECT_EQ(view.row_stride, c.row_stride);
    EXPECT_EQ(found->bytes_needed, c.bytes_needed);
    EXPECT_EQ(row_alignment_of(view), c.alignment_for_gles);
    EXPECT_EQ(found->view(nullptr).pixels, nullptr);
  }
}

TEST(client_geometry, negative_and_overflowing_sizes_are_refused) {
  for (const auto& [width, height] : {std::pair{-1, 1}, {0, -1}, {32768, 32768}, {1 << 30, 1}, {INT_MAX, INT_MAX}}) {
    EXPECT_FALSE(client_image_of({}, width, height, rgba8)) << width << "x" << height;
    EXPECT_FALSE(image::allocate(width, height, rgba8)) << width << "x" << height;
  }
  EXPECT_FALSE(client_image_of({.row_length = 1 << 30}, 1, 2, rgba8));
  EXPECT_FALSE(client_image_of({.skip_pixels = 1 << 30}, 1, 1, rgba8));
  EXPECT_FALSE(client_image_of({.skip_rows = 1 << 30}, 1, 1, rgba8));
  // Rows of 2^29 * 32 bytes, skipped 2^30 times, come to 2^64, which would wrap to 0 in 64 bits.
  EXPECT_FALSE(client_image_of({.row_length = 1 << 29, .skip_rows = 1 << 30}, 1, 1, {GL_RGBA, GL_DOUBLE}));
  EXPECT_FALSE(client_bitmap_of({}, INT_MAX, INT_MAX));
  EXPECT_FALSE(client_image_of({}, 1, 1, {GL_RGBA, GL_FIXED}));
}

TEST(client_geometry, bitmaps_skip_bits_in_either_order) {
  // A row of 17 bits takes 3 bytes, aligned to 4, so the picture starts at bit 6 of byte 5 and
  // needs 8 + 3 = 11 bytes.
  const byte_vector memory{0, 0, 0, 0, 0, 0b0000'0010, 0b1000'0000, 0, 0, 0b1000'0001, 0b0000'0001};
  for (const bool lsb_first : {false, true}) {
    const pixel_store store{
        .row_length = 17, .skip_pixels = 14, .skip_rows = 1, .alignment = 2, .lsb_first = lsb_first};
    const std::optional<client_bitmap> found = client_bitmap_of(store, 3, 2);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->bytes_needed, memory.size());

    const bitmap_view view = found->view(memory.data());
    EXPECT_EQ(view.bits + view.size_in_bytes(), memory.data() + memory.size());
    std::string picture;
    for (int i = 0; i < 6; ++i) picture += view.is_set(i % 3, i / 3) ? '#' : '.';
    EXPECT_EQ(picture, lsb_first ? "....##" : "#.#.#.");
  }
}

}  // namespace
}  // namespace tarno
