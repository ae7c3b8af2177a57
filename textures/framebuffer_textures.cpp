// Attaching textures to framebuffers, where GLES 2.0 takes only level 0 of a colour texture.
#include <bit>
#include <cstdio>

#include "backend/gles_slot.h"
#include "core/gles_names.h"
#include "geometry/recording.h"
#include "textures/framebuffer_channels.h"
#include "textures/framebuffers.h"
#include "textures/gles_texture.h"
#include "textures/image_texture.h"
#include "textures/renderbuffers.h"
#include "textures/texture_format.h"
#include "textures/texture_levels.h"
#include "textures/texture_parameters.h"
#include "textures/texture_queries.h"

namespace tarno {
namespace {

// That of a texture of GLES's largest size.
int largest_level() {
  return std::bit_width(static_cast<unsigned>(std::max(gles_integer(GL_MAX_TEXTURE_SIZE), 1))) - 1;
}

// Level 0 gets the size that the application gave it, in an allocation of this one. All contents are lost.
void reallocate(texture_object& texture, level_size given, level_size allocated) {
  const bool was_limited = has_limited_size(texture);
  texture.shrink = 0;
  texture.levels = {};
  const scoped_gles_texture bound(texture.gles_name);
  const image_view size{nullptr, given.width, given.height, {texture.format, texture.type}};
  store_level({texture, GL_TEXTURE_2D}, {0, given, allocated, size}, true);
  fit_parameters_to_image(texture, GL_TEXTURE_2D, was_limited);
}

// A framebuffer has the size of its textures in GLES, which must therefore be the one that the application gave.
void adapt_for_rendering(texture_object& texture) {
  const std::optional<level_size> given = given_size_of(texture, 0);
  if (!given || slot_of_target(texture.target) == slot_cube_map) return;
  const bool shrunk = texture.shrink != 0;
  if (shrunk || (texture.npot_adjust && hardware_caps.npot == npot_limited && !configuration.pot_framebuffer)) {
    std::printf("ZURUZ: %s texture for FBO\n", shrunk ? "unshrinking shrinked" : "going back to npot size pot'ed");
    reallocate(texture, *given, {allocated_side(given->width), allocated_side(given->height)});
  }
  const level_size rounded{npot(texture.nwidth), npot(texture.nheight)};
  if (configuration.pot_framebuffer && rounded != level_size{texture.nwidth, texture.nheight}) {
    std::puts("ZURUZ: Resize to POT dimension texture for FBO");
    reallocate(texture, *given, rounded);
  }
}

// GLES renders into no luminance or alpha texture, so such a texture is held as RGBA from now on, with the images of
// all its levels. They are drawn into textures of their own while GLES still has them all in one format, and come back
// from there. GLES can't sample a texture without level 0: such a one keeps only the sizes of its levels.
void hold_for_rendering(texture_object& texture) {
  if (!is_held_for_rendering(texture)) return;
  std::vector<int> levels;
  for (int level = 0; level < texture_level_capacity; ++level) {
    if (holds_in_gles(texture, level) && !is_renderable_in_gles(texture.levels[level].format)) levels.push_back(level);
  }
  if (is_renderable_in_gles(texture.format) && levels.empty()) return;
  texture.format = GL_RGBA;
  texture.type = GL_UNSIGNED_BYTE;

  const bool can_sample = holds_in_gles(texture, 0);
  const level_size allocated{texture.levels[0].nwidth, texture.levels[0].nheight};
  std::vector<GLuint> copies;
  for (const int level : levels) {
    const texture_level& record = texture.levels[level];
    copies.push_back(create_rgba_texture(record.nwidth, record.nheight));
    if (can_sample) copy_gles_texture_level(texture.gles_name, allocated.width, allocated.height, level, copies.back());
  }
  const scoped_gles_texture bound(texture.gles_name);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const int level = levels[i];
    const texture_level record = texture.levels[level];
    copy_into_bound_level(copies[i], level, record.nwidth, record.nheight);
    delete_gles_texture(copies[i]);
    const image_view held{nullptr, texture.width, texture.height, rgba8};
    record_level({texture, GL_TEXTURE_2D},
                 {level, {record.width, record.height}, {record.nwidth, record.nheight}, held},
                 (record.given_faces & 1U) != 0);
  }
}

// Desktop GL draws into a level that the texture has, and into one above the base only while it has all its levels.
bool can_draw_into(const texture_object& texture, int level) {
  const bool has_image = has_level(texture, level) && texture.levels[level].width > 0;
  return has_image && (level <= std::max(texture.base_level, 0) || is_mipmap_complete(texture));
}

// What a name and a level come to in GLES.
struct attached_image {
  GLuint gles_name = 0;
  int width = 0;  // as allocated
  int height = 0;
  std::optional<fbo_attachment> record{};
};

attached_image level_zero_of(const texture_object& texture) {
  return {texture.gles_name, texture.nwidth, texture.nheight,
          fbo_attachment{texture.name, texture.width, texture.height}};
}

// Made ready to be drawn into, which it stays.
attached_image level_zero_of(GLuint name) {
  if (name == 0) return {};
  const auto found = current_state->texture_map.find(name);
  if (found == current_state->texture_map.end()) {
    std::fprintf(stderr, "ZURUZ: texture for FBO not found, name=%u\n", name);
    return {name};
  }
  texture_object& texture = found->second;
  texture.was_attached = true;
  texture.copy = std::vector<GLubyte>{};
  adapt_for_rendering(texture);
  hold_for_rendering(texture);
  return level_zero_of(texture);
}

attached_image scratch_level_of(const attached_image& base, int level) {
  framebuffer_state& state = *current_state;
  const int width = side_at(base.width, level);
  const int height = side_at(base.height, level);
  if (state.fbo_scratch_texture == 0) {
    state.fbo_scratch_texture = create_rgba_texture(width, height);
  } else if (width != state.fbo_scratch_width || height != state.fbo_scratch_height) {
    const scoped_gles_texture bound(state.fbo_scratch_texture);
    gles_tex_image(GL_TEXTURE_2D, 0, width, height, {});
  }
  state.fbo_scratch_width = width;
  state.fbo_scratch_height = height;
  return {state.fbo_scratch_texture, width, height, fbo_attachment{0, width, height}};
}

attached_image empty_stand_in() { return {empty_gles_texture(), 0, 0, fbo_attachment{}}; }

// GLES attaches only level 0 of a texture: the scratch texture stands in for a level above it, and a texture without
// an image where desktop GL can't draw into the level. A texture without level 0 is that, and takes its image when it
// comes.
attached_image image_of(const texture_object& texture, const attached_image& base, int level) {
  const bool drawable = can_draw_into(texture, level);
  attached_image image = level == 0 && (drawable || !holds_in_gles(texture, 0)) ? base
                         : drawable                                             ? scratch_level_of(base, level)
                                                                                : empty_stand_in();
  image.record->source = texture.name;
  image.record->level = level;
  image.record->gles_texture = image.gles_name;
  return image;
}

// GLES has no depth textures: a renderbuffer of the same size takes the depths.
void attach_depth_stand_in(GLuint framebuffer, const attached_image& image) {
  const GLuint stand_in = image.gles_name == 0
                              ? 0
                              : gles_renderbuffer_storage(0, GL_DEPTH_COMPONENT16, renderbuffer_side(image.width),
                                                          renderbuffer_side(image.height));
  hand_error_to_gles();
  gles_attach_renderbuffer(GL_DEPTH_ATTACHMENT, stand_in);
  fbo_delete_depth_stand_in(framebuffer);
  if (stand_in != 0) current_state->depth_stand_ins[framebuffer] = stand_in;
}

// GLES makes every level from level 0. Desktop GL makes those above the base, which the texture has from now on.
void record_generated_levels(texture_object& texture) {
  if (!holds_in_gles(texture, 0) || has_limited_size(texture)) return;
  const texture_level base = texture.levels[0];
  const level_size given{base.width, base.height};
  const level_size allocated{base.nwidth, base.nheight};
  const image_view size{nullptr, 0, 0, {base.format, base.type}};
  for (int level = 1; level < texture_level_capacity && allocated.halved(level - 1) != level_size{1, 1}; ++level) {
    if (level <= texture.base_level) continue;
    record_level({texture, GL_TEXTURE_2D}, {level, given.halved(level), allocated.halved(level), size}, true);
  }
}

void attach_image(GLuint framebuffer, GLenum attachment, const attached_image& image) {
  static constinit gles_slot<decltype(glFramebufferTexture2D)> gles{"glFramebufferTexture2D", silent};
  forward_to(gles, GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, image.gles_name, 0);
  if (attachment != GL_COLOR_ATTACHMENT0 || framebuffer == 0) return;
  if (image.record) {
    fbo_set_attachment(framebuffer, *image.record);
  } else {
    fbo_remove_attachment(framebuffer);
  }
}

}  // namespace

void fbo_follow_level(GLuint framebuffer) {
  const std::optional<fbo_attachment> record = fbo_find_attachment(framebuffer);
  if (framebuffer == 0 || !record || record->source == 0) return;
  const auto found = current_state->texture_map.find(record->source);
  if (found == current_state->texture_map.end()) return;
  const texture_object& texture = found->second;
  const attached_image image = image_of(texture, level_zero_of(texture), record->level);
  if (image.gles_name == record->gles_texture) return;
  gles_attach_color_texture(image.gles_name);
  fbo_set_attachment(framebuffer, *image.record);
}

}  // namespace tarno

using namespace tarno;

extern "C" void glFramebufferTexture2D(GLenum target, GLenum attachment, GLenum /*textarget*/, GLuint texture,
                                       GLint level) {
  flush_drawing();
  const bool further_color = attachment >= GL_COLOR_ATTACHMENT1 && attachment <= GL_COLOR_ATTACHMENT9;
  if (further_color || !is_framebuffer_target(target)) return set_error(GL_INVALID_ENUM);
  if (texture == 0) level = 0;
  if (level < 0 || level > largest_level()) return set_error(GL_INVALID_VALUE);

  if (attachment == GL_COLOR_ATTACHMENT0) settle_drawn_channels(framebuffer_of_target(target));
  const attached_image base = level_zero_of(texture);
  if (attachment == GL_DEPTH_ATTACHMENT && level != 0) return set_error(GL_NO_ERROR);
  fbo_target_bind(target);
  if (attachment == GL_DEPTH_ATTACHMENT) {
    attach_depth_stand_in(framebuffer_of_target(target), base);
  } else {
    const auto found = current_state->texture_map.find(texture);
    const bool known = texture != 0 && found != current_state->texture_map.end();
    attach_image(framebuffer_of_target(target), attachment, known ? image_of(found->second, base, level) : base);
  }
  fbo_target_restore(target);
}

extern "C" void glFramebufferTexture(GLenum target, GLenum attachment, GLuint texture, GLint level) {
  glFramebufferTexture2D(target, attachment, GL_TEXTURE_2D, texture, level);
}

extern "C" void glFramebufferTexture1D(GLenum target, GLenum attachment, GLenum /*textarget*/, GLuint texture,
                                       GLint level) {
  glFramebufferTexture(target, attachment, texture, level);
}

extern "C" void glFramebufferTexture3D(GLenum target, GLenum attachment, GLenum /*textarget*/, GLuint texture,
                                       GLint level, GLint /*zoffset*/) {
  glFramebufferTexture(target, attachment, texture, level);
}

namespace tarno {
namespace {

// The attachment points that a layer can go to; the further colour attachments are not there.
constexpr bool takes_a_layer(GLenum attachment) {
  return attachment == GL_COLOR_ATTACHMENT0 || attachment == GL_DEPTH_ATTACHMENT ||
         attachment == GL_STENCIL_ATTACHMENT || attachment == GL_DEPTH_STENCIL_ATTACHMENT;
}

// Only a 3D texture has layers here, kept as slices of GLES's largest 2D size.
GLenum check_layer(GLenum attachment, GLuint texture, GLint level, GLint layer) {
  if (!takes_a_layer(attachment)) return GL_INVALID_ENUM;
  const auto found = current_state->texture_map.find(texture);
  if (found == current_state->texture_map.end() || found->second.target != GL_TEXTURE_3D) return GL_INVALID_OPERATION;
  if (layer < 0 || layer >= gles_integer(GL_MAX_TEXTURE_SIZE) || level < 0 || level > largest_level()) {
    return GL_INVALID_VALUE;
  }
  return GL_NO_ERROR;
}

// GLES has the first slice alone. Another one stands in as a level above 0 does: what is drawn there is lost.
void attach_other_slice(GLenum target, GLenum attachment, GLuint texture, GLint level) {
  const attached_image base = level_zero_of(texture);
  if (attachment == GL_DEPTH_ATTACHMENT) return set_error(GL_NO_ERROR);
  fbo_target_bind(target);
  attach_image(framebuffer_of_target(target), attachment, scratch_level_of(base, level));
  fbo_target_restore(target);
}

}  // namespace
}  // namespace tarno

extern "C" void glFramebufferTextureLayer(GLenum target, GLenum attachment, GLuint texture, GLint level, GLint layer) {
  if (texture == 0 || !is_framebuffer_target(target)) {
    return glFramebufferTexture2D(target, attachment, GL_TEXTURE_2D, texture, level);
  }
  flush_drawing();
  if (const GLenum refusal = check_layer(attachment, texture, level, layer); refusal != GL_NO_ERROR) {
    return set_error(refusal);
  }
  if (layer == 0) return glFramebufferTexture2D(target, attachment, GL_TEXTURE_3D, texture, level);
  attach_other_slice(target, attachment, texture, level);
}

extern "C" void glGenerateMipmap(GLenum target) {
  flush_drawing();
  hand_error_to_gles();
  if (configuration.mipmap == mipmap_ignored) return;
  texture_object* texture = find_bound_texture(target);
  const GLuint framebuffer = current_state->draw_framebuffer;
  const std::optional<fbo_attachment> drawn = fbo_find_attachment(framebuffer);
  if (texture != nullptr && texture->name != 0 && drawn && drawn->texture == texture->name) {
    settle_drawn_channels(framebuffer);  // the levels have the texture's own channels
  }
  static constinit gles_slot<decltype(glGenerateMipmap)> gles{"glGenerateMipmap", silent};
  realize_bound_texture(current_state->active_texture, target);
  bound_texture_of(target).mipmaps_generated = true;
  gles(gles_target_of(target));
  if (texture != nullptr && is_flat_target(target)) record_generated_levels(*texture);
}
