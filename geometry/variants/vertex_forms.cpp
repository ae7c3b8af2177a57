// The typed forms of the per-vertex entry points. Each converts its components and calls the family's float core.
#include <type_traits>

#include "basic_types.h"

namespace tarno {
namespace {

enum conversion { plain, normalised };

// `Conversion` comes first so that a caller names it and lets `T` be deduced from the value.
template <conversion Conversion, class T>
constexpr float convert(T value) {
  // The integral test lets one family serve every type. A GLdouble colour of 0.5 stays 0.5, where
  // dividing it by the largest double would leave almost nothing.
  if constexpr (Conversion == normalised && std::is_integral_v<T>) {
    // Both sides become float before the division, since an integer one would truncate: a GLubyte
    // 51 gives 51 / 255 = 0.2, not 0, and 255 gives 1.
    return static_cast<float>(value) / static_cast<float>(std::numeric_limits<T>::max());
  } else {
    return static_cast<float>(value);
  }
}

// How a family converts, and its core, which takes `Width` floats after any leading argument.
template <auto Core, int Width, conversion Conversion>
struct family {
  // `Count` is how many components the application gave and `Width` how many the core takes. Only
  // `Count` is named by the caller. The leading arguments come after the pointer here, but go to
  // the core first.
  template <int Count, class T, class... Leading>
  static void call(const T* given, Leading... leading) {
    // Components that aren't given keep these defaults, so glTexCoord2s(3, 4) reaches glTexCoord4f
    // as 3, 4, 0, 1, and a three-component colour gets an alpha of 1.
    vec4 v{0, 0, 0, 1};
    for (int i = 0; i < Count; ++i) v[i] = convert<Conversion>(given[i]);
    // Just the call that matches `Width` is instantiated. The others would not compile, as they
    // pass the core the wrong number of arguments.
    if constexpr (Width == 1) Core(leading..., v[0]);
    if constexpr (Width == 2) Core(leading..., v[0], v[1]);
    if constexpr (Width == 3) Core(leading..., v[0], v[1], v[2]);
    if constexpr (Width == 4) Core(leading..., v[0], v[1], v[2], v[3]);
  }
};

// Dividing by w first gives the same homogeneous point with a w of 1, which the three-component
// call implies: 2, 4, 6, 2 becomes 1, 2, 3.
void give_raster_position(float x, float y, float z, float w) { glRasterPos3f(x / w, y / w, z / w); }

void give_generic_attribute(GLuint index, float x, float y, float z, float w) {
  // The temporary lives until the call returns. No row of the tables below defines
  // glVertexAttrib4fv, so this path doesn't lead back here.
  glVertexAttrib4fv(index, vec4{x, y, z, w}.data());
}

using vertex = family<glVertex4f, 4, plain>;
using color = family<glColor4f, 4, normalised>;
using secondary_color = family<glSecondaryColor3f, 3, normalised>;
using color_index = family<glIndexf, 1, plain>;
using normal = family<glNormal3f, 3, normalised>;
using fog_coord = family<glFogCoordf, 1, plain>;
using texcoord = family<glTexCoord4f, 4, plain>;
using unit_texcoord = family<glMultiTexCoord4f, 4, plain>;
using raster_pos = family<glRasterPos3f, 3, plain>;
using homogeneous_raster_pos = family<give_raster_position, 4, plain>;
using window_pos = family<glWindowPos3f, 3, plain>;
using curve_coord = family<glEvalCoord1f, 1, plain>;
using surface_coord = family<glEvalCoord2f, 2, plain>;
using generic = family<give_generic_attribute, 4, plain>;
using normalised_generic = family<give_generic_attribute, 4, normalised>;

template <class T>
void draw_rectangle(T x1, T y1, T x2, T y2) {
  // The corners go round the outline. For 0, 0, 2, 1 they are (0,0), (2,0), (2,1), (0,1), which is
  // counterclockwise; swapping just the two x values or just the two y values reverses the
  // winding, and with it the facing.
  const T corners[][2]{{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
  glBegin(GL_POLYGON);
  // Each row decays to a pointer to its two components, and the vertex family adds z = 0 and w =
  // 1.
  for (const T* corner : corners) vertex::call<2>(corner);
  glEnd();
}

}  // namespace
}  // namespace tarno

using namespace tarno;

// The names here must match those in ARGUMENTS_n, because the scalar shapes paste the same count
// onto both.
#define PARAMETERS_1(T) T x
#define PARAMETERS_2(T) T x, T y
#define PARAMETERS_3(T) T x, T y, T z
#define PARAMETERS_4(T) T x, T y, T z, T w
#define ARGUMENTS_1 x
#define ARGUMENTS_2 x, y
#define ARGUMENTS_3 x, y, z
#define ARGUMENTS_4 x, y, z, w

// The shapes of an entry point. An indexed one names a texture unit or a generic attribute first.
// clang-format off
#define SCALAR(name, family, count, T) \
  extern "C" void name(PARAMETERS_##count(T)) { family::call<count>(std::array{ARGUMENTS_##count}.data()); }
// Reads exactly `count` elements from `v`, so the application must supply that many.
#define POINTER(name, family, count, T) \
  extern "C" void name##v(const T* v) { family::call<count>(v); }
// The index is written last because `call` takes its leading arguments after the pointer. The
// array is a temporary that outlives the call.
#define INDEXED_SCALAR(name, family, count, T) \
  extern "C" void name(GLuint i, PARAMETERS_##count(T)) { family::call<count>(std::array{ARGUMENTS_##count}.data(), i); }
#define INDEXED_POINTER(name, family, count, T) \
  extern "C" void name##v(GLuint i, const T* v) { family::call<count>(v, i); }
#define BOTH(...) SCALAR(__VA_ARGS__) POINTER(__VA_ARGS__)
#define INDEXED_BOTH(...) INDEXED_SCALAR(__VA_ARGS__) INDEXED_POINTER(__VA_ARGS__)

// The float forms have shapes of their own, since the scalar one may be the core.
#define FLOAT_TYPES(shape, float_shape, stem, family, count) \
  float_shape(stem##f, family, count, GLfloat)               \
  shape(stem##d, family, count, GLdouble)
// The shapes are passed as macro names. A row with BOTH and POINTER, such as glColor4, yields
// fifteen functions: scalar and pointer forms for seven types, and glColor4fv alone for float.
#define ALL_TYPES(shape, float_shape, stem, family, count) \
  shape(stem##b, family, count, GLbyte)                    \
  shape(stem##ub, family, count, GLubyte)                  \
  shape(stem##s, family, count, GLshort)                   \
  shape(stem##us, family, count, GLushort)                 \
  shape(stem##i, family, count, GLint)                     \
  shape(stem##ui, family, count, GLuint)                   \
  FLOAT_TYPES(shape, float_shape, stem, family, count)

// POINTER as the second shape marks a row whose scalar float form is the family's core. With BOTH
// there, glVertex4f would be defined here as a call to itself. glRasterPos4 can have BOTH, as its
// core is give_raster_position.
ALL_TYPES(BOTH, BOTH, glVertex2, vertex, 2)
ALL_TYPES(BOTH, BOTH, glVertex3, vertex, 3)
ALL_TYPES(BOTH, POINTER, glVertex4, vertex, 4)
ALL_TYPES(BOTH, BOTH, glColor3, color, 3)
ALL_TYPES(BOTH, POINTER, glColor4, color, 4)
ALL_TYPES(BOTH, POINTER, glSecondaryColor3, secondary_color, 3)
ALL_TYPES(BOTH, POINTER, glIndex, color_index, 1)
ALL_TYPES(BOTH, POINTER, glNormal3, normal, 3)
ALL_TYPES(BOTH, BOTH, glTexCoord1, texcoord, 1)
ALL_TYPES(BOTH, BOTH, glTexCoord2, texcoord, 2)
ALL_TYPES(BOTH, BOTH, glTexCoord3, texcoord, 3)
ALL_TYPES(BOTH, POINTER, glTexCoord4, texcoord, 4)
ALL_TYPES(INDEXED_BOTH, INDEXED_BOTH, glMultiTexCoord1, unit_texcoord, 1)
ALL_TYPES(INDEXED_BOTH, INDEXED_BOTH, glMultiTexCoord2, unit_texcoord, 2)
ALL_TYPES(INDEXED_BOTH, INDEXED_BOTH, glMultiTexCoord3, unit_texcoord, 3)
ALL_TYPES(INDEXED_BOTH, INDEXED_POINTER, glMultiTexCoord4, unit_texcoord, 4)
ALL_TYPES(BOTH, BOTH, glRasterPos2, raster_pos, 2)
ALL_TYPES(BOTH, POINTER, glRasterPos3, raster_pos, 3)
ALL_TYPES(BOTH, BOTH, glRasterPos4, homogeneous_raster_pos, 4)
ALL_TYPES(BOTH, BOTH, glWindowPos2, window_pos, 2)
ALL_TYPES(BOTH, POINTER, glWindowPos3, window_pos, 3)
FLOAT_TYPES(BOTH, POINTER, glFogCoord, fog_coord, 1)
FLOAT_TYPES(BOTH, POINTER, glEvalCoord1, curve_coord, 1)
FLOAT_TYPES(BOTH, POINTER, glEvalCoord2, surface_coord, 2)

FLOAT_TYPES(INDEXED_BOTH, INDEXED_BOTH, glVertexAttrib1, generic, 1)
FLOAT_TYPES(INDEXED_BOTH, INDEXED_BOTH, glVertexAttrib2, generic, 2)
FLOAT_TYPES(INDEXED_BOTH, INDEXED_BOTH, glVertexAttrib3, generic, 3)
INDEXED_BOTH(glVertexAttrib1s, generic, 1, GLshort)
INDEXED_BOTH(glVertexAttrib2s, generic, 2, GLshort)
INDEXED_BOTH(glVertexAttrib3s, generic, 3, GLshort)
INDEXED_BOTH(glVertexAttrib4s, generic, 4, GLshort)
INDEXED_BOTH(glVertexAttrib4d, generic, 4, GLdouble)
INDEXED_POINTER(glVertexAttrib4b, generic, 4, GLbyte)
INDEXED_POINTER(glVertexAttrib4ub, generic, 4, GLubyte)
INDEXED_POINTER(glVertexAttrib4us, generic, 4, GLushort)
INDEXED_POINTER(glVertexAttrib4i, generic, 4, GLint)
INDEXED_POINTER(glVertexAttrib4ui, generic, 4, GLuint)
INDEXED_POINTER(glVertexAttrib4Nb, normalised_generic, 4, GLbyte)
INDEXED_BOTH(glVertexAttrib4Nub, normalised_generic, 4, GLubyte)
INDEXED_POINTER(glVertexAttrib4Ns, normalised_generic, 4, GLshort)
INDEXED_POINTER(glVertexAttrib4Nus, normalised_generic, 4, GLushort)
INDEXED_POINTER(glVertexAttrib4Ni, normalised_generic, 4, GLint)
INDEXED_POINTER(glVertexAttrib4Nui, normalised_generic, 4, GLuint)

#define RECTANGLE(name, T)                                                          \
  extern "C" void name(T x1, T y1, T x2, T y2) { draw_rectangle(x1, y1, x2, y2); } \
  extern "C" void name##v(const T* v1, const T* v2) { draw_rectangle(v1[0], v1[1], v2[0], v2[1]); }

RECTANGLE(glRects, GLshort)
RECTANGLE(glRecti, GLint)
RECTANGLE(glRectf, GLfloat)
RECTANGLE(glRectd, GLdouble)
// clang-format on
