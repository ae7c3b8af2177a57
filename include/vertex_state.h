// Where vertices come from: the current attributes, client arrays, buffers and vertex array objects.
#pragma once

#include <memory>
#include <vector>

#include "basic_types.h"

namespace tarno {

// A draw carries the fixed-function attributes, and behind them the generic ones that a device can have.
inline constexpr int generic_attribute_count = 8;
inline constexpr int attribute_count = builtin_attribute_count + generic_attribute_count;
inline constexpr attribute_mask builtin_attributes = attribute_bit(builtin_attribute_count) - 1;

constexpr int attribute_generic(int index) { return builtin_attribute_count + index; }

// A block of a draw list can also keep a material parameter for each vertex, behind the attributes.
inline constexpr int attribute_material = attribute_count;
inline constexpr int stored_attribute_count = attribute_count + 1;

// The values as of the start of the active draw list: what is given while recording arrives when the list runs.
struct current_attributes {
  vec4 current_vertex{0, 0, 0, 0};
  vec4 current_color{1, 1, 1, 1};
  vec4 current_secondary_color{0, 0, 0, 0};
  std::array<vec4, texture_unit_capacity> current_texcoord = filled<texture_unit_capacity>(vec4{0, 0, 0, 1});
  vec4 current_normal{0, 0, 1, 1};
  vec4 current_fog_coord{0, 0, 0, 0};

  vec4& current_value(int attribute) {
    switch (attribute) {
      case attribute_vertex: return current_vertex;
      case attribute_color: return current_color;
      case attribute_normal: return current_normal;
      case attribute_secondary: return current_secondary_color;
      case attribute_fog: return current_fog_coord;
      default: return current_texcoord[attribute - attribute_texcoord0];
    }
  }
};

// The data lives in client memory; GLES never sees a buffer.
struct buffer_object {
  GLuint name = 0;
  GLenum target = 0;
  GLsizeiptr size = 0;
  GLenum usage = GL_STATIC_DRAW;
  GLenum access = GL_READ_WRITE;
  bool mapped = false;
  bool cached = false;  // some conversion cache may hold its data
  std::unique_ptr<std::byte[]> data{};

  // Whether the buffer has `bytes` bytes at `offset`.
  bool holds(std::uint64_t offset, std::uint64_t bytes) const {
    const auto total = static_cast<std::uint64_t>(size);
    return offset <= total && bytes <= total - offset;
  }
};

// Reads one element of a common format into four floats, as the general converter would, for glArrayElement. It is
// chosen whenever the format is set, and depends on nothing else.
struct element_reader {
  void (*read)(const std::byte* element, vec4& value) = nullptr;  // none: the general converter has to read it
  int bytes = 0;                                                  // of an element, tightly packed

  bool operator==(const element_reader&) const = default;
};

struct client_array {
  GLint size = 4;  // components, or GL_BGRA
  GLenum type = GL_FLOAT;
  GLsizei stride = 0;             // 0: tightly packed
  bool normalized = false;        // integers stand for fractions
  const void* pointer = nullptr;  // with a buffer, an offset into its data
  buffer_object* buffer = nullptr;
  GLuint gles_buffer = 0;  // a buffer of GLES that `pointer` is an offset into: only the draws of kept lists have one
  element_reader reader{};

  bool operator==(const client_array&) const = default;

  int components() const { return size == GL_BGRA ? 4 : size; }

  // Formed at each use, so that the array follows its buffer through glBufferData.
  const std::byte* address() const {
    if (buffer == nullptr) return static_cast<const std::byte*>(pointer);
    const auto offset = reinterpret_cast<std::uintptr_t>(pointer);
    return buffer->holds(offset, 0) ? buffer->data.get() + offset : nullptr;
  }
};

struct vertex_attrib {
  client_array array{};
  vec4 current{0, 0, 0, 1};
  bool enabled = false;
};

// The fixed-function client arrays, by builtin_attribute.
struct client_arrays {
  std::array<client_array, builtin_attribute_count> arrays{};
  attribute_mask arrays_on = 0;
};

// The arrays that one draw reads, by attribute.
struct vertex_source {
  std::array<client_array, attribute_count> arrays{};
  attribute_mask arrays_on = 0;
};

// Converted vertices: four floats a vertex for each attribute. Data with several holders is not changed in place.
struct vertex_store {
  std::array<std::unique_ptr<vec4[]>, stored_attribute_count> arrays{};
  int capacity = 0;
  std::size_t bytes = 0;  // of all its arrays
};

// Buffer-backed arrays as last converted, elements 0 to `count` - 1.
struct conversion_cache {
  std::shared_ptr<vertex_store> store{};
  vertex_source saved{};
  int count = 0;
};

struct vertex_array_object {
  GLuint name = 0;
  client_arrays client{};
  buffer_object* array_buffer = nullptr;
  buffer_object* element_array_buffer = nullptr;
  buffer_object* pixel_pack_buffer = nullptr;
  buffer_object* pixel_unpack_buffer = nullptr;
  conversion_cache cache{};
  std::array<vertex_attrib, generic_attribute_count> attribs{};
};

// The elements that glLockArraysEXT promised not to change, of the arrays that it found enabled. An array enabled or
// given a pointer after the lock is not locked, even at the same address: engines fill such arrays in place between
// the draws of one lock.
struct array_lock {
  GLint first = 0;
  GLsizei count = 0;          // 0: unlocked
  attribute_mask arrays = 0;  // the fixed-function arrays in client memory that are locked still

  bool operator==(const array_lock&) const = default;
};

// The locked elements of the client arrays, copied into a GLES buffer at the first draw that can read them there, so
// that GLES need not copy them at each draw.
struct locked_copy {
  GLuint gles_buffer = 0;                                        // kept from lock to lock
  attribute_mask held = 0;                                       // the locked arrays that it holds, for this lock
  std::array<std::uint32_t, builtin_attribute_count> offsets{};  // where each lies in the buffer
  vertex_source drawn{};  // the arrays as last given to GLES, those not in the copy from `first` on
  // What `drawn` was aimed from: the arrays' changes, the copied arrays and the first locked element.
  struct aim {
    std::uint32_t array_changes = 0;
    attribute_mask copied = 0;
    attribute_mask arrays_on = 0;
    GLint first = -1;

    bool operator==(const aim&) const = default;
  } aimed{};
  std::vector<GLushort> lowered{};  // indices less the first locked element
};

struct vertex_array_state {
  array_lock locked_arrays{};  // of the context, not of a vertex array object
  locked_copy locked_elements{};
  int_map<buffer_object> buffer_map{};
  int_map<vertex_array_object> vao_map{};
  vertex_array_object default_vao{};
  vertex_array_object* current_vao = &default_vao;
  attribute_mask gles_arrays_on = 0;  // the client arrays that GLES 1.1, or the hooks, were last told to use

  // Grows with each pointer given, each array switched on or off and each change of vertex array object, so that a
  // draw can tell that the arrays are those of the last one without comparing them.
  std::uint32_t array_changes = 0;

  // Arrays given a pointer, switched on or off, or of another vertex array object are read where they lie.
  void unlock_arrays(attribute_mask arrays) {
    locked_arrays.arrays &= ~arrays;
    ++array_changes;
  }
};

}  // namespace tarno
