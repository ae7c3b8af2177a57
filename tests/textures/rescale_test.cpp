/*
 * Scales small images whose pixels are known and compares the result byte by byte. tight_view
 * wraps source bytes with a size and an encoding, a rescaling function returns a new image or
 * nothing, and bytes_of extracts the bytes to compare. Sources are chosen so that a wrong pixel, a
 * lost rounding bit or a mixed channel changes the result.
 */
#include "textures/rescale.h"

#include <numeric>

#include "tests/textures/image_bytes.h"

namespace tarno {
namespace {

using testing::StartsWith;

constexpr pixel_encoding red_float{GL_RED, GL_FLOAT};

// Floats that count up row by row, so that an average tells exactly which pixels went in.
byte_vector counting_floats(int count) {
  // The pixel at (x, y) holds y * width + x.
  std::vector<float> values(static_cast<std::size_t>(count));
  std::iota(values.begin(), values.end(), 0.0F);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(values.data());
  return {bytes, bytes + values.size() * sizeof(float)};
}

TEST(rescale, averages_drop_partial_blocks_and_repeat_short_sides) {
  const struct {
    int width, height, levels;
    byte_vector expected;
  } cases[] = {
      {5, 3, 1, host_bytes({3.0F, 5.0F})}, {1, 4, 1, host_bytes({0.5F, 2.5F})},    {2, 1, 1, host_bytes({0.5F})},
      {2, 2, 2, host_bytes({1.5F})},       {3, 3, 2, host_bytes({4.0F})},          {1, 9, 2, host_bytes({1.5F, 5.5F})},
      {9, 5, 2, host_bytes({15.F, 19.F})}, {16, 8, 3, host_bytes({59.5F, 67.5F})},
  };
  for (const auto& c : cases) {
    const byte_vector source = counting_floats(c.width * c.height);
    EXPECT_EQ(bytes_of(downscale_by_levels(tight_view(source, c.width, c.height, red_float), c.levels)), c.expected)
        << c.width << "x" << c.height;
  }
}

TEST(rescale, an_even_colour_keeps_its_value) {
  for (const pixel_encoding encoding : {rgba8, rgb8, {GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE}, rgba4444, rgba5551}) {
    // Tries each byte value, because an average of equal pixels may neither round down nor carry
    // into a neighbouring channel of the packed formats.
    for (int value = 0; value < 256; ++value) {
      const auto size = static_cast<std::size_t>(pixel_bytes(encoding));
      const byte_vector source(16 * size, static_cast<std::uint8_t>(value));
      ASSERT_EQ(bytes_of(downscale_2x(tight_view(source, 4, 4, encoding))), byte_vector(4 * size, source[0]));
      ASSERT_EQ(bytes_of(downscale_4x(tight_view(source, 4, 4, encoding))), byte_vector(size, source[0]));
    }
  }
}

TEST(rescale, channels_are_averaged_apart) {
  // The stride is 8, so the two 9s are padding and must not count. Green and blue are 255 / 4,
  // rounded down to 63.
  const byte_vector padded{255, 0, 0, 255, 255, 0, 9, 9, 255, 0, 255, 255, 0, 0};
  EXPECT_EQ(bytes_of(downscale_2x({padded.data(), 2, 2, rgb8, 8})), (byte_vector{255, 63, 63}));
  // Green is (31 + 31) / 4 = 15, and two alpha bits of four round down to 0, which gives 0xFBC0.
  const byte_vector words = host_bytes<std::uint16_t>({0xF801, 0xF801, 0xFFC0, 0xFFC0});
  EXPECT_EQ(bytes_of(downscale_2x(tight_view(words, 2, 2, rgba5551))), host_word(0xFBC0));
}

TEST(rescale, only_even_rgba_bytes_halve_into_4444) {
  // The averages 255, 127, 63 and 255 keep their upper four bits: F, 7, 3, F.
  const byte_vector source{255, 0, 0, 255, 255, 255, 0, 255, 255, 255, 255, 255, 255, 0, 0, 255};
  EXPECT_EQ(bytes_of(downscale_2x_rgba4444(tight_view(source, 2, 2, rgba8))), host_word(0xF73F));
  EXPECT_FALSE(downscale_2x_rgba4444(tight_view(source, 2, 2, bgra8)));
  EXPECT_FALSE(downscale_2x_rgba4444(tight_view(source, 4, 1, rgba8)));
}

TEST(rescale, nearest_and_doubling_copy_whole_pixels) {
  const byte_vector source = counting_floats(25);
  const image_view view = tight_view(source, 5, 5, red_float);
  // The part starts at pixel 6 but keeps the stride of the 5x5 image, so the next row starts at
  // 11.
  EXPECT_EQ(bytes_of(upscale_2x(view.part(1, 1, 1, 2))), host_bytes<float>({6, 6, 6, 6, 11, 11, 11, 11}));
  EXPECT_EQ(bytes_of(upscale_2x(view.part(1, 1, 2, 1))), host_bytes<float>({6, 6, 7, 7, 6, 6, 7, 7}));
  EXPECT_EQ(printed_by([&] {
              EXPECT_EQ(bytes_of(resize_nearest(view, 0.5F)), host_bytes<float>({0, 2, 10, 12}));
            }),
            "scaling 5x5 -> 2x2\n");
}

TEST(rescale, a_size_without_pixels_is_rescaled_too) {
  // Null pixels stand for a size alone. Halving keeps the height of 1, so doubling again gives
  // 8x2, not 8x1.
  const image_view halved = downscale_2x({nullptr, 8, 1})->view();
  EXPECT_THAT(halved, testing::FieldsAre(nullptr, 4, 1, rgba8, 0));
  EXPECT_THAT(upscale_2x(halved)->view(), testing::FieldsAre(nullptr, 8, 2, rgba8, 0));
}

TEST(rescale, what_cannot_be_averaged_gives_no_image) {
  // Enough for the largest case, 2 * 2 doubles of 8 bytes.
  const byte_vector source(32);
  const auto complaint = [&](auto rescale, pixel_encoding encoding) {
    return printed_by([&] { EXPECT_FALSE(rescale(tight_view(source, 2, 2, encoding))); });
  };
  EXPECT_THAT(complaint(downscale_2x, {GL_RED, GL_BYTE}), StartsWith("ZURUZ: half_pixel: Unsupported source data"));
  EXPECT_THAT(complaint(downscale_4x, {GL_RED, GL_DOUBLE}), StartsWith("ZURUZ: quarter_pixel Unsupported target data"));
  EXPECT_THAT(complaint(downscale_2x, {GL_COLOR_INDEX, GL_UNSIGNED_BYTE}),
              StartsWith("ZURUZ: unsupported pixel format"));
}

}  // namespace
}  // namespace tarno
