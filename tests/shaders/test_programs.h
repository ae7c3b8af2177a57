// Builds programs as an application does, through the public API alone.
#pragma once

#include <tarno/gl.h>

#include <initializer_list>
#include <string>

namespace tarno {

// A failed compile still returns the name, so that the caller can ask for status and log. With
// null lengths GL reads the text up to its first zero byte.
inline GLuint make_shader(GLenum type, const std::string& source) {
  const GLuint shader = glCreateShader(type);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  return shader;
}

struct attribute_binding {
  GLuint location;
  const char* name;
};

// The vertex shader is attached first, and tests index the attached list by that order. Bindings
// precede the link because they take effect at the next one.
inline GLuint make_program(const std::string& vertex, const std::string& fragment = "void main() {}",
                           std::initializer_list<attribute_binding> bindings = {}) {
  const GLuint program = glCreateProgram();
  glAttachShader(program, make_shader(GL_VERTEX_SHADER, vertex));
  glAttachShader(program, make_shader(GL_FRAGMENT_SHADER, fragment));
  for (const attribute_binding& binding : bindings) glBindAttribLocation(program, binding.location, binding.name);
  glLinkProgram(program);
  return program;
}

inline GLint program_value(GLuint program, GLenum pname) {
  // Remains if the query fails, and is neither GL_TRUE nor GL_FALSE.
  GLint value = -1;
  glGetProgramiv(program, pname, &value);
  return value;
}

inline GLint shader_value(GLuint shader, GLenum pname) {
  GLint value = -1;
  glGetShaderiv(shader, pname, &value);
  return value;
}

}  // namespace tarno
