// Batch mode: everything goes into one long list, and calls that repeat what it holds are dropped.
#include "geometry/blocks.h"
#include "geometry/recording.h"

namespace tarno {
namespace {

struct tracked_cap {
  int index = 0;  // into cap_state
  bool enabled = false;
};

// Whether to filter at all. If so, the tracking can be trusted afterwards.
bool batch_filters() {
  const context_state& state = *current_state;
  if (!state.batch_active || state.inside_begin) return false;
  if (state.batch_tracking.stale) draw_list_flush();
  return true;
}

// The unit that is active at the end of the batch.
int tracked_unit() {
  const batch_tracking_record& tracking = current_state->batch_tracking;
  if (!tracking.active_texture_set) return current_state->active_texture;
  return static_cast<int>(tracking.tracked_active_texture - GL_TEXTURE0);
}

// The capability's place in the tracking, and its setting at the start of the batch.
std::optional<tracked_cap> batch_cap_index(GLenum cap) {
  const capability_flags& flags = current_state->enable_flags;
  switch (cap) {
    case GL_ALPHA_TEST:
      if (configuration.alpha_hack != 0) return std::nullopt;  // the outcome depends on the texture bound by then
      return tracked_cap{0, flags.alpha_test};
    case GL_BLEND: return tracked_cap{1, flags.blend};
    case GL_CULL_FACE: return tracked_cap{2, flags.cull_face};
    case GL_DEPTH_TEST: return tracked_cap{3, flags.depth_test};
    case GL_TEXTURE_2D:
      return tracked_cap{4 + tracked_unit(), (current_state->texture_enabled[tracked_unit()] & slot_bit(slot_2d)) != 0};
    default: return std::nullopt;
  }
}

void batch_begin() {
  context_state& state = *current_state;
  state.batch_active = true;
  state.list_pending = false;
  if (state.active_list == nullptr) draw_list_new();
}

void batch_end() {
  context_state& state = *current_state;
  state.batch_active = false;
  state.list_pending = state.active_list != nullptr && !state.inside_begin;
  draw_list_flush();
}

}  // namespace

void batch_update() {
  const context_state& state = *current_state;
  if (state.recording_paused) return;
  if (configuration.batch != 0 && !state.compiling && state.render_mode != GL_SELECT) return batch_begin();
  if (state.batch_active) batch_end();
}

bool batch_drops_enable(GLenum cap, bool enable) {
  if (!batch_filters()) return false;
  const std::optional<tracked_cap> tracked = batch_cap_index(cap);
  if (!tracked) return false;

  auto& recorded = current_state->batch_tracking.cap_state;
  if (recorded[tracked->index].value_or(tracked->enabled) == enable) return true;
  draw_list_flush();
  recorded[tracked->index] = enable;
  return false;
}

bool batch_drops_active_texture(GLenum texture) {
  if (!batch_filters() || texture - GL_TEXTURE0 >= texture_unit_capacity) return false;
  batch_tracking_record& tracking = current_state->batch_tracking;
  if (tracking.active_texture_set) {
    if (tracking.tracked_active_texture == texture) return true;
    draw_list_flush();
  }
  tracking.active_texture_set = true;
  tracking.tracked_active_texture = texture;
  return false;
}

bool batch_drops_bind_texture(GLenum target, GLuint name) {
  if (!batch_filters()) return false;
  batch_tracking_record& tracking = current_state->batch_tracking;
  const int unit = tracked_unit();
  if (tracking.tracked_target[unit] != 0) {
    if (tracking.tracked_target[unit] == target && tracking.tracked_texture[unit] == name) return true;
    draw_list_flush();
  }
  tracking.tracked_target[unit] = target;
  tracking.tracked_texture[unit] = name;
  return false;
}

}  // namespace tarno
