// A game's frame of many short strips from client arrays, two texture units, blending and an alpha test.
#pragma once

#include "bench/workloads.h"

namespace tarno {

// Each strip as glBegin, glArrayElement for each of its vertices, and glEnd.
frame element_strips(int strips);
// The same strips as triangles, one glDrawElements for each group, with the arrays locked for the frame.
frame locked_strips(int strips);

}  // namespace tarno
