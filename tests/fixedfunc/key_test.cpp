/*
 * Checks the packed key that describes a fixed-function state, its reduction to the settings that
 * have an effect, and the cache that files programs under the reduced key. The first tests pin
 * down the byte layout and the codes of GL names. The next ones require reduction to drop a
 * setting whose switch is off, and to leave the generated code as it was. The cache tests rely on
 * both: keys that reduce alike must share a record, and others must not.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "fixedfunc/fpe/generators.h"
#include "fpe_cache.h"
#include "shaders/glsl_source.h"
#include "tests/fixedfunc/random_keys.h"

namespace tarno {
namespace {

using namespace key_field;

// Maps the index of a byte to its value, so that an expected layout lists only the bytes that are
// set.
std::map<int, int> nonzero_bytes(const fpe_key& key) {
  std::map<int, int> bytes;
  for (std::size_t i = 0; i < key.bytes.size(); ++i) {
    if (key.bytes[i] != 0) bytes[i] = key.bytes[i];
  }
  return bytes;
}

TEST(fpe_key, fields_are_big_endian_and_may_cross_a_byte) {
  fpe_key key;
  // Sources take four bits a unit and previous is 0xB, so unit 3 gives 0xB << 12 = 0xB000, whose
  // 0xB0 lands in byte 18.
  key.set(combine_alpha_source[1], 3, combine_source_code::previous);
  key.set(combine_alpha_function, 2, combine_function_code::subtract);
  // Modes take three bits a unit and combine is 5, so unit 2 gives 5 << 6 = 0x140: 0x01 in byte 54
  // and 0x40 in byte 55.
  key.set(texenv_mode, 2, texenv_mode_code::combine);
  key.set(clip_plane_on, 5, true);
  key.set(alpha_func, alpha_func_code::greater);
  key.set(back_color_material, color_material_code::specular);
  EXPECT_EQ(nonzero_bytes(key),
            (std::map<int, int>{{18, 0xB0}, {26, 0x50}, {54, 0x01}, {55, 0x40}, {72, 0x80}, {73, 0x02}, {74, 0x81}}));
  EXPECT_EQ(key.get(texenv_mode, 2), texenv_mode_code::combine);
  EXPECT_EQ(key.get(alpha_func), alpha_func_code::greater);
  EXPECT_EQ(key.get_all(clip_plane_on), 0b100000u);
  EXPECT_EQ(key.get_all(combine_alpha_source[1]), 0xB000U);

  key.bytes.fill(0xFF);
  // Modulate is 0, so this shows that set clears the old bits and spares the neighbouring units:
  // only the octal digit of unit 2 becomes 0.
  key.set(texenv_mode, 2, texenv_mode_code::modulate);
  EXPECT_EQ(key.get_all(texenv_mode), 077777077U);
}

TEST(fpe_key, a_fresh_combiner_modulates_the_texture_with_the_previous_colour) {
  const fpe_key key = fpe_key_default(2);
  EXPECT_EQ(nonzero_bytes(key),
            (std::map<int, int>{
                {7, 0xBB}, {11, 0x99}, {19, 0xBB}, {23, 0x99}, {24, 0x11}, {25, 0x11}, {33, 0x0A}, {35, 0x0A}}));
  // No unit has a texture, so none of these combiner defaults has an effect and the reduced key is
  // empty.
  EXPECT_EQ(fpe_key_reduce(key), fpe_key{});
}

TEST(fpe_key, codes_refuse_what_gl_refuses) {
  EXPECT_EQ(combine_source_code_of(GL_TEXTURE3, 4), combine_source_code{4});
  EXPECT_EQ(combine_source_code_of(GL_PREVIOUS, 4), combine_source_code::previous);
  EXPECT_FALSE(combine_source_code_of(GL_TEXTURE4, 4));
  // One below the first unit, to test the lower bound as GL_TEXTURE4 tests the upper one.
  EXPECT_FALSE(combine_source_code_of(GL_TEXTURE0 - 1, 4));
  EXPECT_FALSE(combine_alpha_function_code_of(GL_DOT3_RGB));
  EXPECT_FALSE(combine_alpha_operand_code_of(GL_SRC_COLOR));
}

TEST(fpe_key, a_setting_counts_only_while_its_switch_is_on) {
  using change = std::function<void(fpe_key&)>;
  const auto to = [](auto field, int index, auto code) -> change {
    return [=](fpe_key& key) { key.set(field, index, code); };
  };
  const change textured = to(texture_kind, 1, texture_kind_code::texture_2d);
  const struct {
    std::vector<change> switches;
    change setting;
  } cases[] = {
      {{to(alpha_test, 0, true)}, to(alpha_func, 0, alpha_func_code::gequal)},
      {{to(lighting, 0, true)}, to(light_on, 7, true)},
      {{to(lighting, 0, true)}, to(back_color_material, 0, color_material_code::specular)},
      {{to(fog, 0, true)}, to(fog_mode, 0, fog_mode_code::linear)},
      {{textured}, to(texenv_mode, 1, texenv_mode_code::decal)},
      {{textured, to(texenv_mode, 1, texenv_mode_code::combine)},
       to(combine_rgb_function, 1, combine_function_code::add)},
      {{textured, to(texgen_on[1], 1, true)}, to(texgen_mode[1], 1, texgen_mode_code::sphere_map)},
      {{to(points, 0, true), to(point_sprite, 0, true)}, to(coord_replace, 0, true)},
  };
  for (const auto& each : cases) {
    // Each round leaves out the switch numbered off; the last leaves out none. With two switches,
    // rounds 0 and 1 lack one each and the setting must vanish in reduction, while in round 2 it
    // must make a difference.
    for (std::size_t off = 0; off <= each.switches.size(); ++off) {
      fpe_key before = fpe_key_default(4);
      for (std::size_t i = 0; i < each.switches.size(); ++i) {
        if (i != off) each.switches[i](before);
      }
      fpe_key after = before;
      each.setting(after);
      EXPECT_EQ(fpe_key_reduce(before) == fpe_key_reduce(after), off < each.switches.size())
          << "case " << &each - cases << " without switch " << off;
    }
  }
}

// Otherwise a state would be handed the cached program of another.
TEST(fpe_key, reduction_never_changes_what_the_program_does) {
  const auto program_of = [](const fpe_key& key) {
    // The generated comments print settings that reduction may clear, so they are left out of the
    // comparison.
    std::string code = blank_comments(fpe_vertex_shader(key) + fpe_fragment_shader(key));
    // These declarations may stand in one program and not in the other without changing what it
    // does.
    for (const std::string_view maybe_unused : {"vec4 tmp_tcoor;", "vec4 tmp_tex;"}) {
      if (const auto at = code.find(maybe_unused); at != std::string::npos) code.erase(at, maybe_unused.size());
    }
    std::erase_if(code, [](char c) { return c == ' ' || c == '\n'; });
    return code;
  };
  std::mt19937 random(1);
  for (int i = 0; i < 500; ++i) {
    const fpe_key key = random_key(random);
    ASSERT_EQ(program_of(fpe_key_reduce(key)), program_of(key));
  }
}

TEST(fpe_cache, keeps_one_record_for_each_reduced_key_at_a_fixed_address) {
  fpe_cache_node root;
  std::map<decltype(fpe_key::bytes), const fpe_program*> records;
  std::mt19937 random;
  for (int pass = 0; pass < 2; ++pass) {
    // The same seed makes the second pass ask for the same keys, which must now all be found.
    random.seed(2);
    for (int i = 0; i < 500; ++i) {
      const fpe_key key = random_key(random);
      fpe_program& record = fpe_cache_find(root, key);
      // For a reduced key met before, emplace adds nothing and yields the first address, so a
      // record that moved as the cache grew would be noticed.
      const auto [known, is_new] = records.emplace(fpe_key_reduce(key).bytes, &record);
      ASSERT_EQ(&record, known->second);
      // The record holds the key as it was asked for, not the reduced one.
      ASSERT_EQ(record.key, key);
      // The program is 0 only in a new record; the 1 left here marks it as seen.
      ASSERT_EQ(std::exchange(record.program, 1) == 0, is_new);
    }
  }
}

TEST(fpe_cache, tells_keys_apart_by_their_last_byte) {
  fpe_cache_node root;
  fpe_key key;
  // Reduction drops coord_replace unless both of these are set, and the two keys would then share
  // a record.
  key.set(points, true);
  key.set(point_sprite, true);
  const fpe_program& first = fpe_cache_find(root, key);
  key.set(coord_replace, true);
  EXPECT_NE(&fpe_cache_find(root, key), &first);
}

}  // namespace
}  // namespace tarno
