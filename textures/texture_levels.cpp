/*
 * Uploads the mipmap levels of a texture and keeps a record of each in the texture object, from
 * which later calls tell what GLES holds. A whole image goes through store_level, and the generate
 * functions walk from it towards level 0 or towards one pixel, each step scaling the result of the
 * last. A partial image takes the same two walks in store_sub_image, but touches only levels that
 * are already filled. Level 0 also sets the texture's size and, under ZURUZ_TEXCOPY, refreshes a
 * copy in memory. The texture must be bound in GLES beforehand, since nothing here binds it.
 */
#include "textures/texture_levels.h"

#include <cstdio>

#include "textures/gles_texture.h"
#include "textures/pixel_convert.h"
#include "textures/rescale.h"
#include "textures/texture_swizzle.h"

namespace tarno {
namespace {

// A larger image gets no ZURUZ_TEXCOPY copy, and is read back from GLES.
constexpr int largest_copied_side = 8192;

// Bit 0 is the first cube face or a flat texture's only image; GL_TEXTURE_CUBE_MAP_POSITIVE_Y, two
// further on, gives 4.
std::uint8_t bit_of(texture_face face) {
  return is_cube_face(face.target) ? 1U << (face.target - GL_TEXTURE_CUBE_MAP_POSITIVE_X) : 1U;
}

// The range check ends the update walks, which step to level -1 or past the last record before
// asking.
bool is_filled(texture_face face, int level) {
  return level >= 0 && level < texture_level_capacity && (face.texture.levels[level].filled_faces & bit_of(face)) != 0;
}

// Doesn't check the level, so callers must have done so.
bool is_given(texture_face face, int level) { return (face.texture.levels[level].given_faces & bit_of(face)) != 0; }

bool matches(const texture_level& record, level_size allocated, pixel_encoding encoding) {
  return level_size{record.nwidth, record.nheight} == allocated &&
         pixel_encoding{record.format, record.type} == encoding;
}

image_span copy_of(texture_object& texture) {
  return {texture.copy.data(), texture.width, texture.height, rgba8, std::size_t{4} * texture.width};
}

// The old copy goes first, so each early return leaves it empty, which update_copy recognises by
// its size. Without pixels the new copy stays zeroed.
void replace_copy(texture_face face, const image_view& pixels) {
  face.texture.copy = std::vector<GLubyte>{};
  if (!configuration.tex_copy || face.target != GL_TEXTURE_2D || face.texture.was_attached) return;
  if (std::max(pixels.width, pixels.height) > largest_copied_side) return;
  face.texture.copy.resize(std::size_t{4} * pixels.width * pixels.height);
  if (pixels.pixels && !pixel_convert(pixels, copy_of(face.texture), *current_state)) {
    std::puts("ZURUZ: Error on pixel_convert when TEXCOPY in glTexImage2D");
  }
}

struct placed_image {
  int level;
  int x;
  int y;
  working_image pixels;
};

void update_copy(texture_object& texture, const placed_image& part) {
  const image_view& pixels = part.pixels.view;
  const image_span copy = copy_of(texture);
  if (texture.copy.size() != copy.row_stride * copy.height) return;
  if (part.x + pixels.width > copy.width || part.y + pixels.height > copy.height) return;
  if (!pixel_convert(pixels, copy.part(part.x, part.y, pixels.width, pixels.height), *current_state)) {
    std::puts("ZURUZ: Error on pixel_convert while TEXCOPY in glTexSubImage2D");
  }
}

// Sizes and positions are rounded apart on their way to another level, so the part is cut to fit. False: none is left.
bool store_part(texture_face face, placed_image& part) {
  // Brings the application's size down to the shrunk pixels in which the part is placed.
  const level_size size = given_size_of(face.texture, part.level).value_or(level_size{}).halved(face.texture.shrink);
  image_view& pixels = part.pixels.view;
  // For example, the last column of a level 5 wide, x = 4, lands at x = 2 in the next level, which
  // is only 2 wide: nothing is left.
  pixels.width = std::min(pixels.width, size.width - part.x);
  pixels.height = std::min(pixels.height, size.height - part.y);
  if (pixels.width < 1 || pixels.height < 1) return false;

  gles_tex_sub_image(gles_target_of(face.target), part.level, part.x, part.y, pixels);
  if (part.level == 0) update_copy(face.texture, part);
  return true;
}

void update_levels_below(texture_face face, placed_image part) {
  while (is_filled(face, --part.level) && part.pixels.take(upscale_2x(part.pixels.view))) {
    part.x *= 2;
    part.y *= 2;
    if (!store_part(face, part)) return;
  }
}

// It ends where the part has become one pixel: in smaller levels that pixel would stand for much that hasn't changed.
void update_levels_above(texture_face face, placed_image part) {
  // Taken before the loop changes part.level. Otherwise the walk stops at the first level that the
  // application gave, as those after it no longer derive from this part.
  const bool replace_all = part.level == 0 && face.texture.mipmap_auto;
  while (is_filled(face, ++part.level) && (replace_all || !is_given(face, part.level))) {
    if (part.pixels.view.width == 1 && part.pixels.view.height == 1) return;
    part.x /= 2;
    part.y /= 2;
    if (!part.pixels.take(downscale_2x(part.pixels.view)) || !store_part(face, part)) return;
  }
}

}  // namespace

std::optional<level_size> given_size_of(const texture_object& texture, int level) {
  const texture_level& record = texture.levels[level];
  if (record.filled_faces != 0) return level_size{record.width, record.height};

  // glGenerateMipmap makes levels that have no record.
  const texture_level& base = texture.levels[0];
  // A 256x64 base gives 32x8 for level 3.
  if (base.filled_faces != 0) return level_size{base.width, base.height}.halved(level);
  return std::nullopt;
}

bool holds_level(texture_face face, int level, level_size allocated, pixel_encoding encoding) {
  return is_filled(face, level) && matches(face.texture.levels[level], allocated, encoding);
}

void record_level(texture_face face, const level_image& image, bool from_application) {
  const image_view& pixels = image.pixels;
  texture_level& record = face.texture.levels[image.level];
  // A new size or encoding also clears the face bits, so the other faces of a cube map count as
  // missing until they are stored again.
  if (!matches(record, image.allocated, pixels.encoding)) {
    record = {0, 0, image.allocated.width, image.allocated.height, pixels.encoding.format, pixels.encoding.type};
  }
  record.width = image.given.width;
  record.height = image.given.height;
  record.filled_faces |= bit_of(face);
  record.given_faces = from_application ? record.given_faces | bit_of(face) : record.given_faces & ~bit_of(face);
  if (image.level != 0) return;

  // Must precede replace_copy, which lays out the copy by the texture's size.
  set_base_size(face.texture, pixels.width, pixels.height, image.allocated.width, image.allocated.height);
  face.texture.compressed = false;
  replace_copy(face, pixels);
}

void store_level(texture_face face, const level_image& image, bool from_application) {
  gles_tex_image(gles_target_of(face.target), image.level, image.allocated.width, image.allocated.height, image.pixels);
  record_level(face, image, from_application);
}

void generate_levels_below(texture_face face, level_image image) {
  // Compares the size that level 0 would get: with a limit of 4096, level 2 may be 1024 wide, but
  // not 2048.
  if (std::max(image.allocated.width, image.allocated.height) > hardware_caps.max_texture_size >> image.level) return;
  working_image pixels{image.pixels};
  while (image.level > 0 && pixels.take(upscale_2x(pixels.view))) {
    image = {image.level - 1, image.given.doubled(), image.allocated.doubled(), pixels.view};
    store_level(face, image, false);
  }
}

void generate_levels_above(texture_face face, level_image image, bool replace_all) {
  working_image pixels{image.pixels};
  while (image.allocated != level_size{1, 1} && image.level + 1 < texture_level_capacity) {
    if (!pixels.take(downscale_2x(pixels.view))) return;
    image = {image.level + 1, image.given.halved(), image.allocated.halved(), pixels.view};
    // A level that stays doesn't end the walk: the next is still halved from the generated pixels,
    // not from the application's.
    const bool stays = !replace_all && is_given(face, image.level) &&
                       holds_level(face, image.level, image.allocated, pixels.view.encoding);
    if (!stays) store_level(face, image, false);
  }
}

void store_sub_image(texture_face face, int level, int x, int y, const image_view& pixels) {
  placed_image part{level, x, y, {pixels}};
  if (!store_part(face, part)) return;
  if (level == face.texture.base_level) update_levels_below(face, {level, x, y, {part.pixels.view}});
  update_levels_above(face, std::move(part));
}

}  // namespace tarno
