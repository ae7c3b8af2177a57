// The geometry of display lists in GLES buffers, so that calling a list sends no vertices and builds no indices.
#pragma once

#include "context_state.h"

namespace tarno {

// Hands the block's geometry to GLES, to be drawn from there: once it is finished and will not change.
void draw_list_settle(draw_list& block);

// Moves the geometry out of chunks that lists have left less than half full, so that GLES holds at most about twice
// what the lists that live need.
void draw_list_compact();

// Draws a settled block, or answers false where the state of the moment needs the usual road, which reads vertices on
// the CPU or draws something other than the block's primitive.
bool draw_settled(const gles_mesh& mesh);

}  // namespace tarno
