// What glPushAttrib and glPushClientAttrib save.
#pragma once

#include <vector>

#include "pixel_state.h"
#include "vertex_state.h"

namespace tarno {

struct client_attrib_entry {
  GLbitfield mask = 0;
  pixel_store pack{};
  pixel_store unpack{};
  int client_active_texture = 0;
  client_arrays client{};  // glDeleteBuffers clears the arrays that lie in a deleted buffer
};

struct attrib_stack_state {
  std::vector<client_attrib_entry> client_attrib_stack{};
};

}  // namespace tarno
