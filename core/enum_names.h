#pragma once

#include <tarno/gl.h>

namespace tarno {

// For messages. A value without a name comes back in hexadecimal, in one buffer that the next such call reuses.
const char* gl_enum_name(GLenum value);

}  // namespace tarno
