// Errors, state queries, strings and hints.
#include "context_state.h"
#include "core/errors.h"
#include "tests/core/helpers.h"
#include "tests/support/child_process.h"
#include "tests/support/recording_gles.h"

namespace tarno {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// The string must not be null, so calls expected to return null are compared without it.
std::string text_of(const GLubyte* string) { return reinterpret_cast<const char*>(string); }

// Makes GLES report `error` once and GL_NO_ERROR from then on: the lambda is mutable and swaps its
// own copy.
void raise_in_gles(GLenum error) {
  gles_handlers().glGetError = [error]() mutable { return std::exchange(error, GL_NO_ERROR); };
}

TEST(errors, the_last_outcome_is_told_once_by_whoever_holds_it) {
  raise_in_gles(GL_OUT_OF_MEMORY);
  // Popping the empty stack is an error of the layer, and it is told in place of the one waiting
  // in GLES. After the flush the older one must not come up either.
  glPopAttrib();
  EXPECT_EQ(glGetError(), GL_STACK_UNDERFLOW);
  glFlush();
  EXPECT_EQ(glGetError(), GL_NO_ERROR);

  // With no error of its own, the layer hands on that of GLES.
  raise_in_gles(GL_OUT_OF_MEMORY);
  EXPECT_EQ(glGetError(), GL_OUT_OF_MEMORY);

  // From here on the same faulty pop has to go unreported.
  glHint(GL_NO_ERROR_HINT_TARNO, 1);
  glPopAttrib();
  EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

TEST(errors, checking_gles_prints_its_error_and_may_keep_it) {
  EXPECT_EQ(printed_by([] { check_gles_error(true); }), "");
  // The error is printed either way. Without `keep` it is used up by the check; with it, the next
  // glGetError still tells it.
  for (const bool keep : {false, true}) {
    raise_in_gles(GL_INVALID_VALUE);
    EXPECT_EQ(printed_by([&] { check_gles_error(keep); }), "ZURUZ: glGetError(): GL_INVALID_VALUE\n");
    EXPECT_EQ(glGetError(), keep ? GL_INVALID_VALUE : GL_NO_ERROR);
  }
}

TEST(queries, answers_include_what_waits_in_a_list) {
  // Compiled and not run: the colour asked for next is still the default white, and the matrix is
  // pushed only by the call of the list.
  glNewList(1, GL_COMPILE);
  glPushMatrix();
  glColor3f(0, 0, 1);
  EXPECT_THAT(get_floats(GL_CURRENT_COLOR), ElementsAre(1, 1, 1, 1));
  glEndList();
  // Vertices that are still pending must not hide the colour set after them.
  give_triangle();
  glColor4f(0.25F, 0.5F, 0.75F, 1);
  EXPECT_THAT(get_floats(GL_CURRENT_COLOR), ElementsAre(0.25F, 0.5F, 0.75F, 1));
  give_triangle();
  glCallList(1);
  // One matrix from the start and one pushed by the list, so the query has to take in the replay.
  EXPECT_EQ(get_integer(GL_MODELVIEW_STACK_DEPTH), 2);
}

TEST(queries, integers_are_exact_and_floats_are_truncated_or_saturated) {
  // 0x1000001 is 2 to the power 24 plus 1, the first whole number that a float can't hold, so a
  // detour through floats would show. The other name is past the signed range and comes back as a
  // negative GLint, which the cast undoes.
  for (const GLuint name : {0x1000001U, 0xFFFFFFF1U}) {
    glBindTexture(GL_TEXTURE_RECTANGLE_ARB, name);
    glBindBuffer(GL_ARRAY_BUFFER, name);
    EXPECT_EQ(static_cast<GLuint>(get_integer(GL_TEXTURE_BINDING_RECTANGLE)), name);
    EXPECT_EQ(static_cast<GLuint>(get_integer(GL_ARRAY_BUFFER_BINDING)), name);
  }
  // The names above were bound to the rectangle target, which has a binding of its own.
  EXPECT_EQ(get_integer(GL_TEXTURE_BINDING_2D), 0);
  glPixelStorei(GL_PACK_ROW_LENGTH, 0x1000001);
  EXPECT_EQ(get_integer(GL_PACK_ROW_LENGTH), 0x1000001);
  glFogf(GL_FOG_START, -2.75F);
  glFogf(GL_FOG_END, 1e30F);
  // Truncated towards zero: rounding -2.75 would give -3. The 1e30 doesn't fit and ends at the
  // largest integer.
  EXPECT_EQ(get_integer(GL_FOG_START), -2);
  EXPECT_EQ(get_integer(GL_FOG_END), 0x7FFFFFFF);
}

TEST(queries, matrices_and_coordinates_are_those_of_the_active_unit) {
  glActiveTexture(GL_TEXTURE1);
  glMatrixMode(GL_TEXTURE);
  glPushMatrix();
  glTranslatef(2, 3, 4);
  glMultiTexCoord4f(GL_TEXTURE1, 1, 2, 3, 4);
  // Matrices are stored by columns, so the translation stands in places 12 to 14; the transposed
  // form has it in places 3, 7 and 11.
  EXPECT_THAT(get_floats(GL_TEXTURE_MATRIX), ElementsAre(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 2, 3, 4, 1));
  EXPECT_THAT(get_floats(GL_TRANSPOSE_TEXTURE_MATRIX), ElementsAre(1, 0, 0, 2, 0, 1, 0, 3, 0, 0, 1, 4, 0, 0, 0, 1));
  EXPECT_THAT(get_floats(GL_CURRENT_TEXTURE_COORDS), ElementsAre(1, 2, 3, 4));
  EXPECT_THAT(get_floats(GL_CURRENT_NORMAL), ElementsAre(0, 0, 1));
  EXPECT_EQ(get_integer(GL_TEXTURE_STACK_DEPTH), 2);
}

// GLES's list may hold the S3TC formats that the layer decodes itself, and formats that GLES then refuses.
TEST(queries, the_compressed_formats_are_those_that_uploads_take_each_once) {
  // Of the four names listed here, 77 is repeated, 0x83F1 belongs on no list, and 78 is refused on
  // upload. That leaves 77, to which the layer adds the three S3TC formats it decodes.
  gles_handlers().glGetIntegerv = [](GLenum pname, GLint* value) {
    if (pname == GL_NUM_COMPRESSED_TEXTURE_FORMATS) *value = 4;
    if (pname == GL_COMPRESSED_TEXTURE_FORMATS) std::ranges::copy(std::array{77, 0x83F1, 78, 77}, value);
    if (pname == GL_TEXTURE_BINDING_2D) *value = 5;
  };
  // Static, so that the two handlers can share it without a capture. Reading the error resets it,
  // and so a refused 78 is reported once.
  static GLenum last_upload = 0;
  gles_handlers().glCompressedTexImage2D = [](GLenum, GLint, GLenum format, auto...) { last_upload = format; };
  gles_handlers().glGetError = [] { return std::exchange(last_upload, 0) == 78 ? GL_INVALID_ENUM : GL_NO_ERROR; };

  const GLint count = get_integer(GL_NUM_COMPRESSED_TEXTURE_FORMATS);
  std::vector<GLint> formats(count);
  glGetIntegerv(GL_COMPRESSED_TEXTURE_FORMATS, formats.data());
  EXPECT_THAT(formats, ElementsAre(77, 0x83F0, 0x83F2, 0x83F3));
  EXPECT_EQ(glGetError(), GL_NO_ERROR);
  // Trying out the formats needs a texture bound; afterwards the binding that GLES reported, 5,
  // has to be back.
  EXPECT_EQ(gles_calls("glBindTexture").back(), call::glBindTexture(GL_TEXTURE_2D, 5));  // as it was
}

TEST(queries, pointers_come_back_as_they_were_given) {
  const float coordinates[2]{};
  glClientActiveTexture(GL_TEXTURE1);
  glTexCoordPointer(2, GL_FLOAT, 0, coordinates);
  void* pointer = nullptr;
  glGetPointerv(GL_TEXTURE_COORD_ARRAY_POINTER, &pointer);
  EXPECT_EQ(pointer, coordinates);
  // The name of the array's switch and not of its pointer, hence refused.
  glGetPointerv(GL_VERTEX_ARRAY, &pointer);
  EXPECT_EQ(glGetError(), GL_INVALID_ENUM);
  glGetPointerv(GL_EDGE_FLAG_ARRAY_POINTER, &pointer);
  EXPECT_EQ(pointer, nullptr);
}

TEST(queries, a_refused_query_writes_nothing) {
  // floats_from drops the places that weren't written, so an empty list means the query touched
  // nothing.
  const auto expect_refused = [](const std::vector<float>& written) {
    EXPECT_THAT(written, IsEmpty());
    EXPECT_EQ(glGetError(), GL_INVALID_ENUM);
  };
  // One past the last of the eight lights. The next calls ask a light for a material's parameter,
  // both faces at once, a material for a light's parameter, and the planes just outside the range.
  expect_refused(floats_from(glGetLightfv, GL_LIGHT0 + 8, GL_AMBIENT));
  expect_refused(floats_from(glGetLightfv, GL_LIGHT0, GL_EMISSION));
  expect_refused(floats_from(glGetMaterialfv, GL_FRONT_AND_BACK, GL_AMBIENT));
  expect_refused(floats_from(glGetMaterialfv, GL_BACK, GL_POSITION));
  expect_refused(floats_from(glGetClipPlanef, GL_CLIP_PLANE0 - 1));
  expect_refused(floats_from(glGetClipPlanef, GL_CLIP_PLANE5 + 1));
  // The name is good but there is nowhere to write, which counts as another error than a bad name.
  glGetIntegerv(GL_VIEWPORT, nullptr);
  EXPECT_EQ(glGetError(), GL_INVALID_OPERATION);
}

TEST(strings, describe_the_layer) {
  EXPECT_EQ(text_of(glGetString(GL_VENDOR)), "Kavrolt");
  EXPECT_EQ(text_of(glGetString(GL_RENDERER)), "GLES_CM wrapper");
  EXPECT_EQ(text_of(glGetString(GL_VERSION)), "2.0 tarno wrapper");
  // GL 2.0 goes with version 1.10 of the shading language and 2.1 with 1.20. At 1.5 there is none
  // to report, and the text is empty.
  for (const auto& [version, text] : {std::pair{20, "1.10 via tarno"}, {21, "1.20 via tarno"}, {15, ""}}) {
    configuration.gl_version = version;
    EXPECT_EQ(text_of(glGetString(GL_SHADING_LANGUAGE_VERSION)), text);
  }
  // An unknown name gives an empty text and not null, which text_of couldn't take.
  EXPECT_EQ(text_of(glGetString(GL_FOG)), "");
  EXPECT_EQ(glGetError(), GL_INVALID_ENUM);
}

TEST(strings, the_extensions_are_the_same_whole_or_one_by_one) {
  const GLuint count = 52;
  ASSERT_EQ(get_integer(GL_NUM_EXTENSIONS), count);
  std::string joined;
  // A space follows each name, the last one too, just as in the whole string.
  for (GLuint i = 0; i < count; ++i) joined += text_of(glGetStringi(GL_EXTENSIONS, i)) + ' ';
  EXPECT_EQ(joined, text_of(glGetString(GL_EXTENSIONS)));
  EXPECT_THAT(joined, AllOf(StartsWith("GL_EXT_abgr "), EndsWith(" GL_ARB_shading_language_100 ")));
  // The indices run from 0 to 51, so 52 is the first one refused.
  EXPECT_EQ(glGetStringi(GL_EXTENSIONS, count), nullptr);
  EXPECT_EQ(glGetError(), GL_INVALID_VALUE);
  EXPECT_EQ(glGetStringi(GL_VENDOR, 0), nullptr);
  EXPECT_EQ(glGetError(), GL_INVALID_ENUM);
}

TEST(strings, options_add_extensions) {
  // The options are given through the environment of a child. The expected text is one unbroken
  // run, so it also fixes where the added names stand.
  run_in_child({"ZURUZ_VABGRA=1", "ZURUZ_NPOT=2"}, [] {
    EXPECT_THAT(text_of(glGetString(GL_EXTENSIONS)),
                HasSubstr("GL_ARB_texture_rectangle GL_ARB_vertex_array_bgra GL_APPLE_texture_2D_limited_npot "
                          "GL_ARB_texture_non_power_of_two GL_ARB_framebuffer_object "));
  });
}

TEST(hints, each_private_hint_sets_its_option_within_its_range) {
  using record = configuration_record;
  // The order matters: the targets are counted up from 0xA101 along this table, so shrink is
  // 0xA101 and avoid_16bits, the fourteenth, 0xA10E. Each option stands with the highest value it
  // takes.
  const std::pair<int record::*, int> options[] = {
      {&record::shrink, 10},      {&record::alpha_hack, 1},      {&record::recycle_fbo, 1},
      {&record::mipmap, 4},       {&record::tex_dump, 1},        {&record::copy_tex_hack_off, 1},
      {&record::no_lum_alpha, 1}, {&record::blend_hack, 1},      {&record::batch, 1},
      {&record::no_error, 1},     {&record::no_downsampling, 1}, {&record::no_vao_cache, 1},
      {&record::begin_end, 2},    {&record::avoid_16bits, 1}};
  GLenum target = 0xA101;
  for (const auto& [option, highest] : options) {
    SCOPED_TRACE(target);
    glHint(target, highest + 1);
    EXPECT_EQ(glGetError(), GL_INVALID_ENUM);
    glHint(target, highest);
    EXPECT_EQ(configuration.*option, highest);
    // Three targets, 0xA10B to 0xA10D, can be set but not asked for; the -1 is what get_integer
    // starts with, so nothing was written.
    EXPECT_EQ(get_integer(target), target >= 0xA10B && target <= 0xA10D ? -1 : highest);
    // Back to 0 before the next target. Left on, no_error would swallow the GL_INVALID_ENUM
    // expected in the following round.
    glHint(target++, 0);
  }
  EXPECT_EQ(count_calls("glHint"), 0);
}

TEST(hints, batch_mode_comes_and_goes_and_a_hint_spares_earlier_calls) {
  give_triangle();
  // Entering batch mode draws the triangle that was still pending.
  glHint(GL_BATCH_HINT_TARNO, 1);
  EXPECT_EQ(count_calls("glDrawArrays"), 1);
  clear_gles_calls();
  glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  EXPECT_THAT(gles_calls(), IsEmpty());
  // Must not change the blend call already waiting, which arrives below with the factors it was
  // given.
  glHint(GL_BLEND_HACK_HINT_TARNO, 1);
  glClear(1);
  glHint(GL_BATCH_HINT_TARNO, 0);
  // After batch mode has ended, this call has to arrive at once and behind those that were held
  // back.
  glClear(2);
  EXPECT_THAT(gles_calls(), ElementsAre(call::glBlendFunc(GL_SRC_ALPHA, GL_ONE), "glClear(1)", "glClear(2)"));
}

TEST(hints, those_of_gles1_are_kept_from_gles2) {
  // GLES 2.0 has no fog hint, so the layer keeps it and answers for it, while the mipmap hint
  // exists there and is passed on. In the child, set to GLES 1, the fog hint goes through as well.
  glHint(GL_FOG_HINT, GL_NICEST);
  glHint(GL_GENERATE_MIPMAP_HINT, GL_FASTEST);
  EXPECT_EQ(get_integer(GL_FOG_HINT), GL_NICEST);
  EXPECT_THAT(gles_calls(), ElementsAre(call::glHint(GL_GENERATE_MIPMAP_HINT, GL_FASTEST)));
  run_in_child({"ZURUZ_ES=1"}, [] {
    glHint(GL_FOG_HINT, GL_NICEST);
    EXPECT_THAT(gles_calls(), ElementsAre(call::glHint(GL_FOG_HINT, GL_NICEST)));
  });
}

}  // namespace
}  // namespace tarno
