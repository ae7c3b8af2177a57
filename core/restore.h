// For putting saved state back through the entry points. Recording must be paused.
#pragma once

#include "switch_state.h"

namespace tarno {

inline void set_enabled(GLenum cap, bool enabled) { enabled ? glEnable(cap) : glDisable(cap); }

inline void set_blend_factors(const color_buffer_state& saved) {
  if (!saved.blend_set_separately) return glBlendFunc(saved.blend_src_rgb, saved.blend_dst_rgb);
  glBlendFuncSeparate(saved.blend_src_rgb, saved.blend_dst_rgb, saved.blend_src_alpha, saved.blend_dst_alpha);
}

}  // namespace tarno
