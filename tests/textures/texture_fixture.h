// Follows what the recording GLES is given for its textures, reading the pixels as a driver would.
#pragma once

#include <map>
#include <numeric>

#include "tests/support/recording_gles.h"
#include "tests/textures/image_bytes.h"
#include "textures/texture_objects.h"

namespace tarno {

// Puts its own handlers into the recording GLES and keeps in memory what they receive: bindings by
// unit, levels and parameters by GLES name. A test makes its desktop GL calls, often through the
// static helpers, and then looks at the result with in_gles() or on_unit().
class texture_fixture : public testing::Test {
 protected:
  // bytes holds width * height pixels of the encoding, with no padding between rows.
  struct gles_level {
    int width = 0;
    int height = 0;
    pixel_encoding encoding;
    byte_vector bytes;  // tight
  };

  // A parameter that GLES was never given has no entry, which differs from one given as 0.
  struct gles_texture {
    std::map<int, gles_level> levels;
    std::map<GLenum, GLint> parameters;
  };

  texture_fixture() {
    gles_handler_table& gles = gles_handlers();
    // The handlers capture this, so they must not run after the fixture is gone.
    gles.glActiveTexture = [this](GLenum unit) { unit_ = unit - GL_TEXTURE0; };
    // The target is ignored: a unit has one binding here, whatever it is bound as. A unit out of
    // range makes at() throw.
    gles.glBindTexture = [this](GLenum, GLuint name) { bound_.at(unit_) = name; };
    gles.glPixelStorei = [this](GLenum pname, GLint value) {
      if (pname == GL_UNPACK_ALIGNMENT) alignment_ = value;
    };
    gles.glTexParameteri = [this](GLenum, GLenum pname, GLint value) { on_unit(unit_).parameters[pname] = value; };
    gles.glTexImage2D = [this](GLenum, GLint level, GLint, GLsizei width, GLsizei height, GLint, GLenum format,
                               GLenum type, const void* pixels) {
      const auto size = static_cast<std::size_t>(width) * height * pixel_bytes({format, type});
      // Replaces the whole level, zero-filled, so an upload without pixels reads as zeros.
      on_unit(unit_).levels[level] = {width, height, {format, type}, byte_vector(size)};
      if (pixels != nullptr) store(level, 0, 0, width, height, {format, type}, pixels);
    };
    gles.glTexSubImage2D = [this](GLenum, GLint level, GLint x, GLint y, GLsizei width, GLsizei height, GLenum format,
                                  GLenum type, const void* pixels) {
      store(level, x, y, width, height, {format, type}, pixels);
    };
  }

  // The setting is global, and a test that turns it on must not affect the next.
  ~texture_fixture() override { default_generate_mipmap = false; }

  // Goes by what GLES was last told to bind. An unseen name gets an empty texture.
  gles_texture& on_unit(unsigned unit) { return textures_[bound_.at(unit)]; }
  // Goes by the library's own record of the bound texture, so it works even when GLES has
  // something else bound.
  gles_texture& in_gles(GLenum target = GL_TEXTURE_2D) { return textures_[bound_texture_of(target).gles_name]; }

  // "4x2 2x1 1x1"
  std::string level_sizes() {
    std::string text;
    // The map is ordered by level, but a gap between levels leaves no trace in the text.
    for (const auto& [number, level] : in_gles().levels) {
      text += (text.empty() ? "" : " ") + std::to_string(level.width) + 'x' + std::to_string(level.height);
    }
    return text;
  }

  // The first byte of each level.
  std::vector<int> level_values() {
    std::vector<int> values;
    for (const auto& [number, level] : in_gles().levels) values.push_back(level.bytes.at(0));
    return values;
  }

  static void bind_new_texture(GLenum target = GL_TEXTURE_2D) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(target, name);
  }

  // One value fills the whole level, which lets level_values() tell which upload a level came
  // from.
  static void upload(int level, int width, int height, std::uint8_t value = 1, GLenum target = GL_TEXTURE_2D) {
    const byte_vector pixels(static_cast<std::size_t>(4 * width * height), value);
    glTexImage2D(target, level, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  }

  static void upload_part(int level, int x, int y, int width, int height, std::uint8_t value) {
    const byte_vector pixels(static_cast<std::size_t>(4 * width * height), value);
    glTexSubImage2D(GL_TEXTURE_2D, level, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  }

  static void set(GLenum pname, GLint value) { glTexParameteri(GL_TEXTURE_2D, pname, value); }

  static byte_vector counting_bytes(std::size_t count) {
    byte_vector bytes(count);
    std::iota(bytes.begin(), bytes.end(), std::uint8_t{0});
    return bytes;
  }

 private:
  // A failed assertion returns before any byte is copied. A level never specified is created here
  // as 0x0, so a part of any size fails the bounds check.
  void store(int number, int x, int y, int width, int height, pixel_encoding encoding, const void* pixels) {
    gles_level& level = on_unit(unit_).levels[number];
    ASSERT_TRUE(x >= 0 && y >= 0 && x + width <= level.width && y + height <= level.height) << "level " << number;
    ASSERT_EQ(encoding, level.encoding);
    const int size = pixel_bytes(encoding);
    for (int row = 0; row < height; ++row) {
      // Source rows are padded to the unpack alignment and stored ones are not: three RGB pixels
      // take 9 bytes, so at alignment 4 rows are read 12 bytes apart and stored 9 apart.
      std::memcpy(&level.bytes[((y + row) * level.width + x) * size],
                  static_cast<const std::uint8_t*>(pixels) + align_up(width * size, alignment_) * row, width * size);
    }
  }

  std::map<GLuint, gles_texture> textures_;
  std::array<GLuint, texture_unit_capacity> bound_{};
  unsigned unit_ = 0;
  // The initial value in GLES, which applies until glPixelStorei changes it.
  int alignment_ = 4;
};

}  // namespace tarno
