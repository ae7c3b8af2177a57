/*
 * Decodes hand-made S3TC blocks into RGBA bytes, and encodes an image to decode it again. The
 * block tests pin down how colours and alphas are interpolated in each format, and the round trip
 * covers sizes that are not multiples of 4. The last tests cover data that is already RGBA, and
 * sizes or data that must be refused.
 */
#include "textures/s3tc.h"

#include <climits>
#include <numeric>

#include "tests/textures/image_bytes.h"

namespace tarno {
namespace {

// These four values ascend in this order, which format <= dxt1_rgba further down relies on.
constexpr GLenum dxt1_rgb = GL_COMPRESSED_RGB_S3TC_DXT1_EXT;
constexpr GLenum dxt1_rgba = GL_COMPRESSED_RGBA_S3TC_DXT1_EXT;
constexpr GLenum dxt3 = GL_COMPRESSED_RGBA_S3TC_DXT3_EXT;
constexpr GLenum dxt5 = GL_COMPRESSED_RGBA_S3TC_DXT5_EXT;

byte_vector decoded(int width, int height, GLenum format, const byte_vector& data) {
  return bytes_of(decompress_dxtc_image(width, height, format, data));
}

TEST(s3tc, only_dxt1_has_three_colours_and_only_index_3_is_transparent) {
  // Black and (255, 130, 132) in either order; the first row holds the indices 0 to 3.
  const byte_vector rising{0, 0, 0x10, 0xFC, 0xE4, 0, 0, 0};
  // With the larger colour first there are two steps at thirds, such as 255 * 2 / 3 = 170. With
  // the smaller first there is one at the half, 127, and index 3 is black.
  const byte_vector falling{0x10, 0xFC, 0, 0, 0xE4, 0, 0, 0};
  EXPECT_EQ(decoded(4, 1, dxt1_rgba, falling),
            (byte_vector{255, 130, 132, 255, 0, 0, 0, 255, 170, 86, 88, 255, 85, 43, 44, 255}));
  EXPECT_EQ(decoded(4, 1, dxt1_rgba, rising),
            (byte_vector{0, 0, 0, 255, 255, 130, 132, 255, 127, 65, 66, 255, 0, 0, 0, 0}));
  EXPECT_EQ(decoded(4, 1, dxt1_rgb, rising),
            (byte_vector{0, 0, 0, 255, 255, 130, 132, 255, 127, 65, 66, 255, 0, 0, 0, 255}));

  // The alpha bytes 0x10, 0xF8 are read low half first as 0, 1, 8, 15 and multiplied by 17. The
  // colours rise, yet thirds are used.
  EXPECT_EQ(decoded(4, 1, dxt3, {0x10, 0xF8, 0, 0, 0, 0, 0, 0, 0, 0, 0x10, 0xFC, 0xE4, 0, 0, 0}),
            (byte_vector{0, 0, 0, 0, 255, 130, 132, 17, 85, 43, 44, 136, 170, 86, 88, 255}));
  EXPECT_EQ(decoded(4, 1, dxt5, {9, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0x10, 0xFC, 0xE4, 0, 0, 0}),
            (byte_vector{0, 0, 0, 9, 255, 130, 132, 9, 85, 43, 44, 9, 170, 86, 88, 9}));
}

TEST(s3tc, dxt5_alpha_has_eight_steps_or_six_and_the_extremes) {
  // The upper two rows hold the indices 0 to 7.
  const auto alphas = [](std::uint8_t first, std::uint8_t second) {
    const byte_vector pixels = decoded(4, 4, dxt5, {first, second, 0, 0, 0, 0x88, 0xC6, 0xFA, 0, 0, 0, 0, 0, 0, 0, 0});
    byte_vector result;
    // Skips two rows of four texels and starts at the alpha of texel 8.
    for (std::size_t i = 8 * 4 + 3; i < pixels.size(); i += 4) result.push_back(pixels[i]);
    return result;
  };
  EXPECT_EQ(alphas(80, 10), (byte_vector{80, 10, 70, 60, 50, 40, 30, 20}));
  // A smaller first alpha leaves four steps between the two, (4 * 10 + 60) / 5 = 20 and so on,
  // then 0 and 255.
  EXPECT_EQ(alphas(10, 60), (byte_vector{10, 60, 20, 30, 40, 50, 0, 255}));
}

TEST(s3tc, an_image_with_partial_blocks_survives_encoding) {
  // A colour for each of the four blocks, and alphas that vary inside them. DXT1 keeps only whether a texel is
  // transparent, as transparent black.
  for (const GLenum format : {dxt1_rgb, dxt1_rgba, dxt3, dxt5}) {
    byte_vector pixels;
    byte_vector kept;
    for (int i = 0; i < 6 * 5; ++i) {
      const bool opaque = format == dxt1_rgb || i % 4 != 0;
      // 100 is not zero but under half, so DXT1 has to turn it into full transparency.
      const std::uint8_t alpha = opaque ? 255 : format == dxt1_rgba ? 100 : 0;
      // Red starts at column 4 and green at row 4, so the blocks are blue, magenta, cyan and
      // white.
      for (const bool full : {i % 6 >= 4, i / 6 >= 4, true}) {
        pixels.push_back(full ? 255 : 0);
        kept.push_back(full && (opaque || format != dxt1_rgba) ? 255 : 0);
      }
      pixels.push_back(alpha);
      kept.push_back(format == dxt1_rgba && !opaque ? 0 : alpha);
    }
    byte_vector blocks(*s3tc_image_size(6, 5, format), 0xAB);
    EXPECT_EQ(blocks.size(), format <= dxt1_rgba ? 32U : 64U);
    compress_dxtc_image(tight_view(pixels, 6, 5, rgba8), format, blocks.data());
    EXPECT_EQ(decoded(6, 5, format, blocks), kept) << std::hex << format;
  }
}

TEST(s3tc, data_as_long_as_rgba_bytes_are_not_decoded) {
  byte_vector data(4 * 4 * 4);
  std::iota(data.begin(), data.end(), 0);
  EXPECT_EQ(decoded(4, 4, dxt5, data), data);
  // Rows are still 16 bytes apart, as in a whole 4x4 block, so the second texel comes from byte
  // 16.
  EXPECT_EQ(decoded(1, 2, dxt5, data), (byte_vector{0, 1, 2, 3, 16, 17, 18, 19}));

  data.resize(2 * 2 * 4);  // but this is also one block
  EXPECT_NE(decoded(2, 2, dxt5, data), data);
}

TEST(s3tc, bad_sizes_and_short_data_are_refused) {
  EXPECT_FALSE(s3tc_image_size(INT_MAX, INT_MAX, dxt5));
  // 16384 * 16384 blocks of 16 bytes are 2^32, which would wrap to 0 in 32 bits.
  EXPECT_FALSE(s3tc_image_size(65536, 65536, dxt5));
  EXPECT_FALSE(s3tc_image_size(-4, 4, dxt5));
  EXPECT_FALSE(s3tc_image_size(4, 4, GL_RGBA));
  // Five columns need two blocks, 16 bytes, and one is lacking.
  EXPECT_FALSE(decompress_dxtc_image(5, 4, dxt1_rgb, byte_vector(15)));
}

}  // namespace
}  // namespace tarno
