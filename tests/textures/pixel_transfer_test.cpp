/*
 * Sets pixel maps and pixel transfer state through GL calls, then checks what was kept, either by
 * reading it back through GL or by looking into current_state. The cases cover conversion between
 * number types, refused arguments, and state changes recorded in a display list.
 */
#include <cmath>

#include "context_state.h"
#include "tests/support/recording_gles.h"

namespace tarno {
namespace {

using testing::ElementsAre;

TEST(pixel_maps, colours_are_kept_as_bytes_and_indices_as_they_are) {
  std::array<GLfloat, 2> floats{};
  std::array<GLushort, 4> shorts{};
  std::array<GLuint, 2> words{};

  glPixelMapuiv(GL_PIXEL_MAP_I_TO_A, 2, std::array{0xFFFFFFFFU, 0x80000000U}.data());
  glGetPixelMapfv(GL_PIXEL_MAP_I_TO_A, floats.data());
  EXPECT_THAT(floats, ElementsAre(1, 128.0F / 255));

  // Values are clamped and NaN becomes 0. Of 255, 0.5 is 127.5, kept as 127 and read back in the
  // upper byte as 0x7F00.
  glPixelMapfv(GL_PIXEL_MAP_I_TO_G, 4, std::array{-1.0F, 0.5F, 7.0F, NAN}.data());
  glGetPixelMapusv(GL_PIXEL_MAP_I_TO_G, shorts.data());
  EXPECT_THAT(shorts, ElementsAre(0, 0x7F00, 0xFF00, 0));

  // Indices lose their fraction but aren't clamped to 1. 0x1p31F fits an unsigned word, not a
  // signed one.
  glPixelMapfv(GL_PIXEL_MAP_I_TO_I, 2, std::array{3.9F, 0x1p31F}.data());
  glGetPixelMapuiv(GL_PIXEL_MAP_I_TO_I, words.data());
  EXPECT_THAT(words, ElementsAre(3, 0x80000000U));
}

TEST(pixel_maps, refused_maps_and_sizes_change_nothing) {
  const std::array<GLushort, 512> values{};
  for (const auto& [map, size, error] : {std::array{GL_PIXEL_MAP_I_TO_R, 3, GL_INVALID_VALUE},
                                         {GL_PIXEL_MAP_I_TO_R, 0, GL_INVALID_VALUE},
                                         {GL_PIXEL_MAP_I_TO_I, -4, GL_INVALID_VALUE},
                                         {GL_PIXEL_MAP_I_TO_B, 512, GL_INVALID_VALUE},
                                         {GL_PIXEL_MAP_R_TO_R, 3, GL_NO_ERROR},
                                         {GL_FOG, 4, GL_INVALID_ENUM}}) {
    glPixelMapusv(map, size, values.data());
    EXPECT_EQ(glGetError(), error) << size;
    EXPECT_THAT(current_state->pixel_map_size, testing::Each(1));
  }
}

TEST(pixel_transfer, takes_effect_only_when_its_display_list_is_called) {
  glNewList(1, GL_COMPILE);
  glPixelZoom(2, 3);
  glPixelTransferf(GL_BLUE_BIAS, 0.5F);
  // The shift is cut towards zero, so -2.9 gives -2 where rounding down would give -3.
  glPixelTransferf(GL_INDEX_SHIFT, -2.9F);
  glEndList();
  EXPECT_FALSE(pixel_transfer_active(*current_state));

  glCallList(1);
  glFlush();
  EXPECT_THAT(current_state->pixel_zoom, ElementsAre(2, 3));
  EXPECT_THAT(current_state->pixel_bias, ElementsAre(0, 0, 0.5F, 0));
  EXPECT_EQ(current_state->index_shift, -2);
}

}  // namespace
}  // namespace tarno
