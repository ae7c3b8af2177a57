// Knows the layer's own uniforms and attributes by name, and notes where a linked program has them.
#pragma once

#include <string_view>

#include "builtin_locations.h"

namespace tarno {

inline void builtin_reset_locations(builtin_locations& builtins) { builtins = {}; }

// False, with nothing noted, for a name that is not a built-in. An array is offered element by element.
bool builtin_check_attrib(builtin_locations& builtins, std::string_view name, GLint location);
bool builtin_check_uniform(builtin_locations& builtins, std::string_view name, builtin_uniform uniform);

}  // namespace tarno
