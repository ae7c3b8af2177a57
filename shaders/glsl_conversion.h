// Desktop GLSL 1.10 and 1.20 to GLSL ES 1.00.
#pragma once

#include <string>
#include <string_view>

#include "builtin_locations.h"
#include "shader_needs.h"

namespace tarno {

// The uniform that gives a point its size under a vertex shader that gives none.
inline constexpr std::string_view derived_point_size_name = "_tarno_DerivedPointSize";

// The line by which the converter knows a generated fixed-function shader.
inline constexpr std::string_view generated_shader_marker = "// FPE_Shader generated\n";

// Built-ins become the layer's own `_tarno_` uniforms, attributes and varyings. The result declares at least what
// `needs` asks for, and `needs` is raised to what it declares. Faults in the text are left to the GLES compiler.
std::string convert_shader(std::string_view source, bool is_vertex, shader_needs& needs);

// For a shader on its own.
std::string convert_shader(std::string_view source, bool is_vertex);

// The id of a matrix uniform as GLES names it, or -1.
int builtin_matrix_id(std::string_view name);

// The `builtin_attribute` of an attribute as GLES names it, or -1.
int builtin_attrib_index(std::string_view name);

}  // namespace tarno
