/*
 * Keeps an offscreen framebuffer, made of a texture and renderbuffers, whose names and sizes live
 * in current_state. main_fbo_create replaces the old one and checks the new, while main_fbo_unbind
 * and main_fbo_rebind switch GLES to the window and back. blit_main_fbo draws the texture to
 * whatever is bound then, so for the window it belongs between those two. Pending drawing is
 * flushed before the binding or the objects change, so that it lands where it was meant to.
 */
#include "textures/main_framebuffer.h"

#include <cstdio>

#include "backend/gles_slot.h"
#include "geometry/recording.h"
#include "textures/blit.h"
#include "textures/framebuffers.h"
#include "textures/image_texture.h"
#include "textures/renderbuffers.h"

namespace tarno {
namespace {

bool main_fbo_is_bound() { return current_state->main_fbo != 0 && current_state->bound_framebuffer == 0; }

// Leaves the new framebuffer bound.
void create_objects(framebuffer_state& state) {
  const int width = state.main_fb_pot_width;
  const int height = state.main_fb_pot_height;
  state.main_fbo_texture = create_rgba_texture(width, height);
  // With packed storage one renderbuffer serves both attachments, and main_fbo_stencil stays 0.
  const bool packed = gles_packs_depth_stencil();
  state.main_fbo_depth =
      gles_renderbuffer_storage(0, packed ? GL_DEPTH24_STENCIL8 : GL_DEPTH_COMPONENT16, width, height);
  if (!packed) state.main_fbo_stencil = gles_renderbuffer_storage(0, GL_STENCIL_INDEX8, width, height);
  state.main_fbo = gles_generate_framebuffer();
  gles_bind_framebuffer(state.main_fbo);
  gles_attach_renderbuffer(GL_STENCIL_ATTACHMENT, packed ? state.main_fbo_depth : state.main_fbo_stencil);
  gles_attach_renderbuffer(GL_DEPTH_ATTACHMENT, state.main_fbo_depth);
  gles_attach_color_texture(state.main_fbo_texture);
  fbo_set_attachment(state.main_fbo, {state.main_fbo_texture, state.main_fb_width, state.main_fb_height});
}

void delete_object(GLuint& name, void (*deleter)(GLuint)) {
  // The name is zeroed before the deleter runs, so a second deletion does nothing.
  if (name != 0) deleter(std::exchange(name, 0));
}

}  // namespace

void main_fbo_create(int width, int height) {
  framebuffer_state& state = *current_state;
  // The sizes outlive a deletion, so they count only while main_fbo is not 0.
  if (state.main_fbo != 0 && state.main_fb_width == width && state.main_fb_height == height) return;
  main_fbo_delete();

  state.main_fb_width = width;
  state.main_fb_height = height;
  state.main_fb_pot_width = allocated_side(width);
  state.main_fb_pot_height = allocated_side(height);
  create_objects(state);

  // The status is that of the bound framebuffer, so it is asked for before the window is bound.
  const GLenum status = gles_framebuffer_status();
  gles_bind_framebuffer(0);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    std::printf("ZURUZ: Error while creating main fbo (0x%04X)\n", status);
    main_fbo_delete();
  }
  fbo_rebind();
  static constinit gles_slot<decltype(glClear)> gles_clear{"glClear"};
  // Only when the application has framebuffer 0 bound; otherwise its own framebuffer would be
  // cleared.
  if (main_fbo_is_bound()) gles_clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void main_fbo_delete() {
  flush_drawing();
  framebuffer_state& state = *current_state;
  // Done while main_fbo still holds the name that the attachment was stored under.
  fbo_remove_attachment(state.main_fbo);
  delete_object(state.main_fbo_depth, gles_delete_renderbuffer);
  delete_object(state.main_fbo_stencil, gles_delete_renderbuffer);
  delete_object(state.main_fbo_texture, delete_gles_texture);
  delete_object(state.main_fbo, gles_delete_framebuffer);
}

void main_fbo_unbind() {
  flush_drawing();
  if (main_fbo_is_bound()) gles_bind_framebuffer(0);
}

void main_fbo_rebind() {
  flush_drawing();
  if (!main_fbo_is_bound()) return;
  fbo_rebind();
  gles_framebuffer_status();
}

void blit_main_fbo() {
  const framebuffer_state& state = *current_state;
  if (state.main_fbo == 0) return;
  flush_drawing();
  const recording_pause pause;
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  // Only the corner that holds the image: a main framebuffer of 800 by 480 may lie in a texture of
  // 1024 by 512.
  const blit_rectangle whole{0, 0, static_cast<float>(state.main_fb_width), static_cast<float>(state.main_fb_height)};
  blit_texture({state.main_fbo_texture, state.main_fb_pot_width, state.main_fb_pot_height, whole}, blit_mode::opaque,
               {.target_width = state.main_fb_width, .target_height = state.main_fb_height});
}

}  // namespace tarno
