/*
 * Rescales images into new ones, either by picking pixels or by averaging square blocks.
 * upscale_2x and resize_nearest hand pick_pixels a function from new positions to old ones, and
 * whole pixels are copied without looking at their encoding. The box filters go through
 * average_blocks, where a codec turns each pixel into four floats and back: an inline one for
 * common byte encodings, pixel_codec for others. downscale_by_levels chains these filters, each
 * step working on the result of the one before.
 */
#include "textures/rescale.h"

#include <cstdio>

#include "textures/pixel_codec.h"
#include "textures/pixel_fast_paths.h"

namespace tarno {
namespace {

// A new image whose pixel (x, y) is the source's at (pick(x), pick(y)).
template <class Pick>
std::optional<image> pick_pixels(const image_view& source, int width, int height, Pick pick) {
  if (!source.pixels) return image::without_pixels(width, height, source.encoding);
  std::optional<image> result = image::allocate(width, height, source.encoding);
  if (!result) return result;

  const std::size_t size = source.pixel_size();
  std::uint8_t* out = result->span().pixels;
  for (int y = 0; y < height; ++y) {
    // Rounding in resize_nearest's division may land just past the last row, hence the limit.
    // Nothing limits from below, so `pick` mustn't return a negative position.
    const std::uint8_t* row = source.row(std::min(pick(y), source.height - 1));
    // The output pointer runs on from row to row, which relies on image::allocate leaving no gap
    // between rows.
    for (int x = 0; x < width; ++x, out += size) {
      std::memcpy(out, row + size * static_cast<std::size_t>(std::min(pick(x), source.width - 1)), size);
    }
  }
  return result;
}

// Where the pixels of a block lie, in bytes from its first, row by row.
template <std::size_t side>
using block_offsets = std::array<std::size_t, side * side>;

// Along a side shorter than the block, pixels count more than once.
template <std::size_t side>
block_offsets<side> offsets_in_block(const image_view& source) {
  // Indexed by length - 1, so a length of 0 must be turned away before. For a width of 3 and
  // blocks of 4, the columns are 0, 1, 2, 1: the middle one counts twice. For a width of 1 and
  // blocks of 2 they are 0, 0.
  static constexpr std::size_t steps_by_length[4][4] = {{0, 0, 0, 0}, {0, 1, 0, 1}, {0, 1, 2, 1}, {0, 1, 2, 3}};
  const auto& columns = steps_by_length[std::min(source.width, 4) - 1];
  const auto& rows = steps_by_length[std::min(source.height, 4) - 1];
  block_offsets<side> offsets;
  for (std::size_t i = 0; i < offsets.size(); ++i) {
    offsets[i] = rows[i / side] * source.row_stride + columns[i % side] * source.pixel_size();
  }
  return offsets;
}

// What pixel_codec does with bytes, but inline: mipmap chains are mostly built of these. An average doesn't care
// which channel a component is.
template <std::size_t components>
struct byte_codec {
  static vec4 read(const std::uint8_t* pixel) {
    // With three components the fourth stays 0 and is not written back.
    vec4 values{};
    for (std::size_t i = 0; i < components; ++i) values[i] = pixel[i];
    for (float& value : values) value /= 255;
    return values;
  }
  static void write(std::uint8_t* pixel, const vec4& values) {
    // The cast truncates: an average of 10.5 is stored as 10.
    for (std::size_t i = 0; i < components; ++i) pixel[i] = static_cast<std::uint8_t>(values[i] * 255);
  }
};

// Adds in pairs: that is exact for equal values, so an even colour keeps its value through every level.
template <std::size_t count, class Codec>
inline vec4 average_of(const std::uint8_t* block, const std::size_t* offsets, const Codec& codec) {
  // Each call splits the offsets into halves down to a single pixel, so the count must be a power
  // of two, as 4 and 16 are. A pixel whose offset is listed twice weighs twice.
  if constexpr (count == 1) {
    return codec.read(block + *offsets);
  } else {
    vec4 average = average_of<count / 2>(block, offsets, codec);
    const vec4 other = average_of<count / 2>(block, offsets + count / 2, codec);
    for (std::size_t i = 0; i < 4; ++i) average[i] = (average[i] + other[i]) * 0.5F;
    return average;
  }
}

// The two box filters: the side of a block, and how each begins its complaints about a type.
struct half_pixel {
  static constexpr int side = 2;
  static constexpr const char* source_message = "half_pixel: ";
  static constexpr const char* target_message = "half_pixel: ";
};

struct quarter_pixel {
  static constexpr int side = 4;
  static constexpr const char* source_message = "quarter_pixel: ";
  static constexpr const char* target_message = "quarter_pixel ";
};

template <int side, class Codec>
void average_blocks(const image_view& source, const image_span& destination, const Codec& codec) {
  // Offsets are relative to a block's first pixel, so one set serves the whole image. A 7x5 source
  // halves to 3x2: the last block starts at (4, 2) and ends at (5, 3), and column 6 and row 4 are
  // not read.
  const block_offsets<side> offsets = offsets_in_block<side>(source);
  const std::size_t source_step = side * source.pixel_size();
  const std::size_t destination_step = destination.pixel_size();
  const auto width = static_cast<std::size_t>(destination.width);
  for (int y = 0; y < destination.height; ++y) {
    const std::uint8_t* blocks = source.row(side * y);
    std::uint8_t* out = destination.row(y);
    for (std::size_t x = 0; x < width; ++x) {
      codec.write(out + x * destination_step, average_of<side * side>(blocks + x * source_step, offsets.data(), codec));
    }
  }
}

// Reads RGBA bytes and writes 4-4-4-4.
struct packing_codec : byte_codec<4> {
  // Looked up once for the whole image rather than for each pixel.
  row_converter pack = find_fast_path(rgba8, rgba4444);

  // Hides the inherited write, while read stays that of byte_codec. The average first becomes four
  // bytes, then the row converter packs them as a row of one pixel.
  void write(std::uint8_t* pixel, const vec4& values) const {
    std::array<std::uint8_t, 4> bytes{};
    byte_codec::write(bytes.data(), values);
    pack(bytes.data(), pixel, 1);
  }
};

template <class Filter>
std::optional<image> downscale(const image_view& source) {
  // A side shorter than the block still gives 1, so a 16x1 image halves to 8x1.
  const int width = std::max(source.width / Filter::side, 1);
  const int height = std::max(source.height / Filter::side, 1);
  // An empty source also stops here, since offsets_in_block can't take a length of 0. A 0x8 source
  // halved gives 1x4 without pixels.
  if (!source.pixels || source.width == 0 || source.height == 0) {
    return image::without_pixels(width, height, source.encoding);
  }

  std::optional<image> result = image::allocate(width, height, source.encoding);
  if (!result) return result;
  // These tests apply to the byte encodings too, and come before any averaging. On failure the
  // image just allocated is released.
  const std::optional<pixel_codec> codec = pixel_codec::of(source.encoding);
  if (!codec || !codec->check_readable_for_editing(Filter::source_message) ||
      !codec->check_writable(Filter::target_message)) {
    return std::nullopt;
  }

  // Both have four bytes to a pixel, and averaging treats all channels alike.
  if (source.encoding == rgba8 || source.encoding == bgra8) {
    average_blocks<Filter::side>(source, result->span(), byte_codec<4>{});
  } else if (source.encoding == rgb8) {
    average_blocks<Filter::side>(source, result->span(), byte_codec<3>{});
  } else {
    average_blocks<Filter::side>(source, result->span(), *codec);
  }
  return result;
}

}  // namespace

std::optional<image> upscale_2x(const image_view& source) {
  // Doubling a larger side would overflow an int; 1073741823 is the last that fits.
  if (std::max(source.width, source.height) > std::numeric_limits<int>::max() / 2) return std::nullopt;
  return pick_pixels(source, 2 * source.width, 2 * source.height, [](int position) { return position / 2; });
}

std::optional<image> downscale_2x(const image_view& source) { return downscale<half_pixel>(source); }

std::optional<image> downscale_4x(const image_view& source) { return downscale<quarter_pixel>(source); }

std::optional<image> downscale_by_levels(const image_view& source, int levels) {
  // Five levels go as 4x, 4x and 2x, with 5, 3 and 1 left at each call. Zero or a negative number
  // still halves once.
  std::optional<image> result = levels >= 2 ? downscale_4x(source) : downscale_2x(source);
  if (!result || levels <= 2) return result;
  return downscale_by_levels(result->view(), levels - 2);
}

std::optional<image> downscale_2x_rgba4444(const image_view& source) {
  // With even sides each block is whole, so no row or column is dropped or repeated.
  const auto halves_evenly = [](int side) { return side >= 2 && side % 2 == 0; };
  if (source.encoding != rgba8 || !halves_evenly(source.width) || !halves_evenly(source.height)) return std::nullopt;
  if (!source.pixels) return image::without_pixels(source.width / 2, source.height / 2, rgba4444);

  std::optional<image> result = image::allocate(source.width / 2, source.height / 2, rgba4444);
  if (result) average_blocks<half_pixel::side>(source, result->span(), packing_codec{});
  return result;
}

std::optional<image> resize_nearest(const image_view& source, float ratio) {
  const int width = truncate_to(static_cast<float>(source.width) * ratio);
  const int height = truncate_to(static_cast<float>(source.height) * ratio);
  std::printf("scaling %dx%d -> %dx%d\n", source.width, source.height, width, height);
  // Dividing by the ratio leads from a new position back to the old one: at 0.5, a width of 8
  // gives 4 pixels, taken from 0, 2, 4 and 6. A ratio of 0 leaves no pixels, so the division isn't
  // reached.
  return pick_pixels(source, width, height,
                     [ratio](int position) { return truncate_to(static_cast<float>(position) / ratio); });
}

}  // namespace tarno
