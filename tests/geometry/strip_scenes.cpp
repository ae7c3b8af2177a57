// Runs of short strips, fans and other primitives, as programs send their surfaces, with attributes and state that
// change between them and inside them.
#include <array>
#include <functional>

#include "tests/support/scene.h"

namespace tarno {
namespace {

// A primitive of `vertices` in a cell of a grid of 8 x 8, each vertex with a colour of its own if `color` is set.
void primitive_in_cell(GLenum mode, int cell, int vertices, bool color, const std::function<void()>& first = {}) {
  const auto x = static_cast<float>(cell % 8);
  const auto y = static_cast<float>(cell / 8);  // NOLINT(*-integer-division)
  glBegin(mode);
  if (first) first();
  for (int k = 0; k < vertices; ++k) {
    const float level = static_cast<float>(k + 1) / static_cast<float>(vertices);
    if (color) glColor3f(level, 1 - level, static_cast<float>(cell % 3) / 2);
    // From side to side for strips, around the cell for the rest, so that every primitive is convex.
    constexpr std::array<std::array<float, 2>, 5> zigzag{
        {{0.1F, 0.1F}, {0.9F, 0.1F}, {0.1F, 0.9F}, {0.9F, 0.9F}, {0.5F, 0.95F}}};
    constexpr std::array<std::array<float, 2>, 5> around{
        {{0.1F, 0.1F}, {0.9F, 0.1F}, {0.9F, 0.9F}, {0.5F, 0.95F}, {0.1F, 0.9F}}};
    const auto& corner = (mode == GL_TRIANGLE_STRIP || mode == GL_QUAD_STRIP ? zigzag : around)[k];
    glVertex2f(x + corner[0], y + corner[1]);
  }
  glEnd();
}

void draw_runs() {
  glOrtho(0, 8, 0, 8, -1, 1);
  int cell = 0;
  // Strips and fans of one kind of vertex.
  for (int i = 0; i < 8; ++i)
    primitive_in_cell(i % 2 == 0 ? GL_TRIANGLE_STRIP : GL_TRIANGLE_FAN, cell++, 3 + i % 3, true);
  // A strip without colours after those with them, and a colour right after glEnd.
  primitive_in_cell(GL_TRIANGLE_STRIP, cell++, 4, false);
  glColor3f(0.2F, 0.3F, 1);
  primitive_in_cell(GL_TRIANGLE_STRIP, cell++, 4, false);
  primitive_in_cell(GL_TRIANGLE_FAN, cell++, 5, true);
  glColor3f(1, 1, 0);
  primitive_in_cell(GL_POLYGON, cell++, 5, false);
  // A colour before the first vertex only, and a strip too short to draw.
  glBegin(GL_TRIANGLE_STRIP);
  glColor3f(0, 1, 1);
  glEnd();
  primitive_in_cell(GL_TRIANGLE_STRIP, cell++, 2, true);
  primitive_in_cell(GL_QUAD_STRIP, cell++, 4, false);
  primitive_in_cell(GL_QUADS, cell++, 4, false);  // colours across a quad would depend on its diagonal
  primitive_in_cell(GL_TRIANGLE_STRIP, cell++, 5, false);

  // State between strips.
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE);
  primitive_in_cell(GL_TRIANGLE_STRIP, cell++, 4, true);
  primitive_in_cell(GL_TRIANGLE_STRIP, cell - 1, 4, false);
  glBlendFunc(GL_ONE, GL_ZERO);
  primitive_in_cell(GL_TRIANGLE_FAN, cell++, 4, true);
  glDisable(GL_BLEND);
  glColor3f(0.5F, 0.5F, 0.5F);
  primitive_in_cell(GL_TRIANGLE_STRIP, cell++, 4, false);

  // Lit, with the normal given before the first vertex of each strip.
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  glEnable(GL_COLOR_MATERIAL);
  for (int i = 0; i < 6; ++i) {
    const float lean = static_cast<float>(i) * 0.15F;
    primitive_in_cell(GL_TRIANGLE_STRIP, cell++, 4, i % 2 == 0, [lean] { glNormal3f(lean, 0, 1); });
  }
  glDisable(GL_LIGHTING);

  for (int i = 0; i < 4; ++i) primitive_in_cell(i % 2 == 0 ? GL_LINE_STRIP : GL_LINE_LOOP, cell++, 4, true);
}

const bool runs_added = add_scenes_in_every_recording_mode({{"runs_of_strips_and_fans", draw_runs}});

}  // namespace
}  // namespace tarno
