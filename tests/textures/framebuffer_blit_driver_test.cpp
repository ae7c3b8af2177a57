// glBlitFramebuffer from textures that GLES holds in a larger allocation than their image.
#include "context_state.h"
#include "tests/support/driver.h"
#include "tests/textures/drawing_helpers.h"

namespace tarno {
namespace {

using namespace drawing;

// A red column and a blue row at the far edges of a green 45 x 79 texture, blitted with a filter in four ways.
picture blit_from_texture() {
  const GLuint framebuffer = make_framebuffer(make_texture(45, 79));
  use_pixel_coordinates(45, 79);
  glClearColor(0, 1, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glColor3f(1, 0, 0);
  draw_box(44, 0, 1, 79);
  glColor3f(0, 0, 1);
  draw_box(0, 78, 45, 1);

  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  glBlitFramebuffer(0, 0, 45, 79, 0, 0, 64, 64, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBlitFramebuffer(45, 79, 20, 30, 64, 0, 128, 64, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBlitFramebuffer(30, 60, 45, 79, 0, 64, 64, 128, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBlitFramebuffer(0, 0, 45, 79, 64, 64, 84, 100, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &framebuffer);
  EXPECT_EQ(glGetError(), GL_NO_ERROR);
  return read_frame();
}

TEST(framebuffer_blit, filters_a_texture_padded_to_powers_of_two_as_one_of_its_own_size) {
  const picture unpadded = blit_from_texture();
  configuration.pot_framebuffer = 1;
  const picture padded = blit_from_texture();
  EXPECT_TRUE(same_color(padded.at(63, 32), {255, 0, 0, 255}));  // the red column, clamped
  EXPECT_TRUE(same_picture(padded, unpadded));
}

}  // namespace
}  // namespace tarno
