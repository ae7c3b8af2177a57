#include "textures/image_texture.h"

#include <new>

#include "backend/gles_slot.h"
#include "textures/client_geometry.h"
#include "textures/gles_texture.h"
#include "textures/texture_format.h"

namespace tarno {

// The holder may belong to a context that is not current. No record needs mending: the texture is never left bound.
image_texture::~image_texture() {
  static constinit gles_slot<decltype(glDeleteTextures)> gles{"glDeleteTextures"};
  if (texture != 0) gles(1, &texture);
}

int allocated_side(int side) { return hardware_caps.npot == npot_none ? npot(side) : side; }

GLuint create_rgba_texture(int width, int height) {
  const scoped_gles_texture keep_binding(current_state->gles_bound_texture[0]);
  return create_private_texture(width, height, {}, GL_CLAMP_TO_EDGE).gles_name;
}

void fill_image_texture(image_texture& holder, const image_view& pixels) {
  holder.width = pixels.width;
  holder.height = pixels.height;
  if (holder.texture == 0 || pixels.width > holder.tex_width || pixels.height > holder.tex_height) {
    if (holder.texture != 0) delete_gles_texture(holder.texture);

    // Powers of two that never shrink save reallocations, and suit every driver. Past the size that any device takes,
    // no more than is needed.
    const auto grown = [](int old_side, int side) {
      if (side > hardware_caps.max_texture_size) return allocated_side(side);
      return npot(std::max(std::min(old_side, hardware_caps.max_texture_size), side));
    };
    holder.tex_width = grown(holder.tex_width, pixels.width);
    holder.tex_height = grown(holder.tex_height, pixels.height);
    holder.texture = create_rgba_texture(holder.tex_width, holder.tex_height);
  }
  if (pixels.pixels == nullptr || holder.texture == 0) return;
  const scoped_gles_texture bound(holder.texture);
  gles_tex_sub_image(GL_TEXTURE_2D, 0, 0, 0, pixels);
}

std::optional<image_span> reserve_rgba_image(pixel_storage& storage, int width, int height) {
  const std::optional<client_image> layout = client_image_of(tight_pixel_store, width, height, rgba8);
  if (!layout) return std::nullopt;
  if (storage.size < layout->bytes_needed) {
    storage.bytes.reset(new (std::nothrow) GLubyte[layout->bytes_needed]());
    storage.size = storage.bytes ? layout->bytes_needed : 0;
    if (!storage.bytes) return std::nullopt;
  }
  return layout->span(storage.bytes.get());
}

}  // namespace tarno
