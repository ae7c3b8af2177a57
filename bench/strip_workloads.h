// A game's frames: many short strips from client arrays, two texture units, blending and an alpha test; and surfaces
// drawn in several passes over locked positions.
#pragma once

#include "bench/workloads.h"

namespace tarno {

// Each strip as glBegin, glArrayElement for each of its vertices, and glEnd.
frame element_strips(int strips);
// The same strips as triangles, one glDrawElements for each group, with the arrays locked for the frame.
frame locked_strips(int strips);
// Surfaces of 4 to 60 vertices in three passes each, as a game's renderer draws its shaders: the positions set and
// locked, then for each pass the colours and both units' texture coordinates filled in place, the arrays enabled after
// the lock, and the same indices drawn.
frame locked_passes(int surfaces);

}  // namespace tarno
