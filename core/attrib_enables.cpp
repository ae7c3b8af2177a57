// Saving and restoring the enables, most of which belong to several attribute groups.
#include "core/attrib_groups.h"
#include "core/restore.h"
#include "scope_guard.h"
#include "textures/texture_objects.h"

namespace tarno {
namespace {

// Stands for `count` capabilities with consecutive enumerants from `first`. Sharing a single bit
// of `groups` with the pushed mask is enough for the run to be saved.
struct enable_run {
  GLenum first;
  GLbitfield groups;
  GLenum count = 1;
};

// A row's place decides its bits in an entry, and the counts together must not pass 64, the width
// of the saved word.
constexpr enable_run saved_enables[] = {
    {GL_ALPHA_TEST, GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT},
    {GL_AUTO_NORMAL, GL_ENABLE_BIT},
    {GL_BLEND, GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT},
    {GL_CLIP_PLANE0, GL_ENABLE_BIT | GL_TRANSFORM_BIT, clip_plane_capacity},
    {GL_COLOR_MATERIAL, GL_ENABLE_BIT},
    {GL_CULL_FACE, GL_ENABLE_BIT},
    {GL_DEPTH_TEST, GL_ENABLE_BIT | GL_DEPTH_BUFFER_BIT},
    {GL_DITHER, GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT},
    {GL_FOG, GL_ENABLE_BIT | GL_FOG_BIT},
    {GL_LIGHT0, GL_ENABLE_BIT | GL_LIGHTING_BIT, light_capacity},
    {GL_LIGHTING, GL_ENABLE_BIT | GL_LIGHTING_BIT},
    {GL_LINE_SMOOTH, GL_ENABLE_BIT | GL_LINE_BIT},
    {GL_LINE_STIPPLE, GL_ENABLE_BIT},
    {GL_COLOR_LOGIC_OP, GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT},
    {GL_MULTISAMPLE, GL_ENABLE_BIT | GL_MULTISAMPLE_BIT},
    {GL_NORMALIZE, GL_ENABLE_BIT | GL_TRANSFORM_BIT},
    {GL_POINT_SMOOTH, GL_ENABLE_BIT | GL_POINT_BIT},
    {GL_POLYGON_OFFSET_FILL, GL_ENABLE_BIT},
    {GL_SAMPLE_ALPHA_TO_COVERAGE, GL_ENABLE_BIT | GL_MULTISAMPLE_BIT},
    {GL_SAMPLE_ALPHA_TO_ONE, GL_ENABLE_BIT | GL_MULTISAMPLE_BIT},
    {GL_SAMPLE_COVERAGE, GL_ENABLE_BIT | GL_MULTISAMPLE_BIT},
    {GL_SCISSOR_TEST, GL_ENABLE_BIT | GL_SCISSOR_BIT},
    {GL_STENCIL_TEST, GL_ENABLE_BIT | GL_STENCIL_BUFFER_BIT},
    {GL_POINT_SPRITE, GL_ENABLE_BIT},
    {GL_RESCALE_NORMAL, GL_TRANSFORM_BIT},
};

// Calls `visit` with each capability of the groups, and its bit in an entry of that mask.
template <class Visit>
void for_each_enable(GLbitfield mask, Visit visit) {
  // Bits are dealt out to the matching runs alone, so a capability's bit depends on the mask. With
  // GL_FOG_BIT, fog gets 1; with GL_DEPTH_BUFFER_BIT added, the depth test gets 1 and fog 2.
  // Saving and restoring must therefore pass the same mask.
  std::uint64_t bit = 1;
  for (const enable_run& run : saved_enables) {
    if ((run.groups & mask) == 0) continue;
    for (GLenum i = 0; i < run.count; ++i, bit <<= 1) visit(run.first + i, bit);
  }
}

void restore_texture_targets(int unit, unsigned saved) {
  // The XOR leaves the slots that differ. Saved 0b101 against a present 0b110 gives 0b011: slot 0
  // is enabled, slot 1 disabled, and slot 2 left alone.
  const unsigned changed = saved ^ current_state->texture_enabled[unit];
  if (changed == 0) return;
  // Texture targets are switched on the active unit, so that unit has to be this one meanwhile.
  const scoped_texture_unit active(unit);
  for_each_bit(changed, [&](int slot) { set_enabled(slot_targets[slot], (saved >> slot & 1) != 0); });
}

void restore_texture_generation(int unit, const std::array<bool, 4>& saved) {
  if (saved == current_state->enable_flags.texture_gen[unit]) return;
  const scoped_texture_unit active(unit);
  for (GLenum i = 0; i < saved.size(); ++i) set_enabled(GL_TEXTURE_GEN_S + i, saved[i]);
}

}  // namespace

void save_enables(server_attrib_entry& entry) {
  // Bits are ORed in and not cleared, so `enables` has to be zero beforehand.
  for_each_enable(entry.mask, [&](GLenum cap, std::uint64_t bit) { entry.enables |= glIsEnabled(cap) ? bit : 0; });
  // These two are copied whatever the mask says; restore_enables decides whether they are used.
  entry.texture_enabled = current_state->texture_enabled;
  entry.texture_gen = current_state->enable_flags.texture_gen;
}

void restore_enables(const server_attrib_entry& entry) {
  // The hack had its say when the alpha test was enabled, and must not judge it again by another texture.
  const scoped_value<int> no_hack(configuration.alpha_hack, 0);
  for_each_enable(entry.mask, [&](GLenum cap, std::uint64_t bit) { set_enabled(cap, (entry.enables & bit) != 0); });
  for (int unit = 0; unit < hardware_caps.max_texture_units; ++unit) {
    // This function runs for other groups too, hence the tests: the targets come back with
    // GL_ENABLE_BIT, the generation switches with GL_TEXTURE_BIT as well.
    if (entry.mask & GL_ENABLE_BIT) restore_texture_targets(unit, entry.texture_enabled[unit]);
    if (entry.mask & (GL_ENABLE_BIT | GL_TEXTURE_BIT)) restore_texture_generation(unit, entry.texture_gen[unit]);
  }
}

}  // namespace tarno
