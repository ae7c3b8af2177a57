/*
 * Turns a set of vertex arrays and a primitive into draw calls that GLES knows. draw_primitives
 * drops what cannot be drawn, sends selection straight to the conversion by mode, and routes the
 * rest through stippling, the realizing of textures and the GLES 1 setup. The conversion picks a
 * GLES mode, builds indices or copies vertices, and ends in submit. The steps edit the caller's
 * vertex_source in place and share scratch vectors in the context, so what one call left there
 * holds only until the next one reuses it.
 */
#include "geometry/draw.h"

#include "backend/gles_slot.h"
#include "core/gl_types.h"
#include "fixedfunc/fpe/hooks.h"
#include "fixedfunc/line_stipple.h"
#include "geometry/array_conversion.h"
#include "geometry/gles1_arrays.h"
#include "geometry/recording.h"
#include "geometry/selection.h"
#include "geometry/send_arrays.h"
#include "textures/texture_objects.h"

namespace tarno {
namespace {

// One GLES draw call, of a primitive that GLES knows.
void submit(const vertex_source& source, GLenum mode, vertex_sequence v) {
  static constinit gles_slot<decltype(glDrawArrays)> draw_arrays{"glDrawArrays"};
  static constinit gles_slot<decltype(glDrawElements)> draw_elements{"glDrawElements"};

  // In selection mode the primitive is only tested for hits, and neither arrays nor a draw call
  // are sent to GLES.
  if (current_state->render_mode == GL_SELECT) [[unlikely]] {
    const client_array& vertices = source.arrays[attribute_vertex];
    if (v.elements == nullptr) return select_test_arrays(vertices, mode, v.first, v.count);
    return select_test_elements(vertices, mode, v.count, GL_UNSIGNED_SHORT, v.elements + v.first);
  }
  send_arrays(source);
  if (v.elements == nullptr) return draw_arrays.or_hook(fpe_draw_arrays, mode, v.first, v.count);
  // With elements, `first` counts elements and not vertices, so it moves the pointer.
  draw_elements.or_hook(fpe_draw_elements, mode, v.count, GL_UNSIGNED_SHORT, v.elements + v.first);
}

// Makes the sequence start at vertex 0, unless it has elements.
void rebase(vertex_source& source, vertex_sequence& v) {
  // Generated indices count from 0, so the arrays must start at the first vertex. With elements,
  // `first` is a position in the element list, and the arrays have to stay where they are.
  if (v.elements == nullptr && v.first != 0) rebase_vertices(source, std::exchange(v.first, 0));
}

// Draws what is in wide_indices, which lie below `reach`.
void submit_generated(vertex_source& source, GLenum mode, int reach) {
  const std::vector<GLuint>& indices = current_state->wide_indices;
  const int count = static_cast<int>(indices.size());
  // Higher indices would not fit into the 16 bits of a GLushort. The vertices are then copied out
  // in index order and drawn without indices, which costs memory but has no such limit.
  if (reach > max_indexed_vertices) {
    gather_vertices(source, indices);
    return submit(source, mode, {nullptr, 0, count});
  }
  current_state->short_indices.assign(indices.begin(), indices.end());
  submit(source, mode, {current_state->short_indices.data(), 0, count});
}

// Indices for this many consecutive quad vertices. All such draws share them.
const GLushort* shared_quad_indices(int vertices) {
  std::vector<GLushort>& indices = current_state->quad_indices;
  // Six indices stand for four vertices, so 12 indices cover 8. If 16 vertices are asked for, only
  // the quads of vertices 8 to 15 are added, which makes 24 indices. The growth overwrites
  // wide_indices and may move the data, so use the pointer before the next call.
  if (const int covered = static_cast<int>(indices.size()) / 6 * 4; covered < vertices) {
    std::vector<GLuint>& more = current_state->wide_indices;
    more.clear();
    indices_quads({nullptr, covered, vertices - covered}, more);
    indices.insert(indices.end(), more.begin(), more.end());
  }
  return indices.data();
}

// The corners of a quad in the order of the indices of its two triangles.
constexpr std::array<int, 6> triangle_pair{0, 1, 2, 0, 2, 3};

// GLES reads a few quads faster as triangles of their own than through indices, which it has to scan and copy.
constexpr int max_gathered_quad_vertices = 64;

bool is_plain_vec4(const client_array& array) {
  return array.size == 4 && array.type == GL_FLOAT && array.stride == sizeof(vec4) && array.buffer == nullptr &&
         array.gles_buffer == 0;
}

// The corners of each quad as two triangles, for a source of plain vec4 arrays. False: it has another kind.
bool gather_quad_triangles(vertex_source& source, vertex_sequence v) {
  if (v.elements != nullptr || v.count > max_gathered_quad_vertices || on_gles1()) return false;
  // Vertices that an earlier gathering left are not gathered over themselves.
  bool plain = true;
  for_each_bit(source.arrays_on, [&](int attribute) {
    const client_array& array = source.arrays[attribute];
    const std::vector<std::byte>& gathered = current_state->gathered[attribute];
    const auto at = reinterpret_cast<std::uintptr_t>(array.pointer);
    const auto start = reinterpret_cast<std::uintptr_t>(gathered.data());
    plain = plain && is_plain_vec4(array) && (at < start || at >= start + gathered.size());
  });
  // The whole source is checked before any array is changed, so that after a false result the
  // caller can still draw it in another way.
  if (!plain) return false;

  context_state& state = *current_state;
  // Two quads have 8 vertices and become 2 * 6 = 12. Vertices left over after the last full quad
  // are dropped by the division.
  const int quads = v.count / 4;
  for_each_bit(source.arrays_on, [&](int attribute) {
    client_array& array = source.arrays[attribute];
    const auto* from = static_cast<const std::byte*>(array.pointer) + v.first * sizeof(vec4);
    std::vector<std::byte>& gathered = state.gathered[attribute];
    gathered.resize(quads * triangle_pair.size() * sizeof(vec4));
    std::byte* to = gathered.data();
    for (int quad = 0; quad < quads; ++quad, from += 4 * sizeof(vec4)) {
      for (const int corner : triangle_pair) to = std::copy_n(from + corner * sizeof(vec4), sizeof(vec4), to);
    }
    array.pointer = gathered.data();
  });
  submit(source, GL_TRIANGLES, {nullptr, 0, quads * static_cast<int>(triangle_pair.size())});
  return true;
}

void draw_quads(vertex_source& source, vertex_sequence v) {
  // A fan over corners 0 to 3 gives the triangles 0 1 2 and 0 2 3, the same pair as the indices
  // would, with nothing to build. It works with elements as well.
  if (v.count == 4) return submit(source, GL_TRIANGLE_FAN, v);
  if (gather_quad_triangles(source, v)) return;
  if (v.elements != nullptr) {
    current_state->wide_indices.clear();
    indices_quads(v, current_state->wide_indices);
    // These indices come from GLushort elements and so fit again. Passing the limit itself as the
    // reach keeps submit_generated on its indexed path.
    return submit_generated(source, GL_TRIANGLES, max_indexed_vertices);
  }
  while (v.count > 0) {
    rebase(source, v);
    // Each round draws at most what 16-bit indices reach, then moves the arrays on by that much
    // and starts again from index 0. The limit has to be a multiple of 4, or a quad would be cut
    // in two between rounds.
    const int chunk = std::min(v.count, max_indexed_vertices);
    submit(source, GL_TRIANGLES, {shared_quad_indices(chunk), 0, chunk / 4 * 6});
    v = {nullptr, chunk, v.count - chunk};
  }
}

void draw_wireframe(vertex_source& source, primitives what) {
  rebase(source, what.vertices);
  std::vector<GLuint>& indices = current_state->wide_indices;
  indices.clear();
  if (what.runs.empty()) indices_wireframe(what.mode, what.vertices, indices);

  vertex_sequence sequence = what.vertices;
  // The runs of a merged draw lie one behind the other. With runs of 4 and 3 vertices, the first
  // is outlined from vertex 0 and the second from vertex 4, each in its own mode, so that no line
  // joins them.
  for (const primitive_run& run : what.runs) {
    sequence.count = run.count;
    indices_wireframe(run.mode, sequence, indices);
    sequence.first += run.count;
  }
  // After the rebase, indices made without elements stay below the vertex count, so that is their
  // reach. Those made from elements are 16-bit values already.
  submit_generated(source, GL_LINES, what.vertices.elements != nullptr ? max_indexed_vertices : what.vertices.count);
}

inline void draw_as_gles(vertex_source& source, const primitives& what) {
  // The polygon mode goes before the primitive mode: outlined primitives become lines or points,
  // whatever shape they had.
  if (is_outlined(what.mode)) [[unlikely]] {
    if (current_state->polygon_mode == GL_LINE) return draw_wireframe(source, what);
    return submit(source, GL_POINTS, what.vertices);
  }
  switch (what.mode) {
    case GL_QUADS: return draw_quads(source, what.vertices);
    // A quad strip stores its corners in the order of a triangle strip, and a polygon can be drawn
    // as a fan around its first vertex, so both need only another mode and no indices.
    case GL_QUAD_STRIP: return submit(source, GL_TRIANGLE_STRIP, what.vertices);
    case GL_POLYGON: return submit(source, GL_TRIANGLE_FAN, what.vertices);
    default: return submit(source, what.mode, what.vertices);
  }
}

void draw_on_gles1(vertex_source& source, primitives what) {
  rebase(source, what.vertices);
  const vertex_sequence& v = what.vertices;
  const auto reach = v.elements != nullptr ? index_range_max(v.elements + v.first, nullptr, v.count) : v.count;
  // A named object, so that it lives until the draw below is done. It is made after the rebase,
  // because it takes the arrays as they will be drawn.
  const gles1_draw_setup setup{source, what.mode, static_cast<std::size_t>(reach)};
  draw_as_gles(source, what);
}

inline void draw_textured(vertex_source& source, const primitives& what) {
  realize_textures_for_draw();
  if (on_gles1()) return draw_on_gles1(source, what);
  draw_as_gles(source, what);
}

// The stipple is a texture on unit 0, so it yields to the application's own texture or program.
bool is_stippled(const primitives& what) {
  const context_state& state = *current_state;
  return state.enable_flags.line_stipple && what.mode == GL_LINES && !what.merged && state.texture_enabled[0] == 0 &&
         state.current_program == 0;
}

void draw_stippled(vertex_source& source, vertex_sequence v) {
  context_state& state = *current_state;
  if (v.elements != nullptr) {  // a vertex that segments share needs a coordinate for each
    // For the elements 0 1 1 2 this makes four vertices of their own, so that the end of the first
    // segment and the start of the second can have different coordinates.
    state.wide_indices.clear();
    indices_sequential(v, state.wide_indices);
    gather_vertices(source, state.wide_indices);
    v = {nullptr, 0, v.count};
  }
  rebase(source, v);
  state.stipple_vertices.resize(v.count);
  state.stipple_texcoords.resize(v.count);
  pointer_to_float(source.arrays[attribute_vertex], 0, state.stipple_vertices);
  line_stipple_texcoords(state.stipple_vertices, state.stipple_texcoords);
  // Replaces the coordinates of unit 0 in the source. The array points into the context's vector,
  // which must not be resized before the draw is done.
  source.arrays[attribute_texcoord0] = vec4_array(state.stipple_texcoords.data());
  source.arrays_on |= attribute_bit(attribute_texcoord0);

  // Lasts to the end of the function, so the state changes of line_stipple_begin and
  // line_stipple_end are both made with recording paused.
  const recording_pause pause;
  line_stipple_begin();
  // Enters below the stipple test of draw_primitives, so these lines are not stippled a second
  // time.
  draw_textured(source, {GL_LINES, v});
  line_stipple_end();
}

}  // namespace

void draw_primitives(vertex_source& source, const primitives& what) {
  const context_state& state = *current_state;
  const bool selecting = state.render_mode == GL_SELECT;
  const bool has_positions = (source.arrays_on & attribute_bit(attribute_vertex)) != 0;
  // A program can place vertices without a position array, so such a draw is dropped only if there
  // is no program. Selection tests the positions themselves and cannot do without them.
  if (!has_positions && (state.current_program == 0 || selecting)) return;
  // Selection puts nothing on the screen, so it needs no textures, stipple or pending raster
  // output.
  if (selecting) return draw_as_gles(source, what);

  if (state.raster_dirty) raster_flush();
  if (is_stippled(what)) return draw_stippled(source, what.vertices);
  draw_textured(source, what);
}

// Tells whether a mode can go to GLES without any of the conversions here. The quad and polygon
// modes have values above GL_TRIANGLE_FAN, so one comparison rules them out.
bool is_drawn_as_given(GLenum mode) {
  return mode <= GL_TRIANGLE_FAN && !is_outlined(mode) && !is_stippled({mode}) && !on_gles1() &&
         current_state->render_mode != GL_SELECT;
}

// Draws with 32-bit indices as they are. It makes none of the conversions of draw_primitives, so
// the mode has to be one that is_drawn_as_given accepts.
void draw_wide_elements(const vertex_source& source, GLenum mode, std::span<const GLuint> elements) {
  flush_drawing();
  realize_textures_for_draw();
  send_arrays(source);
  fpe_draw_elements(mode, static_cast<GLsizei>(elements.size()), GL_UNSIGNED_INT, elements.data());
}

void rebase_vertices(vertex_source& source, std::size_t first) {
  for_each_bit(source.arrays_on, [&](int attribute) {
    client_array& array = source.arrays[attribute];
    // The address is worked out while the array still knows its buffer. The pointer then is a
    // plain address, so the buffer must be cleared, or it would be taken for an offset again. With
    // a step of 16 bytes, a first vertex of 8 moves it by 128.
    array.pointer = array.address() + first * array_step(array);
    array.buffer = nullptr;
  });
}

// Copies the indexed vertices into tightly packed arrays, one for each enabled attribute, so that
// vertex i of the result is vertex indices[i] of the source. Indices are not checked against the
// arrays. The result lasts until the same attribute is gathered again.
void gather_vertices(vertex_source& source, std::span<const GLuint> indices) {
  context_state& state = *current_state;
  for_each_bit(source.arrays_on, [&](int attribute) {
    client_array& array = source.arrays[attribute];
    const std::byte* from = array.address();
    const std::size_t step = array_step(array);
    // Only the components are copied, without the gaps between vertices: three floats at a step of
    // 32 bytes are read 32 apart and written 12 apart.
    const auto bytes = static_cast<std::size_t>(array.components()) * gl_sizeof(array.type);

    // The source may be the result of an earlier call, so that is replaced only afterwards.
    state.gathering.resize(indices.size() * bytes);
    std::byte* to = state.gathering.data();
    for (const GLuint index : indices) to = std::copy_n(from + index * step, bytes, to);
    state.gathered[attribute].swap(state.gathering);
    array = {array.size, array.type, static_cast<GLsizei>(bytes), array.normalized, state.gathered[attribute].data()};
  });
}

}  // namespace tarno
