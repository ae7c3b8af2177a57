/*
 * Checks how shader and program objects are kept: their sources and logs, when a source is
 * converted again, how long a name lives and which error a bad name or argument gives. The tests
 * drive the public GL calls and read the outcome from object queries, from the recorded GLES calls
 * or from the sources that watch_sources collects. That collector sees only what is sent after it
 * is installed. Two tests run their body in a child process that gets settings of its own.
 */
#include "configuration.h"
#include "context_state.h"
#include "tests/shaders/test_programs.h"
#include "tests/support/child_process.h"
#include "tests/support/recording_gles.h"

namespace tarno {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr GLuint unknown = 99;
constexpr const char* with_uniform = "uniform float u; void main() { u; }";

template <class Query>
std::string text_from(Query query, GLuint object, GLsizei buffer_size = 100) {
  // The x filling shows up a missing terminator. If the query leaves the length at -1, at() throws
  // instead of reading outside the buffer.
  std::vector<char> buffer(buffer_size, 'x');
  GLsizei length = -1;
  query(object, buffer_size, &length, buffer.data());
  EXPECT_EQ(buffer.at(length), '\0');
  return {buffer.data(), static_cast<std::size_t>(length)};
}

// Has `texts` collect what GLES is given to compile.
void watch_sources(std::vector<std::string>& texts) {
  // Takes just the first string of a call, up to its terminator, so it relies on the layer to pass
  // the text in one piece. The vector is held by reference and must outlive the shader calls that
  // follow.
  gles_handlers().glShaderSource = [&texts](GLuint, GLsizei, const GLchar* const* text, const GLint*) {
    texts.emplace_back(*text);
  };
}

TEST(shader_objects, keep_the_application_text_and_hand_gles_the_converted_one) {
  std::vector<std::string> sent;
  watch_sources(sent);
  const GLuint shader = glCreateShader(GL_VERTEX_SHADER);
  EXPECT_EQ(shader_value(shader, GL_SHADER_SOURCE_LENGTH), 0);
  EXPECT_EQ(text_from(glGetShaderSource, shader), "");

  // Nine characters cut the first string short, a negative length reads to the terminator, and
  // eight covers the whole of "x\0hidden", of which just the x survives. That makes 9 + 1 + 1 = 11
  // characters, or 12 with the terminator.
  const char* const strings[] = {"gl_Vertex and more", ";", "x\0hidden"};
  const GLint lengths[] = {9, -1, 8};
  glShaderSource(shader, 3, strings, lengths);
  EXPECT_EQ(text_from(glGetShaderSource, shader), "gl_Vertex;x");
  EXPECT_EQ(text_from(glGetShaderSource, shader, 3), "gl");
  EXPECT_EQ(shader_value(shader, GL_SHADER_SOURCE_LENGTH), 12);

  const char* const glsl_es = "#version 100\ngl_Vertex";
  glShaderSource(shader, 1, &glsl_es, nullptr);
  current_state->shader_passthrough = true;
  glShaderSource(shader, 1, strings, nullptr);
  EXPECT_THAT(sent, ElementsAre(HasSubstr("_tarno_Vertex;x"), glsl_es, strings[0]));
}

TEST(shader_objects, are_converted_again_at_link_only_when_the_other_stage_needs_more) {
  constexpr const char* two_sided =
      "void main() { gl_FrontColor = gl_BackColor = gl_Color; gl_Position = ftransform(); }";
  std::vector<std::string> sent;
  watch_sources(sent);
  const GLuint program = make_program(two_sided, "void main() { gl_FragColor = gl_Color; }");
  // The fragment shader is first converted without regard to the vertex shader. The link finds
  // that the vertex stage writes gl_BackColor, so the fragment source goes out a second time, now
  // with gl_FrontFacing. The vertex source is not sent again, hence three compilations.
  EXPECT_THAT(sent, ElementsAre(testing::_, Not(HasSubstr("gl_FrontFacing")), HasSubstr("gl_FrontFacing")));
  EXPECT_EQ(count_calls("glCompileShader"), 3);

  // A second link finds the fitting text in place and sends nothing. The next pair adds just its
  // own two sources, as a #version 100 text is not converted, and so does the last, whose uniform
  // is in one stage alone: 3, 5, 7.
  glLinkProgram(program);
  EXPECT_EQ(sent.size(), 3U);
  make_program(two_sided, "#version 100\nvoid main() {}");
  EXPECT_EQ(sent.size(), 5U);
  make_program("void main() { gl_Position = ftransform(); }",
               "uniform vec4 tint; void main() { gl_FragColor = tint; }");
  EXPECT_EQ(sent.size(), 7U) << "the uniforms of one stage change nothing in the other";
}

void expect_shared_uniforms_at_the_precision_that_the_fragment_stage_reports() {
  std::vector<std::string> sent;
  watch_sources(sent);
  // Gives the two sources that went out again at the link, after the two first conversions. With
  // another count it gives an empty text, so that the matchers fail instead of an index running
  // past the end.
  const auto reconverted_pair = [&sent] {
    sent.clear();
    make_program("uniform vec4 u; uniform vec4 v; void main() { gl_Position = u + v; }",
                 "uniform vec4 u; uniform vec4 w; void main() { gl_FragColor = u + w; }");
    EXPECT_EQ(sent.size(), 4U);
    return sent.size() == 4U ? sent[2] + sent[3] : "";
  };
  EXPECT_THAT(reconverted_pair(), HasSubstr("uniform mediump vec4 u; uniform vec4 w;"));

  gles_handlers().glGetShaderPrecisionFormat = [](GLenum stage, GLenum type, GLint* range, GLint* precision) {
    // Leaves the range at zero and denies highp to the vertex stage, so the choice of highp can
    // come from the 23 of the fragment stage alone.
    range[0] = range[1] = 0;
    *precision = stage == GL_FRAGMENT_SHADER && type == GL_HIGH_FLOAT ? 23 : 0;
  };
  EXPECT_THAT(reconverted_pair(), AllOf(HasSubstr("uniform highp vec4 u; uniform vec4 v;"),
                                        HasSubstr("uniform highp vec4 u; uniform vec4 w;")));
}

TEST(shader_objects, give_a_uniform_of_both_stages_the_precision_that_the_fragment_stage_reports) {
  expect_shared_uniforms_at_the_precision_that_the_fragment_stage_reports();
}

// The option only says so at start-up.
TEST(shader_objects, take_the_precision_from_the_device_also_when_told_not_to_use_highp) {
  const process_result child = run_in_child(
      {"ZURUZ_NOHIGHP=1"}, [] { expect_shared_uniforms_at_the_precision_that_the_fragment_stage_reports(); });
  EXPECT_THAT(child.out, HasSubstr("ZURUZ: Do not use HIGHP in fragment shader even if detected\n"));
}

// As many as GL_MAX_VARYING_FLOATS tells, whatever the device: the colours take theirs first.
TEST(shader_objects, give_texture_coordinates_the_varyings_that_the_device_reports) {
  constexpr const char* two_colours =
      "void main() { gl_FrontColor = gl_BackColor = vec4(1.0); gl_TexCoord[7] = vec4(0.0);";
  // Naming gl_TexCoord[7] takes eight vectors and a colour takes one. With two colours that is 10,
  // which just fits 10, and the fog coordinate is then too much. With one colour, index 6 needs 1
  // + 7 = 8 and fits 8, while index 7 needs 9.
  const struct {
    GLint vectors;
    std::string source;
    bool refused;
  } cases[] = {
      {10, std::string(two_colours) + " }", false},
      {10, std::string(two_colours) + " gl_FogFragCoord = 1.0; }", true},
      {32, "void main() { gl_FrontColor = vec4(1.0); gl_TexCoord[7] = vec4(0.0); }", false},
      {8, "void main() { gl_FrontColor = vec4(1.0); gl_TexCoord[6] = vec4(0.0); }", false},
      {8, "void main() { gl_FrontColor = vec4(1.0); gl_TexCoord[7] = vec4(0.0); }", true},
  };
  std::vector<std::string> sent;
  watch_sources(sent);
  for (const auto& [vectors, source, refused] : cases) {
    gles_handlers().glGetIntegerv = [answer = vectors](GLenum pname, GLint* value) {
      if (pname == GL_MAX_VARYING_VECTORS) *value = answer;
    };
    GLint floats = 0;
    glGetIntegerv(GL_MAX_VARYING_FLOATS, &floats);
    EXPECT_EQ(floats, 4 * vectors);
    sent.clear();
    make_shader(GL_VERTEX_SHADER, source);
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].find("#error") != std::string::npos, refused) << vectors << " for " << source << ":\n" << sent[0];
  }
}

TEST(shader_objects, keep_no_back_colour_from_another_program_or_an_earlier_text) {
  const GLuint first = make_program("void main() { gl_BackColor = gl_Color; }", "void main() { gl_Color; }");
  // The test takes shaders[0] to be the vertex shader, which relies on make_program attaching it
  // first.
  std::array<GLuint, 2> shaders{};
  glGetAttachedShaders(first, shaders.size(), nullptr, shaders.data());

  std::vector<std::string> sent;
  watch_sources(sent);
  const char* one_sided = "void main() { gl_FrontColor = gl_Color; }";
  glShaderSource(shaders[0], 1, &one_sided, nullptr);
  const GLuint second = glCreateProgram();
  for (const GLuint shader : shaders) glAttachShader(second, shader);
  glLinkProgram(second);
  // The fragment shader still had its two-sided text from the first link. The vertex shader beside
  // it no longer writes a back colour, so the fragment source has to go out once more without one.
  EXPECT_THAT(sent, ElementsAre(Not(HasSubstr("BackColor")), Not(HasSubstr("BackColor"))));
}

TEST(shader_objects, live_until_the_last_program_lets_go) {
  const GLuint shader = make_shader(GL_VERTEX_SHADER, "");
  const GLuint other = make_shader(GL_FRAGMENT_SHADER, "");
  const GLuint first = glCreateProgram();
  const GLuint second = glCreateProgram();
  glAttachShader(first, shader);
  glAttachShader(first, other);
  glAttachShader(second, shader);
  glDeleteShader(shader);
  EXPECT_EQ(shader_value(shader, GL_DELETE_STATUS), GL_TRUE);

  glDetachShader(first, shader);
  // The second detach must fail without counting: first held the shader just once, and were
  // another hold taken away, the shader would vanish while second still needs it.
  glDetachShader(first, shader);
  EXPECT_EQ(glGetError(), GLenum{GL_INVALID_VALUE});
  std::array<GLuint, 2> attached{};
  GLsizei count = 0;
  glGetAttachedShaders(first, 2, &count, attached.data());
  EXPECT_EQ(count, 1);
  EXPECT_THAT(attached, ElementsAre(other, 0));

  EXPECT_TRUE(glIsShader(shader));
  glDeleteProgram(second);
  EXPECT_FALSE(glIsShader(shader));
  // Lets go of other, which has not been marked for deletion and so stays.
  glDeleteProgram(first);
  EXPECT_TRUE(glIsShader(other));
  glDeleteShader(other);
  EXPECT_FALSE(glIsShader(other));
}

TEST(shader_objects, start_afresh_under_a_name_that_gles_hands_out_again) {
  const GLuint program = glCreateProgram();
  const GLuint shader = make_shader(GL_VERTEX_SHADER, "gl_FrontColor");
  glAttachShader(program, shader);
  glDeleteShader(shader);
  // GLES hands out the name again although the program still holds the old shader under it.
  // Linking and deleting the program must then leave the new fragment shader alone, or its type
  // would be lost.
  gles_handlers().glCreateShader = [=](GLenum) { return shader; };
  glCreateShader(GL_FRAGMENT_SHADER);
  glLinkProgram(program);
  glDeleteProgram(program);
  EXPECT_EQ(shader_value(shader, GL_SHADER_TYPE), GL_FRAGMENT_SHADER);
}

TEST(program_objects, outlive_their_deletion_while_they_are_current) {
  const GLuint program = make_program(with_uniform);
  glUseProgram(program);
  glDeleteProgram(program);
  // Using the marked program again while it is current must not count as leaving it: its uniforms
  // still take values, and GLES has not been told of the deletion.
  glUseProgram(program);
  glUniform1f(0, 1);
  EXPECT_EQ(count_calls("glUniform1fv"), 1);
  EXPECT_EQ(program_value(program, GL_DELETE_STATUS), GL_TRUE);
  EXPECT_THAT(gles_calls("glDeleteProgram"), IsEmpty());

  glUseProgram(0);
  EXPECT_FALSE(glIsProgram(program));
  EXPECT_THAT(gles_calls("glDeleteProgram"), ElementsAre(call::glDeleteProgram(program)));

  gles_handlers().glCreateProgram = [=] { return program; };
  // The new program has the same name as the one GLES last had in use. It must not be taken for
  // the old one, so glUseProgram has to be sent again, and it goes out with the uniform that needs
  // it.
  glUseProgram(make_program(with_uniform));
  clear_gles_calls();
  glUniform1f(0, 1);
  EXPECT_THAT(gles_calls(), ElementsAre(call::glUseProgram(program), "glUniform1fv(0, 1, ptr)"));
}

TEST(program_objects, refuse_an_unknown_name_as_no_value_and_ignore_only_the_deletion_of_0) {
  // Static, so that the lambdas need no capture and convert to plain function pointers, which can
  // be compared with glDeleteShader below.
  static GLint number;
  static GLfloat real;
  static GLenum type;
  static GLchar text[8];
  const std::vector<void (*)(GLuint)> calls{
      glCompileShader,
      glDeleteShader,
      glDeleteProgram,
      glLinkProgram,
      glValidateProgram,
      [](GLuint name) { glShaderSource(name, 1, &with_uniform, nullptr); },
      [](GLuint name) { EXPECT_EQ(shader_value(name, GL_SHADER_TYPE), -1); },
      [](GLuint name) { EXPECT_EQ(program_value(name, GL_LINK_STATUS), -1); },
      [](GLuint name) { glGetShaderInfoLog(name, 8, nullptr, text); },
      [](GLuint name) { glGetShaderSource(name, 8, nullptr, text); },
      [](GLuint name) { glGetProgramInfoLog(name, 8, nullptr, text); },
      [](GLuint name) { glAttachShader(name, 2); },
      [](GLuint name) { glAttachShader(1, name); },
      [](GLuint name) { glDetachShader(1, name); },
      [](GLuint name) { glBindAttribLocation(name, 0, "a"); },
      [](GLuint name) { glGetAttachedShaders(name, 0, &number, nullptr); },
      [](GLuint name) { glGetActiveUniform(name, 0, 8, nullptr, &number, &type, text); },
      [](GLuint name) { glGetActiveAttrib(name, 0, 8, nullptr, &number, &type, text); },
      [](GLuint name) { glGetUniformfv(name, 0, &real); },
      [](GLuint name) { EXPECT_EQ(glGetUniformLocation(name, "u"), -1); },
      [](GLuint name) { EXPECT_EQ(glGetAttribLocation(name, "a"), -1); },
  };
  // The table counts on 1 being a program and 2 a shader, so that in a call with two names one is
  // good and the error is due to the other.
  ASSERT_EQ(make_program(with_uniform), 1U);
  for (std::size_t row = 0; row < calls.size(); ++row) {
    clear_gles_calls();
    calls[row](unknown);
    EXPECT_EQ(current_state->error_code, GLenum{GL_INVALID_VALUE}) << row;
    calls[row](0);
    EXPECT_THAT(gles_calls(), IsEmpty()) << row;
    // The deletion of 0 must end with no error even though the same row was refused just before
    // it.
    const bool deletes = calls[row] == glDeleteShader || calls[row] == glDeleteProgram;
    EXPECT_EQ(glGetError(), static_cast<GLenum>(deletes ? GL_NO_ERROR : GL_INVALID_VALUE)) << row;
  }
}

TEST(program_objects, refuse_bad_arguments) {
  const GLuint program = make_program(with_uniform);
  const GLuint shader = program + 1;
  glUseProgram(program);
  const std::vector<std::pair<GLenum, std::function<void()>>> cases{
      {GL_INVALID_ENUM, [] { EXPECT_EQ(glCreateShader(GL_GEOMETRY_SHADER), 0U); }},
      {GL_INVALID_ENUM, [=] { shader_value(shader, GL_LINK_STATUS); }},
      {GL_INVALID_ENUM, [] { glGetHandleARB(GL_SHADER_OBJECT_ARB); }},
      {GL_INVALID_VALUE, [=] { glShaderSource(shader, -1, nullptr, nullptr); }},
      {GL_NO_ERROR, [=] { glShaderSource(shader, 0, nullptr, nullptr); }},
      {GL_INVALID_VALUE, [=] { glGetProgramInfoLog(program, -1, nullptr, nullptr); }},
      {GL_INVALID_VALUE, [=] { glGetAttachedShaders(program, -1, nullptr, nullptr); }},
      {GL_INVALID_VALUE, [=] { glGetActiveUniform(program, 1, 0, nullptr, nullptr, nullptr, nullptr); }},
      {GL_NO_ERROR, [=] { glGetShaderSource(shader, 0, nullptr, nullptr); }},
      {GL_INVALID_VALUE, [=] { glGetShaderSource(shader, -1, nullptr, nullptr); }},
      {GL_INVALID_VALUE, [=] { glGetShaderInfoLog(shader, -1, nullptr, nullptr); }},
      {GL_INVALID_OPERATION, [=] { glUseProgram(shader); }},
      {GL_NO_ERROR, [=] { glGetProgramInfoLog(program, 0, nullptr, nullptr); }},
  };
  for (std::size_t row = 0; row < cases.size(); ++row) {
    cases[row].second();
    EXPECT_EQ(glGetError(), cases[row].first) << row;
  }
  EXPECT_EQ(glGetHandleARB(GL_PROGRAM_OBJECT_ARB), program);
}

TEST(program_objects, answer_from_their_records_without_a_backend) {
  run_in_child({without("library")}, [] {
    const GLuint program = glCreateProgram();
    EXPECT_EQ(program, 1U);
    // Shaders count from 1 as programs do here, so the name 1 now means both. The next shader has
    // a number that no program has, and glGetInfoLogARB has to answer for the program when it is
    // given 1.
    EXPECT_EQ(glCreateShader(GL_VERTEX_SHADER), 1U);
    const GLuint shader = make_shader(GL_FRAGMENT_SHADER, "text");
    EXPECT_EQ(shader_value(shader, GL_COMPILE_STATUS), GL_FALSE);
    EXPECT_EQ(shader_value(shader, GL_INFO_LOG_LENGTH), 38);
    EXPECT_EQ(text_from(glGetInfoLogARB, shader), "No Shader support with current backend");

    glAttachShader(program, shader);
    EXPECT_EQ(text_from(glGetInfoLogARB, program), "Program not linked");
    glLinkProgram(program);
    EXPECT_EQ(program_value(program, GL_LINK_STATUS), GL_TRUE);
    EXPECT_EQ(text_from(glGetProgramInfoLog, program), "Program linked, but no shader support");
    glValidateProgram(program);
    EXPECT_EQ(text_from(glGetProgramInfoLog, program, 18), "Program validated");
    EXPECT_EQ(program_value(program, GL_ACTIVE_ATTRIBUTES), 0);
    program_value(program, GL_PROGRAM_BINARY_LENGTH);
    EXPECT_EQ(glGetError(), GLenum{GL_INVALID_ENUM});
    glGetShaderPrecisionFormat(GL_VERTEX_SHADER, GL_HIGH_FLOAT, nullptr, nullptr);
    EXPECT_EQ(glGetError(), GLenum{GL_INVALID_ENUM});
  });
}

TEST(arb_objects, tell_programs_from_shaders) {
  const GLhandleARB program = glCreateProgramObjectARB();
  const GLhandleARB shader = glCreateShaderObjectARB(GL_FRAGMENT_SHADER_ARB);
  glAttachObjectARB(program, shader);
  GLint number = 0;
  GLfloat real = 0;
  glGetObjectParameterivARB(shader, GL_OBJECT_SUBTYPE_ARB, &number);
  glGetObjectParameterfvARB(program, GL_OBJECT_ATTACHED_OBJECTS_ARB, &real);
  EXPECT_EQ(number, GL_FRAGMENT_SHADER);
  EXPECT_EQ(real, 1);

  for (const GLhandleARB object : {shader, program, unknown, 0U}) {
    glGetObjectParameterivARB(object, GL_OBJECT_INFO_LOG_LENGTH_ARB, &number);
    EXPECT_EQ(number, 1) << object;
  }
  // The shader is attached and therefore just marked here. Deleting the program lets go of it, and
  // then both names end.
  glDeleteObjectARB(shader);
  glDeleteObjectARB(program);
  EXPECT_FALSE(glIsShader(shader) || glIsProgram(program));
}

}  // namespace
}  // namespace tarno
