// Playing a chain of blocks back: for each its state, its geometry, and then the attributes that it leaves current.
#include "geometry/blocks.h"
#include "geometry/draw.h"
#include "geometry/immediate.h"
#include "geometry/list_buffers.h"
#include "geometry/recording.h"
#include "geometry/state_records.h"

namespace tarno {
namespace {

// Every holder of shared vertices does this just before it draws, so none of them can tell.
void fill_inherited(const block_geometry& geometry) {
  for_each_bit(geometry.given & geometry.arrays, [&](int attribute) {
    const int count = geometry.inherited[attribute];
    if (count > 0) std::fill_n(geometry.array(attribute), count, current_state->current_value(attribute));
  });
}

primitives primitives_of(const block_geometry& geometry) {
  if (!geometry.runs.empty() && !is_outlined(geometry.begin_mode)) {
    return {geometry.mode, {geometry.indices.data(), 0, static_cast<int>(geometry.indices.size())}, {}, true};
  }
  if (geometry.elements.empty()) return {geometry.begin_mode, {nullptr, 0, geometry.vertex_count}, geometry.runs};
  return {
      geometry.begin_mode, {geometry.elements.data(), 0, static_cast<int>(geometry.elements.size())}, geometry.runs};
}

void draw_geometry(const block_geometry& geometry) {
  fill_inherited(geometry);
  vertex_source& source = current_state->draw_source;
  source.arrays_on = geometry.arrays;
  for_each_bit(geometry.arrays,
               [&](int attribute) { source.arrays[attribute] = vec4_array(geometry.array(attribute)); });
  draw_primitives(source, primitives_of(geometry));
}

}  // namespace

void draw_list_execute(const draw_list& first) {
  const recording_pause pause;
  for (const draw_list* block = &first; block != nullptr; block = block->next.get()) {
    const block_geometry& geometry = block->geometry;
    if (block->state.stages != 0) replay_recorded_state(block->state);
    const bool drawn = block->mesh && draw_settled(*block->mesh);
    if (!drawn && geometry.vertex_count > 0 && geometry.begin_mode != no_primitive) draw_geometry(geometry);
    for_each_bit(geometry.given, [&](int attribute) { set_current_attribute(attribute, geometry.last[attribute]); });
  }
}

}  // namespace tarno
