// Copies from the framebuffer go through memory, so that they are converted, padded and shrunk like any upload.
// ZURUZ_COPY leaves them to GLES instead.
#include "backend/gles_slot.h"
#include "geometry/recording.h"
#include "textures/framebuffers.h"
#include "textures/read_pixels.h"
#include "textures/texture_format.h"
#include "textures/texture_upload.h"

namespace tarno {
namespace {

// Only a display list records a copy: anything else that is recorded is drawn first.
template <auto Entry, class... Arguments>
bool compile_or_flush(Arguments... arguments) {
  // When this gives true the entry point returns without copying. The recorded call is the entry
  // point itself, so its arguments are checked when the list runs.
  if (current_state->compiling) return record_or_flush<Entry>(arguments...);
  flush_drawing();
  return false;
}

// The target is apart from the other arguments because GLES gets its own name for it. The texture
// must be realized before the copy, and the read framebuffer is bound just for the call, so
// nothing may return between the bind and the restore.
template <class Slot, class... Arguments>
void copy_in_gles(Slot& gles, GLenum target, Arguments... arguments) {
  bound_texture_of(target).copy.clear();  // it would fall behind
  realize_bound_texture(current_state->active_texture, target);
  fbo_read_bind();
  forward_to(gles, gles_target_of(target), arguments...);
  fbo_read_restore();
}

// A copy names its format: the component counts that glTexImage2D also takes are no formats here.
bool is_copy_format(GLenum internal_format) {
  // known_base_format would accept 3 as GL_RGB, so the counts from 1 to 4 have to be ruled out
  // first.
  constexpr GLenum largest_component_count = 4;
  return internal_format > largest_component_count && known_base_format(internal_format);
}

}  // namespace
}  // namespace tarno

using namespace tarno;

extern "C" void glCopyTexImage2D(GLenum target, GLint level, GLenum internalformat, GLint x, GLint y, GLsizei width,
                                 GLsizei height, GLint border) {
  if (compile_or_flush<glCopyTexImage2D>(target, level, internalformat, x, y, width, height, border)) return;
  if (!check_tex_image(target, level, width, height)) return;
  if (!is_copy_format(internalformat)) return set_error(GL_INVALID_ENUM);
  if (configuration.copy_tex_hack_off) {
    static constinit gles_slot<decltype(glCopyTexImage2D)> gles{"glCopyTexImage2D"};
    // An empty copy leaves the texture's record alone, but is still forwarded.
    if (width != 0 && height != 0) {
      texture_object& texture = record_direct_image(target, level, width, height, GL_RGB);
      // GLES is asked for GL_RGB whatever format the application named, so the record has to say
      // the same, and that there is no alpha.
      texture.internal_format = texture.upload_format = texture.given_format = GL_RGB;
      texture.has_alpha = false;
    }
    return copy_in_gles(gles, target, level, GLenum{GL_RGB}, x, y, width, height, border);
  }
  // The framebuffer is read into memory first, and tex_image then treats the result like pixels
  // from the application, with the internal format that was asked for.
  const std::optional<image> pixels = read_framebuffer_image(x, y, width, height);
  if (!pixels) return set_error(GL_OUT_OF_MEMORY);
  tex_image(target, level, internalformat, pixels->view());
}

extern "C" void glCopyTexSubImage2D(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLint x, GLint y,
                                    GLsizei width, GLsizei height) {
  if (compile_or_flush<glCopyTexSubImage2D>(target, level, xoffset, yoffset, x, y, width, height)) return;
  // Unlike a whole image, a partial copy can't create the texture, so one must be there already.
  if (find_bound_texture(target) == nullptr) return set_error(GL_INVALID_OPERATION);
  if (!check_tex_sub_image(target, level, xoffset, yoffset, width, height)) return;
  // A colour mask with any channel off also sends the copy to GLES, even when ZURUZ_COPY doesn't
  // ask for it. The size and format of the image stay as they are, so nothing is recorded here.
  if (configuration.copy_tex_hack_off || current_state->color_mask != filled<4>(true)) {
    static constinit gles_slot<decltype(glCopyTexSubImage2D)> gles{"glCopyTexSubImage2D"};
    return copy_in_gles(gles, target, level, xoffset, yoffset, x, y, width, height);
  }
  const std::optional<image> pixels = read_framebuffer_image(x, y, width, height);
  if (!pixels) return set_error(GL_OUT_OF_MEMORY);
  tex_sub_image(target, level, xoffset, yoffset, pixels->view());
}

extern "C" void glCopyTexImage1D(GLenum /*target*/, GLint level, GLenum internalformat, GLint x, GLint y, GLsizei width,
                                 GLint border) {
  // A 1D copy is one row high, and its target is taken for GL_TEXTURE_1D whatever was passed.
  glCopyTexImage2D(GL_TEXTURE_1D, level, internalformat, x, y, width, 1, border);
}

extern "C" void glCopyTexSubImage1D(GLenum /*target*/, GLint level, GLint xoffset, GLint x, GLint y, GLsizei width) {
  glCopyTexSubImage2D(GL_TEXTURE_1D, level, xoffset, 0, x, y, width, 1);
}

extern "C" void glCopyTexSubImage3D(GLenum /*target*/, GLint level, GLint xoffset, GLint yoffset, GLint /*zoffset*/,
                                    GLint x, GLint y, GLsizei width, GLsizei height) {
  // The z offset is dropped, as the texture holds a single slice.
  glCopyTexSubImage2D(GL_TEXTURE_3D, level, xoffset, yoffset, x, y, width, height);
}
