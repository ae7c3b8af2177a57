/*
 * Switches capabilities on and off through the public GL calls and compares three views of the
 * result: what glIsEnabled answers, what current_state holds, and which calls the recording GLES
 * received. Server capabilities either stay in the layer as flags and fpe_key bits or go on to
 * GLES; client arrays go to the current vertex array object instead. The call record is
 * cumulative, so set-up calls that must not count are cleared before the part being checked.
 */
#include "context_state.h"
#include "tests/core/helpers.h"
#include "tests/support/child_process.h"
#include "tests/support/recording_gles.h"

namespace tarno {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A row without numbers leaves key_byte at 0, and enabling that capability must then leave the
// whole key unchanged.
struct capability_case {
  GLenum cap;
  int key_byte = 0;  // with unit 2 active; 0: not in the key
  int key_bit = 0;
};

// The bytes of GL_TEXTURE_GEN_S and GL_TEXTURE_GEN_Q hold only for unit 2, which the test selects
// first. A change to the layout of fpe_key must be followed here.
constexpr capability_case emulated[] = {{GL_RESCALE_NORMAL, 73, 2},
                                        {GL_NORMALIZE, 73, 3},
                                        {GL_LIGHTING, 73, 4},
                                        {GL_COLOR_SUM, 73, 5},
                                        {GL_FOG, 73, 6},
                                        {GL_COLOR_MATERIAL, 74, 4},
                                        {GL_ALPHA_TEST, 74, 6},
                                        {GL_POINT_SPRITE, 75, 0},
                                        {GL_CLIP_PLANE5, 72, 7},
                                        {GL_LIGHT7, 45, 7},
                                        {GL_TEXTURE_GEN_S, 56, 2},
                                        {GL_TEXTURE_GEN_Q, 68, 2},
                                        {GL_LINE_STIPPLE},
                                        {GL_AUTO_NORMAL},
                                        {GL_MAP1_VERTEX_4},
                                        {GL_MAP2_COLOR_4},
                                        {GL_COLOR_LOGIC_OP},
                                        {GL_LINE_SMOOTH},
                                        {GL_POINT_SMOOTH, 76, 5},
                                        {GL_MULTISAMPLE},
                                        {GL_SAMPLE_COVERAGE},
                                        {GL_SAMPLE_ALPHA_TO_ONE},
                                        {GL_SAMPLE_ALPHA_TO_COVERAGE},
                                        {GL_FOG_COORD_ARRAY}};

TEST(capabilities, each_emulated_one_has_its_own_flag_and_key_bit_and_spares_gles) {
  glActiveTexture(GL_TEXTURE2);
  clear_gles_calls();
  // A copy by value, so the baseline stays put while the current key changes.
  const fpe_key before = *current_state->fpe_key;
  for (const auto& [cap, key_byte, key_bit] : emulated) {
    SCOPED_TRACE(cap);
    fpe_key expected = before;
    // GL_FOG, for instance, must add 1 << 6 = 64 to byte 73 and touch no other byte.
    if (key_byte != 0) expected.bytes[key_byte] |= 1 << key_bit;
    glEnable(cap);
    EXPECT_EQ(current_state->fpe_key, expected);
    // Asking about the whole table at each step exposes two capabilities that share a flag.
    for (const capability_case& other : emulated) EXPECT_EQ(glIsEnabled(other.cap), other.cap == cap);
    glDisable(cap);
    EXPECT_EQ(current_state->fpe_key, before);
  }
  EXPECT_THAT(gles_calls(), IsEmpty());
}

TEST(capabilities, gles_gets_changes_of_its_own_and_judges_what_is_unknown) {
  // GLES now claims an error whenever it is asked, so the GL_NO_ERROR expected below can't have
  // come from it.
  gles_handlers().glGetError = [] { return GLenum{GL_INVALID_ENUM}; };
  glEnable(GL_BLEND);
  // Neither this repeat nor the disabling of GL_CULL_FACE, which is off from the start, changes
  // anything, so GLES must see neither.
  glEnable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  EXPECT_EQ(glGetError(), GL_NO_ERROR);
  // One past the last light is a name the layer doesn't know. It is handed on, and the verdict of
  // GLES becomes the answer.
  glEnable(GL_LIGHT7 + 1);
  EXPECT_EQ(glGetError(), GL_INVALID_ENUM);
  EXPECT_THAT(gles_calls("glEnable"), ElementsAre(call::glEnable(GL_BLEND), call::glEnable(GL_LIGHT7 + 1)));
  EXPECT_EQ(count_calls("glDisable"), 0);
}

TEST(capabilities, gles1_gets_the_fixed_function_ones_that_it_has) {
  run_in_child({"ZURUZ_ES=1"}, [] {
    for (GLenum cap : {GL_LIGHT1, GL_COLOR_SUM, GL_TEXTURE_GEN_S, GL_TEXTURE_1D, GL_TEXTURE_2D, GL_LIGHT1})
      glEnable(cap);
    // Colour sum, texture generation and 1D textures are held back, and the second GL_LIGHT1 is
    // dropped as no change.
    EXPECT_THAT(gles_calls(), ElementsAre(call::glEnable(GL_LIGHT1), call::glEnable(GL_TEXTURE_2D)));
  });
}

TEST(capabilities, a_texture_target_belongs_to_its_unit_and_answers_with_its_bit) {
  glActiveTexture(GL_TEXTURE2);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_TEXTURE_RECTANGLE_ARB);
  // Unit 2 gives 3, one more than its index; a mask of units would have given 4.
  EXPECT_EQ(current_state->texture_units_dirty, 3);
  EXPECT_EQ(current_state->fpe_texture_units_changed, 3);
  // The answer is the target's own bit and not GL_TRUE: 2 is 1 << 1 and 8 is 1 << 3.
  EXPECT_EQ(glIsEnabled(GL_TEXTURE_2D), 2);
  EXPECT_EQ(glIsEnabled(GL_TEXTURE_RECTANGLE_ARB), 8);
  glActiveTexture(GL_TEXTURE0);
  EXPECT_EQ(glIsEnabled(GL_TEXTURE_2D), 0);
}

TEST(capabilities, the_alpha_hack_judges_each_enable_by_the_bound_texture) {
  glBindTexture(GL_TEXTURE_2D, 1);
  // GL_RGB has no alpha, which is what the hack looks for when the alpha test is enabled.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 1, 1, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
  glHint(GL_ALPHA_HACK_HINT_TARNO, 1);
  for (const int batch : {0, 1}) {
    glHint(GL_BATCH_HINT_TARNO, batch);
    glEnable(GL_ALPHA_TEST);
    glBindTexture(GL_TEXTURE_2D, 0);
    // The same call was refused just above for texture 1. With texture 0 bound it must take
    // effect, in batch mode too.
    glEnable(GL_ALPHA_TEST);
    EXPECT_TRUE(glIsEnabled(GL_ALPHA_TEST));

    glBindTexture(GL_TEXTURE_2D, 1);
    glPushAttrib(GL_ENABLE_BIT);
    // Restoring attributes isn't an enable, so the alpha test stays on although the RGB texture is
    // bound.
    glPopAttrib();
    EXPECT_TRUE(glIsEnabled(GL_ALPHA_TEST));
    // The flag is already on, yet this call turns it off. A shortcut that skips repeated enables
    // would break this.
    glEnable(GL_ALPHA_TEST);
    EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
  }
}

TEST(capabilities, client_state_is_neither_recorded_nor_a_reason_to_draw) {
  give_triangle();
  glClientActiveTexture(GL_TEXTURE1);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  EXPECT_EQ(count_calls("glDrawArrays"), 0);
  glNewList(1, GL_COMPILE);
  glEnableClientState(GL_VERTEX_ARRAY);
  // Array names given to glEnable count as client state too, so both calls act at once while the
  // list is being compiled. The list is never called, yet both bits are set.
  glEnable(GL_NORMAL_ARRAY);
  glEndList();
  EXPECT_EQ(current_state->current_vao->client.arrays_on,
            attribute_bit(attribute_vertex) | attribute_bit(attribute_normal) | attribute_bit(attribute_texcoord(1)));
}

TEST(capabilities, a_server_capability_given_as_client_state_reaches_gles) {
  glEnableClientState(GL_BLEND);
  glDisableClientState(GL_EDGE_FLAG_ARRAY);
  EXPECT_THAT(gles_calls(), ElementsAre(call::glEnable(GL_BLEND)));
  EXPECT_TRUE(glIsEnabled(GL_BLEND));
}

TEST(capabilities, some_calls_are_refused_in_a_primitive_or_a_display_list) {
  glEnable(GL_FOG);
  glBegin(GL_POINTS);
  glEnableClientState(GL_VERTEX_ARRAY);
  // Reading the error clears it, so the next one can only come from glIsEnabled, which answers
  // false here although fog is on.
  EXPECT_EQ(glGetError(), GL_INVALID_OPERATION);
  EXPECT_FALSE(glIsEnabled(GL_FOG));
  EXPECT_EQ(glGetError(), GL_INVALID_OPERATION);
  glEnd();
  EXPECT_FALSE(glIsEnabled(GL_VERTEX_ARRAY));

  glNewList(1, GL_COMPILE);
  glDisable(GL_FOG);
  glIsEnabled(GL_FOG);
  EXPECT_EQ(glGetError(), GL_INVALID_OPERATION);
  glEndList();
  // glDisable was recorded and not executed, so fog stays on until the list is called.
  EXPECT_TRUE(glIsEnabled(GL_FOG));
  glCallList(1);
  EXPECT_FALSE(glIsEnabled(GL_FOG));
}

}  // namespace
}  // namespace tarno
