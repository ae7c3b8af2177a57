// Finding textures, and bringing their bindings to GLES, which happens only when something needs them there.
#pragma once

#include <optional>

#include "context_state.h"

namespace tarno {

texture_slot slot_of_target(GLenum target);

// The texture of this name, created on first use.
texture_object& texture_get(GLenum target, GLuint name);

// The slot that texturing of the unit uses: of the enabled ones, the highest ranking whose texture has an image.
std::optional<texture_slot> fpe_texture_target(int unit);

// The unit must be bound again, and its bits of the key found again, before the next draw.
inline void mark_texture_unit(int unit) {
  context_state& state = *current_state;
  state.texture_units_dirty = std::max(state.texture_units_dirty, unit + 1);
  state.fpe_texture_units_changed = std::max(state.fpe_texture_units_changed, unit + 1);
}

// Binds the unit's texture of this target in GLES, where the unit is the active one.
void realize_bound_texture(int unit, GLenum target);

void realize_textures_for_draw();

}  // namespace tarno
