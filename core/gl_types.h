#pragma once

#include <tarno/gl.h>

#include <cstdint>

namespace tarno {

// Bytes of one component, or of one whole pixel of a packed type. An unknown type prints a message and gives 0.
int gl_sizeof(GLenum type);

// The value that stands for 1.0 in a normalised component. An unknown type prints a message and gives 0.
std::uint32_t gl_max_value(GLenum type);

}  // namespace tarno
