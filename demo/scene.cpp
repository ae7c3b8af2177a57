/*
 * Draws a turning pyramid and cube from constant tables, with glBegin and glEnd. demo_init_gl and
 * demo_resize have to run before the first frame; the latter leaves the model-view matrix
 * selected, which both shapes rely on when they load their own transformation. Each frame clears,
 * draws the shapes one after the other and flushes, so the caller can swap right afterwards.
 */
#include "demo/scene.h"

#include <tarno/gl.h>

#include <array>
#include <cmath>

namespace tarno {
namespace {

struct color {
  float red, green, blue;
};

struct point {
  float x, y, z;
};

constexpr color red{1, 0, 0};
constexpr color green{0, 1, 0};
constexpr color blue{0, 0, 1};
constexpr color orange{1, 0.5F, 0};
constexpr color yellow{1, 1, 0};
constexpr color magenta{1, 0, 1};

struct colored_point {
  color tint;
  point position;
};

constexpr colored_point apex{red, {0, 1, 0}};
// Each face joins the apex to one corner and the next: front, right, back, left.
constexpr std::array<colored_point, 4> pyramid_base{
    {{green, {-1, -1, 1}}, {blue, {1, -1, 1}}, {green, {1, -1, -1}}, {blue, {-1, -1, -1}}}};

struct cube_face {
  color tint;
  std::array<point, 4> corners;
};

// Top, bottom, front, back, left and right. The corners run counter-clockwise as seen from
// outside, which is GL's default for a front face.
constexpr std::array<cube_face, 6> cube{{
    {green, {{{1, 1, -1}, {-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}}}},
    {orange, {{{1, -1, 1}, {-1, -1, 1}, {-1, -1, -1}, {1, -1, -1}}}},
    {red, {{{1, 1, 1}, {-1, 1, 1}, {-1, -1, 1}, {1, -1, 1}}}},
    {yellow, {{{1, -1, -1}, {-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}}}},
    {blue, {{{-1, 1, 1}, {-1, 1, -1}, {-1, -1, -1}, {-1, -1, 1}}}},
    {magenta, {{{1, 1, -1}, {1, 1, 1}, {1, -1, 1}, {1, -1, -1}}}},
}};

void set_color(const color& tint) { glColor3f(tint.red, tint.green, tint.blue); }

void add_vertex(const point& position) { glVertex3f(position.x, position.y, position.z); }

void demo_perspective(float fovy, float aspect, float z_near, float z_far) {
  constexpr double half_degree = 0.008726646;  // in radians
  // For 45 degrees and a near plane at 0.1 this is tan(22.5 degrees) * 0.1, about 0.041; an aspect
  // of 4 to 3 makes the half width about 0.055.
  const auto half_height = static_cast<float>(std::tan(fovy * half_degree) * z_near);
  const float half_width = half_height * aspect;
  glFrustum(-half_width, half_width, -half_height, half_height, z_near, z_far);
}

void draw_pyramid(float angle) {
  glLoadIdentity();
  // The call nearest to the vertices applies first: the pyramid turns about its own axis and is
  // then moved left and back.
  glTranslatef(-1.5F, 0, -6);
  glRotatef(angle, 0, 1, 0);
  glBegin(GL_TRIANGLES);
  for (std::size_t i = 0; i < pyramid_base.size(); ++i) {
    // The remainder closes the ring: the last face joins corner 3 to corner 0.
    for (const colored_point& corner : {apex, pyramid_base[i], pyramid_base[(i + 1) % pyramid_base.size()]}) {
      set_color(corner.tint);
      add_vertex(corner.position);
    }
  }
  glEnd();
}

void draw_cube(float angle) {
  glLoadIdentity();
  glTranslatef(1.5F, 0, -6);
  glRotatef(angle, 1, 0, 0);
  glColor3f(0.5F, 0.5F, 1);
  glBegin(GL_QUADS);
  for (const cube_face& face : cube) {
    set_color(face.tint);
    for (const point& corner : face.corners) add_vertex(corner);
  }
  glEnd();
}

}  // namespace

void demo_init_gl() {
  glShadeModel(GL_SMOOTH);
  glClearColor(0, 0, 0, 0);
  glClearDepth(1);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
}

void demo_resize(int width, int height) {
  // Keeps the aspect below from dividing by 0.
  if (height == 0) height = 1;
  glViewport(0, 0, width, height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  demo_perspective(45, static_cast<float>(width) / static_cast<float>(height), 0.1F, 100);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

void demo_draw_scene(float pyramid_angle, float cube_angle) {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  draw_pyramid(pyramid_angle);
  draw_cube(cube_angle);
  glFlush();
}

}  // namespace tarno
