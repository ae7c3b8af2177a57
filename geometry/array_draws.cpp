// glDrawArrays and glDrawElements. A draw is recorded into the active list, converted into a block that is drawn at
// once, or handed to GLES with the application's own arrays.
#include <new>

#include "geometry/array_conversion.h"
#include "geometry/blocks.h"
#include "geometry/draw.h"
#include "geometry/gles1_arrays.h"
#include "geometry/immediate.h"
#include "geometry/locked_arrays.h"
#include "geometry/recording.h"

namespace tarno {
namespace {

// The attributes that a draw reads. An array that is enabled but not read may well be stale or short.
attribute_mask attributes_read() {
  const context_state& state = *current_state;
  if (state.compiling) return ~attribute_mask{0};  // who knows what the list will be called with
  if (const program_object* program = state.current_program_object) {
    return attribute_bit(attribute_vertex) | program->builtins.attribs_used |
           program->generic_attribs << builtin_attribute_count;
  }
  const capability_flags& enabled = state.enable_flags;
  attribute_mask read = attribute_bit(attribute_vertex) | attribute_bit(attribute_color);
  if (enabled.lighting) read |= attribute_bit(attribute_normal);
  if (enabled.color_sum) read |= attribute_bit(attribute_secondary);
  if (enabled.fog && state.fog_coord_src == GL_FOG_COORD) read |= attribute_bit(attribute_fog);
  // Few units have an array, but any of them may generate its coordinates from the normals.
  const attribute_mask arrays_on = state.current_vao->client.arrays_on;
  const bool normals_in_doubt = (arrays_on & ~read & attribute_bit(attribute_normal)) != 0;
  const std::uint32_t units = normals_in_doubt ? ~0U : arrays_on >> attribute_texcoord0;
  for_each_bit(units & ((1U << hardware_caps.max_texture_units) - 1), [&](int unit) {
    if (state.texture_enabled[unit] == 0) return;
    read |= attribute_bit(attribute_texcoord(unit));
    if (enabled.texture_gen[unit] != std::array<bool, 4>{}) read |= attribute_bit(attribute_normal);
  });
  return read;
}

// The enabled arrays among `wanted` that have data.
void collect_arrays(vertex_source& source, attribute_mask wanted) {
  const vertex_array_object& vao = *current_state->current_vao;
  source.arrays_on = 0;
  const auto collect = [&](int attribute, const client_array& array) {
    if (array.pointer == nullptr && array.buffer == nullptr) return;
    // Copying an array that was set a moment ago would wait for those stores, and it is seldom a new one.
    if (source.arrays[attribute] != array) source.arrays[attribute] = array;
    source.arrays_on |= attribute_bit(attribute);
  };
  for_each_bit(vao.client.arrays_on & wanted, [&](int attribute) { collect(attribute, vao.client.arrays[attribute]); });
  for_each_bit(wanted >> builtin_attribute_count & ((1U << generic_attribute_count) - 1), [&](int index) {
    if (vao.attribs[index].enabled) collect(attribute_generic(index), vao.attribs[index].array);
  });
}

template <class Test>
bool all_arrays(const vertex_source& source, Test test) {
  bool all = true;
  for_each_bit(source.arrays_on, [&](int attribute) { all = all && test(attribute, source.arrays[attribute]); });
  return all;
}

// Records the error if a buffer ends before the last of this many elements.
inline bool check_reach(const vertex_source& source, std::uint64_t elements) {
  return all_arrays(source,
                    [&](int /*attribute*/, const client_array& array) { return array_holds(array, elements); }) ||
         fail(GL_INVALID_OPERATION, false);
}

inline bool gles_reads(int attribute, const client_array& array) {
  if (array.size == GL_BGRA) return false;
  if (array.type == GL_FLOAT) return true;
  switch (array.type) {
    case GL_BYTE:
    case GL_SHORT:
    case GL_FIXED: return attribute != attribute_fog;
    case GL_UNSIGNED_BYTE:
    case GL_UNSIGNED_SHORT: return attribute != attribute_vertex && attribute != attribute_fog;
    default: return false;
  }
}

inline bool needs_conversion(const vertex_source& source) {
  const auto readable = [](int attribute, const client_array& array) { return gles_reads(attribute, array); };
  return !all_arrays(source, readable) || (on_gles1() && gles1_needs_floats(source));
}

void convert_into(block_geometry& geometry, const vertex_source& source, std::size_t first, int count) {
  draw_list_reserve(geometry, source.arrays_on, count);
  geometry.arrays = 0;
  for_each_bit(source.arrays_on, [&](int attribute) {
    const std::span<vec4> converted{geometry.array(attribute), static_cast<std::size_t>(count)};
    if (attribute_to_float(attribute, source.arrays[attribute], first, converted)) {
      geometry.arrays |= attribute_bit(attribute);
    }
  });
}

// Nobody says when client memory or a mapped buffer changes.
bool is_cacheable(const vertex_source& source) {
  const context_state& state = *current_state;
  return configuration.no_vao_cache == 0 && state.current_vao != &state.default_vao &&
         all_arrays(source, [](int /*attribute*/, const client_array& array) {
           return array.buffer != nullptr && !array.buffer->mapped;
         });
}

bool cache_serves(const conversion_cache& cache, const vertex_source& source, int end) {
  return cache.store && end <= cache.count && cache.saved.arrays_on == source.arrays_on &&
         all_arrays(source,
                    [&](int attribute, const client_array& array) { return array == cache.saved.arrays[attribute]; });
}

void fill_cache(conversion_cache& cache, const vertex_source& source, int end) {
  block_geometry converted;
  convert_into(converted, source, 0, end);
  cache = {std::move(converted.store), source, end};
  cache.saved.arrays_on = converted.arrays;
  for_each_bit(source.arrays_on, [&](int attribute) { source.arrays[attribute].buffer->cached = true; });
}

// Gives an empty block the vertices `first` to `first` + `count` - 1.
void arrays_to_draw_list(block_geometry& geometry, const vertex_source& source, int first, int count) {
  if (first <= std::numeric_limits<int>::max() - count && is_cacheable(source)) {
    conversion_cache& cache = current_state->current_vao->cache;
    if (!cache_serves(cache, source, first + count)) fill_cache(cache, source, first + count);
    geometry.store = cache.store;
    geometry.store_offset = first;
    geometry.arrays = cache.saved.arrays_on;
  } else {
    convert_into(geometry, source, first, count);
  }
  geometry.vertex_count = count;
}

void record_draw(const vertex_source& source, const primitives& draw) {
  draw_list* block = current_state->active_list;
  if (block->stage >= stage_vertices) block = &draw_list_extend();
  block->stage = stage_ended;
  const scope_exit close_block{[] { draw_list_extend(); }};  // no glVertex may land in it

  block_geometry& geometry = block->geometry;
  const vertex_sequence& v = draw.vertices;
  geometry.begin_mode = draw.mode;
  if (v.elements == nullptr) return arrays_to_draw_list(geometry, source, v.first, v.count);

  geometry.elements.assign(v.elements, v.elements + v.count);
  const auto [smallest, largest] = normalize_indices_u16(geometry.elements);
  arrays_to_draw_list(geometry, source, static_cast<int>(smallest), static_cast<int>(largest - smallest + 1));
}

void draw_from(vertex_source& source, const primitives& draw) {
  context_state& state = *current_state;
  if (state.active_list != nullptr) return record_draw(source, draw);
  if (!needs_conversion(source)) return draw_primitives(source, draw);

  draw_list_new();
  state.list_pending = true;
  const scope_exit draw_now{draw_list_flush};
  record_draw(source, draw);
}

template <class Index>
void widen(const std::byte* indices, std::vector<GLuint>& wide) {
  for (GLuint& index : wide) {
    Index narrow;
    std::memcpy(&narrow, indices, sizeof narrow);
    indices += sizeof narrow;
    index = narrow;
  }
}

// Whether GLES can take the application's 32-bit indices for this draw as they are.
bool passes_wide_indices(const vertex_source& source, GLenum mode) {
  return hardware_caps.element_uint && current_state->active_list == nullptr && !needs_conversion(source) &&
         is_drawn_as_given(mode);
}

// The indices as 16-bit ones, if they all fit. Gives the largest.
std::optional<GLuint> narrow_indices(std::span<const GLuint> indices, std::vector<GLushort>& narrow) {
  narrow.resize(indices.size());
  const GLuint largest = lower_indices(indices, 0, narrow.data());
  if (largest >= max_indexed_vertices) return std::nullopt;
  return largest;
}

// GLES gets 16-bit indices only: larger ones are rebased, and where even that is not enough, resolved.
void draw_other_indices(vertex_source& source, GLenum mode, GLenum type, const std::byte* indices, int count) {
  std::vector<GLuint>& wide = current_state->wide_elements;
  wide.resize(count);
  if (type == GL_UNSIGNED_BYTE) widen<GLubyte>(indices, wide);
  if (type == GL_UNSIGNED_SHORT) widen<GLushort>(indices, wide);
  if (type == GL_UNSIGNED_INT) widen<GLuint>(indices, wide);

  const auto [smallest, largest] = index_minmax_u32(wide);
  if (!check_reach(source, std::uint64_t{largest} + 1)) return;
  if (type == GL_UNSIGNED_INT && passes_wide_indices(source, mode)) return draw_wide_elements(source, mode, wide);
  if (largest - smallest >= max_indexed_vertices) {
    gather_vertices(source, wide);
    return draw_from(source, {mode, {nullptr, 0, count}});
  }
  if (largest >= max_indexed_vertices) rebase_vertices(source, normalize_indices_u32(wide).smallest);
  current_state->short_elements.assign(wide.begin(), wide.end());
  draw_from(source, {mode, {current_state->short_elements.data(), 0, count}});
}

void draw_elements(vertex_source& source, GLenum mode, GLenum type, const void* indices, int count) {
  const client_array array{1, type, 0, false, indices, current_state->current_vao->element_array_buffer};
  if (!array_holds(array, count)) return set_error(GL_INVALID_OPERATION);
  const std::byte* data = array.address();
  if (data == nullptr) return;
  const bool unbounded =
      all_arrays(source, [](int /*attribute*/, const client_array& a) { return a.buffer == nullptr; });
  const auto aligned = [data](std::size_t alignment) {
    return reinterpret_cast<std::uintptr_t>(data) % alignment == 0;
  };
  if (unbounded && current_state->locked_arrays.count != 0 && current_state->active_list == nullptr &&
      is_drawn_as_given(mode) && !needs_conversion(source) && draw_locked_elements(source, mode, type, data, count)) {
    return;
  }
  // Client arrays hold any index, so that GLES can read the application's own.
  if (type == GL_UNSIGNED_INT && unbounded && aligned(alignof(GLuint)) && passes_wide_indices(source, mode)) {
    const auto* elements = reinterpret_cast<const GLuint*>(data);
    return draw_wide_elements(source, mode, {elements, static_cast<std::size_t>(count)});
  }
  if (type == GL_UNSIGNED_INT && aligned(alignof(GLuint))) {
    std::vector<GLushort>& narrow = current_state->short_elements;
    if (const auto largest =
            narrow_indices({reinterpret_cast<const GLuint*>(data), static_cast<std::size_t>(count)}, narrow)) {
      if (check_reach(source, std::uint64_t{*largest} + 1)) draw_from(source, {mode, {narrow.data(), 0, count}});
      return;
    }
  }
  if (type != GL_UNSIGNED_SHORT || !aligned(alignof(GLushort)))
    return draw_other_indices(source, mode, type, data, count);
  const auto* elements = reinterpret_cast<const GLushort*>(data);
  if (unbounded || check_reach(source, index_range_max(elements, nullptr, count))) {
    draw_from(source, {mode, {elements, 0, count}});
  }
}

// What both kinds of draw check and prepare. `draw` gets the arrays and the count of vertices in whole primitives.
template <class Draw>
void start_draw(GLenum mode, GLsizei count, Draw draw) {
  if (mode > GL_POLYGON) return set_error(GL_INVALID_ENUM);
  if (count < 0) return set_error(GL_INVALID_VALUE);
  context_state& state = *current_state;
  if (state.inside_begin) return set_error(GL_INVALID_OPERATION);
  flush_batch();
  set_error(GL_NO_ERROR);

  collect_arrays(state.draw_source, attributes_read());
  count = complete_count(mode, count);
  // A program can make its vertices without arrays. A list keeps what the arrays give, which is nothing then.
  const bool draws_without_arrays = state.current_program_object != nullptr && !state.compiling;
  if (count == 0 || (state.draw_source.arrays_on == 0 && !draws_without_arrays)) return;
  try {
    draw(state.draw_source, count);
  } catch (const std::exception&) {  // an allocation was refused, as too large or for want of memory
    set_error(GL_OUT_OF_MEMORY);
  }
}

}  // namespace
}  // namespace tarno

using namespace tarno;

extern "C" void glDrawArrays(GLenum mode, GLint first, GLsizei count) {
  if (first < 0) return set_error(GL_INVALID_VALUE);
  start_draw(mode, count, [&](vertex_source& source, int whole) {
    if (check_reach(source, static_cast<std::uint64_t>(first) + whole)) {
      draw_from(source, {mode, {nullptr, first, whole}});
    }
  });
}

extern "C" void glDrawElements(GLenum mode, GLsizei count, GLenum type, const GLvoid* indices) {
  if (type != GL_UNSIGNED_BYTE && type != GL_UNSIGNED_SHORT && type != GL_UNSIGNED_INT) {
    return set_error(GL_INVALID_ENUM);
  }
  start_draw(mode, count, [&](vertex_source& source, int whole) { draw_elements(source, mode, type, indices, whole); });
}

// A bad draw among several draws none of them. A list that is compiled keeps the good element draws, as desktop GL's
// does.
extern "C" void glMultiDrawArrays(GLenum mode, const GLint* first, const GLsizei* count, GLsizei drawcount) {
  if (drawcount < 0) return set_error(GL_INVALID_VALUE);
  if (mode > GL_POLYGON) return set_error(GL_INVALID_ENUM);
  const auto negative = [](GLint value) { return value < 0; };
  if (std::any_of(first, first + drawcount, negative) || std::any_of(count, count + drawcount, negative)) {
    return set_error(GL_INVALID_VALUE);
  }
  for (GLsizei i = 0; i < drawcount; ++i) glDrawArrays(mode, first[i], count[i]);
}

extern "C" void glMultiDrawElements(GLenum mode, const GLsizei* count, GLenum type, const void* const* indices,
                                    GLsizei drawcount) {
  if (drawcount < 0) return set_error(GL_INVALID_VALUE);
  if (!current_state->compiling) {
    if (mode > GL_POLYGON) return set_error(GL_INVALID_ENUM);
    if (type != GL_UNSIGNED_BYTE && type != GL_UNSIGNED_SHORT && type != GL_UNSIGNED_INT) {
      return set_error(GL_INVALID_ENUM);
    }
    if (std::any_of(count, count + drawcount, [](GLsizei value) { return value < 0; })) {
      return set_error(GL_INVALID_VALUE);
    }
  }
  for (GLsizei i = 0; i < drawcount; ++i) glDrawElements(mode, count[i], type, indices[i]);
}

extern "C" void glArrayElement(GLint i) {
  if (i < 0) return set_error(GL_INVALID_VALUE);
  const auto element = static_cast<std::size_t>(i);
  const client_arrays& client = current_state->current_vao->client;
  const auto give_element = [&](int attribute) {
    const client_array& array = client.arrays[attribute];
    if (array.buffer != nullptr && !array_buffer_holds(array, element + 1)) return set_error(GL_INVALID_OPERATION);
    vec4 value;
    if (array.reader.read == nullptr) [[unlikely]] {
      const auto converted = fetch_array_element(attribute, array, element);
      if (!converted) return;
      value = *converted;
    } else {
      const std::byte* data = array.address();
      if (data == nullptr) return;
      array.reader.read(data + element * (array.stride != 0 ? array.stride : array.reader.bytes), value);
    }
    give_attribute(attribute, value);
  };
  // The position comes last, as it completes the vertex.
  for_each_bit(client.arrays_on & ~attribute_bit(attribute_vertex), give_element);
  if ((client.arrays_on & attribute_bit(attribute_vertex)) != 0) give_element(attribute_vertex);
}
