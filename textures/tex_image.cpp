// glTexImage* and glTexSubImage*: finding the pixels, and recording them in display lists.
#include "geometry/recording.h"
#include "textures/client_pixels.h"
#include "textures/texture_format.h"
#include "textures/texture_upload.h"

namespace tarno {
namespace {

// The ZURUZ_SHRINK modes from here on are made for textures up to this size.
constexpr int first_large_shrink_mode = 8;
constexpr int large_shrink_limit = 8192;

// Depth and stencil pixels can't be converted, but a texture can be allocated without any, to be attached later.
pixel_encoding encoding_of_image(GLenum format, GLenum type, const void* pixels) {
  // With an unpack buffer bound, a null pointer is offset 0 into that buffer, so there are pixels
  // to read. Only without a buffer does null mean that there are none.
  const bool allocates_only = pixels == nullptr && current_state->current_vao->pixel_unpack_buffer == nullptr;
  return allocates_only && format == GL_DEPTH_STENCIL ? rgba8 : pixel_encoding{format, type};
}

bool is_depth_format(GLenum format) { return format == GL_DEPTH_COMPONENT || format == GL_DEPTH_STENCIL; }

// What an image is refused for whatever the target holds. `encoding` is that of the pixels, from `format`.
bool check_image_format(GLenum internal_format, GLint border, GLenum format, pixel_encoding encoding) {
  // The order decides which error a call with several faults records: a bad internal format or
  // border comes before a bad format and type, and those come before pairs that don't go together.
  const std::optional<GLenum> base = known_base_format(internal_format);
  if (!base || (border != 0 && border != 1)) return fail(GL_INVALID_VALUE, false);
  if (pixel_sizeof(encoding) == 0) return fail(GL_INVALID_ENUM, false);
  if (!packed_type_fits(encoding)) return fail(GL_INVALID_OPERATION, false);
  // Depth pixels need a depth internal format, and the reverse. This looks at `format`, not at
  // `encoding`, which encoding_of_image may have turned into rgba8 for a depth and stencil image
  // without pixels.
  if (is_depth_format(format) != (*base == GL_DEPTH_COMPONENT)) return fail(GL_INVALID_OPERATION, false);
  return true;
}

// A refused call leaves the proxy's answers as they were.
void test_proxy(int level, GLenum internal_format, int width, int height, GLint border, GLenum format,
                pixel_encoding encoding) {
  if (std::min({level, width, height}) < 0 || level >= texture_level_capacity) return set_error(GL_INVALID_VALUE);
  if (!check_image_format(internal_format, border, format, encoding)) return;
  int limit = hardware_caps.max_texture_size;
  if (configuration.shrink >= first_large_shrink_mode) limit = std::min(limit, large_shrink_limit);
  // The limit is that of level 0, halved for each level: 4096 becomes 1024 at level 2.
  limit >>= level;
  proxy_width = width <= limit ? width : 0;
  proxy_height = height <= limit ? height : 0;
  // One side that is too long is enough to clear the format, while the sides are answered singly:
  // with a limit of 4096, 5000 by 16 gives 0, 16 and no format.
  proxy_format = width <= limit && height <= limit ? internal_format : 0;
}

// The recorded copy has no padding between rows, so it is read with tight_pixel_store. The
// application's own unpack settings may have changed since the list was compiled, and must not be
// used.
image_view recorded_pixels(const void* pixels, int width, int height, pixel_encoding encoding) {
  return client_image_of(tight_pixel_store, width, height, encoding).value_or(client_image{}).view(pixels);
}

// The parameters stand in the order in which record_upload packs them: the call's own arguments,
// then the format, type and pixels of the copy. The border is listed only because it is recorded
// with the rest.
void replay_tex_image(GLenum target, GLint level, GLenum internal_format, GLsizei width, GLsizei height,
                      GLint /*border*/, GLenum format, GLenum type, const void* pixels) {
  flush_drawing();
  tex_image(target, level, internal_format, recorded_pixels(pixels, width, height, {format, type}));
}

// The target is recorded but not the texture, so this changes whichever texture is bound when the
// list runs.
void replay_tex_sub_image(GLenum target, GLint level, GLint x, GLint y, GLsizei width, GLsizei height, GLenum format,
                          GLenum type, const void* pixels) {
  flush_drawing();
  tex_sub_image(target, level, x, y, recorded_pixels(pixels, width, height, {format, type}));
}

// The call gets a tight copy of the pixels, and their encoding, after the given arguments.
template <auto Replay, int Format, class... Arguments>
void record_upload(const image_view& pixels, Arguments... arguments) {
  // The pixels must be copied now, since the application may change or free its memory once the
  // call returns.
  std::optional<image> copy = copy_image(pixels);
  if (!copy) return set_error(GL_OUT_OF_MEMORY);
  const auto owner = std::make_shared<const image>(std::move(*copy));
  // This shared_ptr points at the pixels but shares ownership of the whole image, so the bytes
  // live for as long as the recorded call does, and are freed with it.
  draw_list_push_call(make_packed_call<Replay, Format>(arguments..., pixels.encoding.format, pixels.encoding.type,
                                                       std::shared_ptr<const void>(owner, owner->view().pixels)));
  set_error(GL_NO_ERROR);
}

}  // namespace
}  // namespace tarno

using namespace tarno;

// Checks run while a list is being compiled too, so a bad call records its error at once and never
// gets into the list. Only the last step differs: the pixels are either copied into the list or
// uploaded now.
extern "C" void glTexImage2D(GLenum target, GLint level, GLint internal_format, GLsizei width, GLsizei height,
                             GLint border, GLenum format, GLenum type, const void* pixels) {
  const auto internal = static_cast<GLenum>(internal_format);
  const pixel_encoding encoding = encoding_of_image(format, type, pixels);
  // Must come before the flush and the checks of a real image, since a proxy has no texture or
  // pixels behind it.
  if (is_proxy_target(target)) return test_proxy(level, internal, width, height, border, format, encoding);
  flush_drawing();
  if (!check_tex_image(target, level, width, height)) return;
  if (!check_image_format(internal, border, format, encoding)) return;
  const auto source = pixels_to_unpack(pixels, width, height, encoding);
  if (!source) return;
  if (current_state->compiling) {
    record_upload<replay_tex_image, packed_format_tex_image>(*source, target, level, internal, width, height, border);
  } else {
    tex_image(target, level, internal, *source);
  }
}

extern "C" void glTexImage1D(GLenum target, GLint level, GLint internal_format, GLsizei width, GLint border,
                             GLenum format, GLenum type, const void* pixels) {
  // Every target but the proxy is taken for GL_TEXTURE_1D. The image is then handled as a 2D one
  // of height 1.
  if (target != GL_PROXY_TEXTURE_1D) target = GL_TEXTURE_1D;
  glTexImage2D(target, level, internal_format, width, 1, border, format, type, pixels);
}

extern "C" void glTexImage3D(GLenum target, GLint level, GLint internal_format, GLsizei width, GLsizei height,
                             GLsizei depth, GLint border, GLenum format, GLenum type, const void* pixels) {
  if (target != GL_PROXY_TEXTURE_3D) target = GL_TEXTURE_3D;
  // Depth is used only to work out the height of the first slice; the pixels of later slices are
  // not read.
  glTexImage2D(target, level, internal_format, width, first_slice_height(height, depth), border, format, type, pixels);
}

extern "C" void glTexSubImage2D(GLenum target, GLint level, GLint x, GLint y, GLsizei width, GLsizei height,
                                GLenum format, GLenum type, const void* pixels) {
  flush_drawing();
  if (!check_tex_image(target, level, width, height)) return;
  const auto source = pixels_to_unpack(pixels, width, height, {format, type});
  if (!source) return;
  // As in glTexImage2D, the pixels are unpacked before this choice, so a list keeps what the
  // unpack settings meant at compile time.
  if (current_state->compiling) {
    record_upload<replay_tex_sub_image, packed_format_tex_sub_image>(*source, target, level, x, y, width, height);
  } else {
    tex_sub_image(target, level, x, y, *source);
  }
}

extern "C" void glTexSubImage1D(GLenum /*target*/, GLint level, GLint x, GLsizei width, GLenum format, GLenum type,
                                const void* pixels) {
  glTexSubImage2D(GL_TEXTURE_1D, level, x, 0, width, 1, format, type, pixels);
}

extern "C" void glTexSubImage3D(GLenum /*target*/, GLint level, GLint x, GLint y, GLint /*z*/, GLsizei width,
                                GLsizei height, GLsizei depth, GLenum format, GLenum type, const void* pixels) {
  // The z offset is dropped, so updates of different slices all write to the same image.
  glTexSubImage2D(GL_TEXTURE_3D, level, x, y, width, first_slice_height(height, depth), format, type, pixels);
}
