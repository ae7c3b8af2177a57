/*
 * Keeps a record of each shader beside its GLES object, and converts source that GLES can't be
 * given as it is. glShaderSource joins the strings, converts them and sends the result, and
 * glCompileShader passes the compilation on. When a program is linked, the needs of its shaders
 * are merged, and reconvert_shader converts, sends and compiles again those whose text doesn't fit
 * the merged needs. The record keeps the application's own source for the queries, and outlives
 * glDeleteShader for as long as a program holds the shader.
 */
#include "backend/gles_slot.h"
#include "core/gles_names.h"
#include "geometry/recording.h"
#include "hardware_caps.h"
#include "shaders/glsl_conversion.h"
#include "shaders/objects.h"

namespace tarno {
namespace {

constexpr std::string_view no_support_log = "No Shader support with current backend";
constexpr std::string_view glsl_es_version_line = "#version 100";

constinit gles_slot<decltype(glShaderSource)> gles_shader_source{"glShaderSource", silent};

// The key is passed as a copy, because the name lies inside the record that is being erased. After
// this call the caller's reference may be dead.
void free_shader_if_unused(const shader_object& shader) {
  if (shader.delete_pending && shader.attach_count == 0) current_state->shader_map.erase(GLuint{shader.name});
}

std::string join_strings(GLsizei count, const GLchar* const* strings, const GLint* lengths) {
  std::string text;
  for (GLsizei i = 0; i < count; ++i) {
    // A null array or a negative length means that the string ends at its terminator. A given
    // length is only an upper bound: "abc" with length 10 adds 3 characters, as strnlen stops at
    // the terminator.
    if (lengths != nullptr && lengths[i] >= 0) {
      text.append(strings[i], strnlen(strings[i], lengths[i]));
    } else {
      text.append(strings[i]);
    }
  }
  return text;
}

// The converter gives a uniform of both stages the highest precision that the fragment stage has, and the texture
// coordinates the varyings that the device has beside the colours. GL_MAX_VARYING_FLOATS tells the same count.
void learn_device_limits() {
  static constinit gles_slot<decltype(glGetShaderPrecisionFormat)> gles{"glGetShaderPrecisionFormat", silent};
  std::array<GLint, 2> range{};
  // Stays 0 if GLES gives no answer, which then counts as having no high precision in the fragment
  // stage.
  GLint precision = 0;
  gles(GL_FRAGMENT_SHADER, GL_HIGH_FLOAT, range.data(), &precision);
  hardware_caps.highp = precision > 0;
  if (const GLint varyings = gles_integer(GL_MAX_VARYING_VECTORS); varyings > 0) hardware_caps.max_varying = varyings;
}

// The source must be set, as it is dereferenced. The needs start from at_least, so that the text
// can be made to declare what another stage asks for.
void convert_source(shader_object& shader, const shader_needs& at_least) {
  shader.needs = at_least;
  shader.converted = convert_shader(*shader.source, shader.type == GL_VERTEX_SHADER, shader.needs);
}

void send_text(const shader_object& shader) {
  // Without a conversion the application's own text is sent. The pointer is into the record's
  // string, which has to stay unchanged until the call is done; a null length array tells GLES
  // that the text is terminated.
  const GLchar* text = (shader.converted ? shader.converted : shader.source)->c_str();
  forward_to(gles_shader_source, shader.name, 1, &text, nullptr);
}

void compile(const shader_object& shader) {
  static constinit gles_slot<decltype(glCompileShader)> gles{"glCompileShader", silent};
  forward_or(GL_NO_ERROR, gles, shader.name);
}

}  // namespace

shader_object* find_shader(GLuint name) {
  flush_batch();  // a recorded glUseProgram may end the life of a deleted program, and of its shaders
  return find_object(current_state->shader_map, current_state->program_map, name);
}

// Undoes one attachment, so there must be one call for each entry in a program's list. The record
// has to exist, and may be gone afterwards if glDeleteShader had marked it.
void release_shader(GLuint name) {
  shader_object& shader = current_state->shader_map.at(name);
  --shader.attach_count;
  free_shader_if_unused(shader);
}

void merge_shader_needs(const shader_object& shader, shader_needs& merged) {
  // The shader's own needs are merged, not its current ones, which may still hold what an earlier
  // link with other shaders added.
  if (shader.converted) merged = merged_needs(merged, shader.own_needs);
}

namespace {

// Those of its own uniforms that the other stage declares too, by the needs.
std::vector<std::string> shared_uniforms(const shader_object& shader, const shader_needs& needs) {
  const bool vertex = shader.type == GL_VERTEX_SHADER;
  const std::vector<std::string>& own = vertex ? shader.own_needs.vertex_uniforms : shader.own_needs.fragment_uniforms;
  const std::vector<std::string>& other = vertex ? needs.fragment_uniforms : needs.vertex_uniforms;
  std::vector<std::string> shared;
  // The intersection relies on both lists being sorted. With color and mvp in this shader and mvp
  // and tint in the other stage, only mvp is shared.
  std::set_intersection(own.begin(), own.end(), other.begin(), other.end(), std::back_inserter(shared));
  return shared;
}

// The other names change nothing in the text, and nor do the sizes of arrays that the shader doesn't name.
bool same_declarations(const shader_object& shader, shader_needs converted, const shader_needs& merged) {
  // Must be compared before the lists are overwritten below, since afterwards both sides would be
  // equal. The parameter is a copy, so the shader's record isn't touched.
  if (shared_uniforms(shader, converted) != shared_uniforms(shader, merged)) return false;
  converted.vertex_uniforms = merged.vertex_uniforms;
  converted.fragment_uniforms = merged.fragment_uniforms;
  for (std::size_t form = 0; form < converted.texture_matrix_elements.size(); ++form) {
    // If the shader names no element, a converted size of 2 against a merged 4 is levelled out and
    // forces nothing. If it does name one, the difference stays and the shader is converted again.
    if (shader.own_needs.texture_matrix_elements[form] == 0) {
      converted.texture_matrix_elements[form] = merged.texture_matrix_elements[form];
    }
  }
  return converted == merged;
}

}  // namespace

bool shader_needs_satisfied(const shader_object& shader, const shader_needs& merged) {
  // False for an unconverted shader as well; reconvert_shader then returns at once and leaves its
  // text alone.
  return shader.converted && same_declarations(shader, shader.needs, merged);
}

// GLES links what was compiled last, so new text has no effect until it is compiled again. The
// shader's own needs stay as they were, for the next link to merge afresh.
void reconvert_shader(shader_object& shader, const shader_needs& merged) {
  if (!shader.converted) return;
  convert_source(shader, merged);
  send_text(shader);
  compile(shader);
}

}  // namespace tarno

using namespace tarno;

extern "C" GLuint glCreateShader(GLenum type) {
  if (type != GL_VERTEX_SHADER && type != GL_FRAGMENT_SHADER) return fail(GL_INVALID_ENUM, 0);
  static constinit gles_slot<decltype(glCreateShader)> gles{"glCreateShader", silent};
  static constinit GLuint counter = 0;
  const GLuint name = create_name(counter, gles, type);
  if (name == 0) return 0;

  // The name can still have a record, held by a program to which GLES refused to attach the shader.
  shader_object& shader = current_state->shader_map[name];
  // The old attach count is carried over, because the program that still lists this name will call
  // release_shader for it later. Starting from 0, that call would take off an attachment that was
  // never counted.
  const shader_object fresh{.name = name, .type = type, .attach_count = shader.attach_count};
  shader = fresh;
  return name;
}

extern "C" void glShaderSource(GLuint name, GLsizei count, const GLchar* const* strings, const GLint* lengths) {
  if (count < 0) return set_error(GL_INVALID_VALUE);
  shader_object* shader = find_shader(name);
  if (shader == nullptr) return;

  // Stored before any conversion, so that glGetShaderSource and the source length answer with the
  // application's text.
  shader->source = join_strings(count, strings, lengths);
  if (!gles_shader_source) return set_error(GL_NO_ERROR);
  if (current_state->shader_passthrough || shader->source->starts_with(glsl_es_version_line)) {
    // A conversion left from an earlier source would otherwise be sent in place of this one, and
    // would take part in the next link.
    shader->converted.reset();
  } else {
    learn_device_limits();
    // Converting from empty needs shows what this shader asks for by itself, which is then kept
    // apart as the base for merging at link time.
    convert_source(*shader, {});
    shader->own_needs = shader->needs;
  }
  send_text(*shader);
}

extern "C" void glCompileShader(GLuint name) {
  if (const shader_object* shader = find_shader(name)) compile(*shader);
}

extern "C" void glDeleteShader(GLuint name) {
  if (name == 0) return set_error(GL_NO_ERROR);
  shader_object* shader = find_shader(name);
  if (shader == nullptr) return;
  // A shader that is still attached keeps its record, and release_shader frees it with the last
  // attachment. The pointer mustn't be used after the next call, so the rest works with the name.
  shader->delete_pending = true;
  free_shader_if_unused(*shader);

  static constinit gles_slot<decltype(glDeleteShader)> gles{"glDeleteShader", silent};
  forward_or(GL_NO_ERROR, gles, name);
}

extern "C" GLboolean glIsShader(GLuint name) {
  flush_batch();
  // Looks in the map directly, as find_shader would record an error for an unknown name, which is
  // a valid question here. A deleted shader that is still attached counts as one.
  return current_state->shader_map.contains(name);
}

extern "C" void glGetShaderiv(GLuint name, GLenum pname, GLint* params) {
  const shader_object* shader = find_shader(name);
  if (shader == nullptr) return;
  // Stands for the answers from the record; the default case replaces it.
  set_error(GL_NO_ERROR);

  static constinit gles_slot<decltype(glGetShaderiv)> gles{"glGetShaderiv", silent};
  switch (pname) {
    case GL_SHADER_TYPE: *params = static_cast<GLint>(shader->type); break;
    case GL_DELETE_STATUS: *params = shader->delete_pending; break;
    // Counts the terminator: a source of 3 characters gives 4, and 0 means that none was ever set.
    case GL_SHADER_SOURCE_LENGTH: *params = shader->source ? static_cast<GLint>(shader->source->size() + 1) : 0; break;
    case GL_COMPILE_STATUS:
    case GL_INFO_LOG_LENGTH:
      // Only GLES knows how a compilation went. Without it, every shader counts as not compiled,
      // and the log gives the reason.
      if (gles) return forward_to(gles, name, pname, params);
      *params = pname == GL_COMPILE_STATUS ? GL_FALSE : static_cast<GLint>(no_support_log.size());
      break;
    default: set_error(GL_INVALID_ENUM);
  }
}

extern "C" void glGetShaderInfoLog(GLuint name, GLsizei buffer_size, GLsizei* length, GLchar* log) {
  if (find_shader(name) == nullptr) return;
  if (buffer_size < 0) return set_error(GL_INVALID_VALUE);

  static constinit gles_slot<decltype(glGetShaderInfoLog)> gles{"glGetShaderInfoLog", silent};
  if (gles) return forward_to(gles, name, buffer_size, length, log);
  set_error(GL_NO_ERROR);
  if (buffer_size == 0 && length != nullptr) *length = 0;
  if (buffer_size > 0) copy_text(no_support_log, buffer_size, length, log);
}

extern "C" void glGetShaderSource(GLuint name, GLsizei buffer_size, GLsizei* length, GLchar* source) {
  const shader_object* shader = find_shader(name);
  if (shader == nullptr) return;
  if (buffer_size < 0) return set_error(GL_INVALID_VALUE);
  set_error(GL_NO_ERROR);
  if (buffer_size == 0 && length != nullptr) *length = 0;
  // With a size of 0 nothing is written to the buffer, which may then be null. A shader without
  // source gives an empty text.
  if (buffer_size > 0) copy_text(shader->source ? shader->source->c_str() : "", buffer_size, length, source);
}

extern "C" void glReleaseShaderCompiler() {
  static constinit gles_slot<decltype(glReleaseShaderCompiler)> gles{"glReleaseShaderCompiler", silent};
  forward_or(GL_NO_ERROR, gles);
}

extern "C" void glShaderBinary(GLsizei count, const GLuint* shaders, GLenum format, const void* binary,
                               GLsizei length) {
  static constinit gles_slot<decltype(glShaderBinary)> gles{"glShaderBinary", silent};
  // Without the function no binary format can be accepted, so the call is refused instead of
  // passing as done.
  forward_or(GL_INVALID_ENUM, gles, count, shaders, format, binary, length);
}

extern "C" void glGetShaderPrecisionFormat(GLenum shader_type, GLenum precision_type, GLint* range, GLint* precision) {
  static constinit gles_slot<decltype(glGetShaderPrecisionFormat)> gles{"glGetShaderPrecisionFormat", silent};
  forward_or(GL_INVALID_ENUM, gles, shader_type, precision_type, range, precision);
}
