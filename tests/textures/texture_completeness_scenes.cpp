// A texture that lacks a level that its filter needs is incomplete: desktop GL draws as if the unit had no texture,
// and a sampler of it reads (0, 0, 0, 1).
#include <cstdint>
#include <functional>
#include <vector>

#include "tests/shaders/test_programs.h"
#include "tests/support/scene.h"

namespace tarno {
namespace {

// The levels from 0 to `last` of a 64x64 texture, each of one colour: the smaller, the bluer.
void upload_levels(int last) {
  for (int level = 0; level <= last; ++level) {
    const int side = 64 >> level;
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < side * side; ++i) {
      pixels.insert(pixels.end(), {255, 0, static_cast<std::uint8_t>(level * 40), 255});
    }
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  }
}

GLuint new_texture() {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  return name;
}

void set_min_filter(GLint filter) { glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter); }

// Each way of making a texture, complete or not.
const std::function<void()> textures[] = {
    [] {  // the 1x1 level missing
      set_min_filter(GL_LINEAR_MIPMAP_LINEAR);
      upload_levels(5);
    },
    [] {  // every level
      set_min_filter(GL_LINEAR_MIPMAP_LINEAR);
      upload_levels(6);
    },
    [] {  // the last level said to be the one before
      set_min_filter(GL_NEAREST_MIPMAP_NEAREST);
      upload_levels(5);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 5);
    },
    [] {  // the maximum level said first
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 2);
      set_min_filter(GL_LINEAR_MIPMAP_NEAREST);
      upload_levels(2);
    },
    [] {  // a filter of one level
      upload_levels(5);
      set_min_filter(GL_LINEAR);
    },
    [] { upload_levels(0); },  // the default filter, which wants mipmaps
    [] {                       // a mipmap filter that comes after the only level
      upload_levels(0);
      set_min_filter(GL_NEAREST_MIPMAP_LINEAR);
    },
    [] {  // levels made on the way
      glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, GL_TRUE);
      set_min_filter(GL_LINEAR_MIPMAP_LINEAR);
      upload_levels(0);
    },
    [] {  // a level in between missing
      set_min_filter(GL_NEAREST_MIPMAP_NEAREST);
      upload_levels(0);
      glTexImage2D(GL_TEXTURE_2D, 2, GL_RGBA, 16, 16, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 2);
    },
};

// Shrunk to a quarter, so that a mipmap filter reads level 2.
void draw_cell(int index) {
  const int row = index / 4;
  const float x = static_cast<float>(index % 4) * 0.45F - 0.9F;
  const float y = static_cast<float>(row) * 0.6F - 0.9F;
  glBegin(GL_QUADS);
  for (const auto& [right, top] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
    glTexCoord2i(right, top);
    glVertex2f(x + 0.25F * static_cast<float>(right), y + 0.25F * static_cast<float>(top));
  }
  glEnd();
}

void draw_every_texture() {
  int cell = 0;
  for (const auto& make : textures) {
    new_texture();
    make();
    draw_cell(cell++);
  }
}

// Green shows where the texture isn't used.
void under_the_environment() {
  glEnable(GL_TEXTURE_2D);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  glColor3f(0, 1, 0);
  draw_every_texture();
}

// Without enabling anything, and with the environment asking for textures too: the sampler decides.
void in_an_application_program() {
  const GLuint program =
      make_program("void main() { gl_TexCoord[0] = gl_MultiTexCoord0; gl_Position = ftransform(); }",
                   "uniform sampler2D image;"
                   "void main() { gl_FragColor = texture2D(image, gl_TexCoord[0].st) + vec4(0.0, 0.25, 0.0, 0.0); }");
  glUseProgram(program);
  draw_every_texture();
  glUseProgram(0);
}

const bool added = add_scenes_in_every_recording_mode({
    {"incomplete_textures_are_not_used_by_the_environment", under_the_environment},
    {"incomplete_textures_sample_black_in_a_program", in_an_application_program},
});

void report_width_of_level_1() {
  GLint width = -1;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 1, GL_TEXTURE_WIDTH, &width);
  report_number(width);
}

// A display list can't hold glGenerateMipmap. Its levels are there for queries and sub-images too, whatever the filter.
SCENE(levels_generated_afterwards_complete_a_texture) {
  glEnable(GL_TEXTURE_2D);
  glColor3f(0, 1, 0);
  new_texture();
  set_min_filter(GL_LINEAR_MIPMAP_LINEAR);
  upload_levels(0);
  draw_cell(0);
  glGenerateMipmap(GL_TEXTURE_2D);
  draw_cell(1);

  new_texture();
  set_min_filter(GL_LINEAR);
  upload_levels(0);
  report_width_of_level_1();
  glGenerateMipmap(GL_TEXTURE_2D);
  report_width_of_level_1();
  const std::vector<std::uint8_t> white(32 * 32 * 4, 255);
  glTexSubImage2D(GL_TEXTURE_2D, 1, 0, 0, 32, 32, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
  report_number(glGetError());
  set_min_filter(GL_NEAREST_MIPMAP_NEAREST);
  draw_cell(2);
}

}  // namespace
}  // namespace tarno
