// What the two shader generators share.
#pragma once

#include <string>
#include <string_view>

#include "fpe_key.h"
#include "shaders/shader_text.h"

namespace tarno {

// The low `bits` bits of a value as digits of `digit_bits` bits each, the most significant first.
std::string fpe_format_bits(std::uint32_t value, int bits, int digit_bits);
inline std::string fpe_format_bits_binary(std::uint32_t value, int bits) { return fpe_format_bits(value, bits, 1); }

struct texture_kind_names {
  std::string_view coordinate_type;
  std::string_view swizzle;
  std::string_view sampler_type;
  std::string_view lookup;
};

// One shader in the making, with what its key comes to once the switches that depend on each other are combined.
struct shader_writer {
  explicit shader_writer(const fpe_key& state);

  const fpe_key& key;
  const bool lighting;
  const bool two_sided;
  const bool separate_specular;
  const bool color_material;
  const bool color_sum;  // adds the vertex's secondary colour, as opposed to the specular one
  const bool points;
  const bool fog_by_depth;
  const bool fog_by_coordinate;
  const bool sprite_coordinates;  // gl_PointCoord stands in for the texture coordinates
  // One bit for each that is in use and that the device has.
  const std::uint32_t planes;
  const std::uint32_t lights;
  const std::uint32_t units;

  std::string declarations;
  std::string statements;  // of main

  void declare(std::string_view pattern, const auto&... values) {
    append_text(declarations, formatted(pattern, values...));
  }

  // For a uniform that only a statement shows to be needed.
  void declare_late(std::string_view pattern, const auto&... values) {
    insert_text(declarations, line_start(declarations, count_lines(declarations) - 1), formatted(pattern, values...));
  }

  void emit(std::string_view pattern, const auto&... values) { append_text(statements, formatted(pattern, values...)); }

  void declare_secondary_varyings();

  const texture_kind_names& kind_of(int unit) const;

  // For the comments at the top.
  std::string plane_digits() const;
  std::string kind_digits() const;
  std::string format_digits() const;
};

// The lighting of the vertex shader.
void declare_lighting(shader_writer& shader);
void emit_lighting(shader_writer& shader);

// The texture environment of one unit in the fragment shader.
void emit_texture_environment(shader_writer& shader, int unit);

}  // namespace tarno
