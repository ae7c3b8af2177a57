// The shaders that carry out the fixed-function state of a key, as desktop GLSL that is still to be converted.
#pragma once

#include <string>

#include "fpe_key.h"

namespace tarno {

std::string fpe_vertex_shader(const fpe_key& key);
std::string fpe_fragment_shader(const fpe_key& key);

}  // namespace tarno
