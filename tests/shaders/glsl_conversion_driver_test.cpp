/*
 * Links converted shader pairs with real GLSL ES compilers, to show that the two stages agree on
 * varyings, uniforms and precision. Most tests go through expect_to_link, which asks both the
 * driver and glslangValidator; a few ask the driver alone. Conversion happens when a
 * converted_pair is constructed and depends on the global hardware_caps, so a test sets those
 * before it builds the pair.
 */
#include "hardware_caps.h"
#include "shaders/glsl_builtins.h"
#include "shaders/shader_text.h"
#include "tests/shaders/converted_pair.h"

namespace tarno {
namespace {

// Partner for the tests in which only the fragment shader matters.
constexpr const char* plain_vertex = "void main() { gl_Position = ftransform(); }";

void expect_to_link(std::string_view vertex, std::string_view fragment) {
  const converted_pair pair(vertex, fragment);
  EXPECT_TRUE(pair.links_on_driver());
  EXPECT_TRUE(pair.links_in_validator());
}

TEST(converted_shaders, declare_varyings_that_the_other_stage_matches) {
  // The vertex stage writes only back colours while the fragment stage reads colours of either
  // face, so the front varyings must be declared in the vertex stage too, though nothing writes
  // them there.
  expect_to_link("void main() { gl_BackColor = gl_Color; gl_BackSecondaryColor = gl_SecondaryColor; }",
                 "void main() { gl_FragColor = gl_Color + gl_SecondaryColor; }");
  // The loop index hides from the conversion how far the vertex stage reaches, while the fragment
  // stage names only element 1. Both must still declare the array with one size.
  expect_to_link(
      "void main() { gl_FogFragCoord = gl_FogCoord; gl_TexCoord[0] = gl_MultiTexCoord0;\n"
      "  for (int i = 1; i < 3; i++) gl_TexCoord[i] = gl_TextureMatrix[i] * gl_Vertex; }",
      "void main() { gl_FragColor = mix(gl_Fog.color, gl_TexCoord[1], gl_FogFragCoord); }");
}

TEST(converted_shaders, share_every_uniform_between_the_stages) {
  std::string sum =
      "gl_LightSource[gl_MaxLights - 1].halfVector + gl_LightModel.ambient + gl_BackLightModelProduct.sceneColor + "
      "gl_FrontLightProduct[0].diffuse + gl_BackMaterial.emission + gl_ClipPlane[5] + gl_TextureEnvColor[1] + "
      "gl_EyePlaneQ[0] + gl_ObjectPlaneT[7] + gl_Fog.color + gl_Point.fadeThresholdSize + gl_NormalScale";
  // An element [0][0] is a float whatever the matrix's size, so the sum stays a vec4.
  for (const builtin_matrix& matrix : builtin_matrix_table) {
    sum += formatted(" + %0%1[0][0]", matrix.name, matrix.is_array ? "[1]" : "");
  }
  for (const bool highp : {false, true}) {
    hardware_caps.highp = highp;
    // With the same sum in both stages, each built-in uniform in it is declared twice and has to
    // match in type, size and precision.
    expect_to_link(formatted("void main() { gl_Position = %0; }", sum),
                   formatted("void main() { gl_FragColor = %0; }", sum));
  }
}

// Desktop GL ignores precision, GLES refuses a program whose stages disagree on a uniform's.
TEST(converted_shaders, give_a_uniform_of_both_stages_one_precision) {
  constexpr const char* vertex =
      "uniform vec4 tint, offsets[2];\nuniform int count;\nuniform mat3 turn;\nuniform lowp float shade;\n"
      "void main() { gl_Position = ftransform() + offsets[1] * float(count) + tint * shade;\n"
      "  gl_FrontColor = vec4(turn * gl_Normal, 1.0) * gl_LightSource[0].diffuse; }";
  // The first fragment shader leaves precision to its default statements, the second gives each
  // uniform but turn a qualifier of its own. Neither agrees with the vertex shader, where shade is
  // lowp, until the conversion evens them out.
  constexpr const char* fragments[] = {
      "#ifdef GL_FRAGMENT_PRECISION_HIGH\nprecision highp float;\nprecision highp int;\n#endif\n"
      "uniform vec4 tint, offsets[2];\nuniform int count;\nuniform mat3 turn;\nuniform float shade;\n"
      "void main() { gl_FragColor = tint * shade + offsets[0] * float(count) + vec4(turn[0], 1.0)"
      " + gl_LightSource[0].diffuse; }",
      "uniform  highp vec4 tint;\nuniform mediump vec4 offsets[2];\nuniform lowp int count;\n"
      "uniform mat3 turn; uniform highp float shade;\n"
      "void main() { gl_FragColor = tint * shade + offsets[0] * float(count) + vec4(turn[0], 1.0); }",
  };
  for (const bool highp : {false, true}) {
    hardware_caps.highp = highp;
    for (const char* fragment : fragments) expect_to_link(vertex, fragment);
  }
}

TEST(converted_shaders, compile_with_the_fallbacks_among_the_declarations) {
  constexpr const char* source =
      "#version 110\r\nvoid main() {\r\n\tgl_FragDepth=0.5f;\r\n"
      "\tgl_FragColor = gl_LightSource[0].diffuse * gl_TextureEnvColor[0] * fwidth(gl_FragCoord.x);\r\n}";
  // The validator has derivative functions even without their extension, and so refuses the fallbacks.
  EXPECT_TRUE(converted_pair(plain_vertex, source).links_on_driver());
  // Now the extension supplies the derivatives and no fallback functions are declared, so the
  // validator can judge the same source.
  hardware_caps.derivatives = true;
  expect_to_link(plain_vertex, source);
}

TEST(converted_shaders, keep_the_extensions_that_their_conditionals_enable) {
  // The third source wraps its whole text in a guard, continues a macro over two lines and ends
  // its extension line in a comment that runs on to the next. Moving the extension line must break
  // none of these.
  constexpr const char* sources[] = {
      "#version 120\n#extension GL_EXT_frag_depth : enable\n"
      "void main() { gl_FragColor = gl_Color; }",

      // Only the enabled extension has this function, and the refused one would stop the compiler.
      "#define VOLUME\n#ifndef VOLUME\n#extension GL_no_such_thing : require\n#else\n"
      "#extension GL_OES_texture_3D : enable\nuniform lowp sampler3D volume;\nuniform float scale;\n#endif\n"
      "void main() { gl_FragColor = scale * texture3D(volume, gl_TexCoord[0].xyz); }",

      "#ifndef GUARD\n#define GUARD \\\n  1\n#extension GL_OES_texture_3D : enable /* for\nlater */\n"
      "void main() { gl_FragColor = gl_Fog.color; }\n#endif\n",
  };
  for (const char* source : sources) EXPECT_TRUE(converted_pair(plain_vertex, source).links_on_driver());
  EXPECT_TRUE(converted_pair(plain_vertex, sources[1]).links_in_validator());
}

}  // namespace
}  // namespace tarno
