// The attribute groups. Restoring goes through the entry points, so that the key and GLES follow.
// Recording must be paused, and the error state is the caller's business.
#pragma once

#include "attrib_stack_state.h"

namespace tarno {

// Each acts on the groups in the entry's mask.
void save_attrib_groups(server_attrib_entry& entry);
void restore_attrib_groups(const server_attrib_entry& entry);

// The groups that are long enough for a file of their own.
void save_enables(server_attrib_entry& entry);
void restore_enables(const server_attrib_entry& entry);
void restore_lighting(const server_attrib_entry& entry);
void save_textures(server_attrib_entry& entry);
void restore_textures(const server_attrib_entry& entry);

}  // namespace tarno
