// glGetTexLevelParameteriv, answered from the layer's own records.
#include "textures/texture_queries.h"

#include <cstdio>
#include <string>

#include "core/enum_names.h"
#include "geometry/recording.h"
#include "textures/s3tc.h"
#include "textures/texture_upload.h"

namespace tarno {
namespace {

// What is reported when no texture is bound.
constexpr int unbound_side = 2048;

int proxy_side(int side, int level) { return proxy_width == 0 || proxy_height == 0 ? 0 : side_at(side, level); }

int texture_side(const texture_object* texture, int texture_object::*side, int level) {
  if (texture == nullptr) return level == 0 ? unbound_side : 0;
  return is_level_reported(*texture, level) ? side_at(texture->*side, level) : 0;
}

GLenum reported_format(const texture_object& texture) {
  if (texture.compressed) return texture.upload_format;
  const GLenum s3tc_format = s3tc_format_of(texture);
  return s3tc_format != 0 ? s3tc_format : GL_RGBA;
}

GLint image_size(const texture_object& texture, int level) {
  const auto blocks =
      s3tc_image_size(side_at(texture.width, level), side_at(texture.height, level), s3tc_format_of(texture));
  return blocks ? static_cast<GLint>(*blocks) : truncate_to(4.0 * texture.width * texture.height);
}

bool has_luminance(const texture_object& texture) {
  return texture.internal_format == GL_LUMINANCE || texture.internal_format == GL_LUMINANCE_ALPHA;
}

std::optional<GLint> level_parameter(GLenum target, int level, GLenum pname) {
  const bool proxy = is_proxy_target(target);
  const texture_object* texture = proxy ? nullptr : find_bound_texture(target);
  switch (pname) {
    case GL_TEXTURE_WIDTH:
      return proxy ? proxy_side(proxy_width, level) : texture_side(texture, &texture_object::width, level);
    case GL_TEXTURE_HEIGHT:
      return proxy ? proxy_side(proxy_height, level) : texture_side(texture, &texture_object::height, level);
    case GL_TEXTURE_INTERNAL_FORMAT:
      if (proxy) return proxy_format;
      return texture ? reported_format(*texture) : GL_RGBA;
    case GL_TEXTURE_RED_SIZE:
    case GL_TEXTURE_GREEN_SIZE:
    case GL_TEXTURE_BLUE_SIZE:
    case GL_TEXTURE_ALPHA_SIZE: return 8;
    case GL_TEXTURE_LUMINANCE_SIZE: return texture && has_luminance(*texture) ? 8 : 0;
    case GL_TEXTURE_INTENSITY_SIZE: return texture ? 32 : 0;
    case GL_TEXTURE_DEPTH_SIZE:
    case GL_TEXTURE_DEPTH:
    case GL_TEXTURE_BORDER: return 0;
    case GL_TEXTURE_COMPRESSED: return texture && (texture->compressed || s3tc_format_of(*texture) != 0);
    case GL_TEXTURE_COMPRESSED_IMAGE_SIZE: return texture ? image_size(*texture, level) : 0;
    case GL_TEXTURE_RED_TYPE:
    case GL_TEXTURE_GREEN_TYPE:
    case GL_TEXTURE_BLUE_TYPE:
    case GL_TEXTURE_ALPHA_TYPE:
    case GL_TEXTURE_DEPTH_TYPE: return GL_FLOAT;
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
  if (const std::optional<GLint> answer = level_parameter(target, level, pname)) {
    *params = *answer;
    return set_error(GL_NO_ERROR);
  }
  const std::string target_name = gl_enum_name(target);
  std::printf("Stubbed glGetTexLevelParameteriv(%s, %i, %s, %p)\n", target_name.c_str(), level, gl_enum_name(pname),
              static_cast<void*>(params));
  set_error(GL_INVALID_ENUM);
}
