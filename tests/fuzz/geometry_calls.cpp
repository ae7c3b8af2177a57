// Immediate mode, display lists, arrays, buffers, evaluators and selection.
#include "context_state.h"
#include "tests/fuzz/call_source.h"

namespace tarno {
namespace {

// Makes geometry calls whose pointers cover just the memory that GL would read or write. Each
// entry of the table at the end draws its arguments from the `call_source` and makes its calls at
// once. What is bound in the current vertex array object decides whether a pointer is an offset
// into a buffer or fresh client memory. Arrays in client memory hold `vertex_count` elements and
// outlive the call that sets them, so the drawing functions ask `may_reach` before they let GL
// fetch from them.
constexpr const auto& modes = enum_range<GL_POINTS, GL_POLYGON>;
constexpr const auto& units = enum_range<GL_TEXTURE0, GL_TEXTURE4>;
constexpr const auto& generics = enum_range<0, 8>;
constexpr const auto& mesh_modes = enum_range<GL_POINT, GL_FILL>;
// GL_3_BYTES is a type for glCallLists and not for arrays, so GL has something to refuse that
// still has a size here.
constexpr GLenum types[] = {GL_FLOAT, GL_FLOAT,        GL_BYTE,   GL_UNSIGNED_BYTE, GL_SHORT,      GL_UNSIGNED_SHORT,
                            GL_INT,   GL_UNSIGNED_INT, GL_DOUBLE, GL_FIXED,         GL_HALF_FLOAT, GL_3_BYTES};
constexpr GLenum index_types[] = {GL_UNSIGNED_SHORT, GL_UNSIGNED_BYTE, GL_UNSIGNED_INT};
constexpr GLenum sizes[] = {3, 4, 2, 1, GL_BGRA};
constexpr GLenum arrays[] = {GL_VERTEX_ARRAY,        GL_COLOR_ARRAY,           GL_NORMAL_ARRAY,
                             GL_TEXTURE_COORD_ARRAY, GL_SECONDARY_COLOR_ARRAY, GL_FOG_COORD_ARRAY};
constexpr GLenum buffers[] = {GL_ARRAY_BUFFER, GL_ARRAY_BUFFER, GL_ELEMENT_ARRAY_BUFFER, GL_PIXEL_PACK_BUFFER};

const vertex_array_object& vao() { return *current_state->current_vao; }
// A negative integer is sign-extended, so it becomes an offset near the top of the address space.
const void* offset(call_source& in) { return reinterpret_cast<const void*>(std::intptr_t{in.integer()}); }

// An offset into the array buffer, or memory for exactly `vertex_count` elements, which shortens a long stride.
const void* array_data(call_source& in, std::size_t element_size, GLsizei& stride) {
  // With a buffer bound, GL takes the pointer as an offset, so no memory is needed and the stride
  // stays as hostile as it came.
  if (vao().array_buffer != nullptr) return offset(in);
  // `stride` is a reference: the caller must hand GL this shortened value, or GL would step past
  // the memory sized from it below.
  stride = std::min(stride, 64);
  // The last element needs its own bytes but no stride after it: 10 vertices of 12 bytes at stride
  // 16 take 9 * 16 + 12 = 156 bytes. Stride 0 means tightly packed, hence 120. The memory is kept
  // because GL reads it at a later draw.
  return in.bytes((in.vertex_count - 1) * (stride > 0 ? stride : element_size) + element_size, true);
}

void set_array(call_source& in) {
  // One step past the table stands for a generic attribute, marked by array 0 and handled in the
  // default case.
  const unsigned which = in.below(std::size(arrays) + 1);
  const GLenum array = which < std::size(arrays) ? arrays[which] : 0;
  // Normals and fog coordinates have a fixed size, which their GL functions do not take, so no
  // input is spent on it.
  const auto size = static_cast<GLint>(array == GL_NORMAL_ARRAY      ? 3
                                       : array == GL_FOG_COORD_ARRAY ? 1
                                                                     : in.enumerant(sizes));
  const GLenum type = in.enumerant(types);
  GLsizei stride = in.integer();
  // GL_BGRA is a size of four components, and the clamp turns its large value into 4. A negative
  // size becomes 0. This has to run before the pointer calls, since it may shorten `stride`.
  const void* data = array_data(in, std::clamp(size, 0, 4) * pixel_bytes(GL_RED, type), stride);
  if (array != 0) glEnableClientState(array);
  switch (array) {
    case GL_VERTEX_ARRAY: return glVertexPointer(size, type, stride, data);
    case GL_COLOR_ARRAY: return glColorPointer(size, type, stride, data);
    case GL_NORMAL_ARRAY: return glNormalPointer(type, stride, data);
    case GL_TEXTURE_COORD_ARRAY: return glTexCoordPointer(size, type, stride, data);
    case GL_SECONDARY_COLOR_ARRAY: return glSecondaryColorPointer(size, type, stride, data);
    case GL_FOG_COORD_ARRAY: return glFogCoordPointer(type, stride, data);
    default:
      const GLuint index = in.enumerant(generics);
      glEnableVertexAttribArray(index);
      glVertexAttribPointer(index, size, type, in.below(2), stride, data);
  }
}

void set_interleaved(call_source& in) {
  // Bytes per vertex, indexed by the format's distance from GL_V2F: the first entry is two floats,
  // 8 bytes. An index one past the end gives a format that GL refuses, with an element size of 0.
  constexpr std::array element_sizes{8, 12, 12, 16, 24, 24, 40, 20, 32, 24, 32, 32, 48, 60};
  const unsigned format = in.below(element_sizes.size() + 1);
  GLsizei stride = in.integer();
  const void* data = array_data(in, format < element_sizes.size() ? element_sizes[format] : 0, stride);
  glInterleavedArrays(GL_V2F + format, stride, data);
}

// The layer knows where a buffer ends, but staying inside client memory is up to the application.
bool may_reach(const call_source& in, std::int64_t element) {
  // Whether the array is enabled is not asked, so a disabled one in client memory also holds draws
  // back.
  const auto is_memory = [](const client_array& array) { return array.buffer == nullptr && array.pointer != nullptr; };
  return element < in.vertex_count || (std::ranges::none_of(vao().client.arrays, is_memory) &&
                                       std::ranges::none_of(vao().attribs, is_memory, &vertex_attrib::array));
}

// Draws through glMultiDrawArrays with a single range, after checking the last element of that
// range.
void draw_arrays(call_source& in) {
  const GLenum mode = in.enumerant(modes);
  const GLint first = in.integer();
  // Now and then the count is that of the arrays, so that with `first` at 0 the draw ends exactly
  // at the last element.
  const GLsizei count = in.rarely() ? in.vertex_count : in.integer();
  // The sum is made in 64 bits, since two large ints would overflow. With 10 vertices, first 2 and
  // count 8 reach element 9 and pass, while count 9 reaches 10 and passes only if no array is in
  // client memory.
  if (may_reach(in, std::int64_t{first} + count - 1)) glMultiDrawArrays(mode, &first, &count, 1);
}

// Values are cut to the width of `Index`, so 300 becomes 44 as a GLubyte. That is why the caller
// checks what was stored and not what was drawn. A negative count gives no memory and writes
// nothing.
template <class Index>
const void* make_indices(call_source& in, int count) {
  auto* indices = static_cast<Index*>(in.bytes(std::max(count, 0) * sizeof(Index)));
  std::generate_n(indices, count, [&] { return in.rarely() ? in.vertex_count - 1 : in.integer(); });
  return indices;
}

void draw_elements(call_source& in) {
  const GLenum mode = in.enumerant(modes);
  const GLenum type = in.enumerant(index_types);
  const int count = in.count();
  // A type that is no index type gets GLuint indices, but they are not read back below.
  const auto make = type == GL_UNSIGNED_BYTE    ? make_indices<GLubyte>
                    : type == GL_UNSIGNED_SHORT ? make_indices<GLushort>
                                                : make_indices<GLuint>;
  buffer_object* buffer = vao().element_array_buffer;
  const void* indices = buffer != nullptr ? offset(in) : make(in, count);
  const auto start = reinterpret_cast<std::uintptr_t>(indices);
  // Indices are looked at only if the type is a real one and, in a buffer, the whole range lies
  // inside it. Otherwise the call goes to GL unchecked, to be refused or bounded there.
  const bool readable =
      std::ranges::count(index_types, type) != 0 && (!buffer || buffer->holds(start, count * component_bytes(type)));
  for (int i = 0; readable && i < count; ++i) {
    // A single index beyond the client arrays drops the whole draw.
    if (!may_reach(in, index_at(buffer != nullptr ? buffer->data.get() + start : indices, type, i))) return;
  }
  if (!in.rarely()) return glDrawElements(mode, count, type, indices);
  // The end of the range is an arbitrary integer, so it may contradict the indices.
  glDrawRangeElements(mode, 0, in.integer(), count, type, indices);
}

void give_array_element(call_source& in) {
  // Fetches one element at once, so the same limit holds as for a draw.
  if (const int element = in.integer(); may_reach(in, element)) glArrayElement(element);
}

void fill_buffer(call_source& in) {
  const GLenum target = in.enumerant(buffers);
  const int size = in.integer();
  // Sizes above 2 MiB and below 1 GiB are skipped, as they would need too much memory. From 1 GiB
  // on, null is passed instead, so GL meets a huge size without any source data.
  if (size > static_cast<int>(max_argument_bytes) && size < 1 << 30) return;
  glBufferData(target, size, size < 1 << 30 ? in.bytes(std::max(size, 0)) : nullptr, GL_STATIC_DRAW);
}

// Serves both directions, as the memory is the source for one function and the destination for the
// other. `start` is not limited, so the range may lie outside the buffer.
template <auto Function>
void copy_buffer_range(call_source& in) {
  const GLenum target = in.enumerant(buffers);
  const int start = in.integer();
  const int size = in.count();
  Function(target, start, size, in.bytes(std::max(size, 0)));
}

// Makes a complete block of up to nine vertices, which separate calls would seldom line up to.
void draw_block(call_source& in) {
  glBegin(in.enumerant(modes));
  for (unsigned count = in.below(10); count > 0; --count) glVertex2fv(in.values<GLfloat>(2));
  glEnd();
}

void call_lists(call_source& in) {
  const GLenum type = in.enumerant(enum_range<GL_BYTE, GL_4_BYTES>);
  const int count = std::min(in.integer(), 4);
  // Four names of up to 4 bytes make at most 16 bytes, as many as `values` fills with numbers.
  // GL_3_BYTES with a count of 4 takes 12.
  glCallLists(count, type, in.values<GLubyte>(count * static_cast<std::ptrdiff_t>(component_bytes(type))));
}

void define_map(call_source& in) {
  // Floats per control point. The one- and two-dimensional targets come in the same order, so one
  // table and one index serve both.
  constexpr std::array components{4, 1, 3, 1, 2, 3, 4, 3, 4};
  const unsigned map = in.below(components.size());
  const bool surface = in.below(2) == 1;
  const GLfloat* domain = in.values<GLfloat>(4);
  const std::array stride{in.count(), in.count()};
  const std::array order{in.count(), surface ? in.count() : 1};
  // The floats from the first control point to the last along one axis. An order below 1 counts as
  // 1, and a curve's second axis spans 0.
  const auto span = [&](int axis) { return std::ptrdiff_t{std::max(order[axis], 1) - 1} * std::max(stride[axis], 0); };
  // The last point adds its own components: orders 3 and 2 with strides 8 and 4 and 3 components
  // take 2 * 8 + 1 * 4 + 3 = 23 floats.
  const GLfloat* points = in.values<GLfloat>(span(0) + span(1) + components[map]);
  const GLenum target = (surface ? GL_MAP2_COLOR_4 : GL_MAP1_COLOR_4) + map;
  glEnable(target);
  if (surface) {
    glMap2f(target, domain[0], domain[1], stride[0], order[0], domain[2], domain[3], stride[1], order[1], points);
  } else {
    glMap1f(target, domain[0], domain[1], stride[0], order[0], points);
  }

  // A curve reports one order, so the second must start at 1 for the product below to hold.
  std::array<GLint, 2> stored_order{1, 1};
  glGetMapiv(target, GL_ORDER, stored_order.data());
  // Sized from the orders that GL holds, because the glMap call above may have been refused and
  // left an earlier map in place.
  glGetMapiv(target, GL_COEFF,
             static_cast<GLint*>(in.bytes(sizeof(GLint) * stored_order[0] * stored_order[1] * components[map])));
}

// A mesh takes as long as its caller asks for, so it is kept small, though anywhere on the grid.
void evaluate_mesh(call_source& in) {
  const GLenum mode = in.enumerant(mesh_modes);
  const auto range = [&] {
    // 64 bits keep `first + 6` from overflowing. The end is at most six steps on, so a surface has
    // at most 7 * 7 points; it may also lie before the start.
    const std::int64_t first = in.integer();
    return std::array{static_cast<int>(first), static_cast<int>(std::min<std::int64_t>(in.integer(), first + 6))};
  };
  const std::array u = range();
  const std::array v = range();
  if (in.below(2) == 0) return glEvalMesh1(mode, u[0], u[1]);
  glEvalMesh2(mode, u[0], u[1], v[0], v[1]);
}

void start_selection(call_source& in) {
  const int size = in.count();
  // GL writes hits here while later calls are made, so the memory must outlast this one.
  glSelectBuffer(size, static_cast<GLuint*>(in.bytes(std::max(size, 0) * sizeof(GLuint), true)));
  glRenderMode(GL_SELECT);
}

// The lists of an entry go to the function's unsigned parameters in order; other parameters take
// plain numbers. glVertex3sv and glColor3iv state their count, since no enumerant tells it.
// glBegin and glEnd also stand alone, so that other calls can fall inside an open block.
constexpr call_maker calls[] = {
    draw_block,
    draw_block,
    call<glBegin, modes>,
    call<glEnd>,
    call<glEnd>,
    call<glVertex4f>,
    call_with<glVertex3sv, 3>,
    call<glRectd>,
    call<glColor4f>,
    call_with<glColor3iv, 3>,
    call<glNormal3f>,
    call<glTexCoord2f>,
    call<glMultiTexCoord4f, units>,
    call<glSecondaryColor3f>,
    call<glFogCoordf>,
    call<glVertexAttrib4f, generics>,
    call<glNewList, object_names, enum_range<GL_COMPILE, GL_COMPILE_AND_EXECUTE>>,
    call<glEndList>,
    call<glCallList, object_names>,
    call_lists,
    call<glListBase, object_names>,
    call<glGenLists>,
    call<glDeleteLists, object_names>,
    call<glIsList, object_names>,
    set_array,
    set_array,
    set_interleaved,
    draw_arrays,
    draw_elements,
    give_array_element,
    call<glEnableClientState, arrays>,
    call<glDisableClientState, arrays>,
    call<glClientActiveTexture, units>,
    call<glDisableVertexAttribArray, generics>,
    call<glPushClientAttrib>,
    call<glPopClientAttrib>,
    call_generator<glGenBuffers>,
    call_deleter<glDeleteBuffers>,
    call<glBindBuffer, buffers, object_names>,
    fill_buffer,
    copy_buffer_range<glBufferSubData>,
    copy_buffer_range<glGetBufferSubData>,
    call<glMapBuffer, buffers, enum_range<GL_READ_ONLY, GL_READ_WRITE>>,
    call<glUnmapBuffer, buffers>,
    call<glGetBufferParameteriv, buffers, enum_range<GL_BUFFER_SIZE, GL_BUFFER_USAGE>>,
    call_generator<glGenVertexArrays>,
    call_deleter<glDeleteVertexArrays>,
    call<glBindVertexArray, object_names>,
    define_map,
    evaluate_mesh,
    call<glMapGrid1f>,
    call<glMapGrid2d>,
    call<glEvalCoord1f>,
    call<glEvalCoord2f>,
    call<glEvalPoint1>,
    call<glEvalPoint2>,
    start_selection,
    call<glRenderMode, enum_range<GL_RENDER, GL_SELECT>>,
    call<glInitNames>,
    call<glPushName>,
    call<glPopName>,
    call<glLoadName>,
};

}  // namespace

// The extern declaration in call_source.h must come first, since a constexpr variable would
// otherwise be local to this file.
constexpr call_table geometry_calls = calls;

}  // namespace tarno
