// S3TC, which GLES 2.0 lacks: images are decoded on their way in and encoded again on their way out.
#pragma once

#include <span>

#include "textures/image.h"

namespace tarno {

constexpr bool is_s3tc_format(GLenum format) {
  return format >= GL_COMPRESSED_RGB_S3TC_DXT1_EXT && format <= GL_COMPRESSED_RGBA_S3TC_DXT5_EXT;
}

// Bytes of an image, in whole blocks. Nothing for another format, or a size that is negative or overflows.
std::optional<std::size_t> s3tc_image_size(int width, int height, GLenum format);

// Decodes to RGBA bytes of exactly this size, however small. Index 3 of a three-colour block is transparent in
// GL_COMPRESSED_RGBA_S3TC_DXT1_EXT. Data exactly as long as RGBA bytes would be, with each side counted as at least 4,
// are taken for those. Nothing when s3tc_image_size has no answer, `data` is shorter than it, or memory runs out.
std::optional<image> decompress_dxtc_image(int width, int height, GLenum format, std::span<const std::uint8_t> data);

// Encodes RGBA bytes in any of the four formats, and writes s3tc_image_size bytes. In GL_COMPRESSED_RGBA_S3TC_DXT1_EXT
// a texel whose alpha is below one half becomes transparent black.
void compress_dxtc_image(const image_view& source, GLenum format, std::uint8_t* blocks);

}  // namespace tarno
