#include "geometry/blocks.h"

#include <new>

namespace tarno {
namespace {

constexpr int initial_capacity = 16;
constexpr std::size_t max_spare_bytes = std::size_t{16} << 20;

std::size_t footprint(const draw_list& block) {
  return sizeof block + (block.geometry.store ? block.geometry.store->bytes : 0);
}

// Empties a block but keeps its memory.
void reset(draw_list& block) {
  block.stage = stage_empty;
  block.begin_vertex = 0;
  block.room = 0;
  block.joined_mode = no_primitive;
  block.mesh.reset();
  block.calls = 0;

  block_geometry& geometry = block.geometry;
  geometry.begin_mode = geometry.mode = no_primitive;
  geometry.vertex_count = geometry.store_offset = 0;
  geometry.arrays = geometry.given = 0;
  geometry.material = {};
  geometry.inherited = {};
  geometry.elements.clear();
  geometry.runs.clear();
  geometry.indices.clear();
  if (geometry.store.use_count() > 1) geometry.store.reset();

  // Only a stage that was entered holds anything. The others are not looked at, as in a long chain that would cost
  // misses of the caches.
  recorded_state& state = block.state;
  const std::uint32_t stages = std::exchange(state.stages, 0);
  const auto entered = [stages](draw_stage stage) { return (stages & 1U << stage) != 0; };
  if (entered(stage_calls)) state.calls.clear();
  if (entered(stage_raster)) state.draw_pixels.reset();
  if (entered(stage_bitmaps)) state.bitmaps.clear();
  if (entered(stage_material)) state.material_map.clear();
  if (entered(stage_light)) state.light_map.clear();
  if (entered(stage_texenv)) state.texenv_map.clear();
  if (entered(stage_texgen)) state.texgen_map.clear();
}

std::unique_ptr<draw_list> take_block() {
  context_state& state = *current_state;
  if (!state.spare_blocks) return std::make_unique<draw_list>();

  std::unique_ptr<draw_list> block = std::move(state.spare_blocks);
  state.spare_blocks = std::move(block->next);
  state.spare_bytes -= footprint(*block);
  return block;
}

void add_arrays(vertex_store& store, attribute_mask arrays) {
  for_each_bit(arrays, [&](int attribute) {
    if (store.arrays[attribute]) return;
    store.arrays[attribute] = std::make_unique_for_overwrite<vec4[]>(store.capacity);
    store.bytes += store.capacity * sizeof(vec4);
  });
}

void move_to_new_store(block_geometry& geometry, int capacity) {
  auto store = std::make_shared<vertex_store>();
  store->capacity = capacity;
  add_arrays(*store, geometry.arrays);
  for_each_bit(geometry.arrays, [&](int attribute) {
    std::copy_n(geometry.array(attribute), geometry.vertex_count, store->arrays[attribute].get());
  });
  geometry.store = std::move(store);
  geometry.store_offset = 0;
}

// Out of line: the blocks of immediate and batch mode, which are never sealed, are made by the million.
[[gnu::noinline]] void seal_two_back(const draw_list& block) {
  if (block.prev != nullptr && block.prev->prev != nullptr) draw_list_seal(*block.prev->prev);
}

}  // namespace

draw_list& draw_list_new() {
  context_state& state = *current_state;
  std::unique_ptr<draw_list>& link = state.active_list != nullptr ? state.active_list->next : state.active_chain;
  link = take_block();
  link->prev = std::exchange(state.active_list, link.get());
  ++state.active_length;
  // Only the last block of a chain, and a fold into the one before it, change blocks. One before those is finished
  // now, while it is in the caches: a long list would be far from them when it ends.
  if (state.compiling) [[unlikely]] {
    seal_two_back(*link);
  }
  return *link;
}

void draw_list_seal(draw_list& block) {
  draw_list_finish_block(block);
  draw_list_trim(block.geometry);
}

std::unique_ptr<draw_list> draw_list_detach() {
  context_state& state = *current_state;
  state.active_list = nullptr;
  state.active_length = 0;
  state.list_pending = false;
  return std::move(state.active_chain);
}

void draw_list_release(std::unique_ptr<draw_list> chain) {
  context_state& state = *current_state;
  // What a chain held is likely to be asked for again, as by a list that is compiled for each frame, and memory from
  // the heap would be fresh pages for a long one: the spare may hold as much as the chain did, or the usual amount if
  // that is more.
  std::size_t released = 0;
  while (chain) {
    std::unique_ptr<draw_list> block = std::exchange(chain, std::move(chain->next));
    reset(*block);
    const std::size_t bytes = footprint(*block);
    released += bytes;
    if (state.spare_bytes + bytes > std::max(max_spare_bytes, released)) continue;
    state.spare_bytes += bytes;
    block->next = std::move(state.spare_blocks);
    state.spare_blocks = std::move(block);
  }
}

void draw_list_reserve(block_geometry& geometry, attribute_mask arrays, int capacity) {
  const bool own = geometry.store.use_count() == 1 && geometry.store_offset == 0;
  if (!own || geometry.store->capacity < capacity) {
    const int doubled = 2 * std::min(geometry.vertex_count, std::numeric_limits<int>::max() / 2);
    move_to_new_store(geometry, std::max({capacity, doubled, initial_capacity}));
  }
  add_arrays(*geometry.store, arrays);
  geometry.arrays |= arrays;
}

void draw_list_trim(block_geometry& geometry) {
  if (geometry.vertex_count == 0) {
    geometry.arrays = 0;
    geometry.store.reset();
  } else if (geometry.store.use_count() == 1 &&
             geometry.store->capacity - geometry.vertex_count > std::max(geometry.vertex_count, initial_capacity)) {
    // A new store for each small block would be most of the work of a list that is compiled for each frame, and its
    // memory a new place for each block to be fetched from.
    move_to_new_store(geometry, geometry.vertex_count);
  }
}

void draw_list_add_new_attribute(draw_list& block, int attribute, const vec4& value) {
  // A primitive that joined the block can share its draw no longer, as its arrays differ: it goes on in a block of its
  // own, as if it had never joined.
  draw_list& target = block.joined_mode != no_primitive ? draw_list_split(block.begin_vertex) : block;
  block_geometry& geometry = target.geometry;
  geometry.last[attribute] = value;
  geometry.given |= attribute_bit(attribute);
  target.room = 0;                                                // the next vertex creates the array
  if (target.stage < stage_vertices) target.stage = stage_ended;  // later state has to follow in a new block
}

bool draw_list_grow(draw_list& block) {
  block_geometry& geometry = block.geometry;
  const attribute_mask late = geometry.given & ~geometry.arrays;
  try {
    draw_list_reserve(geometry, geometry.given | attribute_bit(attribute_vertex), geometry.vertex_count + 1);
  } catch (const std::bad_alloc&) {
    return fail(GL_OUT_OF_MEMORY, false);
  }
  for_each_bit(late, [&](int attribute) { geometry.inherited[attribute] = geometry.vertex_count; });
  block.room = geometry.store->capacity;
  return true;
}

draw_list& draw_list_split(int first) {
  draw_list& head_block = *current_state->active_list;
  head_block.stage = stage_ended;
  block_geometry& head = head_block.geometry;
  draw_list& block = draw_list_new();
  block_geometry& tail = block.geometry;
  block.stage = stage_vertices;
  tail.begin_mode = head.begin_mode;
  // A primitive that joined the head leaves it as it was before, but for the complete primitives that stay.
  if (head_block.joined_mode != no_primitive) {
    head.begin_mode = std::exchange(head_block.joined_mode, no_primitive);
    if (const int kept = first - head_block.begin_vertex; kept > 0) {
      draw_list_add_run(head, tail.begin_mode, head_block.begin_vertex, kept);
    }
  }
  tail.given = head.given;
  tail.last = head.last;
  tail.material = head.material;

  if (const int moved = head.vertex_count - first; moved > 0) {
    draw_list_reserve(tail, head.arrays, moved);
    for_each_bit(head.arrays, [&](int attribute) {
      std::copy_n(head.array(attribute) + first, moved, tail.array(attribute));
      tail.inherited[attribute] = std::max(head.inherited[attribute] - first, 0);
    });
    tail.vertex_count = moved;
  }

  // What no vertex of the head was given must not become current before the tail has inherited the old value.
  for_each_bit(head.given, [&](int attribute) {
    const attribute_mask bit = attribute_bit(attribute);
    if ((head.arrays & bit) != 0 && head.inherited[attribute] < first) return;
    head.given &= ~bit;
    head.arrays &= ~bit;
    head.inherited[attribute] = 0;
  });
  head.vertex_count = first;
  return block;
}

}  // namespace tarno
