/*
 * Adds scenes that run the desktop GL matrix calls, one reporting the resulting matrices as
 * numbers and one drawing with them. The scenes are registered while the program's static objects
 * are initialised.
 */
#include "tests/fixedfunc/scene_parts.h"

namespace tarno::scene_parts {
namespace {

void report_matrix(GLenum pname) {
  std::array<GLfloat, 16> matrix{};
  glGetFloatv(pname, matrix.data());
  report_numbers(matrix, 1e-4);
}

SCENE(matrix_calls_build_the_same_matrices) {
  static constexpr std::array<GLfloat, 16> floats{1, 2, 0, 0, -1, 1, 3, 0, 0, 4, 1, 0.5F, 2, 0, -3, 1};
  static constexpr std::array<GLdouble, 16> doubles{0.5, 0, 1, 2, 1, -2, 0, 1, 3, 0, 1, 0, 0, 0.25, 0, 1};
  for (const auto call : std::initializer_list<void (*)()>{
           [] { glFrustum(-1, 2, -3, 0.5, 1.5, 40); }, [] { glOrtho(4, -2, 1, 7, -3, 9); },
           [] { glRotatef(-130, 1, -2, 3); }, [] { glRotatef(90, 0, 0, 0); }, [] { glTranslatef(1, -2, 3); },
           [] { glScalef(2, 0, -3); }, [] { glMultMatrixf(floats.data()); },
           [] { glMultTransposeMatrixf(floats.data()); }, [] { glMultTransposeMatrixd(doubles.data()); },
           [] { glLoadTransposeMatrixf(floats.data()); }, [] { glLoadTransposeMatrixd(doubles.data()); }}) {
    // Loading the same matrix again gives each call the same start, so no result depends on the
    // calls before it.
    glLoadMatrixf(floats.data());
    call();
    report_matrix(GL_MODELVIEW_MATRIX);
  }
}

void jointed_arm() {
  glMatrixMode(GL_PROJECTION);
  glOrtho(-2, 4, -2, 4, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  // The scaled square reaches 0.7 to each side, so one step of 0.7 goes to its end, where the arm
  // bends by 40 degrees, and another to the middle of the next. The push and pop keep the scaling
  // out of the joints that follow.
  for (int joint = 0; joint < 4; ++joint) {
    glPushMatrix();
    glScalef(0.7F, 0.2F, 1);
    draw_square();
    glPopMatrix();
    glTranslatef(0.7F, 0, 0);
    glRotatef(40, 0, 0, 1);
    glTranslatef(0.7F, 0, 0);
  }
  glLoadIdentity();
  glTranslatef(-1.5F, 2.5F, 0);
  draw_square();
}

const bool added = add_direct_and_listed({{"jointed_arm", jointed_arm}});

}  // namespace
}  // namespace tarno::scene_parts
