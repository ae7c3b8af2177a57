// Every attribute group: all that it saves is changed and popped, and state and picture must be as before.
#include <map>

#include "context_state.h"
#include "core/restore.h"
#include "tests/core/helpers.h"
#include "tests/support/driver.h"

namespace tarno {
namespace {

// Each group has two settings, which differ in all that it saves. With the first of each, the scene is in view.
struct group_case {
  // Doubles as the last part of the generated test's name, so it must be unique in the table and
  // hold only letters, digits and underscores.
  const char* name;
  GLbitfield bit;
  // Capabilities that apply() turns on for the first setting and off for the second.
  std::vector<GLenum> enables;
  // Names that take_snapshot() reads back with get_floats(). State that needs another query is
  // read there by hand.
  std::vector<GLenum> values;
  // Sets what the enables do not cover. The two settings must differ in something the snapshot
  // reads, or check_group() fails at its EXPECT_NE.
  void (*set)(bool second);
};

// Blue and alpha differ between the settings whatever the shade is, so two colors of one shade are
// never equal. Shade 0.375 gives {0.375, 0.25, 0, 0.5} for the second setting and {0.75, 0.375,
// 0.5, 1} for the first.
vec4 color(bool second, float shade) { return second ? vec4{shade, 0.25F, 0, 0.5F} : vec4{0.75F, shade, 0.5F, 1}; }

template <class Visit>
void for_each_unit(Visit visit) {
  // The active unit is itself saved state and part of the snapshot, so it has to be put back after
  // the visits. Otherwise taking a snapshot would change what the next one reads.
  const GLint active = get_integer(GL_ACTIVE_TEXTURE);
  for (int unit = 0; unit < 4; ++unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    visit(unit);
  }
  glActiveTexture(active);
}

constexpr GLenum texgen_enables[] = {GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T, GL_TEXTURE_GEN_R, GL_TEXTURE_GEN_Q};

void set_current(bool second) {
  glColor4fv(color(second, 0.375F).data());
  glNormal3f(0, second ? 1 : 0.5F, 1);
  // The shades 0, 0.25, 0.5 and 0.75 give each unit its own coordinates, so a pop that mixed up
  // the units would show.
  for (int unit = 0; unit < 4; ++unit) glMultiTexCoord4fv(GL_TEXTURE0 + unit, color(second, unit / 4.0F).data());
}

void set_point(bool second) {
  glPointSize(second ? 3 : 9);
  for_each_unit([&](int) { glTexEnvi(GL_POINT_SPRITE, GL_COORD_REPLACE, second); });
}

void set_pixel_mode(bool second) {
  for (GLenum scale : {GL_RED_SCALE, GL_GREEN_SCALE, GL_BLUE_SCALE, GL_ALPHA_SCALE}) {
    // The four scale names are not evenly spaced, but each bias name is its scale name plus one.
    // Green lies 4 above red, so its first setting is scale 0.9 - 4/64 = 0.8375 and bias 0.1 +
    // 4/64 = 0.1625.
    glPixelTransferf(scale, (second ? 0.5F : 0.9F) - (scale - GL_RED_SCALE) / 64.0F);
    glPixelTransferf(scale + 1, (second ? 0.3F : 0.1F) + (scale - GL_RED_SCALE) / 64.0F);
  }
  glPixelZoom(second ? 2 : 8, second ? 3 : 9);
}

void set_lighting(bool second) {
  const float number = second ? 20 : 2;
  glShadeModel(second ? GL_FLAT : GL_SMOOTH);
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, color(second, 0.125F).data());
  glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, second);
  for (const GLenum light : {GL_LIGHT0, GL_LIGHT7}) {
    // Relies on consecutive names: ambient, diffuse, specular, position and spot direction get the
    // shades 0, 0.125, 0.25, 0.375 and 0.5.
    for (GLenum pname = GL_AMBIENT; pname <= GL_SPOT_DIRECTION; ++pname) {
      glLightfv(light, pname, color(second, (pname - GL_AMBIENT) / 8.0F).data());
    }
    // Exponent, cutoff and the three attenuations get 2 to 6 in the first setting and 20 to 24 in
    // the second, all within the ranges that GL accepts.
    for (GLenum pname = GL_SPOT_EXPONENT; pname <= GL_QUADRATIC_ATTENUATION; ++pname) {
      glLightf(light, pname, number + (pname - GL_SPOT_EXPONENT));
    }
  }
  float shade = 0;
  for (const GLenum face : {GL_FRONT, GL_BACK}) {
    for (GLenum pname : {GL_AMBIENT, GL_DIFFUSE, GL_SPECULAR, GL_EMISSION, GL_SHININESS}) {
      // The shade grows before each call, from 0.0625 up to 0.625 for the shininess of the back.
      // Shininess takes only the first component, which is 0.75 in the first setting and the shade
      // in the second.
      glMaterialfv(face, pname, color(second, shade += 0.0625F).data());
    }
  }
}

// The first setting fogs the rectangle only in part: at eye distance 0 the linear factor is (2 -
// 0) / (2 - -1) = 2/3, so both the fog color and the scene's own color count in the picture.
void set_fog(bool second) {
  glFogfv(GL_FOG_COLOR, color(second, 1).data());
  glFogf(GL_FOG_DENSITY, second ? 2 : 0.5F);
  glFogf(GL_FOG_START, second ? -3 : -1);
  glFogf(GL_FOG_END, second ? 3 : 2);
  glFogi(GL_FOG_MODE, second ? GL_EXP2 : GL_LINEAR);
}

// In the first setting the scene passes: z 0 lands at depth 0.4375 in the first range of
// set_viewport(), below the cleared 0.875. GL_NEVER lets nothing through.
void set_depth_buffer(bool second) {
  glDepthFunc(second ? GL_NEVER : GL_LEQUAL);
  glClearDepth(second ? 0.25 : 0.875);
  glDepthMask(!second);
}

void set_stencil_buffer(bool second) {
  glStencilFunc(second ? GL_NEVER : GL_GEQUAL, second ? 1 : 2, second ? 3 : 7);
  second ? glStencilOp(GL_INCR, GL_DECR, GL_INVERT) : glStencilOp(GL_DECR, GL_ZERO, GL_REPLACE);
  // glStencilFunc and glStencilOp set both faces, so the back's own values must follow them. In
  // the second setting both faces stay alike.
  if (!second) glStencilFuncSeparate(GL_BACK, GL_EQUAL, 5, 15);
  if (!second) glStencilOpSeparate(GL_BACK, GL_ZERO, GL_INCR, GL_DECR);
  glClearStencil(second ? 9 : 1);
}

void set_viewport(bool second) {
  second ? glViewport(20, 30, 40, 50) : glViewport(1, 2, 120, 110);
  glDepthRange(second ? 0.5 : 0.125, second ? 1 : 0.75);
}

void set_unit_enables(bool second) {
  for_each_unit([&](int unit) {
    // In the first setting only GL_TEXTURE_2D of unit 0 is on; in the second everything but that
    // is on. Each capability thus flips, while the first picture is textured from one unit.
    for (const GLenum cap : slot_targets) set_enabled(cap, second != (unit == 0 && cap == GL_TEXTURE_2D));
    for (const GLenum cap : texgen_enables) set_enabled(cap, second);
  });
}

void set_color_buffer(bool second) {
  glAlphaFunc(second ? GL_LESS : GL_GREATER, second ? 0.25F : 0.125F);
  second ? glBlendFunc(GL_ZERO, GL_DST_COLOR) : glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ONE, GL_SRC_ALPHA);
  glLogicOp(second ? GL_XOR : GL_OR);
  glClearColor(second, 0.25F, 0.125F, 1);
  // glClear obeys this mask too: under the second setting draw_scene() clears only green and
  // alpha.
  glColorMask(!second, GL_TRUE, !second, GL_TRUE);
}

// GL_BATCH_HINT_TARNO is left out, because the test itself sets it around the checks.
void set_hints(bool second) {
  for (GLenum target : {GL_PERSPECTIVE_CORRECTION_HINT, GL_LINE_SMOOTH_HINT, GL_FOG_HINT, GL_GENERATE_MIPMAP_HINT}) {
    glHint(target, second ? GL_FASTEST : GL_NICEST);
  }
  glHint(GL_SHRINK_HINT_TARNO, second ? 7 : 2);
  glHint(GL_RECYCLE_FBO_HINT_TARNO, second);
}

void set_texenv(bool second) {
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, second ? GL_REPLACE : GL_COMBINE);
  glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, color(second, 1).data());
  glTexEnvf(GL_TEXTURE_FILTER_CONTROL, GL_TEXTURE_LOD_BIAS, second ? 1 : 0.5F);
  for (GLenum pname : {GL_COMBINE_RGB, GL_COMBINE_ALPHA})
    glTexEnvi(GL_TEXTURE_ENV, pname, second ? GL_ADD : GL_MODULATE);
  for (GLenum pname : {GL_RGB_SCALE, GL_ALPHA_SCALE}) glTexEnvf(GL_TEXTURE_ENV, pname, second ? 4 : 1);
  for (int n = 0; n < 3; ++n) {
    // Operand 0 is the texture and the others the previous color, so the first setting's
    // GL_COMBINE with GL_MODULATE multiplies the two. The names for operands 0 to 2 are
    // consecutive, hence the + n.
    const GLint source = n == 0 ? GL_TEXTURE : GL_PREVIOUS;
    glTexEnvi(GL_TEXTURE_ENV, GL_SRC0_RGB + n, second ? GL_CONSTANT : source);
    glTexEnvi(GL_TEXTURE_ENV, GL_SRC0_ALPHA + n, second ? GL_PRIMARY_COLOR : source);
    glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND0_RGB + n, second ? GL_ONE_MINUS_SRC_COLOR : GL_SRC_COLOR);
    glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND0_ALPHA + n, second ? GL_ONE_MINUS_SRC_ALPHA : GL_SRC_ALPHA);
  }
}

void set_textures(bool second) {
  for_each_unit([&](int) {
    // The first setting binds name 0, whose 2D image the test uploads; the second binds a
    // different name in each slot, from 10 on.
    for (int slot = 0; slot < texture_slot_count; ++slot) glBindTexture(slot_targets[slot], second ? 10 + slot : 0);
    set_texenv(second);
    for (const GLenum cap : texgen_enables) set_enabled(cap, second);
    for (GLenum coord = GL_S; coord <= GL_Q; ++coord) {
      glTexGeni(coord, GL_TEXTURE_GEN_MODE, second ? GL_OBJECT_LINEAR : GL_EYE_LINEAR);
      glTexGenfv(coord, GL_EYE_PLANE, color(second, 2).data());
      glTexGenfv(coord, GL_OBJECT_PLANE, color(second, 3).data());
    }
  });
  // Unit 1 stays active once the first setting is applied, so per-unit state set later must select
  // its unit, as for_each_unit() does.
  glActiveTexture(second ? GL_TEXTURE3 : GL_TEXTURE1);
}

// Each row becomes one test case, and its names also enter every snapshot, so a new row is watched
// while the other groups are checked. A capability may stand in several rows, such as GL_FOG; when
// all rows are applied in turn, the last one decides.
const group_case groups[] = {
    {"current", GL_CURRENT_BIT, {}, {GL_CURRENT_COLOR, GL_CURRENT_NORMAL}, set_current},
    {"point", GL_POINT_BIT, {GL_POINT_SMOOTH, GL_POINT_SPRITE}, {GL_POINT_SIZE}, set_point},
    {"line", GL_LINE_BIT, {GL_LINE_SMOOTH}, {GL_LINE_WIDTH}, [](bool second) { glLineWidth(second ? 2 : 5); }},
    {"pixel_mode",
     GL_PIXEL_MODE_BIT,
     {},
     {GL_RED_BIAS, GL_RED_SCALE, GL_GREEN_BIAS, GL_GREEN_SCALE, GL_BLUE_BIAS, GL_BLUE_SCALE, GL_ALPHA_BIAS,
      GL_ALPHA_SCALE, GL_ZOOM_X, GL_ZOOM_Y},
     set_pixel_mode},
    {"lighting",
     GL_LIGHTING_BIT,
     {GL_LIGHTING, GL_LIGHT0, GL_LIGHT7},
     {GL_LIGHT_MODEL_AMBIENT, GL_LIGHT_MODEL_TWO_SIDE, GL_SHADE_MODEL},
     set_lighting},
    {"fog", GL_FOG_BIT, {GL_FOG}, {GL_FOG_COLOR, GL_FOG_DENSITY, GL_FOG_START, GL_FOG_END, GL_FOG_MODE}, set_fog},
    {"depth_buffer",
     GL_DEPTH_BUFFER_BIT,
     {GL_DEPTH_TEST},
     {GL_DEPTH_FUNC, GL_DEPTH_CLEAR_VALUE, GL_DEPTH_WRITEMASK},
     set_depth_buffer},
    {"stencil_buffer",
     GL_STENCIL_BUFFER_BIT,
     {GL_STENCIL_TEST},
     {GL_STENCIL_FUNC, GL_STENCIL_REF, GL_STENCIL_VALUE_MASK, GL_STENCIL_FAIL, GL_STENCIL_PASS_DEPTH_FAIL,
      GL_STENCIL_PASS_DEPTH_PASS, GL_STENCIL_CLEAR_VALUE, GL_STENCIL_BACK_FUNC, GL_STENCIL_BACK_REF,
      GL_STENCIL_BACK_VALUE_MASK, GL_STENCIL_BACK_FAIL, GL_STENCIL_BACK_PASS_DEPTH_FAIL,
      GL_STENCIL_BACK_PASS_DEPTH_PASS},
     set_stencil_buffer},
    {"viewport", GL_VIEWPORT_BIT, {}, {GL_VIEWPORT, GL_DEPTH_RANGE}, set_viewport},
    {"transform",
     GL_TRANSFORM_BIT,
     {GL_CLIP_PLANE0, GL_CLIP_PLANE5, GL_RESCALE_NORMAL, GL_NORMALIZE},
     {GL_MATRIX_MODE},
     [](bool second) { glMatrixMode(second ? GL_TEXTURE : GL_PROJECTION); }},
    {"enable",
     GL_ENABLE_BIT,
     {GL_ALPHA_TEST,
      GL_AUTO_NORMAL,
      GL_BLEND,
      GL_CLIP_PLANE0,
      GL_CLIP_PLANE5,
      GL_COLOR_MATERIAL,
      GL_CULL_FACE,
      GL_DEPTH_TEST,
      GL_DITHER,
      GL_FOG,
      GL_LIGHT0,
      GL_LIGHT7,
      GL_LIGHTING,
      GL_LINE_SMOOTH,
      GL_LINE_STIPPLE,
      GL_COLOR_LOGIC_OP,
      GL_MULTISAMPLE,
      GL_NORMALIZE,
      GL_POINT_SMOOTH,
      GL_POLYGON_OFFSET_FILL,
      GL_SAMPLE_ALPHA_TO_COVERAGE,
      GL_SAMPLE_ALPHA_TO_ONE,
      GL_SAMPLE_COVERAGE,
      GL_SCISSOR_TEST,
      GL_STENCIL_TEST,
      GL_POINT_SPRITE},
     {},
     set_unit_enables},
    {"color_buffer",
     GL_COLOR_BUFFER_BIT,
     {GL_ALPHA_TEST, GL_BLEND, GL_DITHER, GL_COLOR_LOGIC_OP},
     {GL_ALPHA_TEST_FUNC, GL_ALPHA_TEST_REF, GL_BLEND_SRC, GL_BLEND_DST, GL_BLEND_SRC_ALPHA, GL_BLEND_DST_ALPHA,
      GL_LOGIC_OP_MODE, GL_COLOR_CLEAR_VALUE, GL_COLOR_WRITEMASK},
     set_color_buffer},
    {"hint",
     GL_HINT_BIT,
     {},
     {GL_PERSPECTIVE_CORRECTION_HINT, GL_LINE_SMOOTH_HINT, GL_FOG_HINT, GL_GENERATE_MIPMAP_HINT, GL_SHRINK_HINT_TARNO,
      GL_RECYCLE_FBO_HINT_TARNO},
     set_hints},
    {"list", GL_LIST_BIT, {}, {}, [](bool second) { glListBase(second ? 5 : 6); }},
    {"texture", GL_TEXTURE_BIT, {}, {GL_ACTIVE_TEXTURE}, set_textures},
    {"scissor",
     GL_SCISSOR_BIT,
     {GL_SCISSOR_TEST},
     {GL_SCISSOR_BOX},
     [](bool second) { second ? glScissor(40, 50, 20, 30) : glScissor(5, 6, 110, 100); }},
    {"multisample",
     GL_MULTISAMPLE_BIT,
     {GL_MULTISAMPLE, GL_SAMPLE_ALPHA_TO_COVERAGE, GL_SAMPLE_ALPHA_TO_ONE, GL_SAMPLE_COVERAGE},
     {},
     [](bool) {}},
};

// The first setting has the enables on, so that its values count in the picture.
void apply(const group_case& group, bool second) {
  for (const GLenum cap : group.enables) set_enabled(cap, !second);
  group.set(second);
}

using snapshot = std::map<std::string, std::vector<float>>;

// The queries read the active unit, so the caller must have made this unit active. Bound textures
// come from the context by index instead, and each slot must point to an object, since its name is
// read without a null check.
void add_unit(snapshot& state, int unit) {
  std::vector<float>& values = state["unit " + std::to_string(unit)];
  const auto add = [&](const std::vector<float>& more) { values.insert(values.end(), more.begin(), more.end()); };
  for (const GLenum cap : slot_targets) values.push_back(glIsEnabled(cap));
  for (const texture_object* texture : current_state->bound_texture[unit]) values.push_back(texture->name);
  add(get_floats(GL_CURRENT_TEXTURE_COORDS));
  add(floats_from(glGetTexEnvfv, GL_POINT_SPRITE, GL_COORD_REPLACE));
  for (GLenum i = 0; i < 4; ++i) {
    values.push_back(glIsEnabled(GL_TEXTURE_GEN_S + i));
    for (GLenum pname : {GL_TEXTURE_GEN_MODE, GL_EYE_PLANE, GL_OBJECT_PLANE}) {
      add(floats_from(glGetTexGenfv, GL_S + i, pname));
    }
  }
}

// Covers all groups, not just the one under test, so a pop that disturbs another group is noticed.
// Light parameters are not in it; check_group() compares them through the context's records.
snapshot take_snapshot() {
  snapshot state;
  for (const group_case& group : groups) {
    // Appends, so a capability listed in two rows has two entries under its key. This is harmless
    // because every snapshot walks the table in the same order.
    for (const GLenum cap : group.enables) state["enable " + std::to_string(cap)].push_back(glIsEnabled(cap));
    for (const GLenum pname : group.values) state["value " + std::to_string(pname)] = get_floats(pname);
  }
  for (GLenum pname : {GL_AMBIENT, GL_DIFFUSE, GL_SPECULAR, GL_EMISSION, GL_SHININESS}) {
    state["front " + std::to_string(pname)] = floats_from(glGetMaterialfv, GL_FRONT, pname);
    state["back " + std::to_string(pname)] = floats_from(glGetMaterialfv, GL_BACK, pname);
  }
  for_each_unit([&](int unit) { add_unit(state, unit); });
  state["list base"].push_back(current_state->list_base);
  return state;
}

picture draw_scene() {
  const GLubyte pixel[]{200, 150, 100, 255};
  const bool scissored = glIsEnabled(GL_SCISSOR_TEST);  // no earlier picture may be left outside the box
  glDisable(GL_SCISSOR_TEST);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  set_enabled(GL_SCISSOR_TEST, scissored);
  // Leaves part of the view uncovered, so the cleared background shows next to it.
  glRectf(-0.9F, -0.9F, 0.2F, 0.2F);
  // The same two vertices are drawn as points and as a line, which brings point size and line
  // width into the picture.
  for (const GLenum primitive : {GL_POINTS, GL_LINES}) {
    glBegin(primitive);
    glVertex2f(0.5F, -0.5F);
    glVertex2f(0.6F, 0.5F);
    glEnd();
  }
  // Window coordinates bypass the matrices and the viewport. With the first zoom the single pixel
  // becomes a block of 8 by 9 at (20, 90), inside the first scissor box, which ends at x 115 and y
  // 106.
  glWindowPos2i(20, 90);
  glDrawPixels(1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  return read_frame();
}

void expect_no_error() {
  // Makes calls that batch mode may still hold reach the driver before its error flag is read.
  glFinish();
  EXPECT_EQ(driver::glGetError(), GL_NO_ERROR);
}

// Draws and records one setting, pushes, switches to the other setting, pops, and expects state
// and picture of the first recording. The mask is either the group's own bit or all bits.
void check_group(const group_case& group, GLbitfield mask, bool second) {
  apply(group, second);
  const picture before = draw_scene();
  const snapshot state = take_snapshot();
  const context_state& context = *current_state;
  // The tuple holds copies of the three members, while context is a reference: each call reads the
  // current records, and records_before keeps the old ones.
  const auto records = [&] { return std::tuple{context.fpe_key, context.lights, context.texenv}; };
  const auto records_before = records();
  // A blank picture would match any other blank one. The second setting may be blank, for instance
  // with GL_NEVER as depth function.
  if (!second) {
    EXPECT_FALSE(before.is_one_color());
  }

  glPushAttrib(mask);
  apply(group, !second);
  // Puts the changed state to use in a draw, so that the pop must undo its effect there too, not
  // just the stored values.
  draw_scene();
  // Proves that the settings differ; otherwise a pop that does nothing would pass.
  EXPECT_NE(take_snapshot(), state);
  expect_no_error();
  glPopAttrib();
  expect_no_error();
  EXPECT_THAT(take_snapshot(), testing::ContainerEq(state));
  EXPECT_TRUE(draw_scene().bytes == before.bytes);
  EXPECT_TRUE(records() == records_before);
  // After a check of the second setting the pop has brought that one back, so the first is applied
  // again for the next check.
  apply(group, false);
}

class attrib_groups : public testing::TestWithParam<group_case> {};

TEST_P(attrib_groups, come_back_in_state_and_picture) {
  const GLubyte texel[]{255, 200, 150, 255};
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);
  // GL transforms light positions and eye planes by the modelview matrix when they are set. Under
  // a rotation, a pop that sent the saved values through the matrix again would change them.
  glRotatef(10, 0, 0, 1);
  for (const group_case& group : groups) apply(group, false);
  for (const bool batch : {false, true}) {
    glHint(GL_BATCH_HINT_TARNO, batch);
    SCOPED_TRACE(batch ? "in batch mode" : "at once");
    check_group(GetParam(), GetParam().bit, false);
    check_group(GetParam(), GetParam().bit, true);
    // Here every group is pushed though only one is changed, so the pop also has to cope with
    // groups that are as they were.
    check_group(GetParam(), GL_ALL_ATTRIB_BITS, false);
  }
}

INSTANTIATE_TEST_SUITE_P(each, attrib_groups, testing::ValuesIn(groups),
                         [](const auto& row) { return row.param.name; });

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the struct's
// raw bytes.
[[maybe_unused]] void PrintTo(const group_case& group, std::ostream* out) { *out << group.name; }

TEST(attrib_stack, a_fresh_context_is_pushed_and_popped_without_any_error) {
  // Nothing is applied before the push, so the pop has to bring back the context's initial values.
  // Both the driver's error flag and the library's own must stay clear.
  const snapshot state = take_snapshot();
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
  for (const group_case& group : groups) apply(group, false);
  glPopClientAttrib();
  glPopAttrib();
  EXPECT_EQ(driver::glGetError(), GL_NO_ERROR);
  EXPECT_EQ(glGetError(), GL_NO_ERROR);
  EXPECT_THAT(take_snapshot(), testing::ContainerEq(state));
}

}  // namespace
}  // namespace tarno
