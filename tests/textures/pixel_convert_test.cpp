/*
 * Checks pixel conversion and pixel transfer against bytes worked out by hand. Most tests list
 * single pixels and pass them to expect_conversions, which repeats each over two gapped rows,
 * converts into a prepared buffer and compares the whole of it, gaps included. Round trips and
 * colour index maps go through converted, which takes one tight row and gets a new image back.
 * Packed words and wider numbers are built in the machine's own byte order, so the expectations
 * don't depend on it. Refusals are checked by their printed text and by a target left as it was.
 */
#include "textures/pixel_convert.h"

#include <cmath>
#include <numeric>

#include "tests/textures/image_bytes.h"
#include "textures/pixel_codec.h"

namespace tarno {
namespace {

using testing::HasSubstr;

constexpr pixel_encoding bgr8{GL_BGR, GL_UNSIGNED_BYTE};
constexpr pixel_encoding luminance8{GL_LUMINANCE, GL_UNSIGNED_BYTE};
constexpr pixel_encoding luminance_alpha8{GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE};
constexpr pixel_encoding index8{GL_COLOR_INDEX, GL_UNSIGNED_BYTE};
constexpr pixel_encoding rgba_float{GL_RGBA, GL_FLOAT};

// The width follows from the row's size, so 12 bytes of rgb8 are four pixels and bytes short of a
// whole pixel are ignored. A failed conversion comes back empty, which makes a comparison with
// real bytes fail.
byte_vector converted(const byte_vector& row, pixel_encoding from, pixel_encoding to,
                      const pixel_transfer_state& maps = {}) {
  return bytes_of(pixel_convert(tight_view(row, static_cast<int>(row.size()) / pixel_bytes(from), 1, from), to, maps));
}

// Both vectors hold exactly one pixel. Their sizes are used as the pixel sizes when rows are laid
// out, so they must match the encodings.
struct conversion {
  pixel_encoding from;
  byte_vector source;
  pixel_encoding to;
  byte_vector expected;
};

// Two rows at an odd address, long enough for a vector loop and its tail, with a gap of 3 that must stay as it is.
constexpr int row_width = 37;

// Lays out one gap byte, a row, three gap bytes and the second row, with nothing after it. For a
// 3-byte pixel that is 1 + 111 + 3 + 111 = 226 bytes, and the second row starts at 115.
byte_vector spread(const byte_vector& pixel, std::uint8_t gap) {
  byte_vector bytes{gap};
  for (int i = 0; i < 2 * row_width; ++i) {
    if (i == row_width) bytes.insert(bytes.end(), 3, gap);
    bytes.insert(bytes.end(), pixel.begin(), pixel.end());
  }
  return {bytes.begin(), bytes.end()};  // no spare capacity to hide an overrun in
}

void expect_conversions(const std::vector<conversion>& cases, luminance_rule luminance = luminance_rule::red) {
  for (const conversion& c : cases) {
    // The case number is the distance from the start of the vector, so the loop variable has to be
    // a reference and not a copy.
    SCOPED_TRACE(testing::Message() << "case " << &c - cases.data());
    const byte_vector source = spread(c.source, 0x11);
    // Pixels start as 0x5A and gaps as 0xEE, while the source's gaps are 0x11. A pixel left
    // unwritten, a gap overwritten and a gap copied along with its row can thus be told apart.
    byte_vector result = spread(byte_vector(c.expected.size(), 0x5A), 0xEE);
    // Starting at element 1 gives the odd address. The stride is a row and its gap, 37 * 3 + 3 =
    // 114 for 3-byte pixels, which leads from byte 1 to byte 115 as spread lays them out.
    EXPECT_TRUE(pixel_convert({&source[1], row_width, 2, c.from, row_width * c.source.size() + 3},
                              {&result[1], row_width, 2, c.to, row_width * c.expected.size() + 3}, {}, luminance));
    EXPECT_EQ(result, spread(c.expected, 0xEE));
  }
}

TEST(pixel_convert, fast_paths_drop_low_bits) {
  // The bytes have low bits set that the 16-bit formats can't keep. In 5_6_5, 0xCF, 0x67 and 0x1F
  // become 25, 25 and 3, which is 0xCB23; rounding would give other numbers.
  const byte_vector rgb{0xCF, 0x67, 0x1F}, rgba{0xCF, 0x67, 0x1F, 0xFE};
  const byte_vector bgr{0x1F, 0x67, 0xCF}, bgra{0x1F, 0x67, 0xCF, 0xFE};
  // The one alpha bit of 5_5_5_1 is set by 255 but not by 0xFE, hence 0xCB07 and 0xCB06. Widening
  // on these paths shifts and leaves the low bits 0: five bits of 31 become 248, not 255, although
  // a set alpha bit becomes 255.
  expect_conversions({
      {rgb8, rgb, rgb8, rgb},
      {rgba8, rgba, bgra8, bgra},
      {bgra8, bgra, rgba8, rgba},
      {rgba8, rgba, rgb8, rgb},
      {bgra8, bgra, rgb8, rgb},
      {bgr8, bgr, rgb8, rgb},
      {rgb8, rgb, rgba8, {0xCF, 0x67, 0x1F, 255}},
      {bgr8, bgr, rgba8, {0xCF, 0x67, 0x1F, 255}},
      {rgb8, rgb, rgb565, host_word(0xCB23)},
      {bgr8, bgr, rgb565, host_word(0xCB23)},
      {rgba8, rgba, rgb565, host_word(0xCB23)},
      {bgra8, bgra, rgb565, host_word(0xCB23)},
      {rgba8, rgba, rgba4444, host_word(0xC61F)},
      {bgra8, bgra, rgba4444, host_word(0xC61F)},
      {rgba8, rgba, rgba5551, host_word(0xCB06)},
      {bgra8, {0x1F, 0x67, 0xCF, 255}, rgba5551, host_word(0xCB07)},
      {rgba5551, host_word(0xCB06), rgba8, {0xC8, 0x60, 0x18, 0}},
      {rgba5551, host_word(0xFFFF), rgba8, {248, 248, 248, 255}},
      {{GL_BGRA, GL_UNSIGNED_SHORT_4_4_4_4_REV}, host_word(0x1234), rgba8, {0x20, 0x30, 0x40, 0x10}},
      {{GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV}, host_word(0xE583), rgba5551, host_word(0xCB07)},
  });
}

TEST(pixel_convert, general_path_places_channels_and_fills_in_missing_ones) {
  // Luminance goes to all three colours, missing colours are 0 and a missing alpha is 1. Fractions
  // are cut off on the way to unsigned bytes: 0.5 * 255 = 127.5 gives 127. A signed byte 0xC0 is
  // -64 and stays negative in a float target.
  expect_conversions({
      {luminance_alpha8, {7, 9}, rgba8, {7, 7, 7, 9}},
      {{GL_ALPHA, GL_UNSIGNED_BYTE}, {9}, rgba8, {0, 0, 0, 9}},
      {{GL_RG, GL_UNSIGNED_BYTE}, {7, 9}, bgra8, {0, 9, 7, 255}},
      {rgba8, {1, 2, 3, 4}, {GL_ALPHA, GL_UNSIGNED_BYTE}, {4}},
      {rgba8, {1, 2, 3, 4}, {GL_GREEN, GL_UNSIGNED_BYTE}, {2}},
      {{GL_BLUE, GL_UNSIGNED_BYTE}, {9}, rgba8, {0, 0, 9, 255}},
      {{GL_RGB, GL_DOUBLE}, host_bytes({1.0, 0.5, 0.0}), rgba8, {255, 127, 0, 255}},
      {{GL_RED, GL_BYTE}, {0xC0}, rgba_float, host_bytes({-64 / 127.0F, 0.0F, 0.0F, 1.0F})},
  });
}

TEST(pixel_convert, abgr_is_rgba_backwards) {
  const byte_vector abgr{4, 3, 2, 1};
  // Alpha is the first component, so it takes the lowest address in bytes, the top bits of a plain
  // packed word and the lowest bits of a reversed one. That is why 0x04030201 and its reversed
  // 0x01020304 are the same colour.
  expect_conversions({
      {abgr8, abgr, rgba8, {1, 2, 3, 4}},
      {rgba8, {1, 2, 3, 4}, abgr8, abgr},
      {abgr8, abgr, bgra8, {3, 2, 1, 4}},
      {abgr8, abgr, rgb8, {1, 2, 3}},
      {abgr8, {0x80, 0, 0, 0xFF}, rgb565, host_word(0xF800)},
      {{GL_ABGR_EXT, GL_UNSIGNED_INT_8_8_8_8_REV}, host_bytes<std::uint32_t>({0x01020304}), rgba8, {1, 2, 3, 4}},
      {{GL_ABGR_EXT, GL_UNSIGNED_INT_8_8_8_8}, host_bytes<std::uint32_t>({0x04030201}), rgba8, {1, 2, 3, 4}},
      {{GL_ABGR_EXT, GL_FLOAT}, host_bytes({1.0F, 0.0F, 0.5F, 0.25F}), rgba8, {63, 127, 0, 255}},
      {rgba8, {0x11, 0x22, 0x33, 0x44}, {GL_ABGR_EXT, GL_UNSIGNED_SHORT_4_4_4_4}, host_word(0x4321)},
  });
}

// Signed components below 0 are 0 in a colour, and the most negative one is -1 as the one above it is.
TEST(pixel_convert, integer_components_are_fractions_of_their_largest_value) {
  // Unsigned byte and packed targets cut the fraction off: 122 / 127 * 255 = 244.96 gives 244.
  // Signed and wider integer targets round: byte 2 becomes 2 * 127 / 255 = 0.996, so 1, and 0.5
  // becomes 16384 as a short. Floats beyond the range are clamped first, so -2 gives -32767 and
  // not -32768.
  expect_conversions({
      {{GL_RGBA, GL_BYTE}, host_bytes<std::int8_t>({-128, -1, 0, 1}), rgba8, {0, 0, 0, 2}},
      {{GL_RGBA, GL_BYTE}, host_bytes<std::int8_t>({127, 64, 35, 122}), rgba8, {255, 128, 70, 244}},
      {{GL_RGBA, GL_SHORT}, host_bytes<std::int16_t>({-32768, -1, 32767, 16384}), rgba8, {0, 0, 255, 127}},
      {{GL_RGBA, GL_INT}, host_bytes<std::int32_t>({INT32_MIN, 1, INT32_MAX, 0x40000000}), rgba8, {0, 0, 255, 127}},
      {{GL_RGBA, GL_UNSIGNED_SHORT}, host_bytes<std::uint16_t>({0, 257, 65535, 32768}), rgba8, {0, 1, 255, 127}},
      {{GL_RGBA, GL_UNSIGNED_INT},
       host_bytes<std::uint32_t>({0, 0x01010101, UINT32_MAX, 0x80000000}),
       rgba8,
       {0, 1, 255, 127}},
      {{GL_LUMINANCE_ALPHA, GL_SHORT},
       host_bytes<std::int16_t>({-32768, 32767}),
       rgba_float,
       host_bytes({-1.0F, -1.0F, -1.0F, 1.0F})},
      {{GL_RGB, GL_BYTE}, host_bytes<std::int8_t>({-128, 127, 64}), rgba4444, host_word(0x0F7F)},
      {rgba8, {0, 2, 254, 255}, {GL_RGBA, GL_BYTE}, {0, 1, 127, 127}},
      {rgba8, {0, 1, 128, 255}, {GL_RGBA, GL_SHORT}, host_bytes<std::int16_t>({0, 128, 16448, 32767})},
      {rgba_float,
       host_bytes({-1.0F, -2.0F, 0.5F, 2.0F}),
       {GL_RGBA, GL_SHORT},
       host_bytes<std::int16_t>({-32767, -32767, 16384, 32767})},
      {rgba_float,
       host_bytes({-1.0F, 0.25F, 0.5F, 2.0F}),
       {GL_RGBA, GL_UNSIGNED_INT},
       host_bytes<std::uint32_t>({0, 0x40000000, 0x80000000, UINT32_MAX})},
  });
}

// Desktop GL gives each byte n as the nearest integer to n / 255 of the largest value, which a float can't hold.
TEST(pixel_convert, bytes_read_back_as_integers_are_the_nearest_ones) {
  // 256 pixels, each with the same byte in its four channels.
  byte_vector all(4 * 256);
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<std::uint8_t>(i / 4);
  // Adds one half before the division, in integers: (2 * n * largest + 255) / 510. For signed
  // bytes, n = 1 gives 509 / 510 = 0 and n = 2 gives 763 / 510 = 1. With 32-bit maxima the product
  // passes 2 * 10^12, hence the 64-bit arguments.
  const auto nearest = [](std::int64_t n, std::int64_t largest) { return (2 * n * largest + 255) / 510; };
  // The second argument is there for its type alone, from which T is deduced.
  const auto expect_each_byte = [&]<class T>(GLenum type, T) {
    SCOPED_TRACE(type);
    const byte_vector result = converted(all, rgba8, {GL_RGBA, type});
    // Also catches a failed conversion, whose empty result must not be indexed below.
    ASSERT_EQ(result.size(), all.size() * sizeof(T));
    for (std::size_t i = 0; i < all.size(); ++i) {
      EXPECT_EQ(load_unaligned<T>(&result[i * sizeof(T)]),
                static_cast<T>(nearest(all[i], std::numeric_limits<T>::max())))
          << i;
    }
    // The unsigned maxima are multiples of 255, so a byte becomes an exact multiple, 1 being 257
    // of 65535, and returns unchanged. Signed ones lose it: byte 1 becomes 128 of 32767, which is
    // 0.996 of a byte and is cut to 0.
    if constexpr (std::is_unsigned_v<T>) {
      EXPECT_EQ(converted(result, {GL_RGBA, type}, rgba8), all);
    }
  };
  expect_each_byte(GL_BYTE, GLbyte{});
  expect_each_byte(GL_SHORT, GLshort{});
  expect_each_byte(GL_INT, GLint{});
  expect_each_byte(GL_UNSIGNED_SHORT, GLushort{});
  expect_each_byte(GL_UNSIGNED_INT, GLuint{});
}

// Fast paths and floats alike.
TEST(pixel_convert, luminance_is_red_for_textures_and_a_saturated_sum_for_read_pixels) {
  const pixel_encoding luminance_float{GL_LUMINANCE, GL_FLOAT};
  const pixel_encoding rgb_float{GL_RGB, GL_FLOAT};
  // The first pixel's colours add up to 150, within a byte, and the second's to 207 + 103 + 31 =
  // 341, beyond it.
  const byte_vector low{40, 50, 60, 70}, high{0xCF, 0x67, 0x1F, 0xFE};
  const byte_vector low_bgra{60, 50, 40, 70}, high_bgra{0x1F, 0x67, 0xCF, 0xFE};
  const byte_vector red_floats = host_bytes({0.25F, 0.5F, 0.125F});
  // With the default rule green and blue have no part in the result: the word 0x07FF, full green
  // and blue without red, gives 0, and the float 0.25 gives 63.
  expect_conversions({
      {rgb8, {0xCF, 0x67, 0x1F}, luminance8, {0xCF}},
      {bgr8, {0x1F, 0x67, 0xCF}, luminance8, {0xCF}},
      {rgba8, high, luminance8, {0xCF}},
      {bgra8, high_bgra, luminance8, {0xCF}},
      {rgba8, high, luminance_alpha8, {0xCF, 0xFE}},
      {bgra8, high_bgra, luminance_alpha8, {0xCF, 0xFE}},
      {{GL_RGB, GL_UNSIGNED_SHORT_5_6_5}, host_word(0x07FF), luminance8, {0}},
      {rgb_float, red_floats, luminance8, {63}},
      {rgba8, low, luminance_float, host_bytes({40 / 255.0F})},
  });
  // Alpha stays out of the sum and passes through by itself. The floats are summed before they are
  // scaled, 0.875 * 255 = 223.1, and a target without luminance is not touched by the rule.
  expect_conversions(
      {
          {rgba8, low, luminance8, {150}},
          {bgra8, low_bgra, luminance8, {150}},
          {rgba8, high, luminance8, {255}},
          {bgra8, high_bgra, luminance8, {255}},
          {rgba8, low, luminance_alpha8, {150, 70}},
          {bgra8, high_bgra, luminance_alpha8, {255, 0xFE}},
          {rgb_float, red_floats, luminance8, {223}},
          {rgba8, high, luminance_float, host_bytes({1.0F})},
          {rgba8, low, rgb8, {40, 50, 60}},
      },
      luminance_rule::sum);
}

TEST(pixel_convert, packed_types_are_words_in_host_order) {
  const byte_vector word = host_bytes<std::uint32_t>({0x01020304});
  // The first component takes the top bits, or the lowest in a reversed type: 0x8C41 reversed is
  // alpha 1, blue 3, green 2, red 1. Here narrow fields are scaled to the full range, so four bits
  // of 1 give 0x11 and two bits of 1 give 85. Writing cuts off: 128 becomes 3 of 7 and 513 of
  // 1023.
  expect_conversions({
      {{GL_RGBA, GL_UNSIGNED_INT_8_8_8_8}, word, rgba8, {1, 2, 3, 4}},
      {{GL_RGBA, GL_UNSIGNED_INT_8_8_8_8_REV}, word, rgba8, {4, 3, 2, 1}},
      {{GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV}, word, rgba8, {2, 3, 4, 1}},
      {rgba8, {1, 2, 3, 4}, {GL_RGBA, GL_UNSIGNED_INT_8_8_8_8}, word},
      {rgba8, {2, 3, 4, 1}, {GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV}, word},
      {rgba4444, host_word(0x1234), rgba8, {0x11, 0x22, 0x33, 0x44}},
      {{GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4_REV}, host_word(0x1234), rgba4444, host_word(0x4321)},
      {{GL_RGBA, GL_UNSIGNED_SHORT_1_5_5_5_REV}, host_word(0x8C41), rgba5551, host_word(0x0887)},
      {rgba5551, host_word(0xF801), bgra8, {0, 0, 255, 255}},
      {rgb565, host_word(0xFFE0), rgba8, {250, 255, 0, 255}},
      {{GL_RGB, GL_UNSIGNED_SHORT_5_6_5_REV}, host_word(0x07FF), rgb565, host_word(0xF7E0)},
      {rgba8, {0x11, 0x22, 0x33, 0x44}, {GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4_REV}, host_word(0x4321)},
      {rgba8, {255, 0, 0, 255}, {GL_RGBA, GL_UNSIGNED_SHORT_1_5_5_5_REV}, host_word(0x801F)},
      {rgb8, {255, 0, 0}, {GL_RGB, GL_UNSIGNED_SHORT_5_6_5_REV}, host_word(0x001F)},
      {{GL_RGB, GL_UNSIGNED_BYTE_3_3_2}, {0xE9}, rgba8, {255, 72, 85, 255}},
      {{GL_RGB, GL_UNSIGNED_BYTE_2_3_3_REV}, {0x57}, rgba8, {255, 72, 85, 255}},
      {rgb8, {255, 128, 0}, {GL_RGB, GL_UNSIGNED_BYTE_3_3_2}, {0xEC}},
      {rgb8, {255, 128, 0}, {GL_RGB, GL_UNSIGNED_BYTE_2_3_3_REV}, {0x1F}},
      {{GL_RGBA, GL_UNSIGNED_INT_10_10_10_2}, host_bytes<std::uint32_t>({0xFFE00003}), bgra8, {0, 127, 255, 255}},
      {{GL_RGBA, GL_UNSIGNED_INT_2_10_10_10_REV}, host_bytes<std::uint32_t>({0xC00803FF}), rgba8, {255, 127, 0, 255}},
      {rgba8, {255, 128, 0, 255}, {GL_RGBA, GL_UNSIGNED_INT_10_10_10_2}, host_bytes<std::uint32_t>({0xFFE01003})},
      {rgba8, {255, 128, 0, 85}, {GL_BGRA, GL_UNSIGNED_INT_2_10_10_10_REV}, host_bytes<std::uint32_t>({0x7FF80400})},
  });
}

TEST(pixel_convert, integer_encodings_clamp) {
  // NaN needs a case of its own, because comparisons with it are false and turning it into an
  // integer is undefined in C++; the result expected is 0. The negative value becomes 0 in
  // unsigned targets but -64 in a signed byte.
  const byte_vector wild = host_bytes({1.01F, -0.5F, NAN, INFINITY});
  expect_conversions({
      {rgba_float, wild, rgba8, {255, 0, 0, 255}},
      {rgba_float, wild, {GL_RGBA, GL_BYTE}, host_bytes<std::int8_t>({127, -64, 0, 127})},
      {rgba_float, wild, rgba4444, host_word(0xF00F)},
      {rgba_float, wild, rgba5551, host_word(0xF801)},
      {{GL_RED, GL_BYTE}, {0x80}, rgb8, {0, 0, 0}},
  });
}

TEST(pixel_convert, every_byte_survives_floats_and_the_fast_path_agrees) {
  // The bytes wrap after 255 and run through three times. As 3 and 256 have no common factor, each
  // of the three channels meets every value once in the 256 pixels.
  byte_vector all(3 * 256);
  std::iota(all.begin(), all.end(), 0);
  // Dividing by 255 and multiplying again must not land just below the byte, since the fraction is
  // then cut off. The direct path between the byte formats has to give the same bytes.
  const byte_vector through_floats = converted(converted(all, rgb8, rgba_float), rgba_float, rgba8);
  EXPECT_EQ(converted(all, rgb8, rgba8), through_floats);
  EXPECT_EQ(converted(through_floats, rgba8, rgb8), all);
}

TEST(pixel_convert, colour_indices_are_shifted_offset_and_mapped) {
  pixel_transfer_state maps;
  // The sizes cover the index map and then red, green, blue and alpha. The entries of 99 lie just
  // past the sizes given, so a lookup that goes too far puts 99 in the result.
  maps.pixel_map_size = {1, 256, 4, 1, 2};
  std::iota(maps.pixel_map_i_to_r.begin(), maps.pixel_map_i_to_r.end(), 0);
  maps.pixel_map_i_to_g = {10, 11, 12, 13, 99};
  maps.pixel_map_i_to_b = {20, 99};
  maps.pixel_map_i_to_a = {30, 31, 99};
  // Reads maps by reference, so the shift and offset set here, and the changes made further down,
  // reach the conversion.
  const auto color_of_13 = [&](int shift, int offset) {
    maps.index_shift = shift;
    maps.index_offset = offset;
    return converted({13}, index8, rgba8, maps);
  };
  // Each table is entered with the index masked to its size: 13 stays 13 among 256, is 1 among 4,
  // 0 in a table of one and 1 among 2.
  EXPECT_EQ(color_of_13(0, 0), (byte_vector{13, 11, 20, 31}));
  // The shift comes before the offset: 13 * 4 - 2 = 50, whose low bits pick entries 2, 0 and 0 of
  // the smaller tables.
  EXPECT_EQ(color_of_13(2, -2), (byte_vector{50, 12, 20, 30}));
  EXPECT_EQ(color_of_13(-2, 0), (byte_vector{3, 13, 20, 31}));
  // Shifts as wide as the index leave 0, so the offset alone remains. C++ leaves such shifts
  // undefined, and INT32_MIN can't be negated for a shift to the right, so both need handling
  // before the shift. In the second case the index is -1, which the masks turn into the last entry
  // of each table.
  EXPECT_EQ(color_of_13(32, 4), (byte_vector{4, 10, 20, 30}));
  EXPECT_EQ(color_of_13(INT32_MIN, -1), (byte_vector{255, 13, 20, 31}));

  // The index map comes before the colour maps: 13 picks its entry 1, and 0x10006 is masked again
  // by each colour table, giving 6, 2, 0 and 0.
  maps.pixel_map_size[map_i_to_i] = 2;
  maps.pixel_map_i_to_i = {0, 0x10006};
  EXPECT_EQ(color_of_13(0, 0), (byte_vector{6, 12, 20, 30}));
}

TEST(pixel_convert, refusals_say_why_and_write_nothing) {
  // The flag tells whether the abort line is expected on stderr; without it stderr must stay
  // empty. An empty message matches whatever is printed, so those two rows leave stdout unchecked.
  const struct {
    pixel_encoding from, to;
    int width;
    const char* message;
    bool aborts;
  } cases[] = {
      {rgba8, rgb8, 0, "", true},
      {{GL_R, GL_UNSIGNED_BYTE}, rgba8, 1, "ZURUZ: unsupported pixel format ", true},
      {{GL_RGB8, GL_UNSIGNED_BYTE}, rgba8, 1, "ZURUZ: unknown pixel format ", true},
      {rgba8, {GL_RGBA, 0x1234}, 1, "ZURUZ: Unsupported pixel data type: 0x1234\n", true},
      {rgba8, index8, 1, "ZURUZ: unsupported pixel format ", true},
      {{GL_RGBA, GL_2_BYTES}, rgba8, 1, "ZURUZ: Unsupported source data type: ", false},
      {rgba8, {GL_RGBA, GL_DOUBLE}, 1, "ZURUZ: Unsupported target data type: ", false},
      {{GL_COLOR_INDEX, GL_FLOAT}, rgba8, 1, "", false},
  };
  // 32 bytes hold one pixel of four doubles, the largest used here. Source and target differ, so a
  // write before the refusal shows.
  const byte_vector source(32, 1), untouched(32, 2);
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    byte_vector result = untouched;
    // Wraps the capture of stdout, so the two streams are checked separately. Fetching the text
    // also ends the capture, which the next round needs before it can start its own.
    testing::internal::CaptureStderr();
    const std::string printed = printed_by([&] {
      EXPECT_FALSE(pixel_convert({source.data(), c.width, 1, c.from}, {result.data(), c.width, 1, c.to}, {}));
    });
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.aborts ? "ZURUZ: pixel conversion, anticipated abort\n" : "");
    EXPECT_THAT(printed, HasSubstr(c.message));
    EXPECT_EQ(result, untouched);
  }
}

TEST(pixel_transfer, scales_biases_and_clamps_by_channel) {
  // Red is halved, green is pushed above 1, blue is made negative and alpha is left alone, so each
  // channel has its own outcome.
  const pixel_transfer_state transfer{.pixel_scale = {0.5F, 1, -1, 1}, .pixel_bias = {0, 2, 0, 0}};
  const auto transferred = [&](byte_vector pixel, pixel_encoding encoding) {
    // Works in place on the lambda's own copy, which is returned after the change; a refusal gives
    // an empty vector.
    return apply_pixel_transfer({pixel.data(), 1, 1, encoding}, transfer) ? pixel : byte_vector{};
  };
  // Channels are matched by meaning and not by position: the third byte is red here and becomes
  // 127, while the first is blue and becomes 0. Luminance below takes red's scale and bias.
  EXPECT_EQ(transferred({9, 9, 255, 77}, bgra8), (byte_vector{0, 255, 127, 77}));
  EXPECT_EQ(transferred({255, 77}, luminance_alpha8), (byte_vector{127, 77}));
  // Red 15 is halved to 7.5 and cut to 7, and green, blue and alpha become 15, 0 and 3. Float
  // pixels are clamped to 0 and 1 as well, which turns the alpha of 3 into 1.
  EXPECT_EQ(transferred(host_word(0xF123), rgba4444), host_word(0x7F03));
  EXPECT_EQ(transferred(host_bytes({1.0F, 1.0F, 1.0F, 3.0F}), rgba_float), host_bytes({0.5F, 1.0F, 0.0F, 1.0F}));
  EXPECT_THAT(printed_by([&] {
                EXPECT_TRUE(transferred({1}, {GL_RED, GL_BYTE}).empty());
              }),
              HasSubstr("ZURUZ: transform_pixel: Unsupported source data type: "));

  // The second argument is the channel, counted from red. The results are those of whole pixels:
  // 127.5 cut to 127, a bias of 2 held at 255 and a negative product at 0.
  EXPECT_EQ(transfer_byte(255, 0, transfer), 127);
  EXPECT_EQ(transfer_byte(0, 1, transfer), 255);
  EXPECT_EQ(transfer_byte(9, 2, transfer), 0);
  // A scale of 1 and a bias of 0 must give back all 256 values, with none lost to the cutting of
  // fractions.
  for (int value = 0; value < 256; ++value)
    EXPECT_EQ(transfer_byte(static_cast<std::uint8_t>(value), 3, transfer), value);
}

}  // namespace
}  // namespace tarno
