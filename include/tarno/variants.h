/* The typed forms that tarno has and OpenGL does not define, such as glVertex2ub and glNormal3uiv. */
#ifndef TARNO_VARIANTS_H
#define TARNO_VARIANTS_H

#include <GL/gl.h>

/* The digit in the name is pasted from a count, so a count has to be a literal 1 to 4. */
#define TARNO_COMPONENTS_1(type) type
#define TARNO_COMPONENTS_2(type) type, type
#define TARNO_COMPONENTS_3(type) type, type, type
#define TARNO_COMPONENTS_4(type) type, type, type, type

/* Declares a function and its vector form: glNormal3ub with 3 and GLubyte gives
   glNormal3ub(GLubyte, GLubyte, GLubyte) and glNormal3ubv(const GLubyte*). The last semicolon is
   left to the place of use. */
#define TARNO_PLAIN(name, count, type)             \
  GLAPI void name(TARNO_COMPONENTS_##count(type)); \
  GLAPI void name##v(const type* v)

#define TARNO_WITH_TARGET(name, count, type)                      \
  GLAPI void name(GLenum target, TARNO_COMPONENTS_##count(type)); \
  GLAPI void name##v(GLenum target, const type* v)

/* `declare` is the name of one of the two macros above, which is expanded once the stem has its
   suffix. One use with glVertex2 thus declares eight functions, from glVertex2b to glVertex2uiv. */
#define TARNO_EXTRA_TYPES(declare, stem, count) \
  declare(stem##b, count, GLbyte);              \
  declare(stem##ub, count, GLubyte);            \
  declare(stem##us, count, GLushort);           \
  declare(stem##ui, count, GLuint)

#ifdef __cplusplus
extern "C" {
#endif

TARNO_EXTRA_TYPES(TARNO_PLAIN, glVertex2, 2);
TARNO_EXTRA_TYPES(TARNO_PLAIN, glVertex3, 3);
TARNO_EXTRA_TYPES(TARNO_PLAIN, glVertex4, 4);
TARNO_EXTRA_TYPES(TARNO_PLAIN, glTexCoord1, 1);
TARNO_EXTRA_TYPES(TARNO_PLAIN, glTexCoord2, 2);
TARNO_EXTRA_TYPES(TARNO_PLAIN, glTexCoord3, 3);
TARNO_EXTRA_TYPES(TARNO_PLAIN, glTexCoord4, 4);
/* The texture unit's enum comes first in both forms, as in glMultiTexCoord1ubv(target, v). */
TARNO_EXTRA_TYPES(TARNO_WITH_TARGET, glMultiTexCoord1, 1);
TARNO_EXTRA_TYPES(TARNO_WITH_TARGET, glMultiTexCoord2, 2);
TARNO_EXTRA_TYPES(TARNO_WITH_TARGET, glMultiTexCoord3, 3);
TARNO_EXTRA_TYPES(TARNO_WITH_TARGET, glMultiTexCoord4, 4);
TARNO_EXTRA_TYPES(TARNO_PLAIN, glRasterPos2, 2);
TARNO_EXTRA_TYPES(TARNO_PLAIN, glRasterPos3, 3);
TARNO_EXTRA_TYPES(TARNO_PLAIN, glRasterPos4, 4);
TARNO_EXTRA_TYPES(TARNO_PLAIN, glWindowPos2, 2);
TARNO_EXTRA_TYPES(TARNO_PLAIN, glWindowPos3, 3);
/* Normals are listed singly because OpenGL itself defines glNormal3b. */
TARNO_PLAIN(glNormal3ub, 3, GLubyte);
TARNO_PLAIN(glNormal3us, 3, GLushort);
TARNO_PLAIN(glNormal3ui, 3, GLuint);
/* Here it is the ub form that OpenGL already has, so that one is left out. */
TARNO_PLAIN(glIndexb, 1, GLbyte);
TARNO_PLAIN(glIndexus, 1, GLushort);
TARNO_PLAIN(glIndexui, 1, GLuint);

#ifdef __cplusplus
}
#endif

#undef TARNO_EXTRA_TYPES
#undef TARNO_WITH_TARGET
#undef TARNO_PLAIN
#undef TARNO_COMPONENTS_4
#undef TARNO_COMPONENTS_3
#undef TARNO_COMPONENTS_2
#undef TARNO_COMPONENTS_1

#endif
