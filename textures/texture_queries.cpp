// glGetTexLevelParameteriv, answered from the layer's own records.
#include "textures/texture_queries.h"

#include <cstdio>
#include <string>

#include "core/enum_names.h"
#include "geometry/recording.h"
#include "textures/s3tc.h"
#include "textures/texture_format.h"
#include "textures/texture_upload.h"

namespace tarno {
namespace {

// What is reported when no texture is bound.
constexpr int unbound_side = 2048;

// Depth is drawn into a 16-bit renderbuffer that stands in for the texture.
constexpr int depth_bits = 16;

int proxy_side(int side, int level) { return proxy_width == 0 || proxy_height == 0 ? 0 : side_at(side, level); }

int texture_side(const texture_object* texture, int texture_object::*side, int level) {
  if (texture == nullptr) return level == 0 ? unbound_side : 0;
  return is_level_reported(*texture, level) ? side_at(texture->*side, level) : 0;
}

// A generic compressed format that the layer holds uncompressed is reported as the plain format of its components.
GLenum uncompressed_name(GLenum given) {
  switch (given) {
    case 0: return GL_RGBA;
    case GL_COMPRESSED_INTENSITY: return GL_INTENSITY;
    case GL_COMPRESSED_SRGB: return GL_SRGB;
    case GL_COMPRESSED_SRGB_ALPHA: return GL_SRGB_ALPHA;
    case GL_COMPRESSED_SLUMINANCE: return GL_SLUMINANCE;
    case GL_COMPRESSED_SLUMINANCE_ALPHA: return GL_SLUMINANCE_ALPHA;
    default: return given;
  }
}

// A level without an image is as a texture without one: uncompressed RGBA.
GLenum reported_format(const texture_object& texture, int level) {
  if (!is_level_reported(texture, level)) return GL_RGBA;
  if (const GLenum s3tc_format = s3tc_format_of(texture)) return s3tc_format;
  return uncompressed_name(texture.given_format);
}

GLint image_size(const texture_object& texture, int level) {
  const auto blocks =
      s3tc_image_size(side_at(texture.width, level), side_at(texture.height, level), s3tc_format_of(texture));
  return blocks ? static_cast<GLint>(*blocks) : truncate_to(4.0 * texture.width * texture.height);
}

// `component` is named by its size.
bool has_component(GLenum base_format, GLenum component) {
  switch (component) {
    case GL_TEXTURE_RED_SIZE:
    case GL_TEXTURE_GREEN_SIZE:
    case GL_TEXTURE_BLUE_SIZE: return base_format == GL_RGB || base_format == GL_RGBA;
    case GL_TEXTURE_ALPHA_SIZE:
      return base_format == GL_RGBA || base_format == GL_ALPHA || base_format == GL_LUMINANCE_ALPHA;
    case GL_TEXTURE_LUMINANCE_SIZE: return base_format == GL_LUMINANCE || base_format == GL_LUMINANCE_ALPHA;
    case GL_TEXTURE_INTENSITY_SIZE: return base_format == GL_INTENSITY;
    default: return base_format == GL_DEPTH_COMPONENT;
  }
}

// The bits that GLES holds of a component that the texture has. Luminance and intensity are held as red, or alone,
// and so is alpha in an alpha texture.
int stored_bits(pixel_encoding stored, GLenum component) {
  if (component == GL_TEXTURE_DEPTH_SIZE) return depth_bits;
  const bool alpha_is_last = stored.format != GL_ALPHA && stored.format != GL_LUMINANCE_ALPHA;
  std::size_t channel = 0;
  if (component == GL_TEXTURE_GREEN_SIZE) channel = 1;
  if (component == GL_TEXTURE_BLUE_SIZE) channel = 2;
  if (component == GL_TEXTURE_ALPHA_SIZE && alpha_is_last) channel = 3;
  switch (stored.type) {
    case GL_UNSIGNED_SHORT_5_6_5: return std::array{5, 6, 5, 0}[channel];
    case GL_UNSIGNED_SHORT_4_4_4_4: return 4;
    case GL_UNSIGNED_SHORT_5_5_5_1: return std::array{5, 5, 5, 1}[channel];
    default: return 8;
  }
}

// A component that the application's internal format lacks has no bits, and nor has any of an empty level.
int component_size(const texture_object* texture, int level, GLenum component) {
  if (texture == nullptr || !texture->valid || !is_level_reported(*texture, level)) return 0;
  if (!has_component(base_format_of(texture->given_format), component)) return 0;
  return stored_bits({texture->format, texture->type}, component);
}

// The size that a type goes with.
std::optional<GLenum> size_of_type(GLenum pname) {
  switch (pname) {
    case GL_TEXTURE_RED_TYPE: return GL_TEXTURE_RED_SIZE;
    case GL_TEXTURE_GREEN_TYPE: return GL_TEXTURE_GREEN_SIZE;
    case GL_TEXTURE_BLUE_TYPE: return GL_TEXTURE_BLUE_SIZE;
    case GL_TEXTURE_ALPHA_TYPE: return GL_TEXTURE_ALPHA_SIZE;
    case GL_TEXTURE_LUMINANCE_TYPE: return GL_TEXTURE_LUMINANCE_SIZE;
    case GL_TEXTURE_INTENSITY_TYPE: return GL_TEXTURE_INTENSITY_SIZE;
    case GL_TEXTURE_DEPTH_TYPE: return GL_TEXTURE_DEPTH_SIZE;
    default: return std::nullopt;
  }
}

bool is_compressed(const texture_object* texture, int level) {
  return texture != nullptr && is_level_reported(*texture, level) &&
         (texture->compressed || s3tc_format_of(*texture) != 0);
}

std::optional<GLint> level_parameter(GLenum target, int level, GLenum pname) {
  const bool proxy = is_proxy_target(target);
  const texture_object* texture = proxy ? nullptr : find_bound_texture(target);
  if (const std::optional<GLenum> size = size_of_type(pname)) {
    return component_size(texture, level, *size) != 0 ? GL_UNSIGNED_NORMALIZED : GL_NONE;
  }
  switch (pname) {
    case GL_TEXTURE_WIDTH:
      return proxy ? proxy_side(proxy_width, level) : texture_side(texture, &texture_object::width, level);
    case GL_TEXTURE_HEIGHT:
      return proxy ? proxy_side(proxy_height, level) : texture_side(texture, &texture_object::height, level);
    case GL_TEXTURE_INTERNAL_FORMAT:
      if (proxy) return proxy_format;
      return texture ? reported_format(*texture, level) : GL_RGBA;
    case GL_TEXTURE_RED_SIZE:
    case GL_TEXTURE_GREEN_SIZE:
    case GL_TEXTURE_BLUE_SIZE:
    case GL_TEXTURE_ALPHA_SIZE:
    case GL_TEXTURE_LUMINANCE_SIZE:
    case GL_TEXTURE_INTENSITY_SIZE:
    case GL_TEXTURE_DEPTH_SIZE: return component_size(texture, level, pname);
    case GL_TEXTURE_DEPTH:
    case GL_TEXTURE_BORDER: return 0;
    case GL_TEXTURE_COMPRESSED: return is_compressed(texture, level);
    case GL_TEXTURE_COMPRESSED_IMAGE_SIZE: return texture ? image_size(*texture, level) : 0;
    default: return std::nullopt;
  }
}

}  // namespace
}  // namespace tarno

using namespace tarno;

extern "C" void glGetTexLevelParameteriv(GLenum target, GLint level, GLenum pname, GLint* params) {
  flush_pending();
  *params = 0;
  if (level < 0) return set_error(GL_INVALID_VALUE);
  // Only a compressed image has a compressed size, and a proxy has no image.
  if (pname == GL_TEXTURE_COMPRESSED_IMAGE_SIZE &&
      (is_proxy_target(target) || !is_compressed(find_bound_texture(target), level))) {
    return set_error(GL_INVALID_OPERATION);
  }
  if (const std::optional<GLint> answer = level_parameter(target, level, pname)) {
    *params = *answer;
    return set_error(GL_NO_ERROR);
  }
  const std::string target_name = gl_enum_name(target);
  std::printf("Stubbed glGetTexLevelParameteriv(%s, %i, %s, %p)\n", target_name.c_str(), level, gl_enum_name(pname),
              static_cast<void*>(params));
  set_error(GL_INVALID_ENUM);
}
