// Texture calls that desktop GL refuses: each gives its error and changes nothing, as the queries and the pictures
// after it show.
#include <array>
#include <cstdint>
#include <vector>

#include "tests/support/call_errors.h"

namespace tarno {
namespace {

using bytes = std::vector<std::uint8_t>;

// The four S3TC formats have consecutive values, from RGB DXT1 through RGBA DXT1 and DXT3 to DXT5,
// so a range test covers them.
bool is_s3tc(GLenum format) {
  return format >= GL_COMPRESSED_RGB_S3TC_DXT1_EXT && format <= GL_COMPRESSED_RGBA_S3TC_DXT5_EXT;
}

// Leaves the new texture bound to its target. The callers' uploads, parameters and draws rely on
// that binding, and some of them ignore the name.
GLuint new_texture(GLenum target) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(target, name);
  return name;
}

// Four texels of different colours.
const bytes four_colors{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 0, 255};

// The lower left corner is at (x, y) and the texture coordinates run from 0 to texture_size on
// both axes. What that spans depends on the target: 2 repeats a 2D texture twice, but covers just
// two texels of a rectangle texture.
void draw_quad(float x, float y, float size, float texture_size) {
  glBegin(GL_QUADS);
  for (const auto& [right, top] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
    glTexCoord2f(texture_size * static_cast<float>(right), texture_size * static_cast<float>(top));
    glVertex2f(x + size * static_cast<float>(right), y + size * static_cast<float>(top));
  }
  glEnd();
}

// The arguments of one glTexParameteri call.
struct parameter_case {
  GLenum target;
  GLenum pname;
  GLint value;
};

// A rectangle texture has one level and no repeating wraps; a 2D texture takes the same values.
constexpr parameter_case parameter_cases[] = {
    {GL_TEXTURE_RECTANGLE_ARB, GL_TEXTURE_WRAP_S, GL_REPEAT},
    {GL_TEXTURE_RECTANGLE_ARB, GL_TEXTURE_WRAP_T, GL_MIRRORED_REPEAT},
    {GL_TEXTURE_RECTANGLE_ARB, GL_TEXTURE_WRAP_R, GL_REPEAT},
    {GL_TEXTURE_RECTANGLE_ARB, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE},
    {GL_TEXTURE_RECTANGLE_ARB, GL_TEXTURE_MIN_FILTER, GL_NEAREST_MIPMAP_NEAREST},
    {GL_TEXTURE_RECTANGLE_ARB, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR},
    {GL_TEXTURE_RECTANGLE_ARB, GL_TEXTURE_MIN_FILTER, GL_NEAREST},
    {GL_TEXTURE_RECTANGLE_ARB, GL_TEXTURE_BASE_LEVEL, 37},
    {GL_TEXTURE_RECTANGLE_ARB, GL_TEXTURE_BASE_LEVEL, 1},
    {GL_TEXTURE_RECTANGLE_ARB, GL_TEXTURE_BASE_LEVEL, 0},
    {GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_MIRRORED_REPEAT},
    {GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR},
    {GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 37},
    {GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, -1},
    {GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, -1},
};

// The rectangle is drawn twice as wide as it is, clamped, and the 2D texture, repeated, as its parameters leave it.
void rectangle_parameters(recording mode) {
  // The two textures are bound to different targets, so both stay bound together and each case
  // picks its texture by target alone.
  const GLuint rectangle = new_texture(GL_TEXTURE_RECTANGLE_ARB);
  glTexImage2D(GL_TEXTURE_RECTANGLE_ARB, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, four_colors.data());
  const GLuint flat = new_texture(GL_TEXTURE_2D);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, four_colors.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  // The lambda below captures nothing, so the current case reaches it through a static.
  static parameter_case set{};
  for (const parameter_case& tried : parameter_cases) {
    set = tried;
    report_number(error_in(mode, [] { glTexParameteri(set.target, set.pname, set.value); }));
  }
  // The cases that were taken show here as well as those refused: for the rectangle,
  // GL_CLAMP_TO_EDGE on T should be left from the wraps and GL_NEAREST from the filters. A query
  // that writes nothing reports -1.
  for (const GLenum target : {GL_TEXTURE_RECTANGLE_ARB, GL_TEXTURE_2D}) {
    for (const GLenum pname : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_MIN_FILTER, GL_TEXTURE_BASE_LEVEL}) {
      GLint value = -1;
      glGetTexParameteriv(target, pname, &value);
      report_number(value);
    }
  }
  // The 2D cases include a mipmap filter and base level 37, both valid there. With either one a
  // texture that has just level 0 is incomplete, so they are put back before drawing, while the
  // mirrored wrap on S stays to be seen.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_RECTANGLE_ARB, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glEnable(GL_TEXTURE_RECTANGLE_ARB);
  // Rectangle coordinates count texels, so 4 is twice the width of the 2x2 image, and the clamped
  // edge fills the rest.
  draw_quad(-1, -1, 1, 4);
  // With both targets enabled the rectangle takes precedence over the 2D texture, and the second
  // quad would show the wrong one.
  glDisable(GL_TEXTURE_RECTANGLE_ARB);
  glEnable(GL_TEXTURE_2D);
  // Here coordinates are normalised: 2 shows the image twice along each axis, mirrored along S.
  draw_quad(0, 0, 1, 2);
  glDeleteTextures(1, &rectangle);
  glDeleteTextures(1, &flat);
}

// The initialiser is what matters: it registers the scene while static objects are set up, before
// the scenes run.
const bool parameters_added = add_scenes_in_each_mode("rectangle_parameters_refused", rectangle_parameters);

// The arguments of one image upload. There is no depth, because upload() gives 3D images a depth
// of 1, and height means nothing to a 1D image.
struct image_case {
  GLenum target;
  GLint level;
  GLint internal_format;
  GLsizei width;
  GLsizei height;
  GLint border;
  GLenum format;
  GLenum type;
};

// Each refused proxy leaves the answers of the last that was taken.
constexpr image_case proxy_cases[] = {
    {GL_PROXY_TEXTURE_2D, 0, GL_RGBA, 16, 16, 0, GL_RGBA, GL_UNSIGNED_BYTE},
    {GL_PROXY_TEXTURE_2D, 5555, GL_RGBA, 16, 16, 0, GL_RGBA, GL_UNSIGNED_BYTE},
    {GL_PROXY_TEXTURE_2D, -1, GL_RGBA, 16, 16, 0, GL_RGBA, GL_UNSIGNED_BYTE},
    {GL_PROXY_TEXTURE_2D, 0, GL_RGBA, 16, 16, 2, GL_RGBA, GL_UNSIGNED_BYTE},
    {GL_PROXY_TEXTURE_2D, 0, GL_RGBA, 16, 16, -1, GL_RGBA, GL_UNSIGNED_BYTE},
    {GL_PROXY_TEXTURE_2D, 0, GL_RGBA, -16, 16, 0, GL_RGBA, GL_UNSIGNED_BYTE},
    {GL_PROXY_TEXTURE_2D, 0, GL_DEPTH_COMPONENT, 16, 16, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT_8_8_8_8},
    {GL_PROXY_TEXTURE_2D, 0, GL_RGBA, 16, 16, 0, GL_RGB, GL_UNSIGNED_INT_8_8_8_8},
    {GL_PROXY_TEXTURE_2D, 0, GL_RGB, 16, 16, 0, GL_RGBA, GL_UNSIGNED_SHORT_5_6_5},
    {GL_PROXY_TEXTURE_2D, 0, GL_DEPTH_COMPONENT, 16, 16, 0, GL_RGBA, GL_UNSIGNED_BYTE},
    {GL_PROXY_TEXTURE_2D, 0, GL_RGBA, 16, 16, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_BYTE},
    {GL_PROXY_TEXTURE_2D, 0, GL_RGBA, 16, 16, 0, 0x1234, GL_UNSIGNED_BYTE},
    {GL_PROXY_TEXTURE_2D, 0, GL_RGBA, 16, 16, 0, GL_RGBA, 0x1234},
    {GL_PROXY_TEXTURE_2D, 0, 0x1234, 16, 16, 0, GL_RGBA, GL_UNSIGNED_BYTE},
    {GL_PROXY_TEXTURE_2D, 0, GL_DEPTH_COMPONENT, 8, 4, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT},
    {GL_PROXY_TEXTURE_2D, 0, GL_LUMINANCE, 4, 8, 1, GL_BGRA, GL_UNSIGNED_SHORT_4_4_4_4},
    {GL_PROXY_TEXTURE_2D, 0, GL_RGB, 32, 16, 0, GL_RGB, GL_UNSIGNED_SHORT_5_6_5_REV},
    {GL_PROXY_TEXTURE_2D, 0, GL_RGB, 16, 16, 0, GL_BGR, GL_UNSIGNED_SHORT_5_6_5},
    {GL_PROXY_TEXTURE_1D, 0, GL_RGBA, 16, 1, 2, GL_RGBA, GL_UNSIGNED_BYTE},
    {GL_PROXY_TEXTURE_3D, 5555, GL_RGBA, 16, 16, 0, GL_RGBA, GL_UNSIGNED_BYTE},
};

// Picks the entry point by target, with everything but the 1D and 3D proxies going to
// glTexImage2D. Proxies read no pixels, so null does for them; a case for a real texture needs a
// pointer to enough data.
void upload(const image_case& image, const void* pixels = nullptr) {
  switch (image.target) {
    case GL_PROXY_TEXTURE_1D:
      return glTexImage1D(image.target, image.level, image.internal_format, image.width, image.border, image.format,
                          image.type, pixels);
    case GL_PROXY_TEXTURE_3D:
      return glTexImage3D(image.target, image.level, image.internal_format, image.width, image.height, 1, image.border,
                          image.format, image.type, pixels);
    default:
      return glTexImage2D(image.target, image.level, image.internal_format, image.width, image.height, image.border,
                          image.format, image.type, pixels);
  }
}

// Works for a real target too: images_refused uses it to show that level 0 still has its first
// size and format. The -1 is reported if the query writes nothing.
void report_proxy(GLenum target) {
  for (const GLenum pname : {GL_TEXTURE_WIDTH, GL_TEXTURE_HEIGHT, GL_TEXTURE_INTERNAL_FORMAT}) {
    GLint value = -1;
    glGetTexLevelParameteriv(target, 0, pname, &value);
    report_number(value);
  }
}

void proxies_refused(recording mode) {
  static image_case tried{};
  for (const image_case& image : proxy_cases) {
    tried = image;
    report_number(error_in(mode, [] { upload(tried); }));
    // The 2D proxy is asked even after the 1D and 3D cases, so a refusal there that disturbed its
    // answers would show. After the case with level 5555, for example, the width and height should
    // still be the 16 and 16 of the case before.
    report_proxy(GL_PROXY_TEXTURE_2D);
  }
}

// The same refusals of a texture's own image, and of its sub-images, leave its 2x2 image, which is drawn after them.
constexpr image_case image_cases[] = {
    {GL_TEXTURE_2D, 5555, GL_RGBA, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE},
    {GL_TEXTURE_2D, 0, GL_RGBA, 4, 4, 2, GL_RGBA, GL_UNSIGNED_BYTE},
    {GL_TEXTURE_2D, 0, GL_RGBA, 4, 4, 0, GL_RGB, GL_UNSIGNED_INT_8_8_8_8},
    {GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT, 4, 4, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT_8_8_8_8},
    {GL_TEXTURE_2D, 0, GL_RGBA, 4, 4, 0, GL_DEPTH_COMPONENT, GL_FLOAT},
};

void images_refused(recording mode) {
  const GLuint texture = new_texture(GL_TEXTURE_2D);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, four_colors.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  static image_case tried{};
  // 64 bytes hold 4x4 texels of 4 bytes, the most that a case here would read if it were taken by
  // mistake.
  const bytes pixels(64, 128);
  static const void* data = nullptr;
  // Assigned apart from the declaration, since a static is initialised only once: on a second run
  // of the scene the initialiser would be skipped and the pointer would refer to the freed pixels
  // of the first.
  data = pixels.data();
  for (const image_case& image : image_cases) {
    tried = image;
    report_number(error_in(mode, [] { upload(tried, data); }));
  }
  report_number(
      error_in(mode, [] { glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 1, 1, GL_RGB, GL_UNSIGNED_INT_8_8_8_8, data); }));
  report_number(error_in(mode, [] { glDrawPixels(1, 1, GL_RGBA, GL_UNSIGNED_SHORT_5_6_5, data); }));
  // The format and the packed type don't go together, so nothing may be written: the four 7s
  // should come back unchanged.
  std::array<GLuint, 4> read{7, 7, 7, 7};
  glReadPixels(0, 0, 2, 2, GL_LUMINANCE, GL_UNSIGNED_INT_8_8_8_8, read.data());
  report_number(glGetError());
  report_numbers(read);
  report_proxy(GL_TEXTURE_2D);
  glEnable(GL_TEXTURE_2D);
  // Shows the 2x2 image of four colours once. An image that a refused call had replaced would be
  // of one grey or of other content.
  draw_quad(-0.5F, -0.5F, 1, 1);
  glDeleteTextures(1, &texture);
}

const bool proxies_added = add_scenes_in_each_mode("proxies_refused", proxies_refused);
const bool images_added = add_scenes_in_each_mode("images_refused", images_refused);

// Blocks of one colour, in the format's own layout. DXT5 blocks start with an opaque alpha block.
bytes solid_blocks(GLenum format, int width, int height, std::uint16_t rgb565) {
  // A colour block is two little-endian RGB565 endpoints followed by 2-bit indices. Both endpoints
  // are the same colour and every index is 0, so all 16 texels take the first endpoint. Blue,
  // 0x001F, gives the bytes 1F 00 1F 00 and four zeros.
  const auto low = static_cast<std::uint8_t>(rgb565 & 0xFF);
  const auto high = static_cast<std::uint8_t>(rgb565 >> 8);
  const bytes color{low, high, low, high, 0, 0, 0, 0};
  bytes block = color;
  if (format != GL_COMPRESSED_RGB_S3TC_DXT1_EXT && format != GL_COMPRESSED_RGBA_S3TC_DXT1_EXT) {
    // Both alpha endpoints are 255 and the indices are 0, which makes every texel opaque. This is
    // the DXT5 layout; a DXT5 block is thus 16 bytes, twice a DXT1 block.
    block = {255, 255, 0, 0, 0, 0, 0, 0};
    block.insert(block.end(), color.begin(), color.end());
  }
  bytes blocks;
  // Sizes round up to whole blocks: a side of 18 gives (18 + 3) / 4 = 5, so 18x18 takes 25 blocks,
  // and a 3x4 region takes one.
  for (int i = 0; i < (width + 3) / 4 * ((height + 3) / 4); ++i)
    blocks.insert(blocks.end(), block.begin(), block.end());
  return blocks;
}

bytes green_pixels(int count) {
  bytes pixels;
  for (int i = 0; i < count; ++i) pixels.insert(pixels.end(), {0, 255, 0, 255});
  return pixels;
}

// RGB565 keeps red in the top five bits and blue in the bottom five.
constexpr std::uint16_t red_565 = 0xF800;
constexpr std::uint16_t blue_565 = 0x001F;

// In texels, though S3TC data can only be replaced by whole blocks of 4x4.
struct region {
  int x;
  int y;
  int width;
  int height;
};

// Whole blocks, blocks cut by the edge of an 18-texel image, blocks out of place, and regions past the edge of a
// 16-texel one.
constexpr region regions[] = {{10, 11, 4, 4}, {14, 9, 4, 4},  {4, 8, 4, 4},   {0, 0, 3, 4},
                              {0, 0, 4, 3},   {12, 12, 4, 4}, {12, 12, 2, 2}, {16, 16, 2, 2},
                              {16, 0, 2, 4},  {12, 0, 6, 4},  {1, 1, 1, 1},   {0, 12, 8, 4}};

// The level and format of a compressed sub-image that the texture should refuse.
struct compressed_case {
  GLint level;
  GLenum format;
};

// Starts from a texture that is all blue, then tries each region twice, with red blocks and with
// green texels, so the picture tells which calls were taken. The texture stays bound, for the
// caller to draw.
void sub_images_of(GLenum format, int side, recording mode) {
  static GLenum texture_format = 0;
  static region place{};
  static compressed_case tried{};
  texture_format = format;
  new_texture(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  const bytes blue = solid_blocks(format, side, side, blue_565);
  glCompressedTexImage2D(GL_TEXTURE_2D, 0, format, side, side, 0, static_cast<GLsizei>(blue.size()), blue.data());
  for (const region& tried_place : regions) {
    place = tried_place;
    report_number(error_in(mode, [] {
      // The size is right for the region, so a refusal comes from its place or shape alone. The
      // region at (16, 16), for example, ends exactly at the edge of an 18-texel image but lies
      // outside a 16-texel one. The data lives only until the lambda returns, so GL must have read
      // it by then.
      const bytes red = solid_blocks(texture_format, place.width, place.height, red_565);
      glCompressedTexSubImage2D(GL_TEXTURE_2D, 0, place.x, place.y, place.width, place.height, texture_format,
                                static_cast<GLsizei>(red.size()), red.data());
    }));
    report_number(error_in(mode, [] {
      const bytes green = green_pixels(place.width * place.height);
      // One block to the right of the red, so that the first column of red blocks isn't hidden by
      // the green of the same region.
      glTexSubImage2D(GL_TEXTURE_2D, 0, place.x + 4, place.y, place.width, place.height, GL_RGBA, GL_UNSIGNED_BYTE,
                      green.data());
    }));
  }
  // Never the texture's own format: an RGB DXT1 texture is offered DXT5 blocks, and a DXT5 one is
  // offered RGBA DXT1 blocks.
  const GLenum other =
      format == GL_COMPRESSED_RGB_S3TC_DXT1_EXT ? GL_COMPRESSED_RGBA_S3TC_DXT5_EXT : GL_COMPRESSED_RGBA_S3TC_DXT1_EXT;
  // First three wrong formats for an existing level, one S3TC, one uncompressed and one generic;
  // then the right format for levels 1 and 3, which were never given an image.
  for (const compressed_case& refused :
       {compressed_case{0, other}, compressed_case{0, GL_RGBA}, compressed_case{0, GL_COMPRESSED_RGBA},
        compressed_case{1, format}, compressed_case{3, format}}) {
    tried = refused;
    report_number(error_in(mode, [] {
      // A format without blocks of its own gets those of the texture, so that the format is what
      // is wrong and not the data.
      const bytes red = solid_blocks(is_s3tc(tried.format) ? tried.format : texture_format, 4, 4, red_565);
      glCompressedTexSubImage2D(GL_TEXTURE_2D, tried.level, 0, 0, 4, 4, tried.format, static_cast<GLsizei>(red.size()),
                                red.data());
    }));
  }
  // Uncompressed texels into a missing level have to fail as well, although the place and size fit
  // whole blocks.
  report_number(error_in(mode, [] {
    const bytes green = green_pixels(16);
    glTexSubImage2D(GL_TEXTURE_2D, 1, 0, 0, 4, 4, GL_RGBA, GL_UNSIGNED_BYTE, green.data());
  }));
}

// Each texture is drawn in a quarter, as its sub-images left it.
void s3tc_sub_images(recording mode) {
  glEnable(GL_TEXTURE_2D);
  int quarter = 0;
  for (const GLenum format : {GL_COMPRESSED_RGB_S3TC_DXT1_EXT, GL_COMPRESSED_RGBA_S3TC_DXT5_EXT}) {
    for (const int side : {16, 18}) {
      sub_images_of(format, side, mode);
      // Quarters go from left to right and then up: number 2, the 16-texel DXT5 texture, has its
      // corner at (-1, 0).
      const int row = quarter / 2;
      draw_quad(static_cast<float>(quarter % 2) - 1, static_cast<float>(row) - 1, 1, 1);
      ++quarter;
    }
  }
}

// Neither a texture of plain colours nor one of a generic compressed format takes blocks. The generic one is held as
// S3TC all the same, and its sub-images go by whole blocks.
void blocks_into_other_textures(recording mode) {
  const bytes blue = solid_blocks(GL_COMPRESSED_RGB_S3TC_DXT1_EXT, 16, 16, blue_565);
  const bytes pixels(16 * 16 * 4, 200);
  static const void* red = nullptr;
  const bytes red_block = solid_blocks(GL_COMPRESSED_RGB_S3TC_DXT1_EXT, 4, 4, red_565);
  // Set on each run, as in images_refused; red_block has to outlive the calls that read through
  // the pointer.
  red = red_block.data();
  for (const GLint internal_format : {GL_RGBA8, GL_COMPRESSED_RGB}) {
    new_texture(GL_TEXTURE_2D);
    glTexImage2D(GL_TEXTURE_2D, 0, internal_format, 16, 16, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    report_number(error_in(mode, [] {
      // A 4x4 DXT1 image is one block of 8 bytes, so the size is right and only the texture's
      // format is in the way.
      glCompressedTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 4, 4, GL_COMPRESSED_RGB_S3TC_DXT1_EXT, 8, red);
    }));
    // A single texel at (10, 11) cuts through a block. That is no obstacle for GL_RGBA8, but it is
    // for the texture held as S3TC. The call reads 4 bytes, which the 8 of the block cover.
    report_number(
        error_in(mode, [] { glTexSubImage2D(GL_TEXTURE_2D, 0, 10, 11, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, red); }));
  }
}

const bool s3tc_added = add_scenes_in_each_mode("s3tc_sub_images_by_whole_blocks", s3tc_sub_images);
const bool other_added = add_scenes_in_each_mode("blocks_into_other_textures", blocks_into_other_textures);

}  // namespace
}  // namespace tarno
