#include "context_state.h"
#include "tests/support/recording_gles.h"
#include "tests/textures/drawing_helpers.h"

namespace tarno {
namespace {

using testing::IsEmpty;

// Desktop GL would take a face of a cube map as a layer; the layer attaches no face at all.
TEST(framebuffer_layers, a_cube_map_is_refused_and_nothing_changes) {
  glBindTexture(GL_TEXTURE_CUBE_MAP, 4);
  glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X, 0, GL_RGBA, 8, 8, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  drawing::make_framebuffer(0);
  clear_gles_calls();
  glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, 4, 0, 1);
  EXPECT_EQ(glGetError(), GL_INVALID_OPERATION);
  EXPECT_THAT(gles_calls("glFramebufferTexture2D"), IsEmpty());
  EXPECT_THAT(gles_calls("glTexImage2D"), IsEmpty());
}

// The second slice gets a stand-in of its size, and the first keeps what it holds.
TEST(framebuffer_layers, another_slice_than_the_first_gets_a_stand_in) {
  gles_handlers().glGetIntegerv = [driver = gles_handlers().glGetIntegerv](GLenum pname, GLint* value) {
    if (pname == GL_MAX_TEXTURE_SIZE) {
      *value = 64;
    } else {
      driver(pname, value);
    }
  };
  glBindTexture(GL_TEXTURE_3D, 4);
  glTexImage3D(GL_TEXTURE_3D, 0, GL_RGBA, 16, 8, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  drawing::make_framebuffer(0);
  clear_gles_calls();
  glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, 4, 0, 1);
  EXPECT_EQ(glGetError(), GL_NO_ERROR);
  EXPECT_THAT(gles_calls("glTexImage2D"), testing::ElementsAre(call::glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 16, 8, 0,
                                                                                  GL_RGBA, GL_UNSIGNED_BYTE, nullptr)));
  const std::vector<std::string> attached = gles_calls("glFramebufferTexture2D");
  ASSERT_EQ(attached.size(), 1U);
  const GLuint first_slice = current_state->texture_map.at(4).gles_name;
  EXPECT_NE(attached[0],
            call::glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, first_slice, 0));
}

}  // namespace
}  // namespace tarno
