#include "tests/fixedfunc/scene_parts.h"
#include "tests/shaders/test_programs.h"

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

// Plain points of desktop GL are whole pixels wide, the size rounded once the limits have clamped it; sprites are
// not rounded. Each band of the lattice has one size, and its points sit at fractions of a pixel that tell the widths
// apart.
void draw_point_lattice() {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, scene_size, 0, scene_size, -1, 1);
  struct band {
    float size, min, max;
    bool sprite = false;
  };
  constexpr band bands[] = {{0.4F, 0, 32}, {1.5F, 0, 32},   {2.5F, 0, 32}, {3.49F, 0, 32},     {1.6F, 0, 32},
                            {3.6F, 0, 32}, {2.5F, 0, 2.4F}, {1, 2.6F, 32}, {2.5F, 0, 32, true}};
  constexpr float fractions[] = {0.1F, 0.3F, 0.45F, 0.6F, 0.85F};
  float bottom = 0;
  for (const band& each : bands) {
    glPointSize(each.size);
    glPointParameterf(GL_POINT_SIZE_MIN, each.min);
    glPointParameterf(GL_POINT_SIZE_MAX, each.max);
    (each.sprite ? glEnable : glDisable)(GL_POINT_SPRITE);
    glColor3f(1, each.size / 4, 0.3F);
    glBegin(GL_POINTS);
    for (int column = 0; column < 20; ++column) {
      for (int row = 0; row < 2; ++row) {
        glVertex2f(static_cast<float>(4 + 6 * column) + fractions[column % 5],
                   bottom + static_cast<float>(3 + 7 * row) + fractions[(column + 2 * row) % 5]);
      }
    }
    glEnd();
    bottom += 14;
  }
  glDisable(GL_POINT_SPRITE);
}

// Desktop GL takes the size from glPointSize for a vertex shader that doesn't write one, since
// GL_VERTEX_PROGRAM_POINT_SIZE is off.
void use_program_without_point_size() {
  glUseProgram(make_program("void main() { gl_FrontColor = gl_Color; gl_Position = ftransform(); }",
                            "void main() { gl_FragColor = gl_Color; }"));
}

void points_of_a_program() {
  use_program_without_point_size();
  glPointSize(5);
  glColor3f(0.2F, 1, 0.6F);
  glBegin(GL_POINTS);
  for (const auto& [x, y] : {std::pair{-0.49F, -0.52F}, {0.3F, -0.4F}, {0.1F, 0.6F}, {-0.7F, 0.2F}}) glVertex2f(x, y);
  glEnd();

  // A shader's own size holds where desktop GL is asked to take it.
  glEnable(GL_VERTEX_PROGRAM_POINT_SIZE);
  glUseProgram(make_program("void main() { gl_FrontColor = gl_Color; gl_PointSize = 9.0; gl_Position = ftransform(); }",
                            "void main() { gl_FragColor = gl_Color; }"));
  glColor3f(1, 0.3F, 0.2F);
  glBegin(GL_POINTS);
  glVertex2f(0.6F, 0.47F);
  glVertex2f(-0.2F, -0.1F);
  glEnd();
  glUseProgram(0);
  glBegin(GL_POINTS);
  glVertex2f(0.6F, -0.1F);
  glEnd();
}

const bool added = add_direct_and_listed(
    {{"point_sizes", point_sizes}, {"attenuation_and_limits", attenuation_and_limits}, {"sprites", sprites}});
const bool rounded_added = add_scenes_in_every_recording_mode({
    {"point_lattice", draw_point_lattice},
    {"point_lattice_under_a_program",
     [] {
       use_program_without_point_size();
       draw_point_lattice();
     }},
    {"points_of_a_program", points_of_a_program},
});

}  // namespace
}  // namespace tarno::scene_parts
