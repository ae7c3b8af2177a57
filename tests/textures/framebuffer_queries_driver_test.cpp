// What glGetFramebufferAttachmentParameteriv tells of the window and of framebuffer objects, on a device that knows
// only the attachments of objects.
#include "tests/core/helpers.h"
#include "tests/support/driver.h"

namespace tarno {
namespace {

// Neither a bit count nor an enum is negative, so a variable that still holds this after a query
// shows that the query wrote nothing.
constexpr GLint unwritten = -12345;

// One question and its answer. With an error set, value isn't compared at all: the query must then
// leave its output alone, and the tables put 0 there as a filler.
struct attachment_case {
  GLenum attachment;
  GLenum pname;
  GLint value;  // or the error, where `error` is set
  GLenum error = GL_NO_ERROR;
};

// Asks the driver directly, past the layer under test, so that the expected depths don't come from
// the code that they are compared with.
GLint driver_bits(GLenum pname) {
  GLint bits = unwritten;
  driver::glGetIntegerv(pname, &bits);
  return bits;
}

// Asks each question of whatever is bound to the target, with a fresh marker value each time.
// Reading the error also clears it, so one case can't spoil the next. A failure names attachment,
// pname and target as decimal numbers, since the tables hold no text.
void expect_answers(GLenum target, std::initializer_list<attachment_case> cases) {
  for (const attachment_case& asked : cases) {
    GLint value = unwritten;
    glGetFramebufferAttachmentParameteriv(target, asked.attachment, asked.pname, &value);
    const std::string which = "attachment " + std::to_string(asked.attachment) + " pname " +
                              std::to_string(asked.pname) + " target " + std::to_string(target);
    EXPECT_EQ(glGetError(), asked.error) << which;
    EXPECT_EQ(value, asked.error == GL_NO_ERROR ? asked.value : unwritten) << which;
    // The layer must answer without passing on a question that the driver refuses. A failure here
    // leaves this helper at once, but not the test that called it.
    ASSERT_EQ(driver::glGetError(), GL_NO_ERROR) << which;
  }
}

TEST(framebuffer_queries, the_window_has_default_buffers_of_its_real_depths) {
  const GLint red = driver_bits(GL_RED_BITS);
  const GLint green = driver_bits(GL_GREEN_BITS);
  const GLint blue = driver_bits(GL_BLUE_BITS);
  const GLint alpha = driver_bits(GL_ALPHA_BITS);
  const GLint depth = driver_bits(GL_DEPTH_BITS);
  const GLint stencil = driver_bits(GL_STENCIL_BITS);
  // One missing buffer makes the product 0. Without this check a depth of 0 would look the same as
  // the 0 that is expected of sizes an attachment doesn't have. Depths of 8, 8, 8, 8, 24 and 8
  // give 786432, well within an int.
  ASSERT_GT(red * green * blue * alpha * depth * stencil, 0);

  // The window stays what the read target asks of while an object is bound for drawing, and the other way round.
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  for (const auto& [bound_target, asked_target] : {std::pair{GL_FRAMEBUFFER, GL_FRAMEBUFFER},
                                                   {GL_DRAW_FRAMEBUFFER, GL_READ_FRAMEBUFFER},
                                                   {GL_READ_FRAMEBUFFER, GL_DRAW_FRAMEBUFFER}}) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The first pair asks with the window bound to both targets. In the others the empty object is
    // on the opposite target, so an answer taken from the wrong binding would fail the table.
    if (bound_target != asked_target) glBindFramebuffer(bound_target, framebuffer);
    for (const GLenum color : {GL_BACK_LEFT, GL_FRONT_LEFT, GL_BACK, GL_FRONT}) {
      // A colour buffer of the window answers 0 for its depth bits rather than refusing. Its
      // object name is refused, because the window's buffers aren't objects that have one.
      expect_answers(asked_target, {
                                       {color, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, GL_FRAMEBUFFER_DEFAULT},
                                       {color, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME, 0, GL_INVALID_ENUM},
                                       {color, GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE, red},
                                       {color, GL_FRAMEBUFFER_ATTACHMENT_GREEN_SIZE, green},
                                       {color, GL_FRAMEBUFFER_ATTACHMENT_BLUE_SIZE, blue},
                                       {color, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, alpha},
                                       {color, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, 0},
                                       {color, GL_FRAMEBUFFER_ATTACHMENT_COMPONENT_TYPE, GL_UNSIGNED_NORMALIZED},
                                       {color, GL_FRAMEBUFFER_ATTACHMENT_COLOR_ENCODING, GL_LINEAR},
                                   });
    }
    // Depth and stencil answer only for their own bits and give 0 for the others. GL_BACK_RIGHT,
    // which the window lacks, may still be asked for its type, which is GL_NONE, but its sizes are
    // refused. Attachment points of framebuffer objects aren't names for parts of the window.
    expect_answers(asked_target, {
                                     {GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, GL_FRAMEBUFFER_DEFAULT},
                                     {GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, depth},
                                     {GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE, 0},
                                     {GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE, 0},
                                     {GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, GL_FRAMEBUFFER_DEFAULT},
                                     {GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE, stencil},
                                     {GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, 0},
                                     {GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_COMPONENT_TYPE, GL_INDEX},
                                     {GL_BACK_RIGHT, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, GL_NONE},
                                     {GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME, 0, GL_INVALID_ENUM},
                                     {GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME, 0, GL_INVALID_ENUM},
                                     {GL_BACK_RIGHT, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME, 0, GL_INVALID_ENUM},
                                     {GL_BACK_RIGHT, GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE, 0, GL_INVALID_ENUM},
                                     {GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_TEXTURE_LEVEL, 0, GL_INVALID_ENUM},
                                     {GL_COLOR_ATTACHMENT0, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, 0, GL_INVALID_ENUM},
                                     {GL_DEPTH_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, 0, GL_INVALID_ENUM},
                                 });
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // A renderbuffer target is no framebuffer target, so even an attachment that the window has is
  // refused.
  expect_answers(GL_RENDERBUFFER, {{GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, 0, GL_INVALID_ENUM}});
  glDeleteFramebuffers(1, &framebuffer);
}

TEST(framebuffer_queries, an_object_refuses_to_describe_what_it_lacks) {
  const GLuint texture = 4242;  // never generated, so that GLES knows it by another name
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 16, 16, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  ASSERT_EQ(glGetError(), GL_NO_ERROR);

  // The object name must be 4242, as the application knows it. An empty depth attachment tells its
  // type, GL_NONE, and its name, 0, but refuses sizes and levels with GL_INVALID_OPERATION. The
  // colour attachments 1 and 15 refuse even their type, and GL_BACK, a name for the window's
  // buffers, is an invalid enum while an object is bound.
  expect_answers(GL_FRAMEBUFFER,
                 {
                     {GL_COLOR_ATTACHMENT0, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, GL_TEXTURE},
                     {GL_COLOR_ATTACHMENT0, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME, static_cast<GLint>(texture)},
                     {GL_COLOR_ATTACHMENT0, GL_FRAMEBUFFER_ATTACHMENT_TEXTURE_LEVEL, 0},
                     {GL_COLOR_ATTACHMENT0, GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE, 8},
                     {GL_COLOR_ATTACHMENT0, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, 8},
                     {GL_COLOR_ATTACHMENT0, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, 0},
                     {GL_COLOR_ATTACHMENT0, GL_FRAMEBUFFER_ATTACHMENT_COMPONENT_TYPE, GL_UNSIGNED_NORMALIZED},
                     {GL_COLOR_ATTACHMENT0, GL_FRAMEBUFFER_ATTACHMENT_COLOR_ENCODING, GL_LINEAR},
                     {GL_DEPTH_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, GL_NONE},
                     {GL_DEPTH_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME, 0},
                     {GL_DEPTH_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, 0, GL_INVALID_OPERATION},
                     {GL_STENCIL_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_TEXTURE_LEVEL, 0, GL_INVALID_OPERATION},
                     {GL_DEPTH_STENCIL_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, GL_NONE},
                     {GL_COLOR_ATTACHMENT1, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, 0, GL_INVALID_OPERATION},
                     {GL_COLOR_ATTACHMENT15, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME, 0, GL_INVALID_OPERATION},
                     {GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, 0, GL_INVALID_ENUM},
                 });

  // Two images in the parts of a depth-stencil attachment can't be described as one.
  GLuint renderbuffers[2]{};
  glGenRenderbuffers(2, renderbuffers);
  // Depth and stencil get a renderbuffer each, on top of the colour texture that stays attached.
  // Only queries follow, so completeness of the whole doesn't matter.
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers[0]);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, 16, 16);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, renderbuffers[0]);
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers[1]);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, 16, 16);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, renderbuffers[1]);
  ASSERT_EQ(glGetError(), GL_NO_ERROR);

  // The sizes are those that the renderbuffers tell.
  const auto renderbuffer_bits = [](GLuint renderbuffer, GLenum pname) {
    // Leaves the renderbuffer bound, which the attachment queries below don't depend on.
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    GLint bits = unwritten;
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, pname, &bits);
    return bits;
  };
  // GL may store more depth bits than were asked for, so 16 is only a lower limit and the
  // attachment is compared with what the renderbuffer itself reports.
  const GLint depth_bits = renderbuffer_bits(renderbuffers[0], GL_RENDERBUFFER_DEPTH_SIZE);
  const GLint stencil_bits = renderbuffer_bits(renderbuffers[1], GL_RENDERBUFFER_STENCIL_SIZE);
  EXPECT_GE(depth_bits, 16);
  EXPECT_EQ(stencil_bits, 8);
  // Each part describes its own renderbuffer, with 0 for the bits that belong to the other. Asked
  // as one depth-stencil attachment they are refused, whereas the same question got GL_NONE above,
  // when both parts were empty and so agreed.
  expect_answers(GL_FRAMEBUFFER,
                 {
                     {GL_DEPTH_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, depth_bits},
                     {GL_DEPTH_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE, 0},
                     {GL_DEPTH_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_COMPONENT_TYPE, GL_UNSIGNED_NORMALIZED},
                     {GL_STENCIL_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE, stencil_bits},
                     {GL_STENCIL_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE, 0},
                     {GL_STENCIL_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_COMPONENT_TYPE, GL_INDEX},
                     {GL_DEPTH_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, GL_RENDERBUFFER},
                     {GL_STENCIL_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, GL_RENDERBUFFER},
                     {GL_DEPTH_STENCIL_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, 0, GL_INVALID_OPERATION},
                 });

  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteRenderbuffers(2, renderbuffers);
  glDeleteTextures(1, &texture);
}

}  // namespace
}  // namespace tarno
