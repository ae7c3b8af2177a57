// Blending, the per-fragment settings and the queries, against desktop GL.
#include "tests/core/helpers.h"
#include "tests/support/scene.h"

namespace tarno {
namespace {

void draw_square(float x, float y, float red, float green, float blue, float alpha) {
  glColor4f(red, green, blue, alpha);
  glRectf(x - 0.5F, y - 0.5F, x + 0.5F, y + 0.5F);
}

// `set_up` comes between two squares, and must affect only the second.
scene over_a_square(const char* name, void (*set_up)()) {
  return {name, [set_up] {
            glClearColor(0.2F, 0.4F, 0.6F, 0.8F);
            glClear(GL_COLOR_BUFFER_BIT);
            glEnable(GL_BLEND);
            draw_square(-0.25F, -0.25F, 0.9F, 0.3F, 0.1F, 0.3F);
            set_up();
            draw_square(0.25F, 0.25F, 0.4F, 0.8F, 0.5F, 0.6F);
          }};
}

const bool blending = add_scenes({
    over_a_square("blend_over", [] { glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA); }),
    over_a_square("blend_by_destination", [] { glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_DST_ALPHA); }),
    over_a_square("blend_separately", [] { glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_SRC_ALPHA); }),
    over_a_square("blend_subtract",
                  [] {
                    glBlendFunc(GL_ONE, GL_SRC_ALPHA);
                    glBlendEquation(GL_FUNC_SUBTRACT);
                  }),
    over_a_square("blend_constant_with_two_equations",
                  [] {
                    glBlendColor(0.5F, 0.25F, 0.75F, 0.5F);
                    glBlendFuncSeparate(GL_CONSTANT_COLOR, GL_ONE, GL_CONSTANT_ALPHA, GL_ONE);
                    glBlendEquationSeparate(GL_FUNC_REVERSE_SUBTRACT, GL_FUNC_ADD);
                  }),
    over_a_square("color_mask_and_scissor",
                  [] {
                    glColorMask(GL_FALSE, GL_TRUE, GL_TRUE, GL_FALSE);
                    glScissor(50, 60, 30, 60);
                    glEnable(GL_SCISSOR_TEST);
                  }),
    over_a_square("alpha_test",
                  [] {
                    glAlphaFunc(GL_GREATER, 0.5F);
                    glEnable(GL_ALPHA_TEST);
                    draw_square(0.4F, -0.4F, 1, 1, 1, 0.4F);
                  }),
});

SCENE(two_sided_stencil_spares_earlier_geometry) {
  glEnable(GL_STENCIL_TEST);
  glStencilOpSeparate(GL_FRONT, GL_KEEP, GL_KEEP, GL_INCR);
  draw_square(-0.25F, -0.25F, 1, 0, 0, 1);
  glStencilFuncSeparate(GL_FRONT, GL_EQUAL, 1, 0xFF);
  glStencilMaskSeparate(GL_FRONT, 0);
  draw_square(0.25F, 0.25F, 0, 1, 0, 1);
}

SCENE(a_list_pushes_and_pops_around_its_own_state) {
  glNewList(1, GL_COMPILE);
  glPushAttrib(GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT | GL_VIEWPORT_BIT);
  glViewport(0, 0, 64, 64);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE);
  draw_square(0.25F, 0.25F, 0, 0, 1, 1);
  glPopAttrib();
  glEndList();
  draw_square(-0.25F, -0.25F, 1, 0, 0, 1);
  glCallList(1);
  glRectf(-0.25F, -0.25F, 0.75F, 0.75F);
}

void report_state() {
  for (const GLenum pname : {GL_LIGHTING,
                             GL_LIGHT3,
                             GL_CLIP_PLANE2,
                             GL_LIGHT_MODEL_TWO_SIDE,
                             GL_LIGHT_MODEL_AMBIENT,
                             GL_SHADE_MODEL,
                             GL_FOG_DENSITY,
                             GL_FOG_START,
                             GL_FOG_END,
                             GL_FOG_MODE,
                             GL_FOG_COLOR,
                             GL_FOG_COORD_SRC,
                             GL_CURRENT_FOG_COORD,
                             GL_MATRIX_MODE,
                             GL_PROJECTION_STACK_DEPTH,
                             GL_MODELVIEW_MATRIX,
                             GL_TRANSPOSE_PROJECTION_MATRIX,
                             GL_ALPHA_TEST_FUNC,
                             GL_ALPHA_TEST_REF,
                             GL_BLEND_SRC,
                             GL_BLEND_DST_RGB,
                             GL_BLEND_SRC_ALPHA,
                             GL_BLEND_DST_ALPHA,
                             GL_RENDER_MODE,
                             GL_NAME_STACK_DEPTH,
                             GL_COLOR_WRITEMASK,
                             GL_POINT_SIZE,
                             GL_POINT_SIZE_MIN,
                             GL_POINT_FADE_THRESHOLD_SIZE,
                             GL_POINT_DISTANCE_ATTENUATION,
                             GL_POINT_SPRITE_COORD_ORIGIN,
                             GL_CURRENT_COLOR,
                             GL_CURRENT_NORMAL,
                             GL_CURRENT_TEXTURE_COORDS,
                             GL_TEXTURE_BINDING_1D,
                             GL_TEXTURE_BINDING_2D,
                             GL_CURRENT_PROGRAM,
                             GL_FOG_HINT,
                             GL_SCISSOR_BOX,
                             GL_MAP_COLOR,
                             GL_INDEX_SHIFT,
                             GL_PIXEL_MAP_I_TO_G_SIZE,
                             GL_ZOOM_Y,
                             GL_GREEN_SCALE,
                             GL_BLUE_BIAS,
                             GL_UNPACK_SKIP_ROWS,
                             GL_UNPACK_ALIGNMENT,
                             GL_PACK_LSB_FIRST,
                             GL_PACK_SKIP_PIXELS}) {
    report_numbers(get_floats(pname), 1e-5);
  }
  for (GLenum pname = GL_AMBIENT; pname <= GL_QUADRATIC_ATTENUATION; ++pname) {
    report_numbers(floats_from(glGetLightfv, GL_LIGHT0, pname), 1e-5);
  }
  for (const GLenum pname : {GL_AMBIENT, GL_DIFFUSE, GL_SPECULAR, GL_EMISSION, GL_SHININESS}) {
    report_numbers(floats_from(glGetMaterialfv, GL_BACK, pname), 1e-5);
  }
}

SCENE(queries) {
  report_state();
  const GLfloat values[]{0.125F, 0.25F, 0.5F, 1};
  glTranslatef(1, 2, 3);
  glLightfv(GL_LIGHT0, GL_POSITION, values);
  glLightf(GL_LIGHT0, GL_LINEAR_ATTENUATION, 3);
  glMaterialfv(GL_BACK, GL_EMISSION, values);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glFrustum(-1, 2, -1, 3, 1, 10);
  glEnable(GL_LIGHT3);
  glEnable(GL_CLIP_PLANE2);
  glFogfv(GL_FOG_COLOR, values);
  glBlendFuncSeparate(GL_SRC_COLOR, GL_DST_COLOR, GL_SRC_ALPHA, GL_DST_ALPHA);
  glColorMask(GL_TRUE, GL_FALSE, GL_TRUE, GL_TRUE);
  glPointSize(2.5F);
  glPixelZoom(2, 3);
  glPixelTransferf(GL_GREEN_SCALE, 4);
  glPixelTransferf(GL_BLUE_BIAS, 0.5F);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, 5);
  glBindTexture(GL_TEXTURE_1D, 77);
  report_state();
}

SCENE(texture_parameters_are_those_of_the_bound_texture) {
  glBindTexture(GL_TEXTURE_1D, 1);
  glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_WRAP_S, GL_MIRRORED_REPEAT);
  glBindTexture(GL_TEXTURE_2D, 2);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  report_numbers(floats_from(glGetTexParameterfv, GL_TEXTURE_1D, GL_TEXTURE_WRAP_S));
  report_numbers(floats_from(glGetTexParameterfv, GL_TEXTURE_2D, GL_TEXTURE_WRAP_S));
}

}  // namespace
}  // namespace tarno
