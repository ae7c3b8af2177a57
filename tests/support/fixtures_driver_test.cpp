// Other tests would pass in vain if these fixtures were lenient.
#include <algorithm>

#include "tests/support/driver.h"

namespace tarno {
namespace {

picture white_rectangle(int width, int height) {
  picture result;
  // Rows are frame_size pixels of 4 bytes apart, however narrow the rectangle: with a frame_size
  // of 128, row 2 starts at byte 1024.
  for (int y = 0; y < height; ++y) std::fill_n(&result.bytes[std::size_t{4} * frame_size * y], 4 * width, 255);
  return result;
}

TEST(fixtures, pictures_may_differ_only_in_a_few_edge_pixels) {
  EXPECT_TRUE(same_picture(white_rectangle(20, 20), white_rectangle(21, 20)));
  // One more column is 20 pixels above, which passes, but 100 here, which is too many. A lone
  // pixel must be noticed from either side.
  EXPECT_FALSE(same_picture(white_rectangle(20, 100), white_rectangle(21, 100)));
  EXPECT_FALSE(same_picture(picture{}, white_rectangle(1, 1)));
  EXPECT_FALSE(same_picture(white_rectangle(1, 1), picture{}));
}

TEST(fixtures, the_driver_and_the_validator_are_strict) {
  // GLES 3.0 accepts GL_INT here, so the error shows that the context is really 2.0.
  driver::glVertexAttribPointer(0, 4, GL_INT, GL_FALSE, 0, nullptr);
  EXPECT_EQ(driver::glGetError(), GLenum{GL_INVALID_ENUM});
  EXPECT_TRUE(is_valid_glsl_es(GL_VERTEX_SHADER, "#version 100\nvoid main() { gl_Position = vec4(1.0); }"));
  // The suffix in 1.0f came with GLSL ES 3.00.
  EXPECT_FALSE(is_valid_glsl_es(GL_VERTEX_SHADER, "#version 100\nvoid main() { gl_Position = vec4(1.0f); }"));
}

}  // namespace
}  // namespace tarno
