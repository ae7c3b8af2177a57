// What glGetTexLevelParameteriv answers, by which applications size the memory for their read-backs.
#pragma once

#include "texture_state.h"

namespace tarno {

// The side of a mipmap level, from that of level 0.
constexpr int side_at(int side, int level) { return std::max(side >> std::min(level, 31), 1); }

// The other levels are reported as empty.
inline bool is_level_reported(const texture_object& texture, int level) {
  const bool given = level < texture_level_capacity && texture.levels[level].given_faces != 0;
  return level == 0 || given || texture.mipmap_auto || texture.mipmap_need;
}

// The format that glGetCompressedTexImage writes, or 0.
inline GLenum s3tc_format_of(const texture_object& texture) {
  if (texture.internal_format == GL_COMPRESSED_RGB) return GL_COMPRESSED_RGB_S3TC_DXT1_EXT;
  return texture.internal_format == GL_COMPRESSED_RGBA ? GL_COMPRESSED_RGBA_S3TC_DXT5_EXT : 0;
}

}  // namespace tarno
