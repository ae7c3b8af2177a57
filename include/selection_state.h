// The render mode, the name stack and the hits of selection.
#pragma once

#include "basic_types.h"

namespace tarno {

inline constexpr int name_stack_capacity = 1024;

struct selection_state {
  GLenum render_mode = GL_RENDER;
  int name_stack_depth = 0;
  GLuint* select_buffer = nullptr;
};

}  // namespace tarno
