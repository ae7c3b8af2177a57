#include "geometry/recording.h"

#include "geometry/blocks.h"
#include "geometry/primitives.h"

namespace tarno {
namespace {

// 1 where a block holds only one of the kind; indexed by draw_stage.
constexpr std::array<int, stage_finished + 1> stage_table{0, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 0,
                                                          0, 1, 0, 1, 1, 0, 0, 1, 1, 1, 0};

// Between glBegin and glEnd: the block whose state applies from the unfinished primitive on. A material applies to all
// since glBegin.
draw_list& block_inside_begin(draw_stage stage) {
  draw_list& block = *current_state->active_list;
  const block_geometry& geometry = block.geometry;
  if (stage == stage_material) return block.begin_vertex == 0 ? block : draw_list_split(block.begin_vertex);

  const bool independent = independent_size(geometry.begin_mode) != 0;
  const int unfinished = independent ? complete_count(geometry.begin_mode, geometry.vertex_count) : 0;
  return unfinished == 0 && block.state.stages == 0 ? block : draw_list_split(unfinished);
}

draw_list& block_outside_begin(draw_stage stage) {
  draw_list* block = current_state->active_list;
  if (block->stage + stage_table[block->stage] > stage) block = &draw_list_extend();
  block->stage = stage;
  return *block;
}

// Takes the open primitive out of the active list, as a block of its own.
std::unique_ptr<draw_list> lift_open_primitive() {
  context_state& state = *current_state;
  state.active_list = draw_list_split(state.active_list->begin_vertex).prev;
  return std::move(state.active_list->next);
}

void resume_open_primitive(std::unique_ptr<draw_list> block) {
  context_state& state = *current_state;
  block->prev = nullptr;
  state.active_list = block.get();
  state.active_chain = std::move(block);
  state.active_length = 1;
}

bool has_nothing_to_flush(const draw_list& block) {
  if (block.prev != nullptr) return false;
  return current_state->inside_begin ? block.begin_vertex == 0 && block.state.stages == 0 : block.stage == stage_empty;
}

}  // namespace

void draw_list_flush() {
  context_state& state = *current_state;
  if (state.active_list == nullptr || (has_nothing_to_flush(*state.active_list) && !state.list_pending)) return;

  std::unique_ptr<draw_list> open_primitive = state.inside_begin ? lift_open_primitive() : nullptr;
  draw_list_fold();
  std::unique_ptr<draw_list> chain = draw_list_detach();
  state.batch_tracking = {};
  draw_list_finish(*chain);
  draw_list_execute(*chain);
  draw_list_release(std::move(chain));

  if (open_primitive) resume_open_primitive(std::move(open_primitive));
  batch_update();
}

recorded_state& draw_list_enter_stage(draw_stage stage) {
  context_state& state = *current_state;
  if (stage == stage_pop_attrib || (state.inside_begin && stage != stage_material)) state.batch_tracking.stale = true;
  recorded_state& recorded = (state.inside_begin ? block_inside_begin(stage) : block_outside_begin(stage)).state;
  recorded.stages |= 1U << stage;
  return recorded;
}

void draw_list_push_call(packed_call call) { draw_list_enter_stage(stage_calls).calls.push_back(std::move(call)); }

}  // namespace tarno
