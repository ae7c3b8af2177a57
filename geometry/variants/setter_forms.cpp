// The double, integer and scalar forms of the state setters. Recording and errors are those of the cores.
#include <cstdio>

#include "basic_types.h"
#include "geometry/variants/integer_colors.h"

namespace tarno {
namespace {

// Always reads four integers, so it suits only parameters that are full colours. The largest
// integer, 0x7FFFFFFF, gives 32767 after the shift and so exactly 1.0; 0x40000000 gives 16384 and
// so about 0.5.
vec4 color_values(const GLint* params) {
  vec4 values;
  std::transform(params, params + values.size(), values.begin(), color_from_integer);
  return values;
}

template <class T>
void set_texgen(GLenum coord, GLenum pname, const T* params) {
  // Only the planes have four coefficients. For a mode the caller may pass a single value, so just
  // params[0] is read and the rest of the vector is 0. Plane coefficients are plain numbers and
  // are not scaled as colours are.
  const bool is_plane = pname == GL_OBJECT_PLANE || pname == GL_EYE_PLANE;
  const vec4 values = is_plane ? read_floats<4>(params) : vec4{static_cast<float>(params[0])};
  glTexGenfv(coord, pname, values.data());
}

// Casts every argument to float, so it fits only cores that take nothing but floats. The grid
// calls below mix in integer counts and cast by hand.
template <auto Core, class... Doubles>
void call_rounded(Doubles... values) {
  Core(static_cast<float>(values)...);
}

}  // namespace
}  // namespace tarno

using namespace tarno;

// The converted matrix is a temporary that lives until the end of the full expression, so the
// pointer holds for the whole call to the core.
extern "C" void glLoadMatrixd(const GLdouble* m) { glLoadMatrixf(read_floats<16>(m).data()); }
extern "C" void glMultMatrixd(const GLdouble* m) { glMultMatrixf(read_floats<16>(m).data()); }
extern "C" void glTranslated(GLdouble x, GLdouble y, GLdouble z) { call_rounded<glTranslatef>(x, y, z); }
extern "C" void glScaled(GLdouble x, GLdouble y, GLdouble z) { call_rounded<glScalef>(x, y, z); }

extern "C" void glRotated(GLdouble angle, GLdouble x, GLdouble y, GLdouble z) {
  call_rounded<glRotatef>(angle, x, y, z);
}

extern "C" void glOrtho(GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f) {
  call_rounded<glOrthof>(l, r, b, t, n, f);
}

extern "C" void glFrustum(GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f) {
  call_rounded<glFrustumf>(l, r, b, t, n, f);
}

extern "C" void glDepthRange(GLdouble n, GLdouble f) { call_rounded<glDepthRangef>(n, f); }
extern "C" void glClearDepth(GLdouble depth) { call_rounded<glClearDepthf>(depth); }

extern "C" void glClipPlane(GLenum plane, const GLdouble* equation) {
  glClipPlanef(plane, read_floats<4>(equation).data());
}

extern "C" void glMapGrid1d(GLint un, GLdouble u1, GLdouble u2) {
  // The count `un` stays an integer; only the ends of the interval lose precision.
  glMapGrid1f(un, static_cast<float>(u1), static_cast<float>(u2));
}

extern "C" void glMapGrid2d(GLint un, GLdouble u1, GLdouble u2, GLint vn, GLdouble v1, GLdouble v2) {
  glMapGrid2f(un, static_cast<float>(u1), static_cast<float>(u2), vn, static_cast<float>(v1), static_cast<float>(v2));
}

// There is one draw buffer, so its index says nothing.
extern "C" void glBlendFuncSeparatei(GLuint, GLenum src_rgb, GLenum dst_rgb, GLenum src_alpha, GLenum dst_alpha) {
  glBlendFuncSeparate(src_rgb, dst_rgb, src_alpha, dst_alpha);
}

extern "C" void glBlendEquationSeparatei(GLuint, GLenum mode_rgb, GLenum mode_alpha) {
  glBlendEquationSeparate(mode_rgb, mode_alpha);
}

// The range is a promise that need not be true, so the draw finds its own.
extern "C" void glDrawRangeElements(GLenum mode, GLuint, GLuint, GLsizei count, GLenum type, const void* indices) {
  glDrawElements(mode, count, type, indices);
}

// The vector form may read four values, so the scalar is padded: a param of 2 arrives as (2, 0, 0,
// 0).
extern "C" void glTexGenf(GLenum coord, GLenum pname, GLfloat param) { glTexGenfv(coord, pname, vec4{param}.data()); }

extern "C" void glTexGend(GLenum coord, GLenum pname, GLdouble param) {
  glTexGenf(coord, pname, static_cast<float>(param));
}

extern "C" void glTexGeniv(GLenum coord, GLenum pname, const GLint* params) { set_texgen(coord, pname, params); }
extern "C" void glTexGendv(GLenum coord, GLenum pname, const GLdouble* params) { set_texgen(coord, pname, params); }

extern "C" void glMateriali(GLenum face, GLenum pname, GLint param) {
  glMaterialf(face, pname, static_cast<float>(param));
}

extern "C" void glMaterialiv(GLenum face, GLenum pname, const GLint* params) {
  // Reads params[0] before the name is looked at, so params must point to at least one integer for
  // any pname.
  std::printf("glMaterialiv(%04X, %04X, [%i,...]\n", face, pname, params[0]);
  switch (pname) {
    case GL_AMBIENT:
    case GL_DIFFUSE:
    case GL_SPECULAR:
    case GL_EMISSION:
    case GL_AMBIENT_AND_DIFFUSE: return glMaterialfv(face, pname, color_values(params).data());
    // Three colour indices, taken as plain numbers: scaling them as colours would turn small
    // indices into 0.
    case GL_COLOR_INDEXES: return glMaterialfv(face, pname, read_floats<3>(params).data());
    case GL_SHININESS: return glMateriali(face, pname, params[0]);
    default: return;
  }
}

extern "C" void glLighti(GLenum light, GLenum pname, GLint param) { glLightf(light, pname, static_cast<float>(param)); }

extern "C" void glLightiv(GLenum light, GLenum pname, const GLint* params) {
  switch (pname) {
    case GL_AMBIENT:
    case GL_DIFFUSE:
    case GL_SPECULAR: return glLightfv(light, pname, color_values(params).data());
    // A position is in coordinates, not intensities, so 5 must stay 5.0; the colour conversion
    // would shift it down to 0.
    case GL_POSITION: return glLightfv(light, pname, read_floats<4>(params).data());
    // A direction has three components, and a fourth read could run past the caller's array.
    case GL_SPOT_DIRECTION: return glLightfv(light, pname, read_floats<3>(params).data());
    case GL_SPOT_EXPONENT:
    case GL_SPOT_CUTOFF:
    case GL_CONSTANT_ATTENUATION:
    case GL_LINEAR_ATTENUATION:
    case GL_QUADRATIC_ATTENUATION: return glLighti(light, pname, params[0]);
    default: return;
  }
}

extern "C" void glLightModeli(GLenum pname, GLint param) { glLightModelf(pname, static_cast<float>(param)); }

extern "C" void glLightModeliv(GLenum pname, const GLint* params) {
  switch (pname) {
    // The one colour among these; the two switches below are single values and go through the
    // scalar form.
    case GL_LIGHT_MODEL_AMBIENT: return glLightModelfv(pname, color_values(params).data());
    case GL_LIGHT_MODEL_LOCAL_VIEWER:
    case GL_LIGHT_MODEL_TWO_SIDE: return glLightModeli(pname, params[0]);
    default: return;
  }
}

// Also carries enums: GL_LINEAR, 0x2601, goes on as 9729.0, which a float represents exactly.
extern "C" void glFogi(GLenum pname, GLint param) { glFogf(pname, static_cast<float>(param)); }

extern "C" void glFogiv(GLenum pname, const GLint* params) {
  switch (pname) {
    // Needs four integers from the caller, while the names below read only the first.
    case GL_FOG_COLOR: return glFogfv(pname, color_values(params).data());
    case GL_FOG_INDEX:
    case GL_FOG_DENSITY:
    case GL_FOG_START:
    case GL_FOG_END:
    case GL_FOG_MODE:
    case GL_FOG_COORD_SRC: return glFogi(pname, params[0]);
    default: return;
  }
}

extern "C" void glPixelTransferi(GLenum pname, GLint param) { glPixelTransferf(pname, static_cast<float>(param)); }
// Here the integer form is the core, so the float is the one converted: an alignment of 4.0 goes
// on as 4.
extern "C" void glPixelStoref(GLenum pname, GLfloat param) { glPixelStorei(pname, truncate_to(param)); }
