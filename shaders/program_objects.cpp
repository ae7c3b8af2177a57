// The life of a program: making it, attaching shaders, making it current and deleting it.
#include "backend/gles_slot.h"
#include "geometry/recording.h"
#include "hardware_caps.h"
#include "shaders/objects.h"

namespace tarno {
namespace {

constinit gles_slot<decltype(glDeleteProgram)> gles_delete_program{"glDeleteProgram", silent};

void program_object_free(program_object& program) {
  const GLuint name = program.name;
  // GLES keeps a program that it uses, and then hands the name out again, which must not look current.
  if (current_state->gles_program == name) switch_gles_program(0, nullptr);
  gles_delete_program(name);
  for (const GLuint shader : program.attached) release_shader(shader);
  current_state->program_map.erase(name);
}

void make_current(program_object* program) {
  current_state->current_program = program != nullptr ? program->name : 0;
  program_object* previous = std::exchange(current_state->current_program_object, program);
  if (previous != nullptr && previous != program && previous->delete_pending) program_object_free(*previous);
}

}  // namespace

program_object* find_program(GLuint name) {
  flush_pending();
  return find_object(current_state->program_map, current_state->shader_map, name);
}

void switch_gles_program(GLuint name, program_object* record) {
  static constinit gles_slot<decltype(glUseProgram)> gles{"glUseProgram", silent};
  current_state->gles_program = name;
  current_state->gles_program_object = record;
  gles(name);
}

}  // namespace tarno

using namespace tarno;

extern "C" GLuint glCreateProgram() {
  flush_pending();
  static constinit gles_slot<decltype(glCreateProgram)> gles{"glCreateProgram", silent};
  static constinit GLuint counter = 0;
  const GLuint name = create_name(counter, gles);
  if (name == 0) return 0;

  program_object& program = current_state->program_map[name];
  static_cast<link_results&>(program) = {};
  program.name = name;
  return name;
}

extern "C" void glDeleteProgram(GLuint name) {
  if (name == 0) return set_error(GL_NO_ERROR);
  program_object* program = find_program(name);
  if (program == nullptr) return;
  if (program->generated) return set_error(GL_INVALID_OPERATION);

  // GLES may be using another program, and so can't be left to keep the current one alive.
  program->delete_pending = true;
  if (program == current_state->current_program_object) return set_error(GL_NO_ERROR);
  program_object_free(*program);
  if (!gles_delete_program) return set_error(GL_NO_ERROR);
  hand_error_to_gles();
}

extern "C" GLboolean glIsProgram(GLuint name) {
  const bool found = find_program(name) != nullptr;
  set_error(GL_NO_ERROR);
  return found;
}

extern "C" void glAttachShader(GLuint program_name, GLuint shader_name) {
  program_object* program = find_program(program_name);
  shader_object* shader = program != nullptr ? find_shader(shader_name) : nullptr;
  if (shader == nullptr) return;
  program->attached.push_back(shader_name);
  ++shader->attach_count;

  static constinit gles_slot<decltype(glAttachShader)> gles{"glAttachShader", silent};
  forward_or(GL_NO_ERROR, gles, program_name, shader_name);
}

extern "C" void glDetachShader(GLuint program_name, GLuint shader_name) {
  program_object* program = find_program(program_name);
  if (program == nullptr || find_shader(shader_name) == nullptr) return;
  const auto place = std::find(program->attached.begin(), program->attached.end(), shader_name);
  if (place == program->attached.end()) return set_error(GL_INVALID_VALUE);
  program->attached.erase(place);

  static constinit gles_slot<decltype(glDetachShader)> gles{"glDetachShader", silent};
  forward_or(GL_NO_ERROR, gles, program_name, shader_name);
  release_shader(shader_name);
}

// The binding waits in GLES for the next link: until then the attributes stay where they are. GLES may have more
// attributes than the layer reports, and those beyond are refused as every generic attribute entry point refuses them.
extern "C" void glBindAttribLocation(GLuint program, GLuint index, const GLchar* name) {
  if (find_program(program) == nullptr) return;
  if (index >= static_cast<GLuint>(hardware_caps.max_vertex_attribs)) return set_error(GL_INVALID_VALUE);
  static constinit gles_slot<decltype(glBindAttribLocation)> gles{"glBindAttribLocation", silent};
  forward_or(GL_NO_ERROR, gles, program, index, name);
}

extern "C" void glUseProgram(GLuint name) {
  if (record_or_flush<glUseProgram>(name)) return;
  if (name == 0) return make_current(nullptr);
  program_object* program = find_object(current_state->program_map, current_state->shader_map, name);
  if (program == nullptr) return;
  make_current(program);
  set_error(GL_NO_ERROR);
}
