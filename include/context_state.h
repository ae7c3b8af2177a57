// The whole GL state of a context, and the way in which entry points report their outcome.
#pragma once

#include <vector>

#include "attrib_stack_state.h"
#include "basic_types.h"
#include "configuration.h"
#include "draw_list.h"
#include "emulation_state.h"
#include "evaluator_state.h"
#include "fixed_function_state.h"
#include "framebuffer_state.h"
#include "hardware_caps.h"
#include "pixel_state.h"
#include "raster_state.h"
#include "selection_state.h"
#include "shader_state.h"
#include "switch_state.h"
#include "texture_state.h"
#include "vertex_state.h"

namespace tarno {

// The outcome of the last call that had one; an error does not stick.
struct error_state {
  bool error_set = false;  // the layer holds the outcome; otherwise GLES does
  GLenum error_code = GL_NO_ERROR;
};

// The bases only gather fields by topic, so that a group can be saved by assignment: `fog_state saved = state`.
struct context_state : error_state,
                       recording_state,
                       current_attributes,
                       vertex_array_state,
                       switch_state,
                       fixed_function_state,
                       emulation_state,
                       shader_state,
                       texture_state,
                       pixel_transfer_state,
                       raster_state,
                       viewport_state,
                       framebuffer_state,
                       evaluator_state,
                       selection_state,
                       attrib_stack_state,
                       draw_scratch {
  pixel_store pack{};
  pixel_store unpack{};
  int reference_count = 0;  // sharers besides the first
  std::vector<std::byte> scratch{};
};

// Neither is ever freed: GL calls may come from the last exit handler.
inline constinit context_state* current_state = nullptr;
inline constinit context_state* default_state = nullptr;

// A new record, or `shared` with one more sharer.
context_state* context_state_create(context_state* shared, bool shader_passthrough);
void context_state_init_default();
// Null stands for the default record.
void context_state_make_current(context_state* state);

// The current record's scratch buffer, at least this large. Its contents are not kept.
std::byte* scratch_reserve(std::size_t bytes);

inline void set_error(GLenum code) {
  current_state->error_set = true;
  current_state->error_code = code;
}

// Records the error and gives the result of a refused call: `return fail(GL_INVALID_VALUE, -1);`
template <class Result>
Result fail(GLenum code, Result result) {
  set_error(code);
  return result;
}

// Makes glGetError ask GLES.
inline void hand_error_to_gles() { current_state->error_set = false; }

// Calls GLES through a slot and leaves the outcome to GLES.
template <class Slot, class... Arguments>
auto forward_to(Slot& gles, Arguments... arguments) {
  hand_error_to_gles();
  return gles(arguments...);
}

}  // namespace tarno
