// GL_ARB_shader_objects, where one kind of handle stands for shaders and programs alike.
#include "geometry/recording.h"

namespace tarno {
namespace {

// Handle 0 does nothing; whatever is not a program is left to the shader's entry point.
template <auto ForProgram, auto ForShader, class... Arguments>
void dispatch(GLhandleARB object, Arguments... arguments) {
  if (object == 0) return;
  // The batch goes out before the program map is read. Both entry points take the same arguments
  // after the handle, so one call expression serves either.
  flush_batch();
  (current_state->program_map.contains(object) ? ForProgram : ForShader)(object, arguments...);
}

}  // namespace
}  // namespace tarno

using namespace tarno;

extern "C" GLhandleARB glCreateShaderObjectARB(GLenum type) { return glCreateShader(type); }

extern "C" GLhandleARB glCreateProgramObjectARB() { return glCreateProgram(); }

// The position tells program from shader in this call and the next, so neither needs dispatch.
extern "C" void glAttachObjectARB(GLhandleARB program, GLhandleARB shader) { glAttachShader(program, shader); }

extern "C" void glDetachObjectARB(GLhandleARB program, GLhandleARB shader) { glDetachShader(program, shader); }

extern "C" void glUseProgramObjectARB(GLhandleARB program) { glUseProgram(program); }

extern "C" void glGetAttachedObjectsARB(GLhandleARB program, GLsizei max_count, GLsizei* count, GLhandleARB* shaders) {
  glGetAttachedShaders(program, max_count, count, shaders);
}

extern "C" GLhandleARB glGetHandleARB(GLenum pname) {
  flush_pending();
  // Any other pname goes to fail with GL_INVALID_ENUM and handle 0.
  return pname == GL_PROGRAM_OBJECT_ARB ? current_state->current_program : fail(GL_INVALID_ENUM, GLhandleARB{0});
}

extern "C" void glDeleteObjectARB(GLhandleARB object) { dispatch<glDeleteProgram, glDeleteShader>(object); }

extern "C" void glGetInfoLogARB(GLhandleARB object, GLsizei max_length, GLsizei* length, GLcharARB* log) {
  dispatch<glGetProgramInfoLog, glGetShaderInfoLog>(object, max_length, length, log);
}

extern "C" void glGetObjectParameterivARB(GLhandleARB object, GLenum pname, GLint* params) {
  dispatch<glGetProgramiv, glGetShaderiv>(object, pname, params);
  // For an unknown handle `*params` may hold nothing, so it must not be incremented below.
  const bool answered = current_state->program_map.contains(object) || current_state->shader_map.contains(object);
  // The log's length comes out one greater than the chosen entry point reports: 20 becomes 21.
  if (answered && pname == GL_INFO_LOG_LENGTH) ++*params;
}

extern "C" void glGetObjectParameterfvARB(GLhandleARB object, GLenum pname, GLfloat* params) {
  // Returns here so that handle 0 leaves `*params` alone; otherwise the 0 in `value` would be
  // written to it.
  if (object == 0) return;
  GLint value = 0;
  dispatch<glGetProgramiv, glGetShaderiv>(object, pname, &value);
  *params = static_cast<GLfloat>(value);
}
