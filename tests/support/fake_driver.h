// The default handlers of the recording ogles2.library: just enough of a driver for the layer to draw.
//
// Names count from 1 for each kind of object, shaders and programs together. Every shader compiles, every program
// links and every framebuffer is complete. A program's active uniforms and attributes are those that its shaders
// declare and mention again. glGetIntegerv knows the viewport (128 x 128 until one is set) and the read format.
#pragma once

#include <functional>

#include "platform/gles2_functions.h"

namespace tarno {

struct gles_handler_table {
#define TARNO_HANDLER(name) std::function<decltype(::name)> name;
  TARNO_GLES2_FUNCTIONS(TARNO_HANDLER)
#undef TARNO_HANDLER
};

// The handlers of a new driver, which holds no objects yet.
gles_handler_table fake_driver_handlers();

}  // namespace tarno
