// Kept lists on the real driver, in its threaded mode, where it reads arrays after the call that gave them.
#include "tests/support/child_process.h"
#include "tests/support/driver.h"

namespace tarno {
namespace {

void quad(GLubyte green) {
  glBegin(GL_QUADS);
  glColor3ub(255, green, 0);
  glVertex2f(-0.5F, -0.5F);
  glVertex2f(0.5F, -0.5F);
  glVertex2f(0.5F, 0.5F);
  glVertex2f(-0.5F, 0.5F);
  glEnd();
}

// A list defined again and called twice in each round, among others that are kept for a while and then mostly go, so
// that buffers of GLES are filled, emptied into others and deleted all along.
TEST(kept_lists, lists_that_come_and_go_draw_under_the_threaded_driver) {
  run_in_child({"mesa_glthread=true"}, [] {
    constexpr int rounds = 3000;
    constexpr GLuint others = 100;
    for (int round = 1; round <= rounds; ++round) {
      const auto green = static_cast<GLubyte>(round % 2 == 0 ? 255 : 0);
      glNewList(1, GL_COMPILE);
      quad(green);
      glEndList();
      const GLuint other = others + static_cast<GLuint>(round);
      glNewList(other, GL_COMPILE);
      glTranslatef(2, 0, 0);  // off the picture
      quad(green);
      glTranslatef(-2, 0, 0);
      glEndList();
      glClear(GL_COLOR_BUFFER_BIT);
      for (const GLuint list : {1U, 1U, other, other}) glCallList(list);
      if (round > 50 && round % 7 != 0) glDeleteLists(other - 50, 1);
      glFlush();
      ASSERT_TRUE(same_color(read_frame().at(frame_size / 2, frame_size / 2), {255, green, 0, 255})) << round;
    }
  });
}

}  // namespace
}  // namespace tarno
