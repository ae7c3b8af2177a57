/*
 * Reduces a state key to a few combined switches and unit masks, and holds the text of one shader
 * while it grows. The constructor settles once which settings cancel or need each other, so the
 * generators test plain flags instead of repeating those rules. They then append to two strings,
 * the declarations and the statements of main. The rest turns key fields into digits for the
 * comments in the generated shaders.
 */
#include "fixedfunc/fpe/shader_writer.h"

#include "hardware_caps.h"

namespace tarno {
namespace {

// In the order of `texture_kind_code`.
constexpr texture_kind_names texture_kinds[] = {{},
                                                {"vec2", "xy", "sampler2D", "texture2D"},
                                                {"vec3", "xyz", "samplerCube", "textureCube"},
                                                {"vec2", "xy", "samplerStream", "textureStream"}};

// The zero code means "not in use". With codes 1, 0 and 3 in the first three elements the mask is
// binary 101. An element beyond the device limit is dropped even if the key has it on.
template <class Code>
std::uint32_t elements_in_use(const fpe_key& key, key_bits<Code> field, int device_limit) {
  std::uint32_t mask = 0;
  for (int i = 0; i < std::min(field.count, device_limit); ++i) mask |= std::uint32_t{key.get(field, i) != Code{}} << i;
  return mask;
}

template <class Code>
std::string digits_of(const fpe_key& key, key_bits<Code> field) {
  return fpe_format_bits(key.get_all(field), field.count * field.width, field.width);
}

}  // namespace

// For 27 in 8 bits with 2 bits a digit, the shifts by 6, 4, 2 and 0 give "0123". A digit can have
// 4 bits at most, since there are sixteen characters to pick from.
std::string fpe_format_bits(std::uint32_t value, int bits, int digit_bits) {
  std::string digits;
  for (int digit = bits / digit_bits - 1; digit >= 0; --digit) {
    digits += "0123456789ABCDEF"[value >> digit * digit_bits & ((1U << digit_bits) - 1)];
  }
  return digits;
}

// Members are initialised in the order of their declaration, so a switch must be declared after
// those it is built from. The key is held by reference and must outlive the writer.
shader_writer::shader_writer(const fpe_key& state)
    : key(state),
      lighting(key.get(key_field::lighting)),
      two_sided(lighting && key.get(key_field::two_side)),
      separate_specular(lighting && key.get(key_field::separate_specular)),
      color_material(lighting && key.get(key_field::color_material)),
      color_sum(key.get(key_field::color_sum) && !separate_specular),
      points(key.get(key_field::points)),
      fog_by_depth(key.get(key_field::fog) && !key.get(key_field::fog_coord_source)),
      fog_by_coordinate(key.get(key_field::fog) && key.get(key_field::fog_coord_source)),
      sprite_coordinates(points && key.get(key_field::point_sprite) && key.get(key_field::coord_replace)),
      planes(elements_in_use(key, key_field::clip_plane_on, hardware_caps.max_clip_planes)),
      lights(lighting ? elements_in_use(key, key_field::light_on, hardware_caps.max_lights) : 0),
      units(elements_in_use(key, key_field::texture_kind, hardware_caps.max_texture_units)) {}

void shader_writer::declare_secondary_varyings() {
  if (!color_sum && !separate_specular) return;
  declare("varying vec4 SecColor;\n");
  if (two_sided) declare("varying vec4 SecBackColor;\n");
}

const texture_kind_names& shader_writer::kind_of(int unit) const {
  return texture_kinds[static_cast<int>(key.get(key_field::texture_kind, unit))];
}

std::string shader_writer::plane_digits() const {
  return fpe_format_bits_binary(key.get_all(key_field::clip_plane_on), clip_plane_capacity);
}

std::string shader_writer::kind_digits() const { return digits_of(key, key_field::texture_kind); }

std::string shader_writer::format_digits() const { return digits_of(key, key_field::texture_format); }

}  // namespace tarno
