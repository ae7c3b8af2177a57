/* The OpenGL API of tarno: desktop GL as the Khronos headers declare it, and the entry points that they lack. */
#ifndef TARNO_GL_H
#define TARNO_GL_H

#ifndef GL_GLEXT_PROTOTYPES
/* glext.h declares the prototypes of extension functions only if this is defined, so it has to
   come before both includes. The guard lets a build that already defines it on the command line
   pass without a redefinition. */
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/gl.h>
#include <GL/glext.h>
#include <tarno/variants.h>

/* GL_TARNO_hint: glHint targets that change a ZURUZ_* option at run time. */
#define GL_SHRINK_HINT_TARNO 0xA101
/* The targets run without a gap from 0xA101 to 0xA10E. Applications compile these numbers in, so
   renumbering one would make programs already built change a different option. */
#define GL_ALPHA_HACK_HINT_TARNO 0xA102
#define GL_RECYCLE_FBO_HINT_TARNO 0xA103
#define GL_MIPMAP_HINT_TARNO 0xA104
#define GL_TEX_DUMP_HINT_TARNO 0xA105
#define GL_COPY_HINT_TARNO 0xA106
#define GL_NO_LUM_ALPHA_HINT_TARNO 0xA107
#define GL_BLEND_HACK_HINT_TARNO 0xA108
#define GL_BATCH_HINT_TARNO 0xA109
#define GL_NO_ERROR_HINT_TARNO 0xA10A
#define GL_NO_DOWNSAMPLING_HINT_TARNO 0xA10B
#define GL_NO_VAO_CACHE_HINT_TARNO 0xA10C
#define GL_BEGIN_END_HINT_TARNO 0xA10D
#define GL_AVOID_16BITS_HINT_TARNO 0xA10E

#ifdef __cplusplus
extern "C" {
#endif

/* The entry point of that name, as the extension string promises it, or NULL. Needs no context. */
GLAPI void (*glGetProcAddress(const char* name))(void);

/* The single-precision forms of OpenGL ES 1.1. */
GLAPI void glClipPlanef(GLenum plane, const GLfloat* equation);
GLAPI void glFrustumf(GLfloat l, GLfloat r, GLfloat b, GLfloat t, GLfloat n, GLfloat f);
/* Writes four floats, the coefficients of the plane, so the caller's array needs room for all of
   them. */
GLAPI void glGetClipPlanef(GLenum plane, GLfloat* equation);
GLAPI void glOrthof(GLfloat l, GLfloat r, GLfloat b, GLfloat t, GLfloat n, GLfloat f);

/* The fixed-point and OES functions of OpenGL ES 1.1. They do nothing unless the backend has them. */
GLAPI void glAlphaFuncx(GLenum func, GLfixed ref);
/* GLfixed is a 16.16 number: 1.0 is 65536 and 0.5 is 32768. A plain 1 passed here means 1/65536,
   which is almost black. */
GLAPI void glClearColorx(GLfixed red, GLfixed green, GLfixed blue, GLfixed alpha);
GLAPI void glClearDepthx(GLfixed depth);
GLAPI void glClipPlanex(GLenum plane, const GLfixed* equation);
GLAPI void glColor4x(GLfixed red, GLfixed green, GLfixed blue, GLfixed alpha);
GLAPI void glDepthRangex(GLfixed n, GLfixed f);
GLAPI void glDrawTexfOES(GLfloat x, GLfloat y, GLfloat z, GLfloat width, GLfloat height);
/* Unlike the functions ending in x, this form takes whole numbers: a width of 64 is passed as 64,
   not as 64 * 65536 = 4194304. */
GLAPI void glDrawTexiOES(GLint x, GLint y, GLint z, GLint width, GLint height);
/* In OpenGL ES 1.1 a parameter that is an enum, such as GL_LINEAR for GL_FOG_MODE, is passed as it
   is; only numeric values are scaled by 65536. */
GLAPI void glFogx(GLenum pname, GLfixed param);
GLAPI void glFogxv(GLenum pname, const GLfixed* params);
GLAPI void glFrustumx(GLfixed l, GLfixed r, GLfixed b, GLfixed t, GLfixed n, GLfixed f);
GLAPI void glGetClipPlanex(GLenum plane, GLfixed* equation);
/* The number of values written depends on pname, up to 16 for a matrix. Where the call does
   nothing, the array keeps its old contents, so a caller does well to fill it first. */
GLAPI void glGetFixedv(GLenum pname, GLfixed* params);
GLAPI void glGetLightxv(GLenum light, GLenum pname, GLfixed* params);
GLAPI void glGetMaterialxv(GLenum face, GLenum pname, GLfixed* params);
GLAPI void glGetTexEnvxv(GLenum target, GLenum pname, GLfixed* params);
GLAPI void glGetTexParameterxv(GLenum target, GLenum pname, GLfixed* params);
GLAPI void glLightModelx(GLenum pname, GLfixed param);
GLAPI void glLightModelxv(GLenum pname, const GLfixed* params);
GLAPI void glLightx(GLenum light, GLenum pname, GLfixed param);
GLAPI void glLightxv(GLenum light, GLenum pname, const GLfixed* params);
GLAPI void glLineWidthx(GLfixed width);
/* Sixteen values in column order, each in 16.16: the identity has 65536 at elements 0, 5, 10 and
   15, and a translation sits in elements 12 to 14. */
GLAPI void glLoadMatrixx(const GLfixed* m);
GLAPI void glMaterialx(GLenum face, GLenum pname, GLfixed param);
GLAPI void glMaterialxv(GLenum face, GLenum pname, const GLfixed* params);
GLAPI void glMultiTexCoord4x(GLenum target, GLfixed s, GLfixed t, GLfixed r, GLfixed q);
GLAPI void glMultMatrixx(const GLfixed* m);
GLAPI void glNormal3x(GLfixed nx, GLfixed ny, GLfixed nz);
GLAPI void glOrthox(GLfixed l, GLfixed r, GLfixed b, GLfixed t, GLfixed n, GLfixed f);
GLAPI void glPointParameterx(GLenum pname, GLfixed param);
GLAPI void glPointParameterxv(GLenum pname, const GLfixed* params);
/* There is no size argument, because each point has a single value. */
GLAPI void glPointSizePointerOES(GLenum type, GLsizei stride, const void* pointer);
GLAPI void glPointSizex(GLfixed size);
GLAPI void glPolygonOffsetx(GLfixed factor, GLfixed units);
/* The angle is in degrees, so a quarter turn is 90 * 65536 = 5898240. */
GLAPI void glRotatex(GLfixed angle, GLfixed x, GLfixed y, GLfixed z);
GLAPI void glSampleCoveragex(GLfixed value, GLboolean invert);
GLAPI void glScalex(GLfixed x, GLfixed y, GLfixed z);
GLAPI void glTexEnvx(GLenum target, GLenum pname, GLfixed param);
GLAPI void glTexEnvxv(GLenum target, GLenum pname, const GLfixed* params);
GLAPI void glTexParameterx(GLenum target, GLenum pname, GLfixed param);
GLAPI void glTexParameterxv(GLenum target, GLenum pname, const GLfixed* params);
/* A GLfixed holds -32768 to just under 32768. A translation by 40000 would need 2621440000, which
   does not fit in 32 bits, so such distances need the float form. */
GLAPI void glTranslatex(GLfixed x, GLfixed y, GLfixed z);

#ifdef __cplusplus
}
#endif

#endif
