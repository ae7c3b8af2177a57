/*
 * Carries an image or a sub-image from the caller's pixels into GLES and keeps the texture's
 * record in step with it. An upload is checked, perhaps dropped, converted, shrunk and given an
 * allocated size, and only then is the binding realized and the level stored with the mipmaps it
 * calls for. Level 0 leaves behind the shrink, the allocated size and the encodings, which later
 * levels of its chain and sub-images read back, so these records must match what GLES was given.
 */
#include "textures/texture_upload.h"

#include <cstdio>
#include <utility>

#include "textures/framebuffer_channels.h"
#include "textures/framebuffers.h"
#include "textures/gles_texture.h"
#include "textures/rescale.h"
#include "textures/texture_dump.h"
#include "textures/texture_levels.h"
#include "textures/texture_parameters.h"
#include "textures/texture_queries.h"
#include "textures/texture_swizzle.h"

namespace tarno {
namespace {

// Whether a texture can be larger than the device's advertised limit is for GLES to say, up to this size at level 0.
constexpr int largest_side = 1 << (texture_level_capacity - 1);

constexpr int shrink_mode_nearest = 1;

bool is_empty(const image_view& pixels) { return pixels.width == 0 || pixels.height == 0; }

// Whether nothing is left of a level after shrinking, so that the level before it is the last.
bool shrinks_away(level_size size, int shrink) { return std::max(size.width, size.height) >> shrink == 0; }

// Whether a level has the size that level 0 leads to, and so must be shrunk and padded as level 0 was.
bool continues_chain(const texture_object& texture, int level, level_size given) {
  // The size must match exactly: with 256x64 on record for level 0, level 2 continues the chain
  // only when given as 64x16. While no face of level 0 is filled there is no chain.
  const texture_level& base = texture.levels[0];
  return level > 0 && base.filled_faces != 0 && level_size{base.width, base.height}.halved(level) == given;
}

// Under every ZURUZ_MIPMAP mode but the default, levels above 0 are the layer's to make or to do without.
bool mode_drops_levels(const texture_object& texture) {
  const int mode = configuration.mipmap;
  // In the modes not named here the texture decides: store_with_mipmaps sets mipmap_need at the
  // first level above 0 that it stores, and from then on such levels are dropped.
  return mode == mipmap_forced || mode == mipmap_ignored || (mode != mipmap_default && texture.mipmap_need);
}

bool drops_level(const texture_object& texture, int level, level_size given) {
  // Level 0 always stays, since the others are derived from it. A level outside the chain is
  // judged by the mode alone; one inside it also goes when the texture has a limited size.
  if (level == 0) return false;
  if (!continues_chain(texture, level, given)) return mode_drops_levels(texture);
  if (has_limited_size(texture)) return true;

  // A mipmap filter that came after level 0 has had no levels made for it.
  const bool guessed = configuration.mipmap == mipmap_guessed || configuration.mipmap == mipmap_square_only;
  // An empty record means that the layer made no such level, so in the two guessing modes the
  // application's own image is let in.
  return mode_drops_levels(texture) && !(guessed && texture.levels[level].filled_faces == 0);
}

// A device with limited support takes any size, but then it neither mipmaps nor repeats.
bool can_keep_size(const texture_object& texture, GLenum target) {
  // These two returns cover textures that get by with a single level, whatever their filters say.
  // For the rest, one mipmap filter or one repeating wrap is enough to refuse; a wrap of 0 passes
  // as clamping.
  if (target == GL_TEXTURE_RECTANGLE_ARB || configuration.mipmap == mipmap_ignored) return true;
  if (texture.base_level <= 0 && texture.max_level == 0) return true;
  const auto may_clamp = [](GLenum wrap) { return wrap == 0 || is_clamping_wrap(wrap); };
  return !current_state->mipmap_filter_requested && !on_gles1() && !texture.mipmap_auto && may_clamp(texture.wrap_s) &&
         may_clamp(texture.wrap_t) && !is_mipmap_filter(texture.min_filter) && !is_mipmap_filter(texture.mag_filter);
}

// Expects the view after shrinking, because its sides become the allocation. With limited support
// only level 0 can keep its size; otherwise each side goes through npot by itself.
level_size allocated_size(texture_face face, int level, const image_view& pixels) {
  const bool keeps = hardware_caps.npot == npot_full ||
                     (hardware_caps.npot == npot_limited && level == 0 && can_keep_size(face.texture, face.target));
  return keeps ? level_size{pixels.width, pixels.height} : level_size{npot(pixels.width), npot(pixels.height)};
}

// A shrink of 0 leaves the pixels uncopied. Nearest sampling serves only a single halving of real
// pixels with both sides above 1; everything else, also a view without pixels, goes through
// downscale_by_levels. False means that there was no result, and no error is recorded here.
bool shrink_image(working_image& pixels, int shrink) {
  if (shrink == 0) return true;
  const image_view& view = pixels.view;
  const bool nearest = configuration.shrink == shrink_mode_nearest && shrink == 1 && view.pixels &&
                       std::min(view.width, view.height) > 1;
  return pixels.take(nearest ? resize_nearest(view, 0.5F) : downscale_by_levels(view, shrink));
}

void dump_if_asked(const texture_object& texture, const image_view& pixels) {
  if (configuration.tex_dump && pixels.pixels) dump_texture_ppm(pixels, texture.name, *current_state);
}

// Both encodings are kept because sub_image_encodings needs them: a later sub-image has to pass
// through the same first encoding before it reaches the stored one.
void record_encodings(texture_object& texture, const upload_encodings& encodings) {
  texture.inform = encodings.first.format;
  texture.intype = encodings.first.type;
  texture.format = encodings.stored.format;
  texture.type = encodings.stored.type;
}

// Whether the layer is to make mipmaps. GLES 1.1 is told to make its own.
bool settle_mipmap_generation(texture_face face) {
  // Sends parameters to whatever GLES has bound, so the texture must be realized before this runs.
  texture_object& texture = face.texture;
  if (face.target == GL_TEXTURE_RECTANGLE_ARB) return false;
  if (texture.mipmap_auto || (texture.mipmap_need && configuration.mipmap != mipmap_ignored)) {
    const GLenum gles_target = is_cube_face(face.target) ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D;
    if (on_gles1()) gles_tex_parameter(gles_target, GL_GENERATE_MIPMAP, GL_TRUE);
    return !on_gles1();
  }
  // With mipmap_need set, this point is reached only under mipmap_ignored. The exchange clears the
  // flag, so the application's own filters are sent back to GLES once and not at every upload.
  if (!is_cube_face(face.target) && std::exchange(texture.mipmap_need, false)) {
    gles_tex_parameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(texture.min_filter));
    gles_tex_parameter(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(texture.mag_filter));
    texture.gles_min_filter = texture.min_filter;
  }
  return false;
}

bool wants_levels_above(texture_face face, const level_image& image, bool generate) {
  const texture_object& texture = face.texture;
  if (has_limited_size(texture)) return false;
  // A maximum level of 0 normally asks for nothing above the image, unless the base level lies
  // elsewhere and mipmaps are needed.
  if (image.level == 0) {
    return texture.max_level == 0 ? texture.base_level != 0 && (texture.mipmap_need || generate) : generate;
  }
  if (image.level == texture.max_level || (image.level == texture.base_level && generate)) return true;

  // The application may stop short of one pixel and say so only afterwards, when the pixels are gone.
  return continues_chain(texture, image.level, image.given) &&
         !holds_level(face, image.level + 1, image.allocated.halved(), image.pixels.encoding);
}

void store_with_mipmaps(texture_face face, const level_image& image) {
  texture_object& texture = face.texture;
  // Both adjustments come before settle_mipmap_generation, which reads the two flags to decide who
  // makes the levels.
  if (image.level > 0 && configuration.mipmap != mipmap_default) texture.mipmap_need = true;
  if (configuration.mipmap == mipmap_square_only && image.allocated.width != image.allocated.height) {
    texture.mipmap_auto = false;
  }
  const bool generate = settle_mipmap_generation(face);
  // Taken before the new level is stored, so that fit_parameters_to_image can tell how the texture
  // stood before this image.
  const bool was_limited = has_limited_size(texture);

  store_level(face, image, true);
  if (image.level == texture.base_level) generate_levels_below(face, image);
  if (image.level == 0) fit_parameters_to_image(texture, face.target, was_limited);
  if (wants_levels_above(face, image, generate)) {
    generate_levels_above(face, image, texture.mipmap_auto && image.level == 0);
  }
}

// GL_GENERATE_MIPMAP that came after the image takes effect with the next change, which needs levels to go into.
void allocate_automatic_levels(texture_face face) {
  const texture_object& texture = face.texture;
  if (!texture.mipmap_auto || on_gles1() || texture.max_level == 0 || has_limited_size(texture)) return;
  if (face.target == GL_TEXTURE_RECTANGLE_ARB) return;
  const level_size allocated{texture.nwidth, texture.nheight};
  // The view has no pixels, so the levels are made from a size and an encoding alone. If level 1
  // is already held with that size and encoding, nothing is done. Level 0 must have a given size,
  // which check_tex_sub_image has made sure of.
  const image_view size{nullptr, texture.width, texture.height, {texture.format, texture.type}};
  if (holds_level(face, 1, allocated.halved(), size.encoding)) return;
  generate_levels_above(face, {0, *given_size_of(texture, 0), allocated, size}, true);
}

upload_encodings sub_image_encodings(const texture_object& texture, int level) {
  // The level's own encoding comes first, as it can differ from the texture's; an unfilled level
  // falls back on the latter.
  const texture_level& record = texture.levels[level];
  const pixel_encoding stored = record.filled_faces != 0 ? pixel_encoding{record.format, record.type}
                                                         : pixel_encoding{texture.format, texture.type};
  return sub_image_encodings_of(texture.given_format, {texture.inform, texture.intype}, stored);
}

// An S3TC image changes by whole blocks, or up to its edges, which may be at any size.
bool covers_whole_blocks(int x, int y, int width, int height, level_size size) {
  constexpr int block_side = 4;
  const auto fits = [](int offset, int length, int side) {
    // In a level 10 wide, an offset of 8 with a length of 2 fits because it ends at the edge,
    // while an offset of 4 with a length of 2 ends inside a block. An offset of 2 never fits.
    return offset % block_side == 0 && (length % block_side == 0 || offset + length == side);
  };
  return fits(x, width, size.width) && fits(y, height, size.height);
}

// Only prints; the GL error is set by tex_sub_image when the check fails.
void report_sub_image_error(pixel_encoding /*from*/, pixel_encoding /*to*/) {
  std::puts("ZURUZ: Error in pixel_convert while glTexSubImage2D");
}

}  // namespace

bool check_tex_image(GLenum target, int level, int width, int height) {
  if (!is_image_target(target)) return fail(GL_INVALID_ENUM, false);
  // The level is confined before the next line shifts by it. Each level halves the limit, and
  // sides of 0 pass.
  if (std::min({level, width, height}) < 0 || level >= texture_level_capacity) return fail(GL_INVALID_VALUE, false);
  if (std::max(width, height) > largest_side >> level) return fail(GL_INVALID_VALUE, false);
  return true;
}

bool check_tex_sub_image(GLenum target, int level, int x, int y, int width, int height) {
  if (!check_tex_image(target, level, width, height)) return false;
  // An empty change succeeds before the texture is looked up, so it needs neither a texture nor an
  // image at that level.
  if (width == 0 || height == 0) return true;
  const texture_object* texture = find_bound_texture(target);
  if (texture == nullptr) {
    std::printf("ZURUZ: No texture bound on unit %d for itarget=%d for TexSubImage\n", current_state->active_texture,
                slot_of_target(target));
    return fail(GL_NO_ERROR, false);
  }
  // A level that the queries don't report has no image to change.
  const std::optional<level_size> size = given_size_of(*texture, level);
  if (!size || !is_level_reported(*texture, level)) return fail(GL_INVALID_OPERATION, false);
  // Subtracting from the level's size keeps a huge offset from overflowing, as x + width could. It
  // also guarantees the offsets that covers_whole_blocks works with.
  if (x < 0 || y < 0 || x > size->width - width || y > size->height - height) return fail(GL_INVALID_VALUE, false);
  if (s3tc_format_of(*texture) != 0 && !covers_whole_blocks(x, y, width, height, *size)) {
    return fail(GL_INVALID_OPERATION, false);
  }
  return true;
}

bool tex_image(GLenum target, int level, GLenum internal_format, const image_view& source) {
  if (!check_tex_image(target, level, source.width, source.height)) return false;
  set_error(GL_NO_ERROR);
  if (find_bound_texture(target) == nullptr) {
    std::printf("ZURUZ: No texture bound on unit %d for itarget=%d\n", current_state->active_texture,
                slot_of_target(target));
  }
  texture_object& texture = bound_texture_of(target);
  const texture_face face{texture, target};
  const level_size given{source.width, source.height};
  // Must be read before the records change below. A level in the chain takes over the shrink of
  // level 0; any other gets its own from the configuration.
  const bool in_chain = continues_chain(texture, level, given);
  const int shrink = in_chain ? texture.shrink : shrink_level(configuration.shrink, given.width, given.height, level);
  // These uploads end without an error and without touching the record.
  if (is_empty(source) || drops_level(texture, level, given) || shrinks_away(given, shrink)) return false;

  gles_internal_format internal = internal_format_to_gles(internal_format, source.encoding);
  internal.format_class = class_for_rendering(texture, internal.format_class);
  const upload_encodings encodings = upload_encodings_of(source, internal_format, internal);
  working_image pixels{source};
  // Conversion comes before shrinking. swizzle_texture records its own error, shrink_image
  // doesn't, hence the fail on the next line.
  if (!swizzle_texture(pixels, encodings)) return false;
  if (!shrink_image(pixels, shrink)) return fail(GL_OUT_OF_MEMORY, false);
  dump_if_asked(texture, pixels.view);

  // Other levels must not overwrite what describes the texture as a whole, or later sub-images
  // would be converted by the wrong encodings.
  if (level == 0 || level == texture.base_level || !texture.valid) {
    record_encodings(texture, encodings);
    texture.has_alpha = format_has_alpha(source.encoding.format);
    texture.fpe_format = fpe_format_of(internal_format);
    texture.internal_format = internal.internal_format;
    texture.upload_format = internal.format_class;
    texture.given_format = internal_format;
    texture.shrink = shrink;
  }

  // Halving the allocation of level 0 keeps the chain complete for GLES. If 129x129 was allocated
  // as 256x256, level 1 comes as 64x64 but must be allocated as 128x128, which its own size
  // wouldn't lead to.
  const level_size allocated =
      in_chain ? level_size{texture.nwidth, texture.nheight}.halved(level) : allocated_size(face, level, pixels.view);
  realize_bound_texture(current_state->active_texture, target);
  hand_error_to_gles();
  store_with_mipmaps(face, {level, given, allocated, pixels.view});
  if (texture.was_attached) fbo_follow_level(current_state->draw_framebuffer);
  return true;
}

texture_object& record_direct_image(GLenum target, int level, int width, int height, GLenum format) {
  texture_object& texture = bound_texture_of(target);
  const bool was_limited = has_limited_size(texture);
  const level_size size{width, height};
  const pixel_encoding encoding{format, GL_UNSIGNED_BYTE};
  // The pixels reach GLES unconverted and unshrunk, so both encodings are the same and the shrink
  // is 0; later sub-images then keep their offsets.
  record_encodings(texture, {encoding, encoding});
  texture.fpe_format = fpe_format_of(format);
  texture.shrink = 0;
  record_level({texture, target}, {level, size, size, {nullptr, width, height, encoding}}, true);
  texture.copy.clear();
  realize_bound_texture(current_state->active_texture, target);
  fit_parameters_to_image(texture, target, was_limited);
  return texture;
}

void tex_sub_image(GLenum target, int level, int x, int y, const image_view& source) {
  if (!check_tex_sub_image(target, level, x, y, source.width, source.height)) return;
  set_error(GL_NO_ERROR);
  if (is_empty(source) || !source.pixels) return;

  texture_object& texture = bound_texture_of(target);
  const upload_encodings encodings = sub_image_encodings(texture, level);
  // Tested before anything is changed, so an impossible conversion leaves the texture as it was.
  if (!upload_convertible(source.encoding, encodings, report_sub_image_error)) return set_error(GL_INVALID_ENUM);
  if (level > 0) {
    if (mode_drops_levels(texture) || has_limited_size(texture)) return;
    if (configuration.mipmap != mipmap_default) texture.mipmap_need = true;
  }
  const int shrink = texture.shrink;
  // With a shrink, a strip one pixel wide or high is left out without an error.
  if (shrink > 0 && std::min(source.width, source.height) == 1) return;
  if (shrinks_away(*given_size_of(texture, level), shrink)) return;

  working_image pixels{source};
  if (!convert_upload(pixels, encodings) || (shrink > 0 && !pixels.take(downscale_by_levels(pixels.view, shrink)))) {
    return set_error(GL_OUT_OF_MEMORY);
  }
  dump_if_asked(texture, pixels.view);

  const texture_face face{texture, target};
  realize_bound_texture(current_state->active_texture, target);
  hand_error_to_gles();
  // The levels have to exist before the change is stored, so that it can reach them too.
  if (level == 0) allocate_automatic_levels(face);
  // Offsets shrink along with the pixels: at a shrink of 1, an x of 10 becomes 5.
  store_sub_image(face, level, x >> shrink, y >> shrink, pixels.view);
}

}  // namespace tarno
