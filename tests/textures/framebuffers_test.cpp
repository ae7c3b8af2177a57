/*
 * Runs the framebuffer, renderbuffer, blit and main framebuffer calls against a GLES that records
 * what reaches it as text. A test usually sets up objects, clears the record, makes the calls in
 * question and compares the record, the error or the printed messages with what is expected.
 * Replaceable handlers decide what GLES answers, so a test can tell a value that was passed on
 * from one that was worked out. Configuration, capabilities and the current state are globals that
 * the tests change directly.
 */
#include <climits>
#include <set>

#include "context_state.h"
#include "tests/support/child_process.h"
#include "tests/support/recording_gles.h"
#include "tests/textures/drawing_helpers.h"
#include "textures/main_framebuffer.h"

namespace tarno {
namespace {

using namespace drawing;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The renderbuffers that GLES holds from now on.
std::shared_ptr<std::set<GLuint>> watch_renderbuffers() {
  // Both handlers hold a copy of this pointer, so the set stays valid after the function returns.
  auto alive = std::make_shared<std::set<GLuint>>();
  // Names count up from 101, and tests rely on these numbers. The count is ignored: one name is
  // handed out per call.
  gles_handlers().glGenRenderbuffers = [=, last = 100U](GLsizei, GLuint* name) mutable {
    alive->insert(*name = ++last);
  };
  // Only the first name of a call is erased, so a pair deleted in a single call would leave its
  // second name in the set.
  gles_handlers().glDeleteRenderbuffers = [=](GLsizei, const GLuint* name) { alive->erase(*name); };
  return alive;
}

// Null pixels mean storage without contents, which is how a texture is resized here.
std::string empty_rgba_image(int width, int height) {
  return call::glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

void attach(GLenum attachment, GLuint texture, int level = 0) {
  glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, level);
}

// GLES 2 has a single framebuffer target, so a separate read binding can only be remembered:
// binding 5 leaves no trace in the record, and neither does the refused target.
TEST(framebuffers, the_read_framebuffer_is_bound_only_while_it_is_needed) {
  glBindFramebuffer(GL_FRAMEBUFFER, 3);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 5);
  glBindFramebuffer(GL_RENDERBUFFER, 9);
  EXPECT_EQ(glGetError(), GL_INVALID_ENUM);
  EXPECT_THAT(gles_calls("glBindFramebuffer"),
              ElementsAre(call::glBindFramebuffer(GL_FRAMEBUFFER, 0), call::glBindFramebuffer(GL_FRAMEBUFFER, 3)));
  clear_gles_calls();
  // To ask about the read framebuffer, 5 has to take the place of 3 for a moment. Without the bind
  // back to 3, later drawing would land in 5.
  glCheckFramebufferStatus(GL_READ_FRAMEBUFFER);
  EXPECT_THAT(gles_calls(),
              ElementsAre(call::glBindFramebuffer(GL_FRAMEBUFFER, 5), call::glCheckFramebufferStatus(GL_FRAMEBUFFER),
                          call::glBindFramebuffer(GL_FRAMEBUFFER, 3)));
}

// With recycling on, deleted names are kept for the next glGenFramebuffers instead of going to
// GLES.
TEST(framebuffers, recycled_names_are_unbound_and_handed_out_once) {
  configuration.recycle_fbo = 1;
  glBindFramebuffer(GL_FRAMEBUFFER, 7);
  // Zero is skipped and the second 7 must not be stored again, or two later framebuffers would
  // share one name.
  glDeleteFramebuffers(4, std::array<GLuint, 4>{7, 3, 0, 7}.data());
  EXPECT_EQ(gles_calls().back(), call::glBindFramebuffer(GL_FRAMEBUFFER, 0));
  EXPECT_EQ(current_state->read_framebuffer + current_state->draw_framebuffer, 0U);
  EXPECT_EQ(count_calls("glDeleteFramebuffers"), 0);

  // Three names are asked for but two were kept, 7 and 3, so just the last one comes from GLES as
  // 50.
  gles_handlers().glGenFramebuffers = [](GLsizei count, GLuint* names) { std::fill_n(names, count, 50); };
  std::array<GLuint, 3> names{};
  glGenFramebuffers(3, names.data());
  EXPECT_THAT(names, ElementsAre(7, 3, 50));
}

// Drawing may still be pending when one of these calls arrives, and must be sent before the call
// alters what it draws to or reads from.
TEST(framebuffers, changes_come_after_earlier_drawing) {
  const std::vector<std::pair<const char*, void (*)()>> changes{
      {"glFramebufferTexture2D", [] { attach(GL_COLOR_ATTACHMENT0, 0); }},
      {"glFramebufferRenderbuffer",
       [] { glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 1); }},
      {"glRenderbufferStorage", [] { glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA4, 1, 1); }},
      {"glDeleteRenderbuffers", [] { glDeleteRenderbuffers(0, nullptr); }},
      {"glDeleteFramebuffers", [] { glDeleteFramebuffers(0, nullptr); }},
      {"glGenerateMipmap", [] { glGenerateMipmap(GL_TEXTURE_2D); }},
      {"glBindFramebuffer", [] { glBindFramebuffer(GL_FRAMEBUFFER, 0); }},
  };
  // Each change runs once after a box and once after a glyph. Nothing follows the second change,
  // so a count of two draws shows that the change itself sent the glyph. Deletes of zero names
  // must still reach GLES twice.
  for (const auto& [name, change] : changes) {
    clear_gles_calls();
    draw_box(0, 0, 1, 1);
    change();
    glWindowPos2i(5, 5);
    draw_glyph();
    change();
    EXPECT_EQ(count_calls("glDrawArrays") + count_calls("glDrawElements"), 2) << name;
    EXPECT_THAT(gles_calls(name), testing::SizeIs(2));
  }
}

TEST(framebuffers, an_attached_texture_gets_back_the_size_that_it_was_given) {
  configuration.shrink = 5;  // three halvings
  const GLuint shrunk = make_texture(2048, 1024);
  // Shrinking goes off again so that the next texture is padded to powers of two but keeps its
  // scale.
  configuration.shrink = 0;
  const GLuint padded = make_texture(1, 1);
  // The repeat wrap has to be set before the upload: it is what gets the 60 by 20 image stored as
  // 64 by 32.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 60, 20, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  make_framebuffer(0);
  clear_gles_calls();

  // Four attachments print three messages: the second finds the texture already at full size. The
  // padded one first returns to 60 by 20, then grows to 64 by 32 once powers of two are demanded.
  EXPECT_EQ(printed_by([&] {
              attach(GL_COLOR_ATTACHMENT0, shrunk);
              attach(GL_COLOR_ATTACHMENT0, shrunk);
              attach(GL_COLOR_ATTACHMENT0, padded);
              configuration.pot_framebuffer = 1;
              attach(GL_COLOR_ATTACHMENT0, padded);
            }),
            "ZURUZ: unshrinking shrinked texture for FBO\n"
            "ZURUZ: going back to npot size pot'ed texture for FBO\n"
            "ZURUZ: Resize to POT dimension texture for FBO\n");
  EXPECT_THAT(gles_calls("glTexImage2D"),
              ElementsAre(empty_rgba_image(2048, 1024), empty_rgba_image(60, 20), empty_rgba_image(64, 32)));
}

TEST(framebuffers, other_levels_get_a_scratch_texture_and_other_colors_an_error) {
  // Wraps the earlier handler, so other queries keep their answers. A largest size of 4096, or 2
  // to the 12th, makes 12 the last valid level.
  gles_handlers().glGetIntegerv = [answer = gles_handlers().glGetIntegerv](GLenum pname, GLint* value) {
    answer(pname, value);
    if (pname == GL_MAX_TEXTURE_SIZE) *value = 4096;
  };
  const GLuint texture = make_texture(64, 32);
  glGenerateMipmap(GL_TEXTURE_2D);
  make_framebuffer(0);
  clear_gles_calls();
  // Level 2 of 64 by 32 is 16 by 8, and the repeat reuses that scratch image. At level 6 the
  // height would be 32 >> 6 = 0, so it is held at 1.
  for (const int level : {2, 2, 6}) attach(GL_COLOR_ATTACHMENT0, texture, level);
  EXPECT_THAT(gles_calls("glTexImage2D"), ElementsAre(empty_rgba_image(16, 8), empty_rgba_image(1, 1)));
  EXPECT_THAT(gles_calls("glFramebufferTexture2D"),
              testing::Each(call::glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                                                         current_state->fbo_scratch_texture, 0)));
  attach(GL_COLOR_ATTACHMENT2, texture);
  EXPECT_EQ(glGetError(), GL_INVALID_ENUM);
  // 13 is the first level past the limit; INT_MAX would also be an invalid shift count if it were
  // used before the check.
  for (const int level : {-1, 13, INT_MAX}) {
    attach(GL_COLOR_ATTACHMENT0, texture, level);
    EXPECT_EQ(glGetError(), GL_INVALID_VALUE);
  }
  // Still the three attachments from the loop above, so none of the refused ones reached GLES.
  // This also keeps the check on each call from passing on an empty list.
  EXPECT_EQ(count_calls("glFramebufferTexture2D"), 3);
}

// A depth texture is attached by way of a renderbuffer of the same size, which the library creates
// and therefore has to delete.
TEST(framebuffers, depth_stand_ins_go_when_they_are_replaced_or_their_framebuffer_does) {
  const auto alive = watch_renderbuffers();
  const GLuint depth = make_texture(16, 8, GL_DEPTH_COMPONENT);
  const GLuint framebuffer = make_framebuffer(0);
  glBindRenderbuffer(GL_RENDERBUFFER, 9);
  attach(GL_DEPTH_ATTACHMENT, depth);
  attach(GL_DEPTH_ATTACHMENT, depth);
  // The second attachment made 102 and released 101, so repeated attaching doesn't pile up
  // renderbuffers.
  EXPECT_THAT(*alive, ElementsAre(102));
  EXPECT_THAT(gles_calls(), Contains(call::glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, 16, 8)));
  // Giving the substitute its storage needs a bind, after which the application's own 9 must be
  // current again.
  EXPECT_EQ(gles_calls("glBindRenderbuffer").back(), call::glBindRenderbuffer(GL_RENDERBUFFER, 9));
  // GLES 2 has no depth size query for attachments. Passed straight on, it would yield 102 here;
  // 16 can only come from asking the renderbuffer itself.
  gles_handlers().glGetFramebufferAttachmentParameteriv = [](GLenum, GLenum, GLenum pname, GLint* value) {
    *value = pname == GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE ? GL_RENDERBUFFER : 102;
  };
  gles_handlers().glGetRenderbufferParameteriv = [](GLenum, GLenum pname, GLint* value) {
    *value = pname == GL_RENDERBUFFER_DEPTH_SIZE ? 16 : 0;
  };
  GLint bits = 0;
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE,
                                        &bits);
  EXPECT_EQ(bits, 16);

  // The three ways for a substitute to end: detaching, replacement by a real renderbuffer, and
  // deletion of the framebuffer.
  attach(GL_DEPTH_ATTACHMENT, 0);
  EXPECT_THAT(*alive, IsEmpty());
  attach(GL_DEPTH_ATTACHMENT, depth);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 9);
  EXPECT_THAT(*alive, IsEmpty());
  attach(GL_DEPTH_ATTACHMENT, depth);
  glDeleteFramebuffers(1, &framebuffer);
  EXPECT_THAT(*alive, IsEmpty());
}

// The application sees one name, 101, for the depth part; the stencil part is a hidden partner,
// 102.
TEST(renderbuffers, packed_depth_and_stencil_are_two_that_live_and_die_together) {
  const auto alive = watch_renderbuffers();
  make_framebuffer(0);
  const GLuint packed = attach_renderbuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, 10, 10);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);  // ignored
  EXPECT_THAT(
      gles_calls("glFramebufferRenderbuffer"),
      ElementsAre(call::glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 101),
                  call::glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 102)));
  clear_gles_calls();
  configuration.pot_framebuffer = 1;
  // The sample count is dropped and 100 by 60 is rounded up to 128 by 64 for both parts. The
  // partner goes first, so that 101 ends up bound as the application expects.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, 4, GL_DEPTH_STENCIL, 100, 60);
  std::vector<std::string> calls = gles_calls();
  // Looking up the extensions is incidental to choosing a format, so it is left out of the
  // comparison.
  std::erase(calls, call::glGetString(GL_EXTENSIONS));
  EXPECT_THAT(calls, ElementsAre(call::glBindRenderbuffer(GL_RENDERBUFFER, 102),
                                 call::glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, 128, 64),
                                 call::glBindRenderbuffer(GL_RENDERBUFFER, 101),
                                 call::glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, 128, 64)));
  // A color format has no use for a partner, so 102 is released while 101 lives on.
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGB8, 4, 4);
  EXPECT_EQ(gles_calls().back(), call::glRenderbufferStorage(GL_RENDERBUFFER, GL_RGB565, 4, 4));
  EXPECT_THAT(*alive, ElementsAre(101));
  // Packing again creates a new partner, which the application can't name; deleting 101 has to
  // take it along.
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_STENCIL, 4, 4);
  glDeleteRenderbuffers(1, &packed);
  EXPECT_THAT(*alive, IsEmpty());
}

TEST(renderbuffers, take_each_desktop_format_as_the_nearest_that_gles_has_and_report_the_one_asked_for) {
  constexpr GLenum unknown = 0x1234;
  // The second and third columns are what GLES should receive without and with the extensions:
  // 32-bit depth becomes 16 bits or 24. Luminance and intensity go to RGB, formats with alpha to
  // RGBA.
  const struct {
    GLenum asked;
    GLenum in_gles2;
    GLenum with_extensions;
  } cases[] = {
      {GL_RGB, GL_RGB565, GL_RGB8},
      {GL_RGBA, GL_RGBA4, GL_RGBA8},
      {GL_RGB10_A2, GL_RGBA4, GL_RGBA8},
      {GL_RGB5, GL_RGB565, GL_RGB565},
      {GL_RGBA2, GL_RGBA4, GL_RGBA4},
      {GL_RGB5_A1, GL_RGB5_A1, GL_RGB5_A1},
      {GL_DEPTH_COMPONENT, GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT24},
      {GL_DEPTH_COMPONENT32, GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT24},
      {GL_STENCIL_INDEX, GL_STENCIL_INDEX8, GL_STENCIL_INDEX8},
      {GL_STENCIL_INDEX1, GL_STENCIL_INDEX8, GL_STENCIL_INDEX8},
      {GL_STENCIL_INDEX16, GL_STENCIL_INDEX8, GL_STENCIL_INDEX8},
      {GL_LUMINANCE8, GL_RGB565, GL_RGB8},
      {GL_INTENSITY16, GL_RGB565, GL_RGB8},
      {GL_ALPHA, GL_RGBA4, GL_RGBA8},
      {GL_LUMINANCE4_ALPHA4, GL_RGBA4, GL_RGBA8},
      {unknown, unknown, unknown},  // for GLES to refuse
  };
  GLenum gles_format = 0;
  gles_handlers().glRenderbufferStorage = [&](GLenum, GLenum format, GLsizei, GLsizei) { gles_format = format; };
  // GLES answers -1, so any other reported format must come from the library's own record of the
  // request. The unknown format has no such record and gets the -1.
  gles_handlers().glGetRenderbufferParameteriv = [&](GLenum, GLenum, GLint* value) { *value = -1; };
  glBindRenderbuffer(GL_RENDERBUFFER, 5);
  for (const char* extensions : {"", "GL_OES_depth24 GL_OES_rgb8_rgba8"}) {
    // The extension list changes between the passes while the same renderbuffer stays bound, so a
    // choice remembered from the first pass would fail the second.
    gles_handlers().glGetString = [=](GLenum) { return reinterpret_cast<const GLubyte*>(extensions); };
    for (const auto& [asked, in_gles2, with_extensions] : cases) {
      glRenderbufferStorage(GL_RENDERBUFFER, asked, 4, 4);
      EXPECT_EQ(gles_format, *extensions != 0 ? with_extensions : in_gles2) << std::hex << asked;
      GLint reported = 0;
      glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_INTERNAL_FORMAT, &reported);
      EXPECT_EQ(reported, asked != unknown ? static_cast<GLint>(asked) : -1) << std::hex << asked;
    }
  }
}

TEST(renderbuffers, a_packed_depth_and_stencil_reports_the_stencil_bits_of_its_partner) {
  GLuint bound = 0;
  gles_handlers().glBindRenderbuffer = [&](GLenum, GLuint name) { bound = name; };
  // Stencil bits are reported for any binding but 5, so the query yields 8 only if the partner is
  // bound while it is made.
  gles_handlers().glGetRenderbufferParameteriv = [&](GLenum, GLenum pname, GLint* value) {
    *value = pname == GL_RENDERBUFFER_STENCIL_SIZE && bound != 5 ? 8 : 0;
  };
  glBindRenderbuffer(GL_RENDERBUFFER, 5);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, 4, 4);
  GLint bits = 0;
  glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_STENCIL_SIZE, &bits);
  EXPECT_EQ(bits, 8);
  // The detour to the partner must not show: 5 is bound again and no error is left behind.
  EXPECT_EQ(bound, 5U);
  EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

TEST(framebuffer_blit, does_nothing_without_colors_to_move_and_little_for_absurd_rectangles) {
  // In turn: no color bit, a rectangle copied onto itself, and a destination of zero width, from 9
  // to 9.
  glBlitFramebuffer(0, 0, 8, 8, 8, 8, 16, 16, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  glBlitFramebuffer(0, 0, 8, 8, 0, 0, 8, 8, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBlitFramebuffer(0, 0, 8, 8, 9, 9, 9, 20, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  EXPECT_THAT(gles_calls(), IsEmpty());
  // The source is 2^32 - 1 wide, which overflows an int when subtracted, and the destination is
  // mirrored both ways. The read must still be cut to 4096 by 1 pixels.
  glBlitFramebuffer(INT_MIN, 0, INT_MAX, 1, INT_MAX, INT_MIN, INT_MIN, INT_MAX, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  EXPECT_THAT(gles_calls("glReadPixels"), ElementsAre(testing::StartsWith("glReadPixels(0, 0, 4096, 1,")));
  // Temporary textures are gone again even after such a blit.
  EXPECT_EQ(count_calls("glDeleteTextures"), count_calls("glGenTextures"));
}

TEST(main_framebuffer, is_kept_replaced_or_given_up_whole) {
  const auto alive = watch_renderbuffers();
  // Without support for other sizes, 640 by 480 needs a texture of 1024 by 512. The second request
  // for the same size keeps the first one, hence a single upload.
  hardware_caps.npot = npot_none;
  main_fbo_create(640, 480);
  main_fbo_create(640, 480);
  EXPECT_THAT(gles_calls("glTexImage2D"), ElementsAre(empty_rgba_image(1024, 512)));
  // While the application has its own framebuffer bound, unbinding and rebinding the main one must
  // leave that binding alone.
  glBindFramebuffer(GL_FRAMEBUFFER, 77);
  clear_gles_calls();
  main_fbo_unbind();
  main_fbo_rebind();
  EXPECT_THAT(gles_calls(), IsEmpty());

  gles_handlers().glCheckFramebufferStatus = [](GLenum) { return GL_FRAMEBUFFER_UNSUPPORTED; };
  EXPECT_EQ(printed_by([] { main_fbo_create(320, 200); }), "ZURUZ: Error while creating main fbo (0x8CDD)\n");
  EXPECT_THAT(*alive, IsEmpty());
  // Two deletes of each kind: the old 640 by 480 framebuffer, and the new one that GLES turned
  // down. Failure leaves no main framebuffer at all, and 77 is bound again.
  EXPECT_EQ(count_calls("glDeleteTextures"), 2);
  EXPECT_EQ(count_calls("glDeleteFramebuffers"), 2);
  EXPECT_EQ(gles_calls().back(), call::glBindFramebuffer(GL_FRAMEBUFFER, 77));
}

}  // namespace
}  // namespace tarno
