// Converts two desktop shaders as a link does, and hands them to compilers that know nothing of the layer.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "shaders/glsl_conversion.h"
#include "tests/support/driver.h"
#include "tests/support/process.h"

namespace tarno {

// Holds the converted text of both stages. Either link check can be made on its own, and a failure
// shows the log with both texts.
struct converted_pair {
  std::string vertex;
  std::string fragment;

  converted_pair(std::string_view vertex_source, std::string_view fragment_source) {
    // The first pass converts each stage alone and records what it needs of the other.
    shader_needs vertex_needs, fragment_needs;
    vertex = convert_shader(vertex_source, true, vertex_needs);
    fragment = convert_shader(fragment_source, false, fragment_needs);
    const shader_needs merged = merged_needs(vertex_needs, fragment_needs);
    // The exchange stores the merged needs and returns the stage's own, so a stage is converted
    // again only if the other one added something, such as a back colour that the fragment stage
    // must now choose by face.
    if (std::exchange(vertex_needs, merged) != merged) vertex = convert_shader(vertex_source, true, vertex_needs);
    if (std::exchange(fragment_needs, merged) != merged)
      fragment = convert_shader(fragment_source, false, fragment_needs);
  }

  testing::AssertionResult links_on_driver() const {
    // Zero-filled, so a log that is never written reads as empty text.
    std::array<char, 1000> shader_log{}, program_log{};
    const GLuint program = driver::glCreateProgram();
    for (const auto& [stage, text] :
         {std::pair{GL_VERTEX_SHADER, vertex.c_str()}, {GL_FRAGMENT_SHADER, fragment.c_str()}}) {
      const GLuint shader = driver::glCreateShader(stage);
      driver::glShaderSource(shader, 1, &text, nullptr);
      driver::glCompileShader(shader);
      GLint compiled = 0;
      driver::glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
      if (!compiled) driver::glGetShaderInfoLog(shader, shader_log.size(), nullptr, shader_log.data());
      driver::glAttachShader(program, shader);
      // An attached shader is only marked here, and goes when the program is deleted.
      driver::glDeleteShader(shader);
    }
    GLint linked = 0;
    driver::glLinkProgram(program);
    driver::glGetProgramiv(program, GL_LINK_STATUS, &linked);
    driver::glGetProgramInfoLog(program, program_log.size(), nullptr, program_log.data());
    driver::glDeleteProgram(program);
    return verdict(linked != 0, std::string(shader_log.data()) + program_log.data());
  }

  testing::AssertionResult links_in_validator() const {
    // The process id keeps test processes that run side by side off each other's files; the
    // endings tell the validator the stages.
    const std::string stem = testing::TempDir() + "tarno_pair_" + std::to_string(getpid());
    // The temporary stream closes at the end of its statement, so the text is on disk before the
    // validator starts.
    std::ofstream(stem + ".vert") << vertex;
    std::ofstream(stem + ".frag") << fragment;
    const process_result result = run_program({"glslangValidator", "-l", stem + ".vert", stem + ".frag"});
    std::filesystem::remove(stem + ".vert");
    std::filesystem::remove(stem + ".frag");
    return verdict(result.exit_status == 0, result.out + result.err);
  }

 private:
  testing::AssertionResult verdict(bool linked, const std::string& log) const {
    if (linked) return testing::AssertionSuccess();
    return testing::AssertionFailure() << log << "\nin\n" << vertex << "\nand\n" << fragment;
  }
};

}  // namespace tarno
