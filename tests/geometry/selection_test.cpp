/*
 * Checks selection at two levels: the hit tests alone, on clip coordinates, and the records that
 * GL calls leave in a buffer. The latter tests set a buffer, enter GL_SELECT, draw under names and
 * leave the mode; the buffer is read only after that, when glRenderMode() has returned the number
 * of hits. Misuse and memory use are covered at the end.
 */
#include <cmath>

#include "geometry/hit_tests.h"
#include "selection_state.h"
#include "tests/support/allocations.h"
#include "tests/support/child_process.h"
#include "tests/support/recording_gles.h"

namespace tarno {
namespace {

using testing::ElementsAre;

constexpr GLuint far_depth = 0x80000000;

void draw_point(float x, float z) {
  glBegin(GL_POINTS);
  glVertex3f(x, 0, z);
  glEnd();
}

// A `size` below N declares less room than there is, so that a test can see whether the words
// behind it stay untouched.
template <std::size_t N>
void start_selecting(std::array<GLuint, N>& buffer, GLsizei size = N) {
  glSelectBuffer(size, buffer.data());
  glRenderMode(GL_SELECT);
}

TEST(selection, hit_tests_are_made_against_w) {
  // x is compared with w, not with 1: 3 lies within 4. The next point, with x equal to w, is a
  // miss, so the edge itself is outside.
  EXPECT_TRUE(select_point_in_view({3, -3, 0, 4}));
  EXPECT_FALSE(select_point_in_view({1, 0, 0, 1}));
  EXPECT_FALSE(select_point_in_view({0, 0, 0, -1}));

  EXPECT_TRUE(select_segment_in_view({2, 0, 0, 1}, {-2, 0, 0, 1}));
  // The segment runs along x + y = 2.5, while the corner of the view has a sum of 2.
  EXPECT_FALSE(select_segment_in_view({0, 2.5, 0, 1}, {2.5, 0, 0, 1})) << "past a corner";
  EXPECT_FALSE(select_segment_in_view({NAN, 0, 0, 1}, {5, 0, 0, 1}));

  EXPECT_TRUE(select_triangle_in_view({-9, -9, 0, 1}, {9, -9, 0, 1}, {0, 9, 0, 1})) << "around the view";
  EXPECT_FALSE(select_triangle_in_view({-9, -9, 0, -1}, {9, -9, 0, -1}, {0, 9, 0, -1})) << "behind the eye";
  EXPECT_FALSE(select_triangle_in_view({5, 5, 0, 1}, {5, 5, 0, 1}, {5, 5, 0, 1})) << "without area";
}

TEST(selection, records_hold_relative_depths_that_saturate_in_every_recording_mode) {
  for (const char* mode : {"ZURUZ_BEGINEND=0", "ZURUZ_BEGINEND=1", "ZURUZ_BATCH=1", "ZURUZ_BATCH=2"}) {
    run_in_child({mode}, [] {
      std::array<GLuint, 16> buffer{};
      start_selecting(buffer);
      glPushName(7);
      draw_point(0, 0.5);
      glLoadName(8);
      draw_point(5, -1);  // a miss, but the others are relative to it
      draw_point(0, -0.5);
      draw_point(0, 1);
      glLoadName(9);
      draw_point(0, -0.5);
      glLoadName(10);
      draw_point(0, 3);
      EXPECT_EQ(glRenderMode(GL_RENDER), 4);
      // A hit alone in its record is expected at z times far_depth: 0.5 gives 0x40000000, -0.5
      // would be negative and gives 0, and 3 would not fit in 32 bits and gives 0xFFFFFFFF. Under
      // name 8, with the miss at -1, the hits are at (z + 1) / 2 instead: a quarter for -0.5 and
      // the whole for 1.
      EXPECT_THAT(buffer, ElementsAre(1, far_depth / 2, far_depth / 2, 7, 1, far_depth / 4, far_depth, 8, 1, 0, 0, 9, 1,
                                      0xFFFFFFFF, 0xFFFFFFFF, 10));
      EXPECT_EQ(count_calls("glDrawArrays"), 0);

      draw_point(0, 0);
      glFlush();
      // Once selection has ended, a point reaches GLES again, as a single draw.
      EXPECT_EQ(count_calls("glDrawArrays"), 1);
    });
  }
}

TEST(selection, an_overflow_cuts_the_record_and_is_reported_once) {
  std::array<GLuint, 7> buffer{};
  // Three names need 3 + 3 = 6 words, so the third name is cut off at 5. The later hit finds no
  // room either, and the last two words stay 0.
  start_selecting(buffer, 5);
  for (const GLuint name : {1, 2, 3}) glPushName(name);
  draw_point(0, 0);
  glPopName();
  draw_point(0, 0);
  EXPECT_EQ(glRenderMode(GL_SELECT), -1);
  EXPECT_THAT(buffer, ElementsAre(3, 0, 0, 1, 2, 0, 0));

  draw_point(0, 0);
  // Names 1 and 2 are still on the stack, and 3 + 2 words fill the 5 exactly.
  EXPECT_EQ(glRenderMode(GL_RENDER), 1) << "a record that just fits";
  EXPECT_EQ(glRenderMode(GL_RENDER), 0);
}

TEST(selection, refused_calls_have_their_errors) {
  const auto integer = [](GLenum pname) {
    GLint value = 0;
    glGetIntegerv(pname, &value);
    return value;
  };
  std::array<GLuint, 4> buffer{};
  glSelectBuffer(-1, buffer.data());
  EXPECT_EQ(glGetError(), GLenum{GL_INVALID_VALUE});
  glRenderMode(GL_SELECT);
  EXPECT_EQ(glGetError(), GLenum{GL_INVALID_OPERATION}) << "no buffer";
  glRenderMode(GL_FEEDBACK);
  EXPECT_EQ(glGetError(), GLenum{GL_INVALID_ENUM});
  glPopName();
  EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR}) << "names mean nothing while rendering";
  EXPECT_EQ(integer(GL_RENDER_MODE), GL_RENDER);

  start_selecting(buffer);
  glLoadName(1);
  glPopName();
  EXPECT_EQ(glGetError(), GLenum{GL_STACK_UNDERFLOW});
  // One push more than the stack holds; the depth must stay at the capacity.
  for (int i = 0; i <= name_stack_capacity; ++i) glPushName(i);
  EXPECT_EQ(integer(GL_NAME_STACK_DEPTH), name_stack_capacity);

  glNewList(1, GL_COMPILE);
  glRenderMode(GL_RENDER);
  EXPECT_EQ(glGetError(), GLenum{GL_INVALID_OPERATION});
}

TEST(selection, a_warm_pick_allocates_nothing) {
  std::array<GLuint, 8> buffer{};
  const auto pick = [&] {
    start_selecting(buffer);
    glPushName(1);
    glRecti(0, 0, 1, 1);
    glPopName();
    EXPECT_EQ(glRenderMode(GL_RENDER), 1);
  };
  // The first picks may allocate what later ones reuse; only the fifth is counted.
  for (int i = 0; i < 4; ++i) pick();
  EXPECT_EQ(allocations_in(pick), 0);
}

}  // namespace
}  // namespace tarno
