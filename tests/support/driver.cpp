/*
 * Connects driver_tests to the real driver: a strict context on a pbuffer, driver functions looked
 * up by name, the finished frame, and glslangValidator as a second judge of shader text.
 */
#include "tests/support/driver.h"

#include <EGL/egl.h>

#include "tests/support/pbuffer.h"
#include "tests/support/process.h"
#include "tests/support/test_main.h"

namespace tarno {

void reset_gles() { open_pbuffer(driver_api::strict_gles2, frame_size, frame_size); }

void (*driver_function_named(const char* name))() { return eglGetProcAddress(name); }

picture read_frame() {
  glFinish();
  picture frame;
  GLint framebuffer = 0;
  driver::glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
  // The test may have its own framebuffer bound, so the surface is bound for the read and the old
  // binding put back. These calls go past the layer, which therefore sees no change.
  driver::glBindFramebuffer(GL_FRAMEBUFFER, 0);
  driver::glReadPixels(0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, frame.bytes.data());
  driver::glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  return frame;
}

testing::AssertionResult is_valid_glsl_es(GLenum stage, const std::string& source) {
  const process_result validator =
      run_program({"glslangValidator", "--stdin", "-S", stage == GL_VERTEX_SHADER ? "vert" : "frag"}, {}, source);
  if (validator.exit_status == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure() << validator.out << validator.err << "in\n" << source;
}

}  // namespace tarno

// Under LeakSanitizer: the driver keeps memory to the end.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_suppressions() { return "leak:_dri.so\nleak:libEGL\nleak:libLLVM\n"; }
