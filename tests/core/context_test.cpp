/*
 * Creates, switches and compares context_state records, then checks the scratch buffer and
 * gl_enum_name. A null record passed to context_state_make_current means the default one, and
 * creating a record doesn't make it current.
 */
#include <memory>

#include "context_state.h"
#include "core/enum_names.h"
#include "tests/core/helpers.h"
#include "tests/support/recording_gles.h"

namespace tarno {
namespace {

using testing::IsEmpty;

TEST(context, the_first_record_is_made_without_asking_gles) {
  current_state = nullptr;
  // Both pointers are cleared, so neither is left on the deleted record.
  delete std::exchange(default_state, nullptr);
  clear_gles_calls();
  context_state_init_default();
  EXPECT_THAT(gles_calls(), IsEmpty());
  EXPECT_EQ(current_state, default_state);
  EXPECT_EQ(current_state->viewport_width, 0);
}

TEST(context, a_later_record_starts_fresh_and_takes_its_size_from_gles) {
  glEnable(GL_FOG);
  glViewport(1, 2, 100, 50);
  hardware_caps.npot = npot_none;
  const std::unique_ptr<context_state> second(context_state_create(nullptr, true));
  EXPECT_EQ(current_state, default_state);
  EXPECT_FALSE(second->enable_flags.fog);
  EXPECT_TRUE(second->shader_passthrough);
  EXPECT_EQ(second->viewport_y, 2);
  EXPECT_EQ(second->main_fb_width, 100);
  // Without support for other sizes, the height of 50 is rounded up to the next power of two, 64.
  EXPECT_EQ(second->main_fb_pot_height, 64);

  // An existing record comes back as it is, with its count raised to 1, so `second` remains the
  // sole owner.
  EXPECT_EQ(context_state_create(second.get(), false), second.get());
  EXPECT_EQ(second->reference_count, 1);
}

TEST(context, switching_draws_what_waits_and_carries_batch_mode_over) {
  const std::unique_ptr<context_state> second(context_state_create(nullptr, false));
  glHint(GL_BATCH_HINT_TARNO, 1);
  give_triangle();
  // The default record is already current, so nothing is drawn yet.
  context_state_make_current(nullptr);
  EXPECT_EQ(count_calls("glDrawArrays"), 0);

  context_state_make_current(second.get());
  EXPECT_EQ(count_calls("glDrawArrays"), 1);
  EXPECT_TRUE(second->batch_active);
  glEnable(GL_FOG);
  context_state_make_current(nullptr);
  EXPECT_TRUE(second->enable_flags.fog);
  EXPECT_FALSE(glIsEnabled(GL_FOG));
}

TEST(context, the_scratch_buffer_only_grows) {
  const std::byte* buffer = scratch_reserve(100);
  EXPECT_EQ(scratch_reserve(10), buffer);
  scratch_reserve(5000);
  // The buffer may move when it grows, so only its size is checked.
  EXPECT_GE(current_state->scratch.size(), 5000U);
}

TEST(enum_names, a_value_has_its_name_or_at_least_four_hexadecimal_digits) {
  // Several GL names have the value 0; GL_POINTS is the one chosen.
  EXPECT_STREQ(gl_enum_name(0), "GL_POINTS");
  EXPECT_STREQ(gl_enum_name(GL_TEXTURE_2D), "GL_TEXTURE_2D");
  EXPECT_STREQ(gl_enum_name(GL_MAX_FRAGMENT_UNIFORM_VECTORS), "GL_MAX_FRAGMENT_UNIFORM_VECTORS");
  EXPECT_STREQ(gl_enum_name(0x8B9B), "0x8B9B");
  EXPECT_STREQ(gl_enum_name(0xAB), "0x00AB");
  EXPECT_STREQ(gl_enum_name(0xFFFFFFFF), "0xFFFFFFFF");
}

}  // namespace
}  // namespace tarno
