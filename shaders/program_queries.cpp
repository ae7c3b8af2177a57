/*
 * Answers an application's questions about programs: status values, logs, attached shaders, active
 * variables and locations. Every entry point starts with find_program, which carries out pending
 * calls first and has already recorded the outcome when it returns null. The names, types, sizes
 * and locations of variables come from the maps that linking filled, where the layer's own
 * uniforms have no entry. Other values come from the record, from GLES if it has the function, or
 * else from fixed answers and a status text.
 */
#include <charconv>

#include "backend/gles_slot.h"
#include "shaders/objects.h"

namespace tarno {
namespace {

std::string_view program_status_text(const program_object& program) {
  if (!program.linked) return "Program not linked";
  return program.validated ? "Program validated, but no shader support" : "Program linked, but no shader support";
}

GLint longest_uniform_name(const program_object& program) {
  std::size_t longest = 0;
  // Later elements of an array have entries of their own: an array tint of 12 goes up to tint[11],
  // which is 8 characters and the terminator, so 9. Without uniforms the answer is 0.
  for (const auto& [location, entry] : program.uniform_map) longest = std::max(longest, entry.name.size() + 1);
  return static_cast<GLint>(longest);
}

// An empty answer means that the record can't tell and the caller has to look further. The uniform
// count has to come from here, because GLES also counts the layer's own uniforms, which
// add_uniform keeps back.
std::optional<GLint> answer_from_record(const program_object& program, GLenum pname) {
  switch (pname) {
    case GL_LINK_STATUS: return program.linked;
    case GL_VALIDATE_STATUS: return program.validate_status;
    case GL_ATTACHED_SHADERS: return static_cast<GLint>(program.attached.size());
    case GL_ACTIVE_UNIFORMS: return static_cast<GLint>(program.active_uniform_count);
    case GL_ACTIVE_UNIFORM_MAX_LENGTH: return longest_uniform_name(program);
    // Deleting the current program marks only the record and doesn't reach GLES, which would still
    // report the program as not deleted.
    case GL_DELETE_STATUS: return program.delete_pending ? std::optional{GL_TRUE} : std::nullopt;
    default: return std::nullopt;
  }
}

std::optional<GLint> answer_without_gles(const program_object& program, GLenum pname) {
  switch (pname) {
    case GL_INFO_LOG_LENGTH: return static_cast<GLint>(program_status_text(program).size());
    case GL_DELETE_STATUS:
    case GL_ACTIVE_ATTRIBUTES:
    case GL_ACTIVE_ATTRIBUTE_MAX_LENGTH: return 0;
    default: return std::nullopt;
  }
}

// An array is described by its element 0, which has the largest size.
template <class Entry>
void describe_active(const int_map<Entry>& entries, GLuint index, GLsizei buffer_size, GLsizei* length, GLint* size,
                     GLenum* type, GLchar* name) {
  const Entry* first = nullptr;
  for (const auto& [location, entry] : entries) {
    // The elements of an array share one active index, and their sizes count down: an array of 3
    // has 3, 2 and 1. Taking the largest finds the entry with the bare name, whatever the order of
    // the map.
    if (entry.active_index == index && (first == nullptr || entry.size > first->size)) first = &entry;
  }
  if (first == nullptr) return set_error(GL_INVALID_VALUE);

  if (type != nullptr) *type = first->type;
  if (size != nullptr) *size = first->size;
  if (length != nullptr) *length = 0;  // the characters written, which a caller may copy
  // copy_text takes one off the size for the terminator, so a size of 0 must not reach it: the
  // unsigned result would wrap to a huge count.
  if (buffer_size > 0 && name != nullptr) copy_text(first->name, buffer_size, length, name);
  set_error(GL_NO_ERROR);
}

template <class Entry>
const Entry* entry_named(const int_map<Entry>& entries, std::string_view name) {
  // This prefix belongs to the built-ins of GLSL, so the application gets no location for them
  // even if an entry has the name.
  if (name.starts_with("gl_")) return nullptr;
  for (const auto& [location, entry] : entries) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

// An element is named by a decimal index and nothing else.
GLint uniform_location(const program_object& program, std::string_view name) {
  unsigned element = 0;
  // With 4 elements of lights from location 5 on, lights[2] becomes element 2 of lights and gives
  // 7. A name such as lights[2].color doesn't end in a bracket, and is looked up whole.
  if (const std::size_t bracket = name.rfind('['); name.ends_with(']') && bracket != std::string_view::npos) {
    const char* const index_end = name.data() + name.size() - 1;
    const auto parsed = std::from_chars(name.data() + bracket + 1, index_end, element);
    // Empty brackets, a sign, a blank or a number too big for unsigned don't parse, and [1x] stops
    // short of the end.
    if (parsed.ec != std::errc{} || parsed.ptr != index_end) return -1;
    name = name.substr(0, bracket);
  }
  const uniform_entry* entry = entry_named(program.uniform_map, name);
  // The bare name belongs to element 0, whose size is that of the whole array: of 4 elements, 3 is
  // the last one accepted. A single uniform has size 1, so color[0] is found too.
  if (entry == nullptr || element >= static_cast<unsigned>(entry->size)) return -1;
  return entry->gles_location + static_cast<GLint>(element);
}

}  // namespace
}  // namespace tarno

using namespace tarno;

extern "C" void glGetProgramiv(GLuint name, GLenum pname, GLint* params) {
  const program_object* program = find_program(name);
  if (program == nullptr) return;

  static constinit gles_slot<decltype(glGetProgramiv)> gles{"glGetProgramiv", silent};
  std::optional<GLint> answer = answer_from_record(*program, pname);
  // The record goes first, as its values may differ from those of GLES. The fixed answers serve
  // only when the function is absent.
  if (!answer && gles) return forward_to(gles, name, pname, params);
  if (!answer) answer = answer_without_gles(*program, pname);
  if (!answer) return set_error(GL_INVALID_ENUM);
  *params = *answer;
  set_error(GL_NO_ERROR);
}

extern "C" void glGetProgramInfoLog(GLuint name, GLsizei buffer_size, GLsizei* length, GLchar* log) {
  const program_object* program = find_program(name);
  if (program == nullptr) return;
  if (buffer_size < 0) return set_error(GL_INVALID_VALUE);
  set_error(GL_NO_ERROR);
  if (buffer_size == 0) return;

  static constinit gles_slot<decltype(glGetProgramInfoLog)> gles{"glGetProgramInfoLog", silent};
  if (gles) return forward_to(gles, name, buffer_size, length, log);
  copy_text(program_status_text(*program), buffer_size, length, log);
}

extern "C" void glGetAttachedShaders(GLuint name, GLsizei max_count, GLsizei* count, GLuint* shaders) {
  const program_object* program = find_program(name);
  if (program == nullptr) return;
  if (max_count < 0) return set_error(GL_INVALID_VALUE);

  // With 3 shaders attached and room for 2, the first 2 in order of attachment are given, and the
  // count is 2.
  const GLsizei answered = std::min(max_count, static_cast<GLsizei>(program->attached.size()));
  if (count != nullptr) *count = answered;
  if (shaders != nullptr) std::copy_n(program->attached.begin(), answered, shaders);
  set_error(GL_NO_ERROR);
}

extern "C" void glGetActiveUniform(GLuint program_name, GLuint index, GLsizei buffer_size, GLsizei* length, GLint* size,
                                   GLenum* type, GLchar* name) {
  const program_object* program = find_program(program_name);
  if (program == nullptr) return;
  if (!program->linked) return set_error(GL_INVALID_OPERATION);
  describe_active(program->uniform_map, index, buffer_size, length, size, type, name);
}

extern "C" void glGetActiveAttrib(GLuint program_name, GLuint index, GLsizei buffer_size, GLsizei* length, GLint* size,
                                  GLenum* type, GLchar* name) {
  const program_object* program = find_program(program_name);
  if (program != nullptr) describe_active(program->attrib_map, index, buffer_size, length, size, type, name);
}

extern "C" GLint glGetAttribLocation(GLuint program_name, const GLchar* name) {
  const program_object* program = find_program(program_name);
  if (program == nullptr) return -1;
  if (!program->linked) return fail(GL_INVALID_OPERATION, -1);
  set_error(GL_NO_ERROR);
  const attrib_entry* entry = entry_named(program->attrib_map, name);
  return entry != nullptr ? entry->location : -1;
}

extern "C" GLint glGetUniformLocation(GLuint program_name, const GLchar* name) {
  const program_object* program = find_program(program_name);
  if (program == nullptr) return -1;
  // Set ahead of the lookup, since a name that isn't found is answered with -1 and is no error.
  set_error(GL_NO_ERROR);
  return uniform_location(*program, name);
}
