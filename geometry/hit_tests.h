// Whether a primitive in clip space reaches into the view, -w to w in x and y. Depth plays no part.
#pragma once

#include "basic_types.h"

namespace tarno {

// A point on the border misses; a segment or a triangle that touches it hits.
bool select_point_in_view(const vec4& p);
bool select_segment_in_view(const vec4& a, const vec4& b);
bool select_triangle_in_view(const vec4& a, const vec4& b, const vec4& c);

}  // namespace tarno
