/*
 * Runs tables of inputs through the functions that choose texture formats and sizes, and compares
 * the answers. The choice of format also depends on the global configuration and hardware
 * capabilities, so the first test sets both for each row and restores them at the end. The loops
 * use expectations that don't stop the test, so one bad row hides no other and the restoring is
 * still reached.
 */
#include "textures/texture_format.h"

#include <gtest/gtest.h>

#include <climits>
#include <utility>

#include "configuration.h"
#include "hardware_caps.h"

namespace tarno {
namespace {

TEST(texture_format, options_and_pixels_decide_what_gles_gets) {
  // The first four fields are the input, with given as the encoding of the application's pixels;
  // the last two are the answers. Asking for GL_RGB with rgb565 pixels, for example, keeps them as
  // they are, while avoid_16bits turns them into rgb8.
  const struct {
    configuration_record options;
    bool bgra;
    GLenum internal_format;
    pixel_encoding given;
    GLenum reported;
    pixel_encoding uploaded;
  } cases[] = {
      {{}, false, GL_RGB, rgb565, GL_RGB5, rgb565},
      {{}, false, GL_RGB8, rgb565, GL_RGB, rgb8},
      {{.avoid_16bits = 1}, false, GL_RGB, rgb565, GL_RGB, rgb8},
      {{.avoid_24bits = 1}, false, 3, rgb8, GL_RGB, rgba8},
      {{}, false, GL_RGBA, rgba5551, GL_RGB5_A1, rgba5551},
      {{}, false, GL_RGBA, rgba4444, GL_RGBA4, rgba4444},
      {{.avoid_16bits = 1}, false, GL_RGBA, rgba4444, GL_RGBA, rgba8},
      {{}, false, GL_RGBA, bgra8, GL_RGBA, rgba8},
      {{}, true, GL_RGBA, bgra8, GL_BGRA, bgra8},
      {{}, false, 2, rgba8, GL_LUMINANCE_ALPHA, {GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE}},
      {{.no_lum_alpha = 1}, false, 2, rgba8, GL_LUMINANCE_ALPHA, rgba8},
      {{}, false, GL_COMPRESSED_ALPHA, rgba8, GL_COMPRESSED_RGBA, {GL_ALPHA, GL_UNSIGNED_BYTE}},
      {{}, false, GL_INTENSITY, rgb8, GL_RGBA, rgba8},
      {{}, false, GL_ALPHA12, rgba8, GL_ALPHA, {GL_ALPHA, GL_UNSIGNED_BYTE}},
      {{}, false, GL_LUMINANCE12, rgba8, GL_LUMINANCE, {GL_LUMINANCE, GL_UNSIGNED_BYTE}},
      {{}, false, GL_LUMINANCE12_ALPHA12, rgba8, GL_LUMINANCE_ALPHA, {GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE}},
      {{}, false, GL_R3_G3_B2, rgba8, GL_RGB, rgb8},
      {{}, false, GL_RGB565, rgb565, GL_RGB, rgb8},
      {{}, false, GL_RGBA12, bgra8, GL_RGBA, rgba8},
  };
  const configuration_record options = configuration;
  const bool bgra = hardware_caps.bgra;
  for (const auto& c : cases) {
    // Names the row by its index in a failure message.
    SCOPED_TRACE(&c - cases);
    configuration = c.options;
    hardware_caps.bgra = c.bgra;
    const gles_internal_format chosen = internal_format_to_gles(c.internal_format, c.given);
    EXPECT_EQ(chosen.internal_format, c.reported);
    // The upload follows from the class, not the reported format, which doesn't settle it: GL_RGB
    // is reported for rows uploaded as rgb8 and for one uploaded as rgba8.
    EXPECT_EQ(internal_format_upload(chosen.format_class), c.uploaded);
  }
  configuration = options;
  hardware_caps.bgra = bgra;
}

TEST(texture_format, every_internal_format_has_one_base_and_others_none) {
  const std::pair<GLenum, GLenum> cases[] = {
      {GL_ALPHA4, GL_ALPHA},
      {GL_COMPRESSED_ALPHA, GL_ALPHA},
      {GL_LUMINANCE16, GL_LUMINANCE},
      {GL_COMPRESSED_LUMINANCE, GL_LUMINANCE},
      {GL_LUMINANCE6_ALPHA2, GL_LUMINANCE_ALPHA},
      {GL_INTENSITY12, GL_INTENSITY},
      {GL_COMPRESSED_INTENSITY, GL_INTENSITY},
      {GL_RGB10, GL_RGB},
      {GL_COMPRESSED_RGB_S3TC_DXT1_EXT, GL_RGB},
      {GL_COMPRESSED_RGBA_S3TC_DXT1_EXT, GL_RGBA},
      {GL_RGBA2, GL_RGBA},
      {GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT},
  };
  for (const auto& [internal_format, base] : cases)
    EXPECT_EQ(known_base_format(internal_format), base) << internal_format;
  // Desktop GL also takes the component counts 1 to 4 as internal formats, so 0 and 5 lie just
  // outside them.
  for (const GLenum unknown : {0U, 5U, 0x1234U, GLenum{GL_RED}, GLenum{GL_UNSIGNED_BYTE}}) {
    EXPECT_EQ(known_base_format(unknown), std::nullopt) << unknown;
    // Where known_base_format() gives nothing, this one falls back to GL_RGBA.
    EXPECT_EQ(base_format_of(unknown), GLenum{GL_RGBA});
  }
  EXPECT_EQ(fpe_format_of(GL_ALPHA12), texture_format_code::alpha);
  EXPECT_EQ(fpe_format_of(GL_COMPRESSED_LUMINANCE_ALPHA), texture_format_code::luminance_alpha);
  EXPECT_EQ(fpe_format_of(GL_RGB565), texture_format_code::rgb);
}

TEST(texture_format, shrink_modes_halve_on_either_side_of_their_limits) {
  // The rows sit close to the limits: in mode 4 a width of 256 gives 0, 258 gives 1, 1020 still 1,
  // and 1024 gives 2.
  const struct {
    int mode, width, height, expected;
  } cases[] = {
      {0, 4096, 4096, 0}, {11, 4096, 4096, 0}, {1, 2, 2, 1},       {1, 64, 1, 0},    {2, 512, 512, 0}, {2, 514, 10, 1},
      {7, 514, 8, 0},     {2, 515, 10, 0},     {2, 9, 515, 1},     {3, 258, 10, 1},  {4, 256, 256, 0}, {4, 258, 12, 0},
      {4, 1020, 12, 1},   {4, 1024, 12, 2},    {5, 4096, 1024, 4}, {5, 4096, 16, 2}, {6, 128, 128, 0}, {6, 130, 10, 1},
      {6, 4096, 32, 2},   {8, 2048, 1, 0},     {8, 1, 4096, 1},    {8, 4097, 1, 2},  {9, 513, 1, 1},   {9, 4096, 1, 1},
      {10, 2048, 1, 1},   {10, 2049, 1, 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(shrink_level(c.mode, c.width, c.height, 0), c.expected) << c.mode << ": " << c.width << "x" << c.height;
  }
  // The last argument, 0 throughout the table, counts too: with 10, mode 4 gives 2 even for a 2x2
  // image.
  EXPECT_EQ(shrink_level(4, 2, 2, 10), 2);
  // Arithmetic on these values could easily overflow an int; the answer must stay at 2.
  EXPECT_EQ(shrink_level(8, INT_MAX, INT_MAX, INT_MAX), 2);
}

TEST(texture_format, npot_rounds_up_without_overflowing) {
  // Powers of two stay, 300 goes up to 512, and zero or less gives 0. The power above INT_MAX
  // doesn't fit an int, so the answer there is the largest that does, 1 << 30, though it is below
  // the input.
  for (const auto& [n, expected] : {std::pair{-1, 0}, {0, 0}, {1, 1}, {256, 256}, {300, 512}, {INT_MAX, 1 << 30}}) {
    EXPECT_EQ(npot(n), expected);
  }
}

}  // namespace
}  // namespace tarno
