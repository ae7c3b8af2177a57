/*
 * Hands a set of vertex arrays to the fixed-function client calls of GLES 1.1, or to the hooks in
 * their place. gles_arrays_on remembers what is enabled, so only differences are switched, while
 * the pointers of enabled arrays are given again on each send. Under an application program the
 * generic attributes are also written to wanted_attribs. A kept set takes the same path and is
 * then marked with its owner; the next send clears that mark, so it must be set last.
 */
#include "geometry/send_arrays.h"

#include "backend/gles_slot.h"
#include "fixedfunc/fpe/hooks.h"

namespace tarno {
namespace {

// GLES 1.1 has no client arrays for these two, so their bits are cut before anything is enabled or
// pointed.
constexpr attribute_mask gles1_attributes =
    builtin_attributes & ~attribute_bit(attribute_secondary) & ~attribute_bit(attribute_fog);

// Relies on the texture coordinates being numbered in one run that ends just before
// attribute_normal.
constexpr bool is_texcoord(int attribute) { return attribute >= attribute_texcoord0 && attribute < attribute_normal; }

constexpr GLenum array_of_attribute(int attribute) {
  switch (attribute) {
    case attribute_vertex: return GL_VERTEX_ARRAY;
    case attribute_color: return GL_COLOR_ARRAY;
    case attribute_normal: return GL_NORMAL_ARRAY;
    case attribute_secondary: return GL_SECONDARY_COLOR_ARRAY;
    case attribute_fog: return GL_FOG_COORD_ARRAY;
    default: return GL_TEXTURE_COORD_ARRAY;
  }
}

void select_client_unit(int& selected, int unit) {
  static constinit gles_slot<decltype(glClientActiveTexture)> gles{"glClientActiveTexture"};
  // `selected` is the caller's running note of the unit. With units 0 and 1 in use and 0 selected,
  // only the step to 1 and the step back make a call.
  if (std::exchange(selected, unit) != unit) gles.or_hook(fpe_client_active_texture, GL_TEXTURE0 + unit);
}

void send_enable(int attribute, bool on) {
  static constinit gles_slot<decltype(glEnableClientState)> enable{"glEnableClientState"};
  static constinit gles_slot<decltype(glDisableClientState)> disable{"glDisableClientState"};
  if (on) return enable.or_hook(fpe_enable_client_state, array_of_attribute(attribute));
  disable.or_hook(fpe_disable_client_state, array_of_attribute(attribute));
}

void send_pointer(int attribute, const client_array& array) {
  static constinit gles_slot<decltype(glVertexPointer)> vertex{"glVertexPointer"};
  static constinit gles_slot<decltype(glColorPointer)> color{"glColorPointer"};
  static constinit gles_slot<decltype(glNormalPointer)> normal{"glNormalPointer"};
  static constinit gles_slot<decltype(glTexCoordPointer)> texcoord{"glTexCoordPointer"};

  const void* data = array.address();
  switch (attribute) {
    case attribute_vertex: return vertex.or_hook(fpe_vertex_pointer, array.size, array.type, array.stride, data);
    case attribute_color: return color.or_hook(fpe_color_pointer, array.size, array.type, array.stride, data);
    case attribute_normal: return normal.or_hook(fpe_normal_pointer, array.type, array.stride, data);
    // These two go straight to their hooks; the mask in send_arrays keeps them away from a GLES
    // 1.1 backend.
    case attribute_secondary: return fpe_secondary_color_pointer(array.size, array.type, array.stride, data);
    case attribute_fog: return fpe_fog_coord_pointer(array.type, array.stride, data);
    default: return texcoord.or_hook(fpe_tex_coord_pointer, array.size, array.type, array.stride, data);
  }
}

void send_generic_attributes(const vertex_source& source) {
  context_state& state = *current_state;
  for (int index = 0; index < generic_attribute_count; ++index) {
    vertex_attrib& wanted = state.wanted_attribs[index];
    // The current value is copied even for a disabled attribute, which has no array to read from.
    wanted.current = state.current_vao->attribs[index].current;
    wanted.enabled = (source.arrays_on & attribute_bit(attribute_generic(index))) != 0;
    if (!wanted.enabled) continue;
    const client_array& array = source.arrays[attribute_generic(index)];
    wanted.array = {array.size,      array.type, array.stride,     array.normalized,
                    array.address(), nullptr,    array.gles_buffer};
  }
}

}  // namespace

void send_arrays(const vertex_source& source) {
  context_state& state = *current_state;
  state.arrays_sent_for = nullptr;
  state.attributes_fed_for = nullptr;
  const attribute_mask wanted = source.arrays_on & (on_gles1() ? gles1_attributes : builtin_attributes);
  // If vertex and color were on and vertex and normal are wanted, `changed` is color and normal:
  // color is disabled, normal is enabled and pointed, vertex is only pointed.
  const attribute_mask changed = wanted ^ std::exchange(state.gles_arrays_on, wanted);

  int unit = state.client_active_texture;
  for_each_bit(wanted | changed, [&](int attribute) {
    const bool on = (wanted & attribute_bit(attribute)) != 0;
    if (is_texcoord(attribute)) select_client_unit(unit, attribute - attribute_texcoord0);
    if ((changed & attribute_bit(attribute)) != 0) send_enable(attribute, on);
    if (on) send_pointer(attribute, source.arrays[attribute]);
  });
  // The loop may have left another unit selected; later calls count on the application's own.
  select_client_unit(unit, state.client_active_texture);

  if (state.current_program != 0) send_generic_attributes(source);
}

// Under an application program the generic attributes go at each draw.
bool kept_arrays_sent(const void* owner) {
  const context_state& state = *current_state;
  return state.arrays_sent_for == owner && state.current_program == 0;
}

void send_kept_arrays(const vertex_source& source, const void* owner) {
  send_arrays(source);
  // The hooks take addresses; these are offsets into the buffers.
  context_state& state = *current_state;
  // Must follow send_arrays, whose pointer hooks would otherwise run after the buffers are filled
  // in.
  for_each_bit(source.arrays_on & builtin_attributes, [&](int attribute) {
    state.fpe_client.arrays[attribute].gles_buffer = source.arrays[attribute].gles_buffer;
  });
  state.arrays_sent_for = owner;
}

}  // namespace tarno
