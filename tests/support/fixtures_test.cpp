// Other tests would pass in vain if these fixtures saw nothing.
#include <gtest/gtest-spi.h>

#include <csignal>
#include <memory>

#include "tests/support/allocations.h"
#include "tests/support/child_process.h"
#include "tests/support/recording_gles.h"

namespace tarno {
namespace {

TEST(fixtures, what_goes_wrong_in_a_child_fails_the_test) {
  // The macro wants exactly one failure, so the child must report its failed expectation and still
  // exit with status 0.
  EXPECT_NONFATAL_FAILURE(run_in_child(
                              {}, [](int row) { EXPECT_EQ(row, 1) << "wrong row"; }, 2),
                          "wrong row");
  // A signal prints no mark, so this failure comes from run_in_child's check of the exit status.
  EXPECT_NONFATAL_FAILURE(run_in_child({}, [] { std::raise(SIGTERM); }), "signal 15");
}

TEST(fixtures, allocations_are_counted) {
  // Static, so that the lambda can reach it without a capture, and the stored pointer keeps the
  // allocation from being optimized away.
  static std::unique_ptr<int> kept;
  EXPECT_EQ(allocations_in([] { kept = std::make_unique<int>(); }), 1);
}

TEST(fixtures, the_fake_driver_reports_the_uniforms_in_use) {
  const char* source =
      "#define count 2\n struct light { highp vec4 position; float near, far; };\n"
      "uniform light lights[count]; uniform mat4 unused; // uniform float comment;\n"
      "uniform lowp vec3 tints[3]; void main() { lights[0].position + tints[0]; }";
  const gles_handler_table& gles = gles_handlers();
  gles.glShaderSource(1, 1, &source, nullptr);
  gles.glAttachShader(2, 1);
  gles.glLinkProgram(2);
  // The three members of two lights take locations 0 to 5, so lights[1].far is 3 + 2 = 5. The
  // tints start at 6, which puts tints[2] at 8.
  EXPECT_EQ(gles.glGetUniformLocation(2, "lights[1].far"), 5);
  EXPECT_EQ(gles.glGetUniformLocation(2, "tints[2]"), 8);
  EXPECT_EQ(gles.glGetUniformLocation(2, "unused"), -1);
}

}  // namespace
}  // namespace tarno
