/*
 * Converts rows of pixels between common encodings with integer arithmetic alone. An encoding's
 * type loads or stores a colour of four bytes, and convert_row joins a loading type and a storing
 * type into one loop; a few other loops work on whole words instead. The tables pair two encodings
 * with their loop, and find_fast_path searches the table that suits the luminance rule. A null
 * result is no failure: pixel_convert.cpp then takes its path through floats.
 */
#include "textures/pixel_fast_paths.h"

#include <algorithm>
#include <span>

#include "textures/pixel_codec.h"

namespace tarno {
namespace {

struct color {
  std::uint8_t r, g, b, a;
};

// Keeps the low eight bits, which the 5-5-5-1 load relies on: an unsigned 0 - 1 becomes 255.
constexpr std::uint8_t to_byte(unsigned value) { return static_cast<std::uint8_t>(value); }

void store_word(std::uint8_t* pixel, int word) { store_unaligned(pixel, static_cast<std::uint16_t>(word)); }

template <luminance_rule rule>
std::uint8_t luminance_of(color c) {
  if constexpr (rule == luminance_rule::red) return c.r;
  // The bytes add up as int, so nothing wraps before the limit: 200 + 100 + 50 is 350 and gives
  // 255.
  return static_cast<std::uint8_t>(std::min(c.r + c.g + c.b, 255));
}

// Each encoding is a type with its size and a `load`, a `store` or both, which inline into the row loop.

template <GLenum format, std::size_t bytes, std::size_t red>
struct color_bytes {
  static constexpr pixel_encoding encoding{format, GL_UNSIGNED_BYTE};
  static constexpr std::size_t size = bytes;
  // Green is in the middle either way, so red at 0 puts blue at 2, and red at 2 puts it at 0.
  static constexpr std::size_t blue = 2 - red;

  static color load(const std::uint8_t* pixel) {
    // A three-byte pixel must not touch pixel[3], which may lie past the end of the row. Its alpha
    // is full, like a missing alpha in pixel_codec.
    return {pixel[red], pixel[1], pixel[blue], size == 4 ? pixel[3] : to_byte(255)};
  }
  static void store(std::uint8_t* pixel, color c) {
    pixel[red] = c.r;
    pixel[1] = c.g;
    pixel[blue] = c.b;
    if constexpr (size == 4) pixel[3] = c.a;
  }
};

using rgb = color_bytes<GL_RGB, 3, 0>;
using bgr = color_bytes<GL_BGR, 3, 2>;
using rgba = color_bytes<GL_RGBA, 4, 0>;
using bgra = color_bytes<GL_BGRA, 4, 2>;

template <luminance_rule rule>
struct luminance {
  static constexpr pixel_encoding encoding{GL_LUMINANCE, GL_UNSIGNED_BYTE};
  static constexpr std::size_t size = 1;

  static void store(std::uint8_t* pixel, color c) { pixel[0] = luminance_of<rule>(c); }
};

template <luminance_rule rule>
struct luminance_alpha {
  static constexpr pixel_encoding encoding{GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE};
  static constexpr std::size_t size = 2;

  static void store(std::uint8_t* pixel, color c) {
    pixel[0] = luminance_of<rule>(c);
    pixel[1] = c.a;
  }
};

using red_luminance = luminance<luminance_rule::red>;
using red_luminance_alpha = luminance_alpha<luminance_rule::red>;
using summed_luminance = luminance<luminance_rule::sum>;
using summed_luminance_alpha = luminance_alpha<luminance_rule::sum>;

struct rgb_565 {
  static constexpr pixel_encoding encoding = rgb565;
  static constexpr std::size_t size = 2;

  static void store(std::uint8_t* pixel, color c) {
    // Red takes bits 15 to 11, green 10 to 5 and blue 4 to 0: 255, 128 and 8 give 0xFC01.
    store_word(pixel, (c.r & 0xF8) << 8 | (c.g & 0xFC) << 3 | c.b >> 3);
  }
};

struct rgba_4444 {
  static constexpr pixel_encoding encoding = rgba4444;
  static constexpr std::size_t size = 2;

  static void store(std::uint8_t* pixel, color c) {
    // Red is uppermost: 0x12, 0x34, 0x56 and 0x78 give 0x1357.
    store_word(pixel, (c.r & 0xF0) << 8 | (c.g & 0xF0) << 4 | (c.b & 0xF0) | c.a >> 4);
  }
};

struct rgba_5551 {
  static constexpr pixel_encoding encoding = rgba5551;
  static constexpr std::size_t size = 2;

  static color load(const std::uint8_t* pixel) {
    const unsigned word = load_unaligned<std::uint16_t>(pixel);
    // Subtracting the alpha bit from 0 spreads it over the byte: 1 gives 255 and 0 gives 0. A
    // colour field lands in the top five bits, so a full 31 reads as 248.
    return {to_byte(word >> 8 & 0xF8), to_byte(word >> 3 & 0xF8), to_byte(word << 2 & 0xF8), to_byte(0 - (word & 1))};
  }
  static void store(std::uint8_t* pixel, color c) {
    // Only a full alpha sets the bit; 254 stores 0.
    store_word(pixel, (c.r & 0xF8) << 8 | (c.g & 0xF8) << 3 | (c.b & 0xF8) >> 2 | (c.a == 255 ? 1 : 0));
  }
};

struct bgra_4444_rev {
  static constexpr pixel_encoding encoding{GL_BGRA, GL_UNSIGNED_SHORT_4_4_4_4_REV};
  static constexpr std::size_t size = 2;

  static color load(const std::uint8_t* pixel) {
    const unsigned word = load_unaligned<std::uint16_t>(pixel);
    // Blue has the lowest four bits and alpha the highest: 0xF123 gives red 0x10, green 0x20, blue
    // 0x30 and alpha 0xF0.
    return {to_byte(word >> 4 & 0xF0), to_byte(word & 0xF0), to_byte(word << 4 & 0xF0), to_byte(word >> 8 & 0xF0)};
  }
};

template <class From, class To>
void convert_row(const std::uint8_t* __restrict source, std::uint8_t* __restrict destination, std::size_t width) {
  for (std::size_t x = 0; x < width; ++x) To::store(destination + x * To::size, From::load(source + x * From::size));
}

// On whole words, which vectorises well also where the processor can't shuffle bytes. The 16-byte vectors that every
// x86-64 has can't keep up with memory, so there the loader picks a wider build where it can.
#if defined(__x86_64__) && defined(__GLIBC__) && !defined(__clang__)
[[gnu::target_clones("avx2", "default")]]
#endif
void swap_red_and_blue(const std::uint8_t* __restrict source, std::uint8_t* __restrict destination, std::size_t width) {
  constexpr std::uint32_t red_and_blue = little_endian_host ? 0x00FF00FF : 0xFF00FF00;
  for (std::size_t x = 0; x < width; ++x) {
    const auto word = load_unaligned<std::uint32_t>(source + 4 * x);
    // On a little-endian host the bytes 11 22 33 44 load as 0x44332211. Rotating the masked
    // 0x00330011 by 16 gives 0x00110033, and with the kept 0x44002200 the bytes stored are 33 22
    // 11 44. The exchange undoes itself, so both directions share it.
    store_unaligned(destination + 4 * x, (word & ~red_and_blue) | std::rotl(word & red_and_blue, 16));
  }
}

// ABGR and RGBA bytes are each other's words with their bytes reversed.
void reverse_bytes(const std::uint8_t* __restrict source, std::uint8_t* __restrict destination, std::size_t width) {
  for (std::size_t x = 0; x < width; ++x) {
    store_unaligned(destination + 4 * x, __builtin_bswap32(load_unaligned<std::uint32_t>(source + 4 * x)));
  }
}

void move_alpha_bit_down(const std::uint8_t* __restrict source, std::uint8_t* __restrict destination,
                         std::size_t width) {
  for (std::size_t x = 0; x < width; ++x) {
    const int word = load_unaligned<std::uint16_t>(source + 2 * x);
    // Rotates by one: the colour fields move up together and alpha goes from bit 15 to bit 0.
    // store_word drops the bit that leaves the top, so 0x8001 becomes 0x0003.
    store_word(destination + 2 * x, word << 1 | word >> 15);
  }
}

struct fast_path {
  pixel_encoding from;
  pixel_encoding to;
  row_converter convert;
};

// Takes both encodings from the types, so an entry can't disagree with its loop.
template <class From, class To>
constexpr fast_path path{From::encoding, To::encoding, convert_row<From, To>};

// Entries to a luminance take red, so a summed conversion must not look here.
constexpr fast_path fast_paths[] = {
    {rgba8, bgra8, swap_red_and_blue},
    {bgra8, rgba8, swap_red_and_blue},
    {abgr8, rgba8, reverse_bytes},
    {rgba8, abgr8, reverse_bytes},
    path<rgba, rgb>,
    path<bgra, rgb>,
    path<bgr, rgb>,
    path<rgb, rgba>,
    path<bgr, rgba>,
    path<rgb, red_luminance>,
    path<bgr, red_luminance>,
    path<rgba, red_luminance>,
    path<bgra, red_luminance>,
    path<rgba, red_luminance_alpha>,
    path<bgra, red_luminance_alpha>,
    path<rgb, rgb_565>,
    path<bgr, rgb_565>,
    path<rgba, rgb_565>,
    path<bgra, rgb_565>,
    path<rgba, rgba_4444>,
    path<bgra, rgba_4444>,
    path<rgba, rgba_5551>,
    path<bgra, rgba_5551>,
    path<rgba_5551, rgba>,
    path<bgra_4444_rev, rgba>,
    {{GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV}, rgba5551, move_alpha_bit_down},
};

// What glReadPixels reads: its luminance is a sum.
constexpr fast_path summed_paths[] = {
    path<rgba, summed_luminance>,
    path<bgra, summed_luminance>,
    path<rgba, summed_luminance_alpha>,
    path<bgra, summed_luminance_alpha>,
};

bool is_luminance_format(GLenum format) { return format == GL_LUMINANCE || format == GL_LUMINANCE_ALPHA; }

}  // namespace

row_converter find_fast_path(pixel_encoding from, pixel_encoding to, luminance_rule luminance) {
  // The sum matters just for a luminance destination; other formats share the main table. GL_RGB
  // to GL_LUMINANCE with a sum returns null, though the main table has that pair for red.
  const bool sums = luminance == luminance_rule::sum && is_luminance_format(to.format);
  const std::span<const fast_path> candidates = sums ? std::span<const fast_path>(summed_paths) : fast_paths;
  for (const fast_path& candidate : candidates) {
    if (candidate.from == from && candidate.to == to) return candidate.convert;
  }
  return nullptr;
}

}  // namespace tarno
