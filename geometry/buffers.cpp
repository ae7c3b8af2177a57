// Buffer objects and vertex array objects. Recorded draws own their data, so nothing here needs a flush for them.
#include "geometry/buffers.h"

#include <cstdio>
#include <new>
#include <span>

#include "geometry/recording.h"

namespace tarno {
namespace {

// Pairs each target with the member of the vertex array object that holds its binding. The target
// test, the slot lookup and the clean-up after a deletion all walk this table, so a target added
// here reaches all three. Since the four bindings live in the object, making another object
// current switches them together.
constexpr std::array buffer_bindings{
    std::pair{GLenum{GL_ARRAY_BUFFER}, &vertex_array_object::array_buffer},
    std::pair{GLenum{GL_ELEMENT_ARRAY_BUFFER}, &vertex_array_object::element_array_buffer},
    std::pair{GLenum{GL_PIXEL_PACK_BUFFER}, &vertex_array_object::pixel_pack_buffer},
    std::pair{GLenum{GL_PIXEL_UNPACK_BUFFER}, &vertex_array_object::pixel_unpack_buffer},
};

bool is_buffer_target(GLenum target) {
  return std::any_of(buffer_bindings.begin(), buffer_bindings.end(),
                     [&](auto binding) { return binding.first == target; });
}

// Gives the address of the binding in the current vertex array object, so that callers can both
// read and replace it. They dereference the result at once and therefore test the target with
// is_buffer_target first. The address is good only for the object that is current now.
buffer_object** buffer_binding_slot(GLenum target) {
  for (const auto& [name, slot] : buffer_bindings) {
    if (name == target) return &(current_state->current_vao->*slot);
  }
  std::printf("ZURUZ: Warning, unknown buffer target 0x%04X\n", target);
  return nullptr;
}

// Null, with the error recorded, for a bad target. With nothing bound it records `unbound_error`, if that is one.
buffer_object* get_bound_buffer(GLenum target, GLenum unbound_error = GL_NO_ERROR) {
  if (!is_buffer_target(target)) return fail(GL_INVALID_ENUM, nullptr);
  buffer_object* buffer = *buffer_binding_slot(target);
  if (buffer == nullptr && unbound_error != GL_NO_ERROR) set_error(unbound_error);
  return buffer;
}

// Records the outcome of asking for these bytes of a buffer.
bool check_range(const buffer_object& buffer, GLintptr offset, GLsizeiptr size) {
  // The sign tests come first, so holds() is asked only about an offset and a size that are not
  // negative. A good range records GL_NO_ERROR, which is why callers that go on need not set it
  // again.
  const bool inside = offset >= 0 && size >= 0 && buffer.holds(offset, size);
  set_error(inside ? GL_NO_ERROR : GL_INVALID_VALUE);
  return inside;
}

template <class Visit>
void for_each_vao(Visit visit) {
  // The default object is a member of the context and not an entry of vao_map, so it needs a visit
  // of its own.
  visit(current_state->default_vao);
  for (auto& entry : current_state->vao_map) visit(entry.second);
}

// An array in a deleted buffer has no data: its offset must not be taken for an address.
void forget_buffer(client_array& array, const buffer_object& buffer) {
  if (array.buffer != &buffer) return;
  array.buffer = nullptr;
  array.pointer = nullptr;
}

// Removes the pointers to a buffer that is about to be destroyed, from the bindings, client arrays
// and generic attributes of each vertex array object and from the saved client state. It must run
// while the buffer still exists, because the pointers are found by comparing addresses.
void forget_buffer(buffer_object& buffer) {
  // Has to come first: it finds the caches to drop by the buffer's address and its cached flag.
  buffer_data_changes(buffer);
  for_each_vao([&](vertex_array_object& vao) {
    for (const auto& binding : buffer_bindings) {
      if (vao.*binding.second == &buffer) vao.*binding.second = nullptr;
    }
    for (client_array& array : vao.client.arrays) forget_buffer(array, buffer);
    for (vertex_attrib& attrib : vao.attribs) forget_buffer(attrib.array, buffer);
  });
  // A later pop would otherwise bring back an array that points to the destroyed buffer.
  for (client_attrib_entry& entry : current_state->client_attrib_stack) {
    for (client_array& array : entry.client.arrays) forget_buffer(array, buffer);
  }
}

// Names count up and are never handed out again; those that the application took by itself are passed over.
template <class Object>
void generate_names(GLsizei n, GLuint* names, GLuint& counter, const int_map<Object>& in_use) {
  // Tested before the cast below, which would turn a negative count into a huge span.
  if (n < 0) return set_error(GL_INVALID_VALUE);
  for (GLuint& name : std::span{names, static_cast<std::size_t>(n)}) {
    // With the counter at 4 and name 5 already in the map, the first pass yields 5, the second 6,
    // and 6 is handed out. The counter stays at 6, so the next search starts from 7. As it is
    // raised before use, a counter of 0 gives 1 first, and 0 stays free to mean no object.
    do {
      name = ++counter;
    } while (in_use.contains(name));
  }
  set_error(GL_NO_ERROR);
}

// The current generic attributes belong to the object, and a waiting block reads them when it is drawn.
void make_vao_current(vertex_array_object& vao) {
  // Binding the current object again must not cost a flush.
  if (&vao == current_state->current_vao) return;
  // The flush needs the old object to be current still, so it comes before the switch.
  flush_pending();
  current_state->current_vao = &vao;
  current_state->unlock_arrays(~attribute_mask{0});
}

}  // namespace

void buffer_data_changes(buffer_object& buffer) {
  // The flag says that some cache may have been made from this buffer. Clearing it here makes
  // repeated writes cheap: until the flag is set again, later calls return without walking the
  // objects.
  if (!std::exchange(buffer.cached, false)) return;
  for_each_vao([&](vertex_array_object& vao) {
    const vertex_source& saved = vao.cache.saved;
    for_each_bit(saved.arrays_on, [&](int attribute) {
      // Several arrays of one object may use the buffer. The first match empties the store, and
      // the test of the store then skips the rest.
      if (vao.cache.store && saved.arrays[attribute].buffer == &buffer) vao_cache_release(vao);
    });
  });
}

}  // namespace tarno

using namespace tarno;

extern "C" void glGenBuffers(GLsizei n, GLuint* buffers) {
  static constinit GLuint counter = 0;
  generate_names(n, buffers, counter, current_state->buffer_map);
}

extern "C" void glBindBuffer(GLenum target, GLuint buffer) {
  if (!is_buffer_target(target)) return set_error(GL_INVALID_ENUM);
  // A name gets its object when it is first bound, not when it is generated. For a known name
  // try_emplace changes nothing, so the buffer keeps its data. Bindings and arrays hold plain
  // pointers to the map's values, so an entry must stay at its address until it is deleted.
  auto& buffers = current_state->buffer_map;
  *buffer_binding_slot(target) =
      buffer != 0 ? &buffers.try_emplace(buffer, buffer_object{buffer, target}).first->second : nullptr;
  set_error(GL_NO_ERROR);
}

extern "C" void glBufferData(GLenum target, GLsizeiptr size, const void* data, GLenum usage) {
  if (!is_buffer_target(target)) return set_error(GL_INVALID_ENUM);
  buffer_object* buffer = get_bound_buffer(target, GL_INVALID_OPERATION);
  if (buffer == nullptr) {
    std::printf("ZURUZ: Warning, null buffer for target=0x%04X for glBufferData\n", target);
    return;
  }
  if (size < 0) return set_error(GL_INVALID_VALUE);
  // The new storage is allocated before anything is changed, so a failure leaves the old contents
  // and caches as they were. A size of 0 still yields a non-null pointer and is not taken for a
  // failure.
  std::unique_ptr<std::byte[]> storage{new (std::nothrow) std::byte[size]};
  if (!storage) return set_error(GL_OUT_OF_MEMORY);

  // The copy is made while the old storage is alive, so `data` may even point into it. Without
  // `data` the new bytes are left uninitialized.
  if (data != nullptr) std::memcpy(storage.get(), data, size);
  buffer_data_changes(*buffer);
  buffer->data = std::move(storage);
  buffer->size = size;
  buffer->usage = usage;
  buffer->access = GL_READ_WRITE;
  set_error(GL_NO_ERROR);
}

extern "C" void glBufferSubData(GLenum target, GLintptr offset, GLsizeiptr size, const void* data) {
  buffer_object* buffer = get_bound_buffer(target, GL_INVALID_OPERATION);
  if (buffer == nullptr || !check_range(*buffer, offset, size) || size == 0 || data == nullptr) return;
  buffer_data_changes(*buffer);
  // The source may be a mapped pointer into this same buffer, so the two ranges can overlap.
  std::memmove(buffer->data.get() + offset, data, size);
}

extern "C" void glGetBufferSubData(GLenum target, GLintptr offset, GLsizeiptr size, void* data) {
  const buffer_object* buffer = get_bound_buffer(target);
  if (buffer == nullptr || !check_range(*buffer, offset, size) || size == 0) return;
  std::memmove(data, buffer->data.get() + offset, size);
}

extern "C" void* glMapBuffer(GLenum target, GLenum access) {
  buffer_object* buffer = get_bound_buffer(target);
  if (buffer == nullptr) return nullptr;
  buffer_data_changes(*buffer);  // and nothing is cached from it while it is mapped
  buffer->access = access;
  buffer->mapped = true;
  set_error(GL_NO_ERROR);
  return buffer->data.get();
}

extern "C" GLboolean glUnmapBuffer(GLenum target) {
  if (current_state->compiling) return fail(GL_INVALID_OPERATION, GL_FALSE);
  buffer_object* buffer = get_bound_buffer(target);
  if (buffer == nullptr) return GL_FALSE;
  set_error(GL_NO_ERROR);
  // Reports GL_TRUE only if the buffer was mapped until now; a second call in a row gives
  // GL_FALSE.
  return std::exchange(buffer->mapped, false) ? GL_TRUE : GL_FALSE;
}

extern "C" void glGetBufferParameteriv(GLenum target, GLenum pname, GLint* params) {
  const buffer_object* buffer = get_bound_buffer(target, GL_INVALID_OPERATION);
  if (buffer == nullptr) return;
  // The size is a GLsizeiptr, which can be wider than GLint, so a larger value is reported as the
  // greatest GLint instead of wrapping to a negative one.
  const auto size = static_cast<GLint>(std::min<GLsizeiptr>(buffer->size, std::numeric_limits<GLint>::max()));
  switch (pname) {
    case GL_BUFFER_SIZE: *params = size; break;
    case GL_BUFFER_USAGE: *params = static_cast<GLint>(buffer->usage); break;
    case GL_BUFFER_ACCESS: *params = static_cast<GLint>(buffer->access); break;
    case GL_BUFFER_MAPPED: *params = buffer->mapped ? GL_TRUE : GL_FALSE; break;
    case GL_BUFFER_ACCESS_FLAGS: *params = GL_MAP_READ_BIT | GL_MAP_WRITE_BIT; break;
    case GL_BUFFER_MAP_LENGTH: *params = buffer->mapped ? size : 0; break;
    case GL_BUFFER_MAP_OFFSET: *params = 0; break;
    default: return set_error(GL_INVALID_ENUM);
  }
  set_error(GL_NO_ERROR);
}

extern "C" void glGetBufferPointerv(GLenum target, GLenum pname, void** params) {
  const buffer_object* buffer = get_bound_buffer(target);
  if (buffer == nullptr) return;
  if (pname != GL_BUFFER_MAP_POINTER) return set_error(GL_INVALID_ENUM);
  *params = buffer->mapped ? buffer->data.get() : nullptr;
}

extern "C" void glDeleteBuffers(GLsizei n, const GLuint* buffers) {
  for (const GLuint name : values_at(buffers, n)) {
    // The extracted entry keeps the buffer alive until the end of this statement, so forget_buffer
    // can still compare its address. A name that is not in the map gives an empty entry and is
    // passed over.
    if (auto entry = current_state->buffer_map.extract(name)) forget_buffer(entry.mapped());
  }
  set_error(GL_NO_ERROR);
}

extern "C" GLboolean glIsBuffer(GLuint buffer) {
  set_error(GL_NO_ERROR);
  return current_state->buffer_map.contains(buffer) ? GL_TRUE : GL_FALSE;
}

extern "C" void glGenVertexArrays(GLsizei n, GLuint* arrays) {
  static constinit GLuint counter = 0;
  generate_names(n, arrays, counter, current_state->vao_map);
}

extern "C" void glBindVertexArray(GLuint array) {
  context_state& state = *current_state;
  // A new name gets its object here, on its first binding. Name 0 stands for the default object
  // and never enters the map.
  vertex_array_object& vao = array != 0 ? state.vao_map[array] : state.default_vao;
  vao.name = array;
  make_vao_current(vao);
  set_error(GL_NO_ERROR);
}

extern "C" void glDeleteVertexArrays(GLsizei n, const GLuint* arrays) {
  context_state& state = *current_state;
  for (const GLuint name : values_at(arrays, n)) {
    // The current object is replaced before its entry is erased, since current_vao would dangle
    // otherwise and the flush still needs the old object. For name 0 both steps change nothing.
    if (name == state.current_vao->name) make_vao_current(state.default_vao);
    state.vao_map.erase(name);
  }
  set_error(GL_NO_ERROR);
}

extern "C" GLboolean glIsVertexArray(GLuint array) {
  set_error(GL_NO_ERROR);
  return current_state->vao_map.contains(array) ? GL_TRUE : GL_FALSE;
}
