// The blocks of a draw list: making them, filling them with vertices, chaining, merging and running them.
#pragma once

#include "context_state.h"
#include "geometry/primitives.h"

namespace tarno {

// Chains an empty block behind the active one, or starts a chain with it, and makes it the active list.
draw_list& draw_list_new();
// Takes the active chain away from the context.
std::unique_ptr<draw_list> draw_list_detach();
void draw_list_release(std::unique_ptr<draw_list> chain);

// Gives the geometry these arrays too, all of its own and with room for `capacity` vertices. May throw bad_alloc.
void draw_list_reserve(block_geometry& geometry, attribute_mask arrays, int capacity);
// Finishes and trims a block of a display list that nothing will change any more.
void draw_list_seal(draw_list& block);
// Gives back the room that a block to be kept does not use, where that is more than the block's vertices and more than
// a new block starts with.
void draw_list_trim(block_geometry& geometry);
// Makes room for one more vertex, with an array for each attribute that was given. False: out of memory.
bool draw_list_grow(draw_list& block);

// The first value of an attribute in the block. May move an open primitive that joined the block to a new one.
void draw_list_add_new_attribute(draw_list& block, int attribute, const vec4& value);

// Sets an attribute for the vertices that follow, and for whatever comes after the block.
inline void draw_list_add_attribute(draw_list& block, int attribute, const vec4& value) {
  block_geometry& geometry = block.geometry;
  if ((geometry.given & attribute_bit(attribute)) == 0) [[unlikely]] {
    return draw_list_add_new_attribute(block, attribute, value);
  }
  geometry.last[attribute] = value;
}

inline void draw_list_add_vertex(draw_list& block, const vec4& position) {
  block_geometry& geometry = block.geometry;
  if (geometry.vertex_count >= block.room) [[unlikely]] {
    if (!draw_list_grow(block)) return;
  }
  const auto& arrays = geometry.store->arrays;
  const int vertex = geometry.vertex_count++;
  arrays[attribute_vertex][vertex] = position;
  for_each_bit(geometry.given, [&](int attribute) { arrays[attribute][vertex] = geometry.last[attribute]; });
}

// Moves the active block's vertices from `first` on into a new block, which continues the open primitive.
draw_list& draw_list_split(int first);

// Whether the vertices of a new glBegin of `mode` go on in the block. If they can't simply continue its primitive,
// they join it, and become a run of their own when the primitive ends.
bool draw_list_take_primitive(draw_list& block, GLenum mode);
// Ends the open primitive: the block keeps its complete vertices. One that joined the block is added to the runs, or if
// it can't share the draw after all, goes to a block of its own.
void draw_list_end_primitive(draw_list& block);
// Adds `count` vertices from `first` on to the runs of a block whose begin_mode is its own again.
void draw_list_add_run(block_geometry& geometry, GLenum mode, int first, int count);

// The first vertex of the open primitive that no complete primitive holds. State given now applies from there on.
inline int draw_list_unfinished(const draw_list& block) {
  const GLenum mode = block.geometry.begin_mode;
  if (independent_size(mode) == 0) return block.begin_vertex;
  return block.begin_vertex + complete_count(mode, block.geometry.vertex_count - block.begin_vertex);
}

// Folds the active block into its predecessor if one draw call can serve both.
void draw_list_fold();
// Folds, and chains a new block.
draw_list& draw_list_extend();
// Appends copies of a display list's blocks to the active list. They share its vertices.
void draw_list_append_chain(const draw_list& first);

// Readies a block, or each block of the chain, for drawing.
void draw_list_finish_block(draw_list& block);
void draw_list_finish(draw_list& first);
// Replays and draws a finished chain, with recording paused.
void draw_list_execute(const draw_list& first);

}  // namespace tarno
