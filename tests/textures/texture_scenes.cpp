/*
 * Draws small pictures from reproducible noise to exercise texture upload, sampling and deletion
 * through plain GL calls. A scene typically makes a texture with use_new_texture, fills it, and
 * shows it with draw_tile on a grid of four by four tiles of 32 pixels. GL state carries over from
 * one tile to the next within a scene, and several scenes rely on this, for instance on targets or
 * units that stay enabled. The mipmap scenes share one frame, mipmap_scene, and differ in the
 * order in which levels and parameters are set. One scene draws nothing and reports the answers to
 * level queries as numbers.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <random>

#include "tests/support/scene.h"

namespace tarno {
namespace {

using bytes = std::vector<std::uint8_t>;

// The standard fixes the sequence of std::mt19937, so a seed gives the same bytes on every
// platform. A shorter request with the same seed is a prefix of a longer one.
bytes noise(std::size_t count, unsigned seed = 1) {
  std::mt19937 random{seed};
  bytes result(count);
  // The cast keeps the low eight bits. A standard distribution would be free to give other values
  // in each library.
  for (std::uint8_t& byte : result) byte = static_cast<std::uint8_t>(random());
  return result;
}

// Three halvings leave no remainder, which the layer would drop and the driver round.
bytes coarse_noise(std::size_t count) {
  bytes result = noise(count);
  // Leaves multiples of 64. Each halving averages four texels, so the results are multiples of 16,
  // then 4, then 1: 64, 0, 0, 0 gives 16, and at best two more exact divisions by four follow.
  for (std::uint8_t& byte : result) byte &= 0xC0;
  return result;
}

// Leaves the new texture bound and its target enabled on the active unit, so uploads and draws can
// follow directly. The texture bound before stays alive.
void use_new_texture(GLenum target = GL_TEXTURE_2D, GLint min_filter = GL_NEAREST) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(target, name);
  glEnable(target);
  // 0 keeps GL's default filter, which samples mipmaps and therefore needs a complete set of
  // levels.
  if (min_filter != 0) glTexParameteri(target, GL_TEXTURE_MIN_FILTER, min_filter);
  glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

void upload_noise(int width, int height, unsigned seed = 1, GLenum target = GL_TEXTURE_2D) {
  // The source has four bytes per texel although the texture keeps only RGB, so rows of any width
  // meet the default alignment of 4 without padding.
  glTexImage2D(target, 0, GL_RGB, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, noise(4 * width * height, seed).data());
}

// In pixels. The coordinates of all four units run from 0 to `s` and `t`.
void draw_quad(int x, int y, int width, int height, float s = 1, float t = 1) {
  // Maps pixel 0 to -1 and pixel scene_size to 1.
  const auto on_screen = [](int pixels) { return 2.0F * static_cast<float>(pixels) / scene_size - 1; };
  glBegin(GL_QUADS);
  for (const auto& [right, top] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
    // The coordinates have to precede glVertex2f, which takes the current ones of every unit with
    // it.
    for (GLenum unit = GL_TEXTURE0; unit < GL_TEXTURE4; ++unit) glMultiTexCoord2f(unit, right ? s : 0, top ? t : 0);
    glVertex2f(on_screen(x + right * width), on_screen(y + top * height));
  }
  glEnd();
}

// One of sixteen.
void draw_tile(int index, float s = 1, float t = 1) { draw_quad(index % 4 * 32, index / 4 * 32, 32, 32, s, t); }

SCENE(formats_and_types) {
  // Sixteen combinations, one for each tile; a further one would fall outside the grid.
  const std::array<GLenum, 3> cases[] = {{GL_RGBA, GL_RGBA, GL_UNSIGNED_BYTE},
                                         {GL_RGBA8, GL_BGRA, GL_UNSIGNED_BYTE},
                                         {3, GL_BGR, GL_UNSIGNED_BYTE},
                                         {GL_RGB, GL_RGBA, GL_UNSIGNED_BYTE},
                                         {GL_RGBA, GL_RGB, GL_UNSIGNED_BYTE},
                                         {GL_LUMINANCE, GL_LUMINANCE, GL_UNSIGNED_BYTE},
                                         {GL_LUMINANCE_ALPHA, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE},
                                         {GL_ALPHA, GL_RGBA, GL_UNSIGNED_BYTE},
                                         {GL_INTENSITY, GL_LUMINANCE, GL_UNSIGNED_BYTE},
                                         {GL_RGBA, GL_RGBA, GL_UNSIGNED_INT_8_8_8_8},
                                         {GL_RGBA, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV},
                                         {GL_RGB, GL_RGB, GL_UNSIGNED_SHORT_5_6_5},
                                         {GL_RGBA, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4},
                                         {GL_RGBA, GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1},
                                         {GL_RGB5_A1, GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV},
                                         {GL_RGBA, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4_REV}};
  // Scales red, green and blue differently. A texture that holds only alpha leaves this colour as
  // it is.
  glColor4f(1, 0.75F, 0.5F, 1);
  int tile = 0;
  for (const auto& [internal_format, format, type] : cases) {
    use_new_texture();
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internal_format), 4, 4, 0, format, type, noise(64).data());
    // Covers columns 1 to 3 of rows 1 and 2. The widest pixels take 4 bytes, so 3 * 4 * 2 = 24
    // bytes suffice, and the other seed makes the patch stand out from its surroundings.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 1, 1, 3, 2, format, type, noise(24, 2).data());
    draw_tile(tile++);
  }
}

SCENE(floats_and_colour_indices) {
  std::array<GLfloat, 64> floats{};
  // Bytes 0 to 255 become -0.1 to 1.175, so some values lie outside 0 to 1 at either end and have
  // to be clamped.
  std::ranges::transform(noise(64), floats.begin(), [](float byte) { return byte / 200 - 0.1F; });
  use_new_texture();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 4, 4, 0, GL_RGBA, GL_FLOAT, floats.data());
  draw_tile(0);

  for (const GLenum map : {GL_PIXEL_MAP_I_TO_R, GL_PIXEL_MAP_I_TO_G, GL_PIXEL_MAP_I_TO_B, GL_PIXEL_MAP_I_TO_A}) {
    // The four map names are consecutive numbers, so each map takes its own eight floats, from
    // offsets 0, 8, 16 and 24.
    glPixelMapfv(map, 8, &floats[8 * (map - GL_PIXEL_MAP_I_TO_R)]);
  }
  // Indices are shifted right by one, raised by 3 and wrapped to the eight entries: 200 becomes
  // 100, then 103, then entry 7.
  glPixelTransferi(GL_INDEX_SHIFT, -1);
  glPixelTransferi(GL_INDEX_OFFSET, 3);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 4, 4, 0, GL_COLOR_INDEX, GL_UNSIGNED_BYTE, noise(16).data());
  draw_tile(1);
}

SCENE(pixel_store_and_unpack_buffer) {
  const bytes pixels = noise(400);
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_PIXEL_UNPACK_BUFFER, buffer);
  glBufferData(GL_PIXEL_UNPACK_BUFFER, 400, pixels.data(), GL_STATIC_DRAW);
  use_new_texture();
  for (int tile = 0; tile < 16; ++tile) {
    // The upper eight tiles repeat the layouts of alignment and row length from the buffer.
    const bool from_buffer = tile >= 8;
    glBindBuffer(GL_PIXEL_UNPACK_BUFFER, from_buffer ? buffer : 0);
    // Alignments 1, 2, 4 and 8. A row of three RGB pixels has 9 bytes, so rows start 9, 10, 12 or
    // 16 bytes apart.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1 << tile % 4);
    // 0 takes the row length from the image. With 7, two skipped pixels and three used ones still
    // fit into a row.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, tile % 8 < 4 ? 0 : 7);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, tile % 8 < 4 ? 0 : 2);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, tile % 3);
    // While a buffer is bound, the pointer is a byte offset into it. Even 8 + 5 * 24 + 6 + 9 = 143
    // bytes, the most these settings could reach, stay within the 400.
    const void* source = from_buffer ? reinterpret_cast<const void*>(std::uintptr_t{8}) : pixels.data();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 3, 4, 0, GL_RGB, GL_UNSIGNED_BYTE, source);
    // Reads the same memory in the opposite colour order, and with a width of 1, so where no row
    // length is set the rows are spaced anew.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 1, 1, 1, 3, GL_BGR, GL_UNSIGNED_BYTE, source);
    draw_tile(tile);
  }
}

// All at once, and repeating: each target has a default texture of its own.
SCENE(default_textures_of_every_target) {
  // In rising order of precedence. The loop never disables a target, so each tile shows the one
  // enabled last.
  const std::array<GLenum, 4> targets{GL_TEXTURE_1D, GL_TEXTURE_2D, GL_TEXTURE_RECTANGLE_ARB, GL_TEXTURE_3D};
  glTexImage1D(GL_TEXTURE_1D, 0, GL_RGB, 8, 0, GL_RGB, GL_UNSIGNED_BYTE, noise(24).data());
  upload_noise(4, 4, 2);
  upload_noise(5, 3, 3, GL_TEXTURE_RECTANGLE_ARB);
  glTexImage3D(GL_TEXTURE_3D, 0, GL_RGB, 2, 2, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, noise(16, 4).data());
  for (int tile = 0; tile < 4; ++tile) {
    // Only level zero is loaded, which the default filter of these targets would reject. A
    // rectangle texture starts with GL_LINEAR, so it is left alone.
    if (targets[tile] != GL_TEXTURE_RECTANGLE_ARB) glTexParameteri(targets[tile], GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glEnable(targets[tile]);
    draw_tile(tile, 2, 2);
    // For the 5x3 rectangle these coordinates count texels, and 6 by 4 runs past its edge; for the
    // others they are repeats.
    draw_tile(tile + 4, 6, 4);
  }
}

SCENE(cube_map) {
  use_new_texture(GL_TEXTURE_CUBE_MAP, GL_NEAREST_MIPMAP_NEAREST);
  // Set ahead of the uploads, so that each face gets its smaller levels as it arrives.
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_GENERATE_MIPMAP, GL_TRUE);
  for (GLenum face = 0; face < 6; ++face) upload_noise(4, 4, face, GL_TEXTURE_CUBE_MAP_POSITIVE_X + face);
  glBegin(GL_QUADS);
  for (const auto& [x, y] : {std::pair{-1.0F, -1.0F}, {1, -1}, {1, 1}, {-1, 1}}) {
    // The third coordinate stays 1 while the first runs from -1.9 to 2.1 and the second from -1.7
    // to 1.7. The middle therefore shows the positive Z face and the borders show the four faces
    // around it.
    glTexCoord3f(2 * x + 0.1F, 1.7F * y, 1);
    glVertex2f(x, y);
  }
  glEnd();
}

SCENE(sizes_that_are_no_power_of_two) {
  use_new_texture();
  upload_noise(5, 3);
  draw_tile(0);
  use_new_texture(GL_TEXTURE_2D, GL_NEAREST_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, GL_TRUE);
  upload_noise(6, 5);
  // The patch ends exactly at the last column and row: 4 + 2 = 6 and 3 + 2 = 5.
  glTexSubImage2D(GL_TEXTURE_2D, 0, 4, 3, 2, 2, GL_RGBA, GL_UNSIGNED_BYTE, noise(16, 2).data());
  draw_tile(1);
}

SCENE(four_units) {
  glColor3f(0.6F, 0.5F, 0.4F);
  // Counts down so that units pile up: tile 3 is drawn with unit 3 alone, tile 0 with all four.
  for (int unit = 3; unit >= 0; --unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    use_new_texture();
    // From 2x16 on unit 0 to 16x2 on unit 3, always 32 texels.
    upload_noise(2 << unit, 16 >> unit, unit);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, unit == 2 ? GL_ADD : GL_MODULATE);
    draw_tile(unit);
  }
  for (int unit = 0; unit < 4; ++unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    GLint name = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
    const auto deleted = static_cast<GLuint>(name);
    // Deleting a bound texture puts the unit back on the default one, which has no image here, so
    // the unit drops out. Tile 4 still has units 1 to 3, and tile 7 shows the plain colour.
    glDeleteTextures(1, &deleted);
    draw_tile(4 + unit);
  }
}

SCENE(display_lists) {
  const GLuint lists = glGenLists(2);
  for (GLuint list = 0; list < 2; ++list) {
    glNewList(lists + list, GL_COMPILE);
    // glGenTextures is never compiled into a list: it runs at once, and the list records the bind
    // with the name it returned.
    use_new_texture();
    upload_noise(4, 4, list);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 2, 0, 2, 2, GL_BGRA, GL_UNSIGNED_BYTE, noise(16, 9).data());
    glEndList();
  }
  // Must not matter any more, as the lists unpacked their pixels while they were compiled.
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, 3);
  for (int tile = 0; tile < 4; ++tile) {
    glCallList(lists + tile % 2);
    draw_tile(tile);
  }
}

// The endpoints are saturated colours and every pixel takes one of them, or black, so 16 bits lose nothing.
SCENE(s3tc) {
  const bytes color_blocks[] = {{0x00, 0xF8, 0x1F, 0x00, 0x14, 0x41, 0x50, 0x05},
                                {0, 0, 0xE0, 0x07, 0x74, 0x4F, 0xD0, 0x37}};
  const bytes alpha_blocks[] = {{}, {}, noise(8), {0, 255, 0x41, 0x02, 0x20, 0x08, 0x90, 0x04}};
  for (int kind = 0; kind < 4; ++kind) {
    // The four S3TC formats are consecutive numbers: two of DXT1, then DXT3 and DXT5.
    const GLenum format = GL_COMPRESSED_RGB_S3TC_DXT1_EXT + kind;
    bytes data;
    for (const int block : {0, 1, 1, 0}) {
      // DXT1 blocks are 8 bytes of colour, so the empty alpha half adds nothing. DXT3 and DXT5 put
      // 8 bytes of alpha first, which makes 32 or 64 bytes for the four blocks.
      for (const bytes& half : {alpha_blocks[kind], color_blocks[kind < 2 ? block : 0]}) {
        std::ranges::copy(half, std::back_inserter(data));
      }
    }
    const auto size = static_cast<GLsizei>(data.size());
    use_new_texture();
    glCompressedTexImage2D(GL_TEXTURE_2D, 0, format, 8, 8, 0, size, data.data());
    draw_tile(kind);
    // The right half is two of the four blocks, and its offset of 4 lies on a block boundary.
    glCompressedTexSubImage2D(GL_TEXTURE_2D, 0, 4, 0, 4, 8, format, size / 2, data.data());
    draw_tile(kind + 4);
    // Even 2x2 pixels take one whole block, a quarter of the data.
    glCompressedTexImage2D(GL_TEXTURE_2D, 0, format, 2, 2, 0, size / 4, data.data());
    draw_tile(kind + 8);
  }
}

// What each format holds, reported for a texture of 8-bit pixels.
SCENE(level_queries_answer_from_the_internal_format) {
  const GLint formats[] = {GL_RGB,
                           GL_RGBA,
                           GL_RGB8,
                           GL_RGBA8,
                           3,
                           4,
                           1,
                           2,
                           GL_ALPHA,
                           GL_ALPHA8,
                           GL_LUMINANCE,
                           GL_LUMINANCE_ALPHA,
                           GL_LUMINANCE8_ALPHA8,
                           GL_INTENSITY,
                           GL_INTENSITY8};
  const GLenum pnames[] = {GL_TEXTURE_INTERNAL_FORMAT, GL_TEXTURE_RED_SIZE,       GL_TEXTURE_GREEN_SIZE,
                           GL_TEXTURE_BLUE_SIZE,       GL_TEXTURE_ALPHA_SIZE,     GL_TEXTURE_LUMINANCE_SIZE,
                           GL_TEXTURE_INTENSITY_SIZE,  GL_TEXTURE_DEPTH_SIZE,     GL_TEXTURE_RED_TYPE,
                           GL_TEXTURE_GREEN_TYPE,      GL_TEXTURE_BLUE_TYPE,      GL_TEXTURE_ALPHA_TYPE,
                           GL_TEXTURE_LUMINANCE_TYPE,  GL_TEXTURE_INTENSITY_TYPE, GL_TEXTURE_DEPTH_TYPE};
  for (const GLint format : formats) {
    use_new_texture();
    glTexImage2D(GL_TEXTURE_2D, 0, format, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, noise(64).data());
    for (const GLenum pname : pnames) {
      // A query that writes nothing is reported as -1.
      GLint value = -1;
      glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, pname, &value);
      report_number(value);
    }
  }
}

// Each level of a 32x8 texture has one colour.
void upload_levels(std::initializer_list<int> levels) {
  // Small levels have rows of 3 or 6 bytes, which the default alignment would expect to be padded.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (const int level : levels) {
    const int width = 32 >> level;
    // From level 4 on the shift gives 0, while a level is at least one texel high.
    const int height = std::max(8 >> level, 1);
    // The level is the seed, so it has the same colour in every scene and whatever the upload
    // order.
    const bytes color = noise(3, level);
    bytes pixels;
    for (int i = 0; i < width * height; ++i) std::ranges::copy(color, std::back_inserter(pixels));
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGB, width, height, 0, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  }
}

void set_parameter(GLenum pname, GLint value) { glTexParameteri(GL_TEXTURE_2D, pname, value); }

// Tile n is drawn from level n.
scene mipmap_scene(const char* name, GLint min_filter, int tiles, void (*build)()) {
  // Captures by value, as the lambda runs after this function has returned.
  return {name, [=] {
            use_new_texture(GL_TEXTURE_2D, min_filter);
            build();
            // Tile n repeats the 32 texels 2^n times over 32 pixels, so 2^n texels share a pixel
            // and level n is chosen. Tile 6 asks for more than level 5, the smallest, and gets
            // that one.
            for (int tile = 0; tile < tiles; ++tile) draw_tile(tile, static_cast<float>(1 << tile));
          }};
}

// Initialising this constant makes the add_scenes call, so no other function has to mention these
// scenes.
const bool mipmaps = add_scenes({
    mipmap_scene("levels_under_the_default_filter", 0, 7,
                 [] {
                   upload_levels({0, 1, 2, 3, 4, 5});
                 }),
    mipmap_scene("levels_after_the_filter", GL_LINEAR_MIPMAP_NEAREST, 7,
                 [] {
                   upload_levels({0, 1, 2, 3, 4, 5});
                 }),
    mipmap_scene("levels_from_the_smallest", GL_LINEAR_MIPMAP_NEAREST, 7,
                 [] {
                   // Until the last upload the texture has no level zero, so the smaller levels
                   // have to be kept until it comes.
                   upload_levels({5, 4, 3, 2, 1, 0});
                 }),
    mipmap_scene("levels_before_the_filter_and_maximum", 0, 3,
                 [] {
                   upload_levels({0, 1, 2});
                   set_parameter(GL_TEXTURE_MIN_FILTER, GL_NEAREST_MIPMAP_NEAREST);
                   // Levels 3 to 5 are never given. Without this maximum the set would be
                   // incomplete.
                   set_parameter(GL_TEXTURE_MAX_LEVEL, 2);
                 }),
    mipmap_scene("levels_between_base_and_maximum", GL_NEAREST_MIPMAP_NEAREST, 7,
                 [] {
                   // Level numbers still match the tiles, except that tile 0 shows level 1 and
                   // tiles 4 to 6 stay at level 3.
                   set_parameter(GL_TEXTURE_BASE_LEVEL, 1);
                   set_parameter(GL_TEXTURE_MAX_LEVEL, 3);
                   upload_levels({1, 2, 3});
                 }),
    mipmap_scene("level_zero_as_the_maximum", 0, 3,
                 [] {
                   upload_levels({0});
                   // One level is now a complete set, even for the default filter that samples
                   // mipmaps.
                   set_parameter(GL_TEXTURE_MAX_LEVEL, 0);
                 }),
    mipmap_scene("generated_levels_follow_a_sub_image", 0, 4,
                 [] {
                   upload_levels({0});
                   // Comes after the upload, so it is the sub-images that have to bring the
                   // smaller levels about.
                   set_parameter(GL_GENERATE_MIPMAP, GL_TRUE);
                   glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 32, 8, GL_RGB, GL_UNSIGNED_BYTE, coarse_noise(768).data());
                   // The white square starts at a multiple of 8 and is 8 wide, so three halvings
                   // keep it apart from the noise and exactly 255.
                   glTexSubImage2D(GL_TEXTURE_2D, 0, 16, 0, 8, 8, GL_RGB, GL_UNSIGNED_BYTE, bytes(192, 255).data());
                 }),
});

}  // namespace
}  // namespace tarno
