// Any text as both stages of a program, converted as a link does it: on its own, and again to match the other stage.
#include <cstdint>

#include "shaders/glsl_conversion.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarno;
  const std::string_view source{reinterpret_cast<const char*>(data), size};
  shader_needs needs;
  for (const bool is_vertex : {true, false, true}) convert_shader(source, is_vertex, needs);
  builtin_matrix_id(source);
  builtin_attrib_index(source);
  return 0;
}
