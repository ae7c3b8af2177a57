/*
 * Converts vertex arrays from the layout the application chose into arrays of another type and
 * width, and finds or shifts the range of index arrays. The type enumerants are turned into C++
 * types once per array, so the inner loop is compiled for each pair of types and each conversion
 * rule and has no type switch inside. attribute_to_float chooses the rule from the attribute and
 * the array. choose_element_reader offers direct readers for the common layouts, and these have to
 * agree with that general path. A false result from a conversion means that nothing was written.
 */
#include "geometry/array_conversion.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <type_traits>

#include "core/gl_types.h"

namespace tarno {
namespace {

// GLfixed is a plain integer type to C++, so the wrapper is what lets load tell it from GL_INT.
struct fixed_point {
  GLfixed raw;
};

// Calls `visit` with a value of the C++ type of a GL type.
template <class Visit>
bool visit_type(GLenum type, Visit visit) {
  // The value passed on carries nothing but its type. For an unknown type visit is not called and
  // the result is false.
  switch (type) {
    case GL_BYTE: visit(GLbyte{}); return true;
    case GL_UNSIGNED_BYTE: visit(GLubyte{}); return true;
    case GL_SHORT: visit(GLshort{}); return true;
    case GL_UNSIGNED_SHORT: visit(GLushort{}); return true;
    case GL_INT: visit(GLint{}); return true;
    case GL_UNSIGNED_INT: visit(GLuint{}); return true;
    case GL_FLOAT: visit(GLfloat{}); return true;
    case GL_DOUBLE: visit(GLdouble{}); return true;
    default: return false;
  }
}

// GL_FIXED can be read but not written.
template <class Visit>
bool visit_source_type(GLenum type, Visit visit) {
  if (type != GL_FIXED) return visit_type(type, visit);
  visit(fixed_point{});
  return true;
}

// Client arrays need not be aligned.
template <class T>
auto load(const std::byte* at) {
  T value;
  std::memcpy(&value, at, sizeof value);
  if constexpr (std::is_same_v<T, fixed_point>) {
    // The format is 16.16, so a raw 98304 is 1.5. The result is a float, and the conversion rules
    // see it as one.
    return static_cast<float>(value.raw) / 65536;
  } else {
    return value;
  }
}

// The value that stands for 1.0 in a normalised type. For floating types it is 1, so scaling
// leaves them as they are. A double holds the largest 32-bit integers exactly.
template <class T>
constexpr double maximum = std::is_integral_v<T> ? static_cast<double>(std::numeric_limits<T>::max()) : 1.0;

// Keeps the number and changes the type: a byte of 255 becomes 255.0. Between integer types it is
// a plain cast, so a short of 300 becomes the unsigned byte 44.
struct plain_value {
  template <class To, class From>
  static To convert(From value) {
    if constexpr (std::is_integral_v<To> && !std::is_integral_v<From>) return truncate_to<To>(value);
    return static_cast<To>(value);
  }
};

// Maps the full range of one type to that of the other. An unsigned byte of 255 becomes 1.0 as a
// float and 65535 as an unsigned short, and a float of 0.5 becomes the unsigned byte 127. Integer
// results are computed in double, which keeps the product from overflowing.
struct scaled_value {
  template <class To, class From>
  static To convert(From value) {
    if constexpr (std::is_integral_v<To>) return truncate_to<To>(value * maximum<To> / maximum<From>);
    return static_cast<To>(value) / static_cast<To>(maximum<From>);
  }
};

// A multiplication is faster than the division, and may differ from it in the last bit.
struct quickly_scaled_value {
  template <class To, class From>
  static To convert(From value) {
    return static_cast<To>(value) * (1 / static_cast<To>(maximum<From>));
  }
};

// first points at the first element wanted, not at the start of the array, and step is in bytes.
struct source_elements {
  const std::byte* first;
  std::size_t step;
  std::size_t count;
  int components;
};

template <class Rule, class From, class To>
void convert_elements(source_elements from, To* to, int width, To filler) {
  // Surplus source components are dropped and missing ones filled in. With a width of 4 and a
  // filler of 1, two components (x, y) become (x, y, 0, 1).
  const int copied = std::min(from.components, width);
  for (std::size_t element = 0; element < from.count; ++element, to += width) {
    const std::byte* at = from.first + element * from.step;
    for (int k = 0; k < copied; ++k) to[k] = Rule::template convert<To>(load<From>(at + k * sizeof(From)));
    // The filler goes into the last place alone, and the places before it get zero. With a full
    // source this loop does nothing.
    for (int k = copied; k < width; ++k) to[k] = k + 1 < width ? To{} : filler;
  }
}

// Returns false so that a caller can report and fail in one expression.
bool report_unknown_type(const char* routine, GLenum type) {
  std::printf("ZURUZ: %s -> unknown type: %x\n", routine, type);
  return false;
}

template <class Rule, class To>
bool convert_array(const char* routine, const client_array& from, element_range range, To* to, int width, To filler) {
  const std::byte* data = from.address();
  // A missing array and an empty range are quietly false, without the message that an unknown type
  // gets.
  if (data == nullptr || range.count == 0) return false;
  const std::size_t step = array_step(from);
  const source_elements elements{data + range.first * step, step, range.count, from.components()};
  return visit_source_type(from.type,
                           [&](auto type) { convert_elements<Rule, decltype(type)>(elements, to, width, filler); }) ||
         report_unknown_type(routine, from.type);
}

template <class Rule>
bool convert_array(const char* routine, const client_array& from, element_range range, array_destination to,
                   double filler) {
  // visit_type tells just whether the destination type is known, so the result of the conversion
  // itself has to come out through this variable. The filler is cast and not scaled, so callers
  // give it in units of the destination: 255 for bytes, 1 for floats.
  bool converted = false;
  const bool known = visit_type(to.type, [&]<class To>(To /*type*/) {
    converted = convert_array<Rule>(routine, from, range, static_cast<To*>(to.data), to.width, static_cast<To>(filler));
  });
  return known ? converted : report_unknown_type(routine, to.type);
}

// The readers give what attribute_to_float gives, bit for bit: missing components 0 and the last 1, bytes scaled by a
// division where three are given and by a multiplication where four are.
template <int Count>
void read_floats(const std::byte* element, vec4& value) {
  // The defaults are set first and the components present are copied over them, so one function
  // serves all four counts.
  value = {0, 0, 0, 1};
  std::memcpy(value.data(), element, Count * sizeof(float));
}

void read_three_bytes(const std::byte* element, vec4& value) {
  // Must remain a division: three components take the scaled_value path in the general conversion,
  // four the multiplying one.
  for (int k = 0; k < 3; ++k) value[k] = static_cast<float>(std::to_integer<GLubyte>(element[k])) / 255.0F;
  value[3] = 1;
}

template <bool Reversed>
void read_four_bytes(const std::byte* element, vec4& value) {
  constexpr float scale = 1 / 255.0F;
  for (int k = 0; k < 4; ++k) value[k] = static_cast<float>(std::to_integer<GLubyte>(element[k])) * scale;
  // The bytes were read in memory order, blue first, so red and blue change places.
  if constexpr (Reversed) std::swap(value[0], value[2]);
}

template <class Index>
index_range index_minmax(std::span<const Index> indices) {
  // An empty span has no front to start from.
  if (indices.empty()) return {};
  Index smallest = indices.front();
  Index largest = indices.front();
  for (const Index index : indices) {  // unlike std::minmax_element, this loop is vectorised
    smallest = std::min(smallest, index);
    largest = std::max(largest, index);
  }
  return {smallest, largest};
}

// Subtracts the smallest index from all, in place, and returns the range from before. {5, 7, 6}
// becomes {0, 2, 1} with the range 5 to 7, and the caller needs that 5 to offset the arrays.
template <class Index>
index_range normalize_indices(std::span<Index> indices) {
  const index_range range = index_minmax<Index>(indices);
  for (Index& index : indices) index -= range.smallest;
  return range;
}

// Inlined into a draw, the loops are not vectorised. The largest of 16-bit numbers costs a vector unit less than that
// of 32-bit ones.
template <class Index>
[[gnu::noinline]] GLuint lower_indices(const Index* __restrict from, std::size_t count, GLuint first,
                                       GLushort* __restrict to) {
  GLuint bits = 0;
  for (std::size_t k = 0; k < count; ++k) {
    const GLuint lowered = GLuint{from[k]} - first;
    // The OR of all the results exceeds 65535 exactly when one of them does, so a single test
    // after the loop is enough. An index below first wraps to a huge number and is caught as well.
    bits |= lowered;
    to[k] = static_cast<GLushort>(lowered);
  }
  // The value returned here shows that the indices don't fit, but need not be the largest: 65536
  // and 1 give 65537. The contents of to are cut to 16 bits and must not be used.
  if (bits > std::numeric_limits<GLushort>::max()) return bits;
  GLushort largest = 0;
  for (std::size_t k = 0; k < count; ++k) largest = std::max(largest, to[k]);
  return largest;
}

}  // namespace

std::size_t array_step(const client_array& array) {
  // A stride of 0 means tightly packed, so three floats are 12 bytes apart. The count comes from
  // components(), since size may hold GL_BGRA.
  return array.stride != 0 ? array.stride : array.components() * gl_sizeof(array.type);
}

bool copy_gl_array(const client_array& from, element_range range, array_destination to) {
  return copy_gl_array_filler(from, range, to, 0);
}

bool copy_gl_array_filler(const client_array& from, element_range range, array_destination to, double filler) {
  return convert_array<plain_value>("copy_gl_array", from, range, to, filler);
}

bool copy_gl_array_convert(const client_array& from, element_range range, array_destination to, double filler) {
  // With all four components present no filler is needed, so the multiplying path can serve.
  // read_four_bytes has to match it, so change the two together.
  if (to.type == GL_FLOAT && to.width == 4 && from.components() == 4) {
    return copy_gl_array_quickconvert(from, range, static_cast<vec4*>(to.data));
  }
  return convert_array<scaled_value>("copy_gl_array_convert", from, range, to, filler);
}

// The destination is fixed to four floats per element. A source with fewer than four components
// gets 0 in the last place.
bool copy_gl_array_quickconvert(const client_array& from, element_range range, vec4* to) {
  return convert_array<quickly_scaled_value>("copy_gl_array_quickconvert", from, range, reinterpret_cast<float*>(to), 4,
                                             0.0F);
}

// A missing last component becomes 1, as w does for positions and texture coordinates.
bool pointer_to_float(const client_array& from, std::size_t first, std::span<vec4> to) {
  return copy_gl_array_filler(from, {first, to.size()}, {to.data()}, 1);
}

bool pointer_to_float_raw(const client_array& from, std::size_t first, std::span<vec4> to) {
  return copy_gl_array(from, {first, to.size()}, {to.data()});
}

bool pointer_to_float_color(const client_array& from, std::size_t first, std::span<vec4> to) {
  return copy_gl_array_convert(from, {first, to.size()}, {to.data()}, 1);
}

bool pointer_to_float_color_zero(const client_array& from, std::size_t first, std::span<vec4> to) {
  return copy_gl_array_convert(from, {first, to.size()}, {to.data()}, 0);
}

// Opaque alpha is 255 here, since the filler is in bytes.
bool pointer_to_ubyte_color(const client_array& from, std::size_t first, std::span<std::array<GLubyte, 4>> to) {
  return copy_gl_array_convert(from, {first, to.size()}, {to.data(), GL_UNSIGNED_BYTE}, 255);
}

// Converts the components in the order they are stored, then swaps the first and third of every
// element in place. If the conversion fails, to is left without the swap.
bool bgra_pointer_to_float(const client_array& from, std::size_t first, std::span<vec4> to) {
  if (!copy_gl_array_quickconvert(from, {first, to.size()}, to.data())) return false;
  for (vec4& color : to) std::swap(color[0], color[2]);
  return true;
}

// The order of the tests matters. GL_BGRA is looked for first because it stands in place of a
// count. The secondary colour is scaled and the fog coordinate is not, whatever the normalized
// flag says, so the flag is consulted last.
bool attribute_to_float(int attribute, const client_array& from, std::size_t first, std::span<vec4> to) {
  if (from.size == GL_BGRA) return bgra_pointer_to_float(from, first, to);
  if (attribute == attribute_secondary) return pointer_to_float_color_zero(from, first, to);
  if (attribute == attribute_fog) return pointer_to_float_raw(from, first, to);
  return from.normalized ? pointer_to_float_color(from, first, to) : pointer_to_float(from, first, to);
}

std::optional<vec4> fetch_array_element(int attribute, const client_array& array, std::size_t element) {
  // The empty visitor does no work and merely asks whether the type is known, so that an unknown
  // one is reported with this message and not during the conversion.
  if (!visit_source_type(array.type, [](auto /*type*/) {})) {
    std::printf("ZURUZ: unknown pointer type: 0x%x\n", array.type);
    return std::nullopt;
  }
  vec4 value;
  // A span of one element lets the array conversion serve a single fetch. An array without an
  // address ends here with no value.
  if (!attribute_to_float(attribute, array, element, {&value, 1})) return std::nullopt;
  return value;
}

// The result pairs a reader with the bytes it reads per element. An empty result means that there
// is no direct reader and the general conversion has to be used.
element_reader choose_element_reader(int attribute, const client_array& array) {
  // The secondary colour takes alpha 0, and the fog coordinate w 0: both are seldom in arrays.
  if (attribute == attribute_secondary || attribute == attribute_fog || attribute >= builtin_attribute_count) return {};
  // The normalized flag needs no test for floats, because scaling divides them by 1.
  if (array.type == GL_FLOAT) {
    switch (array.size) {
      case 1: return {read_floats<1>, 4};
      case 2: return {read_floats<2>, 8};
      case 3: return {read_floats<3>, 12};
      case 4: return {read_floats<4>, 16};
      default: return {};
    }
  }
  // Unsigned bytes that are not normalised would have to stay 0 to 255, which the byte readers
  // don't do.
  if (array.type != GL_UNSIGNED_BYTE || !array.normalized) return {};
  switch (array.size) {
    case 3: return {read_three_bytes, 3};
    case 4: return {read_four_bytes<false>, 4};
    case GL_BGRA: return {read_four_bytes<true>, 4};
    default: return {};
  }
}

index_range index_minmax_u16(std::span<const GLushort> indices) { return index_minmax(indices); }
index_range index_minmax_u32(std::span<const GLuint> indices) { return index_minmax(indices); }
index_range normalize_indices_u16(std::span<GLushort> indices) { return normalize_indices(indices); }
index_range normalize_indices_u32(std::span<GLuint> indices) { return normalize_indices(indices); }

// to needs room for from.size() indices and must not overlap from. It is valid if the result is at
// most 65535, and the result is then the largest lowered index, or 0 for an empty span.
GLuint lower_indices(std::span<const GLubyte> from, GLuint first, GLushort* to) {
  return lower_indices(from.data(), from.size(), first, to);
}
GLuint lower_indices(std::span<const GLushort> from, GLuint first, GLushort* to) {
  return lower_indices(from.data(), from.size(), first, to);
}
GLuint lower_indices(std::span<const GLuint> from, GLuint first, GLushort* to) {
  return lower_indices(from.data(), from.size(), first, to);
}

std::uint64_t index_range_max(const GLushort* indices16, const GLuint* indices32, GLsizei count) {
  // A negative count is treated as 0, since the cast to an unsigned size would make it enormous.
  const auto length = static_cast<std::size_t>(std::max(count, 0));
  const index_range range =
      indices16 != nullptr ? index_minmax_u16({indices16, length}) : index_minmax_u32({indices32, length});
  // The sum is taken in 64 bits, so a largest index of 4294967295 gives 4294967296 and doesn't
  // wrap to 0.
  return std::uint64_t{range.largest} + 1;
}

bool array_buffer_holds(const client_array& array, std::uint64_t elements) {
  // Returns before the buffer is touched. For any other count the array must have a buffer, whose
  // offset is held in pointer.
  if (elements == 0) return true;
  const std::uint64_t element_bytes = static_cast<std::uint64_t>(array.components()) * gl_sizeof(array.type);
  // The last element needs its own bytes and not a whole step. Ten elements of three floats with a
  // stride of 16 take 9 * 16 + 12 = 156 bytes, so a buffer that ends right after the last
  // component is accepted.
  return array.buffer->holds(reinterpret_cast<std::uintptr_t>(array.pointer),
                             (elements - 1) * array_step(array) + element_bytes);
}

}  // namespace tarno
