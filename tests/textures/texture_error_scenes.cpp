// Texture calls that desktop GL refuses: each gives its error and changes nothing, as the queries and the pictures
// after it show.
#include <array>
#include <cstdint>
#include <vector>

#include "tests/support/call_errors.h"

namespace tarno {
namespace {

using bytes = std::vector<std::uint8_t>;

GLuint new_texture(GLenum target) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(target, name);
  return name;
}

// Four texels of different colours.
const bytes four_colors{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 0, 255};

void draw_quad(float x, float y, float size, float texture_size) {
  glBegin(GL_QUADS);
  for (const auto& [right, top] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
    glTexCoord2f(texture_size * static_cast<float>(right), texture_size * static_cast<float>(top));
    glVertex2f(x + size * static_cast<float>(right), y + size * static_cast<float>(top));
  }
  glEnd();
}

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
  const GLuint rectangle = new_texture(GL_TEXTURE_RECTANGLE_ARB);
  glTexImage2D(GL_TEXTURE_RECTANGLE_ARB, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, four_colors.data());
  const GLuint flat = new_texture(GL_TEXTURE_2D);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, four_colors.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  static parameter_case set{};
  for (const parameter_case& tried : parameter_cases) {
    set = tried;
    report_number(error_in(mode, [] { glTexParameteri(set.target, set.pname, set.value); }));
  }
  for (const GLenum target : {GL_TEXTURE_RECTANGLE_ARB, GL_TEXTURE_2D}) {
    for (const GLenum pname : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_MIN_FILTER, GL_TEXTURE_BASE_LEVEL}) {
      GLint value = -1;
      glGetTexParameteriv(target, pname, &value);
      report_number(value);
    }
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_RECTANGLE_ARB, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glEnable(GL_TEXTURE_RECTANGLE_ARB);
  draw_quad(-1, -1, 1, 4);
  glDisable(GL_TEXTURE_RECTANGLE_ARB);
  glEnable(GL_TEXTURE_2D);
  draw_quad(0, 0, 1, 2);
  glDeleteTextures(1, &rectangle);
  glDeleteTextures(1, &flat);
}

const bool parameters_added = add_scenes_in_each_mode("rectangle_parameters_refused", rectangle_parameters);

}  // namespace
}  // namespace tarno
