/*
 * Translates single pixels between their bytes in memory and a vec4 of floats. pixel_codec::of
 * takes the order of the components from the format, and the decoder and encoder from type_codecs
 * by the type. Decoders and encoders work in the order in which a pixel stores its components;
 * which of them is red or alpha is told by index_ alone. A type without an entry still gives a
 * codec, so a caller must ask the matching check before it reads, edits or writes.
 */
#include "textures/pixel_codec.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <type_traits>

#include "core/enum_names.h"

namespace tarno {
namespace {

// Cuts the fraction off: 0.5 of 255 is 127.5 and becomes 127. encode_normalized rounds instead.
unsigned quantize(float value, unsigned maximum) {
  return static_cast<unsigned>(saturate_channel(value) * static_cast<float>(maximum));
}

template <class T, int divisor>
vec4 decode_values(const std::uint8_t* pixel, std::size_t components) {
  // Components that the pixel lacks stay 0.
  vec4 values{};
  for (std::size_t i = 0; i < components; ++i) {
    values[i] = static_cast<float>(load_unaligned<T>(pixel + i * sizeof(T))) / divisor;
  }
  return values;
}

// Integer components span 0..1, or -1..1 when signed, where the most negative value reads as -1 as the one above it
// does. The 32-bit ones are divided in double precision, which holds them exactly.
template <class T>
vec4 decode_normalized(const std::uint8_t* pixel, std::size_t components) {
  using real = std::conditional_t<sizeof(T) < 4, float, double>;
  constexpr auto largest = static_cast<real>(std::numeric_limits<T>::max());
  vec4 values{};
  for (std::size_t i = 0; i < components; ++i) {
    const real value = static_cast<real>(load_unaligned<T>(pixel + i * sizeof(T))) / largest;
    // Matters only for the lowest value of a signed type: as a GLbyte, -128 / 127 is about -1.008
    // and becomes -1.
    values[i] = static_cast<float>(std::max(value, real{-1}));
  }
  return values;
}

constexpr pixel_codec::decoder decode_bytes = decode_values<GLubyte, 255>;

void encode_bytes(std::uint8_t* pixel, std::size_t components, const vec4& values) {
  for (std::size_t i = 0; i < components; ++i) pixel[i] = static_cast<std::uint8_t>(quantize(values[i], 255));
}

// Rounded to the nearest step. What is read back starts as bytes, whose fractions n / 255 a float holds only to 24
// bits, too few for the wider components: those take their value from n itself, as desktop GL gives it.
template <class T>
void encode_normalized(std::uint8_t* pixel, std::size_t components, const vec4& values) {
  constexpr double lowest = std::is_signed_v<T> ? -1 : 0;
  // A double holds the largest 32-bit values exactly. As a float, 2147483647 would become
  // 2147483648, which no longer fits a GLint.
  constexpr auto largest = static_cast<double>(std::numeric_limits<T>::max());
  for (std::size_t i = 0; i < components; ++i) {
    // NaN is caught first, as std::clamp would let it through and its conversion to an integer is
    // undefined.
    const float value = std::isnan(values[i]) ? 0 : std::clamp(values[i], static_cast<float>(lowest), 1.0F);
    double scaled = value * largest;
    // A value read from byte 128 is the float nearest to 128 / 255. Its error of up to 2^-25 could
    // shift a GLuint by as much as 128 steps; recognised as a byte, it gives exactly 128 *
    // 4294967295 / 255 = 2155905152.
    if (const float bytes = std::round(value * 255); bytes / 255 == value) scaled = bytes * largest / 255;
    // The scale is symmetric, so -1 gives -127 for a GLbyte, and -128 is never written.
    store_unaligned(pixel + i * sizeof(T), static_cast<T>(std::round(scaled)));
  }
}

void encode_floats(std::uint8_t* pixel, std::size_t components, const vec4& values) {
  // Not clamped: values outside 0..1 are kept as they are.
  std::memcpy(pixel, values.data(), components * sizeof(float));
}

vec4 decode_swapped_8888(const std::uint8_t* pixel, std::size_t components) {
  std::array<std::uint8_t, 4> bytes{};
  // With four components the bytes 10, 20, 30, 40 are decoded as 40, 30, 20, 10. The source is
  // const, hence the copy.
  std::reverse_copy(pixel, pixel + components, bytes.begin());
  return decode_bytes(bytes.data(), components);
}

// A word has four bytes also where the format has fewer components; the spare ones become 0.
void encode_8888(std::uint8_t* pixel, std::size_t, const vec4& values) { encode_bytes(pixel, 4, values); }

void encode_swapped_8888(std::uint8_t* pixel, std::size_t components, const vec4& values) {
  encode_8888(pixel, components, values);
  std::reverse(pixel, pixel + components);
}

// One component of a packed word.
struct word_field {
  int shift;
  // Serves as the mask after the shift and as the full value in encoding, so it must be a power of
  // two less one.
  unsigned maximum;
  // Used only in decoding. The default reads maximum, which must therefore be declared before it.
  float divisor = static_cast<float>(maximum);
};

// The five-bit fields of 5-6-5 are read as six-bit ones with a low bit of 0, so a full one is 62/63.
constexpr float doubled_to_6_bits = 31.5F;

// Fields stand in the order of the pixel's components: the plain types have the first component in
// the highest bits, the _REV types in the lowest.
constexpr word_field fields_4444[] = {{12, 15}, {8, 15}, {4, 15}, {0, 15}};
constexpr word_field fields_4444_rev[] = {{0, 15}, {4, 15}, {8, 15}, {12, 15}};
constexpr word_field fields_5551[] = {{11, 31}, {6, 31}, {1, 31}, {0, 1}};
constexpr word_field fields_1555_rev[] = {{0, 31}, {5, 31}, {10, 31}, {15, 1}};
constexpr word_field fields_565[] = {{11, 31, doubled_to_6_bits}, {5, 63}, {0, 31, doubled_to_6_bits}};
constexpr word_field fields_565_rev[] = {{0, 31, doubled_to_6_bits}, {5, 63}, {11, 31, doubled_to_6_bits}};
constexpr word_field fields_332[] = {{5, 7}, {2, 7}, {0, 3}};
constexpr word_field fields_233_rev[] = {{0, 7}, {3, 7}, {6, 3}};
constexpr word_field fields_10_10_10_2[] = {{22, 1023}, {12, 1023}, {2, 1023}, {0, 3}};
constexpr word_field fields_2_10_10_10_rev[] = {{0, 1023}, {10, 1023}, {20, 1023}, {30, 3}};

template <const auto& fields, class Word = std::uint16_t>
vec4 decode_word(const std::uint8_t* pixel, std::size_t) {
  // Word sets how many bytes are read, in the machine's own byte order. The count of components is
  // ignored, as the table fixes the fields.
  const std::uint32_t word = load_unaligned<Word>(pixel);
  vec4 values{0, 0, 0, 1};  // 5-6-5 and 3-3-2 have no fourth field, and are opaque
  for (std::size_t i = 0; i < std::size(fields); ++i) {
    // The shift binds tighter than the mask: with fields_4444, 0x1234 gives 1, 2, 3 and 4, each
    // over 15.
    values[i] = static_cast<float>(word >> fields[i].shift & fields[i].maximum) / fields[i].divisor;
  }
  return values;
}

template <const auto& fields, class Word = std::uint16_t>
void encode_word(std::uint8_t* pixel, std::size_t, const vec4& values) {
  std::uint32_t word = 0;
  // No value may exceed its field's maximum, or it would spill into the next field. With
  // fields_565 a green of 0.5 makes 31.5, is cut to 31 and lands as 0x03E0.
  for (std::size_t i = 0; i < std::size(fields); ++i) word |= quantize(values[i], fields[i].maximum) << fields[i].shift;
  store_unaligned(pixel, static_cast<Word>(word));
}

struct type_codec {
  GLenum type;
  pixel_codec::decoder decode;
  pixel_codec::encoder encode;
  // Narrower than having a decoder: a GL_BYTE pixel can be read, but not for editing.
  bool editable;
};

// The null encoder of GL_DOUBLE makes check_writable refuse it, though it can be read, also for
// editing.
constexpr type_codec type_codecs[] = {
    {GL_UNSIGNED_BYTE, decode_bytes, encode_bytes, true},
    {GL_BYTE, decode_normalized<GLbyte>, encode_normalized<GLbyte>, false},
    {GL_UNSIGNED_SHORT, decode_normalized<GLushort>, encode_normalized<GLushort>, false},
    {GL_SHORT, decode_normalized<GLshort>, encode_normalized<GLshort>, false},
    {GL_UNSIGNED_INT, decode_normalized<GLuint>, encode_normalized<GLuint>, false},
    {GL_INT, decode_normalized<GLint>, encode_normalized<GLint>, false},
    {GL_FLOAT, decode_values<GLfloat, 1>, encode_floats, true},
    {GL_DOUBLE, decode_values<GLdouble, 1>, nullptr, true},
    {GL_UNSIGNED_SHORT_4_4_4_4, decode_word<fields_4444>, encode_word<fields_4444>, true},
    {GL_UNSIGNED_SHORT_5_5_5_1, decode_word<fields_5551>, encode_word<fields_5551>, true},
    {GL_UNSIGNED_SHORT_5_6_5, decode_word<fields_565>, encode_word<fields_565>, true},
    {GL_UNSIGNED_SHORT_4_4_4_4_REV, decode_word<fields_4444_rev>, encode_word<fields_4444_rev>, false},
    {GL_UNSIGNED_SHORT_1_5_5_5_REV, decode_word<fields_1555_rev>, encode_word<fields_1555_rev>, false},
    {GL_UNSIGNED_SHORT_5_6_5_REV, decode_word<fields_565_rev>, encode_word<fields_565_rev>, false},
    {GL_UNSIGNED_BYTE_3_3_2, decode_word<fields_332, std::uint8_t>, encode_word<fields_332, std::uint8_t>, false},
    {GL_UNSIGNED_BYTE_2_3_3_REV, decode_word<fields_233_rev, std::uint8_t>, encode_word<fields_233_rev, std::uint8_t>,
     false},
    {GL_UNSIGNED_INT_10_10_10_2, decode_word<fields_10_10_10_2, std::uint32_t>,
     encode_word<fields_10_10_10_2, std::uint32_t>, false},
    {GL_UNSIGNED_INT_2_10_10_10_REV, decode_word<fields_2_10_10_10_rev, std::uint32_t>,
     encode_word<fields_2_10_10_10_rev, std::uint32_t>, false},
    {type_8888_as_bytes, decode_bytes, encode_8888, true},
    {type_8888_swapped, decode_swapped_8888, encode_swapped_8888, true},
};

bool check_type(bool supported, const char* prefix, const char* side, GLenum type) {
  if (!supported) std::printf("ZURUZ: %sUnsupported %s data type: %s\n", prefix, side, gl_enum_name(type));
  return supported;
}

}  // namespace

std::optional<pixel_codec> pixel_codec::of(pixel_encoding encoding) {
  const pixel_layout layout = pixel_layout_of(encoding.format);
  if (layout.format == 0) return std::nullopt;
  if (layout.format == GL_COLOR_INDEX) {  // its layout has four components, its pixels only one
    std::printf("ZURUZ: unsupported pixel format %s\n", gl_enum_name(layout.format));
    return std::nullopt;
  }

  pixel_codec codec;
  codec.index_ = {layout.red, layout.green, layout.blue, layout.alpha};
  // Positions count from 0, so the highest plus one is the number of components: 2, 1, 0 and 3
  // make four.
  codec.components_ = std::ranges::max(codec.index_) + 1;
  codec.type_ = encoding.type;
  const auto* found = std::ranges::find(type_codecs, encoding.type, &type_codec::type);
  if (found != std::end(type_codecs)) {
    codec.decode_ = found->decode;
    codec.encode_ = found->encode;
    codec.editable_ = found->editable;
  }
  return codec;
}

bool pixel_codec::check_readable() const { return check_type(decode_ != nullptr, "", "source", type_); }

bool pixel_codec::check_readable_for_editing(const char* prefix) const {
  return check_type(editable_, prefix, "source", type_);
}

bool pixel_codec::check_writable(const char* prefix) const {
  return check_type(encode_ != nullptr, prefix, "target", type_);
}

}  // namespace tarno
