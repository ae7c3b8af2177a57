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

// Level 0 gets the size that the application gave it, in an allocation of this one. All contents are lost.
void reallocate(texture_object& texture, level_size allocated) {
  const level_size given = *given_size_of(texture, 0);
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
    reallocate(texture, {allocated_side(given->width), allocated_side(given->height)});
  }
  const level_size rounded{npot(texture.nwidth), npot(texture.nheight)};
  if (configuration.pot_framebuffer && rounded != level_size{texture.nwidth, texture.nheight}) {
    std::puts("ZURUZ: Resize to POT dimension texture for FBO");
    reallocate(texture, rounded);
  }
}

// GLES renders into no luminance or alpha texture, so such a texture is held as RGBA from now on, with its image.
void hold_for_rendering(texture_object& texture) {
  const bool renderable =
      texture.format != GL_LUMINANCE && texture.format != GL_ALPHA && texture.format != GL_LUMINANCE_ALPHA;
  if (renderable || !has_reduced_channels(base_format_of(texture.given_format))) return;
  const level_size allocated{texture.nwidth, texture.nheight};
  const GLuint copy = create_rgba_texture(allocated.width, allocated.height);
  copy_gles_texture(texture.gles_name, copy, allocated.width, allocated.height);  // sampled as RGBA already
  texture.format = GL_RGBA;
  texture.type = GL_UNSIGNED_BYTE;
  reallocate(texture, allocated);
  copy_gles_texture(copy, texture.gles_name, allocated.width, allocated.height);
  delete_gles_texture(copy);
}

// What a name and a level come to in GLES.
struct attached_image {
  GLuint gles_name = 0;
  int width = 0;  // as allocated
  int height = 0;
  std::optional<fbo_attachment> record{};
};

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
  return {texture.gles_name, texture.nwidth, texture.nheight, fbo_attachment{name, texture.width, texture.height}};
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
}  // namespace tarno

using namespace tarno;

extern "C" void glFramebufferTexture2D(GLenum target, GLenum attachment, GLenum /*textarget*/, GLuint texture,
                                       GLint level) {
  flush_drawing();
  const bool further_color = attachment >= GL_COLOR_ATTACHMENT1 && attachment <= GL_COLOR_ATTACHMENT9;
  if (further_color || !is_framebuffer_target(target)) return set_error(GL_INVALID_ENUM);
  if (texture == 0) level = 0;
  if (level < 0) return set_error(GL_INVALID_VALUE);

  if (attachment == GL_COLOR_ATTACHMENT0) settle_drawn_channels(framebuffer_of_target(target));
  const attached_image base = level_zero_of(texture);
  if (attachment == GL_DEPTH_ATTACHMENT && level != 0) return set_error(GL_NO_ERROR);
  fbo_target_bind(target);
  if (attachment == GL_DEPTH_ATTACHMENT) {
    attach_depth_stand_in(framebuffer_of_target(target), base);
  } else {
    attach_image(framebuffer_of_target(target), attachment, level == 0 ? base : scratch_level_of(base, level));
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
  const GLint side = gles_integer(GL_MAX_TEXTURE_SIZE);
  const auto levels = static_cast<GLint>(std::bit_width(static_cast<unsigned>(std::max(side, 1))));
  if (layer < 0 || layer >= side || level < 0 || level >= levels) return GL_INVALID_VALUE;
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
  static constinit gles_slot<decltype(glGenerateMipmap)> gles{"glGenerateMipmap", silent};
  realize_bound_texture(current_state->active_texture, target);
  bound_texture_of(target).mipmaps_generated = true;
  gles(gles_target_of(target));
}
