/*
 * Answers GLES calls from a single probing_driver, which starts with the fake driver's handlers
 * and replaces those that read or write the caller's memory. The replacements touch the bytes that
 * the arguments describe, by copying them through read_bytes or by filling them, so an overrun
 * shows up as a sanitizer report. Binding, pointer and pixel-store calls leave their state in the
 * driver, and draws and transfers work out addresses and sizes from it. The handlers reach that
 * state through a global pointer, so reset_probing_gles must run before the first call;
 * load_ogles2_library sees to that.
 */
#include "tests/fuzz/probing_gles.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

#include "basic_types.h"
#include "platform/ogles2.h"
#include "tests/fuzz/gl_sizes.h"
#include "tests/support/fake_driver.h"

namespace tarno {
namespace {

constexpr int max_image_side = 8192;

// A pointer, or an offset into a buffer of GLES where `buffer` is not 0.
struct attribute_array {
  const std::byte* data = nullptr;
  GLuint buffer = 0;
  std::size_t element_size = 0;
  std::size_t stride = 0;
  bool enabled = false;
};

struct probing_driver {
  gles_handler_table on = fake_driver_handlers();
  std::array<attribute_array, vertex_attrib_capacity> attributes{};
  std::map<GLuint, std::vector<std::byte>> buffers{};
  GLuint array_buffer = 0;
  GLuint element_buffer = 0;
  pixel_store pack{};
  pixel_store unpack{};
  std::vector<std::byte> copy{};
};

// Null until the first reset, whose delete then does nothing; later resets swap in a new driver.
constinit probing_driver* driver = nullptr;

void read_bytes(const void* data, std::size_t size) {
  const auto* bytes = static_cast<const std::byte*>(data);
  driver->copy.assign(bytes, bytes + size);
}

// The bytes of a buffer from `offset` on, which the sanitizers watch as they would a pointer's.
const std::byte* in_buffer(GLuint buffer, const void* offset) {
  std::vector<std::byte>& data = driver->buffers[buffer];
  const std::size_t start = std::bit_cast<std::uintptr_t>(offset);
  // The end itself is allowed, since an empty read there is valid: in a buffer of 12 bytes, offset
  // 12 gives the end and 13 gives null. A name without storage gets an empty vector from the
  // lookup above.
  return start <= data.size() ? data.data() + start : nullptr;
}

void read_vertex(std::size_t index) {
  for (const attribute_array& array : driver->attributes) {
    if (!array.enabled) continue;
    const std::byte* data = array.buffer != 0 ? in_buffer(array.buffer, array.data) : array.data;
    // With a stride of 16 and an element size of 12, index 2 reads bytes 32 to 43.
    read_bytes(data + index * array.stride, array.element_size);
  }
}

void probe_buffers(gles_handler_table& on) {
  on.glBindBuffer = [](GLenum target, GLuint buffer) {
    (target == GL_ELEMENT_ARRAY_BUFFER ? driver->element_buffer : driver->array_buffer) = buffer;
  };
  on.glBufferData = [](GLenum target, GLsizeiptr size, const void* data, GLenum) {
    std::vector<std::byte>& bytes =
        driver->buffers[target == GL_ELEMENT_ARRAY_BUFFER ? driver->element_buffer : driver->array_buffer];
    // Sized and zeroed first, so that the copy is as long as the new storage, and null data, which
    // GL allows, leaves zeros.
    bytes.assign(static_cast<std::size_t>(size), std::byte{});
    if (data != nullptr) std::memcpy(bytes.data(), data, bytes.size());
  };
  // Past the end of the buffer, the copy is what the sanitizers report.
  on.glBufferSubData = [](GLenum target, GLintptr offset, GLsizeiptr size, const void* data) {
    std::vector<std::byte>& bytes =
        driver->buffers[target == GL_ELEMENT_ARRAY_BUFFER ? driver->element_buffer : driver->array_buffer];
    // A negative size would turn into a huge std::size_t in the cast.
    if (size > 0) std::memcpy(bytes.data() + offset, data, static_cast<std::size_t>(size));
  };
  on.glDeleteBuffers = [](GLsizei count, const GLuint* names) {
    for (GLsizei i = 0; i < count; ++i) driver->buffers.erase(names[i]);
  };
}

void probe_draws(gles_handler_table& on) {
  // at() throws for an index past the capacity instead of touching what lies behind the array.
  on.glEnableVertexAttribArray = [](GLuint index) { driver->attributes.at(index).enabled = true; };
  on.glDisableVertexAttribArray = [](GLuint index) { driver->attributes.at(index).enabled = false; };
  on.glVertexAttribPointer = [](GLuint index, GLint size, GLenum type, GLboolean, GLsizei stride, const void* data) {
    const std::size_t bytes = size * component_bytes(type);
    attribute_array& array = driver->attributes.at(index);
    // The array buffer bound now stays with the attribute, whatever is bound later, as in GL.
    // Three floats with a stride of 0 give 12 for both the element size and the stride.
    array = {static_cast<const std::byte*>(data), driver->array_buffer, bytes, stride != 0 ? stride : bytes,
             array.enabled};
  };
  on.glDrawArrays = [](GLenum, GLint first, GLsizei count) {
    if (count <= 0) return;
    read_vertex(first);
    // Widened before the addition, so that the sum cannot overflow an int; first 10 and count 5
    // read vertices 10 and 14.
    read_vertex(static_cast<std::size_t>(first) + count - 1);
  };
  // All the indices, and the vertices of the lowest and the highest, as a draw of arrays reads its first and last:
  // a vertex per index would make the cost of a long draw many times what the draw itself asks.
  on.glDrawElements = [](GLenum, GLsizei count, GLenum type, const void* indices) {
    if (count <= 0) return;
    // From here on indices points to real memory, which both read_bytes and index_at need.
    if (driver->element_buffer != 0) indices = in_buffer(driver->element_buffer, indices);
    read_bytes(indices, static_cast<std::size_t>(count) * component_bytes(type));
    if (std::ranges::none_of(driver->attributes, &attribute_array::enabled)) return;
    GLuint lowest = index_at(indices, type, 0);
    GLuint highest = lowest;
    for (GLsizei i = 1; i < count; ++i) {
      const GLuint index = index_at(indices, type, i);
      lowest = std::min(lowest, index);
      highest = std::max(highest, index);
    }
    read_vertex(lowest);
    read_vertex(highest);
  };
}

// Zero for what a driver refuses.
std::size_t transfer_size(const pixel_store& store, int width, int height, GLenum format, GLenum type) {
  // The longer side decides: 8193 by 1 gives 0, however few bytes it would take.
  return std::max(width, height) <= max_image_side ? image_bytes(store, {width, height}, format, type) : 0;
}

void probe_images(gles_handler_table& on) {
  on.glPixelStorei = [](GLenum pname, GLint value) {
    if (pname == GL_PACK_ALIGNMENT) driver->pack.alignment = value;
    if (pname == GL_UNPACK_ALIGNMENT) driver->unpack.alignment = value;
  };
  on.glTexSubImage2D = [](GLenum, GLint, GLint, GLint, int width, int height, GLenum format, GLenum type, auto* data) {
    read_bytes(data, transfer_size(driver->unpack, width, height, format, type));
  };
  on.glTexImage2D = [](GLenum, GLint, GLint, int width, int height, GLint, GLenum format, GLenum type, auto* data) {
    // Null asks GL for storage without contents, so nothing is read; glTexSubImage2D has no such
    // case and reads whatever it is given.
    if (data != nullptr) read_bytes(data, transfer_size(driver->unpack, width, height, format, type));
  };
  const auto read_compressed = [](GLsizei size, const void* data) { read_bytes(data, data ? std::max(size, 0) : 0); };
  on.glCompressedTexImage2D = [=](GLenum, GLint, GLenum, int, int, GLint, GLsizei size, const void* data) {
    read_compressed(size, data);
  };
  on.glCompressedTexSubImage2D = [=](GLenum, GLint, GLint, GLint, int, int, GLenum, GLsizei size, const void* data) {
    read_compressed(size, data);
  };
  on.glReadPixels = [](GLint x, GLint, int width, int height, GLenum format, GLenum type, void* data) {
    const std::size_t size = transfer_size(driver->pack, width, height, format, type);
    // memset keeps the low byte of ~x, so x = 0 fills with 0xFF and x = 1 with 0xFE.
    if (size != 0) std::memset(data, ~x, size);
  };
}

// Generic over the element type, so it serves floats, integers and lists of names: 3 components
// and a count of 2 floats make 24 bytes.
template <int Components>
constexpr auto read_uniform =
    [](GLint, GLsizei count, const auto* values) { read_bytes(values, sizeof *values * Components * count); };

template <int Side>
void read_matrices(GLint location, GLsizei count, GLboolean /*transpose*/, const GLfloat* values) {
  read_uniform<Side * Side>(location, count, values);
}

void probe_values(gles_handler_table& on) {
  on.glUniform1fv = read_uniform<1>;
  on.glUniform2fv = read_uniform<2>;
  on.glUniform3fv = read_uniform<3>;
  on.glUniform4fv = read_uniform<4>;
  on.glUniform1iv = read_uniform<1>;
  on.glUniform2iv = read_uniform<2>;
  on.glUniform3iv = read_uniform<3>;
  on.glUniform4iv = read_uniform<4>;
  on.glUniformMatrix2fv = read_matrices<2>;
  on.glUniformMatrix3fv = read_matrices<3>;
  on.glUniformMatrix4fv = read_matrices<4>;
  on.glVertexAttrib4fv = [](GLuint, const GLfloat* values) { read_bytes(values, 4 * sizeof *values); };
  on.glDeleteTextures = on.glDeleteFramebuffers =
      on.glDeleteRenderbuffers = [](GLsizei count, const GLuint* names) { read_uniform<1>(0, count, names); };

  // A list is as long as its count says, as with any driver.
  const auto answer = [](GLenum pname, auto* values) {
    if (pname == GL_NUM_COMPRESSED_TEXTURE_FORMATS) {
      *values = value_count(GL_COMPRESSED_TEXTURE_FORMATS);
    } else {
      std::fill_n(values, value_count(pname), 1);
    }
  };
  on.glGetFloatv = answer;
  on.glGetBooleanv = answer;
  // The init-capture takes the fake driver's handler before the assignment replaces it. It runs
  // last, so that the values it knows overwrite the ones that answer has written.
  on.glGetIntegerv = [=, known = on.glGetIntegerv](GLenum pname, GLint* values) {
    answer(pname, values);
    known(pname, values);
  };
}

}  // namespace

void reset_probing_gles() {
  delete driver;
  driver = new probing_driver;
  probe_buffers(driver->on);
  probe_draws(driver->on);
  probe_images(driver->on);
  probe_values(driver->on);
}

Library* load_ogles2_library() {
  static constinit OGLES2IFace interface;
  static constinit Library library;
  reset_probing_gles();
// Looks the handler up at call time, so a reset takes effect without loading the library again.
// The interface argument is dropped, and a call without a handler returns the zero value of its
// type, or nothing where that is void.
#define TARNO_HANDLE(name)                                                                        \
  interface.name = [](OGLES2IFace*, auto... values) {                                             \
    return driver->on.name ? driver->on.name(values...) : decltype(driver->on.name(values...))(); \
  };
  TARNO_GLES2_FUNCTIONS(TARNO_HANDLE)
#undef TARNO_HANDLE
  library.main_interface = &interface.head;
  return &library;
}

}  // namespace tarno

// A machine with little memory: the layer has to cope with a refused allocation.
extern "C" const char* __asan_default_options() {
  // Requests above 64 MB return null instead of ending the process, and freed blocks are held back
  // from reuse up to 32 MB in total.
  return "allocator_may_return_null=1:max_allocation_size_mb=64:quarantine_size_mb=32:malloc_context_size=8";
}
