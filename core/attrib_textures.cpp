// Saving and restoring GL_TEXTURE_BIT. Textures are saved by name, since they may be deleted before the pop.
#include "core/attrib_groups.h"
#include "fixedfunc/setters.h"
#include "textures/texture_objects.h"

namespace tarno {
namespace {

// Reads the name through each bound object, so a slot must hold an object even when the
// application has bound nothing to it.
std::array<GLuint, texture_slot_count> bound_names(int unit) {
  std::array<GLuint, texture_slot_count> names{};
  std::ranges::transform(current_state->bound_texture[unit], names.begin(), &texture_object::name);
  return names;
}

void restore_bindings(int unit, const std::array<GLuint, texture_slot_count>& saved) {
  const auto bound = bound_names(unit);
  if (bound == saved) return;
  const scoped_texture_unit active(unit);
  for (int slot = 0; slot < texture_slot_count; ++slot) {
    // Just the slots that differ are bound again, each to the target that slot_targets gives for
    // it.
    if (bound[slot] != saved[slot]) glBindTexture(slot_targets[slot], saved[slot]);
  }
}

void restore_texenv(int unit, const texenv_unit& saved) {
  // Comparing the whole unit first spares an unchanged one over twenty calls.
  if (saved == current_state->texenv[unit]) return;
  const scoped_texture_unit active(unit);
  // Modes, scales and sources all go through the float call. Enumerants are small enough to
  // survive the conversion exactly.
  const auto set = [](GLenum pname, auto value) { glTexEnvf(GL_TEXTURE_ENV, pname, static_cast<GLfloat>(value)); };
  set(GL_TEXTURE_ENV_MODE, saved.mode);
  set(GL_COMBINE_RGB, saved.combine_rgb);
  set(GL_COMBINE_ALPHA, saved.combine_alpha);
  set(GL_RGB_SCALE, saved.rgb_scale);
  set(GL_ALPHA_SCALE, saved.alpha_scale);
  // The enumerants of the arguments are consecutive: n = 1 turns GL_SRC0_RGB into GL_SRC1_RGB, and
  // likewise for the other three.
  for (int n = 0; n < combine_argument_count; ++n) {
    set(GL_SRC0_RGB + n, saved.src_rgb[n]);
    set(GL_SRC0_ALPHA + n, saved.src_alpha[n]);
    set(GL_OPERAND0_RGB + n, saved.operand_rgb[n]);
    set(GL_OPERAND0_ALPHA + n, saved.operand_alpha[n]);
  }
  glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, saved.color.data());
  glTexEnvf(GL_TEXTURE_FILTER_CONTROL, GL_TEXTURE_LOD_BIAS, saved.lod_bias);
}

// Not through glTexGen, which would carry the eye planes into eye space a second time.
void restore_texgen(int unit, const texgen_unit& saved) {
  // Assigning the context does not update the pipeline key, so the modes are written to it below.
  // A mode without a code leaves its key field as it was.
  current_state->texgen[unit] = saved;
  for (int i = 0; i < texgen_coordinate_count; ++i) {
    if (const auto code = texgen_mode_code_of(saved.modes[i])) write_key(key_field::texgen_mode[i], unit, *code);
  }
}

}  // namespace

void save_textures(server_attrib_entry& entry) {
  const context_state& state = *current_state;
  // Kept as an index, not an enumerant: 2 is restored as GL_TEXTURE0 + 2.
  entry.active_texture = state.active_texture;
  for (int unit = 0; unit < hardware_caps.max_texture_units; ++unit) {
    entry.units[unit] = {bound_names(unit), state.texenv[unit], state.texgen[unit]};
  }
}

void restore_textures(const server_attrib_entry& entry) {
  for (int unit = 0; unit < hardware_caps.max_texture_units; ++unit) {
    const saved_texture_unit& saved = entry.units[unit];
    restore_bindings(unit, saved.names);
    restore_texenv(unit, saved.texenv);
    restore_texgen(unit, saved.texgen);
  }
  // Comes after the loop, whose helpers change the active unit for a while.
  if (entry.active_texture != current_state->active_texture) glActiveTexture(GL_TEXTURE0 + entry.active_texture);
}

}  // namespace tarno
