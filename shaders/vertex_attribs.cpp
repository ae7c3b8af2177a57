// The generic vertex attributes. These calls only describe them: each draw brings GLES what it needs.
#include "core/gl_types.h"
#include "geometry/recording.h"

namespace tarno {
namespace {

// The integer that a current value of 1.0 would be answered as, if it didn't saturate.
constexpr double integer_query_scale = 2147483648.0;

// Null, with the error recorded, for an index that the device lacks.
vertex_attrib* find_attrib(GLuint index) {
  // The index is unsigned, so a negative one passed by a caller arrives as a huge number and is
  // refused too.
  if (index >= static_cast<GLuint>(hardware_caps.max_vertex_attribs)) return fail(GL_INVALID_VALUE, nullptr);
  // Attributes, their current values included, are kept in the current vertex array object.
  return &current_state->current_vao->attribs[index];
}

// Empty for a pname that isn't listed, which get_vertex_attrib turns into GL_INVALID_ENUM.
std::optional<GLint> array_property(const vertex_attrib& attrib, GLenum pname) {
  const client_array& array = attrib.array;
  switch (pname) {
    case GL_VERTEX_ATTRIB_ARRAY_ENABLED: return attrib.enabled;
    case GL_VERTEX_ATTRIB_ARRAY_SIZE: return array.size;
    case GL_VERTEX_ATTRIB_ARRAY_STRIDE: return array.stride;
    case GL_VERTEX_ATTRIB_ARRAY_TYPE: return static_cast<GLint>(array.type);
    case GL_VERTEX_ATTRIB_ARRAY_NORMALIZED: return array.normalized;
    case GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING:
      return array.buffer != nullptr ? static_cast<GLint>(array.buffer->name) : 0;
    default: return std::nullopt;
  }
}

template <class T>
void get_vertex_attrib(GLuint index, GLenum pname, T* params) {
  const vertex_attrib* attrib = find_attrib(index);
  if (attrib == nullptr) return;
  if (pname == GL_CURRENT_VERTEX_ATTRIB) {
    std::transform(attrib->current.begin(), attrib->current.end(), params, [](float value) -> T {
      if constexpr (std::is_integral_v<T>) {
        // The product is a double: 0.5 gives 1073741824. 1.0 gives 2147483648, one more than a
        // GLint holds, which leaves the limit to truncate_to.
        return truncate_to<T>(value * integer_query_scale);
      } else {
        return value;
      }
    });
  } else if (const auto property = array_property(*attrib, pname)) {
    *params = static_cast<T>(*property);
  } else {
    return set_error(GL_INVALID_ENUM);
  }
  set_error(GL_NO_ERROR);
}

}  // namespace
}  // namespace tarno

using namespace tarno;

extern "C" void glVertexAttrib4fv(GLuint index, const GLfloat* values) {
  vertex_attrib* attrib = find_attrib(index);
  if (attrib == nullptr) return;
  const vec4 value = read_floats<4>(values);
  // A value with the same bits returns before the flush, so repeating it leaves pending draws
  // pending.
  if (same_bits(attrib->current, value)) return set_error(GL_NO_ERROR);
  flush_pending();  // a recorded draw owns its arrays, but reads the current values when it runs
  attrib->current = value;
}

// Packing the components into a vector keeps the comparison and the flush in one place.
extern "C" void glVertexAttrib4f(GLuint index, GLfloat x, GLfloat y, GLfloat z, GLfloat w) {
  glVertexAttrib4fv(index, vec4{x, y, z, w}.data());
}

extern "C" void glEnableVertexAttribArray(GLuint index) {
  if (vertex_attrib* attrib = find_attrib(index)) attrib->enabled = true;
  // The count also goes up on disabling and on setting a pointer, so comparing it with an earlier
  // one tells whether the arrays may have changed.
  ++current_state->array_changes;
}

extern "C" void glDisableVertexAttribArray(GLuint index) {
  if (vertex_attrib* attrib = find_attrib(index)) attrib->enabled = false;
  ++current_state->array_changes;
}

extern "C" void glVertexAttribPointer(GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride,
                                      const void* pointer) {
  vertex_attrib* attrib = find_attrib(index);
  if (attrib == nullptr) return;
  // The checks come before any write, so a refused call leaves the array as it was. Besides 1 to
  // 4, size may be GL_BGRA, which is an enum value and not a count.
  if (((size < 1 || size > 4) && size != GL_BGRA) || stride < 0) return set_error(GL_INVALID_VALUE);
  set_error(GL_NO_ERROR);

  client_array& array = attrib->array;
  // The buffer bound now is stored with the array, so binding another one later doesn't change
  // where this array reads. With a buffer, pointer is an offset into it.
  array = {size, type, stride, normalized != GL_FALSE, pointer, current_state->current_vao->array_buffer};
  // A stride of 0 means tightly packed and is replaced by the size of one element, 3 * 4 = 12 for
  // three floats.
  if (stride == 0) array.stride = array.components() * gl_sizeof(type);
  ++current_state->array_changes;
}

extern "C" void glGetVertexAttribPointerv(GLuint index, GLenum pname, void** pointer) {
  const vertex_attrib* attrib = find_attrib(index);
  if (attrib == nullptr) return;
  if (pname != GL_VERTEX_ATTRIB_ARRAY_POINTER) return set_error(GL_INVALID_ENUM);
  *pointer = const_cast<void*>(attrib->array.pointer);
  set_error(GL_NO_ERROR);
}

extern "C" void glGetVertexAttribiv(GLuint index, GLenum pname, GLint* params) {
  get_vertex_attrib(index, pname, params);
}

extern "C" void glGetVertexAttribfv(GLuint index, GLenum pname, GLfloat* params) {
  get_vertex_attrib(index, pname, params);
}

// A double holds the float values and the integer properties exactly.
extern "C" void glGetVertexAttribdv(GLuint index, GLenum pname, GLdouble* params) {
  get_vertex_attrib(index, pname, params);
}
