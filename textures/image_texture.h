// Textures that the layer fills and draws for its own ends. Nothing here flushes, records or touches the error state.
#pragma once

#include "textures/image.h"
#include "textures/texture_objects.h"

namespace tarno {

// Makes unit 0 the active one, with this GLES texture bound, until the end of the scope.
class [[nodiscard]] scoped_gles_texture {
 public:
  explicit scoped_gles_texture(GLuint gles_name) { bind_gles_texture(gles_name); }
  scoped_gles_texture(const scoped_gles_texture&) = delete;
  scoped_gles_texture& operator=(const scoped_gles_texture&) = delete;
  ~scoped_gles_texture() { bind_gles_texture(saved_); }

 private:
  scoped_texture_unit unit_{0};
  GLuint saved_ = current_state->gles_bound_texture[0];
};

// The side of a GLES texture or renderbuffer that holds an image of this side.
int allocated_side(int side);

// A GLES texture for RGBA bytes, with nearest filtering and clamped edges.
GLuint create_rgba_texture(int width, int height);

// Gives the texture this RGBA image. A view without pixels only makes room for one.
void fill_image_texture(image_texture& holder, const image_view& pixels);

// An RGBA image in the storage, which is replaced by zeros when it is too small. Nothing when memory runs out.
std::optional<image_span> reserve_rgba_image(pixel_storage& storage, int width, int height);

}  // namespace tarno
