#include <array>

#include "tests/shaders/test_programs.h"
#include "tests/support/scene.h"

namespace tarno {
namespace {

struct program_text {
  const char* vertex;
  const char* fragment;
};

// Comments that name built-ins which the code around them uses, and some that it doesn't, before, within and after
// main, in both stages. Neither writes a point size, and both declare the uniform `tint`.
constexpr program_text commented_programs[] = {
    {"// Passes gl_Color on, and places gl_Vertex by gl_ModelViewProjectionMatrix.\n"
     "uniform vec4 tint;\n"
     "void main() {\n"
     "  gl_FrontColor = gl_Color * tint;\n"
     "  gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;\n"
     "}\n",
     "/* gl_Color comes\n   from gl_FrontColor */\n"
     "uniform vec4 tint;  // gl_Color's tint\n"
     "void main() { gl_FragColor = gl_Color + 0.2 * tint; }\n"},
    {"uniform /* gl_Color */ vec4 tint;\n"
     "void main() /* gl_Position */ {\n"
     "  gl_FrontColor = gl_Color.bgra; // gl_Color, gl_Vertex\n"
     "  gl_Position = ftransform(); /* gl_ModelViewProjectionMatrix * gl_Vertex */\n"
     "}\n"
     "// after main: gl_Color gl_FrontColor gl_Vertex gl_TexCoord[3]",
     "uniform /* gl_Color */ vec4 tint; /* gl_TexCoord[2] */\n"
     "void main() { // gl_FragColor = gl_Color;\n"
     "  gl_FragColor = gl_Color * tint; }\n"
     "/* gl_Color */"},
    {"/* gl_ModelViewMatrix\n * gl_ProjectionMatrix */\n"
     "uniform vec4 tint; // void main() {}\n"
     "#ifdef NEVER // gl_Color\n"
     "void main() { gl_Position = vec4(0.0); }\n"
     "#else\n"
     "void main() { gl_FrontColor = tint * gl_Color; /* gl_Vertex */ "
     "gl_Position = gl_ProjectionMatrix * (gl_ModelViewMatrix * gl_Vertex); }\n"
     "#endif\n",
     "// gl_Color gl_Color gl_Color\n"
     "uniform vec4 tint;\n"
     "void main() { gl_FragColor = vec4(gl_Color.rgb, 1.0) * tint /* gl_Color */; }\n"},
};

// Each program draws a square and points around it, whose size comes from glPointSize.
void draw_commented_programs() {
  constexpr int cell = scene_size / 2;
  int drawn = 0;
  for (const program_text& program : commented_programs) {
    const GLuint name = make_program(program.vertex, program.fragment);
    report_number(program_value(name, GL_LINK_STATUS));
    glUseProgram(name);
    glUniform4f(glGetUniformLocation(name, "tint"), 0.9F, 0.7F, 1, 1);
    glViewport(drawn % 2 * cell, drawn / 2 * cell, cell, cell);
    glColor3f(0.3F, 0.8F, 0.4F);
    glRectf(-0.5F, -0.5F, 0.5F, 0.5F);
    glPointSize(5);
    glColor3f(1, 0.4F, 0.2F);
    glBegin(GL_POINTS);
    for (const auto& [x, y] : {std::array{-0.74F, -0.77F}, {0.76F, -0.7F}, {0.7F, 0.73F}, {-0.8F, 0.81F}}) {
      glVertex2f(x, y);
    }
    glEnd();
    ++drawn;
  }
}

const bool commented_programs_are_added = add_scenes_in_every_recording_mode(
    {{"comments_that_name_builtins_leave_the_code_as_it_was", draw_commented_programs}});

// Each stage compares the limits that it reads with those that glGetIntegerv answers, and shows each that agrees in
// a channel of its own: the vertex stage on the left, the fragment stage on the right.
void draw_limits_in_both_stages() {
  constexpr const char* compare =
      "uniform ivec3 limits;\n"
      "vec4 agreeing() {\n"
      "  return vec4(gl_MaxVaryingFloats == limits.x ? 1.0 : 0.2,\n"
      "              gl_MaxVertexUniformComponents == limits.y ? 1.0 : 0.2,\n"
      "              gl_MaxFragmentUniformComponents == limits.z ? 1.0 : 0.2, 1.0);\n"
      "}\nuniform bool in_vertex;\n";
  const std::string vertex =
      std::string(compare) +
      "void main() { gl_FrontColor = in_vertex ? agreeing() : vec4(0.5); gl_Position = gl_Vertex; }";
  const std::string fragment =
      std::string(compare) + "void main() { gl_FragColor = in_vertex ? gl_Color : agreeing(); }";
  const GLuint program = make_program(vertex, fragment);
  report_number(program_value(program, GL_LINK_STATUS));
  glUseProgram(program);
  std::array<GLint, 3> limits{};
  glGetIntegerv(GL_MAX_VARYING_FLOATS, &limits[0]);
  glGetIntegerv(GL_MAX_VERTEX_UNIFORM_COMPONENTS, &limits[1]);
  glGetIntegerv(GL_MAX_FRAGMENT_UNIFORM_COMPONENTS, &limits[2]);
  glUniform3iv(glGetUniformLocation(program, "limits"), 1, limits.data());
  for (const GLint in_vertex : {1, 0}) {
    glUniform1i(glGetUniformLocation(program, "in_vertex"), in_vertex);
    glRectf(in_vertex != 0 ? -0.9F : 0.1F, -0.9F, in_vertex != 0 ? -0.1F : 0.9F, 0.9F);
  }
}

const bool limits_are_added = add_scenes_in_every_recording_mode(
    {{"limits_of_both_stages_are_those_that_gl_answers", draw_limits_in_both_stages}});

// What the layer adds to a vertex shader that writes no point size is not the application's to see.
SCENE(a_program_lists_only_its_own_uniforms) {
  const GLuint program = make_program("uniform vec4 shift; void main() { gl_Position = gl_Vertex + shift; }",
                                      "uniform vec4 tint; void main() { gl_FragColor = tint; }");
  report_number(program_value(program, GL_ACTIVE_UNIFORMS));
  report_number(program_value(program, GL_ACTIVE_UNIFORM_MAX_LENGTH));
  glUseProgram(program);
  glUniform4f(glGetUniformLocation(program, "tint"), 0.2F, 0.8F, 0.4F, 1);
  glRectf(-0.5F, -0.5F, 0.5F, 0.5F);
}

}  // namespace
}  // namespace tarno
