// Shader and program objects.
#pragma once

#include "basic_types.h"

namespace tarno {

struct program_object {
  GLuint name = 0;
  bool linked = false;
  std::uint32_t generic_attribs = 0;  // a bit for each location that is fed from a generic attribute
};

struct shader_state {
  bool shader_passthrough = false;  // shader text goes to GLES as it is
  GLuint current_program = 0;       // 0: fixed function
  program_object* current_program_object = nullptr;
  GLuint gles_program = 0;
  program_object* gles_program_object = nullptr;
};

}  // namespace tarno
