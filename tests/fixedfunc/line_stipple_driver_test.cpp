// The stipple differs from that of desktop GL: its pattern runs 16 / factor times along a unit of object space.
#include "tests/fixedfunc/scene_parts.h"
#include "tests/support/driver.h"

namespace tarno {
namespace {

constexpr rgba line_color{200, 100, 0, 255};

// Along a row of pixels. A unit is half the frame, so with factor 8 a bit of the pattern is two pixels long.
void draw_line(int row) {
  // The centre of the row, so that rounding cannot move the line to a neighbour: row 10 of 128
  // gives 21 / 128 - 1.
  const float y = (2.0F * static_cast<float>(row) + 1) / frame_size - 1;
  glColor4ub(line_color[0], line_color[1], line_color[2], line_color[3]);
  glBegin(GL_LINES);
  glVertex2f(-1, y);
  glVertex2f(1, y);
  glEnd();
}

void expect_pattern(int row, GLushort pattern, int pixels_per_bit = 2) {
  const picture frame = read_frame();
  for (int x = 0; x < frame_size; ++x) {
    // The pattern is read from its lowest bit. 0x1C47 ends in 000111, so at two pixels a bit the
    // first six pixels are coloured and the next six are background.
    const bool set = (pattern >> (x / pixels_per_bit % 16) & 1) != 0;
    ASSERT_TRUE(same_color(frame.at(x, row), set ? line_color : rgba{})) << "at " << x << ", " << row;
  }
}

TEST(line_stipple, draws_each_line_with_the_pattern_and_factor_of_its_time) {
  glEnable(GL_LINE_STIPPLE);
  // No pattern has been given yet, and the default one has all bits set.
  draw_line(10);
  glLineStipple(8, 0x1C47);
  draw_line(20);
  glNewList(1, GL_COMPILE);
  glLineStipple(16, 0x00FF);
  // Only recorded here. Row 40 is drawn before the list is called, so it must still have the
  // pattern of row 20.
  draw_line(30);
  glEndList();
  draw_line(40);
  glCallList(1);
  glDisable(GL_LINE_STIPPLE);
  draw_line(50);

  // The frame is read only now, after all the changes of pattern, so a line drawn late with the
  // latest state would show.
  expect_pattern(10, 0xFFFF);
  expect_pattern(20, 0x1C47);
  // Factor 16 runs the pattern once along the 64 pixels of a unit, which makes four pixels a bit.
  expect_pattern(30, 0x00FF, 4);
  expect_pattern(40, 0x1C47);
  expect_pattern(50, 0xFFFF);
}

TEST(line_stipple, adds_its_colour_to_the_background) {
  glClearColor(0, 0.2F, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_LINE_STIPPLE);
  glLineStipple(8, 0x00FF);
  draw_line(10);
  // Pixel 8 falls on bit 4, which is set: 100 is added to the background's 51, and blue stays at
  // 255. Pixel 24 falls on bit 12, which is clear.
  EXPECT_TRUE(same_color(read_frame().at(8, 10), {200, 151, 255, 255}));
  EXPECT_TRUE(same_color(read_frame().at(24, 10), {0, 51, 255, 255}));
}

// All that the stipple replaces, set to what would spoil it.
void set_contrary_state() {
  glBindTexture(GL_TEXTURE_2D, 1);
  scene_parts::upload_gradient();
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_DECAL);
  glEnable(GL_TEXTURE_GEN_S);
  glMatrixMode(GL_TEXTURE);
  glScalef(0.7F, 0.5F, 1);
  glMatrixMode(GL_MODELVIEW);
  glBlendFuncSeparate(GL_ONE, GL_ZERO, GL_ZERO, GL_ZERO);
  // Skipped pixels would shift an upload of the pattern, and the bound buffer would turn its
  // pointer into an offset.
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, 3);
  glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 1);
  glActiveTexture(GL_TEXTURE1);
  glHint(GL_BLEND_HACK_HINT_TARNO, 1);
}

// Draws with the texture, its matrix and environment, and the blending set above, so a change to
// any of them shows in the picture. It leaves unit 1 active, as it found it.
picture frame_of_textured_square() {
  glActiveTexture(GL_TEXTURE0);
  scene_parts::enable_all({GL_TEXTURE_2D, GL_BLEND});
  scene_parts::draw_square();
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_BLEND);
  glActiveTexture(GL_TEXTURE1);
  return read_frame();
}

TEST(line_stipple, neither_heeds_nor_changes_the_state_that_it_borrows) {
  set_contrary_state();
  const picture before = frame_of_textured_square();
  glClear(GL_COLOR_BUFFER_BIT);

  glEnable(GL_LINE_STIPPLE);
  glLineStipple(8, 0x3F09);
  draw_line(10);
  expect_pattern(10, 0x3F09);

  const auto integer = [](GLenum pname) {
    GLint value = 0;
    glGetIntegerv(pname, &value);
    return value;
  };
  EXPECT_EQ(integer(GL_ACTIVE_TEXTURE), GL_TEXTURE1);
  EXPECT_EQ(integer(GL_MATRIX_MODE), GL_MODELVIEW);
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  // GL_TEXTURE_2D is enabled per unit, so unit 0 must be chosen before asking.
  glActiveTexture(GL_TEXTURE0);
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
  EXPECT_EQ(frame_of_textured_square().bytes, before.bytes);
}

TEST(line_stipple, keeps_its_texture_apart_from_those_of_the_application) {
  glEnable(GL_LINE_STIPPLE);
  glLineStipple(8, 0x0F0F);
  draw_line(10);
  // Has the first line drawn, so that the texture of the stipple exists before the names are
  // overwritten and deleted.
  glFlush();
  for (GLuint name = 0; name < 4; ++name) {
    glBindTexture(GL_TEXTURE_2D, name);
    scene_parts::upload_gradient();
    glDeleteTextures(1, &name);
  }
  draw_line(20);
  expect_pattern(20, 0x0F0F);
}

}  // namespace
}  // namespace tarno
