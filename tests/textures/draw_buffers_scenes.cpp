#include "tests/support/scene.h"
#include "tests/textures/drawing_helpers.h"

using namespace tarno;
using namespace tarno::drawing;

namespace {

void draw_buffers(std::vector<GLenum> buffers) {
  glDrawBuffers(static_cast<GLsizei>(buffers.size()), buffers.data());
  report_number(glGetError());
}

// One buffer at a time, of those that the window has, so that drawing goes on as before.
void choose_and_draw() {
  use_pixel_coordinates();
  const GLenum back_left = GL_BACK_LEFT;
  glDrawBuffers(1, &back_left);
  glColor3f(1, 0, 0);
  draw_box(10, 10, 50, 50);
  const GLenum back = GL_BACK;
  glDrawBuffersARB(1, &back);
  glColor3f(0, 1, 0);
  draw_box(40, 40, 50, 50);
}

const bool choices = add_scenes_in_every_recording_mode({{"choose_one_draw_buffer", choose_and_draw}});

// Too many buffers, and names that stand for more than one buffer or for none, are refused.
SCENE(refuse_draw_buffers) {
  GLint most = 0;
  glGetIntegerv(GL_MAX_DRAW_BUFFERS, &most);
  draw_buffers(std::vector<GLenum>(most + 1, GL_NONE));
  glDrawBuffers(-1, nullptr);
  report_number(glGetError());
  for (const GLenum name : {GL_FRONT, GL_FRONT_AND_BACK, GL_LEFT, GL_TEXTURE_2D}) draw_buffers({name});
  draw_buffers({});
  for (const GLenum name : {GL_FRONT_LEFT, GL_BACK_LEFT}) draw_buffers({name});

  const GLuint texture = make_texture(32, 32);
  make_framebuffer(texture);
  draw_buffers({GL_COLOR_ATTACHMENT0});
  use_pixel_coordinates(32, 32);
  glColor3f(1, 1, 0);
  draw_box(8, 8, 16, 16);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  draw_buffers({GL_BACK_LEFT});
  use_pixel_coordinates();
  draw_textured_box(texture, 4, 4, 120, 120);
}

}  // namespace
