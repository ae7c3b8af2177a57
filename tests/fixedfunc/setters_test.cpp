// The setters of lights, materials, fog, points, texture environments and generation, stipple and clip planes.
#include "context_state.h"
#include "tests/support/child_process.h"
#include "tests/support/named_call.h"
#include "tests/support/recording_gles.h"

namespace tarno {
namespace {

using testing::ElementsAre;

// Finite, ordinary numbers, so a refused call that is handed this pointer can be refused for its
// names alone.
constexpr vec4 some_values{0.25F, 2, 3, 1};
// One bad component is enough: the -1 must get the whole vector refused, and the valid 2 and 3
// after it must not be stored either.
constexpr vec3 negative_values{-1, 2, 3};

// Flattens its arguments, left to right, into plain floats. Whatever has begin() is walked element
// by element through a recursive call, so an array of planes unfolds down to its numbers; the rest
// is cast. Large integers that differ only beyond the 24 bits of a float's precision would compare
// as equal.
template <class... Fields>
void append(std::vector<float>& numbers, const Fields&... fields) {
  const auto append_one = [&](const auto& field) {
    if constexpr (requires { field.begin(); }) {
      for (const auto& element : field) append(numbers, element);
    } else {
      numbers.push_back(static_cast<float>(field));
    }
  };
  (append_one(fields), ...);
}

// All that the setters can change.
std::vector<float> snapshot() {
  const context_state& s = *current_state;
  std::vector<float> all;
  for (const light_source& l : s.lights) {
    append(all, l.ambient, l.diffuse, l.specular, l.position, l.spot_direction, l.spot_exponent, l.spot_cutoff,
           l.constant_attenuation, l.linear_attenuation, l.quadratic_attenuation);
  }
  for (const material& m : {s.front_material, s.back_material}) {
    append(all, m.ambient, m.diffuse, m.specular, m.emission, m.shininess, m.color_indexes, m.color_material_mode);
  }
  for (const texenv_unit& e : s.texenv) {
    append(all, e.mode, e.color, e.combine_rgb, e.combine_alpha, e.rgb_scale, e.alpha_scale, e.src_rgb, e.src_alpha,
           e.operand_rgb, e.operand_alpha, e.lod_bias);
  }
  for (const texgen_unit& g : s.texgen) append(all, g.modes, g.eye_planes, g.object_planes);
  // The bytes of fpe_key belong to the picture, so a refused call that leaves the plain fields
  // alone but alters the key is noticed too.
  append(all, s.light_model_ambient, s.light_model_two_side, s.light_model_separate_specular,
         s.light_model_local_viewer, s.fog_mode, s.fog_density, s.fog_start, s.fog_end, s.fog_index, s.fog_color,
         s.fog_coord_src, s.point_size, s.point_size_min, s.point_size_max, s.point_fade_threshold, s.point_attenuation,
         s.point_sprite_origin, s.coord_replace, s.line_stipple_factor, s.line_stipple_pattern, s.clip_planes,
         s.fpe_key->bytes);
  // A NaN that got stored makes a later comparison fail even against the same state, because NaN
  // is unequal to itself.
  return all;
}

// Tries the calls on both routes, at once and replayed from list 1, and compares the snapshot
// after both. The calls given together must share one error code.
void expect_refused(GLenum error, std::initializer_list<named_call> calls) {
  const std::vector<float> before = snapshot();
  for (const named_call& refused : calls) {
    refused.make();
    EXPECT_EQ(glGetError(), error) << refused.text;
    // GL_COMPILE records without executing, so this second refusal has to happen while recording
    // or during glCallList. Either way the state must stay as it was.
    glNewList(1, GL_COMPILE);
    refused.make();
    glEndList();
    glCallList(1);
    // Stops at the first change, since from then on the old snapshot no longer describes the state
    // and the calls that follow would be blamed for it.
    ASSERT_EQ(snapshot(), before) << refused.text;
  }
}

// Several names lie just past a valid run: GL_LIGHT0 + 8 follows the eighth light, GL_CLIP_PLANE0
// + 6 the sixth plane, and GL_TEXTURE4 the four units that can serve as a source. Others are real
// names in the wrong place, such as GL_SPHERE_MAP, which S and T take but R does not. A NaN given
// as fog mode counts as an unknown name, not as a value out of range.
TEST(setters, refuse_unknown_names_and_change_nothing) {
  expect_refused(GL_INVALID_ENUM, {CALL(glLightf(GL_LIGHT0 + 8, GL_SPOT_EXPONENT, 1)),
                                   CALL(glLightf(GL_LIGHT0 - 1, GL_SPOT_EXPONENT, 1)),
                                   CALL(glLightModelf(GL_FOG_MODE, 1)),
                                   CALL(glMaterialfv(GL_LEFT, GL_DIFFUSE, some_values.data())),
                                   CALL(glColorMaterial(GL_LEFT, GL_DIFFUSE)),
                                   CALL(glColorMaterial(GL_FRONT, GL_SHININESS)),
                                   CALL(glFogf(GL_FOG_MODE, GL_NEAREST)),
                                   CALL(glFogf(GL_FOG_MODE, NAN)),
                                   CALL(glFogf(GL_FOG_COORD_SRC, GL_EXP)),
                                   CALL(glFogf(GL_SHININESS, 1)),
                                   CALL(glTexEnvi(GL_TEXTURE_2D, GL_TEXTURE_ENV_MODE, GL_ADD)),
                                   CALL(glTexEnvi(GL_POINT_SPRITE, GL_TEXTURE_ENV_MODE, GL_ADD)),
                                   CALL(glTexEnvi(GL_TEXTURE_FILTER_CONTROL, GL_COORD_REPLACE, 1)),
                                   CALL(glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_SUBTRACT)),
                                   CALL(glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_ALPHA, GL_DOT3_RGB)),
                                   CALL(glTexEnvi(GL_TEXTURE_ENV, GL_SRC1_RGB, GL_TEXTURE4)),
                                   CALL(glTexEnvi(GL_TEXTURE_ENV, GL_SRC2_RGB + 1, GL_TEXTURE)),
                                   CALL(glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND0_ALPHA, GL_SRC_COLOR)),
                                   CALL(glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_LINEAR)),
                                   CALL(glTexGeni(GL_R, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP)),
                                   CALL(glTexGeni(GL_Q, GL_TEXTURE_GEN_MODE, GL_NORMAL_MAP)),
                                   CALL(glTexGenfv(GL_Q + 1, GL_EYE_PLANE, some_values.data())),
                                   CALL(glTexGenfv(GL_S, GL_POSITION, some_values.data())),
                                   CALL(glClipPlanef(GL_CLIP_PLANE0 + 6, some_values.data()))});
}

// These parameters hold several numbers, and the scalar form has just one to give. The name is
// what gets refused, so the error is GL_INVALID_ENUM whatever the number.
TEST(setters, scalar_forms_refuse_vector_parameters) {
  expect_refused(GL_INVALID_ENUM,
                 {CALL(glLightf(GL_LIGHT0, GL_POSITION, 1)), CALL(glLightf(GL_LIGHT0, GL_SPOT_DIRECTION, 1)),
                  CALL(glLightModelf(GL_LIGHT_MODEL_AMBIENT, 1)), CALL(glMaterialf(GL_FRONT, GL_DIFFUSE, 1)),
                  CALL(glFogf(GL_FOG_COLOR, 1)), CALL(glPointParameterf(GL_POINT_DISTANCE_ATTENUATION, 2)),
                  CALL(glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, 1))});
}

// A spot cutoff may be 0 to 90 or exactly 180, which puts both 95 and -1 outside. A point size of
// 0 is refused, while the maximum size is tried with -1. The colour control and the sprite origin
// take names, yet a wrong one is answered with GL_INVALID_VALUE here.
TEST(setters, refuse_values_out_of_range_and_change_nothing) {
  expect_refused(GL_INVALID_VALUE,
                 {CALL(glLightf(GL_LIGHT1, GL_SPOT_EXPONENT, 129)), CALL(glLightf(GL_LIGHT1, GL_SPOT_CUTOFF, 95)),
                  CALL(glLightf(GL_LIGHT1, GL_SPOT_CUTOFF, -1)), CALL(glLightf(GL_LIGHT1, GL_LINEAR_ATTENUATION, -1)),
                  CALL(glLightModelf(GL_LIGHT_MODEL_COLOR_CONTROL, 7)), CALL(glFogf(GL_FOG_DENSITY, -1)),
                  CALL(glPointSize(0)), CALL(glPointSize(NAN)), CALL(glPointParameterf(GL_POINT_SIZE_MAX, -1)),
                  CALL(glPointParameterfv(GL_POINT_DISTANCE_ATTENUATION, negative_values.data())),
                  CALL(glPointParameteri(GL_POINT_SPRITE_COORD_ORIGIN, GL_LEFT)),
                  CALL(glTexEnvf(GL_TEXTURE_ENV, GL_RGB_SCALE, 3))});
}

// Comparisons with NaN are false, so a check that asks whether the value is below 0 or above 128
// would let it through. The setters have to ask whether the value lies inside the range.
TEST(setters, refuse_nan_wherever_a_range_is_checked) {
  expect_refused(
      GL_INVALID_VALUE,
      {CALL(glLightf(GL_LIGHT1, GL_SPOT_EXPONENT, NAN)), CALL(glLightf(GL_LIGHT1, GL_SPOT_CUTOFF, NAN)),
       CALL(glLightf(GL_LIGHT1, GL_CONSTANT_ATTENUATION, NAN)), CALL(glLightf(GL_LIGHT1, GL_LINEAR_ATTENUATION, NAN)),
       CALL(glLightf(GL_LIGHT1, GL_QUADRATIC_ATTENUATION, NAN)), CALL(glFogf(GL_FOG_DENSITY, NAN)),
       CALL(glPointParameterf(GL_POINT_SIZE_MIN, NAN)), CALL(glPointParameterf(GL_POINT_SIZE_MAX, NAN)),
       CALL(glPointParameterf(GL_POINT_FADE_THRESHOLD_SIZE, NAN))});
}

TEST(setters, some_are_refused_between_begin_and_end) {
  const std::vector<float> before = snapshot();
  for (const named_call& refused :
       {CALL(glLightf(GL_LIGHT0, GL_SPOT_EXPONENT, 1)), CALL(glLightModelf(GL_LIGHT_MODEL_TWO_SIDE, 1)),
        CALL(glMaterialf(GL_FRONT, GL_SHININESS, 1)), CALL(glColorMaterial(GL_FRONT, GL_DIFFUSE)),
        CALL(glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP))}) {
    glBegin(GL_POINTS);
    refused.make();
    // Read from the field, because glGetError is itself not allowed until glEnd.
    EXPECT_EQ(current_state->error_code, GL_INVALID_OPERATION) << refused.text;
    glEnd();
  }
  glFlush();
  // Compared after the last glEnd, so a change that was merely put off until the primitive ended
  // would be found as well.
  EXPECT_EQ(snapshot(), before);
}

// The values lie on the heap, exactly as many as the parameter has, and are gone before a list is called.
template <class T = GLfloat>
std::vector<T> exactly(std::initializer_list<std::type_identity_t<T>> values) {
  // The parameter type takes no part in deduction, so the elements are GLfloat unless the call
  // names GLint. That lets a mixed list such as {1, 2.5F, 3} convert its constants to float.
  return values;
}

// Goes through three stages for each setter: recording must change nothing, replaying must change
// something, and the direct call on top must change nothing more. The values therefore have to
// differ from the state that the earlier setters leave behind.
TEST(setters, a_display_list_does_later_what_the_call_does_at_once) {
  for (const named_call& setter :
       {CALL(glLightfv(GL_LIGHT3, GL_SPOT_DIRECTION, exactly({1, 2, 3}).data())),
        CALL(glLightModelfv(GL_LIGHT_MODEL_TWO_SIDE, exactly({2}).data())),
        CALL(glMaterialfv(GL_BACK, GL_COLOR_INDEXES, exactly({1, 2.5F, 3}).data())),
        CALL(glFogfv(GL_FOG_INDEX, exactly({3}).data())), CALL(glPointSize(4)),
        CALL(glPointParameteriv(GL_POINT_DISTANCE_ATTENUATION, exactly<GLint>({1, 2, 3}).data())),
        CALL(glPointParameterfv(GL_POINT_FADE_THRESHOLD_SIZE, exactly({2}).data())),
        CALL(glTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, exactly<GLint>({255, 0, 1, 2}).data())),
        CALL(glTexEnviv(GL_POINT_SPRITE, GL_COORD_REPLACE, exactly<GLint>({1}).data())),
        CALL(glTexEnvfv(GL_TEXTURE_ENV, GL_ALPHA_SCALE, exactly({4}).data())),
        CALL(glTexGenfv(GL_T, GL_TEXTURE_GEN_MODE, exactly({GL_SPHERE_MAP}).data())), CALL(glLineStipple(3, 0x1234)),
        CALL(glClipPlanef(GL_CLIP_PLANE5, exactly({1, 2, 3, 4}).data()))}) {
    const std::vector<float> before = snapshot();
    glNewList(1, GL_COMPILE);
    setter.make();
    glEndList();
    EXPECT_EQ(snapshot(), before) << setter.text;
    glCallList(1);
    const std::vector<float> replayed = snapshot();
    // Rules out a setter that does nothing on either route, which the last comparison would
    // accept.
    EXPECT_NE(replayed, before) << setter.text;
    // Setters overwrite instead of adding up, and the matrix is the same as at the replay, so a
    // second application must land on the same state.
    setter.make();
    EXPECT_EQ(snapshot(), replayed) << setter.text;
  }
  // The 2.5F given for the second index is kept as 2: color_indexes holds whole numbers.
  EXPECT_THAT(current_state->back_material.color_indexes, ElementsAre(1, 2, 3));
}

// The model-view scales z by 2 and then moves by (2, 0, -5). A position takes the full matrix: (1,
// 0, 1, 1) becomes (1, 0, 2, 1) and then (3, 0, -3, 1). A direction is not moved, so it ends as
// (1, 0, 2).
TEST(setters, positions_directions_and_planes_are_kept_in_eye_space) {
  glTranslatef(2, 0, -5);
  glScalef(1, 1, 2);
  const vec4 given{1, 0, 1, 1};
  glLightfv(GL_LIGHT1, GL_POSITION, given.data());
  glLightfv(GL_LIGHT1, GL_SPOT_DIRECTION, given.data());
  glClipPlanef(GL_CLIP_PLANE1, given.data());
  glTexGenfv(GL_R, GL_EYE_PLANE, given.data());
  glTexGenfv(GL_R, GL_OBJECT_PLANE, given.data());

  EXPECT_THAT(current_state->lights[1].position, ElementsAre(3, 0, -3, 1));
  EXPECT_THAT(current_state->lights[1].spot_direction, ElementsAre(1, 0, 2));
  // Planes go through the inverse matrix. With x = ex - 2 and z = (ez + 5) / 2, the plane x + z +
  // 1 turns into ex + 0.5 ez + 1.5. The eye plane below gets the same numbers.
  EXPECT_THAT(current_state->clip_planes[1], ElementsAre(1, 0, 0.5, 1.5));
  vec4 plane{};
  glGetTexGenfv(GL_R, GL_EYE_PLANE, plane.data());
  EXPECT_THAT(plane, ElementsAre(1, 0, 0.5, 1.5));
  // Object planes are measured against untransformed vertices, so the matrix must leave them
  // alone.
  glGetTexGenfv(GL_R, GL_OBJECT_PLANE, plane.data());
  EXPECT_EQ(plane, given);
}

// Both ends of the range 1 to 256 are met: 256 is kept and 257 becomes 256, while 0 and -7 become
// 1.
TEST(setters, the_stipple_factor_is_clamped) {
  for (const auto& [given, kept] : {std::pair{0, 1}, {-7, 1}, {256, 256}, {257, 256}}) {
    glLineStipple(given, 0xAAAA);
    EXPECT_EQ(current_state->line_stipple_factor, kept);
  }
}

TEST(texenv, queries_answer_for_the_active_unit) {
  struct parameter {
    GLenum target, pname;
    // The kept value follows the given one unless a row names it. Two rows do: GL_DOT3_RGBA_EXT is
    // stored as GL_DOT3_RGBA, and a coordinate replacement of 5 is stored as 1.
    float initial, given, kept = given;
  };
  for (const parameter& p : {parameter{GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE, GL_COMBINE},
                             {GL_TEXTURE_ENV, GL_COMBINE_RGB, GL_MODULATE, GL_DOT3_RGBA_EXT, GL_DOT3_RGBA},
                             {GL_TEXTURE_ENV, GL_COMBINE_ALPHA, GL_MODULATE, GL_SUBTRACT},
                             {GL_TEXTURE_ENV, GL_SRC1_RGB, GL_PREVIOUS, GL_TEXTURE3},
                             {GL_TEXTURE_ENV, GL_SRC2_ALPHA, GL_CONSTANT, GL_PRIMARY_COLOR},
                             {GL_TEXTURE_ENV, GL_OPERAND2_RGB, GL_SRC_ALPHA, GL_SRC_COLOR},
                             {GL_TEXTURE_ENV, GL_OPERAND0_ALPHA, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA},
                             {GL_TEXTURE_ENV, GL_RGB_SCALE, 1, 2},
                             {GL_TEXTURE_ENV, GL_ALPHA_SCALE, 1, 4},
                             {GL_TEXTURE_FILTER_CONTROL, GL_TEXTURE_LOD_BIAS, 0, -1.5F},
                             {GL_POINT_SPRITE, GL_COORD_REPLACE, 0, 5, 1}}) {
    float as_float = 0;
    GLint as_integer = 0;
    // Changes go to unit 1 alone. Unit 0 is asked afterwards and must still give the initial
    // value, which would fail if the units shared their state.
    glActiveTexture(GL_TEXTURE1);
    glTexEnvf(p.target, p.pname, p.given);
    glGetTexEnvfv(p.target, p.pname, &as_float);
    glGetTexEnviv(p.target, p.pname, &as_integer);
    EXPECT_EQ(as_float, p.kept) << p.pname;
    // The cast drops the fraction, so a bias of -1.5 must be answered with -1 by the integer
    // query.
    EXPECT_EQ(as_integer, static_cast<GLint>(p.kept)) << p.pname;
    glActiveTexture(GL_TEXTURE0);
    glGetTexEnvfv(p.target, p.pname, &as_float);
    EXPECT_EQ(as_float, p.initial) << p.pname;
  }

  std::array<GLint, 4> color{255, 0, -1, 7};
  // GL maps integer colours so that the largest integer becomes 1. A 7 thus turns into a tiny
  // fraction, and it must still come back as 7.
  glTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, color.data());
  color = {};
  glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, color.data());
  glGetTexEnviv(GL_POINT_SPRITE, GL_TEXTURE_ENV_COLOR, color.data());
  EXPECT_EQ(glGetError(), GL_INVALID_ENUM);
  // Covers both queries: the first had to fill the cleared array, and the second, refused for its
  // target, must not have written to it.
  EXPECT_THAT(color, ElementsAre(255, 0, -1, 7));
}

TEST(texenv, the_unit_that_changed_last_decides_coordinate_replacement) {
  const auto replaced_after = [](GLenum unit, GLint value) {
    glActiveTexture(unit);
    glTexEnvi(GL_POINT_SPRITE, GL_COORD_REPLACE, value);
    return current_state->fpe_key->get(key_field::coord_replace);
  };
  EXPECT_TRUE(replaced_after(GL_TEXTURE0, GL_TRUE));
  // Unit 1 is already off, so this call changes nothing and the key keeps what unit 0 set.
  EXPECT_TRUE(replaced_after(GL_TEXTURE1, GL_FALSE));
  EXPECT_TRUE(replaced_after(GL_TEXTURE1, GL_TRUE));
  // Unit 0 is still on, yet the key follows unit 1, which changed last.
  EXPECT_FALSE(replaced_after(GL_TEXTURE1, GL_FALSE));
}

// This backend has no GLES 1.1 functions, so a call that is handed on shows as a warning.
TEST(setters, on_gles1_hand_on_only_changes_that_it_knows) {
  const process_result child = run_in_child({"ZURUZ_ES=1"}, [] {
    // Nothing may be printed here. The cutoff of 180, the minimum size of 0 and GL_MODELVIEW are
    // initial values, so setting them changes nothing. GLES 1.1 has no local viewer, no material
    // for the back alone and no fog coordinate source. The texture environment and generation must
    // stay silent at this point too.
    EXPECT_EQ(printed_by([] {
                glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, 180);
                glLightModelf(GL_LIGHT_MODEL_LOCAL_VIEWER, 1);
                glMaterialfv(GL_BACK, GL_DIFFUSE, some_values.data());
                glFogf(GL_FOG_COORD_SRC, GL_FOG_COORD);
                glPointParameterf(GL_POINT_SIZE_MIN, 0);
                glMatrixMode(GL_MODELVIEW);
                glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_ADD);
                glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
              }),
              "");
    // The second round brings new numbers, yet the counts below allow one warning per function.
    for (int twice = 1; twice <= 2; ++twice) {
      const auto value = static_cast<float>(twice);
      glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, value);
      glLightModelf(GL_LIGHT_MODEL_TWO_SIDE, value);
      glMaterialfv(GL_FRONT, GL_SHININESS, &value);
      glFogf(GL_FOG_START, value);
      glPointParameterf(GL_POINT_SIZE_MIN, value);
      glPointSize(value);
      glLoadIdentity();
      glTranslatef(value, 0, 0);
    }
    glMatrixMode(GL_TEXTURE);
    glLoadMatrixf(identity_matrix.data());  // stays on the CPU
  });
  // Scalar calls arrive under their vector names, as glLightf does under glLightfv. The
  // glTranslatef above arrives as glLoadMatrixf, which carries the whole matrix.
  for (const std::string name : {"glLightfv", "glLightModelf", "glMaterialfv", "glFogfv", "glPointParameterfv",
                                 "glPointSize", "glLoadIdentity", "glLoadMatrixf", "glMatrixMode"}) {
    EXPECT_EQ(count_occurrences(child.out, "ZURUZ: warning, gles_" + name + " is NULL\n"), 1) << name;
  }
}

TEST(setters, on_gles1_hand_on_the_texture_matrix_when_told_not_to_apply_it) {
  run_in_child({"ZURUZ_ES=1", "ZURUZ_NOTEXMAT=1"}, [] {
    glMatrixMode(GL_TEXTURE);
    // The matrix mode is set outside the captured part, so its own warning does not mix with the
    // one expected here.
    EXPECT_EQ(printed_by([] { glScalef(2, 2, 1); }), "ZURUZ: warning, gles_glLoadMatrixf is NULL\n");
  });
}

}  // namespace
}  // namespace tarno
