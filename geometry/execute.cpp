// Playing a chain of blocks back: for each its state, its geometry, and then the attributes that it leaves current.
#include "fixedfunc/materials.h"
#include "geometry/blocks.h"
#include "geometry/draw.h"
#include "geometry/immediate.h"
#include "geometry/list_buffers.h"
#include "geometry/recording.h"
#include "geometry/state_records.h"

namespace tarno {
namespace {

// About as many as fit in the caches of one processor, with their vertices and calls.
constexpr int blocks_in_cache = 2048;

// Asks for a block's record to be brought into the cache, ahead of a walk along a long chain that will need it: one
// block after another comes from memory far from the caches.
void prefetch_record(const draw_list* block) {
  if (block == nullptr) return;
  const block_geometry& geometry = block->geometry;
  const recorded_state& state = block->state;
  for (const void* field : {static_cast<const void*>(block), static_cast<const void*>(&geometry.indices),
                            static_cast<const void*>(&geometry.last[attribute_color]),
                            static_cast<const void*>(&geometry.inherited), static_cast<const void*>(&state),
                            static_cast<const void*>(&state.matrix), static_cast<const void*>(&state.matrix[15]),
                            static_cast<const void*>(&block->mesh), static_cast<const void*>(&block->next)}) {
    __builtin_prefetch(field);
  }
}

// The same for what the record points to: its calls and its vertex store.
void prefetch_contents(const draw_list* block) {
  if (block == nullptr) return;
  if (!block->state.calls.empty()) {
    const auto* calls = reinterpret_cast<const char*>(block->state.calls.data());
    const std::size_t bytes = block->state.calls.size() * sizeof(packed_call);
    for (std::size_t offset = 0; offset < bytes; offset += 64) __builtin_prefetch(calls + offset);
  }
  if (const vertex_store* store = block->geometry.store.get()) __builtin_prefetch(store);
}

vec4 current_value(const block_geometry& geometry, int attribute) {
  if (attribute == attribute_material) return material_color(geometry.material.face, geometry.material.pname);
  return current_state->current_value(attribute);
}

// Every holder of shared vertices does this just before it draws, so none of them can tell.
void fill_inherited(const block_geometry& geometry) {
  for_each_bit(geometry.given & geometry.arrays, [&](int attribute) {
    const int count = geometry.inherited[attribute];
    if (count > 0) std::fill_n(geometry.array(attribute), count, current_value(geometry, attribute));
  });
}

void set_given(const block_geometry& geometry, int attribute) {
  const vec4& value = geometry.last[attribute];
  if (attribute != attribute_material) return set_current_attribute(attribute, value);
  glMaterialfv(geometry.material.face, geometry.material.pname, value.data());
}

primitives primitives_of(const block_geometry& geometry) {
  if (!geometry.runs.empty() && !is_outlined(geometry.begin_mode)) {
    return {geometry.mode, {geometry.indices.data(), 0, static_cast<int>(geometry.indices.size())}, {}, true};
  }
  if (geometry.elements.empty()) return {geometry.begin_mode, {nullptr, 0, geometry.vertex_count}, geometry.runs};
  return {
      geometry.begin_mode, {geometry.elements.data(), 0, static_cast<int>(geometry.elements.size())}, geometry.runs};
}

// The vertex colour stands for the material where it is unused, and else the last material holds for all.
void draw_with_material(const block_geometry& geometry, vertex_source& source) {
  const ridden_material& material = geometry.material;
  const material_in_color riding{material.face, material.pname};
  if (!riding.active()) {
    glMaterialfv(material.face, material.pname, geometry.last[attribute_material].data());
    return draw_primitives(source, primitives_of(geometry));
  }
  source.arrays[attribute_color] = vec4_array(geometry.array(attribute_material));
  source.arrays_on |= attribute_bit(attribute_color);
  draw_primitives(source, primitives_of(geometry));
}

void draw_geometry(const block_geometry& geometry) {
  fill_inherited(geometry);
  vertex_source& source = current_state->draw_source;
  source.arrays_on = geometry.arrays & ~attribute_bit(attribute_material);
  for_each_bit(source.arrays_on,
               [&](int attribute) { source.arrays[attribute] = vec4_array(geometry.array(attribute)); });
  if (source.arrays_on != geometry.arrays) [[unlikely]] {
    return draw_with_material(geometry, source);
  }
  draw_primitives(source, primitives_of(geometry));
}

}  // namespace

void draw_list_execute(const draw_list& first) {
  const recording_pause pause;
  int walked = 0;
  for (const draw_list* block = &first; block != nullptr; block = block->next.get()) {
    // Past the blocks that the caches hold, each next one comes from memory: two blocks ahead the record is asked
    // for, one block ahead what it points to, as each block takes longer than memory does.
    const draw_list* following = block->next.get();
    if (walked < blocks_in_cache) {
      ++walked;
    } else if (following != nullptr) {
      prefetch_record(following->next.get());
      prefetch_contents(following);
    }
    const block_geometry& geometry = block->geometry;
    if (block->state.stages != 0) replay_recorded_state(block->state);
    const bool drawn = block->mesh && draw_settled(*block->mesh);
    if (!drawn && geometry.vertex_count > 0 && geometry.begin_mode != no_primitive) draw_geometry(geometry);
    for_each_bit(geometry.given, [&](int attribute) { set_given(geometry, attribute); });
  }
}

}  // namespace tarno
