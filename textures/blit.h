// Drawing a part of a texture as a rectangle of pixels.
//
// The blit sets what it needs in GLES directly and puts it back from the context's records. It neither records nor
// touches the error state, so it can run in the middle of any entry point.
#pragma once

#include "raster_state.h"

namespace tarno {

// No raster buffer or framebuffer blit reaches further, which bounds what absurd sizes can cost.
inline constexpr int max_surface_side = 4096;

// None of them is depth-tested or culled. All are scissored.
enum class blit_mode {
  bitmap,             // transparent texels are left out
  bitmap_alpha_zero,  // the same, and the others are written with an alpha of 0
  opaque,             // a plain copy: no blending, stencil test or colour mask
  image,              // blended as the application has it
};

// In pixels. A negative size mirrors.
struct blit_rectangle {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
};

// What a texel is drawn as: each channel a sum of the texel's channels, and a constant.
struct color_mapping {
  std::array<float, 16> matrix{};  // column by column: the first four are what red adds to red, green, blue, alpha
  std::array<float, 4> offset{};
};

struct blit_source {
  GLuint texture = 0;  // a GLES name
  int tex_width = 0;   // as allocated
  int tex_height = 0;
  blit_rectangle part{};
  // To be used in place of the texture's own filters and wraps; 0 keeps those. GL_NEAREST_MIPMAP_NEAREST minifies only.
  GLenum filter = 0;
  bool default_texture = false;  // texture 0 holds the image of a default texture, rather than no image at all
  const color_mapping* mapping = nullptr;  // on GLES 2.0 only, and in an opaque copy; none draws the texels as they are
};

struct blit_destination {
  float x = 0;
  float y = 0;
  float zoom_x = 1;
  float zoom_y = 1;
  int target_width = 0;  // of the viewport to draw in, at the origin; 0 for the application's
  int target_height = 0;
};

void blit_texture(const blit_source& source, blit_mode mode, const blit_destination& destination);

inline blit_source whole_image_of(const image_texture& holder) {
  return {holder.texture,
          holder.tex_width,
          holder.tex_height,
          {0, 0, static_cast<float>(holder.width), static_cast<float>(holder.height)}};
}

// Gives a capability of GLES another setting until the end of the scope. `is_on` is the setting that it has.
class [[nodiscard]] scoped_gles_capability {
 public:
  scoped_gles_capability(GLenum cap, bool is_on, bool wanted);
  scoped_gles_capability(const scoped_gles_capability&) = delete;
  scoped_gles_capability& operator=(const scoped_gles_capability&) = delete;
  ~scoped_gles_capability();

 private:
  GLenum cap_;
  bool was_on_;
  bool wanted_;
};

// For the capabilities that the context keeps no record of.
bool gles_is_enabled(GLenum cap);

}  // namespace tarno
