/*
 * Issues desktop GL calls for viewports, bitmaps and pixel rectangles, then compares the GLES
 * calls, uploaded texels or state that result. Bitmaps wait in a batch until glFlush or certain
 * other calls put them on screen, so a test has to end the batch before it counts their uploads
 * and draws. Handlers in gles_handlers() stand for the driver and can be swapped to watch uploads
 * or feign failures. Cases that depend on an environment setting run in a child process given that
 * setting.
 */
#include <climits>
#include <cmath>

#include "context_state.h"
#include "tests/support/allocations.h"
#include "tests/support/child_process.h"
#include "tests/support/recording_gles.h"
#include "tests/textures/drawing_helpers.h"

namespace tarno {
namespace {

using namespace drawing;
using testing::ElementsAre;
using testing::IsEmpty;

// What the next uploads show, a string a row from the top: '#' for a texel that will be drawn.
std::shared_ptr<std::vector<std::string>> watch_uploads() {
  // The handler holds its own copy of this shared pointer, so the rows live as long as either the
  // handler or the test needs them.
  auto rows = std::make_shared<std::vector<std::string>>();
  gles_handlers().glTexSubImage2D = [=](GLenum, GLint, GLint, GLint, GLsizei width, GLsizei height, GLenum, GLenum,
                                        const void* pixels) {
    // Each upload replaces the rows of the one before, so after several uploads only the last is
    // seen.
    rows->assign(height, std::string(width, '.'));
    for (int i = 0; i < width * height; ++i) {
      // Texels are four bytes with alpha last, and the first row in memory is the bottom one. In a
      // 3x2 upload, i = 0 lands in rows[1] and i = 3 in rows[0].
      if (static_cast<const GLubyte*>(pixels)[4 * i + 3] != 0) (*rows)[height - 1 - i / width][i % width] = '#';
    }
  };
  return rows;
}

TEST(viewport, only_valid_changes_reach_gles) {
  glViewport(0, 0, 0, 0);
  glViewport(1, 2, 30, 40);
  glViewport(1, 2, 30, 40);
  glViewport(0, 0, 5, -1);
  EXPECT_EQ(glGetError(), GL_INVALID_VALUE);
  // The viewport compiled here must stay out of the recorded calls and out of current_state until
  // the list is called.
  glNewList(1, GL_COMPILE);
  glViewport(5, 6, 7, 8);
  glEndList();
  EXPECT_THAT(gles_calls("glViewport"), ElementsAre("glViewport(0, 0, 0, 0)", "glViewport(1, 2, 30, 40)"));
  EXPECT_EQ(current_state->viewport_width, 30);
  glCallList(1);
  glFlush();
  EXPECT_EQ(current_state->viewport_width, 7);
}

TEST(viewport, is_that_of_gles_until_it_is_set) {
  static_cast<viewport_state&>(*current_state) = {};
  // The results belong to a 128x128 viewport: x is (0.5 + 1) / 2 * 128 = 96, and y is (0 + 1) / 2
  // * 128 = 64.
  glRasterPos3f(0.5F, 0, 0);
  EXPECT_EQ(current_state->raster_x, 96);
  EXPECT_EQ(current_state->raster_y, 64);
}

TEST(bitmaps, a_line_of_text_costs_one_upload_and_one_draw) {
  glNewList(1, GL_COMPILE);
  draw_glyph();
  glEndList();
  // Four colours with three glyphs each make twelve: one drawn directly and two through
  // glCallLists, whose string is two bytes that each name list 1. Neither the new colour and
  // position nor the list calls may split the batch.
  const auto draw_line = [] {
    for (int i = 0; i < 4; ++i) {
      glColor3f(1, 0.25F * static_cast<float>(i), 0);
      glRasterPos2f(-1 + 0.5F * static_cast<float>(i), 0);
      draw_glyph();
      glCallLists(2, GL_UNSIGNED_BYTE, "\1\1");
    }
    glFlush();
  };
  // This first run takes the one-time costs, such as making the program, so that the second can be
  // held to no allocations.
  draw_line();
  clear_gles_calls();
  EXPECT_EQ(allocations_in(draw_line), 0);
  EXPECT_EQ(count_calls("glTexImage2D") + count_calls("glTexSubImage2D"), 1);
  EXPECT_EQ(count_calls("glDrawArrays"), 1);
  EXPECT_EQ(count_calls("glCreateProgram"), 0);
}

TEST(bitmaps, glyphs_that_save_the_pixel_store_still_share_one_upload_and_one_draw) {
  for (const char* mode : {"ZURUZ_BATCH=0", "ZURUZ_BATCH=1"}) {
    run_in_child({mode}, [] {
      for (int i = 0; i < 4; ++i) {
        glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
        // Each row of the glyph is a single byte. At the default alignment of 4, glBitmap would
        // step four bytes a row and read past the end of letter_f.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glBitmap(8, letter_f.size(), 0, 0, 10, 0, letter_f.data());
        glPopClientAttrib();
      }
      glFlush();
      EXPECT_EQ(count_calls("glTexSubImage2D"), 1);
      EXPECT_EQ(count_calls("glDrawArrays"), 1);
    });
  }
}

// GLES 2.0 writes that alpha; the fixed pipeline of GLES 1.1 can only leave what is there.
TEST(bitmaps, of_alpha_zero_wait_apart_and_are_drawn_opaque_without_their_alpha) {
  for (const char* version : {"ZURUZ_ES=2", "ZURUZ_ES=1"}) {
    run_in_child({version}, [] {
      const auto rows = watch_uploads();
      // The two bitmaps of alpha 0 share a batch and the one of alpha 1 needs another, hence two
      // uploads and two draws below.
      for (const float alpha : {0.F, 0.F, 1.F}) {
        glColor4f(1, 1, 1, alpha);
        glWindowPos2i(0, 0);
        // The highest bit is the leftmost texel, so 0x40 (binary 01...) leaves the first empty and
        // sets the second: ".#".
        glBitmap(2, 1, 0, 0, 0, 0, std::array<GLubyte, 1>{0x40}.data());
      }
      glFlush();
      EXPECT_THAT(*rows, ElementsAre(".#"));
      EXPECT_EQ(count_calls("glTexSubImage2D"), 2);
      EXPECT_EQ(count_calls("glDrawArrays"), 2);
      if (on_gles1()) {
        // The first batch masks alpha out, and the mask has to be open again for the second.
        EXPECT_THAT(gles_calls("glColorMask"), ElementsAre(call::glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE),
                                                           call::glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE)));
      } else {
        const GLint location = current_state->blit->drop_alpha_location;
        EXPECT_THAT(gles_calls("glUniform1f"),
                    ElementsAre(call::glUniform1f(location, 1), call::glUniform1f(location, 0)));
      }
    });
  }
}

TEST(bitmaps, are_zoomed_and_mirrored_and_leave_nothing_behind) {
  const auto rows = watch_uploads();
  // Rows are aligned to 4 bytes, so the second starts at byte 4 and has no padding after it;
  // reading a full 8 bytes would overrun. Bitmaps start at the bottom: 0x80 gives "#.." below and
  // 0xC0 gives "##." above.
  const std::vector<GLubyte> corner{0x80, 0, 0, 0, 0xC0};  // exactly as long as its two rows
  const auto draw_zoomed = [&](float x, float y) {
    glPixelZoom(x, y);
    glWindowPos2i(10, 10);
    glBitmap(3, 2, 0, 0, 0, 0, corner.data());
    glFlush();
    return *rows;
  };
  // The sizes go from 6x4 to 3x2 and back to 6x2, so texels left over from an earlier, larger
  // bitmap would show up in a later result.
  EXPECT_THAT(draw_zoomed(2, 2), ElementsAre("####..", "####..", "##....", "##...."));
  EXPECT_THAT(draw_zoomed(1, 1), ElementsAre("##.", "#.."));
  EXPECT_THAT(draw_zoomed(-2, -1), ElementsAre("....##", "..####"));
}

TEST(bitmaps, are_drawn_without_a_trace_in_the_error_state_or_a_list) {
  draw_glyph();
  glBitmap(-1, 1, 0, 0, 5, 0, letter_f.data());
  // Changing the viewport has to draw the waiting glyph first, and that draw must keep the error
  // of the bad bitmap for glGetError. The bad bitmap's advance of 5 is not applied, so raster_x
  // stays at 10.
  glViewport(0, 0, 64, 64);
  EXPECT_EQ(count_calls("glDrawArrays"), 1);
  EXPECT_EQ(glGetError(), GL_INVALID_VALUE);
  EXPECT_EQ(current_state->raster_x, 10);

  // This glyph is still waiting when the list is opened. Its draw must not be compiled into list
  // 1, or glCallList would repeat it and the count would be 3.
  draw_glyph();
  glNewList(1, GL_COMPILE);
  glFinish();
  glDrawPixels(0, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glEndList();
  glCallList(1);
  glFlush();
  EXPECT_EQ(count_calls("glDrawArrays"), 2);
}

TEST(raster, absurd_positions_and_zooms_draw_nothing_or_little) {
  const std::vector<GLubyte> pixel{1, 2, 3, 4};
  const auto draw_both = [&] {
    glBitmap(1, 1, 0, 0, 0, 0, letter_f.data());
    glDrawPixels(1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
  };
  for (const float value : {NAN, INFINITY, -INFINITY}) {
    // Position and zoom are spoiled one at a time, so that each has to be caught by itself.
    glWindowPos2f(value, 0);
    draw_both();
    glWindowPos2f(0, 0);
    glPixelZoom(1, value);
    draw_both();
    glPixelZoom(1, 1);
  }
  EXPECT_THAT(gles_calls("glDrawArrays"), IsEmpty());

  // One pixel is stretched over a huge viewport. The pixel buffer must stay within 64 << 20 =
  // 67108864 instead of following the zoom.
  glViewport(0, 0, INT_MAX, INT_MAX);
  glPixelZoom(1e30F, 1);
  draw_both();
  EXPECT_LE(current_state->raster_pixels.size, std::size_t{64} << 20);
}

TEST(draw_pixels, bad_calls_record_their_error_and_draw_nothing) {
  const std::vector<GLubyte> bytes = noise(64);
  const auto error_of = [&](int width, GLenum format, GLenum type, const void* pixels) {
    glDrawPixels(width, 2, format, type, pixels);
    return glGetError();
  };
  EXPECT_EQ(error_of(2, GL_DEPTH_COMPONENT, GL_FLOAT, bytes.data()), GL_INVALID_ENUM);
  EXPECT_EQ(error_of(2, GL_STENCIL_INDEX, GL_UNSIGNED_BYTE, bytes.data()), GL_INVALID_ENUM);
  EXPECT_EQ(error_of(2, GL_RGBA, GL_TEXTURE_2D, bytes.data()), GL_INVALID_ENUM);
  EXPECT_EQ(error_of(-2, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data()), GL_INVALID_VALUE);
  // Two rows of INT_MAX texels at 4 bytes each do not fit an int, so the size must be refused
  // before it is used.
  EXPECT_EQ(error_of(INT_MAX, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data()), GL_INVALID_VALUE);
  glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 1);
  // Both calls need 16 bytes and the buffer has 15: 2 * 2 texels of 4 bytes, then two rows of 64
  // bits. The null pointer is an offset of 0 into the buffer here.
  glBufferData(GL_PIXEL_UNPACK_BUFFER, 15, bytes.data(), GL_STATIC_DRAW);
  EXPECT_EQ(error_of(2, GL_RGBA, GL_UNSIGNED_BYTE, nullptr), GL_INVALID_OPERATION);
  EXPECT_EQ(error_of(64, GL_COLOR_INDEX, GL_BITMAP, nullptr), GL_INVALID_OPERATION);
  glFlush();
  EXPECT_THAT(gles_calls("glDrawArrays"), IsEmpty());
}

TEST(draw_pixels, a_list_owns_its_texture) {
  // Without support for other sizes, the 3x3 image needs a 4x4 texture. It is made while the list
  // is compiled, and nothing is drawn yet.
  hardware_caps.npot = npot_none;
  glNewList(1, GL_COMPILE);
  draw_noise(0, 0, 3, 3);
  glEndList();
  EXPECT_THAT(gles_calls("glTexImage2D"),
              ElementsAre(call::glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr)));
  EXPECT_EQ(count_calls("glDrawArrays"), 0);

  glNewList(2, GL_COMPILE);
  glCallList(1);
  glEndList();
  glCallList(2);
  EXPECT_EQ(count_calls("glDrawArrays"), 1);
  EXPECT_EQ(count_calls("glDeleteTextures"), 0);
  // The second argument is a count, so this deletes lists 1 and 2. List 2 calls list 1, yet the
  // texture may be deleted only once.
  glDeleteLists(1, 2);
  EXPECT_EQ(count_calls("glDeleteTextures"), 1);
}

TEST(blit, a_failed_build_is_reported_and_tried_again) {
  configuration.no_banner = 0;
  const gles_handler_table working = gles_handlers();
  const auto draw = [] { draw_noise(0, 0, 1, 1); };
  // Only shader 2 fails to compile. Shader 1 has compiled by then and must be deleted all the
  // same.
  gles_handlers().glGetShaderiv = [](GLuint shader, GLenum, GLint* compiled) { *compiled = shader != 2; };
  EXPECT_EQ(printed_by(draw), "ZURUZ: Failed to produce blit with alpha fragment shader.\n");
  gles_handlers() = working;
  gles_handlers().glGetProgramiv = [](GLuint, GLenum, GLint* linked) { *linked = GL_FALSE; };
  EXPECT_EQ(printed_by(draw), "ZURUZ: Failed to link blit program.\n");
  EXPECT_THAT(gles_calls("glDeleteShader"), testing::IsSupersetOf({"glDeleteShader(1)", "glDeleteShader(6)"}));
  EXPECT_EQ(count_calls("glDrawArrays"), 0);
  gles_handlers() = working;
  // With the working handlers back, the same call has to build the program afresh, so a failure
  // must not be remembered as final.
  draw();
  EXPECT_EQ(count_calls("glDrawArrays"), 1);
}

TEST(blit, uses_the_fixed_pipeline_of_gles_1_and_puts_it_back) {
  run_in_child({"ZURUZ_ES=1"}, [] {
    glEnable(GL_LIGHTING);
    // Forgets the test's own glEnable, so that the lists below hold just what the blit switches
    // and restores.
    clear_gles_calls();
    draw_glyph();
    glFlush();
    EXPECT_EQ(count_calls("glCreateProgram"), 0);
    EXPECT_EQ(count_calls("glDrawArrays"), 1);
    // Calls are picked by name, so the order is checked among the enables and among the disables,
    // but not between the two.
    EXPECT_THAT(gles_calls("glEnable"),
                ElementsAre(call::glEnable(GL_TEXTURE_2D), call::glEnable(GL_ALPHA_TEST), call::glEnable(GL_LIGHTING)));
    EXPECT_THAT(gles_calls("glDisable"), ElementsAre(call::glDisable(GL_LIGHTING), call::glDisable(GL_ALPHA_TEST),
                                                     call::glDisable(GL_TEXTURE_2D)));
  });
}

}  // namespace
}  // namespace tarno
