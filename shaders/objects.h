// What the entry points of shaders, programs and uniforms have in common.
#pragma once

#include <string_view>

#include "context_state.h"

namespace tarno {

// Null when the call has nothing more to do, with its outcome recorded: a name of the other kind is
// GL_INVALID_OPERATION, any other unknown name (0 too) GL_INVALID_VALUE. Recorded calls that bear on the object are
// carried out first.
shader_object* find_shader(GLuint name);
program_object* find_program(GLuint name);

// A program lets go of a shader, which goes if it was waiting for that.
void release_shader(GLuint name);

// Only converted shaders have needs: the others add nothing, satisfy nothing and are never converted again.
// Declaring more than is needed won't do: a back colour left over from another program would be read but not written.
void merge_shader_needs(const shader_object& shader, shader_needs& merged);
bool shader_needs_satisfied(const shader_object& shader, const shader_needs& merged);
void reconvert_shader(shader_object& shader, const shader_needs& merged);

// glLinkProgram without its glGetError, which would use up an error that is waiting for the application.
void link_program_quietly(program_object& program);

// Makes GLES use a program. One that was made in GLES directly has no record.
void switch_gles_program(GLuint name, program_object* record);

inline void use_gles_program(program_object& program) {
  if (current_state->gles_program != program.name) switch_gles_program(program.name, &program);
}

// Answers a text as the queries do: cut to the buffer, which has room for the terminator at least.
inline void copy_text(std::string_view text, GLsizei buffer_size, GLsizei* length, GLchar* buffer) {
  const std::size_t copied = text.copy(buffer, static_cast<std::size_t>(buffer_size) - 1);
  buffer[copied] = '\0';
  if (length != nullptr) *length = static_cast<GLsizei>(copied);
}

// Calls GLES and leaves the outcome to it; without the function the outcome is `otherwise`.
template <class Slot, class... Arguments>
void forward_or(GLenum otherwise, Slot& gles, Arguments... arguments) {
  if (!gles) return set_error(otherwise);
  forward_to(gles, arguments...);
}

// The record of a name in one of the two maps, by the rule of find_shader.
template <class Object, class Other>
Object* find_object(int_map<Object>& map, const int_map<Other>& other_kind, GLuint name) {
  if (const auto found = map.find(name); found != map.end()) return &found->second;
  return fail(other_kind.contains(name) ? GL_INVALID_OPERATION : GL_INVALID_VALUE, nullptr);
}

// The name of a new object: from GLES, where 0 is a failure, or else from the counter.
template <class Slot, class... Arguments>
GLuint create_name(GLuint& counter, Slot& gles, Arguments... arguments) {
  if (!gles) {
    set_error(GL_NO_ERROR);
    return ++counter;
  }
  const GLuint name = gles(arguments...);
  if (name == 0) hand_error_to_gles();
  return name;
}

}  // namespace tarno
