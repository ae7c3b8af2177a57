/*
 * Sets state, pushes it, changes it and pops it, then checks what came back, for both the server
 * and the client attribute stack. Results are read through GL queries, directly from
 * current_state, or from the GLES calls that were recorded. Where a test depends on draws or on
 * batch mode, it flushes before it looks. The cases are mostly about the edges of the stacks:
 * depth and underflow, display lists, a full matrix stack, deleted buffers and allocations.
 */
#include "context_state.h"
#include "tests/core/helpers.h"
#include "tests/support/allocations.h"
#include "tests/support/recording_gles.h"

namespace tarno {
namespace {

using testing::ElementsAre;

TEST(attrib_stack, has_no_limit_but_underflows) {
  for (GLuint i = 0; i < 1000; ++i) {
    glListBase(i);
    glPushAttrib(GL_LIST_BIT);
  }
  EXPECT_EQ(glGetError(), GL_NO_ERROR);
  // The decrement in the condition makes the body see 999 down to 0 and ends the loop before the
  // unsigned counter is used wrapped. Each level must return the list base it was pushed with.
  for (GLuint i = 1000; i-- > 0;) {
    glPopAttrib();
    ASSERT_EQ(current_state->list_base, i);
  }
  glPopAttrib();
  EXPECT_EQ(glGetError(), GL_STACK_UNDERFLOW);
}

TEST(attrib_stack, a_pop_leaves_other_groups_alone) {
  glPushAttrib(GL_FOG_BIT | GL_POLYGON_BIT | GL_EVAL_BIT);
  // All of these are changed after the push and must outlast the pop. That includes GL_CULL_FACE,
  // which the pushed GL_POLYGON_BIT does not bring back here.
  glEnable(GL_LIGHTING);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_CULL_FACE);
  glPointSize(3);
  glPopAttrib();
  EXPECT_TRUE(glIsEnabled(GL_LIGHTING) && glIsEnabled(GL_TEXTURE_2D) && glIsEnabled(GL_CULL_FACE));
  EXPECT_EQ(get_integer(GL_POINT_SIZE), 3);
}

TEST(attrib_stack, sprites_keep_their_coordinates_when_another_unit_is_put_back) {
  glTexEnvi(GL_POINT_SPRITE, GL_COORD_REPLACE, GL_TRUE);
  glPushAttrib(GL_POINT_BIT);
  glActiveTexture(GL_TEXTURE1);
  glTexEnvi(GL_POINT_SPRITE, GL_COORD_REPLACE, GL_TRUE);
  glPopAttrib();
  // The pop turns replacement off again for unit 1, but unit 0 still has it on, so the key's field
  // must not be cleared along with unit 1.
  EXPECT_TRUE(current_state->fpe_key->get(key_field::coord_replace));
}

TEST(attrib_stack, a_display_list_pushes_when_it_is_called_even_an_empty_mask) {
  glNewList(1, GL_COMPILE);
  glPushAttrib(GL_FOG_BIT);
  // If the empty push were dropped, the list's own pop would take the fog entry, and fog would
  // already be off after glCallList.
  glPushAttrib(0);
  glEnable(GL_FOG);
  glPopAttrib();
  glEndList();
  EXPECT_TRUE(current_state->server_attrib_stack.empty());
  glCallList(1);
  EXPECT_TRUE(glIsEnabled(GL_FOG));
  glPopAttrib();
  EXPECT_FALSE(glIsEnabled(GL_FOG));
}

TEST(attrib_stack, lights_and_planes_stay_in_eye_space_with_a_full_matrix_stack) {
  const float place[]{0.1F, 0.2F, 0.3F, 1};
  const auto set_all = [&] {
    glRotatef(33, 1, 2, 3);
    glTranslatef(1, 2, 3);
    glLightfv(GL_LIGHT3, GL_POSITION, place);
    glLightfv(GL_LIGHT3, GL_SPOT_DIRECTION, place);
    glTexGenfv(GL_T, GL_EYE_PLANE, place);
  };
  set_all();
  const light_source light = current_state->lights[3];
  const auto plane = floats_from(glGetTexGenfv, GL_T, GL_EYE_PLANE);
  glPushAttrib(GL_LIGHTING_BIT | GL_TEXTURE_BIT);
  // The stack starts at depth 1, so capacity - 1 pushes fill it. A pop that pushed a matrix for
  // its own use would now overflow, which the error check below would catch.
  for (int depth = 1; depth < modelview_stack_capacity; ++depth) glPushMatrix();
  // Moves the modelview matrix on and overwrites the light and the plane, so the saved eye-space
  // values no longer fit the current matrix.
  set_all();
  const auto modelview = get_floats(GL_MODELVIEW_MATRIX);
  // The mask has no GL_TRANSFORM_BIT, so the pop must leave this matrix mode as it is, along with
  // the modelview matrix and its depth.
  glMatrixMode(GL_PROJECTION);
  glPopAttrib();

  EXPECT_EQ(glGetError(), GL_NO_ERROR);
  EXPECT_EQ(current_state->lights[3], light);
  EXPECT_EQ(floats_from(glGetTexGenfv, GL_T, GL_EYE_PLANE), plane);
  EXPECT_EQ(get_floats(GL_MODELVIEW_MATRIX), modelview);
  EXPECT_EQ(get_integer(GL_MODELVIEW_STACK_DEPTH), modelview_stack_capacity);
  EXPECT_EQ(get_integer(GL_MATRIX_MODE), GL_PROJECTION);
}

TEST(attrib_stack, blend_factors_go_back_the_way_they_came) {
  glBlendFuncSeparate(GL_CONSTANT_COLOR, GL_ONE, GL_CONSTANT_COLOR, GL_ONE);
  glPushAttrib(GL_COLOR_BUFFER_BIT);
  glBlendFunc(GL_ONE, GL_ZERO);
  glPopAttrib();
  const std::string given = call::glBlendFuncSeparate(GL_CONSTANT_COLOR, GL_ONE, GL_CONSTANT_COLOR, GL_ONE);
  // One call comes from the application and one from the pop, both with the same four factors.
  EXPECT_THAT(gles_calls("glBlendFuncSeparate"), ElementsAre(given, given));
}

TEST(attrib_stack, popping_the_batch_hint_switches_batch_mode) {
  for (const bool batch : {false, true}) {
    glHint(GL_BATCH_HINT_TARNO, batch);
    glPushAttrib(GL_HINT_BIT);
    glHint(GL_BATCH_HINT_TARNO, !batch);
    glPopAttrib();
    glFlush();
    EXPECT_EQ(current_state->batch_active, batch);
  }
}

TEST(attrib_stack, a_warm_push_and_pop_allocate_nothing) {
  const auto push_and_pop = [] {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
    glPopClientAttrib();
    glPopAttrib();
  };
  // The first run may allocate memory for the stacks; only the second, which can reuse it, is
  // counted.
  push_and_pop();
  EXPECT_EQ(allocations_in(push_and_pop), 0);
}

TEST(client_attrib_stack, each_group_comes_back_by_itself) {
  constexpr GLenum stored[] = {GL_PACK_ALIGNMENT,   GL_UNPACK_ALIGNMENT, GL_UNPACK_ROW_LENGTH, GL_UNPACK_SKIP_PIXELS,
                               GL_UNPACK_SKIP_ROWS, GL_PACK_ROW_LENGTH,  GL_PACK_SKIP_PIXELS,  GL_PACK_SKIP_ROWS};
  const float data[4]{};
  // Both 2 and 8 are valid alignments as well as valid lengths and skips, so one value serves all
  // the names.
  for (const GLenum pname : stored) glPixelStorei(pname, 2);
  glClientActiveTexture(GL_TEXTURE2);
  glTexCoordPointer(3, GL_SHORT, 8, data);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glEnableClientState(GL_FOG_COORD_ARRAY);
  const client_arrays before = current_state->current_vao->client;

  glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
  glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
  for (const GLenum pname : stored) glPixelStorei(pname, 8);
  glTexCoordPointer(2, GL_FLOAT, 0, data + 1);
  glDisableClientState(GL_FOG_COORD_ARRAY);
  glClientActiveTexture(GL_TEXTURE1);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);

  // Pops come in reverse order: this one returns only the arrays, so the pack alignment is still 8
  // until the next pop.
  glPopClientAttrib();
  EXPECT_EQ(current_state->current_vao->client.arrays, before.arrays);
  EXPECT_EQ(current_state->current_vao->client.arrays_on, before.arrays_on);
  EXPECT_EQ(current_state->client_active_texture, 2);
  EXPECT_EQ(get_integer(GL_PACK_ALIGNMENT), 8);
  glPopClientAttrib();
  for (const GLenum pname : stored) EXPECT_EQ(get_integer(pname), 2) << pname;
}

TEST(client_attrib_stack, a_popped_array_never_lies_in_a_deleted_buffer) {
  glBindBuffer(GL_ARRAY_BUFFER, 1);
  glBufferData(GL_ARRAY_BUFFER, 64, nullptr, GL_STATIC_DRAW);
  // With a buffer bound, 8 is an offset into it. Were it restored after the buffer is deleted, it
  // would be taken for an address, so no draw may reach GLES.
  glVertexPointer(2, GL_FLOAT, 0, reinterpret_cast<const void*>(8));
  glEnableClientState(GL_VERTEX_ARRAY);
  glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
  const GLuint buffer = 1;
  glDeleteBuffers(1, &buffer);
  glPopClientAttrib();
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glFlush();
  EXPECT_EQ(count_calls("glDrawArrays"), 0);
}

TEST(client_attrib_stack, an_underflow_leaves_batch_mode_on) {
  glHint(GL_BATCH_HINT_TARNO, 1);
  // Nothing was pushed, so the pop only raises the error and must not switch batch mode off on its
  // way out.
  glPopClientAttrib();
  EXPECT_EQ(glGetError(), GL_STACK_UNDERFLOW);
  EXPECT_TRUE(current_state->batch_active);
}

}  // namespace
}  // namespace tarno
