/*
 * Uploads or draws known pixels, reads them back through glReadPixels, glGetTexImage,
 * glGetCompressedTexImage or the finished frame, and compares the bytes. Texture reads ask for the
 * level's reported size first and then check that nothing was written behind it. Switches in
 * configuration must be set before the upload they are meant to affect, and several tests run with
 * and without tex_copy, since both ways must give the same answer. The later tests follow drawing
 * through copied textures, colour masks, attached framebuffers and the main framebuffer.
 */
#include <climits>

#include "context_state.h"
#include "tests/support/driver.h"
#include "tests/textures/drawing_helpers.h"
#include "textures/main_framebuffer.h"

namespace tarno {
namespace {

using namespace drawing;
using testing::Each;
using testing::ElementsAreArray;

// Fills buffers before a read, so that a stray write shows as a changed byte.
constexpr GLubyte untouched = 0xAB;

// Asks about the texture bound to GL_TEXTURE_2D. A query that writes nothing counts as 0.
int level_parameter(int level, GLenum pname) {
  GLint value = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, level, pname, &value);
  return value;
}

// At the size that is reported for the level. Nothing may be written behind that.
std::vector<GLubyte> texture_image(int level, GLenum format = GL_RGBA, int pixel_size = 4) {
  // pixel_size has to match format: 4 for GL_RGBA, 2 for GL_LUMINANCE_ALPHA, 1 for GL_ALPHA. A
  // level reported as 0 wide gives an empty vector. Row padding is not counted, so callers use
  // widths whose rows need none, or a single row.
  const int size = level_parameter(level, GL_TEXTURE_WIDTH) * level_parameter(level, GL_TEXTURE_HEIGHT) * pixel_size;
  std::vector<GLubyte> bytes(size + 64, untouched);
  glGetTexImage(GL_TEXTURE_2D, level, format, GL_UNSIGNED_BYTE, bytes.data());
  EXPECT_EQ(glGetError(), GL_NO_ERROR);
  EXPECT_THAT(std::vector(bytes.begin() + size, bytes.end()), Each(untouched));
  bytes.resize(size);
  return bytes;
}

TEST(read_pixels, bad_calls_record_their_error_and_write_nothing) {
  std::vector<GLubyte> bytes(16, untouched);
  const auto error_of = [&](int x, int width, GLenum format, void* pixels) {
    glReadPixels(x, 0, width, 2, format, GL_UNSIGNED_BYTE, pixels);
    return glGetError();
  };
  EXPECT_EQ(error_of(0, -1, GL_RGBA, bytes.data()), GL_INVALID_VALUE);
  // x + width overflows an int here. The area lies wholly outside the framebuffer, which is no
  // error but must leave the bytes alone.
  EXPECT_EQ(error_of(INT_MAX, 2, GL_RGBA, bytes.data()), GL_NO_ERROR);
  EXPECT_EQ(error_of(INT_MIN, 2, GL_RGBA, bytes.data()), GL_NO_ERROR);
  testing::internal::CaptureStderr();
  EXPECT_EQ(error_of(0, 2, 0x1234, bytes.data()), GL_INVALID_ENUM);
  // The message goes to stderr, and EndsWith allows for other output before it.
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::EndsWith("ZURUZ: ReadPixels error: (GL_RGBA, UNSIGNED_BYTE -> 0x1234, GL_UNSIGNED_BYTE )\n"));
  glNewList(1, GL_COMPILE);
  EXPECT_EQ(error_of(0, 2, GL_RGBA, bytes.data()), GL_INVALID_OPERATION);
  glEndList();
  EXPECT_THAT(bytes, Each(untouched));
}

TEST(read_pixels, a_pack_buffer_takes_what_fits_it_exactly) {
  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glBindBuffer(GL_PIXEL_PACK_BUFFER, 1);
  std::vector<GLubyte> bytes(8);
  glBufferData(GL_PIXEL_PACK_BUFFER, 8, bytes.data(), GL_STREAM_READ);
  // Rows of 3 bytes are padded to 4, and the last row is not, so the read needs 4 + 3 = 7 bytes.
  // From offset 2 it would end at 9 in a buffer of 8. From UINTPTR_MAX - 3 the end wraps around to
  // 3, which would seem to fit if the sum were not guarded.
  for (const std::uintptr_t offset : {std::uintptr_t{2}, std::uintptr_t{UINTPTR_MAX - 3}}) {
    glReadPixels(0, 0, 1, 2, GL_RGB, GL_UNSIGNED_BYTE, reinterpret_cast<void*>(offset));
    EXPECT_EQ(glGetError(), GL_INVALID_OPERATION);
  }
  // Offset 1 plus 7 bytes ends exactly at 8. Byte 0 lies before the read and byte 4 is the padding
  // of the first row, so both keep their 0.
  glReadPixels(0, 0, 1, 2, GL_RGB, GL_UNSIGNED_BYTE, reinterpret_cast<void*>(1));
  glGetBufferSubData(GL_PIXEL_PACK_BUFFER, 0, 8, bytes.data());
  EXPECT_THAT(bytes, ElementsAreArray({0, 255, 255, 255, 0, 255, 255, 255}));
}

TEST(get_tex_image, shrunk_textures_and_further_levels_come_at_their_reported_size) {
  for (const int keeps_copy : {0, 1}) {
    configuration.tex_copy = keeps_copy;
    configuration.shrink = 1;
    // Shrinking halves 24x8 to 12x4, and reads must use that size, not the one that was uploaded.
    make_texture(24, 8, GL_RGBA, std::vector<GLubyte>(24 * 8 * 4, 90).data());
    EXPECT_EQ(texture_image(0), std::vector<GLubyte>(12 * 4 * 4, 90));
    // Level 1 has no size until the filter below asks for mipmaps. After that it is 6x2, and level
    // 9, far past the smallest, is reported as a single texel.
    EXPECT_THAT(texture_image(1), testing::IsEmpty());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    EXPECT_EQ(texture_image(1), std::vector<GLubyte>(6 * 2 * 4, 90));
    EXPECT_EQ(texture_image(9), std::vector<GLubyte>(4, 90));
  }
}

TEST(get_tex_image, a_wide_texture_that_must_be_drawn_comes_back_texel_for_texel) {
  // One width is a power of two and the other is not. Both are multiples of 4, so rows of one-byte
  // alpha carry no padding.
  for (const int width : {1000, 2048}) {
    const std::vector<GLubyte> texels = noise(width * 3);
    make_texture(width, 3, GL_ALPHA, texels.data());
    // Compared with == inside EXPECT_TRUE so that a failure prints the width instead of thousands
    // of bytes.
    EXPECT_TRUE(texture_image(0, GL_ALPHA, 1) == texels) << width;
  }
}

// The scene of the base formats holds the driver's answers; the kept copy must give the same.
TEST(get_tex_image, an_intensity_comes_back_as_red_alone_also_from_the_kept_copy) {
  for (const int keeps_copy : {0, 1}) {
    configuration.tex_copy = keeps_copy;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    make_texture(2, 1, GL_RGBA);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_INTENSITY8, 2, 1, 0, GL_LUMINANCE, GL_UNSIGNED_BYTE,
                 std::array<GLubyte, 2>{90, 200}.data());
    // Intensity comes back in red, with green and blue 0 and alpha 255. Luminance is the sum of
    // red, green and blue, 90 + 0 + 0, which is why it is 90 below.
    EXPECT_THAT(texture_image(0), ElementsAreArray({90, 0, 0, 255, 200, 0, 0, 255})) << keeps_copy;
    EXPECT_THAT(texture_image(0, GL_ALPHA, 1), ElementsAreArray({255, 255})) << keeps_copy;
    EXPECT_THAT(texture_image(0, GL_LUMINANCE_ALPHA, 2), ElementsAreArray({90, 255, 200, 255})) << keeps_copy;
  }
}

TEST(get_tex_image, shows_what_was_drawn_and_not_the_kept_copy) {
  configuration.tex_copy = 1;
  // The kept copy holds the noise, while the clear changes only the texture behind the
  // framebuffer. A read served from the copy would return the noise.
  make_framebuffer(make_texture(2, 2, GL_RGBA, noise(16).data()));
  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  EXPECT_EQ(texture_image(0), std::vector<GLubyte>(16, 255));
}

TEST(get_tex_image, shows_what_was_drawn_after_an_attached_texture_was_resized) {
  configuration.tex_copy = 1;
  make_framebuffer(make_texture(2, 2));
  // The texture grows from 2x2 to 4x4 while attached, so the clear has to reach the new image and
  // the read has to return 4 * 4 * 4 = 64 white bytes.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  EXPECT_EQ(texture_image(0), std::vector<GLubyte>(64, 255));
}

TEST(get_compressed_tex_image, writes_the_reported_size_in_blocks_that_upload_again) {
  const std::vector<GLubyte> white(6 * 6 * 4, 255);
  make_texture(6, 6, GL_RGBA, white.data());
  std::vector<GLubyte> blocks(80, untouched);
  glGetCompressedTexImage(GL_TEXTURE_2D, 0, blocks.data());
  // The texture is not compressed yet, so there are no blocks to hand out.
  EXPECT_EQ(glGetError(), GL_INVALID_OPERATION);

  configuration.no_downsampling = 1;
  // 6x6 texels take 2 * 2 blocks, partial ones included: 4 * 8 = 32 bytes without alpha and 4 * 16
  // = 64 with it. The buffer of 80 leaves at least 16 bytes to catch an overrun.
  for (const auto& [format, size] : {std::pair{GL_COMPRESSED_RGB, 32}, {GL_COMPRESSED_RGBA, 64}}) {
    glTexImage2D(GL_TEXTURE_2D, 0, format, 6, 6, 0, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
    EXPECT_EQ(level_parameter(0, GL_TEXTURE_COMPRESSED_IMAGE_SIZE), size);
    glGetCompressedTexImage(GL_TEXTURE_2D, 0, blocks.data());
    EXPECT_THAT(std::vector(blocks.begin() + size, blocks.end()), Each(untouched));
    // The upload names the format that was reported, because GL_COMPRESSED_RGB and
    // GL_COMPRESSED_RGBA are generic names that glCompressedTexImage2D does not take.
    glCompressedTexImage2D(GL_TEXTURE_2D, 0, level_parameter(0, GL_TEXTURE_INTERNAL_FORMAT), 6, 6, 0, size,
                           blocks.data());
    EXPECT_EQ(texture_image(0), white);
  }
}

// Two blocks: red and white, then red with transparent texels and one of alpha 136, which has four exact bits.
std::vector<GLubyte> two_blocks(GLenum format) {
  std::vector<GLubyte> pixels;
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 8; ++x) {
      std::array<GLubyte, 4> texel{255, 0, 0, 255};
      // Odd texels of the checkerboard are white in the left block and transparent black in the
      // right one, which keeps each block to two colours.
      if ((x + y) % 2 == 1) texel = x < 4 ? std::array<GLubyte, 4>{255, 255, 255, 255} : std::array<GLubyte, 4>{};
      // 136 is 8 * 17, so four bits hold it exactly. DXT5 gets 255 instead: its eight steps
      // between 0 and 255 pass 136 by, at about 109 and 146.
      if (x == 6 && y == 2) texel[3] = format == GL_COMPRESSED_RGBA_S3TC_DXT5_EXT ? 255 : 136;
      std::ranges::copy(texel, std::back_inserter(pixels));
    }
  }
  return pixels;
}

// What each format keeps of them.
std::vector<GLubyte> kept_of(std::vector<GLubyte> pixels, GLenum format) {
  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    if (format == GL_COMPRESSED_RGB_S3TC_DXT1_EXT) pixels[i + 3] = 255;
    // One bit of alpha is left, so 136 becomes 255 and 0 stays 0. For the RGB format above,
    // transparent black turns into opaque black.
    if (format == GL_COMPRESSED_RGBA_S3TC_DXT1_EXT) pixels[i + 3] = pixels[i + 3] < 128 ? 0 : 255;
  }
  return pixels;
}

TEST(get_compressed_tex_image, writes_the_reported_format_and_size_which_uploads_again) {
  configuration.no_downsampling = 1;
  for (const GLenum format : {GL_COMPRESSED_RGB_S3TC_DXT1_EXT, GL_COMPRESSED_RGBA_S3TC_DXT1_EXT,
                              GL_COMPRESSED_RGBA_S3TC_DXT3_EXT, GL_COMPRESSED_RGBA_S3TC_DXT5_EXT}) {
    const std::vector<GLubyte> pixels = two_blocks(format);
    make_texture(8, 4, GL_RGBA, pixels.data());
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), 8, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Relies on the two DXT1 values being the lowest of the four. An 8x4 image is two blocks, so 2
    // * 8 = 16 or 2 * 16 = 32 bytes.
    const bool eight_bytes = format <= GL_COMPRESSED_RGBA_S3TC_DXT1_EXT;
    const int size = eight_bytes ? 16 : 32;
    EXPECT_EQ(level_parameter(0, GL_TEXTURE_INTERNAL_FORMAT), format);
    EXPECT_EQ(level_parameter(0, GL_TEXTURE_COMPRESSED_IMAGE_SIZE), size);

    std::vector<GLubyte> blocks(size + 16, untouched);
    glGetCompressedTexImage(GL_TEXTURE_2D, 0, blocks.data());
    EXPECT_THAT(std::vector(blocks.begin() + size, blocks.end()), Each(untouched)) << std::hex << format;
    blocks.resize(size);
    glCompressedTexImage2D(GL_TEXTURE_2D, 0, format, 8, 4, 0, size, blocks.data());
    EXPECT_EQ(level_parameter(0, GL_TEXTURE_INTERNAL_FORMAT), format);
    EXPECT_EQ(texture_image(0), kept_of(pixels, format)) << std::hex << format;

    // Reading the uploaded blocks once more must give the same bytes, so repeated round trips do
    // not wear the image down.
    std::vector<GLubyte> again(size);
    glGetCompressedTexImage(GL_TEXTURE_2D, 0, again.data());
    EXPECT_EQ(again, blocks) << std::hex << format;
    EXPECT_EQ(glGetError(), GL_NO_ERROR);
  }
}

TEST(default_texture, takes_compressed_images_and_reads_back_as_a_named_one_does) {
  // No texture is bound, so this goes to texture 0. The bytes 0x00, 0xF8 are 0xF800 with the low
  // byte first: five full bits of red and nothing else. The remaining four bytes are 0, so the 16
  // texels take the first colour.
  const std::array<GLubyte, 8> red_block{0x00, 0xF8, 0x00, 0xF8};
  glCompressedTexImage2D(GL_TEXTURE_2D, 0, GL_COMPRESSED_RGB_S3TC_DXT1_EXT, 4, 4, 0, 8, red_block.data());
  EXPECT_EQ(glGetError(), GL_NO_ERROR);
  std::vector<GLubyte> red;
  for (int i = 0; i < 16; ++i) std::ranges::copy(std::array<GLubyte, 4>{255, 0, 0, 255}, std::back_inserter(red));
  EXPECT_EQ(texture_image(0), red);

  std::vector<GLubyte> blocks(8 + 8, untouched);
  glGetCompressedTexImage(GL_TEXTURE_2D, 0, blocks.data());
  EXPECT_EQ(glGetError(), GL_NO_ERROR);
  EXPECT_THAT(std::vector(blocks.begin() + 8, blocks.end()), Each(untouched));
  const std::vector<GLubyte> noisy = noise(4 * 4 * 4);
  // A plain image replaces the compressed one, so a read that still returned the old blocks would
  // fail. Uploading the saved blocks then has to bring the red back.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, noisy.data());
  EXPECT_EQ(texture_image(0), noisy);
  glCompressedTexImage2D(GL_TEXTURE_2D, 0, GL_COMPRESSED_RGB_S3TC_DXT1_EXT, 4, 4, 0, 8, blocks.data());
  EXPECT_EQ(texture_image(0), red);
}

TEST(copy_tex_image, left_to_gles_it_gives_an_rgb_texture_that_draws) {
  configuration.copy_tex_hack_off = 1;
  use_pixel_coordinates();
  // The clear leaves alpha at 0, but the last check expects 255: the copy must drop alpha although
  // GL_RGBA was asked for.
  glClearColor(1, 0.5F, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // The default filter wants mipmaps, and with level 0 alone the texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 0, 0, 20, 10, 0);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, 20, 10);
  EXPECT_EQ(glGetError(), GL_NO_ERROR);
  draw_textured_box(texture, 0, 0, 64, 64);
  EXPECT_TRUE(same_color(read_frame().at(60, 60), {255, 128, 0, 255}));
}

// No scene: the driver's own desktop GL lets a later mask act on earlier text.
TEST(bitmaps, are_drawn_under_the_colour_mask_of_their_time) {
  const std::array<GLubyte, 4> solid{0xFF};
  glWindowPos2i(0, 0);
  glBitmap(8, 1, 0, 0, 8, 0, solid.data());
  // The first bitmap may still be waiting here and has to be drawn before the mask changes. It
  // covers x 0 to 7 and stays white; the second covers 8 to 15 and keeps only red. Opening the
  // mask again must not reach back to the second one either.
  glColorMask(GL_TRUE, GL_FALSE, GL_FALSE, GL_TRUE);
  glBitmap(8, 1, 0, 0, 8, 0, solid.data());
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  const picture frame = read_frame();
  EXPECT_TRUE(same_color(frame.at(4, 0), {255, 255, 255, 255}));
  EXPECT_TRUE(same_color(frame.at(12, 0), {255, 0, 0, 255}));
}

TEST(framebuffers, attaching_a_shrunk_cube_map_leaves_other_textures_alone) {
  const GLuint flat = make_texture(2, 2, GL_RGBA, noise(16).data());
  // Set only after flat was made, so flat keeps its 2x2 size and just the cube map is shrunk.
  configuration.shrink = 1;
  GLuint cube_map = 0;
  glGenTextures(1, &cube_map);
  glBindTexture(GL_TEXTURE_CUBE_MAP, cube_map);
  glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X, 0, GL_RGBA, 8, 8, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  make_framebuffer(0);
  // flat is still bound to GL_TEXTURE_2D at this point. Preparing the cube map's face through that
  // target would overwrite flat's texels.
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_CUBE_MAP_POSITIVE_X, cube_map, 0);
  glBindTexture(GL_TEXTURE_2D, flat);
  EXPECT_EQ(texture_image(0), noise(16));
}

// As in the default context, which is made before there is a window to ask.
TEST(framebuffers, work_before_the_first_viewport) {
  static_cast<viewport_state&>(*current_state) = {};
  current_state->main_fb_width = current_state->main_fb_height = 0;
  make_framebuffer(make_texture(16, 16));
  // Saves a viewport that has not been set. After glPopAttrib the window must be drawn to at its
  // own size, not at 16x16.
  glPushAttrib(GL_VIEWPORT_BIT);
  glViewport(0, 0, 16, 16);
  glColor3f(1, 0, 0);
  glRectf(0, 0, 1, 1);
  glPopAttrib();
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Only the draw binding went to 0, so the texture is still the source. The rectangle fills its
  // upper right quarter, 8 to 16, which doubles to 16 to 32 in the window and covers (24, 24).
  glBlitFramebuffer(0, 0, 16, 16, 0, 0, 32, 32, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  // Covers the upper right quarter of the window: (120, 120) is inside and (40, 40) is not.
  glRectf(0, 0, 1, 1);
  const picture frame = read_frame();
  EXPECT_TRUE(same_color(frame.at(24, 24), {255, 0, 0, 255}));
  EXPECT_TRUE(same_color(frame.at(40, 40), {0, 0, 0, 0}));
  EXPECT_TRUE(same_color(frame.at(120, 120), {255, 0, 0, 255}));
}

TEST(main_framebuffer, takes_the_drawing_until_it_is_blitted) {
  main_fbo_create(100, 80);
  ASSERT_NE(current_state->main_fbo, 0U);
  // Binds another framebuffer and then 0 again, which has to lead back to the main framebuffer and
  // not to the window.
  make_framebuffer(0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  use_pixel_coordinates(100, 80);
  glEnable(GL_DEPTH_TEST);
  glColor3f(1, 0, 0);
  draw_box(0, 0, 40, 40, 0.5F);
  glColor3f(0, 1, 0);
  draw_box(20, 20, 80, 60);
  // The window itself must still be blank, since the boxes went to the main framebuffer.
  EXPECT_TRUE(read_frame().is_one_color());

  // The main framebuffer is unbound for the blit and bound again afterwards, so that the next
  // glClear wipes it and leaves the window's picture alone.
  main_fbo_unbind();
  blit_main_fbo();
  main_fbo_rebind();
  glClear(GL_COLOR_BUFFER_BIT);
  const picture frame = read_frame();
  // The boxes overlap here. The red one was drawn first yet stays in front, so the main
  // framebuffer must have a working depth buffer.
  EXPECT_TRUE(same_color(frame.at(39, 39), {255, 0, 0, 255}));
  EXPECT_TRUE(same_color(frame.at(99, 79), {0, 255, 0, 255}));
  // Column 100 is the first one outside the blitted 100x80 area.
  EXPECT_TRUE(same_color(frame.at(100, 79), {0, 0, 0, 0}));
  EXPECT_EQ(driver::glGetError(), GL_NO_ERROR);
}

}  // namespace
}  // namespace tarno
