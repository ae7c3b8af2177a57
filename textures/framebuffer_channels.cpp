/*
 * Makes RGBA storage behave like the luminance, alpha and intensity formats that GLES 2.0 can't
 * render to. attached_color_base finds the format the application believes in, and sampled_mapping
 * or read_mapping picks the matrix and offset that restore its channels. map_pixels applies a
 * mapping to bytes in memory, while settle_drawn_channels and copy_gles_texture apply one by
 * drawing. The drawing functions bind a framebuffer of their own choice and end with fbo_rebind,
 * so the layer's binding comes back.
 */
#include "textures/framebuffer_channels.h"

#include <algorithm>
#include <cmath>

#include "backend/gles_slot.h"
#include "textures/framebuffers.h"
#include "textures/image_texture.h"
#include "textures/texture_format.h"
#include "textures/texture_objects.h"

namespace tarno {
namespace {

constexpr int red = 0;
constexpr int alpha = 3;

// A mapping that puts one channel of the texel into some of those drawn.
struct channel_route {
  int from;
  std::array<float, 4> to;
};

// Entry from * 4 + to says how much of one texel channel goes into one drawn channel. The route
// {red, {1, 1, 1, 0}} sets entries 0 to 2 to one. Channels without a route contribute nothing, and
// a second route from the same channel would replace the first.
constexpr color_mapping mapping_of(std::initializer_list<channel_route> routes, std::array<float, 4> offset = {}) {
  color_mapping mapping{{}, offset};
  for (const channel_route& route : routes) {
    for (std::size_t i = 0; i < 4; ++i) mapping.matrix[(static_cast<std::size_t>(route.from) * 4) + i] = route.to[i];
  }
  return mapping;
}

constexpr std::array<float, 4> only_red{1, 0, 0, 0};
constexpr std::array<float, 4> only_alpha{0, 0, 0, 1};
constexpr std::array<float, 4> opaque_black{0, 0, 0, 1};

constexpr color_mapping alpha_alone = mapping_of({{alpha, only_alpha}});
// The offset supplies the alpha that no route writes. A stored texel of (0.5, 0.2, 0.7, 0.3) reads
// back as (0.5, 0, 0, 1), since GL returns luminance in red alone.
constexpr color_mapping read_as_luminance = mapping_of({{red, only_red}}, opaque_black);
constexpr color_mapping read_as_luminance_alpha = mapping_of({{red, only_red}, {alpha, only_alpha}});

// As GLES samples a texture of the format.
constexpr color_mapping sampled_as_luminance = mapping_of({{red, {1, 1, 1, 0}}}, opaque_black);
// Sampling spreads red over the colours instead: (0.5, 0.2, 0.7, 0.3) becomes (0.5, 0.5, 0.5, 0.3)
// here, and 0.5 in all four channels for intensity.
constexpr color_mapping sampled_as_luminance_alpha = mapping_of({{red, {1, 1, 1, 0}}, {alpha, only_alpha}});
constexpr color_mapping sampled_as_intensity = mapping_of({{red, {1, 1, 1, 1}}});

// The pointer leads into texture_map, so it must not be kept beyond the removal of that texture.
const texture_object* attached_texture(GLuint framebuffer) {
  const std::optional<fbo_attachment> record = fbo_find_attachment(framebuffer);
  if (!record || record->texture == 0) return nullptr;
  const auto found = current_state->texture_map.find(record->texture);
  return found != current_state->texture_map.end() ? &found->second : nullptr;
}

// Asks about the framebuffer that is bound in GLES at this moment, not about one given by name.
GLuint attached_renderbuffer() {
  static constinit gles_slot<decltype(glGetFramebufferAttachmentParameteriv)> gles{
      "glGetFramebufferAttachmentParameteriv", silent};
  GLint type = GL_NONE;
  gles(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
  // The object name is that of a renderbuffer only if the type says so; a texture's name must not
  // be looked up among the renderbuffers.
  if (type != GL_RENDERBUFFER) return 0;
  GLint name = 0;
  gles(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME, &name);
  return static_cast<GLuint>(name);
}

class [[nodiscard]] scoped_gles_framebuffer {
 public:
  scoped_gles_framebuffer() : name_(gles_generate_framebuffer()) { gles_bind_framebuffer(name_); }
  scoped_gles_framebuffer(const scoped_gles_framebuffer&) = delete;
  scoped_gles_framebuffer& operator=(const scoped_gles_framebuffer&) = delete;
  ~scoped_gles_framebuffer() {
    // Rebinding comes first, because deleting a framebuffer that is still bound makes GLES fall
    // back to framebuffer 0.
    fbo_rebind();
    gles_delete_framebuffer(name_);
  }

 private:
  GLuint name_;
};

constexpr float side(int pixels) { return static_cast<float>(pixels); }

// Draws into whatever framebuffer is bound, at a scale of one, so that with GL_NEAREST each texel
// lands on its own pixel. The application's scissor would cut the copy short, so it is off
// meanwhile.
void draw_whole(GLuint texture, int width, int height, const color_mapping* mapping) {
  const scoped_gles_capability scissor_test(GL_SCISSOR_TEST, gles_is_enabled(GL_SCISSOR_TEST), false);
  blit_texture({texture, width, height, {0, 0, side(width), side(height)}, GL_NEAREST, false, mapping},
               blit_mode::opaque, {0, 0, 1, 1, width, height});
}

}  // namespace

// Null means that the texels can be used as they are, which has_reduced_channels relies on.
const color_mapping* sampled_mapping(GLenum base_format) {
  switch (base_format) {
    case GL_LUMINANCE: return &sampled_as_luminance;
    case GL_ALPHA: return &alpha_alone;
    case GL_LUMINANCE_ALPHA: return &sampled_as_luminance_alpha;
    case GL_INTENSITY: return &sampled_as_intensity;
    default: return nullptr;
  }
}

bool has_reduced_channels(GLenum base_format) { return sampled_mapping(base_format) != nullptr; }

bool is_held_for_rendering(const texture_object& texture) {
  return texture.was_attached && slot_of_target(texture.target) != slot_cube_map;
}

// Only a texture that was attached, and isn't a cube map, trades its class for GL_RGBA, and only
// if GLES can't render to that class.
GLenum class_for_rendering(const texture_object& texture, GLenum format_class) {
  return is_held_for_rendering(texture) && !is_renderable_in_gles(format_class) ? GL_RGBA : format_class;
}

// For a framebuffer without a recorded texture the caller must have bound it in GLES first, as
// blit_colors does with fbo_read_bind, or the renderbuffer of another one is found.
GLenum attached_color_base(GLuint framebuffer) {
  if (framebuffer == 0) return GL_RGBA;
  if (fbo_find_attachment(framebuffer)) {
    const texture_object* texture = attached_texture(framebuffer);
    return texture != nullptr ? base_format_of(texture->given_format) : GL_RGBA;
  }
  const auto& storage = current_state->renderbuffer_map;
  const auto entry = storage.find(attached_renderbuffer());
  return entry != storage.end() ? base_format_of(entry->second.format) : GL_RGBA;
}

// Unlike in sampled_mapping, intensity shares the mapping of luminance: reading back gives it in
// red alone, with alpha one.
const color_mapping* read_mapping(GLenum base_format) {
  switch (base_format) {
    case GL_LUMINANCE:
    case GL_INTENSITY: return &read_as_luminance;
    case GL_ALPHA: return &alpha_alone;
    case GL_LUMINANCE_ALPHA: return &read_as_luminance_alpha;
    default: return nullptr;
  }
}

void map_pixels(const image_span& pixels, const color_mapping* mapping) {
  const bool is_bgra = pixels.encoding == bgra8;
  if (mapping == nullptr || (pixels.encoding != rgba8 && !is_bgra)) return;
  // Takes an RGBA channel to its byte in the pixel. For BGRA red 0 and blue 2 change places, while
  // green and alpha stay.
  const auto channel = [is_bgra](int rgba) { return is_bgra && rgba != alpha ? 2 - rgba : rgba; };
  for (int y = 0; y < pixels.height; ++y) {
    std::uint8_t* const end = pixels.row(y) + pixels.row_bytes();
    for (std::uint8_t* pixel = pixels.row(y); pixel != end; pixel += 4) {
      // All four results are gathered before any byte is written, since the pixel is both source
      // and destination. With the luminance mapping, bytes (200, 90, 90, 40) become (200, 0, 0,
      // 255).
      std::array<float, 4> mapped = mapping->offset;
      for (int from = 0; from < 4; ++from) {
        const float value = pixel[channel(from)] / 255.0F;
        for (int to = 0; to < 4; ++to) {
          mapped[to] += mapping->matrix[(static_cast<std::size_t>(from) * 4) + static_cast<std::size_t>(to)] * value;
        }
      }
      for (int to = 0; to < 4; ++to) {
        pixel[channel(to)] = static_cast<std::uint8_t>(std::lround(std::clamp(mapped[to], 0.0F, 1.0F) * 255));
      }
    }
  }
}

// Rewrites what was drawn so that the stored texels match what the format would hold. Doing it
// twice does no harm: luminance (r, g, b, a) becomes (r, r, r, 1), and that maps to itself.
void settle_drawn_channels(GLuint framebuffer) {
  const texture_object* texture = framebuffer != 0 ? attached_texture(framebuffer) : nullptr;
  if (texture == nullptr) return;
  const color_mapping* mapping = sampled_mapping(base_format_of(texture->given_format));
  if (mapping == nullptr) return;

  // The image can't be sampled while it is drawn to, so a copy of it is drawn back. Nothing was drawn into a
  // framebuffer that is incomplete, and GLES would only answer the copy with an error that isn't the application's.
  gles_bind_framebuffer(framebuffer);
  if (gles_framebuffer_status() != GL_FRAMEBUFFER_COMPLETE) return fbo_rebind();
  // The copy has the allocated size, nwidth by nheight, rather than the image's, so the padding is
  // carried along and the drawing back is one to one.
  const GLuint copy = create_rgba_texture(texture->nwidth, texture->nheight);
  static constinit gles_slot<decltype(glCopyTexSubImage2D)> gles_copy{"glCopyTexSubImage2D"};
  {
    const scoped_gles_texture bound(copy);
    gles_copy(GL_TEXTURE_2D, 0, 0, 0, 0, 0, texture->nwidth, texture->nheight);
  }
  draw_whole(copy, texture->nwidth, texture->nheight, mapping);
  fbo_rebind();
  delete_gles_texture(copy);
}

// The source must be a different texture from the destination, which is attached and drawn to
// while the source is sampled.
void copy_gles_texture(GLuint from, GLuint to, int width, int height, const color_mapping* mapping) {
  const scoped_gles_framebuffer framebuffer;
  gles_attach_color_texture(to);
  draw_whole(from, width, height, mapping);
}

// The whole texture shrinks to the level's size, so that GLES samples that level.
void copy_gles_texture_level(GLuint from, int width, int height, int level, GLuint to) {
  if (level == 0) return copy_gles_texture(from, to, width, height);
  // Halving rounds down but never below 1: width 100 gives 12 at level 3, and 1 at level 7.
  const int level_width = std::max(width >> level, 1);
  const int level_height = std::max(height >> level, 1);
  const scoped_gles_framebuffer framebuffer;
  gles_attach_color_texture(to);
  const scoped_gles_capability scissor_test(GL_SCISSOR_TEST, gles_is_enabled(GL_SCISSOR_TEST), false);
  // The shrinking itself selects the level: 100 texels over 12 pixels is a ratio of about 8.3,
  // whose base-2 logarithm of 3.06 is nearest to level 3.
  blit_texture({from, width, height, {0, 0, side(width), side(height)}, GL_NEAREST_MIPMAP_NEAREST}, blit_mode::opaque,
               {0, 0, side(level_width) / side(width), side(level_height) / side(height), level_width, level_height});
}

// The destination is the texture that the caller has bound to GL_TEXTURE_2D. glCopyTexImage2D
// reads from the framebuffer, so the source is attached to one, and the level is defined anew as
// RGBA at the given size.
void copy_into_bound_level(GLuint from, int level, int width, int height) {
  static constinit gles_slot<decltype(glCopyTexImage2D)> gles_copy{"glCopyTexImage2D"};
  const scoped_gles_framebuffer framebuffer;
  gles_attach_color_texture(from);
  gles_copy(GL_TEXTURE_2D, level, GL_RGBA, 0, 0, width, height, 0);
}

}  // namespace tarno
