// Selection mode: the name stack, the hit records, and the testing of a draw's primitives.
#include "geometry/selection.h"

#include <span>
#include <utility>

#include "fixedfunc/matrix_stack.h"
#include "geometry/array_conversion.h"
#include "geometry/hit_tests.h"
#include "geometry/recording.h"

namespace tarno {
namespace {

// The depth word of the farthest vertex that was tested.
constexpr double depth_word_scale = 2147483648.0;

// A depth is relative to the vertices that were tested for the record, unless they are all equally deep.
GLuint depth_word(float z, const z_range& vertices) {
  const float width = vertices.zmax - vertices.zmin;
  // With vertices from 0 to 2, a z of 0.5 lies a quarter of the way in and gives 536870912. At
  // zero width there is nothing to divide by, so z itself is scaled.
  return truncate_to<GLuint>(depth_word_scale * (width != 0 ? (z - vertices.zmin) / width : z));
}

// A word that does not fit is dropped and marks the overflow. select_push_hit() then writes no
// further records, and glRenderMode() returns -1 in place of the count.
void write_word(context_state& state, GLuint word) {
  if (state.select_buffer != nullptr && state.select_position < state.select_buffer_size) {
    state.select_buffer[state.select_position++] = word;
  } else {
    state.select_overflow = true;
  }
}

// Writes the record of the pending hit, if there is one, and starts afresh.
void select_push_hit() {
  context_state& state = *current_state;
  if (state.select_hit_pending && !state.select_overflow) {
    // A record is the number of names, the nearest and farthest depth of the hit, and the names
    // from the bottom up. With names 7 and 9 on the stack it takes five words: 2, two depths, 7,
    // 9.
    write_word(state, state.name_stack_depth);
    write_word(state, depth_word(state.select_range.zmin, state.select_vertex_range));
    write_word(state, depth_word(state.select_range.zmax, state.select_vertex_range));
    for (int i = 0; i < state.name_stack_depth; ++i) write_word(state, state.name_stack[i]);
    ++state.hit_count;
  }
  // The cast limits the reset to the pending_hit part of the context. It runs even where no record
  // was written.
  static_cast<pending_hit&>(state) = {};
}

// True: the operation went into the active list, which may be a pending one.
bool record_name_operation(name_operation operation, GLuint name = 0) {
  // The error is cleared before the callers make their own checks, so that the underflow error of
  // glPopName() is set after it.
  set_error(GL_NO_ERROR);
  if (current_state->active_list == nullptr) return false;
  recorded_state& block = draw_list_enter_stage(stage_name);
  block.name_op = operation;
  block.name_value = name;
  return true;
}

// Whether the name stack is to change now. If so, the hits under the old names have been written.
bool begin_name_change(name_operation operation, GLuint name = 0) {
  // Recording is tried first and does not depend on the render mode, which is looked at only for
  // an operation that is to happen now.
  if (record_name_operation(operation, name) || current_state->render_mode != GL_SELECT) return false;
  // This has to come before the caller touches the stack, because the record is written from the
  // names that are on it.
  select_push_hit();
  return true;
}

// These elements in clip space; none if the array cannot be read.
std::span<const vec4> select_transform(const client_array& array, element_range range) {
  // The result refers to the context's select_vertices, which the next call overwrites, so it must
  // be used up before then.
  context_state& state = *current_state;
  if (state.select_buffer == nullptr) return {};
  std::vector<vec4>& vertices = state.select_vertices;
  vertices.resize(range.count);
  if (!pointer_to_float(array, range.first, vertices)) return {};

  const mat4& matrix = current_mvp_matrix();
  for (vec4& vertex : vertices) {
    vertex = vector4_mul_matrix(vertex, matrix);
    // All transformed vertices widen this range, whether or not their primitive turns out to be in
    // view; depth_word() measures against it. The z is taken as it is, without a division by w.
    state.select_vertex_range.widen(vertex[2]);
  }
  return vertices;
}

// A primitive in view widens the hit's range by the z of all its corners, even those that lie
// outside the view. One out of view changes nothing.
template <auto InView, class... Corners>
void test_primitive(const Corners&... corners) {
  if (!InView(corners...)) return;
  current_state->select_hit_pending = true;
  (current_state->select_range.widen(corners[2]), ...);
}

// `at(i)` is the draw's vertex i.
template <class Vertices>
void test_primitives(GLenum mode, std::size_t count, Vertices at) {
  // Each vertex is taken as the possible last corner of a primitive, so incomplete ones are never
  // tested: five vertices of GL_LINES give the segments 0 1 and 2 3, and the fifth is left over. A
  // mode without a case ends the test at once.
  for (std::size_t i = 0; i < count; ++i) {
    switch (mode) {
      case GL_POINTS: test_primitive<select_point_in_view>(at(i)); break;
      case GL_LINES:
      case GL_LINE_STRIP:
      case GL_LINE_LOOP:
        if (mode == GL_LINES ? i % 2 == 1 : i >= 1) test_primitive<select_segment_in_view>(at(i - 1), at(i));
        break;
      case GL_TRIANGLES:
      case GL_TRIANGLE_STRIP:
        if (mode == GL_TRIANGLES ? i % 3 == 2 : i >= 2) {
          test_primitive<select_triangle_in_view>(at(i - 2), at(i - 1), at(i));
        }
        break;
      case GL_TRIANGLE_FAN:
        if (i >= 2) test_primitive<select_triangle_in_view>(at(0), at(i - 1), at(i));
        break;
      default: return;
    }
  }
  // Closes the loop. With two vertices the closing segment would be the one already tested.
  if (mode == GL_LINE_LOOP && count > 2) test_primitive<select_segment_in_view>(at(count - 1), at(0));
}

template <class Index>
void test_indexed(const client_array& array, GLenum mode, std::span<const Index> indices, index_range used) {
  // Only the vertices from the smallest to the largest index are transformed, and the indices are
  // shifted to match. Indices 10, 12, 11 transform three vertices, and index 12 reads element 2.
  // The sum is done in size_t, so that adding 1 to the largest GLuint does not wrap where size_t
  // is wider.
  const std::span<const vec4> vertices =
      select_transform(array, {used.smallest, std::size_t{used.largest} - used.smallest + 1});
  // Without this, the lambda would index into an empty span, as the number of indices does not
  // depend on the transform having worked.
  if (vertices.empty()) return;
  test_primitives(mode, indices.size(), [&](std::size_t i) { return vertices[indices[i] - used.smallest]; });
}

}  // namespace

void select_test_arrays(const client_array& vertices, GLenum mode, GLint first, GLsizei count) {
  // Has to come before the casts, which would turn a negative count into a huge one.
  if (count <= 0) return;
  const std::span<const vec4> clip =
      select_transform(vertices, {static_cast<std::size_t>(first), static_cast<std::size_t>(count)});
  // Counting by clip.size() means that an array that could not be read tests nothing.
  test_primitives(mode, clip.size(), [&](std::size_t i) { return clip[i]; });
}

void select_test_elements(const client_array& vertices, GLenum mode, GLsizei count, GLenum index_type,
                          const void* indices) {
  if (count <= 0 || indices == nullptr) return;
  // Any type other than GL_UNSIGNED_SHORT is read as GLuint below, so callers have to pass one of
  // these two widths.
  if (index_type == GL_UNSIGNED_SHORT) {
    const std::span narrow(static_cast<const GLushort*>(indices), count);
    return test_indexed(vertices, mode, narrow, index_minmax_u16(narrow));
  }
  const std::span wide(static_cast<const GLuint*>(indices), count);
  test_indexed(vertices, mode, wide, index_minmax_u32(wide));
}

}  // namespace tarno

using namespace tarno;

extern "C" void glSelectBuffer(GLsizei size, GLuint* buffer) {
  if (size < 0) return set_error(GL_INVALID_VALUE);
  // Waiting draws have to be carried out while the old buffer is still set.
  flush_pending();
  current_state->select_buffer = buffer;
  current_state->select_buffer_size = size;
  set_error(GL_NO_ERROR);
}

// Unlike the others, this one works in any render mode.
extern "C" void glInitNames() {
  // This does not go through begin_name_change(), whose test for GL_SELECT would skip the reset in
  // other modes.
  if (record_name_operation(name_operation::init)) return;
  select_push_hit();
  current_state->name_stack_depth = 0;
}

extern "C" void glLoadName(GLuint name) {
  if (!begin_name_change(name_operation::load, name)) return;
  context_state& state = *current_state;
  if (state.name_stack_depth > 0) state.name_stack[state.name_stack_depth - 1] = name;
}

extern "C" void glPushName(GLuint name) {
  if (!begin_name_change(name_operation::push, name)) return;
  context_state& state = *current_state;
  if (state.name_stack_depth < name_stack_capacity) state.name_stack[state.name_stack_depth++] = name;
}

extern "C" void glPopName() {
  if (!begin_name_change(name_operation::pop)) return;
  if (current_state->name_stack_depth == 0) return set_error(GL_STACK_UNDERFLOW);
  --current_state->name_stack_depth;
}

extern "C" GLint glRenderMode(GLenum mode) {
  context_state& state = *current_state;
  if (state.compiling) return fail(GL_INVALID_OPERATION, 0);
  // Waiting draws belong to the mode that is being left, so they are carried out before it
  // changes.
  flush_pending();
  if (mode != GL_RENDER && mode != GL_SELECT) return fail(GL_INVALID_ENUM, 0);
  if (mode == GL_SELECT && state.select_buffer == nullptr) return fail(GL_INVALID_OPERATION, 0);

  // The last hit has no name change after it to write it, so it is written here, before the totals
  // are taken.
  select_push_hit();
  // Takes a copy of the hit_records part of the context and resets that part in one step; the
  // return value needs the old totals.
  const hit_records written = std::exchange<hit_records>(state, {});
  state.render_mode = mode;
  // Batch mode depends on the render mode, so this must follow the assignment.
  batch_update();
  set_error(GL_NO_ERROR);
  return written.select_overflow ? -1 : written.hit_count;
}
