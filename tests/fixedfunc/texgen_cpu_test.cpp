/*
 * Checks the texture coordinates that texgen_generate computes for single vertices, and the GLES
 * calls made when it leaves the work to GLES. It returns false in the first case and true in the
 * second. Modes and planes are set through GL on the active unit, whereas the unit to generate for
 * is passed as a number, so the two must agree. The model-view matrix matters twice, when an eye
 * plane is set and when coordinates are generated.
 */
#include "fixedfunc/texgen_cpu.h"

#include "context_state.h"
#include "tests/support/recording_gles.h"

namespace tarno {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

// No expected result generates a 7, so a 7 in the output is a coordinate left as given.
constexpr vec4 given_coords{7, 7, 7, 7};
constexpr GLenum texture_gen_str_oes = 0x8D60;

// GL_NONE turns a coordinate's generation off.
void set_modes(const std::array<GLenum, 4>& modes) {
  // Elements missing from a braced list are zero, which is GL_NONE, so {GL_OBJECT_LINEAR} switches
  // on S alone.
  for (GLenum i = 0; i < 4; ++i) {
    (modes[i] == GL_NONE ? glDisable : glEnable)(GL_TEXTURE_GEN_S + i);
    if (modes[i] != GL_NONE) glTexGeni(GL_S + i, GL_TEXTURE_GEN_MODE, static_cast<GLint>(modes[i]));
  }
}

vec4 generated(int unit, const vec4& vertex, std::span<const vec4> normals = {}) {
  vec4 coords = given_coords;
  EXPECT_FALSE(texgen_generate(unit, {&vertex, 1}, normals, {&coords, 1}));
  return coords;
}

TEST(texgen_cpu, linear_modes_measure_each_coordinate_against_its_own_plane) {
  glActiveTexture(GL_TEXTURE1);
  // Set while the matrix is still the identity; after the translation the eye plane would be
  // stored as different numbers.
  glTexGenfv(GL_R, GL_EYE_PLANE, vec4{0, 0, 2, 0}.data());
  glTexGenfv(GL_Q, GL_OBJECT_PLANE, vec4{1, 1, 0, 1}.data());
  glTranslatef(10, 20, 30);
  const vec4 vertex{1, 2, 3, 1};
  set_modes({GL_OBJECT_LINEAR});
  EXPECT_EQ(generated(1, vertex), given_coords) << "the unit has no texture";

  glEnable(GL_TEXTURE_1D);
  // In eye space the vertex is (11, 22, 33, 1). The third row gives S 11, T the object's y of 2, R
  // 2 * 33 = 66 and Q 1 + 2 + 1 = 4. When switched off, S and T keep the given 7, but R and Q
  // become 0 and 1.
  for (const auto& [modes, expected] : std::initializer_list<std::pair<std::array<GLenum, 4>, vec4>>{
           {{GL_OBJECT_LINEAR}, {1, 7, 0, 1}},
           {{GL_EYE_LINEAR, GL_EYE_LINEAR}, {11, 22, 0, 1}},
           {{GL_EYE_LINEAR, GL_OBJECT_LINEAR, GL_EYE_LINEAR, GL_OBJECT_LINEAR}, {11, 2, 66, 4}},
           {{GL_SPHERE_MAP, GL_EYE_LINEAR}, {7, 22, 0, 1}}}) {
    set_modes(modes);
    EXPECT_EQ(generated(1, vertex), expected);
  }
}

// The eye looks down -z at a mirror that the model-view turns to face up and toward it, so the ray goes on upward.
TEST(texgen_cpu, the_maps_follow_the_reflected_line_of_sight) {
  glEnable(GL_TEXTURE_2D);
  glTranslatef(0, 0, -4);
  glRotatef(-45, 1, 0, 0);
  const vec4 origin{0, 0, 0, 1};
  // Turned by -45 degrees this normal points straight at the eye, with a length of about 4.24, so
  // it also has to be normalised.
  const std::array<vec4, 1> facing_the_eye{vec4{0, -3, 3, 1}};

  set_modes({GL_REFLECTION_MAP, GL_REFLECTION_MAP, GL_REFLECTION_MAP});
  EXPECT_THAT(generated(0, origin), Pointwise(FloatNear(1e-5F), vec4{0, 1, 0, 1}));
  set_modes({GL_SPHERE_MAP, GL_SPHERE_MAP});
  // The reflected ray is (0, 1, 0), so m = 2 * sqrt(0 + 1 + 1) = 2.83 and T = 1 / 2.83 + 0.5 =
  // 0.853553.
  EXPECT_THAT(generated(0, origin), Pointwise(FloatNear(1e-5F), vec4{0.5F, 0.853553F, 0, 1}));
  EXPECT_THAT(generated(0, origin, facing_the_eye), Pointwise(FloatNear(1e-5F), vec4{0.5F, 0.5F, 0, 1}));
}

TEST(texgen_cpu, normal_maps_are_left_to_gles_on_the_unit_in_question) {
  glActiveTexture(GL_TEXTURE1);
  set_modes({GL_NORMAL_MAP, GL_NORMAL_MAP, GL_NORMAL_MAP});
  glActiveTexture(GL_TEXTURE0);
  // Drops the calls of the setup, so the comparison below sees just the enabling and disabling.
  clear_gles_calls();

  EXPECT_TRUE(texgen_generate(1, {}, {}, {}));
  texgen_gles1_disable(1);
  const std::string to_unit = call::glActiveTexture(GL_TEXTURE1);
  const std::string back = call::glActiveTexture(GL_TEXTURE0);
  // One switch stands for S, T and R together, and unit 0 is active again after each step.
  EXPECT_THAT(gles_calls(), ElementsAre(to_unit, call::glEnable(texture_gen_str_oes), back, to_unit,
                                        call::glDisable(texture_gen_str_oes), back));
}

}  // namespace
}  // namespace tarno
