// The names that extensions gave to entry points. An alias has its Khronos prototype, and only calls its core.
#include <tarno/gl.h>

#include <tuple>

namespace tarno {
namespace {

// Declared but not defined. Only a plain function type matches the specialization below, so a name
// of any other type stops the build instead of yielding a wrong prototype.
template <class Function>
struct signature;

// Takes a function type apart by pattern matching. For glBindBuffer, whose type is void(GLenum,
// GLuint), `result` is void, parameter<0> is GLenum and parameter<1> is GLuint. Only types are
// involved: decltype does not call the function, and nothing here exists at run time.
template <class Result, class... Parameters>
struct signature<Result(Parameters...)> {
  using result = Result;
  // The tuple serves as a list of types and is never constructed. Indices start at 0, and one past
  // the end is a compile error, which is what catches an alias whose count is too high.
  template <int Index>
  using parameter = std::tuple_element_t<Index, std::tuple<Parameters...>>;
};

}  // namespace
}  // namespace tarno

using namespace tarno;

// Declares one parameter, named a0, a1 and so on, with the type that the header gives it in the
// function `name`. The macros below pass the alias's name, not the core's, so the definition
// agrees with the alias's own declaration even where the two spell a type differently; the call to
// the core then converts implicitly. The alias must therefore be declared in the header already.
// `index` is pasted into the name, so it has to be a literal digit or number. Parameters may go
// unused because ARRAY_ALIAS leaves one out.
#define PARAMETER(name, index) [[maybe_unused]] signature<decltype(name)>::parameter<index> a##index
// The preprocessor cannot loop, so each list is the one before it plus one more parameter. The
// number in the macro's name is a count, while the index inside is one lower: PARAMETERS_3 ends
// with index 2 and expands to the declarations of a0, a1 and a2, in that order. The alias macros
// pick a list by pasting their count onto PARAMETERS_.
#define PARAMETERS_1(name) PARAMETER(name, 0)
#define PARAMETERS_2(name) PARAMETERS_1(name), PARAMETER(name, 1)
#define PARAMETERS_3(name) PARAMETERS_2(name), PARAMETER(name, 2)
#define PARAMETERS_4(name) PARAMETERS_3(name), PARAMETER(name, 3)
#define PARAMETERS_5(name) PARAMETERS_4(name), PARAMETER(name, 4)
#define PARAMETERS_6(name) PARAMETERS_5(name), PARAMETER(name, 5)
// Seven is what glGetActiveUniformARB needs: program, index, buffer size, three results and the
// name.
#define PARAMETERS_7(name) PARAMETERS_6(name), PARAMETER(name, 6)
#define PARAMETERS_8(name) PARAMETERS_7(name), PARAMETER(name, 7)
#define PARAMETERS_9(name) PARAMETERS_8(name), PARAMETER(name, 8)
#define PARAMETERS_10(name) PARAMETERS_9(name), PARAMETER(name, 9)
// The longest list, used here by glCompressedTexSubImage3DARB. An entry point with more parameters
// needs a further step both here and in the ARGUMENTS_ chain.
#define PARAMETERS_11(name) PARAMETERS_10(name), PARAMETER(name, 10)
// The same chain for the call to the core. These names must match those that PARAMETER makes,
// since the lists meet only inside a function that ALIAS defines. ALIAS(glBlendEquationSeparate,
// EXT, 2) declares a0 and a1 through PARAMETERS_2 and forwards them through ARGUMENTS_2, returning
// whatever the core returns; for a void core, the return of a void expression is valid C++.
#define ARGUMENTS_1 a0
#define ARGUMENTS_2 ARGUMENTS_1, a1
#define ARGUMENTS_3 ARGUMENTS_2, a2
// A count that is too low fails as well: with 3 instead of 4 for glBlendColor, the core would be
// called with a0, a1 and a2 and lack its last argument.
#define ARGUMENTS_4 ARGUMENTS_3, a3
#define ARGUMENTS_5 ARGUMENTS_4, a4
#define ARGUMENTS_6 ARGUMENTS_5, a5
// ARRAY_ALIAS does not use these lists, because it has to skip an argument in the middle.
// glVertexPointerEXT takes size, type, stride, count and pointer, so it passes a0, a1, a2 and a4;
// glEdgeFlagPointerEXT takes stride, count and pointer, so it passes a0 and a2.
#define ARGUMENTS_7 ARGUMENTS_6, a6
#define ARGUMENTS_8 ARGUMENTS_7, a7
#define ARGUMENTS_9 ARGUMENTS_8, a8
#define ARGUMENTS_10 ARGUMENTS_9, a9
// Must reach as far as the PARAMETERS_ chain, as one count selects from both.
#define ARGUMENTS_11 ARGUMENTS_10, a10

// `count` is the number of parameters; a wrong one does not compile.
#define ALIAS(core, suffix, count)                                                              \
  extern "C" signature<decltype(core)>::result core##suffix(PARAMETERS_##count(core##suffix)) { \
    return core(ARGUMENTS_##count);                                                             \
  }

// The pointer calls of GL_EXT_vertex_array also say how long the array is, which is dropped: `...` is the rest.
#define ARRAY_ALIAS(core, count, ...) \
  extern "C" void core##EXT(PARAMETERS_##count(core##EXT)) { core(__VA_ARGS__); }

// GL_ARB_draw_buffers
ALIAS(glDrawBuffers, ARB, 2)

// GL_ARB_multisample
ALIAS(glSampleCoverage, ARB, 2)

// GL_ARB_multitexture
ALIAS(glActiveTexture, ARB, 1)
ALIAS(glClientActiveTexture, ARB, 1)
ALIAS(glMultiTexCoord1d, ARB, 2)
ALIAS(glMultiTexCoord1dv, ARB, 2)
ALIAS(glMultiTexCoord1f, ARB, 2)
ALIAS(glMultiTexCoord1fv, ARB, 2)
ALIAS(glMultiTexCoord1i, ARB, 2)
ALIAS(glMultiTexCoord1iv, ARB, 2)
ALIAS(glMultiTexCoord1s, ARB, 2)
ALIAS(glMultiTexCoord1sv, ARB, 2)
ALIAS(glMultiTexCoord2d, ARB, 3)
ALIAS(glMultiTexCoord2dv, ARB, 2)
ALIAS(glMultiTexCoord2f, ARB, 3)
ALIAS(glMultiTexCoord2fv, ARB, 2)
ALIAS(glMultiTexCoord2i, ARB, 3)
ALIAS(glMultiTexCoord2iv, ARB, 2)
ALIAS(glMultiTexCoord2s, ARB, 3)
ALIAS(glMultiTexCoord2sv, ARB, 2)
ALIAS(glMultiTexCoord3d, ARB, 4)
ALIAS(glMultiTexCoord3dv, ARB, 2)
ALIAS(glMultiTexCoord3f, ARB, 4)
ALIAS(glMultiTexCoord3fv, ARB, 2)
ALIAS(glMultiTexCoord3i, ARB, 4)
ALIAS(glMultiTexCoord3iv, ARB, 2)
ALIAS(glMultiTexCoord3s, ARB, 4)
ALIAS(glMultiTexCoord3sv, ARB, 2)
ALIAS(glMultiTexCoord4d, ARB, 5)
ALIAS(glMultiTexCoord4dv, ARB, 2)
ALIAS(glMultiTexCoord4f, ARB, 5)
ALIAS(glMultiTexCoord4fv, ARB, 2)
ALIAS(glMultiTexCoord4i, ARB, 5)
ALIAS(glMultiTexCoord4iv, ARB, 2)
ALIAS(glMultiTexCoord4s, ARB, 5)
ALIAS(glMultiTexCoord4sv, ARB, 2)

// GL_ARB_point_parameters
ALIAS(glPointParameterf, ARB, 2)
ALIAS(glPointParameterfv, ARB, 2)

// GL_ARB_shader_objects, but for the calls whose names differ by more than the suffix
ALIAS(glShaderSource, ARB, 4)
ALIAS(glCompileShader, ARB, 1)
ALIAS(glLinkProgram, ARB, 1)
ALIAS(glValidateProgram, ARB, 1)
ALIAS(glUniform1f, ARB, 2)
ALIAS(glUniform2f, ARB, 3)
ALIAS(glUniform3f, ARB, 4)
ALIAS(glUniform4f, ARB, 5)
ALIAS(glUniform1i, ARB, 2)
ALIAS(glUniform2i, ARB, 3)
ALIAS(glUniform3i, ARB, 4)
ALIAS(glUniform4i, ARB, 5)
ALIAS(glUniform1fv, ARB, 3)
ALIAS(glUniform2fv, ARB, 3)
ALIAS(glUniform3fv, ARB, 3)
ALIAS(glUniform4fv, ARB, 3)
ALIAS(glUniform1iv, ARB, 3)
ALIAS(glUniform2iv, ARB, 3)
ALIAS(glUniform3iv, ARB, 3)
ALIAS(glUniform4iv, ARB, 3)
ALIAS(glUniformMatrix2fv, ARB, 4)
ALIAS(glUniformMatrix3fv, ARB, 4)
ALIAS(glUniformMatrix4fv, ARB, 4)
ALIAS(glGetUniformLocation, ARB, 2)
ALIAS(glGetActiveUniform, ARB, 7)
ALIAS(glGetUniformfv, ARB, 3)
ALIAS(glGetUniformiv, ARB, 3)
ALIAS(glGetShaderSource, ARB, 4)

// GL_ARB_texture_compression
ALIAS(glCompressedTexImage3D, ARB, 9)
ALIAS(glCompressedTexImage2D, ARB, 8)
ALIAS(glCompressedTexImage1D, ARB, 7)
ALIAS(glCompressedTexSubImage3D, ARB, 11)
ALIAS(glCompressedTexSubImage2D, ARB, 9)
ALIAS(glCompressedTexSubImage1D, ARB, 7)
ALIAS(glGetCompressedTexImage, ARB, 3)

// GL_ARB_vertex_buffer_object
ALIAS(glBindBuffer, ARB, 2)
ALIAS(glDeleteBuffers, ARB, 2)
ALIAS(glGenBuffers, ARB, 2)
ALIAS(glIsBuffer, ARB, 1)
ALIAS(glBufferData, ARB, 4)
ALIAS(glBufferSubData, ARB, 4)
ALIAS(glGetBufferSubData, ARB, 4)
ALIAS(glMapBuffer, ARB, 2)
ALIAS(glUnmapBuffer, ARB, 1)
ALIAS(glGetBufferParameteriv, ARB, 3)
ALIAS(glGetBufferPointerv, ARB, 3)

// GL_ARB_vertex_shader
ALIAS(glBindAttribLocation, ARB, 3)
ALIAS(glGetActiveAttrib, ARB, 7)
ALIAS(glGetAttribLocation, ARB, 2)
ALIAS(glVertexAttrib1d, ARB, 2)
ALIAS(glVertexAttrib1dv, ARB, 2)
ALIAS(glVertexAttrib1f, ARB, 2)
ALIAS(glVertexAttrib1fv, ARB, 2)
ALIAS(glVertexAttrib1s, ARB, 2)
ALIAS(glVertexAttrib1sv, ARB, 2)
ALIAS(glVertexAttrib2d, ARB, 3)
ALIAS(glVertexAttrib2dv, ARB, 2)
ALIAS(glVertexAttrib2f, ARB, 3)
ALIAS(glVertexAttrib2fv, ARB, 2)
ALIAS(glVertexAttrib2s, ARB, 3)
ALIAS(glVertexAttrib2sv, ARB, 2)
ALIAS(glVertexAttrib3d, ARB, 4)
ALIAS(glVertexAttrib3dv, ARB, 2)
ALIAS(glVertexAttrib3f, ARB, 4)
ALIAS(glVertexAttrib3fv, ARB, 2)
ALIAS(glVertexAttrib3s, ARB, 4)
ALIAS(glVertexAttrib3sv, ARB, 2)
ALIAS(glVertexAttrib4Nbv, ARB, 2)
ALIAS(glVertexAttrib4Niv, ARB, 2)
ALIAS(glVertexAttrib4Nsv, ARB, 2)
ALIAS(glVertexAttrib4Nub, ARB, 5)
ALIAS(glVertexAttrib4Nubv, ARB, 2)
ALIAS(glVertexAttrib4Nuiv, ARB, 2)
ALIAS(glVertexAttrib4Nusv, ARB, 2)
ALIAS(glVertexAttrib4bv, ARB, 2)
ALIAS(glVertexAttrib4d, ARB, 5)
ALIAS(glVertexAttrib4dv, ARB, 2)
ALIAS(glVertexAttrib4f, ARB, 5)
ALIAS(glVertexAttrib4fv, ARB, 2)
ALIAS(glVertexAttrib4iv, ARB, 2)
ALIAS(glVertexAttrib4s, ARB, 5)
ALIAS(glVertexAttrib4sv, ARB, 2)
ALIAS(glVertexAttrib4ubv, ARB, 2)
ALIAS(glVertexAttrib4uiv, ARB, 2)
ALIAS(glVertexAttrib4usv, ARB, 2)
ALIAS(glVertexAttribPointer, ARB, 6)
ALIAS(glEnableVertexAttribArray, ARB, 1)
ALIAS(glDisableVertexAttribArray, ARB, 1)
ALIAS(glGetVertexAttribdv, ARB, 3)
ALIAS(glGetVertexAttribfv, ARB, 3)
ALIAS(glGetVertexAttribiv, ARB, 3)
ALIAS(glGetVertexAttribPointerv, ARB, 3)

// GL_EXT_blend_color
ALIAS(glBlendColor, EXT, 4)

// GL_EXT_blend_equation_separate
ALIAS(glBlendEquationSeparate, EXT, 2)

// GL_EXT_blend_func_separate
ALIAS(glBlendFuncSeparate, EXT, 4)

// GL_EXT_blend_minmax
ALIAS(glBlendEquation, EXT, 1)

// GL_EXT_draw_range_elements
ALIAS(glDrawRangeElements, EXT, 6)

// GL_EXT_fog_coord
ALIAS(glFogCoordf, EXT, 1)
ALIAS(glFogCoordfv, EXT, 1)
ALIAS(glFogCoordd, EXT, 1)
ALIAS(glFogCoorddv, EXT, 1)
ALIAS(glFogCoordPointer, EXT, 3)

// GL_EXT_framebuffer_object
ALIAS(glIsRenderbuffer, EXT, 1)
ALIAS(glBindRenderbuffer, EXT, 2)
ALIAS(glDeleteRenderbuffers, EXT, 2)
ALIAS(glGenRenderbuffers, EXT, 2)
ALIAS(glRenderbufferStorage, EXT, 4)
ALIAS(glGetRenderbufferParameteriv, EXT, 3)
ALIAS(glIsFramebuffer, EXT, 1)
ALIAS(glBindFramebuffer, EXT, 2)
ALIAS(glDeleteFramebuffers, EXT, 2)
ALIAS(glGenFramebuffers, EXT, 2)
ALIAS(glCheckFramebufferStatus, EXT, 1)
ALIAS(glFramebufferTexture1D, EXT, 5)
ALIAS(glFramebufferTexture2D, EXT, 5)
ALIAS(glFramebufferTexture3D, EXT, 6)
ALIAS(glFramebufferRenderbuffer, EXT, 4)
ALIAS(glGetFramebufferAttachmentParameteriv, EXT, 4)
ALIAS(glGenerateMipmap, EXT, 1)

// GL_EXT_multi_draw_arrays and GL_SUN_multi_draw_arrays
ALIAS(glMultiDrawArrays, EXT, 4)
ALIAS(glMultiDrawElements, EXT, 5)

// GL_EXT_point_parameters
ALIAS(glPointParameterf, EXT, 2)
ALIAS(glPointParameterfv, EXT, 2)

// GL_EXT_polygon_offset
ALIAS(glPolygonOffset, EXT, 2)

// GL_EXT_secondary_color
ALIAS(glSecondaryColor3b, EXT, 3)
ALIAS(glSecondaryColor3bv, EXT, 1)
ALIAS(glSecondaryColor3d, EXT, 3)
ALIAS(glSecondaryColor3dv, EXT, 1)
ALIAS(glSecondaryColor3f, EXT, 3)
ALIAS(glSecondaryColor3fv, EXT, 1)
ALIAS(glSecondaryColor3i, EXT, 3)
ALIAS(glSecondaryColor3iv, EXT, 1)
ALIAS(glSecondaryColor3s, EXT, 3)
ALIAS(glSecondaryColor3sv, EXT, 1)
ALIAS(glSecondaryColor3ub, EXT, 3)
ALIAS(glSecondaryColor3ubv, EXT, 1)
ALIAS(glSecondaryColor3ui, EXT, 3)
ALIAS(glSecondaryColor3uiv, EXT, 1)
ALIAS(glSecondaryColor3us, EXT, 3)
ALIAS(glSecondaryColor3usv, EXT, 1)
ALIAS(glSecondaryColorPointer, EXT, 4)

// GL_EXT_texture_object
ALIAS(glAreTexturesResident, EXT, 3)
ALIAS(glBindTexture, EXT, 2)
ALIAS(glDeleteTextures, EXT, 2)
ALIAS(glGenTextures, EXT, 2)
ALIAS(glIsTexture, EXT, 1)
ALIAS(glPrioritizeTextures, EXT, 3)

// GL_EXT_vertex_array
ALIAS(glArrayElement, EXT, 1)
ALIAS(glDrawArrays, EXT, 3)
ALIAS(glGetPointerv, EXT, 2)
ARRAY_ALIAS(glColorPointer, 5, a0, a1, a2, a4)
ARRAY_ALIAS(glEdgeFlagPointer, 3, a0, a2)
ARRAY_ALIAS(glIndexPointer, 4, a0, a1, a3)
ARRAY_ALIAS(glNormalPointer, 4, a0, a1, a3)
ARRAY_ALIAS(glTexCoordPointer, 5, a0, a1, a2, a4)
ARRAY_ALIAS(glVertexPointer, 5, a0, a1, a2, a4)

// GL_OES_single_precision
ALIAS(glClearDepthf, OES, 1)
ALIAS(glClipPlanef, OES, 2)
ALIAS(glDepthRangef, OES, 2)
ALIAS(glFrustumf, OES, 6)
ALIAS(glGetClipPlanef, OES, 2)
ALIAS(glOrthof, OES, 6)
