/*
 * Reduces a state key to the part that can affect the generated shaders, so that states differing
 * only in unused settings share one program. With fog off, for example, keys with different fog
 * modes reduce to the same key. The masks of what to clear are computed at compile time; at run
 * time a reduction is mostly a copy followed by bytewise clearing.
 */
#include "fpe_key.h"

namespace tarno {
namespace {

using namespace key_field;

constexpr int every_element = -1;

// Fills the chosen elements of a field with ones, so that the mask covers every bit of them. Index
// 2 marks only element 2, and every_element marks them all.
template <class Code>
constexpr void mark(fpe_key& mask, key_bits<Code> field, int index) {
  for (int i = 0; i < field.count; ++i) {
    if (index == every_element || index == i) mask.set(field, i, static_cast<Code>(0xFF));
  }
}

template <class Code, std::size_t N>
constexpr void mark(fpe_key& mask, const std::array<key_bits<Code>, N>& fields, int index) {
  for (const auto& field : fields) mark(mask, field, index);
}

// Reduction runs whenever a draw finds the state changed, so it clears with masks made at compile time.
constexpr fpe_key mask_of(int index, const auto&... fields) {
  fpe_key mask;
  (mark(mask, fields, index), ...);
  return mask;
}

constexpr fpe_key combiner_mask(int unit) {
  return mask_of(unit, combine_rgb_source, combine_alpha_source, combine_rgb_function, combine_alpha_function,
                 combine_rgb_operand, combine_alpha_operand);
}

constexpr auto unit_combiner_masks = [] {
  std::array<fpe_key, texture_unit_capacity> masks;
  for (int unit = 0; unit < texture_unit_capacity; ++unit) masks[unit] = combiner_mask(unit);
  return masks;
}();

constexpr fpe_key all_combiners_mask = combiner_mask(every_element);

constexpr fpe_key texturing_mask =
    mask_of(every_element, texture_matrix_on, texture_adjust_on, texture_format, texenv_mode, texgen_on, texgen_mode);

constexpr fpe_key lighting_mask =
    mask_of(every_element, light_on, light_spot, light_positional, color_material, front_color_material,
            back_color_material, two_side, local_viewer, separate_specular, front_shininess, back_shininess);

void clear(fpe_key& key, const fpe_key& mask) {
  for (std::size_t i = 0; i < key.bytes.size(); ++i) key.bytes[i] &= ~mask.bytes[i];
}

// Sources, functions and operands count only for units in combine mode. The test for no mode at
// all spares the usual case the loop over the units.
void reduce_combiners(fpe_key& key) {
  if (key.get_all(texenv_mode) == 0) return clear(key, all_combiners_mask);
  for (int unit = 0; unit < texture_unit_capacity; ++unit) {
    if (key.get(texenv_mode, unit) != texenv_mode_code::combine) clear(key, unit_combiner_masks[unit]);
  }
}

// A generation mode means nothing where generation is off for that coordinate and unit, so it goes
// back to the zero code.
void reduce_generation(fpe_key& key) {
  for (int coordinate = 0; coordinate < texgen_coordinate_count; ++coordinate) {
    if (key.get_all(texgen_mode[coordinate]) == 0) continue;
    for (int unit = 0; unit < texture_unit_capacity; ++unit) {
      if (!key.get(texgen_on[coordinate], unit)) key.set(texgen_mode[coordinate], unit, {});
    }
  }
}

}  // namespace

// Fields not set here start as zero, among them source 0 and the operands left out below. Units
// from texture_units upwards stay zero throughout.
fpe_key fpe_key_default(int texture_units) {
  fpe_key key;
  for (int unit = 0; unit < texture_units; ++unit) {
    for (const auto& sources : {combine_rgb_source, combine_alpha_source}) {
      key.set(sources[1], unit, combine_source_code::previous);
      key.set(sources[2], unit, combine_source_code::constant);
    }
    key.set(combine_rgb_operand[0], unit, combine_operand_code::src_color);
    key.set(combine_rgb_operand[1], unit, combine_operand_code::src_color);
    key.set(combine_rgb_function, unit, combine_function_code::modulate);
    key.set(combine_alpha_function, unit, combine_function_code::modulate);
  }
  return key;
}

fpe_key fpe_key_reduce(const fpe_key& key) {
  fpe_key reduced = key;
  if (!key.get(lighting)) clear(reduced, lighting_mask);
  if (key.get_all(texture_kind) == 0) clear(reduced, texturing_mask);
  // These two read the reduced key, so they must come after the texturing mask: with no unit
  // textured, all modes are already zero and both take their short way out.
  reduce_combiners(reduced);
  reduce_generation(reduced);
  if (!key.get(alpha_test)) reduced.set(alpha_func, {});
  if (!key.get(fog)) {
    reduced.set(fog_coord_source, false);
    reduced.set(fog_mode, {});
  }
  if (!key.get(points)) reduced.set(point_smooth, false);
  // Sprite settings need both points and sprites, so they are dropped for lines and triangles as
  // well as for plain points.
  if (!key.get(points) || !key.get(point_sprite)) {
    for (const auto& field : {point_sprite, sprite_origin_lower_left, coord_replace}) reduced.set(field, false);
  }
  return reduced;
}

}  // namespace tarno
