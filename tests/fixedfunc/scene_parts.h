// What the scenes of the fixed-function pipeline are made of.
#pragma once

#include <array>
#include <cmath>
#include <numbers>

#include "tests/support/scene.h"

namespace tarno::scene_parts {

using values = std::array<GLfloat, 4>;

// Adds each scene twice: drawn directly, and from a display list.
inline bool add_direct_and_listed(const std::vector<scene>& scenes, const char* file = __builtin_FILE()) {
  for (const scene& direct : scenes) {
    const auto listed = [draw = direct.draw] {
      glNewList(1, GL_COMPILE);
      draw();
      glEndList();
      glCallList(1);
    };
    add_scenes({direct, {direct.name + "_from_a_list", listed}}, file);
  }
  return true;
}

// Draws each case into a cell of its own, row by row from the bottom left.
template <class Case, class Draw>
void in_cells(std::initializer_list<Case> cases, Draw draw) {
  const int columns = cases.size() <= 4 ? 2 : 4;
  const int size = scene_size / columns;
  int cell = 0;
  for (const Case& drawn : cases) {
    glViewport(cell % columns * size, cell / columns * size, size, size);
    draw(drawn);
    ++cell;
  }
}

inline void enable_all(std::initializer_list<GLenum> caps) {
  for (const GLenum cap : caps) glEnable(cap);
}

// The unit sphere nearly fills the view.
inline void look_at_origin() {
  glMatrixMode(GL_PROJECTION);
  glFrustum(-0.4, 0.4, -0.4, 0.4, 1, 20);
  glMatrixMode(GL_MODELVIEW);
  glTranslatef(0, 0, -3);
  glRotatef(25, 1, 0.5F, 0);
  glEnable(GL_DEPTH_TEST);
}

// Each vertex has a colour and a texture coordinate of its own. With fewer slices the inside shows.
inline void draw_sphere(int slices = 24) {
  constexpr int stacks = 12;
  constexpr float step = std::numbers::pi_v<float> / stacks;
  for (int stack = 0; stack < stacks; ++stack) {
    glBegin(GL_TRIANGLE_STRIP);
    for (int i = 0; i < 2 * (slices + 1); ++i) {
      const int slice = i / 2;
      const float polar = step * static_cast<float>(stack + i % 2);
      const float azimuth = step * static_cast<float>(slice + 2);
      const values point{std::sin(polar) * std::sin(azimuth), std::cos(polar), std::sin(polar) * std::cos(azimuth)};
      glColor4f(0.5F + point[0] / 2, 0.5F + point[1] / 2, 0.6F, 0.6F - point[1] / 4);
      glTexCoord2f(0.5F + point[0] / 3, 0.5F + point[1] / 3);
      glNormal3fv(point.data());
      glVertex3fv(point.data());
    }
    glEnd();
  }
}

// Fills the viewport. All four channels of the colour vary, and each unit has its texture turned another way.
inline void draw_square(int units = 1) {
  constexpr std::array<values, 4> colors{
      {{1, 0.2F, 0.4F, 0.9F}, {0.3F, 0.9F, 0.1F, 0.5F}, {0.7F, 0.1F, 0.9F, 0.6F}, {0, 0.8F, 0.6F, 0.2F}}};
  glBegin(GL_TRIANGLE_STRIP);
  for (int corner = 0; corner < 4; ++corner) {
    const int x = corner % 2;
    const int y = corner / 2;
    glColor4fv(colors[corner].data());
    for (int unit = 0; unit < units; ++unit) {
      glMultiTexCoord2i(GL_TEXTURE0 + unit, unit % 2 == 0 ? x : y, unit < 2 ? y + unit * (x - y) : 1 - x);
    }
    glVertex2i(2 * x - 1, 2 * y - 1);
  }
  glEnd();
}

// `texel` gives the four channels of a position.
template <int Size, class Texel>
void upload_image(GLenum target, GLint internal_format, GLint filter, Texel texel) {
  std::vector<GLubyte> bytes;
  for (int i = 0; i < Size * Size; ++i) {
    for (const int channel : texel(i % Size, i / Size)) bytes.push_back(static_cast<GLubyte>(channel));
  }
  glTexImage2D(target, 0, internal_format, Size, Size, 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
  const GLenum texture = target == GL_TEXTURE_2D ? GL_TEXTURE_2D : GL_TEXTURE_CUBE_MAP;
  glTexParameteri(texture, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(texture, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(texture, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(texture, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// A texture whose red and green show the coordinates at which it is sampled.
inline void upload_gradient(GLenum target = GL_TEXTURE_2D, int blue = 80, GLint filter = GL_LINEAR) {
  upload_image<16>(target, GL_RGBA8, filter, [=](int x, int y) { return std::array{17 * x, 17 * y, blue, 255}; });
}

inline void set_light(GLenum light, GLenum pname, values given) { glLightfv(light, pname, given.data()); }
inline void set_material(GLenum face, GLenum pname, values given) { glMaterialfv(face, pname, given.data()); }

// A shift makes each call change something, which some display lists need to keep it.
inline void set_up_materials(float shift = 0) {
  const auto set = [=](GLenum face, GLenum pname, values given) {
    for (int i = 0; i < 3; ++i) given[i] += shift;
    set_material(face, pname, given);
  };
  set(GL_FRONT, GL_AMBIENT, {0.5F, 0.4F, 0.3F, 1});
  set(GL_FRONT, GL_DIFFUSE, {0.8F, 0.3F, 0.2F, 0.7F});
  set(GL_FRONT, GL_SPECULAR, {0.7F, 0.7F, 0.5F, 1});
  set(GL_FRONT, GL_EMISSION, {0, 0.1F, 0.05F, 1});
  glMaterialf(GL_FRONT, GL_SHININESS, 12);
  set(GL_BACK, GL_AMBIENT_AND_DIFFUSE, {0.2F, 0.6F, 0.9F, 0.4F});
  set(GL_BACK, GL_SPECULAR, {0.6F, 0.2F, 0.2F, 1});
  set(GL_BACK, GL_EMISSION, {0, 0, 0, 1});
  glMaterialf(GL_BACK, GL_SHININESS, 5);
}

// A light and a material in which every colour counts.
inline void set_up_lighting() {
  look_at_origin();
  enable_all({GL_LIGHTING, GL_LIGHT0});
  set_light(GL_LIGHT0, GL_POSITION, {0.6F, 0.9F, 1, 0});
  set_light(GL_LIGHT0, GL_AMBIENT, {0.2F, 0.1F, 0.1F, 1});
  set_light(GL_LIGHT0, GL_DIFFUSE, {0.9F, 0.8F, 0.6F, 1});
  set_light(GL_LIGHT0, GL_SPECULAR, {0.6F, 0.9F, 0.8F, 1});
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, values{0.1F, 0.2F, 0.4F, 1}.data());
  set_up_materials();
}

}  // namespace tarno::scene_parts
