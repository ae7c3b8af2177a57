// Uniform uploads through a program's value cache. GLES must be using the program.
//
// The workers check the type and the count, record the outcome, and drop values that GLES already has; only the 4x4
// worker sends whatever it is given. Matrices are transposed here, since GLES won't do it.
#pragma once

#include "shader_state.h"

namespace tarno {

void uniform_fv_worker(program_object& program, GLint location, int components, GLsizei count, const GLfloat* values);
void uniform_iv_worker(program_object& program, GLint location, int components, GLsizei count, const GLint* values);
void uniform_matrix2fv_worker(program_object& program, GLint location, GLsizei count, bool transpose,
                              const GLfloat* values);
void uniform_matrix3fv_worker(program_object& program, GLint location, GLsizei count, bool transpose,
                              const GLfloat* values);
void uniform_matrix4fv_worker(program_object& program, GLint location, GLsizei count, bool transpose,
                              const GLfloat* values);

}  // namespace tarno
