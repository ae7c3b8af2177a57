// Desktop GLSL 1.10 and 1.20 to GLSL ES 1.00.
#pragma once

#include <string>
#include <string_view>

#include "builtin_locations.h"
#include "shader_needs.h"

namespace tarno {

// The uniform that gives a point its size under a vertex shader that gives none.
inline constexpr std::string_view derived_point_size_name = "_tarno_DerivedPointSize";

// Half the viewport's size in pixels while plain points are drawn, else 0: what `point_grid_snap` needs.
inline constexpr std::string_view point_grid_name = "_tarno_PointGrid";

// Desktop GL centres a point that is neither smooth nor a sprite on the pixel grid: one of odd width on the middle of
// the pixel that its window position falls in, one of even width on the nearest corner of a pixel, the position
// taken to a 256th of a pixel first, as rasterisers of desktop GL do. GLES centres the square on the position itself,
// so that a position on a pixel's edge (odd width) or middle (even width) puts the square's edges through the centres
// of pixels, and GLES's choice of those pixels is not desktop GL's. These statements move gl_Position to desktop GL's
// centre, for a whole gl_PointSize. The viewport's corner is a whole pixel, so its half size tells all.
inline constexpr std::string_view point_grid_snap =
    "if (_tarno_PointGrid.x > 0.0 && gl_Position.w > 0.0) {\n"
    " highp float grid_offset = 0.5 * mod(gl_PointSize, 2.0);\n"
    " highp vec2 grid_pixel = (gl_Position.xy / gl_Position.w + 1.0) * _tarno_PointGrid;\n"
    " grid_pixel = floor(floor(grid_pixel * 256.0 + 0.5) / 256.0 + 0.5 - grid_offset) + grid_offset;\n"
    " gl_Position.xy = (grid_pixel / _tarno_PointGrid - 1.0) * gl_Position.w;\n"
    "}\n";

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
