#pragma once

#include "vertex_state.h"

namespace tarno {

// Makes these the only arrays that the next draw reads. They go to GLES 1.1 or to the hooks; the application's own
// client state is not touched.
void send_arrays(const vertex_source& source);

}  // namespace tarno
