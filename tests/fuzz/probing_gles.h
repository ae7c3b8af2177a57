// The fuzzers' ogles2.library. It draws nothing, but reads and writes the memory that a driver would, so that
// AddressSanitizer sees a pointer or a size that the layer should not have passed on.
#pragma once

namespace tarno {

// Forgets every object and all state.
void reset_probing_gles();

}  // namespace tarno
