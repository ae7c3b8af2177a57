// GLES cannot read a texture, only a framebuffer that has it attached or has had it drawn into it.
#include <cstdio>

#include "geometry/recording.h"
#include "textures/blit.h"
#include "textures/client_pixels.h"
#include "textures/framebuffers.h"
#include "textures/image_texture.h"
#include "textures/pixel_convert.h"
#include "textures/read_pixels.h"
#include "textures/rescale.h"
#include "textures/s3tc.h"
#include "textures/texture_queries.h"

namespace tarno {
namespace {

// Replaces the colour attachment of whichever framebuffer GLES has bound, so the caller must have
// bound one of its own first.
bool attach_for_reading(GLuint gles_texture) {
  gles_attach_color_texture(gles_texture);
  return gles_framebuffer_status() == GL_FRAMEBUFFER_COMPLETE;
}

// Into the framebuffer that GLES has bound, which gets `canvas` as its colours.
bool draw_for_reading(const texture_object& texture, image_texture& canvas) {
  fill_image_texture(canvas, {.width = texture.width, .height = texture.height});
  if (!attach_for_reading(canvas.texture)) return false;
  // A scissor box left on by the application would cut off part of the copy. The guard puts the
  // capability back at the end of the scope.
  const scoped_gles_capability scissor_test(GL_SCISSOR_TEST, gles_is_enabled(GL_SCISSOR_TEST), false);
  const blit_rectangle whole{0, 0, static_cast<float>(texture.width), static_cast<float>(texture.height)};
  blit_texture({texture.gles_name, texture.nwidth, texture.nheight, whole, GL_NEAREST, texture.name == 0},
               blit_mode::opaque, {.target_width = texture.width, .target_height = texture.height});
  return true;
}

// Level 0 as RGBA bytes. Nothing, after recording the error, when it cannot be had.
std::optional<image> read_level_zero(const texture_object& texture) {
  std::optional<image> result;
  if (configuration.tex_copy && !texture.copy.empty()) {
    result =
        copy_image(client_image_of(tight_pixel_store, texture.width, texture.height, rgba8)->view(texture.copy.data()));
  } else {
    image_texture canvas;
    const GLuint framebuffer = gles_generate_framebuffer();
    gles_bind_framebuffer(framebuffer);
    // Declared after `canvas`, so it runs before the canvas is destroyed. It rebinds first,
    // because deleting the bound framebuffer would make GLES fall back to framebuffer 0.
    const scope_exit restore([&] {
      fbo_rebind();
      gles_delete_framebuffer(framebuffer);
    });
    // Alpha and luminance textures are not among the formats that can be attached and read here,
    // so they go straight to being drawn into a canvas. A renderable one is drawn too if GLES
    // finds its framebuffer incomplete.
    const bool renderable = texture.format == GL_RGB || texture.format == GL_RGBA;
    if (!(renderable && attach_for_reading(texture.gles_name)) && !draw_for_reading(texture, canvas)) {
      return fail(GL_INVALID_OPERATION, std::nullopt);
    }
    result = gles_read_image(0, 0, texture.width, texture.height);
  }
  if (!result) set_error(GL_OUT_OF_MEMORY);
  return result;
}

// The other levels cannot be attached, so they are made from level 0.
std::optional<image> read_level(const texture_object& texture, int level) {
  std::optional<image> pixels = read_level_zero(texture);
  // Each round halves the image, and 1x1 ends the loop however high the level is. For level 2 of
  // an 8x8 texture, two rounds give 4x4 and then 2x2, while level 40 stops after three. A failed
  // halving leaves `pixels` empty, which ends the loop as well.
  for (; pixels && level > 0 && (pixels->view().width > 1 || pixels->view().height > 1); --level) {
    pixels = downscale_2x(pixels->view());
    if (!pixels) set_error(GL_OUT_OF_MEMORY);
  }
  return pixels;
}

bool has_image(const texture_object& texture) { return texture.valid && texture.width > 0 && texture.height > 0; }

// Desktop GL reads a luminance or an intensity back as red alone, and any component that the texture lacks as 0, or
// alpha as 1. GLES may hold more: intensities in all four channels, and RGB textures with an alpha.
void keep_own_components(const texture_object& texture, image& pixels) {
  using enum texture_format_code;
  const texture_format_code format = texture.fpe_format;
  if (format == rgba) return;
  const bool red_alone = format == luminance || format == luminance_alpha || format == intensity;
  const bool opaque = format == rgb || format == luminance || format == intensity;
  const image_span all = pixels.span();
  for (int y = 0; y < all.height; ++y) {
    GLubyte* const end = all.row(y) + all.row_bytes();
    for (GLubyte* pixel = all.row(y); pixel != end; pixel += 4) {
      // Luminance 90 held as (90, 90, 90, 255) becomes (90, 0, 0, 255). With luminance and alpha,
      // (90, 90, 90, 200) becomes (90, 0, 0, 200), because only `opaque` touches the last byte.
      if (red_alone) pixel[1] = pixel[2] = 0;
      if (format == alpha) pixel[0] = pixel[1] = pixel[2] = 0;
      if (opaque) pixel[3] = 255;
    }
  }
}

}  // namespace
}  // namespace tarno

using namespace tarno;

extern "C" void glGetTexImage(GLenum target, GLint level, GLenum format, GLenum type, void* pixels) {
  flush_drawing();
  if (level < 0) return set_error(GL_INVALID_VALUE);
  const texture_object* texture = find_bound_texture(target);
  if (texture == nullptr || !has_image(*texture)) return;
  if (level == 0 ? target != GL_TEXTURE_2D : !is_flat_target(target)) return;

  const pixel_encoding wanted{format, type};
  // Tested before the destination is worked out and before the costly read, so an encoding that
  // can't be produced leaves the application's memory untouched.
  if (!pixel_convertible(rgba8, wanted)) {
    std::puts("ZURUZ: Error on pixel_convert while glGetTexImage");
    return set_error(GL_INVALID_ENUM);
  }
  const std::optional<image_span> destination =
      pixels_to_pack(pixels, side_at(texture->width, level), side_at(texture->height, level), wanted);
  if (!destination) return;
  // Comes before the read, so that an error recorded by read_level stays in place.
  set_error(GL_NO_ERROR);
  if (destination->pixels == nullptr || !is_level_reported(*texture, level)) return;
  if (std::optional<image> read = read_level(*texture, level)) {
    // Must come before the conversion, as it steps through RGBA bytes and `wanted` may be laid out
    // differently.
    keep_own_components(*texture, *read);
    pixel_convert(read->view(), *destination, *current_state);
  }
}

extern "C" void glGetCompressedTexImage(GLenum target, GLint level, void* img) {
  flush_drawing();
  if (level < 0) return set_error(GL_INVALID_VALUE);
  const texture_object* texture = is_flat_target(target) ? find_bound_texture(target) : nullptr;
  const bool held = texture != nullptr && has_image(*texture) && is_level_reported(*texture, level);
  const GLenum format = held ? s3tc_format_of(*texture) : 0;
  // A format other than 0 also proves that `texture` is not null, which the lines below rely on.
  if (format == 0) return set_error(GL_INVALID_OPERATION);

  const auto size = s3tc_image_size(side_at(texture->width, level), side_at(texture->height, level), format);
  if (!size) return set_error(GL_INVALID_VALUE);
  const std::optional<std::span<std::uint8_t>> blocks = bytes_to_pack(img, *size);
  if (!blocks) return;
  set_error(GL_NO_ERROR);
  if (blocks->empty()) return;
  if (const std::optional<image> read = read_level(*texture, level)) {
    // The blocks are compressed anew from pixels that were read back, so they need not equal the
    // ones that the application uploaded.
    compress_dxtc_image(read->view(), format, blocks->data());
  }
}
