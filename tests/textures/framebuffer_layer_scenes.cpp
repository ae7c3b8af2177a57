/*
 * Draws into single slices of a 3D texture through glFramebufferTextureLayer and reports the error
 * after each attachment. attach_layer works on whichever framebuffer is bound, so a scene must
 * bind its own first. The refused calls run between two draws, so that the later draw shows
 * whether the earlier attachment is still in place.
 */
#include <bit>

#include "tests/support/scene.h"
#include "tests/textures/drawing_helpers.h"

using namespace tarno;
using namespace tarno::drawing;

namespace {

constexpr int slice_side = 16;

// Blue below yellow, with nearest filtering. Left bound.
GLuint make_two_slices() {
  std::vector<GLubyte> pixels;
  for (const std::array<GLubyte, 4> color : {std::array<GLubyte, 4>{0, 0, 255, 255}, {255, 255, 0, 255}}) {
    for (int i = 0; i < slice_side * slice_side; ++i) pixels.insert(pixels.end(), color.begin(), color.end());
  }
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_3D, texture);
  glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage3D(GL_TEXTURE_3D, 0, GL_RGBA, slice_side, slice_side, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return texture;
}

GLuint make_texture_of(GLenum target) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(target, texture);
  if (target == GL_TEXTURE_1D) {
    glTexImage1D(target, 0, GL_RGBA, slice_side, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  } else {
    glTexImage2D(target, 0, GL_RGBA, slice_side, slice_side, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  }
  return texture;
}

void attach_layer(GLuint texture, GLint level, GLint layer) {
  glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, texture, level, layer);
  report_number(glGetError());
}

// Each is refused, and leaves the layer that was attached before.
void attach_wrongly(GLuint slices) {
  GLint side = 0;
  glGetIntegerv(GL_MAX_3D_TEXTURE_SIZE, &side);
  // A side of 2048, say, has a bit width of 12: its levels are 0 to 11, so 12 is the first level
  // past the end.
  const auto levels = static_cast<GLint>(std::bit_width(static_cast<unsigned>(side)));
  for (const GLenum target : {GL_TEXTURE_1D, GL_TEXTURE_2D, GL_TEXTURE_RECTANGLE}) {
    attach_layer(make_texture_of(target), 0, 0);
  }
  // A name that was generated but never bound has no texture object behind it yet; 999 isn't even
  // generated here.
  GLuint unbound = 0;
  glGenTextures(1, &unbound);
  attach_layer(unbound, 0, 0);
  attach_layer(999, 0, 0);
  for (const auto& [level, layer] : {std::pair{0, -1}, {0, side}, {-1, 0}, {levels, 0}})
    attach_layer(slices, level, layer);
  for (const GLenum attachment : {GLenum{GL_COLOR_ATTACHMENT0 + 40}, GLenum{GL_TEXTURE_2D}}) {
    glFramebufferTextureLayer(GL_FRAMEBUFFER, attachment, slices, 0, 0);
    report_number(glGetError());
  }
  glFramebufferTextureLayer(GL_TEXTURE_2D, GL_COLOR_ATTACHMENT0, slices, 0, 0);
  report_number(glGetError());
}

// What is drawn into the second slice stays out of the first, which is shown.
SCENE(render_to_slices_of_a_3d_texture) {
  const GLuint slices = make_two_slices();
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  use_pixel_coordinates(slice_side, slice_side);
  attach_layer(slices, 0, 0);
  report_number(glCheckFramebufferStatus(GL_FRAMEBUFFER));
  glColor3f(1, 0, 0);
  draw_box(0, 0, 8, 8);
  attach_layer(slices, 0, 1);
  report_number(glCheckFramebufferStatus(GL_FRAMEBUFFER));
  glColor3f(0, 1, 0);
  draw_box(0, 0, slice_side, slice_side);

  attach_layer(slices, 0, 0);
  attach_wrongly(slices);
  glColor3f(1, 1, 1);
  // Lands in the first slice, opposite the red box, only if the refusals before it left that slice
  // attached. The rest of the slice stays blue.
  draw_box(8, 8, 8, 8);

  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  attach_layer(slices, 0, 0);  // there is no framebuffer object to attach it to
  use_pixel_coordinates();
  glBindTexture(GL_TEXTURE_3D, slices);
  glEnable(GL_TEXTURE_3D);
  glColor3f(1, 1, 1);
  // draw_box gives only s and t, so r is 0 and nearest filtering samples the first slice. Green
  // here would mean that drawing had leaked out of the second.
  draw_box(4, 4, 120, 120);
  glDisable(GL_TEXTURE_3D);
}

// Detaching takes any level and layer.
SCENE(detach_a_layer) {
  const GLuint slices = make_two_slices();
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  attach_layer(slices, 0, 0);
  // Texture 0 detaches, so the level and the negative layer don't matter; the status after it is
  // that of a framebuffer with no attachment.
  attach_layer(0, 5, -3);
  report_number(glCheckFramebufferStatus(GL_FRAMEBUFFER));
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glClearColor(0, 0.5F, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace
