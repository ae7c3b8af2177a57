#pragma once

#include "vertex_state.h"

namespace tarno {

// Makes these the only arrays that the next draw reads. They go to GLES 1.1 or to the hooks; the application's own
// client state is not touched.
void send_arrays(const vertex_source& source);

// Arrays that lie in buffers of GLES and stay as they are while `owner` lives: a kept list's chunk, the locked copy.
// They go to GLES once; the draws after it need not give them again while nothing else has been sent.
bool kept_arrays_sent(const void* owner);
void send_kept_arrays(const vertex_source& source, const void* owner);

}  // namespace tarno
