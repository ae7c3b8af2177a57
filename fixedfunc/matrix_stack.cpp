// The matrix stacks. GLES 2.0 sees them only as uniforms, at the next draw; GLES 1.1 is sent each new top.
#include "fixedfunc/matrix_stack.h"

#include <numbers>

#include "backend/gles_slot.h"
#include "fixedfunc/fpe/hooks.h"
#include "fixedfunc/setters.h"
#include "geometry/recording.h"

namespace tarno {
namespace {

// The flag has to be renewed whenever the top changes, since the key and the calls to GLES go by
// it.
void matrix_update_identity_flag(matrix_stack& stack) { stack.top_is_identity = matrix_is_identity(stack.top()); }

// Marks what depends on the top of the current stack.
void mark_top_changed(const matrix_stack& stack) {
  context_state& state = *current_state;
  if (state.matrix_mode == GL_TEXTURE) {
    // A texture matrix has no part in the derived matrices; its unit only notes in the key whether
    // there is a matrix to apply.
    return write_key(key_field::texture_matrix_on, state.active_texture, !stack.top_is_identity);
  }
  state.mvp_dirty = true;
  // The projection affects the product alone. The inverse and the normal matrix come from the
  // model-view only.
  if (state.matrix_mode == GL_MODELVIEW) state.inverse_modelview_dirty = state.normal_matrix_dirty = true;
}

// Texture matrices are normally applied to the coordinates on the CPU instead.
bool gles_holds_current_matrix() {
  return on_gles1() && (current_state->matrix_mode != GL_TEXTURE || configuration.no_tex_matrix != 0);
}

// A template, so that each entry point has slots, and so warnings, of its own.
template <auto Entry>
void finish_new_top(matrix_stack& stack) {
  // An identity that was asked for needs no comparison.
  if constexpr (one_of<Entry, glLoadIdentity>) {
    stack.top_is_identity = true;
  } else {
    matrix_update_identity_flag(stack);
  }
  mark_top_changed(stack);
  if (!gles_holds_current_matrix()) return;

  static constinit gles_slot<decltype(glLoadIdentity)> gles_identity{"glLoadIdentity"};
  static constinit gles_slot<decltype(glLoadMatrixf)> gles_load{"glLoadMatrixf"};
  // Any other operation that ends in the identity is sent as one, a product included. After a pop
  // the matrix is loaded in full.
  if (stack.top_is_identity && !one_of<Entry, glPopMatrix>) return gles_identity();
  gles_load(stack.top().data());
}

// A product that is formed ahead rounds differently. A display list may do so; a batch must not show.
recorded_state* recorded_matrix_to_join() {
  draw_list& list = *current_state->active_list;
  // Joining needs a list that is being compiled and whose current block is still at the matrix
  // stage. Otherwise the operation gets a block of its own.
  return current_state->compiling && list.stage == stage_matrix ? &list.state : nullptr;
}

// A load stays a load of the product. A translation or a scaling stays one only when it is joined by its own kind.
void join_operation(recorded_state& joined, matrix_operation operation) {
  // A load followed by a translation stays a load, two translations stay a translation, and a
  // translation followed by a scaling becomes a general product.
  if (joined.matrix_op != matrix_operation::load && joined.matrix_op != operation) {
    joined.matrix_op = matrix_operation::multiply;
  }
}

void record_matrix(matrix_operation operation, const mat4& matrix) {
  // A load does not join: it replaces what came before, and so starts a new block.
  recorded_state* joined = operation == matrix_operation::multiply ? recorded_matrix_to_join() : nullptr;
  if (joined != nullptr) {
    // The newer matrix goes on the right, as it does when the calls are carried out one by one.
    joined->matrix = matrix_mul(joined->matrix, matrix);
    return join_operation(*joined, operation);
  }
  recorded_state& block = draw_list_enter_stage(stage_matrix);
  block.matrix_op = operation;
  block.matrix = matrix;
}

// A translation and a scaling are recorded as such, so that they are carried out as when they are not recorded.
void record_translation(float x, float y, float z) {
  recorded_state* joined = recorded_matrix_to_join();
  if (joined == nullptr) {
    // Columns come first, so the offsets are elements 12 to 14.
    return record_matrix(matrix_operation::translate, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1});
  }
  matrix_translate(joined->matrix, x, y, z);
  join_operation(*joined, matrix_operation::translate);
}

void record_scaling(float x, float y, float z) {
  recorded_state* joined = recorded_matrix_to_join();
  if (joined == nullptr) {
    return record_matrix(matrix_operation::scale, {x, 0, 0, 0, 0, y, 0, 0, 0, 0, z, 0, 0, 0, 0, 1});
  }
  matrix_scale(joined->matrix, x, y, z);
  join_operation(*joined, matrix_operation::scale);
}

// Loading and multiplying leave the error state as it is, and undrawn bitmaps too: these have their place already.
template <auto Entry>
void load_matrix(const mat4& matrix) {
  if (is_recording()) return record_matrix(matrix_operation::load, matrix);
  // What is pending belongs to the old matrix and must go out before the stack changes.
  flush_pending();
  matrix_stack& stack = current_matrix_stack();
  stack.top() = matrix;
  finish_new_top<Entry>(stack);
}

void multiply_matrix(const mat4& matrix) {
  if (is_recording()) return record_matrix(matrix_operation::multiply, matrix);
  flush_pending();
  matrix_stack& stack = current_matrix_stack();
  stack.top() = matrix_mul(stack.top(), matrix);
  finish_new_top<glMultMatrixf>(stack);
}

// Rotates counterclockwise about the axis, which is brought to unit length first. It must not be
// zero: glRotatef sees to that. For 90 degrees about z, s is 1 and c about 0, so the first column
// is (0, 1, 0, 0) and the x axis turns to y.
mat4 rotation_matrix(float degrees, const vec3& axis) {
  constexpr auto radians_per_degree = static_cast<float>(std::numbers::pi / 180);
  const auto [x, y, z] = vector3_normalize(axis);
  const float s = std::sin(degrees * radians_per_degree);
  const float c = std::cos(degrees * radians_per_degree);
  const float k = 1 - c;
  // clang-format off
  return {x * x * k + c,     x * y * k + z * s, x * z * k - y * s, 0,
          x * y * k - z * s, y * y * k + c,     y * z * k + x * s, 0,
          x * z * k + y * s, y * z * k - x * s, z * z * k + c,     0,
          0,                 0,                 0,                 1};
  // clang-format on
}

}  // namespace

const mat4& current_mvp_matrix() {
  context_state& state = *current_state;
  // The flag is cleared as it is read, so the product is formed once for any number of changes
  // before it. The model-view is on the right: it acts on a point first.
  if (std::exchange(state.mvp_dirty, false)) {
    state.mvp_matrix = matrix_mul(state.projection_stack.top(), state.modelview_stack.top());
  }
  return state.mvp_matrix;
}

const mat4& current_inverse_modelview() {
  context_state& state = *current_state;
  if (std::exchange(state.inverse_modelview_dirty, false)) {
    state.inverse_modelview = matrix_inverse(state.modelview_stack.top());
  }
  return state.inverse_modelview;
}

const mat3& current_normal_matrix() {
  context_state& state = *current_state;
  // This flag is apart from that of the inverse, as either matrix may be read without the other.
  if (std::exchange(state.normal_matrix_dirty, false)) {
    state.normal_matrix = matrix3_inverse_transpose_of4(state.modelview_stack.top());
  }
  return state.normal_matrix;
}

}  // namespace tarno

using namespace tarno;

extern "C" void glMatrixMode(GLenum mode) {
  if (record_or_flush<glMatrixMode>(mode)) return;
  // An unknown mode leaves the old one in force, so current_matrix_stack can take whatever is
  // neither model-view nor projection as texture.
  if (mode != GL_MODELVIEW && mode != GL_PROJECTION && mode != GL_TEXTURE) return set_error(GL_INVALID_ENUM);
  set_error(GL_NO_ERROR);
  // Selecting the mode that is already current costs GLES no call.
  if (!store_changed(current_state->matrix_mode, mode)) return;

  static constinit gles_slot<decltype(glMatrixMode)> gles{"glMatrixMode"};
  gles.or_hook(fpe_noop, mode);
}

extern "C" void glPushMatrix() {
  if (record_or_flush<glPushMatrix>()) return;
  matrix_stack& stack = current_matrix_stack();
  // The depth is the index of the top. With room for 2 matrices, a push at depth 0 works and one
  // at depth 1 overflows.
  if (stack.depth + 1 == std::ssize(stack.matrices)) return set_error(GL_STACK_OVERFLOW);
  set_error(GL_NO_ERROR);
  // Copied before the depth rises, while top() is still the old one. The current matrix keeps its
  // value, so nothing is marked and GLES is not told.
  stack.matrices[stack.depth + 1] = stack.top();
  ++stack.depth;
}

extern "C" void glPopMatrix() {
  if (record_or_flush<glPopMatrix>()) return;
  matrix_stack& stack = current_matrix_stack();
  if (stack.depth == 0) {
    // The stack stays as it is; the derived matrices are merely formed again when next read.
    mark_top_changed(stack);
    return set_error(GL_STACK_UNDERFLOW);
  }
  set_error(GL_NO_ERROR);
  --stack.depth;
  // GLES is not sent pushes or pops, so it needs the uncovered matrix itself.
  finish_new_top<glPopMatrix>(stack);
}

extern "C" void glLoadIdentity() { load_matrix<glLoadIdentity>(identity_matrix); }

extern "C" void glLoadMatrixf(const GLfloat* m) { load_matrix<glLoadMatrixf>(read_floats<16>(m)); }

extern "C" void glMultMatrixf(const GLfloat* m) { multiply_matrix(read_floats<16>(m)); }

extern "C" void glLoadTransposeMatrixf(const GLfloat* m) {
  // The transposed copy is a temporary that lasts until the call returns, by which time the matrix
  // has been copied.
  glLoadMatrixf(matrix_transpose(read_floats<16>(m)).data());
  hand_error_to_gles();
}

extern "C" void glMultTransposeMatrixf(const GLfloat* m) {
  multiply_matrix(matrix_transpose(read_floats<16>(m)));
  hand_error_to_gles();
}

// The values are narrowed to float first, and the float version does the rest.
extern "C" void glLoadTransposeMatrixd(const GLdouble* m) { glLoadTransposeMatrixf(read_floats<16>(m).data()); }

extern "C" void glMultTransposeMatrixd(const GLdouble* m) { glMultTransposeMatrixf(read_floats<16>(m).data()); }

extern "C" void glTranslatef(GLfloat x, GLfloat y, GLfloat z) {
  if (is_recording()) return record_translation(x, y, z);
  flush_pending();
  matrix_stack& stack = current_matrix_stack();
  // Changes the top in place instead of forming a general product. It ends like glMultMatrixf,
  // whose slots it shares.
  matrix_translate(stack.top(), x, y, z);
  finish_new_top<glMultMatrixf>(stack);
}

extern "C" void glScalef(GLfloat x, GLfloat y, GLfloat z) {
  if (is_recording()) return record_scaling(x, y, z);
  flush_pending();
  matrix_stack& stack = current_matrix_stack();
  matrix_scale(stack.top(), x, y, z);
  finish_new_top<glMultMatrixf>(stack);
}

extern "C" void glRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z) {
  // A turn by nothing is dropped before it is recorded or flushes anything. A zero axis could not
  // be normalized.
  if (angle == 0 || (x == 0 && y == 0 && z == 0)) return;
  multiply_matrix(rotation_matrix(angle, {x, y, z}));
}

extern "C" void glFrustumf(GLfloat l, GLfloat r, GLfloat b, GLfloat t, GLfloat n, GLfloat f) {
  // Equal planes would divide by zero. The test comes first, so a bad call changes no matrix and
  // records none.
  if (l == r || b == t || n == f || n <= 0 || f <= 0) return set_error(GL_INVALID_VALUE);
  // clang-format off
  multiply_matrix({2 * n / (r - l),   0,                 0,                     0,
                   0,                 2 * n / (t - b),   0,                     0,
                   (r + l) / (r - l), (t + b) / (t - b), -(f + n) / (f - n),   -1,
                   0,                 0,                 -2 * f * n / (f - n),  0});
  // clang-format on
}

// Unlike glFrustumf, this takes near and far values that are zero or negative. With l = 0 and r =
// 800, x is scaled by 2 / 800 and moved by -1, so 0 goes to -1 and 800 to 1.
extern "C" void glOrthof(GLfloat l, GLfloat r, GLfloat b, GLfloat t, GLfloat n, GLfloat f) {
  if (l == r || b == t || n == f) return set_error(GL_INVALID_VALUE);
  // clang-format off
  multiply_matrix({2 / (r - l),        0,                  0,                  0,
                   0,                  2 / (t - b),        0,                  0,
                   0,                  0,                  -2 / (f - n),       0,
                   -(r + l) / (r - l), -(t + b) / (t - b), -(f + n) / (f - n), 1});
  // clang-format on
}
