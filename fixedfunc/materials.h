// What other topics need of the materials.
#pragma once

#include "context_state.h"

namespace tarno {

// While GL_COLOR_MATERIAL is on: the current colour has become this, in the order of the application's calls.
void material_follow_color(const vec4& color);

}  // namespace tarno
