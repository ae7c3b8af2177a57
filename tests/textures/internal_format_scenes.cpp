/*
 * Uploads small RGBA images under many GL internal formats, then draws them as tiles or reports
 * what GL answers about them. The helpers share one piece of state, the texture bound in the GL
 * context: new_texture binds a fresh one, upload fills its level 0, and draw_tile or the level
 * queries then act on it, so they have to run in that order. Drawing scenes are registered by
 * static initialisers, while those that report numbers mostly use the SCENE macro. Calls expected
 * to fail are followed by glGetError, which also clears the error before the next check.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "tests/support/scene.h"

namespace tarno {
namespace {

using bytes = std::vector<std::uint8_t>;
using texel = std::array<std::uint8_t, 4>;

// Every internal format of desktop GL 2.0 that holds colours, and the 16-bit one of GLES, which the driver takes too.
constexpr GLint every_internal_format[] = {
    1,
    2,
    3,
    4,
    GL_ALPHA,
    GL_ALPHA4,
    GL_ALPHA8,
    GL_ALPHA12,
    GL_ALPHA16,
    GL_LUMINANCE,
    GL_LUMINANCE4,
    GL_LUMINANCE8,
    GL_LUMINANCE12,
    GL_LUMINANCE16,
    GL_LUMINANCE_ALPHA,
    GL_LUMINANCE4_ALPHA4,
    GL_LUMINANCE6_ALPHA2,
    GL_LUMINANCE8_ALPHA8,
    GL_LUMINANCE12_ALPHA4,
    GL_LUMINANCE12_ALPHA12,
    GL_LUMINANCE16_ALPHA16,
    GL_INTENSITY,
    GL_INTENSITY4,
    GL_INTENSITY8,
    GL_INTENSITY12,
    GL_INTENSITY16,
    GL_R3_G3_B2,
    GL_RGB,
    GL_RGB4,
    GL_RGB5,
    GL_RGB8,
    GL_RGB10,
    GL_RGB12,
    GL_RGB16,
    GL_RGB565,
    GL_RGBA,
    GL_RGBA2,
    GL_RGBA4,
    GL_RGB5_A1,
    GL_RGBA8,
    GL_RGB10_A2,
    GL_RGBA12,
    GL_RGBA16,
    GL_COMPRESSED_ALPHA,
    GL_COMPRESSED_LUMINANCE,
    GL_COMPRESSED_LUMINANCE_ALPHA,
    GL_COMPRESSED_INTENSITY,
    GL_COMPRESSED_RGB,
    GL_COMPRESSED_RGBA,
    GL_COMPRESSED_RGB_S3TC_DXT1_EXT,
    GL_COMPRESSED_RGBA_S3TC_DXT1_EXT,
    GL_COMPRESSED_RGBA_S3TC_DXT3_EXT,
    GL_COMPRESSED_RGBA_S3TC_DXT5_EXT,
};

// Works as a range test because GL numbers the six generic formats from alpha to RGBA in one
// unbroken run. The S3TC formats lie below that run and the generic sRGB ones above it, so neither
// counts here.
bool is_generic_compressed(GLint format) { return format >= GL_COMPRESSED_ALPHA && format <= GL_COMPRESSED_RGBA; }

// An 8x8 image of four blocks, each of one texel whose four channels differ. Every channel is 0 or 255, which any
// number of bits and any compression keeps.
bytes four_blocks() {
  // Indexed by block row times two plus block column, with rows counted from the bottom of the
  // texture as GL takes them.
  constexpr texel colors[] = {{255, 0, 255, 0}, {0, 255, 0, 255}, {255, 255, 0, 255}, {0, 0, 255, 0}};
  bytes pixels;
  for (int y = 0; y < 8; ++y) {
    // Integer division picks the block: x = 5, y = 2 gives 0 * 2 + 1, the second colour, and x =
    // 5, y = 6 gives 1 * 2 + 1, the fourth. The result is 8 * 8 * 4 = 256 bytes.
    for (int x = 0; x < 8; ++x) std::ranges::copy(colors[y / 4 * 2 + x / 4], std::back_inserter(pixels));
  }
  return pixels;
}

// Leaves the new texture bound for the calls that follow. The filter matters for more than sharp
// texels: GL's initial minifying filter wants mipmaps, and a texture with only level 0 would then
// be incomplete and not be sampled.
GLuint new_texture() {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  return name;
}

// Replaces level 0 of the bound 2D texture. The vector must hold at least size * size * 4 bytes,
// 256 for the default size, since GL reads through the bare pointer. Rows of four-byte texels need
// no padding under GL's initial unpack alignment of 4.
void upload(GLint internal_format, const bytes& pixels, int size = 8) {
  glTexImage2D(GL_TEXTURE_2D, 0, internal_format, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

// Of an 8x8 grid of 16-pixel tiles.
void draw_tile(int index) {
  // Turns a tile count into a clip coordinate, where eight tiles span -1 to 1. Index 10 is column
  // 2 of row 1, so its lower left corner is at x = -0.5, y = -0.75. Indices from 64 on would fall
  // outside the view.
  const auto at = [](int tiles) { return static_cast<float>(tiles) / 4 - 1; };
  const float x = at(index % 8);
  const float y = at(index / 8);
  glBegin(GL_QUADS);
  // The corners go round the square, as a quad needs; swapping the last two would cross its edges.
  // The same 0 or 1 serves as texture coordinate and as offset, so the whole image covers the
  // tile.
  for (const auto& [right, top] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
    glTexCoord2f(static_cast<float>(right), static_cast<float>(top));
    glVertex2f(x + 0.25F * static_cast<float>(right), y + 0.25F * static_cast<float>(top));
  }
  glEnd();
}

// The tile number is the format's place in the table, so a format put in the middle moves the
// tiles of those after it. The table has 53 entries and the grid room for 64.
void draw_every_format() {
  const bytes pixels = four_blocks();
  int tile = 0;
  for (const GLint format : every_internal_format) {
    new_texture();
    upload(format, pixels);
    draw_tile(tile++);
  }
}

// The colour shows where the texture has none, and the alpha where it has no alpha.
void every_format_under_the_environment() {
  glEnable(GL_TEXTURE_2D);
  // The four values differ, so a channel taken from the wrong place shows. Under GL's initial
  // modulate mode the texel (255, 0, 255, 0) gives (1, 0, 0.25, 0) with an RGBA format and (1, 0,
  // 0.25, 0.75) with an RGB one.
  glColor4f(1, 0.5F, 0.25F, 0.75F);
  draw_every_format();
}

// The fragment shader writes the sample itself and ignores the current colour, so this shows what
// the sampler fills in for missing channels, such as alpha 1 for an RGB format. The sampler
// uniform is left at its initial 0, which is texture unit 0, where new_texture binds.
void every_format_in_a_program() {
  const char* texts[] = {
      "void main() { gl_TexCoord[0] = gl_MultiTexCoord0; gl_Position = ftransform(); }",
      "uniform sampler2D image; void main() { gl_FragColor = texture2D(image, gl_TexCoord[0].st); }"};
  const GLuint program = glCreateProgram();
  for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
    const GLuint shader = glCreateShader(stage);
    // The comparison gives 0 for the vertex stage and 1 for the fragment stage, which is the order
    // of the two texts.
    glShaderSource(shader, 1, &texts[stage == GL_FRAGMENT_SHADER], nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
  }
  glLinkProgram(program);
  glUseProgram(program);
  draw_every_format();
  glUseProgram(0);
}

// Alphas on either side of one half, in blocks of one colour and transparent texels, which compress exactly.
bytes alphas_around_one_half(texel color) {
  // The alpha of the colour passed in is overwritten. Each row holds the eight values once,
  // shifted by three from the row below, so row 1 starts with alphas[3] = 128. That puts values
  // from both sides of one half into every 4x4 block.
  constexpr std::uint8_t alphas[] = {0, 100, 127, 128, 129, 200, 254, 255};
  bytes pixels;
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      color[3] = alphas[(x + 3 * y) % 8];
      std::ranges::copy(color, std::back_inserter(pixels));
    }
  }
  return pixels;
}

void dxt1_with_alpha_from_pixels() {
  glClearColor(0.25F, 0.5F, 0.75F, 0.5F);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_TEXTURE_2D);
  new_texture();
  upload(GL_COMPRESSED_RGBA_S3TC_DXT1_EXT, alphas_around_one_half({255, 0, 0, 0}));
  draw_tile(0);
  const bytes green = alphas_around_one_half({0, 255, 0, 0});
  // Replaces the lower right block; S3TC data can only be changed in whole blocks, hence the
  // offset and size in fours. GL reads 16 texels in a row from the source, so its first two rows
  // of eight become the block's four rows.
  glTexSubImage2D(GL_TEXTURE_2D, 0, 4, 0, 4, 4, GL_RGBA, GL_UNSIGNED_BYTE, green.data());
  // Draws the same texture as tile 0 did, now changed. Tile 0 must still show the image as it was
  // when it was drawn, even if the drawing is carried out later.
  draw_tile(1);
  new_texture();
  // The RGB kind of DXT1 has no alpha in GL, so its texels read as opaque whatever alphas the
  // source has.
  upload(GL_COMPRESSED_RGB_S3TC_DXT1_EXT, alphas_around_one_half({0, 0, 255, 0}));
  draw_tile(2);
}

// The variable exists to run the registration while the program's globals are initialised.
const bool drawn_formats = add_scenes_in_every_recording_mode({
    {"every_internal_format_under_the_texture_environment", every_format_under_the_environment},
    {"every_internal_format_in_an_application_program", every_format_in_a_program},
    {"dxt1_with_alpha_from_pixels_keeps_one_bit", dxt1_with_alpha_from_pixels},
});

// Which components each format has, whatever their number of bits. A generic compressed format may or may not be
// compressed, and so its reported format is left out.
SCENE(level_queries_of_every_internal_format) {
  const bytes pixels = four_blocks();
  // The type queries answer GL_NONE, which is 0, for a component the format lacks, so they can be
  // reduced to yes or no just as the sizes are.
  const GLenum sizes[] = {GL_TEXTURE_RED_SIZE,       GL_TEXTURE_GREEN_SIZE,     GL_TEXTURE_BLUE_SIZE,
                          GL_TEXTURE_ALPHA_SIZE,     GL_TEXTURE_LUMINANCE_SIZE, GL_TEXTURE_INTENSITY_SIZE,
                          GL_TEXTURE_DEPTH_SIZE,     GL_TEXTURE_RED_TYPE,       GL_TEXTURE_ALPHA_TYPE,
                          GL_TEXTURE_LUMINANCE_TYPE, GL_TEXTURE_INTENSITY_TYPE};
  for (const GLint format : every_internal_format) {
    new_texture();
    upload(format, pixels);
    for (const GLenum pname : sizes) {
      // A query that fails leaves -1 here, which is then reported as a component that is present.
      GLint value = -1;
      glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, pname, &value);
      report_number(value != 0);
    }
    GLint reported = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &reported);
    // The 0 keeps the count at twelve numbers for each format, so later reports stay in their
    // places.
    report_number(is_generic_compressed(format) ? 0 : reported);
  }
}

// Channels that differ and are exact in eight bits.
SCENE(get_tex_image_gives_the_components_of_the_base_format) {
  bytes pixels;
  for (int i = 0; i < 4; ++i) std::ranges::copy(texel{200, 100, 50, 150}, std::back_inserter(pixels));
  const GLint formats[] = {
      GL_INTENSITY8, GL_INTENSITY, GL_COMPRESSED_INTENSITY, GL_LUMINANCE8,  GL_LUMINANCE8_ALPHA8, GL_ALPHA8,
      GL_RGB8,       GL_RGBA8,     GL_COMPRESSED_ALPHA,     GL_LUMINANCE12, GL_INTENSITY16,       GL_RGB565};
  const std::pair<GLenum, int> read_formats[] = {{GL_RGBA, 4}, {GL_RGB, 3}, {GL_ALPHA, 1}, {GL_LUMINANCE_ALPHA, 2},
                                                 {GL_RED, 1},  {GL_BGRA, 4}};
  // Without this, rows would be padded to four bytes: a GL_RGB row of two texels takes 6 bytes,
  // the second would start at 8, and the read would end at byte 14 of a 12-byte vector.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  for (const GLint format : formats) {
    new_texture();
    upload(format, pixels, 2);
    for (const auto& [read_format, components] : read_formats) {
      // The filling of 7 is none of the source's values, so a read that writes nothing can be told
      // from one that does.
      std::vector<std::uint8_t> image(static_cast<std::size_t>(4 * components), 7);
      glGetTexImage(GL_TEXTURE_2D, 0, read_format, GL_UNSIGNED_BYTE, image.data());
      // The 16-bit formats keep five or six bits of a colour.
      report_numbers(std::vector<double>(image.begin(), image.begin() + components), format == GL_RGB565 ? 8 : 1);
    }
  }
}

// The comma fold reports the values in the order of the arguments.
void report_each(auto... values) { (report_number(static_cast<double>(values)), ...); }

// Takes a plain function pointer, so the lambdas passed to it can't capture. An error still
// pending from before would be returned as if this call had raised it.
GLenum error_of(void (*call)()) {
  call();
  return glGetError();
}

// Each refused call leaves the 8x8 image of the bound texture, which is drawn afterwards, and its size.
SCENE(unknown_internal_formats_are_refused_and_change_nothing) {
  glEnable(GL_TEXTURE_2D);
  new_texture();
  const bytes pixels = four_blocks();
  upload(GL_RGBA, pixels);
  GLuint one_dimension = 0;
  glGenTextures(1, &one_dimension);
  glBindTexture(GL_TEXTURE_1D, one_dimension);
  glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  // Takes the first 8 texels of the same pixels, which are four of the first colour and four of
  // the second.
  glTexImage1D(GL_TEXTURE_1D, 0, GL_RGBA, 8, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // Static so that the captureless lambdas below can read it; a local would have to be captured.
  static GLint format = 0;
  // The refused calls ask for a width of 16 where the images have 8, so one that took effect would
  // show in the widths reported below.
  for (const GLint unknown : {0, 5, 0x1234, GL_UNSIGNED_BYTE}) {
    format = unknown;
    report_number(
        error_of([] { glTexImage2D(GL_TEXTURE_2D, 0, format, 16, 16, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr); }));
    report_number(
        error_of([] { glTexImage2D(GL_PROXY_TEXTURE_2D, 0, format, 16, 16, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr); }));
    report_number(error_of([] { glTexImage1D(GL_TEXTURE_1D, 0, format, 16, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr); }));
    report_number(
        error_of([] { glTexImage3D(GL_TEXTURE_3D, 0, format, 16, 16, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr); }));
  }
  // GL takes the component counts 1 to 4 as internal formats for glTexImage but not for
  // glCopyTexImage, so here they belong among the refused ones.
  for (const GLint unknown : {1, 2, 3, 4, 0, 0x1234}) {
    format = unknown;
    report_number(error_of([] { glCopyTexImage2D(GL_TEXTURE_2D, 0, format, 0, 0, 16, 16, 0); }));
    report_number(error_of([] { glCopyTexImage1D(GL_TEXTURE_1D, 0, format, 0, 0, 16, 0); }));
  }
  const GLuint list = glGenLists(1);
  glNewList(list, GL_COMPILE);
  // Compiling only records the call, and GL raises its error when the list is run. The error is
  // therefore reported both after compiling and after calling.
  glCopyTexImage2D(GL_TEXTURE_2D, 0, 3, 0, 0, 16, 16, 0);
  glEndList();
  report_number(glGetError());
  glCallList(list);
  report_number(glGetError());
  for (const GLenum target : {GL_TEXTURE_1D, GL_TEXTURE_2D}) {
    GLint width = 0;
    glGetTexLevelParameteriv(target, 0, GL_TEXTURE_WIDTH, &width);
    report_number(width);
  }
  draw_tile(0);
  // With both targets enabled the 2D texture would win, so it has to go before the 1D one can be
  // drawn. The 1D texture follows the first coordinate alone, which makes tile 1 two upright
  // stripes.
  glDisable(GL_TEXTURE_2D);
  glEnable(GL_TEXTURE_1D);
  draw_tile(1);
}

void generated_names() {
  std::array<GLuint, 2> names{};
  glGenTextures(2, names.data());
  report_each(glIsTexture(names[0]), glIsTexture(names[1]), glIsTexture(0));
  // 7 is neither GL_FALSE nor GL_TRUE, so an answer written here for names that are not yet
  // textures shows.
  GLboolean residences[2] = {7, 7};
  report_each(glAreTexturesResident(2, names.data(), residences), glGetError(), residences[0]);

  // Popping brings back the earlier binding, yet the bind in between has made the first name a
  // texture for good. The second name has still not been bound.
  glPushAttrib(GL_TEXTURE_BIT);
  glBindTexture(GL_TEXTURE_2D, names[0]);
  glPopAttrib();
  report_each(glIsTexture(names[0]), glIsTexture(names[1]));
  glDeleteTextures(2, names.data());
  report_each(glGetError(), glIsTexture(names[0]), glIsTexture(names[1]));
}

// A bind that is held back is a bind all the same.
const bool names =
    add_scenes_in_every_recording_mode({{"a_generated_name_is_no_texture_until_it_is_bound", generated_names}});

// The size query is an error for a proxy however its image was specified, first plainly and then
// compressed. The real texture at the end is the counterpart that answers: one 4x4 DXT1 block, 8
// bytes.
SCENE(a_proxy_has_no_compressed_image_size) {
  glTexImage2D(GL_PROXY_TEXTURE_2D, 0, GL_RGBA, 8, 8, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  GLint size = -1;
  glGetTexLevelParameteriv(GL_PROXY_TEXTURE_2D, 0, GL_TEXTURE_COMPRESSED_IMAGE_SIZE, &size);
  report_number(glGetError());
  const bytes block(8);
  glCompressedTexImage2D(GL_PROXY_TEXTURE_2D, 0, GL_COMPRESSED_RGB_S3TC_DXT1_EXT, 4, 4, 0, 8, block.data());
  glGetTexLevelParameteriv(GL_PROXY_TEXTURE_2D, 0, GL_TEXTURE_COMPRESSED_IMAGE_SIZE, &size);
  report_number(glGetError());
  new_texture();
  glCompressedTexImage2D(GL_TEXTURE_2D, 0, GL_COMPRESSED_RGB_S3TC_DXT1_EXT, 4, 4, 0, 8, block.data());
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_COMPRESSED_IMAGE_SIZE, &size);
  report_each(glGetError(), size);
}

// The bytes of one 4x4 block of a specific compressed format, or 0 for a format that is not compressed.
int block_bytes(GLint format) {
  // 8 bytes are four bits for each of the 16 texels and 16 bytes are eight. A format that is still
  // generic falls to the default, so the caller counts it as not specific.
  switch (format) {
    case GL_COMPRESSED_RGB_S3TC_DXT1_EXT:
    case GL_COMPRESSED_RGBA_S3TC_DXT1_EXT:
    case GL_COMPRESSED_SRGB_S3TC_DXT1_EXT:
    case GL_COMPRESSED_SRGB_ALPHA_S3TC_DXT1_EXT:
    case GL_COMPRESSED_LUMINANCE_LATC1_EXT:
    case GL_COMPRESSED_SIGNED_LUMINANCE_LATC1_EXT:
    case GL_COMPRESSED_RED_RGTC1:
    case GL_COMPRESSED_SIGNED_RED_RGTC1: return 8;
    case GL_COMPRESSED_RGBA_S3TC_DXT3_EXT:
    case GL_COMPRESSED_RGBA_S3TC_DXT5_EXT:
    case GL_COMPRESSED_SRGB_ALPHA_S3TC_DXT3_EXT:
    case GL_COMPRESSED_SRGB_ALPHA_S3TC_DXT5_EXT:
    case GL_COMPRESSED_LUMINANCE_ALPHA_LATC2_EXT:
    case GL_COMPRESSED_SIGNED_LUMINANCE_ALPHA_LATC2_EXT:
    case GL_COMPRESSED_RG_RGTC2:
    case GL_COMPRESSED_SIGNED_RG_RGTC2: return 16;
    default: return 0;
  }
}

// A generic compressed format becomes a specific one, compressed or not, and every query of a level says the same of
// it: its name, whether it is compressed, its compressed size and whether it can be read compressed. Levels 0 and 1
// have images, level 2 has none. Where the layer keeps a format of its own choice, only that agreement is compared.
SCENE(generic_compressed_formats_answer_alike_at_each_level) {
  const GLint generic_formats[] = {GL_COMPRESSED_ALPHA,
                                   GL_COMPRESSED_LUMINANCE,
                                   GL_COMPRESSED_LUMINANCE_ALPHA,
                                   GL_COMPRESSED_INTENSITY,
                                   GL_COMPRESSED_RGB,
                                   GL_COMPRESSED_RGBA,
                                   GL_COMPRESSED_SRGB,
                                   GL_COMPRESSED_SRGB_ALPHA,
                                   GL_COMPRESSED_SLUMINANCE,
                                   GL_COMPRESSED_SLUMINANCE_ALPHA};
  const auto is_generic = [&](GLint format) { return std::ranges::count(generic_formats, format) != 0; };
  const bytes pixels = four_blocks();
  for (const GLint generic : generic_formats) {
    new_texture();
    upload(generic, pixels);
    // The smaller level reads just the first 64 bytes of the same pixels.
    glTexImage2D(GL_TEXTURE_2D, 1, generic, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (const int level : {0, 1, 2}) {
      GLint format = 0;
      GLint compressed = -1;
      GLint size = -1;
      glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_INTERNAL_FORMAT, &format);
      glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_COMPRESSED, &compressed);
      glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_COMPRESSED_IMAGE_SIZE, &size);
      // Covers the three queries above and clears the error, so the one fetched after the read
      // belongs to the read alone.
      const GLenum size_error = glGetError();
      // Compressed images are stored in whole 4x4 blocks, so level 2, 2 texels wide, still counts
      // as 4. Level 0 has 64 / 16 = 4 blocks, at most 64 bytes, well within the buffer.
      const int side = std::max(8 >> level, 4);
      std::vector<std::uint8_t> blocks(64 * 4);
      glGetCompressedTexImage(GL_TEXTURE_2D, level, blocks.data());
      const GLenum read_error = glGetError();
      const bool specific = block_bytes(format) != 0;
      // Answers that agree give 0, 1, 1, 1, 1, for compressed and uncompressed choices alike. The
      // comparisons are between two truths, so an uncompressed format must also fail both the size
      // query and the read.
      report_each(is_generic(format), specific == (compressed == GL_TRUE), (size_error == GL_NO_ERROR) == specific,
                  (read_error == GL_NO_ERROR) == specific, !specific || size == side * side / 16 * block_bytes(format));
      const bool same_choice = generic == GL_COMPRESSED_INTENSITY || generic == GL_COMPRESSED_RGB ||
                               generic == GL_COMPRESSED_RGBA || level == 2;
      report_each(same_choice ? format : 0, same_choice ? compressed : 0);
    }
  }
}

}  // namespace
}  // namespace tarno
