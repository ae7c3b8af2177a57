// A strip, fan, loop or polygon that goes on in the block before it, and the blocks that come after: every vertex
// given between glBegin and glEnd is drawn.
#include <array>
#include <vector>

#include "tests/support/scene.h"

namespace tarno {
namespace {

struct primitive_step {
  GLenum mode;
  int vertices;
  bool colored;  // a colour of its own, given before the first vertex
};

// Each primitive in a cell of a grid of 4 x 4, the sequence over and over.
void draw_sequence(const std::vector<primitive_step>& steps) {
  glOrtho(0, 4, 0, 4, -1, 1);
  for (int cell = 0; cell < 16; ++cell) {
    const primitive_step& step = steps[cell % steps.size()];
    const auto x = static_cast<float>(cell % 4);
    const auto y = static_cast<float>(cell / 4);  // NOLINT(*-integer-division)
    // From side to side for strips, around the cell for the rest, so that every primitive is convex.
    constexpr std::array<std::array<float, 2>, 6> zigzag{
        {{0.1F, 0.1F}, {0.9F, 0.1F}, {0.1F, 0.5F}, {0.9F, 0.5F}, {0.1F, 0.9F}, {0.9F, 0.9F}}};
    constexpr std::array<std::array<float, 2>, 6> around{
        {{0.1F, 0.1F}, {0.9F, 0.1F}, {0.9F, 0.9F}, {0.5F, 0.95F}, {0.1F, 0.9F}, {0.05F, 0.5F}}};
    const bool strip = step.mode == GL_TRIANGLE_STRIP || step.mode == GL_QUAD_STRIP || step.mode == GL_LINES;
    glBegin(step.mode);
    if (step.colored) glColor3f(static_cast<float>(cell % 3) / 2, static_cast<float>(cell % 5) / 4, 1);
    for (int k = 0; k < step.vertices; ++k) {
      const auto& corner = (strip ? zigzag : around)[k];
      glVertex2f(x + corner[0], y + corner[1]);
    }
    glEnd();
  }
}

void quad_in_cell(int cell) {
  const auto x = static_cast<float>(cell % 4);
  const auto y = static_cast<float>(cell / 4);  // NOLINT(*-integer-division)
  glVertex2f(x + 0.1F, y + 0.1F);
  glVertex2f(x + 0.9F, y + 0.1F);
  glVertex2f(x + 0.9F, y + 0.9F);
  glVertex2f(x + 0.1F, y + 0.9F);
}

// Lit quads after a fan that joined the quads before it, with a material that changes after their first quad.
void draw_material_after_a_fan() {
  glOrtho(0, 4, 0, 4, -1, 1);
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  for (int row = 0; row < 4; ++row) {
    glBegin(GL_QUADS);
    quad_in_cell(4 * row);
    glEnd();
    glBegin(GL_TRIANGLE_FAN);
    quad_in_cell(4 * row + 1);
    glEnd();
    glBegin(GL_QUADS);
    quad_in_cell(4 * row + 2);
    const std::array<GLfloat, 4> diffuse{static_cast<float>(row) / 3, 1 - static_cast<float>(row) / 3, 0.5F, 1};
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, diffuse.data());
    quad_in_cell(4 * row + 3);
    glEnd();
  }
}

const bool sequences_added = add_scenes_in_every_recording_mode({
    {"material_inside_quads_after_a_fan", draw_material_after_a_fan},
    {"quads_fan_quads",
     [] {
       draw_sequence({{GL_QUADS, 4, true}, {GL_TRIANGLE_FAN, 4, false}});
     }},
    {"triangles_strip_triangles",
     [] {
       draw_sequence({{GL_TRIANGLES, 3, false}, {GL_TRIANGLE_STRIP, 4, false}});
     }},
    {"lines_loop_lines",
     [] {
       draw_sequence({{GL_LINES, 2, true}, {GL_LINE_LOOP, 4, false}});
     }},
    {"line_strip_loop_strip",
     [] {
       draw_sequence({{GL_LINE_STRIP, 3, true}, {GL_LINE_LOOP, 5, false}});
     }},
    {"quads_polygon_quad_strip_quads",
     [] {
       draw_sequence({{GL_QUADS, 4, true}, {GL_POLYGON, 5, false}, {GL_QUAD_STRIP, 6, false}});
     }},
    // Triangles with two vertices left over. The driver's desktop GL, in a display list, would make a triangle of
    // those and the next triangles' first vertex, so a fan comes next.
    {"triangles_short_triangles_fan",
     [] {
       draw_sequence({{GL_TRIANGLES, 3, true}, {GL_TRIANGLES, 5, false}, {GL_TRIANGLE_FAN, 5, false}});
     }},
});

}  // namespace
}  // namespace tarno
