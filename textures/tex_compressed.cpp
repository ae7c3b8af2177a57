// Compressed uploads. S3TC is decoded here; any other format is left to GLES. None of them is ever recorded.
#include "backend/gles_slot.h"
#include "geometry/recording.h"
#include "textures/client_pixels.h"
#include "textures/pixel_convert.h"
#include "textures/s3tc.h"
#include "textures/texture_queries.h"
#include "textures/texture_swizzle.h"
#include "textures/texture_upload.h"

namespace tarno {
namespace {

using compressed_bytes = std::span<const std::uint8_t>;

constexpr int compressed_proxy_limit = 2048;

// Each side is answered on its own: 4096 by 64 gives 0 and 64. The level only has to be in range,
// and doesn't lower the limit. A refused call returns before either answer is written, so the
// earlier ones stay.
void test_proxy(int level, int width, int height) {
  if (std::min({level, width, height}) < 0 || level >= texture_level_capacity) return set_error(GL_INVALID_VALUE);
  proxy_width = width <= compressed_proxy_limit ? width : 0;
  proxy_height = height <= compressed_proxy_limit ? height : 0;
}

// The checks that images and sub-images share, then the data. A refusal records its error. An image may go into a
// default texture that has none yet, as with glTexImage2D.
std::optional<compressed_bytes> find_data(GLenum target, int level, int width, int height, GLenum format,
                                          GLsizei image_size, const void* data) {
  if (!check_tex_image(target, level, width, height)) return std::nullopt;
  // The sign has to be checked before the cast, which would turn -1 into the largest size_t.
  if (image_size < 0) return fail(GL_INVALID_VALUE, std::nullopt);
  const std::optional<compressed_bytes> bytes = bytes_to_unpack(data, static_cast<std::size_t>(image_size));
  // Only S3TC has a length that can be worked out here. A 5 by 5 DXT1 image covers 2 by 2 blocks
  // of 8 bytes, so it needs 32. Longer data pass, shorter data are refused before the decoder sees
  // them.
  if (bytes && bytes->data() && is_s3tc_format(format)) {
    const std::optional<std::size_t> needed = s3tc_image_size(width, height, format);
    if (!needed || bytes->size() < *needed) return fail(GL_INVALID_VALUE, std::nullopt);
  }
  // An empty optional means a refusal, while a span without data is a valid answer: the caller
  // goes on and makes an image without pixels.
  return bytes;
}

// Without data the image stays without pixels. False: out of memory.
bool decode(working_image& pixels, GLenum format, compressed_bytes data) {
  // Relies on find_data having checked the length: the decoder also gives nothing for data that
  // are too short, and callers report each failure here as GL_OUT_OF_MEMORY.
  return !data.data() || pixels.take(decompress_dxtc_image(pixels.view.width, pixels.view.height, format, data));
}

// The blocks become RGBA bytes, then 16-bit pixels if the configuration lets them, and go through
// tex_image like any upload. Afterwards the texture is labelled with the S3TC format that the
// application named.
void upload_s3tc(GLenum target, int level, GLenum format, int width, int height, compressed_bytes data) {
  const bool opaque = format == GL_COMPRESSED_RGB_S3TC_DXT1_EXT;
  working_image pixels{{nullptr, width, height, rgba8}};
  if (!decode(pixels, format, data)) return set_error(GL_OUT_OF_MEMORY);
  if (pixels.view.pixels && configuration.no_downsampling != 1 && !configuration.avoid_16bits) {
    // Only the opaque format can go to rgb565. The other three may hold alpha, for which rgba4444
    // keeps 4 bits.
    pixels.take(pixel_convert(pixels.view, opaque ? rgb565 : rgba4444, *current_state));
  }
  // Follows the encoding that the pixels ended up with, not `format`: opaque DXT1 that was not
  // packed is still RGBA bytes here, and goes in as GL_COMPRESSED_RGBA.
  const GLenum internal_format = pixels.view.encoding.format == GL_RGB ? GL_COMPRESSED_RGB : GL_COMPRESSED_RGBA;
  if (!tex_image(target, level, internal_format, pixels.view)) return;

  // Reached only when tex_image succeeded. The format stored in given_format is the one that
  // sub_image_format_error compares later sub-images with.
  texture_object& texture = bound_texture_of(target);
  texture.compressed = true;
  texture.upload_format = texture.given_format = format;
  texture.fpe_format = fpe_format_of(format);
}

// The layer never decodes these blocks, so the texture is marked as having alpha whatever they
// hold.
void record_native_image(GLenum target, int level, GLenum format, int width, int height) {
  texture_object& texture = record_direct_image(target, level, width, height, format);
  texture.upload_format = texture.given_format = format;
  texture.compressed = texture.has_alpha = true;
}

// Both tests rely on the enums of each family being consecutive. These formats leave the choice of
// a block layout to the implementation, so no client data can be in one of them.
bool is_generic_compressed(GLenum format) {
  return (format >= GL_COMPRESSED_ALPHA && format <= GL_COMPRESSED_RGBA) ||
         (format >= GL_COMPRESSED_SRGB && format <= GL_COMPRESSED_SLUMINANCE_ALPHA);
}

// Blocks go only into a texture of their own format, as that was given.
GLenum sub_image_format_error(const texture_object& texture, GLenum format) {
  if (is_generic_compressed(format)) return GL_INVALID_ENUM;
  // An S3TC texture takes only its exact format: one given as DXT3 refuses DXT5, and opaque DXT1
  // refuses DXT1 with alpha. Any other texture refuses all S3TC blocks, while the remaining
  // formats are left for GLES to judge.
  const bool held_as_s3tc = s3tc_format_of(texture) != 0;
  if (held_as_s3tc ? format != texture.given_format : is_s3tc_format(format)) return GL_INVALID_OPERATION;
  return GL_NO_ERROR;
}

// Four slices of DXT5 are as long as one of RGBA bytes, which the decoder would take them for.
GLsizei first_slice_size(GLenum format, GLsizei image_size, GLsizei depth) {
  // Four 8 by 8 slices of DXT5 are 4 * 64 = 256 bytes, just what 8 * 8 RGBA texels take; dividing
  // by the depth gives 64 again. A depth of 0 must not be divided by, and a negative size is
  // passed on for find_data to refuse.
  return is_s3tc_format(format) && image_size > 0 && depth > 0 ? image_size / depth : image_size;
}

}  // namespace
}  // namespace tarno

using namespace tarno;

extern "C" void glCompressedTexImage2D(GLenum target, GLint level, GLenum format, GLsizei width, GLsizei height,
                                       GLint border, GLsizei image_size, const void* data) {
  static constinit gles_slot<decltype(glCompressedTexImage2D)> gles{"glCompressedTexImage2D"};
  // A proxy call draws nothing and touches no texture, so it is answered before any pending
  // drawing is flushed.
  if (is_proxy_target(target)) return test_proxy(level, width, height);
  flush_drawing();
  // Lets uncompressed data through: 8 by 8 texels in 256 bytes pass the length check, which asks
  // for 32, and the decoder then takes them for RGBA bytes.
  if (format == GL_RGBA8) format = GL_COMPRESSED_RGBA_S3TC_DXT1_EXT;
  const std::optional<compressed_bytes> bytes = find_data(target, level, width, height, format, image_size, data);
  if (!bytes) return;
  // Comes after find_data, so that an empty image with bad arguments is still refused. A valid one
  // succeeds and leaves the texture as it was.
  if (width == 0 || height == 0) return set_error(GL_NO_ERROR);
  if (is_s3tc_format(format)) return upload_s3tc(target, level, format, width, height, *bytes);

  record_native_image(target, level, format, width, height);
  forward_to(gles, gles_target_of(target), level, format, width, height, border, image_size, bytes->data());
}

extern "C" void glCompressedTexImage1D(GLenum target, GLint level, GLenum format, GLsizei width, GLint border,
                                       GLsizei image_size, const void* data) {
  glCompressedTexImage2D(target, level, format, width, 1, border, image_size, data);
}

extern "C" void glCompressedTexImage3D(GLenum target, GLint level, GLenum format, GLsizei width, GLsizei height,
                                       GLsizei depth, GLint border, GLsizei image_size, const void* data) {
  // Only the first slice is kept, so both the height and the data size are cut down to it.
  glCompressedTexImage2D(target, level, format, width, first_slice_height(height, depth), border,
                         first_slice_size(format, image_size, depth), data);
}

extern "C" void glCompressedTexSubImage2D(GLenum target, GLint level, GLint x, GLint y, GLsizei width, GLsizei height,
                                          GLenum format, GLsizei image_size, const void* data) {
  static constinit gles_slot<decltype(glCompressedTexSubImage2D)> gles{"glCompressedTexSubImage2D"};
  flush_drawing();
  const std::optional<compressed_bytes> bytes = find_data(target, level, width, height, format, image_size, data);
  if (!bytes) return;
  const texture_object* texture = find_bound_texture(target);
  if (texture == nullptr) return set_error(GL_INVALID_OPERATION);
  if (!check_tex_sub_image(target, level, x, y, width, height)) return;
  // Needs the texture found above, since the answer depends on the format that its image was given
  // in.
  if (const GLenum error = sub_image_format_error(*texture, format)) return set_error(error);
  // Sub-images of other levels are checked, then dropped without an error.
  if (level != 0 || width == 0 || height == 0) return set_error(GL_NO_ERROR);
  if (!is_s3tc_format(format)) {
    // The forwarded call acts on whatever GLES has bound, so the texture has to be realized there
    // first.
    realize_bound_texture(current_state->active_texture, target);
    return forward_to(gles, gles_target_of(target), level, x, y, width, height, format, image_size, bytes->data());
  }

  working_image pixels{{nullptr, width, height, rgba8}};
  if (!decode(pixels, format, *bytes)) return set_error(GL_OUT_OF_MEMORY);
  tex_sub_image(target, level, x, y, pixels.view);
}

extern "C" void glCompressedTexSubImage1D(GLenum target, GLint level, GLint x, GLsizei width, GLenum format,
                                          GLsizei image_size, const void* data) {
  glCompressedTexSubImage2D(target, level, x, 0, width, 1, format, image_size, data);
}

extern "C" void glCompressedTexSubImage3D(GLenum target, GLint level, GLint x, GLint y, GLint /*z*/, GLsizei width,
                                          GLsizei height, GLsizei depth, GLenum format, GLsizei image_size,
                                          const void* data) {
  // The z offset is ignored: a slice meant for any depth lands in the one image that is kept.
  glCompressedTexSubImage2D(target, level, x, y, width, first_slice_height(height, depth), format,
                            first_slice_size(format, image_size, depth), data);
}
