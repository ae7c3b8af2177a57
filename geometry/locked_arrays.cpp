#include "geometry/locked_arrays.h"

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
// Nor is that of fewer elements: the buffer that GLES makes for it costs more than GLES copying them at each draw, as
// a game's surfaces of a few dozen vertices drawn in a few passes showed. Those draws still go the short road.
constexpr GLsizei min_copied_elements = 256;

// A part of the copy: the locked elements of one array, as they lie in client memory.
struct copied_part {
  const std::byte* from;
  std::size_t offset;
  std::size_t bytes;
};

// Places the locked elements of these arrays end to end. Gives the size, 0 if it is too large.
std::uint64_t place_copy(locked_copy& copy, const vertex_source& source, attribute_mask arrays, array_lock lock,
                         std::array<copied_part, builtin_attribute_count>& parts, int& part_count) {
  std::uint64_t total = 0;
  part_count = 0;
  for_each_bit(arrays, [&](int attribute) {
    const client_array& array = source.arrays[attribute];
    const std::uint64_t step = array_step(array);
    const std::uint64_t bytes = (static_cast<std::uint64_t>(lock.count) - 1) * step +
                                static_cast<std::uint64_t>(array.components()) * gl_sizeof(array.type);
    const std::uint64_t offset = (total + 3) & ~std::uint64_t{3};  // GLES wants its attributes aligned
    total = offset + bytes;
    if (total > max_copy_bytes) return;
    parts[part_count++] = {array.address() + static_cast<std::uint64_t>(lock.first) * step,
                           static_cast<std::size_t>(offset), static_cast<std::size_t>(bytes)};
    copy.offsets[attribute] = static_cast<std::uint32_t>(offset);
  });
  return total > max_copy_bytes ? 0 : total;
}

// Copies the locked elements of these arrays, which the draws of the lock read from then on.
bool fill_copy(context_state& state, locked_copy& copy, const vertex_source& source, attribute_mask arrays) {
  static constinit gles_slot<decltype(glGenBuffers)> gles_gen{"glGenBuffers", silent};
  static constinit gles_slot<decltype(glBindBuffer)> gles_bind{"glBindBuffer", silent};
  static constinit gles_slot<decltype(glBufferData)> gles_data{"glBufferData", silent};
  static constinit gles_slot<decltype(glBufferSubData)> gles_sub_data{"glBufferSubData", silent};
  copy.held = 0;
  if (state.arrays_sent_for == &copy) state.arrays_sent_for = nullptr;
  if (copy.gles_buffer == 0) gles_gen(1, &copy.gles_buffer);
  if (copy.gles_buffer == 0) return false;
  std::array<copied_part, builtin_attribute_count> parts{};
  int part_count = 0;
  const std::uint64_t total = place_copy(copy, source, arrays, state.locked_arrays, parts, part_count);
  if (total == 0) return false;
  if (state.gles_array_buffer != copy.gles_buffer) {
    gles_bind(GL_ARRAY_BUFFER, state.gles_array_buffer = copy.gles_buffer);
  }
  // GLES copies straight from the application's arrays.
  gles_data(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(total), nullptr, GL_STREAM_DRAW);
  for (int k = 0; k < part_count; ++k) {
    const copied_part& part = parts[k];
    gles_sub_data(GL_ARRAY_BUFFER, static_cast<GLintptr>(part.offset), static_cast<GLsizeiptr>(part.bytes), part.from);
  }
  copy.held = arrays;
  copy.aimed = {};  // the copied arrays have new offsets
  return true;
}

// The arrays of this draw as GLES reads them with the lowered indices: the copied ones in the copy, the others from
// the first locked element on, where they lie. Whether they differ from those given last. Arrays filled in place
// between the draws are read again from where they lie, so only new pointers and enables count.
bool aim_drawn_arrays(locked_copy& copy, const vertex_source& source, attribute_mask copied, GLint first) {
  const locked_copy::aim now{current_state->array_changes, copied, source.arrays_on, first};
  if (std::exchange(copy.aimed, now) == now) return false;
  vertex_source& drawn = copy.drawn;
  bool changed = std::exchange(drawn.arrays_on, source.arrays_on) != source.arrays_on;
  for_each_bit(source.arrays_on, [&](int attribute) {
    client_array array = source.arrays[attribute];
    if ((copied & attribute_bit(attribute)) != 0) {
      // NOLINTNEXTLINE(performance-no-int-to-ptr): GLES takes the offset in the place of a pointer
      array.pointer = reinterpret_cast<const void*>(static_cast<std::uintptr_t>(copy.offsets[attribute]));
      array.gles_buffer = copy.gles_buffer;
    } else {
      array.pointer = array.address() + static_cast<std::size_t>(first) * array_step(array);
    }
    if (drawn.arrays[attribute] == array) return;
    drawn.arrays[attribute] = array;
    changed = true;
  });
  return changed;
}

// False if an index lies outside the lock, or the indices are not aligned.
bool lower_locked_indices(GLenum type, const std::byte* indices, int count, array_lock lock,
                          std::vector<GLushort>& lowered) {
  const auto length = static_cast<std::size_t>(count);
  lowered.resize(length);
  const auto first = static_cast<GLuint>(lock.first);
  const auto take = [&]<class Index>(Index /*type*/) {
    if (reinterpret_cast<std::uintptr_t>(indices) % alignof(Index) != 0) return false;
    const std::span from{reinterpret_cast<const Index*>(indices), length};
    return lower_indices(from, first, lowered.data()) < static_cast<GLuint>(lock.count);
  };
  switch (type) {
    case GL_UNSIGNED_BYTE: return take(GLubyte{});
    case GL_UNSIGNED_SHORT: return take(GLushort{});
    default: return take(GLuint{});
  }
}

}  // namespace

bool draw_locked_elements(const vertex_source& source, GLenum mode, GLenum type, const std::byte* indices, int count) {
  context_state& state = *current_state;
  const array_lock lock = state.locked_arrays;
  const attribute_mask locked = source.arrays_on & lock.arrays;
  // GL lets a draw reach elements outside the lock: those are read where they are.
  if (lock.count == 0 || lock.count > max_indexed_vertices || count == 0 || locked == 0 ||
      (source.arrays_on & attribute_bit(attribute_vertex)) == 0) {
    return false;
  }
  locked_copy& copy = state.locked_elements;
  if (!lower_locked_indices(type, indices, count, lock, copy.lowered)) return false;

  flush_drawing();
  // The locked elements stay as they are, so that what was copied once serves the whole lock.
  const bool copied = lock.count >= min_copied_elements;
  if (copied && (locked & ~copy.held) != 0 && !fill_copy(state, copy, source, locked)) return false;
  if (state.raster_dirty) raster_flush();
  realize_textures_for_draw();
  // The draws of one lock read the same arrays, which GLES has been given already as a rule.
  const bool changed = aim_drawn_arrays(copy, source, locked & copy.held, lock.first);
  if (changed || !kept_arrays_sent(&copy)) send_kept_arrays(copy.drawn, &copy);
  fpe_draw_elements(mode, count, GL_UNSIGNED_SHORT, copy.lowered.data());
  return true;
}

}  // namespace tarno
