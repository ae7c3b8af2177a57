// What the emulation of the fixed-function pipeline keeps between draws.
#pragma once

#include <optional>

#include "fpe_cache.h"
#include "fpe_key.h"
#include "vertex_state.h"

namespace tarno {

struct program_object;

// The cosine of a light's cutoff, kept until a draw meets another cutoff.
struct spot_cosine {
  float cutoff = 180;
  float cosine = -1;
};

struct emulation_state {
  std::optional<tarno::fpe_key> fpe_key{};  // none on GLES 1.1
  fpe_cache_node fpe_cache_root{};
  fpe_program* current_fpe_program = nullptr;
  int fpe_texture_units_changed = 0;  // the key's texture bits are out of date for the units below this

  // The arrays of the draw at hand. Their pointers are addresses, unless they lie in a GLES buffer.
  client_arrays fpe_client{};
  int fpe_client_unit = 0;
  std::array<vertex_attrib, generic_attribute_count> wanted_attribs{};  // kept up only under an application's program

  std::array<vertex_attrib, vertex_attrib_capacity> gles_attribs{};  // as GLES last got them
  std::uint32_t gles_attribs_on = 0;                                 // a bit for each of them that is enabled
  GLuint gles_array_buffer = 0;                                      // the buffers bound on GLES
  GLuint gles_element_buffer = 0;
  const void* arrays_sent_for = nullptr;  // the arrays of the hooks are this kept geometry's or locked copy's, as yet
  const program_object* attributes_fed_for = nullptr;  // GLES has those arrays for this program, and nothing else

  std::array<spot_cosine, light_capacity> spot_cosines{};
};

}  // namespace tarno
