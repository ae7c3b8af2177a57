/*
 * Reads the framebuffer back, for glReadPixels and for callers inside the layer that want an image
 * of their own. Both routes end in gles_read_pixels, which makes the driver call. glReadPixels
 * writes straight into the caller's memory when GLES can be asked for the wanted encoding and row
 * spacing, and otherwise goes through a temporary image that is copied or converted. Reads of the
 * application's framebuffer sit between fbo_read_bind and fbo_read_restore, and the channels are
 * mapped after the read, according to the base format of the attached colour.
 */
#include "textures/read_pixels.h"

#include <cstdio>
#include <string>

#include "backend/gles_slot.h"
#include "core/enum_names.h"
#include "geometry/recording.h"
#include "textures/client_pixels.h"
#include "textures/framebuffer_channels.h"
#include "textures/framebuffers.h"
#include "textures/pixel_convert.h"

namespace tarno {
namespace {

// Whether the span can meet a framebuffer at all. Drivers overflow when they clip one at the ends of the integers.
bool is_within_reach(int start, int length) {
  // The sum is taken in 64 bits because start + length can overflow an int. A start of -10 with
  // length 10 ends at 0 and misses the framebuffer; with length 11 it ends at 1 and passes.
  const std::int64_t end = std::int64_t{start} + length;
  return end > 0 && end <= std::numeric_limits<GLint>::max();
}

// The rows must lie as some alignment puts them.
void gles_read_pixels(int x, int y, const image_span& pixels) {
  // The memory stays untouched here, which is one reason why gles_read_image clears its pixels
  // first.
  if (!is_within_reach(x, pixels.width) || !is_within_reach(y, pixels.height)) return;
  static constinit gles_slot<decltype(glPixelStorei)> gles_store{"glPixelStorei"};
  static constinit gles_slot<decltype(glReadPixels)> gles_read{"glReadPixels"};
  const int alignment = current_state->pack.alignment;
  // For rgba8 and a width of 3, a row has 12 bytes: alignment 8 would space rows 16 apart, so a
  // stride of 12 needs another alignment for this one call.
  const bool realigns = align_up(pixels.row_bytes(), alignment) != pixels.row_stride;
  if (realigns) gles_store(GL_PACK_ALIGNMENT, *row_alignment_of(pixels));
  gles_read(x, y, pixels.width, pixels.height, pixels.encoding.format, pixels.encoding.type, pixels.pixels);
  // The next call again takes pack.alignment for what the driver has, so the two must agree on
  // return.
  if (realigns) gles_store(GL_PACK_ALIGNMENT, alignment);
}

// The wanted encoding if GLES is to be asked for it, or else the one to convert from.
pixel_encoding encoding_to_read(pixel_encoding wanted) {
  // A result that differs from `wanted` tells glReadPixels that it must convert, and is then
  // either rgba8 or bgra8.
  const pixel_encoding preferred{current_state->read_format, current_state->read_type};
  if (wanted == rgba8 || wanted == preferred || wanted == pixel_encoding{GL_DEPTH_COMPONENT, GL_FLOAT}) return wanted;
  return preferred == bgra8 ? bgra8 : rgba8;
}

void refuse_conversion(pixel_encoding from, pixel_encoding to) {
  const std::string format = gl_enum_name(to.format);  // the next name may take its buffer
  std::fprintf(stderr, "ZURUZ: ReadPixels error: (%s, UNSIGNED_BYTE -> %s, %s )\n", gl_enum_name(from.format),
               format.c_str(), gl_enum_name(to.type));
  set_error(GL_INVALID_ENUM);
}

}  // namespace

std::optional<image> gles_read_image(int x, int y, int width, int height, pixel_encoding encoding) {
  std::optional<image> result = image::allocate(width, height, encoding);
  // An empty image counts as success: nothing at all is returned just for failed memory.
  if (!result || width == 0 || height == 0) return result;
  const image_span pixels = result->span();
  std::fill_n(pixels.pixels, pixels.row_stride * static_cast<std::size_t>(height), 0);
  gles_read_pixels(x, y, pixels);
  return result;
}

std::optional<image> read_framebuffer_image(int x, int y, int width, int height, pixel_encoding encoding) {
  return read_framebuffer_image(x, y, width, height, encoding, sampled_mapping);
}

std::optional<image> read_framebuffer_image(int x, int y, int width, int height, pixel_encoding encoding,
                                            const color_mapping* (*mapping_of)(GLenum base_format)) {
  fbo_read_bind();
  // Restores the binding on each way out, also when the allocation fails.
  const scope_exit restore(fbo_read_restore);
  std::optional<image> pixels = gles_read_image(x, y, width, height, encoding);
  if (pixels) map_pixels(pixels->span(), mapping_of(attached_color_base(current_state->read_framebuffer)));
  return pixels;
}

}  // namespace tarno

using namespace tarno;

extern "C" void glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type,
                             void* pixels) {
  if (current_state->compiling) return set_error(GL_INVALID_OPERATION);
  // Drawing that is still held back has to land in the framebuffer before it is read.
  flush_drawing();
  const pixel_encoding wanted{format, type};
  const pixel_encoding read_as = encoding_to_read(wanted);
  // Refused before the destination is worked out, so a failed call writes no pixels.
  if (read_as != wanted && !pixel_convertible(read_as, wanted)) return refuse_conversion(read_as, wanted);
  const std::optional<image_span> destination = pixels_to_pack(pixels, width, height, wanted);
  if (!destination) return;
  hand_error_to_gles();
  if (destination->pixels == nullptr || width == 0 || height == 0) return;

  // A stride that no alignment yields, such as 40 bytes for rows of 12, can't be told to the
  // driver this way and takes the route through an image.
  if (read_as == wanted && row_alignment_of(*destination)) {
    fbo_read_bind();
    const scope_exit restore(fbo_read_restore);
    gles_read_pixels(x, y, *destination);
    return map_pixels(*destination, read_mapping(attached_color_base(current_state->read_framebuffer)));
  }
  const std::optional<image> read = read_framebuffer_image(x, y, width, height, read_as, read_mapping);
  if (!read) return set_error(GL_OUT_OF_MEMORY);
  if (read_as == wanted) return copy_pixels(read->view(), *destination);
  // Desktop GL defines luminance read from a framebuffer as the sum of red, green and blue.
  pixel_convert(read->view(), *destination, *current_state, luminance_rule::sum);
}
