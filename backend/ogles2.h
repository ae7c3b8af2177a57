// The GLES backend: ogles2.library, and its functions by name.
#pragma once

#include "backend/gles_slot.h"

namespace tarno {

// The library's base once the backend has opened; it outlasts ogles2_close. While it is null nothing is looked up.
inline constinit void* backend_handle = nullptr;

// Opens the library and its interface, and says how that went. `*handle_out` is written only on success.
void ogles2_open(void** handle_out);

// Forwarders that were handed out stay callable afterwards: they do nothing, and answer zero.
void ogles2_close();

// The forwarder of a GLES 2.0 function. Null for any other name, and while the backend is closed.
gles_function ogles2_lookup(const char* name);

inline void backend_open() { ogles2_open(&backend_handle); }

}  // namespace tarno
