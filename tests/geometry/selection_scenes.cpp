/*
 * Draws in selection mode and reports which names were hit, as numbers instead of pixels. Each
 * scene hands its drawing to report_hits(), which switches to GL_SELECT around it and then walks
 * the records in the buffer. The first scene tries many random primitives with one name each, the
 * second the name stack itself, changed directly and from a display list.
 */
#include <array>
#include <random>

#include "tests/support/scene.h"

namespace tarno {
namespace {

// Reports the names of every hit. The depths are relative in the layer, so they are left out.
void report_hits(const std::function<void()>& draw) {
  // Room for the larger scene: 600 names with at most one record each, of 3 + 1 words, take 2400.
  std::vector<GLuint> buffer(4096);
  glSelectBuffer(static_cast<GLsizei>(buffer.size()), buffer.data());
  glRenderMode(GL_SELECT);
  glInitNames();
  draw();
  const GLint hits = glRenderMode(GL_RENDER);
  report_number(hits);
  const GLuint* record = buffer.data();
  // A record is the count of names, two depths and the names, so one with two names is 5 words
  // long. A negative count of hits, as after an overflow, reports no record.
  for (int hit = 0; hit < hits; ++hit, record += 3 + *record) {
    report_number(*record);
    report_numbers(std::vector(record + 3, record + 3 + *record));
  }
}

// Points, lines, triangles and rectangles, in every way of drawing, around and behind a narrow view.
SCENE(random_primitives_under_perspective) {
  glMatrixMode(GL_PROJECTION);
  glFrustum(-0.0004, 0.0004, -0.0003, 0.0005, 0.002, 100);
  glMatrixMode(GL_MODELVIEW);
  glTranslatef(0.2F, 0, -2);
  report_hits([] {
    std::minstd_rand random;
    std::array<GLfloat, 8 * 3> vertices{};
    const GLushort indices[]{7, 2, 5, 3};
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointerEXT(3, GL_FLOAT, 0, 8, vertices.data());
    glPushName(0);
    for (GLuint name = 0; name < 600; ++name) {
      // Coordinates run from -4 to 3.999. Moved by -2 in z, some vertices lie behind the eye,
      // while the view at that distance is only 0.8 wide.
      for (GLfloat& value : vertices) value = static_cast<float>(random() % 8000) / 1000 - 4;
      // Modes 0 to GL_QUADS, which is 7, take turns. As 8 and 3 share no factor, each mode but
      // GL_QUADS meets all three ways of drawing below within 24 names.
      const GLenum mode = name % (GL_QUADS + 1);
      glLoadName(name);
      if (mode == GL_QUADS) {
        glPushMatrix();
        glTranslatef(0, 0, vertices[2]);
        glRectfv(&vertices[0], &vertices[3]);
        glPopMatrix();
      } else if (name % 3 == 0) {
        glDrawArrays(mode, 2, 4);
      } else if (name % 3 == 1) {
        glDrawRangeElements(mode, 2, 7, 4, GL_UNSIGNED_SHORT, indices);
      } else {
        glBegin(mode);
        for (int i = 0; i < 5; ++i) glVertex3fv(&vertices[3 * i]);
        glEnd();
      }
    }
  });
}

SCENE(nested_names_in_lists_and_between_blocks) {
  glNewList(1, GL_COMPILE);
  for (GLuint name = 10; name < 14; ++name) {
    glPushName(name);
    // Name 12 draws nothing, so it must leave no record.
    if (name != 12) glRectf(-3, -3, 3, 3);
    glPopName();
  }
  glEndList();
  report_hits([] {
    glRectf(0, 0, 1, 1);
    glPushName(1);
    glCallList(1);
    glLoadName(2);
    glRectf(2, 2, 3, 3);
    glPushName(3);
    glRectf(0, 0, 1, 1);
    glInitNames();
    glPushName(4);
    glCallList(1);
  });
}

}  // namespace
}  // namespace tarno
