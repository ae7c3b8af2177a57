// The fixed-function state key: every piece of state that changes the text of a generated program.
#pragma once

#include <type_traits>

#include "basic_types.h"
#include "fpe_codes.h"

namespace tarno {

// Where a field lies. The key reads as one big-endian number, so a field that outgrows its byte goes on in the
// byte before. `Code` is what an element of the field holds.
template <class Code>
struct key_bits {
  int byte;            // of the lowest bit of element 0
  int bit;             // within that byte
  int width = 1;       // of an element
  int count = 1;       // of elements: units, lights or planes
  int stride = width;  // from one element to the next, in bits
};

inline constexpr int combine_argument_count = 3;
inline constexpr int texgen_coordinate_count = 4;  // S, T, R, Q

namespace key_field {

template <class Code = bool>
constexpr key_bits<Code> per_unit(int last_byte, int width = 1) {
  return {last_byte, 0, width, texture_unit_capacity};
}

// By combiner argument, each with an element for every unit.
inline constexpr std::array combine_rgb_source{per_unit<combine_source_code>(3, 4), per_unit<combine_source_code>(7, 4),
                                               per_unit<combine_source_code>(11, 4)};
inline constexpr std::array combine_alpha_source{
    per_unit<combine_source_code>(15, 4), per_unit<combine_source_code>(19, 4), per_unit<combine_source_code>(23, 4)};
inline constexpr std::array combine_rgb_operand{per_unit<combine_operand_code>(33, 2),
                                                per_unit<combine_operand_code>(35, 2),
                                                per_unit<combine_operand_code>(37, 2)};
inline constexpr std::array combine_alpha_operand{
    per_unit<combine_operand_code>(40), per_unit<combine_operand_code>(41), per_unit<combine_operand_code>(42)};

// By coordinate, each with an element for every unit.
inline constexpr std::array texgen_on{per_unit(56), per_unit(60), per_unit(64), per_unit(68)};
inline constexpr std::array texgen_mode{per_unit<texgen_mode_code>(59, 3), per_unit<texgen_mode_code>(63, 3),
                                        per_unit<texgen_mode_code>(67, 3), per_unit<texgen_mode_code>(71, 3)};

// An element for every unit. The two combine functions of a unit share a byte, unit 0 first.
inline constexpr key_bits<combine_function_code> combine_rgb_function{24, 0, 4, texture_unit_capacity, -8};
inline constexpr key_bits<combine_function_code> combine_alpha_function{24, 4, 4, texture_unit_capacity, -8};
inline constexpr auto texture_kind = per_unit<texture_kind_code>(39, 2);
inline constexpr auto rgb_scale_on = per_unit(43);  // the scale is not 1
inline constexpr auto alpha_scale_on = per_unit(44);
inline constexpr auto texture_matrix_on = per_unit(48);  // the matrix is not the identity
inline constexpr auto texture_adjust_on = per_unit(49);
inline constexpr auto texture_format = per_unit<texture_format_code>(52, 3);
inline constexpr auto texenv_mode = per_unit<texenv_mode_code>(55, 3);

// An element for every light or plane.
inline constexpr key_bits<bool> light_on{45, 0, 1, light_capacity};
inline constexpr key_bits<bool> light_spot{46, 0, 1, light_capacity};        // the cutoff is not 180
inline constexpr key_bits<bool> light_positional{47, 0, 1, light_capacity};  // w is not 0
inline constexpr key_bits<bool> clip_plane_on{72, 2, 1, clip_plane_capacity};

inline constexpr key_bits<fog_mode_code> fog_mode{72, 0, 2};
inline constexpr key_bits<bool> rescale_normal{73, 2};
inline constexpr key_bits<bool> normalize{73, 3};
inline constexpr key_bits<bool> lighting{73, 4};
inline constexpr key_bits<bool> color_sum{73, 5};
inline constexpr key_bits<bool> fog{73, 6};
inline constexpr key_bits<bool> fog_coord_source{73, 7};  // GL_FOG_COORD rather than the depth
inline constexpr key_bits<color_material_code> front_color_material{74, 1, 3};
inline constexpr key_bits<bool> color_material{74, 4};
inline constexpr key_bits<bool> two_side{74, 5};
inline constexpr key_bits<bool> alpha_test{74, 6};
inline constexpr key_bits<alpha_func_code> alpha_func{74, 7, 3};
inline constexpr key_bits<bool> point_sprite{75, 0};
inline constexpr key_bits<bool> points{75, 1};  // the draw is of points
inline constexpr key_bits<bool> local_viewer{75, 2};
inline constexpr key_bits<bool> separate_specular{75, 3};
inline constexpr key_bits<bool> back_shininess{75, 4};  // the shininess is above 0
inline constexpr key_bits<bool> front_shininess{75, 5};
inline constexpr key_bits<color_material_code> back_color_material{75, 6, 3};
inline constexpr key_bits<bool> point_smooth{76, 5};
inline constexpr key_bits<bool> sprite_origin_lower_left{76, 6};
inline constexpr key_bits<bool> coord_replace{76, 7};  // one bit for all units

}  // namespace key_field

struct fpe_key {
  std::array<std::uint8_t, 77> bytes{};

  bool operator==(const fpe_key&) const = default;

  // `index` is below the field's count. Where the field is a constant, inlining leaves a few instructions.
  template <class Code>
  [[gnu::always_inline]] constexpr Code get(key_bits<Code> field, int index = 0) const {
    const auto [byte, shift, spills] = locate(field, index);
    const unsigned window = bytes[byte] | (spills ? bytes[byte - 1] << 8 : 0);
    return static_cast<Code>(window >> shift & ((1U << field.width) - 1));
  }

  template <class Code>
  [[gnu::always_inline]] constexpr void set(key_bits<Code> field, int index, std::type_identity_t<Code> code) {
    const auto [byte, shift, spills] = locate(field, index);
    const unsigned mask = ((1U << field.width) - 1) << shift;
    const unsigned value = static_cast<unsigned>(code) << shift & mask;
    bytes[byte] = static_cast<std::uint8_t>((bytes[byte] & ~mask) | value);
    if (spills) bytes[byte - 1] = static_cast<std::uint8_t>((bytes[byte - 1] & ~(mask >> 8)) | value >> 8);
  }

  template <class Code>
  constexpr void set(key_bits<Code> field, std::type_identity_t<Code> code) {
    set(field, 0, code);
  }

  // All elements of a field that has no gaps between them, element 0 lowest.
  template <class Code>
  constexpr std::uint32_t get_all(key_bits<Code> field) const {
    const int bits = field.width * field.count;
    std::uint32_t window = 0;
    for (int low = 0; low < field.bit + bits; low += 8) window |= std::uint32_t{bytes[field.byte - low / 8]} << low;
    return window >> field.bit & ~std::uint32_t{0} >> (32 - bits);
  }

 private:
  struct place {
    int byte;
    int shift;
    bool spills;  // into the byte before
  };

  template <class Code>
  static constexpr place locate(key_bits<Code> field, int index) {
    const int offset = field.bit + index * field.stride;
    return {field.byte - (offset >> 3), offset & 7, field.width > 1 && (offset & 7) + field.width > 8};
  }
};

static_assert(sizeof(fpe_key) == 77 && std::is_trivially_copyable_v<fpe_key>);

// The key of a fresh context.
fpe_key fpe_key_default(int texture_units);

// The key without the bits that can't change what its program does.
fpe_key fpe_key_reduce(const fpe_key& key);

}  // namespace tarno
