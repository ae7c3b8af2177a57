// Blending. Nothing is validated here: GLES does that.
#include <cstdio>

#include "backend/gles_slot.h"
#include "geometry/recording.h"

namespace tarno {
namespace {

struct blend_factors {
  GLenum src_rgb;
  GLenum dst_rgb;
  GLenum src_alpha;
  GLenum dst_alpha;

  bool operator==(const blend_factors&) const = default;
};

blend_factors stored_factors() {
  const context_state& state = *current_state;
  return {state.blend_src_rgb, state.blend_dst_rgb, state.blend_src_alpha, state.blend_dst_alpha};
}

void store_factors(const blend_factors& factors, bool separately) {
  context_state& state = *current_state;
  state.blend_src_rgb = factors.src_rgb;
  state.blend_dst_rgb = factors.dst_rgb;
  state.blend_src_alpha = factors.src_alpha;
  state.blend_dst_alpha = factors.dst_alpha;
  state.blend_set_separately = separately;
}

// On a device without a constant colour, it counts as opaque white.
GLenum supported_factor(GLenum factor) {
  if (hardware_caps.blend_color) return factor;
  switch (factor) {
    case GL_CONSTANT_COLOR:
    case GL_CONSTANT_ALPHA: return GL_ONE;
    case GL_ONE_MINUS_CONSTANT_COLOR:
    case GL_ONE_MINUS_CONSTANT_ALPHA: return GL_ZERO;
    default: return factor;
  }
}

// Whether the colour factors may serve for alpha too: they are the same, or one of the common near misses.
bool one_pair_will_do(const blend_factors& factors) {
  return (factors.src_rgb == factors.src_alpha && factors.dst_rgb == factors.dst_alpha) ||
         factors == blend_factors{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA} ||
         factors == blend_factors{GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE} ||
         factors == blend_factors{GL_ZERO, GL_SRC_COLOR, GL_ZERO, GL_ONE};
}

}  // namespace
}  // namespace tarno

using namespace tarno;

extern "C" void glBlendFunc(GLenum sfactor, GLenum dfactor) {
  if (record_or_flush<glBlendFunc>(sfactor, dfactor)) return;
  const blend_factors factors{sfactor, dfactor, sfactor, dfactor};
  if (factors == stored_factors()) return;
  store_factors(factors, false);

  sfactor = supported_factor(sfactor);
  dfactor = supported_factor(dfactor);
  if (configuration.blend_hack && sfactor == GL_SRC_ALPHA && dfactor == GL_ONE) sfactor = GL_ONE;
  static constinit gles_slot<decltype(glBlendFunc)> gles{"glBlendFunc"};
  forward_to(gles, sfactor, dfactor);
}

extern "C" void glBlendFuncSeparate(GLenum src_rgb, GLenum dst_rgb, GLenum src_alpha, GLenum dst_alpha) {
  if (record_or_flush<glBlendFuncSeparate>(src_rgb, dst_rgb, src_alpha, dst_alpha)) return;
  const blend_factors factors{src_rgb, dst_rgb, src_alpha, dst_alpha};
  if (factors == stored_factors()) return;

  static constinit gles_slot<decltype(glBlendFuncSeparate)> gles{"glBlendFuncSeparate", silent};
  if (gles) {
    gles(src_rgb, dst_rgb, src_alpha, dst_alpha);
  } else if (one_pair_will_do(factors)) {
    glBlendFunc(src_rgb, dst_rgb);
  }
  store_factors(factors, true);
}

extern "C" void glBlendEquation(GLenum mode) {
  if (record_or_flush<glBlendEquation>(mode)) return;
  static constinit gles_slot<decltype(glBlendEquation)> gles{"glBlendEquation", silent};
  forward_to(gles, mode);
}

extern "C" void glBlendEquationSeparate(GLenum mode_rgb, GLenum mode_alpha) {
  if (record_or_flush<glBlendEquationSeparate>(mode_rgb, mode_alpha)) return;
  static constinit gles_slot<decltype(glBlendEquationSeparate)> gles{"glBlendEquationSeparate", silent};
  gles(mode_rgb, mode_alpha);
}

extern "C" void glBlendColor(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) {
  if (record_or_flush<glBlendColor>(red, green, blue, alpha)) return;
  static constinit gles_slot<decltype(glBlendColor)> gles{"glBlendColor", silent};
  if (gles) return gles(red, green, blue, alpha);

  static constinit bool reported = false;
  if (!std::exchange(reported, true)) std::printf("stub glBlendColor(%f, %f, %f, %f)\n", red, green, blue, alpha);
}
