#include "textures/pixel_codec.h"

#include <cstdio>

#include "core/enum_names.h"

namespace tarno {
namespace {

unsigned quantize(float value, unsigned maximum) {
  return static_cast<unsigned>(saturate_channel(value) * static_cast<float>(maximum));
}

template <class T, int divisor>
vec4 decode_values(const std::uint8_t* pixel, std::size_t components) {
  vec4 values{};
  for (std::size_t i = 0; i < components; ++i) {
    values[i] = static_cast<float>(load_unaligned<T>(pixel + i * sizeof(T))) / divisor;
  }
  return values;
}

constexpr pixel_codec::decoder decode_bytes = decode_values<GLubyte, 255>;

void encode_bytes(std::uint8_t* pixel, std::size_t components, const vec4& values) {
  for (std::size_t i = 0; i < components; ++i) pixel[i] = static_cast<std::uint8_t>(quantize(values[i], 255));
}

void encode_signed_bytes(std::uint8_t* pixel, std::size_t components, const vec4& values) {
  for (std::size_t i = 0; i < components; ++i) {
    store_unaligned(pixel + i, truncate_to<GLbyte>(std::clamp(values[i], -1.0F, 1.0F) * 127));
  }
}

void encode_floats(std::uint8_t* pixel, std::size_t components, const vec4& values) {
  std::memcpy(pixel, values.data(), components * sizeof(float));
}

vec4 decode_swapped_8888(const std::uint8_t* pixel, std::size_t components) {
  std::array<std::uint8_t, 4> bytes{};
  std::reverse_copy(pixel, pixel + components, bytes.begin());
  return decode_bytes(bytes.data(), components);
}

// A word has four bytes also where the format has fewer components; the spare ones become 0.
void encode_8888(std::uint8_t* pixel, std::size_t, const vec4& values) { encode_bytes(pixel, 4, values); }

void encode_swapped_8888(std::uint8_t* pixel, std::size_t components, const vec4& values) {
  encode_8888(pixel, components, values);
  std::reverse(pixel, pixel + components);
}

// One component of a 16-bit word.
struct word_field {
  int shift;
  unsigned maximum;
  float divisor = static_cast<float>(maximum);
};

// The five-bit fields of 5-6-5 are read as six-bit ones with a low bit of 0, so a full one is 62/63.
constexpr float doubled_to_6_bits = 31.5F;

constexpr word_field fields_4444[] = {{12, 15}, {8, 15}, {4, 15}, {0, 15}};
constexpr word_field fields_4444_rev[] = {{0, 15}, {4, 15}, {8, 15}, {12, 15}};
constexpr word_field fields_5551[] = {{11, 31}, {6, 31}, {1, 31}, {0, 1}};
constexpr word_field fields_1555_rev[] = {{0, 31}, {5, 31}, {10, 31}, {15, 1}};
constexpr word_field fields_565[] = {{11, 31, doubled_to_6_bits}, {5, 63}, {0, 31, doubled_to_6_bits}};
constexpr word_field fields_565_rev[] = {{0, 31, doubled_to_6_bits}, {5, 63}, {11, 31, doubled_to_6_bits}};

template <const auto& fields>
vec4 decode_word(const std::uint8_t* pixel, std::size_t) {
  const unsigned word = load_unaligned<std::uint16_t>(pixel);
  vec4 values{0, 0, 0, 1};  // 5-6-5 has no fourth field, and is opaque
  for (std::size_t i = 0; i < std::size(fields); ++i) {
    values[i] = static_cast<float>(word >> fields[i].shift & fields[i].maximum) / fields[i].divisor;
  }
  return values;
}

template <const auto& fields>
void encode_word(std::uint8_t* pixel, std::size_t, const vec4& values) {
  unsigned word = 0;
  for (std::size_t i = 0; i < std::size(fields); ++i) word |= quantize(values[i], fields[i].maximum) << fields[i].shift;
  store_unaligned(pixel, static_cast<std::uint16_t>(word));
}

struct type_codec {
  GLenum type;
  pixel_codec::decoder decode;
  pixel_codec::encoder encode;
  bool editable;
};

constexpr type_codec type_codecs[] = {
    {GL_UNSIGNED_BYTE, decode_bytes, encode_bytes, true},
    {GL_BYTE, decode_values<GLbyte, 128>, encode_signed_bytes, false},
    {GL_FLOAT, decode_values<GLfloat, 1>, encode_floats, true},
    {GL_DOUBLE, decode_values<GLdouble, 1>, nullptr, true},
    {GL_UNSIGNED_SHORT_4_4_4_4, decode_word<fields_4444>, encode_word<fields_4444>, true},
    {GL_UNSIGNED_SHORT_5_5_5_1, decode_word<fields_5551>, encode_word<fields_5551>, true},
    {GL_UNSIGNED_SHORT_5_6_5, decode_word<fields_565>, encode_word<fields_565>, true},
    {GL_UNSIGNED_SHORT_4_4_4_4_REV, decode_word<fields_4444_rev>, nullptr, false},
    {GL_UNSIGNED_SHORT_1_5_5_5_REV, decode_word<fields_1555_rev>, nullptr, false},
    {GL_UNSIGNED_SHORT_5_6_5_REV, decode_word<fields_565_rev>, nullptr, false},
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
