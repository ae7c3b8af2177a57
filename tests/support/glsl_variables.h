#pragma once

#include <GLES2/gl2.h>

#include <string>
#include <vector>

namespace tarno {

struct glsl_variable {
  std::string name;  // members of structures in full, as in "lights[1].position"
  GLenum type = 0;
  GLint size = 1;
  bool is_array = false;
};

// The variables that GLSL ES text declares with `qualifier` and mentions again. No parser: it takes the text to be
// valid, and reads an array's size from a number, or from a macro or constant that is one.
std::vector<glsl_variable> glsl_variables(const std::string& source, const std::string& qualifier);

}  // namespace tarno
