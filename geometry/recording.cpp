#include "geometry/recording.h"

#include "fixedfunc/materials.h"
#include "geometry/blocks.h"
#include "geometry/primitives.h"
#include "geometry/state_records.h"

namespace tarno {
namespace {

// 1 where a block holds only one of the kind; indexed by draw_stage.
constexpr std::array<int, stage_finished + 1> stage_table{0, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 0,
                                                          0, 1, 0, 1, 1, 0, 0, 1, 1, 1, 0};

// Between glBegin and glEnd: the block whose state applies from the unfinished primitive on. A material that cannot
// go with the vertices of a strip, fan, loop or polygon applies to all of it.
draw_list& block_inside_begin(draw_stage stage) {
  draw_list& block = *current_state->active_list;
  if (stage == stage_material && independent_size(block.geometry.begin_mode) == 0) {
    return block.begin_vertex == 0 ? block : draw_list_split(block.begin_vertex);
  }

  const int unfinished = draw_list_unfinished(block);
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

bool overlaps(const ridden_material& a, const ridden_material& b) {
  const bool faces = a.face == b.face || a.face == GL_FRONT_AND_BACK || b.face == GL_FRONT_AND_BACK;
  return faces && (material_parameter_covers(b.pname, a.pname) || material_parameter_covers(a.pname, b.pname));
}

// The block goes back to one material for all its vertices, the last one.
void stop_riding(draw_list& block) {
  block_geometry& geometry = block.geometry;
  const attribute_mask bit = attribute_bit(attribute_material);
  if ((geometry.given & bit) == 0) return;
  geometry.given &= ~bit;
  geometry.arrays &= ~bit;
  geometry.inherited[attribute_material] = 0;
  block.state.stages |= 1U << stage_material;
  draw_list_set_material(block.state, geometry.material.face, geometry.material.pname,
                         geometry.last[attribute_material].data());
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

bool draw_list_ride_material(GLenum face, GLenum pname, const vec4& values) {
  draw_list& block = *current_state->active_list;
  block_geometry& geometry = block.geometry;
  const ridden_material material{face, pname};
  const bool riding = (geometry.given & attribute_bit(attribute_material)) != 0;
  if (riding && geometry.material != material) {
    // The other parameter is recorded as state, which comes before the vertices. One that overlaps the parameter that
    // goes with them has to come after it, as one material for all of the unfinished primitive.
    if (overlaps(geometry.material, material)) stop_riding(block_inside_begin(stage_material));
    return false;
  }
  if (riding) {
    draw_list_add_attribute(block, attribute_material, values);
    return true;
  }
  // Where a primitive of its own starts, the material can start a block of its own. Else the vertices of the
  // unfinished primitive take the material in a block of their own, and those before the change take the one that
  // holds when they are drawn.
  const int first = draw_list_unfinished(block);
  if (first == geometry.vertex_count) return false;
  draw_list& rider = first == 0 ? block : draw_list_split(first);
  rider.geometry.material = material;
  draw_list_add_attribute(rider, attribute_material, values);
  return true;
}

void draw_list_push_call(packed_call call) { draw_list_enter_stage(stage_calls).calls.push_back(std::move(call)); }

}  // namespace tarno
