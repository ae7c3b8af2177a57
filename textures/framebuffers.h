// Desktop GL's read and draw framebuffers on the single binding of GLES 2.0, and what is attached to them.
#pragma once

#include <optional>

#include "context_state.h"

namespace tarno {

constexpr bool is_framebuffer_target(GLenum target) {
  return target == GL_FRAMEBUFFER || target == GL_READ_FRAMEBUFFER || target == GL_DRAW_FRAMEBUFFER;
}

// The application's framebuffer that a target stands for.
inline GLuint framebuffer_of_target(GLenum target) {
  return target == GL_READ_FRAMEBUFFER ? current_state->read_framebuffer : current_state->draw_framebuffer;
}

// These act on GLES alone, and leave the error state as it is. The name 0 is the window itself, never main_fbo.
GLuint gles_generate_framebuffer();
void gles_delete_framebuffer(GLuint gles_name);
void gles_bind_framebuffer(GLuint gles_name);
void gles_attach_color_texture(GLuint gles_texture);
GLenum gles_framebuffer_status();

// Gives GLES the application's binding again.
void fbo_rebind();

// A pair around GLES calls that are meant for the framebuffer of a target. The first gives the target for those calls.
GLenum fbo_target_bind(GLenum target);
void fbo_target_restore(GLenum target);

inline void fbo_read_bind() { fbo_target_bind(GL_READ_FRAMEBUFFER); }
inline void fbo_read_restore() { fbo_target_restore(GL_READ_FRAMEBUFFER); }

// In these three the name 0 stands for main_fbo.
std::optional<fbo_attachment> fbo_find_attachment(GLuint framebuffer);
void fbo_set_attachment(GLuint framebuffer, const fbo_attachment& attachment);
void fbo_remove_attachment(GLuint framebuffer);

// For a name that is being deleted. The framebuffers that have its image attached still know the size.
void fbo_forget_texture(GLuint name);

// Desktop GL finds anew at each use whether it can draw into the level of a texture that is attached, which the
// texture's levels may have changed since. GLES, which has the framebuffer bound, gets what stands in for the level
// now. The error state is left as it is.
void fbo_follow_level(GLuint framebuffer);

// Deletes the renderbuffer that was attached for a depth texture, if the framebuffer has one.
void fbo_delete_depth_stand_in(GLuint framebuffer);

}  // namespace tarno
