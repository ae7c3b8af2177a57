// The mipmap levels of the texture that is bound in GLES: storing them, and making those that the application left out.
// GLES 2.0 has no base or maximum level, and samples a texture only if every level is there.
#pragma once

#include "texture_state.h"
#include "textures/image.h"

namespace tarno {

struct level_size {
  int width = 0;
  int height = 0;

  bool operator==(const level_size&) const = default;

  level_size halved(int times = 1) const { return {std::max(width >> times, 1), std::max(height >> times, 1)}; }
  level_size doubled() const { return {2 * width, 2 * height}; }
};

// One texture, or one face of a cube map.
struct texture_face {
  texture_object& texture;
  GLenum target;
};

struct level_image {
  int level = 0;
  level_size given;      // as the application counts
  level_size allocated;  // in GLES
  image_view pixels;     // converted and shrunk
};

// The size that the application knows the level by. Nothing for a texture that has neither this level nor level 0.
std::optional<level_size> given_size_of(const texture_object& texture, int level);

// Whether GLES has this level, in this size and encoding.
bool holds_level(texture_face face, int level, level_size allocated, pixel_encoding encoding);

// Notes a level that has gone to GLES.
void record_level(texture_face face, const level_image& image, bool from_application);

// Uploads a level and notes it.
void store_level(texture_face face, const level_image& image, bool from_application);

// Enlarges the base level to stand in for those below it.
void generate_levels_below(texture_face face, level_image image);

// Halves the image down to one pixel. Levels that the application gave stay, unless `replace_all`.
void generate_levels_above(texture_face face, level_image image, bool replace_all);

// Replaces a part of a level, and of the levels that are made from it. The position counts in shrunk pixels.
void store_sub_image(texture_face face, int level, int x, int y, const image_view& pixels);

}  // namespace tarno
