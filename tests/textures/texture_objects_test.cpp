/*
 * Checks how texture names, bindings and parameters travel from the GL calls an application makes
 * to the GLES calls that come out. Most tests work through the same steps: issue GL calls, clear
 * the recorded GLES calls, trigger a draw or an upload, then compare the record or the fake
 * driver's memory exactly. Binding is lazy, so a test that looks for a bind has to call
 * realize_textures_for_draw or upload something first. Error cases compare snapshots of
 * current_state taken before the bad calls.
 */
#include <functional>
#include <set>

#include "tests/textures/texture_fixture.h"
#include "textures/gles_texture.h"

namespace tarno {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using texture_objects = texture_fixture;

TEST_F(texture_objects, a_bind_reaches_gles_only_at_the_draw_and_only_once) {
  glActiveTexture(GL_TEXTURE2);
  glBindTexture(GL_TEXTURE_2D, 5);
  // The application's name 5 and the name GLES knows may differ, so the expected bind uses the
  // latter.
  const GLuint gles_name = bound_texture_of(GL_TEXTURE_2D).gles_name;
  glActiveTexture(GL_TEXTURE1);
  EXPECT_EQ(count_calls("glBindTexture"), 0);

  clear_gles_calls();
  realize_textures_for_draw();
  // Unit 2 is selected for the bind, then unit 1 again, because the application left unit 1
  // active.
  EXPECT_THAT(gles_calls(),
              ElementsAre(call::glActiveTexture(GL_TEXTURE2), call::glBindTexture(GL_TEXTURE_2D, gles_name),
                          call::glActiveTexture(GL_TEXTURE1)));

  glActiveTexture(GL_TEXTURE2);
  clear_gles_calls();
  // Binding the texture that the unit already holds leaves the draw nothing to send.
  glBindTexture(GL_TEXTURE_2D, 5);
  realize_textures_for_draw();
  EXPECT_THAT(gles_calls(), IsEmpty());
}

TEST_F(texture_objects, the_draw_binds_the_highest_enabled_target_that_has_an_image) {
  upload(0, 1, 1, 10, GL_TEXTURE_1D);
  upload(0, 1, 1, 20, GL_TEXTURE_2D);
  upload(0, 1, 1, 30, GL_TEXTURE_RECTANGLE_ARB);
  // Nothing is ever disabled, so the enabled targets pile up from one call to the next; 0 enables
  // nothing.
  const auto drawn_after_enabling = [&](GLenum target) {
    if (target != 0) glEnable(target);
    realize_textures_for_draw();
    return on_unit(0).levels[0].bytes.at(0);
  };
  EXPECT_EQ(drawn_after_enabling(0), 20);
  EXPECT_EQ(drawn_after_enabling(GL_TEXTURE_1D), 10);
  // 3D and cube map rank above 1D but have no image, so the draw falls back to the 1D texture's
  // 10.
  EXPECT_EQ(drawn_after_enabling(GL_TEXTURE_3D), 10);
  EXPECT_EQ(drawn_after_enabling(GL_TEXTURE_CUBE_MAP), 10);
  EXPECT_EQ(drawn_after_enabling(GL_TEXTURE_RECTANGLE_ARB), 30);
  EXPECT_EQ(drawn_after_enabling(GL_TEXTURE_2D), 30);
}

TEST_F(texture_objects, names_never_clash) {
  // Binds 6, 9, 12 and 15 without generating them, so a generator that merely counted up from 1
  // would run into them.
  for (GLuint name = 2; name < 12; name += 3) glBindTexture(GL_TEXTURE_2D, name + 4);
  const GLuint own = create_private_texture(1, 1, {}, GL_REPEAT).gles_name;
  std::array<GLuint, 12> names{};
  glGenTextures(names.size(), names.data());
  // 4 bound names plus 12 generated ones; a clash would give fewer, and the private texture is not
  // counted.
  EXPECT_EQ(current_state->texture_map.size(), 16U);
  for (const GLuint name : names) EXPECT_TRUE(current_state->texture_map.contains(name));
  EXPECT_FALSE(glIsTexture(0));

  // The application may pick the very number that GLES gave the private texture. The set starts
  // with that number, so the insertions below fail if two textures share a GLES name.
  glBindTexture(GL_TEXTURE_2D, own);
  std::set<GLuint> gles_names{own};
  for (const auto& [name, texture] : current_state->texture_map)
    EXPECT_TRUE(gles_names.insert(texture.gles_name).second);
}

TEST_F(texture_objects, a_gles_name_that_is_handed_out_again_is_bound_again) {
  // The driver hands out 7 each time, so the number of the deleted texture comes straight back.
  gles_handlers().glGenTextures = [](GLsizei, GLuint* name) { *name = 7; };
  bind_new_texture();
  upload(0, 1, 1);
  glEnable(GL_TEXTURE_2D);
  const GLuint name = 7;
  glDeleteTextures(1, &name);
  EXPECT_FALSE(glIsTexture(name));
  EXPECT_EQ(fpe_texture_target(0), std::nullopt);

  clear_gles_calls();
  bind_new_texture();
  upload(0, 1, 1);
  // If unit 0 were still remembered as holding 7 after the deletion, the new texture would seem
  // bound already and this call would be missing.
  EXPECT_THAT(gles_calls("glBindTexture"), ElementsAre(call::glBindTexture(GL_TEXTURE_2D, 7)));
}

TEST_F(texture_objects, a_bad_unit_or_pixel_store_value_changes_nothing) {
  for (const auto select : {glActiveTexture, glClientActiveTexture}) {
    // One past the last of eight units, and one below the first.
    for (const GLenum unit : {GL_TEXTURE8, GL_TEXTURE0 - 1}) {
      select(unit);
      EXPECT_EQ(glGetError(), GL_INVALID_ENUM);
    }
  }
  for (const auto& [pname, value] :
       {std::pair{GL_UNPACK_ALIGNMENT, 3}, {GL_PACK_ALIGNMENT, 0}, {GL_UNPACK_ROW_LENGTH, -1}}) {
    glPixelStorei(pname, value);
    EXPECT_EQ(glGetError(), GL_INVALID_VALUE);
  }
  // A valid value is kept on this side too: the count below stays 0 even with this call.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  EXPECT_EQ(current_state->active_texture + current_state->client_active_texture + current_state->unpack.row_length, 0);
  EXPECT_EQ(count_calls("glPixelStorei") + count_calls("glActiveTexture"), 0);
}

TEST_F(texture_objects, a_bad_count_target_or_name_changes_nothing) {
  glBindTexture(GL_TEXTURE_2D, 5);
  glBindTexture(GL_TEXTURE_CUBE_MAP, 6);
  const auto bindings = current_state->bound_texture;
  const std::size_t texture_count = current_state->texture_map.size();
  std::array<GLuint, 2> names{5, 6};
  // 7 is neither GL_TRUE nor GL_FALSE, so any write to the array shows.
  std::array<GLboolean, 2> residences{7, 7};
  // The last case must stay last, since it leaves a display list open until the loop is over.
  const std::pair<std::function<void()>, GLenum> cases[] = {
      {[&] { glGenTextures(-1, names.data()); }, GL_INVALID_VALUE},
      {[&] { glDeleteTextures(-1, names.data()); }, GL_INVALID_VALUE},
      {[&] { EXPECT_FALSE(glAreTexturesResident(-1, names.data(), residences.data())); }, GL_INVALID_VALUE},
      {[&] {
         // One unknown name, 9, fails the whole query although 5 exists.
         EXPECT_FALSE(glAreTexturesResident(2, std::array<GLuint, 2>{5, 9}.data(), residences.data()));
       },
       GL_INVALID_VALUE},
      {[&] { EXPECT_FALSE(glAreTexturesResident(1, std::array<GLuint, 1>{0}.data(), residences.data())); },
       GL_INVALID_VALUE},
      {[] { glBindTexture(0x1234, 7); }, GL_INVALID_ENUM},
      {[] { glBindTexture(GL_PROXY_TEXTURE_2D, 7); }, GL_INVALID_ENUM},
      {[] { glBindTexture(GL_TEXTURE_CUBE_MAP_POSITIVE_X, 7); }, GL_INVALID_ENUM},
      {[] { glBindTexture(GL_TEXTURE_1D, 5); }, GL_INVALID_OPERATION},
      {[] { glBindTexture(GL_TEXTURE_2D, 6); }, GL_INVALID_OPERATION},
      {[] {
         glNewList(1, GL_COMPILE);
         glBindTexture(0x1234, 7);
       },
       GL_INVALID_ENUM},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& [call, error] = cases[i];
    SCOPED_TRACE(testing::Message() << "case " << i);
    clear_gles_calls();
    call();
    EXPECT_THAT(gles_calls(), IsEmpty());
    EXPECT_EQ(glGetError(), error);
    EXPECT_EQ(current_state->bound_texture, bindings);
    EXPECT_EQ(current_state->texture_map.size(), texture_count);
  }
  glEndList();
  // Replaying the list must neither change a binding nor record an error, which the GL_NO_ERROR
  // check at the end would find.
  glCallList(1);
  EXPECT_EQ(current_state->bound_texture, bindings);
  EXPECT_EQ(names, (std::array<GLuint, 2>{5, 6}));
  EXPECT_EQ(residences, (std::array<GLboolean, 2>{7, 7}));

  EXPECT_TRUE(glAreTexturesResident(2, names.data(), residences.data()));
  EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

TEST_F(texture_objects, parameters_are_rewritten_dropped_or_forwarded) {
  const struct {
    GLenum pname;
    GLfloat given;
    GLint sent;  // 0: nothing
  } cases[] = {{GL_TEXTURE_WRAP_S, GL_CLAMP, GL_CLAMP_TO_EDGE},
               {GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER, GL_CLAMP_TO_EDGE},
               {GL_TEXTURE_WRAP_T, GL_MIRRORED_REPEAT, GL_MIRRORED_REPEAT},
               {GL_TEXTURE_MIN_FILTER, GL_NEAREST_MIPMAP_LINEAR, GL_NEAREST_MIPMAP_LINEAR},
               {GL_TEXTURE_MIN_FILTER, 5, 5},
               {GL_TEXTURE_MAX_LEVEL, 3.9F, 0},
               {GL_TEXTURE_LOD_BIAS, 1, 0},
               {GL_GENERATE_MIPMAP, 1, 0},
               {GL_TEXTURE_BORDER_COLOR, 1, 0}};
  for (const auto& [pname, given, sent] : cases) {
    clear_gles_calls();
    // Four floats are passed for every parameter, as GL_TEXTURE_BORDER_COLOR reads four.
    glTexParameterfv(GL_TEXTURE_2D, pname, vec4{given}.data());
    std::vector<std::string> expected;
    if (sent != 0) expected.push_back(call::glTexParameteri(GL_TEXTURE_2D, pname, sent));
    EXPECT_EQ(gles_calls(), expected);
  }
  // 3.9 is stored as 3.
  EXPECT_EQ(bound_texture_of(GL_TEXTURE_2D).max_level, 3);
  // The unknown filter 5 was forwarded but did not replace the last valid one.
  EXPECT_EQ(bound_texture_of(GL_TEXTURE_2D).min_filter, GL_NEAREST_MIPMAP_LINEAR);
  EXPECT_TRUE(texture_get(GL_TEXTURE_2D, 9).mipmap_auto) << "GL_GENERATE_MIPMAP of the default texture is inherited";
}

TEST_F(texture_objects, a_display_list_owns_its_parameters_and_pixels) {
  glNewList(1, GL_COMPILE);
  {
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, 3);
    // The vector dies with this statement, as do the pixel arrays below, so the list has to copy
    // what the pointers refer to.
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, std::vector{2.0F}.data());
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, 2, 2, 0, GL_ALPHA, GL_UNSIGNED_BYTE, counting_bytes(7).data());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 1, 1, 1, 1, GL_ALPHA, GL_UNSIGNED_BYTE, byte_vector{8, 9}.data());
  }
  glEndList();
  EXPECT_FALSE(glIsTexture(3));

  GLfloat anisotropy = 0;
  gles_handlers().glTexParameterfv = [&](GLenum, GLenum, const GLfloat* value) { anisotropy = *value; };
  // Neither these skipped rows nor the bound buffer may affect the replay, whose pixels were read
  // at compile time.
  glPixelStorei(GL_UNPACK_SKIP_ROWS, 50);
  glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 1);
  glCallList(1);
  glFlush();
  // Rows of 2 bytes are padded to 4 and one pixel is skipped, giving 1, 2 and 5, 6. The sub-image
  // skips its 8 and puts 9 over the 6.
  EXPECT_THAT(on_unit(1).levels[0].bytes, ElementsAre(1, 2, 5, 9));
  EXPECT_EQ(anisotropy, 2);
}

TEST_F(texture_objects, an_upload_lands_in_its_own_texture_while_a_draw_is_pending) {
  bind_new_texture(GL_TEXTURE_1D);
  upload(0, 1, 1, 10, GL_TEXTURE_1D);
  glEnable(GL_TEXTURE_1D);
  bind_new_texture();
  // This draws with the 1D texture, while the upload that follows is for the 2D one. A unit holds
  // a single texture in GLES for both targets, so a mix-up of the two would overwrite the 10.
  glRectf(0, 0, 1, 1);
  upload(0, 1, 1, 20);
  EXPECT_THAT(level_values(), ElementsAre(20));
  EXPECT_EQ(in_gles(GL_TEXTURE_1D).levels[0].bytes.at(0), 10);
}

}  // namespace
}  // namespace tarno
