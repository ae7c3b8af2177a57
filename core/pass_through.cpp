// The entry points that have nothing to emulate. They check nothing, and but for the queries leave the error state
// alone when they call GLES.
#include <algorithm>

#include "backend/gles_slot.h"
#include "core/gles_names.h"
#include "core/parameter_counts.h"
#include "geometry/recording.h"
#include "textures/texture_objects.h"
#include "textures/texture_parameters.h"

namespace tarno {
namespace {

// Joins the pointer with the number of values that pname implies, since record_or_flush can't tell
// from a bare pointer how much lies behind it. GL_FOG_COLOR gives 4, GL_SPOT_DIRECTION 3, and a
// name that parameter_count doesn't list 1.
std::span<const GLfixed> values_of(GLenum pname, const GLfixed* params) {
  constexpr GLenum texture_crop_rect = 0x8B9D;  // goes with glDrawTex, and is in no desktop header
  // parameter_count doesn't know the crop rectangle and would say 1, which would lose three of its
  // four values.
  return values_at(params, pname == texture_crop_rect ? 4 : parameter_count(pname));
}

// Turns an argument of pass_through back into what the GLES function takes. Anything but a span is
// that already.
template <class Value>
Value as_given(Value value) {
  return value;
}

// For a span both overloads match equally well, and the one that isn't a template wins. Without it
// GLES would be handed the span instead of a pointer.
const GLfixed* as_given(std::span<const GLfixed> values) { return values.data(); }

// Entry is the public function itself and tells record_or_flush which call these arguments belong
// to. They are matched by position, both there and in the call to GLES, so they must come in the
// order of the GLES signature.
template <auto Entry, class Slot, class... Arguments>
void pass_through(Slot& gles, Arguments... arguments) {
  gles.resolve();
  // True means that the call has been recorded, and making it now as well would run it twice.
  // Spans are unwrapped only for the direct call; record_or_flush gets them with their lengths.
  if (!record_or_flush<Entry>(arguments...)) gles(as_given(arguments)...);
}

// GLES knows neither the layer's targets nor, before something needs it, which texture is bound. Nor does it hold
// the filters and wraps that the application asked for, where the image can't have them.
enum class texture_query_form { gl, gles1_fixed };

// Answers from the layer's own records where it can and asks GLES for the rest. The steps depend
// on their order: the target is checked before bound_texture_of looks it up, and the texture is
// realized before GLES is asked, which would otherwise answer for whichever texture it had bound
// last. On the refusals made here, params is not written.
template <texture_query_form Form, class Slot, class Value>
void query_bound_texture(Slot& gles, GLenum target, GLenum pname, Value* params) {
  // Work that is still pending was given before this query and has to take effect before the
  // answer is read.
  flush_pending();
  if constexpr (Form == texture_query_form::gl) {  // the fixed-point form is of GLES 1.1, which holds them itself
    // The form for GLfixed skips this check, so there a wrong target is left to the calls below.
    if (!is_flat_target(target) && target != GL_TEXTURE_CUBE_MAP) return set_error(GL_INVALID_ENUM);
    // The records are floats, which hold integers up to 16777216 exactly. A filter such as
    // GL_LINEAR, 9729, therefore comes back unchanged from the cast to GLint.
    if (const std::optional<float> value = query_texture_parameter(bound_texture_of(target), pname)) {
      set_error(GL_NO_ERROR);
      *params = static_cast<Value>(*value);
      return;
    }
    // On GLES 1.1 such a parameter isn't refused here but falls through to GLES, which gives the
    // verdict.
    if (is_texture_parameter_dropped(pname) && !on_gles1()) return set_error(GL_INVALID_ENUM);
  }
  // Queries concern the active texture unit, so only its binding for this target has to be brought
  // up to date.
  realize_bound_texture(current_state->active_texture, target);
  if (on_gles1()) return forward_to(gles, gles_target_of(target), pname, params);
  // Clears any older GLES error first and takes over the one that this query causes, so that a
  // parameter no extension knows is reported by the next glGetError as this call's.
  judged_by_gles(gles, gles_target_of(target), pname, params);  // an extension's parameter, if any
}

}  // namespace
}  // namespace tarno

using namespace tarno;

// Defines one entry point with a slot of its own; `name` is at once the function defined, the type
// of the slot and the symbol it is given. The parameter list counts as a single macro argument
// because of its parentheses, as does values_at(equation, 4) despite its comma. The arguments
// after it must repeat the parameters in order.
#define PASS_THROUGH(name, parameters, ...)                 \
  extern "C" void name parameters {                         \
    static constinit gles_slot<decltype(name)> gles{#name}; \
    pass_through<name>(gles, __VA_ARGS__);                  \
  }

// A query is never recorded: its pointer is good only for the time of the call. What GLES refuses is its error.
#define QUERY(name, parameters, ...)                        \
  extern "C" void name parameters {                         \
    static constinit gles_slot<decltype(name)> gles{#name}; \
    flush_pending();                                        \
    forward_to(gles, __VA_ARGS__);                          \
  }

// `form` is an enumerator of texture_query_form. The GLfixed query needs gles1_fixed: the cast in
// query_bound_texture would turn a recorded 1.0 into 1, where fixed point wants 65536.
#define TEXTURE_QUERY(name, Value, form)                                                \
  extern "C" void name(GLenum target, GLenum pname, std::add_pointer_t<Value> params) { \
    static constinit gles_slot<decltype(name)> gles{#name};                             \
    query_bound_texture<texture_query_form::form>(gles, target, pname, params);         \
  }

// Desktop GL keeps the clear colour within 0 to 1, as GLES 2.0 does; a device that keeps what it is given would answer
// 2 for 2, and an integer query of it would overflow.
extern "C" void glClearColor(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) {
  static constinit gles_slot<decltype(glClearColor)> gles{"glClearColor"};
  // Clamping each component on its own turns (1.5, -0.25, 0.5, 1) into (1, 0, 0.5, 1).
  const auto unit = [](GLfloat value) { return std::clamp(value, 0.0F, 1.0F); };
  // Clamped before pass_through, so that a recorded call carries the same values as a direct one.
  pass_through<glClearColor>(gles, unit(red), unit(green), unit(blue), unit(alpha));
}

// clang-format off
PASS_THROUGH(glClear, (GLbitfield mask), mask)
PASS_THROUGH(glClearDepthf, (GLfloat depth), depth)
PASS_THROUGH(glClearStencil, (GLint value), value)
PASS_THROUGH(glCullFace, (GLenum face), face)
PASS_THROUGH(glDepthFunc, (GLenum func), func)
PASS_THROUGH(glDepthMask, (GLboolean flag), flag)
PASS_THROUGH(glDepthRangef, (GLfloat n, GLfloat f), n, f)
PASS_THROUGH(glFrontFace, (GLenum mode), mode)
PASS_THROUGH(glLineWidth, (GLfloat width), width)
PASS_THROUGH(glPolygonOffset, (GLfloat factor, GLfloat units), factor, units)
PASS_THROUGH(glSampleCoverage, (GLfloat value, GLboolean invert), value, invert)
PASS_THROUGH(glScissor, (GLint x, GLint y, GLsizei width, GLsizei height), x, y, width, height)
PASS_THROUGH(glStencilFunc, (GLenum func, GLint ref, GLuint mask), func, ref, mask)
PASS_THROUGH(glStencilMask, (GLuint mask), mask)
PASS_THROUGH(glStencilOp, (GLenum sfail, GLenum dpfail, GLenum dppass), sfail, dpfail, dppass)
TEXTURE_QUERY(glGetTexParameterfv, GLfloat, gl)
TEXTURE_QUERY(glGetTexParameteriv, GLint, gl)

// The rest are functions of GLES 1.1.
PASS_THROUGH(glAlphaFuncx, (GLenum func, GLfixed ref), func, ref)
PASS_THROUGH(glClearColorx, (GLfixed red, GLfixed green, GLfixed blue, GLfixed alpha), red, green, blue, alpha)
PASS_THROUGH(glClearDepthx, (GLfixed depth), depth)
PASS_THROUGH(glClipPlanex, (GLenum plane, const GLfixed* equation), plane, values_at(equation, 4))
PASS_THROUGH(glColor4x, (GLfixed red, GLfixed green, GLfixed blue, GLfixed alpha), red, green, blue, alpha)
PASS_THROUGH(glDepthRangex, (GLfixed n, GLfixed f), n, f)
PASS_THROUGH(glFogx, (GLenum pname, GLfixed param), pname, param)
PASS_THROUGH(glFogxv, (GLenum pname, const GLfixed* params), pname, values_of(pname, params))
PASS_THROUGH(glFrustumx, (GLfixed l, GLfixed r, GLfixed b, GLfixed t, GLfixed n, GLfixed f), l, r, b, t, n, f)
PASS_THROUGH(glLightModelx, (GLenum pname, GLfixed param), pname, param)
PASS_THROUGH(glLightModelxv, (GLenum pname, const GLfixed* params), pname, values_of(pname, params))
PASS_THROUGH(glLightx, (GLenum light, GLenum pname, GLfixed param), light, pname, param)
PASS_THROUGH(glLightxv, (GLenum light, GLenum pname, const GLfixed* params), light, pname, values_of(pname, params))
PASS_THROUGH(glLineWidthx, (GLfixed width), width)
PASS_THROUGH(glLoadMatrixx, (const GLfixed* m), values_at(m, 16))
PASS_THROUGH(glMaterialx, (GLenum face, GLenum pname, GLfixed param), face, pname, param)
PASS_THROUGH(glMaterialxv, (GLenum face, GLenum pname, const GLfixed* params), face, pname, values_of(pname, params))
PASS_THROUGH(glMultiTexCoord4x, (GLenum target, GLfixed s, GLfixed t, GLfixed r, GLfixed q), target, s, t, r, q)
PASS_THROUGH(glMultMatrixx, (const GLfixed* m), values_at(m, 16))
PASS_THROUGH(glNormal3x, (GLfixed nx, GLfixed ny, GLfixed nz), nx, ny, nz)
PASS_THROUGH(glOrthox, (GLfixed l, GLfixed r, GLfixed b, GLfixed t, GLfixed n, GLfixed f), l, r, b, t, n, f)
PASS_THROUGH(glPointParameterx, (GLenum pname, GLfixed param), pname, param)
PASS_THROUGH(glPointParameterxv, (GLenum pname, const GLfixed* params), pname, values_of(pname, params))
PASS_THROUGH(glPointSizePointerOES, (GLenum type, GLsizei stride, const void* pointer), type, stride, pointer)
PASS_THROUGH(glPointSizex, (GLfixed size), size)
PASS_THROUGH(glPolygonOffsetx, (GLfixed factor, GLfixed units), factor, units)
PASS_THROUGH(glRotatex, (GLfixed angle, GLfixed x, GLfixed y, GLfixed z), angle, x, y, z)
PASS_THROUGH(glSampleCoveragex, (GLfixed value, GLboolean invert), value, invert)
PASS_THROUGH(glScalex, (GLfixed x, GLfixed y, GLfixed z), x, y, z)
PASS_THROUGH(glTexEnvx, (GLenum target, GLenum pname, GLfixed param), target, pname, param)
PASS_THROUGH(glTexEnvxv, (GLenum target, GLenum pname, const GLfixed* params), target, pname, values_of(pname, params))
PASS_THROUGH(glTexParameterx, (GLenum target, GLenum pname, GLfixed param), target, pname, param)
PASS_THROUGH(glTexParameterxv, (GLenum target, GLenum pname, const GLfixed* params), target, pname, values_of(pname, params))
PASS_THROUGH(glTranslatex, (GLfixed x, GLfixed y, GLfixed z), x, y, z)
QUERY(glGetClipPlanex, (GLenum plane, GLfixed* equation), plane, equation)
QUERY(glGetFixedv, (GLenum pname, GLfixed* params), pname, params)
QUERY(glGetLightxv, (GLenum light, GLenum pname, GLfixed* params), light, pname, params)
QUERY(glGetMaterialxv, (GLenum face, GLenum pname, GLfixed* params), face, pname, params)
QUERY(glGetTexEnvxv, (GLenum target, GLenum pname, GLfixed* params), target, pname, params)
TEXTURE_QUERY(glGetTexParameterxv, GLfixed, gles1_fixed)
// clang-format on

extern "C" void glDrawTexfOES(GLfloat x, GLfloat y, GLfloat z, GLfloat width, GLfloat height) {
  // Written out by hand because PASS_THROUGH gives a slot just the function's own name, while this
  // one gets a second name without the suffix.
  static constinit gles_slot<decltype(glDrawTexfOES)> gles{"glDrawTexfOES", "glDrawTexf"};
  pass_through<glDrawTexfOES>(gles, x, y, z, width, height);
}

extern "C" void glDrawTexiOES(GLint x, GLint y, GLint z, GLint width, GLint height) {
  // Two names here as well. The coordinates stay integers all the way; nothing is converted to
  // share the float entry point.
  static constinit gles_slot<decltype(glDrawTexiOES)> gles{"glDrawTexiOES", "glDrawTexi"};
  pass_through<glDrawTexiOES>(gles, x, y, z, width, height);
}
