// Pixels of every format and type that the version and the extension list promise, on their way in and out.
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "tests/support/scene.h"

namespace tarno {
namespace {

using bytes = std::vector<std::uint8_t>;

// The seed alone decides the bytes, so a scene gets the same image on each run and in each
// recording mode. Each byte is the low 8 bits of one 32-bit number.
bytes noise(std::size_t count, unsigned seed = 1) {
  std::mt19937 random{seed};
  bytes result(count);
  for (std::uint8_t& byte : result) byte = static_cast<std::uint8_t>(random());
  return result;
}

// pixel_size counts the bytes of a whole pixel, packed or not: three GL_SHORT components take 6,
// while the four of GL_UNSIGNED_SHORT_4_4_4_4 share 2. The scenes size their noise by it, so a
// value that is too small would let GL read past the end.
struct pixel_case {
  GLenum format;
  GLenum type;
  int pixel_size;
};

// Noise in each of them is a valid image.
constexpr pixel_case promised_cases[] = {
    {GL_ABGR_EXT, GL_UNSIGNED_BYTE, 4},
    {GL_ABGR_EXT, GL_UNSIGNED_INT_8_8_8_8, 4},
    {GL_ABGR_EXT, GL_UNSIGNED_INT_8_8_8_8_REV, 4},
    {GL_ABGR_EXT, GL_UNSIGNED_SHORT_4_4_4_4, 2},
    {GL_ABGR_EXT, GL_BYTE, 4},
    {GL_RGBA, GL_BYTE, 4},
    {GL_BGR, GL_BYTE, 3},
    {GL_LUMINANCE, GL_BYTE, 1},
    {GL_RGB, GL_SHORT, 6},
    {GL_RGBA, GL_INT, 16},
    {GL_LUMINANCE_ALPHA, GL_UNSIGNED_SHORT, 4},
    {GL_BGRA, GL_UNSIGNED_INT, 16},
    {GL_RGB, GL_UNSIGNED_BYTE_3_3_2, 1},
    {GL_RGB, GL_UNSIGNED_BYTE_2_3_3_REV, 1},
    {GL_RGBA, GL_UNSIGNED_INT_10_10_10_2, 4},
    {GL_BGRA, GL_UNSIGNED_INT_2_10_10_10_REV, 4},
    {GL_GREEN, GL_UNSIGNED_BYTE, 1},
    {GL_BLUE, GL_SHORT, 2},
    {GL_RED, GL_UNSIGNED_INT, 4},
    {GL_ALPHA, GL_BYTE, 1},
};

// Leaves the new texture bound, so the uploads, reads and tiles that follow in a scene use it
// without knowing its name.
void use_new_texture() {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  // The scenes upload level 0 alone. The default minifying filter wants mipmaps, so without this
  // line the texture would be incomplete and the tile would come out untextured.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

// One of twenty tiles, textured from 0 to 1.
void draw_tile(int index) {
  // Five columns of 0.4 and four rows of 0.5 fill the range from -1 to 1. Index 7 is column 2, row
  // 1, with its corner at (-0.2, -0.5); an index of 20 or more falls outside.
  const int column = index % 5, row = index / 5;
  const float x = -1 + 0.4F * static_cast<float>(column), y = -1 + 0.5F * static_cast<float>(row);
  glBegin(GL_QUADS);
  // Each pair serves twice, as the texture coordinate and as the corner's offset in tile sizes.
  // The first names its type, which the bare braces after it take on.
  for (const auto& [s, t] : {std::pair{0.F, 0.F}, {1, 0}, {1, 1}, {0, 1}}) {
    glTexCoord2f(s, t);
    glVertex2f(x + 0.4F * s, y + 0.5F * t);
  }
  glEnd();
}

// A sub-image in the image's own encoding, and one in the encoding of the next case.
void draw_uploads() {
  glEnable(GL_TEXTURE_2D);
  int tile = 0;
  for (const auto& [format, type, pixel_size] : promised_cases) {
    // The remainder makes the last case take its other encoding from the first.
    const auto& [other_format, other_type, _] = promised_cases[(tile + 1) % std::size(promised_cases)];
    const auto size = static_cast<std::size_t>(pixel_size);
    use_new_texture();
    // Sixteen pixels need 16 * size bytes; the rest is spare. The vector lives until the end of
    // the statement, which is enough because GL takes client pixels during the call.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 4, 4, 0, format, type, noise(32 * size, tile).data());
    // Rows are padded to the default alignment of 4, so a 2 by 2 image of 1-byte pixels spans more
    // than its 4 bytes, which the larger noise covers.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 1, 1, 2, 2, format, type, noise(16 * size, 100 + tile).data());
    // Column 3 lies beside the first sub-image, in columns 1 and 2, so both stay visible. Three of
    // the largest pixels, 16 bytes each, take 48 of the 64 bytes.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 3, 0, 1, 3, other_format, other_type, noise(64, 200 + tile).data());
    draw_tile(tile++);
  }
}

// Into textures that GLES holds in other encodings, which each sub-image is converted to.
void draw_sub_images_into_other_formats() {
  const GLint internal_formats[] = {GL_RGB, GL_LUMINANCE, GL_LUMINANCE_ALPHA, GL_INTENSITY};
  glEnable(GL_TEXTURE_2D);
  // Blending makes the texture's alpha visible, which an opaque tile would hide.
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  int tile = 0;
  for (const GLint internal_format : internal_formats) {
    // These are positions in promised_cases, so reordering that table changes what is tested. A 3
    // by 2 image of the largest pixel picked here, 6 bytes, takes 40 bytes with padding; a 16-byte
    // pixel would need 96, more than the 64 given below.
    for (const std::size_t index : {0U, 5U, 8U, 14U}) {
      const auto& [format, type, pixel_size] = promised_cases[index];
      use_new_texture();
      glTexImage2D(GL_TEXTURE_2D, 0, internal_format, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, noise(64, tile).data());
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 1, 3, 2, format, type, noise(64, 100 + tile).data());
      draw_tile(tile++);
    }
  }
}

// The forms of the other dimensions convert as the 2D one does.
void draw_uploads_of_one_and_three_dimensions() {
  GLuint names[2] = {};
  glGenTextures(2, names);
  for (const GLenum target : {GL_TEXTURE_1D, GL_TEXTURE_3D}) {
    // The comparison is the index: false, 0, for the 1D texture and true, 1, for the 3D one.
    glBindTexture(target, names[target == GL_TEXTURE_3D]);
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  }
  // The noise in these four uploads is exactly as long as the image: 8 * 4, 4 * 8, 16 * 12 and 4 *
  // 4 bytes. A larger size or type needs a larger count.
  glTexImage1D(GL_TEXTURE_1D, 0, GL_RGBA8, 8, 0, GL_ABGR_EXT, GL_UNSIGNED_BYTE, noise(32).data());
  glTexSubImage1D(GL_TEXTURE_1D, 0, 2, 4, GL_RGBA, GL_SHORT, noise(32, 2).data());
  glTexImage3D(GL_TEXTURE_3D, 0, GL_RGBA8, 4, 4, 1, 0, GL_RGB, GL_INT, noise(192, 3).data());
  glTexSubImage3D(GL_TEXTURE_3D, 0, 1, 1, 0, 2, 2, 1, GL_ABGR_EXT, GL_BYTE, noise(16, 4).data());
  glEnable(GL_TEXTURE_1D);
  draw_tile(0);
  glDisable(GL_TEXTURE_1D);
  // draw_tile sets s and t alone. The third coordinate stays 0, which picks the single layer of
  // this texture.
  glEnable(GL_TEXTURE_3D);
  draw_tile(1);
}

// A sub-image of signed bytes over a red image.
void draw_sub_image_of_signed_bytes() {
  std::vector<GLubyte> red(64);
  std::vector<GLbyte> green(16);
  for (std::size_t i = 0; i < red.size(); i += 4) {
    red[i] = 255;
    red[i + 1] = red[i + 2] = 60;
    red[i + 3] = 255;
  }
  // Desktop GL takes a signed byte c as (2c + 1) / 255, so these four stand for 71, 245, 149 and
  // 255.
  for (std::size_t i = 0; i < green.size(); i += 4) {
    green[i] = 35;
    green[i + 1] = 122;
    green[i + 2] = 74;
    green[i + 3] = 127;
  }
  use_new_texture();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, red.data());
  glTexSubImage2D(GL_TEXTURE_2D, 0, 1, 1, 2, 2, GL_RGBA, GL_BYTE, green.data());
  glEnable(GL_TEXTURE_2D);
  draw_tile(0);
}

void draw_pixels_of_every_case() {
  int place = 0;
  for (const auto& [format, type, pixel_size] : promised_cases) {
    // Five images to a row, 25 pixels apart, and 31 between rows: place 7 starts at (52, 33).
    glWindowPos2i(2 + 25 * (place % 5), 2 + 31 * (place / 5));
    // Sixteen pixels a row for an image of 13 leave room for the padding: 13 one-byte pixels are
    // stored as 16 bytes.
    glDrawPixels(13, 11, format, type, noise(16 * 11 * static_cast<std::size_t>(pixel_size), place).data());
    ++place;
  }
}

const bool drawn_pixels = add_scenes_in_every_recording_mode({
    {"uploads_of_every_promised_format_and_type", draw_uploads},
    {"sub_images_into_textures_of_other_formats", draw_sub_images_into_other_formats},
    {"uploads_of_one_and_three_dimensions", draw_uploads_of_one_and_three_dimensions},
    {"a_sub_image_of_signed_bytes", draw_sub_image_of_signed_bytes},
    {"pixels_drawn_in_every_promised_format_and_type", draw_pixels_of_every_case},
});

// Read-backs aren't compiled into lists, so these run directly and in batch mode.
void add_scene_and_its_batched_form(const char* name, void (*draw)()) {
  // draw is captured by value, so the closure doesn't depend on this function's parameter once it
  // has returned.
  const auto batched = [draw] {
    glHint(GL_BATCH_HINT_TARNO, GL_TRUE);
    // A driver that doesn't know the hint raises GL_INVALID_ENUM. Taking the error here keeps it
    // out of what draw reports, as some scenes report glGetError themselves.
    glGetError();
    draw();
    glHint(GL_BATCH_HINT_TARNO, GL_FALSE);
    glGetError();
  };
  add_scenes({{name, draw}, {std::string(name) + "_in_batch_mode", batched}});
}

// What each type's values are, as numbers: one a component, or one a pixel for the packed types.
std::vector<double> values_of(const bytes& data, GLenum type, std::size_t count) {
  // The argument only names the type to read. memcpy copies each value out of the byte vector
  // without asking for alignment, and a double holds any 32-bit integer exactly. data must hold
  // count values of that type.
  const auto each = [&]<class T>(T) {
    std::vector<double> values(count);
    for (std::size_t i = 0; i < count; ++i) {
      T value;
      std::memcpy(&value, &data[i * sizeof(T)], sizeof value);
      values[i] = static_cast<double>(value);
    }
    return values;
  };
  switch (type) {
    case GL_BYTE: return each(GLbyte{});
    case GL_SHORT: return each(GLshort{});
    case GL_INT: return each(GLint{});
    case GL_UNSIGNED_SHORT:
    case GL_UNSIGNED_SHORT_4_4_4_4_REV:
    case GL_UNSIGNED_SHORT_1_5_5_5_REV:
    case GL_UNSIGNED_SHORT_5_6_5_REV: return each(GLushort{});
    case GL_UNSIGNED_INT:
    case GL_UNSIGNED_INT_8_8_8_8:
    case GL_UNSIGNED_INT_8_8_8_8_REV:
    case GL_UNSIGNED_INT_10_10_10_2:
    case GL_UNSIGNED_INT_2_10_10_10_REV: return each(GLuint{});
    // Takes GL_UNSIGNED_BYTE and the two packed byte types. A wider type that is added to
    // read_cases but not listed above would end up here and be split into bytes.
    default: return each(GLubyte{});
  }
}

// The product of values_per_pixel and value_size is the size of a pixel in bytes. A packed pixel
// counts as one value, so GL_UNSIGNED_SHORT_5_6_5_REV has 1 and 2.
struct read_case {
  GLenum format;
  GLenum type;
  std::size_t values_per_pixel;
  std::size_t value_size;
  bool packed = false;
};

// Of the 8 pixels below. The packed types read only their first two pixels, whose channels are 0 or 255 in every bit.
constexpr read_case read_cases[] = {
    {GL_ABGR_EXT, GL_UNSIGNED_BYTE, 4, 1},
    {GL_RGBA, GL_BYTE, 4, 1},
    {GL_BGR, GL_BYTE, 3, 1},
    {GL_LUMINANCE_ALPHA, GL_SHORT, 2, 2},
    {GL_RGBA, GL_SHORT, 4, 2},
    {GL_RGBA, GL_INT, 4, 4},
    {GL_ALPHA, GL_INT, 1, 4},
    {GL_RGBA, GL_UNSIGNED_SHORT, 4, 2},
    {GL_BGRA, GL_UNSIGNED_INT, 4, 4},
    {GL_ABGR_EXT, GL_UNSIGNED_INT_8_8_8_8, 1, 4, true},
    {GL_ABGR_EXT, GL_UNSIGNED_INT_8_8_8_8_REV, 1, 4, true},
    {GL_RGB, GL_UNSIGNED_BYTE_3_3_2, 1, 1, true},
    {GL_RGB, GL_UNSIGNED_BYTE_2_3_3_REV, 1, 1, true},
    {GL_RGB, GL_UNSIGNED_SHORT_5_6_5_REV, 1, 2, true},
    {GL_BGRA, GL_UNSIGNED_SHORT_4_4_4_4_REV, 1, 2, true},
    {GL_RGBA, GL_UNSIGNED_SHORT_1_5_5_5_REV, 1, 2, true},
    {GL_RGBA, GL_UNSIGNED_INT_10_10_10_2, 1, 4, true},
    {GL_BGRA, GL_UNSIGNED_INT_2_10_10_10_REV, 1, 4, true},
    {GL_ABGR_EXT, GL_UNSIGNED_SHORT_4_4_4_4_REV, 1, 2, true},
    {GL_GREEN, GL_UNSIGNED_BYTE, 1, 1},
    {GL_BLUE, GL_UNSIGNED_INT, 1, 4},
};

// Two rows of four RGBA pixels. After the first two pixels come channels near both ends and the
// middle, such as 1, 127, 128 and 254, where rounding and sign mistakes show.
constexpr std::uint8_t read_pixels[] = {255, 0,  255, 0,   0,  255, 0,  255, 0,   1, 2,   127, 128, 129, 254, 255,
                                        63,  64, 191, 192, 35, 122, 74, 200, 250, 5, 100, 160, 3,   252, 90,  17};

// read must fill in 8 pixels, tightly packed. It is a plain function pointer, so the lambdas
// passed here can capture nothing and repeat their position and size as constants.
void report_read_back(void (*read)(GLenum format, GLenum type, void* pixels)) {
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  for (const read_case& c : read_cases) {
    // A read that writes nothing leaves 0x5A behind, reported as 90 for a byte or 23130 for a
    // short, rather than zeros that could pass for black.
    bytes image(8 * c.values_per_pixel * c.value_size, 0x5A);
    read(c.format, c.type, image.data());
    const std::size_t pixels = c.packed ? 2 : 8;
    report_numbers(values_of(image, c.type, pixels * c.values_per_pixel));
  }
}

void read_back_from_the_framebuffer() {
  glWindowPos2i(3, 5);
  glDrawPixels(4, 2, GL_RGBA, GL_UNSIGNED_BYTE, read_pixels);
  // The rectangle must match the position and size drawn above.
  report_read_back([](GLenum format, GLenum type, void* pixels) { glReadPixels(3, 5, 4, 2, format, type, pixels); });
}

void read_back_from_a_texture() {
  use_new_texture();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 4, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, read_pixels);
  report_read_back(
      [](GLenum format, GLenum type, void* pixels) { glGetTexImage(GL_TEXTURE_2D, 0, format, type, pixels); });
}

// The extremes come out exact; the rest may lie one lower, as the layer's conversions to bytes truncate.
template <class T>
void report_texels_of(GLenum type, const std::vector<T>& extremes, const std::vector<T>& others) {
  // The extremes go first, so that an index below extremes.size() marks a value that must be
  // exact.
  std::vector<T> values = extremes;
  values.insert(values.end(), others.begin(), others.end());
  use_new_texture();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE, static_cast<GLsizei>(values.size()), 1, 0, GL_LUMINANCE, type,
               values.data());
  bytes texels(values.size() * 4);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  // GL returns the luminance in red, the first of each texel's four bytes.
  for (std::size_t i = 0; i < values.size(); ++i) report_number(texels[4 * i], i < extremes.size() ? 0 : 1);
}

void read_integer_components() {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // By (2c + 1) / 255, -128 and -1 fall below zero and clamp to 0, while 0, 1 and 127 give 1, 3
  // and 255.
  report_texels_of<GLbyte>(GL_BYTE, {-128, -1, 0, 1, 127}, {35, 122, 74, 64, 100});
  report_texels_of<GLshort>(GL_SHORT, {-32768, -1, 0, 1, 32767}, {8995, 31354, 16384, 25000});
  report_texels_of<GLint>(GL_INT, {INT32_MIN, -1, 0, 1, INT32_MAX}, {0x23000000, 0x7A000000, 0x40000000});
  // Multiples of 257 repeat one byte and map onto it exactly: 32896 is 128 * 257 and gives 128. In
  // contrast 256 comes to 0.996, which is 1 rounded and 0 truncated.
  report_texels_of<GLushort>(GL_UNSIGNED_SHORT, {0, 257, 32896, 65535}, {1, 256, 32768, 65534});
  report_texels_of<GLuint>(GL_UNSIGNED_INT, {0, 0x01010101, 0x80808080, UINT32_MAX}, {1, 0x80000000, 0xFFFFFFFE});
}

// A refused upload changes nothing, which the texture drawn afterwards shows.
void refuse_packed_types_of_other_components() {
  const std::pair<GLenum, GLenum> pairs[] = {
      {GL_BGR, GL_UNSIGNED_SHORT_5_6_5},         {GL_RGBA, GL_UNSIGNED_BYTE_3_3_2},
      {GL_LUMINANCE, GL_UNSIGNED_SHORT_4_4_4_4}, {GL_RGB, GL_UNSIGNED_INT_8_8_8_8},
      {GL_ABGR_EXT, GL_UNSIGNED_SHORT_5_5_5_1},  {GL_ABGR_EXT, GL_UNSIGNED_INT_2_10_10_10_REV},
      {GL_ABGR_EXT, GL_UNSIGNED_INT_8_8_8_8},    {GL_RGB, GL_UNSIGNED_BYTE_2_3_3_REV},
  };
  // Different seeds, so that an upload that goes through leaves other texels than the first image
  // did.
  const bytes image = noise(64), other = noise(64, 2);
  bytes read(64);
  use_new_texture();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
  for (const auto& [format, type] : pairs) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, format, type, other.data());
    // glGetError also clears the error, so a report after each call ties the error to that call.
    report_number(glGetError());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 1, 1, format, type, other.data());
    report_number(glGetError());
    glGetTexImage(GL_TEXTURE_2D, 0, format, type, read.data());
    report_number(glGetError());
    glReadPixels(0, 0, 2, 2, format, type, read.data());
    report_number(glGetError());
    glWindowPos2i(64, 64);
    glDrawPixels(2, 2, format, type, other.data());
    report_number(glGetError());
  }
  glEnable(GL_TEXTURE_2D);
  draw_tile(0);
}

// Truncated, as conversions into bytes are: 244 in place of 245, 148 in place of 149.
void read_sub_image_of_signed_bytes() {
  draw_sub_image_of_signed_bytes();
  bytes texels(64);
  // The scene above leaves its texture bound, and draw_tile doesn't change that. The 64 bytes are
  // its 4 by 4 RGBA texels.
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  report_numbers(texels, 1);
}

// The scenes are registered while this constant is initialised, before main; its value only gives
// the initialiser something to return.
[[maybe_unused]] const bool read_backs = [] {
  add_scene_and_its_batched_form("a_sub_image_of_signed_bytes_reads_back", read_sub_image_of_signed_bytes);
  add_scene_and_its_batched_form("packed_types_refuse_formats_of_other_components",
                                 refuse_packed_types_of_other_components);
  add_scene_and_its_batched_form("read_pixels_in_every_promised_format_and_type", read_back_from_the_framebuffer);
  add_scene_and_its_batched_form("get_tex_image_in_every_promised_format_and_type", read_back_from_a_texture);
  add_scene_and_its_batched_form("integer_components_read_as_desktop_gl_reads_them", read_integer_components);
  return true;
}();

}  // namespace
}  // namespace tarno
