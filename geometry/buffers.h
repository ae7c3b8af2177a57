#pragma once

#include "vertex_state.h"

namespace tarno {

// To be called by whoever writes into a buffer: drops every conversion cache that was made from its data.
void buffer_data_changes(buffer_object& buffer);

inline void vao_cache_release(vertex_array_object& vao) { vao.cache.store.reset(); }

}  // namespace tarno
