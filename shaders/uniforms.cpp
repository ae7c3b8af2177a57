// Uniform uploads through a program's value cache.
//
// The workers check the type and the count, record the outcome, and drop values that GLES already has; only the 4x4
// worker sends whatever it is given. Matrices are transposed here, since GLES won't do it.
#include "backend/gles_slot.h"
#include "geometry/recording.h"
#include "shaders/objects.h"
#include "shaders/uniform_types.h"

namespace tarno {
namespace {

// Where the cache holds the uniform, if it takes this many values of this type. Otherwise the outcome is recorded.
std::byte* cache_for(program_object& program, GLint location, uniform_type type, GLsizei count) {
  // Location -1 is what GL gives for a name without an active uniform, and setting it is quietly
  // ignored. It is tested first, so even a negative count with it records no error.
  if (location == -1) return fail(GL_NO_ERROR, nullptr);
  if (count < 0) return fail(GL_INVALID_VALUE, nullptr);
  const auto found = program.uniform_map.find(location);
  if (found == program.uniform_map.end()) return fail(GL_INVALID_OPERATION, nullptr);
  const uniform_entry& entry = found->second;
  // The whole shape must match, kind included. Bools and samplers count as integers, so
  // glUniform1i reaches a sampler2D while glUniform1f is refused. An array of 4 takes a count up
  // to 4.
  if (uniform_type_of(entry.type) != type || entry.size < count) return fail(GL_INVALID_OPERATION, nullptr);
  return program.uniform_cache.data() + entry.cache_offset;
}

// Whether that changed anything.
bool store(std::byte* cache, const void* values, std::size_t bytes) {
  // The comparison is of bits: 0.0 and -0.0 differ, and a NaN with the same bits is dropped like
  // other repeats. A count of 0 ends here before the pointers are looked at.
  if (bytes == 0 || std::memcmp(cache, values, bytes) == 0) return false;
  std::memcpy(cache, values, bytes);
  return true;
}

// When cache_for returns null it has already recorded the outcome. Past it, count can't be
// negative, so the byte size can't wrap to a huge one: two vec3 are 4 * 3 * 2 = 24 bytes. The
// cache is written before the call goes on to GLES.
template <class Slot, class T>
void upload_vectors(Slot& gles, program_object& program, GLint location, uniform_type type, GLsizei count,
                    const T* values) {
  std::byte* cache = cache_for(program, location, type, count);
  if (cache == nullptr) return;
  if (!store(cache, values, sizeof(T) * type.rows * count)) return set_error(GL_NO_ERROR);
  forward_or(GL_INVALID_OPERATION, gles, location, count, values);
}

template <int Order>
bool store_transposed(std::byte* cache, const GLfloat* values, GLsizei count) {
  std::array<GLfloat, Order * Order> matrix;
  bool changed = false;
  for (GLsizei done = 0; done < count; ++done, values += matrix.size(), cache += sizeof matrix) {
    // Each element comes from its mirrored place: for Order 3, element 1 reads values[3] and
    // element 5 reads values[7].
    for (int i = 0; i < Order * Order; ++i) matrix[i] = values[i % Order * Order + i / Order];
    // `|=` calls store for each matrix, where a short-circuiting `||` would leave later ones out
    // of the cache after the first change.
    changed |= store(cache, matrix.data(), sizeof matrix);
  }
  return changed;
}

// GLES reads the matrices from the cache, which spares a buffer for the transposed ones.
template <int Order>
void upload_matrices(gles_slot<decltype(glUniformMatrix4fv)>& gles, program_object& program, GLint location,
                     GLsizei count, bool transpose, const GLfloat* values) {
  std::byte* cache = cache_for(program, location, {uniform_kind::matrix, Order, Order}, count);
  if (cache == nullptr) return;
  const bool changed = transpose ? store_transposed<Order>(cache, values, count)
                                 : store(cache, values, sizeof(GLfloat) * Order * Order * count);
  if (!changed && Order != 4) return set_error(GL_NO_ERROR);
  // The cache already has the order GLES reads, whichever way the caller's matrices came, hence
  // the fixed GL_FALSE.
  forward_or(GL_INVALID_OPERATION, gles, location, count, GLboolean{GL_FALSE}, reinterpret_cast<const GLfloat*>(cache));
}

// Has a worker upload to the current program. GLES refuses to use one that isn't linked, and which has no uniforms.
template <auto Worker, class... Arguments>
void upload_to_current(Arguments... arguments) {
  program_object* program = current_state->current_program_object;
  if (program == nullptr) return set_error(GL_NO_ERROR);
  // A glUniform call acts on the program that GLES is using, so the switch has to come first. The
  // worker runs for an unlinked program too, where -1 still passes and other locations are
  // refused.
  if (program->linked) use_gles_program(*program);
  Worker(*program, arguments...);
}

template <class T>
std::span<const T> elements_at(const T* values, GLsizei count, int numbers_each) {
  // A negative count becomes an empty span here and is left for cache_for to report. The product
  // is taken in ptrdiff_t, since 200,000,000 4x4 matrices are 3,200,000,000 numbers, more than a
  // 32-bit int holds.
  return values_at(values, std::ptrdiff_t{std::max(count, 0)} * numbers_each);
}

// When record_or_flush returns true, the call is finished. Otherwise the arguments become one
// array element: glUniform3f(location, 1, 2, 3) passes the worker 3 components, a count of 1 and
// {1, 2, 3}.
template <auto Entry, auto Worker, class... Components>
void set_components(GLint location, Components... components) {
  if (record_or_flush<Entry>(location, components...)) return;
  const std::array values{components...};
  upload_to_current<Worker>(location, int{sizeof...(Components)}, 1, values.data());
}

template <auto Entry, auto Worker, class T>
void set_vectors(GLint location, int components, GLsizei count, const T* values) {
  if (record_or_flush<Entry>(location, count, elements_at(values, count, components))) return;
  upload_to_current<Worker>(location, components, count, values);
}

template <auto Entry, auto Worker>
void set_matrices(GLint location, int order, GLsizei count, GLboolean transpose, const GLfloat* values) {
  // The flag is handed on here as the caller gave it. It becomes a bool only for the worker, where
  // any nonzero value asks for transposing.
  if (record_or_flush<Entry>(location, count, transpose, elements_at(values, count, order * order))) return;
  upload_to_current<Worker>(location, count, transpose != GL_FALSE, values);
}

// One number of the cache. A double holds either kind exactly.
double cached_number(const std::byte* cache, GLenum type) {
  // Copying the bytes out lets bit_cast read them as a number without reaching into a byte buffer
  // through a float pointer.
  std::array<std::byte, sizeof(GLfloat)> bytes;
  std::copy_n(cache, bytes.size(), bytes.begin());
  if (uniform_type_of(type).kind != uniform_kind::integers) return std::bit_cast<GLfloat>(bytes);
  const auto integer = std::bit_cast<GLint>(bytes);
  // A sampler that was never set answers 0, GL's initial value, instead of the -1 marker.
  return is_sampler(type) && integer == unset_sampler ? 0 : integer;
}

template <class T>
void get_uniform(GLuint name, GLint location, T* params) {
  const program_object* program = find_program(name);
  if (program == nullptr) return;
  const auto found = program->uniform_map.find(location);
  if (found == program->uniform_map.end()) return set_error(GL_INVALID_OPERATION);

  const uniform_entry& entry = found->second;
  // Both types used for T take four bytes, like the numbers in the cache, so a step of sizeof(T)
  // is one number; a wider type would skip some. A mat3 has 36 bytes and gives 9 numbers. For an
  // array, only one element is answered.
  for (int offset = 0; offset < uniform_type_bytes(entry.type); offset += sizeof(T)) {
    const double number = cached_number(&program->uniform_cache[entry.cache_offset + offset], entry.type);
    if constexpr (std::is_integral_v<T>) {
      *params++ = truncate_to<T>(number);
    } else {
      *params++ = static_cast<T>(number);
    }
  }
  set_error(GL_NO_ERROR);
}

// `components` must be from 1 to 4, as it picks the slot: 3 takes glUniform3fv at index 2. The
// slots are static, so they last from call to call, and constinit makes them ready without a
// run-time check.
void uniform_fv_worker(program_object& program, GLint location, int components, GLsizei count, const GLfloat* values) {
  using slot = gles_slot<decltype(glUniform1fv)>;
  static constinit std::array gles{slot{"glUniform1fv", silent}, slot{"glUniform2fv", silent},
                                   slot{"glUniform3fv", silent}, slot{"glUniform4fv", silent}};
  upload_vectors(gles[components - 1], program, location, {uniform_kind::floats, components}, count, values);
}

// Serves int, bool and sampler uniforms alike, as uniform_type_of gives them all the integer kind.
void uniform_iv_worker(program_object& program, GLint location, int components, GLsizei count, const GLint* values) {
  using slot = gles_slot<decltype(glUniform1iv)>;
  static constinit std::array gles{slot{"glUniform1iv", silent}, slot{"glUniform2iv", silent},
                                   slot{"glUniform3iv", silent}, slot{"glUniform4iv", silent}};
  upload_vectors(gles[components - 1], program, location, {uniform_kind::integers, components}, count, values);
}

// The three matrix functions have one signature, so their slots share the type that
// upload_matrices takes.
void uniform_matrix2fv_worker(program_object& program, GLint location, GLsizei count, bool transpose,
                              const GLfloat* values) {
  static constinit gles_slot<decltype(glUniformMatrix2fv)> gles{"glUniformMatrix2fv", silent};
  upload_matrices<2>(gles, program, location, count, transpose, values);
}

void uniform_matrix3fv_worker(program_object& program, GLint location, GLsizei count, bool transpose,
                              const GLfloat* values) {
  static constinit gles_slot<decltype(glUniformMatrix3fv)> gles{"glUniformMatrix3fv", silent};
  upload_matrices<3>(gles, program, location, count, transpose, values);
}

void uniform_matrix4fv_worker(program_object& program, GLint location, GLsizei count, bool transpose,
                              const GLfloat* values) {
  static constinit gles_slot<decltype(glUniformMatrix4fv)> gles{"glUniformMatrix4fv", silent};
  upload_matrices<4>(gles, program, location, count, transpose, values);
}

}  // namespace
}  // namespace tarno

using namespace tarno;

extern "C" void glUniform1f(GLint location, GLfloat x) { set_components<glUniform1f, uniform_fv_worker>(location, x); }

extern "C" void glUniform2f(GLint location, GLfloat x, GLfloat y) {
  set_components<glUniform2f, uniform_fv_worker>(location, x, y);
}

extern "C" void glUniform3f(GLint location, GLfloat x, GLfloat y, GLfloat z) {
  set_components<glUniform3f, uniform_fv_worker>(location, x, y, z);
}

extern "C" void glUniform4f(GLint location, GLfloat x, GLfloat y, GLfloat z, GLfloat w) {
  set_components<glUniform4f, uniform_fv_worker>(location, x, y, z, w);
}

// For a sampler, x is a texture unit. A first 0 differs from the cached marker, so store reports a
// change and GLES is told.
extern "C" void glUniform1i(GLint location, GLint x) { set_components<glUniform1i, uniform_iv_worker>(location, x); }

extern "C" void glUniform2i(GLint location, GLint x, GLint y) {
  set_components<glUniform2i, uniform_iv_worker>(location, x, y);
}

extern "C" void glUniform3i(GLint location, GLint x, GLint y, GLint z) {
  set_components<glUniform3i, uniform_iv_worker>(location, x, y, z);
}

extern "C" void glUniform4i(GLint location, GLint x, GLint y, GLint z, GLint w) {
  set_components<glUniform4i, uniform_iv_worker>(location, x, y, z, w);
}

extern "C" void glUniform1fv(GLint location, GLsizei count, const GLfloat* values) {
  set_vectors<glUniform1fv, uniform_fv_worker>(location, 1, count, values);
}

extern "C" void glUniform2fv(GLint location, GLsizei count, const GLfloat* values) {
  set_vectors<glUniform2fv, uniform_fv_worker>(location, 2, count, values);
}

extern "C" void glUniform3fv(GLint location, GLsizei count, const GLfloat* values) {
  set_vectors<glUniform3fv, uniform_fv_worker>(location, 3, count, values);
}

extern "C" void glUniform4fv(GLint location, GLsizei count, const GLfloat* values) {
  set_vectors<glUniform4fv, uniform_fv_worker>(location, 4, count, values);
}

extern "C" void glUniform1iv(GLint location, GLsizei count, const GLint* values) {
  set_vectors<glUniform1iv, uniform_iv_worker>(location, 1, count, values);
}

extern "C" void glUniform2iv(GLint location, GLsizei count, const GLint* values) {
  set_vectors<glUniform2iv, uniform_iv_worker>(location, 2, count, values);
}

extern "C" void glUniform3iv(GLint location, GLsizei count, const GLint* values) {
  set_vectors<glUniform3iv, uniform_iv_worker>(location, 3, count, values);
}

extern "C" void glUniform4iv(GLint location, GLsizei count, const GLint* values) {
  set_vectors<glUniform4iv, uniform_iv_worker>(location, 4, count, values);
}

extern "C" void glUniformMatrix2fv(GLint location, GLsizei count, GLboolean transpose, const GLfloat* values) {
  set_matrices<glUniformMatrix2fv, uniform_matrix2fv_worker>(location, 2, count, transpose, values);
}

extern "C" void glUniformMatrix3fv(GLint location, GLsizei count, GLboolean transpose, const GLfloat* values) {
  set_matrices<glUniformMatrix3fv, uniform_matrix3fv_worker>(location, 3, count, transpose, values);
}

// The order makes set_matrices take 4 * 4 = 16 floats for each matrix.
extern "C" void glUniformMatrix4fv(GLint location, GLsizei count, GLboolean transpose, const GLfloat* values) {
  set_matrices<glUniformMatrix4fv, uniform_matrix4fv_worker>(location, 4, count, transpose, values);
}

// The type of params picks T, so floats go through truncate_to here, while glGetUniformfv turns
// integers into floats.
extern "C" void glGetUniformiv(GLuint program, GLint location, GLint* params) {
  get_uniform(program, location, params);
}

extern "C" void glGetUniformfv(GLuint program, GLint location, GLfloat* params) {
  get_uniform(program, location, params);
}
