#include "textures/renderbuffers.h"

#include <span>

#include "backend/gles_slot.h"
#include "geometry/recording.h"
#include "textures/framebuffers.h"
#include "textures/image_texture.h"
#include "textures/texture_format.h"

namespace tarno {
namespace {

constinit gles_slot<decltype(glGenRenderbuffers)> gles_generate{"glGenRenderbuffers", silent};
constinit gles_slot<decltype(glDeleteRenderbuffers)> gles_delete{"glDeleteRenderbuffers", silent};
constinit gles_slot<decltype(glBindRenderbuffer)> gles_bind{"glBindRenderbuffer", silent};
constinit gles_slot<decltype(glRenderbufferStorage)> gles_storage{"glRenderbufferStorage", silent};
constinit gles_slot<decltype(glFramebufferRenderbuffer)> gles_attach{"glFramebufferRenderbuffer", silent};
constinit gles_slot<decltype(glGetRenderbufferParameteriv)> gles_get_parameter{"glGetRenderbufferParameteriv", silent};

bool is_depth_stencil(GLenum format) { return format == GL_DEPTH_STENCIL || format == GL_DEPTH24_STENCIL8; }

GLenum storage_format_to_gles(GLenum format) {
  if (is_depth_stencil(format)) {
    if (gles_packs_depth_stencil()) return GL_DEPTH24_STENCIL8;
    return hardware_caps.depth24 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16;
  }
  switch (format) {
    case GL_DEPTH_COMPONENT:
    case GL_DEPTH_COMPONENT32: return GL_DEPTH_COMPONENT16;
    case GL_RGB8: return hardware_caps.rgba8 ? GL_RGB8 : GL_RGB565;
    case GL_RGBA8: return hardware_caps.rgba8 ? GL_RGBA8 : GL_RGBA4;
    default: return format;
  }
}

void delete_stencil_partner(GLuint renderbuffer) {
  if (const auto entry = current_state->renderbuffer_map.extract(renderbuffer)) {
    gles_delete_renderbuffer(entry.mapped().stencil);
  }
}

// An existing partner is resized, not replaced: framebuffers may have it attached.
void update_stencil_partner(GLuint renderbuffer, GLenum format, GLsizei width, GLsizei height) {
  if (!is_depth_stencil(format) || gles_packs_depth_stencil()) return delete_stencil_partner(renderbuffer);
  GLuint& stencil = current_state->renderbuffer_map[renderbuffer].stencil;
  stencil = gles_renderbuffer_storage(stencil, GL_STENCIL_INDEX8, width, height);
}

GLuint stencil_part_of(GLuint renderbuffer) {
  const auto entry = current_state->renderbuffer_map.find(renderbuffer);
  return entry != current_state->renderbuffer_map.end() ? entry->second.stencil : renderbuffer;
}

}  // namespace

bool gles_packs_depth_stencil() {
  static constinit gles_slot<decltype(glGetString)> gles{"glGetString", silent};
  if (hardware_caps.packed_depth_stencil) return true;
  const auto* extensions = reinterpret_cast<const char*>(gles(GL_EXTENSIONS));
  return extensions != nullptr && std::strstr(extensions, "GL_OES_packed_depth_stencil") != nullptr;
}

GLuint gles_renderbuffer_storage(GLuint name, GLenum format, GLsizei width, GLsizei height) {
  if (name == 0) gles_generate(1, &name);
  gles_bind(GL_RENDERBUFFER, name);
  gles_storage(GL_RENDERBUFFER, format, width, height);
  gles_bind(GL_RENDERBUFFER, current_state->bound_renderbuffer);
  return name;
}

void gles_delete_renderbuffer(GLuint name) { gles_delete(1, &name); }

void gles_attach_renderbuffer(GLenum attachment, GLuint name) {
  gles_attach(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, name);
}

GLint gles_renderbuffer_parameter(GLuint name, GLenum pname) {
  GLint value = 0;
  gles_bind(GL_RENDERBUFFER, name);
  gles_get_parameter(GL_RENDERBUFFER, pname, &value);
  gles_bind(GL_RENDERBUFFER, current_state->bound_renderbuffer);
  return value;
}

GLsizei renderbuffer_side(GLsizei side) { return configuration.pot_framebuffer ? npot(side) : allocated_side(side); }

}  // namespace tarno

using namespace tarno;

extern "C" void glGenRenderbuffers(GLsizei n, GLuint* renderbuffers) { forward_to(gles_generate, n, renderbuffers); }

extern "C" void glGetRenderbufferParameteriv(GLenum target, GLenum pname, GLint* params) {
  forward_to(gles_get_parameter, target, pname, params);
}

extern "C" void glBindRenderbuffer(GLenum target, GLuint renderbuffer) {
  flush_batch();
  if (target == GL_RENDERBUFFER) current_state->bound_renderbuffer = renderbuffer;
  forward_to(gles_bind, target, renderbuffer);
}

extern "C" GLboolean glIsRenderbuffer(GLuint renderbuffer) {
  flush_batch();
  static constinit gles_slot<decltype(glIsRenderbuffer)> gles{"glIsRenderbuffer", silent};
  return forward_to(gles, renderbuffer);
}

extern "C" void glRenderbufferStorage(GLenum target, GLenum internalformat, GLsizei width, GLsizei height) {
  if (width < 0 || height < 0) return set_error(GL_INVALID_VALUE);
  flush_drawing();
  width = renderbuffer_side(width);
  height = renderbuffer_side(height);
  const GLuint bound = current_state->bound_renderbuffer;
  if (target == GL_RENDERBUFFER && bound != 0) update_stencil_partner(bound, internalformat, width, height);
  forward_to(gles_storage, target, storage_format_to_gles(internalformat), width, height);
}

extern "C" void glRenderbufferStorageMultisample(GLenum target, GLsizei /*samples*/, GLenum internalformat,
                                                 GLsizei width, GLsizei height) {
  glRenderbufferStorage(target, internalformat, width, height);
}

extern "C" void glDeleteRenderbuffers(GLsizei n, const GLuint* renderbuffers) {
  if (n < 0) return set_error(GL_INVALID_VALUE);
  flush_drawing();
  for (const GLuint name : std::span(renderbuffers, static_cast<std::size_t>(n))) {
    delete_stencil_partner(name);
    if (current_state->bound_renderbuffer == name) current_state->bound_renderbuffer = 0;
  }
  forward_to(gles_delete, n, renderbuffers);
}

extern "C" void glFramebufferRenderbuffer(GLenum target, GLenum attachment, GLenum renderbuffertarget,
                                          GLuint renderbuffer) {
  if (attachment == GL_DEPTH_STENCIL_ATTACHMENT) {
    glFramebufferRenderbuffer(target, GL_DEPTH_ATTACHMENT, renderbuffertarget, renderbuffer);
    return glFramebufferRenderbuffer(target, GL_STENCIL_ATTACHMENT, renderbuffertarget, renderbuffer);
  }
  flush_drawing();
  const GLuint framebuffer = framebuffer_of_target(target);
  if (framebuffer != 0 && renderbuffer == 0) return set_error(GL_NO_ERROR);  // detaching is accepted and ignored
  if (attachment == GL_STENCIL_ATTACHMENT) renderbuffer = stencil_part_of(renderbuffer);

  const GLenum gles_target = fbo_target_bind(target);
  forward_to(gles_attach, gles_target, attachment, renderbuffertarget, renderbuffer);
  if (gles_target == GL_FRAMEBUFFER && renderbuffertarget == GL_RENDERBUFFER) {
    if (attachment == GL_COLOR_ATTACHMENT0) fbo_remove_attachment(framebuffer);
    if (attachment == GL_DEPTH_ATTACHMENT) fbo_delete_depth_stand_in(framebuffer);
  }
  fbo_target_restore(target);
}
