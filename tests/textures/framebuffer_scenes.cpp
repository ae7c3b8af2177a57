/*
 * Renders into textures and renderbuffers through framebuffer objects, then brings the result to
 * the window by sampling, blitting or copying, and reports pixels, errors and statuses as numbers.
 * Scenes are registered by SCENE or by constants whose initialisers call add_scenes. The helpers
 * work on current GL state: those that make an object leave it bound, and the calls after them
 * rely on that. Where a scene runs in several recording modes, a recorder wraps just the drawing,
 * while framebuffers are bound and attached outside it.
 */
#include <functional>
#include <span>
#include <string>

#include "tests/shaders/test_programs.h"
#include "tests/support/scene.h"
#include "tests/textures/drawing_helpers.h"

using namespace tarno;
using namespace tarno::drawing;

namespace {

// Reports whether the name is the expected one rather than the name itself, since GL is free to
// choose names. If the query fails, -1 is left, which matches no name in use.
void report_binding(GLenum pname, GLuint expected) {
  GLint name = -1;
  glGetIntegerv(pname, &name);
  report_number(static_cast<GLuint>(name) == expected);
}

// A far box after a near one, and a third where the stencil of those two allows.
void draw_with_depth_and_stencil() {
  report_number(glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER));
  use_pixel_coordinates(60, 40);
  glClearColor(0, 0, 0.5F, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  // With this projection z = 0.5 becomes depth 0.25 and z = 0 becomes 0.5, so the green box fails
  // behind the red one where they overlap, at x 20 to 30 and y 15 to 25. Without a depth buffer
  // the test passes and green wins there.
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_STENCIL_TEST);
  // Counts only fragments that pass both tests, so the stencil ends up nonzero under both boxes
  // and 0 around them.
  glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
  glColor3f(1, 0, 0);
  draw_box(5, 5, 25, 20, 0.5F);
  glColor3f(0, 1, 0);
  draw_box(20, 15, 30, 20);
  glDisable(GL_DEPTH_TEST);
  // The yellow strip crosses both boxes and, with a stencil buffer, shows only at x 0 to 5 and 50
  // to 60. Without one it covers the full width. The function and the operation stay set after the
  // test is disabled, so a second call starts with them.
  glStencilFunc(GL_EQUAL, 0, 0xFF);
  glColor3f(1, 1, 0);
  draw_box(0, 18, 60, 4);
  glDisable(GL_STENCIL_TEST);
  // The raster position takes the current colour, so the glyph is yellow. With its origin 2 rows
  // up it fills x 45 to 53 and y 2 to 14, clear of the boxes.
  glRasterPos2i(45, 4);
  draw_glyph();
}

// attach_more runs while the new framebuffer is bound, and has to attach at 60 x 40 like the
// colour texture. The framebuffer is unbound before the texture is sampled, so that it isn't read
// and drawn into at once; the window shows it at twice its size.
void render_to_texture(void (*attach_more)()) {
  const GLuint texture = make_texture(60, 40);
  make_framebuffer(texture);
  attach_more();
  draw_with_depth_and_stencil();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  use_pixel_coordinates();
  draw_textured_box(texture, 4, 4, 120, 80);
}

void attach_depth_texture() {
  // make_texture leaves the depth texture bound, so callers that go on to use the colour texture
  // must bind it again, as draw_textured_box does.
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, make_texture(60, 40, GL_DEPTH_COMPONENT),
                         0);
}

// Initialising this constant is what registers the scenes. The lambdas capture nothing, so they
// convert to the plain function pointer that render_to_texture takes.
const bool attachments = add_scenes({
    {"render_to_texture_with_a_depth_renderbuffer",
     [] { render_to_texture([] { attach_renderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT, 60, 40); }); }},
    {"render_to_texture_with_a_depth_texture", [] { render_to_texture(attach_depth_texture); }},
    {"render_to_texture_with_a_stencil_renderbuffer",
     [] { render_to_texture([] { attach_renderbuffer(GL_STENCIL_ATTACHMENT, GL_STENCIL_INDEX8, 60, 40); }); }},
    {"render_to_texture_with_depth_and_stencil",
     [] { render_to_texture([] { attach_renderbuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, 60, 40); }); }},
});

void report_internal_format(GLuint renderbuffer) {
  GLint format = 0;
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
  glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_INTERNAL_FORMAT, &format);
  report_number(format);
}

// Rectangles are two corners, not a corner and a size: {126, 2, 66, 42} runs from x 126 down to 66
// and so mirrors the image. Only colour is copied.
void blit(std::array<int, 4> from, std::array<int, 4> to, GLenum filter = GL_NEAREST) {
  glBlitFramebuffer(from[0], from[1], from[2], from[3], to[0], to[1], to[2], to[3], GL_COLOR_BUFFER_BIT, filter);
}

// Desktop formats of every kind, each tile drawn in a framebuffer of two renderbuffers and blitted to the window.
SCENE(renderbuffers_of_every_desktop_format) {
  const struct {
    GLenum color;
    GLenum attachment;
    GLenum format;
  } cases[] = {
      {GL_RGB, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT},
      {GL_RGBA, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16},
      {GL_RGBA4, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24},
      {GL_RGB5_A1, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT32},
      {GL_RGB565, GL_STENCIL_ATTACHMENT, GL_STENCIL_INDEX},
      {GL_RGB8, GL_STENCIL_ATTACHMENT, GL_STENCIL_INDEX1},
      {GL_RGBA8, GL_STENCIL_ATTACHMENT, GL_STENCIL_INDEX4},
      {GL_RGB10_A2, GL_STENCIL_ATTACHMENT, GL_STENCIL_INDEX8},
      {GL_RGBA, GL_STENCIL_ATTACHMENT, GL_STENCIL_INDEX16},
      {GL_RGB, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH_STENCIL},
      {GL_RGBA8, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8},
  };
  // The stencil function that draw_with_depth_and_stencil leaves behind carries over from one tile
  // to the next. From the second tile on the boxes are drawn only where the stencil is 0, so in
  // stencil-only tiles the overlap stays red, as the red box has already counted there.
  int tile = 0;
  for (const auto& [color, attachment, format] : cases) {
    const GLuint framebuffer = make_framebuffer(0);
    // Braces evaluate from left to right, so the colour renderbuffer is made and attached first.
    // Both are reported before anything is drawn.
    const std::array renderbuffers{attach_renderbuffer(GL_COLOR_ATTACHMENT0, color, 60, 40),
                                   attach_renderbuffer(attachment, format, 60, 40)};
    for (const GLuint renderbuffer : renderbuffers) report_internal_format(renderbuffer);
    draw_with_depth_and_stencil();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    const int x = tile % 2 * 64;
    const int y = tile / 2 * 21;
    // Only the lower 20 of the 40 rows are shown, so that 11 tiles in two columns fit: the last,
    // tile 10, goes to x 0 and y 105 and ends at 125 of 128.
    glBlitFramebuffer(0, 0, 60, 20, x, y, x + 60, y + 20, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(2, renderbuffers.data());
    ++tile;
  }
}

}  // namespace

// The texture has level 0 alone and keeps the default filter, so it couldn't be sampled as it is,
// yet it can be drawn into and blitted from.
SCENE(blits_from_a_texture_to_the_window) {
  GLuint texture = 0;  // its filter asks for mipmaps that it lacks
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 60, 40, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  make_framebuffer(texture);
  attach_depth_texture();
  draw_with_depth_and_stencil();

  // Of all this only the scissor has a say.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ZERO, GL_ZERO);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_NEVER, 0, 0);
  glColorMask(GL_FALSE, GL_TRUE, GL_TRUE, GL_TRUE);
  glEnable(GL_SCISSOR_TEST);
  // Cuts off at x 120 the two blits that reach further, to 126 and to 124.
  glScissor(0, 0, 120, 128);
  blit({0, 0, 60, 40}, {2, 2, 62, 42});
  blit({10, 10, 40, 30}, {126, 2, 66, 42});
  // Both axes are reversed at the scale of 1, and the source reaches 10 pixels past the 60 x 40
  // image on each side. The image itself lands turned around at x 12 to 72 and y 60 to 100.
  blit({70, 50, -10, -10}, {2, 50, 82, 110});
  blit({15, 10, 35, 30}, {84, 60, 124, 100}, GL_LINEAR);

  glDisable(GL_STENCIL_TEST);
  glDisable(GL_BLEND);
  glColor3f(1, 1, 1);
  // Viewport and projection are still 60 x 40 from the drawing into the texture, so only x 50 to
  // 60 and y 30 to 40 of the box remain. It also shows that the blits have left the colour mask as
  // it was set.
  draw_box(50, 30, 30, 30);  // in the small viewport, and without red
}

SCENE(blits_within_the_window_and_through_a_renderbuffer) {
  use_pixel_coordinates();
  glColor3f(0, 1, 1);
  draw_box(4, 4, 30, 10);
  glColor3f(1, 0, 0);
  glRasterPos2i(10, 20);
  draw_glyph();
  blit({0, 0, 40, 40}, {50, 0, 90, 40});
  // Swapped x corners mirror the lower left of the window while doubling it. Neither this
  // destination nor the one before overlaps its source, which GL would leave undefined.
  blit({40, 0, 0, 40}, {0, 48, 80, 128});

  const GLuint framebuffer = make_framebuffer(0);
  const GLuint renderbuffer = attach_renderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, 20, 20);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  blit({0, 0, 20, 20}, {0, 0, 20, 20});
  // New storage for a renderbuffer that is still attached and bound: the 20 x 20 contents are
  // gone, and the next blit must see the size of 40 x 40.
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 40, 40);
  blit({0, 0, 40, 40}, {0, 0, 40, 40});
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Binding GL_FRAMEBUFFER set both targets to the window, so the object is put back for reading
  // only and the renderbuffer is shown in the upper right corner.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  blit({0, 0, 40, 40}, {85, 85, 125, 125});
  // The blits must not disturb the application's renderbuffer binding, which dates from
  // attach_renderbuffer.
  report_binding(GL_RENDERBUFFER_BINDING, renderbuffer);
  glDeleteFramebuffers(1, &framebuffer);
}

// Deleting a texture frees its name, but the object lives on while a framebuffer holds it. The
// second upload makes a new, white texture under the name 7, and the blit has to show the noise of
// the first.
SCENE(a_blit_reads_the_attached_texture_after_its_name_has_gone_to_another) {
  const GLuint name = 7;
  const auto upload = [&](const std::vector<GLubyte>& pixels) {
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 16, 16, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  };
  upload(noise(1024));
  const GLuint framebuffer = make_framebuffer(name);
  // Needed before the deletion: a texture that is deleted while its framebuffer is bound gets
  // detached from it, and there would be nothing left to blit.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteTextures(1, &name);
  upload(std::vector<GLubyte>(1024, 255));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  blit({0, 0, 16, 16}, {0, 0, 64, 64});
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// The list draws into the target, uploads to it, draws again, copies it into another texture and
// draws once more, so the order of the steps can be seen. The upload covers rows 4 to 12 of the
// first glyph and leaves its top, and the box and second glyph lie over the upload.
SCENE(copies_and_uploads_in_a_list_keep_their_place_among_text_and_boxes) {
  const GLuint copy = make_texture(32, 32);
  const GLuint target = make_texture(32, 32, GL_RGBA, noise(32 * 32 * 4).data());
  make_framebuffer(target);
  use_pixel_coordinates();
  glNewList(1, GL_COMPILE);
  glWindowPos2i(2, 6);
  draw_glyph();
  // The pixels are a temporary that is gone when this statement ends, so the list must keep a copy
  // of its own for the call.
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 16, 12, GL_RGBA, GL_UNSIGNED_BYTE, std::vector<GLubyte>(16 * 12 * 4).data());
  glColor3f(1, 0, 0);
  draw_box(10, 10, 12, 4);
  glColor3f(0, 1, 0);
  glWindowPos2i(12, 6);
  draw_glyph();
  glBindTexture(GL_TEXTURE_2D, copy);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, 32, 32);
  // Drawn 10 pixels on, where the glyph before has moved the raster position. It comes after the
  // copy, so it shows in the target but not in the copy.
  draw_glyph();
  glEndList();
  glCallList(1);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  draw_textured_box(copy, 0, 0, 64, 64);
  draw_textured_box(target, 64, 64, 64, 64);
}

SCENE(copies_into_textures) {
  use_pixel_coordinates();
  // Alignments, row length and skipped rows describe client memory. Copies from the framebuffer
  // into a texture involve none, so these settings must not change what they give.
  glPixelStorei(GL_PACK_ALIGNMENT, 8);
  glPixelStorei(GL_PACK_ROW_LENGTH, 77);
  draw_noise(0, 0, 40, 40);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 8);
  glRasterPos2i(8, 12);
  draw_glyph();
  // Stays set for the rest of the scene, so the 8 x 8 upload further down supplies 11 rows, the
  // first 3 of which are passed over.
  glPixelStorei(GL_UNPACK_SKIP_ROWS, 3);

  const GLuint first = make_texture(1, 1);
  glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 2, 3, 25, 27, 0);
  // Replaces columns 14 to 25 and rows 2 to 17, ending exactly at the right edge of the 25 x 27
  // image made just before.
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 14, 2, 7, 9, 11, 15);
  draw_textured_box(first, 60, 2, 50, 54);

  const GLuint second = make_texture(32, 32);
  glNewList(1, GL_COMPILE);
  // Compiled now but carried out at glCallList, so the copy includes the red box that is drawn in
  // between.
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, 32, 32);
  glEndList();
  glColor3f(1, 0, 0);
  draw_box(20, 20, 8, 8);
  glCallList(1);

  // From a read framebuffer of its own, and left to GLES by the mask.
  make_framebuffer(make_texture(8, 8, GL_RGBA, std::vector<GLubyte>(8 * 11 * 4, 200).data()));
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBindTexture(GL_TEXTURE_2D, second);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, 8, 8);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 24, 0, 0, 0, 8, 8);
  draw_textured_box(second, 2, 60, 64, 64);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// The glyph fills x 4 to 12 and y 4 to 16 of the texture, and the zeros uploaded afterwards cover
// the rows below 12. Just its top 4 rows may remain; if the glyph were drawn late, it would show
// whole.
SCENE(an_upload_covers_the_text_that_was_drawn_into_its_texture) {
  const GLuint texture = make_texture(32, 32, GL_RGBA, noise(32 * 32 * 4).data());
  make_framebuffer(texture);
  glWindowPos2i(4, 6);
  draw_glyph();
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 16, 12, GL_RGBA, GL_UNSIGNED_BYTE, std::vector<GLubyte>(16 * 12 * 4).data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // No projection has been set in this scene, so -1 to 1 spans the whole viewport. glWindowPos
  // doesn't go through the matrices either.
  draw_textured_box(texture, -1, -1, 2, 2);
}

SCENE(mipmaps_are_made_from_what_was_drawn) {
  const GLuint texture = make_texture(64, 64);
  const GLuint other = make_texture(4, 4);
  make_framebuffer(texture);
  use_pixel_coordinates(64, 64);
  glClear(GL_COLOR_BUFFER_BIT);
  // A box of no size draws nothing, but binds and uses another texture between the clear and the
  // drawing that matters.
  draw_textured_box(other, 0, 0, 0, 0);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST_MIPMAP_NEAREST);
  glColor3f(1, 0.5F, 0);
  draw_box(8, 8, 30, 42);
  // The box must be in level 0 before the smaller levels are made from it, although the
  // framebuffer is still bound for drawing.
  glGenerateMipmap(GL_TEXTURE_2D);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  use_pixel_coordinates();
  // 64 texels over 16 pixels select level 2, which exists only because it was generated, so the
  // tile shows what glGenerateMipmap saw.
  draw_textured_box(texture, 10, 10, 16, 16);
}

SCENE(read_pixels_under_the_pixel_store) {
  draw_noise(0, 0, 20, 20);
  glWindowPos2i(4, 4);
  draw_glyph();
  // A row length of 10 comes with 2 skipped pixels and 1 skipped row. The largest case, RGBA, then
  // needs 40 + 8 + 4 * 40 + 28 = 236 of the 260 bytes.
  for (const int row_length : {0, 10}) {
    glPixelStorei(GL_PACK_ROW_LENGTH, row_length);
    glPixelStorei(GL_PACK_SKIP_PIXELS, row_length / 5);
    glPixelStorei(GL_PACK_SKIP_ROWS, row_length / 10);
    for (const int alignment : {1, 8}) {
      glPixelStorei(GL_PACK_ALIGNMENT, alignment);
      for (const GLenum format : {GL_RGBA, GL_RGB, GL_BGRA, GL_ALPHA, GL_RED}) {
        // Filled with 7 and reported whole, so that bytes written into the skipped or padding
        // parts show up as well.
        std::vector<GLubyte> bytes(260, 7);
        glReadPixels(2, 1, 7, 5, format, GL_UNSIGNED_BYTE, bytes.data());
        report_numbers(bytes);
      }
    }
  }
  // The last settings of the loops still hold: rows of 10 RGB floats, 30 apart, so the read ends
  // at 36 + 4 * 30 + 21 = 177 of 260 floats.
  std::vector<float> floats(260, 7);
  glReadPixels(2, 1, 7, 5, GL_RGB, GL_FLOAT, floats.data());
  report_numbers(floats, 1e-6);
}

SCENE(texture_images_come_back_whatever_the_state) {
  use_pixel_coordinates();
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // None of the state from here to the loops may influence the images read back, nor may reading
  // them back change it. The clear and the box at the end make the second half of that visible.
  glActiveTexture(GL_TEXTURE1);
  glEnable(GL_SCISSOR_TEST);
  glScissor(5, 5, 100, 100);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE);
  glColorMask(GL_FALSE, GL_TRUE, GL_TRUE, GL_FALSE);
  glClearColor(1, 0.25F, 0, 1);
  for (const GLenum wrap : {GL_CLAMP_TO_EDGE, GL_REPEAT}) {  // the second has the texture padded
    for (const GLenum format : {GL_RGBA, GL_RGB, GL_ALPHA, GL_LUMINANCE, GL_LUMINANCE_ALPHA}) {
      make_texture(1, 1);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(wrap));
      glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), 13, 9, 0, format, GL_UNSIGNED_BYTE, noise(500).data());
      // The largest image takes 13 * 9 * 4 = 468 bytes, so a tail of 7s remains behind even that.
      std::vector<GLubyte> bytes(500, 7);
      glGetTexImage(GL_TEXTURE_2D, 0, format, GL_UNSIGNED_BYTE, bytes.data());
      report_numbers(bytes);
      GLint kept_wrap = 0;
      // The wrap mode must still be the application's, whatever was done with the texture to read
      // it.
      glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &kept_wrap);
      report_number(kept_wrap);
    }
  }
  // Stays within the scissor and, through the mask, adds only green. The box is then blended onto
  // it with no red.
  glClear(GL_COLOR_BUFFER_BIT);
  glColor3f(1, 0.5F, 1);
  draw_box(0, 0, 60, 60);
}

namespace {

// Red, and beside it a colour whose channels add up to less than 1.
void draw_red_and_dim(int width, int height) {
  glColor3f(1, 0, 0);
  draw_box(0, 0, width / 2.0F, height);
  // Tells two meanings of luminance apart: the red channel gives 0.2, the sum of the channels
  // gives 0.6. Pure red gives 1 either way.
  glColor3f(0.2F, 0.3F, 0.1F);
  draw_box(width / 2.0F, 0, width / 2.0F, height);
}

void draw_tile(GLuint texture, int tile) {
  // Four tiles of 32 to a row: tile 5 goes to column 1 of row 1, at (32, 32).
  const int column = tile % 4;
  const int row = tile / 4;
  draw_textured_box(texture, column * 32.0F, row * 32.0F, 32, 32);
}

// Of the colours in the corner, and of others; each is drawn in a tile of its own. The last one has colours.
std::vector<GLuint> draw_luminance_textures() {
  // The corner drawn first is the source of the copies and stays visible as tile 0, since the
  // textures are shown from tile 1 on. The 8 textures then end at tile 8. They get their images by
  // copying, by uploading from formats with more channels, and by both kinds of partial update.
  use_pixel_coordinates();
  draw_red_and_dim(32, 32);
  const std::vector<GLubyte> bytes = noise(4 * 4 * 4);
  std::vector<GLfloat> floats(bytes.begin(), bytes.end());
  // Brings the same noise into the range 0 to 1, so that the float upload carries the same colours
  // as the byte uploads.
  for (GLfloat& value : floats) value /= 255;

  std::vector<GLuint> textures;
  for (const GLenum format : {GL_LUMINANCE, GL_LUMINANCE_ALPHA, GL_INTENSITY}) {
    textures.push_back(make_texture(1, 1));
    glCopyTexImage2D(GL_TEXTURE_2D, 0, format, 0, 0, 32, 32, 0);
  }
  textures.push_back(make_texture(32, 32, GL_LUMINANCE, std::vector<GLubyte>(32 * 32, 40).data()));
  // The source spans x 8 to 24 and so both colours, which meet at 16: texels 4 to 12 become red's
  // 1 and 12 to 20 the dim 0.2, in a field of 40 / 255.
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 4, 8, 8, 4, 16, 20);
  textures.push_back(make_texture(1, 1));
  glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE, 4, 4, 0, GL_RGB, GL_UNSIGNED_BYTE, bytes.data());
  glTexSubImage2D(GL_TEXTURE_2D, 0, 1, 1, 2, 2, GL_BGRA, GL_UNSIGNED_BYTE, bytes.data());
  textures.push_back(make_texture(1, 1));
  glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, 4, 4, 0, GL_RGBA, GL_FLOAT, floats.data());
  textures.push_back(make_texture(1, 1));
  glTexImage2D(GL_TEXTURE_2D, 0, GL_INTENSITY, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
  textures.push_back(make_texture(4, 4, GL_RGB, bytes.data()));
  for (std::size_t i = 0; i < textures.size(); ++i) draw_tile(textures[i], static_cast<int>(i) + 1);
  return textures;
}

const bool luminance_textures =
    add_scenes_in_every_recording_mode({{"luminance_is_red_in_textures", [] { draw_luminance_textures(); }}});

}  // namespace

// Reads one row across the border at x 16, four red and four dim pixels, from the corner that the
// tiles have left alone. In glReadPixels the dim ones sum up to about 0.6, or 153 in bytes.
SCENE(luminance_is_red_in_read_backs_and_a_sum_in_read_pixels) {
  const std::vector<GLuint> textures = draw_luminance_textures();
  for (const GLenum format : {GL_LUMINANCE, GL_LUMINANCE_ALPHA}) {
    // Luminance with alpha fills all 16 bytes; luminance alone fills 8 and must leave the rest at
    // 7.
    std::vector<GLubyte> read(16, 7);
    glReadPixels(12, 4, 8, 1, format, GL_UNSIGNED_BYTE, read.data());
    report_numbers(read, 1);
  }
  std::vector<GLfloat> read_floats(8, 7);
  glReadPixels(12, 4, 8, 1, GL_LUMINANCE, GL_FLOAT, read_floats.data());
  report_numbers(read_floats, 1.5 / 255);

  // The first is the 32 x 32 luminance copy, the last the 4 x 4 RGB image. The buffer is sized for
  // the larger one in RGBA, and what the smaller one doesn't fill stays 7.
  for (const GLuint texture : {textures.front(), textures.back()}) {
    glBindTexture(GL_TEXTURE_2D, texture);
    for (const GLenum format : {GL_LUMINANCE, GL_LUMINANCE_ALPHA, GL_RGBA}) {
      std::vector<GLubyte> image(32 * 32 * 4, 7);
      glGetTexImage(GL_TEXTURE_2D, 0, format, GL_UNSIGNED_BYTE, image.data());
      report_numbers(image, 1);
    }
  }
}

namespace {

// The colours along the inner edges of a rectangle of the window, which the picture alone would forgive.
void report_edges(int x0, int y0, int x1, int y1) {
  const auto report_pixel = [](int x, int y) {
    std::array<GLfloat, 4> color{};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_FLOAT, color.data());
    report_numbers(color, 2.5 / 255);
  };
  // Nine points: both edges and the middle in each direction. The far corner is exclusive, hence
  // the - 1: for 0 to 62 the columns are 0, 31 and 61.
  for (const int x : {x0, (x0 + x1) / 2, x1 - 1}) {
    for (const int y : {y0, (y0 + y1) / 2, y1 - 1}) report_pixel(x, y);
  }
}

// A 45 x 79 image: green, with a red column and a blue row one texel inside its far edges, and noise at the middle.
// In the window, whose size the layer can't know, they go on beyond the image as its edges would.
void draw_blit_source() {
  use_pixel_coordinates();
  glClearColor(0, 1, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glColor3f(1, 0, 0);
  draw_box(43, 0, 1, 128);
  glColor3f(0, 0, 1);
  draw_box(0, 77, 128, 1);
  draw_noise(15, 30, 12, 10);
}

struct blit_case {
  std::array<int, 4> from;
  std::array<int, 4> to;
  GLenum filter;
};

// Each blit by its source rectangle, its destination and filter. Some are flipped, some shrink, some start inside.
const blit_case blits_of_every_kind[] = {
    {{0, 0, 45, 79}, {0, 0, 62, 50}, GL_LINEAR},        {{10, 25, 44, 78}, {64, 0, 128, 50}, GL_LINEAR},
    {{45, 79, 0, 0}, {0, 52, 40, 128}, GL_LINEAR},      {{0, 0, 45, 79}, {42, 52, 62, 70}, GL_LINEAR},
    {{13, 28, 30, 42}, {64, 52, 128, 100}, GL_NEAREST}, {{40, 70, 45, 79}, {128, 102, 64, 128}, GL_LINEAR},
};

// Within the window the blits keep clear of the image that they read.
const blit_case blits_beside_the_image[] = {
    {{0, 0, 45, 79}, {46, 0, 128, 60}, GL_LINEAR},
    {{45, 79, 10, 25}, {128, 62, 46, 128}, GL_LINEAR},
    {{0, 0, 45, 79}, {2, 82, 22, 126}, GL_LINEAR},
    {{30, 60, 45, 79}, {24, 82, 44, 126}, GL_NEAREST},
};

// The corners are sorted before the edges are reported, because a flipped blit names them in
// reverse. Both targets are bound anew for each blit, since reading the edges needs the window on
// the read target. A source of 0 blits within the window.
template <std::size_t count>
void blit_every_way(GLuint source_framebuffer, const blit_case (&cases)[count]) {
  for (const auto& [from, to, filter] : cases) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source_framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    blit(from, to, filter);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    report_edges(std::min(to[0], to[2]), std::min(to[1], to[3]), std::max(to[0], to[2]), std::max(to[1], to[3]));
  }
}

const bool linear_blits = add_scenes({
    {"blits_filter_within_the_image_of_a_renderbuffer",
     [] {
       // Has no image until the renderbuffer is attached on the next line, which works on the
       // framebuffer that was just bound.
       const GLuint framebuffer = make_framebuffer(0);
       attach_renderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, 45, 79);
       draw_blit_source();
       blit_every_way(framebuffer, blits_of_every_kind);
     }},
    {"blits_filter_within_the_image_of_a_texture",
     [] {
       const GLuint framebuffer = make_framebuffer(make_texture(45, 79));
       draw_blit_source();
       blit_every_way(framebuffer, blits_of_every_kind);
     }},
    {"blits_filter_within_the_window",
     [] {
       draw_blit_source();
       blit_every_way(0, blits_beside_the_image);
     }},
});

}  // namespace

namespace {

// Colour attachments of fewer channels than RGBA, with 8 bits or more, so that their steps are the same everywhere.
constexpr std::array<GLenum, 12> reduced_formats{
    GL_ALPHA,      GL_ALPHA8,      GL_ALPHA16,         GL_LUMINANCE,
    GL_LUMINANCE8, GL_LUMINANCE16, GL_LUMINANCE_ALPHA, GL_LUMINANCE8_ALPHA8,
    GL_INTENSITY,  GL_INTENSITY8,  GL_INTENSITY16,     GL_LUMINANCE12_ALPHA12};

// The getter is passed in so that attachments and renderbuffers share this. It reports whether
// there are bits, not how many, and a query that fails leaves -1 and so counts as none.
void report_color_bits(GLenum color_pname, GLenum alpha_pname, void (*get)(GLenum, GLint*)) {
  for (const GLenum pname : {color_pname, alpha_pname}) {
    GLint bits = -1;
    get(pname, &bits);
    report_number(bits > 0);
  }
}

// Whether the colour attachment tells of red and of alpha bits.
void report_attachment_bits() {
  report_color_bits(GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE,
                    [](GLenum pname, GLint* bits) {
                      glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, pname, bits);
                    });
}

// The single-channel reads go beyond the RGBA one: luminance is a sum of the channels that the
// attachment returns, so a channel that ought to be absent would raise it.
void report_color_at(int x, int y) {
  std::array<GLfloat, 4> color{};
  glReadPixels(x, y, 1, 1, GL_RGBA, GL_FLOAT, color.data());
  report_numbers(color, 1.5 / 255);
  for (const GLenum format : {GL_LUMINANCE, GL_ALPHA}) {
    GLfloat value = 0;
    glReadPixels(x, y, 1, 1, format, GL_FLOAT, &value);
    report_number(value, 1.5 / 255);
  }
}

// A colour whose channels all differ over the left half of a 16 x 16 framebuffer, and the same blended over the
// lower half. What was there before shows in the upper right.
void draw_into_reduced_attachment() {
  use_pixel_coordinates(16, 16);
  glColor4f(0.75F, 0.5F, 0.25F, 0.2F);
  draw_box(0, 0, 8, 16);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE);
  // Adds to what is there in the lowest 4 of the 16 rows. On the left, over the first box, red
  // would reach 1.5 and is clamped to 1, while alpha becomes 0.4.
  draw_box(0, 0, 16, 4);
  glDisable(GL_BLEND);
}

struct rendered_texture {
  GLuint texture;
  GLuint framebuffer;
};

// Starts each texture with RGBA noise that GL reduces to the channels of its format. The
// framebuffers stay attached to their textures and are returned together with them, and the window
// is bound at the end. All of them exist before the first is drawn into.
std::vector<rendered_texture> make_reduced_textures(std::span<const GLenum> formats = reduced_formats) {
  std::vector<rendered_texture> made;
  for (const GLenum format : formats) {
    const GLuint texture = make_texture(1, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), 16, 16, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 noise(16 * 16 * 4).data());
    made.push_back({texture, make_framebuffer(texture)});
    report_number(glCheckFramebufferStatus(GL_FRAMEBUFFER));
    report_attachment_bits();
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return made;
}

// Each texture is drawn into, and then shows in three rows of tiles in the window: drawn as it is sampled, blitted,
// and copied into an RGBA texture.
void draw_reduced_textures(const std::vector<rendered_texture>& textures, bool reports, GLuint program = 0) {
  // One copy serves every texture in turn, so it has to be drawn to the window before the next
  // turn overwrites it.
  const GLuint copy = make_texture(16, 16);
  int tile = 0;
  for (const auto& [texture, framebuffer] : textures) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glUseProgram(program);
    draw_into_reduced_attachment();
    // The program is meant for the drawing into the attachment alone; the tiles in the window are
    // textured by the fixed pipeline.
    glUseProgram(0);
    if (reports) {
      // One point in the plain box, one where it was blended over the noise, and one that nothing
      // was drawn on.
      for (const auto& [x, y] : {std::pair{2, 8}, {12, 2}, {12, 12}}) report_color_at(x, y);
    }
    glBindTexture(GL_TEXTURE_2D, copy);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, 16, 16);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Twelve formats take two rows of 8 tiles, so each of the three ways gets a band 32 pixels
    // high. Tile 9 goes to (16, 16) as sampled, (16, 48) as blitted and (16, 80) as copied.
    const int x = tile % 8 * 16;
    const int y = tile / 8 * 16;
    blit({0, 0, 16, 16}, {x, y + 32, x + 16, y + 48});
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    use_pixel_coordinates();
    draw_textured_box(texture, static_cast<float>(x), static_cast<float>(y), 16, 16);
    draw_textured_box(copy, static_cast<float>(x), y + 64.0F, 16, 16);
    ++tile;
  }
}

const bool reduced_textures = add_scenes({
    {"luminance_alpha_and_intensity_attachments_read_back_as_such",
     [] { draw_reduced_textures(make_reduced_textures(), true); }},
    {"luminance_alpha_and_intensity_attachments_are_drawn_into_in_batch_mode",
     [] {
       const std::vector<rendered_texture> textures = make_reduced_textures();
       // The textures are made before batch mode begins. Reading the error afterwards drops the
       // one that an unknown hint raises, so that it can't turn up in a later report.
       glHint(GL_BATCH_HINT_TARNO, GL_TRUE);
       glGetError();  // desktop GL has no such hint
       draw_reduced_textures(textures, false);
       glHint(GL_BATCH_HINT_TARNO, GL_FALSE);
       glGetError();
     }},
    {"luminance_alpha_and_intensity_attachments_are_drawn_into_by_a_program",
     [] {
       // Reordering the channels puts 0.5 in red where the plain colour has 0.75, so a luminance
       // attachment shows whether it took the red of the program's output.
       const GLuint program = make_program("void main() { gl_Position = ftransform(); gl_FrontColor = gl_Color; }",
                                           "void main() { gl_FragColor = gl_Color.gbra; }");
       draw_reduced_textures(make_reduced_textures(), true, program);
     }},
});

}  // namespace

// GLES holds them in other formats once they are drawn into, which the uploads that follow must meet.
SCENE(luminance_alpha_and_intensity_attachments_take_sub_images_after_drawing) {
  constexpr std::array<GLenum, 8> formats{GL_ALPHA,      GL_ALPHA8,          GL_LUMINANCE,
                                          GL_LUMINANCE8, GL_LUMINANCE_ALPHA, GL_LUMINANCE8_ALPHA8,
                                          GL_INTENSITY,  GL_INTENSITY8};
  // Eight formats fill one row of tiles, so the tiles drawn below fit in the band from y 96, above
  // the three that draw_reduced_textures fills.
  const std::vector<rendered_texture> textures = make_reduced_textures(formats);
  draw_reduced_textures(textures, false);
  int tile = 0;
  for (const auto& [texture, framebuffer] : textures) {
    glBindTexture(GL_TEXTURE_2D, texture);
    // Fills the upper right quarter from luminance, which brings an alpha of 1, and then 4 rows on
    // the left from RGBA. The lower half keeps what was drawn, so old and new texels show side by
    // side.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 8, 8, 8, 8, GL_LUMINANCE, GL_UNSIGNED_BYTE, noise(8 * 8).data());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 8, 8, 4, GL_RGBA, GL_UNSIGNED_BYTE, noise(8 * 4 * 4).data());
    const int x = tile % 8 * 16;
    const int y = (tile / 8 * 16) + 96;
    draw_textured_box(texture, static_cast<float>(x), static_cast<float>(y), 16, 16);
    ++tile;
  }
}

SCENE(luminance_alpha_and_intensity_renderbuffers_read_back_as_such) {
  int tile = 0;
  for (const GLenum format : reduced_formats) {
    const GLuint framebuffer = make_framebuffer(0);
    const GLuint renderbuffer = attach_renderbuffer(GL_COLOR_ATTACHMENT0, format, 16, 16);
    report_internal_format(renderbuffer);
    report_color_bits(GL_RENDERBUFFER_RED_SIZE, GL_RENDERBUFFER_ALPHA_SIZE,
                      [](GLenum pname, GLint* bits) { glGetRenderbufferParameteriv(GL_RENDERBUFFER, pname, bits); });
    report_attachment_bits();
    report_number(glCheckFramebufferStatus(GL_FRAMEBUFFER));
    // A renderbuffer can't be given an image, so this colour takes the place of the noise as the
    // background. The point (12, 12) reports it unchanged.
    glClearColor(0.1F, 0.9F, 0.3F, 0.6F);
    glClear(GL_COLOR_BUFFER_BIT);
    draw_into_reduced_attachment();
    for (const auto& [x, y] : {std::pair{2, 8}, {12, 2}, {12, 12}}) report_color_at(x, y);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    const int x = tile % 4 * 32;
    const int y = tile / 4 * 32;
    blit({0, 0, 16, 16}, {x, y, x + 32, y + 32});
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &renderbuffer);
    ++tile;
  }
}

namespace {

// Framebuffer calls are not compiled into display lists, so only what is drawn into a framebuffer can be: each of these
// scenes draws that directly, in batch mode, and from a list.
using drawing = std::function<void()>;
using recorder = void (*)(const drawing&);

// The scene's function gets a recorder and passes it the parts that may be recorded. The recorder
// runs a part before it returns, so parts may capture locals by reference. The recorders
// themselves are captured by value, because the scenes run after this function has ended.
bool add_scenes_drawing_in_every_recording_mode(const std::string& name, void (*draw)(recorder)) {
  const recorder directly = [](const drawing& part) { part(); };
  const recorder in_batch_mode = [](const drawing& part) {
    glHint(GL_BATCH_HINT_TARNO, GL_TRUE);
    glGetError();  // desktop GL has no such hint
    part();
    glHint(GL_BATCH_HINT_TARNO, GL_FALSE);
    glGetError();
  };
  // The part runs once, while the list is compiled, and its GL calls take effect at glCallList.
  // List 1 is replaced each time, so nothing recorded earlier is repeated.
  const recorder from_a_list = [](const drawing& part) {
    glNewList(1, GL_COMPILE);
    part();
    glEndList();
    glCallList(1);
  };
  return add_scenes({{name, [draw, directly] { draw(directly); }},
                     {name + "_in_batch_mode", [draw, in_batch_mode] { draw(in_batch_mode); }},
                     {name + "_from_a_list", [draw, from_a_list] { draw(from_a_list); }}});
}

constexpr std::array<GLenum, 6> base_formats{GL_LUMINANCE, GL_ALPHA, GL_LUMINANCE_ALPHA, GL_INTENSITY, GL_RGB, GL_RGBA};

// Left bound, with nearest filtering and no image.
GLuint make_empty_texture() {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  return texture;
}

// Square levels of the bound texture, of one colour each unless there are no pixels.
void give_level(GLenum format, GLint level, int side, const std::array<GLubyte, 4>* color = nullptr) {
  std::vector<GLubyte> pixels;
  if (color != nullptr) {
    for (int i = 0; i < side * side; ++i) pixels.insert(pixels.end(), color->begin(), color->end());
  }
  glTexImage2D(GL_TEXTURE_2D, level, static_cast<GLint>(format), side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels.empty() ? nullptr : pixels.data());
}

// Halves the side for each level but never below 1: a base of 16 gives 16, 8, 4, 2 and 1 for the
// levels 0 to 4.
void give_levels(GLenum format, GLint first, GLint last, int base_side = 16) {
  for (GLint level = first; level <= last; ++level) give_level(format, level, std::max(base_side >> level, 1));
}

// The error of attaching, what the attachment is said to be, the status, and the error of clearing, which desktop GL
// refuses where the status isn't complete.
void report_attaching(GLuint texture, GLint level) {
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
  report_number(glGetError());
  // With texture 0 nothing is attached, and an empty attachment has no texture level to ask for.
  if (texture != 0) {
    for (const auto& [pname, expected] : {std::pair{GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME, static_cast<GLint>(texture)},
                                          {GL_FRAMEBUFFER_ATTACHMENT_TEXTURE_LEVEL, level}}) {
      GLint value = -1;
      glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, pname, &value);
      report_number(value == expected);
    }
  }
  report_number(glCheckFramebufferStatus(GL_FRAMEBUFFER));
  glClear(GL_COLOR_BUFFER_BIT);
  report_number(glGetError());
}

}  // namespace

SCENE(textures_in_every_state_attach_as_desktop_gl_has_them) {
  const GLuint framebuffer = make_framebuffer(0);
  for (const GLenum format : base_formats) {
    report_attaching(make_empty_texture(), 0);

    // Without level 0, and then with one that has no level 1 in its chain.
    const GLuint from_level_one = make_empty_texture();
    give_level(format, 1, 8);
    report_attaching(from_level_one, 0);
    report_attaching(from_level_one, 1);
    // Under a level 0 of 32 the next level should have a side of 16, but the one given before has
    // 8, so the two don't form a chain.
    give_level(format, 0, 32);
    report_attaching(from_level_one, 1);
    report_attaching(from_level_one, 0);

    // A level attached before it is there, then the others that make the chain complete, and levels past its end.
    const GLuint chain = make_empty_texture();
    give_level(format, 0, 16);
    // Level 2 is attached while only level 0 exists. The remaining levels follow without another
    // attachment, so the status reported after them must be worked out anew.
    report_attaching(chain, 2);
    give_levels(format, 1, 4);
    report_number(glCheckFramebufferStatus(GL_FRAMEBUFFER));
    // For a side of 16 level 4 is the last, of one texel; 5, 14 and 15 lie past it. Going back to
    // 2 shows that the refused levels leave the framebuffer usable.
    for (const GLint level : {4, 5, 14, 15, 2}) report_attaching(chain, level);

    // Below the base level the layer fills in levels that the application didn't give.
    const GLuint based = make_empty_texture();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 2);
    give_level(format, 2, 4);
    report_attaching(based, 0);
    report_attaching(based, 2);

    const GLuint generated = make_empty_texture();
    give_level(format, 0, 16);
    glGenerateMipmap(GL_TEXTURE_2D);
    // Level 3, with a side of 2, was never given by the application and exists only through
    // glGenerateMipmap.
    report_attaching(generated, 3);
  }
  report_attaching(0, 0);

  // What is drawn shows only where the framebuffer is complete.
  const GLuint shown = make_empty_texture();
  // Has no image yet, so the first clear is refused and its error dropped. Once the texture gets
  // an image while attached, the same clear works, and luminance keeps its red of 0.8.
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, shown, 0);
  glClearColor(0.8F, 0.5F, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glGetError();
  glBindTexture(GL_TEXTURE_2D, shown);
  give_level(GL_LUMINANCE, 0, 16);
  glClear(GL_COLOR_BUFFER_BIT);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &framebuffer);
  use_pixel_coordinates();
  draw_textured_box(shown, 8, 8, 64, 64);
}

namespace {

constexpr std::array<GLenum, 9> attached_formats{
    GL_LUMINANCE,       GL_LUMINANCE8,        GL_ALPHA, GL_ALPHA8, GL_INTENSITY,
    GL_LUMINANCE_ALPHA, GL_LUMINANCE8_ALPHA8, GL_RGB,   GL_RGBA};

// Also switches to the window and its coordinates, so callers must bind their framebuffer again
// before drawing into it. Tile 10 lands in column 2 of row 1, at (32, 16).
void show_in_tile(GLuint texture, int tile) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  use_pixel_coordinates();
  const int column = tile % 8;
  const int row = tile / 8;
  draw_textured_box(texture, static_cast<float>(column * 16), static_cast<float>(row * 16), 16, 16);
}

// A cleared strip and a box over an image of noise, in a 16 x 16 framebuffer.
void draw_over_noise(GLuint texture, GLenum format) {
  // Expects the texture to be attached to the bound framebuffer, so that the new image is also the
  // target of the clear and the box. The clear covers x 0 to 6, the box x 4 to 16 at y 8 to 12,
  // and the noise remains elsewhere.
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), 16, 16, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               noise(16 * 16 * 4).data());
  use_pixel_coordinates(16, 16);
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 6, 16);
  glClearColor(1, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  glColor4f(0.75F, 0.5F, 0.25F, 0.2F);
  draw_box(4, 8, 12, 4);
}

// Images given to a texture while it is attached, whether it had one before or not, and to one that has been drawn into
// and detached, before it is attached again. The framebuffer stays complete and takes what is drawn.
void draw_into_new_images(recorder record) {
  enum class order { attached_first, attached_and_drawn, drawn_and_detached };
  int tile = 0;
  for (const GLenum format : attached_formats) {
    for (const order when : {order::attached_first, order::attached_and_drawn, order::drawn_and_detached}) {
      const GLuint texture = make_empty_texture();
      const GLuint framebuffer = make_framebuffer(texture);
      if (when != order::attached_first) record([&] { draw_over_noise(texture, format); });
      if (when == order::drawn_and_detached) {
        // Without an attachment the texture gets a fresh image, in the format that the application
        // asked for, and only then goes back to the framebuffer that it was drawn through.
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
        glBindTexture(GL_TEXTURE_2D, texture);
        give_level(format, 0, 16);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
      }
      record([&] { draw_over_noise(texture, format); });
      report_number(glCheckFramebufferStatus(GL_FRAMEBUFFER));
      // Takes the cleared strip, the box and the noise, in this order.
      for (const auto& [x, y] : {std::pair{2, 2}, {10, 9}, {12, 2}}) report_color_at(x, y);
      show_in_tile(texture, tile++);
      glDeleteFramebuffers(1, &framebuffer);
    }
  }
}

const bool new_images = add_scenes_drawing_in_every_recording_mode(
    "luminance_alpha_and_intensity_attachments_take_new_images", draw_into_new_images);

// Mipmaps made from what was drawn, while the texture is still attached for drawing and after. Each level shows in a
// column of tiles of its own size.
void draw_mipmaps_of_attachments(recorder record) {
  // Six formats, each with mipmaps made in two ways, give 12 columns 10 pixels apart, the last
  // ending at 118.
  int column = 0;
  for (const GLenum format : base_formats) {
    for (const bool while_bound : {true, false}) {
      const GLuint texture = make_empty_texture();
      give_level(format, 0, 8);
      const GLuint framebuffer = make_framebuffer(texture);
      record([] {
        use_pixel_coordinates(8, 8);
        glClearColor(0.2F, 0.4F, 0.6F, 0.8F);
        glClear(GL_COLOR_BUFFER_BIT);
        glColor4f(0.9F, 0.3F, 0.1F, 0.5F);
        draw_box(0, 0, 4, 8);
      });
      // Works on the texture that make_empty_texture left bound. Here the framebuffer that was
      // just drawn into is still the current one; in the other case the window has already taken
      // its place.
      if (while_bound) glGenerateMipmap(GL_TEXTURE_2D);
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      glBindTexture(GL_TEXTURE_2D, texture);
      if (!while_bound) glGenerateMipmap(GL_TEXTURE_2D);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST_MIPMAP_NEAREST);
      use_pixel_coordinates();
      for (int level = 0; level < 4; ++level) {
        // A tile as large as the level makes the filter pick that level: sides of 8, 4, 2 and 1.
        // Level 3 is a single texel and mixes both halves, for luminance about (0.2 + 0.9) / 2 =
        // 0.55.
        const auto side = static_cast<float>(8 >> level);
        draw_textured_box(texture, column * 10.0F, level * 12.0F, side, side);
      }
      glDeleteFramebuffers(1, &framebuffer);
      ++column;
    }
  }
}

const bool attached_mipmaps = add_scenes_drawing_in_every_recording_mode(
    "mipmaps_of_luminance_alpha_and_intensity_attachments_have_their_channels", draw_mipmaps_of_attachments);

// No two levels agree in any channel, so a level in the wrong place shows even in formats that
// keep only red or only alpha.
constexpr std::array<std::array<GLubyte, 4>, 4> level_colors{
    {{200, 40, 90, 120}, {30, 220, 60, 200}, {90, 110, 250, 40}, {250, 250, 20, 160}}};

// Attaching a level holds the texture as GLES can draw into it. Every level keeps its image, as it shows in a column of
// tiles of its own size, and after a part of level 0 has been drawn over.
void draw_levels_of_attached_textures(recorder record) {
  int column = 0;
  for (const GLenum format : attached_formats) {
    const GLuint texture = make_empty_texture();
    for (GLint level = 0; level < 4; ++level) give_level(format, level, 8 >> level, &level_colors.at(level));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST_MIPMAP_NEAREST);
    const GLuint framebuffer = make_framebuffer(0);
    // Level 2 goes first, so the texture is already held for drawing when level 0 takes its place,
    // and the images of the other levels must have come through.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 2);
    report_number(glCheckFramebufferStatus(GL_FRAMEBUFFER));
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    record([] {
      use_pixel_coordinates(8, 8);
      glColor4f(0.1F, 0.6F, 0.3F, 0.9F);
      // Covers 3 of the 8 columns of level 0. No mipmaps are generated afterwards, so the smaller
      // levels must still show their own colours.
      draw_box(0, 0, 3, 8);
    });
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    use_pixel_coordinates();
    for (int level = 0; level < 4; ++level) {
      const auto side = static_cast<float>(8 >> level);
      draw_textured_box(texture, column * 14.0F, level * 12.0F, side, side);
    }
    glDeleteFramebuffers(1, &framebuffer);
    ++column;
  }
}

const bool attached_levels = add_scenes_drawing_in_every_recording_mode(
    "luminance_alpha_and_intensity_textures_keep_their_levels_when_attached", draw_levels_of_attached_textures);

// Each level drawn into through a framebuffer and read back, in one colour, as the layer makes a level above 0 from
// level 0.
void draw_into_every_level(recorder record) {
  // Adds 16-bit and compressed formats to the list. Each level is attached outside the recorder,
  // and only the clear is recorded, so a list or a batch has to reach the level that is attached
  // at that moment.
  std::vector<GLenum> formats(attached_formats.begin(), attached_formats.end());
  formats.insert(formats.end(), {GL_ALPHA16, GL_LUMINANCE16_ALPHA16, GL_COMPRESSED_ALPHA});
  for (const GLenum format : formats) {
    const GLuint texture = make_empty_texture();
    give_levels(format, 0, 4);
    const GLuint framebuffer = make_framebuffer(0);
    for (GLint level = 0; level < 5; ++level) {
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
      record([level] {
        glViewport(0, 0, 16 >> level, 16 >> level);
        glClearColor(0.69F, 0.2F, 0.2F, 0.24F);
        glClear(GL_COLOR_BUFFER_BIT);
      });
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    glBindTexture(GL_TEXTURE_2D, texture);
    for (GLint level = 0; level < 5; ++level) {
      // Large enough for level 0 in RGBA. Each level was cleared to one colour, so its first texel
      // speaks for the rest.
      std::vector<GLfloat> image(16 * 16 * 4, 7);
      glGetTexImage(GL_TEXTURE_2D, level, GL_RGBA, GL_FLOAT, image.data());
      report_numbers(std::span(image).first(4), 1.5 / 255);
    }
  }
  // The last level left a viewport of 1 x 1 behind.
  glViewport(0, 0, scene_size, scene_size);
}

const bool every_level =
    add_scenes_drawing_in_every_recording_mode("every_level_of_an_attached_texture_reads_back", draw_into_every_level);

}  // namespace
