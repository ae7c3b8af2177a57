/*
 * Creates context records, switches between them and lends out their scratch memory. A record is
 * filled from GLES when it is created, except for the default one, which exists before there is a
 * context to ask. The switch flushes pending work and fetches a viewport that is still empty.
 */
#include "backend/gles_slot.h"
#include "context_state.h"
#include "geometry/recording.h"
#include "textures/texture_format.h"

namespace tarno {
namespace {

// The box starts with the stored values, so they survive if the call writes nothing. The
// assignment replaces only the viewport part of a context record.
void query_viewport(gles_slot<decltype(glGetIntegerv)>& gles, viewport_state& state) {
  std::array<GLint, 4> box{state.viewport_x, state.viewport_y, state.viewport_width, state.viewport_height};
  gles(GL_VIEWPORT, box.data());
  state = {box[0], box[1], box[2], box[3]};
}

// The default record is made before main, when there is no GLES context to ask.
void query_device(context_state& state) {
  static constinit gles_slot<decltype(glGetIntegerv)> gles{"glGetIntegerv"};
  if (!gles || default_state == nullptr) return;

  query_viewport(gles, state);
  const bool any_size = hardware_caps.npot != npot_none;
  state.main_fb_width = state.viewport_width;
  state.main_fb_height = state.viewport_height;
  state.main_fb_pot_width = any_size ? state.viewport_width : npot(state.viewport_width);
  state.main_fb_pot_height = any_size ? state.viewport_height : npot(state.viewport_height);

  GLint format = GL_RGBA;
  GLint type = GL_UNSIGNED_BYTE;
  gles(GL_IMPLEMENTATION_COLOR_READ_FORMAT, &format);
  gles(GL_IMPLEMENTATION_COLOR_READ_TYPE, &type);
  state.read_format = format;
  state.read_type = type;
}

}  // namespace

// A shared context gets the very same record with one more reference, and shader_passthrough is
// then ignored.
context_state* context_state_create(context_state* shared, bool shader_passthrough) {
  if (shared != nullptr) {
    ++shared->reference_count;
    return shared;
  }
  auto* state = new context_state;
  if (!on_gles1()) {
    state->fpe_key = fpe_key_default(hardware_caps.max_texture_units);
    state->shader_passthrough = shader_passthrough;
  }
  query_device(*state);
  return state;
}

void context_state_init_default() {
  // default_state is still null during this call, which is how query_device knows to stay away
  // from GLES.
  default_state = context_state_create(nullptr, false);
  context_state_make_current(default_state);
}

void context_state_make_current(context_state* state) {
  if (state == nullptr) state = default_state;
  if (state == current_state) return;
  // Must come before current_state changes, since the pending work belongs to the old context.
  if (current_state != nullptr) flush_pending();

  const bool starting_up = current_state == nullptr && state == default_state;
  if (!starting_up && (state->viewport_width == 0 || state->viewport_height == 0)) {
    static constinit gles_slot<decltype(glGetIntegerv)> gles{"glGetIntegerv"};
    query_viewport(gles, *state);
  }
  current_state = state;
  batch_update();
}

// The block only grows, and growing drops the old contents and invalidates earlier pointers. After
// 1000 bytes, a request for 200 returns the same block; one for 2000 replaces it.
std::byte* scratch_reserve(std::size_t bytes) {
  std::vector<std::byte>& scratch = current_state->scratch;
  if (scratch.size() < bytes) scratch = std::vector<std::byte>(bytes);
  return scratch.data();
}

}  // namespace tarno
