/*
 * Compiles and links desktop GLSL through the public GL calls, then checks what became of it. The
 * names come from make_program and make_shader, and the results are read in two ways: by GL
 * queries such as link status and info log, and by looking the name up in current_state, which
 * holds the converted text, the attached shaders and the uniform map. Two limits derived from
 * GL_MAX_VARYING_FLOATS are tried on both sides of their edge. The last tests cover text that must
 * fail, and drawing under a program that did not link.
 */
#include "context_state.h"
#include "shaders/builtin_registry.h"
#include "shaders/shader_text.h"
#include "tests/shaders/realistic_pairs.h"
#include "tests/shaders/test_programs.h"
#include "tests/support/driver.h"
#include "tests/support/process.h"

namespace tarno {
namespace {

using testing::HasSubstr;

// An array is active as a whole, also beyond the units that the device has.
bool is_beyond_the_device(const uniform_entry& entry) {
  // Without a bracket rfind gives npos, but the check for a closing ']' comes first, so the index
  // is read from an element's name alone. With 8 units a name ending in "[8]" is beyond the device
  // and one ending in "[7]" is not. The index is taken to be a single digit.
  const std::size_t bracket = entry.name.rfind('[');
  return entry.name.ends_with(']') && entry.name[bracket + 1] - '0' >= hardware_caps.max_texture_units;
}

TEST(programs, realistic_pairs_link_with_every_builtin_registered) {
  for (const shader_pair& pair : realistic_pairs) {
    SCOPED_TRACE(pair.name);
    const program_object& program = current_state->program_map.at(make_program(pair.vertex, pair.fragment));
    EXPECT_TRUE(program.linked);
    for (const GLuint name : program.attached) {
      const shader_object& shader = current_state->shader_map.at(name);
      EXPECT_TRUE(is_valid_glsl_es(shader.type, shader.converted.value()));
    }

    // The pairs declare no attributes of their own, so what GL counts as active must be the
    // built-in ones, one bit each in attribs_used.
    EXPECT_EQ(std::popcount(program.builtins.attribs_used), program_value(program.name, GL_ACTIVE_ATTRIBUTES));
    for (const auto& [location, entry] : program.uniform_map) {
      if (!entry.name.starts_with("_tarno_") || is_beyond_the_device(entry)) continue;
      // An array's first element can be listed under the bare name, while the check wants an
      // element. A bare name of size 8 is therefore looked up with "[0]" added, and one that ends
      // in "[3]" goes as it is.
      const bool starts_array = entry.size > 1 && !entry.name.ends_with(']');
      builtin_locations scratch;
      EXPECT_TRUE(builtin_check_uniform(scratch, entry.name + (starts_array ? "[0]" : ""), {})) << entry.name;
    }
  }
}

// Eight texture coordinates and a colour take nine of the varyings that GL_MAX_VARYING_FLOATS counts, and the
// application's own take the rest, up to the limit and not past it.
TEST(programs, link_with_as_many_varyings_as_reported_and_no_more) {
  GLint floats = 0;
  glGetIntegerv(GL_MAX_VARYING_FLOATS, &floats);
  const int vectors = floats / 4;
  // Keeps the smaller array at one element or more, as GLSL has no arrays of size zero.
  ASSERT_GT(vectors, 9);
  // With 64 floats there are 16 vectors: 7 of its own plus 8 coordinates and a colour make 16 and
  // link, while 8 make 17 and must not.
  for (const int own : {vectors - 9, vectors - 8}) {
    const std::string declaration = "varying vec4 own[" + std::to_string(own) + "];\n";
    const std::string count = std::to_string(own);
    std::string vertex = declaration;
    vertex.append("void main() { gl_FrontColor = gl_Color;\n")
        .append("  for (int i = 0; i < 8; i++) gl_TexCoord[i] = gl_Vertex * float(i);\n")
        .append("  for (int i = 0; i < ")
        .append(count)
        .append("; i++) own[i] = gl_Vertex + vec4(float(i));\n")
        .append("  gl_Position = gl_Vertex; }");
    // The fragment shader has to read all the varyings, because a linker may leave out unread ones
    // and the larger program could then fit.
    std::string fragment = declaration;
    fragment.append("void main() { vec4 sum = gl_Color;\n")
        .append("  for (int i = 0; i < 8; i++) sum += gl_TexCoord[i];\n")
        .append("  for (int i = 0; i < ")
        .append(count)
        .append("; i++) sum += own[i];\n")
        .append("  gl_FragColor = sum; }");
    const GLuint program = make_program(vertex, fragment);
    EXPECT_EQ(program_value(program, GL_LINK_STATUS), own == vectors - 9 ? GL_TRUE : GL_FALSE) << own;
  }
}

// What the validator's tree gives as the type of a shader's variable, precision included.
std::string type_in_validator(GLenum stage, const std::string& text, const std::string& variable) {
  // Option -i prints the syntax tree, and -S names the stage, which text from standard input has
  // no file extension to tell.
  const process_result tree =
      run_program({"glslangValidator", "-i", "--stdin", "-S", stage == GL_VERTEX_SHADER ? "vert" : "frag"}, {}, text);
  const std::string quoted = "'" + variable + "' (";
  const std::size_t at = tree.out.find(quoted);
  if (at == std::string::npos) return "none";
  // From 'world' ( temp highp 4-component vector of float) this takes what stands between the
  // brackets, leading space included, which is why the expected strings begin with a space.
  return tree.out.substr(at + quoted.size(), tree.out.find(')', at) - at - quoted.size());
}

// Half precision would shake and tear geometry far from the origin.
TEST(programs, vertex_shaders_compute_at_high_precision_and_fragment_shaders_at_medium) {
  // Neither shader states a precision. GLSL ES gives floats a highp default in vertex shaders but
  // none in fragment shaders, so there the converted text has to supply one.
  const GLuint name =
      make_program("void main() { vec4 world = gl_Vertex; gl_Position = gl_ModelViewProjectionMatrix * world; }",
                   "void main() { vec4 tint = vec4(0.5); gl_FragColor = tint; }");
  const program_object& program = current_state->program_map.at(name);
  EXPECT_TRUE(program.linked);
  // make_program attaches the vertex shader first, so index 0 is the vertex shader and index 1 the
  // fragment shader.
  const std::string& vertex = current_state->shader_map.at(program.attached[0]).converted.value();
  const std::string& fragment = current_state->shader_map.at(program.attached[1]).converted.value();
  EXPECT_EQ(type_in_validator(GL_VERTEX_SHADER, vertex, "world"), " temp highp 4-component vector of float");
  EXPECT_EQ(type_in_validator(GL_FRAGMENT_SHADER, fragment, "tint"), " temp mediump 4-component vector of float");
}

// The colour and the fog coordinate take two of the eight varyings.
// Those that the colour and the fog coordinate leave of the varyings that GL_MAX_VARYING_FLOATS counts.
TEST(programs, texture_coordinates_stay_within_the_devices_varyings) {
  GLint floats = 0;
  glGetIntegerv(GL_MAX_VARYING_FLOATS, &floats);
  // With 32 floats there are 8 vectors and room for 6 coordinates: index 5 compiles and sizes the
  // array to 6, index 6 is refused.
  const int room = floats / 4 - 2;
  constexpr const char* uses = "void main() { gl_FragColor = gl_TexCoord[%0] + gl_Color * gl_FogFragCoord; }";
  const GLuint fitting = make_shader(GL_FRAGMENT_SHADER, formatted(uses, room - 1));
  EXPECT_EQ(shader_value(fitting, GL_COMPILE_STATUS), GL_TRUE);
  EXPECT_THAT(current_state->shader_map.at(fitting).converted.value(),
              HasSubstr(formatted("_tarno_TexCoord[%0];", room)));

  const GLuint beyond = make_shader(GL_FRAGMENT_SHADER, formatted(uses, room));
  // The limit already applies to a fragment shader on its own, before any link.
  EXPECT_EQ(shader_value(beyond, GL_COMPILE_STATUS), GL_FALSE);
  std::array<GLchar, 200> log{};
  glGetShaderInfoLog(beyond, log.size(), nullptr, log.data());
  EXPECT_THAT(log.data(),
              HasSubstr(formatted("texture coordinate %0 is beyond the %0 that the device has varyings for", room)));
}

TEST(programs, bad_text_gives_a_compile_error_with_a_log) {
  std::string huge;
  // Makes 880,000 characters, 44 to a line, with built-in names throughout and no function.
  for (int line = 0; line < 20'000; ++line) huge += "gl_TexCoord[9] gl_LightSource gl_Color 1.0f\n";
  for (const std::string& text :
       {std::string{"void main() { gl_Position = ftransform("}, std::string{"/* gl_Fog"},
        std::string{"#version 110\n#if 1\n#extension"}, std::string{"void main() { \x80\xff gl_"}, huge}) {
    for (const GLenum type : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
      const GLuint shader = make_shader(type, text);
      EXPECT_EQ(shader_value(shader, GL_COMPILE_STATUS), GL_FALSE) << text.substr(0, 40);
      // The length counts the terminating zero, so more than 1 means that the log has text.
      EXPECT_GT(shader_value(shader, GL_INFO_LOG_LENGTH), 1) << text.substr(0, 40);
    }
  }
}

TEST(programs, empty_text_gives_no_program_but_a_log) {
  for (const char* text : {"", "#version 110"}) {
    const GLuint program = make_program(text, text);
    EXPECT_EQ(program_value(program, GL_LINK_STATUS), GL_FALSE);
    EXPECT_GT(program_value(program, GL_INFO_LOG_LENGTH), 1);
  }
}

TEST(programs, nothing_is_drawn_under_a_program_that_failed_to_link) {
  // Drawn without a program, this rectangle shows that drawing works, so that an empty right side
  // can be put down to the failed program.
  glRectf(-1, -1, 0, 1);
  glUseProgram(make_program("nonsense"));
  glUniform1f(0, 1);
  glRectf(0, -1, 1, 1);
  glUseProgram(0);
  const picture frame = read_frame();
  EXPECT_TRUE(same_color(frame.at(32, 64), {255, 255, 255, 255}));
  EXPECT_TRUE(same_color(frame.at(96, 64), {0, 0, 0, 0}));
  // Asks the driver itself, as the calls under the failed program may leave an error in the
  // library's own glGetError.
  EXPECT_EQ(driver::glGetError(), GLenum{GL_NO_ERROR});
}

}  // namespace
}  // namespace tarno
