/*
 * Draws curves and surfaces with the GL evaluators, under different map targets, mesh modes and a
 * display list. define_sheet loads one net of control points, enables its map and lays a grid over
 * the same domain, which the surface scenes then walk with glEvalMesh2. The curves use a map of
 * their own, and the last scene only reads a map back.
 */
#include <array>
#include <cmath>

#include "tests/support/scene.h"

namespace tarno {
namespace {

constexpr int uorder = 4;
constexpr int vorder = 5;

// A wavy sheet. A rational one has the same corners, and weights that pull it about.
void define_sheet(GLenum target) {
  GLdouble points[uorder][vorder][4];
  for (int i = 0; i < uorder; ++i) {
    for (int j = 0; j < vorder; ++j) {
      // The weight is 1 at the corners, where i * j is 0 or 12, and 3 at i = 1, j = 2. All of x, y
      // and z are multiplied by it, so dividing by w gives the control point back.
      const double w = target == GL_MAP2_VERTEX_4 ? 1 + (i * j) % 3 : 1;
      const double point[]{i * 0.5 - 0.75, j * 0.35 - 0.7, 0.6 * std::sin(i * 2 + j * 1.3), 1};
      for (int k = 0; k < 4; ++k) points[i][j][k] = point[k] * w;
    }
  }
  // Points lie 4 doubles apart for both targets; GL_MAP2_VERTEX_3 steps over the fourth.
  glMap2d(target, 0, 2, vorder * 4, uorder, -1, 1, 4, vorder, &points[0][0][0]);
  glEnable(target);
  glMapGrid2d(9, 0, 2, 7, -1, 1);
}

void draw_lit_sheet(GLenum target) {
  glRotated(-25, 1, 0.3, 0);
  for (const GLenum cap : {GL_LIGHTING, GL_LIGHT0, GL_DEPTH_TEST, GL_AUTO_NORMAL}) glEnable(cap);
  glLightfv(GL_LIGHT0, GL_POSITION, std::array{1.0F, 0.5F, 0.7F, 0.0F}.data());
  define_sheet(target);
  glEvalMesh2(GL_FILL, 0, 9, 0, 7);
}

void draw_colored_sheet(GLenum mode) {
  const GLfloat colors[]{1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 0, 1, 1, 1};
  glMap2f(GL_MAP2_COLOR_4, 0, 2, 4, 3, -1, 1, 12, 2, colors);
  glEnable(GL_MAP2_COLOR_4);
  define_sheet(GL_MAP2_VERTEX_3);
  glPointSize(3);
  glTranslatef(0.0016F, 0.0016F, 0);  // off the pixel boundaries, where the last bit would decide
  glEvalMesh2(mode, 1, 9, 0, 6);
}

SCENE(lit_surface) { draw_lit_sheet(GL_MAP2_VERTEX_3); }
SCENE(lit_rational_surface) { draw_lit_sheet(GL_MAP2_VERTEX_4); }
SCENE(mesh_filled) { draw_colored_sheet(GL_FILL); }
SCENE(mesh_of_lines) { draw_colored_sheet(GL_LINE); }
SCENE(mesh_of_points) { draw_colored_sheet(GL_POINT); }

SCENE(surface_enabled_inside_its_display_list) {
  glNewList(1, GL_COMPILE);
  draw_lit_sheet(GL_MAP2_VERTEX_3);
  glEndList();
  glCallList(1);
}

SCENE(curves) {
  // The 9s are padding that the stride of 4 skips. The last point needs none.
  const GLfloat points[]{-0.9F, -0.7F, 0, 9, -0.5F, 1.5F, 0, 9, 0.4F, -1.5F, 0, 9, 0.9F, 0.6F, 0};
  glMap1f(GL_MAP1_VERTEX_3, 1, 3, 4, 4, points);
  glEnable(GL_MAP1_VERTEX_3);
  glMapGrid1f(20, 1, 3);
  glEvalMesh1(GL_LINE, 0, 20);
  glTranslatef(0, 0.3F, 0);
  glPointSize(3);
  glEvalMesh1(GL_POINT, 2, 17);
  glTranslatef(0, -0.6F, 0);
  glBegin(GL_LINES);
  // In GL_LINES the twenty points make ten separate dashes.
  for (int i = 0; i < 20; ++i) glEvalPoint1(i);
  glEnd();
}

SCENE(map_queries) {
  define_sheet(GL_MAP2_VERTEX_3);
  std::array<GLint, 2> orders{};
  std::array<GLfloat, 4> domain{};
  std::array<GLdouble, uorder * vorder * 3> points{};
  glGetMapiv(GL_MAP2_VERTEX_3, GL_ORDER, orders.data());
  glGetMapfv(GL_MAP2_VERTEX_3, GL_DOMAIN, domain.data());
  glGetMapdv(GL_MAP2_VERTEX_3, GL_COEFF, points.data());
  report_numbers(orders);
  report_numbers(domain);
  report_numbers(points);
}

}  // namespace
}  // namespace tarno
