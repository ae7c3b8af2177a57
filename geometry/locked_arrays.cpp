#include "geometry/locked_arrays.h"

#include <cstring>

#include "backend/gles_slot.h"
#include "core/gl_types.h"
#include "fixedfunc/fpe/hooks.h"
#include "geometry/array_conversion.h"
#include "geometry/primitives.h"
#include "geometry/recording.h"
#include "geometry/send_arrays.h"
#include "textures/raster.h"
#include "textures/texture_objects.h"

namespace tarno {
namespace {

// A copy larger than this is not worth the memory: such arrays are drawn as they are.
constexpr std::uint64_t max_copy_bytes = std::uint64_t{64} << 20;

bool is_client_array(const client_array& array) {
  return array.buffer == nullptr && array.gles_buffer == 0 && array.pointer != nullptr;
}

bool copy_serves(const locked_copy& copy, const vertex_source& source) {
  if (!copy.filled || copy.copied.arrays_on != source.arrays_on) return false;
  bool same = true;
  for_each_bit(source.arrays_on,
               [&](int attribute) { same = same && source.arrays[attribute] == copy.copied.arrays[attribute]; });
  return same;
}

// Lays the locked elements of each client array of the fixed-function attributes end to end, as they lie in memory.
bool stage_copy(locked_copy& copy, const vertex_source& source, array_lock lock) {
  copy.staging.clear();
  copy.drawn = source;
  std::uint64_t total = 0;
  bool any = false;
  for_each_bit(source.arrays_on & builtin_attributes, [&](int attribute) {
    const client_array& array = source.arrays[attribute];
    if (!is_client_array(array)) return;
    const std::uint64_t step = array_step(array);
    const std::uint64_t bytes = (static_cast<std::uint64_t>(lock.count) - 1) * step +
                                static_cast<std::uint64_t>(array.components()) * gl_sizeof(array.type);
    const std::uint64_t offset = (total + 3) & ~std::uint64_t{3};  // GLES wants its attributes aligned
    total = offset + bytes;
    if (total > max_copy_bytes) return;
    copy.staging.resize(static_cast<std::size_t>(total));
    std::memcpy(copy.staging.data() + offset, array.address() + static_cast<std::uint64_t>(lock.first) * step,
                static_cast<std::size_t>(bytes));
    client_array& drawn = copy.drawn.arrays[attribute];
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GLES takes the offset in the place of a pointer
    drawn.pointer = reinterpret_cast<const void*>(static_cast<std::uintptr_t>(offset));
    drawn.gles_buffer = copy.gles_buffer;
    any = true;
  });
  return any && total <= max_copy_bytes;
}

bool fill_copy(context_state& state, locked_copy& copy, const vertex_source& source) {
  static constinit gles_slot<decltype(glGenBuffers)> gles_gen{"glGenBuffers", silent};
  static constinit gles_slot<decltype(glBindBuffer)> gles_bind{"glBindBuffer", silent};
  static constinit gles_slot<decltype(glBufferData)> gles_data{"glBufferData", silent};
  copy.filled = false;
  if (copy.gles_buffer == 0) gles_gen(1, &copy.gles_buffer);
  if (copy.gles_buffer == 0) return false;
  try {
    if (!stage_copy(copy, source, state.locked_arrays)) return false;
  } catch (const std::bad_alloc&) {
    return false;
  }
  if (state.gles_array_buffer != copy.gles_buffer)
    gles_bind(GL_ARRAY_BUFFER, state.gles_array_buffer = copy.gles_buffer);
  gles_data(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(copy.staging.size()), copy.staging.data(), GL_STREAM_DRAW);
  copy.copied = source;
  copy.filled = true;
  return true;
}

// The indices less the first locked element, as GLES takes them. False if one lies outside the lock.
template <class Index>
bool lower_indices(const std::byte* indices, int count, array_lock lock, std::vector<GLushort>& lowered) {
  lowered.resize(static_cast<std::size_t>(count));
  const auto first = static_cast<GLuint>(lock.first);
  GLuint largest = 0;
  for (int k = 0; k < count; ++k) {
    Index index;
    std::memcpy(&index, indices + k * sizeof index, sizeof index);
    const GLuint lowered_index = GLuint{index} - first;  // one below the lock wraps round to a large one
    largest = std::max(largest, lowered_index);
    lowered[k] = static_cast<GLushort>(lowered_index);
  }
  return largest < static_cast<GLuint>(lock.count);
}

bool lower_indices(GLenum type, const std::byte* indices, int count, array_lock lock, std::vector<GLushort>& lowered) {
  switch (type) {
    case GL_UNSIGNED_BYTE: return lower_indices<GLubyte>(indices, count, lock, lowered);
    case GL_UNSIGNED_SHORT: return lower_indices<GLushort>(indices, count, lock, lowered);
    default: return lower_indices<GLuint>(indices, count, lock, lowered);
  }
}

}  // namespace

bool draw_locked_elements(const vertex_source& source, GLenum mode, GLenum type, const std::byte* indices, int count) {
  context_state& state = *current_state;
  const array_lock lock = state.locked_arrays;
  // GL lets a draw reach elements outside the lock: those are read where they are.
  if (lock.count == 0 || lock.count > max_indexed_vertices || count == 0 ||
      (source.arrays_on & attribute_bit(attribute_vertex)) == 0) {
    return false;
  }
  locked_copy& copy = state.locked_elements;
  if (!lower_indices(type, indices, count, lock, copy.lowered)) return false;

  flush_drawing();
  if (!copy_serves(copy, source) && !fill_copy(state, copy, source)) return false;
  if (state.raster_dirty) raster_flush();
  realize_textures_for_draw();
  send_arrays(copy.drawn);
  // The hooks take addresses; these are offsets into the copy.
  for_each_bit(copy.drawn.arrays_on & builtin_attributes, [&](int attribute) {
    state.fpe_client.arrays[attribute].gles_buffer = copy.drawn.arrays[attribute].gles_buffer;
  });
  fpe_draw_elements(mode, count, GL_UNSIGNED_SHORT, copy.lowered.data());
  return true;
}

}  // namespace tarno
