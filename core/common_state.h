#pragma once

#include <tarno/gl.h>

#include <optional>

namespace tarno {

// A framebuffer of GLES 2.0 has one colour buffer to draw into.
inline constexpr int max_draw_buffers = 1;

// The name of the texture, buffer or program that `pname` asks for.
std::optional<GLuint> query_binding(GLenum pname);

// The layer's own switches, texture targets and client arrays. A texture target is true or false here.
std::optional<bool> query_capability(GLenum cap);

// Any other single value that the layer answers for itself. A double holds every integer and float exactly.
std::optional<double> query_common_state(GLenum pname);

}  // namespace tarno
