/*
 * Drives the GL matrix calls and looks at what they leave behind: the current matrix, the error,
 * the matrices derived from it, the bits in the pipeline's key and the contents of display lists.
 * Errors are read with glGetError, which also clears them, so where a test reads one matters. The
 * last test sends the same calls along seven paths, which must all give the same matrix.
 */
#include "fixedfunc/matrix_stack.h"

#include <limits>

#include "tests/support/recording_gles.h"

namespace tarno {
namespace {

using testing::ElementsAre;

// Element 12 is the x translation of whichever stack glMatrixMode has selected.
float shift_x() { return current_matrix()[12]; }

TEST(matrix_stack, each_stack_holds_its_depth_and_refuses_to_go_beyond) {
  for (const auto& [mode, capacity] : {std::pair{GL_MODELVIEW, 64}, {GL_PROJECTION, 16}, {GL_TEXTURE, 16}}) {
    glMatrixMode(mode);
    // The matrix at the bottom counts towards the capacity, so a modelview stack of 64 takes 63
    // pushes. Each level is shifted by one more than the level below, which makes shift_x() tell
    // the depth: 63 at the top and 0 at the bottom.
    for (int depth = 1; depth < capacity; ++depth) {
      glPushMatrix();
      ASSERT_EQ(glGetError(), GL_NO_ERROR);
      glTranslatef(1, 0, 0);
    }
    glPushMatrix();
    EXPECT_EQ(glGetError(), GL_STACK_OVERFLOW);
    // Starting at capacity - 1 also shows that the refused push changed neither the top matrix nor
    // the depth.
    for (int depth = capacity - 1; depth > 0; --depth) {
      ASSERT_EQ(shift_x(), depth);
      glPopMatrix();
    }
    glPopMatrix();
    EXPECT_EQ(glGetError(), GL_STACK_UNDERFLOW);
    EXPECT_EQ(current_matrix(), identity_matrix);
  }
}

TEST(matrix_stack, refused_calls_leave_the_matrix_and_the_mode_alone) {
  using planes = std::array<float, 6>;
  const auto expect_refused = [](auto call, const planes& p) {
    call(p[0], p[1], p[2], p[3], p[4], p[5]);
    EXPECT_EQ(glGetError(), GL_INVALID_VALUE) << testing::PrintToString(p);
  };
  // Left equals right, then bottom equals top, then near equals far: each would divide by zero in
  // both projections.
  for (const planes& flat : {planes{1, 1, 0, 1, 1, 2}, {0, 1, 1, 1, 1, 2}, {0, 1, 0, 1, 2, 2}}) {
    expect_refused(glOrthof, flat);
    expect_refused(glFrustumf, flat);
  }
  // Only a frustum needs near and far to be positive; glOrthof has no such rule, so it isn't tried
  // with these.
  for (const planes& behind : {planes{0, 1, 0, 1, 0, 2}, {0, 1, 0, 1, 1, -2}}) expect_refused(glFrustumf, behind);
  glMatrixMode(GL_COLOR);
  EXPECT_EQ(glGetError(), GL_INVALID_ENUM);
  EXPECT_EQ(current_state->matrix_mode, GL_MODELVIEW);
  EXPECT_EQ(current_matrix(), identity_matrix);
}

TEST(matrix_stack, only_the_transposing_forms_touch_an_earlier_error) {
  // A fresh stack holds one matrix, so this pop underflows and leaves an error waiting. The next
  // two calls succeed without clearing it, while glMultTransposeMatrixf below does clear the one
  // from the second pop.
  glPopMatrix();
  glLoadIdentity();
  glRotatef(10, 1, 0, 0);
  EXPECT_EQ(glGetError(), GL_STACK_UNDERFLOW);
  glPopMatrix();
  glMultTransposeMatrixf(identity_matrix.data());
  EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

TEST(matrix_stack, derived_matrices_follow_every_change) {
  const auto scales = [] {
    // For a uniform scaling, element 0 is the factor itself in the modelview-projection matrix and
    // its reciprocal in the other two.
    return vec3{current_mvp_matrix()[0], current_inverse_modelview()[0], current_normal_matrix()[0]};
  };
  glPushMatrix();
  glScalef(2, 2, 2);
  EXPECT_THAT(scales(), ElementsAre(2, 0.5, 0.5));
  glMatrixMode(GL_PROJECTION);
  glScalef(3, 3, 3);
  // The projection enters only the first value, 3 * 2 = 6. Reading all three after each change
  // would expose a result kept from before it.
  EXPECT_THAT(scales(), ElementsAre(6, 0.5, 0.5));
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  // A pop changes the matrix just as a multiplication does: with the modelview back at the
  // identity, only the projection's 3 remains.
  EXPECT_THAT(scales(), ElementsAre(3, 1, 1));
}

TEST(matrix_stack, the_key_knows_which_units_have_a_texture_matrix) {
  const auto units = [] { return current_state->fpe_key->get_all(key_field::texture_matrix_on); };
  glActiveTexture(GL_TEXTURE2);
  glMatrixMode(GL_TEXTURE);
  glTranslatef(1, 0, 0);
  glPushMatrix();
  // There is one bit for each unit, so unit 2 alone gives 0b100.
  EXPECT_EQ(units(), 0b100);
  glTranslatef(-1, 0, 0);
  // The bit follows the matrix's value, not whether it was ever changed: moving back by 1 restores
  // the identity and clears it. The pop then brings back the shifted matrix, and the bit with it.
  EXPECT_EQ(units(), 0);
  glPopMatrix();
  EXPECT_EQ(units(), 0b100);
}

TEST(matrix_stack, a_display_list_holds_a_run_of_calls_as_one_matrix) {
  glNewList(1, GL_COMPILE);
  glLoadIdentity();
  glTranslatef(1, 0, 0);
  glScalef(2, 2, 2);
  glTranslatef(1, 0, 0);
  glEndList();
  // No second entry follows the first, so the four calls were merged into one.
  EXPECT_EQ(current_state->display_list_map.at(1)->next, nullptr);

  glTranslatef(10, 0, 0);
  glCallList(1);
  // The list begins with glLoadIdentity, so the shift by 10 is lost and x is 1 + 2 * 1 = 3.
  EXPECT_EQ(shift_x(), 3);
}

// A translation changes only the last column and a scaling only the first three, also when they are recorded: the
// general product would turn the infinity of the first column into NaN in the others.
TEST(matrix_stack, translating_and_scaling_leave_an_infinity_elsewhere_alone_in_every_recording_mode) {
  static constexpr float inf = std::numeric_limits<float>::infinity();
  static constexpr mat4 endless{inf, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  struct product {
    const char* name;
    void (*apply)();
    mat4 expected;
  };
  // Both translations move along x, since a zero there would multiply the infinity into a NaN in
  // the last column itself. Together they move by (1, 2, 3); the scalings combine to (2, 3, 4).
  const product products[] = {
      {"translated",
       [] {
         glTranslatef(0.5F, 2, 3);
         glTranslatef(0.5F, 0, 0);
       },
       {inf, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, inf, 2, 3, 1}},
      {"scaled",
       [] {
         glScalef(4, 3, 4);
         glScalef(0.5F, 1, 1);
       },
       {inf, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 0, 0, 0, 1}},
  };
  using recording = std::pair<const char*, void (*)(void (*)())>;
  // Each entry loads the matrix with the infinity and applies the same calls, but differs in what
  // is pending, batched or compiled at that moment.
  const recording recordings[] = {
      {"at once",
       [](void (*apply)()) {
         glLoadMatrixf(endless.data());
         apply();
       }},
      {"after a pending block",
       [](void (*apply)()) {
         glBegin(GL_POINTS);
         glVertex2f(0, 0);
         glEnd();
         glLoadMatrixf(endless.data());
         apply();
       }},
      {"in batch mode",
       [](void (*apply)()) {
         glHint(GL_BATCH_HINT_TARNO, GL_TRUE);
         glLoadMatrixf(endless.data());
         apply();
         glHint(GL_BATCH_HINT_TARNO, GL_FALSE);
       }},
      {"on a matrix loaded before batch mode",
       [](void (*apply)()) {
         glLoadMatrixf(endless.data());
         glHint(GL_BATCH_HINT_TARNO, GL_TRUE);
         apply();
         glHint(GL_BATCH_HINT_TARNO, GL_FALSE);
       }},
      {"from a list",
       [](void (*apply)()) {
         glNewList(1, GL_COMPILE);
         glLoadMatrixf(endless.data());
         apply();
         glEndList();
         glCallList(1);
       }},
      {"compiled and executed",
       [](void (*apply)()) {
         glNewList(2, GL_COMPILE_AND_EXECUTE);
         glLoadMatrixf(endless.data());
         apply();
         glEndList();
       }},
      {"by a list on a matrix loaded before it",
       [](void (*apply)()) {
         // The list is compiled without the matrix, so its combined steps meet the infinity only
         // when it is called.
         glNewList(3, GL_COMPILE);
         apply();
         glEndList();
         glLoadMatrixf(endless.data());
         glCallList(3);
       }},
  };
  for (const auto& [mode, query] : {std::pair{GL_MODELVIEW, GL_MODELVIEW_MATRIX},
                                    {GL_PROJECTION, GL_PROJECTION_MATRIX},
                                    {GL_TEXTURE, GL_TEXTURE_MATRIX}}) {
    glMatrixMode(mode);
    for (const product& applied : products) {
      for (const auto& [name, record] : recordings) {
        // Clears what the previous round left in this stack, so that a path which drops its load
        // can't pass on an old matrix.
        glLoadIdentity();
        record(applied.apply);
        mat4 answer{};
        glGetFloatv(query, answer.data());
        EXPECT_THAT(answer, testing::Pointwise(testing::NanSensitiveFloatEq(), applied.expected))
            << applied.name << " " << name << ", matrix mode " << mode;
      }
    }
  }
}

}  // namespace
}  // namespace tarno
