// The built-ins of desktop GLSL that GLSL ES lacks, with the declarations that stand in for them.
#pragma once

#include <string_view>

#include "shaders/glsl_conversion.h"

namespace tarno {

// A row serves both directions: convert_matrices goes from the desktop name to the uniform it
// declares, and builtin_matrix_id from that uniform's name back to the id. The row's position is
// also its bit in other_matrices_mediump, made with 1U << row, so the table must not outgrow the
// bits of an unsigned.
struct builtin_matrix {
  std::string_view name;
  std::string_view replacement;
  // For an array this is the id of element 0. builtin_matrix_id adds matrix_form_count for each
  // unit, so _tarno_TextureMatrix[2] gives matrix_id_texture0 + 2 * matrix_form_count.
  int id;
  bool is_array = false;  // with an element for each texture unit
  std::string_view type = "mat4";
};

// The forms of one matrix lie at fixed offsets from its plain id, so the ids of another matrix
// must stay clear of that range.
constexpr int matrix_id_in_form(int plain_id, matrix_form form) { return plain_id + form; }

// Searched in order, so a name comes before the names that it begins with.
inline constexpr builtin_matrix builtin_matrix_table[] = {
    {"gl_ModelViewMatrixInverseTranspose", "_tarno_ITModelViewMatrix",
     matrix_id_in_form(matrix_id_modelview, form_inverse_transpose)},
    {"gl_ModelViewMatrixInverse", "_tarno_IModelViewMatrix", matrix_id_in_form(matrix_id_modelview, form_inverse)},
    {"gl_ModelViewMatrixTranspose", "_tarno_TModelViewMatrix", matrix_id_in_form(matrix_id_modelview, form_transpose)},
    {"gl_ModelViewMatrix", "_tarno_ModelViewMatrix", matrix_id_modelview},
    {"gl_ProjectionMatrixInverseTranspose", "_tarno_ITProjectionMatrix",
     matrix_id_in_form(matrix_id_projection, form_inverse_transpose)},
    {"gl_ProjectionMatrixInverse", "_tarno_IProjectionMatrix", matrix_id_in_form(matrix_id_projection, form_inverse)},
    {"gl_ProjectionMatrixTranspose", "_tarno_TProjectionMatrix",
     matrix_id_in_form(matrix_id_projection, form_transpose)},
    {"gl_ProjectionMatrix", "_tarno_ProjectionMatrix", matrix_id_projection},
    {"gl_ModelViewProjectionMatrixInverseTranspose", "_tarno_ITModelViewProjectionMatrix",
     matrix_id_in_form(matrix_id_mvp, form_inverse_transpose)},
    {"gl_ModelViewProjectionMatrixInverse", "_tarno_IModelViewProjectionMatrix",
     matrix_id_in_form(matrix_id_mvp, form_inverse)},
    {"gl_ModelViewProjectionMatrixTranspose", "_tarno_TModelViewProjectionMatrix",
     matrix_id_in_form(matrix_id_mvp, form_transpose)},
    {"gl_ModelViewProjectionMatrix", "_tarno_ModelViewProjectionMatrix", matrix_id_mvp},
    {"gl_TextureMatrixInverseTranspose", "_tarno_ITTextureMatrix",
     matrix_id_in_form(matrix_id_texture0, form_inverse_transpose), true},
    {"gl_TextureMatrixInverse", "_tarno_ITextureMatrix", matrix_id_in_form(matrix_id_texture0, form_inverse), true},
    {"gl_TextureMatrixTranspose", "_tarno_TTextureMatrix", matrix_id_in_form(matrix_id_texture0, form_transpose), true},
    {"gl_TextureMatrix", "_tarno_TextureMatrix", matrix_id_texture0, true},
    {"gl_NormalMatrix", "_tarno_NormalMatrix", matrix_id_normal, false, "mat3"},
    {"gl_TextureMatrix_0", "_tarno_TextureMatrix_0", matrix_id_texture(0)},
    {"gl_TextureMatrix_1", "_tarno_TextureMatrix_1", matrix_id_texture(1)},
    {"gl_TextureMatrix_2", "_tarno_TextureMatrix_2", matrix_id_texture(2)},
    {"gl_TextureMatrix_3", "_tarno_TextureMatrix_3", matrix_id_texture(3)},
    {"gl_TextureMatrix_4", "_tarno_TextureMatrix_4", matrix_id_texture(4)},
    {"gl_TextureMatrix_5", "_tarno_TextureMatrix_5", matrix_id_texture(5)},
    {"gl_TextureMatrix_6", "_tarno_TextureMatrix_6", matrix_id_texture(6)},
    {"gl_TextureMatrix_7", "_tarno_TextureMatrix_7", matrix_id_texture(7)},
};

// convert_attributes declares the attribute under its gl_ name and then renames it, declaration
// included, so gl_Vertex ends as attribute highp vec4 _tarno_Vertex. builtin_attrib_index derives
// the same name from each row and returns the row's index, so a row out of place would report
// another attribute.
struct builtin_attrib {
  std::string_view name;
  std::string_view type;
  std::string_view precision;
};

// In the order of `builtin_attribute`.
inline constexpr builtin_attrib builtin_attrib_table[builtin_attribute_count] = {
    {"gl_Vertex", "vec4", "highp"},         {"gl_Color", "vec4", "lowp"},
    {"gl_MultiTexCoord0", "vec4", "highp"}, {"gl_MultiTexCoord1", "vec4", "highp"},
    {"gl_MultiTexCoord2", "vec4", "highp"}, {"gl_MultiTexCoord3", "vec4", "highp"},
    {"gl_MultiTexCoord4", "vec4", "highp"}, {"gl_MultiTexCoord5", "vec4", "highp"},
    {"gl_MultiTexCoord6", "vec4", "highp"}, {"gl_MultiTexCoord7", "vec4", "highp"},
    {"gl_Normal", "vec3", "highp"},         {"gl_SecondaryColor", "vec4", "lowp"},
    {"gl_FogCoord", "float", "highp"},
};

// A declaration is inserted when one of its names occurs. The names inside it are replaced like any others.
struct builtin_declaration {
  // Filled from the front. A row with fewer than three leaves empty views behind, which must not
  // be searched for, since find succeeds for an empty view in any text. One name that occurs
  // brings in the whole declaration: a shader that names only gl_FrontMaterial still needs its
  // type, and gets gl_BackMaterial as well.
  std::array<std::string_view, 3> names;  // of its type and its uniforms
  // Ends with a line end, because declare counts its lines to place the next declaration after it.
  // It states no precision, so the shader's default applies unless unify_shared_uniforms sets
  // another.
  std::string_view declaration;
};

// The array sizes name limits that GLSL ES 1.00 lacks. They work because define_limits runs after
// convert_uniforms, finds them in the inserted text and puts a #define above it. A new size that
// GLSL ES does not know needs a row in builtin_limits too.
inline constexpr builtin_declaration builtin_uniforms[] = {
    {{"gl_LightSourceParameters", "gl_LightSource"},
     "struct gl_LightSourceParameters\n{\n   vec4 ambient;\n   vec4 diffuse;\n   vec4 specular;\n   vec4 position;\n"
     "   vec4 halfVector;\n   vec3 spotDirection;\n   float spotExponent;\n   float spotCutoff;\n"
     "   float spotCosCutoff;\n   float constantAttenuation;\n   float linearAttenuation;\n"
     "   float quadraticAttenuation;\n};\n"
     "uniform gl_LightSourceParameters gl_LightSource[gl_MaxLights];\n"},
    {{"gl_LightModelParameters", "gl_LightModel"},
     "struct gl_LightModelParameters {\n  vec4 ambient;\n};\n"
     "uniform gl_LightModelParameters gl_LightModel;\n"},
    {{"gl_LightModelProducts", "gl_FrontLightModelProduct", "gl_BackLightModelProduct"},
     "struct gl_LightModelProducts\n{\n   vec4 sceneColor;\n};\n"
     "uniform gl_LightModelProducts gl_FrontLightModelProduct;\n"
     "uniform gl_LightModelProducts gl_BackLightModelProduct;\n"},
    {{"gl_LightProducts", "gl_FrontLightProduct", "gl_BackLightProduct"},
     "struct gl_LightProducts\n{\n   vec4 ambient;\n   vec4 diffuse;\n   vec4 specular;\n};\n"
     "uniform gl_LightProducts gl_FrontLightProduct[gl_MaxLights];\n"
     "uniform gl_LightProducts gl_BackLightProduct[gl_MaxLights];\n"},
    {{"gl_MaterialParameters", "gl_FrontMaterial", "gl_BackMaterial"},
     "struct gl_MaterialParameters\n{\n   vec4 emission;\n   vec4 ambient;\n   vec4 diffuse;\n   vec4 specular;\n"
     "   float shininess;\n};\n"
     "uniform gl_MaterialParameters gl_FrontMaterial;\n"
     "uniform gl_MaterialParameters gl_BackMaterial;\n"},
    {{"gl_NormalScale"}, "uniform float gl_NormalScale;\n"},
    {{"gl_ClipPlane"}, "uniform vec4  gl_ClipPlane[gl_MaxClipPlanes];\n"},
    {{"gl_PointParameters", "gl_Point"},
     "struct gl_PointParameters\n{\n   float size;\n   float sizeMin;\n   float sizeMax;\n"
     "   float fadeThresholdSize;\n   float distanceConstantAttenuation;\n   float distanceLinearAttenuation;\n"
     "   float distanceQuadraticAttenuation;\n};\n"
     "uniform gl_PointParameters gl_Point;\n"},
    {{"gl_FogParameters", "gl_Fog"},
     "struct gl_FogParameters {\n    vec4 color;\n    float density;\n    float start;\n    float end;\n"
     "    float scale;\n};\n"
     "uniform gl_FogParameters gl_Fog;\n"},
    {{"gl_TextureEnvColor"}, "uniform vec4 gl_TextureEnvColor[gl_MaxTextureUnits];\n"},
    {{"gl_EyePlaneS"}, "uniform vec4 gl_EyePlaneS[gl_MaxTextureCoords];\n"},
    {{"gl_EyePlaneT"}, "uniform vec4 gl_EyePlaneT[gl_MaxTextureCoords];\n"},
    {{"gl_EyePlaneR"}, "uniform vec4 gl_EyePlaneR[gl_MaxTextureCoords];\n"},
    {{"gl_EyePlaneQ"}, "uniform vec4 gl_EyePlaneQ[gl_MaxTextureCoords];\n"},
    {{"gl_ObjectPlaneS"}, "uniform vec4 gl_ObjectPlaneS[gl_MaxTextureCoords];\n"},
    {{"gl_ObjectPlaneT"}, "uniform vec4 gl_ObjectPlaneT[gl_MaxTextureCoords];\n"},
    {{"gl_ObjectPlaneR"}, "uniform vec4 gl_ObjectPlaneR[gl_MaxTextureCoords];\n"},
    {{"gl_ObjectPlaneQ"}, "uniform vec4 gl_ObjectPlaneQ[gl_MaxTextureCoords];\n"},
};

// define_limit writes the #define under the gl_ name and then renames it together with its uses,
// so gl_MaxLights ends as the macro _tarno_MaxLights.
struct builtin_limit {
  std::string_view name;
  int value;
};

// These are the layer's own capacities, whatever the device reports.
inline constexpr builtin_limit builtin_limits[] = {{"gl_MaxLights", light_capacity},
                                                   {"gl_MaxClipPlanes", clip_plane_capacity},
                                                   {"gl_MaxTextureUnits", texture_unit_capacity},
                                                   {"gl_MaxTextureCoords", texture_unit_capacity}};

struct device_limit {
  std::string_view name;
  // GLSL text rather than a number, since the device's compiler supplies the vector count. The
  // parentheses keep the macro whole: with 8 vectors, 64 / gl_MaxVaryingFloats is 64 / (8 * 4) =
  // 2, but would be 64 / 8 * 4 = 32 without them.
  std::string_view value;
};

// The device's own limits, which GLES counts in vectors of four, and desktop GL and glGetIntegerv in floats.
inline constexpr device_limit device_limits[] = {
    {"gl_MaxVaryingFloats", "(gl_MaxVaryingVectors * 4)"},
    {"gl_MaxVertexUniformComponents", "(gl_MaxVertexUniformVectors * 4)"},
    {"gl_MaxFragmentUniformComponents", "(gl_MaxFragmentUniformVectors * 4)"},
};

// Keeps the gl_ names so that convert_matrices and convert_attributes, which run after
// supply_ftransform, declare and replace them even if the shader itself names neither.
inline constexpr std::string_view ftransform_function =
    "\nhighp vec4 ftransform() {\n return gl_ModelViewProjectionMatrix * gl_Vertex;\n}\n";

// Constants that ignore their argument, for a device without the derivatives extension; each
// component of fwidth comes to 0.0001 + 0.0001 = 0.0002. Each function keeps to one line, because
// later declarations are inserted at line starts among them and would split a longer one. fwidth
// comes last, since GLSL wants dFdx and dFdy declared before they are called.
inline constexpr std::string_view derivative_fallbacks =
    "float dFdx(float p) {return 0.0001;}\n"
    "vec2 dFdx(vec2 p) {return vec2(0.0001);}\n"
    "vec3 dFdx(vec3 p) {return vec3(0.0001);}\n"
    "float dFdy(float p) {return 0.0001;}\n"
    "vec2 dFdy(vec2 p) {return vec2(0.0001);}\n"
    "vec3 dFdy(vec3 p) {return vec3(0.0001);}\n"
    "float fwidth(float p) {return abs(dFdx(p))+abs(dFdy(p));}\n"
    "vec2 fwidth(vec2 p) {return abs(dFdx(p))+abs(dFdy(p));}\n"
    "vec3 fwidth(vec3 p) {return abs(dFdx(p))+abs(dFdy(p));}\n";

}  // namespace tarno
