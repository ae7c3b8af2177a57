// Folding blocks into one another, so that they share a draw call.
#include "geometry/blocks.h"
#include "geometry/primitives.h"

namespace tarno {
namespace {

constexpr int max_merged_count = 30000;

int element_count(const block_geometry& geometry) {
  return geometry.elements.empty() ? geometry.vertex_count : static_cast<int>(geometry.elements.size());
}

bool draw_list_geometry_only(const draw_list& block) { return block.state.stages == 0; }

// Whether, in one block, `b` would still see the current attributes as `a` leaves them.
bool attributes_carry_over(const block_geometry& a, const block_geometry& b) {
  bool known = (a.given & ~a.arrays) == 0;
  for_each_bit(b.given & ~a.given, [&](int attribute) { known = known && b.inherited[attribute] == 0; });
  return known;
}

// A block keeps one material parameter for each vertex.
bool same_material(const block_geometry& a, const block_geometry& b) {
  const attribute_mask bit = attribute_bit(attribute_material);
  return (a.given & b.given & bit) == 0 || a.material == b.material;
}

bool draw_list_mergeable(const block_geometry& a, const block_geometry& b) {
  const primitive_family family = mode_family(a.begin_mode);
  return configuration.merge_lists != 0 && a.vertex_count > 0 && b.vertex_count > 0 &&
         family != primitive_family::none && family == mode_family(b.begin_mode) && a.arrays == b.arrays &&
         same_material(a, b) && a.vertex_count <= max_merged_count - b.vertex_count &&
         element_count(a) <= max_merged_count - element_count(b) && attributes_carry_over(a, b);
}

void merge_runs(block_geometry& a, const block_geometry& b) {
  const bool one_run =
      a.runs.empty() && b.runs.empty() && a.begin_mode == b.begin_mode && independent_size(a.begin_mode) != 0;
  if (one_run) return;

  if (a.runs.empty()) a.runs.push_back({a.begin_mode, element_count(a)});
  if (b.runs.empty()) a.runs.push_back({b.begin_mode, element_count(b)});
  a.runs.insert(a.runs.end(), b.runs.begin(), b.runs.end());
}

void append_elements(std::vector<GLushort>& elements, const block_geometry& from, int base) {
  const vertex_sequence sequence{from.elements.empty() ? nullptr : from.elements.data(), 0, element_count(from)};
  for (int k = 0; k < sequence.count; ++k) elements.push_back(static_cast<GLushort>(base + sequence[k]));
}

void draw_list_merge(block_geometry& a, const block_geometry& b) {
  draw_list_reserve(a, a.arrays, a.vertex_count + b.vertex_count);
  merge_runs(a, b);
  if (a.elements.empty() && !b.elements.empty()) append_elements(a.elements, a, 0);
  if (!a.elements.empty()) append_elements(a.elements, b, a.vertex_count);

  for_each_bit(a.arrays, [&](int attribute) {
    std::copy_n(b.array(attribute), b.vertex_count, a.array(attribute) + a.vertex_count);
  });
  for_each_bit(b.given, [&](int attribute) {
    if (b.inherited[attribute] > 0) {
      std::fill_n(a.array(attribute) + a.vertex_count, b.inherited[attribute], a.last[attribute]);
    }
    a.last[attribute] = b.last[attribute];
  });
  if ((b.given & attribute_bit(attribute_material)) != 0) a.material = b.material;
  a.given |= b.given;
  a.vertex_count += b.vertex_count;
}

// One index array of points, lines or triangles for all the runs.
void make_independent(block_geometry& geometry) {
  std::vector<GLuint>& indices = current_state->wide_indices;
  indices.clear();
  vertex_sequence sequence{geometry.elements.empty() ? nullptr : geometry.elements.data()};
  for (const primitive_run& run : geometry.runs) {
    sequence.count = run.count;
    indices_independent(run.mode, sequence, indices);
    sequence.first += run.count;
  }
  geometry.indices.assign(indices.begin(), indices.end());
  geometry.mode = mode_family(geometry.begin_mode) == primitive_family::polygons ? GL_TRIANGLES : GL_LINES;
}

}  // namespace

// The one place that lets a block take the vertices of a new primitive. They go on in the block's own run when the
// block is all of one run of their mode, and what one draw call could not go on with (a strip, loop, fan, polygon,
// another mode of the family, or anything after such a run) becomes a run of its own when the primitive ends. What
// the primitive does later that a fold would refuse moves it to a block of its own (see draw_list_split).
bool draw_list_take_primitive(draw_list& block, GLenum mode) {
  const block_geometry& geometry = block.geometry;
  // A material that went with its vertices is set once they are drawn, and the new ones start from it.
  if ((geometry.given & attribute_bit(attribute_material)) != 0) return false;
  if (geometry.vertex_count == 0) return true;
  if (configuration.merge_lists == 0 || block.stage != stage_ended || block.mesh || !geometry.elements.empty()) {
    return false;
  }
  if (geometry.runs.empty() && geometry.begin_mode == mode && independent_size(mode) != 0) return true;

  const primitive_family family = mode_family(mode);
  const bool joinable = family != primitive_family::none && family == mode_family(geometry.begin_mode) &&
                        geometry.vertex_count < max_merged_count &&
                        geometry.arrays == (geometry.given | attribute_bit(attribute_vertex));
  if (joinable) block.joined_mode = geometry.begin_mode;
  return joinable;
}

void draw_list_add_run(block_geometry& geometry, GLenum mode, int first, int count) {
  std::vector<primitive_run>& runs = geometry.runs;
  if (runs.empty()) runs.push_back({geometry.begin_mode, first});
  if (runs.back().mode == mode && independent_size(mode) != 0) {
    runs.back().count += count;
  } else {
    runs.push_back({mode, count});
  }
}

void draw_list_end_primitive(draw_list& block) {
  block_geometry& geometry = block.geometry;
  const int first = block.begin_vertex;
  const int count = complete_count(geometry.begin_mode, geometry.vertex_count - first);
  // Vertices that are left over would shift every primitive that goes on in the block later.
  if (const int end = first + count; std::exchange(geometry.vertex_count, end) != end) {
    for (int& inherited : geometry.inherited) inherited = std::min(inherited, end);
  }
  if (block.joined_mode == no_primitive) return;

  if (count > 0 && geometry.vertex_count > max_merged_count) {
    draw_list_split(first).stage = stage_ended;
    return;
  }
  const GLenum mode = std::exchange(geometry.begin_mode, std::exchange(block.joined_mode, no_primitive));
  if (count > 0) draw_list_add_run(geometry, mode, first, count);
}

void draw_list_fold() {
  context_state& state = *current_state;
  draw_list& block = *state.active_list;
  draw_list* prev = block.prev;
  if (prev == nullptr || !draw_list_geometry_only(block)) return;

  if (block.stage != stage_empty) {
    if (!draw_list_mergeable(prev->geometry, block.geometry)) return;
    draw_list_merge(prev->geometry, block.geometry);
    prev->stage = stage_ended;  // to be finished anew, if it came from a called list
  }
  state.active_list = prev;
  --state.active_length;
  draw_list_release(std::move(prev->next));
}

draw_list& draw_list_extend() {
  if (current_state->active_list->stage == stage_empty) return *current_state->active_list;
  draw_list_fold();
  return draw_list_new();
}

void draw_list_append_chain(const draw_list& first) {
  for (const draw_list* original = &first; original != nullptr; original = original->next.get()) {
    draw_list& copy = draw_list_extend();
    copy.stage = original->stage;
    copy.state = original->state;
    copy.geometry = original->geometry;
  }
  draw_list_extend();
}

void draw_list_finish_block(draw_list& block) {
  const bool open = std::exchange(block.stage, stage_finished) != stage_finished;
  if (open && !block.geometry.runs.empty()) make_independent(block.geometry);
}

void draw_list_finish(draw_list& first) {
  for (draw_list* block = &first; block != nullptr; block = block->next.get()) draw_list_finish_block(*block);
}

}  // namespace tarno
