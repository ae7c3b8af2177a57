#include "textures/framebuffers.h"

#include <span>

#include "backend/gles_slot.h"
#include "geometry/recording.h"
#include "textures/renderbuffers.h"

namespace tarno {
namespace {

constinit gles_slot<decltype(glGenFramebuffers)> gles_generate{"glGenFramebuffers", silent};
constinit gles_slot<decltype(glDeleteFramebuffers)> gles_delete{"glDeleteFramebuffers", silent};
constinit gles_slot<decltype(glCheckFramebufferStatus)> gles_status{"glCheckFramebufferStatus", silent};

GLuint gles_name_of(GLuint framebuffer) { return framebuffer != 0 ? framebuffer : current_state->main_fbo; }

bool needs_switch(GLenum target) { return framebuffer_of_target(target) != current_state->bound_framebuffer; }

// Drops all that the layer knows of a framebuffer. The bindings that name it fall back to the window.
void forget_framebuffer(GLuint name) {
  context_state& state = *current_state;
  fbo_remove_attachment(name);
  fbo_delete_depth_stand_in(name);
  std::erase(state.recycled_fbos, name);
  if (state.read_framebuffer == name) state.read_framebuffer = 0;
  if (state.draw_framebuffer == name) {
    state.draw_framebuffer = state.bound_framebuffer = 0;
    fbo_rebind();
  }
}

}  // namespace

GLuint gles_generate_framebuffer() {
  GLuint name = 0;
  gles_generate(1, &name);
  return name;
}

void gles_delete_framebuffer(GLuint gles_name) { gles_delete(1, &gles_name); }

void gles_bind_framebuffer(GLuint gles_name) {
  static constinit gles_slot<decltype(glBindFramebuffer)> gles{"glBindFramebuffer", silent};
  gles(GL_FRAMEBUFFER, gles_name);
}

void gles_attach_color_texture(GLuint gles_texture) {
  static constinit gles_slot<decltype(glFramebufferTexture2D)> gles{"glFramebufferTexture2D", silent};
  gles(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gles_texture, 0);
}

GLenum gles_framebuffer_status() { return gles_status(GL_FRAMEBUFFER); }

void fbo_rebind() { gles_bind_framebuffer(gles_name_of(current_state->bound_framebuffer)); }

GLenum fbo_target_bind(GLenum target) {
  if (needs_switch(target)) gles_bind_framebuffer(gles_name_of(framebuffer_of_target(target)));
  return is_framebuffer_target(target) ? GL_FRAMEBUFFER : target;
}

void fbo_target_restore(GLenum target) {
  if (needs_switch(target)) fbo_rebind();
}

std::optional<fbo_attachment> fbo_find_attachment(GLuint framebuffer) {
  const auto found = current_state->fbo_attachments.find(gles_name_of(framebuffer));
  if (found == current_state->fbo_attachments.end()) return std::nullopt;
  return found->second;
}

void fbo_set_attachment(GLuint framebuffer, const fbo_attachment& attachment) {
  current_state->fbo_attachments[gles_name_of(framebuffer)] = attachment;
}

void fbo_remove_attachment(GLuint framebuffer) { current_state->fbo_attachments.erase(gles_name_of(framebuffer)); }

void fbo_forget_texture(GLuint name) {
  for (auto& [framebuffer, attachment] : current_state->fbo_attachments) {
    if (framebuffer != current_state->main_fbo && attachment.texture == name) attachment.texture = 0;
  }
}

void fbo_delete_depth_stand_in(GLuint framebuffer) {
  if (const auto stand_in = current_state->depth_stand_ins.extract(framebuffer)) {
    gles_delete_renderbuffer(stand_in.mapped());
  }
}

}  // namespace tarno

using namespace tarno;

extern "C" void glGenFramebuffers(GLsizei n, GLuint* framebuffers) {
  if (n < 0) return set_error(GL_INVALID_VALUE);
  std::vector<GLuint>& recycled = current_state->recycled_fbos;
  GLsizei taken = 0;
  for (; configuration.recycle_fbo && taken < n && !recycled.empty(); ++taken) {
    framebuffers[taken] = recycled.back();
    recycled.pop_back();
  }
  if (taken == n) return set_error(GL_NO_ERROR);
  forward_to(gles_generate, n - taken, framebuffers + taken);
}

extern "C" void glDeleteFramebuffers(GLsizei n, const GLuint* framebuffers) {
  if (n < 0) return set_error(GL_INVALID_VALUE);
  flush_drawing();
  for (const GLuint name : std::span(framebuffers, static_cast<std::size_t>(n))) {
    if (name == 0) continue;
    forget_framebuffer(name);
    if (configuration.recycle_fbo) current_state->recycled_fbos.push_back(name);
  }
  if (configuration.recycle_fbo) return set_error(GL_NO_ERROR);
  forward_to(gles_delete, n, framebuffers);
}

extern "C" void glBindFramebuffer(GLenum target, GLuint framebuffer) {
  flush_batch();
  if (record_or_flush<glBindFramebuffer>(target, framebuffer)) return;
  if (!is_framebuffer_target(target)) return set_error(GL_INVALID_ENUM);

  context_state& state = *current_state;
  std::erase(state.recycled_fbos, framebuffer);  // it is in use again
  if (target != GL_DRAW_FRAMEBUFFER) state.read_framebuffer = framebuffer;
  if (target == GL_READ_FRAMEBUFFER) return set_error(GL_NO_ERROR);

  state.draw_framebuffer = state.bound_framebuffer = framebuffer;
  if (framebuffer != 0) gles_bind_framebuffer(0);
  fbo_rebind();
  static constinit gles_slot<decltype(glGetError)> gles_get_error{"glGetError"};
  set_error(gles_get_error());
}

extern "C" GLboolean glIsFramebuffer(GLuint framebuffer) {
  flush_batch();
  static constinit gles_slot<decltype(glIsFramebuffer)> gles{"glIsFramebuffer", silent};
  return forward_to(gles, framebuffer);
}

extern "C" GLenum glCheckFramebufferStatus(GLenum target) {
  flush_pending();
  const GLenum status = forward_to(gles_status, fbo_target_bind(target));
  fbo_target_restore(target);
  return status;
}

extern "C" void glGetFramebufferAttachmentParameteriv(GLenum target, GLenum attachment, GLenum pname, GLint* params) {
  flush_pending();
  static constinit gles_slot<decltype(glGetFramebufferAttachmentParameteriv)> gles{
      "glGetFramebufferAttachmentParameteriv", silent};
  const GLenum gles_target = fbo_target_bind(target);

  // GLES 2.0 cannot be asked for the size, but another question lets it judge the rest of the call.
  constexpr GLint depth_bits = 16;
  const bool asks_depth_size = gles_target == GL_FRAMEBUFFER && attachment == GL_DEPTH_ATTACHMENT &&
                               pname == GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE && !hardware_caps.depth_texture;
  forward_to(gles, gles_target, attachment, asks_depth_size ? GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME : pname, params);
  if (asks_depth_size && params != nullptr) *params = depth_bits;
  fbo_target_restore(target);
}
