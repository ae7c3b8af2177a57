// Line stipple, drawn as a texture that runs along each segment.
#pragma once

#include <span>

#include "basic_types.h"

namespace tarno {

// The texture coordinates of vertices that are drawn as separate segments.
void line_stipple_texcoords(std::span<const vec4> vertices, std::span<vec4> texcoords);

// Around a stippled draw, with recording paused: the first sets up unit 0 and blending, the second puts all back.
void line_stipple_begin();
void line_stipple_end();

}  // namespace tarno
