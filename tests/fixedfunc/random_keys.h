/*
 * Builds a random key by starting from the default one and drawing new codes for its fields from
 * the caller's generator. The same generator state gives the same key, but adding, removing or
 * reordering a draw changes the keys that follow from a given seed.
 */
#pragma once

#include <random>

#include "fpe_key.h"

namespace tarno {

// Any key that the setters can produce on a device with four texture units, from nearly plain to everything on.
inline fpe_key random_key(std::mt19937& random) {
  using namespace key_field;
  constexpr int units = 4;
  fpe_key key = fpe_key_default(units);
  // Sets how varied this key is: with 1, about a quarter of the items get a new code, and with 4
  // all that vary() visits do, though the new code may equal the default.
  const unsigned quarters_changed = 1 + random() % 4;
  // Codes run from 0 to codes - 1, so the limit must match the number of valid codes of the field.
  // Items from count upwards keep their default.
  const auto vary = [&]<class Code>(key_bits<Code> field, unsigned codes, int count) {
    for (int i = 0; i < count; ++i) {
      if (random() % 4 < quarters_changed) key.set(field, i, static_cast<Code>(random() % codes));
    }
  };

  for (const auto& flag : {rescale_normal,
                           normalize,
                           lighting,
                           color_sum,
                           fog,
                           fog_coord_source,
                           color_material,
                           two_side,
                           alpha_test,
                           point_sprite,
                           points,
                           local_viewer,
                           separate_specular,
                           back_shininess,
                           front_shininess,
                           sprite_origin_lower_left,
                           coord_replace,
                           light_on,
                           light_spot,
                           light_positional}) {
    vary(flag, 2, flag.count);
  }
  // Clip planes stay at their default in about two keys out of three.
  if (random() % 3 == 0) vary(clip_plane_on, 2, clip_plane_capacity);
  vary(fog_mode, 3, 1);
  vary(alpha_func, 8, 1);
  vary(front_color_material, 5, 1);
  vary(back_color_material, 5, 1);

  for (const auto& flag : {rgb_scale_on, alpha_scale_on, texture_matrix_on, texture_adjust_on}) vary(flag, 2, units);
  vary(texture_kind, 3, units);
  vary(texture_format, 6, units);
  vary(texenv_mode, 6, units);
  vary(combine_rgb_function, 8, units);
  vary(combine_alpha_function, 6, units);
  for (const auto& field : texgen_on) vary(field, 2, units);
  for (const auto& field : texgen_mode) vary(field, 5, units);
  for (const auto& field : combine_rgb_operand) vary(field, 4, units);
  for (const auto& field : combine_alpha_operand) vary(field, 2, units);

  constexpr GLenum sources[] = {GL_TEXTURE,  GL_TEXTURE0, GL_TEXTURE1,      GL_TEXTURE2,
                                GL_TEXTURE3, GL_CONSTANT, GL_PRIMARY_COLOR, GL_PREVIOUS};
  for (int unit = 0; unit < units; ++unit) {
    // About one unit in four is forced to combine and gets random sources; the others keep the
    // default sources.
    if (random() % 4 != 0) continue;
    key.set(texenv_mode, unit, texenv_mode_code::combine);
    for (const auto& fields : {combine_rgb_source, combine_alpha_source}) {
      for (const auto& field : fields) {
        // The result is dereferenced unchecked, so each listed source needs a code at this number
        // of units: GL_TEXTURE3 is the last of four.
        key.set(field, unit, *combine_source_code_of(sources[random() % std::size(sources)], units));
      }
    }
  }
  return key;
}

}  // namespace tarno
