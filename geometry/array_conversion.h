// Reading client arrays of any type into the flat arrays that the layer draws from.
#pragma once

#include <optional>
#include <span>

#include "vertex_state.h"

namespace tarno {

// Elements `first` to `first` + `count` - 1 of an array.
struct element_range {
  std::size_t first = 0;
  std::size_t count = 0;
};

// Packed room for the converted elements.
struct array_destination {
  void* data = nullptr;
  GLenum type = GL_FLOAT;
  int width = 4;
};

// Bytes from one element to the next.
std::size_t array_step(const client_array& array);

// Whether the array has this many elements. Only one in a buffer can be known not to.
bool array_buffer_holds(const client_array& array, std::uint64_t elements);
inline bool array_holds(const client_array& array, std::uint64_t elements) {
  return array.buffer == nullptr || array_buffer_holds(array, elements);
}

// The copy family writes nothing and answers false when the array has no data or, after a message, a type is unknown.
// Components that the source lacks become 0, but for the last one where there is a filler.

// Plain casts: a narrower integer keeps the low bits.
bool copy_gl_array(const client_array& from, element_range range, array_destination to);
bool copy_gl_array_filler(const client_array& from, element_range range, array_destination to, double filler);
// Scales from the maximum of one type to that of the other.
bool copy_gl_array_convert(const client_array& from, element_range range, array_destination to, double filler);
// The same for four components to four floats.
bool copy_gl_array_quickconvert(const client_array& from, element_range range, vec4* to);

// These fill `to` from element `first` on.
bool pointer_to_float(const client_array& from, std::size_t first, std::span<vec4> to);             // w = 1
bool pointer_to_float_raw(const client_array& from, std::size_t first, std::span<vec4> to);         // w = 0
bool pointer_to_float_color(const client_array& from, std::size_t first, std::span<vec4> to);       // scaled, alpha 1
bool pointer_to_float_color_zero(const client_array& from, std::size_t first, std::span<vec4> to);  // scaled, alpha 0
bool pointer_to_ubyte_color(const client_array& from, std::size_t first, std::span<std::array<GLubyte, 4>> to);
bool bgra_pointer_to_float(const client_array& from, std::size_t first, std::span<vec4> to);

// Whichever of those suits the attribute and its array.
bool attribute_to_float(int attribute, const client_array& from, std::size_t first, std::span<vec4> to);

// The same for one element. None when the array has no data or, after a message, its type is unknown.
std::optional<vec4> fetch_array_element(int attribute, const client_array& array, std::size_t element);

// The quick reader of one element of the array, for the attribute, if its format is a common one.
element_reader choose_element_reader(int attribute, const client_array& array);

struct index_range {
  GLuint smallest = 0;
  GLuint largest = 0;
};

index_range index_minmax_u16(std::span<const GLushort> indices);
index_range index_minmax_u32(std::span<const GLuint> indices);

// Subtracts the smallest index from each, and answers the range that they had.
index_range normalize_indices_u16(std::span<GLushort> indices);
index_range normalize_indices_u32(std::span<GLuint> indices);

// Writes the indices less `first` to `to` as 16-bit ones. Gives the largest, or a number above 65,535 where one is:
// one below `first` wraps round to a large one.
GLuint lower_indices(std::span<const GLubyte> from, GLuint first, GLushort* to);
GLuint lower_indices(std::span<const GLushort> from, GLuint first, GLushort* to);
GLuint lower_indices(std::span<const GLuint> from, GLuint first, GLushort* to);

// The number of vertices that the indices may reach: those of `indices16` if it is given.
std::uint64_t index_range_max(const GLushort* indices16, const GLuint* indices32, GLsizei count);

}  // namespace tarno
