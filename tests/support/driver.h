// driver_tests run over the real driver. A plain TEST starts with a fresh context_state, the start-up configuration
// and hardware_caps, and a new strict GLES 2.0 context: 128 x 128 (frame_size), RGBA8, depth and stencil, all cleared.
//
//   glClearColor(1, 0, 0, 1);
//   glClear(GL_COLOR_BUFFER_BIT);
//   EXPECT_TRUE(same_color(read_frame().at(64, 64), {255, 0, 0, 255}));  // read_frame().save("name") to look at it
//   EXPECT_EQ(driver::glGetError(), GL_NO_ERROR);                        // any GLES function, past the layer
//   EXPECT_TRUE(is_valid_glsl_es(GL_VERTEX_SHADER, text));
//
// To compare with desktop GL, write a scene instead: see scene.h.
#pragma once

#include <gmock/gmock.h>
#include <tarno/gl.h>

#include <string>

#include "platform/gles2_functions.h"
#include "tests/support/picture.h"

namespace tarno {

// The surface as the driver has it after the layer's glFinish, whichever framebuffer is bound.
picture read_frame();

// Whether glslangValidator takes the text as GLSL ES 1.00. Unlike the driver, it forgives nothing.
testing::AssertionResult is_valid_glsl_es(GLenum stage, const std::string& source);

void (*driver_function_named(const char* name))();

template <class Function>
struct driver_call;
template <class Result, class... Parameters>
struct driver_call<Result(Parameters...)> {
  const char* name;
  Result operator()(Parameters... arguments) const {
    return reinterpret_cast<Result (*)(Parameters...)>(driver_function_named(name))(arguments...);
  }
};

namespace driver {
#define TARNO_DRIVER_CALL(name) inline constexpr driver_call<decltype(::name)> name{#name};
TARNO_GLES2_FUNCTIONS(TARNO_DRIVER_CALL)
#undef TARNO_DRIVER_CALL
}  // namespace driver

}  // namespace tarno
