// Blending, the per-fragment settings and the queries, against desktop GL.
#include "tests/core/helpers.h"
#include "tests/support/scene.h"

namespace tarno {
namespace {

void draw_square(float x, float y, float red, float green, float blue, float alpha) {
  glColor4f(red, green, blue, alpha);
  // The sides are 1 long, so centres at -0.25 and 0.25 give squares from -0.75 to 0.25 and from
  // -0.25 to 0.75. They overlap from -0.25 to 0.25 in both directions.
  glRectf(x - 0.5F, y - 0.5F, x + 0.5F, y + 0.5F);
}

// `set_up` comes between two squares, and must affect only the second.
scene over_a_square(const char* name, void (*set_up)()) {
  // The lambda keeps a plain function pointer, so the set-up functions passed in can't capture
  // anything.
  return {name, [set_up] {
            glClearColor(0.2F, 0.4F, 0.6F, 0.8F);
            glClear(GL_COLOR_BUFFER_BIT);
            // The blend function is still GL_ONE, GL_ZERO, so the first square simply replaces the
            // clear colour. The second then meets two backgrounds: the first square in the overlap
            // and the clear colour elsewhere.
            glEnable(GL_BLEND);
            draw_square(-0.25F, -0.25F, 0.9F, 0.3F, 0.1F, 0.3F);
            // If the first square is still waiting to be drawn, the layer must draw it before this
            // state takes hold.
            set_up();
            draw_square(0.25F, 0.25F, 0.4F, 0.8F, 0.5F, 0.6F);
          }};
}

// The scenes are registered by the initializer of this variable, so no other code has to call
// anything. In blend_over, the red of the overlap comes to 0.4 * 0.6 + 0.9 * 0.4 = 0.6.
const bool blending = add_scenes({
    over_a_square("blend_over", [] { glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA); }),
    over_a_square("blend_by_destination", [] { glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_DST_ALPHA); }),
    over_a_square("blend_separately", [] { glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_SRC_ALPHA); }),
    over_a_square("blend_subtract",
                  [] {
                    // In the overlap, red would be 0.4 - 0.9 * 0.6 = -0.14 and is clamped to 0,
                    // while green is 0.8 - 0.3 * 0.6 = 0.62. The scene thus covers clamping as
                    // well as subtraction.
                    glBlendFunc(GL_ONE, GL_SRC_ALPHA);
                    glBlendEquation(GL_FUNC_SUBTRACT);
                  }),
    over_a_square("blend_constant_with_two_equations",
                  [] {
                    glBlendColor(0.5F, 0.25F, 0.75F, 0.5F);
                    glBlendFuncSeparate(GL_CONSTANT_COLOR, GL_ONE, GL_CONSTANT_ALPHA, GL_ONE);
                    // Colour is destination minus source, so red in the overlap is 0.9 - 0.4 * 0.5
                    // = 0.7. Alpha is added: 0.6 * 0.5 + 0.3 = 0.6. Mixing up the two equations
                    // would change both.
                    glBlendEquationSeparate(GL_FUNC_REVERSE_SUBTRACT, GL_FUNC_ADD);
                  }),
    over_a_square("color_mask_and_scissor",
                  [] {
                    // Red and alpha keep what was there before, and only columns 50 to 79 and rows
                    // 60 to 119 are written at all.
                    glColorMask(GL_FALSE, GL_TRUE, GL_TRUE, GL_FALSE);
                    glScissor(50, 60, 30, 60);
                    glEnable(GL_SCISSOR_TEST);
                  }),
    over_a_square("alpha_test",
                  [] {
                    glAlphaFunc(GL_GREATER, 0.5F);
                    glEnable(GL_ALPHA_TEST);
                    // The second square passes with an alpha of 0.6. This one has 0.4 and must
                    // vanish; since blending still replaces, it would show as solid white if it
                    // were drawn.
                    draw_square(0.4F, -0.4F, 1, 1, 1, 0.4F);
                  }),
});

SCENE(two_sided_stencil_spares_earlier_geometry) {
  glEnable(GL_STENCIL_TEST);
  // glRectf with rising corners runs counterclockwise, so these squares are front faces and the
  // settings for GL_FRONT apply. The first square raises the stencil from 0 to 1 where it is
  // drawn.
  glStencilOpSeparate(GL_FRONT, GL_KEEP, GL_KEEP, GL_INCR);
  draw_square(-0.25F, -0.25F, 1, 0, 0, 1);
  glStencilFuncSeparate(GL_FRONT, GL_EQUAL, 1, 0xFF);
  // This must not reach back to the red square: with a mask of 0 the stencil would stay 0 there,
  // and the green square, which asks for 1, would appear nowhere. As it should be, green fills
  // just the overlap.
  glStencilMaskSeparate(GL_FRONT, 0);
  draw_square(0.25F, 0.25F, 0, 1, 0, 1);
}

SCENE(a_list_pushes_and_pops_around_its_own_state) {
  glNewList(1, GL_COMPILE);
  // The bits cover all that the list changes: the current colour, the blend switch and function,
  // and the viewport.
  glPushAttrib(GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT | GL_VIEWPORT_BIT);
  glViewport(0, 0, 64, 64);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE);
  draw_square(0.25F, 0.25F, 0, 0, 1, 1);
  glPopAttrib();
  glEndList();
  // The list has only been compiled so far, so this square is drawn in the full viewport and
  // without blending.
  draw_square(-0.25F, -0.25F, 1, 0, 0, 1);
  glCallList(1);
  // glPopAttrib in the list brings back the red that was current when the list was called. Blue,
  // added colours or a small rectangle here would mean that some state leaked out of the list.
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
  // The light parameters have consecutive values from GL_AMBIENT to GL_QUADRATIC_ATTENUATION, ten
  // in all, so a plain count reaches each of them.
  for (GLenum pname = GL_AMBIENT; pname <= GL_QUADRATIC_ATTENUATION; ++pname) {
    report_numbers(floats_from(glGetLightfv, GL_LIGHT0, pname), 1e-5);
  }
  for (const GLenum pname : {GL_AMBIENT, GL_DIFFUSE, GL_SPECULAR, GL_EMISSION, GL_SHININESS}) {
    report_numbers(floats_from(glGetMaterialfv, GL_BACK, pname), 1e-5);
  }
}

SCENE(queries) {
  // The first report gives the initial values and the second the changed ones, so a setting that
  // wrongly alters another also shows.
  report_state();
  const GLfloat values[]{0.125F, 0.25F, 0.5F, 1};
  glTranslatef(1, 2, 3);
  // The position is transformed by the current modelview matrix, so the light reports 1.125, 2.25,
  // 3.5, 1. Moving the translation below this line would change the result.
  glLightfv(GL_LIGHT0, GL_POSITION, values);
  glLightf(GL_LIGHT0, GL_LINEAR_ATTENUATION, 3);
  glMaterialfv(GL_BACK, GL_EMISSION, values);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  // The lopsided bounds make the matrix differ from its transpose, so
  // GL_TRANSPOSE_PROJECTION_MATRIX can't pass with rows and columns swapped. The push before it
  // makes the stack depth 2.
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
  // The 2D binding is reported as well and must stay 0.
  glBindTexture(GL_TEXTURE_1D, 77);
  report_state();
}

// Names that GLES 2.0 lacks, in every form. Curves share the grid of surfaces here, so only the surfaces' is asked.
void report_in_every_form(GLenum pname) {
  report_numbers(get_floats(pname), 1e-5);
  // The longest answer, a matrix, has 16 values, so at least one filler is left over. As the whole
  // vector is reported, writing too many or too few values shows as a difference.
  std::vector<GLint> integers(17, -1);
  glGetIntegerv(pname, integers.data());
  report_numbers(integers);
  // The filler 2 is neither GL_FALSE nor GL_TRUE, so untouched places can be told from answers.
  std::vector<GLboolean> flags(17, 2);
  glGetBooleanv(pname, flags.data());
  report_numbers(flags);
}

SCENE(desktop_state_that_gles_lacks) {
  glEnable(GL_COLOR_SUM);
  glEnable(GL_AUTO_NORMAL);
  glEnable(GL_MAP2_VERTEX_3);
  glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, 1);
  glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SEPARATE_SPECULAR_COLOR);
  glColorMaterial(GL_FRONT_AND_BACK, GL_EMISSION);
  glLineStipple(3, 0x0F0F);
  glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
  // The domain is reported as 0.25, 3, 2, 5.25 and the segments as 4, 6. The fractions test the
  // integer form, which rounds 0.25 to 0 and 5.25 to 5.
  glMapGrid2f(4, 0.25F, 3, 6, 2, 5.25F);
  glListBase(7);
  glHint(GL_TEXTURE_COMPRESSION_HINT, GL_NICEST);
  glHint(GL_POLYGON_SMOOTH_HINT, GL_FASTEST);
  glHint(GL_POINT_SMOOTH_HINT, GL_NICEST);
  glActiveTexture(GL_TEXTURE2);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_TEXTURE_GEN_R);
  // The client unit differs from the server's unit 2 on purpose: the texture switches must be
  // answered for unit 2 and the coordinate array for unit 1.
  glClientActiveTexture(GL_TEXTURE1);
  // GL keeps the pointer and not the data, so the arrays are static to outlive the calls.
  static const GLshort texcoords[8]{};
  glTexCoordPointer(3, GL_SHORT, 12, texcoords);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  static const GLfloat vertices[8]{};
  glVertexPointer(2, GL_FLOAT, 16, vertices);
  glEnableClientState(GL_VERTEX_ARRAY);
  static const GLubyte colors[16]{};
  glColorPointer(3, GL_UNSIGNED_BYTE, 4, colors);
  static GLuint select_buffer[24];
  // The size is counted in GLuint values and not in bytes, so 24 is what the query must give back.
  glSelectBuffer(24, select_buffer);
  glPushAttrib(GL_LINE_BIT);
  // Two server pushes against one client push keep the two depths, 2 and 1, from being confused.
  glPushAttrib(GL_POINT_BIT);
  glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
  for (const GLenum pname : {GL_COLOR_SUM,
                             GL_AUTO_NORMAL,
                             GL_MAP2_VERTEX_3,
                             GL_MAP1_VERTEX_4,
                             GL_TEXTURE_2D,
                             GL_TEXTURE_1D,
                             GL_TEXTURE_GEN_R,
                             GL_TEXTURE_COORD_ARRAY,
                             GL_VERTEX_ARRAY,
                             GL_NORMAL_ARRAY,
                             GL_POLYGON_SMOOTH,
                             GL_LIGHT_MODEL_LOCAL_VIEWER,
                             GL_LIGHT_MODEL_COLOR_CONTROL,
                             GL_COLOR_MATERIAL_FACE,
                             GL_COLOR_MATERIAL_PARAMETER,
                             GL_LINE_STIPPLE_PATTERN,
                             GL_LINE_STIPPLE_REPEAT,
                             GL_POLYGON_MODE,
                             GL_MAP2_GRID_DOMAIN,
                             GL_MAP2_GRID_SEGMENTS,
                             GL_LIST_BASE,
                             GL_LIST_INDEX,
                             GL_LIST_MODE,
                             GL_ATTRIB_STACK_DEPTH,
                             GL_CLIENT_ATTRIB_STACK_DEPTH,
                             GL_SELECTION_BUFFER_SIZE,
                             GL_ACTIVE_TEXTURE,
                             GL_CLIENT_ACTIVE_TEXTURE,
                             GL_TEXTURE_COORD_ARRAY_SIZE,
                             GL_TEXTURE_COORD_ARRAY_TYPE,
                             GL_TEXTURE_COORD_ARRAY_STRIDE,
                             GL_VERTEX_ARRAY_SIZE,
                             GL_VERTEX_ARRAY_TYPE,
                             GL_VERTEX_ARRAY_STRIDE,
                             GL_COLOR_ARRAY_SIZE,
                             GL_COLOR_ARRAY_TYPE,
                             GL_COLOR_ARRAY_STRIDE,
                             GL_NORMAL_ARRAY_TYPE,
                             GL_SECONDARY_COLOR_ARRAY_SIZE,
                             GL_FOG_COORD_ARRAY_TYPE,
                             GL_VERTEX_ARRAY_BUFFER_BINDING,
                             GL_TEXTURE_COMPRESSION_HINT,
                             GL_POLYGON_SMOOTH_HINT,
                             GL_POINT_SMOOTH_HINT,
                             GL_FRAGMENT_SHADER_DERIVATIVE_HINT,
                             GL_RGBA_MODE,
                             GL_INDEX_MODE,
                             GL_MAX_EVAL_ORDER,
                             GL_MAX_TEXTURE_COORDS}) {
    report_in_every_form(pname);
  }
  glPopClientAttrib();
  glPopAttrib();
  glPopAttrib();
  // The first report covered GL_FRONT_AND_BACK; this asks about each face alone.
  for (const GLenum face : {GL_BACK, GL_FRONT}) {
    glColorMaterial(face, GL_AMBIENT);
    report_in_every_form(GL_COLOR_MATERIAL_FACE);
    report_in_every_form(GL_COLOR_MATERIAL_PARAMETER);
  }
  // Queries aren't stored in a list but answered at once. While list 9 is open, its number and
  // mode are reported, whereas the loop above asked with no list open.
  glNewList(9, GL_COMPILE_AND_EXECUTE);
  report_in_every_form(GL_LIST_INDEX);
  report_in_every_form(GL_LIST_MODE);
  glEndList();
}

SCENE(texture_parameters_are_those_that_were_given) {
  glBindTexture(GL_TEXTURE_2D, 3);
  const GLubyte texels[4 * 6 * 5]{};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 6, 5, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);  // can't be mipmapped
  // Called before and after the changes, in float and integer form. The -1 below shows up if a
  // query writes nothing.
  const auto report = [] {
    for (const GLenum pname : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER, GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T,
                               GL_TEXTURE_BASE_LEVEL, GL_TEXTURE_MAX_LEVEL, GL_GENERATE_MIPMAP, GL_TEXTURE_RESIDENT}) {
      report_numbers(floats_from(glGetTexParameterfv, GL_TEXTURE_2D, pname));
      GLint value = -1;
      glGetTexParameteriv(GL_TEXTURE_2D, pname, &value);
      report_number(value);
    }
  };
  // GLES 2.0 can't sample a 6 by 5 texture with mipmaps or repeat wrapping, while the desktop
  // defaults ask for both. The answers must still be those defaults, whatever setting GLES itself
  // has been given.
  report();
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_MIRRORED_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 3);
  glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, GL_TRUE);
  report();
}

SCENE(texture_parameters_are_those_of_the_bound_texture) {
  glBindTexture(GL_TEXTURE_1D, 1);
  glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_WRAP_S, GL_MIRRORED_REPEAT);
  // The 1D and 2D textures are bound to the same unit at the same time. GLES 2.0 has no 1D target,
  // so the layer must keep the two apart: 1D still answers GL_MIRRORED_REPEAT after the 2D wrap
  // mode is set.
  glBindTexture(GL_TEXTURE_2D, 2);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  report_numbers(floats_from(glGetTexParameterfv, GL_TEXTURE_1D, GL_TEXTURE_WRAP_S));
  report_numbers(floats_from(glGetTexParameterfv, GL_TEXTURE_2D, GL_TEXTURE_WRAP_S));
}

}  // namespace
}  // namespace tarno
