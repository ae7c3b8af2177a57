// Renderbuffers of the layer's own. None of these touches the error state or the application's binding.
#pragma once

#include <tarno/gl.h>

namespace tarno {

// Whether depth and stencil are to share a renderbuffer. A driver that offers that may refuse to draw into two.
bool gles_packs_depth_stencil();

// Gives storage in a GLES format to a renderbuffer, or to a new one for the name 0, and returns the name.
GLuint gles_renderbuffer_storage(GLuint name, GLenum format, GLsizei width, GLsizei height);

void gles_delete_renderbuffer(GLuint name);

// Attaches to the framebuffer that GLES has bound.
void gles_attach_renderbuffer(GLenum attachment, GLuint name);

// GL_RENDERBUFFER_WIDTH or GL_RENDERBUFFER_HEIGHT.
GLint gles_renderbuffer_parameter(GLuint name, GLenum pname);

// The side that a renderbuffer gets when this one is asked for.
GLsizei renderbuffer_side(GLsizei side);

}  // namespace tarno
