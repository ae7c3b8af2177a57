// Framebuffer and renderbuffer names are those of GLES; these records hold what GLES 2.0 lacks.
#pragma once

#include "basic_types.h"

namespace tarno {

struct framebuffer_state {
  GLuint bound_renderbuffer = 0;
  GLuint bound_framebuffer = 0;
  GLuint read_framebuffer = 0;
  GLuint draw_framebuffer = 0;

  // The window's size, or that of the framebuffer that stands for it.
  int main_fb_width = 0;
  int main_fb_height = 0;
  int main_fb_pot_width = 0;
  int main_fb_pot_height = 0;

  // What GLES can read back besides RGBA bytes.
  GLenum read_format = GL_RGBA;
  GLenum read_type = GL_UNSIGNED_BYTE;
};

}  // namespace tarno
