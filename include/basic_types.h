// The vocabulary that every folder shares.
#pragma once

#include <tarno/gl.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <unordered_map>
#include <utility>

namespace tarno {

using vec3 = std::array<float, 3>;
using vec4 = std::array<float, 4>;
using mat3 = std::array<float, 9>;   // column-major
using mat4 = std::array<float, 16>;  // column-major

inline constexpr mat4 identity_matrix{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// References to its values stay valid while other keys come and go.
template <class T>
using int_map = std::unordered_map<GLuint, T>;

// What the records have room for. How much of it the device can use is in hardware_caps.
inline constexpr int texture_unit_capacity = 8;
inline constexpr int light_capacity = 8;
inline constexpr int clip_plane_capacity = 6;
inline constexpr int vertex_attrib_capacity = 32;

// The fixed-function vertex attributes. Client arrays, draw lists and programs all index by these.
enum builtin_attribute : int {
  attribute_vertex,
  attribute_color,
  attribute_texcoord0,
  attribute_normal = attribute_texcoord0 + texture_unit_capacity,
  attribute_secondary,
  attribute_fog,
  builtin_attribute_count
};

constexpr int attribute_texcoord(int unit) { return attribute_texcoord0 + unit; }

using attribute_mask = std::uint32_t;

constexpr attribute_mask attribute_bit(int attribute) { return attribute_mask{1} << attribute; }

// Calls `visit` with the number of each set bit, lowest first.
template <class Visit>
constexpr void for_each_bit(std::uint32_t mask, Visit visit) {
  for (; mask != 0; mask &= mask - 1) visit(std::countr_zero(mask));
}

template <std::size_t N, class T>
constexpr std::array<T, N> filled(const T& value) {
  std::array<T, N> result{};
  result.fill(value);
  return result;
}

// The first N of an application's values.
template <std::size_t N, class T>
std::array<float, N> read_floats(const T* values) {
  std::array<float, N> result;
  std::transform(values, values + N, result.begin(), [](T value) { return static_cast<float>(value); });
  return result;
}

// Truncates toward zero. Unlike a cast it is defined for every value: it saturates, and NaN gives 0.
template <class Integer = GLint>
constexpr Integer truncate_to(double value) {
  using limits = std::numeric_limits<Integer>;
  if (value >= static_cast<double>(limits::max())) return limits::max();
  if (value > static_cast<double>(limits::min())) return static_cast<Integer>(value);
  return value <= static_cast<double>(limits::min()) ? limits::min() : 0;
}

// Equality for "has this value changed?": a NaN equals itself, and -0 differs from 0.
template <std::size_t N>
bool same_bits(const std::array<float, N>& a, const std::array<float, N>& b) {
  return std::memcmp(static_cast<const void*>(a.data()), b.data(), sizeof a) == 0;
}

}  // namespace tarno
