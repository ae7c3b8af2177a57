/*
 * Turns an image from one encoding into another by the first of three routes that applies: a copy
 * when the encodings match, an integer row loop, or a decode to floats and an encode for each
 * pixel. Both pixel_convert overloads ask can_convert first, and convert counts on its yes, since
 * it dereferences its codecs untested. The index maps matter on the float route alone. Pixel
 * transfer runs apart from this and rewrites an image in place through one codec.
 */
#include "textures/pixel_convert.h"

#include <cmath>
#include <cstdio>

#include "textures/pixel_codec.h"
#include "textures/pixel_fast_paths.h"

namespace tarno {
namespace {

bool abort_conversion() {
  std::fprintf(stderr, "ZURUZ: pixel conversion, anticipated abort\n");
  return false;
}

// GL_RGB8 and GL_RGBA8 have a byte size but no layout, so the second lookup refuses them.
bool is_known(pixel_encoding encoding) {
  return pixel_bytes(encoding) != 0 && pixel_layout_of(encoding.format).format != 0;
}

// On a little-endian host, four components in a reversed word are plain bytes and can take their fast paths.
pixel_encoding as_bytes_if_same(pixel_encoding encoding) {
  const bool four_components =
      encoding.format == GL_RGBA || encoding.format == GL_BGRA || encoding.format == GL_ABGR_EXT;
  // With the type rewritten, GL_BGRA words match the bgra8 entries of the fast path table, and
  // RGBA words to RGBA bytes become a plain copy.
  if (little_endian_host && four_components && encoding.type == type_8888_as_bytes) encoding.type = GL_UNSIGNED_BYTE;
  return encoding;
}

// What the general path reads: a colour index has become RGBA by then.
pixel_encoding after_index_maps(pixel_encoding encoding) {
  return {encoding.format == GL_COLOR_INDEX ? GL_RGBA : encoding.format, encoding.type};
}

std::uint32_t shift_index(std::uint32_t index, int shift) {
  // C++ leaves a 32-bit shift by 32 or more undefined, so these give 0. Within the range, index 12
  // shifted by -2 gives 3.
  if (shift <= -32 || shift >= 32) return 0;
  return shift >= 0 ? index << shift : index >> -shift;
}

std::array<std::uint8_t, 4> color_of_index(std::uint8_t value, const pixel_transfer_state& maps) {
  std::uint32_t index = shift_index(value, maps.index_shift) + static_cast<std::uint32_t>(maps.index_offset);
  // The mask needs sizes that are powers of two, which is_valid_map_size in pixel_transfer.cpp
  // enforces: with size 4 the mask is 3 and index 6 reads entry 2. The lambda holds index by
  // reference, so the colour lookups see what the index map gave.
  const auto entry_in = [&](index_map map) { return index & static_cast<std::uint32_t>(maps.pixel_map_size[map] - 1); };
  if (maps.pixel_map_size[map_i_to_i] != 1) index = maps.pixel_map_i_to_i[entry_in(map_i_to_i)];
  return {maps.pixel_map_i_to_r[entry_in(map_i_to_r)], maps.pixel_map_i_to_g[entry_in(map_i_to_g)],
          maps.pixel_map_i_to_b[entry_in(map_i_to_b)], maps.pixel_map_i_to_a[entry_in(map_i_to_a)]};
}

// A luminance is written from the red channel.
void convert_one_pixel(const std::uint8_t* source, std::uint8_t* destination, const pixel_codec& from,
                       const pixel_codec& to, luminance_rule luminance) {
  vec4 channels = from.read(source);
  if (luminance == luminance_rule::sum && to.is_luminance()) {
    // Only red needs the sum, as a luminance is encoded from it: 0.5 + 0.4 + 0.3 is cut to 1.
    channels[0] = std::min(channels[0] + channels[1] + channels[2], 1.0F);
  }
  to.write(destination, channels);
}

void convert_through_floats(const image_view& source, const image_span& destination, const pixel_codec& from,
                            const pixel_codec& to, const pixel_transfer_state& maps, luminance_rule luminance) {
  const bool indexed = source.encoding.format == GL_COLOR_INDEX;
  const std::size_t source_step = source.pixel_size();
  const std::size_t destination_step = destination.pixel_size();
  for (int y = 0; y < source.height; ++y) {
    const std::uint8_t* in = source.row(y);
    std::uint8_t* out = destination.row(y);
    for (int x = 0; x < source.width; ++x, in += source_step, out += destination_step) {
      if (indexed) {
        // The temporary colour lives until the call returns, so the pointer to it stays valid.
        convert_one_pixel(color_of_index(*in, maps).data(), out, from, to, luminance);
      } else {
        convert_one_pixel(in, out, from, to, luminance);
      }
    }
  }
}

bool can_convert(const image_view& source, pixel_encoding to) {
  if (source.width <= 0 || source.height <= 0) return abort_conversion();
  return pixel_convertible(source.encoding, to);
}

// For a pair that can_convert has accepted.
void convert(const image_view& source, const image_span& destination, const pixel_transfer_state& maps,
             luminance_rule luminance) {
  const pixel_encoding from = as_bytes_if_same(source.encoding);
  const pixel_encoding to = as_bytes_if_same(destination.encoding);
  // An identical pair must leave here, since pixel_convertible accepts it without asking whether a
  // codec exists.
  if (from == to) return copy_pixels(source, destination);

  // No entry reads GL_COLOR_INDEX, so an indexed image goes on to the floats, where the maps are
  // applied.
  if (const row_converter convert_row = find_fast_path(from, to, luminance)) {
    const auto width = static_cast<std::size_t>(source.width);
    for (int y = 0; y < source.height; ++y) convert_row(source.row(y), destination.row(y), width);
    return;
  }
  convert_through_floats(source, destination, *pixel_codec::of(after_index_maps(from)), *pixel_codec::of(to), maps,
                         luminance);
}

void transform_pixel(std::uint8_t* pixel, const pixel_codec& codec, const vec4& scale, const vec4& bias) {
  vec4 channels = codec.read(pixel);
  // Scale 2 and bias 0.25 turn 0.5 into 1.25, which is cut to 1. A luminance reads as three equal
  // channels but is written from red, so the red scale and bias alone decide it.
  for (std::size_t i = 0; i < 4; ++i) channels[i] = saturate_channel(std::fma(channels[i], scale[i], bias[i]));
  codec.write(pixel, channels);
}

}  // namespace

bool pixel_convertible(pixel_encoding from, pixel_encoding to) {
  if (!is_known(to) || !is_known(from)) return abort_conversion();
  if (from == to) return true;

  const std::optional<pixel_codec> reader = pixel_codec::of(after_index_maps(from));
  const std::optional<pixel_codec> writer = pixel_codec::of(to);
  if (!reader || !writer) return abort_conversion();
  if (!reader->check_readable() || !writer->check_writable()) return false;
  // convert_through_floats reads one byte for each index, so wider indices are refused.
  return from.format != GL_COLOR_INDEX || from.type == GL_UNSIGNED_BYTE;
}

bool pixel_convert(const image_view& source, const image_span& destination, const pixel_transfer_state& maps,
                   luminance_rule luminance) {
  if (!can_convert(source, destination.encoding)) return false;
  convert(source, destination, maps, luminance);
  return true;
}

std::optional<image> pixel_convert(const image_view& source, pixel_encoding to, const pixel_transfer_state& maps,
                                   luminance_rule luminance) {
  if (!can_convert(source, to)) return std::nullopt;
  std::optional<image> result = image::allocate(source.width, source.height, to);
  if (result) convert(source, result->span(), maps, luminance);
  return result;
}

bool apply_pixel_transfer(const image_span& pixels, const pixel_transfer_state& transfer) {
  const std::size_t step = pixels.pixel_size();
  if (step == 0 || pixels.width <= 0 || pixels.height <= 0) return false;
  const std::optional<pixel_codec> codec = pixel_codec::of(pixels.encoding);
  // These tests stand before the loop, because a pixel already rewritten could not be restored.
  if (!codec || !codec->check_readable_for_editing("transform_pixel: ") || !codec->check_writable()) return false;

  for (int y = 0; y < pixels.height; ++y) {
    std::uint8_t* pixel = pixels.row(y);
    for (int x = 0; x < pixels.width; ++x, pixel += step) {
      transform_pixel(pixel, *codec, transfer.pixel_scale, transfer.pixel_bias);
    }
  }
  return true;
}

std::uint8_t transfer_byte(std::uint8_t value, std::size_t channel, const pixel_transfer_state& transfer) {
  constexpr float per_step = 1.0F / 255;
  const float result = value * per_step * transfer.pixel_scale[channel] + transfer.pixel_bias[channel];
  // Truncates: 255 at scale 0.5 without bias gives 127.5, stored as 127. The clamp keeps the cast
  // within a byte.
  return static_cast<std::uint8_t>(saturate_channel(result) * 255);
}

}  // namespace tarno
