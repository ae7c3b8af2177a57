// Random blocks of glArrayElement compiled into a list draw what the same calls draw directly. The scenes of
// array_element_scenes.cpp hold the direct drawing to desktop GL, whose own lists of such blocks lose some of them.
#include "tests/geometry/random_elements.h"
#include "tests/support/driver.h"
#include "tests/support/test_main.h"

namespace tarno {
namespace {

using random_element_lists = testing::TestWithParam<unsigned>;

TEST_P(random_element_lists, draw_as_the_blocks_do_directly_at_each_call) {
  random_elements{GetParam()}.run();
  const picture direct = read_frame();
  ASSERT_FALSE(direct.is_one_color());

  restart_layer();
  glNewList(1, GL_COMPILE);
  random_elements{GetParam()}.run();
  glEndList();
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
  glCallList(1);
  glPopClientAttrib();
  glPopAttrib();
  const picture listed = read_frame();
  EXPECT_TRUE(same_picture(listed, direct))
      << "see " << listed.save("random_element_list") << " and " << direct.save("random_element_direct");

  // From its second call on, the list is drawn from GLES's buffers. It starts from the state that the first one
  // started from: the attribute stacks hold neither the secondary colour nor GL_COLOR_SUM, so those are set by hand.
  glSecondaryColor3f(0, 0, 0);
  glDisable(GL_COLOR_SUM);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glCallList(1);
  const picture again = read_frame();
  EXPECT_TRUE(same_picture(again, direct))
      << "see " << again.save("random_element_list_again") << " and " << direct.save("random_element_direct");
  EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

INSTANTIATE_TEST_SUITE_P(seeds, random_element_lists, testing::Range(1U, 9U));

}  // namespace
}  // namespace tarno
