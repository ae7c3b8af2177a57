// The enables. The context keeps those of the fixed-function pipeline whether GLES knows them or not.
#include "backend/gles_slot.h"
#include "core/common_state.h"
#include "core/gles_names.h"
#include "fixedfunc/fpe/hooks.h"
#include "fixedfunc/materials.h"
#include "geometry/recording.h"
#include "textures/texture_objects.h"

namespace tarno {
namespace {

using switch_slot = gles_slot<decltype(glEnable)>;

// How far a change travels: kept in the context alone, passed on where GLES has the fixed-function
// pipeline, or passed on to both kinds.
enum forwarding { to_no_gles, to_gles1, to_any_gles };

// Where a capability is kept, and who else has to learn of a change.
struct capability {
  // Null means that the capability was not found, which is what the conversion to bool reports. It
  // points into the context's live flags or into those of the list being compiled.
  bool* flag = nullptr;
  forwarding forward = to_no_gles;
  // The field of the pipeline key that mirrors the flag, or null if the key does not depend on it.
  const key_bits<bool>* key_field = nullptr;
  int key_index = 0;
  // Whether a change also drops current_fpe_program, besides writing the key.
  bool resets_program = false;

  explicit operator bool() const { return flag != nullptr; }
};

// The capabilities that come in a run of enumerants.
capability find_numbered_capability(GLenum cap, capability_flags& flags) {
  // The subtraction is unsigned, so one comparison checks both ends. GL_LIGHT0 + 3 gives 3, while
  // GL_FOG, 0x0B60, wraps round to 0xFFFFCB60 and fails.
  if (const GLenum i = cap - GL_LIGHT0; i < flags.light.size()) {
    return {&flags.light[i], to_gles1, &key_field::light_on, static_cast<int>(i), true};
  }
  if (const GLenum i = cap - GL_CLIP_PLANE0; i < flags.clip_plane.size()) {
    return {&flags.clip_plane[i], to_gles1, &key_field::clip_plane_on, static_cast<int>(i), true};
  }
  if (const GLenum i = cap - GL_TEXTURE_GEN_S; i < texgen_coordinate_count) {
    // Generation is kept per unit, so the answer depends on the active one. The key has a field
    // for each coordinate, indexed by unit, whereas lights and planes use one field indexed by
    // their number.
    const int unit = current_state->active_texture;
    return {&flags.texture_gen[unit][i], to_no_gles, &key_field::texgen_on[i], unit};
  }
  // The evaluators have nothing but a flag: neither GLES nor the key is told.
  if (const GLenum i = cap - GL_MAP1_COLOR_4; i < flags.map1.size()) return {&flags.map1[i]};
  if (const GLenum i = cap - GL_MAP2_COLOR_4; i < flags.map2.size()) return {&flags.map2[i]};
  return {};
}

// `flags` chooses which set is meant: by default the live one, and for track_compiled_enable the
// one that belongs to the list being compiled.
[[gnu::always_inline]] inline capability find_capability(GLenum cap,
                                                         capability_flags& flags = current_state->enable_flags) {
  switch (cap) {
    case GL_LINE_STIPPLE: return {&flags.line_stipple};
    case GL_AUTO_NORMAL: return {&flags.auto_normal};
    case GL_BLEND: return {&flags.blend, to_any_gles};
    case GL_CULL_FACE: return {&flags.cull_face, to_any_gles};
    case GL_DEPTH_TEST: return {&flags.depth_test, to_any_gles};
    case GL_NORMALIZE: return {&flags.normalize, to_gles1, &key_field::normalize};
    case GL_RESCALE_NORMAL: return {&flags.rescale_normal, to_gles1, &key_field::rescale_normal};
    case GL_LIGHTING: return {&flags.lighting, to_gles1, &key_field::lighting};
    case GL_FOG: return {&flags.fog, to_gles1, &key_field::fog};
    case GL_COLOR_MATERIAL: return {&flags.color_material, to_gles1, &key_field::color_material};
    case GL_ALPHA_TEST: return {&flags.alpha_test, to_gles1, &key_field::alpha_test};
    case GL_POINT_SPRITE: return {&flags.point_sprite, to_gles1, &key_field::point_sprite};
    case GL_COLOR_SUM: return {&flags.color_sum, to_no_gles, &key_field::color_sum};
    case GL_COLOR_LOGIC_OP: return {&flags.color_logic_op, to_gles1};
    case GL_LINE_SMOOTH: return {&flags.line_smooth, to_gles1};
    case GL_POINT_SMOOTH: return {&flags.point_smooth, to_gles1, &key_field::point_smooth};
    case GL_MULTISAMPLE: return {&flags.multisample, to_gles1};
    case GL_SAMPLE_COVERAGE: return {&flags.sample_coverage, to_gles1};
    case GL_SAMPLE_ALPHA_TO_ONE: return {&flags.sample_alpha_to_one, to_gles1};
    case GL_SAMPLE_ALPHA_TO_COVERAGE: return {&flags.sample_alpha_to_coverage, to_gles1};
    default: return find_numbered_capability(cap, flags);
  }
}

// The capability's bit in texture_enabled, or 0 if it is not a texture target.
unsigned texture_bit_of(GLenum cap) {
  for (int slot = 0; slot < texture_slot_count; ++slot) {
    if (slot_targets[slot] == cap) return slot_bit(static_cast<texture_slot>(slot));
  }
  return 0;
}

// The capability's bit in arrays_on, or 0 if it is not a client array.
attribute_mask array_bit_of(GLenum cap) {
  // The same enumerant can mean different arrays: texture coordinates belong to the client's
  // active unit, which glClientActiveTexture moves.
  const auto attribute = attribute_of_array(cap, current_state->client_active_texture);
  return attribute ? attribute_bit(*attribute) : 0;
}

template <class Mask>
void set_bits(Mask& mask, Mask bits, bool on) {
  // For example, 0b0110 with bits 0b0010 becomes 0b0100 when switched off and stays 0b0110 when
  // switched on.
  mask = on ? mask | bits : mask & ~bits;
}

void switch_flag(const capability& found, GLenum cap, bool enable, switch_slot& gles) {
  // Stores the new value and compares the old one in a single step. A call that changes nothing
  // ends here, without touching the key or GLES.
  if (std::exchange(*found.flag, enable) == enable) return;
  context_state& state = *current_state;
  if (found.key_field != nullptr && state.fpe_key) state.fpe_key->set(*found.key_field, found.key_index, enable);
  if (found.resets_program) state.current_fpe_program = nullptr;
  // GLES 2 has no fixed-function switches and would raise an error for them; there the key carries
  // the change instead.
  if (found.forward == to_any_gles || (found.forward == to_gles1 && on_gles1())) gles(cap);
}

void switch_array(attribute_mask bit, bool enable) {
  set_error(GL_NO_ERROR);
  // The enables live in the bound vertex array object, so binding another one brings its own set.
  set_bits(current_state->current_vao->client.arrays_on, bit, enable);
  current_state->unlock_arrays(bit);
}

bool alpha_hack_applies(GLenum cap) { return configuration.alpha_hack && cap == GL_ALPHA_TEST; }

// `gles` is the function that carries this direction of the change.
void apply_capability(GLenum cap, bool enable, switch_slot& gles) {
  context_state& state = *current_state;
  set_error(GL_NO_ERROR);
  // Tested first, because texture targets are kept as bits per unit and find_capability does not
  // know them.
  if (const unsigned target = texture_bit_of(cap)) {
    unsigned& targets = state.texture_enabled[state.active_texture];
    // The unit is marked when its bit really changes, and while the old mask can still be
    // compared.
    if (((targets & target) != 0) != enable) mark_texture_unit(state.active_texture);
    set_bits(targets, target, enable);
    // These two are the targets that GLES 1.1 can know, the cube map by an extension. For others
    // the context's bit is the whole effect.
    if (on_gles1() && (cap == GL_TEXTURE_2D || cap == GL_TEXTURE_CUBE_MAP)) gles(cap);
  } else if (const capability found = find_capability(cap)) {
    // Under the hack, an alpha test enabled over a 2D texture without alpha is switched off
    // instead. The nested glDisable arrives with `enable` false, so it cannot come back to this
    // branch.
    if (enable && alpha_hack_applies(cap) && !state.bound_texture[state.active_texture][slot_2d]->has_alpha) {
      return glDisable(cap);
    }
    switch_flag(found, cap, enable, gles);
    // Enabling takes the current colour into the material at once, without waiting for the next
    // glColor, and does so even if it was on already.
    if (cap == GL_COLOR_MATERIAL && enable) material_follow_color(state.current_color);
  } else if (is_clip_plane_past_limit(cap)) {
    // Reached when a display list runs: compiling lets such a plane through, so the error is
    // raised here.
    set_error(GL_INVALID_ENUM);
  } else {
    // A capability that the context does not keep is left for GLES to accept or refuse.
    forward_to(gles, cap);
  }
}

// While a list is compiled the live flags must not move, so the expected state is tracked in
// compiled_flags. Capabilities outside find_capability are ignored.
void track_compiled_enable(GLenum cap, bool enable) {
  if (const capability found = find_capability(cap, current_state->compiled_flags)) *found.flag = enable;
}

// `Entry` is the public function to record, so that playing the list calls glEnable or glDisable
// again.
template <auto Entry>
void switch_server_state(GLenum cap, bool enable, switch_slot& gles) {
  // GL_EXT_vertex_array switches its arrays here. A draw reads them when it is recorded, so they can't wait.
  if (const attribute_mask bit = array_bit_of(cap)) {
    gles.resolve();
    return switch_array(bit, enable);
  }
  // A display list refuses it when it is called.
  if (is_clip_plane_past_limit(cap) && !current_state->compiling) return set_error(GL_INVALID_ENUM);
  // Under the alpha hack the same call may mean something else each time.
  if (current_state->batch_active && !alpha_hack_applies(cap) && batch_drops_enable(cap, enable)) return;
  // Must come before recording, as record_or_flush ends the function when the call goes into a
  // list.
  if (current_state->compiling) track_compiled_enable(cap, enable);
  if (record_or_flush<Entry>(cap)) return;
  gles.resolve();
  apply_capability(cap, enable, gles);
}

// Never recorded. A list that waits has its own copy of the arrays, and need not be drawn first.
void switch_client_state(GLenum array, bool enable, switch_slot& gles) {
  if (current_state->inside_begin) return set_error(GL_INVALID_OPERATION);
  if (on_gles1()) gles.resolve();
  if (const attribute_mask bit = array_bit_of(array)) return switch_array(bit, enable);

  flush_pending();
  // Server capabilities given to the client call are passed to glEnable or glDisable. Recording is
  // paused for that, as otherwise a list being compiled would take them in.
  if (find_capability(array) || texture_bit_of(array) != 0 || is_clip_plane_past_limit(array)) {
    const recording_pause pause;
    return enable ? glEnable(array) : glDisable(array);
  }
  hand_error_to_gles();
  gles.or_hook(enable ? fpe_enable_client_state : fpe_disable_client_state, array);
}

}  // namespace

// The empty result tells "not kept by the context" apart from "off". Unlike glIsEnabled, it
// neither flushes nor touches the error state, and it can be used while a list is compiled.
std::optional<bool> query_capability(GLenum cap) {
  const context_state& state = *current_state;
  if (const capability found = find_capability(cap)) return *found.flag;
  if (const unsigned target = texture_bit_of(cap)) return (state.texture_enabled[state.active_texture] & target) != 0;
  if (const attribute_mask array = array_bit_of(cap)) return (state.current_vao->client.arrays_on & array) != 0;
  return std::nullopt;
}

}  // namespace tarno

using namespace tarno;

extern "C" void glEnable(GLenum cap) {
  // Both directions share one body but need different GLES functions, so each entry point owns a
  // slot and passes it down.
  static constinit switch_slot gles{"glEnable"};
  switch_server_state<glEnable>(cap, true, gles);
}

extern "C" void glDisable(GLenum cap) {
  static constinit switch_slot gles{"glDisable"};
  switch_server_state<glDisable>(cap, false, gles);
}

extern "C" void glEnableClientState(GLenum array) {
  static constinit switch_slot gles{"glEnableClientState"};
  switch_client_state(array, true, gles);
}

extern "C" void glDisableClientState(GLenum array) {
  static constinit switch_slot gles{"glDisableClientState"};
  switch_client_state(array, false, gles);
}

// A texture target answers with its bit, which need not be GL_TRUE.
extern "C" GLboolean glIsEnabled(GLenum cap) {
  static constinit gles_slot<decltype(glIsEnabled)> gles{"glIsEnabled"};
  const context_state& state = *current_state;
  // Refused while compiling too, since save_enables and other callers need an answer now, not when
  // the list runs.
  if (state.inside_begin || state.compiling) return fail<GLboolean>(GL_INVALID_OPERATION, GL_FALSE);
  flush_pending();
  gles.resolve();
  set_error(GL_NO_ERROR);
  // From here on the context's own record comes first, so a capability that GLES 2 lacks still
  // gets its true answer.
  if (const capability found = find_capability(cap)) return *found.flag;
  if (const unsigned target = texture_bit_of(cap)) return state.texture_enabled[state.active_texture] & target;
  if (const attribute_mask array = array_bit_of(cap)) return (state.current_vao->client.arrays_on & array) != 0;
  if (is_clip_plane_past_limit(cap)) return fail<GLboolean>(GL_INVALID_ENUM, GL_FALSE);
  // The rest is not in the context. GLES answers if it knows the switch, a desktop switch that
  // stays off reads GL_FALSE, and what remains is left to GLES to judge.
  if (on_gles1() || is_gles2_switch(cap)) return forward_to(gles, cap);
  if (is_desktop_switch_left_off(cap)) return GL_FALSE;
  return judged_by_gles(gles, cap);
}
