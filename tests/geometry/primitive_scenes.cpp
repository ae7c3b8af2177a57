// Every primitive on every road, and what blocks and display lists do to the current attributes.
#include <array>
#include <cmath>
#include <numeric>

#include "tests/support/scene.h"

namespace tarno {
namespace {

using point = std::array<GLfloat, 2>;

// Eleven vertices that make a sensible figure, with some left over for most primitives.
std::vector<point> figure(GLenum mode) {
  std::vector<point> points;
  for (int i = 0; i < 11; ++i) {
    const auto along = static_cast<float>(i);
    // These modes go round a circle of radius 0.9. Ten steps of 0.55 radians make 5.5, short of
    // the full turn of about 6.28, so the figure is convex and its last vertex stays clear of its
    // first.
    if (mode == GL_POLYGON || mode == GL_TRIANGLE_FAN || mode == GL_LINE_LOOP) {
      points.push_back({0.9F * std::cos(along * 0.55F), 0.9F * std::sin(along * 0.55F)});
    } else {
      // A quad takes its corners bottom, top, top, bottom, so its outline doesn't cross itself;
      // the other modes alternate bottom and top, as strips need. Eleven vertices make two quads,
      // with three left over.
      const bool top = mode == GL_QUADS ? i % 4 == 1 || i % 4 == 2 : i % 2 == 1;
      points.push_back({-0.9F + 0.17F * along, top ? 0.83F : -0.79F});
    }
  }
  return points;
}

// Linear in the position, so that it doesn't matter along which diagonal a quad is cut.
std::array<GLfloat, 3> color_at(point p) { return {0.6F + 0.4F * p[0], 0.6F + 0.4F * p[1], 0.6F - 0.4F * p[0]}; }

void draw_immediate(GLenum mode) {
  glBegin(mode);
  for (const point& p : figure(mode)) {
    glColor3fv(color_at(p).data());
    glVertex2fv(p.data());
  }
  glEnd();
}

void draw_arrays(GLenum mode, bool indexed) {
  std::vector<point> points = figure(mode);
  // Three points at the origin go ahead of the figure, so a draw must honour its first vertex, 3,
  // or its indices, 3 to 13. The colours are made from the lengthened vector, which keeps both
  // arrays in step.
  points.insert(points.begin(), 3, point{});
  std::vector<std::array<GLfloat, 3>> colors;
  colors.reserve(points.size());
  for (const point& p : points) colors.push_back(color_at(p));
  std::array<GLubyte, 11> indices{};
  std::iota(indices.begin(), indices.end(), 3);

  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  glVertexPointer(2, GL_FLOAT, 0, points.data());
  glColorPointer(3, GL_FLOAT, 0, colors.data());
  // The arrays are locals, so they must be read before this returns. That holds inside a list too:
  // GL reads client arrays as it compiles the draw, not at glCallList.
  if (indexed) return glDrawElements(mode, indices.size(), GL_UNSIGNED_BYTE, indices.data());
  glDrawArrays(mode, 3, indices.size());
}

template <class Draw>
GLuint compile(Draw draw) {
  const GLuint list = glGenLists(1);
  glNewList(list, GL_COMPILE);
  draw();
  glEndList();
  return list;
}

void in_cell(int column, int row, int cells = 3) {
  // For three cells the centres are -2/3, 0 and 2/3. The scale below, 0.95 / 3 or about 0.317,
  // keeps a figure that reaches 1 inside the cell's half width of 0.333, even with the small
  // shift.
  const auto centre = [&](int cell) { return static_cast<float>(2 * cell + 1) / static_cast<float>(cells) - 1; };
  glLoadIdentity();
  glTranslatef(centre(column) + 0.003F, centre(row) + 0.005F, 0);
  glScalef(0.95F / static_cast<float>(cells), 0.95F / static_cast<float>(cells), 1);
}

// The lists are compiled before the polygon mode is known.
void draw_on_each_road(GLenum mode, GLenum polygon_mode) {
  const std::array<std::function<void()>, 3> roads{[=] { draw_immediate(mode); }, [=] { draw_arrays(mode, false); },
                                                   [=] { draw_arrays(mode, true); }};
  std::array<GLuint, 3> lists{};
  for (int road = 0; road < 3; ++road) lists[road] = compile(roads[road]);
  // No matrix changes between the three calls, so the figures of all roads land on one another in
  // a single cell.
  const GLuint merged = compile([&] {
    for (const GLuint list : lists) glCallList(list);
  });

  glPolygonMode(GL_FRONT_AND_BACK, polygon_mode);
  for (int road = 0; road < 3; ++road) {
    in_cell(road, 0);
    roads[road]();
    in_cell(road, 1);
    glCallList(lists[road]);
  }
  in_cell(1, 2);
  glCallList(merged);
}

const bool primitives_added = [] {
  // Indexed by the value of the mode, so the names must keep the order from GL_POINTS, 0, to
  // GL_POLYGON, 9.
  constexpr std::array names{"points",         "lines",        "line_loop", "line_strip", "triangles",
                             "triangle_strip", "triangle_fan", "quads",     "quad_strip", "polygon"};
  std::vector<scene> scenes;
  for (GLenum mode = GL_POINTS; mode <= GL_POLYGON; ++mode) {
    const std::string name = names[mode];
    scenes.push_back({name, [=] { draw_on_each_road(mode, GL_FILL); }});
    // Points and lines are not polygons, so the polygon mode would not change them.
    if (mode < GL_TRIANGLES) continue;
    scenes.push_back({name + "_as_lines", [=] { draw_on_each_road(mode, GL_LINE); }});
    scenes.push_back({name + "_as_points", [=] { draw_on_each_road(mode, GL_POINT); }});
  }
  return add_scenes(scenes);
}();

// A picture that only the vertices past 65,536 make: all before them coincide outside the view.
void draw_long_block(GLenum mode, GLenum polygon_mode) {
  const std::vector<point> points = figure(mode);
  glPolygonMode(GL_FRONT_AND_BACK, polygon_mode);
  glBegin(mode);
  glColor3fv(color_at(points[0]).data());
  // 196,608 is a multiple of 4, so the figure's first vertex starts a new quad, after 49,152
  // without area. In a fan, the first of these vertices is the hub of every triangle.
  for (int i = 0; i < 3 * 65536; ++i) glVertex2fv(points[0].data());
  for (const point& p : points) {
    glColor3fv(color_at(p).data());
    glVertex2fv(p.data());
  }
  glEnd();
}

const bool long_blocks_added = add_scenes({
    {"long_block_of_quads", [] { draw_long_block(GL_QUADS, GL_FILL); }},
    {"long_block_of_outlined_quads", [] { draw_long_block(GL_QUADS, GL_LINE); }},
    {"long_block_of_an_outlined_fan", [] { draw_long_block(GL_TRIANGLE_FAN, GL_LINE); }},
});

void square(float x, float y) { glRectf(x, y, x + 0.3F, y + 0.3F); }

SCENE(a_late_colour_leaves_earlier_vertices_and_blocks_alone) {
  const auto draw = [] {
    square(-0.9F, -0.9F);
    glBegin(GL_TRIANGLES);
    glVertex2f(-0.5F, -0.9F);
    glVertex2f(0.9F, -0.9F);
    glColor3f(0, 0, 1);
    glVertex2f(0, 0.9F);
    glColor3f(0, 1, 0);
    glEnd();
    square(0.6F, 0.6F);
  };
  glColor3f(1, 1, 0);
  const GLuint list = compile(draw);
  in_cell(0, 0, 2);
  draw();
  in_cell(1, 0, 2);
  glColor3f(1, 0, 0);
  glCallList(list);
  in_cell(0, 1, 2);
  // The list starts with whatever colour is current. In the cell before, that was red, for the
  // first square and two corners; the list then left green current, so here those parts are green.
  // The blue corner and the last square don't change.
  glCallList(list);
}

// From its second call a list is drawn from what GLES keeps: quads with a colour at each corner, a triangle in room of
// another kind, the same list called inside another, under new matrices, and as outlines.
SCENE(lists_called_again_draw_as_at_their_first_call) {
  const GLuint list = compile([] {
    draw_immediate(GL_QUADS);
    glColor3f(1, 1, 1);  // not given inside the block: it has no colours of its own
    glBegin(GL_TRIANGLES);
    glVertex2f(-0.9F, -0.9F);
    glVertex2f(0.9F, -0.9F);
    glVertex2f(0, -0.3F);
    glEnd();
  });
  const GLuint outer = compile([=] {
    // The scale outlasts the list, so in_cell must load the identity before the next draw. The
    // negative factor also turns the winding of the quads round.
    glScalef(0.6F, -0.6F, 1);
    glCallList(list);
  });
  for (int column = 0; column < 3; ++column) {
    in_cell(column, 0);
    glCallList(list);
    in_cell(column, 1);
    glCallList(outer);
  }
  // Set after both lists have been drawn filled, so what was kept for filling must now give
  // outlines.
  glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
  in_cell(0, 2);
  glCallList(list);
  in_cell(1, 2);
  glCallList(outer);
}

SCENE(compiling_leaves_the_current_attributes_and_calling_sets_them) {
  const auto report_current = [] {
    for (const GLenum name : {GL_CURRENT_COLOR, GL_CURRENT_NORMAL, GL_CURRENT_TEXTURE_COORDS}) {
      std::array<GLfloat, 4> value{};
      // A normal fills three of the numbers; the fourth stays 0.
      glGetFloatv(name, value.data());
      report_numbers(value);
    }
  };
  const GLuint list = compile([] {
    glNormal3f(1, 0, 0);
    glBegin(GL_POINTS);
    glColor4f(0.25F, 0.5F, 0.75F, 1);
    glVertex2f(0, 0);
    glEnd();
    glTexCoord2f(3, 4);
  });
  report_current();
  // Now the colour from inside the block, the normal from before it and the texture coordinates
  // from after it are current.
  glCallList(list);
  report_current();
}

SCENE(a_list_of_vertices_feeds_the_open_primitive) {
  const GLuint corners = compile([] {
    glVertex2f(0.8F, -0.8F);
    // Too late for the corner above, which takes the caller's red. The blue set last passes to the
    // caller's final vertex.
    glColor3f(0, 1, 0);
    glVertex2f(0.8F, 0.8F);
    glColor3f(0, 0, 1);
  });
  glBegin(GL_TRIANGLE_FAN);
  glColor3f(1, 0, 0);
  glVertex2f(-0.8F, -0.8F);
  glCallList(corners);
  glVertex2f(-0.8F, 0.8F);
  glEnd();
}

SCENE(a_material_in_a_block_leaves_earlier_blocks_alone) {
  glEnable(GL_LIGHTING);
  for (int i = 0; i < 4; ++i) {
    const auto x = -0.9F + 0.45F * static_cast<float>(i);
    const std::array<GLfloat, 4> emission{x + 1, 0.5F, 0.4F - x, 1};
    glBegin(GL_TRIANGLES);
    // Triangles 1 and 3 set the emission; triangle 2 keeps that of triangle 1, and triangle 0 must
    // keep what was current before.
    if (i % 2 == 1) glMaterialfv(GL_FRONT, GL_EMISSION, emission.data());
    for (const point& p : {point{x, -0.5F}, point{x + 0.4F, -0.5F}, point{x, 0.5F}}) glVertex2fv(p.data());
    glEnd();
  }
}

}  // namespace
}  // namespace tarno
