/*
 * Decides how a texture is held in GLES, from the internal format asked for and the pixels given.
 * internal_format_to_gles gives a pair of formats, and internal_format_upload turns the second, a
 * format class, into the encoding of the pixels to upload. A table of base formats serves both the
 * formats without a rule of their own and the checks of other files. shrink_level and npot work on
 * sizes alone. Nothing here keeps state, but some answers depend on the configuration and the
 * hardware.
 */
#include "textures/texture_format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "configuration.h"
#include "hardware_caps.h"

namespace tarno {
namespace {

constexpr gles_internal_format reported_as_uploaded(GLenum format) { return {format, format}; }

// The entries 1 to 4 are the old component counts, which glTexImage2D takes in place of a format.
struct internal_format_base {
  GLenum internal_format;
  GLenum base_format;
};

// Every internal format that the layer takes, with the components that a texture of it has.
constexpr auto internal_formats = std::to_array<internal_format_base>({
    {1, GL_LUMINANCE},
    {2, GL_LUMINANCE_ALPHA},
    {3, GL_RGB},
    {4, GL_RGBA},
    {GL_ALPHA, GL_ALPHA},
    {GL_ALPHA4, GL_ALPHA},
    {GL_ALPHA8, GL_ALPHA},
    {GL_ALPHA12, GL_ALPHA},
    {GL_ALPHA16, GL_ALPHA},
    {GL_COMPRESSED_ALPHA, GL_ALPHA},
    {GL_LUMINANCE, GL_LUMINANCE},
    {GL_LUMINANCE4, GL_LUMINANCE},
    {GL_LUMINANCE8, GL_LUMINANCE},
    {GL_LUMINANCE12, GL_LUMINANCE},
    {GL_LUMINANCE16, GL_LUMINANCE},
    {GL_COMPRESSED_LUMINANCE, GL_LUMINANCE},
    {GL_SLUMINANCE, GL_LUMINANCE},
    {GL_SLUMINANCE8, GL_LUMINANCE},
    {GL_COMPRESSED_SLUMINANCE, GL_LUMINANCE},
    {GL_R, GL_LUMINANCE},
    {GL_LUMINANCE_ALPHA, GL_LUMINANCE_ALPHA},
    {GL_LUMINANCE4_ALPHA4, GL_LUMINANCE_ALPHA},
    {GL_LUMINANCE6_ALPHA2, GL_LUMINANCE_ALPHA},
    {GL_LUMINANCE8_ALPHA8, GL_LUMINANCE_ALPHA},
    {GL_LUMINANCE12_ALPHA4, GL_LUMINANCE_ALPHA},
    {GL_LUMINANCE12_ALPHA12, GL_LUMINANCE_ALPHA},
    {GL_LUMINANCE16_ALPHA16, GL_LUMINANCE_ALPHA},
    {GL_COMPRESSED_LUMINANCE_ALPHA, GL_LUMINANCE_ALPHA},
    {GL_SLUMINANCE_ALPHA, GL_LUMINANCE_ALPHA},
    {GL_SLUMINANCE8_ALPHA8, GL_LUMINANCE_ALPHA},
    {GL_COMPRESSED_SLUMINANCE_ALPHA, GL_LUMINANCE_ALPHA},
    {GL_RG, GL_LUMINANCE_ALPHA},
    {GL_INTENSITY, GL_INTENSITY},
    {GL_INTENSITY4, GL_INTENSITY},
    {GL_INTENSITY8, GL_INTENSITY},
    {GL_INTENSITY12, GL_INTENSITY},
    {GL_INTENSITY16, GL_INTENSITY},
    {GL_COMPRESSED_INTENSITY, GL_INTENSITY},
    {GL_RGB, GL_RGB},
    {GL_BGR, GL_RGB},
    {GL_R3_G3_B2, GL_RGB},
    {GL_RGB4, GL_RGB},
    {GL_RGB5, GL_RGB},
    {GL_RGB565, GL_RGB},
    {GL_RGB8, GL_RGB},
    {GL_RGB10, GL_RGB},
    {GL_RGB12, GL_RGB},
    {GL_RGB16, GL_RGB},
    {GL_RGB16F, GL_RGB},
    {GL_RGB32F, GL_RGB},
    {GL_SRGB, GL_RGB},
    {GL_SRGB8, GL_RGB},
    {GL_COMPRESSED_RGB, GL_RGB},
    {GL_COMPRESSED_SRGB, GL_RGB},
    {GL_COMPRESSED_RGB_S3TC_DXT1_EXT, GL_RGB},
    {GL_RGBA, GL_RGBA},
    {GL_BGRA, GL_RGBA},
    {GL_RGBA2, GL_RGBA},
    {GL_RGBA4, GL_RGBA},
    {GL_RGB5_A1, GL_RGBA},
    {GL_RGBA8, GL_RGBA},
    {GL_RGB10_A2, GL_RGBA},
    {GL_RGBA12, GL_RGBA},
    {GL_RGBA16, GL_RGBA},
    {GL_RGBA16F, GL_RGBA},
    {GL_RGBA32F, GL_RGBA},
    {GL_SRGB_ALPHA, GL_RGBA},
    {GL_SRGB8_ALPHA8, GL_RGBA},
    {GL_COMPRESSED_RGBA, GL_RGBA},
    {GL_COMPRESSED_SRGB_ALPHA, GL_RGBA},
    {GL_COMPRESSED_RGBA_S3TC_DXT1_EXT, GL_RGBA},
    {GL_COMPRESSED_RGBA_S3TC_DXT3_EXT, GL_RGBA},
    {GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, GL_RGBA},
    {GL_DEPTH_COMPONENT, GL_DEPTH_COMPONENT},
    {GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT},
    {GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT},
    {GL_DEPTH_COMPONENT32, GL_DEPTH_COMPONENT},
    {GL_DEPTH_STENCIL, GL_DEPTH_COMPONENT},
    {GL_DEPTH24_STENCIL8, GL_DEPTH_COMPONENT},
});

GLenum luminance_alpha_class() { return configuration.no_lum_alpha ? GL_RGBA : GL_LUMINANCE_ALPHA; }

GLenum bgra_class() { return hardware_caps.bgra ? GL_BGRA : GL_RGBA; }

// An unsized internal format follows 16-bit pixels, unless those are to be avoided.
bool stays_packed(pixel_encoding given, pixel_encoding packed) {
  // Both format and type have to match: RGBA pixels in bytes don't make an unsized GL_RGBA into
  // GL_RGBA4.
  return given == packed && !configuration.avoid_16bits;
}

// A size at level 0, which a high level can take beyond an int.
struct base_size {
  std::int64_t width;
  std::int64_t height;

  std::int64_t longer_side() const { return std::max(width, height); }
};

// Whether one side is longer than `limit` and the other than `thinnest`. The width counts as the long side only when
// both are multiples of `multiple`.
bool worth_halving(base_size size, int limit, int thinnest, int multiple = 1) {
  // With a limit of 512 and a thinnest of 8, 1024 by 16 is worth halving and 1024 by 8 is not.
  // With a multiple of 2, 1023 by 64 is not either, as its width no longer counts as long, but
  // 1023 by 600 is, because of its height.
  const bool divides = size.width % multiple == 0 && size.height % multiple == 0;
  if (divides && size.width > limit) return size.height > thinnest;
  return size.height > limit && size.width > thinnest;
}

int halvings_down_to(base_size size, int limit, int thinnest) {
  int count = 0;
  // 1024 by 16 with a limit of 256 and a thinnest of 4 goes to 512 by 8 and then 256 by 4, which
  // makes 2. Both sides shrink each time, so the loop ends.
  for (; worth_halving(size, limit, thinnest); ++count) size = {size.width / 2, size.height / 2};
  return count;
}

int halvings_above(base_size size, int once, int twice) {
  // The larger bound must be tested first, since a side beyond it is beyond the smaller one too.
  if (size.longer_side() > twice) return 2;
  return size.longer_side() > once ? 1 : 0;
}

}  // namespace

gles_internal_format internal_format_to_gles(GLenum internal_format, pixel_encoding given) {
  // The first switch holds the formats whose answer depends on the given pixels, or that are
  // compressed or packed. What it doesn't settle, including GL_RGBA with pixels in bytes, falls
  // through to the choice by base format.
  switch (internal_format) {
    case GL_RGB: return reported_as_uploaded(stays_packed(given, rgb565) ? GL_RGB5 : GL_RGB);
    case GL_RGBA:
      if (stays_packed(given, rgba5551)) return reported_as_uploaded(GL_RGB5_A1);
      if (stays_packed(given, rgba4444)) return reported_as_uploaded(GL_RGBA4);
      break;
    case GL_BGRA: return reported_as_uploaded(bgra_class());
    case GL_RGB5:
    case GL_RGBA4:
    case GL_RGB5_A1: return reported_as_uploaded(internal_format);
    case GL_COMPRESSED_RGB:
    case GL_COMPRESSED_RGB_S3TC_DXT1_EXT: return {GL_COMPRESSED_RGB, GL_RGB};
    case GL_COMPRESSED_RGBA:
    case GL_COMPRESSED_RGBA_S3TC_DXT1_EXT:
    case GL_COMPRESSED_RGBA_S3TC_DXT3_EXT:
    case GL_COMPRESSED_RGBA_S3TC_DXT5_EXT: return {GL_COMPRESSED_RGBA, GL_RGBA};
    case GL_COMPRESSED_ALPHA: return {GL_COMPRESSED_RGBA, GL_ALPHA};
    case GL_COMPRESSED_LUMINANCE: return {GL_COMPRESSED_RGB, GL_LUMINANCE};
    case GL_COMPRESSED_LUMINANCE_ALPHA: return {GL_COMPRESSED_RGBA, luminance_alpha_class()};
    default: break;
  }
  // Every other format is held by its base, in bytes.
  switch (base_format_of(internal_format)) {
    case GL_ALPHA: return reported_as_uploaded(GL_ALPHA);
    case GL_LUMINANCE: return reported_as_uploaded(GL_LUMINANCE);
    // The first format stays GL_LUMINANCE_ALPHA even when the configuration has such textures
    // uploaded as RGBA.
    case GL_LUMINANCE_ALPHA: return {GL_LUMINANCE_ALPHA, luminance_alpha_class()};
    case GL_RGB: return reported_as_uploaded(GL_RGB);
    // BGRA pixels keep their order where the hardware takes GL_BGRA, and otherwise become RGBA.
    case GL_RGBA: return reported_as_uploaded(given.format == GL_BGRA ? bgra_class() : GL_RGBA);
    default: return reported_as_uploaded(GL_RGBA);  // intensities and depths, which GLES holds as colours
  }
}

pixel_encoding internal_format_upload(GLenum format_class) {
  switch (format_class) {
    case GL_ALPHA:
    case GL_LUMINANCE: return {format_class, GL_UNSIGNED_BYTE};
    case GL_LUMINANCE_ALPHA: return {luminance_alpha_class(), GL_UNSIGNED_BYTE};
    // Three-byte texels can be avoided by uploading RGBA bytes instead, though the class remains
    // GL_RGB.
    case GL_RGB: return configuration.avoid_24bits ? rgba8 : rgb8;
    case GL_RGB5: return rgb565;
    case GL_RGBA4: return rgba4444;
    case GL_RGB5_A1: return rgba5551;
    case GL_BGRA: return {bgra_class(), GL_UNSIGNED_BYTE};
    default: return rgba8;
  }
}

// Nothing is the answer for an unknown format, which lets callers refuse it. base_format_of takes
// the same format for GL_RGBA, so it can't serve as a check.
std::optional<GLenum> known_base_format(GLenum internal_format) {
  const auto* known = std::ranges::find(internal_formats, internal_format, &internal_format_base::internal_format);
  if (known == internal_formats.end()) return std::nullopt;
  return known->base_format;
}

GLenum base_format_of(GLenum internal_format) { return known_base_format(internal_format).value_or(GL_RGBA); }

texture_format_code fpe_format_of(GLenum internal_format) {
  switch (base_format_of(internal_format)) {
    case GL_ALPHA: return texture_format_code::alpha;
    case GL_LUMINANCE: return texture_format_code::luminance;
    case GL_LUMINANCE_ALPHA: return texture_format_code::luminance_alpha;
    case GL_INTENSITY: return texture_format_code::intensity;
    case GL_RGB: return texture_format_code::rgb;
    // Depth formats end up here along with the RGBA ones, and so do unknown formats.
    default: return texture_format_code::rgba;
  }
}

// Gives how many times both sides are to be halved. Modes 2 to 7 leave thin images alone, while 8
// to 10 look only at the longer side.
int shrink_level(int mode, int width, int height, int level) {
  // An image 128 wide at level 2 is judged as 512 wide, the size that its level 0 would have. The
  // cap of 31 keeps the largest int, once shifted, within 64 bits.
  const int shift = std::min(level, 31);
  const base_size size{std::int64_t{width} << shift, std::int64_t{height} << shift};
  switch (mode) {
    case 1: return size.width > 1 && size.height > 1 ? 1 : 0;
    case 2:
    case 7: return worth_halving(size, 512, 8, 2) ? 1 : 0;
    case 3: return worth_halving(size, 256, 8, 2) ? 1 : 0;
    // The bound of 1023 makes a side of exactly 1024 count for two halvings, while 512 gets one.
    case 4: return worth_halving(size, 256, 8, 4) ? halvings_above(size, 256, 1023) : 0;
    case 5: return worth_halving(size, 256, 8, 4) ? halvings_down_to(size, 256, 4) : 0;
    case 6:
      if (!worth_halving(size, 128, 8, 2)) return 0;
      // Below 512 the count is fixed at one, because halving down to 256 would leave a 256 by 256
      // image as it is. From there on the loop decides: 1024 by 1024 is halved twice.
      return size.longer_side() < 512 ? 1 : halvings_down_to(size, 256, 8);
    case 8: return halvings_above(size, 2048, 4096);
    case 9: return halvings_above(size, 512, 4096);
    case 10: return halvings_above(size, 512, 2048);
    default: return 0;
  }
}

int npot(int n) {
  constexpr int largest = 1 << 30;
  // Rounds up to a power of two: 100 gives 128, and 128 stays. Without the cap, anything above
  // 2^30 would round to 2^31, which an int can't hold. Zero and negative sizes give 0.
  return n > 0 ? static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::min(n, largest)))) : 0;
}

}  // namespace tarno
