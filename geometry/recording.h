// What an entry point does about the active draw list: record itself into it, or have it drawn first.
//
// Recording only saves draw calls, and must never show. The context holds the state as of the start of the active
// list, so a call that is not recorded, and that reads state or changes what the list would draw, flushes first.
#pragma once

#include "context_state.h"
#include "geometry/packed_call.h"
#include "scope_guard.h"
#include "textures/raster.h"

namespace tarno {

// Draws and releases the active list, which must not be a display list. Batch mode goes on with a fresh one. Between
// glBegin and glEnd the open primitive stays open, and all that came before it is drawn.
void draw_list_flush();

// Brings the context up to date with all earlier calls, but for those that went into a display list.
inline void flush_pending() {
  if (current_state->active_list != nullptr && !current_state->compiling) draw_list_flush();
}

// The same for a caller that reads no current attribute and draws nothing: a pending block may go on waiting.
inline void flush_batch() {
  if (current_state->batch_active) draw_list_flush();
}

// As flush_pending, and undrawn bitmaps are drawn too: for calls that touch the framebuffer or the way to it.
inline void flush_drawing() {
  flush_pending();
  if (current_state->raster_dirty) raster_flush();
}

// Where to record something of this stage, in a new block if the active one is past it. A list must be active.
recorded_state& draw_list_enter_stage(draw_stage stage);

void draw_list_push_call(packed_call call);

// Between glBegin and glEnd: has the open block keep the material colour for each vertex from here on. False: it is to
// be recorded as state, since the block keeps another parameter so, or since the vertices that follow can have a block
// of their own.
bool draw_list_ride_material(GLenum face, GLenum pname, const vec4& values);

// Whether a list takes calls: an open glBegin/glEnd block, a display list or a batch.
inline bool is_recording() { return current_state->active_list != nullptr && !current_state->list_pending; }

// The rule of most entry points. True: the call was recorded, with no error, and is done.
//   if (record_or_flush<glClipPlanef>(plane, values_at(equation, 4))) return;
template <auto Entry, class... Arguments>
bool record_or_flush(Arguments... arguments) {
  if (is_recording()) [[unlikely]] {
    draw_list_push_call(make_packed_call<Entry>(arguments...));
    set_error(GL_NO_ERROR);
    return true;
  }
  flush_drawing();
  return false;
}

// The rule of the entry points that have fields in a block, which only a display list or a batch records. Null: the
// call is to be carried out now. The error state is the caller's business.
//   if (recorded_state* block = list_or_flush(stage_fog)) return draw_list_set_fog(*block, pname, values);
inline recorded_state* list_or_flush(draw_stage stage) {
  if (current_state->active_list == nullptr) return nullptr;
  if (current_state->compiling || current_state->batch_active) return &draw_list_enter_stage(stage);
  draw_list_flush();
  return nullptr;
}

// Until the end of the scope every entry point executes at once. The list that is set aside is not flushed.
class [[nodiscard]] recording_pause {
  scoped_value<recording_mode> mode_{*current_state, recording_mode{.recording_paused = true}};
};

// Starts or ends batch mode as the configuration, the render mode and a compilation ask. During a pause it waits for
// the end of the flush or the called list.
void batch_update();

// In batch mode, whether the call only repeats what the batch has recorded, and is to be dropped. A call that changes
// a tracked value flushes the batch. The caller records the call when the answer is false.
bool batch_drops_enable(GLenum cap, bool enable);
bool batch_drops_active_texture(GLenum texture);
bool batch_drops_bind_texture(GLenum target, GLuint name);

}  // namespace tarno
