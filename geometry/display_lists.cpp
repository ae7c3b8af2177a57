// Display lists: chains of blocks that are kept under a name.
#include "geometry/blocks.h"
#include "geometry/immediate.h"
#include "geometry/list_buffers.h"
#include "geometry/recording.h"
#include "geometry/state_records.h"

namespace tarno {
namespace {

// Each reserved name takes memory.
constexpr GLsizei max_list_range = 1 << 20;

// Null has two causes: the name is unknown, or it is only reserved and its entry holds no chain
// yet. Callers treat both as an empty list.
draw_list* find_display_list(GLuint name) {
  const auto found = current_state->display_list_map.find(name);
  return found != current_state->display_list_map.end() ? found->second.get() : nullptr;
}

// The entry leaves the map before its chain is released, so the name is already free by then. A
// name that is not in use is passed over.
void delete_display_list(GLuint name) {
  if (auto entry = current_state->display_list_map.extract(name)) draw_list_release(std::move(entry.mapped()));
}

// Closes the recording and hands its chain to the caller. An open primitive is ended first,
// because folding and sealing need the final vertices of the last block.
std::unique_ptr<draw_list> finish_compiling() {
  if (current_state->inside_begin) end_primitive();
  draw_list_fold();
  // The blocks before the last two were finished as the list grew.
  draw_list* last = current_state->active_list;
  // Folding may have changed the last two blocks, so they are sealed only now. A shorter chain
  // ends the loop at the null predecessor.
  for (int i = 0; i < 2 && last != nullptr; ++i, last = last->prev) draw_list_seal(*last);
  current_state->compiling = false;
  return draw_list_detach();
}

// Between glBegin and glEnd a list may hold only what could stand there itself: attributes, vertices and materials.
void feed_open_primitive(const draw_list& block) {
  const block_geometry& geometry = block.geometry;
  // The whole block is refused before anything is replayed: for recorded state other than
  // materials, or for a primitive of its own.
  if ((block.state.stages & ~(1U << stage_material)) != 0 || geometry.begin_mode != no_primitive) {
    return set_error(GL_INVALID_OPERATION);
  }
  const auto give = [&](int attribute, const vec4& value) {
    if (attribute != attribute_material) return give_attribute(attribute, value);
    glMaterialfv(geometry.material.face, geometry.material.pname, value.data());
  };
  replay_recorded_state(block.state);
  for (int vertex = 0; vertex < geometry.vertex_count; ++vertex) {
    for_each_bit(geometry.given & geometry.arrays, [&](int attribute) {
      // The first inherited[attribute] vertices were recorded before the list gave this attribute
      // a value. With 2 of them, vertices 0 and 1 keep what the caller has set, and values are
      // given from vertex 2 on.
      if (vertex >= geometry.inherited[attribute]) give(attribute, geometry.array(attribute)[vertex]);
    });
    // The position goes last, since it completes the vertex with the attributes given so far.
    give_attribute(attribute_vertex, geometry.array(attribute_vertex)[vertex]);
  }
  // Values set after the last vertex belong to no vertex here, but must be current for those that
  // the caller adds next.
  for_each_bit(geometry.given, [&](int attribute) { give(attribute, geometry.last[attribute]); });
}

template <class T>
T element_at(const void* lists, GLsizei i) {
  T element;
  // The caller's array need not be aligned for T, so the element is copied and not read through a
  // cast pointer.
  std::memcpy(&element, static_cast<const std::byte*>(lists) + i * sizeof(T), sizeof(T));
  return element;
}

template <std::size_t Bytes>
GLuint big_endian_element(const void* lists, GLsizei i) {
  GLuint value = 0;
  // The first byte is the highest: for bytes 1 and 2 the value goes from 0 to 1 and then to 1 *
  // 256 + 2 = 258.
  for (const GLubyte byte : element_at<std::array<GLubyte, Bytes>>(lists, i)) value = value << 8 | byte;
  return value;
}

std::optional<GLuint> list_offset(GLenum type, const void* lists, GLsizei i) {
  switch (type) {
    // A negative offset becomes a large unsigned one, and adding it to the base wraps around: with
    // a base of 10, an offset of -1 calls list 9.
    case GL_BYTE: return element_at<GLbyte>(lists, i);
    case GL_UNSIGNED_BYTE: return element_at<GLubyte>(lists, i);
    case GL_SHORT: return element_at<GLshort>(lists, i);
    case GL_UNSIGNED_SHORT: return element_at<GLushort>(lists, i);
    case GL_INT:
    case GL_UNSIGNED_INT: return element_at<GLuint>(lists, i);
    case GL_FLOAT: return truncate_to(element_at<GLfloat>(lists, i));
    case GL_2_BYTES: return big_endian_element<2>(lists, i);
    case GL_3_BYTES: return big_endian_element<3>(lists, i);
    case GL_4_BYTES: return big_endian_element<4>(lists, i);
    default: return std::nullopt;
  }
}

// The first of `range` consecutive names above the counter that no list has; 0 if there are none.
GLuint find_free_names(GLuint range) {
  const context_state& state = *current_state;
  // Counting in 64 bits keeps first + range from wrapping near the greatest name. With the counter
  // at 4, a range of 3 and list 6 in use, name 5 passes, 6 moves `first` to 7, and the loop runs
  // on to 9 and returns 7.
  std::uint64_t first = std::uint64_t{state.list_counter} + 1;
  for (std::uint64_t name = first; name < first + range; ++name) {
    if (name > std::numeric_limits<GLuint>::max()) return 0;
    if (state.display_list_map.contains(static_cast<GLuint>(name))) first = name + 1;
  }
  return static_cast<GLuint>(first);
}

}  // namespace
}  // namespace tarno

using namespace tarno;

extern "C" void glNewList(GLuint list, GLenum mode) {
  context_state& state = *current_state;
  if (list == 0) return set_error(GL_INVALID_VALUE);
  if (state.compiling || state.inside_begin) return set_error(GL_INVALID_OPERATION);

  flush_pending();
  draw_list_release(draw_list_detach());  // the empty list of batch mode
  state.batch_active = false;
  state.compiling = true;
  state.compiled_flags = state.enable_flags;
  state.list_name = list;
  state.list_mode = mode;
  // Reserves the name but leaves an existing list in place. That one can still be called until
  // glEndList replaces it.
  state.display_list_map.try_emplace(list);
  draw_list_new();
  set_error(GL_NO_ERROR);
}

extern "C" void glEndList() {
  context_state& state = *current_state;
  set_error(GL_NO_ERROR);
  if (!state.compiling) return;

  // The new chain takes its place in the map first, and only then is the old one, or null for a
  // new name, released.
  draw_list_release(std::exchange(state.display_list_map[state.list_name], finish_compiling()));
  draw_list_compact();
  state.batch_tracking = {};
  batch_update();
  // While compiling, commands were only recorded. They are executed here, in one go, through the
  // finished list.
  if (state.list_mode == GL_COMPILE_AND_EXECUTE) glCallList(state.list_name);
}

extern "C" void glCallList(GLuint list) {
  set_error(GL_NO_ERROR);
  draw_list* chain = find_display_list(list);
  if (chain == nullptr) return;

  if (current_state->inside_begin) {
    for (; chain != nullptr; chain = chain->next.get()) feed_open_primitive(*chain);
  } else if (current_state->compiling) {
    draw_list_append_chain(*chain);
  } else {
    flush_pending();  // cheaper than copying the list behind what waits
    // A list that is called again will likely be called often; one that is compiled for each frame is not. Counting
    // stops there.
    if (chain->calls < 2 && ++chain->calls == 2) {
      for (draw_list* block = chain; block != nullptr; block = block->next.get()) draw_list_settle(*block);
    }
    draw_list_execute(*chain);
    batch_update();
  }
}

extern "C" void glCallLists(GLsizei n, GLenum type, const GLvoid* lists) {
  if (n < 0) return set_error(GL_INVALID_VALUE);
  flush_batch();  // a recorded glPopAttrib may change the base
  // Read once, so a called list that changes the base does not move the offsets after it.
  const GLuint base = current_state->list_base;
  for (GLsizei i = 0; i < n && lists != nullptr; ++i) {
    const std::optional<GLuint> offset = list_offset(type, lists, i);
    if (!offset) return;
    glCallList(base + *offset);
  }
}

extern "C" GLuint glGenLists(GLsizei range) {
  if (range < 0) return fail(GL_INVALID_VALUE, 0);
  const GLuint first = range <= max_list_range ? find_free_names(range) : 0;
  if (first == 0) return fail(GL_OUT_OF_MEMORY, 0);

  // The entries hold no chain yet: glIsList knows the names already, and calling them does
  // nothing.
  for (GLsizei i = 0; i < range; ++i) current_state->display_list_map.try_emplace(first + i);
  // The counter ends on the last name handed out: a first name of 7 and a range of 3 give 9, and
  // the next search starts at 10.
  current_state->list_counter = first + range - 1;
  set_error(GL_NO_ERROR);
  return first;
}

extern "C" void glDeleteLists(GLuint list, GLsizei range) {
  set_error(GL_NO_ERROR);
  auto& lists = current_state->display_list_map;
  // A negative range is never greater than the size, so it takes the other branch, whose loop then
  // does nothing.
  if (std::cmp_greater(range, lists.size())) {  // then the names in use are the shorter walk
    std::erase_if(lists,
                  [&](const auto& entry) { return entry.first >= list && std::cmp_less(entry.first - list, range); });
  } else {
    for (GLsizei i = 0; i < range; ++i) delete_display_list(list + i);
  }
  draw_list_compact();
}

extern "C" GLboolean glIsList(GLuint list) {
  set_error(GL_NO_ERROR);
  return current_state->display_list_map.contains(list) ? GL_TRUE : GL_FALSE;
}
