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

// Desktop GL centres a plain point on the middle of a pixel (odd width) or on a pixel's corner (even width), GLES on
// the point's position. They differ where the position lies on a pixel's edge or middle, as these do: a row of each
// band has whole and half pixels, the other steps of 7.7, which come within a few millionths of them. Sprites are
// drawn where they are, and so are lines and triangles. A smooth point is a disc on desktop GL, which covers the
// pixels of the layer's square where it is centred on a pixel's middle or corner.
struct grid_band {
  float size;
  GLenum kind = GL_POINTS;  // or GL_POINT_SMOOTH, GL_POINT_SPRITE
};

void draw_grid_band(const grid_band& band, float base, int width) {
  const auto x = [](float start, float step, int column) { return start + step * static_cast<float>(column); };
  glPointSize(band.size);
  if (band.kind != GL_POINTS) glEnable(band.kind);
  glColor3f(1, band.size / 6, band.kind == GL_POINTS ? 0.2F : 0.9F);
  glBegin(GL_POINTS);
  for (int column = 0; x(4.3F, 7.7F, column) < static_cast<float>(width) - 3; ++column) {
    if (band.kind == GL_POINT_SMOOTH) {
      const float middle = std::fmod(band.size, 2.0F) / 2;
      glVertex2f(x(4 + middle, 7, column), base + middle);
      glVertex2f(x(6 + middle, 7, column), base + 5 + middle);
    } else {
      glVertex2f(x(4.3F, 7.7F, column), base + 0.5F);
      glVertex2f(x(3, 7.5F, column), base + 5);
    }
  }
  glEnd();
  if (band.kind != GL_POINTS) glDisable(band.kind);
}

void draw_grid_bands(std::array<int, 4> viewport, std::initializer_list<grid_band> bands) {
  const auto [left, bottom, width, height] = viewport;
  glViewport(left, bottom, width, height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, width, 0, height, -1, 1);
  float base = 2;
  for (const grid_band& band : bands) {
    draw_grid_band(band, base, width);
    base += 10;
  }
}

void draw_points_on_the_grid() {
  draw_grid_bands({0, 0, scene_size, 62}, {{1.4F}, {2.5F}, {3.6F}, {4.5F}, {3}, {6}});
  draw_grid_bands({3, 65, 61, 57}, {{1}, {2}, {5}, {4}, {2.5F, GL_POINT_SPRITE}});
  draw_grid_bands({69, 67, 56, 60}, {{2, GL_POINT_SMOOTH}, {3, GL_POINT_SPRITE}, {3, GL_POINT_SMOOTH}, {1.5F}});

  // The corners of a polygon drawn as points are placed as points are; triangles and lines stay where they are.
  glPointSize(2);
  glColor3f(0.3F, 0.6F, 1);
  glPolygonMode(GL_FRONT_AND_BACK, GL_POINT);
  glRectf(10.5F, 14.5F, 30, 40);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  glColor3f(0.5F, 1, 0.5F);
  glBegin(GL_TRIANGLES);
  glVertex2f(35.5F, 3.3F);
  glVertex2f(50.7F, 12.5F);
  glVertex2f(38.2F, 25.6F);
  glEnd();
  glBegin(GL_LINE_LOOP);
  glVertex2f(8.3F, 45.5F);
  glVertex2f(50.5F, 47.7F);
  glVertex2f(30.4F, 57.1F);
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
    {"points_on_the_pixel_grid", draw_points_on_the_grid},
    {"points_on_the_pixel_grid_under_a_program",
     [] {
       use_program_without_point_size();
       draw_points_on_the_grid();
     }},
});

}  // namespace
}  // namespace tarno::scene_parts
