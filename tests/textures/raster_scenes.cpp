/*
 * Draws text with glBitmap and images with glDrawPixels, and mixes both with the GL state that
 * could disturb them: pixel store, display lists, scissor, blending, depth and viewport. Most
 * scenes set a raster position and let each glyph move it on, so the order of calls decides where
 * things land. Two scenes are registered through a table for every recording mode, the others
 * through SCENE.
 */
#include "tests/support/scene.h"
#include "tests/textures/drawing_helpers.h"

using namespace tarno;
using namespace tarno::drawing;

namespace {

void draw_text(int x, int y, int glyphs = 3, float advance = 10) {
  glRasterPos2i(x, y);
  for (int i = 0; i < glyphs; ++i) draw_glyph(advance);
}

// The buffer stays bound, so pointers given to later glBitmap and glDrawPixels calls are offsets
// into it.
GLuint make_unpack_buffer(const std::vector<GLubyte>& bytes) {
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_PIXEL_UNPACK_BUFFER, buffer);
  glBufferData(GL_PIXEL_UNPACK_BUFFER, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_STATIC_DRAW);
  return buffer;
}

// Over an opaque half and a transparent one. What the glyphs cover then shows their alpha in a blend.
void draw_text_of_every_alpha() {
  use_pixel_coordinates();
  glColor4f(0, 0, 1, 1);
  draw_box(0, 0, 128, 64);
  for (const float y : {20.F, 84.F}) {
    for (const float alpha : {0.F, 0.5F, 1.F}) {
      glColor4f(1, 1, 0, alpha);
      // The three alphas put their lines at y, y + 14 and y + 28.
      draw_text(4, static_cast<int>(y + 14 * alpha * 2), 6, 7);
    }
    for (int i = 0; i < 8; ++i) {  // glyphs that overlap and alternate
      glColor4f(1, static_cast<float>(i % 2), 1, static_cast<float>(i % 2));
      glWindowPos2i(4 + 5 * i, static_cast<int>(y) - 14);
      draw_glyph();
    }
  }
  glEnable(GL_BLEND);
  // White is weighted by one minus the alpha already there: a pixel of alpha 1 keeps its colour
  // and one of alpha 0 turns white.
  glBlendFunc(GL_ONE_MINUS_DST_ALPHA, GL_DST_ALPHA);
  glColor4f(1, 1, 1, 1);
  draw_box(26, 0, 102, 128);
  glDisable(GL_BLEND);
}

// The corner takes the pixel that holds it, also left of or below the window.
void draw_text_at_negative_fractions() {
  use_pixel_coordinates();
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glColor3f(1, 1, 1);
  for (const float fraction : {0.25F, 0.5F, 0.75F}) {
    // A corner at -0.25 lies in pixel -1; cutting off the fraction would put it in pixel 0.
    glWindowPos2f(-fraction, 20 + 40 * fraction);
    draw_glyph();
    glWindowPos2f(30 + 40 * fraction, 2 - fraction);  // the glyph reaches 2 below
    draw_glyph();
    glWindowPos2f(90, 40 + 20 * fraction);
    // Here the bitmap's origin takes the corner out of the window: 90 - 90.25 is -0.25.
    glBitmap(8, letter_f.size(), 90.0F + fraction, 0, 0, 0, letter_f.data());
    glWindowPos2f(100.5F, 100);
    // The corner ends up 21 * fraction below the window, at -5.25 for 0.25.
    glBitmap(8, letter_f.size(), 0, 100.0F + fraction + 20 * fraction, 0, 0, letter_f.data());
  }
}

const bool text_of_every_alpha_and_fraction = add_scenes_in_every_recording_mode({
    {"text_of_every_alpha_writes_it", draw_text_of_every_alpha},
    {"text_at_negative_fractions_starts_on_the_pixel_that_holds_its_corner", draw_text_at_negative_fractions},
});

}  // namespace

SCENE(text) {
  use_pixel_coordinates();
  glColor3f(1, 1, 0);
  draw_text(3, 110, 14);  // runs off the right edge
  glColor3f(0, 1, 1);
  draw_text(7, 90, 8, 3);  // glyphs overlap
  glRasterPos2i(0, 0);
  // An empty bitmap draws nothing but still moves the raster position. Setting a position outside
  // the view with glRasterPos would make it invalid, and the glyphs would be dropped.
  glBitmap(0, 0, 0, 0, -1, -3, nullptr);  // runs off the corner
  draw_glyph();
  draw_glyph();
}

SCENE(text_lands_on_whole_pixels) {
  use_pixel_coordinates(123, 117);  // the matrices are not exact
  // The height repeats every 8 columns, as 8 * 13 is 104: it climbs from 2 to 93 and starts again.
  for (int i = 0; i < 110; ++i) draw_text(i, 2 + i * 13 % 104, 1);
}

SCENE(text_from_font_lists) {
  use_pixel_coordinates();
  const GLuint base = glGenLists(3);
  for (GLuint glyph = 0; glyph < 2; ++glyph) {
    std::vector<GLubyte> bits = noise(60 + glyph);
    glNewList(base + glyph, GL_COMPILE);
    glBitmap(11, 13, 0, 0, 14, static_cast<float>(glyph), bits.data() + 3 * glyph);
    glEndList();
    // A list keeps the bits as they were when it was compiled, so wiping them here must not show.
    bits.assign(bits.size(), 0);
  }
  glNewList(base + 2, GL_COMPILE);
  glColor3f(1, 0, 0);
  draw_text(10, 20);
  draw_box(25, 15, 30, 10);
  glColor3f(0, 1, 0);
  draw_text(35, 18);
  glEndList();

  glPixelStorei(GL_UNPACK_ALIGNMENT, 8);  // too late for the lists
  glRasterPos2i(5, 80);
  glListBase(base);
  // Each byte is added to the list base. The five glyphs move the position by 5 * 14 and 3 * 1, to
  // (75, 83), before list 2 sets its own.
  glCallLists(6, GL_UNSIGNED_BYTE, std::array<GLubyte, 6>{0, 1, 1, 0, 1, 2}.data());
}

SCENE(text_keeps_its_place_among_other_calls) {
  use_pixel_coordinates();
  draw_text(10, 110);
  // Must erase the text above and none of the text below, so glyphs can't be held back past this
  // call. The scissor and the box below set the same condition.
  glClear(GL_COLOR_BUFFER_BIT);
  draw_text(10, 90);
  glScissor(0, 0, 25, 128);
  glEnable(GL_SCISSOR_TEST);
  draw_text(10, 70);
  glDisable(GL_SCISSOR_TEST);
  draw_text(10, 50);
  draw_text(60, 30);
  glColor3f(0, 0, 1);
  draw_box(65, 20, 40, 15);
  glColor3f(0, 1, 0);
  draw_text(85, 25);
  draw_noise(100, 20, 10, 10);
}

SCENE(positions_under_perspective_and_an_offset_viewport) {
  glViewport(20, 10, 100, 110);
  glMatrixMode(GL_PROJECTION);
  glFrustum(-1, 1, -1, 1, 1, 20);
  // At -2, with an identity modelview matrix, the point lands at (95, 23.75) in the window. At 3
  // it is behind the eye, which makes the position invalid, so that glyph isn't drawn.
  for (const float z : {-2.F, -4.F, -16.F, 3.F}) {
    glRasterPos3f(1, -1.5F, z);
    draw_glyph();
  }
  glWindowPos2i(30, 100);
  draw_glyph();
  // The raster position is kept in window coordinates, so a new viewport doesn't move the next
  // glyph.
  glViewport(5, 5, 120, 120);
  draw_glyph();
  draw_noise(70, 90, 9, 7);
}

SCENE(bitmaps_under_the_pixel_store) {
  const std::vector<GLubyte> bits = noise(400);
  glWindowPos2i(4, 4);
  for (const int alignment : {1, 2, 4, 8}) {
    // A row of 19 bits takes 3 bytes, padded to 3, 4, 4 and 8 by the four alignments.
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
    glBitmap(19, 21, 0, 0, 25, 10, bits.data());
  }
  // With the alignment still 8, a row of 70 bits takes 16 bytes, so two skipped rows are 32 bytes.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 70);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, 11);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, 2);
  glPixelStorei(GL_UNPACK_LSB_FIRST, GL_TRUE);
  glWindowPos2i(4, 80);
  glBitmap(30, 15, 0, 0, 40, 0, bits.data());
  make_unpack_buffer(bits);
  glBitmap(30, 15, 0, 0, 40, 0, nullptr);
  // With a buffer bound this is an offset, two rows beyond the start.
  glBitmap(30, 15, 0, 0, 40, 0, reinterpret_cast<const GLubyte*>(32));
}

SCENE(the_bit_order_comes_back_with_the_client_attributes) {
  glPixelStorei(GL_UNPACK_LSB_FIRST, GL_TRUE);
  glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
  glPixelStorei(GL_UNPACK_LSB_FIRST, GL_FALSE);
  glPopClientAttrib();
  glWindowPos2i(10, 10);
  draw_glyph();
}

SCENE(pixels_under_the_pixel_store) {
  const std::vector<GLubyte> bytes = noise(5000);
  int x = 2;
  for (const GLenum format : {GL_RGB, GL_RGBA, GL_BGRA, GL_LUMINANCE, GL_LUMINANCE_ALPHA}) {
    int y = 2;
    for (const int alignment : {1, 4, 8}) {
      glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
      glWindowPos2i(x, y);
      glDrawPixels(21, 17, format, GL_UNSIGNED_BYTE, &bytes[y]);  // the driver caches images by their address
      y += 20;
    }
    x += 24;
  }
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 33);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, 5);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, 3);
  glWindowPos2i(4, 80);
  glDrawPixels(25, 30, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
  make_unpack_buffer(bytes);
  glWindowPos2i(44, 80);
  glDrawPixels(5, 9, GL_RGB, GL_UNSIGNED_BYTE, reinterpret_cast<const void*>(16));
}

SCENE(pixels_with_zoom_transfer_and_blending) {
  glClearColor(0.2F, 0.4F, 0.6F, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glPixelZoom(3, 2);
  draw_noise(4, 4, 13, 11);
  // Negative factors grow the image left and down from its position: 26 by 44 pixels from (100,
  // 50).
  glPixelZoom(-2, -4);
  draw_noise(100, 50, 13, 11);
  glPixelTransferf(GL_RED_SCALE, 2);
  glPixelTransferf(GL_GREEN_BIAS, -0.25F);
  draw_noise(40, 120, 13, 11);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  draw_noise(100, 120, 13, 11);
}

SCENE(pixels_from_a_list) {
  glNewList(1, GL_COMPILE);
  draw_noise(10, 10, 30, 20);
  glWindowPos2i(35, 25);
  draw_glyph();
  // The vector is gone after this statement, so the list needs its own copy of the pixels.
  glDrawPixels(9, 5, GL_RGBA, GL_UNSIGNED_BYTE, noise(9 * 5 * 4).data());
  glEndList();
  glClear(GL_COLOR_BUFFER_BIT);
  draw_noise(70, 70, 40, 40);
  glCallList(1);
}

SCENE(drawing_goes_on_as_before) {
  use_pixel_coordinates();
  glActiveTexture(GL_TEXTURE0);
  make_texture(8, 8, GL_RGBA, noise(8 * 8 * 4).data());
  glEnable(GL_TEXTURE_2D);
  // Unit 3 stays active to the end, while the texture is on unit 0. Drawing text or images must
  // put back whichever unit it found, which the number reported last shows.
  glActiveTexture(GL_TEXTURE3);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE);
  draw_box(10, 10, 48, 48, 0.5F);

  // Desktop GL would texture the text and the image: they are kept out of sight.
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 128, 100);
  draw_text(10, 110);
  draw_noise(60, 110, 10, 10);

  draw_box(30, 30, 48, 48, 0);     // partly hidden
  draw_box(20, 20, 16, 16, 0.8F);  // added
  draw_box(120, 10, -32, 32);      // culled
  GLint unit = 0;
  glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
  report_number(unit);
}
