/*
 * Converts between RGBA bytes and the S3TC formats DXT1, DXT3 and DXT5, in blocks of 4x4 texels.
 * for_each_block cuts the image up in storage order, while its callers move their pointer into the
 * compressed data on by block_bytes at each visit, which keeps the two in step. Decoding builds a
 * small palette for each block and looks up each texel's index. Encoding leaves the work to
 * stb_dxt, except for DXT1 blocks with transparent texels and the alpha half of DXT3, which are
 * built here.
 */
#include "textures/s3tc.h"

#include <algorithm>
#include <array>
#include <cstring>

// Compiled in and private, so that it can't clash with an application's own copy.
#define STB_DXT_STATIC
#define STB_DXT_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_dxt.h>
#pragma GCC diagnostic pop

namespace tarno {
namespace {

constexpr int block_side = 4;
constexpr std::size_t half_block_bytes = 8;  // the colours, or the alphas that precede them

using texel = std::array<std::uint8_t, 4>;
using block_texels = std::array<texel, block_side * block_side>;  // row by row
constexpr std::size_t alpha = 3;

// Any format but the two of DXT1 counts as 16 bytes, so callers must have ruled out other formats
// already.
std::size_t block_bytes(GLenum format) {
  const bool dxt1 = format == GL_COMPRESSED_RGB_S3TC_DXT1_EXT || format == GL_COMPRESSED_RGBA_S3TC_DXT1_EXT;
  return dxt1 ? half_block_bytes : 2 * half_block_bytes;
}

// Goes from the last byte to the first: the bytes 0x34, 0x12 give 0x1234. At most 8 bytes fit.
std::uint64_t little_endian(const std::uint8_t* bytes, int count) {
  std::uint64_t value = 0;
  while (count-- > 0) value = value << 8 | bytes[count];
  return value;
}

// Rounds a field of a 5-6-5 colour to the nearest byte.
std::uint8_t expand_field(std::uint64_t color, int shift, int bits) {
  // Divides by 2^bits - 1 using shifts. A 5-bit 16 gives 4080 + 16 = 4096, then (4096 + 128) >> 5
  // = 132, the rounded value of 16 * 255 / 31.
  const auto field = static_cast<unsigned>(color >> shift) & ((1U << bits) - 1);
  const unsigned scaled = 255 * field + (1U << (bits - 1));
  return static_cast<std::uint8_t>((scaled + (scaled >> bits)) >> bits);
}

texel expand_565(std::uint64_t color) {
  return {expand_field(color, 11, 5), expand_field(color, 5, 6), expand_field(color, 0, 5), 255};
}

// `step` of `steps` along the way.
std::uint8_t between(int from, int to, int step, int steps) {
  // Truncates: one step of three from 10 to 21 is 41 / 3, so 13.
  return static_cast<std::uint8_t>(((steps - step) * from + step * to) / steps);
}

texel between(const texel& from, const texel& to, int step, int steps) {
  texel result;
  for (std::size_t i = 0; i < result.size(); ++i) result[i] = between(from[i], to[i], step, steps);
  return result;
}

// Only DXT1 has three-colour blocks, marked by the order of their two colours.
block_texels decode_dxt_color_block(const std::uint8_t* block, GLenum format) {
  const std::uint64_t color0 = little_endian(block, 2);
  const std::uint64_t color1 = little_endian(block + 2, 2);
  // The last two entries start as zeros, which makes the fourth one black unless it is filled
  // below.
  std::array<texel, 4> palette{expand_565(color0), expand_565(color1)};
  // The raw 16-bit values are compared, not the expanded colours. Equal values mean three colours.
  // DXT3 and DXT5 take four colours whatever the order.
  if (color0 > color1 || block_bytes(format) != half_block_bytes) {
    palette[2] = between(palette[0], palette[1], 1, 3);
    palette[3] = between(palette[0], palette[1], 2, 3);
  } else {
    palette[2] = between(palette[0], palette[1], 1, 2);
    // The same index is transparent black in the RGBA kind of DXT1 and opaque black in the RGB
    // kind.
    palette[3][alpha] = format == GL_COMPRESSED_RGBA_S3TC_DXT1_EXT ? 0 : 255;
  }

  block_texels texels;
  const std::uint64_t indices = little_endian(block + 4, 4);
  // Two bits for each texel, the first in the lowest: texel 5, at row 1 and column 1, uses bits 10
  // and 11.
  for (std::size_t i = 0; i < texels.size(); ++i) texels[i] = palette[indices >> 2 * i & 3];
  return texels;
}

block_texels decode_dxt1_block(const std::uint8_t* block, GLenum format) {
  return decode_dxt_color_block(block, format);
}

block_texels decode_dxt3_block(const std::uint8_t* block) {
  // The alphas take the first half of the block and the colours the second. The alpha that the
  // colour decoder sets is overwritten below.
  block_texels texels = decode_dxt_color_block(block + half_block_bytes, GL_COMPRESSED_RGBA_S3TC_DXT3_EXT);
  const std::uint64_t alphas = little_endian(block, 8);
  for (std::size_t i = 0; i < texels.size(); ++i) {
    // Multiplying by 17 spreads 0 to 15 evenly over a byte: 8 becomes 136 and 15 becomes 255.
    texels[i][alpha] = static_cast<std::uint8_t>((alphas >> 4 * i & 15) * 17);
  }
  return texels;
}

block_texels decode_dxt5_block(const std::uint8_t* block) {
  // Rising ends leave the last two entries at 0 and 255.
  std::array<std::uint8_t, 8> palette{block[0], block[1], 0, 0, 0, 0, 0, 255};
  // With falling ends, steps 1 to 6 fill entries 2 to 7, replacing the 255: ends of 200 and 60 put
  // 1260 / 7 = 180 in entry 2. Otherwise, equal ends included, steps 1 to 4 fill entries 2 to 5.
  const int steps = block[0] > block[1] ? 7 : 5;
  for (int step = 1; step < steps; ++step) {
    palette[static_cast<std::size_t>(step) + 1] = between(block[0], block[1], step, steps);
  }

  block_texels texels = decode_dxt_color_block(block + half_block_bytes, GL_COMPRESSED_RGBA_S3TC_DXT5_EXT);
  // Six bytes hold 16 indices of three bits, the first texel lowest.
  const std::uint64_t indices = little_endian(block + 2, 6);
  for (std::size_t i = 0; i < texels.size(); ++i) texels[i][alpha] = palette[indices >> 3 * i & 7];
  return texels;
}

block_texels decode_block(const std::uint8_t* block, GLenum format) {
  switch (format) {
    case GL_COMPRESSED_RGBA_S3TC_DXT3_EXT: return decode_dxt3_block(block);
    case GL_COMPRESSED_RGBA_S3TC_DXT5_EXT: return decode_dxt5_block(block);
    default: return decode_dxt1_block(block, format);
  }
}

// Calls `visit` with the part of the image that each block covers, in the order that blocks are stored.
template <class View, class Visit>
void for_each_block(const View& pixels, Visit visit) {
  if (pixels.width == 0) return;
  for (int y = 0; y < pixels.height; y += block_side) {
    for (int x = 0; x < pixels.width; x += block_side) {
      // Parts at the right and bottom edges are cut to the image: a width of 6 gives parts 4 and 2
      // wide.
      visit(pixels.part(x, y, std::min(block_side, pixels.width - x), std::min(block_side, pixels.height - y)));
    }
  }
}

// Beyond the image's edge, a texel repeats the one before it.
block_texels gather_block(const image_view& part) {
  block_texels texels;
  texel last{};
  for (std::size_t i = 0; i < texels.size(); ++i) {
    const int x = static_cast<int>(i) % block_side;
    const int y = static_cast<int>(i) / block_side;
    // A row a, b of a part 2 wide becomes a, b, b, b, and rows below the part repeat its very last
    // texel. A part has at least one texel, so the first pass sets `last`.
    if (x < part.width && y < part.height) std::memcpy(last.data(), part.row(y) + x * sizeof(texel), sizeof(texel));
    texels[i] = last;
  }
  return texels;
}

void write_little_endian(std::uint64_t value, int count, std::uint8_t* bytes) {
  for (int i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>(value >> 8 * i);
}

bool is_transparent(const texel& pixel) { return pixel[alpha] < 128; }

// The encoder compares whole words.
void encode_color_block(const block_texels& texels, bool with_alpha, std::uint8_t* block) {
  // A texel array of bytes may lie at any address, so it is copied to one that suits 32-bit reads.
  // With alpha, the encoder writes 16 bytes, the alpha half first; without, it writes 8.
  alignas(std::uint32_t) const block_texels aligned = texels;
  stb_compress_dxt_block(block, reinterpret_cast<const unsigned char*>(&aligned), with_alpha ? 1 : 0, STB_DXT_NORMAL);
}

// Squared, and over the three colours alone. It serves just to compare, so no root is needed.
int distance(const texel& from, const texel& to) {
  int sum = 0;
  for (std::size_t i = 0; i < alpha; ++i) sum += (from[i] - to[i]) * (from[i] - to[i]);
  return sum;
}

// A three-colour block, whose fourth index is transparent black. Its colours are those that the four-colour
// encoder finds for the opaque texels, in the order that marks the block.
void encode_transparent_block(block_texels texels, std::uint8_t* block) {
  // When no texel is opaque, both colours stay 0 and all indices become 3. Equal colours still
  // mark the block as a three-colour one.
  const auto opaque = std::ranges::find_if_not(texels, is_transparent);
  std::uint64_t color0 = 0;
  std::uint64_t color1 = 0;
  if (opaque != texels.end()) {
    const texel stand_in = *opaque;
    block_texels colors = texels;
    // Transparent texels borrow an opaque colour, so that their own hidden colours don't influence
    // the two that the encoder picks.
    std::ranges::replace_if(colors, is_transparent, stand_in);
    std::array<std::uint8_t, half_block_bytes> four_colors{};
    encode_color_block(colors, false, four_colors.data());
    color0 = little_endian(four_colors.data(), 2);
    color1 = little_endian(four_colors.data() + 2, 2);
    // The decoder sees three colours just when color0 <= color1. The encoder's indices are
    // dropped, as they refer to thirds between the colours and this palette has the middle
    // instead.
    if (color0 > color1) std::swap(color0, color1);
  }
  // Has to match what decode_dxt_color_block builds, or the nearest entry chosen here would not be
  // the one shown.
  const std::array<texel, 3> palette{expand_565(color0), expand_565(color1),
                                     between(expand_565(color0), expand_565(color1), 1, 2)};
  std::uint64_t indices = 0;
  for (std::size_t i = 0; i < texels.size(); ++i) {
    std::uint64_t index = 3;
    if (!is_transparent(texels[i])) {
      const auto nearest =
          std::ranges::min_element(palette, {}, [&](const texel& entry) { return distance(entry, texels[i]); });
      index = static_cast<std::uint64_t>(nearest - palette.begin());
    }
    indices |= index << 2 * i;
  }
  write_little_endian(color0, 2, block);
  write_little_endian(color1, 2, block + 2);
  write_little_endian(indices, 4, block + 4);
}

// Four bits of each texel's alpha, rounded.
void encode_explicit_alpha(const block_texels& texels, std::uint8_t* block) {
  constexpr unsigned steps = 15;
  std::uint64_t alphas = 0;
  for (std::size_t i = 0; i < texels.size(); ++i) {
    // Adding 127 rounds to the nearest step: 128 gives 2047 / 255 = 8, which decodes to 136. The
    // value is widened before the shift, which reaches 60 bits.
    alphas |= std::uint64_t{(texels[i][alpha] * steps + 127) / 255} << 4 * i;
  }
  write_little_endian(alphas, half_block_bytes, block);
}

void encode_block(const block_texels& texels, GLenum format, std::uint8_t* block) {
  switch (format) {
    case GL_COMPRESSED_RGBA_S3TC_DXT1_EXT:
      // One texel with alpha below 128 is enough to switch the whole block to three colours.
      if (std::ranges::any_of(texels, is_transparent)) return encode_transparent_block(texels, block);
      return encode_color_block(texels, false, block);
    case GL_COMPRESSED_RGBA_S3TC_DXT3_EXT:
      encode_explicit_alpha(texels, block);
      return encode_color_block(texels, false, block + half_block_bytes);
    case GL_COMPRESSED_RGBA_S3TC_DXT5_EXT: return encode_color_block(texels, true, block);
    default: return encode_color_block(texels, false, block);
  }
}

// The data as RGBA bytes, if they have that length: blocks never do.
std::optional<image_view> as_uncompressed(int width, int height, std::span<const std::uint8_t> data) {
  // Sides below 4 count as 4: a 2x2 image must come as 64 bytes, with rows 16 bytes apart. In
  // blocks it takes 8 or 16 bytes.
  const std::uint64_t row_stride = static_cast<std::uint64_t>(std::max(width, block_side)) * sizeof(texel);
  if (data.size() != row_stride * static_cast<unsigned>(std::max(height, block_side))) return std::nullopt;
  return image_view{data.data(), width, height, rgba8, static_cast<std::size_t>(row_stride)};
}

}  // namespace

std::optional<std::size_t> s3tc_image_size(int width, int height, GLenum format) {
  if (!is_s3tc_format(format) || width < 0 || height < 0) return std::nullopt;
  // Partial blocks count as whole ones: 5x4 in DXT5 takes 2 * 1 blocks of 16 bytes, so 32. A side
  // of 0 gives a size of 0.
  const auto blocks_along = [](int side) { return align_up(static_cast<unsigned>(side), block_side) / block_side; };
  const std::uint64_t size = blocks_along(width) * blocks_along(height) * block_bytes(format);
  if (size > max_image_bytes) return std::nullopt;
  return static_cast<std::size_t>(size);
}

std::optional<image> decompress_dxtc_image(int width, int height, GLenum format, std::span<const std::uint8_t> data) {
  const std::optional<std::size_t> size = s3tc_image_size(width, height, format);
  // Longer data is let through, which the test for uncompressed pixels below depends on.
  if (!size || data.size() < *size) return std::nullopt;
  if (const std::optional<image_view> pixels = as_uncompressed(width, height, data)) return copy_image(*pixels);

  std::optional<image> result = image::allocate(width, height, rgba8);
  if (!result) return result;
  const std::uint8_t* block = data.data();
  for_each_block(result->span(), [&](const image_span& part) {
    const block_texels texels = decode_block(block, format);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&texels);
    // The decoded block has rows of 16 bytes, and the part's own size limits the copy, so texels
    // beyond the image's edge are dropped.
    copy_pixels({bytes, part.width, part.height, rgba8, block_side * sizeof(texel)}, part);
    block += block_bytes(format);
  });
  return result;
}

// The source must be in RGBA bytes, because gather_block copies 4 bytes for each texel. `blocks`
// needs room for as many bytes as s3tc_image_size gives; nothing here checks either.
void compress_dxtc_image(const image_view& source, GLenum format, std::uint8_t* blocks) {
  for_each_block(source, [&](const image_view& part) {
    encode_block(gather_block(part), format, blocks);
    blocks += block_bytes(format);
  });
}

}  // namespace tarno
