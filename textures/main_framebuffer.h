// An offscreen framebuffer that takes the window's place: while it exists, framebuffer 0 means this one.
// None of these records a GL error.
#pragma once

namespace tarno {

// One of the same size is kept, one of another size replaced. A failure prints its status and leaves none.
void main_fbo_create(int width, int height);
void main_fbo_delete();

// A pair around drawing to the window itself. Both do nothing while the application has a framebuffer of its own bound.
void main_fbo_unbind();
void main_fbo_rebind();

// Clears the framebuffer that GLES has bound and draws the main one to it. The clear colour is left at zero.
void blit_main_fbo();

}  // namespace tarno
