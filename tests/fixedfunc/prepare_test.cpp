/*
 * Checks what the fixed-function pipeline sends to GLES ahead of a draw. The tests set state
 * through GL calls and the fpe_ hooks, draw, and then compare the calls that the recording GLES
 * has logged, or read the pipeline's key and uniforms. As state is sent only when it has changed,
 * the draws that came before decide what a later one sends.
 */
#include "fixedfunc/fpe/prepare.h"

#include "fixedfunc/fpe/hooks.h"
#include "tests/shaders/test_programs.h"
#include "tests/support/allocations.h"
#include "tests/support/child_process.h"
#include "tests/support/recording_gles.h"

namespace tarno {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Twelve floats are enough for three vertices of three floats even at a stride of 16 bytes: the
// last one starts at byte 32 and ends at 44 of 48.
constexpr std::array<float, 12> data{};

// What reaches GLES ahead of a draw from the arrays that the hooks were given.
std::vector<std::string> calls_before_draw(GLenum mode = GL_TRIANGLES) {
  // Emptying the log first leaves out the calls that set up the state. The draw itself must appear
  // exactly once and is taken out, so an empty result means that nothing had to be sent.
  clear_gles_calls();
  fpe_draw_arrays(mode, 0, 3);
  std::vector<std::string> calls = gles_calls();
  EXPECT_EQ(std::erase(calls, call::glDrawArrays(mode, 0, 3)), 1U);
  return calls;
}

// A complete texture: its one level is all that its filter reads.
void give_image(GLenum target, GLenum format, GLsizei width, GLsizei height) {
  // The target's number serves as the texture's name too, which gives each target a texture of its
  // own.
  glBindTexture(target, target);
  glTexParameteri(target, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexImage2D(target, 0, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE, nullptr);
  glEnable(target);
}

std::array<float, 2> sent_value(const builtin_uniform& uniform) {
  // A uniform with a single component fills only the first element; the second stays 0.
  std::array<float, 2> value{};
  glGetUniformfv(current_state->gles_program, uniform.location, value.data());
  return value;
}

TEST(draw_preparation, sends_only_what_has_changed) {
  for (const GLenum capability : {GL_LIGHTING, GL_LIGHT0, GL_FOG, GL_CLIP_PLANE0}) glEnable(capability);
  give_image(GL_TEXTURE_2D, GL_RGBA, 2, 2);
  fpe_enable_client_state(GL_VERTEX_ARRAY);
  fpe_vertex_pointer(3, GL_FLOAT, 0, data.data());
  // The first draw builds the program and sends all the state, so that the second has nothing left
  // to send.
  calls_before_draw();
  EXPECT_THAT(calls_before_draw(), IsEmpty());

  glFogf(GL_FOG_DENSITY, 0.5F);
  fpe_vertex_pointer(3, GL_FLOAT, 16, data.data());
  EXPECT_THAT(calls_before_draw(), ElementsAre(StartsWith("glUniform1fv"), StartsWith("glVertexAttribPointer")));
  // No normal array is enabled, so the current normal goes out as a constant attribute.
  glNormal3f(1, 0, 0);
  EXPECT_THAT(calls_before_draw(), ElementsAre(StartsWith("glVertexAttrib4fv")));
}

TEST(draw_preparation, builds_each_program_once_and_then_allocates_nothing) {
  const auto cycle = [] {
    // Triangles and points need different programs, so a cycle switches three times but links only
    // two. The translation gives each draw a new matrix to send.
    for (const GLenum mode : {GL_TRIANGLES, GL_POINTS, GL_TRIANGLES}) {
      glTranslatef(1, 0, 0);
      fpe_draw_arrays(mode, 0, 3);
    }
  };
  cycle();
  EXPECT_EQ(count_calls("glUseProgram"), 3);
  glEnable(GL_LIGHT3);  // changes the key, but not the program
  EXPECT_EQ(allocations_in(cycle), 0);
  // The count covers both cycles: the changed key must lead back to the two programs that exist,
  // without linking a third.
  EXPECT_EQ(count_calls("glLinkProgram"), 2);
}

TEST(draw_preparation, leaves_no_array_on_that_the_program_does_not_read) {
  glUseProgram(make_program("gl_Vertex gl_Color", "", {{1, "_tarno_Vertex"}, {7, "_tarno_Color"}}));
  fpe_enable_client_state(GL_COLOR_ARRAY);
  fpe_color_pointer(4, GL_UNSIGNED_BYTE, 0, data.data());
  EXPECT_THAT(calls_before_draw(), Contains(call::glVertexAttribPointer(7, 4, GL_UNSIGNED_BYTE, GL_TRUE, 0, &data)));

  clear_gles_calls();
  blit_use_program(50, data.data(), &data[4]);
  // The second, identical call must add nothing to the log below.
  blit_use_program(50, data.data(), &data[4]);
  EXPECT_THAT(
      gles_calls(),
      ElementsAre("glUseProgram(50)", "glEnableVertexAttribArray(0)",
                  call::glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, &data), "glEnableVertexAttribArray(1)",
                  call::glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 0, &data), "glDisableVertexAttribArray(7)"));
  // The program reads attributes 1 and 7. No vertex array is enabled, so 1 gets a constant value;
  // 7 is switched on again without its pointer, which the blit left alone; 0 belonged to the blit
  // and goes off.
  EXPECT_THAT(calls_before_draw(),
              ElementsAre("glUseProgram(1)", "glDisableVertexAttribArray(1)", "glVertexAttrib4fv(1, ptr)",
                          "glEnableVertexAttribArray(7)", "glDisableVertexAttribArray(0)"));
}

TEST(draw_preparation, keeps_an_error_that_waits_for_the_application) {
  GLenum gles_error = GL_OUT_OF_MEMORY;
  // GLES gives this error only once, so a draw that asked for it and dropped the answer would
  // leave glGetError with nothing to return.
  gles_handlers().glGetError = [&] { return std::exchange(gles_error, GL_NO_ERROR); };
  hand_error_to_gles();
  calls_before_draw();
  EXPECT_EQ(glGetError(), GLenum{GL_OUT_OF_MEMORY});
  set_error(GL_STACK_OVERFLOW);
  // Points take a program of their own, so this draw has to build one while the error is waiting.
  calls_before_draw(GL_POINTS);
  EXPECT_EQ(glGetError(), GLenum{GL_STACK_OVERFLOW});
}

TEST(draw_preparation, converts_its_programs_under_passthrough_and_keeps_them_from_deletion) {
  current_state->shader_passthrough = true;
  EXPECT_THAT(calls_before_draw(), Contains(StartsWith("glUniformMatrix4fv")));
  EXPECT_TRUE(current_state->shader_passthrough);
  // The pipeline's own program is current here. The deletion is refused, and the empty list after
  // the next draw shows that the program is still in use with its state intact.
  glDeleteProgram(current_state->gles_program);
  EXPECT_EQ(glGetError(), GLenum{GL_INVALID_OPERATION});
  EXPECT_THAT(calls_before_draw(), IsEmpty());
}

TEST(draw_preparation, reports_a_program_that_fails_once_and_draws_nothing_with_it) {
  // Every status query answers 0, so both shaders and the link count as failed.
  gles_handlers().glGetShaderiv = gles_handlers().glGetProgramiv = [](GLuint, GLenum, GLint* value) { *value = 0; };
  gles_handlers().glGetShaderInfoLog =
      gles_handlers().glGetProgramInfoLog = [](GLuint, GLsizei, GLsizei*, GLchar* log) { std::memcpy(log, "why", 4); };
  const std::string printed = printed_by([] {
    fpe_draw_arrays(GL_TRIANGLES, 0, 3);
    // The second draw needs the same program, yet prints nothing more: the failure is remembered,
    // not tried again.
    fpe_draw_elements(GL_TRIANGLES, 3, GL_UNSIGNED_SHORT, data.data());
  });
  EXPECT_EQ(printed,
            "ZURUZ: FPE Vertex shader compile failed: why\nZURUZ: FPE Fragment shader compile failed: why\n"
            "ZURUZ: FPE Program link failed: why\n");
  EXPECT_EQ(count_calls("glUseProgram") + count_calls("glDrawArrays") + count_calls("glDrawElements"), 0);
}

TEST(draw_preparation, takes_texture_changes_into_the_key_at_the_next_fixed_function_draw) {
  const fpe_key& key = *current_state->fpe_key;
  glUseProgram(make_program(""));
  give_image(GL_TEXTURE_2D, GL_ALPHA, 2, 2);
  glEnable(GL_TEXTURE_CUBE_MAP);
  calls_before_draw();
  // While the application's own program is in use, the texture changes stay out of the key; the
  // first draw after glUseProgram(0) takes them in.
  EXPECT_EQ(key.get(key_field::texture_kind), texture_kind_code::none);

  glUseProgram(0);
  calls_before_draw();
  EXPECT_EQ(key.get(key_field::texture_kind), texture_kind_code::texture_2d) << "the cube map has no image";
  EXPECT_EQ(key.get(key_field::texture_format), texture_format_code::alpha);

  give_image(GL_TEXTURE_RECTANGLE_ARB, GL_RGBA, 8, 2);
  calls_before_draw();
  // A rectangle texture is addressed in texels, so coordinates are scaled by 1/8 and 1/2 for an
  // image of 8 by 2. It also wins over the 2D texture, which is still enabled.
  EXPECT_THAT(sent_value(current_state->gles_program_object->builtins.tex_adjust[0]), ElementsAre(0.125F, 0.5F));
}

TEST(draw_preparation, gives_the_normal_scale_with_or_without_rescale_normal) {
  glUseProgram(make_program("gl_NormalScale"));
  glScalef(2, 2, 2);
  for (int round = 0; round < 2; ++round) {
    calls_before_draw();
    // The scaling by 2 makes the inverse modelview shrink normals to half, which a factor of 2
    // undoes. The first round runs with GL_RESCALE_NORMAL off and the second with it on.
    EXPECT_EQ(sent_value(current_state->gles_program_object->builtins.normal_scale)[0], 2.0F);
    glEnable(GL_RESCALE_NORMAL);
  }
}

TEST(hooks, put_the_fog_and_alpha_settings_into_the_key) {
  const fpe_key& key = *current_state->fpe_key;
  for (const auto& [pname, value] :
       {std::pair<GLenum, GLfloat>{GL_FOG_MODE, GL_LINEAR}, {GL_FOG_COORD_SRC, GL_FOG_COORD}}) {
    fpe_fogfv(pname, &value);
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
    // The array's first value, 0, is valid for neither setting. The checks after the loop show
    // that the refused calls left the key as it was.
    fpe_fogfv(pname, data.data());
    EXPECT_EQ(glGetError(), GLenum{GL_INVALID_ENUM});
  }
  EXPECT_EQ(key.get(key_field::fog_mode), fog_mode_code::linear);
  EXPECT_TRUE(key.get(key_field::fog_coord_source));

  fpe_alpha_func(GL_GEQUAL, 0);
  EXPECT_EQ(key.get(key_field::alpha_func), alpha_func_code::gequal);
  fpe_alpha_func(GL_TEXTURE_2D, 0);
  // Unlike the fog settings, an alpha function that isn't one of GL's ends up in the key as
  // always.
  EXPECT_EQ(key.get(key_field::alpha_func), alpha_func_code::always);
}

}  // namespace
}  // namespace tarno
