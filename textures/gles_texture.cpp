/*
 * Moves images and parameters into whichever texture GLES has bound, so the caller binds first.
 * Both upload functions go through send_pixels, which makes the row stride of the image agree with
 * the unpack alignment, by a temporary alignment or a gapless copy. gles_tex_image allocates a
 * level, and leaves the pixels to gles_tex_sub_image when image and level differ in size.
 * create_private_texture builds on these and keeps the fields of its texture_object in step with
 * what it sends.
 */
#include "textures/gles_texture.h"

#include "backend/gles_slot.h"
#include "textures/texture_format.h"

namespace tarno {
namespace {

// Calls `send` with pixels that GLES can step through. Its unpack alignment is the application's before and after.
template <class Send>
void send_pixels(const image_view& pixels, Send send) {
  static constinit gles_slot<decltype(glPixelStorei)> gles{"glPixelStorei"};
  const int current = current_state->unpack.alignment;
  // A single row is never stepped over, so its stride does not matter. Otherwise the stride must
  // be the one GLES works out for itself: 15 bytes of pixels under an alignment of 4 make 16, so a
  // stride of 16 passes and one of 15 goes on to the next branch.
  if (!pixels.pixels || pixels.height <= 1 || align_up(pixels.row_bytes(), current) == pixels.row_stride) {
    send(pixels.pixels);
  } else if (const std::optional<int> alignment = row_alignment_of(pixels)) {
    gles(GL_UNPACK_ALIGNMENT, *alignment);
    send(pixels.pixels);
    gles(GL_UNPACK_ALIGNMENT, current);
  } else if (const std::optional<image> tight = copy_image(pixels)) {
    // The copy has no gaps, so the nested call finds at least an alignment of 1 and goes no
    // deeper. Without memory for the copy nothing is sent.
    send_pixels(tight->view(), send);
  }
}

}  // namespace

void gles_tex_image(GLenum gles_target, int level, int width, int height, const image_view& pixels) {
  static constinit gles_slot<decltype(glTexImage2D)> gles{"glTexImage2D"};
  const auto allocate = [&](const void* data) {
    const GLenum format = pixels.encoding.format;
    gles(gles_target, level, static_cast<GLint>(format), width, height, 0, format, pixels.encoding.type, data);
  };
  if (pixels.width == width && pixels.height == height) return send_pixels(pixels, allocate);
  allocate(nullptr);
  gles_tex_sub_image(gles_target, level, 0, 0, pixels);
}

void gles_tex_sub_image(GLenum gles_target, int level, int x, int y, const image_view& pixels) {
  static constinit gles_slot<decltype(glTexSubImage2D)> gles{"glTexSubImage2D"};
  if (!pixels.pixels) return;
  send_pixels(pixels, [&](const void* data) {
    gles(gles_target, level, x, y, pixels.width, pixels.height, pixels.encoding.format, pixels.encoding.type, data);
  });
}

void gles_tex_parameter(GLenum gles_target, GLenum pname, GLint value) {
  static constinit gles_slot<decltype(glTexParameteri)> gles{"glTexParameteri"};
  gles(gles_target, pname, value);
}

void set_base_size(texture_object& texture, int width, int height, int nwidth, int nheight) {
  const auto fraction = [](int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); };
  texture.width = width;
  texture.height = height;
  texture.nwidth = nwidth;
  texture.nheight = nheight;
  texture.npot_adjust = width != nwidth || height != nheight;
  // An image of 100 by 60 in a texture of 128 by 64 gives 0.78125 and 0.9375.
  texture.adjust = {fraction(width, nwidth), fraction(height, nheight)};
  texture.valid = true;
  mark_units_of(texture);
}

texture_object create_private_texture(int width, int height, const image_view& pixels, GLenum wrap) {
  texture_object texture{.gles_name = generate_gles_texture(), .target = GL_TEXTURE_2D};
  texture.format = texture.inform = pixels.encoding.format;
  texture.type = texture.intype = pixels.encoding.type;
  texture.min_filter = texture.mag_filter = texture.gles_min_filter = GL_NEAREST;
  texture.min_filter_given = true;
  texture.wrap_s = texture.wrap_t = wrap;
  texture.fpe_format = fpe_format_of(texture.format);
  set_base_size(texture, pixels.width, pixels.height, width, height);

  bind_gles_texture(texture.gles_name);
  // GLES starts a texture with a mipmapped minifying filter, under which one with only level 0
  // would be incomplete and sample as black.
  gles_tex_parameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  gles_tex_parameter(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  gles_tex_parameter(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(wrap));
  gles_tex_parameter(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(wrap));
  gles_tex_image(GL_TEXTURE_2D, 0, width, height, pixels);
  return texture;
}

}  // namespace tarno
