// Enables, fixed-function state, matrices, attribute stacks, hints and queries.
#include "configuration.h"
#include "tests/fuzz/call_source.h"

namespace tarno {
namespace {

// Lights and clip planes appear by the first and last that GL guarantees. In GL the texture
// targets and the coordinate generators are enabled per texture unit, unlike the rest.
constexpr GLenum capabilities[] = {GL_LIGHTING,
                                   GL_LIGHT0,
                                   GL_LIGHT7,
                                   GL_COLOR_MATERIAL,
                                   GL_NORMALIZE,
                                   GL_RESCALE_NORMAL,
                                   GL_FOG,
                                   GL_COLOR_SUM,
                                   GL_ALPHA_TEST,
                                   GL_BLEND,
                                   GL_DEPTH_TEST,
                                   GL_CULL_FACE,
                                   GL_SCISSOR_TEST,
                                   GL_CLIP_PLANE0,
                                   GL_CLIP_PLANE5,
                                   GL_LINE_STIPPLE,
                                   GL_POINT_SPRITE,
                                   GL_AUTO_NORMAL,
                                   GL_TEXTURE_1D,
                                   GL_TEXTURE_2D,
                                   GL_TEXTURE_RECTANGLE,
                                   GL_TEXTURE_CUBE_MAP,
                                   GL_TEXTURE_GEN_S,
                                   GL_TEXTURE_GEN_T,
                                   GL_TEXTURE_GEN_R,
                                   GL_TEXTURE_GEN_Q};
// Shared by materials, culling, polygon modes, stencil functions and buffer selection, which
// differ in what they accept: GL takes GL_FRONT_AND_BACK for glMaterialfv but refuses it for
// glGetMaterialiv.
constexpr GLenum faces[] = {GL_FRONT_AND_BACK, GL_FRONT, GL_BACK};
// The number of values behind a name varies: four for a colour, three for GL_COLOR_INDEXES and one
// for GL_SHININESS, the only name that GL accepts for glMaterialf.
constexpr GLenum materials[] = {
    GL_AMBIENT, GL_DIFFUSE, GL_SPECULAR, GL_EMISSION, GL_SHININESS, GL_AMBIENT_AND_DIFFUSE, GL_COLOR_INDEXES};
// The ambient colour takes four values and the others one, so the vector calls have to go by the
// name to know how much to read.
constexpr GLenum light_model[] = {GL_LIGHT_MODEL_AMBIENT, GL_LIGHT_MODEL_TWO_SIDE, GL_LIGHT_MODEL_LOCAL_VIEWER,
                                  GL_LIGHT_MODEL_COLOR_CONTROL};
// GL_TEXTURE_ENV fills two of the four places, as eleven of the thirteen names below belong to it.
constexpr GLenum environments[] = {GL_TEXTURE_ENV, GL_TEXTURE_ENV, GL_POINT_SPRITE, GL_TEXTURE_FILTER_CONTROL};
// GL_COORD_REPLACE belongs to GL_POINT_SPRITE and GL_TEXTURE_LOD_BIAS to
// GL_TEXTURE_FILTER_CONTROL. Target and name come from separate lists, so pairs that GL refuses
// turn up as well.
constexpr GLenum environment_names[] = {GL_TEXTURE_ENV_MODE, GL_TEXTURE_ENV_COLOR, GL_COMBINE_RGB, GL_COMBINE_ALPHA,
                                        GL_SRC0_RGB,         GL_SRC2_RGB,          GL_SRC1_ALPHA,  GL_OPERAND0_RGB,
                                        GL_OPERAND2_ALPHA,   GL_RGB_SCALE,         GL_ALPHA_SCALE, GL_COORD_REPLACE,
                                        GL_TEXTURE_LOD_BIAS};
// Modes, combiner functions, sources and operands share one list, so a name often meets a value
// meant for another. The plain 1 and 4 are the smallest and largest scales that GL accepts for
// GL_RGB_SCALE and GL_ALPHA_SCALE.
constexpr GLenum environment_values[] = {GL_COMBINE,
                                         GL_REPLACE,
                                         GL_DECAL,
                                         GL_BLEND,
                                         GL_ADD,
                                         GL_INTERPOLATE,
                                         GL_DOT3_RGBA,
                                         GL_CONSTANT,
                                         GL_PREVIOUS,
                                         GL_TEXTURE1,
                                         GL_TEXTURE7,
                                         GL_ONE_MINUS_SRC_ALPHA,
                                         1,
                                         4};
// GL allows GL_SPHERE_MAP for S and T alone, and the normal and reflection maps for all but Q, so
// some pairings with the coordinates are errors.
constexpr GLenum generation_modes[] = {GL_OBJECT_LINEAR, GL_EYE_LINEAR, GL_SPHERE_MAP, GL_NORMAL_MAP,
                                       GL_REFLECTION_MAP};
constexpr GLenum named_values[] = {GL_LINEAR, GL_EXP, GL_EXP2, GL_FOG_COORD, GL_SEPARATE_SPECULAR_COLOR, GL_LOWER_LEFT};
// The two constant factors take their colour from glBlendColor, which has an entry in the table
// too.
constexpr GLenum blend_factors[] = {GL_ONE, GL_SRC_ALPHA, GL_DST_COLOR, GL_CONSTANT_COLOR, GL_ONE_MINUS_CONSTANT_ALPHA};
// Pushes and pops are separate entries in the table, so a pop may meet an empty stack or restore a
// group other than the one last changed.
constexpr GLenum attribute_groups[] = {GL_ALL_ATTRIB_BITS, GL_ENABLE_BIT,  GL_TEXTURE_BIT,
                                       GL_LIGHTING_BIT,    GL_CURRENT_BIT, GL_TRANSFORM_BIT};
// These ranges rely on GL numbering a family in sequence: GL_LIGHT0 to GL_LIGHT7 are 0x4000 to
// 0x4007, and GL_S to GL_Q are 0x2000 to 0x2003.
constexpr const auto& lights = enum_range<GL_LIGHT0, GL_LIGHT7 + 1>;
// Spans parameters of different lengths: colours and the position have four values, the spot
// direction three, and the exponent, cutoff and attenuations one.
constexpr const auto& light_names = enum_range<GL_AMBIENT, GL_QUADRATIC_ATTENUATION>;
constexpr const auto& planes = enum_range<GL_CLIP_PLANE0, GL_CLIP_PLANE5 + 1>;
constexpr const auto& coordinates = enum_range<GL_S, GL_Q>;
// The mode is a single value, while the object and eye planes are four coefficients each.
constexpr const auto& generation_names = enum_range<GL_TEXTURE_GEN_MODE, GL_EYE_PLANE>;
constexpr const auto& comparisons = enum_range<GL_NEVER, GL_ALWAYS>;
// The two ends lie 737 apart and GL does not use every number between them, so queries for names
// that do not exist are made as well.
constexpr const auto& queries = enum_range<GL_CURRENT_COLOR, GL_TEXTURE_2D>;

// Hands one value to three setters that accept different ones. GL_EXP, for instance, is a fog
// mode, but GL has no such colour control or sprite origin, so a single pick tries both accepted
// and refused values.
void set_named_value(call_source& in) {
  const auto value = static_cast<GLint>(in.enumerant(named_values));
  glFogi(in.below(2) == 0 ? GL_FOG_MODE : GL_FOG_COORD_SRC, value);
  glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, value);
  glPointParameteri(GL_POINT_SPRITE_COORD_ORIGIN, value);
}

void give_hint(call_source& in) {
  call<glHint, enum_range<GL_SHRINK_HINT_TARNO, GL_AVOID_16BITS_HINT_TARNO>>(in);
  // Cleared after the hint and not before, so that whatever the hint left here is gone by the next
  // call.
  configuration.tex_dump = 0;  // it writes files
}

// glEnable has three places against one for glDisable, so an even pick leans towards state that is
// switched on. The numbers given to call_with are the lengths of arrays that GL fixes: 16 for a
// matrix and 4 for a plane equation.
constexpr call_maker calls[] = {
    call<glEnable, capabilities>,
    call<glEnable, capabilities>,
    call<glEnable, capabilities>,
    call<glDisable, capabilities>,
    call<glIsEnabled, capabilities>,
    call<glPushAttrib, attribute_groups>,
    call<glPopAttrib>,
    give_hint,
    set_named_value,
    call<glMatrixMode, enum_range<GL_MODELVIEW, GL_COLOR>>,
    call<glPushMatrix>,
    call<glPopMatrix>,
    call<glLoadIdentity>,
    call_with<glLoadMatrixf, 16>,
    call_with<glMultTransposeMatrixd, 16>,
    call<glTranslatef>,
    call<glRotated>,
    call<glScalef>,
    call<glOrtho>,
    call<glFrustum>,
    call<glLightfv, lights, light_names>,
    call<glLightiv, lights, light_names>,
    call<glLightf, lights, light_names>,
    call<glGetLightiv, lights, light_names>,
    call<glLightModelfv, light_model>,
    call<glLightModeliv, light_model>,
    call<glLightModelf, light_model>,
    call<glMaterialfv, faces, materials>,
    call<glMaterialiv, faces, materials>,
    call<glMaterialf, faces, materials>,
    call<glGetMaterialiv, faces, materials>,
    call<glColorMaterial, faces, materials>,
    call<glShadeModel, enum_range<GL_FLAT, GL_SMOOTH>>,
    call<glFogfv, enum_range<GL_FOG_INDEX, GL_FOG_COLOR>>,
    call<glFogiv, enum_range<GL_FOG_INDEX, GL_FOG_COLOR>>,
    call<glFogf, enum_range<GL_FOG_INDEX, GL_FOG_COLOR>>,
    call_setter<glTexEnvi, environments, environment_names, environment_values>,
    call<glTexEnvfv, environments, environment_names>,
    call<glTexEnviv, environments, environment_names>,
    call<glGetTexEnviv, environments, environment_names>,
    call_setter<glTexGeni, coordinates, generation_names, generation_modes>,
    call<glTexGendv, coordinates, generation_names>,
    call<glGetTexGeniv, coordinates, generation_names>,
    call_with<glClipPlane, 4, planes>,
    call_with<glGetClipPlane, 4, planes>,
    call<glPointSize>,
    call<glPointParameterfv, enum_range<GL_POINT_SIZE_MIN, GL_POINT_DISTANCE_ATTENUATION>>,
    call<glLineWidth>,
    call<glLineStipple>,
    call<glPolygonMode, faces, enum_range<GL_POINT, GL_FILL>>,
    call<glPolygonOffset>,
    call<glCullFace, faces>,
    call<glAlphaFunc, comparisons>,
    call<glDepthFunc, comparisons>,
    call<glStencilFuncSeparate, faces, comparisons>,
    call<glDepthRange>,
    call<glDepthMask>,
    call<glBlendFunc, blend_factors, blend_factors>,
    call<glBlendColor>,
    call<glBlendEquation, enum_range<GL_FUNC_ADD, GL_FUNC_REVERSE_SUBTRACT>>,
    call<glLogicOp, enum_range<GL_CLEAR, GL_SET>>,
    call<glColorMask>,
    call<glScissor>,
    call<glClearColor>,
    call<glClearDepth>,
    call<glClear>,
    call<glDrawBuffer, faces>,
    call<glReadBuffer, faces>,
    call<glFlush>,
    call<glFinish>,
    call<glGetError>,
    call<glGetIntegerv, queries>,
    call<glGetFloatv, queries>,
    call<glGetDoublev, queries>,
    call<glGetBooleanv, queries>,
    call<glGetString, enum_range<GL_VENDOR, GL_EXTENSIONS>>,
    call<glGetStringi, enum_range<GL_VERSION, GL_EXTENSIONS>>,
};

}  // namespace

// The list itself is local to the unnamed namespace, so another file can call its own list calls
// without a clash.
constexpr call_table state_calls = calls;

}  // namespace tarno
