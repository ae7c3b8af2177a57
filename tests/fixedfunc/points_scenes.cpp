#include "tests/fixedfunc/scene_parts.h"

namespace tarno::scene_parts {
namespace {

void draw_point(float x, float y, float z = 0) {
  glBegin(GL_POINTS);
  glVertex3f(x, y, z);
  glEnd();
}

// Blocks of points merge, but each keeps the size that it was given.
void point_sizes() {
  float x = -0.875F;
  for (const float size : {2.0F, 4.0F, 10.0F, 16.0F, 30.0F}) {
    glPointSize(size);
    glColor3f(1, size / 30, 0.5F);
    draw_point(x, x);
    x += 0.375F;
  }
}

void attenuation_and_limits() {
  glMatrixMode(GL_PROJECTION);
  glOrtho(-1, 1, -1, 1, 0, 100);
  glTranslatef(0.5F / scene_size, 0.5F / scene_size, 0);  // a point of odd size on a pixel's corner could go either way
  glPointSize(24);
  glPointParameterf(GL_POINT_SIZE_MIN, 4);
  glPointParameterf(GL_POINT_SIZE_MAX, 14);
  in_cells<values>({{9, 0, 0}, {0, 0.4F, 0}, {0, 0, 0.04F}, {1, 0.1F, 0.02F}}, [](values factors) {
    glPointParameterfv(GL_POINT_DISTANCE_ATTENUATION, factors.data());
    draw_point(-0.5F, -0.5F, -3);
    draw_point(0.5F, -0.5F, -10);
    draw_point(-0.5F, 0.5F, -22.5F);
    draw_point(0.5F, 0.5F, -90);
  });
}

void sprites() {
  upload_gradient();
  enable_all({GL_TEXTURE_2D, GL_POINT_SPRITE});
  glPointSize(32);
  glTexCoord2f(0.8F, 0.3F);
  in_cells<std::array<GLint, 2>>({{GL_FALSE, GL_UPPER_LEFT}, {GL_TRUE, GL_UPPER_LEFT}, {GL_TRUE, GL_LOWER_LEFT}},
                                 [](auto replace_and_origin) {
                                   glTexEnvi(GL_POINT_SPRITE, GL_COORD_REPLACE, replace_and_origin[0]);
                                   glPointParameteri(GL_POINT_SPRITE_COORD_ORIGIN, replace_and_origin[1]);
                                   draw_point(0, 0);
                                 });
  glViewport(scene_size / 2, scene_size / 2, scene_size / 2, scene_size / 2);
  glDisable(GL_POINT_SPRITE);
  draw_square();
}

const bool added = add_direct_and_listed(
    {{"point_sizes", point_sizes}, {"attenuation_and_limits", attenuation_and_limits}, {"sprites", sprites}});

}  // namespace
}  // namespace tarno::scene_parts
