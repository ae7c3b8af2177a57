// The two attribute stacks. Display lists and batches record the server's calls, and never the client's.
#include "core/attrib_groups.h"
#include "geometry/recording.h"

namespace tarno {
namespace {

void pop_server_entry() {
  const recording_pause pause;
  flush_drawing();  // now, rather than from a setter with half of the state restored
  std::vector<server_attrib_entry>& stack = current_state->server_attrib_stack;
  restore_attrib_groups(stack.back());
  stack.pop_back();
}

// GLES knows only the alignments.
void restore_pixel_store(const client_attrib_entry& entry) {
  glPixelStorei(GL_PACK_ALIGNMENT, entry.pack.alignment);
  glPixelStorei(GL_UNPACK_ALIGNMENT, entry.unpack.alignment);
  current_state->pack = entry.pack;
  current_state->unpack = entry.unpack;
}

// The arrays and their enables reach GLES only with a draw, so that assigning them is enough.
void restore_arrays(const client_attrib_entry& entry) {
  current_state->current_vao->client = entry.client;
  // The lock may be another one, and its copy is made again.
  current_state->locked_arrays = entry.locked_arrays;
  current_state->locked_elements.held = 0;
  ++current_state->array_changes;
  if (entry.client_active_texture == current_state->client_active_texture) return;
  glClientActiveTexture(GL_TEXTURE0 + entry.client_active_texture);
}

}  // namespace
}  // namespace tarno

using namespace tarno;

extern "C" void glPushAttrib(GLbitfield mask) {
  if (recorded_state* block = list_or_flush(stage_push_attrib)) {
    block->push_attrib_mask = mask;
  } else {
    const recording_pause pause;
    server_attrib_entry& entry = current_state->server_attrib_stack.emplace_back();
    entry.mask = mask;
    save_attrib_groups(entry);
  }
  set_error(GL_NO_ERROR);
}

extern "C" void glPopAttrib() {
  if (list_or_flush(stage_pop_attrib) != nullptr) return set_error(GL_NO_ERROR);
  if (current_state->server_attrib_stack.empty()) return set_error(GL_STACK_UNDERFLOW);
  const int batch = configuration.batch;
  pop_server_entry();
  if (configuration.batch != batch) batch_update();  // the restored hint had to wait for the end of the pause
  set_error(GL_NO_ERROR);
}

extern "C" void glPushClientAttrib(GLbitfield mask) {
  flush_pending();
  context_state& state = *current_state;
  state.client_attrib_stack.push_back(
      {mask, state.pack, state.unpack, state.client_active_texture, state.current_vao->client, state.locked_arrays});
  set_error(GL_NO_ERROR);
}

extern "C" void glPopClientAttrib() {
  flush_pending();
  std::vector<client_attrib_entry>& stack = current_state->client_attrib_stack;
  if (stack.empty()) return set_error(GL_STACK_UNDERFLOW);

  const recording_pause pause;
  const client_attrib_entry& entry = stack.back();
  if (entry.mask & GL_CLIENT_PIXEL_STORE_BIT) restore_pixel_store(entry);
  if (entry.mask & GL_CLIENT_VERTEX_ARRAY_BIT) restore_arrays(entry);
  stack.pop_back();
  set_error(GL_NO_ERROR);
}
