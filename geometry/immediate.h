// What the rest of the geometry code needs of immediate mode.
#pragma once

#include "context_state.h"

namespace tarno {

// Sets a current attribute in the context itself, whatever is being recorded.
void set_current_attribute(int attribute, const vec4& value);

// As the attribute's own entry point does; attribute_vertex adds a vertex.
void give_attribute(int attribute, const vec4& value);

// Ends the open primitive and leaves its block active.
void end_primitive();

}  // namespace tarno
