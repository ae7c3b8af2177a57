// Scenes in which a generated program goes wrong if it computes in half floats or skips a step that is seldom needed.
#include <array>

#include "tests/support/scene.h"

namespace tarno {
namespace {

using vector = std::array<GLfloat, 4>;

// Looks down -z at a world `size` units across.
void look_at_world(float size) {
  glMatrixMode(GL_PROJECTION);
  glOrtho(-size, size, -size, size, -size, 4 * size);
  glMatrixMode(GL_MODELVIEW);
}

// A square of many vertices that recedes to the right, with texture coordinates from 0 to `texture_size`.
void draw_sheet(float size, float texture_size = 1) {
  constexpr int steps = 8;
  for (int row = 0; row < steps; ++row) {
    glBegin(GL_TRIANGLE_STRIP);
    for (int i = 0; i < 2 * (steps + 1); ++i) {
      const int column = i / 2;
      const float s = static_cast<float>(column) / steps, t = static_cast<float>(row + i % 2) / steps;
      glTexCoord2f(s * texture_size, t * texture_size);
      glVertex3f((2 * s - 1) * size, (2 * t - 1) * size, -(1 + s) * size);
    }
    glEnd();
  }
}

void light_from(const vector& position) {
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  glLightfv(GL_LIGHT0, GL_POSITION, position.data());
}

// Columns of different colours.
void enable_striped_texture(GLenum target, int width) {
  std::vector<GLubyte> texels;
  for (int i = 0; i < width * 2; ++i) {
    const int column = i % width;
    texels.insert(texels.end(), {GLubyte(column % 2 * 200), GLubyte(column % 3 * 100), 90, 255});
  }
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(target, texture);
  glTexParameteri(target, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(target, 0, GL_RGBA, width, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  glEnable(target);
}

SCENE(local_viewer_and_clip_plane_in_a_large_world) {
  look_at_world(100000);
  light_from({0, 0, -50000, 1});
  glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, GL_TRUE);
  glMaterialfv(GL_FRONT, GL_SPECULAR, vector{0, 0.3F, 0, 1}.data());
  glMaterialf(GL_FRONT, GL_SHININESS, 8);
  glClipPlane(GL_CLIP_PLANE0, std::array<GLdouble, 4>{1, 0, 0, 50000}.data());
  glEnable(GL_CLIP_PLANE0);
  draw_sheet(100000);
}

SCENE(fog_in_a_large_world) {
  look_at_world(100000);
  glEnable(GL_FOG);
  glFogi(GL_FOG_MODE, GL_LINEAR);
  glFogf(GL_FOG_START, 120000);
  glFogf(GL_FOG_END, 180000);
  draw_sheet(100000);
}

SCENE(sphere_map_in_a_large_world) {
  look_at_world(1000);
  enable_striped_texture(GL_TEXTURE_2D, 16);
  glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
  glEnable(GL_TEXTURE_GEN_S);
  draw_sheet(1000);
}

SCENE(far_texels_of_a_wide_rectangle_texture) {
  look_at_world(1);
  enable_striped_texture(GL_TEXTURE_RECTANGLE_ARB, 2048);
  glMatrixMode(GL_TEXTURE);
  glTranslatef(1990.25F, 0, 0);
  draw_sheet(1, 8);
}

SCENE(light_position_with_w) {
  look_at_world(1);
  light_from({2, 0, -2, 4});
  draw_sheet(1);
}

SCENE(spot_of_90_degrees_leaves_its_back_dark) {
  look_at_world(1);
  light_from({0.1F, 0, 0, 1});
  glLightfv(GL_LIGHT0, GL_SPOT_DIRECTION, vector{3, 0, 0}.data());
  glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, 90);
  draw_sheet(1);
}

SCENE(colour_is_clamped_before_texturing) {
  look_at_world(1);
  enable_striped_texture(GL_TEXTURE_2D, 4);
  glColor3f(255, 255, 255);
  draw_sheet(1);
}

SCENE(point_attenuation_near_and_far) {
  // Off the corner of a pixel, where the side that an odd width leans to is the driver's choice.
  glMatrixMode(GL_PROJECTION);
  glTranslatef(0.003F, 0.002F, 0);
  look_at_world(1000);
  glPointSize(8);
  for (const float distance : {0.5F, 1000.0F}) {
    glPointParameterfv(GL_POINT_DISTANCE_ATTENUATION, vector{0, 0.5F / distance, 0}.data());
    glViewport(distance < 1 ? 0 : scene_size / 2, 0, scene_size / 2, scene_size);
    glBegin(GL_POINTS);
    glVertex3f(0, 0, -distance);
    glEnd();
  }
}

}  // namespace
}  // namespace tarno
