// What glGetTexLevelParameteriv answers, by which applications size the memory for their read-backs.
#pragma once

#include "texture_state.h"
#include "textures/s3tc.h"

namespace tarno {

// The side of a mipmap level, from that of level 0.
constexpr int side_at(int side, int level) { return std::max(side >> std::min(level, 31), 1); }

// The other levels are reported as empty.
inline bool is_level_reported(const texture_object& texture, int level) {
  const bool given = level < texture_level_capacity && texture.levels[level].given_faces != 0;
  return level == 0 || given || texture.mipmap_auto || texture.mipmap_need || texture.mipmaps_generated;
}

// The S3TC format that a texture reports and that glGetCompressedTexImage writes, or 0. A generic compressed format
// has the layer choose one.
inline GLenum s3tc_format_of(const texture_object& texture) {
  switch (texture.given_format) {
    case GL_COMPRESSED_RGB:
    case GL_COMPRESSED_LUMINANCE: return GL_COMPRESSED_RGB_S3TC_DXT1_EXT;
    case GL_COMPRESSED_RGBA:
    case GL_COMPRESSED_ALPHA:
    case GL_COMPRESSED_LUMINANCE_ALPHA: return GL_COMPRESSED_RGBA_S3TC_DXT5_EXT;
    default: return is_s3tc_format(texture.given_format) ? texture.given_format : 0;
  }
}

}  // namespace tarno
