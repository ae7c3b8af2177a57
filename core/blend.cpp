// Blending. The factors and equations are checked here, since the stored factors are answered by the layer.
#include <cstdio>

#include "backend/gles_slot.h"
#include "geometry/recording.h"

namespace tarno {
namespace {

// The four factors as the application gave them, before any replacement for the device. Compared
// as a whole, to find calls that change nothing.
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

// `separately` records which of the two entry points set the factors, even if colour and alpha
// have the same pair.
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
  // With white the constant is 1 and its complement 1 - 1 = 0, hence GL_ONE and GL_ZERO below.
  if (hardware_caps.blend_color) return factor;
  switch (factor) {
    case GL_CONSTANT_COLOR:
    case GL_CONSTANT_ALPHA: return GL_ONE;
    case GL_ONE_MINUS_CONSTANT_COLOR:
    case GL_ONE_MINUS_CONSTANT_ALPHA: return GL_ZERO;
    default: return factor;
  }
}

// The factors accepted on either side. GL_SRC_ALPHA_SATURATE is missing because it is accepted for
// the source alone; is_source_factor adds it.
bool is_factor(GLenum factor) {
  switch (factor) {
    case GL_ZERO:
    case GL_ONE:
    case GL_SRC_COLOR:
    case GL_ONE_MINUS_SRC_COLOR:
    case GL_DST_COLOR:
    case GL_ONE_MINUS_DST_COLOR:
    case GL_SRC_ALPHA:
    case GL_ONE_MINUS_SRC_ALPHA:
    case GL_DST_ALPHA:
    case GL_ONE_MINUS_DST_ALPHA:
    case GL_CONSTANT_COLOR:
    case GL_ONE_MINUS_CONSTANT_COLOR:
    case GL_CONSTANT_ALPHA:
    case GL_ONE_MINUS_CONSTANT_ALPHA: return true;
    default: return false;
  }
}

bool is_source_factor(GLenum factor) { return factor == GL_SRC_ALPHA_SATURATE || is_factor(factor); }

bool are_factors(const blend_factors& factors) {
  return is_source_factor(factors.src_rgb) && is_factor(factors.dst_rgb) && is_source_factor(factors.src_alpha) &&
         is_factor(factors.dst_alpha);
}

bool is_equation(GLenum mode) {
  switch (mode) {
    case GL_FUNC_ADD:
    case GL_FUNC_SUBTRACT:
    case GL_FUNC_REVERSE_SUBTRACT:
    case GL_MIN:
    case GL_MAX: return true;
    default: return false;
  }
}

// Whether the colour factors may serve for alpha too: they are the same, or one of the common near misses.
bool one_pair_will_do(const blend_factors& factors) {
  // In the near misses the colour comes out right and just the alpha written differs. For the
  // first, a source alpha of 0.5 over 0 should store 0.5 * 1 = 0.5, but with the colour pair it
  // stores 0.5 * 0.5 = 0.25.
  return (factors.src_rgb == factors.src_alpha && factors.dst_rgb == factors.dst_alpha) ||
         factors == blend_factors{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA} ||
         factors == blend_factors{GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE} ||
         factors == blend_factors{GL_ZERO, GL_SRC_COLOR, GL_ZERO, GL_ONE};
}

}  // namespace
}  // namespace tarno

using namespace tarno;

extern "C" void glBlendFunc(GLenum sfactor, GLenum dfactor) {
  const blend_factors factors{sfactor, dfactor, sfactor, dfactor};
  // Checked before recording, so a bad factor raises its error at once and does not enter a list.
  if (!are_factors(factors)) return set_error(GL_INVALID_ENUM);
  if (record_or_flush<glBlendFunc>(sfactor, dfactor)) return;
  if (factors == stored_factors()) return;
  // Stores what was asked for, ahead of the replacements below, so that the comparison above and
  // later queries see the application's own factors.
  store_factors(factors, false);

  sfactor = supported_factor(sfactor);
  dfactor = supported_factor(dfactor);
  // Turns the additive pair into GL_ONE, GL_ONE for GLES alone; the context still says
  // GL_SRC_ALPHA. As it looks at the replaced factors, a destination of GL_CONSTANT_ALPHA matches
  // too on a device without a constant colour.
  if (configuration.blend_hack && sfactor == GL_SRC_ALPHA && dfactor == GL_ONE) sfactor = GL_ONE;
  static constinit gles_slot<decltype(glBlendFunc)> gles{"glBlendFunc"};
  forward_to(gles, sfactor, dfactor);
}

extern "C" void glBlendFuncSeparate(GLenum src_rgb, GLenum dst_rgb, GLenum src_alpha, GLenum dst_alpha) {
  const blend_factors factors{src_rgb, dst_rgb, src_alpha, dst_alpha};
  if (!are_factors(factors)) return set_error(GL_INVALID_ENUM);
  if (record_or_flush<glBlendFuncSeparate>(src_rgb, dst_rgb, src_alpha, dst_alpha)) return;
  if (factors == stored_factors()) return;

  static constinit gles_slot<decltype(glBlendFuncSeparate)> gles{"glBlendFuncSeparate", silent};
  // Three outcomes: the device has the function and gets all four factors, the colour pair is used
  // for alpha as well, or GLES keeps its former blending and the context alone learns of the new
  // factors.
  if (gles) {
    forward_to(gles, src_rgb, dst_rgb, src_alpha, dst_alpha);
  } else if (one_pair_will_do(factors)) {
    glBlendFunc(src_rgb, dst_rgb);
  } else {
    set_error(GL_NO_ERROR);
  }
  // Has to come last. Stored earlier, factors with equal pairs would make the nested glBlendFunc
  // see no change and send nothing. That call also stores the colour pair for alpha and clears the
  // flag, which this puts right.
  store_factors(factors, true);
}

extern "C" void glBlendEquation(GLenum mode) {
  if (!is_equation(mode)) return set_error(GL_INVALID_ENUM);
  if (record_or_flush<glBlendEquation>(mode)) return;
  static constinit gles_slot<decltype(glBlendEquation)> gles{"glBlendEquation", silent};
  // The equation is not kept in this function, so a repeated one is forwarded again.
  forward_to(gles, mode);
}

extern "C" void glBlendEquationSeparate(GLenum mode_rgb, GLenum mode_alpha) {
  // One bad mode refuses both, and neither is recorded or forwarded.
  if (!is_equation(mode_rgb) || !is_equation(mode_alpha)) return set_error(GL_INVALID_ENUM);
  if (record_or_flush<glBlendEquationSeparate>(mode_rgb, mode_alpha)) return;
  static constinit gles_slot<decltype(glBlendEquationSeparate)> gles{"glBlendEquationSeparate", silent};
  forward_to(gles, mode_rgb, mode_alpha);
}

extern "C" void glBlendColor(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) {
  if (record_or_flush<glBlendColor>(red, green, blue, alpha)) return;
  static constinit gles_slot<decltype(glBlendColor)> gles{"glBlendColor", silent};
  // The slot is empty when the device lacks the function, and the call then has no effect on
  // blending.
  if (gles) return forward_to(gles, red, green, blue, alpha);

  set_error(GL_NO_ERROR);
  static constinit bool reported = false;
  // std::exchange returns the old value while setting the flag, so the message is printed for the
  // first such call and not for each one.
  if (!std::exchange(reported, true)) std::printf("stub glBlendColor(%f, %f, %f, %f)\n", red, green, blue, alpha);
}
