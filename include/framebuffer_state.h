// Framebuffer and renderbuffer names are those of GLES; these records hold what GLES 2.0 lacks.
#pragma once

#include <vector>

#include "basic_types.h"

namespace tarno {

// The colour image of a framebuffer.
struct fbo_attachment {
  GLuint texture = 0;  // the application's name; 0 when only the size is known
  int width = 0;
  int height = 0;
  // The application's texture and level, whatever stands in for them in GLES, and what does.
  GLuint source = 0;
  int level = 0;
  GLuint gles_texture = 0;
};

// A renderbuffer that has storage.
struct renderbuffer_entry {
  GLenum format = 0;  // as the application asked for it, which GLES may hold in another
  // Where GLES has no packed depth-stencil renderbuffers, one is two: the application's holds the depth, this the
  // stencil.
  GLuint stencil = 0;
};

struct framebuffer_state {
  GLuint bound_renderbuffer = 0;
  GLuint bound_framebuffer = 0;  // what GLES has bound between calls, with 0 for main_fbo
  GLuint read_framebuffer = 0;
  GLuint draw_framebuffer = 0;

  int_map<fbo_attachment> fbo_attachments{};  // by framebuffer
  int_map<GLuint> depth_stand_ins{};          // by framebuffer: the renderbuffer attached for a depth texture
  int_map<renderbuffer_entry> renderbuffer_map{};
  std::vector<GLuint> recycled_fbos{};  // deleted by the application, and kept in GLES for its next glGenFramebuffers

  // GLES 2.0 attaches only level 0, so this texture is attached for every other level.
  GLuint fbo_scratch_texture = 0;
  int fbo_scratch_width = 0;
  int fbo_scratch_height = 0;

  // The offscreen framebuffer that stands for the window; all 0 when there is none.
  GLuint main_fbo = 0;
  GLuint main_fbo_texture = 0;
  GLuint main_fbo_depth = 0;
  GLuint main_fbo_stencil = 0;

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
