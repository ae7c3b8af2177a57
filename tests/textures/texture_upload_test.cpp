/*
 * Checks what an uploaded image becomes on its way to GLES: its encoding, size, levels and
 * parameters, and what queries then say about it. Tests upload through GL and read the result from
 * the fake driver's memory with in_gles, level_sizes and level_values, or from the texture's own
 * record with bound_texture_of. Behaviour is switched through the shared configuration and
 * hardware_caps, which must be set before the uploads they are to affect. Many tests give each
 * level or patch a single value, so the numbers found show which upload a level came from.
 */
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <functional>

#include "tests/textures/texture_fixture.h"

namespace tarno {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

class texture_upload : public texture_fixture {
 protected:
  // Each test starts with a texture of its own rather than the default one.
  texture_upload() { bind_new_texture(); }

  static GLint query(GLenum pname, int level = 0, GLenum target = GL_TEXTURE_2D) {
    // Tells a query that writes nothing from one that answers 0.
    GLint answer = -1;
    glGetTexLevelParameteriv(target, level, pname, &answer);
    return answer;
  }
};

TEST_F(texture_upload, pixels_that_need_no_conversion_reach_gles_uncopied) {
  const byte_vector pixels(64);
  const void* sent = nullptr;
  // Keeps the pointer itself: equal contents at another address would mean that a copy was made.
  gles_handlers().glTexImage2D = [&](auto, auto, auto, auto, auto, auto, auto, auto, const void* data) { sent = data; };
  for (const auto& [format, type] : {rgba8, rgb8, rgb565, rgba4444, {GL_RGBA, type_8888_as_bytes}}) {
    // Without the reset, an upload that never arrived would pass on the pointer of the previous
    // case.
    sent = nullptr;
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), 2, 2, 0, format, type, pixels.data());
    EXPECT_EQ(sent, pixels.data()) << std::hex << type;
  }
}

TEST_F(texture_upload, the_options_choose_what_gles_holds) {
  const struct {
    // The option to switch on for the case, or null to keep the defaults.
    int configuration_record::*option;
    GLint internal_format;
    pixel_encoding given;
    byte_vector pixel;
    pixel_encoding stored;
    byte_vector expected;
  } cases[] = {
      {nullptr, GL_RGBA, {GL_RGBA, GL_UNSIGNED_INT_8_8_8_8_REV}, host_bytes({0x04030201U}), rgba8, {1, 2, 3, 4}},
      {nullptr, GL_RGBA, {GL_RGBA, GL_UNSIGNED_INT_8_8_8_8}, host_bytes({0x01020304U}), rgba8, {1, 2, 3, 4}},
      // Converting 5-6-5 costs red and blue one step.
      {nullptr, GL_RGB, {GL_RGB, GL_UNSIGNED_SHORT_5_6_5_REV}, host_word(0x001F), rgb565, host_word(0xF000)},
      {nullptr, GL_RGBA4, rgba8, {255, 0, 0, 255}, rgba4444, host_word(0xF00F)},
      {nullptr, GL_COMPRESSED_ALPHA, rgba8, {1, 2, 3, 4}, {GL_ALPHA, GL_UNSIGNED_BYTE}, {4}},
      {&configuration_record::avoid_24bits, GL_RGB, rgb8, {1, 2, 3}, rgba8, {1, 2, 3, 255}},
      {&configuration_record::no_lum_alpha, 2, {GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE}, {1, 2}, rgba8, {1, 1, 1, 2}},
      // Only the components of the texture's base format, which take the red of coloured pixels.
      {nullptr, GL_LUMINANCE12_ALPHA12, rgba8, {1, 2, 3, 4}, {GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE}, {1, 4}},
      {nullptr, GL_INTENSITY4, rgb8, {7, 8, 9}, rgba8, {7, 7, 7, 7}},
      {nullptr, GL_ALPHA16, bgra8, {1, 2, 3, 4}, {GL_ALPHA, GL_UNSIGNED_BYTE}, {4}},
      {&configuration_record::no_lum_alpha, GL_LUMINANCE8_ALPHA8, bgra8, {1, 2, 3, 4}, rgba8, {3, 3, 3, 4}},
      {&configuration_record::avoid_24bits, GL_RGB12, rgba8, {1, 2, 3, 4}, rgba8, {1, 2, 3, 255}},
      // DXT1 keeps one bit of alpha, and no colour where it is clear.
      {nullptr, GL_COMPRESSED_RGBA_S3TC_DXT1_EXT, rgba8, {9, 8, 7, 127}, rgba8, {0, 0, 0, 0}},
      {nullptr, GL_COMPRESSED_RGBA_S3TC_DXT1_EXT, rgba8, {9, 8, 7, 128}, rgba8, {9, 8, 7, 255}}};
  // Each case starts again from this copy, so an option set for one does not leak into the next.
  const configuration_record defaults = configuration;
  for (const auto& [option, internal_format, given, pixel, stored, expected] : cases) {
    SCOPED_TRACE(internal_format);
    configuration = defaults;
    if (option != nullptr) configuration.*option = 1;
    glTexImage2D(GL_TEXTURE_2D, 0, internal_format, 1, 1, 0, given.format, given.type, pixel.data());
    EXPECT_EQ(in_gles().levels[0].encoding, stored);
    // In bgra8 the bytes 1, 2, 3, 4 hold red third. Luminance with alpha, stored as RGBA under
    // no_lum_alpha, thus becomes 3, 3, 3, 4.
    EXPECT_EQ(in_gles().levels[0].bytes, expected);

    // Wiped, so that the sub-image has to convert and write the pixel again by itself.
    in_gles().levels[0].bytes.assign(expected.size(), 0);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 1, 1, given.format, given.type, pixel.data());
    EXPECT_EQ(in_gles().levels[0].bytes, expected);
  }
}

TEST_F(texture_upload, rows_follow_the_pixel_store_and_end_with_their_last_pixel) {
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 3);  // 9 bytes, aligned to 12
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, 1);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, 1);
  // Ends with byte 29, the last one needed: the final row has no padding behind it, and reading a
  // full 12 bytes would overrun the vector.
  const byte_vector pixels = counting_bytes(30);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 1, 2, 0, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  // One skipped row and one skipped pixel make 12 + 3 = 15 the first byte; the next row starts 12
  // later, at 27.
  EXPECT_THAT(in_gles().levels[0].bytes, ElementsAre(15, 16, 17, 27, 28, 29));
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 1, 2, GL_BGR, GL_UNSIGNED_BYTE, pixels.data());
  EXPECT_THAT(in_gles().levels[0].bytes, ElementsAre(17, 16, 15, 29, 28, 27));
  // Whatever alignment the uploads use on the way, GLES is left with 4.
  EXPECT_EQ(gles_calls("glPixelStorei").back(), call::glPixelStorei(GL_UNPACK_ALIGNMENT, 4));
}

TEST_F(texture_upload, pixel_transfer_applies_to_converted_images_only) {
  const byte_vector white(4, 255);
  // BGRA has to be converted, so its red is scaled to 0. RGBA passes straight through and stays
  // white.
  glPixelTransferf(GL_RED_SCALE, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_BGRA, GL_UNSIGNED_BYTE, white.data());
  EXPECT_THAT(in_gles().levels[0].bytes, ElementsAre(0, 255, 255, 255));
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
  EXPECT_EQ(in_gles().levels[0].bytes, white);
}

TEST_F(texture_upload, bad_input_records_its_error_and_changes_nothing) {
  // Static, so the lambdas below can use it without capturing it.
  static const byte_vector data(64);
  const auto image = [](int level, int width, int height, GLenum format = GL_RGBA, GLenum type = GL_UNSIGNED_BYTE,
                        GLenum target = GL_TEXTURE_2D) {
    // Returns a closure, so nothing is uploaded until the loop runs the case.
    return [=] { glTexImage2D(target, level, GL_RGB, width, height, 0, format, type, data.data()); };
  };
  const auto part = [](int level, int x, int y, int width, GLenum type = GL_UNSIGNED_BYTE) {
    return [=] { glTexSubImage2D(GL_TEXTURE_2D, level, x, y, width, 1, GL_RGB, type, data.data()); };
  };
  // 6x6 pixels touch 2 by 2 blocks of 16 bytes, so 64 is the one size that fits.
  const auto dxt5 = [](GLsizei size) {
    return
        [=] { glCompressedTexImage2D(GL_TEXTURE_2D, 0, GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, 6, 6, 0, size, data.data()); };
  };
  // The sub-image cases count on the levels uploaded below: 3 + 2 exceeds the width of 4, row 2
  // lies beyond level 1, and level 2 has no image. INT_MAX + 2 would overflow if simply added. The
  // image without depth is no error, but must not be read either, as its nominal size far exceeds
  // the data.
  const std::pair<std::function<void()>, GLenum> cases[] = {
      {image(0, -1, 1), GL_INVALID_VALUE},
      {image(-1, 1, 1), GL_INVALID_VALUE},
      {image(40, 1, 1), GL_INVALID_VALUE},
      {image(0, INT_MAX, INT_MAX), GL_INVALID_VALUE},
      {image(0, 32768, 32768), GL_INVALID_VALUE},
      {image(0, 1, 1, GL_FOG), GL_INVALID_ENUM},
      {image(0, 1, 1, GL_RGBA, GL_FOG), GL_INVALID_ENUM},
      {image(0, 1, 1, GL_RGB, GL_2_BYTES), GL_INVALID_ENUM},
      {image(0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, GL_TEXTURE_CUBE_MAP), GL_INVALID_ENUM},
      {part(0, -1, 0, 1), GL_INVALID_VALUE},
      {part(0, 3, 0, 2), GL_INVALID_VALUE},
      {part(0, INT_MAX, 0, 2), GL_INVALID_VALUE},
      {part(1, 0, 2, 1), GL_INVALID_VALUE},
      {part(2, 0, 0, 1), GL_INVALID_OPERATION},
      {part(0, 0, 0, 1, GL_2_BYTES), GL_INVALID_ENUM},
      {dxt5(63), GL_INVALID_VALUE},
      {dxt5(-1), GL_INVALID_VALUE},
      {[] { glTexImage3D(GL_TEXTURE_3D, 0, GL_RGBA, 64, 64, 0, 0, GL_RGBA, GL_FLOAT, data.data()); }, GL_NO_ERROR},
      {[] {
         // Four RGBA pixels need 16 bytes, one more than the buffer has. The case comes last
         // because the buffer stays bound, which would turn the pointers of later cases into
         // offsets.
         glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 1);
         glBufferData(GL_PIXEL_UNPACK_BUFFER, 15, nullptr, GL_STATIC_DRAW);
         glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
       },
       GL_INVALID_OPERATION}};
  upload(0, 4, 4);
  upload(1, 2, 2);
  clear_gles_calls();
  for (const auto& bad : cases) {
    // The index of the case.
    SCOPED_TRACE(&bad - cases);
    bad.first();
    EXPECT_EQ(glGetError(), bad.second);
    EXPECT_EQ(count_calls("glTexImage2D") + count_calls("glTexSubImage2D"), 0);
    EXPECT_EQ(query(GL_TEXTURE_WIDTH), 4);
    // The bad images ask for GL_RGB, so a partly applied one would show here.
    EXPECT_EQ(bound_texture_of(GL_TEXTURE_2D).format, GL_RGBA);
  }
}

TEST_F(texture_upload, an_odd_size_is_kept_and_clamped_until_mipmaps_are_asked_for) {
  upload(0, 4, 4);
  EXPECT_TRUE(in_gles().parameters.empty()) << "a power of two keeps GL's defaults";

  // Without mipmaps in the filter the odd size is kept. Level 1 is not passed on, and the
  // requested GL_REPEAT is remembered while GLES gets GL_CLAMP_TO_EDGE.
  upload(0, 300, 200);
  upload(1, 150, 100);
  set(GL_TEXTURE_WRAP_T, GL_REPEAT);
  EXPECT_EQ(level_sizes(), "300x200");
  EXPECT_EQ(in_gles().parameters, (std::map<GLenum, GLint>{{GL_TEXTURE_MIN_FILTER, GL_LINEAR},
                                                           {GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE},
                                                           {GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE}}));
  upload(0, 4, 4);
  // The remembered wrap mode takes effect as soon as the size is a power of two.
  EXPECT_EQ(in_gles().parameters[GL_TEXTURE_WRAP_T], GL_REPEAT);

  bind_new_texture();
  set(GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  // With a mipmap filter in force the image is stretched to 8x4, and level 1 from 2x1 to 4x2. The
  // coordinates are adjusted by 5 / 8 and 3 / 4.
  upload(0, 5, 3);
  upload(1, 2, 1, 9);
  EXPECT_EQ(level_sizes(), "8x4 4x2 2x1 1x1");
  EXPECT_THAT(bound_texture_of(GL_TEXTURE_2D).adjust, ElementsAre(0.625F, 0.75F));
}

TEST_F(texture_upload, a_texture_repeats_again_once_its_size_allows) {
  bind_new_texture();
  upload(0, 3, 3);
  EXPECT_EQ(in_gles().parameters[GL_TEXTURE_WRAP_S], GL_CLAMP_TO_EDGE);
  upload(0, 4, 4);
  // The application never set a wrap mode. GL_REPEAT is the default, but it has to be sent because
  // clamping was sent before.
  EXPECT_EQ(in_gles().parameters[GL_TEXTURE_WRAP_S], GL_REPEAT);
}

TEST_F(texture_upload, each_mipmap_mode_leaves_a_texture_that_gles_can_sample) {
  // The values that levels 0 to 3 should hold. A value that occurs twice marks a level built from
  // the one before it, so {10, 20, 20, 20} keeps the application's level 1 and discards its levels
  // 2 and 3.
  const std::pair<mipmap_mode, std::vector<int>> cases[] = {{mipmap_default, {10, 20, 30, 40}},
                                                            {mipmap_forced, {10, 10, 10, 10}},
                                                            {mipmap_guessed, {10, 20, 20, 20}},
                                                            {mipmap_ignored, {10}},
                                                            {mipmap_square_only, {10, 20, 20, 20}}};
  for (const auto& [mode, values] : cases) {
    configuration.mipmap = mode;
    bind_new_texture();
    // The levels are 8x2, 4x1, 2x1 and 1x1, holding 10, 20, 30 and 40.
    for (int level = 0; level < 4; ++level) upload(level, 8 >> level, level == 0 ? 2 : 1, 10 * (level + 1));
    set(GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    EXPECT_EQ(level_values(), values) << "mode " << mode;
    // A single level cannot serve a mipmap filter, so the filter falls back to GL_LINEAR.
    EXPECT_EQ(in_gles().parameters[GL_TEXTURE_MIN_FILTER], values.size() == 1 ? GL_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
  }
}

TEST_F(texture_upload, generated_levels_give_way_to_the_applications_unless_it_asks_for_them) {
  set(GL_TEXTURE_MIN_FILTER, GL_NEAREST_MIPMAP_NEAREST);
  // Arrives before level zero and must survive its upload, which generates levels 1 and 3 around
  // it.
  upload(2, 2, 2, 30);
  upload(0, 8, 8, 10);
  EXPECT_THAT(level_values(), ElementsAre(10, 10, 30, 10));
  upload_part(0, 0, 0, 8, 8, 11);
  // The generated level 1 follows the sub-image; level 2 belongs to the application, and level 3
  // behind it keeps its 10.
  EXPECT_THAT(level_values(), ElementsAre(11, 11, 30, 10));
  set(GL_GENERATE_MIPMAP, GL_TRUE);
  upload_part(0, 0, 0, 8, 8, 12);
  // Once generation is asked for, the application's own level 2 is replaced as well.
  EXPECT_THAT(level_values(), Each(12));
}

TEST_F(texture_upload, the_base_and_maximum_levels_stand_in_for_those_beyond_them) {
  set(GL_TEXTURE_BASE_LEVEL, 1);
  set(GL_TEXTURE_MAX_LEVEL, 2);
  upload(1, 8, 4, 10);
  upload(2, 4, 2, 20);
  // Level 0 is made by doubling level 1, and levels 3 and 4 are made from level 2.
  EXPECT_EQ(level_sizes(), "16x8 8x4 4x2 2x1 1x1");
  upload_part(1, 0, 0, 8, 4, 11);
  upload_part(2, 0, 0, 4, 2, 21);
  // Updating a level carries over to those it stands in for: 11 reaches level 0, and 21 reaches
  // levels 3 and 4.
  EXPECT_THAT(level_values(), ElementsAre(11, 11, 21, 21, 21));
  EXPECT_TRUE(bound_texture_of(GL_TEXTURE_2D).valid);
}

// The fixture fails a sub-image that leaves its level.
TEST_F(texture_upload, sub_images_stay_inside_every_level) {
  hardware_caps.npot = npot_full;
  set(GL_GENERATE_MIPMAP, GL_TRUE);
  for (const int shrink : {0, 1}) {
    configuration.shrink = shrink;
    upload(0, 11, 7);
    // Every sub-image runs from its start to the far corner, which tries all ways of rounding. At
    // x = 10 the single column left would halve to column 5, just outside a level that is 5 wide.
    for (int x = 0; x < 11; ++x) {
      for (int y = 0; y < 7; ++y) upload_part(0, x, y, 11 - x, 7 - y, 2);
    }
    EXPECT_THAT(in_gles().levels[1].bytes, Each(2));
  }
}

TEST_F(texture_upload, a_shrunk_texture_shrinks_all_levels_and_sub_images_alike) {
  configuration.shrink = 4;
  // Each level holds its own number, so the values tell where a level came from.
  for (int level = 0; level <= 10; ++level) upload(level, 1024 >> level, std::max(16 >> level, 1), level);
  EXPECT_EQ(level_sizes(), "256x4 128x2 64x1 32x1 16x1 8x1 4x1 2x1 1x1");
  // The sizes are a quarter of those given, yet each level keeps its own pixels. Levels 9 and 10
  // have no place left, as level 8 is already 1x1.
  EXPECT_THAT(level_values(), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8));
  EXPECT_EQ(query(GL_TEXTURE_WIDTH), 256);

  clear_gles_calls();
  upload_part(0, 64, 4, 32, 8, 1);
  // A quarter of one column is nothing, so only the first sub-image reaches GLES, with 64, 4, 32
  // and 8 divided by 4.
  upload_part(0, 0, 0, 1, 8, 1);
  EXPECT_THAT(gles_calls("glTexSubImage2D"),
              ElementsAre(call::glTexSubImage2D(GL_TEXTURE_2D, 0, 16, 1, 8, 2, GL_RGBA, GL_UNSIGNED_BYTE, this)));
}

TEST_F(texture_upload, the_copy_follows_level_zero_alone) {
  configuration.tex_copy = 1;
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 2, 1, 0, GL_RGB, GL_UNSIGNED_BYTE, counting_bytes(6).data());
  // Neither the 7 nor the 8 of level 1 may show up in the copy.
  upload(1, 1, 1, 7);
  upload_part(1, 0, 0, 1, 1, 8);
  upload_part(0, 1, 0, 1, 1, 9);
  // Stored as RGBA: the RGB texture has no alpha, so each pixel ends in 255. The last sub-image
  // replaces only the second pixel.
  EXPECT_THAT(bound_texture_of(GL_TEXTURE_2D).copy, ElementsAre(0, 1, 2, 255, 9, 9, 9, 255));
}

TEST_F(texture_upload, the_dump_is_named_after_the_texture) {
  configuration.tex_dump = 1;
  // The process id keeps test runs that go on at the same time from sharing a file.
  const auto name = static_cast<GLuint>(1'000'000'000 + getpid());
  glBindTexture(GL_TEXTURE_2D, name);
  upload(0, 2, 2);
  // Removing succeeds only if the file was there, so this checks for the dump and deletes it.
  EXPECT_TRUE(std::filesystem::remove("/tmp/tex." + std::to_string(name) + ".ppm"));
}

TEST_F(texture_upload, s3tc_is_decoded_to_16_bits_unless_that_is_turned_off) {
  const byte_vector red_block{255, 255, 0, 0, 0, 0, 0, 0, 0x00, 0xF8, 0, 0, 0, 0, 0, 0};
  glCompressedTexImage2D(GL_TEXTURE_2D, 0, GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, 1, 2, 0, 16, red_block.data());
  // Two pixels of four bits per component: full red, no green or blue, full alpha.
  EXPECT_EQ(in_gles().levels[0].bytes, host_bytes<std::uint16_t>({0xF00F, 0xF00F}));
  // Queries still describe the compressed image that the application gave, not the 16-bit pixels
  // held for it.
  EXPECT_EQ(query(GL_TEXTURE_INTERNAL_FORMAT), GL_COMPRESSED_RGBA_S3TC_DXT5_EXT);
  EXPECT_EQ(query(GL_TEXTURE_COMPRESSED_IMAGE_SIZE), 16);

  configuration.no_downsampling = 1;
  // The second half of the DXT5 block is a colour block, which is a complete DXT1 block by itself.
  glCompressedTexImage2D(GL_TEXTURE_2D, 0, GL_COMPRESSED_RGB_S3TC_DXT1_EXT, 1, 1, 0, 8, &red_block[8]);
  EXPECT_THAT(in_gles().levels[0].bytes, ElementsAre(255, 0, 0, 255));
  EXPECT_EQ(bound_texture_of(GL_TEXTURE_2D).fpe_format, texture_format_code::rgb);

  constexpr GLenum etc1 = 0x8D64;
  glCompressedTexImage2D(GL_TEXTURE_2D, 0, etc1, 4, 4, 0, 8, red_block.data());
  // The only compressed upload to reach GLES, as the two S3TC images before it were decoded.
  EXPECT_THAT(gles_calls("glCompressedTexImage2D"),
              ElementsAre(call::glCompressedTexImage2D(GL_TEXTURE_2D, 0, etc1, 4, 4, 0, 8, this)));
  EXPECT_EQ(query(GL_TEXTURE_WIDTH), 4);
  EXPECT_EQ(query(GL_TEXTURE_COMPRESSED), 1);
}

// Red, green, blue, alpha, luminance, intensity and depth. What desktop GL chooses is held by a scene.
TEST_F(texture_upload, level_queries_give_the_bits_that_gles_holds_of_the_components_that_the_format_has) {
  const std::array<GLenum, 7> sizes{GL_TEXTURE_RED_SIZE,   GL_TEXTURE_GREEN_SIZE,     GL_TEXTURE_BLUE_SIZE,
                                    GL_TEXTURE_ALPHA_SIZE, GL_TEXTURE_LUMINANCE_SIZE, GL_TEXTURE_INTENSITY_SIZE,
                                    GL_TEXTURE_DEPTH_SIZE};
  const auto answers = [&](int level = 0) {
    // Starts from zeros, but query overwrites every entry, with -1 if no answer came.
    std::array<GLint, 7> bits{};
    std::ranges::transform(sizes, bits.begin(), [=](GLenum pname) { return query(pname, level); });
    return bits;
  };
  const struct {
    GLint internal_format;
    pixel_encoding given;
    // What GLES holds counts, not what was asked for: GL_RGB10_A2 reports 8 bits for each
    // component, and 24-bit depth reports 16.
    std::array<GLint, 7> bits;
  } cases[] = {
      {GL_RGBA4, rgba8, {4, 4, 4, 4, 0, 0, 0}},
      {GL_RGB5_A1, rgba8, {5, 5, 5, 1, 0, 0, 0}},
      {GL_RGB, rgb565, {5, 6, 5, 0, 0, 0, 0}},
      {GL_RGBA, rgba4444, {4, 4, 4, 4, 0, 0, 0}},
      {GL_RGB10_A2, rgba8, {8, 8, 8, 8, 0, 0, 0}},
      {GL_LUMINANCE4_ALPHA4, rgba8, {0, 0, 0, 8, 8, 0, 0}},
      {GL_DEPTH_COMPONENT24, {GL_DEPTH_COMPONENT, GL_UNSIGNED_INT}, {0, 0, 0, 0, 0, 0, 16}},
  };
  for (const auto& [internal_format, given, bits] : cases) {
    // Depth textures get storage without pixels.
    const bool allocates_only = given.format == GL_DEPTH_COMPONENT;
    const byte_vector pixels(16);
    glTexImage2D(GL_TEXTURE_2D, 0, internal_format, 2, 1, 0, given.format, given.type,
                 allocates_only ? nullptr : pixels.data());
    EXPECT_EQ(query(GL_TEXTURE_INTERNAL_FORMAT), internal_format);
    EXPECT_EQ(answers(), bits) << std::hex << internal_format;
    EXPECT_EQ(query(GL_TEXTURE_RED_TYPE), bits[0] != 0 ? GL_UNSIGNED_NORMALIZED : GL_NONE);
    EXPECT_EQ(query(GL_TEXTURE_DEPTH_TYPE), bits[6] != 0 ? GL_UNSIGNED_NORMALIZED : GL_NONE);
  }
  EXPECT_EQ(answers(1), (std::array<GLint, 7>{}));  // an empty level
  // The size of a compressed image has no meaning for the depth texture left by the loop, so the
  // query answers 0 and records the error checked next.
  EXPECT_EQ(query(GL_TEXTURE_COMPRESSED_IMAGE_SIZE), 0);
  EXPECT_EQ(glGetError(), GL_INVALID_OPERATION);

  // S3TC is held in 16 bits, and compressed again in the format that the application gave.
  const byte_vector red_block{0x00, 0xF8, 0x00, 0xF8, 0, 0, 0, 0};
  glCompressedTexImage2D(GL_TEXTURE_2D, 0, GL_COMPRESSED_RGB_S3TC_DXT1_EXT, 4, 4, 0, 8, red_block.data());
  EXPECT_EQ(query(GL_TEXTURE_INTERNAL_FORMAT), GL_COMPRESSED_RGB_S3TC_DXT1_EXT);
  EXPECT_EQ(answers(), (std::array<GLint, 7>{5, 6, 5, 0, 0, 0, 0}));
  const byte_vector white(4 * 4 * 4, 255);
  for (const GLenum format : {GL_COMPRESSED_RGBA_S3TC_DXT1_EXT, GL_COMPRESSED_RGBA_S3TC_DXT3_EXT}) {
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
    EXPECT_EQ(query(GL_TEXTURE_INTERNAL_FORMAT), format);
    // 4x4 pixels make a single block, of 8 bytes in DXT1 and 16 in DXT3.
    EXPECT_EQ(query(GL_TEXTURE_COMPRESSED_IMAGE_SIZE), format == GL_COMPRESSED_RGBA_S3TC_DXT1_EXT ? 8 : 16);
  }
}

TEST_F(texture_upload, queries_answer_for_levels_and_proxies) {
  upload(0, 8, 2);
  // Level 1 has no image yet, which counts as a width of 0.
  EXPECT_EQ(query(GL_TEXTURE_WIDTH, 1), 0);
  upload(1, 4, 1);
  EXPECT_EQ(query(GL_TEXTURE_WIDTH, 1), 4);
  // A level far out of range answers 0 without recording an error, which would otherwise come out
  // ahead of the GL_INVALID_ENUM below.
  EXPECT_EQ(query(GL_TEXTURE_HEIGHT, 99), 0);
  EXPECT_THAT(printed_by([] { query(GL_FOG); }), HasSubstr("Stubbed glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, "));
  EXPECT_EQ(glGetError(), GL_INVALID_ENUM);

  // A refused proxy answers 0 instead of raising an error. 4096 exceeds the limit in either
  // direction, and a level 1 that is 2048 wide implies a level 0 of 4096.
  for (const auto& [level, width, height, answer] :
       {std::array{0, 2048, 2048, 2048}, {0, 4096, 4096, 0}, {0, 16, 4096, 0}, {1, 2048, 1, 0}, {99, 1, 1, 0}}) {
    glTexImage2D(GL_PROXY_TEXTURE_2D, level, GL_RGB8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Asks about level 0 in every case, even when the proxy was given for level 1 or 99.
    EXPECT_EQ(query(GL_TEXTURE_WIDTH, 0, GL_PROXY_TEXTURE_2D), answer);
    EXPECT_EQ(query(GL_TEXTURE_INTERNAL_FORMAT, 0, GL_PROXY_TEXTURE_2D), answer == 0 ? 0 : GL_RGB8);
  }
}

}  // namespace
}  // namespace tarno
