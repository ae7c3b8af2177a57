/*
 * Compares the text of generated shaders with expected strings, in full for an untouched key and
 * by fragments for the rest. The fixture gives each test a new default key for four texture units;
 * the test sets a few fields and hands the key to a generator. Since it is text that is compared,
 * even a changed space can fail a test.
 */
#include "fixedfunc/fpe/generators.h"

#include <gmock/gmock.h>

namespace tarno {
namespace {

using namespace key_field;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

struct generators : testing::Test {
  fpe_key key = fpe_key_default(4);
};

TEST_F(generators, a_fresh_context_passes_the_colour_through) {
  EXPECT_EQ(fpe_vertex_shader(key),
            "// FPE_Shader generated\n// ** Vertex Shader **\n"
            "// ligthting=0 (twosided=0, separate=0, color_material=0)\n// secondary=0, planes=000000\n"
            "// texture=00000000, point=0\nvarying vec4 Color;\n\nvoid main() {\n"
            "gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;\nColor = gl_Color;\n// texturing\n}\n");
  EXPECT_EQ(fpe_fragment_shader(key),
            "// FPE_Shader generated\n// ** Fragment Shader **\n"
            "// lighting=0, alpha=0, secondary=0, planes=000000, texture=00000000, texformat=00000000 point=0\n"
            "varying vec4 Color;\nvoid main() {\nvec4 fColor = Color;\ngl_FragColor = fColor;\n}");
}

TEST_F(generators, only_the_generated_coordinate_takes_a_plane) {
  key.set(texture_kind, 1, texture_kind_code::texture_2d);
  // Only s of unit 1 is generated, so x is a dot product with the eye plane while y is still read
  // from gl_MultiTexCoord1.
  key.set(texgen_on[0], 1, true);
  EXPECT_THAT(fpe_vertex_shader(key),
              AllOf(HasSubstr("// texture=00000010,"), HasSubstr("uniform vec4 _tarno_EyePlaneS_1;\n"),
                    Not(HasSubstr("EyePlaneT")),
                    HasSubstr("//  texgen 0 / 5 / 5 / 5\ntmp_tcoor.x=dot(vertex, _tarno_EyePlaneS_1);\n"
                              "tmp_tcoor.y=gl_MultiTexCoord1.y;\n_tarno_TexCoord_1 = tmp_tcoor.xy;\n")));
}

TEST_F(generators, points_are_textured_only_as_sprites) {
  key.set(texture_kind, 0, texture_kind_code::texture_2d);
  key.set(points, true);
  key.set(coord_replace, true);
  // Without point_sprite, neither the texture nor coord_replace has an effect on points.
  EXPECT_THAT(fpe_fragment_shader(key), Not(HasSubstr("TexSampler")));
  key.set(point_sprite, true);
  EXPECT_THAT(fpe_fragment_shader(key), HasSubstr("texture2D(_tarno_TexSampler_0, gl_PointCoord);"));
}

TEST_F(generators, a_combiner_that_uses_an_unsampled_unit_passes_its_colour_on) {
  key.set(texture_kind, 0, texture_kind_code::texture_2d);
  key.set(texenv_mode, 0, texenv_mode_code::combine);
  // Unit 2 has no texture, but modulate reads only Arg0 and Arg1, so the third source does not
  // matter. Interpolate reads all three, and then neither rgb nor alpha is written: fColor keeps
  // the colour it had.
  key.set(combine_rgb_source[2], 0, *combine_source_code_of(GL_TEXTURE2, 4));
  EXPECT_THAT(fpe_fragment_shader(key), HasSubstr("fColor.rgb = Arg0.rgb * Arg1.rgb;\nfColor.a = Arg0.a * Arg1.a;\n"));
  key.set(combine_rgb_function, 0, combine_function_code::interpolate);
  EXPECT_THAT(fpe_fragment_shader(key), AllOf(Not(HasSubstr("fColor.rgb =")), Not(HasSubstr("fColor.a ="))));
}

TEST_F(generators, a_lit_vertex_has_no_secondary_colour_to_add) {
  for (const auto& flag : {lighting, two_side, color_sum}) key.set(flag, true);
  EXPECT_THAT(fpe_vertex_shader(key), HasSubstr("SecColor=vec4(0.);\nSecBackColor=vec4(0.);\n"));
}

}  // namespace
}  // namespace tarno
