/*
 * Checks the conversion of desktop GLSL to GLSL ES as text, without a GL compiler. A call to
 * convert_shader takes the source, the stage and a shader_needs that it both reads and updates;
 * through that object one stage learns what the other uses, so the order of calls within a test
 * matters. The global hardware_caps decide on precision, extensions and the number of varyings.
 * Expected texts are mostly compared at their start or end, with the added declarations between
 * the header and the converted source.
 */
#include "shaders/glsl_conversion.h"

#include <gmock/gmock.h>

#include <random>

#include "hardware_caps.h"
#include "shaders/glsl_source.h"
#include "shaders/shader_text.h"
#include "tests/support/child_process.h"

namespace tarno {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// What an empty fragment shader converts to, and so the start of a converted text to which nothing
// else is added.
constexpr const char* header = "#version 100\nprecision mediump float;\nprecision mediump int;\n";

// The needs live as long as one test, so a call to vertex affects a later call to fragment and the
// other way round. Tests whose cases must not affect each other reset them.
struct glsl_conversion : testing::Test {
  shader_needs needs;

  std::string vertex(std::string_view source) { return convert_shader(source, true, needs); }
  std::string fragment(std::string_view source) { return convert_shader(source, false, needs); }
};

TEST(shader_text, a_word_is_replaced_where_a_separator_or_the_end_follows) {
  std::string text = "fog*fogX;fog.color,fog||fog_0 fog";
  // The four are the first fog, the one before .color, the one before || and the last; fogX and
  // fog_0 are other words.
  EXPECT_EQ(count_word(text, "fog"), 4U);
  // The replacement holds the word itself, so the search has to go on behind what it inserted or
  // it would never end.
  replace_word(text, "fog", "a.fog");
  EXPECT_EQ(text, "a.fog*fogX;a.fog.color,a.fog||fog_0 a.fog");
}

TEST(shader_text, a_line_beyond_the_last_is_the_start) {
  EXPECT_EQ(line_start("a\nb\n", 2), 4U);
  EXPECT_EQ(line_start("a\nb\n", 3), 0U);
}

TEST_F(glsl_conversion, the_header_takes_the_place_of_all_up_to_the_version_line) {
  // The newline that ends the version line stays in the body. A version named in a comment doesn't
  // count, and a comment that opens on the version line goes with it, even where it runs on to the
  // next line.
  const std::pair<const char*, const char*> cases[] = {
      {"// mine\n#version 120\nbody", "\nbody"},
      {"// mine\nbody", "// mine\nbody"},
      {"#version 110", ""},
      {"", ""},
      {"/* needs #version 120\n*/\n#version 120 /* or\nlater */\nbody", "\nbody"},
  };
  for (const auto& [source, body] : cases) EXPECT_EQ(fragment(source), std::string(header) + body);
}

TEST_F(glsl_conversion, vertex_shaders_default_to_high_precision_and_fragment_shaders_to_medium) {
  hardware_caps.highp = true;
  EXPECT_THAT(vertex(""), StartsWith("#version 100\nprecision highp float;\nprecision highp int;\n"));
  EXPECT_THAT(fragment(""), StartsWith(header));
  for (const bool is_vertex : {true, false}) {
    EXPECT_THAT(convert_shader(generated_shader_marker, is_vertex), StartsWith(header)) << "they choose their own";
  }
}

TEST_F(glsl_conversion, a_uniform_of_both_stages_gets_the_fragment_stages_highest_precision) {
  // In the expected text, %0 stands where the chosen precision belongs. One shared name decides
  // for its whole declaration, so b follows a, while c isn't shared and keeps its own. For a
  // struct the qualifiers go to its members, and bools take none.
  const std::pair<const char*, const char*> cases[] = {
      {"uniform vec4 a;", "uniform %0 vec4 a;"},
      {"uniform lowp vec4 a, b[2];\nuniform  highp mat3 c;", "uniform %0 vec4 a, b[2];\nuniform  highp mat3 c;"},
      {"uniform ivec2 b[N], a;", "uniform %0 ivec2 b[N], a;"},
      {"struct S { vec3 p; lowp float f[2], g; bool b; };\nuniform S s;",
       "struct S { %0 vec3 p; %0 float f[2], g; bool b; };\nuniform S s;"},
      {"uniform bool a; uniform sampler2D t;", "uniform bool a; uniform %0 sampler2D t;"},
      {"#define uniform vec4 x\n// uniform vec4 a;\nvoid main() { float a = 1.0; }",
       "#define uniform vec4 x\n// uniform vec4 a;\nvoid main() { float a = 1.0; }"},
  };
  for (const bool highp : {false, true}) {
    hardware_caps.highp = highp;
    for (const auto& [source, converted] : cases) {
      // The name x is listed so that the macro called uniform would be changed if it were mistaken
      // for a declaration.
      needs = {.vertex_uniforms = {"a", "s", "t", "x"}};
      EXPECT_THAT(fragment(source), EndsWith(formatted(converted, highp ? "highp" : "mediump"))) << source;
      needs = {};
      std::string unchanged = source;
      // The one change expected without the other stage's needs is the renamed main: "void " is
      // five characters long, so the insertion makes it "void _tarno_main(".
      if (const std::size_t main = unchanged.find("void main("); main != std::string::npos) {
        unchanged.insert(main + 5, "_tarno_");
      }
      EXPECT_THAT(vertex(source), HasSubstr("int;\n" + unchanged))
          << "before the link, which tells the other stage's uniforms";
    }
  }
  needs = {};
  EXPECT_THAT(fragment("uniform vec4 b; uniform S a, c[2]; uniform float b;"), EndsWith("uniform float b;"));
  // Names are recorded in sorted order, without array sizes, and once each, though b is declared
  // twice.
  EXPECT_THAT(needs.fragment_uniforms, ElementsAre("a", "b", "c"));
}

TEST_F(glsl_conversion, float_literals_lose_their_suffix_and_nothing_else_loses_an_f) {
  // The suffix goes from whole numbers as well, so 2f becomes 2.
  EXPECT_THAT(fragment("vec2(1.0f,2.f);x=.5f;\t2f?a[0]:3.0f"), EndsWith("vec2(1.0,2.);x=.5;\t2?a[0]:3.0"));
  // An f may also be a hex digit or belong to a name or field, as in 0x1f, _1f and a[0].falloff.
  constexpr const char* untouched = "x1f 1e5f 0xff 0x1f a[0].falloff g().f a.f _1f 2ff";
  EXPECT_THAT(fragment(untouched), EndsWith(untouched));
}

TEST_F(glsl_conversion, fallbacks_stand_in_for_missing_extensions) {
  constexpr const char* source = "gl_FragDepth = dFdx(x);";
  // Without the extensions, the depth goes to an ordinary variable and the derivative to a
  // function of the layer's. Both follow the precision line for float, because GLSL ES gives
  // fragment shaders no default for it.
  EXPECT_THAT(fragment(source), AllOf(HasSubstr("float;\nmediump float fakeFragDepth = 0.0;\nfloat dFdx(float p)"),
                                      EndsWith("precision mediump int;\nfakeFragDepth = dFdx(x);")));
  hardware_caps.frag_depth = hardware_caps.derivatives = true;
  // With them, the #extension lines must come before the first declaration, and precision
  // statements count as such.
  EXPECT_THAT(fragment(source), AllOf(StartsWith("#version 100\n#extension GL_OES_standard_derivatives : enable\n"
                                                 "#extension GL_EXT_frag_depth : enable\nprecision"),
                                      EndsWith("int;\ngl_FragDepthEXT = dFdx(x);")));
}

TEST_F(glsl_conversion, extension_lines_move_ahead_of_the_declarations_with_their_guards) {
  // The line within the comment is no directive. A real one loses its leading space, and its
  // trailing comment turns into as many blanks.
  EXPECT_THAT(fragment("/*\n#extension none : enable\n*/\n #extension a : enable // why\nx"),
              StartsWith("#version 100\n#extension a : enable       \nprecision"));
  // The conditionals and macros around the extension are copied ahead, without the declarations
  // between them. The #undef lets the body start afresh; otherwise a guard such as #ifndef A would
  // skip it. In the body, 20 blanks take the place of the 20 characters that moved.
  EXPECT_THAT(
      fragment("#define A 1\n#if A\nfloat x;\n#else\n# extension b : warn\n#endif\n"),
      AllOf(StartsWith("#version 100\n#define A 1\n#if A\n#else\n# extension b : warn\n#endif\n#undef A\nprecision"),
            EndsWith("int;\n#define A 1\n#if A\nfloat x;\n#else\n" + std::string(20, ' ') + "\n#endif\n")));
}

TEST_F(glsl_conversion, the_fragment_colour_follows_the_faces_that_the_vertex_shader_writes) {
  // In the vertex stage gl_Color is the attribute that the application supplies; only the fragment
  // stage reads it as a varying.
  EXPECT_THAT(vertex("gl_Color"), AllOf(HasSubstr("attribute lowp vec4 _tarno_Color;\n"), Not(HasSubstr("varying"))));
  EXPECT_THAT(fragment("gl_Color"), EndsWith("varying lowp vec4 _tarno_FrontColor;\n_tarno_FrontColor"));
  EXPECT_EQ(needs, shader_needs{faces_front});
  // Called for its effect on needs: the back colour written here makes the next conversion of the
  // same fragment text choose by gl_FrontFacing.
  vertex("gl_BackColor");
  EXPECT_THAT(fragment("gl_Color"), EndsWith("(gl_FrontFacing?_tarno_FrontColor:_tarno_BackColor)"));
  EXPECT_EQ(needs, shader_needs{faces_front_and_back});
}

TEST_F(glsl_conversion, comments_declare_nothing) {
  constexpr const char* source = "// gl_BackColor = gl_Color;\n/* gl_TexCoord[7] gl_ModelViewMatrix */";
  EXPECT_EQ(fragment(source), std::string(header) + source);
  EXPECT_EQ(needs, shader_needs{});
}

TEST_F(glsl_conversion, the_texture_coordinate_array_covers_every_index_within_the_varying_limit) {
  // An index that is no plain number claims as many elements as are left: 8 on its own, but 8 - 2
  // = 6 beside a colour and a fog coordinate, which take one varying each. The number in each case
  // is the highest index, one less than the size.
  const std::pair<const char*, int> cases[] = {{"gl_TexCoord[3] gl_TexCoord[1]", 3},
                                               {"gl_TexCoord [ 1 ]", 1},
                                               {"gl_TexCoord[i]", 7},
                                               {"gl_TexCoord[0] gl_TexCoord[SHADOW]", 7},
                                               {"gl_TexCoord[5] gl_Color gl_FogFragCoord", 5},
                                               {"gl_TexCoord[i] gl_Color gl_FogFragCoord", 5}};
  for (const auto& [source, highest] : cases) {
    needs = {};
    EXPECT_THAT(fragment(source),
                AllOf(HasSubstr(formatted("varying mediump vec4 _tarno_TexCoord[%0];\n", highest + 1)),
                      Not(HasSubstr("#error"))));
    EXPECT_EQ(needs.max_texcoord, highest);
  }
}

TEST_F(glsl_conversion, a_texture_coordinate_beyond_the_devices_varyings_is_an_error) {
  for (const bool is_vertex : {true, false}) {
    needs = {};
    // An index written out can't be cut down like an unknown one. The #error stops the compiler
    // with a message that names the index, and the array still gets the 6 elements that fit.
    EXPECT_THAT(convert_shader("gl_TexCoord[7] gl_FrontColor gl_FogFragCoord", is_vertex, needs),
                AllOf(StartsWith("#version 100\n#error texture coordinate 7 is beyond the 6 that the device has"),
                      HasSubstr("varying mediump vec4 _tarno_TexCoord[6];\n")));
  }
  // The colour takes the only varying. An array of no elements isn't valid GLSL, so none is
  // declared.
  hardware_caps.max_varying = 1;
  needs = {};
  EXPECT_THAT(fragment("gl_Color + gl_TexCoord[0]"),
              AllOf(HasSubstr("#error texture coordinate 0 is beyond the 0 that"), Not(HasSubstr("_tarno_TexCoord"))));
}

TEST_F(glsl_conversion, only_the_matrices_that_a_fragment_shader_uses_drop_to_mediump) {
  // The fragment shader has to come first: its two matrices are noted as mediump, and the vertex
  // shader then declares these two alike and the others highp. Stages that disagreed on a shared
  // uniform's precision would not link.
  fragment("gl_ModelViewMatrix gl_ProjectionMatrixInverse");
  EXPECT_EQ(needs.modelview_mediump, 1);
  EXPECT_THAT(vertex("gl_ModelViewMatrix gl_ProjectionMatrixInverse gl_ProjectionMatrix gl_TextureMatrix[1]"),
              HasSubstr("uniform mediump mat4 _tarno_ModelViewMatrix;\nuniform mediump mat4 _tarno_IProjectionMatrix;\n"
                        "uniform highp mat4 _tarno_ProjectionMatrix;\nuniform highp mat4 _tarno_TextureMatrix[2];\n"));
}

// The other stage of the program may name a later element, and its needs say so.
TEST_F(glsl_conversion, texture_matrices_reach_to_the_last_named_in_either_stage_or_to_every_texture_coordinate) {
  // The size is the larger of the highest index plus one and what the other stage asked for: index
  // 6 against 4 gives 7, index 0 against 2 gives 2. An index that is no plain number gives 8, and
  // so does one beyond the end; 2147483647 plus one wouldn't even fit a 32-bit int.
  const struct {
    const char* source;
    int other_stage;
    int elements;
  } cases[] = {{"gl_TextureMatrix[1]", 0, 2},  {"gl_TextureMatrix [ 5 ] gl_TextureMatrix[0]", 0, 6},
               {"gl_TextureMatrix[i]", 0, 8},  {"gl_TextureMatrix[1 + i]", 0, 8},
               {"gl_TextureMatrix_3", 0, 1},   {"gl_TextureMatrix_3 gl_TextureMatrix[2]", 0, 3},
               {"gl_TextureMatrix[12]", 0, 8}, {"gl_TextureMatrix[2147483647]", 0, 8},
               {"gl_TextureMatrix[0]", 2, 2},  {"gl_TextureMatrix[6]", 4, 7}};
  for (const auto& [source, other_stage, elements] : cases) {
    for (const bool is_vertex : {true, false}) {
      // The sources name only the plain texture matrix, so the other three entries, the 3 among
      // them, must come back as they were.
      needs = {.texture_matrix_elements = {other_stage, 0, 3, 0}};
      EXPECT_THAT(convert_shader(source, is_vertex, needs),
                  HasSubstr(formatted("mat4 _tarno_TextureMatrix[%0];\n", elements)))
          << source;
      EXPECT_THAT(needs.texture_matrix_elements, ElementsAre(elements, 0, 3, 0)) << source;
    }
  }
}

// Desktop GL sizes a point by glPointSize unless GL_VERTEX_PROGRAM_POINT_SIZE is on, and here it never is. The
// application's main runs within the layer's, after the size and before the point is placed, whatever it returns from.
TEST_F(glsl_conversion, a_vertex_shader_without_a_point_size_runs_within_a_main_that_sizes_its_points) {
  constexpr std::string_view vertex_header = "#version 100\nprecision highp float;\nprecision highp int;\n";
  // Follows the application's text. Since that main is now an ordinary function, a return from it
  // comes back here, and a size set before the call stays in force.
  constexpr std::string_view layers_main =
      "\nuniform highp float _tarno_DerivedPointSize;\nuniform highp vec2 _tarno_PointGrid;\n"
      "void main() {\ngl_PointSize = _tarno_DerivedPointSize;\n_tarno_main();\n";
  // A definition in either branch of a conditional is renamed, since only the compiler knows which
  // one counts. A prototype, a longer name such as main_part and a "void main" without parentheses
  // are left alone. A point size named in a comment is not a written one.
  const struct {
    const char* source;
    const char* renamed;  // or none, when the layer's size is not wanted
  } cases[] = {
      {"void main() { gl_Position = vec4(0.0); }", "void _tarno_main() { gl_Position = vec4(0.0); }"},
      {"uniform vec4 u;\nvoid\nmain ( void )\n{\n  if (u.x > 0.0) return;\n  gl_Position = u;\n}",
       "uniform vec4 u;\nvoid\n_tarno_main ( void )\n{\n  if (u.x > 0.0) return;\n  gl_Position = u;\n}"},
      {"#ifdef A\nvoid main() {}\n#else\nvoid main(){}\n#endif\n",
       "#ifdef A\nvoid _tarno_main() {}\n#else\nvoid _tarno_main(){}\n#endif\n"},
      {"// void main() {}\nvoid main();\nvoid domain() {}\nvoid main_part() {}\nvoid main() {}",
       "// void main() {}\nvoid main();\nvoid domain() {}\nvoid main_part() {}\nvoid _tarno_main() {}"},
      {"void main() { gl_Position = vec4(1.0); } // gl_PointSize",
       "void _tarno_main() { gl_Position = vec4(1.0); } // gl_PointSize"},
      {"void main() { gl_PointSize = 3.0; gl_Position = gl_Vertex; }", nullptr},
      {"void main", nullptr},
  };
  for (const auto& [source, renamed] : cases) {
    const std::string converted = vertex(source);
    if (renamed == nullptr) {
      EXPECT_THAT(converted, Not(HasSubstr("_tarno_main"))) << source;
    } else {
      EXPECT_THAT(converted, StartsWith(formatted("%0%1%2", vertex_header, renamed, layers_main))) << source;
      // The one occurrence more is the call in the layer's main; any further one would be a name
      // changed by mistake.
      EXPECT_EQ(count_occurrences(converted, "_tarno_main"), count_occurrences(renamed, "_tarno_main") + 1);
    }
  }
  EXPECT_THAT(fragment("void main() {}"), Not(HasSubstr("PointSize")));
  // Generated shaders keep their main, as fragment shaders do.
  EXPECT_THAT(vertex(std::string(generated_shader_marker) + "void main() {}"), Not(HasSubstr("PointSize")));
}

// Whatever the comments say, the code around them converts as it would without them.
TEST_F(glsl_conversion, comments_change_nothing_around_them) {
  constexpr const char* sources[] = {
      "// gl_Color gl_Vertex gl_ModelViewProjectionMatrix\nuniform vec4 tint;\n"
      "void main() { gl_FrontColor = gl_Color * tint; gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex; }",
      "uniform /* gl_Color */ vec4 tint; /* gl_TexCoord[2] */\nvoid main() /* gl_Position */ { // gl_Color, gl_Vertex\n"
      "  gl_FrontColor = gl_Color * tint; gl_TexCoord[1] = gl_MultiTexCoord0; gl_Position = ftransform();\n}\n"
      "/* after main: gl_Color\n gl_FrontColor */ // gl_Vertex",
      "/* gl_LightSource[0] gl_FrontMaterial */ uniform mat4 tint;\nstruct S { vec4 a; }; // gl_Fog\nuniform S s;\n"
      "void main() { gl_FragColor = gl_FrontMaterial.diffuse * gl_LightSource[0].diffuse /* gl_Fog.color */ "
      "+ s.a * tint[0] + gl_Fog.color * gl_Color; } // gl_Color",
  };
  for (const char* source : sources) {
    for (const bool is_vertex : {true, false}) {
      // Both stages are said to share both uniforms, so that the rewriting of precision is put to
      // the test among comments too.
      const shader_needs other_stage{.vertex_uniforms = {"s", "tint"}, .fragment_uniforms = {"s", "tint"}};
      // Each conversion updates the needs it is given, so the two runs get copies of their own and
      // can be compared afterwards.
      shader_needs with_comments = other_stage;
      shader_needs without_comments = other_stage;
      // Blanking the comments after the conversion must give the same text, space for space, as
      // blanking them before it.
      EXPECT_EQ(blank_comments(convert_shader(source, is_vertex, with_comments)),
                convert_shader(blank_comments(source), is_vertex, without_comments))
          << source;
      EXPECT_EQ(with_comments, without_comments);
    }
  }
}

TEST_F(glsl_conversion, converted_names_map_back_to_their_builtins) {
  const std::pair<const char*, int> matrices[] = {
      {"_tarno_ModelViewMatrix", 0},    {"_tarno_TProjectionMatrix", 6},  {"_tarno_ITModelViewProjectionMatrix", 11},
      {"_tarno_TextureMatrix[2]", 20},  {"_tarno_ITextureMatrix[7]", 41}, {"_tarno_TextureMatrix_1", 16},
      {"_tarno_NormalMatrix", 44},      {"_tarno_NormalMatrix[1]", -1},   {"_tarno_TextureMatrix[9]", -1},
      {"_tarno_TextureMatrix[10]", -1}, {"_tarno_NormalScale", -1}};
  for (const auto& [name, id] : matrices) EXPECT_EQ(builtin_matrix_id(name), id) << name;
  EXPECT_EQ(builtin_attrib_index("_tarno_MultiTexCoord7"), attribute_texcoord(7));
  EXPECT_EQ(builtin_attrib_index("_tarno_FogCoord"), attribute_fog);
  // Only the whole name counts, not one that merely begins like _tarno_Color.
  EXPECT_EQ(builtin_attrib_index("_tarno_Colors"), -1);
}

TEST_F(glsl_conversion, megabytes_of_matches_are_all_converted) {
  // The repeated text has 54 characters, so about 37,000 copies give each kind of replacement as
  // many matches: extension lines, built-ins, float suffixes and comments.
  std::string source;
  while (source.size() < 2'000'000) source += "#extension a : warn\ngl_Color=gl_TexCoord[0]*1.0f;/**/\n";
  EXPECT_THAT(fragment(source), AllOf(Not(HasSubstr("gl_")), Not(HasSubstr("0f"))));
}

TEST_F(glsl_conversion, malformed_text_keeps_the_header_first) {
  // The pieces are chosen to open things that nothing closes. A %0 in the source must not be taken
  // for a placeholder of formatted, and the null character needs its length given, as a plain "\0"
  // would make an empty view.
  constexpr std::string_view pieces[] = {
      "#version", "#extension",  "#if",          "#endif",   "#define", "#",           "/*",       "*/",
      "//",       "/",           "\n",           "\r",       "\\",      " ",           "[",        "1",
      ".",        "f",           "%0",           "\xFF",     {"\0", 1}, "gl_TexCoord", "gl_Color", "gl_LightSource",
      "dFdx(",    "ftransform(", "gl_FragDepth", "uniform ", "struct ", "u",           "{",        ";",
      ",",        "}",           "highp "};
  // The fixed seed gives the same sources on every run, so a failure can be repeated.
  std::mt19937 random(3);
  for (int i = 0; i < 3000; ++i) {
    std::string source;
    // Between 0 and 11 pieces, so empty sources occur as well.
    for (int n = random() % 12; n > 0; --n) source += pieces[random() % std::size(pieces)];
    // Made anew each round, with u shared, so that a "uniform " followed later by "u" can reach
    // the code that rewrites precision.
    shader_needs both{.vertex_uniforms = {"u"}, .fragment_uniforms = {"u"}};
    // Even rounds convert as a vertex shader, odd ones as a fragment shader. GLSL ES wants the
    // version line ahead of everything else, so it must come first however broken the source is.
    ASSERT_THAT(convert_shader(source, i % 2 == 0, both), StartsWith("#version 100\n")) << source;
  }
}

}  // namespace
}  // namespace tarno
